// The fillers of the interval hours grids: the day list read from the card
// in use, the interjornada measured on the days themselves, the sums sent
// into the row of each day's month, and the daily hours times the working
// days; and the two filler windows driven as a user does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/datetext.h"
#include "intervals/interval_fillers.h"
#include "overtime/overtime.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "timecards/cartm.h"

using namespace calvora;

namespace {

using Linha = std::vector<std::string>;

core::Grid grade(const std::vector<Linha>& linhas)
{
    std::size_t colunas = 1;
    for (const Linha& l : linhas) colunas = std::max(colunas, l.size());
    core::Grid g(static_cast<int>(colunas), static_cast<int>(linhas.size()), 0, 1);
    for (std::size_t r = 0; r < linhas.size(); ++r)
        for (std::size_t c = 0; c < linhas[r].size(); ++c)
            g.setCell(static_cast<int>(c), static_cast<int>(r), linhas[r][c]);
    return g;
}

// Column col of every row, titles included.
Linha coluna(const core::Grid& g, int col)
{
    Linha out;
    for (int r = 0; r < g.rowCount(); ++r) out.push_back(g.cell(col, r));
    return out;
}

// Entry and exit of each day of the list.
std::vector<std::pair<std::string, std::string>> turnos(const core::Grid& ST1)
{
    std::vector<std::pair<std::string, std::string>> t;
    for (int r = 1; r < ST1.rowCount(); ++r) t.emplace_back(ST1.cell(2, r), ST1.cell(3, r));
    return t;
}

}  // namespace

TEST(IntervalFillers, TheDayListTakesTheFirstEntryAndTheLastExit)
{
    core::Grid ST1;
    const core::Grid resi = grade({{"Data", "Dia", "Entrada", "Saída", "Intervalo"},
                                   {"01/07/2024", "Seg", "00:00", "00:00", "01:00"},
                                   {"02/07/2024", "Ter", "14:00", "00:00", "01:00"},
                                   {"03/07/2024", "Qua", "08:00", "17:00", "01:00"}});
    preencheDias(ST1, resi, FonteDoCartao::RESI, true);
    EXPECT_EQ(ST1.rowCells(0), (Linha{"Data", "Dia", "Entrada", "Saída"}));
    // A day off reads 00:00; an exit at midnight is the end of the day.
    EXPECT_EQ(turnos(ST1), (std::vector<std::pair<std::string, std::string>>{
                               {"00:00", "00:00"}, {"14:00", "24:00"}, {"08:00", "17:00"}}));
    EXPECT_EQ(ST1.cell(0, 2), "02/07/2024");

    // Two pairs across midnight: the inner pair of 00:00 is no work.
    const core::Grid dois = grade({{"Data", "Dia", "E", "S", "E", "S"},
                                   {"01/07/2024", "Seg", "22:00", "00:00", "00:00", "06:00"},
                                   {"02/07/2024", "Ter", "08:00", "12:00", "00:00", "00:00"}});
    for (FonteDoCartao f : {FonteDoCartao::REIFS, FonteDoCartao::Semanal}) {
        preencheDias(ST1, dois, f, true);
        EXPECT_EQ(turnos(ST1), (std::vector<std::pair<std::string, std::string>>{{"22:00", "06:00"},
                                                                                 {"08:00", "12:00"}}));
    }
    const core::Grid tres = grade({{"Data", "Dia", "E", "S", "E", "S", "E", "S"},
                                   {"01/07/2024", "Seg", "06:00", "10:00", "00:00", "00:00", "18:00", "00:00"}});
    preencheDias(ST1, tres, FonteDoCartao::RA3, true);
    EXPECT_EQ(turnos(ST1), (std::vector<std::pair<std::string, std::string>>{{"06:00", "24:00"}}));

    // A card that is not the one in use gives rows without days.
    preencheDias(ST1, resi, FonteDoCartao::RESI, false);
    EXPECT_EQ(ST1.rowCount(), 4);
    EXPECT_EQ(ST1.rowCells(1), (Linha{"", "", "00:00", "00:00"}));
}

TEST(IntervalFillers, InterjornadaIsMeasuredOnTheDays)
{
    struct Caso {
        const char* entrada1;
        const char* saida1;
        const char* entrada2;
        const char* fim;  // "Final do Período"
        const char* interjornada;
    };
    const Caso casos[] = {
        {"14:00", "22:00", "07:00", "09:00", "02:00"},
        {"14:00", "22:00", "10:00", "09:00", "00:00"},
        {"16:00", "24:00", "08:00", "11:00", "03:00"},
        // An exit before the day's entry lies on the next day.
        {"22:00", "02:00", "12:00", "13:00", "01:00"},
        {"14:00", "23:00", "08:00", "10:00", "02:00"},
        // A morning shift: the rest ended the evening before the next entry.
        {"06:00", "12:00", "08:00", "23:00", "00:00"},
        {"06:00", "13:00", "08:00", "00:00", "00:00"},
    };
    for (const Caso& c : casos) {
        core::Grid ST1 = grade({{"Data", "Dia", "Entrada", "Saída"},
                                {"01/07/2024", "Seg", c.entrada1, c.saida1},
                                {"02/07/2024", "Ter", c.entrada2, "17:00"}});
        calculaInterjornada(ST1, "11:00");
        EXPECT_EQ(ST1.rowCells(0), (Linha{"Data", "Dia", "Entrada", "Saída", "Final do Período", "Interjornada"}));
        EXPECT_EQ(ST1.cell(4, 1), "");  // the first day has no day before
        EXPECT_EQ(ST1.cell(4, 2), c.fim) << c.saida1 << " " << c.entrada2;
        EXPECT_EQ(ST1.cell(5, 2), c.interjornada) << c.saida1 << " " << c.entrada2;
    }
    // A day off, and the day after it, have none; a gap of days neither.
    core::Grid ST1 = grade({{"Data", "Dia", "Entrada", "Saída"},
                            {"01/07/2024", "Seg", "14:00", "23:00"},
                            {"02/07/2024", "Ter", "00:00", "00:00"},
                            {"03/07/2024", "Qua", "08:00", "23:00"},
                            {"05/07/2024", "Sex", "08:00", "17:00"}});
    calculaInterjornada(ST1, "11:00");
    EXPECT_EQ((Linha{ST1.cell(5, 2), ST1.cell(5, 3), ST1.cell(5, 4)}), (Linha{"00:00", "00:00", "00:00"}));
}

