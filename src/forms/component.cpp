/*
 * Each component registers with its window and links into its parent's child list for its whole
 * life, and reports a change of caption, visibility or enabled state to its observer only when the
 * value really differs. A button declared to act on a grid's rows takes its enabled state from
 * that grid and every container above it. For that reason each setEnabled and page turn makes
 * rowButtonsChanged recheck every such button of the window. Clicks end in fireClick, which hands
 * row buttons to clickOnRows.
 */
#include "forms/component.h"

#include <algorithm>

#include "forms/form.h"
#include "forms/row_buttons.h"

namespace forms {

Component::Component(Form& form, std::string name, Kind kind, Component* parent)
    : form_(form), name_(std::move(name)), kind_(kind), parent_(parent)
{
    form_.registerComponent(this);
    if (parent_) parent_->children_.push_back(this);
}

Component::~Component()
{
    // The component is unlinked from its parent before it leaves the window, so neither list keeps
    // its pointer once the object is gone.
    if (parent_) {
        auto& c = parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    }
    form_.unregisterComponent(this);
}

bool Component::isContainer() const
{
    switch (kind_) {
    case Kind::PageControl:
    case Kind::TabSheet:
    case Kind::Panel:
    case Kind::GroupBox:
    case Kind::MenuItem: return true;
    default: return false;
    }
}

void Component::setCaption(std::string c)
{
    if (c == caption_) return;
    caption_ = std::move(c);
    changed();
}

void Component::setVisible(bool v)
{
    if (v == visible_) return;
    visible_ = v;
    changed();
}

bool Component::enabled() const
{
    if (!enabled_) return false;
    if (!rowsTarget_) return true;
    // The walk starts at the grid named now. On a page without one that is nullptr, so the loop
    // does not run and the button's own flag decides.
    for (const Component* p = rowsTarget_(); p; p = p->parent_)
        if (!p->enabled_) return false;
    return true;
}

void Component::setEnabled(bool e)
{
    if (e == enabled_) return;
    enabled_ = e;
    changed();
    // This runs for any component, not only row buttons, because greying a grid or a container
    // changes what the buttons that point into it may show.
    rowButtonsChanged();
}

void Component::rowButtonsChanged()
{
    // Only a button that turns greyed or back is drawn again.
    for (Component* c : form_.components()) {
        // Components without a declared grid are skipped, and so is this one, whose change was
        // already reported above.
        if (c == this || !c->rowsTarget_) continue;
        const bool e = c->enabled();
        if (e == c->enabledShown_) continue;
        c->enabledShown_ = e;
        c->changed();
    }
}

bool Component::canFocus() const
{
    switch (kind_) {
    case Kind::Edit:
    case Kind::MaskEdit:
    case Kind::ComboBox:
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::CheckListBox:
    case Kind::StringGrid:
    case Kind::Memo:
    case Kind::RichEdit:
    case Kind::Button:
    case Kind::ListBox:
    case Kind::SpinEdit:
    case Kind::PageControl: return true;
    default: return false;
    }
}

void Component::setFocus()
{
    if (!canFocus()) return;
    form_.noteFocusRequest(this);
    form_.setActiveControl(this);
}

void Component::takeFocus()
{
    if (canFocus()) form_.setActiveControl(this);
}

bool Component::focused() const { return form_.activeControl() == this; }

void Component::click()
{
    if (enabled()) fireClick();
}

void Component::actsOnRows(Component& grid, RowAction action)
{
    actsOnRows([&grid] { return &grid; }, action);
}

void Component::actsOnRows(std::function<Component*()> grid, RowAction action)
{
    rowsTarget_ = std::move(grid);
    rowAction_ = action;
}

void Component::fireClick()
{
    if (rowsTarget_)
        clickOnRows(*this, OnClick);
    else
        fire(OnClick);
}

void Component::keyPress(char32_t key)
{
    if (OnKeyPress) OnKeyPress(key);
}

void Component::keyDown(int key, bool shift, bool ctrl)
{
    if (OnKeyDown) OnKeyDown(key, shift, ctrl);
}

void Component::changed()
{
    if (observer_) observer_->componentChanged();
}

void Component::fire(const std::function<void()>& handler)
{
    if (handler) handler();
}

}  // namespace forms
