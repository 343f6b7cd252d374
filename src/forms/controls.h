#pragma once
// The component kinds of the windows.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/grid.h"
#include "core/numtext.h"
#include "core/typedvalue.h"
#include "forms/component.h"

namespace forms {

// Single-line edit. Text set by code or typed fires OnChange when it differs.
class Edit : public Component {
public:
    Edit(Form& form, std::string name, Component* parent = nullptr, std::string text = {});
    const std::string& text() const;
    void setText(std::string t);
    // Typing at the end of the text (the caret of these edits stays there).
    void keyPress(char32_t key) override;
    void keyDown(int key, bool shift = false, bool ctrl = false) override;
    // Types every character of s, as a user at the keyboard.
    void type(const std::string& s);
    // The user selected the text; the selection lives in the GUI, which
    // says so before it hands over a key that types or deletes (in a money
    // edit any part stands for the whole: its text is one number). The next
    // character typed replaces the text; Backspace or Delete empties it (a
    // money edit shows "0,00"). A key taken, a key that moves the caret or
    // a text set ends the selection; a key the edit refuses leaves it.
    void selectAll();
    // The selection as the GUI shows it before a key: all of the text, or
    // none (the user clicked into it).
    void setAllSelected(bool all) { allSelected_ = all; }
    bool allSelected() const;
    // Text pasted: a money edit reads it as the amount it says and takes it
    // as its whole value (core::MoneyEdit::paste); another edit puts it in
    // place of its selection, else after its text.
    void paste(const std::string& text);
    void writeKeys(KeyLines& out) const override;
    void readKeys(const core::IniFile& ini, const std::string& section, core::GridStaging* staging) override;

    bool readOnly = false;
    int maxLength = 0;
    // An edit that holds an amount: only digits, Backspace and Tab are
    // accepted, the text is always "#,##0.00" of the typed cents.
    void setMoney(bool money);
    bool money() const { return money_.has_value(); }
    // What the edit may hold (core/typedvalue.h): the GUI's validator, the
    // keys the edit takes and the page checks (forms/typedcheck.h) read it.
    // A money edit's refusals name the field by it.
    void setKind(core::TypedField f);
    const std::optional<core::TypedField>& valueKind() const { return kind_; }
    // A money edit whose kind follows a choice of its window (an amount or
    // a percentage, as a radio says) may hold what was typed under another
    // of its choices until its page is checked. A calculation file is read
    // into it through `widest`, the widest of its kinds, whatever the
    // choices read before it say, so that every file the program writes
    // opens again; the kind the choices give (setKind) stays for the
    // validator and the page checks.
    void setKindOnRead(core::TypedField widest) { kindOnRead_ = std::move(widest); }

    std::function<void()> OnChange;

protected:
    Edit(Form& form, std::string name, Kind kind, Component* parent, std::string text);

private:
    void assign(std::string t);
    std::string text_;
    bool allSelected_ = false;
    std::optional<core::MoneyEdit> money_;
    std::optional<core::TypedField> kind_;
    std::optional<core::TypedField> kindOnRead_;
};

// Edit with an input mask ("!99/99/9999;1;_" and the like); its text is
// stored as it stands.
class MaskEdit : public Edit {
public:
    MaskEdit(Form& form, std::string name, Component* parent = nullptr, std::string mask = {});
    std::string editMask;
};

// A drop-down list. Its style says what its text may be:
// - DropDown takes any text typed: a name, or a number its window reads
//   through a kind and refuses at its step when it is none;
// - DropDownList takes only its items: a key typed goes to the next item
//   that begins with it (userSetText), and a key that begins none does
//   nothing.
// Every list of a window says which it is (setItemsOnly for a closed list
// whose text the calculation reads), so that no text the computation does
// not know is taken as typed and read as nothing.
class ComboBox : public Component {
public:
    enum class Style { DropDown, DropDownList };
    ComboBox(Form& form, std::string name, Component* parent = nullptr);
    const std::string& text() const { return text_; }
    // By code, and by the reading of a file: any text, so that what a file
    // holds is shown and refused as it stands, never taken for an item.
    void setText(std::string t);
    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    void addItem(std::string item);
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int i);
    // The user picks item i: OnChange then OnSelect.
    void userSelect(int i);
    // The user types t: a list that takes any text takes it (OnChange); a
    // closed list goes to the first item that begins with t, regardless of
    // case and accents ("u" reaches "Último Salário"), as a pick of that
    // item, and stays as it is when none does. One letter is searched from
    // the item after the one shown round to it (a key pressed again goes on
    // to the next such item); a word, the letters typed in a row, from the
    // item shown ("1" then "15" reach "15%"), and a word of one letter
    // repeated that begins no item is that letter pressed again.
    void userSetText(std::string t);
    void writeKeys(KeyLines& out) const override;
    void readKeys(const core::IniFile& ini, const std::string& section, core::GridStaging* staging) override;
    Style style = Style::DropDown;
    // A closed list whose text the calculation reads: it must be one of its
    // items. name is what the window calls it (its label's text), which the
    // refusals quote. noChoice says which texts stand for no choice yet,
    // which the window replaces by its default before anything reads them
    // (a blank when not given; a divisor that reads 0, say).
    void setItemsOnly(std::string name, std::function<bool(const std::string&)> noChoice = {});
    bool itemsOnly() const { return style == Style::DropDownList && !listName_.empty(); }
    const std::string& listName() const { return listName_; }
    // "" when the list's text is one of its items, or stands for no choice
    // yet (its window fills it with its default), or the list takes any text;
    // else the refusal naming the text and the list: "'M' não é um dos
    // itens da lista: escolha um deles (Forma de Cálculo do Aviso Prévio)".
    // Only a file can give a closed list such a text.
    std::string refusal() const;
    std::function<void()> OnChange;
    std::function<void()> OnSelect;

private:
    std::string text_;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    std::string listName_;
    std::function<bool(const std::string&)> noChoice_;
};

