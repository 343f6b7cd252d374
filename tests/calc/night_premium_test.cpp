// The night premium on the hour-rubric engine: the converted hours, the
// 14-column result sheet (the hour value with its premium, or the premium
// alone), the difference sheets of that form, and a whole half year worked
// by hand (weekly rest, notice and 13th salary reflections).
#include <gtest/gtest.h>

#include "calc/night_premium.h"
#include "core/dsrreflex.h"
#include "core/datetext.h"
#include "core/typedvalue.h"
#include "grid_fixture.h"

using namespace calc;
using fixture::grade;
using fixture::Linha;

TEST(NightPremium, ConvertedHoursWithAndWithoutTheReductionFactor)
{
    const core::Grid shemn = grade({{"Data", "Horas Noturnas"}, {"07/2024", "010:30"}, {"08/2024", "154:00"},
                                    {"09/2024", "000:20"}});
    const core::Grid sem = horasConvertidas(shemn, false);
    EXPECT_EQ(sem.rowCells(0), (Linha{"Data", "Horas Noturnas", "Horas Convertidas"}));
    EXPECT_EQ(fixture::coluna(sem, 2), (Linha{"10,50", "154,00", "0,33"}));
    const core::Grid com = horasConvertidas(shemn, true);
    EXPECT_EQ(com.cell(2, 0), "H. Convertidas x fator de redução de Hs. Nots.(1,1428571)");
    // 10,5 x 1,1428571 is 11,99999955 and 154 x 1,1428571 is 175,9999934:
    // the seven-decimal constant, rounded to the cent.
    EXPECT_EQ(fixture::coluna(com, 2), (Linha{"12,00", "176,00", "0,38"}));
    EXPECT_EQ(com.cell(1, 1), "010:30");
}

TEST(NightPremium, ConvertedHoursReadEveryMonthAsHoursFirst)
{
    const std::pair<const char*, const char*> casos[] = {
        {"10:75", "'10:75' não é uma quantidade de horas válida: os minutos vão de 00 a 59 (Horas Noturnas de 08/2024)"},
        {"12,50", "'12,50' não é uma quantidade de horas válida (Horas Noturnas de 08/2024)"},
        {"1000:00", "'1000:00' passa do limite de 999:59 (Horas Noturnas de 08/2024)"},
    };
    for (const auto& [texto, mensagem] : casos) {
        const core::Grid shemn = grade({{"Data", "Horas Noturnas"}, {"07/2024", "010:30"}, {"08/2024", texto}});
        try {
            horasConvertidas(shemn, true);
            ADD_FAILURE() << texto;
        } catch (const core::TypedValueError& e) {
            EXPECT_EQ(std::string(e.what()), mensagem);
        }
    }
}

