// The termination items on plain values: each item's amount, the base of
// the art. 467 fine, the other values with their incidences, the paid
// values that stay with their items and the typed values they refuse.
#include <gtest/gtest.h>

#include <functional>

#include "calc/termination.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "grid_fixture.h"
#include "refusal_fixture.h"

using namespace calc;
using core::Grid;
using fixture::grade;
using fixture::Linha;
using fixture::recusa;

namespace {

// A contract from 01/03/2021 to 30/09/2023, notice paid: 3.000,00 a month,
// 3.300,00 from 03/2023.
struct Rescisao {
    Grid salarios = fixture::mensal({"Data", "Salário"}, "03/2021", 31, [](int k) {
        return Linha{k >= 24 ? "3.300,00" : "3.000,00"};
    });
    Grid decTerc = grade({{"Data", "Descrição", "Proporção"},
                          {"12/2021", "13o. Salário", "10"},
                          {"12/2022", "13o. Salário", "12"},
                          {"09/2023", "13o. Salário", "10"}});
    Grid ferias = grade({{"Data", "Descrição", "Proporção", "Tipo"},
                         {"03/2022", "Férias Gozadas", "12", "Goz"},
                         {"03/2023", "Férias Indenizadas", "12", "Ind"},
                         {"09/2023", "Férias Proporcionais", "8", "Prop"}});
    Grid outros = grade({{"Data", "Descrição", "Valor", "FGTS (sim/não)", "INSS (sim/não)", "IRFF (sim/não)"}});
    Grid ST1{10, 1, 0, 1}, pagos{4, 1, 0, 1}, back{4, 1, 0, 1};
    EntradaRescisao e;

    Rescisao()
    {
        e.admissao = "01/03/2021";
        e.demissao = "30/09/2023";
        e.dataAtual = "01/06/2024";
        e.correcao = fixture::semCorrecao;
        e.salarios = &salarios;
        e.ultimoMes = 31;
        e.aviso = true;
        e.formaDoAviso = "Último Salário";
        e.diasAviso = "36";
        e.decTerc = e.ferias = true;
        e.listaDecTerc = &decTerc;
        e.listaFerias = &ferias;
        e.outros = &outros;
    }
    Grid& monta()
    {
        sbtn7(ST1, pagos, back, e);
        return ST1;
    }
    // Column 2 of the item whose Descrição is d (the first such row).
    std::string salario(const std::string& d)
    {
        for (int r = 1; r < ST1.rowCount(); ++r)
            if (ST1.cell(1, r) == d) return ST1.cell(2, r);
        return "(nenhum)";
    }
};

}  // namespace

