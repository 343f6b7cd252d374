/*
 * Builds both filler windows as windows kept on top, and finds each one in the app by the name it
 * was built with.
 */
#include "intervals/fillerwindows.h"

#include "shell/app.h"

namespace calvora {

TF_IIIpree::TF_IIIpree(App& app) : Window(app, "F_IIIpree") { stayOnTop = true; }

TFpreencp::TFpreencp(App& app) : Window(app, "Fpreencp") { stayOnTop = true; }

TF_IIIpree& F_IIIpree(const App& app) { return app.get<TF_IIIpree>("F_IIIpree"); }
TFpreencp& Fpreencp(const App& app) { return app.get<TFpreencp>("Fpreencp"); }

}  // namespace calvora
