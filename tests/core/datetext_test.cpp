/*
 * Checks the date and time text routines against fixed inputs: the Date value's arithmetic,
 * parsing of day texts, the repair routines that turn typed digits or slashed text into a day,
 * month or hour (empty text when rejected), the helpers for annotations and month keys, the grid
 * sizing counts, and the differences from EntreDatas and EntreDatas13fer. Each test only calls
 * routines and compares their text, numbers or thrown ConvertError, and no test shares state with
 * another.
 */
#include <gtest/gtest.h>

#include "core/date.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/text.h"

using namespace core;

// addMonths clamps the day to the target month's last day: 31/01/2004 plus one month is 29/02 (a
// leap year), plus 13 is 28/02/2005. Serial 0 is 30/12/1899, and dayOfWeek counts Sunday as 1 and
// Saturday as 7.
TEST(DateValue, CalendarArithmetic)
{
    const Date d = Date::fromYMD(2004, 1, 31);
    EXPECT_EQ(DateToStr(d.addMonths(1)), "29/02/2004");  // clamps to the month's last day
    EXPECT_EQ(DateToStr(d.addMonths(-2)), "30/11/2003");
    EXPECT_EQ(DateToStr(d.addMonths(13)), "28/02/2005");
    EXPECT_EQ(Date::fromYMD(1899, 12, 30).serial(), 0);
    EXPECT_EQ(Date::fromYMD(2000, 1, 1).serial(), 36526);
    EXPECT_EQ(Date::fromYMD(2024, 6, 15).dayOfWeek(), 7);  // a Saturday
    EXPECT_EQ(Date::fromYMD(2024, 6, 16).dayOfWeek(), 1);  // a Sunday
    EXPECT_EQ(DateToStr(Date::fromYMD(1, 1, 1)), "01/01/0001");
    EXPECT_EQ(FormatDate("yyyymmdd", Date::fromYMD(9999, 12, 31)), "99991231");
    EXPECT_EQ(FormatDate("mm/yyyy", Date::fromYMD(2005, 3, 10)), "03/2005");
    EXPECT_THROW(Date::fromYMD(2003, 2, 29), ConvertError);
    EXPECT_TRUE(Bissexto(2000));
    EXPECT_FALSE(Bissexto(1900));
    EXPECT_TRUE(Bissexto(2024));
}

TEST(DateValue, TextConversion)
{
    // A two-digit year pivots between 30 (2030) and 31 (1931); a three-digit year is kept and
    // padded to four digits.
    EXPECT_EQ(DateToStr(StrToDate("1/2/2005")), "01/02/2005");
    EXPECT_EQ(DateToStr(StrToDate("15/06/30")), "15/06/2030");  // the year 30 is 2030
    EXPECT_EQ(DateToStr(StrToDate("15/06/31")), "15/06/1931");
    EXPECT_EQ(DateToStr(StrToDate("01/02/200")), "01/02/0200");
    try {
        StrToDate("31/02/2005");
        ADD_FAILURE();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'31/02/2005' não é uma data válida");
    }
    for (const char* bad : {"", "03/2005", "10/03/2005(Férias)", "aa/bb/cccc", "01/13/2005", "00/01/2005"})
        EXPECT_THROW(StrToDate(bad), ConvertError) << bad;
}

// A repair completes separators and the century; a day or month that does
// not exist is rejected, never moved to the nearest one.
TEST(DateRepair, DayFromDigits)
{
    // Run-together digits are read as day, month and year. The year 99 gets its century but 30
    // stays "30", digits beyond an eight-digit day are dropped, and 29/02 is accepted for 2000 but
    // not for 1900 or 2001.
    const std::pair<const char*, const char*> cases[] = {
        {"31022004", ""},           {"310203", ""},  {"150799", "15/07/1999"},
        {"15/13/2010", ""},         {"00/05/2010", ""},      {"12345", ""},
        {"0102200", "01/02/200"},   {"150630", "15/06/30"},    {"29022001", ""},
        {"29022000", "29/02/2000"}, {"29021900", ""},           {"31042010", ""},
        {"45012010", ""}, {"01010000", ""},          {"", ""},
        {"311399", ""}          ,   {"3004201099", "30/04/2010"}, {"010529", "01/05/2029"},
        {"__/__/____", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(validadata2(in), out) << in;
}

TEST(DateRepair, DayTypedWithSlashes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"15/06/30", "15/06/30"},     {"15/06/99", "15/06/1999"}, {"31/02/2004", ""},
        {"31/04/10", ""},             {"15/13/2010", ""},         {"00/05/2010", ""},
        {"01/01/0000", ""},           {"1/1/05", ""},  // seven characters or fewer
        {"03/2005(13)", ""},          {"10/03/2005", "10/03/2005"},
    };
    // A slashed text of seven characters or fewer gives empty text.
    for (const auto& [in, out] : cases) EXPECT_EQ(validadata(in), out) << in;
    // A longer text whose day has one digit throws instead of returning empty, naming the piece it
    // failed to read.
    try {
        validadata("1/02/2005");
        ADD_FAILURE();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'1/' não é um número inteiro válido");
    }
}