// Dismissal without cause after 2 years and 7 months, 36 days of notice
// (Lei 12.506/2011), checked by hand.
TEST(Termination, DismissalWithoutCause)
{
    Rescisao t;
    t.e.base467.aviso = t.e.base467.saldo = t.e.base467.decTerc = true;
    const Grid& g = t.monta();
    EXPECT_EQ(g.rowCells(0), (Linha{"Data", "Descrição", "Salário", "Vl. Pago", "Total", "Correção", "Resultado", "FGTS",
                                    "Valor Tributável ao INSS", "Valor Tributável ao IRFF"}));
    EXPECT_EQ(fixture::coluna(g, 1),
              (Linha{"Aviso Prévio", "Saldo Salarial", "Multa do art. 477", "13o. Salário (10/12)",
                     "13o. Salário (12/12)", "13o. Salário (10/12)", "Férias Gozadas (12/12)",
                     "Férias Indenizadas (12/12)", "Férias Proporcionais (8/12)", "1/3 Constitucional de Férias",
                     "1/3 Constitucional de Férias", "1/3 Constitucional de Férias",
                     "Multa do art. 467(50% parc. rescisórias)"}));
    EXPECT_EQ(fixture::coluna(g, 2), (Linha{"3.960,00", "3.300,00", "3.300,00", "2.500,00", "3.000,00", "2.750,00",
                                            "0,00", "3.300,00", "2.200,00", "0,00", "1.100,00", "733,33", "7.755,00"}));
    EXPECT_EQ(fixture::coluna(g, 0).front(), "09/2023");
    EXPECT_EQ(g.rowCells(1), (Linha{"09/2023", "Aviso Prévio", "3.960,00", "", "", "", "", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(g.cell(4, 7), "0,00");  // taken vacation: nothing due

    // The notice by the mean of the last 12 salaries: 5 of 3.000,00 and 7 of 3.300,00.
    t.e.formaDoAviso = "Média dos Últimos 12 Salários";
    EXPECT_EQ(t.monta().cell(2, 1), "3.810,00");
    // Brought to the last month first (here each factor is 1,1).
    t.e.formaDoAviso = "Média dos Últimos 12 Salários atualizados monetariamente";
    t.e.correcao = [](const std::string& de, const std::string& ate) -> long double {
        EXPECT_EQ(ate, "01/09/2023");
        return de == ate ? 1 : 1.1L;
    };
    EXPECT_EQ(t.monta().cell(2, 1), "4.158,00");
    // Any other form leaves the amount empty.
    t.e.formaDoAviso = "Outro";
    EXPECT_EQ(t.monta().cell(2, 1), "");
}

// The figures of a contract from 10/03/2008 to 20/07/2010 at 3.000,00.
TEST(Termination, TheWorkedExample)
{
    Rescisao t;
    t.salarios = fixture::mensal({"Data", "Salário"}, "03/2008", 29, [](int) { return Linha{"3.000,00"}; });
    t.e.ultimoMes = 29;
    t.e.demissao = "20/07/2010";
    t.e.diasAviso = "30";
    t.decTerc = grade({{"Data", "Descrição", "Proporção"},
                       {"12/2008", "13o. Salário", "10"},
                       {"12/2009", "13o. Salário", "12"},
                       {"07/2010", "13o. Salário", "7"}});
    t.ferias = grade({{"Data", "Descrição", "Proporção", "Tipo"}, {"07/2010", "Férias Proporcionais", "5", "Prop"}});
    t.e.base467.aviso = t.e.base467.saldo = t.e.base467.multa477 = true;
    t.monta();
    EXPECT_EQ(t.salario("Aviso Prévio"), "3.000,00");
    EXPECT_EQ(t.salario("Saldo Salarial"), "2.000,00");
    EXPECT_EQ(t.salario("Multa do art. 477"), "3.000,00");
    EXPECT_EQ(t.salario("Multa do art. 467(50% parc. rescisórias)"), "4.000,00");
    EXPECT_EQ(fixture::coluna(t.ST1, 2),
              (Linha{"3.000,00", "2.000,00", "3.000,00", "2.500,00", "3.000,00", "1.750,00", "1.250,00", "416,67",
                     "4.000,00"}));
}

// The balance of salary of the month of dismissal: a month worked whole is
// the monthly salary, whatever its days; a part month the salary / 30 a day
// worked, never more than the month's salary.
TEST(Termination, TheBalanceOfAWholeMonthIsTheMonthlySalary)
{
    const struct {
        const char *admissao, *demissao, *saldo;
    } casos[] = {
        {"01/03/2021", "31/01/2024", "10.000,00"},  // a whole January: not 31/30
        {"01/03/2021", "29/02/2024", "10.000,00"},  // a whole February: not 29/30
        {"01/03/2021", "28/02/2023", "10.000,00"},  // nor 28/30
        {"01/02/2023", "28/02/2023", "10.000,00"},  // admitted on the 1st
        {"01/03/2021", "30/01/2024", "10.000,00"},  // 30 days of 31: 30/30, never above the month
        {"01/03/2021", "15/03/2024", "5.000,00"},
        {"10/01/2024", "31/01/2024", "7.333,33"},   // 22 days from the admission
        {"02/02/2023", "28/02/2023", "9.000,00"},   // 27 days
        {"31/01/2024", "31/01/2024", "333,33"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.admissao) + " a " + c.demissao);
        EXPECT_EQ(core::ft("r", saldoDeSalario(10000, core::StrToDate(c.admissao), core::StrToDate(c.demissao))),
                  c.saldo);
        // The same through the sheet's row.
        Rescisao t;
        t.salarios.setCell(1, 31, "10.000,00");
        t.e.admissao = c.admissao;
        t.e.demissao = c.demissao;
        t.e.decTerc = t.e.ferias = false;
        t.monta();
        EXPECT_EQ(t.salario("Saldo Salarial"), c.saldo);
    }
}

TEST(Termination, EdgesOfTheItems)
{
    // A history of 7 months: the notice's mean divides by 7.
    Rescisao t;
    t.salarios = fixture::mensal({"Data", "Salário"}, "03/2023", 7, [](int k) {
        return Linha{core::ft("r", 100.0L * (k + 1))};
    });
    t.e.ultimoMes = 7;
    t.e.formaDoAviso = "Média dos Últimos 12 Salários";
    t.e.diasAviso = "30";
    t.e.decTerc = t.e.ferias = false;
    EXPECT_EQ(t.monta().cell(2, 1), "400,00");
    // A dismissal on the 31st after a whole month: the month's salary.
    t.e.demissao = "31/07/2023";
    EXPECT_EQ(t.monta().cell(2, 2), "700,00");
    // No salary in the last month: the rows stay, their amounts empty.
    t.salarios.setCell(1, 7, "0,00");
    t.monta();
    EXPECT_EQ(t.salario("Saldo Salarial"), "");
    EXPECT_EQ(t.salario("Multa do art. 477"), "");

    // A period month missing from the history has no base (a vacation of
    // its own time; one owed at the dismissal takes the last pay).
    Rescisao u;
    u.ferias = grade({{"Data", "Descrição", "Proporção", "Tipo"}, {"10/2023", "Férias Goz.", "1", "Goz(+)"}});
    u.e.decTerc = false;
    u.monta();
    EXPECT_EQ(u.salario("Férias Goz. (1/12)"), "0,00");
}

TEST(Termination, TakenAndDoubledVacation)
{
    Rescisao t;
    t.e.aviso = t.e.saldo = t.e.multa477 = t.e.decTerc = false;
    t.e.base467.ferias = t.e.base467.terco = true;
    t.ferias = grade({{"Data", "Descrição", "Proporção", "Tipo"}, {"03/2022", "Férias Gozadas", "12", "Goz"}});
    t.monta();
    // Taken vacation owes nothing and adds nothing to the fine's base.
    EXPECT_EQ(fixture::coluna(t.ST1, 2), (Linha{"0,00", "0,00", "0,00"}));
    EXPECT_EQ(t.ST1.cell(4, 1), "0,00");
    // Doubled vacation: twice always, its third twice only when asked; at
    // the pay of the contract's end, 3.300,00 (Súmula 7 TST), though its
    // period ended at 3.000,00.
    t.ferias = grade({{"Data", "Descrição", "Proporção", "Tipo"}, {"03/2022", "Férias Dobradas", "12", "Dob"}});
    EXPECT_EQ(fixture::coluna(t.monta(), 2), (Linha{"6.600,00", "1.100,00", "3.850,00"}));
    t.e.opcoesFerias.dobraNoTerco = true;
    EXPECT_EQ(fixture::coluna(t.monta(), 2), (Linha{"6.600,00", "2.200,00", "4.400,00"}));
    // A value given for the fine wins over its base, as typed.
    t.e.especifica467 = true;
    t.e.valor467 = "1.234,56";
    EXPECT_EQ(t.monta().cell(2, 3), "1.234,56");
    // Without any item in its base the fine is still written.
    t.e.especifica467 = false;
    t.e.base467 = {};
    EXPECT_EQ(t.monta().cell(2, 3), "0,00");
}

// Vacation owed at the dismissal is priced at the pay at the contract's end
// (Súmula 7 TST; CLT art. 142), not at the pay of the month its period
// ended: a raise from 3.000,00 to 3.300,00 in 07/2023, dismissal in
// 09/2023. Vacation taken but paid late keeps the pay of its own time, and
// a mean the user chose stays the mean.
TEST(Termination, VacationOwedAtTheDismissalTakesTheLastPay)
{
    Rescisao t;
    t.salarios = fixture::mensal({"Data", "Salário"}, "03/2021", 31, [](int k) {
        return Linha{k >= 28 ? "3.300,00" : "3.000,00"};
    });
    t.e.aviso = t.e.saldo = t.e.multa467 = t.e.multa477 = t.e.decTerc = false;
    t.ferias = grade({{"Data", "Descrição", "Proporção", "Tipo"},
                      {"03/2022", "Férias Dobradas", "12", "Dob"},
                      {"03/2023", "Férias Indenizadas", "12", "Ind"},
                      {"03/2023", "Férias Goz.", "12", "Goz(+)"}});
    t.monta();
    // Doubled 6.600,00 (was 6.000,00), simple 3.300,00 + 1.100,00 (was
    // 3.000,00 + 1.000,00); the third of the doubled one is not doubled
    // here (the box is the window's).
    EXPECT_EQ(fixture::coluna(t.ST1, 2),
              (Linha{"6.600,00", "3.300,00", "3.000,00", "1.100,00", "1.100,00", "1.000,00"}));
    // By the mean of the period's salaries, as the user chose.
    t.e.opcoesFerias.media = true;
    t.monta();
    EXPECT_EQ(t.salario("Férias Indenizadas (12/12)"), "3.000,00");
}

// Lei 12.506/2011: 30 days and 3 for each complete year of service, at most
// 90, for dismissals from 13/10/2011 (Súmula 441 TST). A year is complete on
// the eve of its anniversary, the day of dismissal being a day served.
TEST(Termination, TheNoticesDaysByTheYearsOfService)
{
    struct Caso {
        const char *admissao, *demissao;
        int dias;
    };
    const Caso casos[] = {
        {"01/03/2013", "30/09/2023", 60},  // ten complete years
        {"01/03/2022", "27/02/2023", 30},  // a day short of a year
        {"01/03/2022", "28/02/2023", 33},  // one complete year, on its eve
        {"01/03/2022", "01/03/2023", 33},
        {"01/01/2022", "31/12/2023", 36},  // two years to the day
        {"01/01/2022", "30/12/2023", 33},
        {"01/03/2022", "29/02/2024", 36},  // the eve in a leap year
        {"01/02/2021", "31/01/2024", 39},
        // A year from 29/02 ends on the first day after the 28/02 of a
        // common year (Lei 810/1949 art. 3): its anniversary is 01/03.
        {"29/02/2020", "26/02/2021", 30},
        {"29/02/2020", "27/02/2021", 30},
        {"29/02/2020", "28/02/2021", 33},
        {"29/02/2020", "27/02/2022", 33},
        {"29/02/2020", "28/02/2022", 36},
        {"29/02/2020", "27/02/2024", 39},  // 29/02/2024 is the fourth anniversary
        {"29/02/2020", "28/02/2024", 42},
        {"01/01/1990", "30/06/2024", 90},  // at most 90
        {"01/01/2000", "12/10/2011", 30},  // before the law
        {"01/01/2000", "13/10/2011", 63},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.admissao) + " " + c.demissao);
        EXPECT_EQ(diasDoAvisoDaLei(core::StrToDate(c.admissao), core::StrToDate(c.demissao)), c.dias);
    }
}

