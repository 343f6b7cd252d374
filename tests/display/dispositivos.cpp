/*
 * Drives the X server the way a user's hand would. It opens its own connection to the display
 * named by DISPLAY and sends pointer, button and key events through the XTEST extension, flushing
 * each batch with XSync so the server has them before the call returns. pontoNaTela waits until
 * the X server's geometry of the top window matches Qt's, so a click lands where Qt drew the
 * widget. entregue shows that the program has caught up by moving the pointer one pixel and
 * waiting for that move to reach the application's event filter. naTela reads pixels from the
 * screen itself, and pegaDaBarra finds a scroll bar's handle on screen.
 */
#include "dispositivos.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include "gui/settled.h"
#include "ui/top_window.h"
#include <QStyle>
#include <QStyleOptionSlider>

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

// A null connection when no X server answers; pronto is then false.
Dispositivos::Dispositivos() : d_(XOpenDisplay(nullptr)) {}

Dispositivos::~Dispositivos()
{
    if (d_) XCloseDisplay(d_);
}

// Ready only with a connection that has the XTEST extension; the event, error and version numbers
// it reports are not used.
bool Dispositivos::pronto() const
{
    int evento, erro, maior, menor;
    return d_ && XTestQueryExtension(d_, &evento, &erro, &maior, &menor);
}

void Dispositivos::clica(int x, int y)
{
    // Screen -1 means the current screen, so x and y are root-window coordinates.
    XTestFakeMotionEvent(d_, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(d_, 1, True, CurrentTime);
    XTestFakeButtonEvent(d_, 1, False, CurrentTime);
    XSync(d_, False);
}

void Dispositivos::leva(int x, int y)
{
    XTestFakeMotionEvent(d_, -1, x, y, CurrentTime);
    XSync(d_, False);
}

// Settled once ui::windowSettled agrees and the X server's rectangle for the top window,
// translated to root coordinates, equals the one Qt holds. While the window manager has not yet
// placed or framed the window, the two differ and false comes back.
bool Dispositivos::assentada(const QWidget* w)
{
    if (!ui::windowSettled(w)) return false;
    const QWidget* top = w->window();
    const Window janela = static_cast<Window>(top->winId());
    Window raiz = 0, filha = 0;
    int x = 0, y = 0, gx = 0, gy = 0;
    unsigned largura = 0, altura = 0, borda = 0, profundidade = 0;
    if (!XGetGeometry(d_, janela, &raiz, &x, &y, &largura, &altura, &borda, &profundidade)) return false;
    if (!XTranslateCoordinates(d_, janela, raiz, 0, 0, &gx, &gy, &filha)) return false;
    return QRect(gx, gy, static_cast<int>(largura), static_cast<int>(altura)) ==
           QRect(top->mapToGlobal(QPoint(0, 0)), top->size());
}

bool Dispositivos::temOFoco(const QWidget* w)
{
    Window foco = 0;
    int volta = 0;
    XGetInputFocus(d_, &foco, &volta);
    return foco == static_cast<Window>(w->window()->winId());
}

QPoint Dispositivos::pontoNaTela(const QWidget* w, const QPoint& p)
{
    (void)QTest::qWaitFor([&] { return assentada(w); }, 10000);
    return w->mapToGlobal(p);
}

namespace {

// Sees the program take a move of the pointer to a point of the screen.
class MovimentoVisto : public QObject {
public:
    explicit MovimentoVisto(const QPoint& alvo) : alvo_(alvo) { qApp->installEventFilter(this); }
    ~MovimentoVisto() override { qApp->removeEventFilter(this); }
    bool visto = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(e)->globalPosition().toPoint() == alvo_)
            visto = true;
        // Only observes; every event still goes on to its receiver.
        return false;
    }

private:
    QPoint alvo_;
};

}  // namespace

bool Dispositivos::entregue(const QWidget* w)
{
    // A pixel from where the pointer is, where it is over w (a hand's
    // pointer stays where it clicked), else w's middle: a move to where
    // the pointer stands already reaches no one.
    const QPoint agora = QCursor::pos();
    const QRect area(pontoNaTela(w, QPoint(0, 0)), w->size());
    QPoint alvo = area.center();
    // Example: the pointer at (100, 50) inside an area whose left edge is 0 gives a target of (99,
    // 50). On the left edge itself the step is +1, so the target stays inside w.
    if (area.contains(agora)) alvo = agora + QPoint(agora.x() > area.left() ? -1 : 1, 0);
    const MovimentoVisto movimento(alvo);
    leva(alvo.x(), alvo.y());
    const bool visto = QTest::qWaitFor([&] { return movimento.visto; }, 10000);
    return assenta() && visto;
}

void Dispositivos::clica(const QWidget* w) { clica(w, w->rect().center()); }

void Dispositivos::clica(const QWidget* w, const QPoint& p)
{
    const QPoint g = pontoNaTela(w, p);
    clica(g.x(), g.y());
}

