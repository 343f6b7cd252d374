#include "taxes/subsystem.h"

#include "shell/app.h"
#include "taxes/incidence.h"

namespace calvora {

void registerTaxes(App& app)
{
    app.registerWindow("Finc", factory<TFinc>());
    app.registerWindow("F_opcoes", factory<TF_opcoes>());
    app.registerWindow("Ffgts", factory<TFfgts>());
    for (const char* name : {"Form1_INSS", "FIRRF", "Fjuros"}) app.registerPlainWindow(name);

    app.onClick("Form1", "Incidencias1", [](App& a) { Finc(a).show(); });
    app.onClick("Form1", "CalcularFGTS1", [](App& a) { F_opcoes(a).show(); });
    // A new calculation: the incidence options, then the incidence table.
    app.addStep(kMomentoAntesDeRecriar, [](App& a) {
        a.readOptional(a.session().dataFile("opcoes.ini"), [&a] { F_opcoes(a).abrirx(); });
    });
    app.addStep(kMomentoAntesDeRecriar, [](App& a) { fincx(a); });
    app.addStep(kMomentoCalculoLido, [](App& a) { Finc(a).repararTitulos(); });
}

}  // namespace calvora
