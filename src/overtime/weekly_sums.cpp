// The month sums of the weekly overtime window, its hour bank and its
// monthly-scale card: the window's options read once, the computation of
// calc/weekly_sums.h or calc/weekly_scale.h, its grids written back
// together.
#include "calc/hour_rubric.h"
#include "overtime/weekly.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/scratch.h"

namespace calvora {

using calc::semanal::SomaMensal;

std::vector<std::string> TFHEsemanal::mesesDoCalculo() const
{
    // The months come from calc::mesesDaLista, applied to the Ftemp window's SSalInd and the row
    // count of FormEV's ST1 grid.
    return calc::mesesDaLista(Ftemp(app()).SSalInd, FormEV(app()).ST1.rowCount());
}

calc::semanal::OpcoesDasSomas TFHEsemanal::opcoesDasSomas(SomaMensal soma) const
{
    calc::semanal::OpcoesDasSomas o;
    o.soma = soma;
    // R8 or R733 selects the weekly discard, and they are tested before R44. When none of the
    // three is checked, the default of OpcoesDasSomas stays.
    if (R8.checked() || R733.checked())
        o.descarte = calc::semanal::Descarte::semanal;
    else if (R44.checked())
        o.descarte = calc::semanal::Descarte::diario;
    o.Epexc44 = Epexc44.text();
    o.Epnormais = Epnormais.text();
    o.Epfolga = Epfolga.text();
    o.Ebanco1 = Ebanco1.text();
    o.Ebancof = Ebancof.text();
    // Ccaa is read from the F_HEs window's checkbox, not from a control of this window, as dvc
    // also does.
    o.Ccaa = marcado(app(), "F_HEs", "Ccaa");
    o.Cdom = Cdom.checked();
    o.Cfer = Cfer.checked();
    o.Cnexd = Cnexd.checked();
    // The options hold the address of this window's Stbanco grid, so they must not outlive the
    // window.
    o.Stbanco = &Stbanco;
    o.juntadff = juntadff.checked();
    return o;
}

void TFHEsemanal::poeSomas(calc::semanal::SomasDoMes&& s)
{
    // The three card and demo grids are always replaced. Stotsem and Sbanco are replaced only when
    // the computation produced them; otherwise their old cells stay.
    SCPonto.takeCells(std::move(s.SCPonto));
    SdemoHEd.takeCells(std::move(s.SdemoHEd));
    SdemoHEdSemDsr.takeCells(std::move(s.SdemoHEdSemDsr));
    if (s.Stotsem) Stotsem.takeCells(std::move(*s.Stotsem));
    if (s.Sbanco) Sbanco.takeCells(std::move(*s.Sbanco));
}

void TFHEsemanal::somaDoCartao(const calc::semanal::OpcoesDasSomas& o)
{
    // Sums the card's current cells over the months of the calculation and writes every produced
    // grid back at once.
    poeSomas(calc::semanal::somaMensal(SCPonto, mesesDoCalculo(), o));
}

void TFHEsemanal::somaMensal(calc::semanal::Rotina r)
{
    using calc::semanal::Rotina;
    // sbtn3, sbtn44 and sbtn3733 share somamensal2. Each routine only selects the SomaMensal
    // variant carried in the options.
    switch (r) {
    case Rotina::sbtn3x: somamensal2com(); return;
    case Rotina::sbtn3:
    case Rotina::sbtn44:
    case Rotina::sbtn3733: somamensal2(); return;
    case Rotina::sbtn26: somamensal26(); return;
    case Rotina::sbtn3733x: somamensal2x(); return;
    }
}

void TFHEsemanal::somamensal2com() { somaDoCartao(opcoesDasSomas(SomaMensal::somamensal2com)); }
void TFHEsemanal::somamensal2() { somaDoCartao(opcoesDasSomas(SomaMensal::somamensal2)); }
void TFHEsemanal::somamensal26() { somaDoCartao(opcoesDasSomas(SomaMensal::somamensal26)); }
void TFHEsemanal::somamensal2x() { somaDoCartao(opcoesDasSomas(SomaMensal::somamensal2x)); }

void TFHEsemanal::banco(bool separar)
{
    // The somamensal2x options, with juntadff overridden by the caller: bancox passes false and
    // bancox2 passes true.
    calc::semanal::OpcoesDasSomas o = opcoesDasSomas(SomaMensal::somamensal2x);
    o.juntadff = separar;
    // The three takeCells calls run only after bancoDeHoras returns, so a throw writes none of
    // SCPonto, SdemoHEd or Sbanco.
    core::Grid card(SCPonto), demo(SdemoHEd);
    // The layout is asked for with the bank flag false here, whereas sdemotranfere passes it true
    // in weekly mode with Cbanco ticked.
    calc::semanal::ColunasDoMes colunas = calc::semanal::colunasDoMes(demo.colCount(), false, o);
    core::Grid resultado = calc::semanal::bancoDeHoras(card, demo, colunas, o);
    SCPonto.takeCells(std::move(card));
    SdemoHEd.takeCells(std::move(demo));
    Sbanco.takeCells(std::move(resultado));
}

void TFHEsemanal::bancox() { banco(false); }
void TFHEsemanal::bancox2() { banco(true); }

void TFHEsemanal::sdemotranfere(const core::Grid& sdemoenvia, core::Grid& sdemorecebe)
{
    const calc::semanal::OpcoesDasSomas o = opcoesDasSomas(SomaMensal::somamensal2x);
    const bool banco = modoSemanal() && Cbanco.checked();
    sdemorecebe.takeCells(calc::semanal::sdemotranfere(
        sdemoenvia, calc::semanal::colunasDoMes(sdemoenvia.colCount(), banco, o), o.Ccaa));
}

long double TFHEsemanal::dvc(const std::string& hora, const std::string& sperc) const
{
    return calc::semanal::dvc(hora, sperc, marcado(app(), "F_HEs", "Ccaa"));
}

// ---- The monthly-scale card.

calc::semanal::OpcoesDaEscala TFHEsemanal::opcoesDaEscala(std::unordered_set<std::string>& escalas)
{
    using calc::semanal::Jornada;
    calc::semanal::OpcoesDaEscala o;
    // Each caller hands in a fresh empty set and drops it afterwards.
    o.semana = opcoes(escalas);
    const std::pair<const forms::RadioButton*, Jornada> jornadas[] = {
        {&R12x36, Jornada::R12x36}, {&R4x2, Jornada::R4x2}, {&R6x1, Jornada::R6x1},
        {&R5x1, Jornada::R5x1},     {&R5x2, Jornada::R5x2}, {&Routro, Jornada::Routro}};
    // Every radio is tested and the last checked one in the list wins. With none checked, jornada
    // keeps its default.
    for (const auto& [radio, jornada] : jornadas)
        if (radio->checked()) o.jornada = jornada;
    o.Ehd = Ehd.text();
    o.Sdm = &Sdm;
    return o;
}

void TFHEsemanal::sbtn2x()
{
    std::unordered_set<std::string> escalas;
    // The card is rebuilt from ST1 before summing; somamensalx alone sums the card as it already
    // stands.
    SCPonto.takeCells(calc::semanal::cartaoDaEscala(ST1, opcoesDaEscala(escalas)));
    somamensalx();
}

void TFHEsemanal::somamensalx()
{
    std::unordered_set<std::string> escalas;
    poeSomas(calc::semanal::somamensalx(SCPonto, mesesDoCalculo(), opcoesDaEscala(escalas)));
}

std::string TFHEsemanal::divdia(const std::string& data)
{
    std::unordered_set<std::string> escalas;
    return calc::semanal::divdia(data, opcoesDaEscala(escalas));
}

}  // namespace calvora
