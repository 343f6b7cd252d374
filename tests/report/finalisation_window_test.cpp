// The finalisation window driven as a user would: the page checks, the
// fee and interest radios, the money and date edits, the defaults when it
// is shown, and the way back into the wizard.
#include <gtest/gtest.h>

#include <string>

#include "core/numtext.h"
#include "report/reportwindows.h"
#include "report/case_fixture.h"
#include "shell/caseform.h"
#include "shell/legaltables.h"
#include "shell/mainwindow.h"

using namespace calvora;

class JanelaFinal : public NovoCalculo {
protected:
    void SetUp() override
    {
        NovoCalculo::SetUp();
        app->run([&] { fim().show(); });
    }
    TFFim& fim() { return FFim(*app); }
    int pagina() { return fim().PageControl1.activePageIndex(); }
    void proximo() { app->run([&] { fim().BProximo.click(); }); }
    void anterior() { app->run([&] { fim().BAnterior.click(); }); }
    void ir(int p) { fim().PageControl1.setActivePageIndex(p); }
    std::string ultima() { return dialogs.texts().empty() ? std::string() : dialogs.texts().back(); }
};

TEST_F(JanelaFinal, UpdateDateBeforeJamOnlyStopsWithJam)
{
    const char* const jam = "Para atualização monetária pelo JAM, a data da atualização não pode ser menor que 07/1994";
    struct Caso {
        const char* data;
        bool cjam;
        bool para;
    };
    for (const Caso& c : {Caso{"30/06/1994", true, true}, Caso{"30/06/1994", false, false},
                          Caso{"01/07/1994", true, false}, Caso{"01/07/1994", false, false}}) {
        dialogs.shown.clear();
        ir(0);
        FormEV(*app).dtaatual.setText(c.data);
        fim().Cjam.setChecked(c.cjam);
        proximo();
        EXPECT_EQ(pagina(), c.para ? 0 : 1) << c.data << " " << c.cjam;
        EXPECT_EQ(ultima() == jam, c.para) << c.data << " " << c.cjam;
    }
    // With JAM the tables are laid out over the case's months.
    EXPECT_EQ(fim().Stevfgts.rowCount(), FormEV(*app).ST1.rowCount());
    EXPECT_EQ(fim().Stfgts.rowCount(), Form12(*app).Stfgts.rowCount());
    EXPECT_EQ(fim().Stfgts.cell(3, 0), "Total (valor x JAM)");

    // A date that does not read is named, and the page stays.
    ir(0);
    FormEV(*app).dtaatual.setText("__/__/____");
    proximo();
    EXPECT_EQ(pagina(), 0);
    EXPECT_NE(ultima().find("Atualizar até"), std::string::npos) << ultima();
}

TEST_F(JanelaFinal, DamagesPagesCheckTitleAndDates)
{
    const std::string m1 = "Preencha o Título da verba\"";
    const std::string m2 =
        "Preencha a \"Data do inicio da contagem da correção\" ou desmarque \"Calcular correção monetária\"";
    const std::string m3 = "Preencha a \"Data do inicio da contagem de juros\" ou marque \"Não calcular juros\"";
    TDanos& d = fim().morais;
    // No amount: no date is asked for.
    ir(3);
    d.Cdanoscorrecao.setChecked(true);
    proximo();
    EXPECT_EQ(pagina(), 4);

    ir(3);
    d.Edanos.setText("100,00");
    proximo();
    EXPECT_EQ(pagina(), 3);
    EXPECT_EQ(ultima(), m2);
    d.dtadanoscorr.setText("01/01/2021");
    proximo();
    EXPECT_EQ(ultima(), m3);
    d.Rnjurosdanos.setChecked(true);
    d.EIndnome.setText("  ");
    proximo();
    EXPECT_EQ(ultima(), m1);
    d.EIndnome.setText("Danos");
    proximo();
    EXPECT_EQ(pagina(), 4);

    // The aesthetic damages are checked as the other two.
    ir(5);
    fim().esteticos.EIndnome.setText("");
    proximo();
    EXPECT_EQ(pagina(), 5);
    EXPECT_EQ(ultima(), m1);
    EXPECT_FALSE(fim().Bfinalizar.visible());
    fim().esteticos.EIndnome.setText("Estéticos");
    proximo();
    EXPECT_EQ(pagina(), 6);
    EXPECT_TRUE(fim().Bfinalizar.visible());
    EXPECT_FALSE(fim().BProximo.visible());
    anterior();
    EXPECT_EQ(pagina(), 5);
    EXPECT_FALSE(fim().Bfinalizar.visible());
    EXPECT_TRUE(fim().BProximo.visible());
}

