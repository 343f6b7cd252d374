// The commissions window driven as a user does: the percentage of the
// month's pay and its reflections on the scratch grids, paid reflections
// that stay with their reflection, the switch of mode, the frozen
// reflections and the paid grids' "Repetir".
#include <gtest/gtest.h>

#include "monthly_fixture.h"
#include "premiums/premiumwindows.h"
#include "shell/scratch.h"

using namespace calvora;

class Commissions : public MonthlyClaims {
protected:
    TForm_comissoes& com() { return Form_comissoes(*app); }

    // 5 % of the pay in every month, walked to the reflections.
    void cincoPorCento()
    {
        dispensa({3});
        TForm_comissoes& w = com();
        ASSERT_TRUE(w.visible());
        proximo(w);
        ASSERT_EQ(w.PageControl1.activePageIndex(), 1);
        EXPECT_EQ(w.ST1.rowCells(0), (Linha{"Data", "Porcentagem", "Valor Pago"}));
        digita(w.ST1, 1, 1, "5");
        app->run([&] { w.ST1.userSelect(1, 1); });
        for (int i = 0; i < 30; ++i) click(w.Button4);  // "Repetir 1ª coluna"
        proximo(w);
        ASSERT_EQ(w.PageControl1.activePageIndex(), 2);
    }
    // The row of description d in a reflection grid; -1 when none.
    static int reflexo(const core::Grid& g, const std::string& d)
    {
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(1, r) == d) return r;
        return -1;
    }
};

// 150,00 a month on 3.000,00 and 165,00 on 3.300,00; the reflections are
// the annual means (the window's default), the notice over 36 days.
TEST_F(Commissions, PercentageOfThePay)
{
    cincoPorCento();
    TForm_comissoes& w = com();
    const TFtemp& t = Ftemp(*app);
    EXPECT_EQ(t.Sprin.colCount(), 11);
    EXPECT_EQ(t.Sprin.cell(3, linha(t.Sprin, "03/2021")), "150,00");
    EXPECT_EQ(t.Sprin.cell(3, linha(t.Sprin, "09/2023")), "165,00");
    EXPECT_EQ(soma(t.Sprin, 5), "4.755,00");
    EXPECT_EQ(w.ST1.cell(2, 5), "0,00");  // an empty paid value, formatted when left
    // The entry grid of the reflections is the reflection grid's first
    // three columns, the paid values after them.
    ASSERT_EQ(w.SrfxHE.rowCount(), t.STcom.rowCount());
    EXPECT_EQ(w.SrfxHE.rowCells(0), (Linha{"Data", "Descrição", "Valor", "Valor Pago"}));
    for (int r = 1; r < t.STcom.rowCount(); ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(w.SrfxHE.cell(c, r), t.STcom.cell(c, r));
    EXPECT_EQ(w.SrfxHE.rowCells(1), (Linha{"09/2023", "Aviso Prévio", "190,50", ""}));
}

// A paid value stays with its reflection when the reflections change; the
// paid reflection sheet subtracts it.
TEST_F(Commissions, PaidReflectionsStayWithTheirReflection)
{
    cincoPorCento();
    TForm_comissoes& w = com();
    const int decimo = reflexo(w.SrfxHE, "13o. Salário (12/12)");
    ASSERT_GT(decimo, 0);
    digita(w.SrfxHE, 3, decimo, "100");
    proximo(w);
    const TFtemp& t = Ftemp(*app);
    EXPECT_EQ(t.STvresc.cell(3, decimo), "100,00");
    EXPECT_EQ(t.STvresc.cell(4, decimo), core::ft("r", core::RP(t.STvresc.cell(2, decimo)) - 100));

    // Without the notice every reflection moves up a row, its paid value with it.
    for (int i = 0; i < 3; ++i) anterior(w);
    w.CheckBox4.setChecked(false);
    proximo(w);
    proximo(w);
    EXPECT_EQ(reflexo(w.SrfxHE, "Aviso Prévio"), -1);
    EXPECT_EQ(w.SrfxHE.cell(3, reflexo(w.SrfxHE, "13o. Salário (12/12)")), "100,00");
    EXPECT_EQ(w.SrfxHE.cell(3, decimo), "0,00");
}

// Switching the mode retitles column 1: its values start empty, the paid
// values stay; switching back gives back what was typed under the mode.
TEST_F(Commissions, SwitchOfMode)
{
    cincoPorCento();
    TForm_comissoes& w = com();
    anterior(w);
    digita(w.ST1, 2, 3, "40");
    anterior(w);
    app->run([&] { w.RDigvalor.click(); });
    proximo(w);
    EXPECT_EQ(w.ST1.rowCells(0), (Linha{"Data", "Valor das Comissões", "Valor Pago"}));
    EXPECT_EQ(w.ST1.rowCells(3), (Linha{"05/2021", "", "40,00"}));
    digita(w.ST1, 1, 3, "700");
    proximo(w);
    const TFtemp& t = Ftemp(*app);
    EXPECT_EQ(t.Sprin.colCount(), 9);
    EXPECT_EQ(t.Sprin.rowCells(3)[3], "660,00");

    // Back to the percentage: what was typed under it comes back.
    for (int i = 0; i < 2; ++i) anterior(w);
    app->run([&] { w.Ropcomissao.click(); });
    proximo(w);
    EXPECT_EQ(w.ST1.rowCells(3), (Linha{"05/2021", "5,00", "40,00"}));
}

// With "Gravar modificações" the reflections the user edited stay while
// the sheets are computed again.
TEST_F(Commissions, FrozenReflectionsStay)
{
    cincoPorCento();
    TForm_comissoes& w = com();
    EXPECT_FALSE(w.SrfxHE.takesTyping(2));
    w.Cgravar.setChecked(true);
    ASSERT_TRUE(w.SrfxHE.takesTyping(2));
    digita(w.SrfxHE, 2, 1, "1,00");
    anterior(w);
    digita(w.ST1, 1, 1, "10");
    proximo(w);
    EXPECT_EQ(Ftemp(*app).Sprin.cell(3, 1), "300,00");
    EXPECT_EQ(w.SrfxHE.cell(2, 1), "1,00");
}

// A paid-value grid's "Repetir" copies from its own keys' row, whatever
// row another grid of the window has selected; the last page formats every
// grid and passes on.
TEST_F(Commissions, RepeatFromTheKeysRowOfItsGrid)
{
    cincoPorCento();
    TForm_comissoes& w = com();
    proximo(w);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 3);
    digita(w.SdsrPago, 1, 5, "8");
    app->run([&] {
        w.SdsrPago.userSelect(1, 5);
        w.ST1.userSelect(1, 2);  // a row selected in another grid
    });
    const core::Grid st1 = w.ST1;
    click(w.Button3);
    EXPECT_EQ(w.SdsrPago.cell(1, 6), "8,00");
    EXPECT_TRUE(w.ST1.sameCells(st1));
    EXPECT_EQ(w.SdsrPago.row(), 6);
    // Shown again, the keys are where they were.
    w.hide();
    app->run([&] { w.show(); });
    click(w.Button3);
    EXPECT_EQ(w.SdsrPago.cell(1, 7), "8,00");
    proximo(w);
    digita(w.SreflxHEPagas, 1, 1, "");
    proximo(w);
    proximo(w);
    EXPECT_EQ(w.SreflxHEPagas.cell(1, 1), "0,00");
    EXPECT_TRUE(app->window("FFim").visible());
}

