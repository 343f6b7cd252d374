#pragma once
// The window system for the form models: one FormWindow per form, created
// the first time the form is shown, hidden when the form hides, deleted when
// the form is destroyed; modal forms run their own event loop.
#include <QElapsedTimer>

#include <functional>
#include <map>
#include <vector>

#include "forms/form.h"

namespace ui {

class FormWindow;

class QtHost : public forms::Host {
public:
    QtHost() = default;
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    void formShown(forms::Form& form) override;
    void formHidden(forms::Form& form) override;
    // Call it before the form goes (the window stops observing at once and
    // is deleted later, so this is safe from inside the form's handlers).
    void formDestroyed(forms::Form& form) override;
    void processMessages() override;
    void progressMessages() override;
    void drawNow(forms::Form& form, bool now) override;
    // Runs until the form is hidden or its modalResult is set; returns it.
    int runModal(forms::Form& form) override;

    // The form's window, nullptr before it was first shown.
    FormWindow* window(const forms::Form& form) const;

    // Builds the window of a form that needs more than the generic one (the
    // main window with its menus); nullptr leaves it to the generic window.
    // The FormWindow returned may sit inside a top-level window of its own:
    // showing and hiding act on its top-level window.
    using WindowFactory = std::function<FormWindow*(forms::Form&)>;
    void setWindowFactory(WindowFactory f) { factory_ = std::move(f); }

private:
    struct ModalRun;
    FormWindow* create(forms::Form& form);
    void quitRuns(const forms::Form& form, bool destroyed);

    std::map<const forms::Form*, FormWindow*> windows_;
    std::vector<ModalRun*> runs_;  // innermost last
    QElapsedTimer lastProgress_;   // when progressMessages last let the GUI run
    QElapsedTimer lastDrawn_;      // when a progress window was last drawn
    WindowFactory factory_;
};

}  // namespace ui