TEST_F(JanelaFinal, BlankTitlesComeBackWhenLeavingTheInterestPage)
{
    ir(4);
    fim().materiais.EIndnome.setText("");
    fim().CHonoSuc.setChecked(true);
    fim().Rapdemoh.setChecked(true);
    anterior();
    anterior();
    anterior();
    EXPECT_EQ(pagina(), 1);
    proximo();
    EXPECT_EQ(fim().materiais.EIndnome.text(), "Indenização por Danos Materiais");
    EXPECT_TRUE(fim().Rstoth.checked());
    EXPECT_FALSE(fim().CHonoSuc.checked());
    proximo();
    proximo();
    proximo();
    EXPECT_EQ(pagina(), 5);
}

TEST_F(JanelaFinal, FeeAndInterestRadios)
{
    TFFim& f = fim();
    f.Rhonovl.setChecked(true);
    EXPECT_EQ(f.Label4.caption(), "Valor dos Honorários");
    EXPECT_TRUE(f.Ehono.enabled());
    // The expert fee's radio shares the handler and changes nothing here.
    f.Rhononcperito.setChecked(true);
    EXPECT_EQ(f.Label4.caption(), "Valor dos Honorários");
    EXPECT_TRUE(f.Ehono.enabled());
    f.Rhononc.setChecked(true);
    EXPECT_EQ(f.Label4.caption(), "Honorários");
    EXPECT_FALSE(f.Ehono.enabled());
    EXPECT_EQ(core::RP(f.Ehono.text()), 0);
    f.Rhonoporc.setChecked(true);
    EXPECT_EQ(f.Label4.caption(), "Honorários %");
    EXPECT_TRUE(f.Ehono.enabled());

    f.RPercenUsu.setChecked(true);
    EXPECT_TRUE(f.EPercenUso.enabled());
    f.EPercenUso.setText("1,50");
    f.RNJuros.setChecked(true);
    EXPECT_FALSE(f.EPercenUso.enabled());
    EXPECT_EQ(f.EPercenUso.text(), "0,00");
    // The damages' percentage radio looks at the interest page's radio.
    f.morais.RPercenUsudanos.setChecked(true);
    EXPECT_FALSE(f.EPercenUso.enabled());
}

TEST_F(JanelaFinal, MoneyAndDateEdits)
{
    TFFim& f = fim();
    f.morais.Edanos.setText("0,00");
    app->run([&] { f.morais.Edanos.type("12a3b45"); });
    EXPECT_EQ(f.morais.Edanos.text(), "123,45");
    app->run([&] { f.morais.Edanos.keyDown(forms::VK_DELETE); });
    EXPECT_EQ(f.morais.Edanos.text(), "12,34");

    forms::Edit& data = f.materiais.dtadanoscorr;
    app->run([&] { f.setActiveControl(&data); });
    EXPECT_EQ(data.text(), "");
    data.setText("1234567");
    app->run([&] { f.setActiveControl(nullptr); });
    EXPECT_EQ(data.text(), "1234567");  // no date: left for the check to refuse
    app->run([&] { f.setActiveControl(&data); });
    data.setText("");
    app->run([&] { f.setActiveControl(nullptr); });
    EXPECT_EQ(data.text(), "__/__/____");
    app->run([&] { f.setActiveControl(&data); });
    data.setText("01022020");
    app->run([&] { f.setActiveControl(nullptr); });
    EXPECT_EQ(data.text(), "01/02/2020");
}

TEST_F(JanelaFinal, ShowingFillsDefaultsAndUncheckedGroupsOnly)
{
    TFFim& f = fim();
    app->run([&] { f.close(); });
    // A fresh window keeps its design.
    app->run([&] { f.show(); });
    EXPECT_TRUE(f.RcalAut.checked());
    EXPECT_TRUE(f.Rhonoporc.checked());
    // Groups a file left with nothing checked get their fallbacks.
    app->run([&] { f.close(); });
    for (forms::RadioButton* r : {&f.RcalAut, &f.Rhonoporc, &f.Rhonovlcustas, &f.Rhonoporcperito, &f.Remp, &f.Cat3,
                                  &f.morais.RcalAutdanos, &f.materiais.Rempd})
        r->setChecked(false);
    f.EJuros.setText("x");
    f.Bfinalizar.setVisible(true);
    app->run([&] { f.show(); });
    EXPECT_TRUE(f.RNJuros.checked());
    EXPECT_TRUE(f.Rhononc.checked());
    EXPECT_TRUE(f.Rhononccustas.checked());
    EXPECT_TRUE(f.Rhononcperito.checked());
    EXPECT_TRUE(f.Remp.checked());
    EXPECT_TRUE(f.Cat3.checked());
    EXPECT_TRUE(f.morais.Rnjurosdanos.checked());
    EXPECT_TRUE(f.materiais.Rempd.checked());
    EXPECT_EQ(f.EJuros.text(), "0");
    EXPECT_FALSE(f.Bfinalizar.visible());
}

TEST_F(JanelaFinal, BackFromTheFirstPageReturnsToTheWizard)
{
    anterior();
    EXPECT_FALSE(fim().visible());
    EXPECT_TRUE(FormEV(*app).visible());
}
