#pragma once
// What a choice forces on other components, given back when the choice is
// taken back. A choice that blanks a field, ticks an item or renames a row
// records here, the first time it forces each thing, what the thing held;
// taking the choice back puts every recorded thing back as it was and
// forgets it. Forcing the same thing again while the choice stands keeps
// the first record, so what comes back is what the user had before the
// choice, not what an earlier forcing wrote.
//
// Things are recorded by their window's and component's names, and found
// again by name when they are given back: a window made anew meanwhile is
// the one that gets them. A record belongs to one calculation.
//
// Several choices may force one thing, each over what the one before it
// left there. Choices are taken back in any order: the one that forced it
// last puts back what it found; one taken back while a later one still
// stands leaves the thing as the later one forced it and hands what it
// found on to that later one, which puts it back when it is taken back in
// turn. So a pair of choices taken back, in the order made or in reverse,
// gives back what the user had before the first. A choice that forces a
// thing already as it wants it records it only while another choice holds
// it forced, so that the other one taken back first leaves it forced.
//
// A text the user typed over what a choice forced (an edit, a combo box) is
// his: taking the choice back leaves it, so that a slip corrected while the
// choice stood is not undone by the choice.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace forms {

class CheckBox;
class CheckListBox;
class ComboBox;
class Edit;
class Component;
class Form;
class RadioButton;
class StringGrid;

class ForcedValues {
public:
    // Finds a window by its name; nullptr when there is none.
    using Windows = std::function<Form*(const std::string& name)>;

    // The edit shows text; its change handler runs as for any text set.
    void setText(const std::string& choice, Edit& e, std::string text);
    // The combo box shows text; its change handler runs.
    void setText(const std::string& choice, ComboBox& c, std::string text);
    // The box is ticked or not; its click handler runs when it changes.
    void setChecked(const std::string& choice, CheckBox& box, bool checked);
    // The radio button is checked (its click handler runs); given back, the
    // radio button of its group that was checked before is checked again
    // (its click handler runs), or none when none was.
    void setChecked(const std::string& choice, RadioButton& radio);
    // A label, a box or a radio button shows another caption.
    void setCaption(const std::string& choice, Component& c, std::string caption);
    // Item `item` of the list is ticked or not (by code: no event). It is
    // given back to the item of the same text, wherever it stands then.
    void setChecked(const std::string& choice, CheckListBox& list, int item, bool checked);
    // A cell of a grid takes a text that names its row (a title in a
    // column of titles); it is given back to the row that holds the text
    // last forced on it, so a row moved meanwhile is still found.
    void setCell(const std::string& choice, StringGrid& g, int col, int row, std::string text);
    // A value in a row keyed by column 0 (a month, a day): given back to
    // the row of the same key (the n-th row of a key to the n-th), wherever
    // it stands then.
    void setValue(const std::string& choice, StringGrid& g, int col, int row, std::string text);

    // The choice was taken back: what it forced comes back, the last thing
    // forced first.
    void giveBack(const std::string& choice, const Windows& windows);
    // What the choice forced was set again by the user's own hand: it is
    // his now, and nothing of it comes back when the choice is taken back.
    void drop(const std::string& choice) { byChoice_.erase(choice); }
    bool holds(const std::string& choice) const { return byChoice_.count(choice) > 0; }
    // Whether a handler runs because this record set or gave back its
    // component: a box unticked that way was superseded by another choice,
    // not taken back by the user.
    bool busy() const { return depth_ > 0; }

    // What a calculation file keeps of the record: one list of fields per
    // thing forced (the choice, what was forced, what it held), in the
    // order they were forced; and a record made again from such lists,
    // passing by a list that does not read as one.
    std::vector<std::vector<std::string>> registros() const;
    void acrescenta(const std::vector<std::string>& campos);

private:
    enum class Kind { Text, Combo, Box, Radio, Caption, Item, Cell, Value };
    struct Record {
        Kind kind;
        std::string window, component;  // a radio button: its group, the name of the radios' parent
        std::string key;     // the item's text; the cell's column and row; the value's column, row key and order
        std::string held;    // what it held before the choice; a radio button: the one checked
        std::string forced;  // a cell, an edit, a combo box: the text last forced on it
        long long order = 0;  // when it was first forced: later records of one thing have higher orders
    };
    static bool sameThing(const Record& a, const Record& b)
    {
        return a.kind == b.kind && a.window == b.window && a.component == b.component && a.key == b.key;
    }
    Record& record(const std::string& choice, Record r);
    // The choice's record of the thing r names; nullptr when it has none.
    Record* find(const std::string& choice, const Record& r);
    // Whether a choice other than `choice` holds the thing forced now.
    bool heldByAnother(const std::string& choice, const Record& r) const;
    // The record of the same thing that another choice made next after r,
    // nullptr when r is the last.
    Record* nextRecord(const std::string& choice, const Record& r);
    std::map<std::string, std::vector<Record>> byChoice_;
    long long nextOrder_ = 0;
    int depth_ = 0;
    struct Busy {
        explicit Busy(int& d) : d_(d) { ++d_; }
        ~Busy() { --d_; }
        int& d_;
    };
};

}  // namespace forms
