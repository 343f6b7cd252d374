// The running sum of a column of day hours: hours beyond 99, a cell typed
// through the time mask with blanks, and unfilled cells.
#include <gtest/gtest.h>

#include "core/calendar.h"

TEST(DayHoursSum, AddsMaskedCellsToARunningTotal)
{
    const struct {
        const char* soma;
        const char* dia;
        const char* total;
    } casos[] = {
        {"01:40", "00:30", "02:10"},   {"99:30", "01:45", "101:15"}, {"00:00", "1_:3_", "10:30"},
        {"123:45", "00:15", "124:00"}, {"", "", "00:00"},            {"__:__", "02:00", "02:00"},
        {"05:00", "", "05:00"},        {"5:7", "00:03", "05:10"},    {"00:00", "00:00", "00:00"},
    };
    for (const auto& c : casos) EXPECT_EQ(core::AdicionaHora(c.soma, c.dia), c.total) << c.soma << " + " << c.dia;
}
