// The 13th-salary and vacation period lists on plain values: the months that
// count, the periods, the notice projection, the merge of the last two
// periods, the types that stay with their periods and the checks before
// going on.
#include <gtest/gtest.h>

#include "calc/period_lists.h"
#include "core/errors.h"
#include "core/text.h"
#include "grid_fixture.h"
#include "refusal_fixture.h"

using namespace calc;
using core::Date;
using core::Grid;
using fixture::grade;
using fixture::Linha;
using fixture::linhas;

namespace {

ContratoDasListas contrato(const std::string& inicio, const std::string& fim, bool indenizado = false,
                           int diasAviso = 30)
{
    ContratoDasListas c;
    c.inicio = core::StrToDate(inicio);
    c.fim = core::StrToDate(fim);
    c.fimDigitado = fim;
    const Date a = c.inicio, b = c.fim;
    c.meses = (b.year() - a.year()) * 12 + b.month() - a.month() + 1;
    c.avisoIndenizado = indenizado;
    c.diasAviso = diasAviso;
    return c;
}

std::vector<Linha> decTerc(const ContratoDasListas& c)
{
    Grid st1(3, 2, 0, 1), stx(5, 1, 0, 0);
    contadecter2(st1, stx, c);
    return linhas(st1);
}

// The vacation list, rebuilt over `antes` when given (the list as the user
// left it).
std::vector<Linha> ferias(const ContratoDasListas& c, const Grid& antes = Grid(4, 1, 0, 1))
{
    Grid st1 = antes, stx(5, 1, 0, 0);
    contaferias2(st1, stx, c);
    return linhas(st1);
}

}  // namespace

TEST(PeriodLists, TheWorkedExample)
{
    // 10/03/2008 to 20/07/2010: the periods run from the 10th to the 9th
    // and are acquired on 10/03/2009 and 10/03/2010; the last one counts
    // 10/03 to 09/07/2010 and 11 days more, which are no month of service
    // (CLT art. 146 sole paragraph): 4/12, where July's 20 calendar days
    // made 5. The notice of 30 days to 19/08 adds 10/07 to 09/08: 5.
    EXPECT_EQ(ferias(contrato("10/03/2008", "20/07/2010")),
              (std::vector<Linha>{{"03/2009", "Férias", "12", "Goz"},
                                  {"03/2010", "Férias", "12", "Goz"},
                                  {"07/2010", "Férias", "4", "Prop"}}));
    EXPECT_EQ(ferias(contrato("10/03/2008", "20/07/2010", true)).back(),
              (Linha{"07/2010", "Férias", "5", "Prop"}));
    EXPECT_EQ(decTerc(contrato("10/03/2008", "20/07/2010")),
              (std::vector<Linha>{{"12/2008", "13o. Salário", "10"},
                                  {"12/2009", "13o. Salário", "12"},
                                  {"07/2010", "13o. Salário", "7"}}));
    EXPECT_EQ(decTerc(contrato("10/03/2008", "20/07/2010", true)).back(), (Linha{"07/2010", "13o. Salário", "8"}));

    // The month grid behind it: the start date, the months' last days, the
    // dismissal as typed, the months the 13th salary counts, and each
    // vacation period in the row of the month it is dated.
    Grid st1(4, 2, 0, 1), stx(5, 1, 0, 0);
    contaferias2(st1, stx, contrato("10/03/2008", "20/07/2010"));
    ASSERT_EQ(stx.rowCount(), 29);
    EXPECT_EQ(stx.rowCells(0), (Linha{"10/03/2008", "31/03/2008", "", "1", "", ""}));
    EXPECT_EQ(stx.rowCells(11), (Linha{"01/02/2009", "28/02/2009", "", "1", "", ""}));
    EXPECT_EQ(stx.rowCells(12), (Linha{"01/03/2009", "31/03/2009", "", "1", "12", "03/2009"}));
    EXPECT_EQ(stx.rowCells(28), (Linha{"01/07/2010", "20/07/2010", "", "1", "4", "07/2010"}));
}

