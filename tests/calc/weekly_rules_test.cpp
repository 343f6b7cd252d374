// The computed weekly card: where the week and month totals fall, what each
// rule makes of a week, folga days, night columns and the hour-bank layout.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "calc/weekly_rules.h"
#include "core/calendar.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/typedvalue.h"
#include "grid_fixture.h"

using namespace calc::semanal;
using V = std::vector<std::string>;

namespace {

using Marcas = std::array<const char*, 4>;
// Four "00:00" marks stand for a day without marks: cartao gives them to each day missing from the
// map, and semana passes them for an idle Saturday.
constexpr Marcas kSem = {"00:00", "00:00", "00:00", "00:00"};

// A card of `dias` days from `inicio`, the marks of each day by its key
// (none for the others).
core::Grid cartao(const char* inicio, int dias, const std::map<std::string, Marcas>& marcas = {})
{
    // Day i goes on row i + 1, so row 0 stays free for the titles of the computed card; column 0
    // holds the day key that the map and linha look up, column 1 the weekday name, and columns 2
    // to 5 the four marks.
    const core::Date d0 = core::StrToDate(inicio);
    core::Grid g(6, dias + 1, 0, 1);
    for (int i = 0; i < dias; ++i) {
        const core::Date d = d0.addDays(i);
        const std::string chave = core::DateToStr(d);
        g.setCell(0, i + 1, chave);
        g.setCell(1, i + 1, core::diaDaSemana(d));
        const auto m = marcas.find(chave);
        // A day missing from the map gets kSem, so every day row has all four marks written.
        for (int k = 0; k < 4; ++k) g.setCell(2 + k, i + 1, m == marcas.end() ? kSem[k] : m->second[k]);
    }
    return g;
}

// Reduces each row after the titles to one label: "TS" for a week total, "TM" for a month total,
// otherwise the weekday in column 1. This lets a test compare where the totals fall as one vector.
V rotulos(const core::Grid& g)
{
    V out;
    for (int r = 1; r < g.rowCount(); ++r) out.push_back(g.cell(0, r) == "Total Semanal"  ? "TS"
                                                         : g.cell(0, r) == "Total Mensal" ? "TM"
                                                                                          : g.cell(1, r));
    return out;
}

// Returns the row whose column 0 equals chave after skipping the first `depois` matches, or -1 if
// there is none. The decrement runs only on a match because && stops early: with depois = 1 the
// first match leaves it at 0 and the second match returns.
int linha(const core::Grid& g, const std::string& chave, int depois = 0)
{
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.cell(0, r) == chave && depois-- == 0) return r;
    return -1;
}

// The first "Total Semanal" row's columns 10 to 13.
V fecho(const core::Grid& g)
{
    const int r = linha(g, "Total Semanal");
    return {g.cell(10, r), g.cell(11, r), g.cell(12, r), g.cell(13, r)};
}

// A week from Sunday 05/03/2023 to Saturday 11/03/2023.
std::map<std::string, Marcas> semana(Marcas seg_sex, Marcas sab)
{
    // Sunday 05/03 is left out of the map, so cartao gives it kSem.
    std::map<std::string, Marcas> m;
    for (const char* d : {"06/03/2023", "07/03/2023", "08/03/2023", "09/03/2023", "10/03/2023"}) m[d] = seg_sex;
    m["11/03/2023"] = sab;
    return m;
}

// Worked hours of each mark set: 4 + 5 = 9, 4 + 6 = 10, 4 + 3 = 7, and a morning of 4.
constexpr Marcas k9h = {"08:00", "12:00", "13:00", "18:00"};
constexpr Marcas k10h = {"08:00", "12:00", "13:00", "19:00"};
constexpr Marcas k7h = {"08:00", "12:00", "13:00", "16:00"};
constexpr Marcas k4h = {"08:00", "12:00", "00:00", "00:00"};

}  // namespace

