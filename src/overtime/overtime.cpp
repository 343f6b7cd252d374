#include "overtime/overtime.h"

#include "shell/app.h"
#include "shell/salaryoptions.h"
#include "timecards/cartm.h"

namespace calvora {

TF_HEs::TF_HEs(App& app) : Window(app, "F_HEs", "Horas Extras")
{
    Button8.OnClick = [this] { Button8Click(); };
}

void TF_HEs::FormShow() { Fopsal(app()).renovar(); }

void TF_HEs::Button8Click() { Fopsal(app()).mostrar(); }

void TF_HEs::sbtn7()
{
    // By time card, the card's month grids are all there is to prepare.
    if (Rdvucp.checked()) F_CartM(app()).encheSDM();
}

TF_HEs& F_HEs(const App& app) { return app.get<TF_HEs>("F_HEs"); }

}  // namespace calvora
