#include "timecards/subsystem.h"

#include "shell/app.h"
#include "shell/claimwindow.h"

namespace calvora {

void registerTimecards(App& app)
{
    // The card in the chain of claimed items (the overtime input by card);
    // its fillers and the shift scales. Their behaviour comes later.
    registerClaimWindow(app, "F_CartM", "Cartão de Ponto", 10, 12);
    for (const char* name : {"F_preen", "FManual", "Fturnos"}) app.registerPlainWindow(name);
}

}  // namespace calvora
