// The checks of the card window's steps: the highest percentage, the bands
// and the card's marks as the computation will read them, the dates of the
// scheduled marks.
#include <gtest/gtest.h>

#include "calc/timecard_pages.h"
#include "core/errors.h"
#include "grid_fixture.h"

using namespace calc;
using fixture::grade;

TEST(TimecardPages, HighestPercentageSizesTheScratchGrids)
{
    const struct {
        const char* feriado;
        int n;
    } casos[] = {{"150", 150}, {"99", 100}, {"100", 100}, {"150,9", 150}, {"", 100}};
    for (const auto& c : casos) {
        const core::Grid sphe = grade({{"Data"}, {"03/2024", "50", "50", "50", "50", "50", "100", c.feriado}});
        EXPECT_EQ(maiorPercentual(sphe), c.n) << c.feriado;
    }
    core::Grid g(3, 2, 0, 1);
    // One column per whole percentage, titled 1 to n, so a scratch grid can hold any percentage up
    // to the highest.
    percentuais(g, 150);
    EXPECT_EQ(g.colCount(), 150);
    EXPECT_EQ(g.cell(0, 0), "1");
    EXPECT_EQ(g.cell(149, 0), "150");
}

TEST(TimecardPages, BandsAreCheckedAsTheComputationReadsThem)
{
    // A fractional, zero, blank or non-numeric band raises ComputeError, the same check the
    // computation makes.
    for (const char* ruim : {"50,5", "0", "", "x"}) {
        const core::Grid sphe = grade({{"Data"}, {"03/2024", "50", "50", ruim, "50", "50", "100", "100"}});
        EXPECT_THROW(checaFaixas(sphe, maiorPercentual(sphe)), core::ComputeError) << ruim;
    }
    // Bands up to 150 pass once the holiday column raises the highest to 150.
    const core::Grid sphe = grade({{"Data"}, {"03/2024", "50", "50", "60", "70", "80", "100", "150"}});
    EXPECT_NO_THROW(checaFaixas(sphe, maiorPercentual(sphe)));
}

TEST(TimecardPages, MarksAreTimesOfDayAfterTheMaskFill)
{
    const struct {
        const char* marca;
        const char* mensagem;
    } casos[] = {
        {"24:00", "O horário do cartão de ponto: 24:00 lançado no dia: 05/03/2024 não é válido"},
        {"25:00", "O horário do cartão de ponto: 25:00 lançado no dia: 05/03/2024 não é válido"},
        // The mask fill makes this 70:30.
        {"7 :30", "O horário do cartão de ponto: 7 :30 lançado no dia: 05/03/2024 não é válido"},
        {"07:60", "O horário do cartão de ponto: 07:60 lançado no dia: 05/03/2024 não é válido"},
        {"O8:00", "O horário do cartão de ponto: O8:00 lançado no dia: 05/03/2024 não é válido"},
        {"23:59", nullptr},
        // A blank exit beside an entry is no midnight.
        {"", "digite o horário (Saída de 05/03/2024)."},
        {"  :  ", "digite o horário (Saída de 05/03/2024)."},
    };
    // The first day is valid, so every message names the second one, 05/03/2024.
    for (const auto& c : casos) {
        core::Grid s2t = grade({{"Data", "Dia", "Entrada", "Saída", "Intervalo"},
                                {"04/03/2024", "Seg", "08:00", "17:00", "01:00"},
                                {"05/03/2024", "Ter", "08:00", c.marca, "01:00"}});
        if (!c.mensagem) {
            EXPECT_NO_THROW(checaMarcas(s2t, Marcacao::RESI)) << c.marca;
            continue;
        }
        try {
            checaMarcas(s2t, Marcacao::RESI);
            ADD_FAILURE() << c.marca;
        } catch (const core::ComputeError& e) {
            EXPECT_EQ(std::string(e.what()), c.mensagem);
        }
    }
    // A day left blank is a day off; a pair left blank is no pair.
    const core::Grid folga = grade({{"Data", "Dia", "Entrada", "Saída", "Intervalo"},
                                    {"04/03/2024", "Seg", "  :  ", "", "  :  "},
                                    {"05/03/2024", "Ter", "00:00", "  :  ", "00:00"}});
    EXPECT_NO_THROW(checaMarcas(folga, Marcacao::RESI));
    const core::Grid umPar = grade({{"Data", "Dia", "1", "2", "3", "4"},
                                    {"04/03/2024", "Seg", "08:00", "12:00", "  :  ", "  :  "}});
    EXPECT_NO_THROW(checaMarcas(umPar, Marcacao::REIFS));
    // Only the marks of the layout are read.
    const core::Grid s2t = grade({{"Data", "Dia", "1", "2", "3", "4", "5"},
                                  {"04/03/2024", "Seg", "08:00", "12:00", "13:00", "17:00", "lixo"}});
    EXPECT_NO_THROW(checaMarcas(s2t, Marcacao::REIFS));
    EXPECT_THROW(checaMarcas(s2t, Marcacao::RA3), core::ComputeError);
}

TEST(TimecardPages, ScheduledMarksNeedTheirDates)
{
    // The first row's date is given as unmasked digits; the second row's end date holds only the
    // mask.
    core::Grid s = grade({{"Data Inicial", "Data Final", "Entrada", "Saída"},
                          {"01032024", "31/03/2024", "", "17:00"},
                          {"01/04/2024", "  /  /    ", "08:00", ""},
                          {"", "", "", ""}});
    // False because a row has no end date; the rows before it are still normalized, with unmasked
    // digits formatted as a date and blank times set to 00:00.
    EXPECT_FALSE(checaPrevistos(s));
    EXPECT_EQ(s.rowCells(1), (fixture::Linha{"01/03/2024", "31/03/2024", "00:00", "17:00"}));
    EXPECT_EQ(s.cell(1, 2), "");
    EXPECT_EQ(s.cell(3, 2), "");  // the rows from the undated one are left alone
    // Once the date is filled and the blank last row dropped, every row is dated and the check
    // passes, filling the blank exit.
    s.setCell(1, 2, "30/04/2024");
    s.setRowCount(3);
    EXPECT_TRUE(checaPrevistos(s));
    EXPECT_EQ(s.rowCells(2), (fixture::Linha{"01/04/2024", "30/04/2024", "08:00", "00:00"}));
}
