// The overtime result sheet and the difference sheet against the worked
// figures: the hourly wage rounded before it multiplies, the paid value and
// the vacation months, and a divisor missing before anything is written.
#include <gtest/gtest.h>

#include "calc/hour_rubric.h"
#include "core/errors.h"
#include "core/typedvalue.h"
#include "grid_fixture.h"

using namespace calc;
using fixture::grade;
using fixture::Linha;

namespace {

// Two months: the month list (with its correction factors), the salary
// option, the divisors, the hours (last column) and the paid values.
struct Folha {
    core::Grid meses =
        grade({{"Data", "Salário", "Correção"}, {"03/2024", "", "1,500000000"}, {"04/2024", "", "1,000000000"}});
    core::Grid salarios = grade({{"Data", "Valor"}, {"03/2024", "2.200,00"}, {"04/2024", "2.000,00"}});
    core::Grid sdm = grade({{"Data", "Divisor Mensal"}, {"03/2024", "220"}, {"04/2024", "220"}});
    core::Grid horas =
        grade({{"Data", "50%", "Horas Centesimais"}, {"03/2024", "30,00", "15,00"}, {"04/2024", "", "15,00"}});
    core::Grid pagos = grade({{"Data", "Valor"}, {"03/2024", "100,00"}, {"04/2024", "200,00"}});
    core::Grid ferias = grade({{"Data", "Férias"}, {"03/2024", "Não"}, {"04/2024", "Sim"}});
    core::Grid folha;

    MesesDaFolha caso(bool excluirFerias = false) const
    {
        MesesDaFolha m;
        m.linhas = 3;
        m.meses = &meses;
        m.salarios = &salarios;
        m.ferias = &ferias;
        m.excluirFerias = excluirFerias;
        return m;
    }
    void monta(bool zerar = false, bool excluirFerias = false)
    {
        val(horas, sdm, pagos, folha, 13, "Salário Hora Normal", zerar, caso(excluirFerias));
    }
};

}  // namespace

