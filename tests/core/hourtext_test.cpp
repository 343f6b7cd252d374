// Time texts on whole minutes: hours of any length, the difference of two
// times and the sum the interval fillers add up.
#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/hourtext.h"

using namespace core;

TEST(HourText, WritesTheHourDigitsAsked)
{
    EXPECT_EQ(horaDosMinutos(150, 2), "02:30");
    EXPECT_EQ(horaDosMinutos(1980, 3), "033:00");
    EXPECT_EQ(horaDosMinutos(0, 3), "000:00");
    EXPECT_EQ(horaDosMinutos(7575, 2), "126:15");
    EXPECT_EQ(horaDosMinutos(60000, 3), "1000:00");
}

TEST(HourText, DifferencesAndSums)
{
    EXPECT_EQ(SubtraiHora("09:00", "07:00"), "02:00");
    EXPECT_EQ(SubtraiHora("07:00", "10:00"), "00:00");
    EXPECT_EQ(SubtraiHora("00:00", "00:00"), "00:00");
    EXPECT_EQ(SubtraiHora("1 :3 ", ""), "10:30");  // the blanks of a masked time read 0
    // More than 99 hours keep adding.
    EXPECT_EQ(AdicionaHora("123:45", "02:30"), "126:15");
}
