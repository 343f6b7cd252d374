// The finalisation driver over a recording fake: which routines each pass
// calls, with which grids, columns and titles, under which gates, and the
// progress values between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "report/finalisation.h"

using namespace calvora;

namespace {

// Records the finalisation driver's traffic. The query overrides answer from the public sets and
// map a test fills in. Progress values and calls are appended to one log, in the order the driver
// issues them. Tests compare that log to expected strings.
class Gravador : public PassosDaFinalizacao {
public:
    // Item numbers that count as claimed. Every other number answers false.
    std::set<int> itens;
    // marcado joins the window and component with a dot and looks up the result, so "FFim" and
    // "Cjam" match only the exact entry "FFim.Cjam".
    std::set<std::string> marcas;  // "Janela.Componente"
    // Grids the driver may read and write. Tests read them back after a run to see what the driver
    // changed in their cells.
    std::map<std::string, core::Grid> grades;
    // Each entry is either "progresso n" or a call's texto(), so expected lines must match that
    // text character for character.
    std::vector<std::string> log;

    bool item(int k) const override { return itens.count(k) > 0; }
    bool marcado(const std::string& janela, const std::string& componente) const override
    {
        return marcas.count(janela + "." + componente) > 0;
    }
    core::Grid* grade(const std::string& nome) override
    {
        // Hands back a pointer into the map's own element, so the driver's edits land in grades.
        // std::map keeps element addresses stable across inserts. A name not in the map gives
        // nullptr.
        const auto it = grades.find(nome);
        return it == grades.end() ? nullptr : &it->second;
    }
    // The title the driver gets for a user item's window, for example "Item de FVNovas3" in the
    // overtime-reflex title checked below.
    std::string legenda(const std::string& janela) const override { return "Item de " + janela; }
    void progresso(int n) override { log.push_back("progresso " + std::to_string(n)); }
    void chamar(const Chamada& c) override { log.push_back(c.texto()); }

    // The salary history with n columns.
    void evolucao(int n) { grades["FormEV.ST1"] = core::Grid(n, 3); }
    // Clears the log first, so a second run on the same fake returns only its own traffic. Items,
    // marks and grids set before the run stay, including cells the previous run rewrote.
    std::vector<std::string> rodar()
    {
        log.clear();
        executarPasses(*this, true);
        return log;
    }
};

// Exact whole-line match, with no trimming or prefix matching.
bool tem(const std::vector<std::string>& log, const std::string& linha)
{
    return std::find(log.begin(), log.end(), linha) != log.end();
}

// rfind from position 0 succeeds only at the start, so this is a starts-with test. The prefix
// "fii(" does not match "fii2(...", which lets tests tell the two fillers apart.
bool temPrefixo(const std::vector<std::string>& log, const std::string& prefixo)
{
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(prefixo, 0) == 0; });
}

// Every line is in the log.
void contem(const std::vector<std::string>& log, std::initializer_list<std::string> linhas)
{
    // Streams the missing line into the failure message, so each absent line is named.
    for (const std::string& l : linhas) EXPECT_TRUE(tem(log, l)) << l;
}

// The position of a line in the log (fails the test when it is missing).
std::size_t em(const std::vector<std::string>& log, const std::string& linha)
{
    // When the line is absent, the EXPECT fails and the returned position is log.size(), past
    // every real entry.
    const auto it = std::find(log.begin(), log.end(), linha);
    EXPECT_NE(it, log.end()) << linha;
    return static_cast<std::size_t>(it - log.begin());
}

// The expected line for user item k. Item 14 uses window "FVNovas" and each later item uses
// "FVNovas" plus k-14. For example, k=16 gives
// "calcV2(FVNovas2.Sprin,Form_VResc.SNV2,FVNovas2.Sdsr,FVNovas2.ST1,FVNovas2.Soutras,16,nao,...)".
// k=14 still uses SNV0. The default passes ten "nao" options.
std::string calcV2(int k, const std::string& opcoes = "nao,nao,nao,nao,nao,nao,nao,nao,nao,nao")
{
    const std::string j = k == 14 ? "FVNovas" : "FVNovas" + std::to_string(k - 14);
    return "calcV2(" + j + ".Sprin,Form_VResc.SNV" + std::to_string(k - 14) + "," + j + ".Sdsr," + j + ".ST1," + j +
           ".Soutras," + std::to_string(k) + "," + opcoes + ")";
}

}  // namespace