TEST(DateRepair, Months)
{
    const std::pair<const char*, const char*> ma[] = {
        {"13/2005", ""},        {"01/99", "01/1999"}, {"01/30", "01/30"}, {"00/2005", ""},
        {"12/0000", ""},        {"1/05", ""},         {"__/____", ""},    {"05/2024", "05/2024"},
    };
    // validadataMA adds the century to 99 but keeps 30, and rejects month 00 or 13 and year 0000.
    for (const auto& [in, out] : ma) EXPECT_EQ(validadataMA(in), out) << in;
    const std::pair<const char*, const char*> digits[] = {
        {"0105", "01/2005"}, {"012005", "01/2005"}, {"0100", ""}, {"0005", ""},
        {"12", ""},          {"1399", ""},   {"010000", ""}, {"0130", "01/30"},
    };
    // validadata3 takes four or six digits and writes them as a month with a slash.
    for (const auto& [in, out] : digits) EXPECT_EQ(validadata3(in), out) << in;
}

TEST(DateText, AnnotationsAndMonthKeys)
{
    // limpadata cuts the parenthesised note; dttroca turns only month text into a yyyymm key; fdtm
    // shifts by whole months across years and returns month text; completadata gives a month text
    // its first day.
    EXPECT_EQ(limpadata("03/2005(13º)"), "03/2005");
    EXPECT_EQ(limpadata("10/03/2005(Férias)"), "10/03/2005");
    EXPECT_EQ(limpadata("10/03/2005"), "10/03/2005");
    EXPECT_EQ(dttroca("03/2005"), "200503");
    EXPECT_EQ(dttroca("10/03/2005"), "10/03/2005");
    EXPECT_EQ(fdtm("12/2005", 1), "01/2006");
    EXPECT_EQ(fdtm("31/01/2005", 1), "02/2005");
    EXPECT_EQ(fdtm("03/2005", -3), "12/2004");
    EXPECT_EQ(completadata("03/2005"), "01/03/2005");
    EXPECT_EQ(completadata("10/03/2005"), "10/03/2005");
}

