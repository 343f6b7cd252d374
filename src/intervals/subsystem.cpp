/*
 * Registers with the application, each by name with a factory, the night-premium window, one
 * interval window per member of the interval list, and two more windows.
 */
#include "intervals/subsystem.h"

#include "intervals/interval_fillers.h"
#include "intervals/intervalwindows.h"
#include "intervals/nightpremium.h"
#include "shell/app.h"

namespace calvora {

void registerIntervals(App& app)
{
    app.registerWindow("FADnoturno", factory<TFADnoturno>());
    for (const MembroDeIntervalo& m : membrosDeIntervalo())
        app.registerWindow(m.nome, [&m](App& a) { return std::make_unique<TJanelaDeIntervalo>(a, m); });
    app.registerWindow("F_IIIpree", factory<TF_IIIpree>());
    app.registerWindow("Fpreencp", factory<TFpreencp>());
}

}  // namespace calvora
