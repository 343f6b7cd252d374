#include "overtime/subsystem.h"

#include "overtime/chainwindows.h"
#include "overtime/fillers.h"
#include "overtime/overtime.h"
#include "shell/app.h"
#include "shell/claimwindow.h"

namespace calvora {

void registerOvertime(App& app)
{
    app.registerWindow("F_HEs", factory<TF_HEs>());
    registerClaimWindow(app, "FTotDir", "Horas Extras - quantidade total diária", 10, 9);
    app.registerWindow("FHEsemanal", factory<TFHEsemanal>());
    app.registerWindow("F_preenSem", factory<TF_preenSem>());
    app.registerWindow("F_PreenDir", factory<TF_PreenDir>());
    app.registerPlainWindow("Frepetir");
}

}  // namespace calvora
