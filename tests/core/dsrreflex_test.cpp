// The weekly-rest reflex grids on plain grids: the months' spans, the
// working and rest days of the day grid, the reflex, paid value, total,
// correction and result, and the three members' differences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/date.h"
#include "core/dsrreflex.h"
#include "core/errors.h"
#include "core/grid.h"
#include "core/gridops.h"

namespace {

using Linha = std::vector<std::string>;

// A day grid from ini to fim with the Sundays marked as rest days.
core::Grid domingos(const std::string& ini, const std::string& fim)
{
    const core::Date de = core::StrToDate(ini);
    const core::Date ate = core::StrToDate(fim);
    core::Grid g(6, (ate - de) + 2);
    int r = 1;
    for (core::Date d = de; d <= ate; d = d.addDays(1), ++r) {
        g.setCell(0, r, core::DateToStr(d));
        g.setCell(4, r, d.dayOfWeek() == 1 ? "Sim" : "Não");
    }
    return g;
}

class Reflexo : public ::testing::Test {
protected:
    // The case from 15/03/2024 to 10/06/2024: 4 months.
    void SetUp() override { caso("15/03/2024", "10/06/2024", {"03/2024", "04/2024", "05/2024", "06/2024"}); }

    void caso(const std::string& ini, const std::string& fim, const std::vector<std::string>& meses)
    {
        dias = domingos(ini, fim);
        c.linhas = static_cast<int>(meses.size()) + 1;
        c.inicio = core::StrToDate(ini);
        c.demissao = fim;
        c.diasUteis = [this](const std::string& a, const std::string& b, int& dsr) {
            return core::DifDateUtilsd(dias, a, b, dsr);
        };
        c.correcao = [this](const std::string& mes) -> long double {
            pedidos.push_back(mes);
            return mes == "Férias" ? 0 : 1.5L;
        };
        valores = core::Grid(9, c.linhas);
        pagos = core::Grid(2, c.linhas);
        for (int r = 1; r < c.linhas; ++r) valores.setCell(0, r, meses[r - 1]);
    }

    core::Grid dias;
    core::CasoDSR c;
    core::Grid valores, pagos;
    core::Grid grade{3, 3};
    std::vector<std::string> pedidos;
};

}  // namespace