class CheckBox : public Component {
public:
    CheckBox(Form& form, std::string name, Component* parent = nullptr, std::string caption = {},
             bool checked = false);
    bool checked() const { return checked_; }
    // Fires OnClick when the state changes.
    void setChecked(bool c);
    void click() override;
    void writeKeys(KeyLines& out) const override;
    void readKeys(const core::IniFile& ini, const std::string& section, core::GridStaging* staging) override;
    // What a section without the box's key reads: unticked, unless the box
    // stands for what the law owes, which a section silent about it keeps.
    bool checkedWithoutKey = false;

private:
    bool checked_;
};

class RadioButton : public Component {
public:
    RadioButton(Form& form, std::string name, Component* parent = nullptr, std::string caption = {},
                bool checked = false);
    bool checked() const { return checked_; }
    // Checking unchecks the radio buttons of the same parent and fires
    // OnClick when the state changed; unchecking fires nothing.
    void setChecked(bool c);
    void click() override;
    void writeKeys(KeyLines& out) const override;
    void readKeys(const core::IniFile& ini, const std::string& section, core::GridStaging* staging) override;

private:
    bool checked_;
};

class CheckListBox : public Component {
public:
    CheckListBox(Form& form, std::string name, Component* parent = nullptr);
    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    void addItem(std::string item);
    void insertItem(int index, std::string item);
    void deleteItem(int index);
    void setItemText(int index, std::string text);
    int count() const { return static_cast<int>(items_.size()); }
    bool checked(int i) const;
    // By code: no event.
    void setChecked(int i, bool c);
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int i);
    // The user ticks or unticks item i: OnClickCheck.
    void userToggle(int i);
    void writeKeys(KeyLines& out) const override;
    // A saved tick goes back to the item of the same text, wherever it
    // stands now (the n-th saved item of a text to the n-th item of that
    // text); a file that holds no texts is read by position.
    void readKeys(const core::IniFile& ini, const std::string& section, core::GridStaging* staging) override;
    std::function<void()> OnClickCheck;
    // For a list whose position is what an item is, its text only a name
    // the user may change: saved ticks go back by position.
    bool restoreByPosition = false;
    // The texts of the ticked items of the last section read that the list
    // no longer holds.
    const std::vector<std::string>& missingOnRead() const { return missingOnRead_; }

private:
    std::vector<std::string> items_;
    std::vector<char> checked_;
    int itemIndex_ = -1;
    std::vector<std::string> missingOnRead_;
};

