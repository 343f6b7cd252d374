#include "timecards/subsystem.h"

#include "shell/app.h"
#include "shell/scratch.h"
#include "timecards/cartm.h"
#include "timecards/fillers.h"

namespace calvora {

namespace {

// The snapshots of the card's grids belong to the calculation that took
// them: a new or opened calculation starts without any.
void esqueceCopias(App& app)
{
    TFtemp& t = Ftemp(app);
    for (forms::StringGrid* g : {&t.StempSdm, &t.StempSpan, &t.StempSphe, &t.StempSJDia, &t.StempSHEpagas,
                                 &t.StempSHENpagas, &t.Stempdsrpago, &t.Stempdsrpagon, &t.Sexib, &t.Sprorrogacao,
                                 &t.StempSCPonto})
        g->clearAll();
}

}  // namespace

void registerTimecards(App& app)
{
    // The card in the chain of claimed items (the overtime input by card),
    // and its fillers.
    app.registerWindow("F_CartM", factory<TF_CartM>());
    app.registerWindow("F_preen", factory<TF_preen>());
    app.registerWindow("FManual", factory<TFManual>());
    app.registerWindow("Fturnos", factory<TFturnos>());
    app.addStep(kMomentoAntesDeRecriar, esqueceCopias);
}

}  // namespace calvora