// With nothing claimed and no box ticked, the full log is fixed. It holds the setup calls, the
// salary-history posting, a run of progress values, one calcV2 per user item 14 to 24, and the
// three summary routines at the end.
TEST(FinalisationPasses, NoClaimTickedStillWalksTheFixedPasses)
{
    Gravador g;
    // A salary history 2 columns wide. The next test shows this width yields columns 1,3 for fii
    // and 3,4 for somagrid.
    g.evolucao(2);
    std::vector<std::string> esperado = {
        "progresso 0",
        "reiniciarBases()",
        "corrigirPeloDevedor()",
        "fii(Ftemp.ST1print,1,3,\"Evolução Salarial\")",
        "somagrid(Ftemp.ST1print,3,4,1)",
        "progresso 5",
        "progresso 10",
        "progresso 17",
        "progresso 18",
        "progresso 20",
        "progresso 25",
        "progresso 30",
    };
    // Eleven user items. Progress 35 falls between item 19 and item 20, that is, after the sixth
    // calcV2.
    for (int k = 14; k <= 24; ++k) {
        esperado.push_back(calcV2(k));
        if (k == 19) esperado.push_back("progresso 35");
    }
    // After the user items come the remaining progress values up to 100, then the default summary,
    // printing and its companion.
    for (const char* p : {"progresso 40", "progresso 50", "progresso 60", "progresso 70", "progresso 80",
                          "progresso 90", "progresso 95", "progresso 100", "resumoxcd()", "impxcd()", "impqxcd()"})
        esperado.push_back(p);
    EXPECT_EQ(g.rodar(), esperado);

    // The summaries by their boxes: none, and the user summaries with the
    // layout of this calculation or of the layout window.
    g.marcas = {"FFim.Cexresumo", "FFim.Cexmeuresumo1", "FFim.Cusar1", "FFim.Cexmeuresumo2", "FFim.Cjam"};
    // This run keeps the 2-column history and adds only these marks. With Cexresumo ticked, the
    // plain summary routine is gone. Each user summary reads its layout from FFim.ST1 when its
    // "usar" box is ticked, or from Fmeuresumo otherwise. The finalfgts pair also appears, with
    // Stfgts first and both before progresso 100.
    const std::vector<std::string> log = g.rodar();
    EXPECT_FALSE(tem(log, "resumoxcd()"));
    EXPECT_TRUE(tem(log, "meuresumoxcd(FFim.Stmeuresumo1,FFim.ST1)"));
    EXPECT_TRUE(tem(log, "meuresumoxcd(FFim.stmeuresumo2,Fmeuresumo.ST2)"));
    EXPECT_LT(em(log, "finalfgts(FFim.Stevfgts)"), em(log, "progresso 100"));
    EXPECT_LT(em(log, "finalfgts(FFim.Stfgts)"), em(log, "finalfgts(FFim.Stevfgts)"));
}

// The salary history's width picks the posting columns. The cases are 2 columns giving fii 1,3 and
// somagrid 3,4; 3 columns giving 3,5 and 5,6; 4 columns giving 4,6 and 6,7. In every case the
// total starts at fii's last column.
TEST(FinalisationPasses, SalaryHistoryColumnsFollowItsWidth)
{
    struct Caso {
        int colunas;
        const char* fii;
        const char* soma;
    };
    for (const Caso& c : {Caso{2, "fii(Ftemp.ST1print,1,3,\"Evolução Salarial\")", "somagrid(Ftemp.ST1print,3,4,1)"},
                          Caso{3, "fii(Ftemp.ST1print,3,5,\"Evolução Salarial\")", "somagrid(Ftemp.ST1print,5,6,1)"},
                          Caso{4, "fii(Ftemp.ST1print,4,6,\"Evolução Salarial\")", "somagrid(Ftemp.ST1print,6,7,1)"}}) {
        // A fresh fake per case, so no marks or grids carry over between widths.
        Gravador g;
        g.evolucao(c.colunas);
        const std::vector<std::string> log = g.rodar();
        // Indices 3 and 4 follow progresso 0, reiniciarBases and corrigirPeloDevedor, which open
        // every run as the first test shows.
        EXPECT_EQ(log[3], c.fii) << c.colunas;
        EXPECT_EQ(log[4], c.soma) << c.colunas;
    }
}

