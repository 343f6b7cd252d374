#include "forms/persistence.h"

#include "core/commatext.h"
#include "core/grid.h"
#include "core/ini.h"
#include "core/numtext.h"
#include "core/text.h"
#include "forms/controls.h"
#include "forms/form.h"

namespace forms {

namespace {

std::string rowText(const core::Grid& g, int r)
{
    // Joined straight from the cells: a calculation file holds thousands of rows.
    auto cell = [&g, r](std::size_t c) -> const std::string& { return g.cell(static_cast<int>(c), r); };
    std::string text = core::joinCommaText(static_cast<std::size_t>(g.colCount()), cell);
    // A line break inside a cell would end the key's line.
    core::makeOneLine(text);
    return text;
}

}  // namespace

int storedSize(const core::IniFile& ini, const std::string& section, const std::string& key)
{
    std::string v;
    int n = 0;
    if (!ini.read(section, key, v) || !core::TryStrToInt(v, n)) return 0;
    return n;
}

void componentKeys(const Component& c, KeyLines& out) { c.writeKeys(out); }

void appendKeyLines(const Component& c, std::string& out)
{
    const auto linha = [&out](std::string_view k, std::string_view v) {
        out += k;
        out += '=';
        out += v;
        out += "\r\n";
    };
    if (c.kind() != Kind::StringGrid) {
        KeyLines keys;
        c.writeKeys(keys);
        for (const auto& [k, v] : keys) linha(k, v);
        return;
    }
    // StringGrid::writeKeys, without a string per row.
    const auto& g = static_cast<const StringGrid&>(c);
    const std::string& n = g.name();
    linha(n + "@c", std::to_string(g.colCount()));
    linha(n, std::to_string(g.rowCount()));
    const auto colunas = static_cast<std::size_t>(g.colCount());
    for (int r = 0; r < g.rowCount(); ++r) {
        out += n;
        out += '@';
        out += std::to_string(r);
        out += '=';
        const std::size_t inicio = out.size();
        if (colunas == 1 && g.cell(0, r).empty()) {
            out += "\"\"";
        } else {
            for (std::size_t col = 0; col < colunas; ++col) {
                if (col > 0) out += ',';
                core::appendCommaValue(out, g.cell(static_cast<int>(col), r));
            }
        }
        // A line break inside a cell would end the key's line.
        for (std::size_t i = inicio; i < out.size(); ++i)
            if (out[i] == '\r' || out[i] == '\n') out[i] = ' ';
        out += "\r\n";
    }
}

void readComponent(const core::IniFile& ini, const std::string& section, Component& c, core::GridStaging* staging)
{
    c.readKeys(ini, section, staging);
}

// ---- Each stored kind: its keys, in the order they are written.

void Component::writeKeys(KeyLines&) const {}

void Component::readKeys(const core::IniFile&, const std::string&, core::GridStaging*) {}

void Edit::writeKeys(KeyLines& out) const { out.emplace_back(name(), core::oneLine(text())); }

void Edit::readKeys(const core::IniFile& ini, const std::string& section, core::GridStaging*)
{
    std::string v = ini.readString(section, name(), "");
    // A money edit keeps its cents rule; a value without digits is zero.
    if (money() && !core::cck(v)) v.clear();
    if (!money() || !kindOnRead_) {
        setText(std::move(v));
        return;
    }
    // Read through the widest kind; then the kind of the choices as they
    // stand, which a handler run by the text may have set meanwhile.
    const core::TypedField before = money_->field;
    auto back = [&] { money_->field = kind_ ? *kind_ : before; };
    money_->field = *kindOnRead_;
    try {
        setText(std::move(v));
    } catch (...) {
        back();
        throw;
    }
    back();
}

void ComboBox::writeKeys(KeyLines& out) const { out.emplace_back(name(), core::oneLine(text())); }

void ComboBox::readKeys(const core::IniFile& ini, const std::string& section, core::GridStaging*)
{
    setText(ini.readString(section, name(), ""));
}

void CheckBox::writeKeys(KeyLines& out) const { out.emplace_back(name(), checked() ? "true" : "false"); }

void CheckBox::readKeys(const core::IniFile& ini, const std::string& section, core::GridStaging*)
{
    std::string v;
    setChecked(ini.read(section, name(), v) ? v == "true" : checkedWithoutKey);
}

void RadioButton::writeKeys(KeyLines& out) const { out.emplace_back(name(), checked() ? "true" : "false"); }

void RadioButton::readKeys(const core::IniFile& ini, const std::string& section, core::GridStaging*)
{
    setChecked(ini.readString(section, name(), "") == "true");
}

void CheckListBox::writeKeys(KeyLines& out) const
{
    const std::string& n = name();
    out.emplace_back(n, std::to_string(count()));
    for (int i = 0; i < count(); ++i) out.emplace_back(n + "@" + std::to_string(i) + "itc", core::oneLine(items()[i]));
    for (int i = 0; i < count(); ++i) out.emplace_back(n + "@" + std::to_string(i), checked(i) ? "true" : "false");
}

void CheckListBox::readKeys(const core::IniFile& ini, const std::string& section, core::GridStaging*)
{
    // The items are the program's own list, which may have changed since
    // the file was written; only the ticks are read, each by its text.
    missingOnRead_.clear();
    const std::string& n = name();
    auto tick = [&](int i) { return ini.readString(section, n + "@" + std::to_string(i), "") == "true"; };
    std::vector<std::string> saved;
    const int stored = restoreByPosition ? 0 : storedSize(ini, section, n);
    for (int i = 0; i < stored; ++i) {
        std::string text;
        if (!ini.read(section, n + "@" + std::to_string(i) + "itc", text)) break;
        saved.push_back(core::trim(text));
    }
    if (saved.empty() || static_cast<int>(saved.size()) != stored) {
        for (int i = 0; i < count(); ++i) setChecked(i, tick(i));
        return;
    }
    std::vector<char> taken(items_.size(), 0), ticks(items_.size(), 0);
    for (int i = 0; i < stored; ++i) {
        int found = -1;
        for (int j = 0; j < count() && found < 0; ++j)
            if (!taken[j] && core::trim(core::oneLine(items_[j])) == saved[i]) found = j;
        const bool on = tick(i);
        if (found >= 0) {
            taken[found] = 1;
            ticks[found] = on;
        } else if (on) {
            missingOnRead_.push_back(saved[i]);
        }
    }
    for (int j = 0; j < count(); ++j) setChecked(j, ticks[j]);
}

void StringGrid::writeKeys(KeyLines& out) const
{
    const std::string& n = name();
    out.emplace_back(n + "@c", std::to_string(colCount()));
    out.emplace_back(n, std::to_string(rowCount()));
    out.reserve(out.size() + static_cast<std::size_t>(rowCount()));
    for (int r = 0; r < rowCount(); ++r) out.emplace_back(n + "@" + std::to_string(r), rowText(*this, r));
}

void StringGrid::readKeys(const core::IniFile& ini, const std::string& section, core::GridStaging* staging)
{
    const std::string& n = name();
    core::Grid& g = staging ? staging->stage(*this) : *this;
    core::Grid::Batch batch(g);
    const int cols = storedSize(ini, section, n + "@c");
    const int rows = storedSize(ini, section, n);
    if (cols > 0) g.setColCount(cols);
    if (rows > 0) g.setRowCount(rows);
    std::string v;
    for (int r = 0; r < g.rowCount(); ++r) {
        if (!ini.read(section, n + "@" + std::to_string(r), v) || v.empty()) continue;
        const std::vector<std::string> values = core::splitCommaText(v);
        for (int col = 0; col < g.colCount(); ++col)
            g.setCell(col, r, col < static_cast<int>(values.size()) ? values[col] : std::string());
    }
}

void Form::readSection(const core::IniFile& ini, const std::function<void(int)>& step, core::GridStaging* staging)
{
    // The list is copied: a handler run by a value read may not add or
    // remove components, but the loop must not depend on it.
    const std::vector<Component*> list = components();
    int index = 0;
    for (Component* c : list) {
        if (step) step(index);
        ++index;
        c->readKeys(ini, name(), staging);
    }
}

}  // namespace forms
