#include "report/reportwindows.h"

#include "shell/app.h"

namespace calvora {

TFFim::TFFim(App& app) : Window(app, "FFim") {}

void TFFim::fimpr()
{
    // The report writers come with the finalisation; until a calculation has
    // been finalised there is no report to write again.
}

TFmeuresumo::TFmeuresumo(App& app) : Window(app, "Fmeuresumo", "Meu Resumo Geral dos Haveres")
{
    stayOnTop = true;
}

TFtitulos::TFtitulos(App& app, std::string name)
    : Window(app, name, name == "Ftitulos2"
                            ? "Títulos de verbas aplicado apenas a este cálculo (visualizar na impressão)"
                            : "Meus Títulos")
{
    stayOnTop = true;
}

TFFim& FFim(const App& app) { return app.get<TFFim>("FFim"); }
TFmeuresumo& Fmeuresumo(const App& app) { return app.get<TFmeuresumo>("Fmeuresumo"); }
TFtitulos& Ftitulos(const App& app) { return app.get<TFtitulos>("Ftitulos"); }

}  // namespace calvora
