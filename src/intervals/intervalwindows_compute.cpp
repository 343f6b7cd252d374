// The interval claim windows: the claim computed by the hour-rubric engine
// (calc/hour_rubric.h), configured for these windows. What sets them apart
// from the monthly overtime: a day side only, no difference sheets; the
// premium reflex sheets built on the weighted hours when the premium is
// claimed and the window's own box asks for it, paid through the window's
// own paid reflex grids; the weekly-rest reflexes of "Valor Horas Extras";
// every result on the window but the premium weekly-rest grids, which lie
// on Ftemp; the reflection sheet without a zeroing option, its blank row 1
// dropped when the notice is not reflected, its paid values kept in the
// window's own store Spag.
#include <string>

#include "core/errors.h"
#include "core/numtext.h"
#include "core/sheetrows.h"
#include "core/typedvalue.h"
#include "intervals/interval_premiums.h"
#include "intervals/intervalwindows.h"
#include "intervals/month_grids.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/caseintervals.h"
#include "shell/ftd.h"
#include "shell/salaryoptions.h"
#include "shell/scratch.h"
#include "timecards/hour_rubric_case.h"

namespace calvora {

void TJanelaDeIntervalo::hEhN(core::Grid& stc, const core::Grid& sh) const
{
    // Before 11/11/2017 time in itinere owes the hour and its premium
    // (Súmula 90 V TST); the month of the reform by its working days.
    std::function<long double(const std::string&)> antesDaReforma;
    if (Csum90 && Csum90->checked())
        antesDaReforma = [depois = parteDoMesAposAReforma(app())](const std::string& mes) { return 1 - depois(mes); };
    stc.takeCells(calc::horasPonderadas(sh, {membro.soAdicional || Ccaa.checked(), "Horas Normais"}, antesDaReforma));
}

void TJanelaDeIntervalo::salarioComComissoes(core::Grid& salarios) const
{
    if (!itemReclamado(app(), 3) || !marcado(app(), "Form_comissoes", "CheckHE")) return;
    const bool porcentagem = marcado(app(), "Form_comissoes", "Ropcomissao");
    // The commission of each salary's month, found by the month: the
    // commissions' grid is laid out by its own window, perhaps for other
    // months since.
    const core::Grid comissoes = core::alinhadaAosMeses(
        porcentagem ? Ftemp(app()).Sprin : componente<forms::StringGrid>(app(), "Form_comissoes", "ST1"), salarios);
    const int col = porcentagem ? 3 : 1;
    // Every commission reads as an amount before any joins its salary.
    const core::TypedField comissao = core::field(core::ValueKind::Money, "Valor das Comissões");
    for (int r = 1; r < salarios.rowCount(); ++r)
        core::check(comissao, comissoes.cell(col, r), core::whereInRow(comissao.name, salarios.cell(0, r), r));
    for (int r = 1; r < salarios.rowCount(); ++r)
        salarios.setCell(1, r, core::ft("r", core::RP(salarios.cell(1, r)) + core::RP(comissoes.cell(col, r))));
}

void TJanelaDeIntervalo::checaEntradas(const core::Grid& salarios) const
{
    const ReflexosPagos& r = reflexosPagos;
    checaGrades({&Sphe, &Sdm, &Shemd, &Shep, &Sdsrpago, &r.SreflxHEPagas, &r.SReflxDSRsHE, &r.SreflxHEPagasp,
                 &r.SReflxDSRsHEp, &r.SReflxDSRsHEc, &r.SreflxHEPagasc, &SHreflxs});
    checaValoresDoMes(salarios, 1, salarios.rowCount(), "Salário");
}

void TJanelaDeIntervalo::sbtn17()
{
    // Everything is read and checked before anything is written.
    checaEntradas(opcaoDeSalario(app(), membro.opcaoDeSalario).ST1);
    calc::checaPercentuais(Sphe);
    core::Grid horas;
    hEhN(horas, Shemd);

    calc::CalculoHR c;
    preparaCalculoHE(app(), c, Sdm, Span, {});
    core::Grid salarios = opcaoDeSalario(app(), membro.opcaoDeSalario).ST1;
    if (membro.comComissoes) salarioComComissoes(salarios);
    c.meses.salarios = &salarios;
    c.meses.excluirFerias = Cmesferias.checked();
    c.comDiferencas = false;
    c.reflexo = {Crap.checked(), Cr1s.checked(), Crf.checked(), Cterco.checked()};
    c.dia = {&horas, &Shep, &Sdsrpago, Chnegativas.checked(), Chnegativasdsr.checked(), false, Cgravar.checked(),
             false, "Salário Hora Normal", &Srechn, nullptr, nullptr, &SHEnsalDSR, &SHreflxs, &Spag};

    c.premios = premiosDaJanela(app(), membro.nome, membro.sufixo, Sdm, false);
    // The intrajornada from 11/11/2017 is an indemnity: the weekly rest and
    // the reflections take only the pay's share of each month (CLT art. 71
    // § 4 as Lei 13.467/2017 wrote it; before, Súmula 437 III TST).
    if (membro.indenizadaAposReforma) c.indenizada = intrajornadaIndenizada(app());
    calculaHR(app(), c);
    Stconvr.takeCells(std::move(horas));
    Srechn.setCell(4, 0, membro.tituloHoras);
    Srechn.setCell(5, 0, membro.tituloValor);
}

void TJanelaDeIntervalo::VCom2(forms::StringGrid& gridrecebe, int /*nmx*/)
{
    calc::VCom2(gridrecebe, false, correcaoHE(app()), Spag);
}

}  // namespace calvora
