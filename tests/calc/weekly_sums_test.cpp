#include "calc/weekly_sums.h"

#include <gtest/gtest.h>

#include <map>

#include "core/errors.h"
#include "core/typedvalue.h"
#include "grid_fixture.h"

namespace calc::semanal {
namespace {

using fixture::Linha;

// A computed card written row by row: day rows with their marks "00:00",
// week and month total rows, any cell given by column.
class Cartao {
public:
    explicit Cartao(int colunas) : g_(colunas, 1, 2, 1) { g_.setCell(0, 0, "Data"); }

    Cartao& dia(const std::string& data, const std::map<int, std::string>& cells = {})
    {
        return linha(data, cells);
    }
    Cartao& semana(const std::map<int, std::string>& cells = {}) { return linha("Total Semanal", cells); }
    Cartao& mes(const std::map<int, std::string>& cells = {}) { return linha("Total Mensal", cells); }
    const core::Grid& grade() const { return g_; }

private:
    Cartao& linha(const std::string& chave, const std::map<int, std::string>& cells)
    {
        const int r = g_.rowCount();
        g_.setRowCount(r + 1);
        g_.setCell(0, r, chave);
        for (int c = 2; c <= 5; ++c) g_.setCell(c, r, "00:00");
        for (const auto& [c, v] : cells) g_.setCell(c, r, v);
        return *this;
    }
    core::Grid g_;
};

const std::vector<std::string> kMarAbr = {"03/2021", "04/2021"};

OpcoesDasSomas opcoes(SomaMensal soma, bool Ccaa = true)
{
    OpcoesDasSomas o;
    o.soma = soma;
    o.Ccaa = Ccaa;
    return o;
}

// A card of two months: a week split by the month end counts its first part
// in March and its second in April; rest-day hours count in their own month.
core::Grid doisMeses()
{
    return Cartao(21)
        .dia("30/03/2021", {{14, "2,00"}})
        .dia("31/03/2021")
        .semana({{12, "3,00"}, {13, "1,50"}})
        .mes()
        .dia("01/04/2021", {{17, "1,25"}})
        .dia("03/04/2021")
        .semana({{12, "4,00"}, {13, "10,00"}})
        .mes()
        .grade();
}

TEST(WeeklyMonthSums, EachMonthSumsTheWeeksItCloses)
{
    const SomasDoMes s = somaMensal(doisMeses(), kMarAbr, opcoes(SomaMensal::somamensal2com));
    EXPECT_EQ(s.SdemoHEd.rowCells(0), (Linha{"Data", "150%", "50%", "100%", "Horas Centesimais"}));
    EXPECT_EQ(fixture::linhas(s.SdemoHEd),
              (std::vector<Linha>{{"03/2021", "3,00", "1,50", "2,00", "7,25"},  // 4,50 + 0,75 + 2,00
                                  {"04/2021", "4,00", "10,00", "1,25", "12,25"}}));
    // The month columns of the card, on the month total rows.
    EXPECT_EQ(s.SCPonto.cell(18, 4), "3,00");
    EXPECT_EQ(s.SCPonto.cell(19, 4), "1,50");
    EXPECT_EQ(s.SCPonto.cell(20, 8), "1,25");
    // "8ª e 44" marks only the empty cells and "00:00" of the results.
    EXPECT_EQ(s.SCPonto.cell(6, 1), "-");
    EXPECT_EQ(s.SCPonto.cell(14, 1), "2,00");
    EXPECT_EQ(s.SCPonto.cell(2, 1), "00:00");
}

TEST(WeeklyMonthSums, TheWeightOfTenHoursAtFiftyPercent)
{
    struct Caso {
        bool Ccaa;
        const char* horas;
        const char* semDsr;
    } casos[] = {{true, "5,00", "5,00"}, {false, "15,00", "15,00"}};
    const core::Grid card = Cartao(21).dia("01/03/2021").semana({{13, "10,00"}}).mes().grade();
    for (const Caso& c : casos) {
        const SomasDoMes s = somaMensal(card, {"03/2021"}, opcoes(SomaMensal::somamensal2, c.Ccaa));
        EXPECT_EQ(s.SdemoHEd.cell(4, 1), c.horas) << c.Ccaa;
        EXPECT_EQ(s.SdemoHEdSemDsr.cell(4, 1), c.semDsr) << c.Ccaa;
    }
}

TEST(WeeklyMonthSums, ARowWithAnEmptyMarkTakesNoPart)
{
    Cartao c(21);
    c.dia("01/03/2021").semana({{12, "2,00"}}).semana({{12, "5,00"}, {3, ""}}).mes();
    const SomasDoMes s = somaMensal(c.grade(), {"03/2021"}, opcoes(SomaMensal::somamensal2com));
    EXPECT_EQ(s.SdemoHEd.cell(1, 1), "2,00");
}

TEST(WeeklyMonthSums, TheRulesDropTheExcessTheyDoNotPay)
{
    struct Caso {
        Descarte descarte;
        int sdemo, card1, card2;
    } casos[] = {{Descarte::diario, 2, 13, 19}, {Descarte::semanal, 1, 12, 18}};
    for (const Caso& c : casos) {
        OpcoesDasSomas o = opcoes(SomaMensal::somamensal2);
        o.descarte = c.descarte;
        const SomasDoMes s = somaMensal(doisMeses(), kMarAbr, o);
        EXPECT_EQ(fixture::coluna(s.SdemoHEd, c.sdemo), (Linha{"", ""}));
        EXPECT_EQ(s.SdemoHEd.cell(c.sdemo, 0), "");
        for (int col : {c.card1, c.card2}) {
            EXPECT_EQ(s.SCPonto.cell(col, 0), "") << col;
            EXPECT_EQ(s.SCPonto.cell(col, 3), "") << col;
            EXPECT_EQ(s.SCPonto.cell(col, 4), "") << col;
        }
        // "Horas Centesimais" was weighed before the column went.
        EXPECT_EQ(fixture::coluna(s.SdemoHEd, 4), (Linha{"7,25", "12,25"}));
    }
    // The rest-day and month columns of the card are marked.
    const SomasDoMes s = somaMensal(doisMeses(), kMarAbr, opcoes(SomaMensal::somamensal2));
    EXPECT_EQ(s.SCPonto.cell(14, 2), "-");
    EXPECT_EQ(s.SCPonto.cell(6, 2), "");
}

TEST(WeeklyMonthSums, TheCopyWithoutRestDaysWeighsWithoutRounding)
{
    // 1,11 at 150 % and at 50 %: 2,78 + 1,67 rounded apiece, 4,44 together.
    const core::Grid card = Cartao(21).dia("01/03/2021").semana({{12, "1,11"}, {13, "1,11"}, {14, "3,00"}}).mes().grade();
    const SomasDoMes s = somaMensal(card, {"03/2021"}, opcoes(SomaMensal::somamensal2com, false));
    EXPECT_EQ(s.SdemoHEd.rowCells(1), (Linha{"03/2021", "1,11", "1,11", "3,00", "10,45"}));
    EXPECT_EQ(s.SdemoHEdSemDsr.rowCells(0), (Linha{"Data", "150%", "50%", "", ""}));
    EXPECT_EQ(s.SdemoHEdSemDsr.rowCells(1), (Linha{"03/2021", "1,11", "1,11", "", "4,44"}));
}

// ---- The 26-hour rule.

// Week balances on the week total rows, each week closed by a day row; a
// month total row after the weeks of each month, whose first day has an
// hour on a rest day.
core::Grid semanasDe(const std::vector<std::pair<std::string, std::string>>& semanas)
{
    Cartao c(21);
    std::string mes;
    for (const auto& [dia, saldo] : semanas) {
        const bool novo = dia.substr(3) != mes;
        if (!mes.empty() && novo) c.mes();
        mes = dia.substr(3);
        c.dia(dia, {{14, novo ? "1,00" : ""}}).semana({{12, saldo}});
    }
    c.mes();
    return c.grade();
}

TEST(WeeklyMonthSums, TheTwentySixHourWeek)
{
    OpcoesDasSomas o = opcoes(SomaMensal::somamensal26);
    const SomasDoMes s = somaMensal(semanasDe({{"06/03/2021", "4,00"},
                                               {"13/03/2021", "-3,00"},
                                               {"20/03/2021", "9,00"},
                                               {"27/03/2021", "-8,00"},
                                               {"31/03/2021", "0,00"}}),
                                    {"03/2021"}, o);
    ASSERT_TRUE(s.Stotsem);
    const core::Grid& t = *s.Stotsem;
    EXPECT_EQ(t.rowCells(0), (Linha{"Data", "Total Semanal", "Compensação (semana seguinte)", "Excedente",
                                    "Excedente até a 6ª", "Horas Extras acima da 6ª",
                                    "Excedente até a 6ª (soma - mês seguinte)",
                                    "Horas Extras acima das 6ª (soma - mês)", "Horas Extras (Descanso)"}));
    EXPECT_EQ(fixture::linhas(t),
              (std::vector<Linha>{{"06/03/2021", "4,00", "-3,00", "1,00", "1,00", "", "0,00", "", ""},
                                  {"13/03/2021", "-3,00", "", "0,00", "0,00", "", "", "", ""},
                                  {"20/03/2021", "9,00", "-6,00", "0,00", "0,00", "3,00", "", "", ""},
                                  {"27/03/2021", "-8,00", "", "0,00", "0,00", "", "", "", ""},
                                  {"31/03/2021", "0,00", "", "", "", "", "1,00", "3,00", "1,00"}}));
    // A week of +9 without a shortfall after it: 6,00 up to the 6th.
    const SomasDoMes nove = somaMensal(semanasDe({{"06/03/2021", "9,00"}}), {"03/2021"}, o);
    EXPECT_EQ(nove.Stotsem->rowCells(1), (Linha{"06/03/2021", "9,00", "", "9,00", "6,00", "3,00", "6,00", "3,00", "1,00"}));
    EXPECT_EQ(nove.SdemoHEd.rowCells(0),
              (Linha{"Data", "150% (Excedente até a 6ª)", "50% (Horas Extras acima das 6ª)", "100%(Descanso)",
                     "Horas Centesimais"}));
    // 6 × 1,5 + 3 × 0,5 + 1 × 1: the rest-day hours of the month count too.
    EXPECT_EQ(nove.SdemoHEd.rowCells(1), (Linha{"03/2021", "6,00", "3,00", "1,00", "11,50"}));
    // The copy keeps the two excess columns.
    EXPECT_EQ(nove.SdemoHEdSemDsr.rowCells(1), (Linha{"03/2021", "6,00", "3,00", "", "10,50"}));
}

TEST(WeeklyMonthSums, SupplementaryHoursArePaidTheMonthAfter)
{
    const std::vector<std::pair<std::string, std::string>> semanas = {
        {"06/03/2021", "2,00"}, {"27/03/2021", "1,00"},  // March: 3 supplementary
        {"03/04/2021", "8,00"},                          // April: 6 supplementary, 2 above the 6th
        {"08/05/2021", "4,00"}, {"15/05/2021", "1,00"},  // May, the last month: 5
    };
    const std::vector<std::string> meses = {"03/2021", "04/2021", "05/2021"};
    OpcoesDasSomas o = opcoes(SomaMensal::somamensal26);
    o.Cdom = false;
    const SomasDoMes s = somaMensal(semanasDe(semanas), meses, o);
    // March's 3 in April; April's 6 moved to May with May's 5.
    EXPECT_EQ(fixture::coluna(s.SdemoHEd, 1), (Linha{"", "3,00", "11,00"}));
    EXPECT_EQ(fixture::coluna(s.SdemoHEd, 2), (Linha{"0,00", "2,00", "0,00"}));
    EXPECT_EQ(fixture::coluna(*s.Stotsem, 6), (Linha{"0,00", "", "3,00", "", "11,00"}));
    EXPECT_EQ(fixture::coluna(*s.Stotsem, 7), (Linha{"", "0,00", "2,00", "", "0,00"}));
    EXPECT_EQ(s.Stotsem->colCount(), 8);
    EXPECT_EQ(s.SdemoHEd.cell(3, 0), "100%");

    // Disregarded supplementary hours are marked, never paid.
    o.Cnexd = true;
    const SomasDoMes sem = somaMensal(semanasDe(semanas), meses, o);
    EXPECT_EQ(fixture::coluna(sem.SdemoHEd, 1), (Linha{"", "-", "-"}));
    EXPECT_EQ(fixture::coluna(sem.SdemoHEd, 4), (Linha{"1,00", "2,00", "1,00"}));

    // A last week that opens a month closes the month before it first.
    const SomasDoMes ultima =
        somaMensal(semanasDe({{"06/03/2021", "2,00"}, {"03/04/2021", "4,00"}}), {"03/2021", "04/2021"}, o);
    EXPECT_EQ(fixture::coluna(*ultima.Stotsem, 6), (Linha{"0,00", "6,00"}));
}

// ---- The monthly-scale card.

TEST(WeeklyMonthSums, TheMonthlyScaleCardClosesOnEachMonthsLastDay)
{
    // A card starting mid-month: its first month is closed by its last day.
    Cartao c(19);
    c.dia("30/03/2021", {{13, "8,00"}})
        .dia("31/03/2021", {{12, "20,00"}, {16, "1,50"}})
        .dia("01/04/2021", {{16, "2,00"}})
        .dia("02/04/2021", {{12, "0,00"}});
    const SomasDoMes s = somaMensal(c.grade(), kMarAbr, opcoes(SomaMensal::somamensalx));
    EXPECT_EQ(s.SdemoHEd.rowCells(0), (Linha{"Data", "50%", "100%", "Horas Centesimais"}));
    EXPECT_EQ(fixture::linhas(s.SdemoHEd),
              (std::vector<Linha>{{"03/2021", "20,00", "9,50", "19,50"}, {"04/2021", "0,00", "2,00", "2,00"}}));
    EXPECT_EQ(s.SCPonto.cell(17, 2), "20,00");
    EXPECT_EQ(s.SCPonto.cell(18, 2), "9,50");
    // Empty result cells: "-----" on a month's last day, "-" elsewhere.
    EXPECT_EQ(s.SCPonto.cell(6, 2), "-----");
    EXPECT_EQ(s.SCPonto.cell(6, 1), "-");
    EXPECT_EQ(s.SCPonto.cell(17, 1), "-");
    EXPECT_EQ(fixture::coluna(s.SdemoHEdSemDsr, 3), (Linha{"10,00", "0,00"}));
}

// ---- The hour bank.

// A 20-column bank-rule card: day rows with their balance (column 11) and
// rest-day hours (column 13), closed by week and month total rows.
struct DiaDoBanco {
    std::string data, saldo, folga;
};
core::Grid cartaoDoBanco(const std::vector<DiaDoBanco>& dias)
{
    Cartao c(20);
    std::string mes;
    for (const DiaDoBanco& d : dias) {
        if (!mes.empty() && d.data.substr(3) != mes) c.semana().mes();
        mes = d.data.substr(3);
        c.dia(d.data, {{11, d.saldo}, {13, d.folga}});
    }
    c.semana().mes();
    return c.grade();
}

core::Grid periodos(const std::vector<std::pair<std::string, std::string>>& p)
{
    std::vector<Linha> l{{"Data inicial", "Data final"}};
    for (const auto& [a, b] : p) l.push_back({a, b});
    return fixture::grade(l);
}

OpcoesDasSomas banco(const core::Grid& Stbanco, bool separar = false)
{
    OpcoesDasSomas o = opcoes(SomaMensal::somamensal2x);
    o.Stbanco = &Stbanco;
    o.juntadff = separar;
    return o;
}

TEST(WeeklyHourBank, TheBalanceOfAPeriodIsOwedAtItsEnd)
{
    const core::Grid card = cartaoDoBanco({{"30/03/2021", "2,00", "0,00"},
                                           {"31/03/2021", "-0,50", "1,00"},
                                           {"01/04/2021", "-1,50", "0,00"},
                                           {"02/04/2021", "1,00", "0,00"},
                                           {"03/05/2021", "3,00", "0,00"}});
    const core::Grid p = periodos({{"01/03/2021", "31/03/2021"}, {"01/04/2021", "30/04/2021"}});
    const SomasDoMes s = somaMensal(card, {"03/2021", "04/2021", "05/2021"}, banco(p));
    // A banked day: its hours in the bank, the period's running balance,
    // nothing left in its excess columns.
    EXPECT_EQ(s.SCPonto.cell(19, 1), "2,00");
    EXPECT_EQ(s.SCPonto.cell(20, 1), "2,00");
    EXPECT_EQ(s.SCPonto.cell(19, 2), "0,50");
    EXPECT_EQ(s.SCPonto.cell(20, 2), "2,50");
    EXPECT_EQ(s.SCPonto.cell(11, 1), "0,00");
    EXPECT_EQ(s.SCPonto.cell(13, 2), "0,00");
    EXPECT_EQ(s.SCPonto.rowCells(0).size(), 21u);
    EXPECT_EQ(s.SCPonto.cell(20, 0), "Compensação");
    ASSERT_TRUE(s.Sbanco);
    EXPECT_EQ(fixture::linhas(*s.Sbanco),
              (std::vector<Linha>{{"01/03/2021", "31/03/2021", "2,50", "2,50"},
                                  {"01/04/2021", "30/04/2021", "-0,50", "0,00"}}));
    EXPECT_EQ(s.SdemoHEd.rowCells(0), (Linha{"Data", "50%", "100%", "Banco de Horas (50%)", "Horas Centesimais"}));
    // May is outside the bank: its day is paid as it stands.
    EXPECT_EQ(fixture::linhas(s.SdemoHEd), (std::vector<Linha>{{"03/2021", "0,00", "0,00", "2,50", "1,25"},
                                                               {"04/2021", "0,00", "0,00", "0,00", "0,00"},
                                                               {"05/2021", "3,00", "0,00", "", "1,50"}}));
    // The copy without rest days keeps the working-day bank.
    EXPECT_EQ(s.SdemoHEdSemDsr.rowCells(0), (Linha{"Data", "50%", "", "Banco de Horas (50%)", ""}));
    EXPECT_EQ(fixture::coluna(s.SdemoHEdSemDsr, 4), (Linha{"1,25", "0,00", "1,50"}));
}

TEST(WeeklyHourBank, EveryDayGoesToTheFirstPeriodHoldingIt)
{
    const core::Grid card = cartaoDoBanco({{"01/03/2021", "1,00", ""},
                                           {"02/03/2021", "2,00", ""},
                                           {"15/03/2021", "4,00", ""},
                                           {"01/04/2021", "8,00", ""}});
    // Out of date order, one ending after the card, one wholly outside it,
    // two ending in March.
    const core::Grid p = periodos({{"10/03/2021", "31/03/2021"},
                                   {"01/03/2021", "05/03/2021"},
                                   {"01/04/2021", "31/12/2021"},
                                   {"01/01/2020", "31/12/2020"}});
    const SomasDoMes s = somaMensal(card, {"03/2021", "04/2021"}, banco(p));
    EXPECT_EQ(fixture::coluna(*s.Sbanco, 3), (Linha{"4,00", "3,00", "8,00", "0,00"}));
    // Two periods ending in March add; April owes the period that runs on.
    EXPECT_EQ(fixture::coluna(s.SdemoHEd, 3), (Linha{"7,00", "8,00"}));
    EXPECT_EQ(fixture::coluna(s.SdemoHEd, 4), (Linha{"3,50", "4,00"}));
    EXPECT_EQ(fixture::coluna(s.SCPonto, 20)[2], "4,00");
}

TEST(WeeklyHourBank, SeparateBanksNeverMix)
{
    const core::Grid card = cartaoDoBanco({{"01/03/2021", "2,00", "3,00"}, {"02/03/2021", "-1,00", "0,00"}});
    const core::Grid p = periodos({{"01/03/2021", "31/03/2021"}});
    OpcoesDasSomas o = banco(p, true);
    o.Ebancof = "100";
    const SomasDoMes s = somaMensal(card, {"03/2021"}, o);
    EXPECT_EQ(s.SCPonto.rowCells(1).size(), 23u);
    EXPECT_EQ(s.SCPonto.rowCells(1)[19], "2,00");
    EXPECT_EQ(s.SCPonto.rowCells(1)[21], "3,00");
    EXPECT_EQ(s.SCPonto.rowCells(2)[20], "1,00");
    EXPECT_EQ(s.SCPonto.rowCells(2)[22], "3,00");
    EXPECT_EQ(s.Sbanco->rowCells(1), (Linha{"01/03/2021", "31/03/2021", "1,00", "1,00", "3,00", "3,00"}));
    EXPECT_EQ(s.SdemoHEd.rowCells(0), (Linha{"Data", "50%", "100%", "Banco de Horas (50%)",
                                             "Banco de Horas (100%) (Folga e Feriados)", "Horas Centesimais"}));
    EXPECT_EQ(s.SdemoHEd.rowCells(1), (Linha{"03/2021", "0,00", "0,00", "1,00", "3,00", "3,50"}));
    EXPECT_EQ(s.SdemoHEdSemDsr.rowCells(1), (Linha{"03/2021", "0,00", "", "1,00", "", "0,50"}));
}

TEST(WeeklyHourBank, AnUnreadablePeriodStopsTheSum)
{
    const core::Grid card = cartaoDoBanco({{"01/03/2021", "2,00", ""}});
    // A row left blank is a period without days.
    const core::Grid branca = periodos({{"", ""}, {"01/03/2021", "31/03/2021"}});
    EXPECT_EQ(fixture::coluna(*somaMensal(card, {"03/2021"}, banco(branca)).Sbanco, 3), (Linha{"0,00", "2,00"}));
    const core::Grid p = periodos({{"01/03/2021", "31/03/2021"}, {"01/04/2021", "31/__/____"}});
    EXPECT_THROW(
        {
            try {
                somaMensal(card, {"03/2021"}, banco(p));
            } catch (const core::ComputeError& e) {
                EXPECT_STREQ(e.what(), "Lance a data na linha 2");
                throw;
            }
        },
        core::ComputeError);
}

// A period typed end first held no day, and its days were paid as ordinary
// overtime; it is refused, as are the rates the sums weigh by.
TEST(WeeklyHourBank, AReversedPeriodOrARateThatIsNoPercentageIsRefused)
{
    const core::Grid card = cartaoDoBanco({{"01/03/2021", "2,00", ""}});
    const struct {
        const char *ini, *fim, *Ebanco1, *Epfolga;
        const char* mensagem;
    } casos[] = {
        {"30/04/2021", "01/03/2021", "50", "100",
         "A data final (01/03/2021) vem antes da inicial (30/04/2021) na linha 1 do acordo do banco de horas"},
        {"01/03/2021", "31/03/2021", "5O", "100", "'5O' não é um número válido (Percentual do banco de horas)"},
        {"01/03/2021", "31/03/2021", "50", "-100", "'-100' não pode ser negativo (Percentual das folgas)"},
    };
    for (const auto& c : casos) {
        const core::Grid p = periodos({{c.ini, c.fim}});
        OpcoesDasSomas o = banco(p);
        o.Ebanco1 = c.Ebanco1;
        o.Epfolga = c.Epfolga;
        try {
            somaMensal(card, {"03/2021"}, o);
            ADD_FAILURE() << c.mensagem;
        } catch (const core::TypedValueError& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
    }
}

}  // namespace
}  // namespace calc::semanal