TEST(WeeklyRules, WeekAndMonthTotalsFallWhereTheWeeksAndMonthsEnd)
{
    // With default options the week closes after Saturday, and the card's last day, Tuesday 7,
    // closes both a week and a month even though March goes on.
    OpcoesSemanais o;
    // Wednesday 1 to Tuesday 7 of one month.
    EXPECT_EQ(rotulos(cartaoCalculado(cartao("01/03/2023", 7), o)),
              (V{"Qua", "Qui", "Sex", "Sáb", "TS", "Dom", "Seg", "Ter", "TS", "TM"}));
    // Rsegunda with fimDaSemana = 1 moves the week's close to after Sunday, so Sunday 5 joins the
    // week that began on Wednesday.
    o.Rsegunda = true;
    o.fimDaSemana = 1;
    EXPECT_EQ(rotulos(cartaoCalculado(cartao("01/03/2023", 7), o)),
              (V{"Qua", "Qui", "Sex", "Sáb", "Dom", "TS", "Seg", "Ter", "TS", "TM"}));

    // A month ending on Wednesday 31: a partial week each side, or one week
    // running across with Cprop.
    o = {};
    // Monday 29/05 to Saturday 03/06: by default the month end on Wednesday also closes a week, so
    // a "TS" comes before each "TM".
    EXPECT_EQ(rotulos(cartaoCalculado(cartao("29/05/2023", 6), o)),
              (V{"Seg", "Ter", "Qua", "TS", "TM", "Qui", "Sex", "Sáb", "TS", "TM"}));
    // Cprop drops the week total at the month end, so the month total alone closes May and the
    // week is closed once, on Saturday.
    o.Cprop = true;
    EXPECT_EQ(rotulos(cartaoCalculado(cartao("29/05/2023", 6), o)),
              (V{"Seg", "Ter", "Qua", "TM", "Qui", "Sex", "Sáb", "TS", "TM"}));

    // A month ending on a Saturday: one week total, never two.
    o = {};
    // Friday 29/09 to Monday 02/10: Saturday 30 ends both a week and the month, which gives a
    // single "TS" before the "TM".
    EXPECT_EQ(rotulos(cartaoCalculado(cartao("29/09/2023", 4), o)), (V{"Sex", "Sáb", "TS", "TM", "Dom", "Seg", "TS", "TM"}));

    // No day rows: the titles alone.
    const core::Grid vazio = cartaoCalculado(core::Grid(6, 1, 0, 1), o);
    EXPECT_EQ(vazio.rowCount(), 1);
    EXPECT_EQ(vazio.colCount(), 21);
}

TEST(WeeklyRules, DailyAndWeeklyExcessUnderEachRule)
{
    // Each case is one week from Sunday 05/03/2023 read on its week total row. By the titles
    // checked in TheHandCheckedWeekOfMarch2021, column 10 is the norm, 11 the hours worked, 12 the
    // excess past the 44th hour and 13 the daily excess.
    struct Caso {
        const char* nome;
        Regra regra;
        std::map<std::string, Marcas> marcas;
        std::function<void(OpcoesSemanais&)> ajuste;
        V esperado;  // columns 10 to 13 of the week's total
    };
    auto nada = [](OpcoesSemanais&) {};
    // Under R844 the excess is the hours worked minus 44: 5 × 9 + 4 = 49 gives 5, and 5 × 10 = 50
    // gives 6. The short week works 10 + 4 × 7 = 38 against a norm of 40 once the Saturday limit
    // (limites[5], index 0 being Monday) is zero.
    const Caso casos[] = {
        {"844 9h", Regra::R844, semana(k9h, k4h), nada, {"44,00", "49,00", "5,00", "0,00"}},
        {"844 10h", Regra::R844, semana(k10h, kSem), nada, {"44,00", "50,00", "6,00", "0,00"}},
        {"844 10h Ccomp844", Regra::R844, semana(k10h, kSem), [](OpcoesSemanais& o) { o.Ccomp844 = true; },
         {"44,00", "50,00", "6,00", "4,00"}},
        {"844 short week", Regra::R844,
         [] {
             auto m = semana(k7h, kSem);
             m["06/03/2023"] = k10h;
             return m;
         }(),
         [](OpcoesSemanais& o) { o.limites[5] = "00:00"; }, {"40,00", "38,00", "0,00", "0,00"}},
        {"844 short week Ccomp844", Regra::R844,
         [] {
             auto m = semana(k7h, kSem);
             m["06/03/2023"] = k10h;
             return m;
         }(),
         [](OpcoesSemanais& o) {
             o.limites[5] = "00:00";
             o.Ccomp844 = true;
         },
         {"40,00", "38,00", "0,00", "2,00"}},
        {"8ou44 tie", Regra::R8ou44,
         [] {
             // The tie week has Monday at 11 hours, Tuesday to Friday at 8 and Saturday at 4, so
             // 47 worked. Monday's 3 hours past 8 equal the 3 past 44, and the excess is shown
             // once, as weekly.
             auto m = semana({"08:00", "12:00", "00:00", "00:00"}, k4h);
             for (auto& [d, v] : m)
                 if (d != "11/03/2023") v = {"08:00", "12:00", "13:00", "17:00"};
             m["06/03/2023"] = {"08:00", "12:00", "13:00", "20:00"};
             return m;
         }(),
         nada, {"44,00", "47,00", "3,00", "0,00"}},
        {"44", Regra::R44, semana(k10h, k4h), nada, {"44,00", "54,00", "10,00", "0,00"}},
        {"8", Regra::R8, semana(k10h, kSem), nada, {"44,00", "50,00", "0,00", "6,00"}},
        {"8 Cfaltas", Regra::R8, semana(k10h, kSem), [](OpcoesSemanais& o) { o.Cfaltas = true; },
         {"44,00", "50,00", "0,00", "10,00"}},
        {"733", Regra::R733, semana(k9h, kSem), nada, {"44,00", "45,00", "0,00", "1,02"}},
        {"Cndom", Regra::R844, semana(k9h, k4h),
         [](OpcoesSemanais& o) {
             // With Cndom and no folga days, the expected norms match 44 × 6 / 7 = 37,71 and, with
             // limiteSemanal 30, 30 × 6 / 7 = 25,71; the excess is 49 minus that norm.
             o.Cndom = true;
             o.folgas.dias = {};
         },
         {"37,71", "49,00", "11,29", "0,00"}},
        {"Cndom 30", Regra::R44, semana(k9h, k4h),
         [](OpcoesSemanais& o) {
             o.Cndom = true;
             o.folgas.dias = {};
             o.limiteSemanal = 30;
         },
         {"25,71", "49,00", "23,29", "0,00"}},
        {"cap 44", Regra::R844, semana(k9h, {"08:00", "12:00", "13:00", "17:00"}),
         [](OpcoesSemanais& o) { o.limites[5] = "08:00"; }, {"44,00", "53,00", "9,00", "0,00"}},
    };
    // A fresh OpcoesSemanais for each case keeps one case's ajuste from reaching the next; the
    // rule is set first and ajuste runs after it.
    for (const Caso& c : casos) {
        OpcoesSemanais o;
        o.regra = c.regra;
        c.ajuste(o);
        EXPECT_EQ(fecho(cartaoCalculado(cartao("05/03/2023", 7, c.marcas), o)), c.esperado) << c.nome;
    }
}