// The three rest-day boxes start the calculation and its postings. VComdsrs runs only once CdsrsDV
// is also ticked. Its sim,sim,nao,sim arguments come from these four ticked boxes.
TEST(FinalisationPasses, RestDayIndemnityReflectionOnlyWhenAsked)
{
    Gravador g;
    g.evolucao(2);
    g.marcas = {"FormEV.Cdsrcalc", "FormEV.Cdsrap", "FormEV.Cdsrfer"};
    std::vector<std::string> log = g.rodar();
    EXPECT_TRUE(tem(log, "dsrcalcxpos()"));
    EXPECT_TRUE(tem(log, "fiidsr(Ftemp.Sprintx,7,9,\"\")"));
    EXPECT_FALSE(temPrefixo(log, "VComdsrs("));
    EXPECT_TRUE(tem(log, "fiidsr(Ftemp.Stdsrs,2,4,\"\")"));
    EXPECT_TRUE(tem(log, "somagrid(Ftemp.Stdsrs,4,5,1)"));

    // The notice box goes in as both the notice and the balance switch.
    g.marcas.insert("FormEV.CdsrsDV");
    log = g.rodar();
    // With CdsrsDV added, VComdsrs must come before the Stdsrs posting that reads its grid.
    EXPECT_LT(em(log, "VComdsrs(Ftemp.Stdsrs,Ftemp.Sprintx,sim,sim,nao,sim)"), em(log, "fiidsr(Ftemp.Stdsrs,2,4,\"\")"));
}

// Several monthly claims in one run, checked by exact lines and by their order.
TEST(FinalisationPasses, MonthlyClaimsByTheirTable)
{
    Gravador g;
    g.evolucao(2);
    g.itens = {3, 4, 7};
    g.marcas = {"Form_comissoes.Ropcomissao", "Form_comissoes.Czeradsr", "Form_DescInd.CheckBox4",
                "Form_Insal.Cmesferias", "Form_Insal.cvldsrpg", "Form_Insal.CheckBox3"};
    std::vector<std::string> log = g.rodar();

    // Unhealthy work merged into the month of payment: its reflections are
    // neither posted nor totalled on their own.
    const std::vector<std::string> insal = {
        "fiisemfgts(Form_Insal.Sprin,5,7,\"Adicional de Insalubridade\")",
        "fii2semfgts(Form_Insal.STvresc,4,6,\"Reflexo do Adicional de Insalubridade nas demais verbas\")",
        "fii3(Form_Insal.STvresc,Form_Insal.Sprin,1,\"Adicional de Insalubridade\")",
        "fiiNverbasomafgts(Form_Insal.Sprin,8)",
        "somagrid(Form_Insal.Sprin,7,8,1)"};
    // Compares the five unhealthy-work lines as a contiguous slice. ASSERT_LT stops the test
    // before log[i + size] could read past the end.
    const std::size_t i = em(log, insal[0]);
    ASSERT_LT(i + insal.size(), log.size());
    EXPECT_EQ(std::vector<std::string>(log.begin() + i, log.begin() + i + insal.size()), insal);
    EXPECT_EQ(log[i + insal.size()], "fiisemfgts(Ftemp.Sprin,5,7,\"Comissões\")");

    // Commissions by percentage, then the undue deductions with their
    // reflection grid built first, the notice box twice.
    EXPECT_TRUE(tem(log, "DSRcal2(Ftemp.Sprin,Ftemp.StInsalDSR,Form_comissoes.SdsrPago,3,sim,\"Comissões\")"));
    EXPECT_TRUE(tem(log, "fiiNverbasomafgts(Ftemp.STvresc,7)"));
    EXPECT_TRUE(tem(log, "somagrid(Ftemp.Sprin,7,8,1)"));
    // The undue deductions are posted before VCom builds Form_VResc.STdescind from them.
    EXPECT_LT(em(log, "fiisemfgts(Form_DescInd.Sprin,1,3,\"Descontos Indevidos\")"),
              em(log, "VCom(Form_VResc.STdescind,Form_DescInd.Sprin,Form_DescInd.ST1,sim,sim,nao,nao)"));
    EXPECT_TRUE(tem(log, "somagrid(Form_VResc.STdescind,4,5,1)"));
    // The premium's rest-day reflex from the difference column, asked for
    // with "Refletir em DSR".
    EXPECT_TRUE(tem(log, "DSRcal2(Form_Insal.Sprin,Form_Insal.StInsalDSR,Form_Insal.SdsrPago,5,nao,\"Insalubridade\")"));

    // Commissions by typed values.
    g.marcas.erase("Form_comissoes.Ropcomissao");
    // Same items and other marks, with only the commission layout changed.
    log = g.rodar();
    contem(log, {"fiisemfgts(Ftemp.Sprin,3,5,\"Comissões\")",
                 "DSRcal2(Ftemp.Sprin,Ftemp.StInsalDSR,Form_comissoes.SdsrPago,1,sim,\"Comissões\")",
                 "fiiNverbasomafgts(Ftemp.Sprin,6)", "somagrid(Ftemp.Sprin,5,6,1)"});
    // The percentage-layout posting must be gone, not merely joined by the typed-values one.
    EXPECT_FALSE(tem(log, "fiisemfgts(Ftemp.Sprin,5,7,\"Comissões\")"));
}

