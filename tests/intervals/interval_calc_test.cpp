// The input rules of the interval claims on plain grids: the default
// percentages.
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
