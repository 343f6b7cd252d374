#pragma once
// Input as the X server takes it from a hand (the XTEST extension): pointer
// moves, button presses and keys, sent on a connection of its own, not the
// program's. The X headers stay in dispositivos.cpp: their macros (Bool,
// Status ...) clash with Qt's.
#include <string>

#include <QImage>
#include <QPoint>
#include <QRect>

class QScrollBar;
class QWidget;

// The middle of a scroll bar's handle, on the screen: where a hand takes
// it to drag it.
QPoint pegaDaBarra(const QScrollBar* barra);

class Dispositivos {
public:
    Dispositivos();
    ~Dispositivos();
    Dispositivos(const Dispositivos&) = delete;
    Dispositivos& operator=(const Dispositivos&) = delete;
    // A server at DISPLAY with the XTEST extension.
    bool pronto() const;
    // The left button clicked at (x, y) of the screen.
    void clica(int x, int y);
    // The pointer taken to (x, y) of the screen, no button pressed.
    void leva(int x, int y);
    // Whether the X server has w's window where the program has it, and
    // the program has no change of its place or size still to make: a
    // point the program works out is where a hand finds it.
    bool assentada(const QWidget* w);
    // Whether the X server gives the keys to w's window: a window manager
    // hands them on in steps of its own after a window closes (to no
    // window, to one of its own, then to the window beneath), and a key
    // typed meanwhile reaches no window of the program, as a hand that
    // types before the window shows the keys finds.
    bool temOFoco(const QWidget* w);
    // What a hand did so far has reached the program and the program is at
    // rest: the pointer moved by a pixel inside w, which the X server
    // hands on after everything sent before it, seen by the program; then
    // what those events set off handled (gui/settled.h). False when the
    // program never sees it.
    bool entregue(const QWidget* w);
    // The point p of w on the screen, once the server has w's window where
    // the program has it (waited for, as a hand waits for a window that
    // moves to stand still).
    QPoint pontoNaTela(const QWidget* w, const QPoint& p);
    // The left button clicked at point p of w (its middle when omitted).
    void clica(const QWidget* w);
    void clica(const QWidget* w, const QPoint& p);
    // The wheel turned at (x, y) by notches: towards the user (the page goes
    // up, the grid scrolls down) when positive.
    void roda(int x, int y, int notches);
    // The left button pressed at (x0, y0), taken to (x1, y1) a few pixels at
    // a time and released there.
    void arrasta(int x0, int y0, int x1, int y1);
    // Keys named as X names them ("Return", "BackSpace", "Tab", "Escape"),
    // with Shift where the keyboard's map needs it.
    void tecla(const std::string& nome);
    // A key pressed while a modifier ("Alt_L", "Control_L") is held.
    void teclaCom(const std::string& modificador, const std::string& nome);
    // Printable ASCII, character by character.
    void digita(const std::string& texto);
    // What the server shows of rectangle r of window `janela` (in the
    // window's coordinates), read from the screen: a window not on screen
    // yet shows what lies under it. A null image when the server has no
    // such window.
    QImage naTela(unsigned long janela, const QRect& r);

private:
    void simbolo(unsigned long simbolo);
    struct _XDisplay* d_;
};
