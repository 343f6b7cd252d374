#include "report/subsystem.h"

#include <memory>

#include "core/gridfile.h"
#include "report/reportwindows.h"
#include "report/settingswindows.h"
#include "shell/app.h"

namespace calvora {

namespace {

// The two user summary layouts: each replaces its whole grid, so no row of
// an older, longer layout survives under a shorter one.
void lerMeusResumos(App& a)
{
    TFmeuresumo& resumo = Fmeuresumo(a);
    const std::string um = a.session().dataFile("meuresumo1.ini");
    const std::string dois = a.session().dataFile("meuresumo2.ini");
    a.readOptional(um, [&] { core::LFFexact(um, resumo.ST1); });
    a.readOptional(dois, [&] { core::LFFexact(dois, resumo.ST2); });
}

}  // namespace

void registerReport(App& app)
{
    app.registerWindow("FFim", factory<TFFim>());
    app.registerWindow("Fmeuresumo", factory<TFmeuresumo>());
    app.registerWindow("Ftitulos", factory<TFtitulos>());
    app.registerWindow("Ftitulos2", factory<TFtitulos2>());
    app.registerWindow("Fcab", factory<TFcab>());
    app.registerWindow("Fperc", factory<TFperc>());
    app.registerWindow("FCRGHaveres", factory<TFCRGHaveres>());

    app.onClick("Form1", "Personalizar1", [](App& a) { a.window("Fperc").show(); });
    app.onClick("Form1", "ConfiguracoesResumo1", [](App& a) { a.window("FCRGHaveres").show(); });
    app.onClick("Form1", "MeusTitulos1", [](App& a) { Ftitulos(a).show(); });
    app.onClick("Form1", "MeuResumo1", [](App& a) { Fmeuresumo(a).show(); });

    // The main window's show step: the user summaries and titles.
    app.addStep(kMomentoMostrarPrincipal, [](App& a) {
        lerMeusResumos(a);
        const std::string titulos = a.session().dataFile("titulos.tab");
        a.readOptional(titulos, [&] { core::LFF(titulos, Ftitulos(a).Stitulos); });
    });
    // A new calculation: the user summaries again, and the per-calculation
    // summary layouts emptied.
    app.addStep(kMomentoDepoisDeMostrar, [](App& a) {
        lerMeusResumos(a);
        FFim(a).ST1.setCell(0, 0, "");
        FFim(a).ST2.setCell(0, 0, "");
    });
    app.addStep(kMomentoRefazerRelatorio, [](App& a) { FFim(a).relatorioNaNovaFonte(); });
    app.addStep(kMomentoTitulosCopiados, [](App& a) { Ftitulos2(a).leuTitulos(); });
}

}  // namespace calvora
