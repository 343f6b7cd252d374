// The income tax on the shipped tables in its three regimes: by competence
// (the INSS of the same month deducted, each month's table, the 2026
// reduction), the split of the months into art. 12-A and 12-B with the
// count of months and Decembers, the accumulated-income statement and the
// tax all at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/date.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/typedvalue.h"
#include "shipped_tables.h"
#include "taxes/inss_calc.h"
#include "taxes/irrf_calc.h"

using namespace tributos;

namespace {

const testes::TabelasEnviadas& tabelas()
{
    static const testes::TabelasEnviadas t;
    return t;
}

core::Grid meses(int colunas, const std::vector<std::string>& chaves)
{
    core::Grid g(colunas, static_cast<int>(chaves.size()) + 1);
    for (std::size_t r = 0; r < chaves.size(); ++r) g.setCell(0, static_cast<int>(r) + 1, chaves[r]);
    return g;
}

std::vector<std::string> mesesDe(const char* primeiro, int n)
{
    std::vector<std::string> m;
    for (int i = 0; i < n; ++i) m.push_back(core::fdtm(primeiro, i));
    return m;
}

}  // namespace

TEST(IrrfCompetencia, EachMonthWithItsTableAndTheInssOfTheSameMonth)
{
    struct Caso {
        const char* mes;
        const char* base;
        const char* inss;
        const char* liquida;
        const char* aliquota;
        const char* deducao;
        const char* reducao;
        const char* imposto;
    };
    const Caso casos[] = {
        {"05/2019", "3.000,00", "330,00", "2.670,00", "7,50", "142,80", "0,00", "57,45"},
        {"06/2024", "3.000,00", "258,82", "2.741,18", "7,50", "169,44", "0,00", "36,15"},
        {"03/2026", "4.000,00", "368,60", "3.631,40", "15,00", "394,16", "150,55", "0,00"},
        {"04/2026", "6.000,00", "641,51", "5.358,49", "27,50", "908,73", "179,75", "385,10"},
    };
    // The INSS grid starts two months before each IRRF month: the deduction
    // is read by month, not by row.
    std::vector<std::string> chaves;
    core::Grid sprin(9, 1);
    for (const Caso& c : casos) chaves.push_back(c.mes);
    core::Grid stcomp = meses(10, chaves);
    for (const Caso& c : casos) {
        const int r = sprin.rowCount();
        sprin.setRowCount(r + 3);
        sprin.setCell(0, r, core::fdtm(c.mes, -2));
        sprin.setCell(1, r, "9.999,00");
        sprin.setCell(0, r + 1, core::fdtm(c.mes, -1));
        sprin.setCell(0, r + 2, c.mes);
        sprin.setCell(1, r + 2, c.base);
    }
    OpcoesInss o;
    o.multa.atualizacao = core::StrToDate("15/06/2026");
    aliquotax(sprin, core::Grid(4, 1), 1, o, tabelas().inssAte("15/06/2026"));
    for (int r = 1; r < stcomp.rowCount(); ++r) {
        stcomp.setCell(1, r, casos[r - 1].base);
        stcomp.setCell(7, r, "1,000000000");
    }
    const core::Grid vazia(9, 1);
    competencia(stcomp, {&vazia, &vazia, &sprin}, tabelas().irrfs());
    for (int r = 1; r < stcomp.rowCount(); ++r) {
        const Caso& c = casos[r - 1];
        SCOPED_TRACE(c.mes);
        EXPECT_EQ(stcomp.cell(2, r), c.inss);
        EXPECT_EQ(stcomp.cell(3, r), c.liquida);
        EXPECT_EQ(stcomp.cell(4, r), c.aliquota);
        EXPECT_EQ(stcomp.cell(5, r), c.deducao);
        EXPECT_EQ(stcomp.cell(9, r), c.reducao);
        EXPECT_EQ(stcomp.cell(6, r), c.imposto);
        EXPECT_EQ(stcomp.cell(8, r), c.imposto);
    }
}

TEST(IrrfCompetencia, BelowTheFirstBracketNoRateAndNoDeduction)
{
    core::Grid stcomp = meses(10, {"06/2024"});
    stcomp.setCell(1, 1, "1.000,00");
    stcomp.setCell(7, 1, "1,100000000");
    const core::Grid vazia(9, 1);
    competencia(stcomp, {&vazia}, tabelas().irrfs());
    EXPECT_EQ(stcomp.cell(4, 1), "0,00");
    EXPECT_EQ(stcomp.cell(5, 1), "0,00");
    EXPECT_EQ(stcomp.cell(8, 1), "0,00");
}