// A monthly premium or salary difference owes no weekly-rest reflex unless
// its window's "Refletir em DSR" asks for it (Lei 605/49 art. 7 § 2):
// nothing is built, posted or totalled for it; the commissions keep
// theirs.
TEST(FinalisationPasses, MonthlyPremiumsReflectOnTheWeeklyRestOnlyWhenAsked)
{
    // Items 3, 5, 7 and 8 are claimed with no CheckBox3 ticked. Nothing under the three windows'
    // DSR grids may be calculated, posted or totalled. The commissions' own DSR reflection still
    // appears.
    Gravador g;
    g.evolucao(2);
    g.itens = {3, 5, 7, 8};
    const char* const janelas[] = {"Form_Insal", "Form_Peric", "Form_EquipSal"};
    std::vector<std::string> log = g.rodar();
    for (const char* j : janelas) {
        const std::string janela = j;
        EXPECT_FALSE(temPrefixo(log, "DSRcal2(" + janela)) << j;
        EXPECT_FALSE(temPrefixo(log, "DSRcal(" + janela)) << j;
        // Prefix checks on both DSR grid names cover fii, fii2 and somagrid, whatever their column
        // arguments.
        for (const char* rotina : {"fii(", "fii2(", "somagrid("}) {
            EXPECT_FALSE(temPrefixo(log, rotina + janela + ".StInsalDSR")) << j;
            EXPECT_FALSE(temPrefixo(log, rotina + janela + ".SEqsalDSR")) << j;
        }
    }
    EXPECT_TRUE(tem(log, "fii(Ftemp.StInsalDSR,7,9,\"Reflexo das Comissões nos DSRs\")"));

    // Ticking CheckBox3 on all three windows brings their reflexes back. Form_EquipSal goes
    // through DSRcal and SEqsalDSR instead of DSRcal2 and StInsalDSR.
    for (const char* j : janelas) g.marcas.insert(std::string(j) + ".CheckBox3");
    log = g.rodar();
    contem(log, {"DSRcal2(Form_Insal.Sprin,Form_Insal.StInsalDSR,Form_Insal.SdsrPago,3,nao,\"Insalubridade\")",
                 "DSRcal2(Form_Peric.Sprin,Form_Peric.StInsalDSR,Form_Peric.SdsrPago,3,nao,\"Periculosidade\")",
                 "DSRcal(Form_EquipSal.Sprin,Form_EquipSal.SEqsalDSR,3,\"Equiparação Salarial\")",
                 "fii(Form_Peric.StInsalDSR,7,9,\"Reflexo da Periculosidade nos DSRs\")",
                 "somagrid(Form_EquipSal.SEqsalDSR,7,8,1)"});
}

