// The monthly incidence fillers and the posting of bases, on hand-made
// sheets: which row of the incidence table decides, the three incidence
// cells, the posting by month into the INSS, employer and IRRF grids and
// into the JAM table, the totals row and the compacting of a JAM table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/grid.h"
#include "taxes/incidence.h"
#include "taxes/posting_calc.h"

using namespace tributos;

namespace {

// A monthly sheet of 9 columns: month, value, paid, difference (n - 6),
// factor, corrected (n - 4), FGTS, INSS, IRRF.
core::Grid folha(const std::vector<std::vector<std::string>>& linhas)
{
    core::Grid g(9, static_cast<int>(linhas.size()) + 1);
    const char* titulos[] = {"Data", "Valor", "Pago", "Diferença", "Correção", "Resultado", "FGTS", "INSS", "IRRF"};
    for (int c = 0; c < 9; ++c) g.setCell(c, 0, titulos[c]);
    for (std::size_t r = 0; r < linhas.size(); ++r)
        for (std::size_t c = 0; c < linhas[r].size(); ++c)
            g.setCell(static_cast<int>(c), static_cast<int>(r) + 1, linhas[r][c]);
    return g;
}

core::Grid meses(int colunas, std::vector<std::string> chaves)
{
    core::Grid g(colunas, static_cast<int>(chaves.size()) + 1);
    for (std::size_t r = 0; r < chaves.size(); ++r) g.setCell(0, static_cast<int>(r) + 1, chaves[r]);
    return g;
}

core::Grid tabela()
{
    core::Grid sinc(7, 83);
    calvora::buildDefaultIncidenceTable(sinc);
    return sinc;
}

// The targets of one filler, months 04/2010 to 06/2010.
struct Alvos {
    core::Grid sprin = meses(9, {"04/2010", "05/2010", "06/2010"});
    core::Grid sreclamada = meses(5, {"04/2010", "05/2010", "06/2010"});
    core::Grid stcomp = meses(10, {"04/2010", "05/2010", "06/2010"});
    core::Grid stcaixa = meses(4, {"04/2010", "05/2010", "06/2010"});
    core::Grid stfrb = meses(5, {"04/2010", "05/2010", "06/2010"});
    core::Grid marcas = meses(2, {"04/2010", "05/2010", "06/2010"});
    core::Grid jam = meses(4, {"04/2010", "05/2010", "06/2010"});
    Destinos destinos{&sprin, &sreclamada, &stcomp, &stcaixa, &stfrb, &marcas};
    ContaFgts conta;
    Alvos()
    {
        conta.stfgts = &jam;
        conta.fatorJam = [](const std::string&, int serie) { return serie == 1 ? "1,100000000" : "1,200000000"; };
    }
};

}  // namespace

TEST(TitleLookup, FillersTakeTheLastMatchTheUserItemFillersTheFirst)
{
    core::Grid sinc = tabela();
    sinc.setCell(0, 5, "Gratificação");
    sinc.setCell(0, 40, "GRATIFICAÇÃO");
    EXPECT_EQ(linhaPorTitulo(sinc, "gratificação"), 40);
    EXPECT_EQ(primeiraLinhaPorTitulo(sinc, "gratificação", 99), 5);
    EXPECT_EQ(linhaPorTitulo(sinc, "Título ausente"), 1);          // not in the table: row 1
    EXPECT_EQ(primeiraLinhaPorTitulo(sinc, "Título ausente", 37), 37);
    EXPECT_EQ(primeiraLinhaPorTitulo(sinc, "anexos", 37), 0);     // the title row is searched too
}

TEST(TitleLookup, FlagsOtherThanNaoCountAsSimButTheEmployerNeedsAnExactSim)
{
    core::Grid sinc = tabela();
    const core::Grid chaves(2, 83);
    struct Caso {
        const char* inss;
        const char* somar;
        bool rnaoRG;
        bool inssCalculado;
        bool empregador;
    };
    const Caso casos[] = {
        {"Sim", "Sim", false, true, true},   {"Sim", "Não", false, true, false}, {"Sim", "Não", true, true, true},
        {"sim", "Sim", false, true, false},  {"Não", "Sim", true, false, false}, {"Sim", "talvez", true, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.inss) + "/" + c.somar);
        sinc.setCell(2, 21, c.inss);
        sinc.setCell(4, 21, c.somar);
        const Regra r = regraDaTabela(sinc, chaves, 21, c.rnaoRG, true, "Horas Extras");
        EXPECT_EQ(r.inss, c.inssCalculado);
        EXPECT_EQ(r.empregador, c.empregador);
        EXPECT_FALSE(r.evolucao);
    }
    EXPECT_TRUE(regraDaTabela(sinc, chaves, 1, false, true, "Evolução Salarial").evolucao);
    EXPECT_FALSE(regraDaTabela(sinc, chaves, 1, false, true, "evolução salarial").evolucao);  // exact text only
    EXPECT_FALSE(regraDaTabela(sinc, chaves, 1, false, false, "Evolução Salarial").evolucao);
}

