// Interest: the percentage between two dates by the periods of the law,
// the count from the filing date, the regressive interest columns of a
// rubric grid, on hand-made tables; then the shipped tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/datetext.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/typedvalue.h"
#include "shipped_tables.h"
#include "taxes/interest_calc.h"

using namespace tributos;

namespace {

core::Date d(const char* s) { return core::StrToDate(s); }

// A table from 01/1985 to 12/2024 at 1,00 a month, with the given months
// changed; the two heading rows are not read.
TabelaDeJuros tabela(const std::vector<std::pair<std::string, std::string>>& outras = {})
{
    core::Grid g(2, 2);
    g.setCell(0, 0, "Juros");
    g.setCell(0, 1, "Mês");
    for (int ano = 1985; ano <= 2024; ++ano)
        for (int mes = 1; mes <= 12; ++mes) {
            const int r = g.rowCount();
            g.setRowCount(r + 1);
            const std::string chave = (mes < 10 ? "0" : "") + std::to_string(mes) + "/" + std::to_string(ano);
            g.setCell(0, r, chave);
            g.setCell(1, r, "1,00");
            for (const auto& [m, t] : outras)
                if (m == chave) g.setCell(1, r, t);
        }
    return lerTabelaDeJuros(g, "de juros", "JFpelk.tab");
}

std::string r(long double v) { return core::ft("r", v); }

}  // namespace

TEST(Interest, PeriodsOfTheLawAndThePartOfAMonth)
{
    // 02/1991 is compounded (its rate is not read) but pays the pro-rata;
    // 03/1991 is compounded only when the end date falls on the 1st.
    const TabelaDeJuros t = tabela({{"02/1991", "2,00"}, {"03/1991", "0,80"}, {"07/2020", "0,90"}});
    struct Caso {
        const char* inicio;
        const char* fim;
        const char* juros;
    };
    const Caso casos[] = {
        // 02 at 1 % compounded, 03 to 05 by their rates (2,80); 10 < 15:
        // the rate of 02/1991 / 30 x 26 days, less that rate.
        {"15/01/1991", "10/05/1991", "3,53"},
        {"01/01/1991", "01/03/1991", "2,01"},  // (1,01^2 - 1) x 100
        {"01/01/1991", "01/04/1991", "3,01"},
        {"02/01/1991", "02/04/1991", "2,80"},  // 1,00 + 0,80 + 1,00
        {"05/06/2020", "20/06/2020", "0,45"},  // same month: the pro-rata alone, 0,90 / 30 x 15
        {"10/03/2023", "10/03/2024", "12,00"},
        {"01/01/1986", "01/01/1987", "12,00"},  // before 03/1987 each month's rate
        {"01/02/1987", "01/05/1987", "3,03"},   // 02/1987 is not counted; 03 to 05 compound
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.inicio) + " - " + c.fim);
        EXPECT_EQ(r(soma3(t, d(c.inicio), d(c.fim))), c.juros);
    }
}

TEST(Interest, FromTheFilingDate)
{
    const TabelaDeJuros t = tabela({{"04/2023", "1,20"}});
    const core::Date ajuizamento = d("10/03/2023"), fim = d("25/03/2024");
    // A month after the filing: its later months, no pro-rata.
    EXPECT_EQ(r(soma4(t, d("01/05/2023"), fim, ajuizamento)), "10,00");
    // A month before or of the filing: the months after the filing month
    // and the pro-rata from the filing date, 15 days at the rate of 04/2023.
    const std::string antes = r(11 * 1 + 1.2L + 1.2L / 30 * 15);
    EXPECT_EQ(r(soma4(t, d("01/01/2023"), fim, ajuizamento)), antes);
    EXPECT_EQ(r(soma4(t, d("01/03/2023"), fim, ajuizamento)), antes);

    core::Date inicio;
    ASSERT_TRUE(inicioDaLinha("05/2023(13o. Salário)", inicio));
    EXPECT_EQ(core::DateToStr(inicio), "01/05/2023");
    ASSERT_TRUE(inicioDaLinha("05/2023", inicio));
    EXPECT_FALSE(inicioDaLinha("Férias", inicio));
}

