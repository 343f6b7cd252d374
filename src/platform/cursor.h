#pragma once
// The screen cursor: long operations show the hourglass.
#include <functional>

namespace plat {

enum class Cursor { Default, HourGlass };

Cursor cursor();
void setCursor(Cursor c);
// The GUI follows the cursor through this hook.
void setCursorHook(std::function<void(Cursor)> hook);

// Shows the hourglass for its lifetime and puts back what was there.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    Cursor previous_;
};

}  // namespace plat