TEST(FinalisationPasses, ZeroCorrectedValueClearsTaxColumnsOnlyWhenWrittenAsMoney)
{
    Gravador g;
    g.evolucao(2);
    g.itens = {5, 6};
    // Grid(columns, rows) and setCell(column, row, value), matching evolucao's n-column grid.
    // Column 5 holds "0,00" on row 1 and "0" on row 2.
    core::Grid eq(9, 3);
    eq.setCell(5, 1, "0,00");
    eq.setCell(5, 2, "0");
    // The comma operator puts both setCell calls in one loop statement. Rows 1 and 2 get 12,00 in
    // column 7 and 3,00 in column 8.
    for (int r = 1; r <= 2; ++r) eq.setCell(7, r, "12,00"), eq.setCell(8, r, "3,00");
    g.grades["Form_EquipSal.Sprin"] = eq;
    core::Grid perdas(7, 2);
    perdas.setCell(3, 1, "0,00");
    perdas.setCell(5, 1, "9,00");
    perdas.setCell(6, 1, "1,00");
    g.grades["Form_PerdasSal.Sprin"] = perdas;
    // After the run, only row 1 loses its tax columns, because only "0,00" is written as money
    // there. Row 2's "0" leaves 12,00 and 3,00 in place. In Form_PerdasSal, "0,00" in column 3
    // clears columns 5 and 6.
    const std::vector<std::string> log = g.rodar();
    const core::Grid& e = g.grades["Form_EquipSal.Sprin"];
    EXPECT_EQ(e.cell(7, 1), "0,00");
    EXPECT_EQ(e.cell(8, 1), "0,00");
    EXPECT_EQ(e.cell(7, 2), "12,00");
    EXPECT_EQ(e.cell(8, 2), "3,00");
    EXPECT_EQ(g.grades["Form_PerdasSal.Sprin"].cell(5, 1), "0,00");
    EXPECT_EQ(g.grades["Form_PerdasSal.Sprin"].cell(6, 1), "0,00");
    // Progress 5 between the two claims, 10 after the second.
    EXPECT_LT(em(log, "somagrid(Form_EquipSal.STvresc,6,7,1)"), em(log, "progresso 5"));
    EXPECT_LT(em(log, "progresso 5"), em(log, "fiisemfgts(Form_PerdasSal.Sprin,1,3,\"Perdas Salariais\")"));
    EXPECT_LT(em(log, "somagrid(Form_VResc.STperdas,4,5,1)"), em(log, "progresso 10"));
    // The unhealthy work on the salary losses needs the premium claimed too.
    EXPECT_FALSE(temPrefixo(log, "fii(Form_PerdasSal.SInsalDif"));
}

// Items 9 and 7 are claimed, with CheckBox3 ticked on Form_Insal. The voucher grid is 13 columns
// wide with one value in row 1.
TEST(FinalisationPasses, TransportVoucherIsNotPostedAsAReflection)
{
    Gravador g;
    g.evolucao(2);
    g.itens = {9, 7};
    g.marcas = {"Form_Insal.CheckBox3"};
    g.grades["Form_ValeT.Sprin"] = core::Grid(13, 2);
    g.grades["Form_ValeT.Sprin"].setCell(1, 1, "13,50");
    const std::vector<std::string> log = g.rodar();
    EXPECT_TRUE(tem(log, "fii(Form_ValeT.Sprin,7,9,\"Vale Transporte\")"));
    EXPECT_FALSE(temPrefixo(log, "fii2(Form_ValeT.Sprin"));
    EXPECT_TRUE(tem(log, "somagrid(Form_ValeT.Sprin,9,10,1)"));
    // The rest-day reflexes get both fillers.
    EXPECT_LT(em(log, "fii2(Form_Insal.StInsalDSR,7,9,\"Reflexo da Insalubridade nos DSRs\")"),
              em(log, "fii(Form_Insal.StInsalDSR,7,9,\"Reflexo da Insalubridade nos DSRs\")"));
}

// Overtime (item 10 in the next test) is not claimed. The mode box F_HEs.Rdvucp and the two
// CheckHE boxes are ticked but must produce no overtime posting, no reflexos call and no progress
// 85.
TEST(FinalisationPasses, OvertimeUntickedRunsNoModeWhateverTheWindowShows)
{
    Gravador g;
    g.evolucao(2);
    g.itens = {16, 3};
    g.marcas = {"F_HEs.Rdvucp", "FVNovas2.CheckHE", "Form_comissoes.CheckHE"};
    const std::vector<std::string> log = g.rodar();
    EXPECT_FALSE(temPrefixo(log, "fii(Ftemp.Srechn,"));
    EXPECT_FALSE(temPrefixo(log, "reflexos("));
    EXPECT_FALSE(tem(log, "progresso 85"));
    // The "after" values stand whether or not a mode ran.
    for (const char* p : {"progresso 50", "progresso 60", "progresso 70", "progresso 80", "progresso 90"})
        EXPECT_TRUE(tem(log, p)) << p;
}