TEST(Interest, AMonthTheTableLacksStopsNamingIt)
{
    const TabelaDeJuros t = tabela({{"06/2024", ""}});
    try {
        soma3(t, d("01/01/2024"), d("01/02/2025"));
        FAIL();
    } catch (const core::ComputeError& e) {
        EXPECT_STREQ(e.what(), "A tabela de juros (\"JFpelk.tab\") não tem o mês 02/2025.");
    }
    try {
        soma3(t, d("01/01/2024"), d("01/07/2024"));
        FAIL();
    } catch (const core::ComputeError& e) {
        EXPECT_STREQ(e.what(), "A tabela de juros (\"JFpelk.tab\") não tem a taxa do mês 06/2024 (linha 476).");
    }
    core::Grid g(2, 4);
    g.setCell(0, 2, "01/2024");
    g.setCell(0, 3, "12/2023");  // out of order
    EXPECT_THROW(lerTabelaDeJuros(g, "de juros", "JFpelk.tab"), core::FileFormatError);
}

TEST(Interest, AReversedSpanIsRefusedNeverCountedAsNoneOrNegative)
{
    const TabelaDeJuros t = tabela();
    const char* const reverso = "A data final (10/03/2023) vem antes da inicial (20/03/2024).";
    struct Caso {
        const char* inicio;
        const char* fim;
        const char* ajuizamento;  // nullptr: from inicio (soma3)
        const char* juros;        // nullptr: refused
    };
    const Caso casos[] = {
        {"20/03/2024", "10/03/2023", nullptr, nullptr},  // once -1,00 %
        {"10/03/2023", "09/03/2023", nullptr, nullptr},
        {"10/03/2023", "10/03/2023", nullptr, "0,00"},
        {"10/03/2023", "11/03/2023", nullptr, "0,03"},
        // Counted from a filing date after the end: refused too.
        {"01/01/2023", "10/03/2023", "20/03/2024", nullptr},
        {"01/01/2023", "10/03/2023", "10/03/2023", "0,00"},
        // A start month after the end earns nothing yet.
        {"01/05/2023", "10/03/2023", "01/01/2023", "0,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.inicio) + " - " + c.fim + (c.ajuizamento ? std::string(" / ") + c.ajuizamento : ""));
        auto juros = [&] {
            return c.ajuizamento ? soma4(t, d(c.inicio), d(c.fim), d(c.ajuizamento)) : soma3(t, d(c.inicio), d(c.fim));
        };
        if (c.juros) {
            EXPECT_EQ(r(juros()), c.juros);
            continue;
        }
        try {
            juros();
            ADD_FAILURE() << "not refused";
        } catch (const core::TypedValueError& e) {
            if (std::string(c.inicio) == "20/03/2024") {
                EXPECT_STREQ(e.what(), reverso);
            }
        }
    }
    EXPECT_THROW(jurosN(1, d("11/03/2023"), d("10/03/2023"), true), core::TypedValueError);
    try {
        conferirPeriodo(d("20/03/2024"), d("10/03/2023"), "Data da Distribuição", "Atualizar até");
        ADD_FAILURE();
    } catch (const core::TypedValueError& e) {
        EXPECT_STREQ(e.what(), "A data final (10/03/2023, Atualizar até) vem antes da inicial (20/03/2024, "
                               "Data da Distribuição).");
    }
}

TEST(Interest, ARateThatIsNoPercentageIsRefusedNamingItsMonth)
{
    struct Caso {
        const char* taxa;
        const char* juros;  // nullptr: refused
    };
    // One month, 04/2024, holds the rate; the neighbours read.
    const Caso casos[] = {{"1,O", nullptr}, {"-1", nullptr}, {"1.0", nullptr}, {"1.001", nullptr},
                          {"1,0", "1,00"},  {"0,5", "0,50"}, {"1,00%", "1,00"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.taxa);
        const TabelaDeJuros t = tabela({{"04/2024", c.taxa}});
        if (c.juros) {
            EXPECT_EQ(r(soma3(t, d("01/03/2024"), d("01/04/2024"))), c.juros);
            continue;
        }
        try {
            soma3(t, d("01/03/2024"), d("01/04/2024"));
            ADD_FAILURE() << "not refused";
        } catch (const core::TypedValueError& e) {
            EXPECT_NE(std::string(e.what()).find("taxa do mês 04/2024 da tabela de juros \"JFpelk.tab\" (linha 474)"),
                      std::string::npos)
                << e.what();
        }
    }
}

namespace {

// A rubric grid: month, value, corrected, FGTS, and its totals row.
core::Grid rubrica()
{
    core::Grid g(4, 5);
    const std::vector<std::vector<std::string>> linhas = {{"Data", "Valor", "Corrigido", "FGTS"},
                                                          {"01/2023", "900,00", "1.000,00", "80,00"},
                                                          {"Férias", "500,00", "500,00", "40,00"},
                                                          {"05/2023(13o. Salário)", "180,00", "200,00", "16,00"},
                                                          {"<b>Total</b>", "", "<b>1.700,00</b>", "<b>136,00</b>"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) g.setCell(c, r, linhas[r][c]);
    return g;
}

std::vector<std::string> linha(const core::Grid& g, int r)
{
    std::vector<std::string> v;
    for (int c = 0; c < g.colCount(); ++c) v.push_back(g.cell(c, r));
    return v;
}

}  // namespace

TEST(RegressiveInterest, ThreeColumnsTheirSumsAndASecondRunReusesThem)
{
    core::Grid g = rubrica();
    std::vector<int> pedidas;
    auto percentual = [&](int linha) {
        pedidas.push_back(linha);
        return linha == 1 ? std::string("12,50") : std::string("10,00");
    };
    const SomaDosJuros s = jurosdec(g, {true, true}, percentual);
    EXPECT_EQ(pedidas, (std::vector<int>{3, 1}));  // from the bottom up, never the "Férias" row
    ASSERT_EQ(g.colCount(), 7);
    EXPECT_EQ(linha(g, 0), (std::vector<std::string>{"Data", "Valor", "Corrigido", "FGTS", "Juros %", "Juros Corrigido",
                                                     "Juros FGTS"}));
    EXPECT_EQ(linha(g, 1)[4] + "|" + linha(g, 1)[5] + "|" + linha(g, 1)[6], "12,50%|125,00|10,00");
    EXPECT_EQ(linha(g, 2)[4] + "|" + linha(g, 2)[5] + "|" + linha(g, 2)[6], "0,00%|0,00|0,00");
    EXPECT_EQ(linha(g, 3)[5] + "|" + linha(g, 3)[6], "20,00|1,60");
    EXPECT_EQ(linha(g, 4)[5] + "|" + linha(g, 4)[6], "145,00|11,60");
    EXPECT_EQ(r(s.valor) + "|" + r(s.fgts), "145,00|11,60");

    const core::Grid primeira = g;
    jurosdec(g, {true, true}, percentual);
    ASSERT_EQ(g.colCount(), 7);
    for (int l = 0; l < g.rowCount(); ++l) EXPECT_EQ(linha(g, l), linha(primeira, l));

    // Where the incidence table does not add it, the interest is "0,00".
    const SomaDosJuros sem = jurosdec(g, {false, true}, percentual);
    EXPECT_EQ(g.cell(5, 1), "0,00");
    EXPECT_EQ(r(sem.valor), "0,00");

    // No "FGTS" column: only the marker.
    core::Grid semFgts = rubrica();
    semFgts.setCell(3, 0, "Outro");
    jurosdec(semFgts, {true, true}, percentual);
    EXPECT_EQ(semFgts.colCount(), 4);
    EXPECT_EQ(semFgts.cell(2, 4), "0");
}

// ---------------------------------------------------------------- shipped

TEST(ShippedInterestTables, RatesByThePeriodsOfTheLaw)
{
    core::Grid ge, gf;
    const std::string pasta = std::string(CALVORA_DATA) + "/";
    const TabelaDeJuros te = lerArquivoDeJuros(pasta + "JFpelk.tab", ge, "de juros", "JFpelk.tab");
    const TabelaDeJuros tf = lerArquivoDeJuros(pasta + "JFpelkfp.tab", gf, "de juros da Fazenda Pública", "JFpelkfp.tab");
    EXPECT_EQ(ge.cell(0, 2), "11/1943");  // the two heading rows are kept in the grid
    // The rate of each month by period, up to month ate: the first month of
    // a period and its rate.
    auto conferir = [](const TabelaDeJuros& t, const std::vector<std::pair<int, const char*>>& periodos, int ultimo,
                       int ate) {
        ASSERT_FALSE(t.meses.empty());
        EXPECT_EQ(t.meses.front(), 1943 * 12 + 10);
        EXPECT_EQ(t.meses.back(), ultimo);
        for (std::size_t i = 0; i < t.meses.size(); ++i) {
            if (i > 0) {
                EXPECT_EQ(t.meses[i], t.meses[i - 1] + 1);  // every month, ascending
            }
            if (t.meses[i] > ate) continue;
            const char* taxa = nullptr;
            for (const auto& [desde, p] : periodos)
                if (t.meses[i] >= desde) taxa = p;
            EXPECT_EQ(core::RP(t.taxas[i]), core::RP(taxa)) << t.meses[i] / 12 << "/" << t.meses[i] % 12 + 1;
        }
    };
    // 1 % a month is the rule in force: the table runs to the end of 2030.
    conferir(te, {{0, "0,5"}, {1987 * 12 + 2, "1,0"}}, 2030 * 12 + 11, 2030 * 12 + 11);
    // The public debtor's: the savings account's interest from 06/2009 was
    // 0,5 up to 04/2012; from 05/2012 it follows the Selic target month by
    // month, to 12/2021, the last month before the SELIC alone. Month M is
    // the yield period that starts on day 1 of M: the target of 6 % in force
    // from 01/08/2019 gives 08/2019 0,3434, that of 3 % from 07/05/2020
    // gives 06/2020 0,1733, as the published monthly tables print them.
    conferir(tf, {{0, "0,5"}, {1987 * 12 + 2, "1,0"}, {2001 * 12 + 8, "0,5"}}, 2021 * 12 + 11, 2012 * 12 + 3);
    const std::pair<int, const char*> poupanca[] = {
        {2012 * 12 + 4, "0,5000"},  {2012 * 12 + 5, "0,4828"},  {2019 * 12 + 6, "0,3715"},
        {2019 * 12 + 7, "0,3434"},  {2020 * 12 + 1, "0,2588"},  {2020 * 12 + 4, "0,2162"},
        {2020 * 12 + 5, "0,1733"},  {2021 * 12 + 11, "0,4412"},
    };
    for (const auto& [mes, taxa] : poupanca) {
        const auto it = std::find(tf.meses.begin(), tf.meses.end(), mes);
        ASSERT_NE(it, tf.meses.end()) << mes / 12 << "/" << mes % 12 + 1;
        EXPECT_EQ(tf.taxas[it - tf.meses.begin()], taxa) << mes / 12 << "/" << mes % 12 + 1;
    }

    EXPECT_EQ(r(soma3(te, d("10/03/2023"), d("10/03/2024"))), "12,00");
    EXPECT_EQ(r(soma3(tf, d("10/03/2010"), d("10/03/2011"))), "6,00");
    // 03/2020 to 02/2021: 0,2446 + 0,2162 + 0,2162 + 0,1733 + 0,1303 +
    // 0,1303 + 0,1159 x 6 = 1,8063.
    EXPECT_EQ(r(soma3(tf, d("10/02/2020"), d("10/02/2021"))), "1,81");
    EXPECT_THROW(soma3(tf, d("10/03/2023"), d("10/03/2024")), core::ComputeError);
}
