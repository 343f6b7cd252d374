// The legal-table lookups on the small tables of tests/fixtures/tables,
// called directly on the tables as core reads them: the correction factor
// in both ways of starting it, the currency name, the INSS rate and
// ceiling, the IRRF bracket, the minimum wage and the accumulated FGTS
// factors, with the refusals of months the tables do not hold.
#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "core/grid.h"
#include "core/legal.h"
#include "core/numtext.h"
#include "testutil.h"

namespace {

// The message of the ComputeError (or other core error) a call throws.
template <typename F>
std::string erro(F f)
{
    try {
        f();
    } catch (const core::Error& e) {
        return e.what();
    }
    return "(nenhum erro)";
}

bool contains(const std::string& s, const std::string& trecho) { return s.find(trecho) != std::string::npos; }

// A table with the description and file name it has in the program, read
// from the fixture file of that name.
struct Tabela {
    core::Grid grid{1, 1, 1, 1};
    core::LegalTable t;

    Tabela(core::LegalKind kind, const char* descricao, const char* arquivo, int primeira)
    {
        t.kind = kind;
        t.grid = &grid;
        t.descricao = descricao;
        t.arquivo = arquivo;
        t.primeira = primeira;
    }
    Tabela(const Tabela&) = delete;
    Tabela& operator=(const Tabela&) = delete;

    void carregar(const std::string& path) { core::carregarTabela(t, grid, path); }
    void carregar() { carregar(testutil::fixture(std::string("tables/") + t.arquivo)); }
};

}  // namespace

class LegalLookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (Tabela* tab : {&jt, &inss, &irrf, &irrffrb, &salmin, &fgts}) ASSERT_NO_THROW(tab->carregar());
    }

    // Rates: 10/2023 1,0; 11/2023 2,0; 12/2023 1,5 with a divisor of 1000;
    // 01/2024 0,5; 02/2024 0,4; 03/2024 0,3; 04/2024 0,2 (the last month).
    Tabela jt{core::LegalKind::Correcao, "de correção monetária", "jt.tab", 1};
    Tabela inss{core::LegalKind::Inss, "do INSS", "inss2.tab", 0};
    Tabela irrf{core::LegalKind::Irrf, "do IRRF", "irrf2.tab", 0};
    Tabela irrffrb{core::LegalKind::Irrf, "do IRRF de rendimentos recebidos acumuladamente", "irrffrb.tab", 0};
    Tabela salmin{core::LegalKind::SalarioMinimo, "do salário mínimo", "salmin.tab", 1};
    Tabela fgts{core::LegalKind::Fgts, "do FGTS (JAM)", "fgtstodos.tab", 1};
};

// ---------------------------------------------------------------- correction factor

TEST_F(LegalLookups, CorrectionFactorFollowsTheTableAndTheEpocaPropriaOption)
{
    struct Case {
        const char* ini;
        const char* fim;
        bool competencia;  // the month's own rate: not "Época própria"
        long double factor;
    };
    const Case cases[] = {
        {"Férias", "01/04/2024", false, 0},
        {"01/2024", "01/02/2024", false, 1},                 // month to the next: 1 by default
        {"01/2024", "01/03/2024", false, 1.004L},            // + the rate of the month between
        {"01/2024", "01/02/2024", true, 1.005L},             // competence: the month's own rate
        {"01/2024", "01/01/2024", true, 1},                  // same month
        {"03/2024", "01/01/2024", true, 1},                  // later to earlier
        {"01/2024", "01/04/2024", false, 1.003L * 1.004L},   // 1,007012000
        {"01/2024", "01/04/2024", true, 1.003L * 1.004L * 1.005L},  // 1,012047060
        {"01/2024", "01/09/2024", false, 1.003L * 1.004L},   // after the table: its last month
        {"01/2024(13º)", "01/04/2024", false, 1.003L * 1.004L},
        {"15/01/2024", "20/04/2024", false, 1.003L * 1.004L},
        // A currency change in 12/2023 divides every value of an older month
        // brought to it or later, whether or not its rate is applied.
        {"10/2023", "01/02/2024", false, 1.005L * 1.015L * 1.02L / 1000},
        {"11/2023", "01/01/2024", true, 1.015L * 1.02L / 1000},
        {"11/2023", "01/02/2024", false, 1.005L * 1.015L / 1000},
        {"11/2023", "01/01/2024", false, 1.015L / 1000},
        {"11/2023", "01/12/2023", false, 1.0L / 1000},        // the change month itself
        {"11/2023", "01/12/2023", true, 1.02L / 1000},
        {"12/2023", "01/02/2024", false, 1.005L},             // already in the new currency
        {"12/2023", "01/02/2024", true, 1.015L * 1.005L},
        // A start at or after the table's last month: nothing left to apply.
        {"04/2024", "01/09/2024", true, 1},
        {"05/2024", "01/09/2024", false, 1},
    };
    for (const Case& c : cases) {
        const long double f = core::dvein(jt.t, c.ini, c.fim, !c.competencia);
        EXPECT_NEAR(static_cast<double>(f), static_cast<double>(c.factor), 1e-15)
            << c.ini << " -> " << c.fim << (c.competencia ? " (competência)" : "");
    }
    EXPECT_EQ(core::ft("i", core::dvein(jt.t, "01/2024", "01/04/2024", true)), "1,007012000");
    EXPECT_EQ(core::ft("i", core::dvein(jt.t, "01/2024", "01/04/2024", false)), "1,012047060");
}

