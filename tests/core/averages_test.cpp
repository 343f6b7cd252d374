// Averages, pro-rating, row completion, the SELIC sum, the FGTS mark, the
// minimum-wage multiple and the month counts, on plain grids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/averages.h"
#include "core/errors.h"
#include "core/grid.h"
#include "core/numtext.h"

namespace {

// A monthly grid: column 0 the month keys, column 1 the values ("" for none).
core::Grid mensal(const std::vector<std::pair<std::string, std::string>>& linhas)
{
    core::Grid g(2, static_cast<int>(linhas.size()) + 1);
    g.setCell(0, 0, "Data");
    g.setCell(1, 0, "Valor");
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        g.setCell(0, static_cast<int>(i) + 1, linhas[i].first);
        g.setCell(1, static_cast<int>(i) + 1, linhas[i].second);
    }
    return g;
}

// 01/2023 to 12/2023 valued 100 to 1200 (month m: m x 100), then 01/2024 1300.
core::Grid ano()
{
    std::vector<std::pair<std::string, std::string>> l;
    for (int m = 1; m <= 12; ++m) l.push_back({(m < 10 ? "0" : "") + std::to_string(m) + "/2023", core::ft("r", m * 100)});
    l.push_back({"01/2024", "1.300,00"});
    return mensal(l);
}

const core::CorrecaoEntre semCorrecao = [](const std::string&, const std::string&) -> long double {
    ADD_FAILURE() << "no correction asked";
    return 1;
};

}  // namespace

TEST(Average, EmptyValuesInsideTheWindowCountInTheDivisor)
{
    core::Grid g = ano();
    g.setCell(1, 3, "");       // 03/2023
    g.setCell(1, 7, "Férias");  // 07/2023: no digit, no value
    // 100 + 200 + 400 + 500 + 600 + 800 + ... + 1200 = 7800 - 300 - 700 = 6800, over 12 months.
    EXPECT_EQ(core::dvMediavl("12/2023", "12", g, 0, 1), core::ft("r", 6800.0L / 12));
}

TEST(Average, WindowOfMonthsEndingWithTheReferenceMonth)
{
    const core::Grid g = ano();
    struct Caso {
        const char *data, *msx, *media;
    };
    const Caso casos[] = {
        {"12/2023", "13", "650,00"},     // 13 counts as 12: 100 ... 1200
        {"12/2023", "6,9", "950,00"},    // the whole part: 07 to 12/2023
        {"01/2024", "2", "1.250,00"},    // 12/2023 and 01/2024
        {"03/2023", "12", "200,00"},     // only 01 to 03/2023 exist: 600 / 3
        {"05/2022", "12", "0,00"},       // no month in the window
        {"", "12", "0,00"},              // no reference month
        {"15/12/2023", "1", "1.200,00"},  // a date stands for its month
    };
    for (const Caso& c : casos) EXPECT_EQ(core::dvMediavl(c.data, c.msx, g, 0, 1), c.media) << c.data << " " << c.msx;
}

TEST(Average, MonthCellThatIsNoMonthStops)
{
    core::Grid g = ano();
    g.setCell(0, 4, "13/2023");
    EXPECT_THROW(core::dvMediavl("12/2023", "12", g, 0, 1), core::ConvertError);
    EXPECT_THROW(core::dvMediavl("2023", "12", ano(), 0, 1), core::ConvertError);
}

TEST(Average, PreviousTwelveMonthsOnlyForVacationWithTwelve)
{
    const core::Grid g = ano();
    // "f" with 12: 01 to 12/2023, not 01/2024.
    EXPECT_EQ(core::dvMediavlcct("f", "01/2024", "12", g, 0, 1, false, semCorrecao), "650,00");
    // Any other kind with 12: 02/2023 to 01/2024.
    EXPECT_EQ(core::dvMediavlcct("d", "01/2024", "12", g, 0, 1, false, semCorrecao), "750,00");
    // "f" with 6: 08/2023 to 01/2024, the reference month included.
    EXPECT_EQ(core::dvMediavlcct("f", "01/2024", "6", g, 0, 1, false, semCorrecao), "1.050,00");
}

