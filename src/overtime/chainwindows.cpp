#include "overtime/chainwindows.h"

namespace calvora {

TFHEsemanal::TFHEsemanal(App& app) : ClaimWindow(app, "FHEsemanal", "Horas Extras Semanais", 10, 7)
{
    for (forms::TabSheet* t : PageControl2.pages()) t->setTabVisible(false);
    criarBotoes();
}

}  // namespace calvora
