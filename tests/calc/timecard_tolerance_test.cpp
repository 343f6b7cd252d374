/*
 * Tests the punch tolerance: a punch within five minutes of its scheduled mark snaps to the mark,
 * but only while the day's deviations total at most ten minutes. Deviations are measured on the
 * clock across midnight. The night pair is checked on its own. The tests also build the grids that
 * hold scheduled marks by date range and expand them to one row per day. The local helper builds a
 * Schedule from clock texts.
 */
#include <gtest/gtest.h>

#include "calc/timecard_hours.h"
#include "calc/timecard_tolerance.h"
#include "core/errors.h"
#include "core/typedvalue.h"

using namespace calc;

namespace {

// Marks keep their position k, so an unread or "00:00" entry leaves its slot empty and later marks
// keep their index.
Schedule previsto(std::initializer_list<const char*> marcas)
{
    Schedule s;
    int k = 0;
    for (const char* t : marcas) {
        Minutes m;
        // Midnight counts as no scheduled mark, which is why a "00:00" exit never replaces a
        // punch.
        if (lerHorario(t, m) && m.count() != 0) s.marcas[k] = m;
        ++k;
    }
    return s;
}

}  // namespace

TEST(TimecardTolerance, FiveMinutesPerMarkTenPerDay)
{
    const Schedule dia = previsto({"08:00", "12:00", "13:00", "17:00"});
    struct Caso {
        std::vector<const char*> batidas;
        const char* trabalhado;
    };
    // 07:57/12:03/12:57/17:03 deviate 3 minutes each, 12 in all, above ten, so none snaps: 4:06 +
    // 4:06 = 8:12. Four times 2 minutes is 8 and all snap to 08:00.
    const Caso casos[] = {
        {{"07:56", "12:04", "00:00", "00:00"}, "04:00"},  // 4 + 4 minutes
        {{"07:57", "12:03", "12:57", "17:03"}, "08:12"},  // 12 minutes: every punch stays
        {{"07:55", "12:00", "13:00", "17:00"}, "08:00"},
        {{"07:54", "12:00", "13:00", "17:00"}, "08:06"},  // six minutes early: not absorbed
        {{"07:58", "12:02", "12:58", "17:02"}, "08:00"},  // exactly ten minutes: absorbed
    };
    for (const Caso& c : casos)
        EXPECT_EQ(HNd(c.batidas[0], c.batidas[1], c.batidas[2], c.batidas[3], &dia), c.trabalhado) << c.batidas[0];

    // A scheduled "00:00" never replaces a punch.
    const Schedule semSaida = previsto({"08:00", "00:00"});
    // The 07:56 entry snaps to 08:00 and the exit stays 00:03 of the next day, so 08:00 to 00:03
    // is 16:03.
    EXPECT_EQ(HNd("07:56", "00:03", "00:00", "00:00", &semSaida), "16:03");
}

TEST(TimecardTolerance, DeviationsAreMeasuredOnTheClock)
{
    const Schedule noite = previsto({"21:00", "23:58"});
    int desvio = 0;
    EXPECT_EQ(dev5fim(Minutes(23 * 60 + 59), noite.marcas[1], desvio).text(), "23:58");
    EXPECT_EQ(desvio, 1);
    // 00:02 is 4 minutes past 23:58 across midnight, so it snaps to the mark.
    EXPECT_EQ(dev5fim(Minutes(2), noite.marcas[1], desvio).text(), "23:58");
    EXPECT_EQ(desvio, 4);
    // 00:04 is 6 minutes off and stays as punched, with no deviation recorded.
    EXPECT_EQ(dev5fim(Minutes(4), noite.marcas[1], desvio).text(), "00:04");
    EXPECT_EQ(desvio, 0);
    // The exit 00:02 snaps to 23:58, so 21:00 to 23:58 is 02:58.
    EXPECT_EQ(HNd("21:00", "00:02", "00:00", "00:00", &noite), "02:58");
}

TEST(TimecardTolerance, TheNightPartTakesThePairAlone)
{
    const NightWindow ampla{Minutes(21 * 60), Minutes(6 * 60)};
    const Schedule s = previsto({"22:00", "05:00", "13:00", "17:00"});
    // With a schedule, 21:57 and 05:03 snap to 22:00 and 05:00, seven hours. With nullptr the
    // punches count as they are, 7:06.
    EXPECT_EQ(HoraNoturnax2("21:57", "05:03", ampla, &s), "07:00");
    EXPECT_EQ(HoraNoturnax2("21:57", "05:03", ampla, nullptr), "07:06");
    // A second pair is compared with the first scheduled pair.
    EXPECT_EQ(HoraNoturnax2("22:04", "04:56", ampla, &s), "07:00");
}