TEST(NightPremium, TypedHoursLeaveTheOptionsAsTyped)
{
    const std::pair<const char*, const char*> casos[] = {
        {"010:30", "010:30"}, {"830", "830"}, {"", ""}, {"   :  ", ""},
        // A decimal comma is never taken for the colon ("12,5" is not 12:50):
        // it stays as typed, for the hours' check to refuse, as does what is
        // no time at all.
        {"12,5", "12,5"}, {"8,25", "8,25"}, {"12,75", "12,75"}, {"-1,5", "-1,5"}, {"1,5,0", "1,5,0"},
        {"dez", "dez"},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(horasNoturnasDigitadas(texto), esperado) << texto;
}

namespace {

// One month, 10,50 night hours: 2.200,00 over 220 at 20 %.
struct UmMes {
    core::Grid meses = grade({{"Data", "Salário", "Correção"}, {"03/2024", "", "1,000000000"}});
    core::Grid salarios = grade({{"Data", "Valor"}, {"03/2024", "2.200,00"}});
    core::Grid sdm = grade({{"Data", "Divisor Mensal"}, {"03/2024", "220"}});
    core::Grid span = grade({{"Data", "Hora do Inicio", "Hora do Término", "Percentual"},
                             {"03/2024", "22:00", "05:00", "20"}});
    core::Grid horas = grade({{"Data", "Horas Noturnas", "Horas Convertidas"}, {"03/2024", "010:30", "10,50"}});
    core::Grid pagos = grade({{"Data", "Valor Pago (HE Noturna)"}, {"03/2024", "0,00"}});
    core::Grid folha;

    MesesDaFolha caso() const
    {
        MesesDaFolha m;
        m.linhas = 2;
        m.meses = &meses;
        m.salarios = &salarios;
        return m;
    }
    void monta(bool apenasAdicional)
    {
        val(horas, sdm, pagos, folha, 14, tituloHoraNoturna(apenasAdicional), false, caso(), &span,
            apenasAdicional);
    }
};

}  // namespace

TEST(NightPremium, TheHourValueWithItsPremiumOrThePremiumAlone)
{
    UmMes f;
    f.monta(false);
    EXPECT_EQ(f.folha.rowCells(0),
              (Linha{"Data", "Salário", "Divisor", "Perc.Not.", "Sal. Hora Noturna", "Horas Trabalhadas", "Valor",
                     "Valor Pago", "Diferença", "Correção", "Resultado", "FGTS", "Valor Tributável ao INSS",
                     "Valor Tributável IRRF"}));
    EXPECT_EQ(f.folha.rowCells(1), (Linha{"03/2024", "2.200,00", "220", "20", "12,00", "10,50", "126,00", "0,00",
                                          "126,00", "1,000000000", "126,00", "0,00", "0,00", "0,00"}));
    f.monta(true);
    EXPECT_EQ(f.folha.cell(4, 0), "Sal. Hora Noturna (apenas adicional)");
    EXPECT_EQ(f.folha.cell(4, 1), "2,00");
    EXPECT_EQ(f.folha.cell(6, 1), "21,00");
    // The hour value is rounded once: 1.000,00 / 220 x 1,2 is 5,4545 (5,45),
    // where the plain hour rounded first would give 4,55 x 1,2 = 5,46.
    f.salarios.setCell(1, 1, "1.000,00");
    f.monta(false);
    EXPECT_EQ(f.folha.cell(4, 1), "5,45");
}

TEST(NightPremium, DifferenceSheetsOfTheFourteenColumnForm)
{
    UmMes f;
    f.pagos.setCell(1, 1, "63,00");
    f.monta(false);
    core::Grid dif, copia;
    criadif(dif, copia, f.folha, 14);
    ASSERT_EQ(dif.colCount(), 12);
    EXPECT_EQ(dif.rowCells(0),
              (Linha{"Data", "Salário", "Divisor", "Perc.Not.", "Sal. Hora Noturna", "Horas Trabalhadas", "Valor",
                     "Valor Pago", "Valor das diferenças das HEs", "Total das HEs pagas",
                     "Diferença do Sal. Hora a receber", "Diferença das HEs a receber"}));
    // 63,00 paid of 126,00: 5,25 hours paid, 6,00 an hour still owed, 5,25 hours not paid.
    EXPECT_EQ(dif.rowCells(1), (Linha{"03/2024", "2.200,00", "220", "20", "12,00", "10,50", "126,00", "63,00",
                                      "63,00", "5,25", "6,00", "5,25"}));
    ASSERT_EQ(copia.colCount(), 14);
    EXPECT_EQ(copia.cell(4, 1), "6,00");
    EXPECT_EQ(copia.cell(8, 1), "63,00");

    // A month without hours: the quotients are "0,00".
    f.horas.setCell(2, 1, "0,00");
    f.monta(false);
    criadif(dif, copia, f.folha, 14);
    EXPECT_EQ(fixture::linhas(dif)[0], (Linha{"03/2024", "2.200,00", "220", "20", "12,00", "0,00", "0,00", "63,00",
                                              "-63,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(copia.cell(4, 1), "0,00");
}

namespace {

// Six months, 07 to 12/2024, each worked with 22 nights of 22:00-05:00
// typed as 154:00; 1.800,00 over 220 at 20 %; dismissal on 31/12/2024.
struct MeioAno {
    static constexpr int kMeses = 6;
    core::Grid meses = fixture::mensal({"Data", "Salário", "Correção"}, "07/2024", kMeses,
                                       [](int) { return Linha{"", "1,000000000"}; });
    core::Grid salarios = fixture::mensal({"Data", "Valor"}, "07/2024", kMeses, [](int) { return Linha{"1.800,00"}; });
    core::Grid sdm = fixture::mensal({"Data", "Divisor Mensal"}, "07/2024", kMeses, [](int) { return Linha{"220"}; });
    core::Grid span = fixture::mensal({"Data", "Hora do Inicio", "Hora do Término", "Percentual"}, "07/2024", kMeses,
                                      [](int) { return Linha{"22:00", "05:00", "20"}; });
    core::Grid shemn =
        fixture::mensal({"Data", "Horas Noturnas"}, "07/2024", kMeses, [](int) { return Linha{"154:00"}; });
    core::Grid pagos = fixture::mensal({"Data", "Valor Pago (HE Noturna)"}, "07/2024", kMeses,
                                       [](int) { return Linha{"0,00"}; });
    core::Grid dsrPagos = fixture::mensal({"Data", "Valor Pago"}, "07/2024", kMeses, [](int) { return Linha{"0,00"}; });
    core::Grid dias;  // the case's days, Sundays "Sim" in column 4
    core::Grid decTerc = grade({{"Data", "Descrição", "Meses"}, {"12/2024", "13º Salário 2024", "6"}});
    core::Grid ferias = grade({{"Data", "Descrição", "Meses"}});

    core::Grid stconvrn, srechnt, srechnt2, srechnt3, dsr, reflexos, spag;
    std::unique_ptr<core::DiasDoCaso> contagem;

    MeioAno()
    {
        std::vector<Linha> l{{"Data", "", "", "", "DSR?"}};
        for (core::Date d = core::StrToDate("01/07/2024"); d <= core::StrToDate("31/12/2024"); d = d.addDays(1))
            l.push_back({core::DateToStr(d), "", "", "", d.dayOfWeek() == 1 ? "Sim" : "Não"});
        dias = grade(l);
        contagem = std::make_unique<core::DiasDoCaso>(dias);
    }

    void calcula(bool CDemoApAdnot, bool Radsim)
    {
        stconvrn = horasConvertidas(shemn, true);
        CalculoHR c;
        c.sdm = &sdm;
        c.span = &span;
        c.diferencas = Radsim;
        c.meses.linhas = kMeses + 1;
        c.meses.meses = &meses;
        c.meses.salarios = &salarios;
        c.noite.pagos = &pagos;
        c.noite.dsrPagos = &dsrPagos;
        c.noite.folha = &srechnt;
        c.noite.dif = &srechnt2;
        c.noite.copia = &srechnt3;
        c.noite.dsr = &dsr;
        c.noite.reflexos = &reflexos;
        c.noite.guardados = &spag;
        core::CasoDSR casoDsr;
        casoDsr.linhas = kMeses + 1;
        casoDsr.inicio = core::StrToDate("01/07/2024");
        casoDsr.demissao = "31/12/2024";
        casoDsr.diasUteis = [this](const std::string& i, const std::string& f, int& d) {
            return contagem->uteis(i, f, d);
        };
        casoDsr.correcao = [](const std::string&) { return 1.0L; };
        c.dsr = [casoDsr](const core::Grid& e, core::Grid& r, const core::Grid& p, bool z, int col) {
            core::DSRcalx(e, r, p, z, col, casoDsr);
        };
        c.reflexo = {true, true, false, false};
        c.decTerc = &decTerc;
        c.ferias = &ferias;
        c.caso.demissao = "31/12/2024";
        c.caso.historico = &meses;
        c.caso.correcao = [](const std::string&) { return 1.0L; };
        configuraNoturno(c, stconvrn, CDemoApAdnot);
        calculaHR(c);
    }
};

}  // namespace

TEST(NightPremium, HalfAYearWorkedByHand)
{
    MeioAno f;
    f.calcula(false, false);
    // 154:00 x 1,1428571 = 176,00 hours; 1.800,00 / 220 x 1,2 = 9,82 an hour.
    EXPECT_EQ(f.srechnt.rowCells(1), (Linha{"07/2024", "1.800,00", "220", "20", "9,82", "176,00", "1.728,32", "0,00",
                                            "1.728,32", "1,000000000", "1.728,32", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(f.dsr.cell(2, 1), "1.728,32");  // the weekly rest of "Valor" (column 6)

    f.calcula(true, false);
    // The premium alone: 1,64 an hour (the exact 288,00 is not kept: the
    // hour value is rounded first), 288,64 a month; July has 27 working
    // days and 4 Sundays: 288,64 / 27 x 4.
    EXPECT_EQ(f.srechnt.cell(4, 1), "1,64");
    EXPECT_EQ(f.srechnt.cell(6, 1), "288,64");
    EXPECT_EQ(f.dsr.rowCells(1), (Linha{"01/07/2024", "31/07/2024", "288,64", "27", "4", "42,76", "0,00", "42,76",
                                        "1,000000000", "42,76", "0,00", "0,00", "0,00"}));
    // Notice: the mean of 07 to 11/2024 at December's hour value; the 13th
    // salary, 6/12 of the last six months.
    ASSERT_EQ(f.reflexos.rowCount(), 3);
    EXPECT_EQ(f.reflexos.rowCells(1), (Linha{"12/2024", "Aviso Prévio", "176,00", "1,64", "288,64", "0,00", "288,64",
                                             "1,000000000", "288,64", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(f.reflexos.cell(1, 2), "13º Salário 2024 (6/12)");
    EXPECT_EQ(f.reflexos.cell(2, 2), "88,00");
    EXPECT_EQ(f.reflexos.cell(4, 2), "144,32");
}

TEST(NightPremium, WithOnlyTheDifferencesTheReflexesTakeTheHourStillOwed)
{
    MeioAno f;
    f.pagos.setCell(1, 1, "864,16");  // half of July's 1.728,32
    f.calcula(false, true);
    // The weekly rest reflects the difference (column 8).
    EXPECT_EQ(f.dsr.cell(2, 1), "864,16");
    EXPECT_EQ(f.dsr.cell(2, 2), "1.728,32");
    // Half of July's hours are paid: 4,91 of the hour value is still owed.
    EXPECT_EQ(f.srechnt2.cell(9, 1), "88,00");
    EXPECT_EQ(f.srechnt2.cell(10, 1), "4,91");
    EXPECT_EQ(f.srechnt3.cell(4, 1), "4,91");
    EXPECT_EQ(f.srechnt3.cell(4, 2), "9,82");
    // The reflections read the difference copy: December's full 9,82.
    EXPECT_EQ(f.reflexos.cell(3, 1), "9,82");
}
