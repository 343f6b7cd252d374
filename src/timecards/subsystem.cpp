#include "timecards/subsystem.h"

#include "shell/app.h"

namespace calvora {

void registerTimecards(App& app)
{
    // The card, its fillers and the shift scales; their behaviour comes later.
    for (const char* name : {"F_CartM", "F_preen", "FManual", "Fturnos"}) app.registerPlainWindow(name);
}

}  // namespace calvora