TEST(HourRubricSheets, ResultSheetChainsEachColumnThroughItsText)
{
    Folha f;
    f.monta();
    EXPECT_EQ(f.folha.rowCells(0),
              (Linha{"Data", "Salário", "Divisor", "Salário Hora Normal", "Total HE", "Valor Horas Extras", "Valor Pago",
                     "Diferença", "Correção", "Resultado", "FGTS", "Valor Tributável ao INSS",
                     "Valor Tributável IRRF"}));
    EXPECT_EQ(f.folha.rowCells(1), (Linha{"03/2024", "2.200,00", "220", "10,00", "15,00", "150,00", "100,00", "50,00",
                                          "1,500000000", "75,00", "0,00", "0,00", "0,00"}));
    // 2.000,00 / 220 is written 9,09 before 15 hours multiply it; paid 200,00
    // against 136,35 leaves a negative difference.
    EXPECT_EQ(f.folha.rowCells(2), (Linha{"04/2024", "2.000,00", "220", "9,09", "15,00", "136,35", "200,00", "-63,65",
                                          "1,000000000", "-63,65", "0,00", "0,00", "0,00"}));
    f.monta(true);
    EXPECT_EQ(f.folha.cell(7, 2), "0,00");
    EXPECT_EQ(f.folha.cell(9, 2), "0,00");
    // A vacation month, when vacation months are excluded, owes nothing and
    // keeps its value and paid columns.
    f.monta(false, true);
    EXPECT_EQ(f.folha.rowCells(2), (Linha{"Férias", "2.000,00", "220", "9,09", "15,00", "136,35", "200,00", "0,00",
                                          "1,000000000", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(f.folha.cell(0, 1), "03/2024");
}

// Each grid is read by the month: a salary option, divisors and paid
// values that still hold a month before the period, in another order, give
// every month its own figures.
TEST(HourRubricSheets, EachGridIsReadByTheMonth)
{
    Folha f;
    f.monta();
    const core::Grid antes = f.folha;
    f.salarios = grade({{"Data", "Valor"}, {"02/2024", "9.999,00"}, {"04/2024", "2.000,00"}, {"03/2024", "2.200,00"}});
    f.sdm = grade({{"Data", "Divisor Mensal"}, {"02/2024", "0"}, {"03/2024", "220"}, {"04/2024", "220"}});
    f.pagos = grade({{"Data", "Valor"}, {"02/2024", "1,00"}, {"03/2024", "100,00"}, {"04/2024", "200,00"}});
    f.monta();
    for (int r = 0; r < antes.rowCount(); ++r) EXPECT_EQ(f.folha.rowCells(r), antes.rowCells(r)) << r;
}

TEST(HourRubricSheets, TheNightFormPaysTheHourWithItsPremium)
{
    Folha f;
    const core::Grid span = grade({{"Data", "Hora do Inicio", "Hora do Término", "Percentual"},
                                   {"03/2024", "22:00", "05:00", "20"},
                                   {"04/2024", "22:00", "05:00", "25"}});
    val(f.horas, f.sdm, f.pagos, f.folha, 14, "Salário Hora Noturno", false, f.caso(), &span);
    ASSERT_EQ(f.folha.colCount(), 14);
    EXPECT_EQ(f.folha.cell(3, 0), "Perc.Not.");
    EXPECT_EQ(f.folha.cell(4, 0), "Salário Hora Noturno");
    EXPECT_EQ(f.folha.cell(13, 0), "Valor Tributável IRRF");
    EXPECT_EQ(f.folha.rowCells(1), (Linha{"03/2024", "2.200,00", "220", "20", "12,00", "15,00", "180,00", "100,00",
                                          "80,00", "1,500000000", "120,00", "0,00", "0,00", "0,00"}));
    // 9,09 first, then the premium: 11,36.
    EXPECT_EQ(f.folha.cell(4, 2), "11,36");
}

TEST(HourRubricSheets, AMonthWithoutADivisorStopsBeforeAnythingIsWritten)
{
    for (const char* divisor : {"", "0", "0,00"}) {
        Folha f;
        f.folha = grade({{"anterior"}});
        f.sdm.setCell(1, 2, divisor);
        try {
            f.monta();
            ADD_FAILURE() << divisor;
        } catch (const core::ComputeError& e) {
            EXPECT_STREQ(e.what(), "digite o Divisor Mensal de 04/2024.");
        }
        EXPECT_EQ(f.folha.rowCells(0), Linha{"anterior"});
    }
    // A comma stays a comma: 220,5.
    Folha f;
    f.sdm.setCell(1, 1, "220,5");
    f.monta();
    EXPECT_EQ(f.folha.cell(3, 1), "9,98");
}

// A divisor or a paid value that is no amount stopped half-way (or read
// "22O" as 22): the sheet stays as it was, the month named.
TEST(HourRubricSheets, ADivisorOrPaidValueThatIsNoAmountChangesNothing)
{
    const struct {
        int col;
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {0, "22O", "'22O' não é um número válido (Divisor Mensal de 04/2024)"},
        {0, "2,2,0", "'2,2,0' não é um número válido (Divisor Mensal de 04/2024)"},
        {1, "1-2", "'1-2' não é um número válido (Valor de 04/2024)"},
        {1, "dez", "'dez' não é um número válido (Valor de 04/2024)"},
        {1, "-5", "'-5' não pode ser negativo (Valor de 04/2024)"},
    };
    for (const auto& c : casos) {
        Folha f;
        f.folha = grade({{"anterior"}});
        (c.col == 0 ? f.sdm : f.pagos).setCell(1, 2, c.texto);
        try {
            f.monta();
            ADD_FAILURE() << c.texto;
        } catch (const core::TypedValueError& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
        EXPECT_EQ(f.folha.rowCells(0), Linha{"anterior"});
    }
}

TEST(HourRubricSheets, DifferenceSheetShowsWhatIsStillOwed)
{
    Folha f;
    f.horas.setCell(2, 2, "0,00");
    f.monta();
    core::Grid dif, copia;
    criadif(dif, copia, f.folha);
    ASSERT_EQ(dif.colCount(), 11);
    EXPECT_EQ(dif.rowCells(0), (Linha{"Data", "Salário", "Divisor", "Salário Hora Normal", "Total HE",
                                      "Valor Horas Extras", "Valor Pago", "Valor das diferenças das HEs",
                                      "Total das HEs pagas", "Diferença do Sal. Hora a receber",
                                      "Diferença das HEs a receber"}));
    EXPECT_EQ(fixture::linhas(dif)[0], (Linha{"03/2024", "2.200,00", "220", "10,00", "15,00", "150,00", "100,00",
                                              "50,00", "10,00", "3,33", "5,00"}));
    // The copy is the sheet with the hourly wage still owed.
    EXPECT_EQ(copia.colCount(), 13);
    EXPECT_EQ(copia.cell(3, 1), "3,33");
    EXPECT_EQ(copia.cell(9, 1), "75,00");
    // A month without hours divides nothing.
    EXPECT_EQ(fixture::linhas(dif)[1], (Linha{"04/2024", "2.000,00", "220", "9,09", "0,00", "0,00", "200,00",
                                              "-200,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(copia.cell(3, 2), "0,00");
}
