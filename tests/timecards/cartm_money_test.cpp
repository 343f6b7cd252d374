// The card's money through the window: March 2024 by hand at 2.200,00 a
// month and divisor 220, plain and joined; a divisor missing; the
// reflection sheets, whose paid values follow their rows; and the reflexes
// of the differences only.
#include <gtest/gtest.h>

#include <map>

#include "core/numtext.h"
#include "report/reportwindows.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"
#include "timecards/card_walk.h"

using namespace calvora;
using V = std::vector<std::string>;

class CardMoney : public CardWalk {
protected:
    // March by hand, walked to page p (the day reflections). Its figures
    // were checked with only the premium of the overtime claimed. Hours
    // reflect into the notice only when it is paid in lieu (CLT art. 487
    // § 5): the tests of the notice's row pay it so.
    void marco(bool juntar, int p = 10, bool indenizado = false)
    {
        caso("01/03/2024", "31/03/2024", indenizado);
        horasExtras().Ccaa.setChecked(true);
        paraOCartao(juntar);
        ateOCartao(cartao().REIFS);
        marcoAMao();
        ate(p);
        ASSERT_EQ(pagina(), p);
        ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    }
    int linhaDe(const core::Grid& g, const std::string& descricao)
    {
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(1, r) == descricao) return r;
        return -1;
    }
    // The sum of column col of the data rows, as money.
    static std::string soma(const core::Grid& g, int col)
    {
        long double s = 0;
        for (int r = 1; r < g.rowCount(); ++r) s += core::RP(g.cell(col, r));
        return core::ft("r", s);
    }
};