// Positive notches press button 5, negative press button 4, and zero only moves the pointer. Each
// notch is flushed on its own.
void Dispositivos::roda(int x, int y, int notches)
{
    XTestFakeMotionEvent(d_, -1, x, y, CurrentTime);
    // Buttons 4 and 5 are the wheel's two ways.
    const unsigned botao = notches > 0 ? 5 : 4;
    for (int i = 0; i < (notches > 0 ? notches : -notches); ++i) {
        XTestFakeButtonEvent(d_, botao, True, CurrentTime);
        XTestFakeButtonEvent(d_, botao, False, CurrentTime);
        XSync(d_, False);
    }
}

void Dispositivos::arrasta(int x0, int y0, int x1, int y1)
{
    XTestFakeMotionEvent(d_, -1, x0, y0, CurrentTime);
    XTestFakeButtonEvent(d_, 1, True, CurrentTime);
    XSync(d_, False);
    // Integer steps. From x0 = 0 to x1 = 80, the pointer passes 10, 20, …, 80 and ends exactly on
    // the target before release.
    const int passos = 8;
    for (int i = 1; i <= passos; ++i) {
        XTestFakeMotionEvent(d_, -1, x0 + (x1 - x0) * i / passos, y0 + (y1 - y0) * i / passos, CurrentTime);
        XSync(d_, False);
    }
    XTestFakeButtonEvent(d_, 1, False, CurrentTime);
    XSync(d_, False);
}

void Dispositivos::simbolo(unsigned long s)
{
    const KeyCode codigo = XKeysymToKeycode(d_, s);
    // Shift_L is held only when the symbol is not the key's unshifted symbol (group 0, level 0).
    // For example, 'A' shares its keycode with 'a', so it gets Shift.
    const bool shift = XkbKeycodeToKeysym(d_, codigo, 0, 0) != s;
    const KeyCode maiuscula = XKeysymToKeycode(d_, XK_Shift_L);
    if (shift) XTestFakeKeyEvent(d_, maiuscula, True, CurrentTime);
    XTestFakeKeyEvent(d_, codigo, True, CurrentTime);
    XTestFakeKeyEvent(d_, codigo, False, CurrentTime);
    if (shift) XTestFakeKeyEvent(d_, maiuscula, False, CurrentTime);
    XSync(d_, False);
}

void Dispositivos::tecla(const std::string& nome) { simbolo(XStringToKeysym(nome.c_str())); }

void Dispositivos::teclaCom(const std::string& modificador, const std::string& nome)
{
    // The modifier is pressed and flushed before the key and released after it.
    const KeyCode segura = XKeysymToKeycode(d_, XStringToKeysym(modificador.c_str()));
    XTestFakeKeyEvent(d_, segura, True, CurrentTime);
    XSync(d_, False);
    simbolo(XStringToKeysym(nome.c_str()));
    XTestFakeKeyEvent(d_, segura, False, CurrentTime);
    XSync(d_, False);
}

void Dispositivos::digita(const std::string& texto)
{
    // Printable ASCII: each character's symbol is its code.
    for (const char c : texto) simbolo(static_cast<unsigned char>(c));
}

namespace {
// Set by anotaErro, which naTela installs only while it captures. Any X error in that span, such
// as a window that is gone, makes naTela return an empty image.
bool semJanela = false;
int anotaErro(Display*, XErrorEvent*)
{
    semJanela = true;
    return 0;
}
}  // namespace

QImage Dispositivos::naTela(unsigned long janela, const QRect& r)
{
    // The screen itself (the root window), at the place of the window.
    const Window raiz = DefaultRootWindow(d_);
    int x = 0, y = 0;
    Window filha = 0;
    semJanela = false;
    const XErrorHandler antes = XSetErrorHandler(anotaErro);
    XImage* img = nullptr;
    if (XTranslateCoordinates(d_, janela, raiz, r.x(), r.y(), &x, &y, &filha) && !semJanela)
        img = XGetImage(d_, raiz, x, y, static_cast<unsigned>(r.width()), static_cast<unsigned>(r.height()), AllPlanes,
                        ZPixmap);
    XSync(d_, False);
    // The previous handler comes back only after XSync, so errors from the requests above reach
    // anotaErro first.
    XSetErrorHandler(antes);
    if (!img) return {};
    QImage out(r.width(), r.height(), QImage::Format_RGB32);
    for (int j = 0; j < r.height(); ++j)
        for (int i = 0; i < r.width(); ++i)
            out.setPixel(i, j, 0xFF000000u | static_cast<unsigned>(XGetPixel(img, i, j) & 0xFFFFFFu));
    XDestroyImage(img);
    return semJanela ? QImage() : out;
}

// Builds the slider option from the bar's current range, value and steps, so the style computes
// the handle's rectangle as drawn. Returns its centre in screen coordinates.
QPoint pegaDaBarra(const QScrollBar* barra)
{
    QStyleOptionSlider o;
    o.initFrom(barra);
    o.orientation = barra->orientation();
    o.minimum = barra->minimum();
    o.maximum = barra->maximum();
    o.sliderPosition = o.sliderValue = barra->value();
    o.singleStep = barra->singleStep();
    o.pageStep = barra->pageStep();
    o.subControls = QStyle::SC_All;
    const QRect pega = barra->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, barra);
    return barra->mapToGlobal(pega.center());
}