TEST_F(LegalLookups, CorrectionFactorRefusesMonthsTheTableLacks)
{
    // Before the table's first month (09/2023 after the one-month shift).
    EXPECT_EQ(erro([&] { core::dvein(jt.t, "08/2023", "01/02/2024", true); }),
              "A tabela de correção monetária (\"jt.tab\") não tem o mês 09/2023.");
    // A rate cell left without a figure (as an index with a missing month
    // would leave it) stops the walk that needs it.
    jt.grid.setCell(1, 5, "");
    EXPECT_EQ(erro([&] { core::dvein(jt.t, "01/2024", "01/04/2024", true); }),
              "A tabela de correção monetária (\"jt.tab\") não tem a taxa do mês 02/2024 (linha 6).");
    EXPECT_EQ(core::dvein(jt.t, "03/2024", "01/05/2024", true), 1);  // the walk does not reach it
    // A thousands point is not a rate.
    jt.grid.setCell(1, 5, "1.000,4");
    EXPECT_TRUE(contains(erro([&] { core::dvein(jt.t, "01/2024", "01/04/2024", true); }), "linha 6"));
    // A month removed from the middle is named.
    jt.grid.setCell(1, 5, "0,4");
    jt.grid.setCell(0, 5, "13/2024");
    EXPECT_TRUE(contains(erro([&] { core::dvein(jt.t, "01/2024", "01/04/2024", true); }),
                         "\"13/2024\" não é um mês"));
    EXPECT_THROW(core::dvein(jt.t, "xx/2024", "01/04/2024", true), core::ConvertError);
}

TEST_F(LegalLookups, CurrencyName)
{
    EXPECT_EQ(core::devolvemoeda(jt.grid, "15/11/2023"), "Velho");
    EXPECT_EQ(core::devolvemoeda(jt.grid, "15/12/2023"), "Novo");
    EXPECT_EQ(core::devolvemoeda(jt.grid, "15/01/2030"), "");
}

// ---------------------------------------------------------------- INSS and IRRF

