#pragma once
// How a window is laid out for the people who use it. A window's view says,
// in Qt layouts, where each of its components goes: labels beside their
// fields, groups as frames, pages as pages, the buttons in a row. The
// widgets are the ones the binders make for the components (ui/binding.h);
// the view only arranges them by component name. Components the view does
// not place must be named as kept off screen (line buffers, hidden edits),
// so that a component added to a model and forgotten in its view is a
// fault the views test finds, naming the window and the component.
//
// The tab order follows the order in which the view places the widgets,
// which is the visual order, except that in a grid of labels and fields the
// fields come first, row by row, and what else takes the keys there (a
// check box standing as a label, a button beside a field) after them; a
// label placed beside its field is the field's buddy, so its "&"
// accelerator moves the focus to the field.
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class QBoxLayout;
class QGridLayout;
class QLayout;
class QWidget;

namespace ui {

class FormWindow;
class Layout;

using LayoutFn = std::function<void(Layout&)>;

// One thing in a row or a column: a component by name, or room.
struct Item {
    Item(const char* name) : name(name) {}  // NOLINT: names read as items
    Item(std::string name) : name(std::move(name)) {}  // NOLINT
    static Item stretch(int factor = 1);
    static Item space(int pixels);
    std::string name;
    int stretchFactor = -1;
    int spacing = 0;
};

// A page of a page control and how it is laid out.
struct Page {
    std::string name;
    LayoutFn layout;
};

// A row of a label-and-field grid: the label's component, then the fields
// that share its row (an edit and a button beside it, a date and a check
// box ...). An empty label leaves the label column empty.
struct Field {
    std::string label;
    std::vector<Item> fields;
};

// Fills one container with a vertical flow of parts.
class Layout {
public:
    Layout(FormWindow& window, QBoxLayout* box, std::string where);

    // Label beside field, in a two-column grid whose labels line up.
    Layout& fields(std::initializer_list<Field> rows);
    // A label with a long caption on its own line, its fields right under
    // it (the label still names the first of them).
    Layout& above(const std::string& label, std::initializer_list<Item> fields);
    // Items side by side.
    Layout& row(std::initializer_list<Item> items);
    // One component across the width; a stretch makes it take the height
    // that is left (grids, lists, memos).
    Layout& widget(const std::string& name, int stretch = 0);
    // A container component (group box, panel) across the width, laid out
    // by inner.
    Layout& group(const std::string& name, const LayoutFn& inner, int stretch = 0);
    // Columns side by side, each laid out by its function.
    Layout& columns(std::initializer_list<LayoutFn> cols, int stretch = 0);
    // A page control with its pages, across the width.
    Layout& pages(const std::string& name, std::initializer_list<Page> pages, int stretch = 1);
    Layout& pages(const std::string& name, const std::vector<Page>& pages, int stretch = 1);
    // Room that takes the height left.
    Layout& stretch();

private:
    friend class LayoutBuilder;
    QWidget* take(const std::string& name);
    void addItem(QBoxLayout* box, const Item& item);

    FormWindow& window_;
    QBoxLayout* box_;
    std::string where_;
};

// A window's view: the body laid out into the window, the components kept
// off screen, and the window's size when the content alone would not say
// it (0: the size the layouts ask for).
struct WindowLayout {
    LayoutFn body;
    std::vector<std::string> offscreen;
    int width = 0;
    int height = 0;
    // Captions for frames (group boxes) that the model leaves without one,
    // by component name: what the frame holds, in the system's own words.
    std::map<std::string, std::string> captions;
    // A touch of the window's own once it is built and bound (a modality, a
    // signal the model needs), or nothing.
    std::function<void(FormWindow&)> touch;
};

// The views registered by window name (ui/views/*.cpp).
void registerLayout(const std::string& window, WindowLayout layout);
const WindowLayout* layoutFor(const std::string& window);
std::vector<std::string> layoutNames();

}  // namespace ui
