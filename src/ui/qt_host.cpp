#include "ui/qt_host.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#if defined(CALVORA_XCB)
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include "platform/cursor.h"
#include "ui/after_command.h"
#include "ui/form_window.h"
#include "ui/top_window.h"

namespace ui {

namespace {

// The steps of long work are drawn at this pace at most: once per card day
// or per component it was most of a long step's time.
constexpr qint64 kRitmo = 50;
// How long the work waits for the window system to put a progress window
// on screen: on X11 the window manager maps it first, which takes a few
// hundred milliseconds on a loaded machine. Past this, the work goes on and
// the window is drawn at the first step after it comes.
constexpr qint64 kEsperaPelaTela = 2000;
// What the window system says of its windows (mapped, exposed, resized),
// and nothing of the user's: a key or a click waits until the command is
// over, as does every timer.
constexpr QEventLoop::ProcessEventsFlags kSoJanelas = QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers;

#if defined(CALVORA_XCB)
// The program's connection to the X server; nullptr on any other window
// system (the offscreen platform answers for X11 too, with no server).
xcb_connection_t* servidorX()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
#endif

// The window can be drawn for the user to see: Qt has it exposed and, on
// X11, the server shows it. The window manager maps a window inside its
// frame before the frame itself, and what is drawn in between is lost.
bool naTela(const QWidget* top)
{
    const QWindow* h = top->windowHandle();
    if (!h || !h->isExposed()) return false;
#if defined(CALVORA_XCB)
    if (xcb_connection_t* c = servidorX()) {
        const auto pedido = xcb_get_window_attributes(c, static_cast<xcb_window_t>(h->winId()));
        xcb_get_window_attributes_reply_t* r = xcb_get_window_attributes_reply(c, pedido, nullptr);
        const bool visivel = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(r);
        return visivel;
    }
#endif
    return true;
}

// The window drawn now, as it stands: a label whose text grew is laid out
// first. Only this window's widgets are touched.
void desenha(QWidget* top)
{
    QCoreApplication::sendPostedEvents(top, QEvent::LayoutRequest);
    for (QWidget* w : top->findChildren<QWidget*>()) QCoreApplication::sendPostedEvents(w, QEvent::LayoutRequest);
    top->repaint();
#if defined(CALVORA_XCB)
    // What was drawn is sent to the server now: nothing else flushes the
    // connection until the work is over.
    if (xcb_connection_t* c = servidorX()) xcb_flush(c);
#endif
}

// What is drawn in the window stays on screen while the work goes on,
// also where another window passes over it for a moment (the window
// manager raising a window the command showed): the X server keeps what
// is hidden and puts it back itself, since the program draws again only
// at the next step.
void guardaOQueFoiDesenhado(QWidget* top)
{
#if defined(CALVORA_XCB)
    if (xcb_connection_t* c = servidorX()) {
        const uint32_t guardar = XCB_BACKING_STORE_WHEN_MAPPED;
        xcb_change_window_attributes(c, static_cast<xcb_window_t>(top->winId()), XCB_CW_BACKING_STORE, &guardar);
    }
#else
    (void)top;
#endif
}

// A window that shows how work goes, just shown, drawn before the work it
// shows goes on: a window the window system has not put on screen yet
// cannot be drawn, so the work waits for it.
void desenhaAoSurgir(QWidget* top)
{
    guardaOQueFoiDesenhado(top);
    const MidCommand meio;
    QElapsedTimer espera;
    espera.start();
    while (top->isVisible() && espera.elapsed() < kEsperaPelaTela && !naTela(top)) {
        QCoreApplication::processEvents(kSoJanelas);
        QThread::msleep(1);
    }
    if (naTela(top)) desenha(top);
}

}  // namespace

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
        } else if (ownWindow && form.windowState() == forms::WindowState::Normal) {
            // Shown again, it comes up showing what its page holds now (a
            // step may have turned it to a sheet while it was hidden).
            growToContent(top);
        }
        switch (form.windowState()) {
        case forms::WindowState::Maximized: top->showMaximized(); break;
        case forms::WindowState::Minimized: top->showMinimized(); break;
        case forms::WindowState::Normal: top->show(); break;
        }
    }
    top->raise();
    if (!form.takesKeys) {
        desenhaAoSurgir(top);
        lastDrawn_.start();
        return;
    }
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

void QtHost::processMessages()
{
    const MidCommand meio;
    QCoreApplication::processEvents();
}

void QtHost::progressMessages()
{
    if (lastProgress_.isValid() && lastProgress_.elapsed() < kRitmo) return;
    // What changed is drawn; what the user does waits for the command's end.
    const MidCommand meio;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    lastProgress_.start();
}

void QtHost::drawNow(forms::Form& form, bool now)
{
    FormWindow* w = window(form);
    if (!w || !w->window()->isVisible()) return;
    if (!now && lastDrawn_.isValid() && lastDrawn_.elapsed() < kRitmo) return;
    QWidget* top = w->window();
    // The other windows repaint what the window system asks of them (one
    // the command closed uncovers another), and a progress window put on
    // screen later than the work waited for it (a loaded machine) comes
    // with them.
    const MidCommand meio;
    QCoreApplication::processEvents(kSoJanelas);
    // A window the work raised or opened (the keys handed back to the
    // window the command came from, the case window "Refazer" opens) goes
    // under the progress window of that work, not over it.
    top->raise();
    if (naTela(top)) desenha(top);
    lastDrawn_.start();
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

    // The window waits for the user, who sees the arrow over it.
    const plat::UserTurn vez;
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