TEST(IrrfRfb, MonthsOfEarlierYearsGoToArt12AAndAreCounted)
{
    // Update date in 2015, months 11/2012 to 03/2015.
    const std::vector<std::string> m = mesesDe("11/2012", 29);
    core::Grid caixa = meses(4, m), frb = meses(5, m);
    core::Grid inss = meses(9, m);
    for (int r = 1; r <= 29; ++r) {
        caixa.setCell(1, r, "1.000,00");
        frb.setCell(1, r, "1.000,00");
        inss.setCell(8, r, "100,00");
        inss.setCell(5, r, "90,00");
    }
    core::Grid c2 = caixa, f2 = frb;
    const MesesAnteriores anteriores = caixaRfb(caixa, frb, {&inss}, 2015);
    EXPECT_EQ(anteriores.meses, 26);
    EXPECT_EQ(anteriores.dezembros, 3);
    EXPECT_EQ(caixa.cell(2, 1), "100,00");  // the corrected INSS
    EXPECT_EQ(caixa.cell(3, 1), "900,00");
    EXPECT_EQ(frb.cell(3, 26), "900,00");   // 12/2014
    EXPECT_EQ(frb.cell(4, 26), "");
    EXPECT_EQ(frb.cell(4, 27), "900,00");   // 01/2015
    // Up to 2010 everything is art. 12-B.
    EXPECT_EQ(caixaRfb(c2, f2, {&inss}, 2010).meses, 0);
    EXPECT_EQ(f2.cell(4, 1), "900,00");
    EXPECT_EQ(f2.cell(3, 1), "");
    zerosEscritos(f2, 4);
    EXPECT_EQ(f2.cell(3, 1), "0,00");
}

// Accumulated income (Lei 7.713/88 art. 12-A) is divided over the months it
// refers to: a contract of 01/2023 to 12/2024 with the limitation start in
// 01/2020, updated in 2025, counts its 24 months and two 13th salaries, N =
// 26, not the 60 rows from 01/2020 and their five Decembers, 65. Its
// 3.000,00 a month and a 13th salary of 3.000,00 in each December, 78.000,00,
// are 3.000,00 a month over 26, 15 % less 381,44 a month: 78.000,00 x 15 %
// - 381,44 x 26 = 11.700,00 - 9.917,44 = 1.782,56; over 65 they were
// 1.200,00 a month, under the first bracket, and owed nothing.
TEST(IrrfRfb, TheMonthsOfTheIncomeStartAtTheAdmission)
{
    const std::vector<std::string> m = mesesDe("01/2020", 60);
    core::Grid caixa = meses(4, m), frb = meses(5, m);
    const core::Grid inss = meses(9, m);
    for (int r = 1; r <= 60; ++r) {
        const bool contrato = r > 36;
        const bool dezembro = m[static_cast<std::size_t>(r - 1)].rfind("12", 0) == 0;
        const char* base = !contrato ? "0,00" : dezembro ? "6.000,00" : "3.000,00";
        caixa.setCell(1, r, base);
        frb.setCell(1, r, base);
    }
    const MesesAnteriores anteriores = caixaRfb(caixa, frb, {&inss}, 2025, "01/2023");
    EXPECT_EQ(anteriores.meses, 24);
    EXPECT_EQ(anteriores.dezembros, 2);
    zerosEscritos(frb, 4);
    frb.setRowCount(62);
    frb.setCell(0, 61, "<b>Total</b>");
    frb.setCell(3, 61, "<b>78.000,00</b>");
    frb.setCell(4, 61, "<b>0,00</b>");
    OpcoesRra o;
    o.mesesAnteriores = anteriores.meses;
    o.dezembros = anteriores.dezembros;
    o.atualizacao = "15/03/2025";
    const std::vector<LinhaSir> sir = irrffrb(frb, o, tabelas().irrfs());
    EXPECT_EQ(sir[1].valor, "26");
    EXPECT_EQ(sir[3].valor, "15,00");
    EXPECT_EQ(sir[7].valor, "1.782,56");
}

