/*
 * Tests how novaszerar builds the result grid Sprin of a user-defined item from its typed rows in
 * ST1, a month list and the mode picked on its radio buttons and check boxes. SetUp gives every
 * test the same FormEV contract from 10/01/2024 to 29/02/2024, a day grid with Sundays marked
 * "Sim", and two months of typed values. Each test checks its mode's buttons and then calls
 * build(), which must raise no dialog. The tests then read Sprin's headers and computed cells.
 */
#include <gtest/gtest.h>

#include "core/date.h"
#include "core/numtext.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/legaltables.h"

using namespace calvora;

namespace {

// A user-defined item's own windows, enough for its result grid.
class Item : public forms::Form {
public:
    Item() : forms::Form("Item") {}
    forms::StringGrid Sprin{*this, "Sprin"};
    // A header row plus the two months typed in SetUp: month, typed value, paid value.
    forms::StringGrid ST1{*this, "ST1", nullptr, 3, 3};
    forms::StringGrid Opcao{*this, "Opcao", nullptr, 2, 3};
    forms::RadioButton Rmultidsrs{*this, "Rmultidsrs"};
    forms::RadioButton Rmulti{*this, "Rmulti"};
    forms::RadioButton Ropcomissao{*this, "Ropcomissao"};
    forms::RadioButton RDigvalor{*this, "RDigvalor"};
    forms::CheckBox Chop1{*this, "Chop1"};
    forms::CheckBox Czerar{*this, "Czerar"};
};

}  // namespace

class ResultGrid : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        start();
        TFormEV& ev = FormEV(*app);
        ev.dtadmissao.setText("10/01/2024");
        ev.dtademissao.setText("29/02/2024");
        ev.dtapresc.setText("  /  /    ");
        ev.dtaatual.setText("01/03/2024");
        ev.REPnao.setChecked(true);
        ev.Rsemcor.setChecked(true);
        // The day grid marks the Sundays as rest days.
        ev.Sdsr.setRowCount(52);
        // Row 0 is the header, so the 51 days from 10/01 to 29/02 (22 in January, 29 in February)
        // fill rows 1 to 51 of the 52 set above.
        int r = 1;
        for (core::Date d = core::StrToDate("10/01/2024"); d <= core::StrToDate("29/02/2024"); d = d.addDays(1), ++r) {
            ev.Sdsr.setCell(0, r, core::DateToStr(d));
            ev.Sdsr.setCell(4, r, d.dayOfWeek() == 1 ? "Sim" : "Não");
        }
        item.ST1.setCell(0, 1, "01/2024");
        item.ST1.setCell(1, 1, "10,00");
        item.ST1.setCell(2, 1, "100,00");
        item.ST1.setCell(0, 2, "02/2024");
        item.ST1.setCell(1, 2, "10,00");
        // the paid value of 02/2024 is left empty: it becomes "0"
        months.setCell(0, 1, "01/2024");
        months.setCell(1, 1, "2.000,00");
        months.setCell(0, 2, "02/2024");
        months.setCell(1, 2, "2.000,00");
    }
    void build()
    {
        app->run([&] {
            Ftd(*app).novaszerar(item.Sprin, item.ST1, item.Opcao, months, item.Rmultidsrs, item.Rmulti,
                                  item.Ropcomissao, item.RDigvalor, item.Chop1, item.Czerar);
        });
        // texts()[0] is read only when the assertion fails, so a dialog is there to read.
        ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    }
    Item item;
    // The month list whose salary column the percentage mode takes as its base.
    core::Grid months{3, 3};
};

TEST_F(ResultGrid, DayModesCountTheDaysOfEachMonthWithinTheContract)
{
    item.Rmultidsrs.setChecked(true);
    item.Czerar.setChecked(true);
    build();
    const core::Grid& g = item.Sprin;
    ASSERT_EQ(g.colCount(), 11);
    EXPECT_EQ(g.cell(2, 0), "DSRs");
    EXPECT_EQ(g.cell(6, 0), "Índice de correção");
    EXPECT_EQ(g.cell(10, 0), "Valor tributável ao IRRF");
    EXPECT_EQ(g.cell(2, 1), "3");      // Sundays 14, 21 and 28/01, from the admission on
    EXPECT_EQ(g.cell(3, 1), "30,00");  // 10,00 x 3
    EXPECT_EQ(g.cell(5, 1), "0,00");   // 30,00 - 100,00, negatives zeroed
    EXPECT_EQ(g.cell(2, 2), "4");
    EXPECT_EQ(g.cell(4, 2), "0,00");   // an empty paid value reads 0, shown as money
    EXPECT_EQ(g.cell(5, 2), "40,00");
    // The factor comes from dvein between the month and the update date 01/03/2024, so column 7 is
    // 40,00 corrected by it.
    const std::string factor = core::ft("i", Form12(*app).dvein("02/2024", "01/03/2024"));
    EXPECT_EQ(g.cell(6, 2), factor);
    EXPECT_EQ(g.cell(7, 2), core::ft("r", 40 * core::RP(factor)));
    EXPECT_EQ(g.cell(8, 2), "0,00");

    // Czerar stays checked. With Rmulti, February counts 29 days less its 4 Sundays, giving 25.
    item.Rmulti.setChecked(true);
    build();
    EXPECT_EQ(g.cell(2, 0), "Dias Úteis");
    EXPECT_EQ(g.cell(2, 1), "19");  // the 22 days from 10/01 less the 3 rest days
    EXPECT_EQ(g.cell(2, 2), "25");
}

TEST_F(ResultGrid, PercentageAndTypedValueModes)
{
    // The typed 10,00 is read as a percentage of the 2.000,00 salary: 200,00 less the 100,00 paid
    // leaves 100,00.
    item.Ropcomissao.setChecked(true);
    build();
    const core::Grid& g = item.Sprin;
    EXPECT_EQ(g.colCount(), 11);
    EXPECT_EQ(g.cell(3, 0), "Valor");
    EXPECT_EQ(g.cell(1, 1), "2.000,00");  // the month list's salary
    EXPECT_EQ(g.cell(3, 1), "200,00");    // 10 % of it
    EXPECT_EQ(g.cell(5, 1), "100,00");

    // The typed 10,00 is taken as the value itself. Two columns fewer are built, and 10,00 less
    // 100,00 stays negative.
    item.RDigvalor.setChecked(true);
    build();
    EXPECT_EQ(g.colCount(), 9);
    EXPECT_EQ(g.cell(3, 0), "Total");
    EXPECT_EQ(g.cell(3, 1), "-90,00");  // no zeroing asked
    EXPECT_EQ(g.cell(4, 0), "Índice de correção");
}