// A paid value belongs to its item: when the notice row goes the balance
// of salary moves up a row and keeps its paid value; an other value's
// incidences use its own paid value.
TEST(Termination, PaidValuesStayWithTheirItems)
{
    Rescisao t;
    t.e.decTerc = t.e.ferias = false;
    t.e.fgtsDosOutros = true;
    t.outros = grade({{"Data", "Descrição", "Valor", "FGTS (sim/não)", "INSS (sim/não)", "IRFF (sim/não)"},
                      {"07/2023", "Prêmio", "1.000,00", "Sim", "Sim", "Sim"},
                      {"", "Sem data", "5,00", "Sim", "Sim", "Sim"}});
    t.e.correcao = [](const std::string&, const std::string&) -> long double { return 1.5L; };
    t.monta();
    ASSERT_EQ(fixture::coluna(t.pagos, 1),
              (Linha{"Aviso Prévio", "Saldo Salarial", "Multa do art. 477", "Prêmio",
                     "Multa do art. 467(50% parc. rescisórias)"}));
    EXPECT_EQ(t.pagos.cell(3, 0), "Valor Pago");
    t.pagos.setCell(3, 2, "500,00");
    t.pagos.setCell(3, 4, "200,00");

    t.e.aviso = false;
    t.monta();
    EXPECT_EQ(t.pagos.rowCells(1), (Linha{"09/2023", "Saldo Salarial", "3.300,00", "500,00"}));
    EXPECT_EQ(t.pagos.rowCells(3), (Linha{"07/2023", "Prêmio", "1.000,00", "200,00"}));
    EXPECT_EQ(t.back.cell(3, 2), "500,00");  // the paid values as they stood
    EXPECT_EQ(t.ST1.rowCells(3), (Linha{"07/2023", "Prêmio", "1.000,00", "200,00", "800,00", "1,500000000",
                                        "1.200,00", "96,00", "800,00", "1.200,00"}));
    t.e.jam = true;  // the FGTS of the Total
    EXPECT_EQ(t.monta().cell(7, 3), "64,00");

    aplicaPagos(t.ST1, t.pagos, false, t.e.dataAtual, t.e.correcao, t.e.demissao, true);
    EXPECT_EQ(t.ST1.rowCells(1), (Linha{"09/2023", "Saldo Salarial", "3.300,00", "500,00", "2.800,00", "1,500000000",
                                        "4.200,00", "0,00", "0,00", "0,00"}));
    // More paid than due: negative, or "0,00" when negatives are zeroed.
    t.pagos.setCell(3, 1, "4.000,00");
    aplicaPagos(t.ST1, t.pagos, false, t.e.dataAtual, t.e.correcao, t.e.demissao, true);
    EXPECT_EQ(t.ST1.cell(4, 1), "-700,00");
    aplicaPagos(t.ST1, t.pagos, true, t.e.dataAtual, t.e.correcao, t.e.demissao, true);
    EXPECT_EQ(t.ST1.cell(4, 1), "0,00");
    EXPECT_EQ(t.ST1.cell(6, 1), "0,00");
}

