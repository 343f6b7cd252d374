// Entry grids of the monthly claims: the snapshot twin (what comes back
// after a layout is core::Digitados's, tested with it); the copy-down of the
// paid values.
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

}  // namespace

TEST(MonthEntry, SnapshotOfTheFirstColumnsOnly)
{
    Grid snapshot;
    guardaGrade(kDigitado, snapshot, 2);
    EXPECT_EQ(snapshot.colCount(), 2);
    EXPECT_EQ(snapshot.rowCount(), 4);
    EXPECT_EQ(snapshot.cell(1, 3), "1.200,00");
}

// Each press fills the next row from the selected one; from row 1 the first
// press fills row 2 and goes on from row 3. The row the next press fills is
// selected, where the user types what differs; the last row stays selected
// once filled.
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
    EXPECT_EQ(g.row(), 3);
    repeteAbaixo(g, 1, linha);
    EXPECT_EQ(g.row(), 4);
    repeteAbaixo(g, 1, linha);
    EXPECT_EQ(coluna(g, 1), (Linha{"10,00", "10,00", "10,00", "10,00"}));
    EXPECT_EQ(linha, 5);
    EXPECT_EQ(g.row(), 4);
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
