#include "overtime/overtime.h"

#include "shell/app.h"

namespace calvora {

TF_HEs::TF_HEs(App& app) : Window(app, "F_HEs", "Horas Extras") {}

TF_HEs& F_HEs(const App& app) { return app.get<TF_HEs>("F_HEs"); }

}  // namespace calvora
