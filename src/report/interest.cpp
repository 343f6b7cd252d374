// The finalisation's interest: the percentage from the filing date, the
// regressive interest on every claimed rubric grid and the interest of a
// damages item; thin adapters over taxes/interest_calc.h and the tables of
// Fjuros. The grids of the regressive pass are named in one table, each
// with its gate, and reached by name: a window or grid that is not there
// (yet) contributes nothing. A filing date or a damages start date after the
// update date is refused naming both fields, never counted as no interest
// or a negative one.
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include "calc/termination.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"
#include "report/posting_support.h"
#include "report/reportwindows.h"
#include "report/summary.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "taxes/incidence.h"
#include "taxes/interest_calc.h"
#include "taxes/juros.h"
#include "taxes/posting_calc.h"
#include "shell/legaltables.h"

namespace calvora {

using namespace lancamento;

namespace {

using core::ft;
using core::RP;

constexpr const char* kDistribuicao = "Data da Distribuição";
constexpr const char* kAtualizacao = "data de atualização (\"Atualizar até\")";

// ---- The regressive pass: gate, "window.grid", title.
//
// A gate is a list of conditions separated by blanks, all of which must
// hold: a number is an item of the claimed-item list that must be ticked;
// "noturnas" the night overtime that reaches the summaries
// (horasNoturnasNoResumo); "window.box" a check box or radio button that
// must be checked, "!" before it one that must not be. A box that is not
// there is not checked.
struct Passo {
    std::string portao;
    std::string grade;
    std::string titulo;
    // A grid whose vacation owed at the dismissal falls due with it
    // (calc::mesesDeVencimento): the "window.box" of the mean that, ticked,
    // keeps each period's own month.
    std::string mediaDasFerias = {};
};

const Passo kAntes[] = {
    {"", "Ftemp.ST1print", std::string(tributos::kTituloDaEvolucao)},
    {"2", "Form_VResc.ST1", "Verbas Rescisórias", "Form_Ferias.Cfmedia"},
    {"FormEV.Cdsrcalc", "Ftemp.Sprintx", "xpassax"},
    {"FormEV.Cdsrcalc FormEV.CdsrsDV", "Ftemp.Stdsrs", "xpassax"},
    {"3", "Ftemp.Sprin", "Comissões"},
    {"3 !Form_comissoes.Cmesferias", "Ftemp.STvresc", "Reflexo das Comissões nas demais verbas",
     "Form_comissoes.CMedia"},
    {"3", "Ftemp.StInsalDSR", "Reflexo das Comissões nos DSRs"},
    {"4", "Form_DescInd.Sprin", "Descontos Indevidos"},
    {"4 !Form_DescInd.Cmesferias", "Form_VResc.STdescind", "Reflexo dos Descontos Indevidos nas Demais Verbas"},
    {"5", "Form_EquipSal.Sprin", "Equiparação Salarial"},
    {"5 !Form_EquipSal.Cmesferias", "Form_EquipSal.STvresc", "Reflexo da Equiparação Salarial nas demais verbas",
     "Form_EquipSal.CMedia"},
    {"5 Form_EquipSal.CheckBox3", "Form_EquipSal.SEqsalDSR", "Reflexo da Equiparação Salarial nos DSRs"},
    {"6", "Form_PerdasSal.Sprin", "Perdas Salariais"},
    {"6 !Form_PerdasSal.Cmesferias", "Form_VResc.STperdas", "Reflexo das Perdas Salariais nas demais verbas"},
    {"6 7 Form_PerdasSal.Crinsal", "Form_PerdasSal.SInsalDif", "Insalubridade nas Perdas Salariais"},
    {"7", "Form_Insal.Sprin", "Adicional de Insalubridade"},
    {"7 !Form_Insal.Cmesferias", "Form_Insal.STvresc", "Reflexo do Adicional de Insalubridade nas demais verbas",
     "Form_Insal.CMedia"},
    {"7 Form_Insal.CheckBox3", "Form_Insal.StInsalDSR", "Reflexo da Insalubridade nos DSRs"},
    {"8", "Form_Peric.Sprin", "Adicional de Periculosidade"},
    {"8 !Form_Peric.Cmesferias", "Form_Peric.STvresc", "Reflexo do Adicional de Periculosidade nas demais verbas",
     "Form_Peric.CMedia"},
    {"8 Form_Peric.CheckBox3", "Form_Peric.StInsalDSR", "Reflexo da Periculosidade nos DSRs"},
    {"9", "Form_ValeT.Sprin", "Vale Transporte"},
};

// After the user-defined items: overtime by its input mode, night premium,
// the interval claims.
const Passo kDepois[] = {
    {"10 F_HEs.Rdvm", "Ftemp.SrechnHEM", "Horas Extras"},
    {"10 F_HEs.Rdvm", "Ftemp.SHEnsalDSRHEM", "Reflexo das Horas Extras nos DSRs"},
    {"10 F_HEs.Rdvm", "F_HEs.SHreflxs", "Reflexo das Horas Extras nas demais verbas"},
    {"10 F_HEs.Rdvm noturnas", "Ftemp.SrechntHEM", "Horas Extras Noturnas"},
    {"10 F_HEs.Rdvm noturnas", "Ftemp.SHEnsalDSRnHEM", "Reflexo das Horas Extras Noturnas nos DSRs"},
    {"10 F_HEs.Rdvm noturnas", "F_HEs.SHreflxsn", "Reflexo das Horas Extras Noturnas nas demais verbas"},
    {"10 F_HEs.Rdvm 7 Form_Insal.CheckHE", "Ftemp.SrechninsalHEM", "Reflexo da Insalubridade nas Horas Extras"},
    {"10 F_HEs.Rdvm 7 Form_Insal.CheckHE", "Ftemp.SHEnsalDSRInsalHEM", "Reflexo da Insalubridade nos DSRs das Horas Extras"},
    {"10 F_HEs.Rdvm 8 Form_Peric.CheckHE", "Ftemp.SrechnpericHEM", "Reflexo da Periculosidade nas Horas Extras"},
    {"10 F_HEs.Rdvm 8 Form_Peric.CheckHE", "Ftemp.SHEnsalDSRPericHEM", "Reflexo da Periculosidade nos DSRs das Horas Extras"},
    {"10 F_HEs.Rdvm 3 Form_comissoes.CheckHE", "Ftemp.SrechncomHEM", "Reflexo das Comissões nas Horas Extras"},
    {"10 F_HEs.Rdvm 3 Form_comissoes.CheckHE", "Ftemp.SHEnsalDSRComHEM", "Reflexo das Comissões nos DSRs das Horas Extras"},

    {"10 F_HEs.Rdvucp", "Ftemp.Srechn", "Horas Extras"},
    {"10 F_HEs.Rdvucp", "Ftemp.SHEnsalDSR", "Reflexo das Horas Extras nos DSRs"},
    {"10 F_HEs.Rdvucp", "F_CartM.SHreflxs", "Reflexo das Horas Extras nas demais verbas"},
    {"10 F_HEs.Rdvucp noturnas", "Ftemp.Srechnt", "Horas Extras Noturnas"},
    {"10 F_HEs.Rdvucp noturnas", "Ftemp.SHEnsalDSRn", "Reflexo das Horas Extras Noturnas nos DSRs"},
    {"10 F_HEs.Rdvucp noturnas", "F_CartM.SHreflxsn", "Reflexo das Horas Extras Noturnas nas demais verbas"},
    {"10 F_HEs.Rdvucp 7 Form_Insal.CheckHE", "Ftemp.Srechninsal", "Reflexo da Insalubridade nas Horas Extras"},
    {"10 F_HEs.Rdvucp 7 Form_Insal.CheckHE", "Ftemp.SHEnsalDSRInsal", "Reflexo da Insalubridade nos DSRs das Horas Extras"},
    {"10 F_HEs.Rdvucp 8 Form_Peric.CheckHE", "Ftemp.Srechnperic", "Reflexo da Periculosidade nas Horas Extras"},
    {"10 F_HEs.Rdvucp 8 Form_Peric.CheckHE", "Ftemp.SHEnsalDSRPeric", "Reflexo da Periculosidade nos DSRs das Horas Extras"},
    {"10 F_HEs.Rdvucp 3 Form_comissoes.CheckHE", "Ftemp.Srechncom", "Reflexo das Comissões nas Horas Extras"},
    {"10 F_HEs.Rdvucp 3 Form_comissoes.CheckHE", "Ftemp.SHEnsalDSRCom", "Reflexo das Comissões nos DSRs das Horas Extras"},

    {"10 F_HEs.Rdqtd", "FTotDir.Srechn", "Horas Extras"},
    {"10 F_HEs.Rdqtd", "FTotDir.SHEnsalDSR", "Reflexo das Horas Extras nos DSRs"},
    {"10 F_HEs.Rdqtd", "FTotDir.SHreflxs", "Reflexo das Horas Extras nas demais verbas"},
    {"10 F_HEs.Rdqtd noturnas", "FTotDir.Srechnt", "Horas Extras Noturnas"},
    {"10 F_HEs.Rdqtd noturnas", "FTotDir.SHEnsalDSRn", "Reflexo das Horas Extras Noturnas nos DSRs"},
    {"10 F_HEs.Rdqtd noturnas", "FTotDir.SHreflxsn", "Reflexo das Horas Extras Noturnas nas demais verbas"},
    {"10 F_HEs.Rdqtd 7 Form_Insal.CheckHE", "FTotDir.Srechninsal", "Reflexo da Insalubridade nas Horas Extras"},
    {"10 F_HEs.Rdqtd 7 Form_Insal.CheckHE", "FTotDir.SHEnsalDSRInsal", "Reflexo da Insalubridade nos DSRs das Horas Extras"},
    {"10 F_HEs.Rdqtd 8 Form_Peric.CheckHE", "FTotDir.Srechnperic", "Reflexo da Periculosidade nas Horas Extras"},
    {"10 F_HEs.Rdqtd 8 Form_Peric.CheckHE", "FTotDir.SHEnsalDSRPeric", "Reflexo da Periculosidade nos DSRs das Horas Extras"},
    {"10 F_HEs.Rdqtd 3 Form_comissoes.CheckHE", "FTotDir.Srechncom", "Reflexo das Comissões nas Horas Extras"},
    {"10 F_HEs.Rdqtd 3 Form_comissoes.CheckHE", "FTotDir.SHEnsalDSRCom", "Reflexo das Comissões nos DSRs das Horas Extras"},

    {"10 F_HEs.Rcart44", "FHEsemanal.Srechn", "Horas Extras"},
    {"10 F_HEs.Rcart44", "FHEsemanal.SHEnsalDSR", "Reflexo das Horas Extras nos DSRs"},
    {"10 F_HEs.Rcart44", "FHEsemanal.SHreflxs", "Reflexo das Horas Extras nas demais verbas"},
    {"10 F_HEs.Rcart44 7 Form_Insal.CheckHE", "FHEsemanal.Srechninsal", "Reflexo da Insalubridade nas Horas Extras"},
    {"10 F_HEs.Rcart44 7 Form_Insal.CheckHE", "FHEsemanal.SHEnsalDSRInsal", "Reflexo da Insalubridade nos DSRs das Horas Extras"},
    {"10 F_HEs.Rcart44 8 Form_Peric.CheckHE", "FHEsemanal.Srechnperic", "Reflexo da Periculosidade nas Horas Extras"},
    {"10 F_HEs.Rcart44 8 Form_Peric.CheckHE", "FHEsemanal.SHEnsalDSRPeric", "Reflexo da Periculosidade nos DSRs das Horas Extras"},
    {"10 F_HEs.Rcart44 3 Form_comissoes.CheckHE", "FHEsemanal.Srechncom", "Reflexo das Comissões nas Horas Extras"},
    {"10 F_HEs.Rcart44 3 Form_comissoes.CheckHE", "FHEsemanal.SHEnsalDSRCom", "Reflexo das Comissões nos DSRs das Horas Extras"},
};

const Passo kNoturnoEIntervalos[] = {
    {"25 FADnoturno.Rdvm", "FADnoturno.Srechnt", "Adicional Noturno"},
    {"25 FADnoturno.Rdvm", "FADnoturno.SHEnsalDSRn", "Reflexo dO Adicional Noturno nos DSRs"},
    {"25 FADnoturno.Rdvm", "FADnoturno.SHreflxsn", "Reflexo do Adicional Noturno nas demais verbas"},
    {"25 FADnoturno.Rdvm 3 FADnoturno.Ccom", "FADnoturno.Srechncom", "Reflexo das Comissões nas Horas Extras"},
    {"25 FADnoturno.Rdvm 3 FADnoturno.Ccom", "Ftemp.SHEnsalDSRcomHEMuad", "Reflexo das Comissões nos DSRs das Horas Extras"},
    {"25 FADnoturno.Rdvm 7 FADnoturno.CInsal", "FADnoturno.Srechninsal", "Reflexo da Insalubridade nas Horas Extras"},
    {"25 FADnoturno.Rdvm 7 FADnoturno.CInsal", "Ftemp.SHEnsalDSRInsalHEMuad", "Reflexo da Insalubridade nos DSRs das Horas Extras"},
    {"25 FADnoturno.Rdvm 8 FADnoturno.Cperic", "FADnoturno.Srechnperic", "Reflexo da Periculosidade nas Horas Extras"},
    {"25 FADnoturno.Rdvm 8 FADnoturno.Cperic", "Ftemp.SHEnsalDSRPericHEMuad", "Reflexo da Periculosidade nos DSRs das Horas Extras"},

    {"26 F_IIJ.Rdvm", "F_IIJ.Srechn", "Intrajornada"},
    {"26 F_IIJ.Rdvm", "F_IIJ.SHEnsalDSR", "Reflexo da Intrajornada nos DSRs"},
    {"26 F_IIJ.Rdvm", "F_IIJ.SHreflxs", "Reflexo da Intrajornada nas demais verbas"},
    {"26 F_IIJ.Rdvm 3 F_IIJ.Ccom", "F_IIJ.Srechncom", "Reflexo das Comissões na Intrajornada"},
    {"26 F_IIJ.Rdvm 3 F_IIJ.Ccom", "Ftemp.SHEnsalDSRcomHEMiij", "Reflexo das Comissões nos DSRs da Intrajornada"},
    {"26 F_IIJ.Rdvm 7 F_IIJ.CInsal", "F_IIJ.Srechninsal", "Reflexo da Insalubridade na Intrajornada"},
    {"26 F_IIJ.Rdvm 7 F_IIJ.CInsal", "Ftemp.SHEnsalDSRInsalHEMiij", "Reflexo da Insalubridade nos DSRs da Intrajornada"},
    {"26 F_IIJ.Rdvm 8 F_IIJ.Cperic", "F_IIJ.Srechnperic", "Reflexo da Periculosidade na Intrajornada"},
    {"26 F_IIJ.Rdvm 8 F_IIJ.Cperic", "Ftemp.SHEnsalDSRPericHEMiij", "Reflexo da Periculosidade nos DSRs da Intrajornada"},

    {"27 F_III.Rdvm", "F_III.Srechn", "Horas In Itinere"},
    {"27 F_III.Rdvm", "F_III.SHEnsalDSR", "Reflexo das Horas In Itinere nos DSRs"},
    {"27 F_III.Rdvm", "F_III.SHreflxs", "Reflexo das Horas In Itinere nas demais verbas"},
    {"27 F_III.Rdvm 3 F_III.Ccom", "F_III.Srechncom", "Reflexo das Comissões nas Horas In Itinere"},
    {"27 F_III.Rdvm 3 F_III.Ccom", "Ftemp.SHEnsalDSRcomHEMiii", "Reflexo das Comissões nos DSRs das Horas In Itinere"},
    {"27 F_III.Rdvm 7 F_III.CInsal", "F_III.Srechninsal", "Reflexo da Insalubridade nas Horas In Itinere"},
    {"27 F_III.Rdvm 7 F_III.CInsal", "Ftemp.SHEnsalDSRInsalHEMiii", "Reflexo da Insalubridade nos DSRs das Horas In Itinere"},
    {"27 F_III.Rdvm 8 F_III.Cperic", "F_III.Srechnperic", "Reflexo da Periculosidade nas Horas In Itinere"},
    {"27 F_III.Rdvm 8 F_III.Cperic", "Ftemp.SHEnsalDSRPericHEMiii", "Reflexo da Periculosidade nos DSRs das Horas In Itinere"},

    {"28 F_IIE.Rdvm", "F_IIE.Srechn", "Interjornada"},
    {"28 F_IIE.Rdvm", "F_IIE.SHEnsalDSR", "Reflexo da Interjornada nos DSRs"},
    {"28 F_IIE.Rdvm", "F_IIE.SHreflxs", "Reflexo da Interjornada nas demais verbas"},
    {"28 F_IIE.Rdvm 3 F_IIE.Ccom", "F_IIE.Srechncom", "Reflexo das Comissões na Interjornada"},
    {"28 F_IIE.Rdvm 3 F_IIE.Ccom", "Ftemp.SHEnsalDSRcomHEMiie", "Reflexo das Comissões nos DSRs da Interjornada"},
    {"28 F_IIE.Rdvm 7 F_IIE.CInsal", "F_IIE.Srechninsal", "Reflexo da Insalubridade na Interjornada"},
    {"28 F_IIE.Rdvm 7 F_IIE.CInsal", "Ftemp.SHEnsalDSRInsalHEMiie", "Reflexo da Insalubridade nos DSRs da Interjornada"},
    {"28 F_IIE.Rdvm 8 F_IIE.Cperic", "F_IIE.Srechnperic", "Reflexo da Periculosidade na Interjornada"},
    {"28 F_IIE.Rdvm 8 F_IIE.Cperic", "Ftemp.SHEnsalDSRPericHEMiie", "Reflexo da Periculosidade nos DSRs da Interjornada"},

    {"29 F_ISA.Rdvm", "F_ISA.Srechn", "Sobreaviso"},
    {"29 F_ISA.Rdvm", "F_ISA.SHEnsalDSR", "Reflexo do Sobreaviso nos DSRs"},
    {"29 F_ISA.Rdvm", "F_ISA.SHreflxs", "Reflexo do Sobreaviso nas demais verbas"},
    {"29 F_ISA.Rdvm 3 F_ISA.Ccom", "F_ISA.Srechncom", "Reflexo das Comissões no Sobreaviso"},
    {"29 F_ISA.Rdvm 3 F_ISA.Ccom", "Ftemp.SHEnsalDSRcomHEMisa", "Reflexo das Comissões nos DSRs do Sobreaviso"},
    {"29 F_ISA.Rdvm 7 F_ISA.CInsal", "F_ISA.Srechninsal", "Reflexo da Insalubridade no Sobreaviso"},
    {"29 F_ISA.Rdvm 7 F_ISA.CInsal", "Ftemp.SHEnsalDSRInsalHEMisa", "Reflexo da Insalubridade nos DSRs do Sobreaviso"},
    {"29 F_ISA.Rdvm 8 F_ISA.Cperic", "F_ISA.Srechnperic", "Reflexo da Periculosidade no Sobreaviso"},
    {"29 F_ISA.Rdvm 8 F_ISA.Cperic", "Ftemp.SHEnsalDSRPericHEMisa", "Reflexo da Periculosidade nos DSRs do Sobreaviso"},
};

// The user-defined items' grids, titled with their names: each item's own
// grid, its reflections unless they were merged, its weekly rests.
std::vector<Passo> passosDosItens(const TFormEV& ev)
{
    std::vector<Passo> passos;
    for (int k = 14; k <= 24 && k < ev.Chverbas.count(); ++k) {
        const std::string j = janelaDoItem(k), item = std::to_string(k), nome = ev.Chverbas.items()[k];
        passos.push_back({item, j + ".Sprin", core::ToUpper(nome)});
        passos.push_back({item + " !" + j + ".Cmesferias", "Form_VResc.SNV" + std::to_string(k - 14),
                          core::ToUpper("REFLEXO - " + nome + " NAS DEMAIS VERBAS"), j + ".CMedia"});
        passos.push_back({item, j + ".Sdsr", core::ToUpper("REFLEXO - " + nome + " NOS DSRs")});
    }
    return passos;
}

// The overtime sheets of user-defined items 16 to 24, titled with their names.
std::vector<Passo> passosDasHorasExtras(const TFormEV& ev)
{
    std::vector<Passo> passos;
    for (int k = 16; k <= 24 && k < ev.Chverbas.count(); ++k) {
        const std::string j = janelaDoItem(k);
        passos.push_back({"10 " + std::to_string(k) + " " + j + ".CheckHE " + j + ".CVisuAnexo",
                          "FReflexHE.SreflexHE" + (k == 16 ? std::string() : std::to_string(k - 16)),
                          ev.Chverbas.items()[k]});
    }
    return passos;
}

// Every grid of the pass, in its order.
std::vector<Passo> passosDosJuros(const TFormEV& ev)
{
    std::vector<Passo> passos(std::begin(kAntes), std::end(kAntes));
    for (Passo& p : passosDosItens(ev)) passos.push_back(std::move(p));
    passos.insert(passos.end(), std::begin(kDepois), std::end(kDepois));
    for (Passo& p : passosDasHorasExtras(ev)) passos.push_back(std::move(p));
    passos.insert(passos.end(), std::begin(kNoturnoEIntervalos), std::end(kNoturnoEIntervalos));
    return passos;
}

// Component `nome` ("window.component") of kind T, or nullptr when the
// window or the component is not there.
template <class T>
T* achar(const App& app, const std::string& nome)
{
    const std::size_t ponto = nome.find('.');
    const std::string janela = nome.substr(0, ponto);
    if (ponto == std::string::npos || !app.created(janela)) return nullptr;
    return dynamic_cast<T*>(app.window(janela).findComponent(nome.substr(ponto + 1)));
}

bool ligado(const App& app, const std::string& nome)
{
    if (const auto* c = achar<forms::CheckBox>(app, nome)) return c->checked();
    if (const auto* r = achar<forms::RadioButton>(app, nome)) return r->checked();
    return false;
}

// The month each row of a pass's grid falls due: its key, or for a grid
// with vacation owed at the dismissal the month the sheet gives
// (calc::mesesDeVencimento). Index r is row r.
std::vector<std::string> vencimentosDaGrade(const App& app, const Passo& p, const core::Grid& g,
                                            const std::string& demissao)
{
    if (!p.mediaDasFerias.empty()) return calc::mesesDeVencimento(g, demissao, !ligado(app, p.mediaDasFerias));
    std::vector<std::string> chaves{std::string()};
    for (int r = 1; r < g.rowCount(); ++r) chaves.push_back(g.cell(0, r));
    return chaves;
}

bool abre(const App& app, const std::string& portao)
{
    std::istringstream condicoes(portao);
    std::string c;
    while (condicoes >> c) {
        int item = 0;
        if (core::TryStrToInt(c, item)) {
            if (!itemMarcado(app, item)) return false;
        } else if (c == "noturnas") {
            if (!horasNoturnasNoResumo(app)) return false;
        } else if (c[0] == '!' ? ligado(app, c.substr(1)) : !ligado(app, c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

namespace lancamento {

core::Date dataDoCampo(const forms::Edit& campo, const std::string& nome)
{
    const std::optional<core::Date> d = TFjuros::lerData(core::limpadata(core::trim(campo.text())));
    if (!d)
        throw core::ComputeError("Verifique a " + nome + ": \"" + core::trim(campo.text()) +
                                 "\" não é uma data válida.");
    return *d;
}

PeriodoDosJuros periodoDosJuros(const App& app)
{
    const TFormEV& ev = FormEV(app);
    PeriodoDosJuros p;
    p.distribuicao = dataDoCampo(ev.Mdistribuicao, kDistribuicao);
    p.atual = dataDoCampo(ev.dtaatual, kAtualizacao);
    tributos::conferirPeriodo(p.distribuicao, p.atual, kDistribuicao, "Atualizar até");
    return p;
}

long double jurosDoAjuizamento(TFFim& f)
{
    const PeriodoDosJuros p = periodoDosJuros(f.app());
    return RP(ft("r", tributos::soma3(Fjuros(f.app()).tabela(f.devedor()), p.distribuicao, p.atual)));
}

namespace {

// A start date of a damages item, read, and not after the update date.
core::Date inicioDosDanos(const App& app, const forms::Edit& campo, const std::string& nome)
{
    const core::Date inicio = dataDoCampo(campo, nome);
    const core::Date atual = dataDoCampo(FormEV(app).dtaatual, kAtualizacao);
    tributos::conferirPeriodo(inicio, atual, nome, "Atualizar até");
    return inicio;
}

}  // namespace

core::Date inicioDaCorrecao(const App& app, const TDanos& danos)
{
    return inicioDosDanos(app, danos.dtadanoscorr,
                          "Data inicial p/ contagem de correção monetária de \"" + danos.EIndnome.text() + "\"");
}

core::Date inicioDosJuros(const App& app, const TDanos& danos)
{
    return inicioDosDanos(app, danos.Edanosjuros,
                          "Data inicial p/ contagem dos juros de \"" + danos.EIndnome.text() + "\"");
}

void conferirDanos(const App& app, const TDanos& danos)
{
    if (lerCampo(danos.Edanos) == 0) return;
    if (danos.Cdanoscorrecao.checked()) inicioDaCorrecao(app, danos);
    if (!danos.Rnjurosdanos.checked() && !danos.RPercenUsudanos.checked()) inicioDosJuros(app, danos);
}

}  // namespace lancamento

char TFFim::devedor() const { return Rfp.checked() ? 'f' : 'e'; }

bool TFFim::jurosJudiciais() const
{
    return FormEV(app()).metodoJudicial() && (RcalAut.checked() || Rjurmensal.checked());
}

core::AtualizacoesJudiciais& TFFim::atualizacoes(bool fazenda)
{
    std::shared_ptr<core::AtualizacoesJudiciais>& a = atualizacoesJudiciais[fazenda ? 1 : 0];
    if (!a) a = Form12(app()).atualizacoesJudiciais(fazenda);
    return *a;
}

long double TFFim::percentualJudicial(core::Date vencimento) { return percentualJudicial(vencimento, Rfp.checked()); }

long double TFFim::percentualJudicial(core::Date vencimento, bool fazenda)
{
    const PeriodoDosJuros p = periodoDosJuros(app());
    return atualizacoes(fazenda)(vencimento, p.atual).juros() * 100;
}

namespace {

// The method's interest as a percentage cell: up to six decimals, so that
// the interest read back from the cell is the method's to the cent.
std::string percentualEscrito(long double p) { return core::formatFloat("#,##0.00####", p); }

}  // namespace

void TFFim::sbtnjuros()
{
    TFjuros& juros = Fjuros(app());
    juros.novaLeitura();
    atualizacoesJudiciais = {};
    if (jurosJudiciais()) {
        // The interest of an amount due on the filing date: the legal rate
        // from 30/08/2024 (the SELIC before it is in the correction).
        const PeriodoDosJuros p = periodoDosJuros(app());
        EJuros.setText(ft("r", percentualJudicial(p.distribuicao)));
        return;
    }
    if (RcalAut.checked() || Rjurmensal.checked()) {
        EJuros.setText(ft("r", jurosDoAjuizamento(*this)));
        return;
    }
    // No interest item uses the percentage then: what cannot be worked out
    // does not stop the run.
    const TFormEV& ev = FormEV(app());
    try {
        EJuros.setText(juros.soma3(ev.Mdistribuicao.text(), ev.dtaatual.text(), devedor()));
    } catch (const core::Error&) {
        EJuros.setText("0");
    }
}

void TFFim::jurosdec(core::Grid& sprx, bool opsn, const std::string& nome,
                     const std::vector<std::string>* vencimentos)
{
    if (!opsn || sprx.rowCount() <= 1) return;
    const TFormEV& ev = FormEV(app());
    tributos::IncidenciaDosJuros inc;
    if (nome == "xpassax") {
        inc.valor = ev.Cdsrcalc.checked();
        inc.fgts = ev.Cfgts.checked();
    } else {
        // A title the incidence table lacks takes its row 1, as its taxes did.
        const core::Grid& sinc = Finc(app()).Sinc;
        const int linha = tributos::primeiraLinhaPorTitulo(sinc, nome, 1);
        inc.valor = sinc.cell(4, linha) == "Sim";
        inc.fgts = sinc.cell(1, linha) == "Sim";
    }
    const PeriodoDosJuros periodo = periodoDosJuros(app());
    const bool judiciais = jurosJudiciais();
    const tributos::TabelaDeJuros* tabela = judiciais ? nullptr : &Fjuros(app()).tabela(devedor());
    const bool epocaPropria = ev.epocaPropria();
    const tributos::SomaDosJuros soma = tributos::jurosdec(sprx, inc, [&](int r) {
        // The month the row falls due: its key, or the one its sheet gives.
        const std::string& chave = vencimentos && static_cast<std::size_t>(r) < vencimentos->size()
                                       ? (*vencimentos)[static_cast<std::size_t>(r)]
                                       : sprx.cell(0, r);
        core::Date inicio;
        if (!tributos::inicioDaLinha(chave, inicio))
            throw core::ComputeError(std::string(judiciais ? "Os juros" : "Os juros decrescentes") +
                                     " não podem ser calculados: a data \"" + sprx.cell(0, r) + "\" da linha " +
                                     std::to_string(r) + " de \"" +
                                     (nome == "xpassax" ? std::string("Indenização dos DSRs") : nome) +
                                     "\" não é uma data válida.");
        // The method: from the due date of the row's amount, as its
        // correction runs (core::vencimentoDaChave).
        if (judiciais) return percentualEscrito(percentualJudicial(core::vencimentoDaChave(chave, epocaPropria)));
        return ft("r", tributos::soma4(*tabela, inicio, periodo.atual, periodo.distribuicao));
    });
    Ejdec.setText(ft("r", RP(Ejdec.text()) + soma.valor));
    Ejfgts.setText(ft("r", RP(Ejfgts.text()) + soma.fgts));
    if (nome == tributos::kTituloDaEvolucao) jurosFgtsDaEvolucao += RP(ft("r", soma.fgts));
}

void TFFim::jurosDecrescentes()
{
    Ejdec.setText("0");
    Ejfgts.setText("0");
    jurosFgtsDaEvolucao = 0;
    const TFormEV& ev = FormEV(app());
    const std::vector<Passo> passos = passosDosJuros(ev);
    const bool porLinha = Rjurmensal.checked() || jurosJudiciais();
    const std::string demissao = core::DateToStr(ev.demissao());
    for (const Passo& p : passos) {
        if (!abre(app(), p.portao)) continue;
        forms::StringGrid* g = achar<forms::StringGrid>(app(), p.grade);
        if (!g) continue;
        const std::vector<std::string> vencimentos = vencimentosDaGrade(app(), p, *g, demissao);
        jurosdec(*g, porLinha, p.titulo, &vencimentos);
    }
}

namespace {

// The factor column of a rubric grid: the first one titled "Correção" or
// "Índice de correção", with the value it corrects before it and the
// corrected value after it; -1 when the grid has none.
int colunaDaCorrecao(const core::Grid& g)
{
    for (int c = 1; c + 1 < g.colCount(); ++c)
        if (g.cell(c, 0) == "Correção" || g.cell(c, 0) == "Índice de correção") return c;
    return -1;
}

// Every row of g with a month corrected again: its factor from the month
// chaves gives it (its key, or the month it falls due) and the value beside
// it times that factor, each written and read back as the sheets chain
// their columns. Every factor is worked out before a cell changes.
void corrigirGrade(core::Grid& g, const std::vector<std::string>& chaves,
                   const std::function<long double(const std::string&)>& fator)
{
    const int c = colunaDaCorrecao(g);
    if (c < 0) return;
    std::vector<std::optional<std::string>> fatores(static_cast<std::size_t>(g.rowCount()));
    for (int r = 1; r < g.rowCount(); ++r) {
        // A row without a month (a totals row, a vacation month the salary
        // history marks "Férias" with its value taken out) keeps its cells.
        const std::string& chave = chaves[static_cast<std::size_t>(r)];
        if (core::cck(chave)) fatores[static_cast<std::size_t>(r)] = ft("i", fator(chave));
    }
    core::Grid::Batch batch(g);
    for (int r = 1; r < g.rowCount(); ++r) {
        const std::optional<std::string>& f = fatores[static_cast<std::size_t>(r)];
        if (!f) continue;
        g.setCell(c, r, *f);
        g.setCell(c + 1, r, ft("r", RP(g.cell(c - 1, r)) * RP(*f)));
    }
}

}  // namespace

void TFFim::corrigirPeloDevedor()
{
    // Under the method the debtor decides the factors: the grids are
    // brought to the debtor chosen now, whichever the claims were computed
    // for (a second run after the choice was taken back included).
    if (FormEV(app()).metodoJudicial()) corrigirGrades();
}

void TFFim::corrigirGrades()
{
    const TFormEV& ev = FormEV(app());
    TForm12& tabelas = Form12(app());
    const std::string atual = core::DateToStr(ev.dataAtual());
    const std::string demissao = core::DateToStr(ev.demissao());
    auto fator = [&](const std::string& chave) { return tabelas.dvein(chave, atual); };
    for (const Passo& p : passosDosJuros(ev)) {
        if (!abre(app(), p.portao)) continue;
        forms::StringGrid* g = achar<forms::StringGrid>(app(), p.grade);
        if (!g || g->rowCount() <= 1) continue;
        corrigirGrade(*g, vencimentosDaGrade(app(), p, *g, demissao), fator);
    }
}

void TFFim::danosjuros(TDanos& danos)
{
    if (danos.RPercenUsudanos.checked()) {
        danos.EJurosdanos.setText(danos.EPercenUsodanos.text());
        return;
    }
    const core::Date inicio = inicioDosJuros(app(), danos);
    if (FormEV(app()).metodoJudicial()) {
        // The method's interest from the start date typed for it, by the
        // item's own debtor.
        danos.EJurosdanos.setText(percentualEscrito(percentualJudicial(inicio, danos.Rpfd.checked())));
        return;
    }
    const core::Date atual = FormEV(app()).dataAtual();
    const tributos::TabelaDeJuros& tabela = Fjuros(app()).tabela(danos.Rpfd.checked() ? 'f' : 'e');
    danos.EJurosdanos.setText(ft("r", tributos::soma3(tabela, inicio, atual)));
}

}  // namespace calvora
