// The intrajornada before and after Lei 13.467/2017 on plain values: the
// share of each month that is an indemnity (the month of 11/2017 split at
// the 11th by its working days within the claim) and the pay's share of a
// result sheet, which is all that reflects.
#include <gtest/gtest.h>

#include "calc/intrajornada.h"
#include "core/dsrreflex.h"
#include "grid_fixture.h"

using namespace calc;
using fixture::grade;
using fixture::Linha;

namespace {

core::Date dia(const char* d) { return core::StrToDate(d); }

// The days of 2017, Sundays the rest days.
core::Grid diasDe2017()
{
    std::vector<Linha> l{{"Data", "", "", "", "DSR?"}};
    for (core::Date d = dia("01/01/2017"); d <= dia("31/12/2017"); d = d.addDays(1))
        l.push_back({core::DateToStr(d), "", "", "", d.dayOfWeek() == 1 ? "Sim" : "Não"});
    return grade(l);
}

}  // namespace

// November 2017 has 9 working days before the 11th (the 5th a Sunday) and
// 17 from it (the 12th, 19th and 26th Sundays): 17/26 is indemnity. A
// claim from the 6th counts 5 days before; one that ends on the 20th, 8
// after; one that starts on or after the 11th or ends before it is all one
// or the other. Spans without working days count by the calendar.
TEST(Intrajornada, TheMonthOfTheReformSplitsByItsWorkingDays)
{
    const core::DiasDoCaso dias(diasDe2017());
    const DiasUteis uteis = [&dias](const std::string& i, const std::string& f, int& d) { return dias.uteis(i, f, d); };
    struct Caso {
        const char* mes;
        const char* inicio;
        const char* fim;
        long double parte;
    };
    const Caso casos[] = {
        {"10/2017", "01/01/2017", "31/12/2017", 0},
        {"12/2017", "01/01/2017", "31/12/2017", 1},
        {"01/2025", "01/01/2017", "31/12/2017", 1},
        {"11/2017", "01/01/2017", "31/12/2017", 17.0L / 26},
        {"11/2017", "06/11/2017", "31/12/2017", 17.0L / 22},
        {"11/2017", "01/01/2017", "20/11/2017", 8.0L / 17},
        {"11/2017", "11/11/2017", "31/12/2017", 1},
        {"11/2017", "01/01/2017", "10/11/2017", 0},
        {"Férias", "01/01/2017", "31/12/2017", 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(parteIndenizadaDaIntrajornada(c.mes, dia(c.inicio), dia(c.fim), uteis), c.parte)
            << c.mes << " " << c.inicio << " " << c.fim;
    // A day grid that counts no working day on either side: the calendar,
    // 2 days of 3.
    const core::Grid domingos = grade({{"Data", "", "", "", "DSR?"}, {"05/11/2017", "", "", "", "Sim"}});
    const core::DiasDoCaso soDomingos(domingos);
    const DiasUteis nenhum = [&soDomingos](const std::string& i, const std::string& f, int& d) {
        return soDomingos.uteis(i, f, d);
    };
    EXPECT_EQ(parteIndenizadaDaIntrajornada("11/2017", dia("10/11/2017"), dia("12/11/2017"), nenhum), 2.0L / 3);
}

// What reflects of a result sheet: each month's hours, value and difference
// less its share of indemnity; the rest as it stands, a vacation month
// found by the month list's row.
TEST(Intrajornada, OnlyThePaysShareOfASheetReflects)
{
    const core::Grid meses = grade({{"Data"}, {"10/2017"}, {"11/2017"}, {"12/2017"}});
    core::Grid folha = grade({{"Data", "Salário", "Divisor", "Salário Hora Normal", "Total HE", "Valor Horas Extras",
                               "Valor Pago", "Diferença", "Correção", "Resultado", "FGTS", "INSS", "IRRF"},
                              {"10/2017", "2.200,00", "220", "10,00", "33,00", "330,00", "0,00", "330,00",
                               "1,000000000", "330,00", "0,00", "0,00", "0,00"},
                              {"11/2017", "2.200,00", "220", "10,00", "33,00", "330,00", "30,00", "300,00",
                               "1,000000000", "300,00", "0,00", "0,00", "0,00"},
                              {"Férias", "2.200,00", "220", "10,00", "16,50", "165,00", "0,00", "0,00",
                               "1,000000000", "0,00", "0,00", "0,00", "0,00"}});
    const core::Grid salarial = parteSalarial(folha, meses, [](const std::string& mes) {
        return mes == "10/2017" ? 0.0L : mes == "11/2017" ? 17.0L / 26 : 1.0L;
    });
    EXPECT_EQ(salarial.rowCells(1), folha.rowCells(1));
    // 33,00 x 9/26 = 11,42; 330,00 x 9/26 = 114,23; 300,00 x 9/26 = 103,85.
    EXPECT_EQ(salarial.rowCells(2), (Linha{"11/2017", "2.200,00", "220", "10,00", "11,42", "114,23", "30,00", "103,85",
                                           "1,000000000", "300,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(salarial.rowCells(3), (Linha{"Férias", "2.200,00", "220", "10,00", "0,00", "0,00", "0,00", "0,00",
                                           "1,000000000", "0,00", "0,00", "0,00", "0,00"}));
}
