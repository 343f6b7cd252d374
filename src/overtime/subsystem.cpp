#include "overtime/subsystem.h"

#include "overtime/fillers.h"
#include "overtime/overtime.h"
#include "overtime/totdir.h"
#include "overtime/weekly.h"
#include "overtime/weekly_fillers.h"
#include "shell/app.h"
#include "shell/claimwindow.h"
#include "shell/holidays.h"

namespace calvora {

void registerOvertime(App& app)
{
    app.registerWindow("F_HEs", factory<TF_HEs>());
    app.registerWindow("FTotDir", factory<TFTotDir>());
    app.registerWindow("FHEsemanal", factory<TFHEsemanal>());
    app.registerWindow("F_preenSem", factory<TF_preenSem>());
    app.registerWindow("F_PreenDir", factory<TF_PreenDir>());
    app.registerWindow("Frepetir", factory<TFrepetir>());
    // The cards' weekday column is the calendar's: a holiday changed shows
    // at once, as a layout made now would show it.
    app.addStep(kMomentoDiasSeguemFeriados, [](App& a) {
        TForm8& feriados = Form8(a);
        if (a.created("FHEsemanal")) feriados.segueOCalendario(a.get<TFHEsemanal>("FHEsemanal").ST1);
        if (a.created("FTotDir")) feriados.segueOCalendario(a.get<TFTotDir>("FTotDir").Shemd);
    });
}

}  // namespace calvora
