#include "ui/top_window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace ui {

namespace {

// The windows of the program from the one raised first to the last.
std::vector<QPointer<QWidget>>& raised()
{
    static std::vector<QPointer<QWidget>> order;
    return order;
}

QPointer<QWidget>& mainWindow()
{
    static QPointer<QWidget> main;
    return main;
}

bool onTop(const QWidget* w) { return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// A window a dialog can stand over: shown and not minimised; menus, tips
// and splash screens are not.
bool usable(const QWidget* w)
{
    if (!w || !w->isWindow() || !w->isVisible() || w->isMinimized()) return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

void note(QWidget* w)
{
    if (!w) return;
    w = w->window();
    auto& order = raised();
    order.erase(std::remove_if(order.begin(), order.end(), [w](const QPointer<QWidget>& p) { return !p || p == w; }),
                order.end());
    order.emplace_back(w);
}

// The user's own activations (a click on a window) count as raising it.
void followActivations()
{
    static bool following = false;
    if (following || !qApp) return;
    following = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        if (now) note(now->window());
    });
}

}  // namespace

void windowRaised(QWidget* window)
{
    followActivations();
    note(window);
}

QWidget* topWindow()
{
    followActivations();
    if (QWidget* modal = QApplication::activeModalWidget(); usable(modal)) return modal;
    QWidget* latestOnTop = nullptr;
    QWidget* latest = nullptr;
    for (auto it = raised().rbegin(); it != raised().rend(); ++it) {
        QWidget* w = it->data();
        if (!usable(w)) continue;
        if (!latest) latest = w;
        if (onTop(w)) {
            latestOnTop = w;
            break;
        }
    }
    QWidget* active = QApplication::activeWindow();
    if (usable(active) && (!latestOnTop || onTop(active))) return active;
    if (latestOnTop) return latestOnTop;
    if (usable(active)) return active;
    if (latest) return latest;
    return usable(mainWindow()) ? mainWindow().data() : nullptr;
}

void windowHiding(QWidget* window)
{
    QWidget* active = QApplication::activeWindow();
    if (active && active != window->window() && usable(active)) return;
    // Once, after the command: a window the command showed and hid again (a
    // progress window) was still being activated by the window system, and
    // handing it the keys now would leave them on a window no longer shown.
    static bool pending = false;
    if (pending || !qApp) return;
    pending = true;
    QTimer::singleShot(0, qApp, [] {
        pending = false;
        if (QWidget* next = topWindow()) next->activateWindow();
    });
}

void keepAbove(QDialog& dialog, const QWidget* parent)
{
    if (parent && onTop(parent->window())) dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void setMainWindow(QWidget* main) { mainWindow() = main; }

void placeOnScreen(QWidget* window)
{
    QWidget* main = mainWindow();
    QScreen* screen = main ? main->screen() : window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame the window manager draws around the main window, taken as
    // the frame of every window.
    QMargins frame(0, 0, 0, 0);
    if (main && main->isVisible()) {
        const QRect outer = main->frameGeometry();
        const QRect inner = main->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    const QRect room = screen->availableGeometry().marginsRemoved(frame);

    const bool fixed = window->minimumSize() == window->maximumSize();
    if (!fixed) {
        // What the content asks for: every grid as large as its columns and
        // rows (each is measured so once, then takes what the window gives).
        const auto grids = window->findChildren<QTableView*>();
        std::vector<QAbstractScrollArea::SizeAdjustPolicy> before;
        for (QTableView* g : grids) {
            before.push_back(g->sizeAdjustPolicy());
            g->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        }
        if (QLayout* l = window->layout()) l->activate();
        const QSize wanted = window->sizeHint();
        for (std::size_t i = 0; i < grids.size(); ++i) grids[i]->setSizeAdjustPolicy(before[i]);
        QSize size = window->size().expandedTo(wanted);
        size = size.boundedTo(room.size()).expandedTo(window->minimumSize());
        if (size != window->size()) window->resize(size);
    }

    const QRect over = main && main->isVisible() ? main->geometry() : room;
    QRect place(QPoint(0, 0), window->size());
    place.moveCenter(over.center());
    // Inside the free area of the screen, the title bar first.
    place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() + 1 - place.width())));
    place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() + 1 - place.height())));
    // A window's position is that of its frame.
    window->move(place.topLeft() - QPoint(frame.left(), frame.top()));
}

}  // namespace ui