TEST_F(Reflexo, OneRowPerMonthFromTheStartToDismissal)
{
    valores.setCell(7, 2, "260,00");
    core::DSRcalx(valores, grade, pagos, false, 7, c);
    ASSERT_EQ(grade.rowCount(), 5);
    ASSERT_EQ(grade.colCount(), 13);
    EXPECT_EQ(grade.rowCells(0),
              (Linha{"Data inicial", "Data final", "Valor", "Dias úteis", "DSR", "Valor Reflexo", "Valor Pago", "Total",
                     "Correção", "Resultado", "FGTS", "Valor Tributável ao INSS", "Valor Tributável IRRF"}));
    const char* spans[][2] = {{"15/03/2024", "31/03/2024"},
                              {"01/04/2024", "30/04/2024"},
                              {"01/05/2024", "31/05/2024"},
                              {"01/06/2024", "10/06/2024"}};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(grade.cell(0, r), spans[r - 1][0]);
        EXPECT_EQ(grade.cell(1, r), spans[r - 1][1]);
    }
    // April 2024: four Sundays; 260,00 / 26 x 4.
    EXPECT_EQ(grade.rowCells(2), (Linha{"01/04/2024", "30/04/2024", "260,00", "26", "4", "40,00", "", "40,00",
                                        "1,500000000", "60,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(grade.cell(3, 1), "14");  // 15 to 31/03: 17 days, Sundays 17, 24 and 31
    EXPECT_EQ(grade.cell(4, 1), "3");
    EXPECT_EQ(grade.cell(5, 1), "0,00");
    EXPECT_EQ(pedidos, (std::vector<std::string>{"03/2024", "04/2024", "05/2024", "06/2024"}));
}

TEST_F(Reflexo, ASingleMonthRunsFromTheStartToDismissal)
{
    caso("05/02/2024", "20/02/2024", {"02/2024"});
    core::DSRcalx(valores, grade, pagos, false, 7, c);
    ASSERT_EQ(grade.rowCount(), 2);
    EXPECT_EQ(grade.cell(0, 1), "05/02/2024");
    EXPECT_EQ(grade.cell(1, 1), "20/02/2024");
    EXPECT_EQ(grade.cell(3, 1), "14");
    EXPECT_EQ(grade.cell(4, 1), "2");
}

TEST_F(Reflexo, AStartAtTheMonthsEndStillEndsEachMonthOnItsLastDay)
{
    caso("31/01/2024", "15/03/2024", {"01/2024", "02/2024", "03/2024"});
    core::DSRcalx(valores, grade, pagos, false, 7, c);
    EXPECT_EQ(grade.cell(1, 1), "31/01/2024");
    EXPECT_EQ(grade.cell(0, 2), "01/02/2024");
    EXPECT_EQ(grade.cell(1, 2), "29/02/2024");
}

TEST_F(Reflexo, NegativeTotalsAndPaidValues)
{
    valores.setCell(7, 2, "260,00");
    pagos.setCell(1, 2, "50");
    core::DSRcalx(valores, grade, pagos, false, 7, c);
    EXPECT_EQ(grade.cell(6, 2), "50,00");  // written as money
    EXPECT_EQ(grade.cell(7, 2), "-10,00");
    EXPECT_EQ(grade.cell(9, 2), "-15,00");
    core::DSRcalx(valores, grade, pagos, true, 7, c);
    EXPECT_EQ(grade.cell(7, 2), "0,00");
    EXPECT_EQ(grade.cell(9, 2), "0,00");
    // The twin writes the paid value as money; its parameters come in another order.
    core::DSRcal2(valores, grade, pagos, 7, false, c);
    EXPECT_EQ(grade.cell(6, 2), "50,00");
    EXPECT_EQ(grade.cell(7, 2), "-10,00");
}

// A month the claim excluded as vacation shows what it is and owes
// nothing, beside its own month's correction; a month without working days
// gives no reflex rather than a division by zero.
TEST_F(Reflexo, VacationMonthsAndMonthsWithoutWorkingDays)
{
    valores.setCell(0, 2, "Férias");
    valores.setCell(5, 2, "260,00");
    pagos.setCell(1, 2, "10,00");
    // Every day of May a rest day.
    for (int r = 1; r < dias.rowCount(); ++r)
        if (dias.cell(0, r).substr(3) == "05/2024") dias.setCell(4, r, "Sim");
    valores.setCell(5, 3, "100,00");
    core::DSRcalx(valores, grade, pagos, false, 5, c);
    EXPECT_EQ(grade.rowCells(2), (Linha{"01/04/2024", "30/04/2024", "Férias", "26", "4", "0,00", "10,00", "0,00",
                                        "1,500000000", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(pedidos[1], "04/2024");
    EXPECT_EQ(grade.rowCells(3)[3], "0");
    EXPECT_EQ(grade.rowCells(3)[4], "31");
    EXPECT_EQ(grade.rowCells(3)[5], "0");  // no division by zero
}

// Each month's value is found by its month: reflection rows merged into
// the sheet below a month, and its totals row, change no month's figures;
// a month the sheet lacks reads as nothing, not as its neighbour.
TEST_F(Reflexo, MonthsAreFoundByTheirMonthNotByTheirRow)
{
    for (int r = 1; r <= 4; ++r) valores.setCell(7, r, std::to_string(100 * r) + ",00");
    pagos.setCell(1, 3, "5,00");
    core::DSRcalx(valores, grade, pagos, false, 7, c);
    const core::Grid semJuntar = grade;

    // The paid values by their month as well: a paid grid with a month
    // more before them gives each month its own.
    core::Grid pagosComMesAntes(2, c.linhas + 1);
    const char* mesesPagos[] = {"02/2024", "03/2024", "04/2024", "05/2024", "06/2024"};
    for (int r = 1; r <= c.linhas; ++r) {
        pagosComMesAntes.setCell(0, r, mesesPagos[r - 1]);
        pagosComMesAntes.setCell(1, r, r == 1 ? "777,00" : pagos.cell(1, r - 1));
    }
    core::Grid comPagosDeOutroMes(13, 2);
    core::DSRcalx(valores, comPagosDeOutroMes, pagosComMesAntes, false, 7, c);
    for (int r = 0; r < grade.rowCount(); ++r) EXPECT_EQ(comPagosDeOutroMes.rowCells(r), grade.rowCells(r)) << r;

    core::Grid juntada = valores;
    core::Insrow(juntada, 2);
    juntada.setCell(0, 2, "03/2024(Aviso Prévio)");
    juntada.setCell(7, 2, "999,00");
    core::Insrow(juntada, 4);
    juntada.setCell(0, 4, "04/2024(13o. Salário (2/12))");
    juntada.setCell(7, 4, "888,00");
    juntada.setRowCount(juntada.rowCount() + 1);
    juntada.setCell(0, juntada.rowCount() - 1, "<b>Total</b>");
    for (auto membro : {0, 1, 2}) {
        core::Grid a(13, 2), b(13, 2);
        pedidos.clear();
        if (membro == 0) {
            core::DSRcalx(valores, a, pagos, false, 7, c);
            core::DSRcalx(juntada, b, pagos, false, 7, c);
        } else if (membro == 1) {
            core::DSRcal2(valores, a, pagos, 7, false, c);
            core::DSRcal2(juntada, b, pagos, 7, false, c);
        } else {
            core::DSRcal(valores, a, 7, c);
            core::DSRcal(juntada, b, 7, c);
        }
        for (int r = 0; r < a.rowCount(); ++r) EXPECT_EQ(b.rowCells(r), a.rowCells(r)) << membro << " " << r;
    }
    EXPECT_EQ(grade.cell(2, 4), "400,00");

    // A sheet whose third month is another month (July) gives May nothing,
    // and June, which it lacks, nothing either.
    core::Grid curta = valores;
    curta.setRowCount(4);
    curta.setCell(0, 3, "07/2024");
    core::DSRcalx(curta, grade, pagos, false, 7, c);
    EXPECT_EQ(grade.cell(2, 2), "200,00");
    EXPECT_EQ(grade.cell(2, 3), "");
    EXPECT_EQ(grade.cell(5, 3), "0,00");
    EXPECT_EQ(grade.cell(2, 4), "");
    EXPECT_EQ(grade.cell(8, 4), "1,500000000");  // the month's own correction
}

TEST_F(Reflexo, TheVariantWithoutPaidValueFillsOnlyMonthsItHolds)
{
    grade = core::Grid(11, 5);
    for (int r = 1; r <= 4; ++r) grade.setCell(10, r, "antigo");
    valores.setCell(0, 2, "Férias");
    valores.setCell(3, 1, "170,00");
    core::DSRcal(valores, grade, 3, c);
    EXPECT_EQ(grade.colCount(), 11);
    EXPECT_EQ(grade.rowCells(0), (Linha{"Data inicial", "Data final", "Valor", "Dias úteis", "DSR", "Valor Reflexo",
                                        "Correção", "Resultado", "FGTS", "Valor Tributável ao INSS",
                                        "Valor Tributável IRRF"}));
    EXPECT_EQ(grade.rowCells(1), (Linha{"15/03/2024", "31/03/2024", "170,00", "14", "3", "36,43", "1,500000000",
                                        "54,65", "0,00", "0,00", "0,00"}));
    // "Férias" holds no month: only its span; its last column is not cleared.
    EXPECT_EQ(grade.rowCells(2), (Linha{"01/04/2024", "30/04/2024", "", "", "", "", "", "", "", "", "antigo"}));
    // The column count is the grid's own.
    grade.setColCount(13);
    core::DSRcal(valores, grade, 3, c);
    EXPECT_EQ(grade.colCount(), 13);
}

// The counter indexed once counts every span as DifDateUtilsd does: a day
// missing from the grid is a working day, a repeated day counts by its first
// row, the mark is trimmed, a span that ends before it starts leaves dsr.
TEST(RestDays, CountedOnceIndexedAsDifDateUtilsdCounts)
{
    core::Grid g = domingos("01/02/2024", "31/03/2024");
    g.setCell(4, 3, " Sim ");  // 03/02
    g.setCell(0, 10, "");      // 10/02 is missing
    g.setCell(0, 12, "11/02/2024");  // a second 11/02 (a Sunday), not a rest day
    g.setCell(4, 12, "Não");
    g.setCell(0, 40, "1/3/2024");  // not the day text: 10/03 is missing
    const core::DiasDoCaso dias(g);
    const char* spans[][2] = {{"01/02/2024", "29/02/2024"}, {"10/02/2024", "12/02/2024"}, {"28/01/2024", "05/02/2024"},
                              {"09/03/2024", "15/04/2024"}, {"15/02/2024", "15/02/2024"}, {"20/02/2024", "19/02/2024"}};
    for (const auto& s : spans) {
        int esperado = -7, obtido = -7;
        const int u1 = core::DifDateUtilsd(g, s[0], s[1], esperado);
        const int u2 = dias.uteis(s[0], s[1], obtido);
        EXPECT_EQ(u2, u1) << s[0] << " " << s[1];
        EXPECT_EQ(obtido, esperado) << s[0] << " " << s[1];
    }
    int dsr = 0;
    EXPECT_EQ(dias.uteis("01/02/2024", "29/02/2024", dsr), 24);
    EXPECT_EQ(dsr, 5);  // 03/02 and the Sundays 04, 11, 18 and 25/02
    EXPECT_THROW(dias.uteis("30/02/2024", "01/03/2024", dsr), core::ConvertError);
}

TEST_F(Reflexo, AValueRowThatDoesNotReadLeavesTheOldGrid)
{
    grade.setCell(0, 1, "anterior");
    valores.setCell(0, 3, "");  // no month: its correction cannot be looked up
    c.correcao = [](const std::string& mes) -> long double {
        if (mes.empty()) throw core::ConvertError("''01/'' is not a valid date");
        return 1;
    };
    EXPECT_THROW(core::DSRcalx(valores, grade, pagos, false, 7, c), core::ConvertError);
    EXPECT_EQ(grade.cell(0, 1), "anterior");
    EXPECT_EQ(grade.rowCount(), 3);
}
