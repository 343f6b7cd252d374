#include "overtime/subsystem.h"

#include "overtime/fillers.h"
#include "overtime/overtime.h"
#include "overtime/totdir.h"
#include "overtime/weekly.h"
#include "overtime/weekly_fillers.h"
#include "shell/app.h"
#include "shell/claimwindow.h"

namespace calvora {

void registerOvertime(App& app)
{
    app.registerWindow("F_HEs", factory<TF_HEs>());
    app.registerWindow("FTotDir", factory<TFTotDir>());
    app.registerWindow("FHEsemanal", factory<TFHEsemanal>());
    app.registerWindow("F_preenSem", factory<TF_preenSem>());
    app.registerWindow("F_PreenDir", factory<TF_PreenDir>());
    app.registerWindow("Frepetir", factory<TFrepetir>());
}

}  // namespace calvora
