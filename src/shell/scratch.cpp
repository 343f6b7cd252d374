#include "shell/scratch.h"

#include "shell/app.h"

namespace calvora {

TFtemp::TFtemp(App& app) : Window(app, "Ftemp") {}

TFtemp& Ftemp(const App& app) { return app.get<TFtemp>("Ftemp"); }

}  // namespace calvora
