/*
 * The concrete controls of the headless toolkit live here: edits, combo boxes, check and radio
 * boxes, check lists, grids, memos, buttons, pages and counters. Setters called by code store the
 * value, tell the observer through changed() and fire the change or click handler only when the
 * value differs. The user* methods, keyPress and click stand for what a user does: most refuse on
 * a disabled control, call noteUserInput and then go through those setters. An Edit may hold its
 * text in money_ instead of text_, and each of its paths checks that first. Grid columns carry
 * kinds, defaults and key or written status, which decide which cells may be current.
 */
#include "forms/controls.h"

#include <algorithm>
#include <utility>

#include "core/cp1252.h"
#include "core/numtext.h"
#include "core/text.h"
#include "forms/form.h"

namespace forms {

// ---- Edit

namespace {

// Left, Right, Home, End: the keys that move an edit's caret.
bool isCaretKey(int key) { return key == VK_LEFT || key == VK_RIGHT || key == 35 || key == 36; }

}  // namespace

Edit::Edit(Form& form, std::string name, Component* parent, std::string text)
    : Edit(form, std::move(name), Kind::Edit, parent, std::move(text))
{
}

Edit::Edit(Form& form, std::string name, Kind kind, Component* parent, std::string text)
    : Component(form, std::move(name), kind, parent), text_(std::move(text))
{
}

// While money_ is set, text_ is not kept up to date; setMoney copies the money text back into
// text_ when money is turned off.
const std::string& Edit::text() const { return money_ ? money_->text() : text_; }

void Edit::assign(std::string t)
{
    allSelected_ = false;
    if (money_) {
        const std::string before = money_->text();
        try {
            money_->setText(std::move(t));
        } catch (...) {
            changed();
            throw;
        }
        // For a money edit the comparison uses the text after money_ has formatted it, so text
        // that formats to what was shown fires no OnChange.
        if (money_->text() == before) return;
        changed();
        fire(OnChange);
        return;
    }
    if (t == text_) return;
    text_ = std::move(t);
    changed();
    fire(OnChange);
}

void Edit::setText(std::string t)
{
    // Text set in the edit that has the focus is what the user typed there.
    const bool typed = focused() && t != text();
    assign(std::move(t));
    if (typed) form().noteUserInput();
}

void Edit::setMoney(bool money)
{
    if (money == this->money()) return;
    if (money) {
        money_.emplace();
        // A kind set before money was turned on is carried into the new money field, and any
        // existing text is reformatted through it.
        if (kind_) money_->field = *kind_;
        if (!text_.empty()) money_->setText(text_);
    } else {
        text_ = money_->text();
        money_.reset();
    }
    changed();
}

void Edit::setKind(core::TypedField f)
{
    if (money_) money_->field = f;
    kind_ = std::move(f);
    changed();  // the view's validator follows
}

void Edit::selectAll() { allSelected_ = true; }

bool Edit::allSelected() const { return allSelected_; }

void Edit::paste(const std::string& text)
{
    // The exchange reads and clears the selection in one step, so even a paste refused below
    // (disabled or read-only) ends it.
    const bool substitui = std::exchange(allSelected_, false);
    if (!enabled() || readOnly) return;
    form().noteUserInput();
    if (money_) {
        const std::string before = money_->text();
        money_->paste(text);
        if (money_->text() != before) {
            changed();
            fire(OnChange);
        }
        return;
    }
    // Without money the pasted text replaces everything when all was selected, and is otherwise
    // appended at the end. The edit keeps no caret position.
    assign((substitui ? std::string() : text_) + text);
}

void Edit::keyPress(char32_t key)
{
    // The key the selection was waiting for replaces it; a key taken that
    // is not one ends it. A key the edit refuses leaves the selection: what
    // is typed next still replaces what the user sees selected.
    const bool substitui = allSelected_;
    // substitui was read before this, and a disabled edit returns with its selection still set.
    if (!enabled()) return;
    if (OnKeyPress) OnKeyPress(key);
    // OnKeyPress may zero the key to discard it. A read-only edit also returns here with the
    // selection kept.
    if (key == 0 || readOnly) return;
    // Tab, Enter and Escape move or close rather than edit, so they are not counted as user input.
    if (key != VK_TAB && key != VK_RETURN && key != VK_ESCAPE) form().noteUserInput();
    if (money_) {
        const std::string before = money_->text();
        money_->setAllSelected(substitui);
        // money_ reports whether it took the key, and only a taken key ends the selection.
        if (money_->keyPress(key)) allSelected_ = false;
        if (money_->text() != before) {
            changed();
            fire(OnChange);
        }
        return;
    }
    if (key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE) {
        allSelected_ = false;
        return;
    }
    // The calculation file is windows-1252: a character it cannot hold is
    // refused here rather than turned into "?" when the file is written.
    if (!core::fitsCp1252(key)) return;
    std::string t = substitui ? std::string() : text_;
    if (key == VK_BACK) {
        if (!t.empty()) {
            // Backspace decodes to UTF-32 so that a multi-byte UTF-8 character goes in one step.
            // With all selected, t already starts empty and stays empty.
            std::u32string chars = core::toU32(t);
            chars.pop_back();
            t = core::fromU32(chars);
        }
    } else {
        // maxLength counts characters, not bytes, and 0 or less means no limit. With maxLength 3
        // and "abc" unselected a fourth key returns here; with "abc" all selected t starts empty
        // and the key replaces it.
        if (maxLength > 0 && static_cast<int>(core::charCount(t)) >= maxLength) return;
        core::appendUtf8(t, key);
        // As the GUI's validator: a key the field's kind can never accept
        // ("22O", a second comma) is not taken.
        if (kind_ && core::typingState(*kind_, t) == core::PrefixState::Invalid) return;
    }
    assign(std::move(t));
}

void Edit::keyDown(int key, bool shift, bool ctrl)
{
    // Delete empties the text the selection stood for. A key that moves the
    // caret ends the selection; with Shift the GUI shows the one it makes,
    // and says so with the next key.
    const bool substitui = allSelected_ && key == VK_DELETE;
    // Delete and the caret keys end the selection before the enabled check and the handler run.
    if (key == VK_DELETE || isCaretKey(key)) allSelected_ = false;
    if (!enabled()) return;
    if (OnKeyDown) OnKeyDown(key, shift, ctrl);
    // Only Delete edits after the handler. Without money, Delete does nothing unless all was
    // selected, since there is no caret.
    if (key != VK_DELETE || readOnly) return;
    if (money_) {
        const std::string before = money_->text();
        money_->setAllSelected(substitui);
        money_->keyDownDelete();
        if (money_->text() != before) {
            changed();
            fire(OnChange);
        }
    } else if (substitui) {
        assign({});
    }
}

void Edit::type(const std::string& s)
{
    // The focus is taken first, as a user's typing does. Then each code point goes through
    // keyPress, so the handler, the windows-1252 check and the kind's validator apply to every
    // one.
    takeFocus();
    for (char32_t c : core::toU32(s)) keyPress(c);
}

MaskEdit::MaskEdit(Form& form, std::string name, Component* parent, std::string mask)
    : Edit(form, std::move(name), Kind::MaskEdit, parent, {}), editMask(std::move(mask))
{
}

// ---- ComboBox

namespace {

// A letter as a list's search compares it: upper case, its accent left out
// (a key types "u" for "Último" as for "Uso").
char32_t letraDaBusca(char32_t c)
{
    static constexpr char32_t latin1[] = {
        U'A', U'A', U'A', U'A', U'A', U'A', U'Æ', U'C', U'E', U'E', U'E', U'E', U'I', U'I', U'I', U'I',  // C0-CF
        U'Ð', U'N', U'O', U'O', U'O', U'O', U'O', U'×', U'Ø', U'U', U'U', U'U', U'U', U'Y', U'Þ', U'ß',  // D0-DF
    };
    if (c >= U'a' && c <= U'z') return c - 32;
    // Lower-case letters 0xE0 to 0xFE, 0xF7 excepted, drop by 32 into the upper-case range, so one
    // table serves both. For example 0xFA becomes 0xDA and then U'U'.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c -= 32;
    if (c >= 0xC0 && c <= 0xDF) return latin1[c - 0xC0];
    // 0xFF lies outside the shifted range, so it is mapped on its own.
    if (c == 0xFF) return U'Y';
    return c;
}

// Whether item begins with typed, letters compared as letraDaBusca does.
bool comecaCom(const std::string& item, const std::string& typed)
{
    const std::u32string i = core::toU32(item), t = core::toU32(typed);
    // An empty typed text never matches, and neither does an item shorter than the text.
    if (t.empty() || i.size() < t.size()) return false;
    for (std::size_t k = 0; k < t.size(); ++k)
        if (letraDaBusca(i[k]) != letraDaBusca(t[k])) return false;
    return true;
}

}  // namespace

ComboBox::ComboBox(Form& form, std::string name, Component* parent)
    : Component(form, std::move(name), Kind::ComboBox, parent)
{
}

void ComboBox::setText(std::string t)
{
    const auto it = std::find(items_.begin(), items_.end(), t);
    // Text that is not among the items leaves no item selected (-1) but is still kept as the shown
    // text.
    itemIndex_ = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    text_ = std::move(t);
    changed();
}

void ComboBox::setItems(std::vector<std::string> items)
{
    items_ = std::move(items);
    // An index past the end of the new list drops to -1; text_ is left as it was.
    if (itemIndex_ >= static_cast<int>(items_.size())) itemIndex_ = -1;
    changed();
}

void ComboBox::addItem(std::string item)
{
    items_.push_back(std::move(item));
    changed();
}

void ComboBox::setItemIndex(int i)
{
    // An index out of range clears both the selection and the text.
    if (i < 0 || i >= static_cast<int>(items_.size())) {
        itemIndex_ = -1;
        text_.clear();
    } else {
        itemIndex_ = i;
        text_ = items_[i];
    }
    changed();
}

void ComboBox::userSelect(int i)
{
    if (!enabled()) return;
    form().noteUserInput();
    setItemIndex(i);
    // OnClick fires first, then OnSelect when set and otherwise OnChange, never both of the last
    // two.
    fire(OnClick);
    if (OnSelect)
        OnSelect();
    else
        fire(OnChange);
}

void ComboBox::userSetText(std::string t)
{
    // Characters outside windows-1252 are dropped before any search or comparison.
    t = core::keepCp1252(t);
    if (style == Style::DropDownList) {
        // As a closed list takes keys: one letter goes to the next item that
        // begins with it, from the one after the item shown round to it, so
        // that the letter pressed again goes on to the next such item; a
        // word (letters typed one after another) keeps the item shown when
        // it begins with it, else goes to the next that does; a word of one
        // letter over and over that begins none is that letter pressed again.
        if (!enabled() || t.empty() || items_.empty()) return;
        const std::u32string letras = core::toU32(t);
        const bool palavra = letras.size() > 1;
        const auto busca = [this](const std::string& texto, std::size_t primeiro) {
            for (std::size_t k = 0; k < items_.size(); ++k) {
                const std::size_t i = (primeiro + k) % items_.size();
                if (comecaCom(items_[i], texto)) return static_cast<int>(i);
            }
            return -1;
        };
        const std::size_t atual = itemIndex_ < 0 ? 0 : static_cast<std::size_t>(itemIndex_);
        const std::size_t seguinte = itemIndex_ < 0 ? 0 : atual + 1;
        // With items "Uso", "Último", "Ano" and "Uso" shown (0), "u" searches from 1 and shows
        // "Último". Pressed again it searches from 2, wraps round and shows "Uso". The word "us"
        // searches from 0, and "Uso" stays shown. With nothing shown, both kinds of search start
        // at 0.
        int i = busca(t, palavra ? atual : seguinte);
        // For "uu" with no item beginning "UU", every letter is the same, so the search for the
        // single "u" from the next item stands for the letter pressed again.
        if (i < 0 && palavra &&
            std::all_of(letras.begin(), letras.end(),
                        [&](char32_t c) { return letraDaBusca(c) == letraDaBusca(letras.front()); }))
            i = busca(core::fromU32(letras.substr(0, 1)), seguinte);
        // userSelect is called only for a different item, so showing the same item again fires no
        // handler.
        if (i >= 0 && i != itemIndex_) userSelect(i);
        return;
    }
    // In an editable style, the same text is neither input nor a change. setText sets the index,
    // and OnChange follows it.
    if (!enabled() || t == text_) return;
    form().noteUserInput();
    setText(std::move(t));
    fire(OnChange);
}

void ComboBox::setItemsOnly(std::string name, std::function<bool(const std::string&)> noChoice)
{
    style = Style::DropDownList;
    listName_ = std::move(name);
    noChoice_ = std::move(noChoice);
}

std::string ComboBox::refusal() const
{
    // The text is refused only when the list is items-only and the text is none of its items.
    if (!itemsOnly() || std::find(items_.begin(), items_.end(), text_) != items_.end()) return {};
    // noChoice_ decides whether the text stands for no choice at all, and without it a blank text
    // does. Such a text is not refused.
    if (noChoice_ ? noChoice_(text_) : core::isBlank(text_)) return {};
    return "'" + text_ + "' não é um dos itens da lista: escolha um deles (" + listName_ + ")";
}

// ---- CheckBox and RadioButton

CheckBox::CheckBox(Form& form, std::string name, Component* parent, std::string caption, bool checked)
    : Component(form, std::move(name), Kind::CheckBox, parent), checked_(checked)
{
    setCaption(std::move(caption));
}

void CheckBox::setChecked(bool c)
{
    if (c == checked_) return;
    checked_ = c;
    changed();
    fire(OnClick);
}

void CheckBox::click()
{
    if (!enabled()) return;
    form().noteUserInput();
    takeFocus();
    // The toggle goes through setChecked, so OnClick fires once for the user's click, just as it
    // does for a change made by code.
    setChecked(!checked_);
}

RadioButton::RadioButton(Form& form, std::string name, Component* parent, std::string caption, bool checked)
    : Component(form, std::move(name), Kind::RadioButton, parent), checked_(checked)
{
    setCaption(std::move(caption));
}

void RadioButton::setChecked(bool c)
{
    if (c == checked_) return;
    checked_ = c;
    changed();
    // Unchecking by code touches no sibling and fires no OnClick.
    if (!c) return;
    for (Component* other : form().components()) {
        // Siblings are the radio buttons of the whole window that share this parent. They are
        // unchecked directly rather than through setChecked, so only this button's OnClick fires.
        if (other == this || other->kind() != Kind::RadioButton || other->parent() != parent()) continue;
        auto* r = static_cast<RadioButton*>(other);
        if (r->checked_) {
            r->checked_ = false;
            r->changed();
        }
    }
    fire(OnClick);
}

void RadioButton::click()
{
    if (!enabled()) return;
    form().noteUserInput();
    takeFocus();
    setChecked(true);
}

// ---- CheckListBox

CheckListBox::CheckListBox(Form& form, std::string name, Component* parent)
    : Component(form, std::move(name), Kind::CheckListBox, parent)
{
}

void CheckListBox::setItems(std::vector<std::string> items)
{
    items_ = std::move(items);
    // Replacing the items clears every check, keeping checked_ the same length as items_.
    checked_.assign(items_.size(), 0);
    if (itemIndex_ >= count()) itemIndex_ = -1;
    changed();
}

void CheckListBox::addItem(std::string item)
{
    items_.push_back(std::move(item));
    checked_.push_back(0);
    changed();
}

void CheckListBox::insertItem(int index, std::string item)
{
    // An index out of range appends the item at the end.
    if (index < 0 || index > count()) index = count();
    items_.insert(items_.begin() + index, std::move(item));
    checked_.insert(checked_.begin() + index, 0);
    changed();
}

void CheckListBox::deleteItem(int index)
{
    if (index < 0 || index >= count()) return;
    items_.erase(items_.begin() + index);
    checked_.erase(checked_.begin() + index);
    // Only an index now past the end moves. With three items and index 2 selected, deleting any
    // one leaves index 1; deleting the only item leaves -1.
    if (itemIndex_ >= count()) itemIndex_ = count() - 1;
    changed();
}

void CheckListBox::setItemText(int index, std::string text)
{
    if (index < 0 || index >= count() || items_[index] == text) return;
    items_[index] = std::move(text);
    changed();
}

bool CheckListBox::checked(int i) const { return i >= 0 && i < count() && checked_[i]; }

void CheckListBox::setChecked(int i, bool c)
{
    if (i < 0 || i >= count() || static_cast<bool>(checked_[i]) == c) return;
    checked_[i] = c;
    changed();
}

void CheckListBox::setItemIndex(int i)
{
    itemIndex_ = (i >= 0 && i < count()) ? i : -1;
    changed();
}

void CheckListBox::userToggle(int i)
{
    if (!enabled() || i < 0 || i >= count()) return;
    form().noteUserInput();
    takeFocus();
    itemIndex_ = i;
    // The user's toggle fires OnClickCheck, whereas setChecked by code fires nothing.
    checked_[i] = !checked_[i];
    changed();
    fire(OnClickCheck);
}

// ---- StringGrid

StringGrid::StringGrid(Form& form, std::string name, Component* parent, int colCount, int rowCount, int fixedCols,
                       int fixedRows)
    : Component(form, std::move(name), Kind::StringGrid, parent),
      core::Grid(colCount, rowCount, fixedCols, fixedRows)
{
}

void StringGrid::userEdit(int col, int row, std::string text)
{
    // Title cells are never edited.
    if (!enabled() || titleCell(col, row)) return;
    form().noteUserInput();
    text = core::keepCp1252(text);
    // What a money column holds is shown as money from the moment its cell
    // is left, whichever window the grid is on.
    if (const core::TypedField* k = columnKind(col); k && k->kind == core::ValueKind::Money)
        text = core::dinheiroDaCelula(*k, text);
    setCell(col, row, text);
    // The window hears of the typed cell before OnSetEditText sees the final, possibly
    // money-formatted, text.
    form().noteCellTyped(*this, name(), col, row);
    if (OnSetEditText) OnSetEditText(col, row, text);
}

void StringGrid::setKeyColumns(std::vector<int> cols)
{
    keyCols_ = std::move(cols);
    // The new key columns may include the current one, so the current cell is moved off them at
    // once.
    leaveKeyColumns();
}

bool StringGrid::declaredKey(int col) const
{
    return std::find(keyCols_.begin(), keyCols_.end(), col) != keyCols_.end();
}

// Columns below declaredFixedCols() count as key columns whether or not they are listed.
bool StringGrid::keyColumn(int col) const { return col < declaredFixedCols() || declaredKey(col); }

void StringGrid::setWrittenColumns(std::vector<std::string> titles)
{
    if (titles == writtenTitles_) return;
    writtenTitles_ = std::move(titles);
    leaveKeyColumns();
    changed();  // drawn apart, and no longer typed into
}

bool StringGrid::writtenColumn(int col) const
{
    if (writtenTitles_.empty() || col < 0 || col >= colCount()) return false;
    const std::string titulo = core::trim(cell(col, 0));
    // A written column is found by its trimmed title in row 0, not by its index.
    return std::find(writtenTitles_.begin(), writtenTitles_.end(), titulo) != writtenTitles_.end();
}

bool StringGrid::canBeCurrent(int col) const { return !keyColumn(col) && !writtenColumn(col); }

bool StringGrid::takesTyping(int col) const { return editing && canBeCurrent(col) && !flagColumn(col); }

bool StringGrid::flagColumn(int col) const
{
    return std::find(flagColumns.begin(), flagColumns.end(), col) != flagColumns.end();
}

std::string StringGrid::flag(int col, int row) const
{
    const std::string& t = cell(col, row);
    // A blank cell reads as blankFlag.
    return core::trim(t).empty() ? blankFlag : t;
}

void StringGrid::toggleFlag(int col, int row)
{
    if (titleCell(col, row)) return;
    // Any flag other than "Não", a blank one taken as blankFlag, becomes "Não", and "Não" becomes
    // "Sim".
    setCell(col, row, flag(col, row) == "Não" ? "Sim" : "Não");
}

void StringGrid::setRowKeys(std::vector<int> cols, std::function<bool()> read, std::function<bool(int row)> rowRead)
{
    rowKeys_ = std::move(cols);
    rowsRead_ = std::move(read);
    rowRead_ = std::move(rowRead);
}

// Rows are read by key only when key columns are set. A missing callback counts as yes, both here
// and for rowRead_.
bool StringGrid::rowsReadByKey() const { return !rowKeys_.empty() && (!rowsRead_ || rowsRead_()); }

bool StringGrid::rowReadByKey(int row) const { return rowsReadByKey() && (!rowRead_ || rowRead_(row)); }

void StringGrid::leaveKeyColumns()
{
    // A current row in the titles moves to the first data row. Then the column moves to the
    // nearest one on its right that may be current, else on its left, and stays put when there is
    // none.
    if (titleRow(row()) && hasDataRows()) setRow(declaredFixedRows());
    if (canBeCurrent(col())) return;
    for (int c = col() + 1; c < colCount(); ++c)
        if (canBeCurrent(c)) {
            setCol(c);
            return;
        }
    for (int c = col() - 1; c >= 0; --c)
        if (canBeCurrent(c)) {
            setCol(c);
            return;
        }
}

bool StringGrid::userSelect(int col, int row)
{
    // Out-of-range, title and written cells are refused before OnSelectCell can run; the handler
    // may still veto any other cell by clearing can.
    if (col < 0 || row < 0 || col >= colCount() || row >= rowCount()) return false;
    if (titleCell(col, row) || writtenColumn(col)) return false;
    bool can = true;
    if (OnSelectCell) OnSelectCell(col, row, can);
    if (!can) return false;
    setCol(col);
    setRow(row);
    return true;
}

std::string StringGrid::userOpenEditor(int col, int row)
{
    std::string value = cell(col, row);
    // OnGetEditText may rewrite the value the editor opens with, but title cells are shown raw.
    if (OnGetEditText && !titleCell(col, row)) OnGetEditText(col, row, value);
    return value;
}

std::string StringGrid::editMaskFor(int col, int row) const
{
    std::string mask;
    if (OnGetEditMask) OnGetEditMask(col, row, mask);
    return mask;
}

void StringGrid::setColumnKind(int col, core::TypedField f)
{
    if (col < 0) return;
    // The vector grows with empty entries. Columns without their own kind fall back to tailKind_
    // in columnKind.
    if (static_cast<int>(colKinds_.size()) <= col) colKinds_.resize(col + 1);
    colKinds_[col] = std::move(f);
}

// A later call replaces the first column and kind given before.
void StringGrid::setColumnKindsFrom(int first, core::TypedField f) { tailKind_.emplace(first, std::move(f)); }

void StringGrid::setColumnDefault(int col, std::string text)
{
    if (col < 0) return;
    if (static_cast<int>(colDefaults_.size()) <= col) colDefaults_.resize(col + 1);
    colDefaults_[col] = std::move(text);
}

bool StringGrid::columnDefault(int col, const std::string& text) const
{
    // Both sides are trimmed, so " 0 " matches a default of "0".
    return col >= 0 && col < static_cast<int>(colDefaults_.size()) && colDefaults_[col] &&
           core::trim(*colDefaults_[col]) == core::trim(text);
}

const core::TypedField* StringGrid::columnKind(int col) const
{
    // A column's own kind wins over the kind set for all columns from tailKind_->first on.
    if (col >= 0 && col < static_cast<int>(colKinds_.size()) && colKinds_[col]) return &*colKinds_[col];
    if (tailKind_ && col >= tailKind_->first) return &tailKind_->second;
    return nullptr;
}

std::string StringGrid::columnName(int col) const
{
    const core::TypedField* f = columnKind(col);
    return f ? core::columnFieldName(*this, col, *f) : core::trim(cell(col, 0));
}

// ---- Memo

Memo::Memo(Form& form, std::string name, Component* parent) : Memo(form, std::move(name), Kind::Memo, parent) {}

Memo::Memo(Form& form, std::string name, Kind kind, Component* parent)
    : Component(form, std::move(name), kind, parent)
{
}

void Memo::setLines(std::vector<std::string> lines)
{
    lines_ = std::move(lines);
    changed();
}

void Memo::add(std::string line)
{
    lines_.push_back(std::move(line));
    changed();
}

void Memo::clear()
{
    if (lines_.empty()) return;
    lines_.clear();
    changed();
}

std::string Memo::text() const
{
    std::string out;
    // Every line, the last included, ends with CR LF, and no lines give an empty string.
    for (const auto& l : lines_) out += l + "\r\n";
    return out;
}

void Memo::setText(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // CR LF, a lone CR and a lone LF each end one line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A trailing break adds no empty last line. "a\r\nb" gives "a" and "b", "a\r\n" gives "a", and
    // "\n\n" gives two empty lines.
    if (start < text.size()) lines.push_back(text.substr(start));
    setLines(std::move(lines));
}

RichEdit::RichEdit(Form& form, std::string name, Component* parent)
    : Memo(form, std::move(name), Kind::RichEdit, parent)
{
}

// ---- Static components and buttons

Label::Label(Form& form, std::string name, Component* parent, std::string caption)
    : Component(form, std::move(name), Kind::Label, parent)
{
    setCaption(std::move(caption));
}

Button::Button(Form& form, std::string name, Component* parent, std::string caption)
    : Component(form, std::move(name), Kind::Button, parent)
{
    setCaption(std::move(caption));
}

void Button::click()
{
    // modalResult is set before the handler runs, so the handler sees it and may change it.
    if (!enabled() || !visible()) return;
    takeFocus();
    if (modalResult != 0) form().modalResult = modalResult;
    fireClick();
}

SpeedButton::SpeedButton(Form& form, std::string name, Component* parent, std::string caption)
    : Component(form, std::move(name), Kind::SpeedButton, parent)
{
    setCaption(std::move(caption));
}

void SpeedButton::click()
{
    // A speed button takes no focus, unlike Button.
    if (enabled()) fireClick();
}

// ---- Pages

PageControl::PageControl(Form& form, std::string name, Component* parent)
    : Component(form, std::move(name), Kind::PageControl, parent)
{
}

std::vector<TabSheet*> PageControl::pages() const
{
    std::vector<TabSheet*> out;
    // Page indices count only the tab sheets among the children, and the list is rebuilt on every
    // call.
    for (Component* c : children())
        if (c->kind() == Kind::TabSheet) out.push_back(static_cast<TabSheet*>(c));
    return out;
}

int PageControl::pageCount() const { return static_cast<int>(pages().size()); }

TabSheet* PageControl::page(int i) const
{
    const auto p = pages();
    return i >= 0 && i < static_cast<int>(p.size()) ? p[i] : nullptr;
}

void PageControl::setActivePageIndex(int i)
{
    // An index out of range or the page already active changes nothing and runs no OnShow.
    if (i < 0 || i >= pageCount() || i == active_) return;
    active_ = i;
    changed();
    // The new page may give row buttons another grid, so their greyed state is rechecked before
    // OnShow runs.
    rowButtonsChanged();
    if (TabSheet* p = page(i); p && p->OnShow) p->OnShow();
}

TabSheet* PageControl::activePage() const { return page(active_); }

void PageControl::setActivePage(TabSheet& p) { setActivePageIndex(p.pageIndex()); }

void showPagesOf(const Component& c)
{
    // Every tab sheet around c is made active, nested page controls included, so that c is on
    // pages shown.
    for (const Component* p = &c; p; p = p->parent())
        if (const auto* page = dynamic_cast<const TabSheet*>(p))
            page->pageControl().setActivePage(const_cast<TabSheet&>(*page));
}

bool reachable(const Component& c)
{
    // Every ancestor must be visible and enabled as well as c itself.
    for (const Component* p = &c; p; p = p->parent())
        if (!p->visible() || !p->enabled()) return false;
    return true;
}

bool onPagesShown(const Component& c)
{
    for (const Component* p = &c; p; p = p->parent())
        if (const auto* page = dynamic_cast<const TabSheet*>(p); page && page->pageControl().activePage() != page)
            return false;
    return true;
}

void PageControl::userSelect(int i)
{
    if (!enabled() || i == active_) return;
    setActivePageIndex(i);
    // OnChange comes after the page's OnShow.
    fire(OnChange);
}

TabSheet::TabSheet(Form& form, std::string name, PageControl& owner, std::string caption)
    : Component(form, std::move(name), Kind::TabSheet, &owner), owner_(owner)
{
    setCaption(std::move(caption));
}

int TabSheet::pageIndex() const
{
    const auto p = owner_.pages();
    const auto it = std::find(p.begin(), p.end(), this);
    // -1 when the sheet is not among its owner's pages.
    return it == p.end() ? -1 : static_cast<int>(it - p.begin());
}

void TabSheet::setTabVisible(bool v)
{
    if (v == tabVisible_) return;
    tabVisible_ = v;
    changed();
    // The owner is told too, because the page control draws the tab strip.
    owner_.changed();
}

Panel::Panel(Form& form, std::string name, Component* parent, std::string caption)
    : Component(form, std::move(name), Kind::Panel, parent)
{
    setCaption(std::move(caption));
}

GroupBox::GroupBox(Form& form, std::string name, Component* parent, std::string caption)
    : Component(form, std::move(name), Kind::GroupBox, parent)
{
    setCaption(std::move(caption));
}

// ---- Progress and counters

ProgressBar::ProgressBar(Form& form, std::string name, Component* parent)
    : Component(form, std::move(name), Kind::ProgressBar, parent)
{
}

void ProgressBar::setMin(int v)
{
    if (v == min_) return;
    min_ = v;
    changed();
}

void ProgressBar::setMax(int v)
{
    if (v == max_) return;
    max_ = v;
    changed();
}

void ProgressBar::setPosition(int v)
{
    if (v == position_) return;
    position_ = v;
    changed();
}

UpDown::UpDown(Form& form, std::string name, Component* parent, Edit* assoc)
    : Component(form, std::move(name), Kind::UpDown, parent), associate(assoc)
{
}

void UpDown::setPosition(int v)
{
    v = std::clamp(v, min, max);
    position_ = v;
    changed();
    // The clamped value is always stored and written to the associated edit, and that edit fires
    // OnChange only if its text differs.
    if (associate) associate->setText(core::IntToStr(v));
}

SpinEdit::SpinEdit(Form& form, std::string name, Component* parent, int value)
    : Component(form, std::move(name), Kind::SpinEdit, parent), value_(value)
{
}

void SpinEdit::setValue(int v)
{
    // Clamping happens only when max > min; equal bounds leave the value unclamped.
    if (max > min) v = std::clamp(v, min, max);
    if (v == value_) return;
    value_ = v;
    changed();
    fire(OnChange);
}

ListBox::ListBox(Form& form, std::string name, Component* parent)
    : Component(form, std::move(name), Kind::ListBox, parent)
{
}

void ListBox::setItems(std::vector<std::string> items)
{
    items_ = std::move(items);
    if (itemIndex_ >= static_cast<int>(items_.size())) itemIndex_ = -1;
    changed();
}

void ListBox::addItem(std::string item)
{
    items_.push_back(std::move(item));
    changed();
}

void ListBox::setItemIndex(int i)
{
    itemIndex_ = (i >= 0 && i < static_cast<int>(items_.size())) ? i : -1;
    changed();
}

Image::Image(Form& form, std::string name, Component* parent) : Component(form, std::move(name), Kind::Image, parent)
{
}

MenuItem::MenuItem(Form& form, std::string name, Component* parent, std::string caption)
    : Component(form, std::move(name), Kind::MenuItem, parent)
{
    setCaption(std::move(caption));
}

void MenuItem::click()
{
    // An item of a disabled menu cannot be reached.
    for (const Component* c = this; c && c->kind() == Kind::MenuItem; c = c->parent())
        if (!c->enabled()) return;
    fireClick();
}

Browser::Browser(Form& form, std::string name, Component* parent)
    : Component(form, std::move(name), Kind::Browser, parent)
{
}

void Browser::navigate(const std::string& url) { navigate(url, nullptr); }

void Browser::navigate(const std::string& url, const std::shared_ptr<const std::string>& bytes)
{
    bool cancel = false;
    // OnBeforeNavigate may cancel, which leaves the location and bytes unchanged.
    if (OnBeforeNavigate) OnBeforeNavigate(url, cancel);
    if (cancel) return;
    location_ = url;
    bytes_ = bytes;
    // The count rises on every navigation, so the view can tell a repeated load of the same URL
    // from none.
    ++navigations_;
    changed();
}

void Browser::exec(Command c)
{
    // Without commandHook the command does nothing.
    if (commandHook) commandHook(c);
}

}  // namespace forms