class StringGrid : public Component, public core::Grid {
public:
    StringGrid(Form& form, std::string name, Component* parent = nullptr, int colCount = 5, int rowCount = 5,
               int fixedCols = 1, int fixedRows = 1);
    bool editing = false;  // cells can be typed into
    std::vector<int> colWidths;
    int defaultColWidth = 64;
    // Columns whose data cells hold "Sim"/"Não" flags: shown as two
    // pictures, changed by a click rather than typed.
    std::vector<int> flagColumns;
    // What a blank flag cell is to whatever reads the grid, and so what it
    // shows and what a click turns from: "Não" where only a "Sim" counts
    // (the way every computation reads its flags), so that a new row, the
    // first row of a new calculation or a row of an older file with its
    // flags left blank shows them as they count. "Sim" where a blank is
    // completed to "Sim" before anything reads it; empty where a blank is a
    // state of its own (a reference table not filled in), shown as nothing.
    std::string blankFlag = "Não";
    bool flagColumn(int col) const;
    // What flag cell (col, row) shows and counts as: its text, blankFlag
    // for a blank one.
    std::string flag(int col, int row) const;
    // A click on a flag cell: "Não", as the cell shows it, becomes "Sim",
    // anything else "Não"; a title stays as it is.
    void toggleFlag(int col, int row);
    // The columns that hold what the computation reads a row by (its month,
    // the dates of its period), in a grid whose rows the user types: a row
    // is read only when they hold a value, so a row with anything else
    // typed and its key missing would be left out without a word. The
    // checks of typed values (forms/typedcheck.h) refuse such a row, naming
    // the key missing and the row, before the step reads the grid and
    // before the finalisation runs; an empty row passes. read says whether
    // the calculation reads the grid at all (the choice that takes its rows
    // in); without it, whenever its window is. rowRead, where each row
    // chooses whether it is read by its keys (a line corrected by the
    // factor of its month, a line taken as it stands), says it of a row:
    // such a row needs its keys whatever else it holds, the others pass as
    // they stand.
    void setRowKeys(std::vector<int> cols, std::function<bool()> read = {},
                    std::function<bool(int row)> rowRead = {});
    const std::vector<int>& rowKeys() const { return rowKeys_; }
    // Whether the calculation reads the rows by their keys now.
    bool rowsReadByKey() const;
    // Whether it reads row by its keys now: where the rows choose it, that
    // row's choice; elsewhere any row (one with nothing typed passes all the
    // same).
    bool rowReadByKey(int row) const;
    // Whether each row chooses it (rowRead given).
    bool rowKeysChosenByRow() const { return static_cast<bool>(rowRead_); }
    // Columns whose data cells are the rows' keys, which the window writes
    // (the month a row is for, the item a reflection is of), in a grid that
    // keeps them out of its fixed columns: like a fixed column they are
    // never typed into nor the current cell, so that no key typed over
    // loses its row's values. The current cell moves off them.
    void setKeyColumns(std::vector<int> cols);
    // A fixed column or a key column.
    bool keyColumn(int col) const;
    // The titles are the fixed rows and columns the window gives the grid,
    // whatever its extent: a list brought down to its title row (no row
    // typed yet, every row removed) keeps its titles as titles, though the
    // grid then counts no fixed row below which a row lies (core::Grid::
    // fixedRows). A title, like a key column, is never typed, pasted or
    // clicked into, nor the current cell.
    bool titleRow(int row) const { return row < declaredFixedRows(); }
    bool titleCell(int col, int row) const { return titleRow(row) || keyColumn(col); }
    // Whether a row lies below the titles: a grid without one has no cell
    // to take the keys.
    bool hasDataRows() const { return rowCount() > declaredFixedRows(); }
    // Columns whose data cells the program writes again whenever it builds
    // or recomputes the grid (a copy of another sheet's amount, a
    // difference, a correction factor, a result, the incidences), named by
    // their titles: a column is what its title says, wherever a layout of
    // the grid puts it. They are shown but never typed or pasted into, nor
    // the current cell, so that nothing typed there is taken and then
    // dropped by the next computation. A window whose choice lets typed
    // values stand in such a column declares the list again as the choice
    // changes.
    void setWrittenColumns(std::vector<std::string> titles);
    const std::vector<std::string>& writtenColumns() const { return writtenTitles_; }
    bool writtenColumn(int col) const;
    // Whether the user can type into the data cells of column col: the grid
    // takes typing, and the column is no key, flag or written column.
    bool takesTyping(int col) const;
    // Whether a data cell of column col can be the current cell: no key nor
    // written column.
    bool canBeCurrent(int col) const;
    // The current cell moved off the titles to a cell that can be current:
    // off a fixed, key or written column (one the grid grew past since they
    // were declared, or one a layout fixed since: the base of a premium the
    // program writes, the weekday of a day) to the row's first column that
    // can be, and off the title rows to the first data row. A grid that
    // takes the keys (shown, its page turned, its rows or columns built
    // again, read from a file) then takes what is typed into a cell.
    void leaveKeyColumns();
    // The user types a cell and leaves it (the cell editor hands its text
    // over): the cell is set, an amount of a money column written as money
    // (core::dinheiroDaCelula), then OnSetEditText. A title takes nothing.
    void userEdit(int col, int row, std::string text);
    // The user moves to a cell; a title or a written column is refused, and
    // OnSelectCell may refuse any other.
    bool userSelect(int col, int row);
    std::function<void(int col, int row, const std::string& value)> OnSetEditText;
    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
    std::function<void(int col, int row, std::string& mask)> OnGetEditMask;
    std::string editMaskFor(int col, int row) const;
    // What the data cells of a column may hold (core/typedvalue.h), for the
    // GUI's cell editor and the checks (forms/typedcheck.h). A kind without
    // a name is named by the column's title; "{}" in a name stands for it
    // ("Horas a {}%"). setColumnKindsFrom gives every column from first on,
    // for grids whose columns follow a list (one per percentage).
    void setColumnKind(int col, core::TypedField f);
    void setColumnKindsFrom(int first, core::TypedField f);
    // nullptr for a column without a kind.
    const core::TypedField* columnKind(int col) const;
    // What the program writes into a data cell of column col that nobody
    // typed, where that is a value of its own (a month's divisor "220",
    // the night period's "22:00"): a "Repetir" fills such a cell without
    // asking, as it fills a blank or a zero (shell/repeatrows.h).
    void setColumnDefault(int col, std::string text);
    // Whether text is what the program writes into column col untyped.
    bool columnDefault(int col, const std::string& text) const;
    // The name of column col's kind, its title filled in.
    std::string columnName(int col) const;
    void writeKeys(KeyLines& out) const override;
    void readKeys(const core::IniFile& ini, const std::string& section, core::GridStaging* staging) override;

protected:
    using core::Grid::notifyReset;

private:
    bool declaredKey(int col) const;
    std::vector<int> keyCols_;
    std::vector<int> rowKeys_;
    std::function<bool()> rowsRead_;
    std::function<bool(int)> rowRead_;
    std::vector<std::string> writtenTitles_;
    std::vector<std::optional<core::TypedField>> colKinds_;
    std::optional<std::pair<int, core::TypedField>> tailKind_;
    std::vector<std::optional<std::string>> colDefaults_;

public:
    // The cell editor opens on a cell: the text it starts with, which
    // OnGetEditText may change (the cell itself is left as it is); on a
    // title, which no editor opens on, the cell's text.
    std::string userOpenEditor(int col, int row);
    std::function<void(int col, int row, std::string& value)> OnGetEditText;
};

