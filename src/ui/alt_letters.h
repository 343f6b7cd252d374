#pragma once
// Alt with a letter is a command, never typing. Qt tries a key with Alt as a
// shortcut first (a button's "&Próximo", a menu's "&Tabelas", a label's
// buddy, a tab); only a key no enabled shortcut took reaches the widget
// with the keys, and an edit would type its letter there ("Proc. Nº" taking
// an "a" from Alt+A while "&Anterior" is greyed). Such a key types nothing.
//
// Only a key that would type is held back: Alt+Down (a list opening),
// Alt+F4, Alt+arrows and Alt with Backspace or Delete go on as before. The
// characters of a keyboard's third level come with AltGr, which X11 reports
// as its own modifier (ISO_Level3_Shift) and Windows as Ctrl+Alt: both type
// as they always did. On macOS Option is how accented letters are typed, so
// nothing is held back there.
#include <QObject>

class QKeyEvent;

namespace ui {

class AltLetters : public QObject {
public:
    // Installed on the application while it lives.
    explicit AltLetters(QObject* application);
    ~AltLetters() override;

    // Whether a key press is one this rule holds back.
    static bool heldBack(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* application_;
};

}  // namespace ui