// Proportional vacation counts months of service from the admission day,
// a fraction of more than 14 days counting as a month (CLT arts. 130 and
// 146): 20/01 to 10/03/2023 is 20/01-19/02 and 19 days, 2/12 (January's 12
// days and March's 10 made 1/12 by the calendar); 16/01 to 15/03/2023 is
// two months of service exactly, 2/12 (January's 16 days and March's 15
// made 3/12). The 13th salary keeps the calendar months (Lei 4.090/62).
TEST(PeriodLists, ProportionalVacationCountsMonthsOfServiceFromTheAdmissionDay)
{
    struct Caso {
        const char* inicio;
        const char* fim;
        const char* ferias;
        const char* decimo;
    };
    const Caso casos[] = {
        {"20/01/2023", "10/03/2023", "2", "1"},
        {"16/01/2023", "15/03/2023", "2", "3"},
        {"16/01/2023", "14/03/2023", "2", "2"},  // 16/02-14/03: 27 days
        {"16/01/2023", "01/03/2023", "1", "2"},  // 16/02-01/03: 14 days
        // A month of service from the 31st, in a month without it, ends on
        // its last day, and the next begins on the first day after (Lei
        // 810/1949 art. 3): 31/01-28/02, 01/03-30/03, 31/03 ...
        {"31/01/2023", "27/02/2023", "1", "1"},
        {"31/01/2023", "14/03/2023", "1", "1"},  // 01/03-14/03: 14 days
        {"31/01/2023", "15/03/2023", "2", "2"},
        {"30/12/2022", "14/03/2023", "2", "2"},  // 30/12-29/01, 30/01-28/02, 01/03-14/03
        {"30/12/2022", "15/03/2023", "3", "3"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ferias(contrato(c.inicio, c.fim)), (std::vector<Linha>{{core::qs(c.fim, 4, 10), "Férias", c.ferias,
                                                                          "Prop"}}))
            << c.inicio << " - " << c.fim;
        EXPECT_EQ(decTerc(contrato(c.inicio, c.fim)).back()[2], c.decimo) << c.inicio << " - " << c.fim;
    }
    // The periods open on the admission's day, however the limitation cuts
    // the first: admission 20/01/2015, limitation 01/06/2020, dismissal
    // 10/03/2022. The period 20/01/2020-19/01/2021 counts its months from
    // 01/06/2020 (01/06-19/06 is 19 days): 8, acquired in 01/2021.
    ContratoDasListas c = contrato("01/06/2020", "10/03/2022");
    c.admissao = core::StrToDate("20/01/2015");
    EXPECT_EQ(ferias(c), (std::vector<Linha>{{"01/2021", "Férias", "8", "Goz"},
                                             {"01/2022", "Férias", "12", "Goz"},
                                             {"03/2022", "Férias", "2", "Prop"}}));
}

// The notice paid in lieu projects the contract's end by its days, and
// every month the projection reaches counts (CLT art. 487 § 1, Lei
// 12.506/2011, OJ 82 SDI-1): dismissal 30/09/2023, admission 01/03/2020.
// 60 days reach 29/11: the 13th salary counts October and November's 29
// days, 11/12; the vacation period from 01/03/2023 counts March to
// October and November's 29 days, 9/12. 90 days reach 29/12: 12/12 and
// 10/12. One month was added whatever the days (10/12 and 8/12).
TEST(PeriodLists, TheNoticeProjectsTheMonthsItReaches)
{
    struct Caso {
        bool indenizado;
        int dias;
        const char* decimo;
        const char* ferias;
    };
    const Caso casos[] = {
        {false, 60, "9", "7"}, {true, 30, "10", "8"}, {true, 60, "11", "9"}, {true, 90, "12", "10"},
        {true, 45, "10", "8"},  // 14/11: November's 14 days are no month, nor a fraction of more than 14
        {true, 46, "11", "9"},  // 15/11: 15 days are both
    };
    for (const Caso& c : casos) {
        const ContratoDasListas contratado = contrato("01/03/2020", "30/09/2023", c.indenizado, c.dias);
        EXPECT_EQ(decTerc(contratado).back(), (Linha{"09/2023", "13o. Salário", c.decimo})) << c.dias;
        EXPECT_EQ(ferias(contratado).back(), (Linha{"09/2023", "Férias", c.ferias, "Prop"})) << c.dias;
    }
    // A projection into the next year counts there too, on the last 13th
    // salary: 15/12/2023 and 90 days to 14/03/2024 count January and
    // February 2024 (March's 14 days do not): 12 + 2.
    EXPECT_EQ(decTerc(contrato("01/01/2023", "15/12/2023", true, 90)).back(), (Linha{"12/2023", "13o. Salário", "14"}));
    // The ceiling of a corrected Proporção follows the notice: what the
    // lists build with 90 days reads, one more does not.
    EXPECT_EQ(campoDaProporcao(false, 90).ceiling, 15);
    EXPECT_EQ(campoDaProporcao(true, 90).ceiling, 16);
    EXPECT_EQ(campoDaProporcao(false).ceiling, 13);
    EXPECT_EQ(campoDaProporcao(true).ceiling, 14);
}