TEST(Fillers, JamPostsTheDepositOnTheDifferenceWithoutJamTheCorrectedOne)
{
    // 8 %, difference 1.000,00, corrected 1.500,00.
    for (const bool jam : {true, false}) {
        SCOPED_TRACE(jam ? "JAM" : "sem JAM");
        Alvos a;
        a.conta.jam = jam;
        core::Grid g = folha({{"05/2010", "1.000,00", "0,00", "1.000,00", "1,500000000", "1.500,00"}});
        preencher(g, 3, 5, Regra{}, a.destinos, a.conta);
        EXPECT_EQ(g.cell(6, 1), jam ? "80,00" : "120,00");
        EXPECT_EQ(a.conta.somafgts, jam ? "80,00" : "120,00");
        EXPECT_EQ(a.jam.cell(1, 2), jam ? "80,00" : "");
        EXPECT_EQ(a.jam.cell(2, 2), jam ? "1,100000000" : "");
        EXPECT_EQ(a.jam.cell(3, 2), jam ? "88,00" : "");
        // INSS takes the difference, IRRF the corrected value, by month.
        EXPECT_EQ(g.cell(7, 1), "1.000,00");
        EXPECT_EQ(g.cell(8, 1), "1.500,00");
        EXPECT_EQ(a.sprin.cell(1, 2), "1.000,00");
        EXPECT_EQ(a.stcomp.cell(1, 2), "1.500,00");
        EXPECT_EQ(a.stfrb.cell(1, 2), "1.500,00");
        EXPECT_EQ(a.sreclamada.cell(1, 2), "");  // the rule gives no employer share
    }
}

// A sheet wider than its titles (two untitled columns after the IRRF base)
// has its incidences written under their titles, never over its values.
TEST(Fillers, TheIncidenceColumnsAreFoundByTheirTitles)
{
    Alvos a;
    core::Grid g = folha({{"05/2010", "1.000,00", "0,00", "1.000,00", "1,500000000", "1.500,00"}});
    g.setColCount(11);
    g.setCell(9, 1, "x");
    g.setCell(10, 1, "y");
    preencher(g, 3, 5, Regra{}, a.destinos, a.conta);
    EXPECT_EQ(g.cell(6, 1), "120,00");
    EXPECT_EQ(g.cell(7, 1), "1.000,00");
    EXPECT_EQ(g.cell(8, 1), "1.500,00");
    EXPECT_EQ(g.cell(9, 1), "x");
    EXPECT_EQ(g.cell(10, 1), "y");
    EXPECT_EQ(fimDasIncidencias(folha({})), 9);
    core::Grid semTitulos(5, 2);
    EXPECT_EQ(fimDasIncidencias(semTitulos), 5);
}

TEST(Fillers, ANegativeCorrectedValueIsNotPostedToJamButStillCounts)
{
    Alvos a;
    a.conta.jam = true;
    core::Grid g = folha({{"05/2010", "-100,00", "0,00", "-100,00", "1,500000000", "-150,00"}});
    preencher(g, 3, 5, Regra{}, a.destinos, a.conta);
    EXPECT_EQ(g.cell(6, 1), "-12,00");
    EXPECT_EQ(a.conta.somafgts, "-12,00");
    EXPECT_EQ(a.jam.cell(1, 2), "0,00");  // only rewritten
}

TEST(Fillers, MonthFilterLooksUpTheRowsOwnMonth)
{
    // The marks list 04/2010 to 06/2010; the sheet starts in 05/2010 and one
    // of its rows is annotated: each row finds its own month's mark.
    Alvos a;
    a.marcas.setCell(1, 1, "Sim");  // 04/2010
    a.marcas.setCell(1, 3, "Sim");  // 06/2010
    Regra r;
    r.filtroMeses = true;
    core::Grid g = folha({{"05/2010", "", "", "100,00", "", "100,00"},
                          {"06/2010(13º Salário)", "", "", "100,00", "", "100,00"},
                          {"", "", "", "100,00", "", "100,00"}});
    preencher(g, 3, 5, r, a.destinos, a.conta);
    EXPECT_EQ(g.cell(6, 1), "0,00");
    EXPECT_EQ(g.cell(6, 2), "8,00");
    EXPECT_EQ(g.cell(6, 3), "0,00");  // not a month
    EXPECT_EQ(g.cell(7, 3), "0,00");
    EXPECT_EQ(a.conta.somafgts, "8,00");
    // The annotated month posts into its month.
    EXPECT_EQ(a.sprin.cell(1, 3), "100,00");
}

