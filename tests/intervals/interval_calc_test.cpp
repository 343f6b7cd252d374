// The input rules of the interval claims on plain grids: hours and amounts
// made regular and the default percentages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/grid.h"
#include "intervals/interval_calc.h"

namespace {

core::Grid coluna(const std::vector<std::string>& linhas, int cols = 1)
{
    core::Grid g(cols, static_cast<int>(linhas.size()) + 1, 0, 1);
    for (int r = 0; r < static_cast<int>(linhas.size()); ++r) g.setCell(cols - 1, r + 1, linhas[r]);
    return g;
}

std::vector<std::string> celulas(const core::Grid& g, int col)
{
    std::vector<std::string> out;
    for (int r = 1; r < g.rowCount(); ++r) out.push_back(g.cell(col, r));
    return out;
}

}  // namespace

TEST(IntervalInput, HoursAreReadAtTheirColon)
{
    struct Caso {
        const char* digitado;
        const char* esperado;
    };
    const Caso casos[] = {
        {"8:30", "008:30"},   {"12:05", "012:05"},  {"012:05", "012:05"}, {" 20:  ", "020:00"},
        {"20:", "020:00"},    {"__8:3_", "008:30"}, {"12:3", "012:30"},   {"1234:15", "1234:15"},
        {"830", "008:30"},    {"5", "000:05"},      {"", ""},             {"   :  ", "   :  "},
    };
    for (const Caso& c : casos) EXPECT_EQ(calc::horasNormalizadas(c.digitado), c.esperado) << c.digitado;
}

TEST(IntervalInput, AmountsAreMoneyText)
{
    EXPECT_EQ(calc::valorFormatado("1500"), "1.500,00");
    EXPECT_EQ(calc::valorFormatado("60,5"), "60,50");
    EXPECT_EQ(calc::valorFormatado(""), "0,00");
}

TEST(IntervalInput, DefaultPercentagesFillEmptyRowsAndKeepTheOthers)
{
    core::Grid novo = coluna({"", ""});
    calc::percentuaisPadrao(novo, {"50", "100"});
    EXPECT_EQ(celulas(novo, 0), (std::vector<std::string>{"50", "100"}));

    core::Grid vazio(1, 1, 0, 1);
    calc::percentuaisPadrao(vazio, {"33,33"});
    EXPECT_EQ(celulas(vazio, 0), std::vector<std::string>{"33,33"});

    // An emptied first row in a list of four: its default comes back and
    // the other percentages stay.
    core::Grid quatro = coluna({"", "100", "70", "120"});
    calc::percentuaisPadrao(quatro, {"50", "100"});
    EXPECT_EQ(celulas(quatro, 0), (std::vector<std::string>{"50", "100", "70", "120"}));

    core::Grid digitados = coluna({"60", "80"});
    calc::percentuaisPadrao(digitados, {"50", "100"});
    EXPECT_EQ(celulas(digitados, 0), (std::vector<std::string>{"60", "80"}));
}
