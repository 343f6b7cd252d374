#include <gtest/gtest.h>

#include "calc/timecard_hours.h"
#include <string>
#include <vector>

#include "core/errors.h"

using namespace calc;

namespace {

const NightWindow k22a05{Minutes(22 * 60), Minutes(5 * 60)};

}  // namespace

TEST(TimecardHours, WorkedTimeOfTheThreeLayouts)
{
    EXPECT_EQ(HNd("08:00", "12:00", "13:00", "17:00", nullptr), "08:00");
    EXPECT_EQ(HNd("22:00", "24:00", "00:00", "00:00", nullptr), "02:00");
    EXPECT_EQ(HNd("00:00", "00:00", "00:00", "00:00", nullptr), "00:00");
    EXPECT_EQ(HNd3("06:00", "10:00", "11:00", "15:00", "16:00", "23:00", nullptr), "15:00");
    EXPECT_EQ(HNd2("22:00", "06:00", "00:00", "01/03/2024", nullptr, nullptr), "08:00");
    EXPECT_EQ(HNd2("08:00", "17:00", "01:00", "01/03/2024", nullptr, nullptr), "08:00");
    // A day of 24 hours or more counts nothing.
    EXPECT_EQ(HNd("00:00", "12:00", "12:00", "00:00", nullptr), "00:00");
    EXPECT_EQ(HNd("08:00", "20:00", "20:00", "07:59", nullptr), "23:59");
}

TEST(TimecardHours, ABreakLongerThanTheDayWarnsAndGivesZero)
{
    Warnings avisos;
    EXPECT_EQ(HNd2("08:00", "09:00", "02:00", "05/03/2024", nullptr, &avisos), "00:00");
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0], "Em: 05/03/2024 o trabalho foi iniciado em 08:00 e finalizado em 09:00 por resultar "
                         "negativo será zerado.");
}

TEST(TimecardHours, NightPartIsTheOverlapWithTheNightWindow)
{
    struct Caso {
        const char *inicio, *fim, *noite;
    };
    const Caso casos[] = {
        {"20:00", "06:00", "07:00"}, {"23:00", "23:30", "00:30"}, {"03:00", "07:00", "02:00"},
        {"08:00", "17:00", "00:00"}, {"22:00", "00:00", "02:00"}, {"00:00", "00:00", "00:00"},
        {"22:00", "24:00", "02:00"}, {"24:00", "05:00", "05:00"},
        // A day pair that begins in the morning night and ends in the evening one
        // counts both parts.
        {"04:00", "23:00", "02:00"}, {"00:00", "24:00", "07:00"},
    };
    for (const Caso& c : casos) EXPECT_EQ(HoraNoturnax2(c.inicio, c.fim, k22a05, nullptr), c.noite) << c.inicio;
}

TEST(TimecardHours, WindowsThatDoNotCrossMidnightOrAreEmpty)
{
    const NightWindow madrugada{Minutes(0), Minutes(5 * 60)};
    EXPECT_EQ(HoraNoturnax2("23:00", "04:00", madrugada, nullptr), "04:00");
    EXPECT_EQ(HoraNoturnax2("03:00", "07:00", madrugada, nullptr), "02:00");
    EXPECT_EQ(HoraNoturnax2("20:00", "23:00", madrugada, nullptr), "00:00");
    // A month without a night row has no night hours at all.
    const NightWindow vazia{};
    EXPECT_EQ(HoraNoturnax2("08:00", "17:00", vazia, nullptr), "00:00");
    EXPECT_EQ(HoraNoturnax2("22:00", "05:00", vazia, nullptr), "00:00");
}

