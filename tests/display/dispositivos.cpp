#include "dispositivos.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

Dispositivos::Dispositivos() : d_(XOpenDisplay(nullptr)) {}

Dispositivos::~Dispositivos()
{
    if (d_) XCloseDisplay(d_);
}

bool Dispositivos::pronto() const
{
    int evento, erro, maior, menor;
    return d_ && XTestQueryExtension(d_, &evento, &erro, &maior, &menor);
}

void Dispositivos::clica(int x, int y)
{
    XTestFakeMotionEvent(d_, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(d_, 1, True, CurrentTime);
    XTestFakeButtonEvent(d_, 1, False, CurrentTime);
    XSync(d_, False);
}

void Dispositivos::simbolo(unsigned long s)
{
    const KeyCode codigo = XKeysymToKeycode(d_, s);
    const bool shift = XkbKeycodeToKeysym(d_, codigo, 0, 0) != s;
    const KeyCode maiuscula = XKeysymToKeycode(d_, XK_Shift_L);
    if (shift) XTestFakeKeyEvent(d_, maiuscula, True, CurrentTime);
    XTestFakeKeyEvent(d_, codigo, True, CurrentTime);
    XTestFakeKeyEvent(d_, codigo, False, CurrentTime);
    if (shift) XTestFakeKeyEvent(d_, maiuscula, False, CurrentTime);
    XSync(d_, False);
}

void Dispositivos::tecla(const std::string& nome) { simbolo(XStringToKeysym(nome.c_str())); }

void Dispositivos::digita(const std::string& texto)
{
    // Printable ASCII: each character's symbol is its code.
    for (const char c : texto) simbolo(static_cast<unsigned char>(c));
}
