#pragma once
// The screen cursor: long operations show the hourglass.
#include <functional>

namespace plat {

enum class Cursor { Default, HourGlass };

Cursor cursor();
// Only a change reaches the hook.
void setCursor(Cursor c);
// The GUI follows the cursor through this hook.
void setCursorHook(std::function<void(Cursor)> hook);

// Shows the hourglass for its lifetime and then puts back what was there,
// or the cursor named.
class BusyCursor {
public:
    BusyCursor();
    explicit BusyCursor(Cursor after);
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    Cursor after_;
};

// The user's turn in the middle of a command (a message, a question, a file
// dialog, a window that waits for its answer): the arrow over it, and the
// hourglass back once it is answered while the command goes on.
class UserTurn {
public:
    UserTurn();
    ~UserTurn();
    UserTurn(const UserTurn&) = delete;
    UserTurn& operator=(const UserTurn&) = delete;

private:
    Cursor previous_;
};

}  // namespace plat