// Weekly mode (Rcart44) with item 10 and commission reflexes. Its block is checked as one
// contiguous slice with no night-hour grids, even with CdemoHN ticked. Progress 75 sits between
// the overtime totals and the commission totals.
TEST(FinalisationPasses, WeeklyModeHasNoNightGridsAndSetsProgressBeforeThePremiumTotals)
{
    Gravador g;
    g.evolucao(2);
    g.itens = {10, 3};
    g.marcas = {"F_HEs.Rcart44", "Form_comissoes.CheckHE", "F_HEs.CdemoHN"};
    const std::vector<std::string> log = g.rodar();
    const std::vector<std::string> semanal = {
        "fii(FHEsemanal.Srechn,7,9,\"Horas Extras\")",
        "fii(FHEsemanal.SHEnsalDSR,7,9,\"Reflexo das Horas Extras nos DSRs\")",
        "fii2(FHEsemanal.SHreflxs,6,8,\"Reflexo das Horas Extras nas demais verbas\")",
        "fii(FHEsemanal.Srechncom,7,9,\"Reflexo das Comissões nas Horas Extras\")",
        "fii(FHEsemanal.SHEnsalDSRCom,7,9,\"Reflexo das Comissões nos DSRs das Horas Extras\")",
        "somagrid(FHEsemanal.Srechn,9,10,1)",
        "somagrid(FHEsemanal.SHEnsalDSR,9,10,1)",
        "somagrid(FHEsemanal.SHreflxs,8,9,1)",
        "progresso 75",
        "somagrid(FHEsemanal.Srechncom,9,10,1)",
        "somagrid(FHEsemanal.SHEnsalDSRCom,9,10,1)",
        "progresso 80"};
    const std::size_t i = em(log, semanal[0]);
    ASSERT_LE(i + semanal.size(), log.size());
    EXPECT_EQ(std::vector<std::string>(log.begin() + i, log.begin() + i + semanal.size()), semanal);
    EXPECT_FALSE(temPrefixo(log, "fii(Ftemp.Srechn"));

    // The daily-totals mode with its night grids: the middle value before
    // the totals.
    g.marcas = {"F_HEs.Rdqtd"};
    const std::vector<std::string> diario = g.rodar();
    EXPECT_LT(em(diario, "fii2(FTotDir.SHreflxsn,6,8,\"Reflexo das Horas Extras Noturnas nas demais verbas\")"),
              em(diario, "progresso 45"));
    EXPECT_LT(em(diario, "progresso 45"), em(diario, "somagrid(FTotDir.Srechn,9,10,1)"));
    EXPECT_LT(em(diario, "somagrid(FTotDir.SHreflxsn,8,9,1)"), em(diario, "progresso 50"));
}

TEST(FinalisationPasses, UserItemsOvertimeReflexWithTheirCurrentName)
{
    Gravador g;
    g.evolucao(2);
    // Item 17 maps to window FVNovas3, as in calcV2 (17-14=3). Item 18 maps to FVNovas4, which has
    // no CheckHE ticked.
    g.itens = {10, 17, 18};
    g.marcas = {"F_HEs.Rdvm", "FVNovas3.CheckHE", "FVNovas3.CIinss", "FVNovas3.Chnegativas"};
    const std::vector<std::string> log = g.rodar();
    // The title embeds legenda's "Item de FVNovas3". The reflexos and fiiNV lines carry it in
    // quotes.
    const std::string titulo = "\"REFLEXO DAS HORAS EXTRAS - Item de FVNovas3\"";
    EXPECT_TRUE(tem(log, "reflexos(FVNovas3.Sprin,FVNovas3.SValRHE,FReflexHE.SreflexHE1,sim,nao,sim," + titulo +
                             ",\"devimpx\")"));
    EXPECT_TRUE(tem(log, "fiiNV(FReflexHE.SreflexHE1,7,9,nao,sim,nao," + titulo + ")"));
    EXPECT_TRUE(tem(log, "somagrid(FReflexHE.SreflexHE1,9,10,1)"));
    // Item 18 is claimed without "Refletir em Horas Extras".
    EXPECT_FALSE(temPrefixo(log, "reflexos(FVNovas4"));
    EXPECT_LT(em(log, "progresso 85"), em(log, "progresso 90"));
}

