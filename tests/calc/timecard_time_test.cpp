/*
 * Tests the minute and hour conversions of the timecard: clock text to minute counts and back, the
 * strict clock-mark reader, centesimal hours written with a decimal comma, the split of hours into
 * bands, hour sums and factors, and colon-separated fields. Each test runs fixed cases against
 * exact expected text or counts.
 */
#include <gtest/gtest.h>

#include "calc/timecard_time.h"
#include "core/errors.h"
#include "core/numtext.h"

using namespace calc;

TEST(TimecardTime, MinutesAndTimeText)
{
    EXPECT_EQ(MinToHor(0), "00:00");
    // Hours do not wrap at a day: 1500 minutes are 25 hours, "25:00".
    EXPECT_EQ(MinToHor(1500), "25:00");
    EXPECT_EQ(Minutes(485).text(), "08:05");
    EXPECT_EQ(HorToMin("24:00"), 1440);
    EXPECT_EQ(HorToMin("08:30"), 510);
    // Text that is not a time, and the empty string, throw core::ConvertError rather than giving
    // zero.
    EXPECT_THROW(HorToMin("ab:cd"), core::ConvertError);
    EXPECT_THROW(HorToMin(""), core::ConvertError);
}

TEST(TimecardTime, ClockMarksRunFromMidnightToMidnight)
{
    struct Caso {
        const char* texto;
        int minutos;  // -1: not a clock mark
    };
    // Only a two-digit hour, a colon and two-digit minutes, from 00:00 to 24:00, are accepted, so
    // a single hour digit, a space, a trailing space, minute 60 and 24:01 are all refused.
    const Caso casos[] = {{"00:00", 0},  {"23:59", 1439}, {"24:00", 1440}, {"24:01", -1}, {"23:60", -1},
                          {"7 :30", -1}, {"70:30", -1},   {"7:30", -1},    {"", -1},      {"08:30 ", -1}};
    for (const Caso& c : casos) {
        Minutes m;
        EXPECT_EQ(lerHorario(c.texto, m), c.minutos >= 0) << c.texto;
        if (c.minutos >= 0) {
            EXPECT_EQ(m.count(), c.minutos) << c.texto;
        }
    }
}

TEST(TimecardTime, CentesimalHoursRoundTheMinutesToWholeHundredths)
{
    struct Caso {
        const char* hora;
        const char* centesimal;
    };
    // Minutes become hundredths of an hour, rounded: 5 minutes are 0,083 and give 0,08, 59 minutes
    // are 0,983 and give 0,98. Text that is already centesimal passes through, and blank gives 0.
    const Caso casos[] = {{"08:05", "8,08"}, {"12:59", "12,98"}, {"08:30", "8,5"}, {"", "0"},
                          {"00:05", "0,08"}, {"00:10", "0,17"},  {"2,50", "2,5"}, {"10:00", "10"}};
    for (const Caso& c : casos) EXPECT_EQ(dvcsimox(c.hora), core::RP(c.centesimal)) << c.hora;
    EXPECT_EQ(dvcsimo2("08:30"), "08,50");
    // 10:30 is 10,50 h: adding 50 % gives 15,75, while true gives the 50 % part alone, 5,25. 01:10
    // at 100 % gives 02,34, twice the rounded 1,17.
    EXPECT_EQ(dvcsimo("10:30", "50", false), "15,75");
    EXPECT_EQ(dvcsimo("10:30", "50", true), "05,25");
    EXPECT_EQ(dvcsimo("01:10", "100%", false), "02,34");
}

TEST(TimecardTime, MinuteCountsGiveTheSameHoursAsTheirText)
{
    // Checks that the numeric path and the text path agree for every minute up to 3000. ASSERT
    // stops at the first minute that differs.
    for (int m = 0; m <= 3000; ++m) ASSERT_EQ(centesimal(Minutes(m)), dvcsimox(MinToHor(m))) << m;
}

TEST(TimecardTime, BandPartsAddUpToTheHours)
{
    struct Caso {
        const char* horas;
        int faixa;
        const char* parte;
    };
    // Band 1 holds the first two hours, bands 2 to 4 one hour each, and band 5 the rest: 7,25
    // leaves 2,25 for band 5. Band 6 gives 0,00.
    const Caso casos[] = {{"1,50", 1, "1,50"}, {"7,25", 5, "2,25"}, {"3,00", 2, "1,00"}, {"3,00", 3, "0,00"},
                          {"", 1, "0,00"},     {"", 5, "0,00"},     {"4,50", 1, "2,00"}, {"4,50", 2, "1,00"},
                          {"4,50", 3, "1,00"}, {"4,50", 4, "0,50"}, {"4,50", 5, "0,00"}, {"2,50", 2, "0,50"},
                          {"4,50", 6, "0,00"}};
    for (const Caso& c : casos) EXPECT_EQ(SubtraiHoraU(c.horas, c.faixa), c.parte) << c.horas << " " << c.faixa;
}

TEST(TimecardTime, HourSumsAndFactors)
{
    EXPECT_EQ(somaCentesimal("", ""), "0,00");
    EXPECT_EQ(somaCentesimal("00:00", "1,50"), "1,50");
    EXPECT_EQ(somaCentesimal("7,50", "0,68"), "8,18");
    // The first value is taken from the second: 4,00 - 1,50 = 2,50.
    EXPECT_EQ(SubtraiHora("1,50", "4,00"), "2,50");
    // Four clock hours counted in 52'30" hours: 240 / 52,5 = 4,571, shown as 4,57.
    EXPECT_EQ(HoraReduzida(4), "4,57");   // 52'30" night hours
    EXPECT_EQ(HoraReduzida(7), "8,00");
    EXPECT_EQ(HoraReduzida(-1), "0,00");
    // 0,57 raised by 20 % is 0,684, shown as 0,68. Negative hours give 0,00.
    EXPECT_EQ(ComAdicional(0.57L, 20), "0,68");
    EXPECT_EQ(ComAdicional(-1, 20), "0,00");
}

TEST(TimecardTime, TextFields)
{
    EXPECT_EQ(ObterTermo(2, ":", "08:30"), "30");
    // Fields count from 1, and one past the last gives empty text, as does Primeirahora on text
    // without a colon.
    EXPECT_EQ(ObterTermo(3, ":", "08:30"), "");
    EXPECT_EQ(ObterTermo(1, ":", "08:30"), "08");
    EXPECT_EQ(Primeirahora("08:30"), "08");
    EXPECT_EQ(Primeirahora("0830"), "");
}