TEST_F(CardMoney, MarchByHandPaysItsOvertime)
{
    marco(false, 10, true);
    const TFtemp& t = temp();
    EXPECT_EQ(t.Srechn.rowCells(0),
              (V{"Data", "Salário", "Divisor", "Salário Hora Normal", "Total HE", "Valor Horas Extras", "Valor Pago",
                 "Diferença", "Correção", "Resultado", "FGTS", "Valor Tributável ao INSS", "Valor Tributável IRRF"}));
    EXPECT_EQ(t.Srechn.rowCells(1), (V{"03/2024", "2.200,00", "220", "10,00", "7,75", "77,50", "0,00", "77,50",
                                       t.SSalInd.cell(2, 1), "77,50", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(t.Srechnt.cell(3, 0), "Salário Hora Noturno");
    EXPECT_EQ(t.Srechnt.cell(4, 1), "0,35");
    EXPECT_EQ(t.Srechnt.cell(5, 1), "3,50");
    // The weekly rest reflects the value.
    EXPECT_EQ(t.SHEnsalDSR.cell(2, 1), "77,50");
    EXPECT_EQ(t.SHEnsalDSRn.cell(2, 1), "3,50");
    // The reflections: the notice averages the month it is in, with the
    // weekly-rest reflex of work from 20/03/2023 in hours (OJ 394 SDI-1 as
    // restated by the TST's binding thesis of that day): 77,50 / 26 x 5 =
    // 14,90, 1,49 hours, so 9,24 hours, 92,40 (7,75 and 77,50 before).
    EXPECT_EQ(t.SHEnsalDSR.cell(5, 1), "14,90");
    const core::Grid& r = cartao().SHreflxs;
    const int aviso = linhaDe(r, "Aviso Prévio");
    ASSERT_EQ(aviso, 1);
    EXPECT_EQ(r.rowCells(aviso)[2], "9,24");
    EXPECT_EQ(r.rowCells(aviso)[3], "10,00");
    EXPECT_EQ(r.rowCells(aviso)[4], "92,40");
    EXPECT_EQ(cartao().PB.position(), 0);
}

TEST_F(CardMoney, JoinedOvertimeIsAllDayOvertime)
{
    marco(true);
    EXPECT_EQ(temp().Srechn.cell(4, 1), "8,09");
    EXPECT_EQ(temp().Srechn.cell(5, 1), "80,90");
    EXPECT_EQ(temp().Srechnt.cell(4, 1), "0,00");
    EXPECT_EQ(temp().Srechnt.cell(5, 1), "0,00");
}

TEST_F(CardMoney, AMissingDivisorStopsTheComputationBeforeItWritesAnything)
{
    marco(false, 9);
    TF_CartM& c = cartao();
    c.Sdm.setCell(1, 1, "0");
    const V card = c.SCPonto.rowCells(5);
    const V demo = temp().SdemoHEd.rowCells(0);
    proximo();
    EXPECT_EQ(pagina(), 9);
    EXPECT_EQ(dialogs.texts(), V{"digite o Divisor Mensal de 03/2024."});
    EXPECT_TRUE(c.BProximo->enabled());
    EXPECT_EQ(c.SCPonto.rowCells(5), card);
    EXPECT_EQ(temp().SdemoHEd.rowCells(0), demo);
    EXPECT_EQ(temp().Srechn.cell(0, 0), "");
    c.Sdm.setCell(1, 1, "220");
    proximo();
    EXPECT_EQ(pagina(), 10);
}

TEST_F(CardMoney, PaidReflectionsStayWithTheirRowsWhenTheNoticeIsNoLongerReflected)
{
    marco(false, 10, true);
    TF_CartM& c = cartao();
    const int decimo = linhaDe(c.SHreflxs, "13o. Salário (2/12)");
    ASSERT_GT(decimo, 1);
    run([&] { c.SHreflxs.userEdit(5, decimo, "5"); });
    run([&] { c.SHreflxs.userEdit(5, 1, "7"); });  // paid on the notice
    proximo();  // the paid values are kept aside as the page is left
    ASSERT_EQ(pagina(), 11);
    EXPECT_EQ(c.SHreflxs.cell(5, decimo), "5,00");
    anterior();
    anterior();
    horasExtras().Crap.setChecked(false);
    proximo();
    ASSERT_EQ(pagina(), 10);
    EXPECT_EQ(linhaDe(c.SHreflxs, "Aviso Prévio"), -1);
    EXPECT_EQ(c.SHreflxs.cell(5, linhaDe(c.SHreflxs, "13o. Salário (2/12)")), "5,00");
    for (int r = 1; r < c.SHreflxs.rowCount(); ++r)
        if (c.SHreflxs.cell(1, r) != "13o. Salário (2/12)") {
            EXPECT_EQ(c.SHreflxs.cell(5, r), "0,00");
        }

    // The notice reflected again: what was paid on it comes back with it.
    proximo();
    anterior();
    anterior();
    horasExtras().Crap.setChecked(true);
    proximo();
    ASSERT_EQ(pagina(), 10);
    ASSERT_EQ(linhaDe(c.SHreflxs, "Aviso Prévio"), 1);
    EXPECT_EQ(c.SHreflxs.cell(5, 1), "7,00");
    EXPECT_EQ(c.SHreflxs.cell(5, linhaDe(c.SHreflxs, "13o. Salário (2/12)")), "5,00");
}

// Paid on the notice and the page left backwards at once: the box unticked
// and ticked again gives the paid value back, as "Próximo" would have.
TEST_F(CardMoney, APaidValueTypedOnTheNoticeComesBackWithItsBox)
{
    marco(false, 10, true);
    TF_CartM& c = cartao();
    ASSERT_EQ(linhaDe(c.SHreflxs, "Aviso Prévio"), 1);
    run([&] { c.SHreflxs.userEdit(5, 1, "7"); });
    anterior();
    horasExtras().Crap.setChecked(false);
    proximo();
    ASSERT_EQ(pagina(), 10);
    ASSERT_EQ(linhaDe(c.SHreflxs, "Aviso Prévio"), -1);
    anterior();
    horasExtras().Crap.setChecked(true);
    proximo();
    ASSERT_EQ(pagina(), 10);
    ASSERT_EQ(linhaDe(c.SHreflxs, "Aviso Prévio"), 1);
    EXPECT_EQ(c.SHreflxs.cell(5, 1), "7,00");
}

TEST_F(CardMoney, ReflectingTheDifferencesOnly)
{
    marco(false, 7, true);
    TF_CartM& c = cartao();
    c.SHEpagas.setCell(1, 1, "10,00");
    ate(9);
    c.Rsim.setChecked(true);
    proximo();
    ASSERT_EQ(pagina(), 10);
    EXPECT_EQ(temp().Srechn.cell(7, 1), "67,50");
    EXPECT_EQ(c.Srechn2.rowCells(1)[8], "1,00");   // hours paid
    EXPECT_EQ(c.Srechn2.rowCells(1)[9], "8,71");   // the hour still owed
    EXPECT_EQ(c.Srechn3.cell(3, 1), "8,71");
    EXPECT_EQ(temp().SHEnsalDSR.cell(2, 1), "67,50");  // the difference reflects
    // The notice reflects the hours left unpaid (Súmula 347 TST): 7,75 x
    // 67,50 / 77,50 = 6,75, and the weekly-rest reflex of the difference
    // of March 2024 (OJ 394 SDI-1 as restated by the TST's binding thesis
    // of 20/03/2023), 67,50 / 26 x 5 = 12,98, 1,30 hours: 8,05 hours at
    // 10,00, 80,50. Before, 7,75 hours at the hour still owed, 8,71: 67,50.
    EXPECT_EQ(temp().SHEnsalDSR.cell(5, 1), "12,98");
    EXPECT_EQ(V(c.SHreflxs.rowCells(1)).at(2), "8,05");
    EXPECT_EQ(c.SHreflxs.cell(3, 1), "10,00");
    EXPECT_EQ(c.SHreflxs.cell(4, 1), "80,50");
}

// The card's night overtime kept apart reaches the general summary, the
// total and the interest with "Demonstrar Horas Noturnas" left unticked,
// as its default is: the box decides how night overtime is shown, never
// whether it is owed.
TEST_F(CardMoney, NightOvertimeReachesTheTotalWhetherOrNotItIsShownApart)
{
    marco(false);
    ASSERT_FALSE(horasExtras().CdemoHN.checked());
    // The scratch grids are made anew by the finalisation: the night
    // reflex of March as the card computed it.
    const std::string dsrNoite = temp().SHEnsalDSRn.cell(9, 1);
    EXPECT_NE(core::RP(dsrNoite), 0);
    ate(99);
    ASSERT_FALSE(cartao().visible()) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
    TFFim& f = FFim(*app);
    ASSERT_TRUE(f.visible());
    for (int i = 0; i < 6; ++i) click(*f.findComponent("BProximo"));
    dialogs.shown.clear();
    click(f.Bfinalizar);
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    std::map<std::string, std::string> linhas;
    long double verbas = 0;
    for (int r = 1; r < f.STresumo.rowCount() && f.STresumo.cell(0, r) != "<b>Subtotal</b>"; ++r) {
        linhas[f.STresumo.cell(0, r)] = f.STresumo.cell(2, r);
        verbas += core::RP(f.STresumo.cell(2, r));
    }
    EXPECT_EQ(linhas["Horas Extras Noturnas"], "3,50");
    EXPECT_EQ(linhas["Reflexo das Horas Extras Noturnas nos DSRs"], dsrNoite);
    EXPECT_NE(linhas["Reflexo das Horas Extras Noturnas nas demais verbas"], "");
    for (int r = 1; r < f.STresumo.rowCount(); ++r)
        if (f.STresumo.cell(0, r) == "<b>Subtotal</b>") {
            EXPECT_EQ(f.STresumo.cell(2, r), "<b>" + core::ft("r", verbas) + "</b>");
            break;
        }
}

// 40,00 paid on "13o. Salário (1/12)" belongs to the calculation it was
// typed in: the next calculation of the same dates, begun with "Novo" or
// opened from a file that never had it, owes that reflection whole. The
// paid value used to come back from the kept paid values of the one
// before: 7,70 - 40,00 = -32,30, and the sheet's total fell by 40,00
// (7,70: March's 9,24 hours with the weekly-rest reflex / 12 = 0,77 hours;
// 6,50 before the reflex reflected).
TEST_F(CardMoney, APaidReflectionNeverReachesTheNextCalculation)
{
    for (const bool abrir : {false, true}) {
        dialogs.shown.clear();
        marco(false);
        TF_CartM& c = cartao();
        const int decimo = linhaDe(c.SHreflxs, "13o. Salário (1/12)");
        ASSERT_GT(decimo, 0);
        const V devido = c.SHreflxs.rowCells(decimo);
        const std::string total = soma(c.SHreflxs, 6);
        // The calculation as it stands, copied where a user keeps his files.
        const std::string limpo = dir.file("limpo.pre");
        testutil::writeBytes(limpo, salvarCalculo());
        run([&] { c.SHreflxs.userEdit(5, decimo, "40"); });
        proximo();  // the paid values are kept aside as the page is left
        ASSERT_EQ(pagina(), 11);
        ASSERT_EQ(c.SHreflxs.cell(6, decimo), "-32,30");

        click(*c.BFechar);
        dialogs.answer(plat::mrNo);  // "Deseja salvar o cálculo anterior?"
        if (abrir) {
            fileDialogs.answer(limpo);
            click(Form1(*app).SpeedButton4);
            ASSERT_EQ(app->session().comeco, "0");
            // The opened calculation walked from its case window to the card.
            for (int i = 0; i < 10 && !horasExtras().visible(); ++i) click(FormEV(*app).BProximo);
            ASSERT_TRUE(horasExtras().visible());
            paraOCartao();
        } else {
            caso::abre(*app, {"01/03/2024", "31/03/2024", false, "30", "Último Salário", "01/01/2020"});
            caso::salarios(*app, [](int) { return "2.200,00"; });
            caso::termina(*app, {10});
            horasExtras().Ccaa.setChecked(true);
            paraOCartao();
            ateOCartao(cartao().REIFS);
            marcoAMao();
        }
        ate(10);
        ASSERT_EQ(pagina(), 10) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
        const core::Grid& r = cartao().SHreflxs;
        EXPECT_EQ(r.rowCells(linhaDe(r, "13o. Salário (1/12)")), devido) << (abrir ? "Abrir" : "Novo");
        EXPECT_EQ(soma(r, 6), total) << (abrir ? "Abrir" : "Novo");
    }
}
