// The holiday calendar, the day counts of the weekly-rest reflexes and the
// hour routines of the time cards, called on plain settings and grids.
#include <gtest/gtest.h>

#include <string>

#include "core/calendar.h"
#include "core/date.h"
#include "core/errors.h"
#include "core/grid.h"
#include "core/text.h"

namespace {

// Sets one switch of the settings: 0-7 the movable holidays, 8-15 the
// fixed ones, in the order of the holidays window and its settings file.
void ligar(core::HolidaySettings& h, int chave, bool ligado)
{
    (chave < 8 ? h.moveis[chave] : h.fixos[chave - 8]) = ligado;
}

}  // namespace

TEST(Easter, MeeusAlgorithm)
{
    // Known Easter Sundays, including the earliest and latest possible dates.
    const char* const cases[][2] = {{"1818", "22/03/1818"}, {"1943", "25/04/1943"}, {"2000", "23/04/2000"},
                                     {"2008", "23/03/2008"}, {"2024", "31/03/2024"}, {"2025", "20/04/2025"},
                                     {"2038", "25/04/2038"}, {"2285", "22/03/2285"}};
    for (const auto& c : cases) EXPECT_EQ(core::DateToStr(core::pascoa(std::stoi(c[0]))), c[1]);
}

TEST(Calendar, EnabledHolidaysOnly)
{
    struct Case {
        int chave;
        const char* data;
    };
    const Case cases[] = {
        {0, "29/03/2024"},  // Sexta-Feira Santa
        {1, "31/03/2024"},  // Pascoa
        {2, "30/05/2024"},  // Corpus Christi
        {3, "09/02/2024"},  {4, "10/02/2024"},  {5, "11/02/2024"},
        {6, "12/02/2024"},  {7, "13/02/2024"},  {7, "04/03/2025"},
        {8, "01/01/2024"},  {9, "21/04/2024"},  {10, "01/05/1999"},
        {11, "07/09/2024"}, {12, "12/10/2024"}, {13, "02/11/2024"},
        {14, "15/11/2024"}, {15, "25/12/2024"}, {15, "25/12/1995"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chave) + " " + c.data);
        core::HolidaySettings h;
        EXPECT_EQ(core::feriados(h, "x", c.data), "x");  // nothing enabled
        ligar(h, c.chave, true);
        EXPECT_EQ(core::feriados(h, "x", c.data), "Feriado");
        for (int outra = 0; outra < 16; ++outra) ligar(h, outra, outra != c.chave);
        EXPECT_EQ(core::feriados(h, "x", c.data), "x");  // only its own switch counts
    }
    core::HolidaySettings natal;
    ligar(natal, 15, true);
    EXPECT_EQ(core::feriados(natal, "Ter", "24/12/2024"), "Ter");
    EXPECT_EQ(core::feriados(natal, "Seg", ""), "Seg");  // no date
    EXPECT_THROW(core::feriados(natal, "Seg", "25/12/20x4"), core::ConvertError);
}

TEST(Calendar, EveryOtherHolidayCountsAlsoBelowAnEmptyEntry)
{
    core::HolidaySettings h;
    h.outros = {"20/11", "", "09/07", "  /  ", "25/01"};
    EXPECT_EQ(core::feriados(h, "Qua", "20/11/2024"), "Feriado");
    EXPECT_EQ(core::feriados(h, "Qui", "20/11/2025"), "Feriado");
    EXPECT_EQ(core::feriados(h, "Ter", "09/07/2024"), "Feriado");  // below the empty entry 1
    EXPECT_EQ(core::feriados(h, "Sáb", "25/01/2025"), "Feriado");  // below a mask left blank
    EXPECT_EQ(core::feriados(h, "Qua", "10/07/2024"), "Qua");
}

