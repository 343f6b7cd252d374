// The transport voucher window driven as a user does: the hand-checked
// month with a holiday, the whole-number entry rules, the copy-down buttons
// and typed values that follow their month when the dates change.
#include <gtest/gtest.h>

#include "monthly_fixture.h"
#include "premiums/transportvoucher.h"
#include "shell/holidays.h"

using namespace calvora;

class TransportVoucher : public MonthlyClaims {
protected:
    TForm_ValeT& vale() { return Form_ValeT(*app); }

    // 4 rides Monday to Friday in month row r, fare 4,40, 6 %.
    void conducoes(int r)
    {
        TForm_ValeT& w = vale();
        for (int c = 1; c <= 5; ++c) digita(w.ST1, c, r, "4");
        digita(w.ST1, 9, r, "4,4");
        digita(w.ST1, 10, r, "6");
    }
};

// Hand-checked: 09/2023 with 07/09 a holiday has 20 working days, 80 rides
// at 4,40; 6 % of 3.300,00 deducted.
TEST_F(TransportVoucher, MonthWithAHoliday)
{
    start();
    Form8(*app).CheckBox12.setChecked(true);  // 07/09
    caso::semJustaCausa(*app, {9});
    TForm_ValeT& w = vale();
    ASSERT_TRUE(w.visible());
    EXPECT_EQ(w.PageControl1.activePageIndex(), 0);
    // The wizard laid the grids out on the month list.
    ASSERT_EQ(w.ST1.rowCount(), 32);
    EXPECT_EQ(w.ST1.rowCells(0), (Linha{"Data", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom", "Feriado",
                                        "Valor da Passagem", "Dedução"}));
    EXPECT_EQ(w.ST1.rowCells(1), (Linha{"03/2021", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    conducoes(31);
    w.Czerado.setChecked(true);
    proximo(w);
    EXPECT_FALSE(w.Czerado.checked());
    ASSERT_EQ(w.PageControl1.activePageIndex(), 1);
    EXPECT_EQ(w.Svtpago.rowCells(31), (Linha{"09/2023", "0,00"}));
    proximo(w);
    EXPECT_EQ(w.Sprin.rowCells(31),
              (Linha{"09/2023", "4,40", "80", "352,00", "198,00", "154,00", "0,00", "154,00", "", "", ""}));
    EXPECT_EQ(w.Sprin.rowCells(1), (Linha{"03/2021", "0,00", "0", "0,00", "0,00", "0,00", "0,00", "0,00", "", "", ""}));
    EXPECT_EQ(w.Scont.rowCount(), 945);  // 944 days
    EXPECT_TRUE(app->window("FFim").visible());
}

// Counts and deductions are whole numbers; "Repetir Linha" copies a month's
// row into the next one, "Repetir" the paid value.
TEST_F(TransportVoucher, EntryRulesAndCopyDown)
{
    start();
    caso::semJustaCausa(*app, {9});
    TForm_ValeT& w = vale();
    digita(w.ST1, 1, 1, "2,7");
    digita(w.ST1, 10, 1, "6,5");
    digita(w.ST1, 9, 1, "");
    EXPECT_EQ(w.ST1.rowCells(1), (Linha{"03/2021", "2", "0", "0", "0", "0", "0", "0", "0", "0,00", "6"}));
    app->run([&] { w.ST1.userSelect(1, 1); });
    click(w.Button4);
    EXPECT_EQ(w.ST1.rowCells(2), (Linha{"04/2021", "2", "0", "0", "0", "0", "0", "0", "0", "0,00", "6"}));
    EXPECT_EQ(w.ST1.row(), 2);

    proximo(w);
    digita(w.Svtpago, 1, 1, "10");
    digita(w.Svtpago, 1, 2, "");
    EXPECT_EQ(w.Svtpago.cell(1, 1), "10,00");
    EXPECT_EQ(w.Svtpago.cell(1, 2), "0");
    app->run([&] { w.Svtpago.userSelect(1, 1); });
    click(w.Button5);
    EXPECT_EQ(w.Svtpago.cell(1, 2), "10,00");
}

// Rides, fares, deductions and paid values follow their month when the
// months of the contract change.
TEST_F(TransportVoucher, TypedValuesFollowTheirMonth)
{
    dispensa({9});
    TForm_ValeT& w = vale();
    ASSERT_TRUE(w.visible());
    const int r = linha(w.ST1, "05/2022");
    conducoes(r);
    proximo(w);
    digita(w.Svtpago, 1, r, "25");
    proximo(w);

    novaAdmissao("01/01/2021");
    proximo(Form_Ferias(*app));
    ASSERT_TRUE(w.visible());
    EXPECT_EQ(w.ST1.rowCells(r + 2), (Linha{"05/2022", "4", "4", "4", "4", "4", "0", "0", "0", "4,40", "6"}));
    EXPECT_EQ(w.ST1.rowCells(r), (Linha{"03/2022", "0", "0", "0", "0", "0", "0", "0", "0", "0,00", "0"}));
    EXPECT_EQ(w.ST1.rowCells(1), (Linha{"01/2021", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(w.Svtpago.cell(1, r + 2), "25,00");
}