// After the weekly rest the rest owed is its 24 hours and the 11 between
// shifts (Súmula 110 TST: 35 hours): Saturday's exit at 23:00, Sunday at
// rest, Monday's entry at 08:00 cuts 02:00 of it, where none was found. A
// day off that is no rest day adds nothing; two rest days (a Monday
// holiday after the Sunday) add 48 hours.
TEST(IntervalFillers, TheRestAfterTheWeeklyRestIsThirtyFiveHours)
{
    core::Grid ST1 = grade({{"Data", "Dia", "Entrada", "Saída"},
                            {"06/07/2024", "Sáb", "14:00", "23:00"},
                            {"07/07/2024", "Dom", "00:00", "00:00"},
                            {"08/07/2024", "Seg", "08:00", "17:00"}});
    calculaInterjornada(ST1, "11:00", {"07/07/2024"});
    EXPECT_EQ((Linha{ST1.cell(4, 3), ST1.cell(5, 3)}), (Linha{"10:00", "02:00"}));
    EXPECT_EQ(ST1.cell(5, 2), "00:00");
    calculaInterjornada(ST1, "11:00");
    EXPECT_EQ(ST1.cell(5, 3), "00:00");

    core::Grid feriado = grade({{"Data", "Dia", "Entrada", "Saída"},
                                {"06/07/2024", "Sáb", "14:00", "23:00"},
                                {"07/07/2024", "Dom", "00:00", "00:00"},
                                {"08/07/2024", "Feriado", "00:00", "00:00"},
                                {"09/07/2024", "Ter", "08:00", "17:00"}});
    calculaInterjornada(feriado, "11:00", {"07/07/2024", "08/07/2024"});
    EXPECT_EQ(feriado.cell(5, 4), "02:00");
}

TEST(IntervalFillers, SendAddsEachDayIntoTheRowOfItsMonth)
{
    core::Grid shemd = grade({{"Data", "50", "100"},
                              {"06/2024", "001:00", "001:00"},
                              {"07/2024", "001:00", "001:00"},
                              {"08/2024", "001:00", "001:00"},
                              {"09/2024", "001:00", "001:00"}});
    // The card begins in July, on the 31st.
    const core::Grid ST1 = grade({{"Data", "Dia", "Entrada", "Saída", "Final do Período", "Interjornada"},
                                  {"31/07/2024", "Qua", "14:00", "23:00", "", ""},
                                  {"01/08/2024", "Qui", "08:00", "23:00", "10:00", "02:00"},
                                  {"02/08/2024", "Sex", "08:00", "23:00", "10:00", "123:45"},
                                  {"03/08/2024", "Sáb", "08:00", "17:00", "10:00", "02:30"}});
    enviaInterjornada(shemd, 2, ST1);
    EXPECT_EQ(coluna(shemd, 2), (Linha{"100", "", "00:00", "128:15", ""}));
    EXPECT_EQ(shemd.cell(1, 2), "001:00");  // the other column is not touched
}

TEST(IntervalFillers, DailyHoursTimesTheWorkingDaysOfEachMonth)
{
    // August 2024: 5 Saturdays and 4 Sundays marked as rest, 22 working days;
    // the special-schedule column marks only the Sundays.
    std::vector<Linha> l{{"Data", "", "", "", "DSR?", "Escalas Especiais"}};
    for (core::Date d = core::StrToDate("01/08/2024"); d <= core::StrToDate("30/09/2024"); d = d.addDays(1)) {
        const int dia = d.dayOfWeek();
        l.push_back({core::DateToStr(d), "", "", "", dia == 1 || dia == 7 ? "Sim" : "Não", dia == 1 ? "Sim" : "Não"});
    }
    const core::Grid sdsr = grade(l);
    core::Grid shemd = grade({{"Data", "50", "100"}, {"08/2024", "", "007:00"}, {"10/2024", "001:00", "001:00"}});
    preencheDiasUteis(shemd, sdsr, 4, "01:30", "  :  ");
    EXPECT_EQ(shemd.rowCells(1), (Linha{"08/2024", "033:00", "007:00"}));
    EXPECT_EQ(shemd.rowCells(2), (Linha{"10/2024", "001:00", "001:00"}));  // no day of that month
    preencheDiasUteis(shemd, sdsr, 5, "01:00", "00:30");
    EXPECT_EQ(shemd.rowCells(1), (Linha{"08/2024", "027:00", "013:30"}));
}
