// A grid read month by month through another grid's months: each row found
// by its month, a merged reflection or a totals row never taken for one, an
// excluded vacation month at its place, a month the grid lacks empty and
// named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/grid.h"
#include "core/sheetrows.h"

namespace {

core::Grid grade(const std::vector<std::vector<std::string>>& linhas)
{
    core::Grid g(3, static_cast<int>(linhas.size()), 0, 1);
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < 3; ++c) g.setCell(c, r, linhas[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    return g;
}

}  // namespace

TEST(SheetRows, GridsAreReadByTheMonthsOfAnother)
{
    const core::Grid meses = grade({{"Data", "", ""},
                                    {"01/2024", "", ""},
                                    {"Férias", "", ""},
                                    {"03/2024", "", ""},
                                    {"04/2024", "", ""}});
    const core::Grid pagos = grade({{"Data", "Valor Pago", "x"},
                                    {"01/2024", "10,00", "a"},
                                    {"01/2024(13o. Salário (1/12))", "99,00", "m"},
                                    {"02/2024", "20,00", "b"},
                                    {"03/2024", "30,00", "c"},
                                    {"<b>Total</b>", "<b>60,00</b>", ""}});
    const core::Grid a = core::alinhadaAosMeses(pagos, meses);
    ASSERT_EQ(a.rowCount(), 5);
    EXPECT_EQ(a.rowCells(0), (std::vector<std::string>{"Data", "Valor Pago", "x"}));
    EXPECT_EQ(a.rowCells(1), (std::vector<std::string>{"01/2024", "10,00", "a"}));
    EXPECT_EQ(a.rowCells(2), (std::vector<std::string>{"02/2024", "20,00", "b"}));  // at its place
    EXPECT_EQ(a.rowCells(3), (std::vector<std::string>{"03/2024", "30,00", "c"}));
    EXPECT_EQ(a.rowCells(4), (std::vector<std::string>{"04/2024", "", ""}));  // lacking: empty, named
    // A grid without keys is read by place, as it stands.
    core::Grid semChaves = pagos;
    for (int r = 1; r < semChaves.rowCount(); ++r) semChaves.setCell(0, r, "");
    EXPECT_EQ(core::alinhadaAosMeses(semChaves, meses).cell(1, 3), "20,00");
}
