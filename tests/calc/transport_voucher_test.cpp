// The transport voucher on plain values: the day count on the holiday
// calendar, the monthly totals, the deduction and the paid values, the
// whole-number rules of the entry grid and the typed cells it refuses.
#include <gtest/gtest.h>

#include "calc/transport_voucher.h"
#include "grid_fixture.h"
#include "refusal_fixture.h"

using namespace calc;
using core::Grid;
using fixture::recusa;
using fixture::coluna;
using fixture::grade;
using fixture::Linha;

namespace {

core::Date dia(const char* d) { return core::StrToDate(d); }

// An entry grid of the given months: `uteis` rides Monday to Friday,
// `feriado` on holidays, the fare and the deduction.
Grid entrada(const Linha& meses, const std::string& uteis, const std::string& feriado = "0",
             const std::string& passagem = "4,50", const std::string& deducao = "6")
{
    std::vector<Linha> linhas{
        {"Data", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom", "Feriado", "Valor da Passagem", "Dedução"}};
    for (const std::string& m : meses)
        linhas.push_back({m, uteis, uteis, uteis, uteis, uteis, "0", "0", feriado, passagem, deducao});
    return grade(linhas);
}

// The month list: pay and factor 1.
Grid meses(const Linha& ms, const std::string& salario = "1.500,00")
{
    std::vector<Linha> linhas{{"Data", "Salário", "Correção"}};
    for (const std::string& m : ms) linhas.push_back({m, salario, "1,000000000"});
    return grade(linhas);
}

Grid pagos(const Grid& ST1, const std::string& pago = "0,00")
{
    Grid g;
    pagosDoVale(g, ST1);
    for (int r = 1; r < g.rowCount(); ++r) g.setCell(1, r, pago);
    return g;
}

struct Vale {
    Grid Sprin;
    Grid Scont;
    void calcula(const Grid& ST1, const Grid& mesesDaLista, const char* inicio, const char* fim,
                 const core::HolidaySettings* feriados = nullptr, const std::string& pago = "0,00")
    {
        planilhaDoVale(Sprin, Scont, ST1, pagos(ST1, pago), mesesDaLista, {dia(inicio), dia(fim), feriados});
    }
};

}  // namespace

// 22 working days of 2 rides at 4,50, less 6 % of 1.500,00.
TEST(TransportVoucher, MonthSheet)
{
    const Grid ST1 = entrada({"06/2021"}, "2");
    Vale v;
    v.calcula(ST1, meses({"06/2021"}), "01/06/2021", "30/06/2021");
    EXPECT_EQ(v.Sprin.rowCells(0),
              (Linha{"Data", "Valor Passagem", "Conduções", "Valor", "Dedução Valor", "Total", "Valor Pago", "Total",
                     "Correção", "Resultado", "FGTS", "Valor Tributável ao INSS", "Valor Tributável ao IRFF"}));
    EXPECT_EQ(v.Sprin.rowCells(1), (Linha{"06/2021", "4,50", "44", "198,00", "90,00", "108,00", "0,00", "108,00",
                                          "1,000000000", "108,00", "", "", ""}));
    EXPECT_EQ(v.Scont.rowCount(), 31);
    EXPECT_EQ(v.Scont.rowCells(1), (Linha{"01/06/2021", "Ter", "2", ""}));
    EXPECT_EQ(v.Scont.rowCells(30), (Linha{"30/06/2021", "Qua", "2", "44"}));
}

TEST(TransportVoucher, AHolidayCountsItsOwnRides)
{
    core::HolidaySettings feriados;
    feriados.fixos[3] = true;  // 07/09, a Thursday in 2023
    Vale v;
    v.calcula(entrada({"09/2023"}, "4", "0", "4,40"), meses({"09/2023"}, "3.300,00"), "01/09/2023", "30/09/2023",
              &feriados);
    EXPECT_EQ(v.Scont.rowCells(7), (Linha{"07/09/2023", "Feriado", "0", ""}));
    EXPECT_EQ(v.Sprin.rowCells(1)[2], "80");
    EXPECT_EQ(v.Sprin.rowCells(1)[3], "352,00");
    EXPECT_EQ(v.Sprin.rowCells(1)[7], "154,00");
    v.calcula(entrada({"09/2023"}, "4", "1", "4,40"), meses({"09/2023"}, "3.300,00"), "01/09/2023", "30/09/2023",
              &feriados);
    EXPECT_EQ(v.Sprin.rowCells(1)[2], "81");
}

// From the 20th the first month counts from the 20th; to the 5th the last
// month counts its first five days.
TEST(TransportVoucher, PartialFirstAndLastMonths)
{
    Vale v;
    v.calcula(entrada({"06/2021", "07/2021", "08/2021"}, "1"), meses({"06/2021", "07/2021", "08/2021"}),
              "20/06/2021", "05/08/2021");
    EXPECT_EQ(coluna(v.Sprin, 2), (Linha{"8", "22", "4"}));
    EXPECT_EQ(v.Scont.rowCount(), 48);
}

// A month the period covers in part deducts 6 % of the pay of its days, a
// day a thirtieth of the month (Lei 7.418/85 art. 4 sole paragraph): from
// 20/06/2021, 11 days of 1.500,00 are 550,00, 16 rides at 4,50 owe 72,00
// - 33,00 = 39,00. Before, 6 % of the whole 1.500,00 (90,00) took it all.
// To 05/08, 5 days: 1.500,00 / 30 x 5 = 250,00, 4 rides 18,00 - 15,00. A
// whole month deducts from the whole pay.
TEST(TransportVoucher, APartMonthDeductsFromThePayOfItsDays)
{
    Vale v;
    v.calcula(entrada({"06/2021"}, "2"), meses({"06/2021"}), "20/06/2021", "30/06/2021");
    EXPECT_EQ(v.Sprin.rowCells(1), (Linha{"06/2021", "4,50", "16", "72,00", "33,00", "39,00", "0,00", "39,00",
                                          "1,000000000", "39,00", "", "", ""}));
    const Linha ms{"06/2021", "07/2021", "08/2021"};
    v.calcula(entrada(ms, "1"), meses(ms), "20/06/2021", "05/08/2021");
    EXPECT_EQ(coluna(v.Sprin, 2), (Linha{"8", "22", "4"}));
    EXPECT_EQ(coluna(v.Sprin, 4), (Linha{"33,00", "90,00", "15,00"}));
    EXPECT_EQ(coluna(v.Sprin, 5), (Linha{"3,00", "9,00", "3,00"}));
}

TEST(TransportVoucher, DeductionAndPaidValues)
{
    Vale v;
    // A deduction above the value: the Total is "0", the paid value makes
    // the last Total negative.
    v.calcula(entrada({"06/2021"}, "2"), meses({"06/2021"}, "10.000,00"), "01/06/2021", "30/06/2021", nullptr,
              "50,00");
    EXPECT_EQ(v.Sprin.rowCells(1), (Linha{"06/2021", "4,50", "44", "198,00", "600,00", "0", "50,00", "-50,00",
                                          "1,000000000", "-50,00", "", "", ""}));
    // No pay in the month list: no deduction.
    v.calcula(entrada({"06/2021"}, "2"), meses({"06/2021"}, ""), "01/06/2021", "30/06/2021");
    EXPECT_EQ(v.Sprin.cell(4, 1), "");
    EXPECT_EQ(v.Sprin.cell(5, 1), "198,00");
    // The rides, the deduction and the paid value in the month's money,
    // what is owed corrected once: with a factor of 1,5, 198,00 - 90,00 =
    // 108,00, corrected 162,00. Before, the deduction alone was corrected
    // (135,00) and 63,00 was owed.
    Grid corrigido = meses({"06/2021"});
    corrigido.setCell(2, 1, "1,500000000");
    v.calcula(entrada({"06/2021"}, "2"), corrigido, "01/06/2021", "30/06/2021");
    EXPECT_EQ(v.Sprin.rowCells(1), (Linha{"06/2021", "4,50", "44", "198,00", "90,00", "108,00", "0,00", "108,00",
                                          "1,500000000", "162,00", "", "", ""}));
}

// A month without a row of the entry grid counts no rides, without error;
// a month without rides gives "0" and "0,00".
TEST(TransportVoucher, MonthsWithoutRides)
{
    Vale v;
    v.calcula(entrada({"06/2021", "07/2021"}, "0"), meses({"06/2021", "07/2021"}), "20/06/2021", "31/07/2021");
    EXPECT_EQ(coluna(v.Sprin, 2), (Linha{"0", "0"}));
    EXPECT_EQ(coluna(v.Sprin, 3), (Linha{"0,00", "0,00"}));
    EXPECT_NO_THROW(v.calcula(entrada({"06/2021"}, "1"), meses({"06/2021"}), "20/06/2021", "05/07/2021"));
    EXPECT_EQ(coluna(v.Sprin, 2), (Linha{"8"}));
    EXPECT_EQ(v.Scont.rowCells(16), (Linha{"05/07/2021", "Seg", "", "0"}));
}

TEST(TransportVoucher, EntryRules)
{
    Grid ST1 = grade({{"Data", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom", "Feriado", "Valor da Passagem", "Dedução"},
                      {"06/2021", "2,7", "", "3", "1", "1", "0", "0", "0", "4,5", "6,5"},
                      {"07/2021", "", "", "", "", "", "", "", "", "", ""}});
    regrasDaEntrada(ST1);
    EXPECT_EQ(ST1.rowCells(1), (Linha{"06/2021", "2", "0", "3", "1", "1", "0", "0", "0", "4,50", "6"}));
    EXPECT_EQ(ST1.rowCells(2), (Linha{"07/2021", "0", "0", "0", "0", "0", "0", "0", "0", "0,00", "0"}));

    Grid pago = grade({{"Data", "Valor Pago"}, {"06/2021", "12"}, {"07/2021", ""}});
    regrasDosPagos(pago);
    EXPECT_EQ(coluna(pago, 1), (Linha{"12,00", "0,00"}));
}

TEST(TransportVoucher, LayoutOnTheMonthList)
{
    Grid ST1;
    entradaDoVale(ST1, meses({"06/2021", "07/2021"}));
    EXPECT_EQ(ST1.colCount(), 11);
    EXPECT_EQ(ST1.rowCells(0)[10], "Dedução");
    EXPECT_EQ(ST1.rowCells(2), (Linha{"07/2021", "0", "0", "0", "0", "0", "0", "0", "0", "0,00", "0"}));
    Grid Svtpago;
    pagosDoVale(Svtpago, ST1);
    EXPECT_EQ(fixture::linhas(Svtpago), (std::vector<Linha>{{"06/2021", "0,00"}, {"07/2021", "0,00"}}));
}

// Leaving the grids rewrites only what reads: a slip stays as typed for the
// sheet to refuse, never becomes another count or amount.
TEST(TransportVoucher, LeavingTheGridsKeepsWhatDoesNotRead)
{
    struct Caso {
        int col;
        const char* digitado;
        const char* fica;
    };
    const Caso casos[] = {
        {1, "2,7", "2"},  {1, "", "0"},       {1, "dez", "dez"}, {1, "99999999999999999999", "99999999999999999999"},
        {7, "-1", "-1"},  {9, "4,5", "4,50"}, {9, "", "0,00"},   {9, "4,5O", "4,5O"},
        {10, "6,5", "6"}, {10, "101", "101"},
    };
    for (const Caso& c : casos) {
        Grid ST1 = entrada({"06/2021"}, "1");
        ST1.setCell(c.col, 1, c.digitado);
        regrasDaEntrada(ST1);
        EXPECT_EQ(ST1.cell(c.col, 1), c.fica) << c.digitado;
    }
    Grid pago = grade({{"Data", "Valor Pago"}, {"06/2021", "1-2"}, {"07/2021", "12"}});
    regrasDosPagos(pago);
    EXPECT_EQ(coluna(pago, 1), (Linha{"1-2", "12,00"}));
}

// Before the sheet is built every typed cell is read through its kind: a
// count of 20 digits once wrapped into a negative count and a sheet in the
// quintillions. Refused, naming the column and month; nothing is written.
TEST(TransportVoucher, TypedCellsAreReadAsTheySay)
{
    struct Caso {
        int col;
        std::string digitado;
        std::string mensagem;
    };
    const Caso casos[] = {
        // Rides: quantities up to 1 000 000.
        {1, "99999999999999999999", "'99999999999999999999' passa do limite de 1.000.000 (Seg de 06/2021)"},
        {8, "1000001", "'1000001' passa do limite de 1.000.000 (Feriado de 06/2021)"},
        {8, "1000000", ""},
        {5, "-2", "'-2' não pode ser negativo (Sex de 06/2021)"},
        {3, "2,2,0", "'2,2,0' não é um número válido (Qua de 06/2021)"},
        // The deduction: a percentage of the pay, up to 100.
        {10, "99999999999999999999", "'99999999999999999999' passa do limite de 100 (Dedução de 06/2021)"},
        {10, "100", ""},
        {10, "6%", ""},
        // The fare: money.
        {9, "4,5O", "'4,5O' não é um número válido (Valor da Passagem de 06/2021)"},
        {9, std::string(40, '9'),
         "'9999999999999999999999999999999999999999' passa do limite de 1.000.000.000.000,00 (Valor da Passagem de "
         "06/2021)"},
    };
    Vale v;
    v.calcula(entrada({"06/2021"}, "2"), meses({"06/2021"}), "01/06/2021", "30/06/2021");
    const std::vector<Linha> antes = fixture::linhas(v.Sprin);
    const int dias = v.Scont.rowCount();
    for (const Caso& c : casos) {
        Grid ST1 = entrada({"06/2021"}, "2");
        ST1.setCell(c.col, 1, c.digitado);
        EXPECT_EQ(recusa([&] { v.calcula(ST1, meses({"06/2021"}), "01/06/2021", "30/06/2021"); }), c.mensagem);
        if (!c.mensagem.empty()) {
            EXPECT_EQ(fixture::linhas(v.Sprin), antes) << c.digitado;
            EXPECT_EQ(v.Scont.rowCount(), dias);
        }
    }
    // What was paid, and a period that ends before it starts (once counted
    // as one day).
    const Grid ST1 = entrada({"06/2021"}, "2");
    EXPECT_EQ(recusa([&] { v.calcula(ST1, meses({"06/2021"}), "01/06/2021", "30/06/2021", nullptr, "dez"); }),
              "'dez' não é um número válido (Valor Pago de 06/2021)");
    EXPECT_EQ(recusa([&] { v.calcula(ST1, meses({"06/2021"}), "30/06/2021", "01/06/2021"); }),
              "A data de demissão (01/06/2021) vem antes do início do período (30/06/2021).");
    EXPECT_EQ(fixture::linhas(v.Sprin), antes);
}
