/*
 * Checks the per-day computation of a time card through CardFixture, reading results by date and
 * by column from cardLayout's TD onward. It covers hours by layout and option, the night overlap,
 * the last day's schedule, and the tolerance and night extension read from the day table. It also
 * checks CardDayTable's own reading of holidays, premiums and limits. Each test fills the
 * fixture's grids and options, then calls calculaDias or computeCardDays and reads SCPonto back. A
 * bad mark, blank or schedule must throw ComputeError or TypedValueError with no cell of SCPonto
 * changed.
 */
#include <gtest/gtest.h>

#include "calc/timecard_day.h"
#include "card_fixture.h"
#include "core/errors.h"
#include "core/typedvalue.h"

using namespace calc;
using calc::testing::CardFixture;

namespace {

// One single-day case on 04/03/2024: the layout and juntar go to the fixture's constructor, Hered
// and Cpnot to its options, jornada is the day's scheduled hours and marcas the day's marks in
// layout order.
struct DiaCaso {
    const char* nome;
    Marcacao layout;
    bool juntar, Hered, Cpnot;
    const char* jornada;
    std::vector<std::string> marcas;
    // TD, TN, ED, EN, then in the joined layouts the premium and the sum.
    std::vector<std::string> esperado;
};

}  // namespace

TEST(TimecardDay, OneDayPerLayoutAndOptions)
{
    const DiaCaso casos[] = {
        {"day overtime", Marcacao::REIFS, false, false, true, "08:00", {"08:00", "12:00", "13:00", "18:00"},
         {"9,00", "0,00", "1,00", "0,00"}},
        {"night hour within the schedule", Marcacao::REIFS, false, false, true, "08:00",
         {"14:00", "18:00", "19:00", "23:00"}, {"7,00", "1,00", "0,00", "0,00"}},
        {"night premium in the total", Marcacao::REIFS, false, false, false, "08:00",
         {"14:00", "18:00", "19:00", "23:00"}, {"7,00", "1,20", "0,00", "0,20"}},
        {"sunday", Marcacao::REIFS, false, false, true, "00:00", {"08:00", "12:00", "00:00", "00:00"},
         {"4,00", "0,00", "4,00", "0,00"}},
        {"break of RESI", Marcacao::RESI, false, false, true, "08:00", {"08:00", "17:00", "01:00"},
         {"8,00", "0,00", "0,00", "0,00"}},
        {"joined night shift", Marcacao::REIFS, true, true, false, "00:00", {"22:00", "05:00", "00:00", "00:00"},
         {"0,00", "8,00", "0,00", "8,00", "9,60", "9,60"}},
        {"no work", Marcacao::REIFS, false, true, true, "08:00", {"00:00", "00:00", "00:00", "00:00"},
         {"0,00", "0,00", "0,00", "0,00"}},
        {"three pairs", Marcacao::RA3, false, true, true, "08:00",
         {"06:00", "10:00", "11:00", "15:00", "16:00", "23:00"}, {"14,00", "1,14", "6,00", "1,14"}},
        {"RESI break charged to day hours at night", Marcacao::RESI, false, false, true, "00:00",
         {"23:00", "05:00", "01:00"}, {"-1,00", "6,00", "0,00", "5,00"}},
        // A pair left blank on both sides is no pair; a day left blank, a
        // day off.
        {"second pair left blank", Marcacao::REIFS, false, false, true, "08:00",
         {"08:00", "12:00", "  :  ", "  :  "}, {"4,00", "0,00", "0,00", "0,00"}},
        {"day left blank", Marcacao::RESI, false, false, true, "08:00", {"  :  ", "", "  :  "},
         {"0,00", "0,00", "0,00", "0,00"}},
    };
    // Each case builds a fresh one-day card, so no option or mark carries over from the case
    // before.
    for (const DiaCaso& c : casos) {
        CardFixture f(c.layout, c.juntar, "04/03/2024", "04/03/2024");
        f.o.Hered = c.Hered;
        f.o.Cpnot = c.Cpnot;
        f.jornada("04/03/2024", c.jornada);
        f.marca("04/03/2024", c.marcas);
        f.calculaDias();
        const CardLayout lay = cardLayout(c.layout);
        // The expected values sit in consecutive columns from TD: k = 0 is TD, k = 3 is EN, and k
        // = 4 and 5 exist only in the joined cases.
        for (std::size_t k = 0; k < c.esperado.size(); ++k)
            EXPECT_EQ(f.resultado("04/03/2024", lay.TD + static_cast<int>(k)), c.esperado[k]) << c.nome << " " << k;
    }
}

