// A weekday template written into a card of day hours: which days take
// which template row, and what the card keeps.
#include <gtest/gtest.h>

#include "calc/timecard_fillers.h"
#include "core/datetext.h"
#include "grid_fixture.h"

using namespace calc;
using fixture::grade;
using fixture::Linha;

namespace {

// A daily card of two percentages, 24/04/2023 (a Monday) to 07/05/2023,
// 01/05 a holiday, every hour cell "09:09" so that a written "00:00" shows.
struct CartaoDiario {
    core::Grid card = grade({{"Data", "", "50% Diurno", "100% Diurno", "50% Noturno", "100% Noturno"}});
    core::Grid modelo = grade({{"", "50% Diurno", "100% Diurno", "50% Noturno", "100% Noturno"},
                               {"Seg", "01:00", "00:00", "00:00", "00:00"},
                               {"Ter", "02:00", "00:00", "00:00", "00:00"},
                               {"Qua", "03:00", "00:00", "00:00", "00:00"},
                               {"Qui", "04:00", "00:00", "00:00", "00:00"},
                               {"Sex", "05:00", "00:00", "00:00", "00:00"},
                               {"Sábados", "06:00", "00:00", "01:30", "00:00"},
                               {"Domingos", "00:00", "00:00", "00:00", "00:00"},
                               {"Feriados", "00:00", "03:00", "", ""}});
    core::Grid semanas = grade({{"", "1ª semana", "2ª semana", "3ª semana", "4ª semana", "5ª semana"}});

    CartaoDiario()
    {
        const core::Date ini = core::StrToDate("24/04/2023");
        card.setRowCount(15);
        for (int r = 1; r <= 14; ++r) {
            const core::Date d = ini.addDays(r - 1);
            card.setCell(0, r, core::DateToStr(d));
            static const char* const kDias[7] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom"};
            card.setCell(1, r, core::DateToStr(d) == "01/05/2023" ? "Feriado" : kDias[(r - 1) % 7]);
            for (int c = 2; c <= 5; ++c) card.setCell(c, r, "09:09");
        }
        semanas.setRowCount(9);
        for (int t = 1; t <= 8; ++t)
            for (int w = 1; w <= 5; ++w) semanas.setCell(w, t, "Sim");
        semanas.setCell(5, 6, "Não");  // Saturdays of week 5
    }
    Linha horas(const char* dia) const
    {
        for (int r = 1; r < card.rowCount(); ++r)
            if (card.cell(0, r) == dia) return {card.cell(2, r), card.cell(3, r), card.cell(4, r), card.cell(5, r)};
        return {};
    }
    void preenche(RegraDaSemana regra)
    {
        preencheModelo(card, modelo, semanas, core::StrToDate("25/04/2023"), core::StrToDate("06/05/2023"), regra, 2,
                       4);
    }
};

const Linha kIntocado{"09:09", "09:09", "09:09", "09:09"};

}  // namespace

TEST(CardTemplateFill, DaysOfTheRangeTakeTheirWeekdayRow)
{
    const struct {
        const char* dia;
        Linha doDia1;
        Linha deSegunda;
    } casos[] = {
        // Outside the range.
        {"24/04/2023", kIntocado, kIntocado},
        {"07/05/2023", kIntocado, kIntocado},
        {"25/04/2023", {"02:00", "00:00", "00:00", "00:00"}, {"02:00", "00:00", "00:00", "00:00"}},
        // Saturday the 29th: week 5 from the 1st (flag "Não"), week 4 from
        // Monday (April 2023 begins on a Saturday).
        {"29/04/2023", kIntocado, {"06:00", "00:00", "01:30", "00:00"}},
        // Matched days are written over, "00:00" included.
        {"30/04/2023", {"00:00", "00:00", "00:00", "00:00"}, {"00:00", "00:00", "00:00", "00:00"}},
        // A Monday holiday takes "Feriados"; its empty cells go as they stand.
        {"01/05/2023", {"00:00", "03:00", "", ""}, {"00:00", "03:00", "", ""}},
        {"06/05/2023", {"06:00", "00:00", "01:30", "00:00"}, {"06:00", "00:00", "01:30", "00:00"}},
    };
    for (const RegraDaSemana regra : {RegraDaSemana::DoDia1, RegraDaSemana::DeSegunda}) {
        CartaoDiario c;
        c.preenche(regra);
        for (const auto& caso : casos)
            EXPECT_EQ(c.horas(caso.dia), regra == RegraDaSemana::DoDia1 ? caso.doDia1 : caso.deSegunda)
                << caso.dia << (regra == RegraDaSemana::DoDia1 ? " do dia 1" : " de segunda");
    }
}

TEST(CardTemplateFill, DaysOfTheCardInARange)
{
    const CartaoDiario c;
    const struct {
        const char* ini;
        const char* fim;
        int dias;
    } casos[] = {
        {"24/04/2023", "07/05/2023", 14}, {"01/01/2020", "31/12/2030", 14}, {"30/04/2023", "30/04/2023", 1},
        {"06/05/2023", "25/04/2023", 0},  {"08/05/2023", "31/05/2023", 0},  {"01/04/2023", "23/04/2023", 0},
    };
    for (const auto& k : casos)
        EXPECT_EQ(diasNoPeriodo(c.card, core::StrToDate(k.ini), core::StrToDate(k.fim)), k.dias)
            << k.ini << " " << k.fim;
}
