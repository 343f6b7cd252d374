#include "forms/forced.h"

#include <algorithm>

#include "forms/controls.h"
#include "forms/form.h"

namespace forms {

ForcedValues::Record& ForcedValues::record(const std::string& choice, Record r)
{
    std::vector<Record>& records = byChoice_[choice];
    const auto it = std::find_if(records.begin(), records.end(), [&](const Record& x) {
        return x.kind == r.kind && x.window == r.window && x.component == r.component && x.key == r.key;
    });
    if (it != records.end()) return *it;
    records.push_back(std::move(r));
    return records.back();
}

void ForcedValues::setText(const std::string& choice, Edit& e, std::string text)
{
    record(choice, {Kind::Text, e.form().name(), e.name(), {}, e.text(), {}});
    Busy ocupado(depth_);
    e.setText(std::move(text));
}

void ForcedValues::setText(const std::string& choice, ComboBox& c, std::string text)
{
    record(choice, {Kind::Combo, c.form().name(), c.name(), {}, c.text(), {}});
    Busy ocupado(depth_);
    c.setText(std::move(text));
}

void ForcedValues::setChecked(const std::string& choice, CheckBox& box, bool checked)
{
    if (box.checked() == checked) return;
    record(choice, {Kind::Box, box.form().name(), box.name(), {}, box.checked() ? "1" : "0", {}});
    Busy ocupado(depth_);
    box.setChecked(checked);
}

namespace {

// The radio buttons that check and uncheck one another: those of one parent.
std::vector<RadioButton*> grupo(Form& f, const std::string& pai)
{
    std::vector<RadioButton*> out;
    for (Component* c : f.components())
        if (c->kind() == forms::Kind::RadioButton && (c->parent() ? c->parent()->name() : std::string()) == pai)
            out.push_back(static_cast<RadioButton*>(c));
    return out;
}

std::string paiDe(const Component& c) { return c.parent() ? c.parent()->name() : std::string(); }

}  // namespace

void ForcedValues::setChecked(const std::string& choice, RadioButton& radio)
{
    if (radio.checked()) return;
    std::string antes;
    for (const RadioButton* r : grupo(radio.form(), paiDe(radio)))
        if (r->checked()) antes = r->name();
    record(choice, {Kind::Radio, radio.form().name(), paiDe(radio), {}, antes, {}});
    Busy b(depth_);
    radio.setChecked(true);
}

void ForcedValues::setCaption(const std::string& choice, Component& c, std::string caption)
{
    if (c.caption() == caption) return;
    record(choice, {Kind::Caption, c.form().name(), c.name(), {}, c.caption(), {}});
    c.setCaption(std::move(caption));
}

void ForcedValues::setChecked(const std::string& choice, CheckListBox& list, int item, bool checked)
{
    if (item < 0 || item >= list.count() || list.checked(item) == checked) return;
    const std::string& text = list.items()[static_cast<std::size_t>(item)];
    record(choice, {Kind::Item, list.form().name(), list.name(), text, list.checked(item) ? "1" : "0", {}});
    list.setChecked(item, checked);
}

void ForcedValues::setCell(const std::string& choice, StringGrid& g, int col, int row, std::string text)
{
    if (g.cell(col, row) == text) return;
    Record& r = record(choice, {Kind::Cell, g.form().name(), g.name(), std::to_string(col) + "|" + std::to_string(row),
                                g.cell(col, row), {}});
    r.forced = text;
    g.setCell(col, row, std::move(text));
}

void ForcedValues::setValue(const std::string& choice, StringGrid& g, int col, int row, std::string text)
{
    if (g.cell(col, row) == text) return;
    int ordem = 0;
    for (int r = 1; r < row; ++r)
        if (g.cell(0, r) == g.cell(0, row)) ++ordem;
    record(choice, {Kind::Value, g.form().name(), g.name(),
                    std::to_string(col) + "|" + std::to_string(ordem) + "|" + g.cell(0, row), g.cell(col, row), {}});
    g.setCell(col, row, std::move(text));
}

void ForcedValues::giveBack(const std::string& choice, const Windows& windows)
{
    const auto it = byChoice_.find(choice);
    if (it == byChoice_.end()) return;
    const std::vector<Record> records = std::move(it->second);
    byChoice_.erase(it);
    Busy ocupado(depth_);
    for (auto r = records.rbegin(); r != records.rend(); ++r) {
        Form* w = windows(r->window);
        if (w && r->kind == Kind::Radio) {
            // The group's radio checked before, or none.
            for (RadioButton* radio : grupo(*w, r->component))
                if (r->held.empty())
                    radio->setChecked(false);
                else if (radio->name() == r->held)
                    radio->setChecked(true);
            continue;
        }
        Component* c = w ? w->findComponent(r->component) : nullptr;
        if (!c) continue;
        switch (r->kind) {
        case Kind::Text:
            if (auto* e = dynamic_cast<Edit*>(c); e && e->text() != r->held) e->setText(r->held);
            break;
        case Kind::Combo:
            if (auto* combo = dynamic_cast<ComboBox*>(c); combo && combo->text() != r->held) combo->setText(r->held);
            break;
        case Kind::Box:
            if (auto* caixa = dynamic_cast<CheckBox*>(c)) caixa->setChecked(r->held == "1");
            break;
        case Kind::Caption: c->setCaption(r->held); break;
        case Kind::Radio: break;
        case Kind::Item:
            if (auto* l = dynamic_cast<CheckListBox*>(c)) {
                const auto& items = l->items();
                const auto i = std::find(items.begin(), items.end(), r->key);
                if (i != items.end()) l->setChecked(static_cast<int>(i - items.begin()), r->held == "1");
            }
            break;
        case Kind::Cell:
            if (auto* g = dynamic_cast<StringGrid*>(c)) {
                const int col = std::stoi(r->key.substr(0, r->key.find('|')));
                for (int row = 0; row < g->rowCount(); ++row)
                    if (g->cell(col, row) == r->forced) {
                        g->setCell(col, row, r->held);
                        break;
                    }
            }
            break;
        case Kind::Value:
            if (auto* g = dynamic_cast<StringGrid*>(c)) {
                const std::size_t a = r->key.find('|'), b = r->key.find('|', a + 1);
                const int col = std::stoi(r->key.substr(0, a));
                int ordem = std::stoi(r->key.substr(a + 1, b - a - 1));
                const std::string linha = r->key.substr(b + 1);
                for (int row = 1; row < g->rowCount(); ++row)
                    if (g->cell(0, row) == linha && ordem-- == 0) {
                        g->setCell(col, row, r->held);
                        break;
                    }
            }
            break;
        }
    }
}

}  // namespace forms
