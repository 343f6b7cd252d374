// The 13th-salary and vacation period lists on plain values: the months that
// count, the periods, the notice projection, the merge of the last two
// periods, the types that stay with their periods and the checks before
// going on.
#include <gtest/gtest.h>

#include "calc/period_lists.h"
#include "core/errors.h"
#include "grid_fixture.h"
#include "refusal_fixture.h"

using namespace calc;
using core::Date;
using core::Grid;
using fixture::grade;
using fixture::Linha;
using fixture::linhas;

namespace {

ContratoDasListas contrato(const std::string& inicio, const std::string& fim, bool indenizado = false)
{
    ContratoDasListas c;
    c.inicio = core::StrToDate(inicio);
    c.fim = core::StrToDate(fim);
    c.fimDigitado = fim;
    const Date a = c.inicio, b = c.fim;
    c.meses = (b.year() - a.year()) * 12 + b.month() - a.month() + 1;
    c.avisoIndenizado = indenizado;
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
    // 10/03/2008 to 20/07/2010: March 2008 (22 days) and July 2010 (20 days) count.
    EXPECT_EQ(ferias(contrato("10/03/2008", "20/07/2010")),
              (std::vector<Linha>{{"03/2009", "Férias", "12", "Goz"},
                                  {"03/2010", "Férias", "12", "Goz"},
                                  {"07/2010", "Férias", "5", "Prop"}}));
    EXPECT_EQ(ferias(contrato("10/03/2008", "20/07/2010", true)).back(),
              (Linha{"07/2010", "Férias", "6", "Prop"}));
    EXPECT_EQ(decTerc(contrato("10/03/2008", "20/07/2010")),
              (std::vector<Linha>{{"12/2008", "13o. Salário", "10"},
                                  {"12/2009", "13o. Salário", "12"},
                                  {"07/2010", "13o. Salário", "7"}}));
    EXPECT_EQ(decTerc(contrato("10/03/2008", "20/07/2010", true)).back(), (Linha{"07/2010", "13o. Salário", "8"}));

    // The month grid behind it: the start date, the months' last days, the
    // dismissal as typed, what counts and where a period closes.
    Grid st1(4, 2, 0, 1), stx(5, 1, 0, 0);
    contaferias2(st1, stx, contrato("10/03/2008", "20/07/2010"));
    ASSERT_EQ(stx.rowCount(), 29);
    EXPECT_EQ(stx.rowCells(0), (Linha{"10/03/2008", "31/03/2008", "", "1", ""}));
    EXPECT_EQ(stx.rowCells(11), (Linha{"01/02/2009", "28/02/2009", "", "1", "12"}));
    EXPECT_EQ(stx.rowCells(28), (Linha{"01/07/2010", "20/07/2010", "", "1", "5"}));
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
    // with the notice, and it keeps its type.
    EXPECT_EQ(ferias(contrato("01/03/2020", "28/02/2021")), (std::vector<Linha>{{"02/2021", "Férias", "12", "Goz"}}));
    EXPECT_EQ(ferias(contrato("01/03/2020", "28/02/2021", true)),
              (std::vector<Linha>{{"02/2021", "Férias", "13", "Goz"}}));
    // The last full period ends in the month before the dismissal: its row
    // and the remainder's both fall in the month of dismissal, and merge.
    EXPECT_EQ(ferias(contrato("01/03/2020", "20/03/2021")), (std::vector<Linha>{{"03/2021", "Férias", "13", "Goz"}}));
    EXPECT_EQ(ferias(contrato("01/03/2020", "10/03/2021")), (std::vector<Linha>{{"03/2021", "Férias", "12", "Goz"}}));
    // A first month that does not count makes the first period 13 months long.
    EXPECT_EQ(ferias(contrato("20/03/2020", "10/05/2021")).front(), (Linha{"04/2021", "Férias", "12", "Goz"}));
    // A contract of one month: both ends tested on the same month.
    EXPECT_EQ(ferias(contrato("10/03/2020", "20/03/2020")), (std::vector<Linha>{{"03/2020", "Férias", "1", "Prop"}}));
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
              (std::vector<Linha>{{"03/2010", "Férias", "12", "Dob"}, {"07/2010", "Férias", "5", "Prop"}}));
    // Every period a month later: each takes the type of the one it replaces.
    EXPECT_EQ(ferias(contrato("10/04/2008", "20/07/2010"), antes),
              (std::vector<Linha>{{"04/2009", "Férias", "12", "Ind"},
                                  {"04/2010", "Férias", "12", "Dob"},
                                  {"07/2010", "Férias", "4", "Prop"}}));
    // One period more at the start: it is new, the others keep theirs.
    const Grid curta = grade({{"Data", "Descrição", "Proporção", "Tipo"},
                              {"03/2010", "Férias", "12", "Dob"},
                              {"07/2010", "Férias", "5", "Prop"}});
    EXPECT_EQ(ferias(contrato("10/03/2008", "20/07/2010"), curta),
              (std::vector<Linha>{{"03/2009", "Férias", "12", "Goz"},
                                  {"03/2010", "Férias", "12", "Dob"},
                                  {"07/2010", "Férias", "5", "Prop"}}));
    // A short last period doubled stays doubled, even typed with blanks.
    const Grid dobrada = grade({{"Data", "Descrição", "Proporção", "Tipo"}, {"07/2010", "Férias", "5", " Dob "}});
    EXPECT_EQ(ferias(contrato("10/03/2010", "20/07/2010"), dobrada).back()[3], " Dob ");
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
        EXPECT_EQ(fixture::recusa([&] { lista(st1, stx, invertido); }),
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
        {{"13/2010", "13o. Salário", "7"}, false, "'13/2010' não é um mês válido (Data da linha 1)"},
        {{"7/2010", "Férias", "5", "Goz"}, true, "'7/2010' não é um mês válido (Data da linha 1)"},
        {{"07/2010", "Férias", "5,5", "Goz"}, true, "'5,5' não é um número inteiro válido (Proporção de 07/2010)"},
        {{"07/2010", "13o. Salário", "-1"}, false, "'-1' não pode ser negativo (Proporção de 07/2010)"},
        {{"07/2010", "13o. Salário", "1O"}, false, "'1O' não é um número inteiro válido (Proporção de 07/2010)"},
    };
    for (const Caso& c : casos) {
        const Grid lista = grade({{"Data", "Descrição", "Proporção", "Tipo"}, c.linha});
        EXPECT_EQ(verificaLista(lista, c.ferias, historico), c.mensagem) << c.linha[0] << " " << c.linha[2];
    }
}
