#pragma once
// The headless window toolkit: windows (Form) hold named components in
// component order, and the event rules the windows' handlers rely on hold:
// a check box or radio button set by code fires its click handler when its
// state changes, checking a radio button unchecks its siblings in the same
// parent, an edit's text set by code fires its change handler, and focus
// leaving an editor runs its exit handler.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace core {
class IniFile;
class GridStaging;
}  // namespace core

namespace forms {

class Form;

// Key lines of a window's section of the calculation file.
using KeyLines = std::vector<std::pair<std::string, std::string>>;

enum class Kind {
    Edit,
    MaskEdit,
    ComboBox,
    CheckBox,
    RadioButton,
    CheckListBox,
    StringGrid,
    Memo,
    RichEdit,
    Label,
    Button,
    SpeedButton,
    PageControl,
    TabSheet,
    Panel,
    GroupBox,
    ProgressBar,
    UpDown,
    SpinEdit,
    ListBox,
    Image,
    MenuItem,
    Browser,
    Other,
};

// Layout hints for the GUI; a width of 0 lets the renderer lay out.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class Align { None, Top, Bottom, Left, Right, Client };

// Told of every change of a component's shown state.
class ComponentObserver {
public:
    virtual ~ComponentObserver() = default;
    virtual void componentChanged() = 0;
};

// What a button's click does to the rows of a grid of its window (or to
// the items of a list): adds one, removes one, or fills rows (a "Repetir",
// a column ticked in every row).
enum class RowAction { Adds, Removes, Fills };

// Virtual key codes used by key handlers.
enum Key : int { VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_DELETE = 46, VK_INSERT = 45,
                 VK_UP = 38, VK_DOWN = 40, VK_LEFT = 37, VK_RIGHT = 39, VK_F2 = 113 };

class Component {
public:
    Component(Form& form, std::string name, Kind kind, Component* parent);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    Form& form() const { return form_; }
    Component* parent() const { return parent_; }
    const std::vector<Component*>& children() const { return children_; }
    bool isContainer() const;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    // A button, tool button or menu item that works a grid's rows is greyed
    // with its grid (the grid, or a container around it, disabled): a
    // click, its Alt letter, Enter or Space press nothing then.
    bool enabled() const;
    void setEnabled(bool e);
    const std::string& hint() const { return hint_; }
    void setHint(std::string h) { hint_ = std::move(h); }
    int tag = 0;
    Bounds bounds;
    Align align = Align::None;

    // Focus: the window's active control becomes this one; the control that
    // had the focus runs its exit handler first. setFocus is the program's
    // request (the view gives the control the keys); takeFocus follows the
    // user, whose click or typing put the keys here already.
    void setFocus();
    void takeFocus();
    bool focused() const;
    bool canFocus() const;

    // A click as the user does it (buttons take the focus first).
    virtual void click();
    // A key typed into the component; handlers may discard it by setting 0.
    virtual void keyPress(char32_t key);
    virtual void keyDown(int key, bool shift = false, bool ctrl = false);

    // The grid (or list) whose rows this button, tool button or menu item
    // adds, removes or fills, declared where its handler is wired; a
    // function names it where the button acts on the grid of the page
    // shown. Once the click's handler has run, that grid takes the keys
    // (forms/row_buttons.h), so that what is typed next goes into it and
    // Space or Enter do not press the button again.
    void actsOnRows(Component& grid, RowAction action);
    void actsOnRows(std::function<Component*()> grid, RowAction action);
    // Whether it is declared to, and the grid it acts on now (nullptr on a
    // page without one). The button is greyed with that grid (enabled()).
    bool actsOnRows() const { return static_cast<bool>(rowsTarget_); }
    Component* rowsTarget() const { return rowsTarget_ ? rowsTarget_() : nullptr; }
    RowAction rowAction() const { return rowAction_; }

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void(char32_t& key)> OnKeyPress;
    std::function<void(int& key, bool shift, bool ctrl)> OnKeyDown;

    void setObserver(ComponentObserver* o) { observer_ = o; }
    ComponentObserver* observer() const { return observer_; }

    // Tells the observer that the shown state changed.
    void changed();

    // The component's keys in its window's section of the calculation file
    // (forms/persistence.h); the kinds that are not stored write none and
    // read nothing.
    virtual void writeKeys(KeyLines& out) const;
    virtual void readKeys(const core::IniFile& ini, const std::string& section, core::GridStaging* staging);

protected:
    void fire(const std::function<void()>& handler);
    // OnClick, and then, for a button that acts on a grid's rows, the keys
    // to that grid.
    void fireClick();
    // The buttons of the window that act on a grid's rows are told that
    // they may show greyed or not now (a grid or a container greyed, a
    // page turned that gives a button another grid).
    void rowButtonsChanged();

private:
    friend class Form;
    Form& form_;
    std::string name_;
    Kind kind_;
    Component* parent_;
    std::vector<Component*> children_;
    std::string caption_;
    std::string hint_;
    bool visible_ = true;
    bool enabled_ = true;
    ComponentObserver* observer_ = nullptr;
    std::function<Component*()> rowsTarget_;
    RowAction rowAction_ = RowAction::Fills;
    bool enabledShown_ = true;  // a row button's state as last told
};

}  // namespace forms