// Two items of one description and month (two premiums of 07/2023) keep
// their own paid values through a rebuild, in order.
TEST(Termination, PaidValuesOfItemsThatShareAKeyStayApart)
{
    Rescisao t;
    t.e.decTerc = t.e.ferias = t.e.aviso = false;
    t.outros = grade({{"Data", "Descrição", "Valor", "FGTS (sim/não)", "INSS (sim/não)", "IRFF (sim/não)"},
                      {"07/2023", "Prêmio", "1.000,00", "Não", "Não", "Não"},
                      {"07/2023", "Prêmio", "300,00", "Não", "Não", "Não"}});
    t.monta();
    ASSERT_EQ(fixture::coluna(t.pagos, 1), (Linha{"Saldo Salarial", "Multa do art. 477", "Prêmio", "Prêmio",
                                                  "Multa do art. 467(50% parc. rescisórias)"}));
    t.pagos.setCell(3, 3, "40,00");
    t.pagos.setCell(3, 4, "5,00");
    t.monta();
    EXPECT_EQ(t.pagos.cell(3, 3), "40,00");
    EXPECT_EQ(t.pagos.cell(3, 4), "5,00");
    EXPECT_EQ(t.ST1.cell(3, 3), "40,00");
    EXPECT_EQ(t.ST1.cell(3, 4), "5,00");
}

