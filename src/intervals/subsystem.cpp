#include "intervals/subsystem.h"

#include "intervals/interval_fillers.h"
#include "intervals/intervalwindows.h"
#include "shell/app.h"

namespace calvora {

void registerIntervals(App& app)
{
    app.registerWindow("FADnoturno", factory<TFADnoturno>());
    app.registerWindow("F_IIJ", factory<TF_IIJ>());
    app.registerWindow("F_III", factory<TF_III>());
    app.registerWindow("F_IIE", factory<TF_IIE>());
    app.registerWindow("F_ISA", factory<TF_ISA>());
    app.registerWindow("F_IIIpree", factory<TF_IIIpree>());
    app.registerWindow("Fpreencp", factory<TFpreencp>());
}

}  // namespace calvora
