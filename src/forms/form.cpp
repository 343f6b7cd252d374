/*
 * Carries out a window's show, hide, close and modal run, telling the host when it is shown or
 * hidden and the observer when its state changes. show compares a file-level count of shown
 * windows that take the keys before and after FormShow to learn whether that step opened another
 * such window. close lets FormCloseQuery veto and FormClose choose the action. showModal leans on
 * Host::runModal, whose default returns modalResult at once. Components are registered by name,
 * and a name that is not empty may appear only once.
 */
#include "forms/form.h"

#include <stdexcept>

#include <algorithm>

namespace forms {

// With no message loop this returns modalResult as it stands, which is 0 after showModal's reset
// unless the show steps set it.
int Host::runModal(Form& form) { return form.modalResult; }

Host& defaultHost()
{
    // One host for the program, made on first use.
    static Host h;
    return h;
}

Form::Form(std::string name, std::string caption) : name_(std::move(name)), caption_(std::move(caption)) {}

Form::~Form() = default;

void Form::setCaption(std::string c)
{
    if (c == caption_) return;
    caption_ = std::move(c);
    changed();
}

Component* Form::findComponent(const std::string& name) const
{
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void Form::registerComponent(Component* c)
{
    // Names are the keys of the calculation file and how other windows
    // reach a component: two of one name would lose one of them.
    if (!c->name().empty() && byName_.count(c->name()))
        throw std::logic_error(name() + ": dois componentes com o nome " + c->name());
    components_.push_back(c);
    byName_.emplace(c->name(), c);
}

void Form::unregisterComponent(Component* c)
{
    components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
    const auto it = byName_.find(c->name());
    // Erased only when the entry is this component, since a repeated empty name maps to another
    // one.
    if (it != byName_.end() && it->second == c) byName_.erase(it);
    // Cleared without running OnExit.
    if (active_ == c) active_ = nullptr;
}

namespace {
// Every show of a window that takes the keys, counted: a show step that
// shows another one is seen by the count (a progress window is not one).
long& shows()
{
    static long n = 0;
    return n;
}
long& messages()
{
    static long n = 0;
    return n;
}
}  // namespace

long windowsShown() { return shows(); }
long messagesShown() { return messages(); }
void noteMessage() { ++messages(); }

void Form::show()
{
    // A window already visible is counted again and the host is told, but FormShow and
    // FormActivate do not run.
    if (visible_) {
        if (takesKeys) ++shows();
        shownBehind_ = false;
        host().formShown(*this);
        return;
    }
    visible_ = true;
    const long before = shows();
    FormShow();
    // Example: the count is 4 before, FormShow shows a window that takes the keys and it becomes
    // 5, so shownBehind is true unless FormShow hid this window.
    shownBehind_ = shows() != before && visible_;
    if (takesKeys) ++shows();
    host().formShown(*this);
    FormActivate();
    changed();
}

void Form::hide()
{
    if (!visible_) return;
    visible_ = false;
    host().formHidden(*this);
    changed();
}

void Form::close()
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) return;
    CloseAction action = CloseAction::Hide;
    FormClose(action);
    if (action == CloseAction::None) return;
    if (action == CloseAction::Minimize) {
        // Minimised, the window stays visible and keeps its modal state.
        setWindowState(WindowState::Minimized);
        return;
    }
    if (modal_ && modalResult == 0) modalResult = 2;
    hide();
}

int Form::showModal()
{
    modalResult = 0;
    modal_ = true;
    show();
    const int r = host().runModal(*this);
    modal_ = false;
    hide();
    return r;
}

void Form::setWindowState(WindowState s)
{
    if (s == windowState_) return;
    windowState_ = s;
    changed();
}

void Form::setActiveControl(Component* c)
{
    if (c == active_) return;
    Component* old = active_;
    // active_ is set before OnExit, so OnExit sees the new control. OnEnter runs only if OnExit
    // did not move the focus elsewhere.
    active_ = c;
    if (old && old->OnExit) old->OnExit();
    if (c && active_ == c && c->OnEnter) c->OnEnter();
}

void Form::changed()
{
    if (observer_) observer_->formChanged();
}

}  // namespace forms
