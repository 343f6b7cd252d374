/*
 * Filters the key presses of the whole application and swallows each one with Alt, but not Ctrl or
 * Meta, whose text starts with a printable character, so an edit never types the letter of an
 * unclaimed Alt command.
 */
#include "ui/alt_letters.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace ui {

AltLetters::AltLetters(QObject* application) : QObject(nullptr), application_(application)
{
    if (application_) application_->installEventFilter(this);
}

AltLetters::~AltLetters()
{
    if (application_) application_->removeEventFilter(this);
}

bool AltLetters::heldBack(const QKeyEvent& key)
{
#if defined(Q_OS_MACOS)
    (void)key;
    return false;
#else
    const Qt::KeyboardModifiers mods = key.modifiers();
    // Ctrl+Alt is AltGr on Windows; Meta with Alt is the desktop's.
    if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::MetaModifier))) return false;
    const QString text = key.text();
    // Keys with no text or a control character, such as arrows, F4, Backspace or Delete, pass on.
    return !text.isEmpty() && text.at(0).isPrint();
#endif
}

bool AltLetters::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true stops the press before any widget receives it.
    if (event->type() == QEvent::KeyPress && heldBack(*static_cast<QKeyEvent*>(event))) return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