TEST(TimecardTolerance, ScheduledMarksByDay)
{
    core::Grid S5minutos(4, 1);
    // REIFS widens the grid to six columns, ending in the second exit.
    p5minutos(S5minutos, Marcacao::REIFS, "01/03/2024", "10/03/2024");
    EXPECT_EQ(S5minutos.colCount(), 6);
    EXPECT_EQ(S5minutos.cell(5, 0), "2ª Saída");
    // RESI leaves a header and one range row holding the given dates and "00:00" marks.
    p5minutos(S5minutos, Marcacao::RESI, "01/03/2024", "10/03/2024");
    EXPECT_EQ(S5minutos.rowCount(), 2);
    EXPECT_EQ(S5minutos.cell(2, 0), "Entrada");
    EXPECT_EQ(S5minutos.cell(0, 1), "01/03/2024");
    EXPECT_EQ(S5minutos.cell(1, 1), "10/03/2024");
    EXPECT_EQ(S5minutos.cell(3, 1), "00:00");

    // The first range, 01/03 to 10/03, gets 08:00 to 17:00. A later row, 05/03 to 06/03, gets
    // 09:00 and a blank exit.
    S5minutos.setCell(2, 1, "08:00");
    S5minutos.setCell(3, 1, "17:00");
    S5minutos.setRowCount(3);
    const char* segunda[4] = {"05/03/2024", "06/03/2024", "09:00", ""};
    for (int c = 0; c < 4; ++c) S5minutos.setCell(c, 2, segunda[c]);

    core::Grid S5m(2, 2);
    // One row per day from 29/02 to 07/03, eight days plus the header. A blank scheduled mark
    // becomes "00:00".
    monta5minutos(S5minutos, S5m, "29/02/2024", "07/03/2024");
    ASSERT_EQ(S5m.rowCount(), 9);
    EXPECT_EQ(S5m.cell(1, 1), "29/02/2024");
    EXPECT_EQ(S5m.cell(2, 1), "00:00");  // before every range
    EXPECT_EQ(S5m.cell(2, 2), "08:00");
    EXPECT_EQ(S5m.cell(2, 6), "09:00");  // the later range wins
    EXPECT_EQ(S5m.cell(3, 6), "00:00");
    // 07/03 lies after the second range, so it falls back to the first range's 08:00.
    EXPECT_EQ(S5m.cell(2, 8), "08:00");

    // The exit of 06/03 is "00:00", so its slot is empty.
    const Schedule quinta = scheduledMarks("06/03/2024", S5m);
    EXPECT_EQ(quinta.marcas[0], Minutes(9 * 60));
    EXPECT_FALSE(quinta.marcas[1]);
    // A day missing from the grid takes row 1.
    EXPECT_FALSE(scheduledMarks("01/01/2030", S5m).marcas[0]);

    // A mark that is neither blank nor a time stops, however short.
    for (const char* ruim : {"7 :30", "8:00", "O8:00"}) {
        // Each malformed mark throws core::ComputeError, even when it is short.
        S5m.setCell(2, 2, ruim);
        EXPECT_THROW(scheduledMarks("01/03/2024", S5m), core::ComputeError) << ruim;
    }
    // A blank time mask reads as no mark, not as an error.
    S5m.setCell(2, 2, "  :  ");
    EXPECT_FALSE(scheduledMarks("01/03/2024", S5m).marcas[0]);
}

// A range read the wrong way round would hold no day and turn the tolerance
// off without a word.
TEST(TimecardTolerance, ARangeIsReadAsTypedOrRefused)
{
    // A reversed range, an impossible date and a blank end date are each refused with a message
    // that names the field and row. Equal dates are accepted.
    const struct {
        const char *de, *ate, *mensagem;
    } casos[] = {
        {"31/03/2024", "01/03/2024",
         "A data final (01/03/2024) vem antes da inicial (31/03/2024) (Horários previstos da linha 1)"},
        {"31/02/2024", "31/03/2024", "'31/02/2024' não é uma data válida (Data Inicial da linha 1)"},
        {"01/03/2024", "  /  /    ", "digite a data (Data Final da linha 1)."},
        {"01/03/2024", "01/03/2024", nullptr},
    };
    for (const auto& c : casos) {
        core::Grid S5minutos(4, 1);
        p5minutos(S5minutos, Marcacao::RESI, c.de, c.ate);
        S5minutos.setCell(0, 1, c.de);
        S5minutos.setCell(1, 1, c.ate);
        S5minutos.setCell(2, 1, "08:00");
        core::Grid S5m(2, 2);
        // This marker shows that a refused range leaves S5m untouched.
        S5m.setCell(0, 1, "antes");
        if (!c.mensagem) {
            monta5minutos(S5minutos, S5m, "01/03/2024", "02/03/2024");
            EXPECT_EQ(S5m.cell(2, 1), "08:00");
            // A one-day range covers only 01/03, so 02/03 takes "00:00".
            EXPECT_EQ(S5m.cell(2, 2), "00:00");
            continue;
        }
        try {
            monta5minutos(S5minutos, S5m, "01/03/2024", "02/03/2024");
            ADD_FAILURE() << c.de << " " << c.ate;
        } catch (const core::TypedValueError& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
        EXPECT_EQ(S5m.cell(0, 1), "antes");
    }
}

TEST(TimecardTolerance, NightExtensionGridKeepsTypedTimes)
{
    core::Grid S(3, 2);
    S.setCell(1, 2, "21:00");
    // The grid gets one row per date from 01/03 to 03/03. Empty cells take 22:00 and 05:00, while
    // the typed 21:00 stays.
    devprorrogacao(S, "01/03/2024", "03/03/2024");
    ASSERT_EQ(S.rowCount(), 4);
    EXPECT_EQ(S.cell(1, 0), "Antecipar até");
    EXPECT_EQ(S.cell(0, 3), "03/03/2024");
    EXPECT_EQ(S.cell(1, 1), "22:00");
    EXPECT_EQ(S.cell(1, 2), "21:00");
    EXPECT_EQ(S.cell(2, 2), "05:00");
}
