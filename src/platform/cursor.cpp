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
    current = c;
    if (hook()) hook()(c);
}

void setCursorHook(std::function<void(Cursor)> h) { hook() = std::move(h); }

BusyCursor::BusyCursor() : previous_(current) { setCursor(Cursor::HourGlass); }

BusyCursor::~BusyCursor() { setCursor(previous_); }

}  // namespace plat
