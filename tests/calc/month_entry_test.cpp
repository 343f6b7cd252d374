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