TEST(FinalisationPasses, NightPremiumAndIntervalsWithTheirPremiumPairs)
{
    Gravador g;
    g.evolucao(2);
    // Items 25 and 27 with item 7 claimed, so each gets its unhealthy-work pair. F_III.Ccom is
    // ticked, but commissions (item 3) are not claimed.
    g.itens = {25, 27, 7};
    g.marcas = {"FADnoturno.CInsal", "F_III.CInsal", "F_III.Ccom"};
    const std::vector<std::string> log = g.rodar();
    contem(log, {"fii(FADnoturno.Srechnt,8,10,\"Adicional Noturno\")",
                 "fii(Ftemp.SHEnsalDSRInsalHEMuad,7,9,\"Reflexo da Insalubridade nos DSRs das Horas Extras\")",
                 "somagrid(FADnoturno.Srechnt,10,11,1)",
                 "fii(F_III.Srechninsal,7,9,\"Reflexo da Insalubridade nas Horas Extras\")",
                 "somagrid(Ftemp.SHEnsalDSRInsalHEMiii,9,10,1)"});
    // Commissions are not claimed: no pair for them.
    EXPECT_FALSE(temPrefixo(log, "fii(F_III.Srechncom"));

    // The intrajornada's sheets post only each month's pay (from
    // 11/11/2017 it is an indemnity); its reflexes are pay already.
    g.itens = {26, 7};
    g.marcas = {"F_IIJ.CInsal"};
    const std::vector<std::string> intra = g.rodar();
    contem(intra, {"fiiIntrajornada(F_IIJ.Srechn,7,9,\"Intrajornada\")",
                   "fii(F_IIJ.SHEnsalDSR,7,9,\"Reflexo da Intrajornada nos DSRs\")",
                   "fii2(F_IIJ.SHreflxs,6,8,\"Reflexo da Intrajornada nas demais verbas\")",
                   "fiiIntrajornada(F_IIJ.Srechninsal,7,9,\"Reflexo da Insalubridade nas Horas Extras\")",
                   "fii(Ftemp.SHEnsalDSRInsalHEMiij,7,9,\"Reflexo da Insalubridade nos DSRs das Horas Extras\")"});
    // Checks that the main grid is not also posted through plain fii.
    EXPECT_FALSE(temPrefixo(intra, "fii(F_IIJ.Srechn,"));
}

// Items 11 and 12 with Cinssacrescimo ticked. The declared-base grid is 9 columns by 3 rows, and
// the employer grid is 5 by 3.
TEST(FinalisationPasses, InssPostsDeclaredBasesAndFillsBlankEmployerBases)
{
    Gravador g;
    g.evolucao(2);
    g.itens = {11, 12};
    g.marcas = {"Form1_INSS.Cinssacrescimo"};
    g.grades["Form1_INSS.Sprin"] = core::Grid(9, 3);
    core::Grid reclamada(5, 3);
    // A cell holding only spaces counts as blank and is filled with "0,00". Row 2's "5,00" is
    // kept.
    reclamada.setCell(1, 1, "  ");
    reclamada.setCell(1, 2, "5,00");
    g.grades["Form1_INSS.Sreclamada"] = reclamada;
    const std::vector<std::string> log = g.rodar();
    EXPECT_LT(em(log, "devinss(Form1_INSS.Sinssacrescimo,Form1_INSS.Sprin_ferias,3,2)"),
              em(log, "aliquotax(Form1_INSS.Sprin)"));
    EXPECT_TRUE(tem(log, "devinss(Form1_INSS.Sinssacrescimo,Form1_INSS.Sprin_decterc,2,1)"));
    EXPECT_EQ(g.grades["Form1_INSS.Sreclamada"].cell(1, 1), "0,00");
    EXPECT_EQ(g.grades["Form1_INSS.Sreclamada"].cell(1, 2), "5,00");
    EXPECT_TRUE(tem(log, "somagrid(Form1_INSS.Sprin_ferias,8,1,1)"));
    // The FIRRF total with -1 as its second column argument runs only after sbtn1().
    EXPECT_LT(em(log, "sbtn1()"), em(log, "somagrid(FIRRF.STcomp,8,-1,1)"));
    EXPECT_TRUE(tem(log, "somagrid(FIRRF.STfrb1127,3,4,1)"));
}

// pedirParaSalvar is true for {"nao"} and {"nao","sim"}. The match is exact: "Nao", "nao " and ""
// all give false, as do {"sim"} and an empty list.
TEST(FinalisationPasses, SavePromptOnlyForExactlyNao)
{
    EXPECT_TRUE(pedirParaSalvar({"nao"}));
    EXPECT_TRUE(pedirParaSalvar({"nao", "sim"}));
    for (const std::vector<std::string>& l : std::vector<std::vector<std::string>>{{}, {"sim"}, {"Nao"}, {"nao "}, {""}})
        EXPECT_FALSE(pedirParaSalvar(l));
}