TEST(Calendar, WeekdayTexts)
{
    core::HolidaySettings h;
    EXPECT_EQ(core::DiadaSemana(h, "01/01/2024", 0), "Seg");
    EXPECT_EQ(core::DiadaSemana(h, "01/01/2024", 5), "Sáb");
    EXPECT_EQ(core::DiadaSemana(h, "01/01/2024", 6), "Dom");
    EXPECT_EQ(core::DiadaSemana(h, "28/02/2024", 1), "Qui");  // 29/02
    ligar(h, 8, true);  // 01/01
    EXPECT_EQ(core::DiadaSemana(h, "01/01/2024", 0), "Feriado");
    EXPECT_EQ(core::DiadaSemana(h, "31/12/2023", 1), "Feriado");
    EXPECT_EQ(std::string(core::diaDaSemana(core::StrToDate("01/01/2024"))), "Seg");
    EXPECT_THROW(core::DiadaSemana(h, "32/01/2024", 0), core::ConvertError);
}

TEST(Calendar, WorkingAndRestDaysFromTheDayGrid)
{
    // March 2024 in a day grid as the case window keeps it; four of its five
    // Sundays are marked as rest days.
    core::Grid s(5, 32, 1, 1);
    for (int d = 1; d <= 31; ++d) {
        const std::string day = (d < 10 ? "0" : "") + std::to_string(d) + "/03/2024";
        s.setCell(0, d, day);
        s.setCell(4, d, "Não");
    }
    for (int d : {3, 10, 17, 24}) s.setCell(4, d, d == 17 ? " Sim " : "Sim");
    int dsr = -1;
    EXPECT_EQ(core::DifDateUtilsd(s, "01/03/2024", "31/03/2024", dsr), 27);
    EXPECT_EQ(dsr, 4);
    EXPECT_EQ(core::DifDateUtilsd(s, "10/03/2024", "10/03/2024", dsr), 0);
    EXPECT_EQ(dsr, 1);
    EXPECT_EQ(core::DifDateUtilsd(s, "01/04/2024", "30/04/2024", dsr), 30);  // days the grid lacks
    EXPECT_EQ(dsr, 0);
    dsr = 7;
    EXPECT_EQ(core::DifDateUtilsd(s, "31/03/2024", "01/03/2024", dsr), 0);
    EXPECT_EQ(dsr, 7);  // untouched

    // Mondays to Fridays after the first day up to the last one.
    EXPECT_EQ(core::DifDateUtil("01/01/2024", "05/01/2024"), 4);
    EXPECT_EQ(core::DifDateUtil("01/01/2024", "31/01/2024"), 22);
    EXPECT_EQ(core::DifDateUtil("05/01/2024", "08/01/2024"), 1);  // Fri to Mon
    EXPECT_EQ(core::DifDateUtil("01/01/2024", "31/12/2024"), 261);
    EXPECT_EQ(core::DifDateUtil("05/01/2024", "01/01/2024"), 0);
}

TEST(Calendar, HourRoutines)
{
    EXPECT_EQ(core::horasPonderadas("10:30", "50", false), "15,75");
    EXPECT_EQ(core::horasPonderadas("10:30", "50", true), "05,25");  // the premium only
    EXPECT_EQ(core::horasPonderadas("01:10", "100", false), "02,34");  // 10 minutes are 0,17 hours
    EXPECT_EQ(core::horasPonderadas("08:05", "50%", true), "04,04");   // 8,08 hours

    EXPECT_EQ(core::ObterTermo(2, ":", "10"), "");
    EXPECT_EQ(core::ObterTermo(1, ":", "10:30"), "10");
    EXPECT_EQ(core::ObterTermo(2, ":", "10:30"), "30");

    EXPECT_EQ(core::somaHoras("10:45", "02:30", 2), "13:15");
    EXPECT_EQ(core::somaHoras("23:30", "01:45", 2), "25:15");
    EXPECT_EQ(core::somaHoras("0:5", "0:5", 2), "00:10");
    EXPECT_EQ(core::somaHoras("01:59:50", "00:00:15", 3), "02:00:05");
}
