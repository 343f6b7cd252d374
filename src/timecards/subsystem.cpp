#include "timecards/subsystem.h"

#include "shell/app.h"
#include "timecards/cartm.h"
#include "timecards/fillers.h"

namespace calvora {

void registerTimecards(App& app)
{
    // The card in the chain of claimed items (the overtime input by card),
    // and its fillers.
    app.registerWindow("F_CartM", factory<TF_CartM>());
    app.registerWindow("F_preen", factory<TF_preen>());
    app.registerWindow("FManual", factory<TFManual>());
    app.registerWindow("Fturnos", factory<TFturnos>());
}

}  // namespace calvora