TEST(Fillers, TaxesSwitchedOffWriteZerosAndStillPostZeroBases)
{
    Alvos a;
    a.sprin.setCell(1, 2, "50,00");
    Regra r;
    r.fgts = r.inss = r.irrf = false;
    core::Grid g = folha({{"05/2010", "", "", "100,00", "", "150,00"}});
    preencher(g, 3, 5, r, a.destinos, a.conta);
    for (int c = 6; c <= 8; ++c) EXPECT_EQ(g.cell(c, 1), "0,00");
    EXPECT_EQ(a.sprin.cell(1, 2), "50,00");
    EXPECT_EQ(a.stcomp.cell(1, 2), "0,00");  // rewritten as money
    EXPECT_EQ(a.conta.somafgts, "0");
}

TEST(Fillers, TheSalaryHistoryAlsoPostsItsOwnTotalAndJamTable)
{
    Alvos a;
    core::Grid ev = meses(4, {"04/2010", "05/2010", "06/2010"});
    a.conta.jam = true;
    a.conta.stevfgts = &ev;
    Regra r;
    r.evolucao = true;
    core::Grid g = folha({{"05/2010", "", "", "1.000,00", "", "1.500,00"}});
    preencher(g, 3, 5, r, a.destinos, a.conta);
    EXPECT_EQ(a.conta.juntafgts, "80,00");
    EXPECT_EQ(ev.cell(1, 2), "80,00");
    EXPECT_EQ(a.jam.cell(1, 2), "80,00");
}

TEST(Fillers, AMonthTheTargetsLackIsNotPosted)
{
    Alvos a;
    core::Grid g = folha({{"12/2011", "", "", "100,00", "", "100,00"}});
    preencher(g, 3, 5, Regra{}, a.destinos, a.conta);
    EXPECT_EQ(g.cell(7, 1), "100,00");
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(a.sprin.cell(1, r), "");
}

TEST(Fillers, AnotherRunOnTheSameSheetGivesTheSameSheet)
{
    core::Grid g = folha({{"05/2010", "", "", "100,00", "", "150,00"}});
    Alvos a1;
    preencher(g, 3, 5, Regra{}, a1.destinos, a1.conta);
    somagrid(g, 5, 6, 1);
    // An interest pass appended its columns.
    g.setColCount(12);
    g.setCell(9, 0, "Juros %");
    g.setCell(10, 1, "3,00");
    const core::Grid primeira = g;
    Alvos a2;
    preencher(g, 3, 5, Regra{}, a2.destinos, a2.conta);
    EXPECT_EQ(g.colCount(), 9);
    EXPECT_EQ(g.rowCount(), 2);
    somagrid(g, 5, 6, 1);
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < 9; ++c) EXPECT_EQ(g.cell(c, r), primeira.cell(c, r)) << c << "," << r;
    EXPECT_EQ(a2.conta.somafgts, a1.conta.somafgts);
}

TEST(Posting, IrrfGridsShareTheRowOfTheMonthInTheCompetenceGrid)
{
    core::Grid stcomp = meses(10, {"04/2010", "05/2010"});
    core::Grid stcaixa = meses(4, {"04/2010", "05/2010"});
    core::Grid stfrb = meses(5, {"04/2010", "05/2010"});
    const core::Grid fonte = folha({{"15/05/2010", "", "", "", "", "", "", "", "10,00"}});
    devirrf(fonte, stcomp, stcaixa, stfrb, 8, 1);
    devirrf(fonte, stcomp, stcaixa, stfrb, 8, 1);
    EXPECT_EQ(stcomp.cell(1, 2), "20,00");
    EXPECT_EQ(stcaixa.cell(1, 2), "20,00");
    EXPECT_EQ(stfrb.cell(1, 2), "20,00");
    // A month the Caixa grid lacks goes to the competence grid only.
    stcaixa.setCell(0, 2, "");
    devirrf(fonte, stcomp, stcaixa, stfrb, 8, 1);
    EXPECT_EQ(stcomp.cell(1, 2), "30,00");
    EXPECT_EQ(stfrb.cell(1, 2), "20,00");
}