TEST(TimecardDay, NightHoursAreTheWholeOverlap)
{
    CardFixture f(Marcacao::REIFS, false, "04/03/2024", "05/03/2024");
    // 04:00 to 23:00 is 19 hours; the two night overlaps, one hour at each end, give TN 2,00 and
    // leave 17,00 day hours.
    f.marca("04/03/2024", {"04:00", "23:00"});
    // 24:00 is taken as an exit mark here, and 22:00 to 24:00 is 2,00 night hours.
    f.marca("05/03/2024", {"22:00", "24:00"});
    f.calculaDias();
    const CardLayout lay = cardLayout(Marcacao::REIFS);
    EXPECT_EQ(f.resultado("04/03/2024", lay.TN()), "2,00");
    EXPECT_EQ(f.resultado("04/03/2024", lay.TD), "17,00");
    EXPECT_EQ(f.resultado("05/03/2024", lay.TN()), "2,00");
}

TEST(TimecardDay, AnInvalidMarkStopsBeforeAnythingIsWritten)
{
    CardFixture f(Marcacao::REIFS, false, "04/03/2024", "06/03/2024");
    f.marca("04/03/2024", {"08:00", "12:00", "13:00", "18:00"});
    f.marca("05/03/2024", {"08:00", "12:00", "70:30", "18:00"});  // "7 :30" after the mask fill
    f.marca("06/03/2024", {"24:30"});
    // The blank is set before the snapshot, so the comparison below also proves that a later day's
    // blank is not filled in.
    f.SCPonto.setCell(4, 3, "");
    const core::Grid antes = f.SCPonto;
    try {
        f.calculaDias();
        ADD_FAILURE();
    } catch (const core::ComputeError& e) {
        EXPECT_STREQ(e.what(), "O horário do cartão de ponto: 70:30 lançado no dia: 05/03/2024 não é válido");
    }
    // Every cell is compared, including the results of 04/03/2024, whose marks were valid: the
    // first bad mark found stops the whole compute before any day is written.
    for (int r = 0; r < antes.rowCount(); ++r)
        for (int c = 0; c < antes.colCount(); ++c) EXPECT_EQ(f.SCPonto.cell(c, r), antes.cell(c, r));

    // With 05/03/2024 fixed, the compute still throws on the 24:30 of the next day, so every day's
    // marks are checked, not just the first one that fails.
    f.marca("05/03/2024", {"08:00", "12:00", "13:00", "18:00"});
    EXPECT_THROW(f.calculaDias(), core::ComputeError);  // 24:30 on the next day
}

