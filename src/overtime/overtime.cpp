#include "overtime/overtime.h"

#include "shell/app.h"
#include "shell/salaryoptions.h"

namespace calvora {

TF_HEs::TF_HEs(App& app) : Window(app, "F_HEs", "Horas Extras")
{
    Button8.OnClick = [this] { Button8Click(); };
}

void TF_HEs::FormShow() { Fopsal(app()).renovar(); }

void TF_HEs::Button8Click() { Fopsal(app()).mostrar(); }

TF_HEs& F_HEs(const App& app) { return app.get<TF_HEs>("F_HEs"); }

}  // namespace calvora
