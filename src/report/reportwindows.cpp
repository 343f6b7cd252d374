#include "report/reportwindows.h"

#include <memory>

#include "core/dsrreflex.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/legaltables.h"

namespace calvora {

TFFim::TFFim(App& app) : Window(app, "FFim") {}

void TFFim::fimpr()
{
    // The report writers come with the finalisation; until a calculation has
    // been finalised there is no report to write again.
}

namespace {

// The case as the weekly-rest reflex grids see it, read once.
core::CasoDSR casoDSR(const App& app)
{
    const TFormEV& ev = FormEV(app);
    core::CasoDSR c;
    c.linhas = ev.ST1.rowCount();
    c.inicio = ev.inicioDoPeriodo();
    c.demissao = ev.dtademissao.text();
    // The rest days of the case window's day grid, indexed once per sheet.
    auto dias = std::make_shared<core::DiasDoCaso>(ev.Sdsr);
    c.diasUteis = [dias](const std::string& ini, const std::string& fim, int& dsr) { return dias->uteis(ini, fim, dsr); };
    TForm12& tabelas = Form12(app);
    c.correcao = [&tabelas, atual = ev.dtaatual.text()](const std::string& mes) { return tabelas.dvein(mes, atual); };
    return c;
}

}  // namespace

void TFFim::DSRcalx(const core::Grid& stenvia, core::Grid& strecebe, const core::Grid& stpago, bool Chnegativas,
                    int colvl, const std::string& /*nome*/)
{
    core::DSRcalx(stenvia, strecebe, stpago, Chnegativas, colvl, casoDSR(app()));
}

void TFFim::DSRcal2(const core::Grid& stenvia, core::Grid& strecebe, const core::Grid& stpago, int colvl,
                    const std::string& /*nome*/, bool Chnegativas)
{
    core::DSRcal2(stenvia, strecebe, stpago, colvl, Chnegativas, casoDSR(app()));
}

void TFFim::DSRcal(const core::Grid& stenvia, core::Grid& strecebe, int colvl, const std::string& /*nome*/)
{
    core::DSRcal(stenvia, strecebe, colvl, casoDSR(app()));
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
