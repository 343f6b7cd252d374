// The reflections of a claim of hours as the law computes them, on the
// engine every overtime window runs (the monthly overtime, the time card,
// the daily totals and the weekly card): the average of the hours owed less
// those paid over the months the whole value averages (Súmula 347 TST);
// the months a row's twelfths count; the weekly-rest reflex reflected for
// work from 20/03/2023 (OJ 394 SDI-1 as restated by the TST's binding
// thesis of that day).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/hour_rubric.h"
#include "calc/period_lists.h"
#include "core/dsrreflex.h"
#include "grid_fixture.h"

using namespace calc;
using fixture::grade;
using fixture::Linha;

namespace {

// A contract whose months each carry overtime hours, 2.200,00 a month over
// 220 (10,00 an hour), nothing corrected, Sundays the only rest days; the
// notice, the 13th salary, vacation and its third reflected.
struct Contrato {
    ContratoDasListas contrato;
    int meses = 0;
    std::string primeiro;
    core::Grid lista, salarios, sdm, horas, pagos, dsrPagos, dias, decTerc, ferias;
    core::Grid folha, dif, copia, dsr, reflexos, guardados;
    std::unique_ptr<core::DiasDoCaso> contagem;
    bool zerar = false;  // "Zerar resultados negativos" of the result sheet
    // The notice as the contract has it (worked, or paid in lieu of its
    // days); else untold, as paid in lieu of 30 days.
    bool avisoDoContrato = false;
    // The vacation months ("Sim") the claim excludes ("Excluir férias
    // duplicadas da verba").
    core::Grid feriasDoCaso;
    bool excluirFerias = false;

    Contrato(const std::string& inicio, const std::string& fim, bool indenizado = false, int diasAviso = 30)
    {
        contrato.inicio = core::StrToDate(inicio);
        contrato.fim = core::StrToDate(fim);
        contrato.fimDigitado = fim;
        contrato.meses = (contrato.fim.year() - contrato.inicio.year()) * 12 + contrato.fim.month() -
                         contrato.inicio.month() + 1;
        contrato.avisoIndenizado = indenizado;
        contrato.diasAviso = diasAviso;
        meses = contrato.meses;
        primeiro = core::FormatDate("mm/yyyy", contrato.inicio);
        auto mensal = [&](const Linha& titulos, const std::string& valor) {
            return fixture::mensal(titulos, primeiro, meses, [&](int) { return Linha{valor}; });
        };
        lista = fixture::mensal({"Data", "Salário", "Correção"}, primeiro, meses,
                                [](int) { return Linha{"", "1,000000000"}; });
        salarios = mensal({"Data", "Valor"}, "2.200,00");
        sdm = mensal({"Data", "Divisor Mensal"}, "220");
        horas = mensal({"Data", "Total HE"}, "0,00");
        pagos = mensal({"Data", "Valor Pago"}, "0,00");
        dsrPagos = mensal({"Data", "Valor Pago"}, "0,00");
        std::vector<Linha> l{{"Data", "", "", "", "DSR?"}};
        for (core::Date d = contrato.inicio; d <= contrato.fim; d = d.addDays(1))
            l.push_back({core::DateToStr(d), "", "", "", d.dayOfWeek() == 1 ? "Sim" : "Não"});
        dias = grade(l);
        contagem = std::make_unique<core::DiasDoCaso>(dias);
        decTerc = core::Grid(3, 2, 0, 1);
        ferias = core::Grid(4, 2, 0, 1);
        core::Grid stxDecTerc, stxFerias;
        contadecter2(decTerc, stxDecTerc, contrato);
        contaferias2(ferias, stxFerias, contrato);
    }