TEST(WeeklyRules, WorkdayAndFolgaRows)
{
    OpcoesSemanais o;
    // Sunday 05/03 gets 4 hours and is a folga under the default options, so its hours go to
    // column 14 ("Ext. 100%") while its normal and excess read zero and its daytime cell stays
    // empty.
    std::map<std::string, Marcas> m = semana(k10h, kSem);
    m["05/03/2023"] = {"08:00", "12:00", "00:00", "00:00"};
    const core::Grid g = cartaoCalculado(cartao("05/03/2023", 7, m), o);
    const int dom = linha(g, "05/03/2023"), seg = linha(g, "06/03/2023"), sab = linha(g, "11/03/2023");
    EXPECT_EQ(g.cell(14, dom), "4,00");
    EXPECT_EQ(g.cell(10, dom), "0,00");
    EXPECT_EQ(g.cell(11, dom), "0,00");
    EXPECT_EQ(g.cell(6, dom), "");
    // A workday row has 10 daytime hours, no night hours, a normal of 8 and an excess of 2, and
    // every column from 12 on is left empty on day rows.
    EXPECT_EQ(g.rowCells(seg), (V{"06/03/2023", "Seg", "08:00", "12:00", "13:00", "19:00", "10,00", "0,00", "0,00",
                                 "0,00", "8,00", "2,00", "", "", "", "", "", "", "", "", ""}));
    // Saturday has no marks, so its excess is negative.
    EXPECT_EQ(g.cell(11, sab), "-4,00");

    // Under the weekly rule alone a day shows no excess.
    o.regra = Regra::R44;
    const core::Grid w = cartaoCalculado(cartao("05/03/2023", 7, m), o);
    for (int r = 1; r < w.rowCount(); ++r) {
        // Day keys are 10 characters long (dd/mm/yyyy), which sets the day rows apart from "Total
        // Semanal" and "Total Mensal".
        if (w.cell(0, r).size() == 10) {
            EXPECT_EQ(w.cell(11, r), "0,00") << w.cell(0, r);
        }
    }
}

