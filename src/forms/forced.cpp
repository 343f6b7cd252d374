/*
 * Keeps, per choice, a list of records of what the choice forced on window components, each
 * holding what the thing showed before, and puts those things back newest first when the choice is
 * taken back. Each setter builds a Record from the component's present state, stores it through
 * record(), then changes the component. The edit, combo box, box and radio setters make that
 * change inside a Busy guard. giveBack hands a record's held value on to a later choice's record,
 * found by nextRecord, when that choice still forces the thing. Otherwise it restores the thing by
 * window and component name through the Windows lookup. registros and acrescenta turn records into
 * eight string fields and back.
 */
#include "forms/forced.h"

#include <algorithm>

#include "forms/controls.h"
#include "forms/form.h"

namespace forms {

// When the choice already has a record of the same thing, that record is returned untouched, so
// its held value and order stay those of the first forcing. Only a new record takes an order.
ForcedValues::Record& ForcedValues::record(const std::string& choice, Record r)
{
    std::vector<Record>& records = byChoice_[choice];
    const auto it = std::find_if(records.begin(), records.end(), [&](const Record& x) { return sameThing(x, r); });
    if (it != records.end()) return *it;
    // nextOrder_ is shared by all choices, so orders compare across choices.
    r.order = nextOrder_++;
    records.push_back(std::move(r));
    // The reference stays valid only until the next push_back into this choice's vector.
    return records.back();
}

ForcedValues::Record* ForcedValues::find(const std::string& choice, const Record& r)
{
    const auto it = byChoice_.find(choice);
    if (it == byChoice_.end()) return nullptr;
    for (Record& x : it->second)
        if (sameThing(x, r)) return &x;
    return nullptr;
}

// Only kind, window, component and key are compared. Any record of the thing under another choice
// counts.
bool ForcedValues::heldByAnother(const std::string& choice, const Record& r) const
{
    for (const auto& [outra, records] : byChoice_)
        if (outra != choice &&
            std::any_of(records.begin(), records.end(), [&](const Record& x) { return sameThing(x, r); }))
            return true;
    return false;
}

// Picks, among the other choices' records of the thing, the one with the smallest order above r's.
// Example: records of orders 3 (A), 5 (B) and 8 (C); for A's record it returns B's.
ForcedValues::Record* ForcedValues::nextRecord(const std::string& choice, const Record& r)
{
    Record* next = nullptr;
    for (auto& [outra, records] : byChoice_) {
        if (outra == choice) continue;
        for (Record& x : records)
            if (sameThing(x, r) && x.order > r.order && (!next || x.order < next->order)) next = &x;
    }
    return next;
}

void ForcedValues::setText(const std::string& choice, Edit& e, std::string text)
{
    // held is the text before the change; forced is filled in only after setText.
    const Record r{Kind::Text, e.form().name(), e.name(), {}, e.text(), {}};
    record(choice, r);
    {
        // The scope ends the guard before find, so depth_ is raised only while setText and its
        // handlers run.
        Busy ocupado(depth_);
        e.setText(std::move(text));
    }
    // What the edit shows, as its own handlers left it.
    if (Record* x = find(choice, r)) x->forced = e.text();
}

void ForcedValues::setText(const std::string& choice, ComboBox& c, std::string text)
{
    const Record r{Kind::Combo, c.form().name(), c.name(), {}, c.text(), {}};
    record(choice, r);
    {
        Busy ocupado(depth_);
        c.setText(std::move(text));
    }
    // giveBack compares this text with what the combo box shows then to tell whether the user
    // typed over it.
    if (Record* x = find(choice, r)) x->forced = c.text();
}

void ForcedValues::setChecked(const std::string& choice, CheckBox& box, bool checked)
{
    const Record r{Kind::Box, box.form().name(), box.name(), {}, box.checked() ? "1" : "0", {}};
    // A record made here gets a later order than the other choice's record. If that other choice
    // is taken back first, nextRecord finds this record and passes the older held value on to it.
    if (box.checked() == checked) {
        if (heldByAnother(choice, r)) record(choice, r);
        return;
    }
    record(choice, r);
    // The guard lasts to the end of the function, around setChecked only.
    Busy ocupado(depth_);
    box.setChecked(checked);
}

namespace {

// The radio buttons that check and uncheck one another: those of one parent.
std::vector<RadioButton*> grupo(Form& f, const std::string& pai)
{
    std::vector<RadioButton*> out;
    // Radios without a parent form one group under the empty name, matching paiDe.
    for (Component* c : f.components())
        if (c->kind() == forms::Kind::RadioButton && (c->parent() ? c->parent()->name() : std::string()) == pai)
            out.push_back(static_cast<RadioButton*>(c));
    return out;
}

std::string paiDe(const Component& c) { return c.parent() ? c.parent()->name() : std::string(); }

}  // namespace

void ForcedValues::setChecked(const std::string& choice, RadioButton& radio)
{
    // antes ends as the last checked radio of the group in component order, or empty when none is
    // checked.
    std::string antes;
    for (const RadioButton* r : grupo(radio.form(), paiDe(radio)))
        if (r->checked()) antes = r->name();
    // The component field is the parent's name, so records made through any radio of one group are
    // the same thing.
    const Record r{Kind::Radio, radio.form().name(), paiDe(radio), {}, antes, {}};
    if (radio.checked()) {
        if (heldByAnother(choice, r)) record(choice, r);
        return;
    }
    record(choice, r);
    Busy b(depth_);
    radio.setChecked(true);
}

// depth_ is not raised around setCaption, nor in the check list, cell and value setters below.
void ForcedValues::setCaption(const std::string& choice, Component& c, std::string caption)
{
    const Record r{Kind::Caption, c.form().name(), c.name(), {}, c.caption(), {}};
    if (c.caption() == caption) {
        if (heldByAnother(choice, r)) record(choice, r);
        return;
    }
    record(choice, r);
    c.setCaption(std::move(caption));
}

void ForcedValues::setChecked(const std::string& choice, CheckListBox& list, int item, bool checked)
{
    // An index out of range changes nothing and records nothing.
    if (item < 0 || item >= list.count()) return;
    const std::string& text = list.items()[static_cast<std::size_t>(item)];
    const Record r{Kind::Item, list.form().name(), list.name(), text, list.checked(item) ? "1" : "0", {}};
    if (list.checked(item) == checked) {
        if (heldByAnother(choice, r)) record(choice, r);
        return;
    }
    record(choice, r);
    list.setChecked(item, checked);
}

void ForcedValues::setCell(const std::string& choice, StringGrid& g, int col, int row, std::string text)
{
    // The key is "col|row", for example "2|5"; giveBack uses only the column part. forced is set
    // at once, since no handler rewrites a cell.
    const Record novo{Kind::Cell, g.form().name(), g.name(), std::to_string(col) + "|" + std::to_string(row),
                      g.cell(col, row), text};
    if (g.cell(col, row) == text) {
        // forced is rewritten even on an existing record, so it is always the last text this
        // choice put there.
        if (heldByAnother(choice, novo)) record(choice, novo).forced = text;
        return;
    }
    record(choice, novo).forced = text;
    g.setCell(col, row, std::move(text));
}

void ForcedValues::setValue(const std::string& choice, StringGrid& g, int col, int row, std::string text)
{
    // Counts the earlier rows, from row 1, whose column 0 matches. Example: column 0 reads "Jan",
    // "Feb", "Jan" in rows 1 to 3; for row 3 ordem is 1 and the key is "col|1|Jan".
    int ordem = 0;
    for (int r = 1; r < row; ++r)
        if (g.cell(0, r) == g.cell(0, row)) ++ordem;
    const Record r{Kind::Value, g.form().name(), g.name(),
                   std::to_string(col) + "|" + std::to_string(ordem) + "|" + g.cell(0, row), g.cell(col, row), {}};
    if (g.cell(col, row) == text) {
        if (heldByAnother(choice, r)) record(choice, r);
        return;
    }
    record(choice, r);
    g.setCell(col, row, std::move(text));
}

namespace {

// The position of each name is the Kind's value: registros indexes by the cast and acrescenta
// casts the position back, so both orders must match.
const char* const kTipos[] = {"Texto", "Combo", "Caixa", "Radio", "Titulo", "Item", "Celula", "Valor"};

}  // namespace

std::vector<std::vector<std::string>> ForcedValues::registros() const
{
    std::vector<std::pair<long long, std::vector<std::string>>> ordenados;
    for (const auto& [choice, records] : byChoice_)
        for (const Record& r : records)
            ordenados.push_back({r.order,
                                 {choice, kTipos[static_cast<int>(r.kind)], r.window, r.component, r.key, r.held,
                                  r.forced, std::to_string(r.order)}});
    // Sorting by order alone puts every choice's records in the order they were first forced.
    std::sort(ordenados.begin(), ordenados.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::vector<std::string>> out;
    for (auto& [ordem, campos] : ordenados) out.push_back(std::move(campos));
    return out;
}

void ForcedValues::acrescenta(const std::vector<std::string>& campos)
{
    // Needs exactly eight fields, a choice name and an order of one to fifteen digits; fifteen
    // digits keep stoll within long long.
    if (campos.size() != 8 || campos[0].empty() || campos[7].empty() || campos[7].size() > 15 ||
        campos[7].find_first_not_of("0123456789") != std::string::npos)
        return;
    const auto tipo = std::find(std::begin(kTipos), std::end(kTipos), campos[1]);
    if (tipo == std::end(kTipos)) return;
    Record r{static_cast<Kind>(tipo - std::begin(kTipos)), campos[2], campos[3], campos[4], campos[5], campos[6]};
    r.order = std::stoll(campos[7]);
    std::vector<Record>& records = byChoice_[campos[0]];
    // A second list for a thing already recorded under the choice is dropped; the first one read
    // stands.
    if (std::any_of(records.begin(), records.end(), [&](const Record& x) { return sameThing(x, r); })) return;
    records.push_back(std::move(r));
    // Later forcings then take orders above every order read.
    nextOrder_ = std::max(nextOrder_, records.back().order + 1);
}

void ForcedValues::giveBack(const std::string& choice, const Windows& windows)
{
    const auto it = byChoice_.find(choice);
    if (it == byChoice_.end()) return;
    // The choice is removed before anything is restored, so nextRecord and later heldByAnother
    // calls no longer see its records.
    const std::vector<Record> records = std::move(it->second);
    byChoice_.erase(it);
    Busy ocupado(depth_);
    for (auto r = records.rbegin(); r != records.rend(); ++r) {
        // Forced again by a choice made later that still stands: the thing
        // stays as that one forced it, and that one will give back what
        // this one found.
        if (Record* next = nextRecord(choice, *r)) {
            // The later record's own held value, which was what this choice forced, is replaced by
            // what this choice found.
            next->held = r->held;
            continue;
        }
        Form* w = windows(r->window);
        // Empty held unchecks every radio of the group; otherwise only the named one is set
        // checked and the others are not touched here.
        if (w && r->kind == Kind::Radio) {
            // The group's radio checked before, or none.
            for (RadioButton* radio : grupo(*w, r->component))
                if (r->held.empty())
                    radio->setChecked(false);
                else if (radio->name() == r->held)
                    radio->setChecked(true);
            continue;
        }
        // A window or component not found by name gets nothing back.
        Component* c = w ? w->findComponent(r->component) : nullptr;
        if (!c) continue;
        switch (r->kind) {
        // A text typed over what the choice forced is the user's now: it
        // stays.
        case Kind::Text:
            if (auto* e = dynamic_cast<Edit*>(c); e && e->text() == r->forced && e->text() != r->held)
                e->setText(r->held);
            break;
        case Kind::Combo:
            if (auto* combo = dynamic_cast<ComboBox*>(c);
                combo && combo->text() == r->forced && combo->text() != r->held)
                combo->setText(r->held);
            break;
        case Kind::Box:
            // held is "1" or "0" as the setter stored it.
            if (auto* caixa = dynamic_cast<CheckBox*>(c)) caixa->setChecked(r->held == "1");
            break;
        case Kind::Caption: c->setCaption(r->held); break;
        case Kind::Radio: break;
        case Kind::Item:
            if (auto* l = dynamic_cast<CheckListBox*>(c)) {
                const auto& items = l->items();
                // The first item with the recorded text is restored; no such item, nothing is.
                const auto i = std::find(items.begin(), items.end(), r->key);
                if (i != items.end()) l->setChecked(static_cast<int>(i - items.begin()), r->held == "1");
            }
            break;
        case Kind::Cell:
            if (auto* g = dynamic_cast<StringGrid*>(c)) {
                // Only the column is read. The row is the first one, from row 0, still holding the
                // forced text, which follows a row that moved.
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
                // The key is "col|ordem|rowkey". Example: "3|1|Jan" restores column 3 of the
                // second row from row 1 whose column 0 reads "Jan". The row key is the rest of the
                // string, so it may hold '|'.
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
