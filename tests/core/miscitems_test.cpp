// The miscellaneous items on plain values: the grid's repair on leaving it
// and the summary rows of its lines.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/gridops.h"
#include "core/miscitems.h"

using namespace core;

namespace {

Grid linhas(const std::vector<std::vector<std::string>>& dados)
{
    Grid g(4, static_cast<int>(dados.size()) + 1, 0, 1);
    enchegrid(kTitulosDiversas, g, 0, 4);
    for (std::size_t i = 0; i < dados.size(); ++i)
        for (std::size_t c = 0; c < dados[i].size(); ++c)
            g.setCell(static_cast<int>(c), static_cast<int>(i) + 1, dados[i][c]);
    return g;
}

long double fator(const std::string& mes)
{
    if (mes == "03/2019") return 1.0356932734L;
    throw ConvertError("''" + mes + "'' is not a valid date");
}

}  // namespace

TEST(MiscItems, LeavingTheGridRepairsMonthsAndValues)
{
    Grid g = linhas({{"03/19", "Multa", "1500", "Sim"},
                     {"1a", "Outra", "", ""},
                     {"", "", "12,5", ""}});
    repararDiversas(g);
    EXPECT_EQ(g.cell(0, 1), "03/2019");
    EXPECT_EQ(g.cell(2, 1), "1.500,00");
    EXPECT_EQ(g.cell(0, 2), "1a");  // cannot be repaired: left as typed, for the check to refuse
    EXPECT_EQ(g.cell(2, 2), "0,00");
    EXPECT_EQ(g.cell(0, 3), "");  // empty stays empty
    EXPECT_EQ(g.cell(2, 3), "12,50");

    // A value that is no number: nothing is rewritten.
    Grid ruim = linhas({{"03/19", "a", "10", ""}, {"04/19", "b", "1-2", ""}});
    try {
        repararDiversas(ruim);
        ADD_FAILURE();
    } catch (const ComputeError& e) {
        EXPECT_EQ(std::string(e.what()), "\"Verbas Diversas\", linha 2, \"Valor\": \"1-2\" não é um número.");
    }
    EXPECT_EQ(ruim.cell(0, 1), "03/19");
    EXPECT_EQ(ruim.cell(2, 1), "10");
}

TEST(MiscItems, EachLineGivesASummaryRow)
{
    const Grid g = linhas({{"03/2019", "Multa", "1.500,00", "Não"},
                           {"03/2019", "Multa", "1.500,00", " Sim "},
                           {"", "Sem data", "", ""}});
    const std::vector<LinhaDeResumoDiversa> r = linhasDiversas(g, fator);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].verba, "Multa(03/2019)");
    EXPECT_EQ(r[0].valor, "1.500,00");
    // The factor shown with nine decimals is the one multiplied.
    EXPECT_EQ(r[1].verba, "Multa(03/2019 [1.500,00 x 1,035693273])");
    EXPECT_EQ(r[1].valor, "1.553,54");
    EXPECT_EQ(r[2].verba, "Sem data()");
    EXPECT_EQ(r[2].valor, "0,00");
}

TEST(MiscItems, ACorrectedLineWhoseMonthDoesNotReadStopsThemAll)
{
    for (const char* mes : {"", "13/20x"}) {
        const Grid g = linhas({{"03/2019", "Multa", "1.500,00", "Sim"}, {mes, "Juros", "10,00", "Sim"}});
        try {
            linhasDiversas(g, fator);
            ADD_FAILURE() << mes;
        } catch (const ComputeError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "\"Verbas Diversas\", linha 2, \"Data\": \"" + std::string(mes) + "\" não é um mês válido.");
        }
    }
}
