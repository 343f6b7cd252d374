#include "ui/top_window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QAction>
#include <QLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPointer>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "ui/after_command.h"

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

// A window that never takes the keys: a progress window.
bool takesNoKeys(const QWidget* w) { return w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus); }

// A window a dialog can stand over and the keys can go to: shown and not
// minimised; menus, tips, splash screens and progress windows are not.
bool usable(const QWidget* w)
{
    if (!w || !w->isWindow() || !w->isVisible() || w->isMinimized() || takesNoKeys(w)) return false;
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

// A window that can hold the keys: shown and taking them. A popup (a menu,
// a combo box's list, a tool button's menu) is one.
bool holdsKeys(const QWidget* w) { return w->isVisible() && !takesNoKeys(w); }

// Qt's active window is one the user sees and can type in.
bool keysWhereSeen()
{
    QWidget* active = QApplication::activeWindow();
    return !active || holdsKeys(active);
}

// The keys to next, in the window system and in Qt: a window system that
// never moved its focus away from next does not tell the program of it
// again, so Qt is told here as well.
void giveKeysTo(QWidget* next)
{
    next->activateWindow();
    if (!keysWhereSeen()) QApplication::setActiveWindow(next);
}

// The window the program last opened for the user to work in.
QPointer<QWidget>& opened()
{
    static QPointer<QWidget> o;
    return o;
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
    opened() = window->window();
}

bool windowShownBehind(QWidget* window)
{
    followActivations();
    QWidget* front = opened();
    if (!front || front == window || !usable(front)) return false;
    front->raise();
    // A window system activates a window it shows (the offscreen platform
    // always, a window manager when it maps one): asked after the show, the
    // keys stay in front whatever the window system did with them before.
    giveKeysTo(front);
    return true;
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
    followActivations();
    QWidget* active = QApplication::activeWindow();
    if (active && active != window->window() && usable(active)) return;
    // Once, after the command: handing the keys over now could give them to
    // a window the command shows and hides again before it ends.
    static bool pending = false;
    if (pending || !qApp) return;
    pending = true;
    afterCommand(qApp, [] {
        pending = false;
        if (QWidget* next = topWindow()) giveKeysTo(next);
    });
}

void keepAbove(QDialog& dialog, const QWidget* parent)
{
    if (parent && onTop(parent->window())) dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void setMainWindow(QWidget* main) { mainWindow() = main; }

namespace {

// The frame the window manager drew around w; nothing while it is not known
// (a window not shown yet, a platform that draws none).
QMargins molduraDe(const QWidget* w)
{
    if (!w || !w->isVisible()) return {};
    const QRect outer = w->frameGeometry();
    const QRect inner = w->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// The frame of a normal window, as the last one shown had it. The main
// window is maximised, and a maximised window's frame is thinner (no
// borders), so it only stands in until a window of the program was seen.
QMargins& molduraVista()
{
    static QMargins m;
    return m;
}

QMargins molduraEsperada()
{
    const QMargins vista = molduraVista();
    const QMargins principal = molduraDe(mainWindow());
    return QMargins(std::max(vista.left(), principal.left()), std::max(vista.top(), principal.top()),
                    std::max(vista.right(), principal.right()), std::max(vista.bottom(), principal.bottom()));
}

QScreen* telaDe(QWidget* window)
{
    QWidget* main = mainWindow();
    QScreen* screen = main ? main->screen() : window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

// Every layout of window worked out again from what its widgets ask for now,
// deepest first. A widget whose hint changed (a grid measured to its
// columns, a page turned, a style applied) tells its parent's layout only
// through an event, one level of the window at a time, so that a size read
// before those events have all gone round is whatever an older layout said.
void refazLayouts(QWidget* window)
{
    const QList<QWidget*> filhos = window->findChildren<QWidget*>();
    for (auto it = filhos.crbegin(); it != filhos.crend(); ++it) {
        QWidget* w = *it;
        if (w->isWindow()) continue;  // a dialog or a menu of the window's, laid out on its own
        if (QLayout* l = w->layout()) {
            l->invalidate();
            l->activate();
        }
        w->updateGeometry();
    }
    if (QLayout* l = window->layout()) {
        l->invalidate();
        l->activate();
    }
}

// The size window's content asks for: every grid as large as its columns
// and rows (each measured so once, then taking what the window gives).
QSize tamanhoDoConteudo(QWidget* window)
{
    window->ensurePolished();  // the fonts and margins it will be drawn with
    const auto grids = window->findChildren<QTableView*>();
    std::vector<QAbstractScrollArea::SizeAdjustPolicy> before;
    for (QTableView* g : grids) {
        before.push_back(g->sizeAdjustPolicy());
        g->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    }
    refazLayouts(window);
    const QSize wanted = window->sizeHint().expandedTo(window->minimumSizeHint());
    for (std::size_t i = 0; i < grids.size(); ++i) grids[i]->setSizeAdjustPolicy(before[i]);
    refazLayouts(window);
    return wanted;
}

// The client rect r moved, and cut when larger, so that it and its frame
// lie inside room (the free area of the screen less the frame); the title
// bar first.
QRect dentro(QRect r, const QRect& room)
{
    r.setSize(r.size().boundedTo(room.size()));
    r.moveLeft(std::max(room.left(), std::min(r.left(), room.right() + 1 - r.width())));
    r.moveTop(std::max(room.top(), std::min(r.top(), room.bottom() + 1 - r.height())));
    return r;
}

// A change of a window's place or size that the program has still to make
// (it waits for the command under way to end, or for the window manager's
// frame), counted on the window: windowSettled says there is none.
void ajustePendente(QWidget* w, int mais)
{
    w->setProperty("calvoraAjustes", std::max(0, w->property("calvoraAjustes").toInt() + mais));
}

// The one place where the program sets a window's place and size, shown or
// about to be: grown (never shrunk) to what its content asks for when
// `crescer`, about its centre, and kept inside the screen's free area, frame
// and all (the frame the window manager drew, else the one expected). It
// reads the window as it stands when called, so that one change never puts
// back a place or size another made meanwhile. A window not shown yet
// comes up at the size set here, never at another one first.
void ajusta(QWidget* window, bool crescer)
{
    if (window->isMaximized() || window->isMinimized() || window->isFullScreen()) return;
    QScreen* screen = telaDe(window);
    if (!screen) return;
    const QMargins m = molduraDe(window);
    const QRect room = screen->availableGeometry().marginsRemoved(m.isNull() ? molduraEsperada() : m);
    const QRect agora = window->geometry();
    QRect r = agora;
    if (crescer && window->minimumSize() != window->maximumSize()) {
        r.setSize(agora.size().expandedTo(tamanhoDoConteudo(window).boundedTo(room.size())));
        r.moveCenter(agora.center());
    }
    r = dentro(r, room);
    if (r != agora) window->setGeometry(r);
}

// Once the window manager has framed a window just placed, its real frame
// is known: when the frame does not fit where the estimate put the window,
// the window goes inside the screen's free area, frame and all. Once. The
// frame may come without an event of the window's own (the window manager
// reports it after mapping the window), so it is looked for a while too.
class MolduraNaTela : public QObject {
public:
    explicit MolduraNaTela(QWidget* w) : QObject(w), w_(w)
    {
        ajustePendente(w, +1);
        w->installEventFilter(this);
        relogio_.setInterval(50);
        QObject::connect(&relogio_, &QTimer::timeout, this, [this] {
            if (++vezes_ > 40) acabar();
            else verificar();
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Show:
            if (!relogio_.isActive()) relogio_.start();
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate: verificar(); break;
        default: break;
        }
        return false;
    }

private:
    void verificar()
    {
        if (feito_) return;
        const QMargins m = molduraDe(w_);
        if (m.isNull()) return;
        molduraVista() = m;
        // Not from inside the window system's event that told of it; a
        // progress window goes inside the screen while its work goes on.
        ajustePendente(w_, +1);
        QTimer::singleShot(0, w_, [w = w_] {
            if (w->isVisible()) ajusta(w, false);
            ajustePendente(w, -1);
        });
        acabar();
    }
    void acabar()
    {
        if (feito_) return;
        feito_ = true;
        relogio_.stop();
        w_->removeEventFilter(this);
        ajustePendente(w_, -1);
        deleteLater();
    }

    QWidget* w_;
    QTimer relogio_;
    int vezes_ = 0;
    bool feito_ = false;
};

}  // namespace

void placeOnScreen(QWidget* window)
{
    QWidget* main = mainWindow();
    QScreen* screen = telaDe(window);
    if (!screen) return;
    const QRect room = screen->availableGeometry().marginsRemoved(molduraEsperada());

    QSize size = window->size();
    const bool fixed = window->minimumSize() == window->maximumSize();
    if (!fixed) size = size.expandedTo(tamanhoDoConteudo(window)).boundedTo(room.size()).expandedTo(window->minimumSize());

    const QRect over = main && main->isVisible() ? main->geometry() : room;
    QRect place(QPoint(0, 0), size);
    place.moveCenter(over.center());
    // The client's rect: the window system puts the frame around it, which
    // a position would not say before the window was first shown.
    window->setGeometry(dentro(place, room));
    new MolduraNaTela(window);
}

void growToContent(QWidget* window)
{
    if (window) ajusta(window, true);
}

void growToContentSoon(QWidget* window)
{
    if (!window) return;
    ajustePendente(window, +1);
    afterCommand(window, [window] {
        if (window->isVisible()) ajusta(window, true);
        ajustePendente(window, -1);
    });
}

bool windowSettled(const QWidget* w)
{
    const QWidget* top = w->window();
    const QWindow* h = top->windowHandle();
    return h && h->isExposed() && top->property("calvoraAjustes").toInt() == 0;
}

void openLarge(QPrintPreviewDialog& preview)
{
    QWidget* main = mainWindow();
    QScreen* screen = telaDe(&preview);
    if (!screen) return;
    const QRect room = screen->availableGeometry().marginsRemoved(molduraEsperada());
    QRect place(QPoint(0, 0), room.size());
    place.moveCenter(main && main->isVisible() ? main->geometry().center() : room.center());
    preview.setGeometry(dentro(place, room));
    new MolduraNaTela(&preview);
    // The toolbar's own "Ajustar à largura", so that it shows as chosen.
    if (auto* largura = preview.findChild<QAction*>(QStringLiteral("fitWidthAction")))
        largura->trigger();
    else if (auto* previa = preview.findChild<QPrintPreviewWidget*>())
        previa->fitToWidth();
}

}  // namespace ui
