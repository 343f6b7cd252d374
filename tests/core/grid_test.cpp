#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/grid.h"
#include "core/gridops.h"

using namespace core;

namespace {

Grid monthGrid(std::initializer_list<std::initializer_list<const char*>> rows)
{
    const int cols = static_cast<int>(rows.begin()->size());
    Grid g(cols, static_cast<int>(rows.size()));
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (const char* cell : row) g.setCell(c++, r, cell);
        ++r;
    }
    return g;
}

struct CountingObserver : GridObserver {
    int cells = 0, resets = 0;
    void gridCellChanged(int, int) override { ++cells; }
    void gridReset() override { ++resets; }
};

}  // namespace

TEST(Grid, CellsOutsideTheExtentSurvive)
{
    Grid g(2, 2);
    g.setCell(4, 5, "hidden");  // written before the grid is widened
    EXPECT_EQ(g.cell(4, 5), "hidden");
    g.setCell(1, 1, "x");
    g.setRowCount(1);  // shrinking hides, never clears
    g.setRowCount(6);
    g.setColCount(5);
    EXPECT_EQ(g.cell(1, 1), "x");
    EXPECT_EQ(g.cell(4, 5), "hidden");
    EXPECT_EQ(g.cell(99, 99), "");
    EXPECT_EQ(g.cell(-1, 0), "");
    g.setRowCount(0);  // a grid keeps at least one row
    EXPECT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.fixedRows(), 0);
}

TEST(Grid, ObserverSeesCellsAndBatches)
{
    Grid g(3, 3);
    CountingObserver o;
    g.setObserver(&o);
    g.setCell(1, 1, "a");
    g.setCell(1, 1, "a");  // no change, no notice
    g.setCell(7, 7, "b");  // outside the extent, nothing shown changes
    EXPECT_EQ(o.cells, 1);
    {
        Grid::Batch b(g);
        g.setCell(2, 2, "c");
        g.setRowCount(10);
    }
    EXPECT_EQ(o.cells, 1);
    EXPECT_EQ(o.resets, 1);
    Grid copy = g;  // a copy has no observer of its own
    copy.setCell(0, 0, "z");
    EXPECT_EQ(o.cells, 1);
}

TEST(HeaderText, TitlesFromNumx)
{
    Grid g(5, 2);
    enchegrid("  Valor#Valor Pago#Diferença  ", g, 2, 3);
    EXPECT_EQ(g.cell(1, 0), "");
    EXPECT_EQ(g.cell(2, 0), "Valor");
    EXPECT_EQ(g.cell(3, 0), "Valor Pago");
    EXPECT_EQ(g.cell(4, 0), "Diferença");
    Grid h(3, 1);
    enchegrid("A#B#", h, 0, 3);  // three titles, the last empty
    EXPECT_EQ(h.cell(1, 0), "B");
    enchegrid("X#Y#Z", h, 0, 2);  // extra titles are left out
    EXPECT_EQ(h.cell(2, 0), "");
    try {
        enchegrid("A#B", h, 0, 3);
        ADD_FAILURE();
    } catch (const ListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (2)");
    }
}

TEST(RowsAndColumns, InsertAndRemove)
{
    Grid g = monthGrid({{"Data", "Valor"}, {"01/2005", "1"}, {"02/2005", "2"}});
    Insrowstr(g, 1, 0, "12/2004");
    ASSERT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.cell(0, 1), "12/2004");
    EXPECT_EQ(g.cell(1, 1), "");
    EXPECT_EQ(g.cell(1, 2), "1");
    EXPECT_EQ(g.cell(0, 3), "02/2005");
    Insrow(g, 4);  // the new last row: simply one empty row more
    EXPECT_EQ(g.rowCount(), 5);
    EXPECT_EQ(g.cell(0, 4), "");
    Remrow(g, 1);
    EXPECT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.cell(0, 1), "01/2005");
    Remrow(g, 99);  // not a row: nothing
    EXPECT_EQ(g.rowCount(), 4);
    Rcol(g, 0);
    EXPECT_EQ(g.colCount(), 1);
    EXPECT_EQ(g.cell(0, 0), "Valor");
    EXPECT_EQ(g.cell(1, 0), "");  // the vacated cell does not come back
    Grid one = monthGrid({{"Data"}, {"01/2005"}});
    Remrow(one, 1);
    EXPECT_EQ(one.rowCount(), 1);
    EXPECT_EQ(one.cell(0, 0), "Data");
}

TEST(Sort, MonthKeysInTimeOrderUnstable)
{
    Grid g = monthGrid({{"Data", "v"}, {"03/2005", "a"}, {"12/2004", "b"}, {"01/2005", "c"}, {"12/2004", "d"}});
    Sortgriddt(g, 0);
    EXPECT_EQ(g.cell(0, 0), "Data");
    const char* expected[][2] = {{"12/2004", "b"}, {"12/2004", "d"}, {"01/2005", "c"}, {"03/2005", "a"}};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(g.cell(0, r + 1), expected[r][0]);
        EXPECT_EQ(g.cell(1, r + 1), expected[r][1]);
    }
    // The exchange sort does not keep equal keys in order: b1 b2 a3 gives
    // a3 b2 b1.
    Grid e = monthGrid({{"k", "v"}, {"b", "1"}, {"b", "2"}, {"a", "3"}});
    Sortgrid(e, 0);
    EXPECT_EQ(e.cell(1, 1), "3");
    EXPECT_EQ(e.cell(1, 2), "2");
    EXPECT_EQ(e.cell(1, 3), "1");
    Grid f = monthGrid({{"k", "v"}, {"B", "1"}, {"a", "2"}});
    Sortgrid(f, 0);  // without regard to case
    EXPECT_EQ(f.cell(0, 1), "a");
}

TEST(Lookups, LastMatchWins)
{
    Grid g = monthGrid({{"Data", "Valor", "%"}, {"01/2005", "100,00", "10"}, {"01/2005", "200,00", "50"}});
    EXPECT_EQ(dvvl("01/2005", g, 0, 1), "200,00");
    EXPECT_EQ(dvvl("02/2005", g, 0, 1), "");
    EXPECT_EQ(dvvl("Data", g, 0, 1), "Valor");  // the title row is visited too
    EXPECT_EQ(dvvl2("01/2005", g, 0, 1), "100,00");
    Grid keys = monthGrid({{"Data"}, {"01/2005"}, {"02/2005"}});
    EXPECT_EQ(dvvldt("02/2005", g, keys, 0, 1), "200,00");
}

TEST(Lookups, IncidenceColumnsCleared)
{
    Grid g(6, 2);
    limpfir(g, 3, 4, 5, 1);
    EXPECT_EQ(g.cell(3, 1), "0,00");
    EXPECT_EQ(g.cell(5, 1), "0,00");
    EXPECT_EQ(g.cell(2, 1), "");
}