// Memo and rich edit: a list of lines; never stored in the calculation file.
class Memo : public Component {
public:
    Memo(Form& form, std::string name, Component* parent = nullptr);
    const std::vector<std::string>& lines() const { return lines_; }
    void setLines(std::vector<std::string> lines);
    void add(std::string line);
    void clear();
    // Lines joined by CR LF.
    std::string text() const;
    void setText(const std::string& text);
    bool readOnly = false;
    bool wordWrap = true;

protected:
    Memo(Form& form, std::string name, Kind kind, Component* parent);

private:
    std::vector<std::string> lines_;
};

class RichEdit : public Memo {
public:
    RichEdit(Form& form, std::string name, Component* parent = nullptr);
};

class Label : public Component {
public:
    Label(Form& form, std::string name, Component* parent = nullptr, std::string caption = {});
};

class Button : public Component {
public:
    Button(Form& form, std::string name, Component* parent = nullptr, std::string caption = {});
    // A button takes the focus before its handler runs, so the exit handler
    // of the editor the user left (a date repair) runs first.
    void click() override;
    bool isDefault = false;
    bool isCancel = false;
    int modalResult = 0;
};

// A tool button: clicking it leaves the focus where it was.
class SpeedButton : public Component {
public:
    SpeedButton(Form& form, std::string name, Component* parent = nullptr, std::string caption = {});
    void click() override;
};

