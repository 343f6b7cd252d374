/*
 * Hands out the desktop that was installed, or a recording headless one while none is set.
 */
#include "platform/desktop.h"

namespace plat {

namespace {
Desktop* current = nullptr;
}

Desktop& desktop()
{
    static HeadlessDesktop headless;
    return current ? *current : headless;
}

void setDesktop(Desktop* d) { current = d; }

}  // namespace plat