// Column 1 reads as its mode says: a percentage up to 1 000 % (1500 is a
// slip there), an amount when the commissions are typed. What was paid is
// money; a slip stays as typed and is refused naming the column and month.
TEST_F(Commissions, ColumnOneReadsAsItsMode)
{
    cincoPorCento();
    TForm_comissoes& w = com();
    anterior(w);
    const std::vector<Linha> folha = fixture::linhas(Ftemp(*app).Sprin);
    digita(w.ST1, 1, 1, "1500");
    EXPECT_EQ(w.ST1.cell(1, 1), "1500");
    EXPECT_EQ(mensagemDoProximo(w), "'1500' passa do limite de 1.000 (Porcentagem de 03/2021)");
    digita(w.ST1, 1, 1, "5");
    digita(w.ST1, 2, 1, "dez");
    EXPECT_EQ(mensagemDoProximo(w), "'dez' não é um número válido (Valor Pago de 03/2021)");
    EXPECT_EQ(w.PageControl1.activePageIndex(), 1);
    EXPECT_EQ(fixture::linhas(Ftemp(*app).Sprin), folha);
    digita(w.ST1, 2, 1, "");

    anterior(w);
    app->run([&] { w.RDigvalor.click(); });
    proximo(w);
    digita(w.ST1, 1, 1, "1500");
    EXPECT_EQ(w.ST1.cell(1, 1), "1.500,00");
    EXPECT_EQ(mensagemDoProximo(w), "");
    EXPECT_EQ(Ftemp(*app).Sprin.cell(3, 1), "1.500,00");
}

// With no reflection asked for, the reflection grid holds only its titles:
// nothing there to read, and the page passes.
TEST_F(Commissions, NoReflectionNothingToRefuse)
{
    dispensa({3});
    TForm_comissoes& w = com();
    for (forms::CheckBox* c : {&w.CheckBox1, &w.Chferias, &w.CheckBox4}) c->setChecked(false);
    proximo(w);
    proximo(w);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 2);
    EXPECT_EQ(w.SrfxHE.rowCount(), 1);
    EXPECT_EQ(mensagemDoProximo(w), "");
    EXPECT_EQ(w.PageControl1.activePageIndex(), 3);
}
