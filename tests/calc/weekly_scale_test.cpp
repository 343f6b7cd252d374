/*
 * Tests the scale card by building a day-by-day card with cartao, passing it through
 * cartaoDaEscala and then somamensalx with the same OpcoesDaEscala, and reading the card's day
 * rows, its "Total mês:" row and the month demonstrations SdemoHEd and SdemoHEdSemDsr. opcoes sets
 * the scale, points Sdm at a divisor table that holds only April 2021, and turns Ccaa on. The
 * cases cover a 12x36 month counted against its norm, night hours with and without reduction and
 * premium, rest days paid apart, and the daily norm that divdia gives for each scale.
 */
#include "calc/weekly_scale.h"

#include <gtest/gtest.h>

#include <map>

#include "core/date.h"
#include "grid_fixture.h"

namespace calc::semanal {
namespace {

using fixture::Linha;

// A weekly card from `inicio` to `fim`: day key, weekday, marks given by
// day ("00:00" elsewhere).
core::Grid cartao(const std::string& inicio, const std::string& fim,
                  const std::map<std::string, std::array<std::string, 4>>& marcas)
{
    // dayOfWeek runs from 1 to 7 starting on Sunday here, so subtracting 1 indexes this table.
    static const char* const dias[7] = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb"};
    std::vector<Linha> l{{"Data", "Dia", "Entrada", "Saída", "Entrada", "Saída"}};
    // Both ends are included, and a day absent from marcas keeps four "00:00".
    for (core::Date d = core::StrToDate(inicio); d <= core::StrToDate(fim); d = d.addDays(1)) {
        const std::string k = core::DateToStr(d);
        Linha x{k, dias[d.dayOfWeek() - 1], "00:00", "00:00", "00:00", "00:00"};
        if (auto it = marcas.find(k); it != marcas.end())
            for (int i = 0; i < 4; ++i) x[2 + i] = it->second[i];
        l.push_back(x);
    }
    return fixture::grade(l);
}

// Only April 2021 has a divisor, so divdia gives "0,00" for May.
const core::Grid kSdm = fixture::grade({{"Data", "Divisor Mensal"}, {"04/2021", "220"}});

SomasDoMes escala(const core::Grid& ST1, const std::vector<std::string>& meses, const OpcoesDaEscala& o)
{
    return somamensalx(cartaoDaEscala(ST1, o), meses, o);
}

OpcoesDaEscala opcoes(Jornada e)
{
    OpcoesDaEscala o;
    o.jornada = e;
    o.Sdm = &kSdm;
    o.semana.Ccaa = true;
    return o;
}

// The "Total mês:" row of a card.
Linha totalDoMes(const core::Grid& g)
{
    // Returns an empty row when the card has no "Total mês:" row, which the size assertion then
    // reports.
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.cell(0, r) == "Total mês:") return g.rowCells(r);
    return {};
}

TEST(WeeklyScale, TwelveByThirtySixCountsTheMonthAgainstItsNorm)
{
    // April 2021 from the 1st: a shift every other day, 07:00-19:00, the
    // first two to 21:00; the scale has no weekly rest day.
    std::map<std::string, std::array<std::string, 4>> turnos;
    // Odd days 1 to 29 make 15 shifts. Days 1 and 3 run 14 hours and the other 13 run 12, so 2 ×
    // 14 + 13 × 12 = 184 worked against 15 × 12 = 180, an excess of 4.
    for (int d = 1; d <= 29; d += 2)
        turnos[core::DateToStr(core::Date::fromYMD(2021, 4, d))] = {"07:00", d <= 3 ? "21:00" : "19:00", "00:00",
                                                                    "00:00"};
    OpcoesDaEscala o = opcoes(Jornada::R12x36);
    // No weekly folga days, so no shift is counted as a rest day.
    o.semana.folgas.dias.fill(false);
    const SomasDoMes s = escala(cartao("01/04/2021", "30/04/2021", turnos), {"04/2021"}, o);
    const Linha total = totalDoMes(s.SCPonto);
    ASSERT_EQ(total.size(), 19u);
    EXPECT_EQ(total[10], "184,00");
    EXPECT_EQ(total[11], "180,00");
    EXPECT_EQ(total[12], "4,00");
    EXPECT_EQ(total[17], "4,00");
    EXPECT_EQ(s.SdemoHEd.rowCells(0), (Linha{"Data", "50%", "100%", "Horas Centesimais"}));
    // The 4 hours at 50 % weigh 4 × 0,5 = 2,00 centesimal hours.
    EXPECT_EQ(s.SdemoHEd.rowCells(1), (Linha{"04/2021", "4,00", "0,00", "2,00"}));
    // Each worked day shows its norm; the month's last day hands its month
    // columns to the total row.
    EXPECT_EQ(s.SCPonto.cell(11, 1), "12,00");
    // Row r holds day r; day 2 has no shift, so its norm cell reads "-".
    EXPECT_EQ(s.SCPonto.cell(11, 2), "-");
    EXPECT_EQ(s.SCPonto.cell(10, 30), "-");
    EXPECT_EQ(s.SCPonto.cell(6, 1), "14,00");
    // The 32 rows are the titles, 30 days and the month total.
    EXPECT_EQ(s.SCPonto.rowCount(), 32);
}

TEST(WeeklyScale, NightHoursReducedAndWithThePremium)
{
    struct Caso {
        bool reduzida, adicional;
        Linha colunas;  // 6 to 9
    } casos[] = {{true, true, {"0,00", "2,29", "0,46", "2,74"}}, {false, false, {"0,00", "2,00", "0,00", "2,00"}},
                 {false, true, {"0,00", "2,00", "0,40", "2,40"}}};
    // One shift from 22:00 to 00:00, which is two night hours.
    const core::Grid st1 = cartao("01/04/2021", "01/04/2021", {{"01/04/2021", {"22:00", "00:00", "00:00", "00:00"}}});
    // Reduced, the shift is 2 × 8 / 7 = 2,29 with a premium of 0,46, and 2,74 is the sum taken
    // before rounding (2,2857 + 0,4571). Unreduced, it is 2,00 with a premium of 0,40.
    for (const Caso& c : casos) {
        OpcoesDaEscala o = opcoes(Jornada::Routro);
        o.semana.CHReduzida = c.reduzida;
        o.semana.Cadnoturno = c.adicional;
        const SomasDoMes s = escala(st1, {"04/2021"}, o);
        const Linha l = s.SCPonto.rowCells(1);
        EXPECT_EQ(Linha(l.begin() + 6, l.begin() + 10), c.colunas) << c.reduzida << c.adicional;
    }
}

TEST(WeeklyScale, RestDaysArePaidApartAndShortMonthsCarryNothing)
{
    // Friday and Monday without marks, Saturday 4 of a norm of 8, Sunday 8
    // hours.
    const core::Grid st1 = cartao("02/04/2021", "05/04/2021",
                                  {{"03/04/2021", {"08:00", "12:00", "00:00", "00:00"}},
                                   {"04/04/2021", {"08:00", "16:00", "00:00", "00:00"}}});
    const SomasDoMes s = escala(st1, {"04/2021"}, opcoes(Jornada::Routro));
    // Row 3 is Sunday 04/04: its 8 hours are paid in column 13 and reach the 100 % column of
    // SdemoHEd, while the month's 4 worked hours are Saturday's alone.
    EXPECT_EQ(s.SCPonto.cell(13, 3), "8,00");
    const Linha total = totalDoMes(s.SCPonto);
    EXPECT_EQ(total[10], "4,00");
    EXPECT_EQ(total[11], "8,00");
    EXPECT_EQ(total[12], "0,00");
    EXPECT_EQ(total[18], "8,00");
    EXPECT_EQ(s.SdemoHEd.rowCells(1), (Linha{"04/2021", "0,00", "8,00", "8,00"}));
    // Without rest days the 100 % column is empty and nothing is left to weigh.
    EXPECT_EQ(s.SdemoHEdSemDsr.rowCells(1), (Linha{"04/2021", "0,00", "", "0,00"}));
}

TEST(WeeklyScale, TheDailyNormOfEachScale)
{
    const std::pair<Jornada, const char*> casos[] = {{Jornada::R12x36, "12,00"}, {Jornada::R4x2, "11,00"},
                                                    {Jornada::R6x1, "7,33"},    {Jornada::R5x1, "7,00"},
                                                    {Jornada::R5x2, "8,80"},    {Jornada::Routro, "7,50"}};
    for (const auto& [e, norma] : casos) {
        OpcoesDaEscala o = opcoes(e);
        // Ehd "07:30" is the 7,50 expected for Routro.
        o.Ehd = "07:30";
        EXPECT_EQ(divdia("05/04/2021", o), norma);
        EXPECT_EQ(divdia("05/05/2021", o), "0,00");  // a month without a divisor row
        // A date not written as dd/mm/yyyy also gives "0,00".
        EXPECT_EQ(divdia("5/4/2021", o), "0,00");
    }
}

}  // namespace
}  // namespace calc::semanal