TEST(IrrfRfb, NumberOfMonthsAndThirteenthSalaries)
{
    struct Caso {
        const char* ultimo;  // the last month row
        const char* b;       // the art. 12-B base
        bool digitados;
        const char* meses;
        const char* n;
    };
    const Caso casos[] = {
        {"03/2015", "1.000,00", false, "", "29"},  // 26 months + 3 Decembers
        {"11/2014", "0,00", false, "", "30"},     // all earlier, not ending in December: one more
        {"12/2014", "0,00", false, "", "29"},
        {"03/2015", "1.000,00", true, "0", "4"},  // typed 0 counts as 1
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ultimo) + " " + c.n);
        core::Grid frb = meses(5, {c.ultimo, "<b>Total</b>"});
        frb.setCell(3, 2, "<b>30.000,00</b>");
        frb.setCell(4, 2, std::string("<b>") + c.b + "</b>");
        OpcoesRra o;
        o.mesesAnteriores = 26;
        o.dezembros = 3;
        o.mesesDigitados = c.digitados;
        o.meses = c.meses;
        o.atualizacao = "15/06/2015";
        const std::vector<LinhaSir> sir = irrffrb(frb, o, tabelas().irrfs());
        ASSERT_EQ(sir.size(), 8u);
        EXPECT_EQ(sir[1].valor, c.n);
    }
}

