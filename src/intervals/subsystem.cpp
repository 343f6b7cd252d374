#include "intervals/subsystem.h"

#include "shell/app.h"

namespace calvora {

void registerIntervals(App& app)
{
    for (const char* name : {"FADnoturno", "F_IIJ", "F_III", "F_IIE", "F_ISA", "F_IIIpree", "Fpreencp"})
        app.registerPlainWindow(name);
}

}  // namespace calvora