TEST(TimecardHours, NightWindowOfADay)
{
    core::Grid Span(4, 3);
    const char* linhas[2][4] = {{"02/2024", "22:00", "05:00", "20"}, {"03/2024", "21:00", "06:00", "25"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) Span.setCell(c, r + 1, linhas[r][c]);
    core::Grid Sprorrogacao(3, 2);
    Sprorrogacao.setCell(0, 1, "10/02/2024");
    Sprorrogacao.setCell(1, 1, "21:00");
    Sprorrogacao.setCell(2, 1, "06:00");

    const NightWindow fev = janelaNoturna("09/02/2024", Span, &Sprorrogacao);
    EXPECT_EQ(fev.inicio.text(), "22:00");
    EXPECT_EQ(fev.fim.text(), "05:00");
    const NightWindow prorrogada = janelaNoturna("10/02/2024", Span, &Sprorrogacao);
    EXPECT_EQ(HoraNoturnax2("20:00", "07:00", prorrogada, nullptr), "09:00");
    EXPECT_EQ(HoraNoturnax2("20:00", "07:00", janelaNoturna("10/02/2024", Span, nullptr), nullptr), "07:00");
    EXPECT_EQ(janelaNoturna("15/03/2024", Span, nullptr).inicio.text(), "21:00");
    // No month row: no window, even with a day row for the day.
    Sprorrogacao.setCell(0, 1, "10/04/2024");
    const NightWindow abril = janelaNoturna("10/04/2024", Span, &Sprorrogacao);
    EXPECT_EQ(abril.inicio, abril.fim);

    Span.setCell(2, 2, "25:00");
    try {
        janelaNoturna("15/03/2024", Span, nullptr);
        ADD_FAILURE();
    } catch (const core::ComputeError& e) {
        EXPECT_STREQ(e.what(), "O horário do período noturno: 25:00 lançado no mês: 03/2024 não é válido");
    }
}

TEST(TimecardHours, NightPartWithABreak)
{
    Warnings avisos;
    EXPECT_EQ(HoraNoturnax("22:00", "05:00", "00:00", "01/03/2024", k22a05, nullptr, &avisos), "07:00");
    EXPECT_EQ(HoraNoturnax("22:00", "05:00", "00:30", "01/03/2024", k22a05, nullptr, &avisos), "06:30");
    EXPECT_EQ(HoraNoturnax("08:00", "17:00", "01:00", "01/03/2024", k22a05, nullptr, &avisos), "00:00");
    EXPECT_TRUE(avisos.empty());
    EXPECT_EQ(HoraNoturnax("21:00", "23:00", "01:30", "01/03/2024", k22a05, nullptr, &avisos), "00:00");
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0], "Em: 01/03/2024 o trabalho foi iniciado em 21:00 e finalizado em 23:00 por resultar "
                         "negativo será zerado.");
}

TEST(TimecardHours, LengthOfAPair)
{
    EXPECT_EQ(HoraNoturna("22:00", "05:00"), "07:00");
    EXPECT_EQ(HoraNoturna("08:00", "17:30"), "09:30");
}

// The night prolonged (Súmula 60 II TST): a shift that worked the night
// period through (from 22:00, breaks inside it allowed; or begun later but
// covering most of it) counts as night every hour it went on past 05:00. A
// shift begun in the small hours is not prolonged. The time card counts
// each day's pairs so, and the weekly card on top of its own extension.
TEST(TimecardHours, ANightWorkedThroughIsProlonged)
{
    struct Caso {
        std::vector<std::string> marcas;
        const char* lei;     // the night with the law's prolongation
        const char* antes;   // each pair's night part alone
    };
    const Caso casos[] = {
        {{"22:00", "07:00"}, "09:00", "07:00"},
        {{"22:00", "02:00", "03:00", "07:00"}, "08:00", "06:00"},
        {{"23:00", "07:00"}, "08:00", "06:00"},
        {{"18:00", "06:00"}, "08:00", "07:00"},
        {{"22:00", "05:00"}, "07:00", "07:00"},
        {{"04:00", "12:00"}, "01:00", "01:00"},
        {{"03:00", "06:00"}, "02:00", "02:00"},
        {{"20:00", "23:00"}, "01:00", "01:00"},
        {{"08:00", "17:00"}, "00:00", "00:00"},
        // Work after 05:00 the same day, past a break: the shift went on.
        {{"22:00", "05:30", "06:00", "08:00"}, "09:30", "07:00"},
        // The prolonged hours stop where the next night starts.
        {{"00:00", "23:00"}, "23:00", "06:00"},
    };
    for (const Caso& c : casos) {
        Marcas m{};
        for (std::size_t k = 0; k < c.marcas.size(); ++k) m[k] = Minutes(HorToMin(c.marcas[k]));
        const int pares = static_cast<int>(c.marcas.size() / 2);
        EXPECT_EQ(noturnasDoDia(m, pares, k22a05, nullptr, true).text(), c.lei) << c.marcas[0] << "-" << c.marcas[1];
        EXPECT_EQ(noturnasDoDia(m, pares, k22a05, nullptr, false).text(), c.antes) << c.marcas[0];
    }
    // A pair's own count that already reached later than 05:00 (an extension
    // to 06:00 by the day's night grid) is not counted twice.
    const ParDaJornada estendida[] = {{Minutes(22 * 60), Minutes(8 * 60), Minutes(6 * 60)}};
    EXPECT_EQ(noiteProrrogada(estendida, k22a05).text(), "02:00");
    // A month without a night window prolongs nothing.
    const ParDaJornada noite[] = {{Minutes(22 * 60), Minutes(7 * 60), Minutes(0)}};
    EXPECT_EQ(noiteProrrogada(noite, NightWindow{}).text(), "00:00");
}
