#include "intervals/subsystem.h"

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
    for (const char* name : {"F_IIIpree", "Fpreencp"}) app.registerPlainWindow(name);
}

}  // namespace calvora