// By competence a 13th salary has a row of its own below its month, made
// on its first posting with the month's factor; the other two grids take it
// into the month, and every later month is still found by its key there
// (the competence grid's row number of May is no longer theirs).
TEST(Posting, AThirteenthSalaryHasItsOwnCompetenceRow)
{
    core::Grid stcomp = meses(10, {"04/2010", "05/2010"});
    stcomp.setCell(7, 1, "1,100000000");
    core::Grid stcaixa = meses(4, {"04/2010", "05/2010"});
    core::Grid stfrb = meses(5, {"04/2010", "05/2010"});
    const core::Grid decimo = folha({{"04/2010(13o. Salário (4/12))", "", "", "", "", "", "", "", "10,00"}});
    const core::Grid maio = folha({{"05/2010", "", "", "", "", "", "", "", "7,00"}});
    for (int vez = 0; vez < 2; ++vez) {
        devirrf(decimo, stcomp, stcaixa, stfrb, 8, 1, true);
        devirrf(maio, stcomp, stcaixa, stfrb, 8, 1);
    }
    ASSERT_EQ(stcomp.rowCount(), 4);
    EXPECT_EQ(stcomp.rowCells(2), (std::vector<std::string>{"04/2010(13º)", "20,00", "", "", "", "", "", "1,100000000",
                                                            "", ""}));
    EXPECT_EQ(stcomp.cell(1, 1), "");
    EXPECT_EQ(stcomp.cell(1, 3), "14,00");
    EXPECT_EQ(stcaixa.cell(1, 1), "20,00");
    EXPECT_EQ(stcaixa.cell(1, 2), "14,00");
    EXPECT_EQ(stfrb.cell(1, 2), "14,00");
}

TEST(Totals, SumsOnlyFilledCellsBetweenBoldTags)
{
    core::Grid g = folha({{"05/2010", "0,00"}, {"06/2010", ""}, {"07/2010", "1.234,56"}});
    somagrid(g, 1, -1, 1);
    ASSERT_EQ(g.rowCount(), 5);
    EXPECT_EQ(g.cell(0, 4), "<b>Total</b>");
    EXPECT_EQ(g.cell(1, 4), "<b>1.234,56</b>");
    EXPECT_EQ(g.cell(6, 4), "");
    core::Grid vazio = folha({});
    somagrid(vazio, 5, 6, 1);
    EXPECT_EQ(vazio.cell(5, 1), "<b>0,00</b>");
    EXPECT_EQ(vazio.cell(6, 1), "<b>0,00</b>");
}

TEST(Totals, SomagridxPostsEachFgtsCellIntoJamWithoutTouchingTheRunningTotal)
{
    Alvos a;
    a.conta.jam = true;
    core::Grid g = folha({{"05/2010", "", "", "1.000,00", "", "1.500,00", "120,00"}});
    somagridx(g, 5, 6, 1, a.conta);
    EXPECT_EQ(g.cell(6, 1), "80,00");
    EXPECT_EQ(g.cell(6, 2), "<b>80,00</b>");
    EXPECT_EQ(a.jam.cell(1, 2), "80,00");
    EXPECT_EQ(a.conta.somafgts, "0");
    fiiNverbasomafgts(g, 6, a.conta);
    EXPECT_EQ(a.conta.somafgts, "80,00");
}

TEST(Totals, FinalfgtsKeepsTheMonthsWithDepositsAndAddsTheTotal)
{
    core::Grid jam = meses(4, {"04/2010", "05/2010", "06/2010"});
    jam.setCell(1, 0, "Valor");
    jam.setCell(1, 1, "0,00");
    jam.setCell(1, 2, "80,00");
    jam.setCell(3, 2, "88,00");
    jam.setCell(1, 3, "20,00");
    jam.setCell(3, 3, "22,00");
    finalfgts(jam);
    ASSERT_EQ(jam.rowCount(), 4);
    EXPECT_EQ(jam.cell(1, 0), "Valor");
    EXPECT_EQ(jam.cell(0, 1), "05/2010");
    EXPECT_EQ(jam.cell(0, 2), "06/2010");
    EXPECT_EQ(jam.cell(0, 3), "Total");
    EXPECT_EQ(jam.cell(1, 3), "100,00");
    EXPECT_EQ(jam.cell(3, 3), "110,00");
    core::Grid nada = meses(4, {"04/2010"});
    finalfgts(nada);
    ASSERT_EQ(nada.rowCount(), 2);
    EXPECT_EQ(nada.cell(1, 1), "0,00");
    EXPECT_EQ(nada.cell(3, 1), "0,00");
}