TEST(WeeklyRules, NightOnAWorkdayAndOnAFolgaDay)
{
    OpcoesSemanais o;
    o.CHReduzida = true;
    o.Cadnoturno = true;
    o.EPorAdNot = "20";
    // Sunday 07/03/2021 runs from 19:00 to 00:30, and Monday from 22:00 to 06:00.
    const core::Grid g = cartaoCalculado(cartao("07/03/2021", 7,
                                                {{"07/03/2021", {"19:00", "00:30", "00:00", "00:00"}},
                                                 {"08/03/2021", {"22:00", "06:00", "00:00", "00:00"}}}),
                                         o);
    const int dom = linha(g, "07/03/2021"), seg = linha(g, "08/03/2021");
    // Sunday is a folga. It has 3 daytime hours, and its 2,5 night hours appear as 2,86 (2,5 × 8 /
    // 7). A 20 % premium adds 0,57, and 2,86 + 0,57 = 3,43 lands in column 17.
    EXPECT_EQ((V{g.cell(14, dom), g.cell(15, dom), g.cell(16, dom), g.cell(17, dom)}),
              (V{"3,00", "2,86", "0,57", "3,43"}));
    // Monday's 8 night hours appear as 9,14 (8 × 8 / 7), and the night total of 9,37 less the
    // workday normal of 8 leaves the excess of 1,37.
    EXPECT_EQ((V{g.cell(6, seg), g.cell(7, seg), g.cell(8, seg), g.cell(9, seg), g.cell(11, seg)}),
              (V{"0,00", "9,14", "0,23", "9,37", "1,37"}));
    EXPECT_EQ(g.cell(17, 0), "Ext. Not. 100% + Ad. Not.");
}

