#include "platform/cursor.h"

namespace plat {

namespace {
Cursor current = Cursor::Default;
std::function<void(Cursor)>& hook()
{
    static std::function<void(Cursor)> h;
    return h;
}
}  // namespace

Cursor cursor() { return current; }

void setCursor(Cursor c)
{
    // Every command passes here twice: the window system hears only of a
    // change.
    if (c == current) return;
    current = c;
    if (hook()) hook()(c);
}

void setCursorHook(std::function<void(Cursor)> h) { hook() = std::move(h); }

BusyCursor::BusyCursor() : BusyCursor(current) {}

BusyCursor::BusyCursor(Cursor after) : after_(after) { setCursor(Cursor::HourGlass); }

BusyCursor::~BusyCursor() { setCursor(after_); }

UserTurn::UserTurn() : previous_(current) { setCursor(Cursor::Default); }

UserTurn::~UserTurn() { setCursor(previous_); }

}  // namespace plat
