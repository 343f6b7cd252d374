// The time-card window's money: the whole computation of the card, its
// result and difference sheets, the overtime on the premium bases, the
// weekly-rest reflexes and the reflection sheets, each read from the
// window's components and the case's once and computed by calc.
#include <string>

#include "calc/reflections.h"
#include "calc/timecard_day.h"
#include "calc/timecard_money.h"
#include "calc/timecard_reflections.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/legaltables.h"
#include "shell/salaryoptions.h"
#include "shell/scratch.h"
#include "shell/smallwindows.h"
#include "timecards/cartm.h"

namespace calvora {

namespace {

// The premium claims whose base can pay overtime again, in the order the
// computation takes them.
struct PremioComHE {
    int item;             // in the case window's claimed items
    const char* janela;
    const char* nome;
    forms::StringGrid TFtemp::*folha;
    forms::StringGrid TFtemp::*dsr;
};
const PremioComHE kPremios[] = {
    {7, "Form_Insal", "Insalubridade", &TFtemp::Srechninsal, &TFtemp::SHEnsalDSRInsal},
    {8, "Form_Peric", "Periculosidade", &TFtemp::Srechnperic, &TFtemp::SHEnsalDSRPeric},
    {3, "Form_comissoes", "Comissões", &TFtemp::Srechncom, &TFtemp::SHEnsalDSRCom},
};

bool refleteEmHE(const App& app, const PremioComHE& p)
{
    const forms::CheckListBox& verbas = FormEV(app).Chverbas;
    return p.item < verbas.count() && verbas.checked(p.item) && marcado(app, p.janela, "CheckHE");
}

// The factor of a month ("01/mm/yyyy") to the case's update date.
core::CorrecaoAte correcaoAte(const App& app)
{
    TForm12& tabelas = Form12(app);
    return [&tabelas, atual = FormEV(app).dtaatual.text()](const std::string& mes) {
        return tabelas.dvein(mes, atual);
    };
}

}  // namespace

calc::MesesDaFolha TF_CartM::mesesDaFolha() const
{
    const TFormEV& ev = FormEV(app());
    calc::MesesDaFolha m;
    m.linhas = ev.ST1.rowCount();
    m.meses = &Ftemp(app()).SSalInd;
    m.salarios = &Fopsal(app()).ST1;
    m.ferias = &ev.Sferias;
    m.excluirFerias = marcado(app(), "F_HEs", "Cmesferias");
    return m;
}

void TF_CartM::sbtn17()
{
    TFtemp& t = Ftemp(app());
    const calc::CardOptions o = opcoes();
    // What the computation reads is checked before anything is written: the
    // divisors, the marks, and (as the day table is built) the bands, the
    // night times and the scheduled marks.
    calc::checaDivisores(Sdm, mesesDaFolha());
    calc::checkCardMarks(SCPonto, o.layout);
    (void)tabelaDeDias(o);

    t.SdemoHEn.clearAll();
    t.SdemoHEd.clearAll();
    // The per-day and month routines of the punch layout, plain or joined
    // (devolvemesmanu2 / montar2 ... devolvemesmanu3x / montar3x).
    calculaDias(o.layout, o.Chdhn);
    calculaMeses(o.layout, o.Chdhn);
    val(t.SdemoHEd, Sdm, SHEpagas, t.Srechn, 13, 3, "Salário Hora Normal", Chnegativas.checked());
    val(t.SdemoHEn, Sdm, SHENpagas, t.Srechnt, 13, 3, "Salário Hora Noturno", Chnegativasn.checked());

    // Reflecting only the differences, the premium bases pay the hours still
    // owed, the weekly rest reflects the difference and the reflections use
    // the hourly wage still owed.
    const bool diferencas = Rsim.checked();
    if (diferencas) {
        criadif(Srechn2, Srechn3, t.Srechn);
        criadif(Srechnt2, Srechnt3, t.Srechnt);
    }
    const core::Grid& horas = diferencas ? static_cast<core::Grid&>(Srechn2) : t.SdemoHEd;
    const core::Grid& horasNoturnas = diferencas ? static_cast<core::Grid&>(Srechnt2) : t.SdemoHEn;
    TFtd& ftd = Ftd(app());
    for (const PremioComHE& p : kPremios)
        if (refleteEmHE(app(), p))
            ftd.valInsal2(horas, horasNoturnas, componente<forms::StringGrid>(app(), p.janela, "SreflxHEPagas"),
                          t.*p.folha, Sdm, Span, 1, 13, 3, "Salário Hora", p.nome,
                          marcado(app(), p.janela, "Chnegativas"));
    const int coluna = diferencas ? 7 : 5;
    TFFim& fim_ = FFim(app());
    fim_.DSRcalx(t.Srechn, t.SHEnsalDSR, Sdsrpago, Chnegativasdsr.checked(), coluna, "Valor H.E.");
    fim_.DSRcalx(t.Srechnt, t.SHEnsalDSRn, Sdsrpagon, Chnegativasdsrn.checked(), coluna, "Valor H.E. Noturnas");
    for (const PremioComHE& p : kPremios)
        if (refleteEmHE(app(), p))
            fim_.DSRcalx(t.*p.folha, t.*p.dsr, componente<forms::StringGrid>(app(), p.janela, "SReflxDSRsHE"),
                         marcado(app(), p.janela, "Chnegativasdsr"), coluna, "Valor H.E.");

    const forms::CheckBox& crap = componente<forms::CheckBox>(app(), "F_HEs", "Crap");
    const forms::CheckBox& cr1s = componente<forms::CheckBox>(app(), "F_HEs", "Cr1s");
    const forms::CheckBox& crf = componente<forms::CheckBox>(app(), "F_HEs", "Crf");
    if (!Cgravar.checked())
        VCom(SHreflxs, diferencas ? static_cast<core::Grid&>(Srechn3) : t.Srechn, 3, crap, crap, cr1s, crf,
             Chnegativasovd);
    if (!Cgravarn.checked())
        VComn(SHreflxsn, diferencas ? static_cast<core::Grid&>(Srechnt3) : t.Srechnt, 3, crap, crap, cr1s, crf,
              Chnegativasovn);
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
    const TFormEV& ev = FormEV(app());
    calc::ReflexoHE o;
    o.aviso = ckap.checked();
    o.decTerc = ck13.checked();
    o.ferias = ckfer.checked();
    o.terco = marcado(app(), "F_HEs", "Cterco");
    o.zerar = Chnegativas.checked();
    calc::CasoReflexoHE caso;
    caso.demissao = ev.dtademissao.text();
    caso.historico = &ev.ST1;
    caso.correcao = correcaoAte(app());
    const calc::ListasDePeriodos listas{componente<forms::StringGrid>(app(), "Form_DecTerc", "ST1"),
                                        componente<forms::StringGrid>(app(), "Form_Ferias", "ST1")};
    calc::VCom(gridrecebe, gridenvia, nmx, o, listas, caso, pagos);
}

void TF_CartM::VCom(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
                    const forms::CheckBox&, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
                    const forms::CheckBox& Chnegativas)
{
    reflete(gridrecebe, gridenvia, nmx, ckap, ck13, ckfer, Chnegativas, Ftemp(app()).Spag);
}

void TF_CartM::VComn(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
                     const forms::CheckBox&, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
                     const forms::CheckBox& Chnegativas)
{
    reflete(gridrecebe, gridenvia, nmx, ckap, ck13, ckfer, Chnegativas, Ftemp(app()).Spagn);
}

void TF_CartM::VCom2(core::Grid& gridrecebe, const core::Grid&, int nmx, const forms::CheckBox&,
                     const forms::CheckBox&, const forms::CheckBox&, const forms::CheckBox&,
                     const forms::CheckBox& Chnegativas)
{
    calc::VCom2(gridrecebe, nmx, Chnegativas.checked(), correcaoAte(app()), Ftemp(app()).Spag);
}

void TF_CartM::VCom2n(core::Grid& gridrecebe, const core::Grid&, int nmx, const forms::CheckBox&,
                      const forms::CheckBox&, const forms::CheckBox&, const forms::CheckBox&,
                      const forms::CheckBox& Chnegativas)
{
    calc::VCom2(gridrecebe, nmx, Chnegativas.checked(), correcaoAte(app()), Ftemp(app()).Spagn);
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
