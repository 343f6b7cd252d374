#pragma once
// A window on screen for any forms::Form, rendered generically from its
// components: each component becomes its Qt widget, nested as the
// components are, and both sides stay bound. The model never knows the
// view: the window observes every component (and the form, for its
// caption and state) and refreshes that component's widget on each
// notification; what the user does is passed to the model the way the
// model expects a user to do it (userSelect, userToggle, click, typed keys),
// always through ui::guard.
//
// Per-window touches (sizes, splitters, toolbars) are made afterwards on the
// widgets found with widgetFor().
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <QElapsedTimer>
#include <QHash>
#include <QWidget>

class QKeyEvent;
class QTabWidget;

namespace forms {
class Component;
class Edit;
class Form;
class StringGrid;
}  // namespace forms

namespace ui {

class DockLayout;
class GridModel;
struct Binding;
struct WindowLayout;

class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(forms::Form& form, QWidget* parent = nullptr);
    ~FormWindow() override;

    // nullptr once the model was released.
    forms::Form* form() const { return form_; }
    // The widget rendering a component (nullptr for components not rendered,
    // such as menu items). Widgets are also named after their components.
    QWidget* widgetFor(const forms::Component& c) const;
    QWidget* widgetFor(const std::string& name) const;
    GridModel* gridModelFor(const forms::StringGrid& grid) const;

    // Reads the form and every component again.
    void refreshAll();
    // The window just shown takes the keys: the control the model gave the
    // focus (a field, not a button a click left it on), else the field the
    // user was typing in, else the first field that takes typing (an edit,
    // a box typed into, a text, a grid) in the tab order (openingField),
    // else the first choice. Done once the model's
    // command is over, as the model's own focus changes are.
    void takeFocus();
    // The first field in tab order inside `within` (a page) that the user
    // can type into, else its first grid or list to read, else its first
    // check box or radio button, else the step's button; nullptr when it
    // has none.
    QWidget* firstField(QWidget* within) const;
    // Where the keys go as the window opens: its first field (firstField),
    // or, where that is the option chosen among the window's first
    // controls, the first field that takes typing of that option.
    QWidget* openingField() const;
    // A page the program turned to: the keys go to its first field, unless
    // they are in a field the page shows already.
    void focusPage(QWidget* page);
    // The model gave c the focus during a command: its widget takes the
    // keys once the command is over (a message it showed is closed by
    // then), unless the program asked for another control meanwhile.
    void focusControl(forms::Component& c);
    // What the window's view got wrong (a component it names that the model
    // lacks, one it places twice, one it neither places nor keeps off
    // screen), each naming the window and the component; empty for a
    // window without a view of its own.
    const std::vector<std::string>& layoutErrors() const { return layoutErrors_; }
    // The cell being typed in any grid of the window is left, as the keys
    // leaving it for a button leave it: its text is committed, or a slip is
    // refused with its message and stays in its editor, with the keys, and
    // the answer is false. True when no cell is being typed.
    bool leaveOpenCells();
    // Stops observing: no observer stays installed and the model is not
    // touched again. Components no longer registered with the form (already
    // destroyed) are left alone.
    void releaseModel();

    // A command the user gave the window without its button taking the
    // keys (a menu item, the title bar's close): the cell being typed is
    // left first, as a click on a button leaves it, or refused, and then
    // nothing runs; the keys go where the command sends them (a refused
    // cell) once it is over.
    void press(const std::function<void()>& command) { press(command, nullptr); }

    // ---- For the binders of the component kinds (ui/binding.h).

    // Runs a user action on the model, then shows the model's state again.
    // A button's or a box's press is a press() however it came (a click,
    // its Alt letter, Enter on the default button).
    void act(Binding& b, const std::function<void()>& action);
    // The clipboard's text pasted into an edit through its model (a money
    // edit reads it as the amount it says).
    void pasteInto(Binding& b, forms::Edit& edit);
    // The window's event filter takes the object's focus and keys for b.
    void watch(QObject* o, Binding& b);
    // Shows b's component again.
    void refresh(Binding& b);

    // ---- For the views (ui/layout.h).

    // The widget of component `name`, now placed by the view at `where`;
    // nullptr (and an error) for a name the model lacks or placed twice.
    QWidget* place(const std::string& name, const std::string& where);
    void layoutError(const std::string& message);
    // How many widgets the view placed so far; fieldsFirst(n) puts the
    // fields to type in among those placed since then first in the tab
    // order, the others (check boxes, buttons) after them, each part in the
    // order placed.
    std::size_t placedCount() const { return tabOrder_.size(); }
    void fieldsFirst(std::size_t from);

signals:
    // After each user action handed to the model (a button may have set the
    // form's modal result, a handler may have hidden the form).
    void userActed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class FormBinding;

    void build(forms::Component& c, QWidget* parent, DockLayout* layout, QTabWidget* tabs);
    void buildWithLayout(const WindowLayout& view);
    Binding& bind(forms::Component& c, QWidget* parent);
    void connectBinding(Binding& b);
    Binding* bindingNamed(const std::string& name) const;
    void refreshForm();
    bool handleKey(Binding& b, QObject* target, QKeyEvent* event);
    // The window's default (Enter) or cancel (Escape) button clicked;
    // false when it has none that can be pressed.
    bool clickButton(bool defaultButton);
    void press(const std::function<void()>& command, Binding* b);
    // The action run through ui::guard; the keys follow a control it gave
    // the focus.
    void run(const std::function<void()>& action, Binding* b);
    Binding* bindingFor(const forms::Component& c) const;

    forms::Form* form_;
    std::unique_ptr<FormBinding> formBinding_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::unordered_map<const forms::Component*, Binding*> byComponent_;
    QHash<QObject*, Binding*> watched_;
    std::vector<std::string> layoutErrors_;
    std::vector<QWidget*> tabOrder_;
    // The model's count of focus requests when a command last gave a
    // control the focus: while it stands, a page the command turned gives
    // the keys to that control, not to its first field.
    long focoDoModelo_ = -1;
    // The count when the command under way began (-1 while none is): a
    // request made since is the command's, already before it ends.
    long pedidosAoAgir_ = -1;
    // The window took the keys once already: the control that has them
    // when it shows again is where the user left them.
    bool mostrada_ = false;
    // The letters typed in a row over a closed list (buscaEm_, compared,
    // never read), and when the last came.
    std::string busca_;
    const forms::Component* buscaEm_ = nullptr;
    QElapsedTimer buscaDesde_;
};

}  // namespace ui