TEST(IrrfRfb, ATypedCountIsAWholeNumberOrRefused)
{
    struct Caso {
        const char* texto;
        const char* n;  // nullptr: refused
    };
    // 26 months and 3 Decembers counted; the typed months replace the 26.
    const Caso casos[] = {
        {"1O", nullptr}, {"-2", nullptr}, {"2,5", nullptr}, {"99999999999999999999", nullptr}, {"1.000.001", nullptr},
        {"12", "15"},    {"12,00", "15"}, {"", "4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        core::Grid frb = meses(5, {"03/2015", "<b>Total</b>"});
        frb.setCell(3, 2, "<b>30.000,00</b>");
        frb.setCell(4, 2, "<b>1.000,00</b>");
        OpcoesRra o;
        o.mesesAnteriores = 26;
        o.dezembros = 3;
        o.mesesDigitados = true;
        o.meses = c.texto;
        o.atualizacao = "15/06/2015";
        if (c.n) {
            EXPECT_EQ(irrffrb(frb, o, tabelas().irrfs())[1].valor, c.n);
            continue;
        }
        try {
            irrffrb(frb, o, tabelas().irrfs());
            ADD_FAILURE() << "not refused";
        } catch (const core::TypedValueError& e) {
            EXPECT_NE(std::string(e.what()).find("(Nº de meses)"), std::string::npos) << e.what();
        }
        // The 13th salaries are counted the same way.
        o.meses = "12";
        o.decimosDigitados = true;
        o.decimos = c.texto;
        EXPECT_THROW(irrffrb(frb, o, tabelas().irrfs()), core::TypedValueError);
    }
}

TEST(IrrfRfb, TheStatementOfIncomeReceivedCumulatively)
{
    core::Grid frb = meses(5, {"06/2024", "<b>Total</b>"});
    frb.setCell(3, 2, "<b>30.000,00</b>");
    frb.setCell(4, 2, "<b>3.000,00</b>");
    OpcoesRra o;
    o.mesesDigitados = true;
    o.meses = "10";
    o.decimosDigitados = true;
    o.decimos = "0";
    o.atualizacao = "15/06/2024";
    std::vector<LinhaSir> sir = irrffrb(frb, o, tabelas().irrfs());
    // 30.000,00 over 10 months: 3.000,00 a month, 15 %, 381,44 a month.
    EXPECT_EQ(sir[0].texto, "a) Base de cálculos");
    EXPECT_EQ(sir[2].texto, "c) Base IR total:");
    EXPECT_EQ(sir[2].valor, "30.000,00");
    EXPECT_EQ(sir[3].valor, "15,00");
    EXPECT_EQ(sir[4].valor, "381,44000");
    EXPECT_EQ(sir[5].texto,
              "f) IR - art 12-A, Lei 7713/88(IN RFB 1.500/14): [(30.000,00 x 15,00%) - 381,44000 x 10]");
    EXPECT_EQ(sir[5].valor, "685,60");
    EXPECT_EQ(sir[6].texto, "g) IR - art 12-B, Lei 7713/88(IN RFB 1.500/14): [(3.000,00 x 15,00%) - 381,44]");
    EXPECT_EQ(sir[6].valor, "68,56");
    EXPECT_EQ(sir[7].texto, "Total (itens: f + g)");
    EXPECT_EQ(sir[7].valor, "754,16");
    // With the interest on the art. 12-A base.
    o.juros = true;
    o.percentualJuros = 10;
    sir = irrffrb(frb, o, tabelas().irrfs());
    EXPECT_EQ(sir[2].texto, "c) Base IR total (30.000,00) + juros de 10,00%:");
    EXPECT_EQ(sir[2].valor, "33.000,00");
    EXPECT_EQ(sir[5].valor, "1.135,60");
    // In 2026 a month's income up to 5.000,00 pays nothing: the reduction
    // counts N times (10 months and one 13th salary, as no art. 12-B income
    // ends the year).
    frb.setCell(3, 2, "<b>40.000,00</b>");
    frb.setCell(4, 2, "<b>0,00</b>");
    o.juros = false;
    o.atualizacao = "15/06/2026";
    sir = irrffrb(frb, o, tabelas().irrfs());
    EXPECT_EQ(sir[5].texto, "f) IR - art 12-A, Lei 7713/88(IN RFB 1.500/14): [(40.000,00 x 15,00%) - 394,16000 x 11]"
                            " - redução (Lei 15.270/2025) 1.664,24");
    EXPECT_EQ(sir[5].valor, "0,00");
    EXPECT_EQ(sir[6].valor, "0,00");
}

TEST(IrrfCaixa, TheWholeBaseAtTheUpdateDateWithTheReduction)
{
    struct Caso {
        long double c;
        const char* atual;
        const char* rotulo;
        long double imposto;
    };
    const Caso casos[] = {
        {6000, "15/03/2026", "Dedução IR Caixa (6.000,00x27,50%-908,73-redução (Lei 15.270/2025) 179,75)", 561.52L},
        {4000, "15/03/2026", "Dedução IR Caixa (4.000,00x22,50%-675,49-redução (Lei 15.270/2025) 224,51)", 0},
        {8000, "15/03/2026", "Dedução IR Caixa (8.000,00x27,50%-908,73)", 1291.27L},
        {6000, "15/06/2024", "Dedução IR Caixa (6.000,00x27,50%-896,00)", 754},
        {1000, "15/06/2024", "Dedução IR Caixa (1.000,00x0,00%-0,00)", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rotulo);
        const ImpostoCaixa i = impostoCaixa(c.c, c.c, c.atual, tabelas().irrfs());
        EXPECT_EQ(i.rotulo, c.rotulo);
        EXPECT_EQ(core::ft("r", i.imposto), core::ft("r", c.imposto));
    }
}

TEST(IrrfReducao, ExemptUpToTheFirstFigureLinearUpToTheSecondNeverBelowZero)
{
    const core::ReducaoIrrf regra = core::reducaoIrrf(tabelas().reducao.t, "01/2026");
    ASSERT_TRUE(regra.vigente);
    EXPECT_EQ(core::ft("r", regra.teto), "312,89");
    EXPECT_EQ(reducaoDoImposto(regra, 5000, 312.89L), 312.89L);
    EXPECT_EQ(core::ft("r", reducaoDoImposto(regra, 6000, 564.85L)), "179,75");
    EXPECT_EQ(core::ft("r", reducaoDoImposto(regra, 5000.01L, 100)), "100,00");  // capped at the tax
    EXPECT_EQ(reducaoDoImposto(regra, 7350.01L, 1000), 0);
    EXPECT_EQ(reducaoDoImposto(regra, 4000, 0), 0);
    EXPECT_FALSE(core::reducaoIrrf(tabelas().reducao.t, "31/12/2025").vigente);
}

TEST(IrrfReducao, WithoutItsTableTheComputationStopsNamingTheFile)
{
    core::Grid vazia(1, 1);
    core::LegalTable t;
    t.kind = core::LegalKind::ReducaoIrrf;
    t.grid = &vazia;
    t.descricao = "da redução do IRRF";
    t.arquivo = "irrfreducao.tab";
    t.primeira = 0;
    try {
        core::reducaoIrrf(t, "05/2019");
        FAIL() << "no error";
    } catch (const core::Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "A tabela da redução do IRRF não foi carregada: o arquivo \"irrfreducao.tab\" não existe na pasta "
                  "de dados.");
    }
}
