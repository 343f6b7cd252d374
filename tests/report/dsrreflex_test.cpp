// The finalisation window's weekly-rest reflex grids as the claims call
// them: the case window's dates and day grid, the case's correction table.
#include <gtest/gtest.h>

#include <string>

#include "core/date.h"
#include "core/numtext.h"
#include "report/reportwindows.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/legaltables.h"

using namespace calvora;

// Each test starts from the case SetUp builds: admission 15/03/2024, dismissal 10/06/2024, update
// date 01/07/2024, and 260,00 owed in April only.
class DsrReflex : public AppFixture {
protected:
    // Admission 15/03/2024, dismissal 10/06/2024, the Sundays rest days.
    void SetUp() override
    {
        AppFixture::SetUp();
        start();
        TFormEV& ev = FormEV(*app);
        ev.dtadmissao.setText("15/03/2024");
        ev.dtademissao.setText("10/06/2024");
        // The limitation date is left as its blank mask, so the first span starts at admission,
        // 15/03/2024, as the first test expects.
        ev.dtapresc.setText("__/__/____");
        ev.dtaatual.setText("01/07/2024");
        ev.Rsemcor.setChecked(true);
        ev.ST1.setRowCount(5);
        const core::Date de = core::StrToDate("01/03/2024");
        const core::Date ate = core::StrToDate("30/06/2024");
        // 01/03 to 30/06 is 121 days apart, so 122 dated rows plus the header row make 123.
        ev.Sdsr.setRowCount((ate - de) + 2);
        int r = 1;
        for (core::Date d = de; d <= ate; d = d.addDays(1), ++r) {
            ev.Sdsr.setCell(0, r, core::DateToStr(d));
            // Only days whose dayOfWeek() is 1 are marked "Sim", the rest days; every other day is
            // "Não".
            ev.Sdsr.setCell(4, r, d.dayOfWeek() == 1 ? "Sim" : "Não");
        }
        const char* meses[] = {"03/2024", "04/2024", "05/2024", "06/2024"};
        for (int m = 1; m <= 4; ++m) valores.setCell(0, m, meses[m - 1]);
        // Column 7, row 2 is April's amount. The grid reads 26 working and 4 rest days for it, so
        // its reflex is 260,00 x 4 / 26 = 40,00.
        valores.setCell(7, 2, "260,00");
    }

    // grade starts at 2x2; the calls resize it, which the row and column checks rely on.
    core::Grid valores{9, 5}, pagos{2, 5}, grade{2, 2};
};

TEST_F(DsrReflex, SpansDaysAndCorrectionOfTheCase)
{
    app->run([&] { FFim(*app).DSRcalx(valores, grade, pagos, false, 7, "Horas Extras"); });
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    // The header plus one span for each month, March to June.
    ASSERT_EQ(grade.rowCount(), 5);
    EXPECT_EQ(grade.cell(0, 1), "15/03/2024");
    EXPECT_EQ(grade.cell(1, 4), "10/06/2024");
    EXPECT_EQ(grade.cell(3, 2), "26");
    EXPECT_EQ(grade.cell(4, 2), "4");
    EXPECT_EQ(grade.cell(5, 2), "40,00");
    // The factor runs from April to the update date SetUp typed, and column 9 is 40,00 times it.
    const std::string fator = core::ft("i", Form12(*app).dvein("04/2024", "01/07/2024"));
    EXPECT_EQ(grade.cell(8, 2), fator);
    EXPECT_EQ(grade.cell(9, 2), core::ft("r", 40 * core::RP(fator)));
}

TEST_F(DsrReflex, TheLimitationStartsTheFirstSpan)
{
    FormEV(*app).dtapresc.setText("02/04/2024");
    FormEV(*app).ST1.setRowCount(4);
    app->run([&] { FFim(*app).DSRcal2(valores, grade, pagos, 7, "Comissões", true); });
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    EXPECT_EQ(grade.rowCount(), 4);
    EXPECT_EQ(grade.cell(0, 1), "02/04/2024");
    EXPECT_EQ(grade.cell(1, 1), "30/04/2024");
    EXPECT_EQ(grade.cell(0, 2), "01/05/2024");
    EXPECT_EQ(grade.cell(6, 1), "0,00");

    grade.setColCount(11);
    app->run([&] { FFim(*app).DSRcal(valores, grade, 7, "Equiparação Salarial"); });
    EXPECT_EQ(grade.colCount(), 11);
    EXPECT_EQ(grade.cell(6, 0), "Correção");
}

TEST_F(DsrReflex, AnAdmissionDateThatDoesNotReadIsReported)
{
    FormEV(*app).dtadmissao.setText("15/13/2024");
    grade.setCell(0, 1, "anterior");
    app->run([&] { FFim(*app).DSRcalx(valores, grade, pagos, false, 7, ""); });
    EXPECT_EQ(dialogs.shown.size(), 1u);
    // The unreadable month 13 stops the call after one dialog, so the marker cell keeps its old
    // value.
    EXPECT_EQ(grade.cell(0, 1), "anterior");
}
