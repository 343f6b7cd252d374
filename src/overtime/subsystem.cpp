#include "overtime/subsystem.h"

#include "overtime/overtime.h"
#include "shell/app.h"

namespace calvora {

void registerOvertime(App& app)
{
    app.registerWindow("F_HEs", factory<TF_HEs>());
    for (const char* name : {"FTotDir", "FHEsemanal", "F_preenSem", "F_PreenDir", "Frepetir"})
        app.registerPlainWindow(name);
}

}  // namespace calvora
