// Time texts of any length, summed and subtracted on whole minutes.
#include <gtest/gtest.h>

#include "core/hourtext.h"

using namespace core;

TEST(HourText, ReadsAnyCountOfHourDigitsAndMaskBlanks)
{
    const std::pair<const char*, int> casos[] = {
        {"02:30", 150}, {"123:45", 123 * 60 + 45}, {"1 :3 ", 630}, {"  :  ", 0}, {"", 0}, {"24:00", 1440},
    };
    for (const auto& [t, m] : casos) EXPECT_EQ(minutosDaHora(t), m) << t;
    EXPECT_EQ(horaDosMinutos(150), "02:30");
    EXPECT_EQ(horaDosMinutos(1980, 3), "033:00");
    EXPECT_EQ(horaDosMinutos(7575), "126:15");
}

TEST(HourText, SumsAndDifferences)
{
    EXPECT_EQ(AdicionaHora("123:45", "02:30"), "126:15");
    EXPECT_EQ(AdicionaHora("", "00:00"), "00:00");
    EXPECT_EQ(AdicionaHora("00:50", "00:20"), "01:10");
    EXPECT_EQ(SubtraiHora("09:00", "07:00"), "02:00");
    EXPECT_EQ(SubtraiHora("07:00", "10:00"), "00:00");
    EXPECT_EQ(SubtraiHora("00:00", "00:00"), "00:00");
}