TEST(Average, CorrectedValuesAreBroughtToTheReferenceMonth)
{
    const core::Grid g = mensal({{"11/2023", "100,00"}, {"12/2023", ""}, {"01/2024", "300,00"}});
    std::vector<std::string> pedidos;
    const core::CorrecaoEntre correcao = [&](const std::string& de, const std::string& ate) -> long double {
        pedidos.push_back(de + ">" + ate);
        return de == "01/11/2023" ? 1.5L : 1;
    };
    // (150 + 300) / 3: the empty month counts, is not corrected.
    EXPECT_EQ(core::dvMediavlcct("d", "01/2024", "3", g, 0, 1, true, correcao), "150,00");
    EXPECT_EQ(pedidos, (std::vector<std::string>{"01/11/2023>01/01/2024", "01/01/2024>01/01/2024"}));
}

TEST(Average, SalaryEqualisationAveragesTheDifference)
{
    core::Grid g(3, 4);
    // month, paid salary, owed salary
    const char* linhas[][3] = {{"01/2024", "1.000,00", "1.300,00"}, {"02/2024", "", "900,00"}, {"03/2024", "1.000,00", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) g.setCell(c, r + 1, linhas[r][c]);
    // 300 + (nothing: no paid salary) + (0 - 1000), over 3 months.
    EXPECT_EQ(core::dvMediaEqSal("03/2024", "3", g, 0, 1), core::ft("r", -700.0L / 3));
}

TEST(ProRating, DaysOfTheFirstAndLastMonth)
{
    EXPECT_EQ(core::RTVlDia("1.000,00", "40", "16/04/2024", "p"), "200,00");  // 400 / 30 x 15
    EXPECT_EQ(core::RTVlDia("1.000,00", "40", "10/02/2024", "u"), "137,93");  // 400 / 29 x 10
    EXPECT_EQ(core::RTVlDia("1.000,00", "40", "10/02/2024", "x"), "0,00");
    EXPECT_EQ(core::RDias("05/03/2024", "u"), "05");
    EXPECT_EQ(core::RDias("05/03/2024", "p"), "27");
    EXPECT_EQ(core::RDias("31/12/2024", "p"), "1");
    EXPECT_EQ(core::RDias("05/03/2024", ""), "0");
    EXPECT_EQ(core::QDias("01/02/2023"), "28");
    EXPECT_EQ(core::QDias("29/02/2024"), "29");
    EXPECT_EQ(core::QDias("01/01/2024"), "31");
    EXPECT_THROW(core::RDias("31/04/2024", "u"), core::ConvertError);
}

TEST(RowCompletion, PaidDifferenceCorrectionResult)
{
    core::Grid g(7, 3);
    core::Grid pago(7, 3);
    g.setCell(0, 1, "03/2024");
    g.setCell(2, 1, "100,00");  // value, nothing paid
    g.setCell(0, 2, "Férias");  // no month: the correction column keeps its text
    g.setCell(2, 2, "50,00");
    g.setCell(3, 2, "0");
    g.setCell(5, 2, "0,500000000");
    pago.setCell(3, 2, "10,00");  // positive in the paid column of the other grid ...
    pago.setCell(4, 2, "20,00");  // ... but column colpag is the one copied
    std::vector<std::string> meses;
    const core::CorrecaoAte correcao = [&](const std::string& mes) {
        meses.push_back(mes);
        return 1.25L;
    };
    core::vpdif(g, pago, 2, 4, 1, correcao);
    core::vpdif(g, pago, 2, 4, 2, correcao);
    EXPECT_EQ(g.rowCells(1), (std::vector<std::string>{"03/2024", "", "100,00", "0,00", "100,00", "1,250000000",
                                                      "125,00"}));
    EXPECT_EQ(g.rowCells(2), (std::vector<std::string>{"Férias", "", "50,00", "20,00", "30,00", "0,500000000",
                                                      "15,00"}));
    EXPECT_EQ(meses, std::vector<std::string>{"01/03/2024"});
}

TEST(RowCompletion, ARowThatDoesNotReadIsLeftAsItWas)
{
    core::Grid g(7, 2);
    g.setCell(0, 1, "03/2024");
    g.setCell(2, 1, "1-2");
    const core::Grid antes = g;
    EXPECT_THROW(core::vpdif(g, core::Grid(7, 2), 2, 3, 1, [](const std::string&) { return 1.0L; }),
                 core::ConvertError);
    EXPECT_EQ(g.rowCells(1), antes.rowCells(1));
}

namespace {

// 11/2023 to 04/2024 at 1,10 ... 1,60; row 1 (01/1974 in the shipped table)
// is 10/2023 at 9,99 and is never added.
core::Grid selic()
{
    return mensal({{"10/2023", "9,99"},
                   {"11/2023", "1,10"},
                   {"12/2023", "1,20"},
                   {"01/2024", "1,30"},
                   {"", ""},
                   {"02/2024", "1,40"},
                   {"03/2024", "1,50"},
                   {"04/2024", "1,60"}});
}

}  // namespace

TEST(Selic, MonthsStrictlyBetweenPlusTheMonthOfPayment)
{
    const core::Grid s = selic();
    struct Caso {
        const char *ini, *fim, *soma;
    };
    const Caso casos[] = {
        {"01/2024", "02/2024", "0,00"},        // consecutive months
        {"01/2024", "03/2024", "2,40"},        // February + 1
        {"15/01/2024", "10/03/2024", "2,40"},  // dates stand for their months
        {"11/2023", "04/2024", "6,40"},        // 12/2023 to 03/2024, the blank row skipped, + 1
        {"09/2023", "12/2023", "2,10"},        // row 1 never added: 11/2023 + 1
        {"01/2024", "01/2024", "0,00"},
        {"03/2024", "01/2024", "0,00"},
        {"05/2024", "09/2024", "0,00"},        // after the table's last month
        {"04/2024", "09/2024", "1,00"},
        {"", "03/2024", "1"},
    };
    for (const Caso& c : casos) EXPECT_EQ(core::somaselic(c.ini, c.fim, s), c.soma) << c.ini << " " << c.fim;
    EXPECT_THROW(core::somaselic("1/2024", "03/2024", s), core::ConvertError);
    EXPECT_THROW(core::somaselic("01/2024", "3/3/2024", s), core::ConvertError);
}

TEST(Fgts, MarkedMonth)
{
    const core::Grid g = mensal({{"01/2024", "Sim"}, {"02/2024", "Não"}, {"03/2024", "sim"}});
    EXPECT_TRUE(core::devfgts("01/2024", g));
    EXPECT_TRUE(core::devfgts("20/01/2024", g));
    EXPECT_FALSE(core::devfgts("02/2024", g));
    EXPECT_FALSE(core::devfgts("03/2024", g));  // exactly "Sim"
    EXPECT_FALSE(core::devfgts("04/2024", g));
    EXPECT_THROW(core::devfgts("01/2024", mensal({{"01/2024", "Sim"}, {"", ""}})), core::ConvertError);
}

TEST(MinimumWage, MultipleOfTheWage)
{
    EXPECT_EQ(core::devvalor("", "1.412,00"), "1.412,00");
    EXPECT_EQ(core::devvalor("2,00", "1.412,00"), "2.824,00");
    EXPECT_EQ(core::devvalor("1,5", "1412"), "2.118,00");
    EXPECT_EQ(core::devvalor("3", "0"), "0,00");
}

TEST(MonthCounts, FromOneDateToAnother)
{
    struct Caso {
        const char *ini, *fim;
        int dvmc, dvmc2;
    };
    const Caso casos[] = {
        {"10/01/2024", "10/04/2024", 3, 3},
        {"10/01/2024", "15/04/2024", 4, 3},   // the 15th adds one month; 3 whole months
        {"31/01/2024", "29/02/2024", 2, 1},   // 31/01 + 1 month is 29/02
        {"31/01/2024", "28/02/2024", 2, 0},
        {"15/03/2024", "15/03/2024", 1, 0},
        {"15/03/2024", "01/03/2024", 0, -1},
        {"01/01/2020", "31/12/2024", 60, 59},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(core::dvmc(c.ini, c.fim), c.dvmc) << c.ini << " " << c.fim;
        EXPECT_EQ(core::dvmc2(c.ini, c.fim), c.dvmc2) << c.ini << " " << c.fim;
    }
}
