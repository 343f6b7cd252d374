// The daily card of the daily-totals overtime: its layout over the claim
// period and what a new layout keeps, the hours typed half, and the month
// sums weighted as the hour-rubric engine weighs them.
#include <gtest/gtest.h>

#include "calc/daily_totals.h"
#include "calc/hour_rubric.h"
#include "calc/timecard_month.h"
#include "core/datetext.h"
#include "grid_fixture.h"

using namespace calc;
using fixture::grade;
using fixture::Linha;

namespace {

core::HolidaySettings fixos()
{
    core::HolidaySettings h;
    h.fixos.fill(true);
    return h;
}

core::Date dia(const char* d) { return core::StrToDate(d); }

// The row of day d.
int linha(const core::Grid& g, const std::string& d)
{
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.cell(0, r) == d) return r;
    return -1;
}

}  // namespace

TEST(DailyCard, LaysOutEveryDayWithItsWeekdayOrHoliday)
{
    core::Grid card;
    dispoeCartaoDiario(card, titulosDoCartaoDiario({"50", "100"}), dia("30/12/2022"), dia("02/01/2023"), fixos(),
                       nullptr);
    EXPECT_EQ(fixture::linhas(card), (std::vector<Linha>{
                                         {"30/12/2022", "Sex", "00:00", "00:00", "00:00", "00:00"},
                                         {"31/12/2022", "Sáb", "00:00", "00:00", "00:00", "00:00"},
                                         {"01/01/2023", "Feriado", "00:00", "00:00", "00:00", "00:00"},
                                         {"02/01/2023", "Seg", "00:00", "00:00", "00:00", "00:00"},
                                     }));
    EXPECT_EQ(card.rowCells(0), (Linha{"Data", "", "50% Diurno", "100% Diurno", "50% Noturno", "100% Noturno"}));
    EXPECT_EQ(card.fixedCols(), 2);
    // A dismissal on the first day (or before it) gives a card of one day.
    dispoeCartaoDiario(card, titulosDoCartaoDiario({"50"}), dia("10/03/2023"), dia("10/03/2023"), fixos(), nullptr);
    EXPECT_EQ(card.rowCount(), 2);
    dispoeCartaoDiario(card, titulosDoCartaoDiario({""}), dia("10/03/2023"), dia("01/03/2023"), fixos(), nullptr);
    EXPECT_EQ(card.rowCells(0), (Linha{"Data", "", "% Diurno", "% Noturno"}));
    EXPECT_EQ(card.rowCount(), 2);
}

TEST(DailyCard, TypedHoursStayUnderTheirDayAndTitle)
{
    core::Grid card;
    dispoeCartaoDiario(card, titulosDoCartaoDiario({"50", "100"}), dia("01/03/2023"), dia("05/03/2023"), fixos(),
                       nullptr);
    card.setCell(2, 1, "01:00");  // 01/03 50% Diurno
    card.setCell(4, 2, "02:00");  // 02/03 50% Noturno
    card.setCell(5, 5, "03:00");  // 05/03 100% Noturno
    card.setCell(3, 3, "");       // emptied: "00:00" again

    const struct {
        const char* nome;
        std::vector<std::string> percentuais;
        const char* fim;
        Linha dia1, dia2, dia5;
    } casos[] = {
        // The same days and titles: in place.
        {"same", {"50", "100"}, "05/03/2023", {"01:00", "00:00", "00:00", "00:00"},
         {"00:00", "00:00", "02:00", "00:00"}, {"00:00", "00:00", "00:00", "03:00"}},
        // A percentage added between: every hour keeps its title, the new
        // columns "00:00" (in place, the night hours would move under day
        // titles).
        {"added", {"50", "75", "100"}, "05/03/2023", {"01:00", "00:00", "00:00", "00:00", "00:00", "00:00"},
         {"00:00", "00:00", "00:00", "02:00", "00:00", "00:00"}, {"00:00", "00:00", "00:00", "00:00", "00:00", "03:00"}},
        // A percentage removed: its columns go, the others stay.
        {"removed", {"100"}, "05/03/2023", {"00:00", "00:00"}, {"00:00", "00:00"}, {"00:00", "03:00"}},
        // The dismissal a day later: kept by day, the new day "00:00".
        {"longer", {"50", "100"}, "06/03/2023", {"01:00", "00:00", "00:00", "00:00"},
         {"00:00", "00:00", "02:00", "00:00"}, {"00:00", "00:00", "00:00", "03:00"}},
    };
    for (const auto& c : casos) {
        core::Grid novo = card;
        core::Digitados antes;
        antes.guarda(card);
        dispoeCartaoDiario(novo, titulosDoCartaoDiario(c.percentuais), dia("01/03/2023"), dia(c.fim), fixos(), &antes);
        auto horas = [&](int r) {
            Linha l = novo.rowCells(r);
            return Linha(l.begin() + 2, l.end());
        };
        EXPECT_EQ(horas(1), c.dia1) << c.nome;
        EXPECT_EQ(horas(2), c.dia2) << c.nome;
        EXPECT_EQ(horas(5), c.dia5) << c.nome;
        EXPECT_EQ(novo.cell(2, 3), "00:00") << c.nome;
        EXPECT_EQ(novo.cell(1, 5), "Dom") << c.nome;
    }
}

