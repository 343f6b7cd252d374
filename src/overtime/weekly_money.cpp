// The money of the weekly overtime window: its paid grids and months to
// show, and the hour-rubric engine (calc/hour_rubric.h) configured with the
// window's grids. The weighted hours are "Horas Centesimais" of the monthly
// hours grid and of its copy without rest days; each is valued, its
// differences taken with only the differences reflected, and paid again on
// the premium bases. The weekly-rest reflex comes from the copy without
// rest days when they are left out ("Não usar dias de folga no cálculo dos
// Reflexos em DSRs"), else from the whole hours; the reflections from the
// whole hours, without a blank row where the notice is not reflected, the
// paid values kept aside in the window's Spag.
#include "calc/hour_rubric.h"
#include "calc/timecard_setup.h"
#include "forms/typedcheck.h"
#include "overtime/overtime.h"
#include "overtime/weekly.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/scratch.h"
#include "timecards/hour_rubric_case.h"

namespace calvora {

namespace {

const char* const kHora = "Salário Hora Normal";

// The premium bases in the order the computation takes them.
struct PremioSemanal {
    const char* janela;
    const char* nome;
};
const PremioSemanal kPremios[] = {
    {"Form_Insal", "Insalubridade"},
    {"Form_Peric", "Periculosidade"},
    {"Form_comissoes", "Comissões"},
};

const char* janelaDoPremio(const std::string& opcao)
{
    for (const PremioSemanal& p : kPremios)
        if (opcao == p.nome) return p.janela;
    return "";
}

// The result sheets take no night-premium percentage.
const core::Grid& semPeriodoNoturno()
{
    static const core::Grid g(4, 1, 0, 1);
    return g;
}

}  // namespace

// ---- Paid grids and months to show.

void TFHEsemanal::encheSDM()
{
    using calc::MonthGrid;
    TFtd& ftd = Ftd(app());
    TFtemp& t = Ftemp(app());
    struct Grade {
        forms::StringGrid& grade;
        forms::StringGrid& copia;
        MonthGrid tipo;
    };
    const Grade grades[] = {{SHEpagas, StempSHEpagas, MonthGrid::SHEpagas},
                            {Sdsrpago, Stempdsrpago, MonthGrid::Sdsrpago},
                            {Snexibir, t.Sexib44, MonthGrid::Snexibir}};
    const std::vector<std::string> meses = calc::mesesDaLista(t.SSalInd, t.SSalInd.rowCount());
    // What was typed comes back by month, after the grid's first layout in
    // a new calculation too: paid values and a "Não" survive a new run.
    for (const Grade& g : grades) {
        calc::writeMonthGridTitles(g.grade, g.tipo);
        ftd.MdataGrid(g.grade, g.copia);
    }
    for (const Grade& g : grades) calc::layMonthGrid(g.grade, g.tipo, meses, !ftd.guarda(g.grade));
    for (const Grade& g : grades) ftd.MdataGridpos(g.grade, g.copia);
    for (const Grade& g : grades) {
        calc::completeMonthGrid(g.grade, g.tipo, meses);
        g.grade.setFixedCols(1);
        g.grade.setFixedRows(1);
        // The snapshot has served: emptied, so that the section saved after
        // a walk is the same whichever walk it follows.
        g.copia.clearAll();
        g.copia.setColCount(2);
        g.copia.setRowCount(2);
    }
}

// ---- The engine's steps on this window's grids.

void TFHEsemanal::val(const core::Grid& sdmx, const core::Grid& stenvia, const core::Grid& shempx,
                      core::Grid& strecebe, int /*colvl*/, const std::string& nome, bool Chnegativas)
{
    calc::CalculoHR c;
    preparaCalculoHE(app(), c, sdmx, semPeriodoNoturno(), {});
    calc::val(stenvia, sdmx, shempx, strecebe, 13, nome, Chnegativas, c.meses);
}

void TFHEsemanal::criadif(core::Grid& strecebe, core::Grid& strecebe2, const core::Grid& stenvia)
{
    calc::criadif(strecebe, strecebe2, stenvia);
}

void TFHEsemanal::valInsal(const core::Grid& sdmx, const core::Grid& stenvia, const core::Grid& shempx,
                           core::Grid& strecebe, int shempxcol, int cowcontx, int /*colvl*/,
                           const std::string& nome, const std::string& opcao)
{
    Ftd(app()).valInsalou(stenvia, shempx, strecebe, sdmx, shempxcol, cowcontx, nome, opcao,
                          marcado(app(), janelaDoPremio(opcao), "Chnegativas"));
}

void TFHEsemanal::VCom(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
                       const forms::CheckBox&, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
                       const forms::CheckBox& Chnegativas)
{
    refleteHE(app(), gridrecebe, gridenvia, nmx, reflexoHE(app(), ckap, ck13, ckfer, Chnegativas), Spag);
}

void TFHEsemanal::VCom2(core::Grid& gridrecebe, const core::Grid&, int, const forms::CheckBox&,
                        const forms::CheckBox&, const forms::CheckBox&, const forms::CheckBox&,
                        const forms::CheckBox& Chnegativas)
{
    calc::VCom2(gridrecebe, Chnegativas.checked(), correcaoHE(app()), Spag);
}

void TFHEsemanal::VCom2()
{
    const TF_HEs& he = F_HEs(app());
    VCom2(SHreflxs, Rsim.checked() ? Srechn3 : Srechn, 3, he.Crap, he.Crap, he.Cr1s, he.Crf, Chnegativasovd);
}

// ---- The money step: every sheet computed aside and put in place
// together; a month without a divisor, or a divisor or paid value its kind
// refuses, stops it before any sheet changes.

void TFHEsemanal::passoDosValores()
{
    // What the user typed on the pages before is read first.
    for (const forms::StringGrid* g : {&Sdm, &SHEpagas, &Sdsrpago, &SHreflxs}) forms::checkGrid(*g);
    core::Grid* folhas[3] = {&Srechninsal, &Srechnperic, &Srechncom};
    core::Grid* folhasSemDsr[3] = {&SrechninsalSemDsr, &SrechnpericSemDsr, &SrechncomSemDsr};
    core::Grid* dsrs[3] = {&SHEnsalDSRInsal, &SHEnsalDSRPeric, &SHEnsalDSRCom};
    // The weekly-rest reflexes of the hours not chosen are computed and
    // dropped.
    core::Grid descartados[4];
    const bool semFolgas = CNdomingos.checked();

    calc::CalculoHR c;
    preparaCalculoHE(app(), c, Sdm, semPeriodoNoturno(), {{folhas[0], folhas[1], folhas[2]}, {dsrs[0], dsrs[1], dsrs[2]}});
    c.diferencas = Rsim.checked();
    refleteDsrDasHorasExtras(app(), c);
    c.dia = {&SdemoHEd, &SHEpagas, &Sdsrpago, Chnegativas.checked(), Chnegativasdsr.checked(),
             Chnegativasovd.checked(), Cgravar.checked(), false, kHora,
             &Srechn, &Srechn2, &Srechn3, semFolgas ? &descartados[0] : &SHEnsalDSR, &SHreflxs, &Spag,
             // The reflex the report shows is the one reflected: without rest
             // days, the copy's.
             &SHEnsalDSR};
    // The copy without rest days: its sheets, no reflection sheet of its own.
    c.noite = {&SdemoHEdSemDsr, &SHEpagas, &Sdsrpago, Chnegativas.checked(), Chnegativasdsr.checked(),
               false, true, false, kHora,
               &SrechnSemDsr, &SrechnSemDsr2, &SrechnSemDsr3, semFolgas ? &SHEnsalDSR : &descartados[1], nullptr,
               nullptr};

    // Each premium base claimed pays both hours: the whole hours into its
    // sheet, those without rest days into the sheet "SemDsr".
    std::vector<calc::PremioBaseHR> premios;
    for (calc::PremioBaseHR& p : c.premios) {
        int i = 0;
        while (i < 3 && p.folha != folhas[i]) ++i;
        if (i == 3) continue;
        const PremioSemanal& k = kPremios[i];
        const forms::StringGrid& pagos = componente<forms::StringGrid>(app(), k.janela, "SreflxHEPagas");
        auto monta = [this, &pagos, nome = std::string(k.nome)](bool semDsr) {
            return [this, &pagos, nome, semDsr](const core::Grid& horas, const core::Grid& horasSemDsr,
                                                core::Grid& folha) {
                valInsal(Sdm, semDsr ? horasSemDsr : horas, pagos, folha, 1, 13, 3, kHora, nome);
            };
        };
        calc::PremioBaseHR semDsr = p;
        p.monta = monta(false);
        p.dsr = semFolgas ? &descartados[2] : dsrs[i];
        semDsr.monta = monta(true);
        semDsr.folha = folhasSemDsr[i];
        semDsr.dsr = semFolgas ? dsrs[i] : &descartados[3];
        premios.push_back(std::move(p));
        premios.push_back(std::move(semDsr));
    }
    c.premios = std::move(premios);
    calculaHR(app(), c);
}

}  // namespace calvora