// A blank beside a mark of its pair is no midnight: 08:00 and a cleared
// exit would be 14 day hours and 2 night hours, all overtime.
TEST(TimecardDay, ABlankTheDayCannotDoWithoutStopsBeforeAnythingIsWritten)
{
    const struct {
        Marcacao layout;
        std::vector<std::string> marcas;
        const char* jornada;
        const char* mensagem;
    } casos[] = {
        {Marcacao::REIFS, {"08:00", "  :  ", "00:00", "00:00"}, "08:00",
         "digite o horário (1º T. Saída de 05/03/2024)."},
        {Marcacao::REIFS, {"08:00", "", "00:00", "00:00"}, "08:00", "digite o horário (1º T. Saída de 05/03/2024)."},
        {Marcacao::REIFS, {"08:00", "12:00", "  :  ", "17:00"}, "08:00",
         "digite o horário (2º T. Entrada de 05/03/2024)."},
        {Marcacao::RA3, {"06:00", "10:00", "11:00", "15:00", "16:00", "  :  "}, "08:00",
         "digite o horário (3º T. Saída de 05/03/2024)."},
        {Marcacao::RESI, {"08:00", "12:00", "  :  "}, "08:00", "digite as horas (Intervalo de 05/03/2024)."},
        // The scheduled hours of a day: no more than the day.
        {Marcacao::REIFS, {"08:00", "12:00", "00:00", "00:00"}, "25:00",
         "'25:00' passa do limite de 24:00 (Carga Hor. de 05/03/2024)"},
        {Marcacao::REIFS, {"08:00", "12:00", "00:00", "00:00"}, "08:75",
         "'08:75' não é uma quantidade de horas válida: os minutos vão de 00 a 59 (Carga Hor. de 05/03/2024)"},
    };
    // Each case has a valid first day before the faulty 05/03/2024, so an unchanged first row
    // shows that nothing at all was written.
    for (const auto& c : casos) {
        CardFixture f(c.layout, false, "04/03/2024", "05/03/2024");
        f.marca("04/03/2024", {"08:00", "12:00"});
        f.marca("05/03/2024", c.marcas);
        f.jornada("05/03/2024", c.jornada);
        const core::Grid antes = f.SCPonto;
        try {
            f.calculaDias();
            ADD_FAILURE() << c.mensagem;
        } catch (const core::TypedValueError& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
        // Rows are compared whole, so a blank that has been replaced by 00:00 would also fail
        // here.
        for (int r = 0; r < antes.rowCount(); ++r) EXPECT_EQ(f.SCPonto.rowCells(r), antes.rowCells(r)) << c.mensagem;
    }
}

TEST(TimecardDay, TheLastDayIsComputedLikeTheOthers)
{
    CardFixture f(Marcacao::REIFS, false, "04/03/2024", "05/03/2024");
    f.marca("04/03/2024", {"08:00", "12:00", "13:00", "17:00"});
    f.marca("05/03/2024", {"08:00", "12:00", "13:00", "17:00"});
    // An empty schedule on the last day counts as zero scheduled hours: it is written back as
    // 00:00, and all 8 worked hours become day overtime.
    f.jornada("05/03/2024", "");
    f.calculaDias();
    const CardLayout lay = cardLayout(Marcacao::REIFS);
    EXPECT_EQ(f.resultado("04/03/2024", lay.TD), "8,00");
    EXPECT_EQ(f.resultado("05/03/2024", 2), "00:00");
    EXPECT_EQ(f.resultado("05/03/2024", lay.TD), "8,00");
    EXPECT_EQ(f.resultado("05/03/2024", lay.ED()), "8,00");

    // A second compute on the same card redoes the day from its new schedule, so the 8,00 of
    // overtime drops to 0,00.
    f.jornada("05/03/2024", "08:00");
    f.calculaDias();
    EXPECT_EQ(f.resultado("05/03/2024", lay.TD), "8,00");
    EXPECT_EQ(f.resultado("05/03/2024", lay.ED()), "0,00");
}

TEST(TimecardDay, ReducedNightHoursAndThePremiumFollowTheOptions)
{
    struct Caso {
        bool Hered, Cpnot, Chredap;
        const char* TN;
    };
    // Seven night hours, premium 20 %.
    const Caso casos[] = {{true, true, true, "7,00"},   {true, true, false, "8,00"},  {true, false, true, "8,40"},
                          {true, false, false, "9,60"}, {false, true, false, "7,00"}, {false, false, true, "8,40"}};
    // The 22:00 to 05:00 marks give 7 clock hours. Hered with Chredap off turns them into 8,00,
    // Chredap on keeps 7,00, and Cpnot off multiplies either by 1,20, giving 9,60 or 8,40.
    for (const Caso& c : casos) {
        CardFixture f(Marcacao::REIFS, false, "04/03/2024", "04/03/2024");
        f.o.Hered = c.Hered;
        f.o.Cpnot = c.Cpnot;
        f.o.Chredap = c.Chredap;
        f.marca("04/03/2024", {"22:00", "05:00"});
        f.calculaDias();
        EXPECT_EQ(f.resultado("04/03/2024", cardLayout(Marcacao::REIFS).TN()), c.TN)
            << c.Hered << c.Cpnot << c.Chredap;
    }
}

TEST(TimecardDay, ToleranceAndNightExtensionComeFromTheDayTable)
{
    CardFixture f(Marcacao::REIFS, false, "04/03/2024", "05/03/2024");
    f.o.C5minutos = true;
    f.o.Cprorr = true;
    f.S5m.setRowCount(3);
    // Each S5m row maps a day to its expected pairs; with C5minutos set, marks within minutes of
    // them count as the schedule, so 07:56 to 12:04 gives 4,00 and not 4,13.
    const char* previsto[2][6] = {{"04/03/2024", "04/03/2024", "08:00", "12:00", "13:00", "17:00"},
                                  {"05/03/2024", "05/03/2024", "00:00", "00:00", "00:00", "00:00"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c) f.S5m.setCell(c, r + 1, previsto[r][c]);
    f.Sprorrogacao.setRowCount(3);
    // With Cprorr set, a day's Sprorrogacao row replaces its night band: 20:00 to 07:00 on
    // 05/03/2024 gives TN 9,00, the 21:00 to 06:00 span of that row.
    const char* prorrogacao[2][3] = {{"04/03/2024", "22:00", "05:00"}, {"05/03/2024", "21:00", "06:00"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) f.Sprorrogacao.setCell(c, r + 1, prorrogacao[r][c]);
    f.marca("04/03/2024", {"07:56", "12:04", "00:00", "00:00"});
    f.marca("05/03/2024", {"20:00", "07:00", "00:00", "00:00"});
    f.calculaDias();
    const CardLayout lay = cardLayout(Marcacao::REIFS);
    EXPECT_EQ(f.resultado("04/03/2024", lay.TD), "4,00");
    EXPECT_EQ(f.resultado("05/03/2024", lay.TN()), "9,00");
}

TEST(TimecardDay, DayTableReadsEachGridOnce)
{
    CardFixture f(Marcacao::REIFS, false, "29/03/2024", "02/04/2024");
    // The period runs from 29/03/2024 to 02/04/2024, so the table spans two months, March with its
    // rows in Span and Sphe and April without them.
    f.feriado("29/03/2024");
    f.Sdsr.setCell(4, f.linha("01/04/2024"), "Não");
    f.Sdsr.setCell(1, f.linha("01/04/2024"), "Feriado");
    // Row 1 of Span is March, the first month of the period, and 25 is its night premium
    // percentage.
    f.Span.setCell(3, 1, "25");
    f.Span.setRowCount(2);  // April has no night row
    f.Sphe.setRowCount(2);  // nor percentages
    const CardDayTable t = f.tabela();
    // linha(1) is the table's first day row, 29/03/2024, which the fixture marked as a holiday.
    EXPECT_EQ(t.linha(1).tipo, kDiaFeriado);
    EXPECT_EQ(t.find("31/03/2024")->tipo, kDiaDescanso);  // a Sunday
    EXPECT_EQ(t.find("01/04/2024")->tipo, kDiaUtil);      // a holiday not marked as a rest day
    // April has no Span row, so its night band starts and ends at the same time and contains no
    // hours.
    EXPECT_EQ(t.find("01/04/2024")->noite.inicio, t.find("01/04/2024")->noite.fim);
    EXPECT_EQ(t.find("01/04/2024")->adicional, 25);  // the premium falls back on the first month
    EXPECT_FALSE(t.find("01/04/2024")->faixas);
    EXPECT_EQ(t.find("30/03/2024")->faixas->perc[MonthBands::kFolga], 100);
    EXPECT_EQ(t.find("05/04/2024"), nullptr);
    // descansox reads Sdsr directly and needs no table; a date outside the grid reads as a working
    // day.
    EXPECT_EQ(descansox("29/03/2024", f.Sdsr), kDiaFeriado);
    EXPECT_EQ(descansox("05/04/2024", f.Sdsr), kDiaUtil);
    EXPECT_EQ(t.emaxTexto(), "100");
    // A blank Emax falls back to 100, the same value the fixture starts with, while a number such
    // as 150 is read as given.
    f.Emax = "";
    EXPECT_EQ(f.tabela().emaxTexto(), "100");
    f.Emax = "150";
    EXPECT_EQ(f.tabela().emax(), 150);

    // A night premium left blank is no 0 %.
    const struct {
        const char *percentual, *mensagem;
    } recusas[] = {
        {"", "digite o Percentual do adicional noturno de 03/2024."},
        {"  ", "digite o Percentual do adicional noturno de 03/2024."},
        {"-20", "'-20' não pode ser negativo (Percentual do adicional noturno de 03/2024)"},
        {"2O", "'2O' não é um número válido (Percentual do adicional noturno de 03/2024)"},
    };
    // Each refusal comes from building the table, before any day is computed; the message names
    // the month the percentage belongs to.
    for (const auto& r : recusas) {
        f.Span.setCell(3, 1, r.percentual);
        try {
            f.tabela();
            ADD_FAILURE() << r.percentual;
        } catch (const core::TypedValueError& e) {
            EXPECT_STREQ(e.what(), r.mensagem);
        }
    }
}

TEST(TimecardDay, NormalisationAndProgress)
{
    CardFixture f(Marcacao::RESI, false, "04/03/2024", "05/03/2024");
    f.marca("04/03/2024", {"7 :30", "", "01:00"});
    // dvcerto rewrites the marks in place: the masked 7 :30 becomes 70:30 and a blank mark becomes
    // 00:00.
    dvcerto(f.SCPonto);
    EXPECT_EQ(f.resultado("04/03/2024", 3), "70:30");
    EXPECT_EQ(f.resultado("04/03/2024", 4), "00:00");

    f.marca("04/03/2024", {"07:30", "16:30", "01:00"});
    std::vector<std::pair<int, int>> passos;
    // Progress is reported as a pair of done and total: two days give three calls, one before any
    // day and one after each day.
    computeCardDays(f.SCPonto, f.tabela(), f.o, [&](int p, int m) { passos.emplace_back(p, m); });
    EXPECT_EQ(passos, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(f.resultado("04/03/2024", cardLayout(Marcacao::RESI).TD), "8,00");
}
