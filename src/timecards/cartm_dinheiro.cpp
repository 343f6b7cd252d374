// The time-card window's money: the whole computation of the card, its
// result and difference sheets, the overtime on the premium bases, the
// weekly-rest reflexes and the reflection sheets, each read from the
// window's components and the case's once and computed by calc.
#include <string>

#include "calc/hour_rubric.h"
#include "calc/timecard_day.h"
#include "calc/timecard_month.h"
#include "forms/typedcheck.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/salaryoptions.h"
#include "shell/scratch.h"
#include "shell/smallwindows.h"
#include "timecards/cartm.h"
#include "timecards/hour_rubric_case.h"

namespace calvora {

calc::MesesDaFolha TF_CartM::mesesDaFolha() const
{
    calc::CalculoHR c;
    preparaCalculoHE(app(), c, Sdm, Span, {});
    return c.meses;
}

void TF_CartM::checaCalculo(const calc::CardOptions& o)
{
    // The divisors, the night periods and premiums, the period day, the
    // values paid and typed over, the marks, and (as the day table is built)
    // the bands, the night times and the scheduled marks.
    calc::checaDivisores(Sdm, mesesDaFolha());
    calc::checaPercentualNoturno(Span);
    forms::checkGrid(Span);
    calc::diaDoPeriodo(EPAq.text());
    for (const forms::StringGrid* g : {&SHEpagas, &Sdsrpago, &SHENpagas, &Sdsrpagon, &SHreflxs, &SHreflxsn})
        forms::checkGrid(*g);
    if (o.Cprorr) forms::checkGrid(Sprorrogacao);
    calc::checkCardMarks(SCPonto, o.layout);
    (void)tabelaDeDias(o);
}

void TF_CartM::sbtn17()
{
    TFtemp& t = Ftemp(app());
    const calc::CardOptions o = opcoes();
    // What the computation reads is checked before anything is written.
    checaCalculo(o);

    t.SdemoHEn.clearAll();
    t.SdemoHEd.clearAll();
    // The per-day and month routines of the punch layout, plain or joined
    // (devolvemesmanu2 / montar2 ... devolvemesmanu3x / montar3x).
    calculaDias(o.layout, o.Chdhn);
    calculaMeses(o.layout, o.Chdhn);

    // The card's month sums are the weighted hours of the hour-rubric
    // engine; both reflection sheets drop the blank notice row.
    calc::CalculoHR c;
    preparaCalculoHE(app(), c, Sdm, Span,
                     {{&t.Srechninsal, &t.Srechnperic, &t.Srechncom},
                      {&t.SHEnsalDSRInsal, &t.SHEnsalDSRPeric, &t.SHEnsalDSRCom}});
    c.diferencas = Rsim.checked();
    refleteDsrDasHorasExtras(app(), c);
    c.dia = {&t.SdemoHEd, &SHEpagas, &Sdsrpago, Chnegativas.checked(), Chnegativasdsr.checked(),
             Chnegativasovd.checked(), Cgravar.checked(), false, "Salário Hora Normal",
             &t.Srechn, &Srechn2, &Srechn3, &t.SHEnsalDSR, &SHreflxs, &pagosGuardados(app(), SHreflxs)};
    c.noite = {&t.SdemoHEn, &SHENpagas, &Sdsrpagon, Chnegativasn.checked(), Chnegativasdsrn.checked(),
               Chnegativasovn.checked(), Cgravarn.checked(), false, "Salário Hora Noturno",
               &t.Srechnt, &Srechnt2, &Srechnt3, &t.SHEnsalDSRn, &SHreflxsn, &pagosGuardados(app(), SHreflxsn)};
    calculaHR(app(), c);
    FDemoback(app()).close();
}

void TF_CartM::val(const core::Grid& stenvia, const core::Grid& sdmx, const core::Grid& shempx,
                   core::Grid& strecebe, int cowcontx, int /*colvl*/, const std::string& nome, bool Chnegativas)
{
    calc::val(stenvia, sdmx, shempx, strecebe, cowcontx, nome, Chnegativas, mesesDaFolha(), &Span);
}

void TF_CartM::criadif(core::Grid& strecebe, core::Grid& strecebe2, const core::Grid& stenvia)
{
    calc::criadif(strecebe, strecebe2, stenvia);
}

void TF_CartM::reflete(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
                       const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
                       const forms::CheckBox& Chnegativas, core::Grid& pagos)
{
    refleteHE(app(), gridrecebe, gridenvia, nmx, reflexoHE(app(), ckap, ck13, ckfer, Chnegativas), pagos);
}

void TF_CartM::VCom(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
                    const forms::CheckBox&, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
                    const forms::CheckBox& Chnegativas)
{
    reflete(gridrecebe, gridenvia, nmx, ckap, ck13, ckfer, Chnegativas, pagosGuardados(app(), SHreflxs));
}

void TF_CartM::VComn(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
                     const forms::CheckBox&, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
                     const forms::CheckBox& Chnegativas)
{
    reflete(gridrecebe, gridenvia, nmx, ckap, ck13, ckfer, Chnegativas, pagosGuardados(app(), SHreflxsn));
}

void TF_CartM::VCom2(core::Grid& gridrecebe, const core::Grid&, int, const forms::CheckBox&,
                     const forms::CheckBox&, const forms::CheckBox&, const forms::CheckBox&,
                     const forms::CheckBox& Chnegativas)
{
    calc::VCom2(gridrecebe, Chnegativas.checked(), correcaoHE(app()), pagosGuardados(app(), SHreflxs));
}

void TF_CartM::VCom2n(core::Grid& gridrecebe, const core::Grid&, int, const forms::CheckBox&,
                      const forms::CheckBox&, const forms::CheckBox&, const forms::CheckBox&,
                      const forms::CheckBox& Chnegativas)
{
    calc::VCom2(gridrecebe, Chnegativas.checked(), correcaoHE(app()), pagosGuardados(app(), SHreflxsn));
}

long double TF_CartM::devmedia(const core::Grid& gridenvia, const std::string& dfim, const std::string&,
                               int nmx) const
{
    return calc::devmedia(gridenvia, dfim, nmx);
}

long double TF_CartM::devmediass(const core::Grid& gridenvia, const std::string& dfim, const std::string& dt_fe,
                                 int nmx) const
{
    return devmedia(gridenvia, dfim, dt_fe, nmx);
}

}  // namespace calvora
