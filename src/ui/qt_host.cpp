#include "ui/qt_host.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QVariant>
#include <algorithm>

#include "ui/form_window.h"
#include "ui/top_window.h"

namespace ui {

struct QtHost::ModalRun {
    const forms::Form* form;
    QEventLoop* loop;
    bool destroyed = false;
};

QtHost::~QtHost()
{
    for (auto& [form, window] : windows_) {
        window->releaseModel();
        delete window->window();
    }
}

FormWindow* QtHost::window(const forms::Form& form) const
{
    const auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second;
}

FormWindow* QtHost::create(forms::Form& form)
{
    FormWindow* w = factory_ ? factory_(form) : nullptr;
    if (!w) w = new FormWindow(form);
    windows_[&form] = w;
    return w;
}

void QtHost::formShown(forms::Form& form)
{
    FormWindow* w = window(form);
    if (!w) w = create(form);
    QWidget* top = w->window();
    if (top->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != form.stayOnTop)
        top->setWindowFlag(Qt::WindowStaysOnTopHint, form.stayOnTop);  // hides the window if shown
    // A progress window is never given the keys, not even late by the
    // window system: it is gone before the keys would come back from it.
    if (top->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) == form.takesKeys) {
        top->setWindowFlag(Qt::WindowDoesNotAcceptFocus, !form.takesKeys);
        top->setAttribute(Qt::WA_ShowWithoutActivating, !form.takesKeys);
    }
    // The main window holds its FormWindow inside; every other window is one.
    const bool ownWindow = top == w;
    if (!top->isVisible()) {
        // The first time it opens, a window is as large as its content asks
        // and stands over the main window, on the screen.
        if (ownWindow && !top->property("calvoraPosta").toBool()) {
            top->setProperty("calvoraPosta", true);
            placeOnScreen(top);
        }
        switch (form.windowState()) {
        case forms::WindowState::Maximized: top->showMaximized(); break;
        case forms::WindowState::Minimized: top->showMinimized(); break;
        case forms::WindowState::Normal: top->show(); break;
        }
    }
    top->raise();
    if (!form.takesKeys) return;
    if (form.shownBehind() && windowShownBehind(top)) return;
    top->activateWindow();
    windowRaised(top);
    if (ownWindow) {
        w->takeFocus();
    } else if (forms::Component* active = form.activeControl()) {
        if (QWidget* target = w->widgetFor(*active)) target->setFocus(Qt::OtherFocusReason);
    }
}

void QtHost::formHidden(forms::Form& form)
{
    if (FormWindow* w = window(form)) {
        // The keys go back to the window the user sees next, not to nowhere.
        windowHiding(w->window());
        w->window()->hide();
    }
    quitRuns(form, false);
}

void QtHost::formDestroyed(forms::Form& form)
{
    quitRuns(form, true);
    const auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    FormWindow* w = it->second;
    windows_.erase(it);
    w->releaseModel();
    QWidget* top = w->window();
    windowHiding(top);
    top->hide();
    top->deleteLater();  // we may be inside one of its slots
}

void QtHost::quitRuns(const forms::Form& form, bool destroyed)
{
    for (ModalRun* run : runs_) {
        if (run->form != &form) continue;
        if (destroyed) run->destroyed = true;
        run->loop->quit();
    }
}

void QtHost::processMessages() { QCoreApplication::processEvents(); }

void QtHost::progressMessages()
{
    // Every turn of the event loop repaints what changed: once per card day
    // or per component it was most of a long step's time.
    constexpr qint64 kRitmo = 50;
    if (lastProgress_.isValid() && lastProgress_.elapsed() < kRitmo) return;
    QCoreApplication::processEvents();
    lastProgress_.start();
}

int QtHost::runModal(forms::Form& form)
{
    FormWindow* w = window(form);
    if (!w && form.visible()) {
        formShown(form);
        w = window(form);
    }
    const auto done = [&form] { return !form.visible() || form.modalResult != 0; };
    if (!w || done()) return form.modalResult;

    // Modality only takes effect when the window is shown again.
    w->window()->hide();
    w->window()->setWindowModality(Qt::ApplicationModal);
    formShown(form);

    QEventLoop loop;
    ModalRun run{&form, &loop};
    runs_.push_back(&run);
    const auto check = [&] {
        if (run.destroyed || done()) loop.quit();
    };
    // A button sets the modal result in a user action; the poll catches
    // anything else that sets it (a timer, another window).
    const QMetaObject::Connection acted = QObject::connect(w, &FormWindow::userActed, &loop, check);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, check);
    poll.start(50);
    loop.exec(QEventLoop::DialogExec);
    poll.stop();
    QObject::disconnect(acted);
    runs_.erase(std::find(runs_.begin(), runs_.end(), &run));

    if (run.destroyed) return 0;
    // Form::showModal hides the form next; the window is modeless again
    // from its next show.
    if (FormWindow* still = window(form)) still->window()->setWindowModality(Qt::NonModal);
    return form.modalResult;
}

}  // namespace ui
