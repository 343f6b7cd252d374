/*
 * Checks how the card window lays out its grids before any computation. Month grids get one row
 * per month with defaults, and the card gets its column titles from the layout and options. Its
 * days then get weekday names, with a holiday in place of the weekday, and scheduled hours by
 * weekday. Marks are copied to and from the entry card S2T. Several steps work in pairs: a first
 * layout writes defaults directly, while a later one empties cells so the restore can put back
 * typed values, and a completing or second pass then fills only what is still blank.
 */
#include <gtest/gtest.h>

#include "calc/timecard_setup.h"
#include "core/date.h"

using namespace calc;

namespace {

// Two months, so each month grid ends with rows 1 and 2 below its title.
const std::vector<std::string> kMeses{"01/2016", "02/2016"};

std::vector<std::string> linha(const core::Grid& g, int r) { return g.rowCells(r); }

// Only fixed holiday 0 is set, so cardWeekdays names 01/01/2016 "Feriado" instead of its weekday.
core::HolidaySettings anoNovo()
{
    core::HolidaySettings h;
    h.fixos[0] = true;  // 01/01
    return h;
}

}  // namespace

TEST(TimecardSetup, MonthGridsTakeTheirDefaultsInAFirstLayout)
{
    core::Grid Sdm(2, 2), Snexibir(2, 2), Sdsrpago(2, 2);
    Sdm.setCell(1, 1, "200");
    Snexibir.setCell(1, 1, "Não");
    Snexibir.setCell(1, 2, " ");
    Sdsrpago.setCell(1, 1, "10,00");
    // A first layout writes Sdm's default over any value, but leaves Sdsrpago's 10,00 standing.
    layMonthGrid(Sdm, MonthGrid::Sdm, kMeses, true);
    layMonthGrid(Snexibir, MonthGrid::Snexibir, kMeses, true);
    layMonthGrid(Sdsrpago, MonthGrid::Sdsrpago, kMeses, true);
    for (core::Grid* g : {&Sdm, &Snexibir, &Sdsrpago}) {
        ASSERT_EQ(g->rowCount(), 3);
        EXPECT_EQ(g->cell(0, 2), "02/2016");
    }
    EXPECT_EQ(Sdm.cell(1, 1), "220");  // written over what it held
    EXPECT_EQ(Sdsrpago.cell(1, 1), "10,00");
    // Completing fills only blank cells: Snexibir's " " becomes "Sim" and Sdsrpago's empty second
    // month becomes 0,00.
    completeMonthGrid(Snexibir, MonthGrid::Snexibir, kMeses);
    completeMonthGrid(Sdsrpago, MonthGrid::Sdsrpago, kMeses);
    EXPECT_EQ(Snexibir.cell(1, 1), "Não");
    EXPECT_EQ(Snexibir.cell(1, 2), "Sim");  // blank after trimming
    EXPECT_EQ(Sdsrpago.cell(1, 2), "0,00");
    EXPECT_EQ(Snexibir.fixedCols(), 1);
    EXPECT_EQ(Snexibir.colCount(), 2);

    core::Grid SJDia(9, 2, 0, 1), Sphe(8, 2, 0, 1);
    layMonthGrid(SJDia, MonthGrid::SJDia, kMeses, true);
    layMonthGrid(Sphe, MonthGrid::Sphe, kMeses, true);
    writeMonthGridTitles(SJDia, MonthGrid::SJDia);
    EXPECT_EQ(linha(SJDia, 0),
              (std::vector<std::string>{"Data", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom", "Feriado"}));
    // Default schedule: 08:00 Monday to Friday, 04:00 Saturday, 00:00 Sunday and holiday.
    EXPECT_EQ(linha(SJDia, 2), (std::vector<std::string>{"02/2016", "08:00", "08:00", "08:00", "08:00", "08:00",
                                                         "04:00", "00:00", "00:00"}));
    // Default percentages: 50 for all five bands, 100 for the rest day and 100 for the holiday.
    EXPECT_EQ(linha(Sphe, 1), (std::vector<std::string>{"01/2016", "50", "50", "50", "50", "50", "100", "100"}));
}

TEST(TimecardSetup, ALaterLayoutLeavesTypedValuesToTheRestore)
{
    core::Grid Sdm(2, 3), Span(4, 3), Snexibir(2, 3);
    Sdm.setCell(1, 1, "200");
    Sdm.setCell(1, 2, "x");
    Span.setCell(1, 1, "21:00");
    Snexibir.setCell(1, 1, "Não");
    layMonthGrid(Sdm, MonthGrid::Sdm, kMeses, false);
    layMonthGrid(Span, MonthGrid::Span, kMeses, false);
    layMonthGrid(Snexibir, MonthGrid::Snexibir, kMeses, false);
    // Everything waits for the restore: a value left where it stood would
    // go to another month when the months moved.
    EXPECT_EQ(Sdm.cell(1, 1), "");
    EXPECT_EQ(Sdm.cell(1, 2), "");
    EXPECT_EQ(Span.cell(1, 1), "");
    EXPECT_EQ(Snexibir.cell(1, 1), "");
    Span.setCell(1, 1, "21:00");  // as the restore puts it back
    completeMonthGrid(Sdm, MonthGrid::Sdm, kMeses);
    completeMonthGrid(Span, MonthGrid::Span, kMeses);
    // The "x" was emptied by the layout, so completing gives the second month the default 220.
    EXPECT_EQ(Sdm.cell(1, 2), "220");
    EXPECT_EQ(linha(Span, 1), (std::vector<std::string>{"01/2016", "21:00", "05:00", "20"}));
}

TEST(TimecardSetup, CardColumnsFollowTheLayoutAndOptions)
{
    struct Caso {
        Marcacao layout;
        bool juntar, Chredap, Cpnot;
        int colunas;
        const char* noturno;  // title of the night total
        const char* ultima;   // title of the last column
    };
    // Joining adds three columns to each layout and leaves the last title empty. "H. Reduzidas"
    // shows in the night total whenever Chredap is off. "Adic. Not." shows only when Cpnot is off
    // on a plain card.
    const Caso casos[] = {
        {Marcacao::RESI, false, false, true, 10, "Total Noturno + H. Reduzidas", "Extra Noturno"},
        {Marcacao::RESI, true, false, true, 13, "Total Noturno + H. Reduzidas", ""},
        {Marcacao::REIFS, false, true, false, 11, "Total Noturno + Adic. Not.", "Extra Noturno"},
        {Marcacao::REIFS, true, true, false, 14, "Total Noturno", ""},
        {Marcacao::RA3, false, false, false, 13, "Total Noturno + H. Reduzidas + Adic. Not.", "Extra Noturno"},
        {Marcacao::RA3, true, false, true, 16, "Total Noturno + H. Reduzidas", ""},
    };
    for (const Caso& c : casos) {
        CardOptions o;
        o.layout = c.layout;
        o.Chdhn = c.juntar;
        o.Chredap = c.Chredap;
        o.Cpnot = c.Cpnot;
        core::Grid g(16, 2);
        // A surplus column beyond every layout's count must be dropped, as the asserted column
        // count shows.
        g.setCell(15, 0, "sobra");
        layCardTitles(g, o);
        const CardLayout lay = cardLayout(c.layout);
        ASSERT_EQ(g.colCount(), c.colunas) << c.colunas;
        EXPECT_EQ(g.cell(lay.TN(), 0), c.noturno) << c.colunas;
        EXPECT_EQ(g.cell(c.colunas - 1, 0), c.ultima) << c.colunas;
        EXPECT_EQ(g.cell(2, 0), c.layout == Marcacao::RESI ? "Jornada" : "Carga Hor.");
    }
}

TEST(TimecardSetup, CardDaysAndTheirMarks)
{
    const core::Date inicio = core::Date::fromYMD(2016, 1, 1);
    // 01/01/2016 is a Friday, but the holiday takes its place, followed by Sáb and Dom.
    const std::vector<std::string> semana = cardWeekdays(inicio, 31, anoNovo());
    ASSERT_EQ(semana.size(), 31u);
    EXPECT_EQ(semana[0], "Feriado");
    EXPECT_EQ(semana[1], "Sáb");
    EXPECT_EQ(semana[2], "Dom");

    core::Grid card(11, 2);
    // A first layout gives a title row plus 31 days, leaves column 2 for the scheduled hours, and
    // sets each mark to 00:00.
    cardFirstPass(card, Marcacao::REIFS, inicio, semana, true);
    ASSERT_EQ(card.rowCount(), 32);
    EXPECT_EQ(card.cell(0, 31), "31/01/2016");
    EXPECT_EQ(linha(card, 1), (std::vector<std::string>{"01/01/2016", "Feriado", "", "00:00", "00:00", "00:00",
                                                        "00:00", "00:00", "00:00", "00:00", "00:00"}));

    // A later layout empties the marks for the restore; the second pass fills
    // what the restore left empty and keeps a day that starts at midnight.
    card.setCell(3, 2, "00:00");
    card.setCell(4, 2, "06:00");
    cardFirstPass(card, Marcacao::REIFS, inicio, semana, false);
    EXPECT_EQ(card.cell(4, 2), "");
    card.setCell(3, 2, "00:00");
    card.setCell(4, 2, "06:00");
    // The second pass also rewrites the weekday column, so row 2 reads Sáb again.
    cardSecondPass(card, Marcacao::REIFS, inicio, semana);
    EXPECT_EQ(card.cell(4, 2), "06:00");
    EXPECT_EQ(card.cell(5, 2), "00:00");
    EXPECT_EQ(card.cell(1, 2), "Sáb");
}

TEST(TimecardSetup, ScheduledHoursByWeekdayOfTheDaysMonth)
{
    core::Grid card(11, 4);
    const char* dias[3][2] = {{"01/01/2016", "Feriado"}, {"04/01/2016", "Seg"}, {"01/02/2016", "Seg"}};
    for (int r = 0; r < 3; ++r) {
        card.setCell(0, r + 1, dias[r][0]);
        card.setCell(1, r + 1, dias[r][1]);
        card.setCell(2, r + 1, "antes");
    }
    core::Grid SJDia(9, 2, 0, 1);
    layMonthGrid(SJDia, MonthGrid::SJDia, {"01/2016"}, true);
    writeMonthGridTitles(SJDia, MonthGrid::SJDia);
    SJDia.setCell(8, 1, "02:00");
    // Each day takes the SJDia row of its month and the column of its weekday name, with "Feriado"
    // reading column 8; a day whose month has no row keeps its cell.
    jornadax(card, SJDia);
    EXPECT_EQ(card.cell(2, 1), "02:00");  // the holiday column
    EXPECT_EQ(card.cell(2, 2), "08:00");
    EXPECT_EQ(card.cell(2, 3), "antes");  // February has no schedule row
}

TEST(TimecardSetup, EntryCardAndBack)
{
    core::Grid card(11, 3);
    for (int c = 0; c < 11; ++c) card.setCell(c, 0, "T" + std::to_string(c));
    card.setCell(0, 1, "04/03/2024");
    card.setCell(2, 1, "08:00");
    card.setCell(3, 1, "08:00");
    card.setCell(6, 1, "17:00");
    core::Grid S2T(2, 2);
    // The entry card drops column 2, the scheduled hours, and keeps the date, the weekday and the
    // four REIFS marks, one row per card row.
    preenchecartao(card, S2T, Marcacao::REIFS);
    ASSERT_EQ(S2T.colCount(), 6);
    ASSERT_EQ(S2T.rowCount(), 3);
    EXPECT_EQ(linha(S2T, 0), (std::vector<std::string>{"T0", "T1", "T3", "T4", "T5", "T6"}));
    EXPECT_EQ(S2T.cell(2, 1), "08:00");
    EXPECT_EQ(S2T.cell(5, 1), "17:00");

    // A mark typed "7 :30": the mask fill of the pair layouts makes it 70:30
    // (the computation then refuses it); the RESI card takes it as typed.
    S2T.setCell(3, 1, "7 :30");
    std::vector<int> passos;
    preenchecartao2(S2T, card, Marcacao::REIFS, [&](int p, int) { passos.push_back(p); });
    EXPECT_EQ(card.cell(4, 1), "70:30");
    EXPECT_EQ(card.cell(2, 1), "08:00");  // the scheduled hours are not the entry card's
    // The callback is called once per step, here with 0, 1 and 2.
    EXPECT_EQ(passos, (std::vector<int>{0, 1, 2}));
    preenchecartao2(S2T, card, Marcacao::RESI);
    EXPECT_EQ(card.cell(4, 1), "7 :30");
}

// A card whose title row names no mark tells nothing of its columns; a
// title of any layout names them.
TEST(TimecardSetup, ACardNamesItsMarksByTheirTitles)
{
    EXPECT_FALSE(cardHasMarkTitles(std::vector<std::string>(10, "")));
    EXPECT_FALSE(cardHasMarkTitles({"Data", "Dia da Sem.", "Jornada", "Total Diurno"}));
    // A mark title in column 1 does not count, while the same "Entrada" in column 3 does.
    EXPECT_FALSE(cardHasMarkTitles({"Data", "Entrada"}));  // the key column is no mark
    EXPECT_TRUE(cardHasMarkTitles({"Data", "Dia da Sem.", "Carga Hor.", "3º T. Saída"}));
    EXPECT_TRUE(cardHasMarkTitles({"Data", "Dia da Sem.", "Jornada", "Entrada"}));
}