TEST_F(LegalLookups, InssRateAndCeiling)
{
    struct Case {
        const char* dia;
        const char* valor;
        long double taxa;
        long double teto;
    };
    const Case cases[] = {
        {"01/06/2024", "0,00", 0, 0},
        {"01/06/2024", "", 0, 0},
        {"01/06/2024", "1.000,00", 7.5L, 1000},
        {"01/06/2024", "1.412,00", 7.5L, 1412},      // equal to a limit: that limit's rate
        {"01/06/2024", "1.412,01", 9, 1412.01L},
        {"01/06/2024", "7.786,02", 14, 7786.02L},
        {"01/06/2024", "10.000,00", 14, 7786.02L},   // above the ceiling
        {"15/12/2023", "1.302,01", 9, 1302.01L},     // the 2023 period
        {"15/12/2023", "8.000,00", 14, 7507.49L},
        {"06/2024", "10.000,00", 14, 7786.02L},      // a month: its first day
        {"12/2023", "1.302,01", 9, 1302.01L},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::retornainss(inss.t, c.dia, c.valor), c.taxa) << c.dia << " " << c.valor;
        EXPECT_NEAR(static_cast<double>(core::teto(inss.t, c.dia, c.valor)), static_cast<double>(c.teto), 1e-9)
            << c.dia << " " << c.valor;
    }
    // Before the first period the table says nothing: no silent zero.
    EXPECT_EQ(erro([&] { core::retornainss(inss.t, "01/12/2022", "1.000,00"); }),
              "A tabela do INSS (\"inss2.tab\") não tem o mês 12/2022.");
    EXPECT_TRUE(contains(erro([&] { core::teto(inss.t, "01/12/2022", "1.000,00"); }), "não tem o mês 12/2022"));
    EXPECT_EQ(erro([&] { core::retornainss(inss.t, "08/2005", "1.000,00"); }),
              "A tabela do INSS (\"inss2.tab\") não tem o mês 08/2005.");
}

TEST_F(LegalLookups, IrrfRateAndDeduction)
{
    struct Case {
        const char* dia;
        const char* valor;
        long double taxa;
        long double deducao;
    };
    const Case cases[] = {
        {"01/06/2024", "2.259,20", 0, 0},
        {"01/06/2024", "2.259,21", 7.5L, 169.44L},
        {"01/06/2024", "2.826,65", 7.5L, 169.44L},  // a bound shared by two bands: the lower one
        {"01/06/2024", "3.000,00", 15, 381.44L},
        {"01/06/2024", "4.000,00", 22.5L, 662.77L},
        {"01/06/2024", "10.000,00", 27.5L, 896},
        {"15/01/2024", "2.200,00", 7.5L, 158.40L},  // the 05/2023 period
        {"01/2024", "2.200,00", 7.5L, 158.40L},     // a month: its first day
    };
    for (const Case& c : cases) {
        const core::FaixaIrrf f = core::faixaIrrf(irrf.t, 1, c.dia, c.valor);
        EXPECT_EQ(f.aliquota, c.taxa) << c.dia << " " << c.valor;
        EXPECT_NEAR(static_cast<double>(f.deducao), static_cast<double>(c.deducao), 1e-9) << c.dia << " " << c.valor;
    }
    // No bracket (an amount below every band) and no amount: rate and
    // deduction are both zero.
    for (const char* valor : {"-10,00", "0,00"}) {
        const core::FaixaIrrf f = core::faixaIrrf(irrf.t, 1, "01/06/2024", valor);
        EXPECT_EQ(f.aliquota, 0) << valor;
        EXPECT_EQ(f.deducao, 0) << valor;
    }
    // Income received over ten months is compared month by month.
    const core::FaixaIrrf rra = core::faixaIrrf(irrffrb.t, 10, "01/06/2024", "30.000,00");
    EXPECT_EQ(rra.aliquota, 15);
    EXPECT_NEAR(static_cast<double>(rra.deducao), 381.44, 1e-9);
    EXPECT_EQ(core::faixaIrrf(irrffrb.t, 1, "01/06/2024", "3.000,00").aliquota, 15);
    EXPECT_EQ(erro([&] { core::faixaIrrf(irrf.t, 1, "01/01/2023", "3.000,00"); }),
              "A tabela do IRRF (\"irrf2.tab\") não tem o mês 01/2023.");
    EXPECT_EQ(erro([&] { core::faixaIrrf(irrffrb.t, 3, "08/2005", "3.000,00"); }),
              "A tabela do IRRF de rendimentos recebidos acumuladamente (\"irrffrb.tab\") não tem o mês 08/2005.");
}

// ---------------------------------------------------------------- minimum wage and FGTS

TEST_F(LegalLookups, MinimumWageOfAMonth)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12/2022", "0"},         // before the first one
        {"01/2023", "1.302,00"},  // a change on the 1st counts for its month
        {"05/2023", "1.302,00"},  // a change later in the month counts from the next
        {"06/2023", "1.320,00"},
        {"01/2024", "1.412,00"},
        {"15/06/2024", "1.412,00"},
    };
    for (const auto& [mes, valor] : cases) EXPECT_EQ(core::devsalmin(salmin.t, mes), valor) << mes;
    salmin.grid.setCell(0, 2, "");
    EXPECT_EQ(erro([&] { core::devsalmin(salmin.t, "06/2024"); }),
              "O arquivo \"salmin.tab\" tem um erro na linha 3: \"\" não é uma data válida.");
}

