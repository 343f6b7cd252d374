#pragma once
// How one component kind is shown and bound: a Binder makes the kind's Qt
// widget, wires what the user does on it to the model, and shows the
// model's state on it. One binder per kind (binders.cpp); the window asks
// binderFor(kind) and never switches over kinds itself.
#include <QFont>
#include <QHash>
#include <QString>

#include <string>
#include <vector>

#include "forms/component.h"
#include "ui/edit_mask.h"

class QWidget;

namespace ui {

class DockLayout;
class FormWindow;
class GridModel;

// One per rendered component: the observer the component notifies, and
// what the window and the binder need to refresh its widget.
struct Binding final : forms::ComponentObserver {
    FormWindow* window = nullptr;
    forms::Component* component = nullptr;  // nullptr once released
    std::string name;
    forms::Kind kind = forms::Kind::Other;
    QWidget* widget = nullptr;
    DockLayout* placedIn = nullptr;  // the layout placing the widget, if any
    GridModel* grid = nullptr;
    std::string maskSource;  // the mask edit's mask as last applied
    // The caption the window's view gives a frame the model leaves without
    // one (a group box of radio buttons that says whose they are).
    std::string viewCaption;
    // A grid's cells written since its last reset, by column: the widest
    // text each column was given beyond the rows its width is measured on.
    std::vector<int> widest;
    EditMask mask;
    // A grid's texts measured in its view's font and screen (binders.cpp).
    QHash<QString, int> textWidths;
    QFont textWidthsFont;
    int textWidthsDpi = 0;
    bool syncing = false;  // the window itself moves a grid's current cell
    bool placed = false;     // the window's layout holds the widget
    bool offscreen = false;  // kept off screen by the window's view

    void componentChanged() override;
};

class Binder {
public:
    virtual ~Binder() = default;
    // The widget of a new component, child of parent.
    virtual QWidget* create(Binding& b, QWidget* parent) const = 0;
    // What the user does on b.widget reaches the model (through the window's
    // act, so errors reach the handler and the widget is refreshed after).
    virtual void connect(Binding& b) const = 0;
    // The kind's own state on the widget (enabled, visible, hint and place
    // are the window's).
    virtual void refresh(Binding& b) const = 0;
    // The widget class a layout form must give a component of this kind.
    virtual const char* widgetClass() const = 0;
};

const Binder& binderFor(forms::Kind kind);

}  // namespace ui
