#include "overtime/subsystem.h"

#include "overtime/chainwindows.h"
#include "overtime/overtime.h"
#include "shell/app.h"
#include "shell/claimwindow.h"

namespace calvora {

void registerOvertime(App& app)
{
    app.registerWindow("F_HEs", factory<TF_HEs>());
    registerClaimWindow(app, "FTotDir", "Horas Extras - quantidade total diária", 10, 9);
    app.registerWindow("FHEsemanal", factory<TFHEsemanal>());
    for (const char* name : {"F_preenSem", "F_PreenDir", "Frepetir"}) app.registerPlainWindow(name);
}

}  // namespace calvora