// A month counts from 15 days worked, at the start as at the end (a start
// on the 17th of a 31-day month leaves 15 days).
TEST(PeriodLists, FifteenDaysAtBothEnds)
{
    struct Caso {
        const char* inicio;
        const char* fim;
        const char* meses;
    };
    const Caso casos[] = {
        {"16/01/2020", "31/12/2020", "12"}, {"17/01/2020", "31/12/2020", "12"}, {"18/01/2020", "31/12/2020", "11"},
        {"14/02/2021", "31/12/2021", "11"},  // February 2021: 15 days
        {"15/02/2021", "31/12/2021", "10"},  {"01/01/2020", "15/03/2020", "3"},  {"01/01/2020", "14/03/2020", "2"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(decTerc(contrato(c.inicio, c.fim)).back()[2], c.meses) << c.inicio << " - " << c.fim;
}

TEST(PeriodLists, NoticeProjectionAndTheMergeOfTheLastPeriods)
{
    // Dismissal in December with the notice paid: 12 + 1.
    EXPECT_EQ(decTerc(contrato("01/01/2020", "31/12/2020", true)), (std::vector<Linha>{{"12/2020", "13o. Salário", "13"}}));
    // A vacation period closing in the month of dismissal: its own month, 13
    // with the notice. It completes only at the dismissal, so it cannot have
    // been taken: indemnified (it was "Goz", vacation taken).
    EXPECT_EQ(ferias(contrato("01/03/2020", "28/02/2021")), (std::vector<Linha>{{"02/2021", "Férias", "12", "Ind"}}));
    EXPECT_EQ(ferias(contrato("01/03/2020", "28/02/2021", true)),
              (std::vector<Linha>{{"02/2021", "Férias", "13", "Ind"}}));
    // The last full period ends in the month before the dismissal: its row
    // and the remainder's both fall in the month of dismissal, and merge.
    EXPECT_EQ(ferias(contrato("01/03/2020", "20/03/2021")), (std::vector<Linha>{{"03/2021", "Férias", "13", "Ind"}}));
    EXPECT_EQ(ferias(contrato("01/03/2020", "10/03/2021")), (std::vector<Linha>{{"03/2021", "Férias", "12", "Ind"}}));
    // Completed by the notice's projection alone: 11 months worked and 1
    // projected, indemnified too (it was "Goz").
    EXPECT_EQ(ferias(contrato("01/03/2020", "31/01/2021", true)),
              (std::vector<Linha>{{"01/2021", "Férias", "12", "Ind"}}));
    // A first month of few days opens a period of 12 months of service all
    // the same: from 20/03/2020 to 19/03/2021, acquired in 03/2021 (by the
    // calendar its 12 days did not count, and the period ran to 04/2021);
    // the remainder counts 20/03-19/04 and 21 days.
    EXPECT_EQ(ferias(contrato("20/03/2020", "10/05/2021")),
              (std::vector<Linha>{{"03/2021", "Férias", "12", "Goz"}, {"05/2021", "Férias", "2", "Prop"}}));
    // A remainder of no month after a period acquired in another month owes
    // nothing and leaves no row: 25/01/2022 to 05/02/2024.
    EXPECT_EQ(ferias(contrato("25/01/2022", "05/02/2024")),
              (std::vector<Linha>{{"01/2023", "Férias", "12", "Goz"}, {"01/2024", "Férias", "12", "Ind"}}));
    // A contract of one month counts by the days it lasted: 11 days are no
    // twelfth.
    EXPECT_EQ(ferias(contrato("10/03/2020", "20/03/2020")), (std::vector<Linha>{{"03/2020", "Férias", "0", "Prop"}}));
}

// A year counted from 29/02 ends where the common year lacks its day: the
// anniversary is 01/03 (Lei 810/1949 arts. 1 and 3; Código Civil art. 132
// § 3). Admitted 29/02/2020, the first period is complete at the end of
// 28/02/2021 and acquired on 01/03/2021, the next runs from that day; in
// 2024 the anniversary is 29/02 again. Its months of service go back to
// the 29th after each February: the last period counts 01/03-28/03,
// 29/03-28/04 and 29/04-28/05/2023, and 29/05-10/06 is no month.
TEST(PeriodLists, AYearCountedFrom29February)
{
    struct Caso {
        const char* fim;
        std::vector<Linha> lista;
    };
    const Caso casos[] = {
        {"10/06/2023",
         {{"03/2021", "Férias", "12", "Goz"},
          {"03/2022", "Férias", "12", "Goz"},
          {"03/2023", "Férias", "12", "Goz"},
          {"06/2023", "Férias", "3", "Prop"}}},
        // Acquired the day after the dismissal: the month of dismissal.
        {"28/02/2021", {{"02/2021", "Férias", "12", "Ind"}}},
        {"01/03/2021", {{"03/2021", "Férias", "12", "Ind"}}},  // acquired that day
        {"15/03/2024",
         {{"03/2021", "Férias", "12", "Goz"},
          {"03/2022", "Férias", "12", "Goz"},
          {"03/2023", "Férias", "12", "Goz"},
          {"02/2024", "Férias", "12", "Goz"},
          {"03/2024", "Férias", "1", "Prop"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fim);
        EXPECT_EQ(ferias(contrato("29/02/2020", c.fim)), c.lista);
    }
    EXPECT_EQ(aniversarioDoServico(core::StrToDate("29/02/2020"), 1), core::StrToDate("01/03/2021"));
    EXPECT_EQ(fimDoAnoDeServico(core::StrToDate("29/02/2020"), 1), core::StrToDate("28/02/2021"));
    EXPECT_EQ(aniversarioDoServico(core::StrToDate("29/02/2020"), 4), core::StrToDate("29/02/2024"));
    // The months the first period averages: March 2020 (February's one day
    // is no month) to February 2021, whole in it.
    EXPECT_EQ(mesesDoPeriodo(contrato("29/02/2020", "10/06/2023"), true, "03/2021"),
              (std::vector<std::string>{"03/2020", "04/2020", "05/2020", "06/2020", "07/2020", "08/2020", "09/2020",
                                        "10/2020", "11/2020", "12/2020", "01/2021", "02/2021"}));
}

// The months a row's twelfths count are the months its reflection averages:
// dismissed on 04/03/2024 after 01/01/2024, the 13th salary (2/12) and the
// vacation (2/12) count January and February, not February and March.
// Admitted on 20/01/2023 and dismissed on 31/03/2024: the period acquired on
// 20/01/2024 holds February 2023 (January's 12 days are no month) to January
// 2024 (19 of its days); the last one February and March 2024. A month is
// never counted in two years' 13th salary nor in two periods; a month the
// list dates no period in has none of its own.
TEST(PeriodLists, TheMonthsARowCounts)
{
    using Meses = std::vector<std::string>;
    const ContratoDasListas curto = contrato("01/01/2024", "04/03/2024");
    EXPECT_EQ(decTerc(curto).back(), (Linha{"03/2024", "13o. Salário", "2"}));
    EXPECT_EQ(ferias(curto).back(), (Linha{"03/2024", "Férias", "2", "Prop"}));
    EXPECT_EQ(mesesDoPeriodo(curto, false, "03/2024"), (Meses{"01/2024", "02/2024"}));
    EXPECT_EQ(mesesDoPeriodo(curto, true, "03/2024"), (Meses{"01/2024", "02/2024"}));

    const ContratoDasListas c = contrato("20/01/2023", "31/03/2024");
    EXPECT_EQ(ferias(c), (std::vector<Linha>{{"01/2024", "Férias", "12", "Goz"}, {"03/2024", "Férias", "2", "Prop"}}));
    EXPECT_EQ(mesesDoPeriodo(c, true, "01/2024"),
              (Meses{"02/2023", "03/2023", "04/2023", "05/2023", "06/2023", "07/2023", "08/2023", "09/2023",
                     "10/2023", "11/2023", "12/2023", "01/2024"}));
    EXPECT_EQ(mesesDoPeriodo(c, true, "03/2024"), (Meses{"02/2024", "03/2024"}));
    EXPECT_EQ(mesesDoPeriodo(c, true, "06/2023"), std::nullopt);
    EXPECT_EQ(mesesDoPeriodo(c, false, "12/2023"),
              (Meses{"02/2023", "03/2023", "04/2023", "05/2023", "06/2023", "07/2023", "08/2023", "09/2023",
                     "10/2023", "11/2023", "12/2023"}));
    EXPECT_EQ(mesesDoPeriodo(c, false, "03/2024"), (Meses{"01/2024", "02/2024", "03/2024"}));
    // The notice projected into 2024 counts on the 13th salary of 2023, the
    // months averaged being those of 2023 worked.
    const ContratoDasListas dezembro = contrato("01/07/2023", "15/12/2023", true, 90);
    EXPECT_EQ(decTerc(dezembro).back(), (Linha{"12/2023", "13o. Salário", "8"}));
    EXPECT_EQ(mesesDoPeriodo(dezembro, false, "12/2023"),
              (Meses{"07/2023", "08/2023", "09/2023", "10/2023", "11/2023", "12/2023"}));
}

// A contract inside one month counts when it lasted 15 days, in both lists,
// however many days each end leaves in the month; the notice adds the days
// it projects: 10/03 to 20/03/2021 and 30 days to 19/04 count March's 22
// days and April's 19 for the 13th salary, and one month of service,
// 10/03-09/04, for vacation (the notice once added one month to both).
TEST(PeriodLists, AContractInsideOneMonth)
{
    struct Caso {
        const char* inicio;
        const char* fim;
        bool indenizado;
        const char* decimo;
        const char* ferias;
    };
    const Caso casos[] = {
        {"10/03/2021", "20/03/2021", false, "0", "0"}, {"01/03/2021", "15/03/2021", false, "1", "1"},
        {"01/03/2021", "14/03/2021", false, "0", "0"}, {"17/03/2021", "31/03/2021", false, "1", "1"},
        {"14/02/2021", "28/02/2021", false, "1", "1"}, {"15/02/2021", "28/02/2021", false, "0", "0"},
        {"10/03/2021", "20/03/2021", true, "2", "1"},  {"01/12/2021", "31/12/2021", true, "2", "2"},
    };
    for (const Caso& c : casos) {
        const ContratoDasListas contratado = contrato(c.inicio, c.fim, c.indenizado);
        EXPECT_EQ(decTerc(contratado), (std::vector<Linha>{{core::qs(c.fim, 4, 10), "13o. Salário", c.decimo}}))
            << c.inicio << " - " << c.fim;
        EXPECT_EQ(ferias(contratado), (std::vector<Linha>{{core::qs(c.fim, 4, 10), "Férias", c.ferias, "Prop"}}))
            << c.inicio << " - " << c.fim;
    }
}

// A type chosen for a period stays with that period when the list is built
// again: found by its month; a period whose month moved takes the type of
// the period it replaces; a new period is "Goz".
TEST(PeriodLists, TypesFollowTheirPeriods)
{
    const Grid antes = grade({{"Data", "Descrição", "Proporção", "Tipo"},
                              {"03/2009", "Férias", "12", "Ind"},
                              {"03/2010", "Férias", "12", "Dob"},
                              {"07/2010", "Férias", "5", "Prop"}});
    // One period less at the start: "Dob" stays on 03/2010.
    EXPECT_EQ(ferias(contrato("10/03/2009", "20/07/2010"), antes),
              (std::vector<Linha>{{"03/2010", "Férias", "12", "Dob"}, {"07/2010", "Férias", "4", "Prop"}}));
    // Every period a month later: each takes the type of the one it replaces.
    EXPECT_EQ(ferias(contrato("10/04/2008", "20/07/2010"), antes),
              (std::vector<Linha>{{"04/2009", "Férias", "12", "Ind"},
                                  {"04/2010", "Férias", "12", "Dob"},
                                  {"07/2010", "Férias", "3", "Prop"}}));
    // One period more at the start: it is new, the others keep theirs.
    const Grid curta = grade({{"Data", "Descrição", "Proporção", "Tipo"},
                              {"03/2010", "Férias", "12", "Dob"},
                              {"07/2010", "Férias", "4", "Prop"}});
    EXPECT_EQ(ferias(contrato("10/03/2008", "20/07/2010"), curta),
              (std::vector<Linha>{{"03/2009", "Férias", "12", "Goz"},
                                  {"03/2010", "Férias", "12", "Dob"},
                                  {"07/2010", "Férias", "4", "Prop"}}));
    // A short last period doubled stays doubled, even typed with blanks.
    const Grid dobrada = grade({{"Data", "Descrição", "Proporção", "Tipo"}, {"07/2010", "Férias", "5", " Dob "}});
    EXPECT_EQ(ferias(contrato("10/03/2010", "20/07/2010"), dobrada).back()[3], " Dob ");
}

namespace {

// A list the user corrected and the program rebuilds from the dates, each
// rebuild over the month grid the last one left, as the windows do.
struct Corrigida {
    Grid st1{4, 2, 0, 1};
    Grid stx{5, 1, 0, 0};
    bool ferias = true;
    // The corrections the calculation keeps by month, when kept.
    core::Digitados guardadas;
    bool guarda = false;

    std::vector<Linha> monta(const ContratoDasListas& c)
    {
        core::Digitados* g = guarda ? &guardadas : nullptr;
        ferias ? contaferias2(st1, stx, c, g) : contadecter2(st1, stx, c, g);
        return linhas(st1);
    }
    // Row r as typed over (its description as the list writes it).
    void digita(int r, const Linha& l)
    {
        if (st1.rowCount() <= r) st1.setRowCount(r + 1);
        for (int c = 0; c < static_cast<int>(l.size()); ++c) st1.setCell(c, r, l[c]);
    }
    void insere(int r, const Linha& l)
    {
        std::vector<Linha> todas = linhas(st1);
        todas.insert(todas.begin() + (r - 1), l);
        for (std::size_t i = 0; i < todas.size(); ++i) digita(static_cast<int>(i) + 1, todas[i]);
    }
    void exclui(int r)
    {
        std::vector<Linha> todas = linhas(st1);
        todas.erase(todas.begin() + (r - 1));
        st1.setRowCount(static_cast<int>(todas.size()) + 1);
        for (std::size_t i = 0; i < todas.size(); ++i) digita(static_cast<int>(i) + 1, todas[i]);
    }
};

}  // namespace

// What the user typed over a built list stays when the list is rebuilt:
// the type of a short last period ("Goz" once went back to "Prop"), a
// Proporção, a month, a row inserted and a row deleted. What the user left
// as built follows the dates.
TEST(PeriodLists, TheRebuildKeepsWhatTheUserTyped)
{
    // 01/03/2021 to 30/09/2023: 03/2022 12, 03/2023 12, 09/2023 7 (8 with
    // the notice paid).
    const ContratoDasListas pago = contrato("01/03/2021", "30/09/2023", true);
    const ContratoDasListas trabalhado = contrato("01/03/2021", "30/09/2023");
    Corrigida l;
    l.monta(pago);
    l.digita(3, {"09/2023", "Férias", "8", "Goz"});
    EXPECT_EQ(l.monta(pago).back(), (Linha{"09/2023", "Férias", "8", "Goz"}));
    l.digita(1, {"03/2022", "Férias Gozadas", "11", "Goz"});
    l.digita(2, {"04/2023", "Férias Gozadas", "12", "Ind"});
    l.insere(3, {"04/2023", "Férias", "2", "Dob"});
    const std::vector<Linha> corrigida = {{"03/2022", "Férias", "11", "Goz"},
                                          {"04/2023", "Férias", "12", "Ind"},
                                          {"04/2023", "Férias", "2", "Dob"},
                                          {"09/2023", "Férias", "8", "Goz"}};
    EXPECT_EQ(l.monta(pago), corrigida);
    EXPECT_EQ(l.monta(pago), corrigida);
    // The notice worked: the last period's untyped Proporção follows.
    EXPECT_EQ(l.monta(trabalhado).back(), (Linha{"09/2023", "Férias", "7", "Goz"}));
    // A period deleted stays deleted while its month is built.
    l.exclui(1);
    EXPECT_EQ(l.monta(pago).front(), (Linha{"04/2023", "Férias", "12", "Ind"}));
    EXPECT_EQ(l.monta(pago).size(), 3u);

    // A type left as built still follows the dates: a last period that
    // becomes short is proportional.
    Corrigida f;
    f.monta(contrato("01/03/2020", "28/02/2021"));
    EXPECT_EQ(f.monta(contrato("01/03/2020", "10/02/2021")),
              (std::vector<Linha>{{"02/2021", "Férias", "11", "Prop"}}));

    // The 13th-salary list keeps a typed Proporção and month alike; an
    // inserted row with nothing typed into it goes.
    Corrigida d;
    d.ferias = false;
    d.monta(pago);
    d.digita(1, {"11/2021", "13o. Salário", "10"});
    d.digita(3, {"09/2023", "13o. Salário", "9"});
    d.insere(2, {"", "13o. Salário", ""});
    EXPECT_EQ(d.monta(pago), (std::vector<Linha>{{"11/2021", "13o. Salário", "10"},
                                                 {"12/2022", "13o. Salário", "12"},
                                                 {"09/2023", "13o. Salário", "9"}}));
    // A later admission: the periods keep what was typed, the first one's
    // Proporção, left as built, follows.
    EXPECT_EQ(d.monta(contrato("01/06/2021", "30/09/2023", true)),
              (std::vector<Linha>{{"11/2021", "13o. Salário", "7"},
                                  {"12/2022", "13o. Salário", "12"},
                                  {"09/2023", "13o. Salário", "9"}}));
}

TEST(PeriodLists, DescriptionsFromTypes)
{
    Grid st1 = grade({{"Data", "Descrição", "Proporção", "Tipo"},
                      {"03/2009", "Férias", "12", "Goz"},
                      {"03/2010", "Férias", "12", " Dob "},
                      {"07/2010", "Férias", "5", "Prop"},
                      {"08/2010", "Férias", "1", "Goz(+)"},
                      {"09/2010", "Férias", "1", "Ind"},
                      {"10/2010", "Minhas férias", "1", "Outro"}});
    sbtn1(st1);
    EXPECT_EQ(fixture::coluna(st1, 1), (Linha{"Férias Gozadas", "Férias Dobradas", "Férias Proporcionais",
                                              "Férias Goz.", "Férias Indenizadas", "Minhas férias"}));
}

// No month in the salary history, or a dismissal before the first day
// (once a list of odd periods): nothing is written.
TEST(PeriodLists, NoMonthInTheSalaryHistory)
{
    ContratoDasListas c = contrato("10/03/2008", "20/07/2010");
    c.meses = 0;
    Grid st1 = grade({{"Data", "Descrição", "Proporção", "Tipo"}, {"03/2009", "Férias", "12", "Dob"}});
    Grid stx(5, 1, 0, 0);
    EXPECT_THROW(contaferias2(st1, stx, c), core::ComputeError);
    EXPECT_THROW(contadecter2(st1, stx, c), core::ComputeError);
    EXPECT_EQ(st1.rowCells(1), (Linha{"03/2009", "Férias", "12", "Dob"}));

    ContratoDasListas invertido = contrato("10/03/2010", "20/07/2010");
    invertido.fim = core::StrToDate("20/02/2010");
    for (auto* lista : {&contaferias2, &contadecter2})
        EXPECT_EQ(fixture::recusa([&] { lista(st1, stx, invertido, nullptr); }),
                  "A data de demissão (20/02/2010) vem antes do início do período (10/03/2010).");
    EXPECT_EQ(st1.rowCells(1), (Linha{"03/2009", "Férias", "12", "Dob"}));
}

TEST(PeriodLists, ChecksBeforeGoingOn)
{
    const Grid historico = grade({{"Data", "Salário"}, {"06/2010", "1,00"}, {"07/2010", "1,00"}});
    struct Caso {
        Linha linha;
        bool ferias;
        const char* mensagem;
    };
    const Caso casos[] = {
        {{"07/2010", "13o. Salário", "7"}, false, ""},
        {{"07/2010", "13o. Salário", "0"}, false, ""},
        {{"", "13o. Salário", ""}, false, "Lance uma data ou exclua a linha"},
        {{"__/____", "Férias", "5", "Goz"}, true, "Lance uma data ou exclua a linha"},
        {{"07/2010", "Férias", "0", "Goz"}, true, "Lance uma proporção de meses ou exclua a linha"},
        {{"07/2010", "Férias", "5", "  "}, true, "Lance um tipo \"Dod, Ind, Goz ou Prop\" ou exclua a linha"},
        {{"08/2010", "Férias", "5", "Goz"}, true, "A data: 08/2010 está fora do período do cálculo."},
        // Corrected by hand: a month that does not exist, a count that is
        // not whole, named as the window's own check names them.
        {{"13/2010", "13o. Salário", "7"}, false, "'13/2010' não é um mês válido (Data de 13o. Salário da linha 1)"},
        {{"7/2010", "Férias", "5", "Goz"}, true, "'7/2010' não é um mês válido (Data de Férias da linha 1)"},
        {{"07/2010", "Férias", "5,5", "Goz"}, true, "'5,5' não é um número inteiro válido (Proporção de Férias de 07/2010)"},
        {{"07/2010", "13o. Salário", "-1"}, false, "'-1' não pode ser negativo (Proporção de 13o. Salário de 07/2010)"},
        {{"07/2010", "13o. Salário", "1O"}, false,
         "'1O' não é um número inteiro válido (Proporção de 13o. Salário de 07/2010)"},
    };
    for (const Caso& c : casos) {
        const Grid lista = grade({{"Data", "Descrição", "Proporção", "Tipo"}, c.linha});
        EXPECT_EQ(recusaDaLista(lista, c.ferias, historico).mensagem, c.mensagem) << c.linha[0] << " " << c.linha[2];
    }
}

// A type the user did not choose follows the dates there and back: the
// admission a month later and the dismissal a month earlier made the last
// period short and proportional; both dates put back, the period of the
// row in its place took that "Prop" along, and a full last year was paid
// as proportional vacation (the sample case's 13th salary, vacation and
// termination items went from 14.229,16 to 18.201,39). A type the user
// chose still moves with its period.
TEST(PeriodLists, ATypeLeftAsBuiltFollowsTheDatesThereAndBack)
{
    const ContratoDasListas caso = contrato("01/03/2022", "29/02/2024", true);
    Corrigida f;
    const std::vector<Linha> construida = f.monta(caso);
    ASSERT_EQ(construida.back(), (Linha{"02/2024", "Férias", "13", "Ind"}));
    EXPECT_EQ(f.monta(contrato("01/04/2022", "31/01/2024", true)).back(), (Linha{"01/2024", "Férias", "11", "Prop"}));
    EXPECT_EQ(f.monta(caso), construida);

    f.digita(2, {"01/2024", "Férias", "11", "Dob"});
    f.monta(contrato("01/04/2022", "31/01/2024", true));
    EXPECT_EQ(f.monta(caso).back(), (Linha{"02/2024", "Férias", "13", "Dob"}));
}

// A date slipped and corrected gives back what the user corrected of the
// period it took off the list and put back: the last vacation period split
// into 9/12 and 4/12 of one month, the dismissal a month earlier and back,
// came back as 4/12 and 13/12 in that order, the 9 typed gone. The
// corrections are kept by the period's month, its deletion too; the 13th
// salary's list alike.
TEST(PeriodLists, ASlipCorrectedGivesBackWhatWasCorrected)
{
    const ContratoDasListas caso = contrato("01/03/2022", "29/02/2024", true);
    const ContratoDasListas antes = contrato("01/03/2022", "31/01/2024", true);
    Corrigida f;
    f.guarda = true;
    f.monta(caso);
    f.digita(2, {"02/2024", "Férias", "9", "Dob"});
    f.insere(3, {"02/2024", "Férias", "4", "Goz"});
    const std::vector<Linha> corrigida = {{"03/2023", "Férias", "12", "Goz"},
                                          {"02/2024", "Férias", "9", "Dob"},
                                          {"02/2024", "Férias", "4", "Goz"}};
    EXPECT_EQ(f.monta(caso), corrigida);
    EXPECT_EQ(f.monta(antes).size(), 3u);
    EXPECT_EQ(f.monta(caso), corrigida);

    Corrigida d;
    d.guarda = true;
    d.ferias = false;
    d.monta(caso);
    d.exclui(1);
    d.digita(2, {"02/2024", "13o. Salário", "1"});
    const std::vector<Linha> decimo = d.monta(caso);
    d.monta(contrato("01/03/2022", "31/12/2023", true));
    EXPECT_EQ(d.monta(caso), decimo);
}

// A list rebuilt twice over itself keeps what it kept: the last period
// (02/2024, 13 months) split by the user into 9 and 4 of its month, the
// row of the period left "Ind" as built, becomes proportional (9 < 12) on
// the first rebuild. The second rebuild once took that "Prop" for a type
// the user chose (the row that stands for the period is not the list's
// last row, the inserted one is) and kept it so, against the first.
TEST(PeriodLists, ARebuildOverItsOwnBuildChangesNothingKept)
{
    const ContratoDasListas caso = contrato("01/03/2022", "29/02/2024", true);
    Corrigida f;
    f.guarda = true;
    f.monta(caso);
    f.digita(2, {"02/2024", "Férias", "9", "Ind"});
    f.insere(3, {"02/2024", "Férias", "4", "Goz"});
    const std::vector<Linha> lista = f.monta(caso);
    EXPECT_EQ(lista, (std::vector<Linha>{{"03/2023", "Férias", "12", "Goz"},
                                         {"02/2024", "Férias", "9", "Prop"},
                                         {"02/2024", "Férias", "4", "Goz"}}));
    const auto guardadas = f.guardadas.conteudo();
    for (int vez = 2; vez <= 3; ++vez) {
        EXPECT_EQ(f.monta(caso), lista) << "rebuild " << vez;
        EXPECT_EQ(f.guardadas.conteudo(), guardadas) << "rebuild " << vez;
    }
}

// "Ind" chosen on that row once it reads "Prop" is the user's choice: it
// stays on every rebuild; before, it went back to "Prop" each time (the
// period's own 13 months made "Ind" look as built).
TEST(PeriodLists, TakenChosenOnTheFirstRowOfASplitLastPeriodStays)
{
    const ContratoDasListas caso = contrato("01/03/2022", "29/02/2024", true);
    Corrigida f;
    f.guarda = true;
    f.monta(caso);
    f.digita(2, {"02/2024", "Férias", "9", "Ind"});
    f.insere(3, {"02/2024", "Férias", "4", "Goz"});
    ASSERT_EQ(f.monta(caso).at(1), (Linha{"02/2024", "Férias", "9", "Prop"}));
    f.digita(2, {"02/2024", "Férias", "9", "Ind"});
    const std::vector<Linha> lista = {{"03/2023", "Férias", "12", "Goz"},
                                      {"02/2024", "Férias", "9", "Ind"},
                                      {"02/2024", "Férias", "4", "Goz"}};
    for (int vez = 1; vez <= 2; ++vez) EXPECT_EQ(f.monta(caso), lista) << "rebuild " << vez;
}

// The last period, completed at the dismissal, is indemnified as built; a
// type the user chose over it stays through every rebuild, and so does the
// "Goz" an older list holds there (it cannot be told from a choice, and its
// figures stay as they were).
TEST(PeriodLists, TheIndemnifiedLastPeriodGivesWayToAChoice)
{
    const ContratoDasListas caso = contrato("01/03/2020", "28/02/2021");
    Corrigida f;
    f.guarda = true;
    ASSERT_EQ(f.monta(caso), (std::vector<Linha>{{"02/2021", "Férias", "12", "Ind"}}));
    f.digita(1, {"02/2021", "Férias", "12", "Goz"});
    for (int vez = 1; vez <= 2; ++vez) EXPECT_EQ(f.monta(caso).back()[3], "Goz") << "rebuild " << vez;
    f.digita(1, {"02/2021", "Férias", "12", "Ind"});
    EXPECT_EQ(f.monta(caso).back()[3], "Ind");
    // The notice paid in lieu projects it to 13 months: still indemnified.
    EXPECT_EQ(f.monta(contrato("01/03/2020", "28/02/2021", true)).back(), (Linha{"02/2021", "Férias", "13", "Ind"}));

    const Grid antiga = grade({{"Data", "Descrição", "Proporção", "Tipo"}, {"02/2021", "Férias Gozadas", "12", "Goz"}});
    EXPECT_EQ(ferias(caso, antiga).back()[3], "Goz");
}