TEST(Termination, NoMonthInTheSalaryHistory)
{
    Rescisao t;
    t.monta();
    const Linha antes = t.ST1.rowCells(1);
    t.e.ultimoMes = 0;
    EXPECT_THROW(t.monta(), core::ComputeError);
    EXPECT_EQ(t.ST1.rowCells(1), antes);
}

// Every value typed is read through its kind before any item is built: an
// other value dated "00/2023" once dropped out of the items and "13/2023"
// moved to 12/2023. Refused, naming the item; no grid changes.
TEST(Termination, TypedValuesAreReadAsTheySay)
{
    struct Caso {
        std::function<void(Rescisao&)> digita;
        std::string mensagem;
    };
    const auto outro = [](std::string data, std::string valor) {
        return [=](Rescisao& t) {
            t.outros = grade({{"Data", "Descrição", "Valor", "FGTS (sim/não)", "INSS (sim/não)", "IRFF (sim/não)"},
                              {data, "Prêmio", valor, "Sim", "Sim", "Sim"}});
        };
    };
    const Caso casos[] = {
        // Months.
        {outro("00/2023", "500,00"), "'00/2023' não é um mês válido (Data de Prêmio da linha 1)"},
        {outro("13/2023", "500,00"), "'13/2023' não é um mês válido (Data de Prêmio da linha 1)"},
        {outro("05/2023", "500,00"), ""},
        {[](Rescisao& t) { t.decTerc.setCell(0, 2, "13/2022"); },
         "'13/2022' não é um mês válido (Data do 13º Salário da linha 2)"},
        // Amounts.
        {outro("05/2023", "1-2"), "'1-2' não é um número válido (Valor de Prêmio de 05/2023)"},
        {outro("05/2023", "-500"), "'-500' não pode ser negativo (Valor de Prêmio de 05/2023)"},
        {[](Rescisao& t) { t.pagos.setCell(3, 2, "22O"); },
         "'22O' não é um número válido (Valor Pago de Saldo Salarial de 09/2023)"},
        {[](Rescisao& t) {
             t.e.especifica467 = true;
             t.e.valor467 = "1.2345,6";
         },
         "'1.2345,6' não é um número válido (Multa do Art. 467)"},
        // Counts, days and the FGTS percentage.
        {[](Rescisao& t) { t.ferias.setCell(2, 3, "8,5"); },
         "'8,5' não é um número inteiro válido (Proporção das Férias de 09/2023)"},
        {[](Rescisao& t) { t.decTerc.setCell(2, 3, "999"); },
         "'999' passa do limite de 13 (Proporção do 13º Salário de 09/2023)"},
        {[](Rescisao& t) { t.ferias.setCell(2, 3, "15"); },
         "'15' passa do limite de 14 (Proporção das Férias de 09/2023)"},
        {[](Rescisao& t) { t.e.diasAviso = "3O"; }, "'3O' não é um número inteiro válido (Dias do aviso prévio)"},
        {[](Rescisao& t) { t.e.diasAviso = ""; }, "digite o valor (Dias do aviso prévio)."},
        {[](Rescisao& t) {
             t.e.fgtsDosOutros = true;
             t.e.percentualFgts = "8,OO";
         },
         "'8,OO' não é um número válido (Percentual do FGTS (%))"},
        {[](Rescisao& t) {
             t.e.fgtsDosOutros = true;
             t.e.percentualFgts = "800,89";
         },
         "'800,89' passa do limite de 100 (Percentual do FGTS (%))"},
    };
    for (const Caso& c : casos) {
        Rescisao t;
        t.monta();
        c.digita(t);
        const std::vector<Linha> folha = fixture::linhas(t.ST1), pagos = fixture::linhas(t.pagos);
        EXPECT_EQ(recusa([&] { t.monta(); }), c.mensagem);
        if (c.mensagem.empty()) continue;
        EXPECT_EQ(fixture::linhas(t.ST1), folha) << c.mensagem;
        EXPECT_EQ(fixture::linhas(t.pagos), pagos) << c.mensagem;
    }
    // The paid values applied: refused the same way, the sheet as it was.
    Rescisao t;
    t.monta();
    const std::vector<Linha> folha = fixture::linhas(t.ST1);
    t.pagos.setCell(3, 1, "dez");
    EXPECT_EQ(recusa([&] { aplicaPagos(t.ST1, t.pagos, false, t.e.dataAtual, t.e.correcao, t.e.demissao, true); }),
              "'dez' não é um número válido (Valor Pago de Aviso Prévio de 09/2023)");
    EXPECT_EQ(fixture::linhas(t.ST1), folha);
}

TEST(Termination, UnemploymentInsuranceAverage)
{
    EXPECT_EQ(core::ft("r", mediaDoSeguro("1.000,00", "2.000,00", "0,00", "2")), "1.500,00");
    EXPECT_EQ(core::ft("r", mediaDoSeguro("1.000,00", "2.000,00", "0,00", "0")), "1.000,00");
    EXPECT_EQ(recusa([] { mediaDoSeguro("1.000,00", "1-2", "0,00", "2"); }),
              "'1-2' não é um número válido (Salário 2)");
}