    void horasDe(const std::string& mes, const std::string& h) { horas.setCell(1, linha(horas, mes), h); }
    void pagoDe(const std::string& mes, const std::string& v) { pagos.setCell(1, linha(pagos, mes), v); }
    static int linha(const core::Grid& g, const std::string& mes)
    {
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r) == mes) return r;
        return -1;
    }

    // The reflection sheet's rows: description and value.
    std::vector<std::string> calcula(bool diferencas, bool tese = false)
    {
        CalculoHR c;
        c.sdm = &sdm;
        c.diferencas = diferencas;
        c.meses.linhas = meses + 1;
        c.meses.meses = &lista;
        c.meses.salarios = &salarios;
        c.meses.ferias = &feriasDoCaso;
        c.meses.excluirFerias = excluirFerias;
        c.dia = {&horas, &pagos, &dsrPagos, zerar, false, false, false, false, "Salário Hora Normal",
                 &folha, &dif, &copia, &dsr, &reflexos, &guardados};
        core::CasoDSR casoDsr;
        casoDsr.linhas = meses + 1;
        casoDsr.inicio = contrato.inicio;
        casoDsr.demissao = contrato.fimDigitado;
        casoDsr.diasUteis = [this](const std::string& i, const std::string& f, int& d) {
            return contagem->uteis(i, f, d);
        };
        casoDsr.correcao = [](const std::string&) { return 1.0L; };
        c.dsr = [casoDsr](const core::Grid& e, core::Grid& r, const core::Grid& p, bool z, int col) {
            core::DSRcalx(e, r, p, z, col, casoDsr);
        };
        if (tese)
            c.dsrNosReflexos = [this](const std::string& ini, const std::string& fim) {
                return parteDoDsrQueReflete(ini, fim, [this](const std::string& i, const std::string& f, int& d) {
                    return contagem->uteis(i, f, d);
                });
            };
        c.reflexo = {true, true, true, true};
        c.decTerc = &decTerc;
        c.ferias = &ferias;
        c.caso.demissao = contrato.fimDigitado;
        c.caso.historico = &lista;
        c.caso.correcao = [](const std::string&) { return 1.0L; };
        c.caso.contrato = contrato;
        if (avisoDoContrato) {
            c.caso.avisoIndenizado = contrato.avisoIndenizado;
            c.caso.diasAviso = contrato.diasAviso;
        }
        calculaHR(c);
        std::vector<std::string> v;
        for (int r = 1; r < reflexos.rowCount(); ++r)
            v.push_back(reflexos.cell(0, r) + " " + reflexos.cell(1, r) + " " + reflexos.cell(2, r) + " x " +
                        reflexos.cell(3, r) + " = " + reflexos.cell(4, r));
        return v;
    }
};

using Rows = std::vector<std::string>;

}  // namespace

// Dismissed on 04/03/2024 after 01/01/2024, 10 hours of overtime in January
// and February, none in March. The notice: the mean of January and February
// at March's hour, 10,00 x 10,00 = 100,00. The 13th salary and vacation
// (2/12 each, March's 4 days being no month) average January and February:
// 10,00 / 12 x 2 = 1,67 hours, 16,70; the third 5,57. Only the differences
// with nothing paid owe the same; before, they took March's hour still owed,
// 0,00, and owed nothing at all, and the whole value averaged February and
// March (0,83 hours, 8,30). With 50,00 of January's 100,00 paid, January
// reflects its 5 hours left unpaid: notice 7,50 hours, 75,00; the 13th
// salary 7,50 / 12 x 2 = 1,25 hours, 12,50; the third 4,17.
TEST(HourRubricLaw, OnlyTheDifferencesAverageWhatWasLeftUnpaid)
{
    Contrato f("01/01/2024", "04/03/2024");
    f.horasDe("01/2024", "10,00");
    f.horasDe("02/2024", "10,00");
    const Rows inteiro{"03/2024 Aviso Prévio 10,00 x 10,00 = 100,00",
                       "03/2024 13o. Salário (2/12) 1,67 x 10,00 = 16,70",
                       "03/2024 Férias (2/12) 1,67 x 10,00 = 16,70",
                       "03/2024 1/3 Constitucional de Férias  x  = 5,57"};
    EXPECT_EQ(f.calcula(false), inteiro);
    EXPECT_EQ(f.calcula(true), inteiro);

    f.pagoDe("01/2024", "50,00");
    EXPECT_EQ(f.calcula(false), inteiro);
    EXPECT_EQ(f.calcula(true), (Rows{"03/2024 Aviso Prévio 7,50 x 10,00 = 75,00",
                                     "03/2024 13o. Salário (2/12) 1,25 x 10,00 = 12,50",
                                     "03/2024 Férias (2/12) 1,25 x 10,00 = 12,50",
                                     "03/2024 1/3 Constitucional de Férias  x  = 4,17"}));
    // More paid than owed: January's 5 hours paid too many take 5 from
    // February's 10, unless negative results are zeroed.
    f.pagoDe("01/2024", "150,00");
    EXPECT_EQ(f.calcula(true).front(), "03/2024 Aviso Prévio 2,50 x 10,00 = 25,00");
    f.zerar = true;
    EXPECT_EQ(f.calcula(true).front(), "03/2024 Aviso Prévio 5,00 x 10,00 = 50,00");
}