// The one reader of hours: one minute digit is the tens, as the editor
// completes it; text that is no hours stays as typed for the card's check.
TEST(DailyCard, HoursAreReadAsTyped)
{
    const struct {
        const char* typed;
        const char* kept;
    } casos[] = {{"7:45", "07:45"},   {"07:45", "07:45"},   {"130", "01:30"}, {"1:30", "01:30"},
                 {"12:5", "12:50"},   {"", "00:00"},        {"__:__", "00:00"}, {"23:59", "23:59"},
                 {"12:75", "12:75"},  {"-01:00", "-01:00"}, {"1O:00", "1O:00"}};
    for (const auto& c : casos) EXPECT_EQ(horaDoCartao(c.typed), c.kept) << c.typed;
}

namespace {

// The month list of January to March 2023.
const core::Grid kMeses = grade({{"Data", "Salário", "Correção"}, {"01/2023"}, {"02/2023"}, {"03/2023"}});

// A card of 01/01 to 31/03/2023 at one percentage, hours typed by the test.
struct Cartao {
    core::Grid card;
    explicit Cartao(const char* inicio = "01/01/2023")
    {
        dispoeCartaoDiario(card, titulosDoCartaoDiario({"50", "100"}), dia(inicio), dia("31/03/2023"),
                           core::HolidaySettings{}, nullptr);
    }
    void horas(const std::string& d, int col, const char* h) { card.setCell(col, linha(card, d), h); }
    core::Grid dia_() const { return somasDoCartaoDiario(card, 2, {"50% Diurno", "100% Diurno"}, kMeses); }
    core::Grid noite() const { return somasDoCartaoDiario(card, 4, {"50% Noturno", "100% Noturno"}, kMeses); }
};

}  // namespace

TEST(DailyCard, MonthSumsAndWeightedHours)
{
    Cartao c;
    // Thirty days of 02:00 at 50 % in January; ten of 00:30 at 100 % in
    // February; 31/01 and 01/02 each in its own month.
    for (int d = 1; d <= 30; ++d) c.horas(core::DateToStr(dia("01/01/2023").addDays(d - 1)), 2, "02:00");
    for (int d = 1; d <= 10; ++d) c.horas(core::DateToStr(dia("01/02/2023").addDays(d - 1)), 3, "00:30");
    c.horas("31/01/2023", 3, "01:00");
    c.horas("01/03/2023", 3, "10:10");
    const core::Grid dia = c.dia_();
    EXPECT_EQ(dia.rowCells(0), (Linha{"Data", "50% Diurno", "100% Diurno"}));
    EXPECT_EQ(fixture::linhas(dia), (std::vector<Linha>{{"01/2023", "60:00", "01:00"},
                                                        {"02/2023", "00:00", "05:00"},
                                                        {"03/2023", "00:00", "10:10"}}));
    // "Calcular apenas o adicional" ticked, then unticked.
    const struct {
        bool soAdicional;
        Linha total;
    } pesos[] = {{true, {"31,00", "5,00", "10,17"}}, {false, {"92,00", "10,00", "20,34"}}};
    for (const auto& p : pesos)
        EXPECT_EQ(fixture::coluna(horasPonderadas(dia, {p.soAdicional, "Total das HE", 1}), 3), p.total);
}

TEST(DailyCard, NightHoursWithTheReducedHourAndThePremium)
{
    Cartao c;
    c.horas("10/01/2023", 4, "04:00");
    c.horas("11/01/2023", 4, "03:00");
    const core::Grid span = grade({{"Data", "Hora do Inicio", "Hora do Término", "Percentual"},
                                   {"01/2023", "22:00", "05:00", "20"},
                                   {"02/2023", "22:00", "05:00", "20"},
                                   {"03/2023", "22:00", "05:00", "20"}});
    const struct {
        long double fator;
        const char* ponderadas;
        const char* comAdicional;
    } casos[] = {{kHoraNoturnaReduzida, "12,00", "14,40"}, {1, "10,50", "12,60"}};
    for (const auto& k : casos) {
        core::Grid noite = horasPonderadas(c.noite(), {false, "Horas Centesimais Noturnas", k.fator});
        AdicionalHEN(noite, span);
        EXPECT_EQ(noite.rowCells(1), (Linha{"01/2023", "07:00", "00:00", k.ponderadas, "20", k.comAdicional}));
    }
}

// The sums read every hour they add as what it says: "-01:00" counted as
// +01:00 and "30:00" as thirty hours of one day.
TEST(DailyCard, TheSumsRefuseHoursADayCannotHold)
{
    const struct {
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {"-01:00", "'-01:00' não é uma quantidade de horas válida (100% Diurno de 10/02/2023)"},
        {"30:00", "'30:00' passa do limite de 24:00 (100% Diurno de 10/02/2023)"},
        {"02:60", "'02:60' não é uma quantidade de horas válida: os minutos vão de 00 a 59 (100% Diurno de 10/02/2023)"},
    };
    for (const auto& c : casos) {
        Cartao k;
        k.horas("10/02/2023", 3, c.texto);
        try {
            k.dia_();
            ADD_FAILURE() << c.texto;
        } catch (const core::TypedValueError& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
    }
}

TEST(DailyCard, ACardFromTheFifteenthSumsOnlyItsDays)
{
    Cartao c("15/01/2023");
    for (int r = 1; r < c.card.rowCount(); ++r) c.card.setCell(2, r, "01:00");
    EXPECT_EQ(fixture::coluna(c.dia_(), 1), (Linha{"17:00", "28:00", "31:00"}));
    // Hours above 99 keep all their digits.
    for (int r = 1; r < c.card.rowCount(); ++r) c.card.setCell(2, r, "05:15");
    EXPECT_EQ(fixture::coluna(c.dia_(), 1), (Linha{"89:15", "147:00", "162:45"}));
}
