/*
 * Builds the weekly overtime window, hiding its second page control's tabs, titling the card's six
 * columns and adding buttons.
 */
#include "overtime/chainwindows.h"

#include "core/gridops.h"

namespace calvora {

TFHEsemanal::TFHEsemanal(App& app) : ClaimWindow(app, "FHEsemanal", "Horas Extras Semanais", 10, 7)
{
    for (forms::TabSheet* t : PageControl2.pages()) t->setTabVisible(false);
    core::enchegrid("Data#Dia#Entrada#Saída#Entrada#Saída", ST1, 0, 6);
    criarBotoes();
}

}  // namespace calvora
