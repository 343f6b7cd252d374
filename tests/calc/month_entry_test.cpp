// Entry grids laid out again on a new month list: typed values follow their
// month, by title where the claim asks; the copy-down of the paid values.
#include <gtest/gtest.h>

#include "calc/month_entry.h"
#include "grid_fixture.h"

using namespace calc;
using core::Grid;
using fixture::coluna;
using fixture::grade;
using fixture::Linha;

namespace {

// Typed for 01/2022 to 03/2022.
const Grid kDigitado = grade({{"Data", "Salário", "Percentual"},
                              {"01/2022", "1.000,00", "20"},
                              {"02/2022", "1.100,00", "40"},
                              {"03/2022", "1.200,00", "10"}});

// The months now run from 12/2021 to 02/2022: one month more before, one
// less after.
Grid novaDisposicao(const std::string& titulo2 = "Percentual")
{
    Grid g = grade({{"Data", "Salário", titulo2}, {"x", "", "0"}, {"x", "", "0"}, {"x", "", "0"}});
    const Grid meses = grade({{"Data"}, {"12/2021"}, {"01/2022"}, {"02/2022"}});
    dispoeMeses(g, meses);
    return g;
}

}  // namespace

TEST(MonthEntry, TypedValuesFollowTheirMonth)
{
    Grid snapshot;
    guardaGrade(kDigitado, snapshot);
    EXPECT_EQ(snapshot.colCount(), 3);

    Grid g = novaDisposicao();
    restauraPorMes(g, snapshot, {1, 2});
    EXPECT_EQ(coluna(g, 0), (Linha{"12/2021", "01/2022", "02/2022"}));
    EXPECT_EQ(coluna(g, 1), (Linha{"", "1.000,00", "1.100,00"}));
    EXPECT_EQ(coluna(g, 2), (Linha{"", "20", "40"}));

    // Without emptying, a month the snapshot lacks keeps its cell.
    Grid h = novaDisposicao();
    restauraPorMes(h, snapshot, {2, 2, false, false});
    EXPECT_EQ(coluna(h, 2), (Linha{"0", "20", "40"}));
}

TEST(MonthEntry, ByTitleAColumnRetitledStartsEmpty)
{
    Grid snapshot;
    guardaGrade(kDigitado, snapshot);
    Grid g = novaDisposicao("Valor das Comissões");
    restauraPorMes(g, snapshot, {1, 2, true});
    EXPECT_EQ(coluna(g, 1), (Linha{"", "1.000,00", "1.100,00"}));
    EXPECT_EQ(coluna(g, 2), (Linha{"", "", ""}));
    // By position the same column comes back whatever its title.
    Grid h = novaDisposicao("Valor das Comissões");
    restauraPorMes(h, snapshot, {2, 2});
    EXPECT_EQ(coluna(h, 2), (Linha{"", "20", "40"}));
}

TEST(MonthEntry, SnapshotOfTheFirstColumnsOnly)
{
    Grid snapshot;
    guardaGrade(kDigitado, snapshot, 2);
    EXPECT_EQ(snapshot.colCount(), 2);
    EXPECT_EQ(snapshot.rowCount(), 4);
    EXPECT_EQ(snapshot.cell(1, 3), "1.200,00");
}

// Each press fills the next row from the selected one; from row 1 the first
// press fills row 2 and goes on from row 3.
TEST(MonthEntry, RepeatDownwardsFromTheSelectedRow)
{
    Grid g = grade({{"Data", "Valor Pago"}, {"01", "10,00"}, {"02", ""}, {"03", ""}, {"04", ""}});
    int linha = 0;
    repeteAbaixo(g, 1, linha);
    EXPECT_EQ(coluna(g, 1), (Linha{"10,00", "", "", ""}));  // nothing selected yet
    linha = 1;
    repeteAbaixo(g, 1, linha);
    EXPECT_EQ(coluna(g, 1), (Linha{"10,00", "10,00", "", ""}));
    EXPECT_EQ(linha, 3);
    EXPECT_EQ(g.row(), 2);
    repeteAbaixo(g, 1, linha);
    repeteAbaixo(g, 1, linha);
    EXPECT_EQ(coluna(g, 1), (Linha{"10,00", "10,00", "10,00", "10,00"}));
    EXPECT_EQ(linha, 5);
    repeteAbaixo(g, 1, linha);  // past the last row: nothing
    EXPECT_EQ(g.rowCount(), 5);

    // From a later row the row above is copied into it.
    g.setCell(1, 3, "7,00");
    linha = 4;
    repeteAbaixo(g, 1, linha);
    EXPECT_EQ(g.cell(1, 4), "7,00");
}

TEST(MonthEntry, RepeatLineCopiesTheCurrentRowDown)
{
    Grid g = grade({{"Data", "A", "B"}, {"01", "1", "2"}, {"02", "", ""}});
    g.setRow(0);
    repeteLinha(g, 1, 2);  // the title row is never copied
    EXPECT_EQ(g.rowCells(1), (Linha{"01", "1", "2"}));
    g.setRow(1);
    repeteLinha(g, 1, 2);
    EXPECT_EQ(g.rowCells(2), (Linha{"02", "1", "2"}));
    EXPECT_EQ(g.row(), 2);
    repeteLinha(g, 1, 2);  // the last row: nothing
    EXPECT_EQ(g.row(), 2);
}