class TabSheet;

class PageControl : public Component {
public:
    PageControl(Form& form, std::string name, Component* parent = nullptr);
    std::vector<TabSheet*> pages() const;
    int pageCount() const;
    TabSheet* page(int i) const;
    int activePageIndex() const { return active_; }
    // By code: no event.
    void setActivePageIndex(int i);
    TabSheet* activePage() const;
    void setActivePage(TabSheet& page);
    // The user picks a tab: OnChange.
    void userSelect(int i);
    std::function<void()> OnChange;

private:
    int active_ = 0;
};

class TabSheet : public Component {
public:
    TabSheet(Form& form, std::string name, PageControl& owner, std::string caption = {});
    PageControl& pageControl() const { return owner_; }
    int pageIndex() const;
    bool tabVisible() const { return tabVisible_; }
    void setTabVisible(bool v);
    std::function<void()> OnShow;

private:
    PageControl& owner_;
    bool tabVisible_ = true;
};

// Every page control around c shows the page that holds it: a field the
// program sends the keys to is where the user sees it.
void showPagesOf(const Component& c);
// Whether c and every container around it are visible and enabled.
bool reachable(const Component& c);
// Whether every page around c is the one its page control shows.
bool onPagesShown(const Component& c);

class Panel : public Component {
public:
    Panel(Form& form, std::string name, Component* parent = nullptr, std::string caption = {});
};

class GroupBox : public Component {
public:
    GroupBox(Form& form, std::string name, Component* parent = nullptr, std::string caption = {});
};

class ProgressBar : public Component {
public:
    ProgressBar(Form& form, std::string name, Component* parent = nullptr);
    int min() const { return min_; }
    int max() const { return max_; }
    int position() const { return position_; }
    void setMin(int v);
    void setMax(int v);
    void setPosition(int v);

private:
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};

class UpDown : public Component {
public:
    UpDown(Form& form, std::string name, Component* parent = nullptr, Edit* associate = nullptr);
    int position() const { return position_; }
    void setPosition(int v);
    int min = 0;
    int max = 100;
    Edit* associate;
    std::function<void()> OnChangingUp;

private:
    int position_ = 0;
};

class SpinEdit : public Component {
public:
    SpinEdit(Form& form, std::string name, Component* parent = nullptr, int value = 0);
    int value() const { return value_; }
    void setValue(int v);
    int min = 0;
    int max = 0;
    std::function<void()> OnChange;

private:
    int value_;
};

class ListBox : public Component {
public:
    ListBox(Form& form, std::string name, Component* parent = nullptr);
    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    void addItem(std::string item);
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int i);

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

class Image : public Component {
public:
    Image(Form& form, std::string name, Component* parent = nullptr);
    std::string resource;  // what the picture shows, for the GUI
};

// A menu item (main menu or pop-up); its children are its sub-items.
class MenuItem : public Component {
public:
    MenuItem(Form& form, std::string name, Component* parent = nullptr, std::string caption = {});
    void click() override;
    bool checked = false;
};

// A report browser: shows a local HTML file. The GUI performs the commands
// (print preview, page set-up, copy, select all) through commandHook.
class Browser : public Component {
public:
    enum class Command { PrintPreview, PageSetup, Copy, SelectAll };
    Browser(Form& form, std::string name, Component* parent = nullptr);
    const std::string& location() const { return location_; }
    // Follows a link or loads a page: OnBeforeNavigate may cancel it.
    void navigate(const std::string& url);
    // Loads a page the program has just written to the file url, with its
    // bytes: a view shows them without reading the file again. They are
    // not kept: only while the caller holds them.
    void navigate(const std::string& url, const std::shared_ptr<const std::string>& bytes);
    // The bytes of the page loaded, while its writer holds them.
    std::shared_ptr<const std::string> bytes() const { return bytes_.lock(); }
    void exec(Command c);
    bool acceptDrops = true;
    std::function<void(const std::string& url, bool& cancel)> OnBeforeNavigate;
    std::function<void(Command)> commandHook;
    // Counts the navigations that took place: a view shows the page again
    // on every one, also to the location it shows (the file may be new).
    int navigations() const { return navigations_; }

private:
    std::string location_;
    int navigations_ = 0;
    std::weak_ptr<const std::string> bytes_;
};

}  // namespace forms