// A row's months are those its twelfths count: 01/01/2023 to 31/03/2024,
// the notice of 30 days paid in lieu (to 30/04), 40 hours in December 2023
// and 10 in every other month. The 13th salary of 2024 (4/12: January to
// March and April projected) averages January to March 2024, 10,00 / 12 x 4
// = 3,33 hours, 33,30; the four months that ended with March took December
// 2023 into it too, (40 + 30) / 4 = 17,50, 5,83 hours, 58,30. December
// counts once, in 2023: (110 + 40) / 12 = 12,50 hours, 125,00. The
// vacation acquired on 01/01/2024 averages 2023 alike, 125,00, the last
// period (4/12) January to March 2024, 33,30.
TEST(HourRubricLaw, AMonthIsReflectedOnlyIntoTheRowsWhoseTwelfthsCountIt)
{
    Contrato f("01/01/2023", "31/03/2024", true, 30);
    for (int r = 1; r < f.horas.rowCount(); ++r) f.horas.setCell(1, r, "10,00");
    f.horasDe("12/2023", "40,00");
    EXPECT_EQ(f.calcula(false), (Rows{"03/2024 Aviso Prévio 12,50 x 10,00 = 125,00",
                                      "12/2023 13o. Salário (12/12) 12,50 x 10,00 = 125,00",
                                      "03/2024 13o. Salário (4/12) 3,33 x 10,00 = 33,30",
                                      "01/2024 Férias (12/12) 12,50 x 10,00 = 125,00",
                                      "01/2024 1/3 Constitucional de Férias  x  = 41,67",
                                      "03/2024 Férias (4/12) 3,33 x 10,00 = 33,30",
                                      "03/2024 1/3 Constitucional de Férias  x  = 11,10"}));
}

// 10 hours of overtime a month from 01/02/2023 to 31/05/2023, Sundays at
// rest: the weekly-rest reflex of 100,00 is 100,00 / 24 x 4 = 16,67 in
// February, 100,00 / 27 x 4 = 14,81 in March, 100,00 / 25 x 5 = 20,00 in
// April, 14,81 in May. Work from 20/03/2023 reflects it: 11 of March's 27
// working days (0,60 hours), April's 2,00 hours, May's 1,48. The notice
// averages February to April, (10 + 10,60 + 12) / 3 = 10,87 hours, 108,70;
// the 13th salary and vacation (4/12) February to May, 44,08 / 4 = 11,02,
// / 12 x 4 = 3,67 hours, 36,70, the third 12,23. The reflex of February
// stays out, as the whole reflex stayed out before (100,00; 33,30; 11,10).
TEST(HourRubricLaw, TheWeeklyRestReflectsForWorkFromTheThesisDate)
{
    Contrato f("01/02/2023", "31/05/2023");
    for (int r = 1; r < f.horas.rowCount(); ++r) f.horas.setCell(1, r, "10,00");
    const Rows antes{"05/2023 Aviso Prévio 10,00 x 10,00 = 100,00",
                     "05/2023 13o. Salário (4/12) 3,33 x 10,00 = 33,30",
                     "05/2023 Férias (4/12) 3,33 x 10,00 = 33,30",
                     "05/2023 1/3 Constitucional de Férias  x  = 11,10"};
    const Rows depois{"05/2023 Aviso Prévio 10,87 x 10,00 = 108,70",
                      "05/2023 13o. Salário (4/12) 3,67 x 10,00 = 36,70",
                      "05/2023 Férias (4/12) 3,67 x 10,00 = 36,70",
                      "05/2023 1/3 Constitucional de Férias  x  = 12,23"};
    EXPECT_EQ(f.calcula(false), antes);
    EXPECT_EQ(f.calcula(false, true), depois);
    // Only the differences with nothing paid reflect what the whole value
    // does, the reflex included.
    EXPECT_EQ(f.calcula(true, true), depois);
    EXPECT_EQ(f.dsr.cell(5, 2), "14,81");

    // The share of a month's reflex that reflects.
    auto parte = [&](const char* ini, const char* fim) {
        return parteDoDsrQueReflete(ini, fim, [&](const std::string& i, const std::string& e, int& d) {
            return f.contagem->uteis(i, e, d);
        });
    };
    EXPECT_EQ(parte("01/02/2023", "28/02/2023"), 0);
    EXPECT_EQ(parte("01/03/2023", "19/03/2023"), 0);
    EXPECT_EQ(parte("01/03/2023", "31/03/2023"), 11.0L / 27);
    EXPECT_EQ(parte("20/03/2023", "31/03/2023"), 1);
    EXPECT_EQ(parte("01/04/2023", "30/04/2023"), 1);
}