TEST_F(LegalLookups, MinimumWageFixedInUrvIsNeverTakenAsMoney)
{
    testutil::TempDir dir;
    // From 03/1994 to 06/1994 the minimum wage was 64,79 URV; a table that
    // writes that figure as the amount of those months is not believed.
    for (const char* urvEmDinheiro : {"64,79\t", "\t64,79"}) {
        SCOPED_TRACE(urvEmDinheiro);
        testutil::writeBytes(dir.file("salmin.tab"), std::string("Data\tValor\t\r\n01/02/1994\t42.829,00\t\r\n"
                                                                 "01/03/1994\t") +
                                                         urvEmDinheiro + "\t\r\n01/07/1994\t64,79\t\r\n");
        ASSERT_NO_THROW(salmin.carregar(dir.file("salmin.tab")));
        EXPECT_EQ(core::devsalmin(salmin.t, "02/1994"), "42.829,00");
        EXPECT_EQ(core::devsalmin(salmin.t, "07/1994"), "64,79");
        EXPECT_EQ(erro([&] { core::devsalmin(salmin.t, "03/1994"); }),
                  "O salário mínimo de 03/1994 foi fixado em URV, não em cruzeiros reais, e a tabela da URV não "
                  "tem os dias necessários para convertê-lo.");
        EXPECT_TRUE(contains(erro([&] { core::devsalmin(salmin.t, "15/06/1994"); }), "06/1994 foi fixado em URV"));
    }
}

TEST_F(LegalLookups, AccumulatedFgtsFactors)
{
    // Coefficients 03/2024 0,001 / 0,003; 04/2024 0,002 / 0,004; 05/2024
    // 0,0025 / 0,005; 06 and 07/2024 0,003 / 0,006.
    core::Grid g(3, 1, 1, 1);
    core::montafgts(fgts.t, "15/06/2024", g);
    ASSERT_EQ(g.rowCount(), 6);
    EXPECT_EQ(g.colCount(), 3);
    const char* const esperado[][3] = {
        {"03/2024", "1,005509505", "1,012047060"},
        {"04/2024", "1,004505000", "1,009020000"},
        {"05/2024", "1,002500000", "1,005000000"},
        {"06/2024", "1,000000000", "1,000000000"},
        {"07/2024", "1,000000000", "1,000000000"},
    };
    for (int r = 1; r <= 5; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(g.cell(c, r), esperado[r - 1][c]) << c << "," << r;
    EXPECT_EQ(core::devolvefgtsacum(fgts.t, g, "05/2024", 1), "1,002500000");
    EXPECT_EQ(core::devolvefgtsacum(fgts.t, g, "05/2024", 2), "1,005000000");

    // On the 1st the month before has earned nothing yet.
    core::montafgts(fgts.t, "01/06/2024", g);
    EXPECT_EQ(g.cell(1, 3), "1,000000000");
    EXPECT_EQ(g.cell(1, 2), "1,002000000");
    EXPECT_EQ(g.cell(1, 1), "1,003002000");

    // A month the table lacks would multiply its deposits by zero.
    EXPECT_EQ(erro([&] { core::devolvefgtsacum(fgts.t, g, "01/2020", 1); }),
              "A tabela do FGTS (JAM) (\"fgtstodos.tab\") não tem o mês 01/2020.");
    // An update date after the table's last month: the months the table
    // lacks add nothing, and the newest month it holds earns its own rate.
    core::montafgts(fgts.t, "15/09/2024", g);
    EXPECT_EQ(g.cell(1, 5), "1,003000000");  // 07/2024
    EXPECT_EQ(g.cell(2, 4), "1,012036000");  // 06/2024: 1,006 × 1,006
    for (const char* mes : {"08/2024", "09/2024", "12/2030"})
        for (int tipo : {1, 2}) EXPECT_EQ(core::devolvefgtsacum(fgts.t, g, mes, tipo), "1,000000000") << mes;
}
