// What a later press needs survives the file: a choice made, the
// calculation saved with "Salvar", closed with "&Fechar" and opened with
// "Abrir" in a program started again, and the choice taken back gives back
// what it gives back without leaving the calculation: what the choice
// forced (a fee, an interest rate, a limitation date) and what was typed
// under another choice (a premium's typed bases).
#include <gtest/gtest.h>

#include <string>

#include "premiums/monthly_fixture.h"
#include "premiums/premiumwindows.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"

using namespace calvora;

class GuardadoNoArquivo : public MonthlyClaims {
protected:
    TFFim& fim() { return FFim(*app); }

    // The window of the chain on screen: a claim window or the finalisation
    // window before the case window that stays behind them.
    forms::Form* naCadeia()
    {
        forms::Form* achada = nullptr;
        for (forms::Form* w : app->windows())
            if (w->visible() && w->name() != "Form1" && w->findComponent("BProximo") &&
                (!achada || achada->name() == "FormEV"))
                achada = w;
        return achada;
    }
    // "&Próximo" until the finalisation window shows.
    void ateOFim()
    {
        for (int i = 0; i < 80 && !fim().visible(); ++i) {
            forms::Form* w = naCadeia();
            ASSERT_NE(w, nullptr);
            proximo(*w);
        }
        ASSERT_TRUE(fim().visible()) << (dialogs.shown.empty() ? std::string() : dialogs.texts().back());
    }
    // "&Fechar" on the window on screen, "Salvar" to a file of the user's,
    // the program started again and the file opened with "Abrir".
    void salvarFecharEAbrir()
    {
        forms::Form* w = naCadeia();
        ASSERT_NE(w, nullptr);
        click(*w->findComponent("BFechar"));
        ASSERT_TRUE(Form1(*app).SpeedButton17.enabled());
        const std::string arquivo = docs + "/caso.pre";
        fileDialogs.answer(arquivo);
        click(Form1(*app).SpeedButton17);
        start();
        fileDialogs.answer(arquivo);
        click(Form1(*app).SpeedButton18);
        ASSERT_EQ(Form1(*app).comeco, "0") << "the calculation was not opened";
    }
};

// A fee of 15 % emptied by "Não calcular" and an interest rate of 1,00
// emptied by "Não calcular juros" come back when their choices are taken
// back after the calculation was saved and opened again; before, the fee
// and the rate came back 0.
TEST_F(GuardadoNoArquivo, WhatARadioEmptiedComesBackAfterAbrir)
{
    semJustaCausa({0, 1, 2});
    ateOFim();
    TFFim& f = fim();
    app->run([&] {
        f.Rhonoporc.click();
        f.Ehono.setText("15,00");
        f.RPercenUsu.click();
        f.EPercenUso.setText("1,00");
        f.Rhononc.click();
        f.RNJuros.click();
    });
    const std::string semHonorarios = f.Ehono.text();
    ASSERT_EQ(semHonorarios.find_first_of("123456789"), std::string::npos);
    ASSERT_EQ(f.EPercenUso.text(), "0,00");
    salvarFecharEAbrir();
    ateOFim();
    TFFim& aberta = fim();
    ASSERT_EQ(aberta.Ehono.text(), semHonorarios);
    click(aberta.Rhonoporc);
    click(aberta.RPercenUsu);
    EXPECT_EQ(aberta.Ehono.text(), "15,00");
    EXPECT_EQ(aberta.EPercenUso.text(), "1,00");
}

// A limitation date typed and then replaced by "Prescrição automática"
// comes back when the box is unticked after the calculation was saved and
// opened again; before, the automatic date stayed, and the claim started
// months earlier without a word.
TEST_F(GuardadoNoArquivo, ALimitationDateComesBackWhenTheAutomaticOneIsTakenBack)
{
    semJustaCausa({0, 1, 2});
    TFormEV& e = ev();
    const std::string digitada = e.dtapresc.text();
    ASSERT_TRUE(core::cck(digitada));
    app->run([&] {
        e.show();
        e.PageControl1.setActivePageIndex(1);
        e.PageControl2.setActivePageIndex(0);
        e.Cpresc.click();
    });
    ASSERT_TRUE(e.Cpresc.checked());
    for (int i = 0; i < 6 && e.visible(); ++i) proximo(e);
    ateOFim();
    const std::string automatica = ev().dtapresc.text();
    ASSERT_TRUE(core::cck(automatica));
    ASSERT_NE(automatica, digitada);
    salvarFecharEAbrir();
    TFormEV& aberta = ev();
    ASSERT_EQ(aberta.dtapresc.text(), automatica);
    click(aberta.Cpresc);
    EXPECT_FALSE(aberta.Cpresc.checked());
    EXPECT_EQ(aberta.dtapresc.text(), digitada);
}

// Bases typed under "Digitarei o valor", the source changed to the salary
// history and the calculation saved and opened again: the typed source
// chosen again gives the typed bases back; before, they came back empty.
TEST_F(GuardadoNoArquivo, TypedBasesComeBackWithTheirSourceAfterAbrir)
{
    dispensa({7});
    TForm_Insal& w = Form_Insal(*app);
    app->run([&] { w.Csalinsal.userSelect(3); });  // "Digitarei o valor"
    proximo(w);
    const int r = linha(w.ST1, "05/2022");
    digita(w.ST1, 1, r, "1.111,11");
    taxaEmCadaMes(w.ST1, "20");
    anterior(w);
    app->run([&] { w.Csalinsal.userSelect(1); });  // "Salário Base"
    proximo(w);
    ASSERT_EQ(w.ST1.cell(1, r), "3.000,00");
    salvarFecharEAbrir();
    ateOFim();
    // Back to the premium's options, the typed source chosen again.
    for (int i = 0; i < 80 && !(Form_Insal(*app).visible() && Form_Insal(*app).PageControl1.activePageIndex() == 0);
         ++i)
        anterior(*naCadeia());
    TForm_Insal& aberta = Form_Insal(*app);
    ASSERT_TRUE(aberta.visible());
    app->run([&] { aberta.Csalinsal.userSelect(3); });
    proximo(aberta);
    EXPECT_EQ(aberta.ST1.cell(1, r), "1.111,11");
}