TEST(TimeRepair, DigitsAndColons)
{
    // Without a colon, digits are padded: an hour above 23 becomes 24 and minutes above 59 become
    // 59, as 2675 gives 24:59. Five digits keep the first two and last two, and seven digits or
    // empty text give the fallback. With a colon, each side is padded, and a trailing minute digit
    // gets a zero.
    const std::pair<const char*, const char*> cases[] = {
        {"7", "07:00"},   {"73", "24:00"},     {"730", "24:00"}, {"0830", "08:30"},
        {"2675", "24:59"}, {"12345", "12:45"}, {"1234567", "h"}, {"", "h"},
        {"8:3", "08:30"}, {"123:45", "123:45"}, {":", "00:00"},  {"8:", "08:00"},
        {"__:__", "00:00"},  // a mask with its colon goes the colon route
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(devhora(in, "h"), out) << in;
    // devhora2 carries 75 minutes into the hour, giving 08:15.
    EXPECT_EQ(devhora2("7:75", "00:00"), "08:15");
    EXPECT_EQ(RemoveChar00("08:_5"), "08:05");
    EXPECT_EQ(RemoveChar00("_8 3_"), "08:30");
    EXPECT_EQ(Rforhora("__:__"), "00:00");
    EXPECT_EQ(devpor("50%", "100"), "50");
    EXPECT_EQ(devpor("", "100"), "100");
}

TEST(TimeText, HoursAndDayFractions)
{
    // RPx pads the hours to three digits and a one-digit minute with a trailing zero.
    EXPECT_EQ(RPx("8:30"), "008:30");
    EXPECT_EQ(RPx("120:05"), "120:05");
    EXPECT_EQ(RPx("8:5"), "008:50");
    EXPECT_EQ(RPx("abc"), "");
    EXPECT_EQ(RPx("830"), "830");
    // meianoite gives the fraction of a day, with 24:00 as a whole day.
    EXPECT_DOUBLE_EQ(meianoite("24:00"), 1.0);
    EXPECT_DOUBLE_EQ(meianoite("00:00"), 0.0);
    EXPECT_DOUBLE_EQ(meianoite("12:00"), 0.5);
    EXPECT_THROW(meianoite("25:00"), ConvertError);
    EXPECT_EQ(ObterTermo(2, ";", "a;b;c"), "b");
    // The separator match is case-sensitive, so the lower-case x stays inside the term.
    EXPECT_EQ(ObterTermo(2, "X", "axbXc"), "b");
    EXPECT_EQ(ObterTermo(4, ";", "a;b;c"), "");
}

TEST(GridSizers, MonthsAndDays)
{
    // devolvemeses counts the months touched plus one (January to March gives 4), and a reversed
    // pair still gives 2. devolvedias counts the days inclusive plus one.
    EXPECT_EQ(devolvemeses("15/01/2005", "02/03/2005"), 4);
    EXPECT_EQ(devolvemeses("15/01/2005", "31/01/2005"), 2);
    EXPECT_EQ(devolvemeses("15/03/2005", "01/01/2005"), 2);
    EXPECT_EQ(devolvemeses("15/11/2004", "02/02/2005"), 5);
    EXPECT_EQ(devolvedias("01/01/2005", "03/01/2005"), 4);
    EXPECT_EQ(devolvedias("03/01/2005", "03/01/2005"), 2);
    EXPECT_EQ(devolvedias3("01/01/2005", "03/01/2005"), 2);
    EXPECT_EQ(devolvedias2("01/01/2005", "01/03/2005"), 59 + 6 + 4);
    // DifDias is end minus start, never below zero.
    EXPECT_EQ(DifDias(StrToDate("01/01/2005"), StrToDate("03/01/2005")), 2);
    EXPECT_EQ(DifDias(StrToDate("03/01/2005"), StrToDate("01/01/2005")), 0);
    EXPECT_THROW(devolvemeses("", "01/01/2005"), ConvertError);
}

TEST(EntreDatas, YearsMonthsDays)
{
    struct Case {
        const char* from;
        const char* to;
        int y, m, d;       // EntreDatas
        int y13, m13, d13;  // EntreDatas13fer
    };
    // EntreDatas13fer gives whole years, the total months and the total days: 3 years and 2 months
    // is 38 months, and 1170 days.
    const Case cases[] = {
        {"10/01/2000", "25/03/2003", 3, 2, 15, 3, 38, 1170},
        // a day lowered on the way stays lowered: 13 days, not 16
        {"15/03/2003", "31/03/2003", 0, 0, 13, 0, 0, 16},
        // the year step back from 29/02/2004 lands on 28/02/2003 and stays there
        {"31/01/2004", "29/02/2004", 0, 0, 28, 0, 0, 29},
        {"01/01/2005", "01/01/2005", 0, 0, 0, 0, 0, 0},
        {"01/01/2006", "01/01/2005", 0, 0, 0, 0, 0, 0},
        {"01/01/2005", "01/01/2006", 1, 0, 0, 1, 12, 365},
    };
    for (const auto& c : cases) {
        int y, m, d;
        // The later date is passed first.
        EntreDatas(StrToDate(c.to), StrToDate(c.from), y, m, d);
        EXPECT_EQ(y, c.y) << c.from << " " << c.to;
        EXPECT_EQ(m, c.m) << c.from << " " << c.to;
        EXPECT_EQ(d, c.d) << c.from << " " << c.to;
        EntreDatas13fer(StrToDate(c.to), StrToDate(c.from), y, m, d);
        EXPECT_EQ(y, c.y13) << c.from << " " << c.to;
        EXPECT_EQ(m, c.m13) << c.from << " " << c.to;
        EXPECT_EQ(d, c.d13) << c.from << " " << c.to;
    }
}
