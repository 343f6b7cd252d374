#include "taxes/subsystem.h"

#include "shell/app.h"
#include "shell/claimwindow.h"
#include "taxes/incidence.h"
#include "taxes/inss.h"
#include "taxes/irrf.h"
#include "taxes/juros.h"

namespace calvora {

void registerTaxes(App& app)
{
    app.registerWindow("Finc", factory<TFinc>());
    app.registerWindow("F_opcoes", factory<TF_opcoes>());
    app.registerWindow("Ffgts", factory<TFfgts>());
    app.registerWindow("Form1_INSS", factory<TForm1_INSS>());
    app.registerWindow("FIRRF", factory<TFIRRF>());
    app.registerWindow("Fjuros", factory<TFjuros>());

    app.onClick("Form1", "Incidencias1", [](App& a) { Finc(a).show(); });
    app.onClick("Form1", "CalcularFGTS1", [](App& a) { F_opcoes(a).show(); });
    // The notice paid in lieu or worked: its INSS and IRRF boxes follow it
    // while they hold the law's figure.
    for (const char* radio : {"RAPind", "RAPt"})
        app.onClick("FormEV", radio, [](App& a) {
            if (a.created("F_opcoes")) F_opcoes(a).seguirAviso();
        });
    // A new calculation: the incidence table saved for every calculation
    // (the incidence options come with their window, made anew).
    app.addStep(kMomentoAntesDeRecriar, [](App& a) { fincx(a); });
    app.addStep(kMomentoCalculoLido, [](App& a) { Finc(a).repararTitulos(); });
    // The rename of a user-defined item checks its name against a table
    // that holds every title the claims post.
    app.addStep("Finc.completarTitulos", [](App& a) { Finc(a).completarTitulos(); });
}

}  // namespace calvora
