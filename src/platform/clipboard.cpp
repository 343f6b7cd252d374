/*
 * Hands out the clipboard that was installed, or an in-memory one while none is set.
 */
#include "platform/clipboard.h"

namespace plat {

namespace {
Clipboard* current = nullptr;
}

Clipboard& clipboard()
{
    static HeadlessClipboard memory;
    return current ? *current : memory;
}

void setClipboard(Clipboard* c) { current = c; }

}  // namespace plat
