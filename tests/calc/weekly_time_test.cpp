// The weekly card's time arithmetic: worked and night time of a day, the
// centesimal helpers, the tolerance against a schedule of date ranges, the
// folga test and the night columns.
#include <gtest/gtest.h>

#include "calc/weekly_time.h"
#include "core/date.h"
#include "core/numtext.h"
#include "grid_fixture.h"

using namespace calc::semanal;
using calc::Minutes;

namespace {

PeriodoNoturno noite(const char* prorrogar, const char* fim = "05:00")
{
    return {marca("22:00"), marca(fim), marca(prorrogar)};
}

}  // namespace

TEST(WeeklyTime, WorkedTimeOfADayWhereverItsPairsAreTyped)
{
    struct Caso {
        const char* m[4];
        const char* esperado;
    };
    const Caso casos[] = {
        {{"08:00", "12:00", "13:00", "17:00"}, "08:00"},
        {{"08:00", "12:00", "12:00", "18:00"}, "10:00"},
        {{"08:00", "17:00", "00:00", "00:00"}, "09:00"},
        {{"00:00", "08:00", "17:00", "00:00"}, "09:00"},
        {{"00:00", "00:00", "00:00", "00:00"}, "00:00"},
        {{"22:00", "06:00", "00:00", "00:00"}, "08:00"},  // across midnight
        {{"16:00", "24:00", "00:00", "00:00"}, "08:00"},  // 24:00 reads 00:00
        {{"00:00", "00:00", "08:00", "20:00"}, "12:00"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AdicionaHDia(c.m[0], c.m[1], c.m[2], c.m[3], nullptr), c.esperado) << c.m[0] << " " << c.m[1];
    EXPECT_EQ(HNd("22:00", "06:00", "00:00", "00:00"), "08:00");
}

TEST(WeeklyTime, NightTimeOfAnIntervalWithTheExtension)
{
    struct Caso {
        const char *ini, *fim, *prorrogar, *esperado;
    };
    const Caso casos[] = {
        {"20:00", "08:00", "07:00", "09:00"}, {"23:00", "23:30", "07:00", "00:30"},
        {"03:00", "06:00", "07:00", "03:00"}, {"13:00", "17:00", "07:00", "00:00"},
        {"22:30", "23:30", "07:00", "01:00"}, {"04:00", "08:00", "07:00", "03:00"},
        {"04:00", "08:00", "05:00", "01:00"},
        {"06:00", "10:00", "07:00", "00:00"},  // begun after the night's end: no extension
        {"04:00", "01:00", "05:00", "04:00"},  // both night parts of a long interval count
        {"00:00", "00:00", "07:00", "00:00"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(HoraNoturnax(c.ini, c.fim, noite(c.prorrogar)), c.esperado) << c.ini << "-" << c.fim;
    // The day's night time adds both pairs.
    EXPECT_EQ(AdicionaHorax("04:00", "08:00", "21:00", "23:30", noite("07:00"), nullptr), "04:30");
}

// The weekly card extended every day that touched the night to 07:00: a
// shift begun at 04:00 counted three night hours, one begun at 03:00 and
// left at 06:00 three. The law prolongs the night only for a day that
// worked it through (Súmula 60 II TST), to the day's end; an extension
// typed (an agreement's 07:00) still counts, and what it took is not
// counted twice.
TEST(WeeklyTime, TheNightIsProlongedForADayThatWorkedItThrough)
{
    struct Caso {
        const char *ini, *fim, *prorrogar, *esperado;
    };
    const Caso casos[] = {
        {"04:00", "12:00", "05:00", "01:00"}, {"03:00", "06:00", "05:00", "02:00"},
        {"22:00", "06:00", "05:00", "08:00"}, {"23:00", "07:00", "05:00", "08:00"},
        {"22:00", "08:00", "07:00", "10:00"}, {"04:00", "12:00", "07:00", "03:00"},
    };
    for (const Caso& c : casos) {
        PeriodoNoturno p = noite(c.prorrogar);
        p.prorrogaJornada = true;
        EXPECT_EQ(AdicionaHorax(c.ini, c.fim, "00:00", "00:00", p, nullptr), c.esperado) << c.ini << "-" << c.fim;
    }
    // Typed in the second pair of the day, the same.
    PeriodoNoturno p = noite("05:00");
    p.prorrogaJornada = true;
    EXPECT_EQ(AdicionaHorax("00:00", "00:00", "22:00", "07:00", p, nullptr), "09:00");
    EXPECT_EQ(AdicionaHorax("22:00", "02:00", "03:00", "07:00", p, nullptr), "08:00");
}

TEST(WeeklyTime, CentesimalHelpers)
{
    EXPECT_EQ(calc::dvcsimox("07:20"), core::RP("7,33"));
    EXPECT_EQ(dvcsimocent2("07:20"), "7,33");
    EXPECT_EQ(dvcsimocent2("00:00"), "0,00");
    EXPECT_EQ(dvcsimocent2(""), "0,00");
    EXPECT_EQ(dvcsimocent2f("07:20"), 7 + 20.0L / 60);
    const std::array<std::string, 8> limites{"08:00", "08:00", "08:00", "08:00", "08:00", "04:00", "00:00", "01:30"};
    EXPECT_EQ(dvcsimocent2fx("Feriado", "07:20", limites, false), 1.5L);
    EXPECT_EQ(dvcsimocent2fx("Sáb", "07:20", limites, true), 7 + 20.0L / 60);
    EXPECT_EQ(dvcsimocent2fx("Xyz", "07:20", limites, false), 0);
    EXPECT_EQ(SubtraiHoracent("8,00", "9,50"), "0,00");
    EXPECT_EQ(AdicionaHoracent("", ""), "0,00");
    EXPECT_EQ(AdicionaHoracent("2:30", "1,00"), "3,30");
    EXPECT_EQ(ConvertHoracent("abc"), "0,00");
    EXPECT_EQ(dvcsimocent("10,00", "50", false), "15,00");
    EXPECT_EQ(dvcsimocent("10,00", "50", true), "05,00");
    EXPECT_EQ(dvcsimocent("", "50", true), "0,00");
    EXPECT_EQ(AdicionaHora("103:15", "01:50"), "105:05");
    EXPECT_EQ(AdicionaHora("", "__:__"), "00:00");
}

TEST(WeeklyTime, NormalHoursOfAWeekWithoutRestDayFollowTheWeeklyLimit)
{
    EXPECT_EQ(AdicionaHoracentf(8, 8, false, 44), 16);
    EXPECT_EQ(AdicionaHoracentf(0, 8, true, 44), 44.0L / 7);
    EXPECT_EQ(AdicionaHoracentf(0, 0, true, 44), 0);
    EXPECT_EQ(AdicionaHoracentf(0, 8, true, 30), 30.0L / 7);
}

TEST(WeeklyTime, ToleranceOfFiveMinutesAMarkAndTenADay)
{
    const core::Grid S5 = fixture::grade({{"Data Inicial", "Data Final", "1ª Entrada", "1ª Saída", "2ª Entrada", "2ª Saída"},
                                          {"01/03/2021", "31/03/2021", "08:00", "12:00", "13:00", "17:00"}});
    const ToleranciaSemanal t(S5);
    const core::Date dia = core::StrToDate("10/03/2021");
    const calc::Schedule s = t.previsto(dia, "10/03/2021");
    struct Caso {
        const char* m[4];
        const char* esperado;
    };
    const Caso casos[] = {
        {{"07:55", "12:00", "13:00", "17:00"}, "08:00"},
        {{"08:05", "12:00", "13:00", "17:00"}, "08:00"},
        {{"08:06", "12:00", "13:00", "17:00"}, "07:54"},
        {{"07:55", "12:05", "13:00", "17:01"}, "08:11"},  // 11 minutes: every punch stays
        {{"07:55", "12:05", "13:00", "17:00"}, "08:00"},  // 10 minutes: the schedule
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AdicionaHDia(c.m[0], c.m[1], c.m[2], c.m[3], &s), c.esperado) << c.m[0] << " " << c.m[3];
}

TEST(WeeklyTime, EntriesAndExitsFindTheScheduleOfTheirDateRange)
{
    const core::Grid S5 = fixture::grade({{"Data Inicial", "Data Final", "1ª Entrada", "1ª Saída", "2ª Entrada", "2ª Saída"},
                                          {"01/03/2021", "14/03/2021", "08:00", "12:00", "13:00", "17:00"},
                                          {"15/03/2021", "31/03/2021", "09:00", "13:00", "14:00", "18:00"},
                                          {"01/04/2021", "30/04/2021", "00:00", "12:00", "00:00", "17:00"}});
    const ToleranciaSemanal t(S5);
    // A day inside the second period, not its first day: both sides from row 2.
    const calc::Schedule s = t.previsto(core::StrToDate("20/03/2021"), "20/03/2021");
    EXPECT_EQ(AdicionaHDia("08:57", "13:03", "14:00", "18:00", &s), "08:00");
    // No first entry scheduled: entries are never moved, exits are.
    const calc::Schedule a = t.previsto(core::StrToDate("05/04/2021"), "05/04/2021");
    EXPECT_FALSE(a.marcas[0].has_value());
    EXPECT_FALSE(a.marcas[2].has_value());
    EXPECT_EQ(AdicionaHDia("07:57", "12:03", "13:00", "17:00", &a), "08:03");
    // A day of no range takes row 1.
    const calc::Schedule f = t.previsto(core::StrToDate("10/05/2021"), "10/05/2021");
    EXPECT_EQ(f.marcas[0], Minutes(8 * 60));
}

TEST(WeeklyTime, FolgaDays)
{
    Folgas f;
    EXPECT_TRUE(descanso("Dom", "07/03/2021", f));
    EXPECT_FALSE(descanso("Seg", "08/03/2021", f));
    EXPECT_FALSE(descanso("Feriado", "08/03/2021", f));
    f.dias[7] = true;
    EXPECT_TRUE(descanso("Feriado", "08/03/2021", f));
    // The case's special-scale column instead: a day it lacks is no folga day.
    const std::unordered_set<std::string> escalas{"09/03/2021"};
    f.Cdsrtab = true;
    f.escalas = &escalas;
    EXPECT_TRUE(descanso("Ter", "09/03/2021", f));
    EXPECT_FALSE(descanso("Dom", "07/03/2021", f));
}

TEST(WeeklyTime, NightColumnsCountTheReducedHourAndNeverMoreNightOvertimeThanNightHours)
{
    struct Caso {
        long double limite;
        const char *noturnas, *diurnas, *extra;
    };
    // The premium rate 1 shows the night overtime itself in the middle column.
    const Caso casos[] = {
        {8, "6,00", "4,00", "2,86"},
        {5, "6,00", "4,00", "1,86"},
        {8, "1,00", "2,00", "0,00"},
        {8, "1,00", "10,00", "1,14"},  // not 3,14: only the night hours are night overtime
        {8, "0,00", "12,00", "0,00"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(adicnot(c.limite, 1, c.noturnas, c.diurnas, false).adicional, c.extra) << c.noturnas << c.diurnas;
    const ColunasNoturnas r = adicnot(8, 0.2L, "8,00", "0,00", true);
    EXPECT_EQ(r.horas, "9,14");
    EXPECT_EQ(r.adicional, "0,23");
    EXPECT_EQ(r.total, "9,37");
    EXPECT_EQ(adicnot(8, 0, "8,00", "0,00", false).horas, "8,00");
    EXPECT_EQ(adicnot(8, 0, "8,00", "0,00", false).adicional, "0,00");
}