TEST(WeeklyRules, TheHandCheckedWeekOfMarch2021)
{
    // Monday to Saturday at 08:00–12:00 and 13:00–17:30 make 6 × 8,5 = 51 hours, which is 7 past
    // 44; Sunday's 4 hours are folga hours and stay out of the 51.
    std::map<std::string, Marcas> m;
    for (const char* d : {"08/03/2021", "09/03/2021", "10/03/2021", "11/03/2021", "12/03/2021", "13/03/2021"})
        m[d] = {"08:00", "12:00", "13:00", "17:30"};
    m["07/03/2021"] = {"08:00", "12:00", "00:00", "00:00"};
    const core::Grid g = cartaoCalculado(cartao("07/03/2021", 7, m), OpcoesSemanais{});
    EXPECT_EQ(fecho(g), (V{"44,00", "51,00", "7,00", "0,00"}));
    EXPECT_EQ(g.cell(14, linha(g, "07/03/2021")), "4,00");
    EXPECT_EQ(rotulos(g), (V{"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "TS", "TM"}));
    EXPECT_EQ(g.rowCells(0), (V{"Data", "Dia", "Entrada", "Saída", "Entrada", "Saída", "Horas Diurnas", "H. E. Not.",
                                "Ad. Not.", "Horas Noturnas", "Normal", "Excedente", "Exc. 44ªh 150%",
                                "Exc. diária. 50%", "Ext. 100%", "Ext. Not. 100%", "Ad. Not.", "Ext. Not. 100%",
                                "HE Mensal (44ªh)150%", "HE Mensal (Exc. diária)50%", "HE Mensal 100%"}));
}

TEST(WeeklyRules, TheHourBankCardHasItsOwnColumns)
{
    OpcoesSemanais o;
    o.regra = Regra::R8;
    o.Cbanco = true;
    std::map<std::string, Marcas> m = semana(k10h, kSem);
    m["05/03/2023"] = {"08:00", "12:00", "00:00", "00:00"};
    const core::Grid g = cartaoCalculado(cartao("05/03/2023", 7, m), o);
    // With the hour bank under the daily rule the card has 20 columns: the daily excess moves to
    // column 12 and the folga hours to column 13.
    EXPECT_EQ(g.colCount(), 20);
    EXPECT_EQ(g.cell(12, 0), "Exc. 8ªh. 50%");
    EXPECT_EQ(g.cell(13, linha(g, "05/03/2023")), "4,00");
    EXPECT_EQ(g.cell(14, linha(g, "05/03/2023")), "0,00");
    const int ts = linha(g, "Total Semanal");
    // The week's daily excess of 6,00 matches the R8 case of DailyAndWeeklyExcessUnderEachRule,
    // which uses the same marks.
    EXPECT_EQ(g.cell(12, ts), "6,00");
    EXPECT_EQ(g.cell(13, ts), "");
}

TEST(WeeklyRules, FolgaFromTheSpecialScaleTableAndHolidays)
{
    OpcoesSemanais o;
    // The special scale table lists Tuesday 07/03; with Cdsrtab that day becomes a folga, while
    // Sunday, which is not listed, is worked.
    const std::unordered_set<std::string> escalas{"07/03/2023"};
    o.folgas.Cdsrtab = true;
    o.folgas.escalas = &escalas;
    o.folgas.dias[7] = true;
    core::Grid c = cartao("05/03/2023", 7, {{"07/03/2023", k4h}, {"08/03/2023", k4h}, {"05/03/2023", k4h}});
    c.setCell(1, 4, "Feriado");  // 08/03
    const core::Grid g = cartaoCalculado(c, o);
    // Tuesday's 4 hours go to the folga column 14.
    EXPECT_EQ(g.cell(14, linha(g, "07/03/2023")), "4,00");
    // A holiday that is a folga row only through "Feriado" shows no folga hours.
    EXPECT_EQ(g.cell(14, linha(g, "08/03/2023")), "");
    EXPECT_EQ(g.cell(10, linha(g, "08/03/2023")), "0,00");
    // Sunday is a workday now.
    EXPECT_EQ(g.cell(6, linha(g, "05/03/2023")), "4,00");
}

// What the card reads is read through its fields before anything is
// computed: a cleared mark is no midnight, the weekly hours no "4O".
TEST(WeeklyRules, TheCardRefusesWhatItCannotReadAsTyped)
{
    // Each case puts its marks on Monday 06/03/2023, which is why the mark messages name that day.
    const struct {
        const char* nome;
        Marcas marcas;
        std::function<void(OpcoesSemanais&)> ajuste;
        const char* mensagem;
    } casos[] = {
        {"cleared mark", {"08:00", "  :  ", "00:00", "00:00"}, [](OpcoesSemanais&) {},
         "digite o horário (1ª Saída de 06/03/2023)."},
        {"past the day", {"08:00", "24:30", "00:00", "00:00"}, [](OpcoesSemanais&) {},
         "'24:30' não é um horário válido: vai de 00:00 a 24:00 (1ª Saída de 06/03/2023)"},
        {"negative week", k9h, [](OpcoesSemanais& o) { o.Ehs = "-44"; },
         "'-44' não pode ser negativo (Total de horas semanais)"},
        {"letter O", k9h, [](OpcoesSemanais& o) { o.Ehs = "4O"; },
         "'4O' não é um número válido (Total de horas semanais)"},
        {"premium", k9h, [](OpcoesSemanais& o) { o.EPorAdNot = "2,0,0"; },
         "'2,0,0' não é um número válido (Porcentagem do adicional noturno)"},
        {"day limit", k9h, [](OpcoesSemanais& o) { o.limites[0] = "25:00"; },
         "'25:00' passa do limite de 24:00 (Limite de jornada da Segunda-feira)"},
    };
    for (const auto& c : casos) {
        OpcoesSemanais o;
        c.ajuste(o);
        // A call that returns counts as a failure, and only TypedValueError is caught, so any
        // other exception also fails the test.
        try {
            cartaoCalculado(cartao("05/03/2023", 7, {{"06/03/2023", c.marcas}}), o);
            ADD_FAILURE() << c.nome;
        } catch (const core::TypedValueError& e) {
            EXPECT_STREQ(e.what(), c.mensagem) << c.nome;
        }
    }
}

TEST(WeeklyRules, RiscoAndABadDayKey)
{
    OpcoesSemanais o;
    core::Grid g = cartaoCalculado(cartao("05/03/2023", 7, semana(k9h, k4h)), o);
    // After risco, Monday's empty cells in columns 14 and 18 read "-", while column 19 stays
    // empty.
    risco(g);
    const int seg = linha(g, "06/03/2023");
    EXPECT_EQ(g.cell(14, seg), "-");
    EXPECT_EQ(g.cell(18, seg), "-");
    EXPECT_EQ(g.cell(19, seg), "");
    // Row 2, the second day, gets a key that names no real date, and the computation turns it into
    // a ConvertError.
    core::Grid c = cartao("05/03/2023", 2);
    c.setCell(0, 2, "32/03/2023");
    EXPECT_THROW(cartaoCalculado(c, o), core::ConvertError);
}