// Habitual hours integrate the notice paid in lieu (CLT art. 487 § 5), by
// its days: 10 hours a month, at 10,00, reflect 10,00 / 30 x 36 = 12,00
// hours, 120,00, into a notice of 36 days (it took 100,00 whatever the
// days). A notice worked is paid by the month's own hours, which the claim
// owes already: no notice row (it took 100,00 too).
TEST(HourRubricLaw, TheNoticeReflectionFollowsTheNotice)
{
    for (const auto& [indenizado, dias, aviso] :
         {std::tuple{true, 36, "12/2023 Aviso Prévio 12,00 x 10,00 = 120,00"},
          std::tuple{true, 30, "12/2023 Aviso Prévio 10,00 x 10,00 = 100,00"},
          std::tuple{false, 30, "12/2023 13o. Salário (12/12) 10,00 x 10,00 = 100,00"}}) {
        Contrato f("01/01/2023", "31/12/2023", indenizado, dias);
        f.avisoDoContrato = true;
        for (int r = 1; r < f.horas.rowCount(); ++r) f.horas.setCell(1, r, "10,00");
        EXPECT_EQ(f.calcula(false).front(), aviso) << dias;
        EXPECT_EQ(f.calcula(true).front(), aviso) << dias;
    }
}

// The notice averages the months and payments the other rows do. Dismissed
// on 15/01/2024, 10 hours a month in 2023: with only the differences, 100,00
// paid in a month without hours (06/2023) is paid on the hours of the
// others and takes 10 hours off the mean, 100 / 12 = 8,33 hours, 83,30, as
// the same payment in a month with hours does (it was ignored: 110 / 12,
// 91,70). A vacation month the claim excludes, 07/2023 with 30 hours, is
// out of the notice's mean as it is out of the 13th salary's: 100,00 (the
// notice took it in, 140 / 12, 116,70).
TEST(HourRubricLaw, TheNoticeAveragesTheMonthsAndPaymentsTheOtherRowsDo)
{
    Contrato f("01/01/2023", "15/01/2024", true, 30);
    f.avisoDoContrato = true;
    for (int r = 1; r < f.horas.rowCount() - 1; ++r) f.horas.setCell(1, r, "10,00");
    f.horasDe("06/2023", "0,00");
    f.pagoDe("05/2023", "100,00");
    EXPECT_EQ(f.calcula(true).front(), "01/2024 Aviso Prévio 8,33 x 10,00 = 83,30");
    f.pagoDe("05/2023", "0,00");
    f.pagoDe("06/2023", "100,00");
    EXPECT_EQ(f.calcula(true).front(), "01/2024 Aviso Prévio 8,33 x 10,00 = 83,30");

    Contrato g("01/01/2023", "15/01/2024", true, 30);
    g.avisoDoContrato = true;
    for (int r = 1; r < g.horas.rowCount() - 1; ++r) g.horas.setCell(1, r, "10,00");
    g.horasDe("07/2023", "30,00");
    g.excluirFerias = true;
    g.feriasDoCaso = fixture::mensal({"Data", "Férias"}, g.primeiro, g.meses, [](int k) {
        return Linha{k == 6 ? "Sim" : "Não"};
    });
    const Rows r = g.calcula(false);
    EXPECT_EQ(r[0], "01/2024 Aviso Prévio 10,00 x 10,00 = 100,00");
    EXPECT_EQ(r[1], "12/2023 13o. Salário (12/12) 10,00 x 10,00 = 100,00");
}
