// The finalisation window driven as a user would: the page checks, the
// fee and interest radios, the money and date edits, the defaults when it
// is shown, and the way back into the wizard.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "forms/persistence.h"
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

// "Não calcular" greys the expert's fee as it greys the lawyer's; taken
// back, the field comes back with what was typed in it.
TEST_F(JanelaFinal, TheExpertFeeNotCalculatedGreysItsField)
{
    TFFim& f = fim();
    const std::pair<forms::RadioButton*, const char*> escolhas[] = {{&f.Rhonovlperito, "3.000,00"},
                                                                    {&f.Rhonoporcperito, "10,00"}};
    for (const auto& [escolha, valor] : escolhas) {
        SCOPED_TRACE(escolha->caption());
        escolha->setChecked(true);
        EXPECT_TRUE(f.Ehonoperito.enabled());
        f.Ehonoperito.setText(valor);
        f.Rhononcperito.setChecked(true);
        EXPECT_FALSE(f.Ehonoperito.enabled());
        EXPECT_EQ(core::RP(f.Ehonoperito.text()), 0);
        escolha->setChecked(true);
        EXPECT_TRUE(f.Ehonoperito.enabled());
        EXPECT_EQ(f.Ehonoperito.text(), valor);
    }
    // The lawyer's fee is left as it stands.
    EXPECT_TRUE(f.Ehono.enabled());
    f.Rhononc.setChecked(true);
    f.Rhononcperito.setChecked(true);
    f.Rhonovlperito.setChecked(true);
    EXPECT_FALSE(f.Ehono.enabled());
    EXPECT_TRUE(f.Ehonoperito.enabled());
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

// A paste into an amount or a percentage is read as what it says or refused
// with the field's name; the edit keeps what it held. One table per kind,
// its rows a slip and the neighbours that read.
TEST_F(JanelaFinal, PastesThatAreNoNumberOfTheirKindAreRefusedNamingTheField)
{
    TFFim& f = fim();
    f.Rhonovl.setChecked(true);
    struct Caso {
        const char* texto;
        const char* recusa;  // after the quoted text; nullptr when it reads
    };
    auto colar = [&](forms::Edit& e, const Caso& c) {
        SCOPED_TRACE(e.name() + " " + c.texto);
        e.setText("1,00");
        dialogs.shown.clear();
        app->run([&] { e.setText(c.texto); });
        if (c.recusa) {
            EXPECT_EQ(ultima(), "'" + std::string(c.texto) + "' " + c.recusa);
            EXPECT_EQ(e.text(), "1,00");
        } else {
            EXPECT_EQ(ultima(), "");
            EXPECT_NE(e.text(), "1,00");
        }
    };
    const std::pair<forms::Edit*, const char*> valores[] = {
        {&f.Ehonocustas, "Custas"}, {&f.morais.Edanos, "Valor dos Danos Morais"}, {&f.Ehono, "Valor dos Honorários"}};
    for (const auto& [e, nome] : valores) {
        const std::string n = std::string("(") + nome + ")";
        const std::string s1 = "não é um número válido " + n, s2 = "não pode ser negativo " + n,
                          s3 = "passa do limite de 1.000.000.000.000,00 " + n;
        for (const Caso& c : {Caso{"1-2", s1.c_str()}, Caso{"dez", s1.c_str()}, Caso{"2,2,0", s1.c_str()},
                              Caso{"-220,00", s2.c_str()}, Caso{"1.000.000.000.000,01", s3.c_str()},
                              Caso{"1.000.000.000.000,00", nullptr}, Caso{"220,00", nullptr}})
            colar(*e, c);
    }
    const std::pair<forms::Edit*, const char*> percentuais[] = {
        {&f.Emultafgts, "Multa sobre o FGTS (%)"},
        {&f.Epercentual, "Percentual do FGTS (%)"},
        {&f.EPercenUso, "Percentual de juros (%)"},
        {&f.ESOfgts, "Segunda opção multa sobre o FGTS"},
        {&f.materiais.EPercenUsodanos, "Percentual de juros (%) dos Danos Materiais"}};
    for (const auto& [e, nome] : percentuais) {
        const std::string n = std::string("(") + nome + ")";
        const std::string s1 = "não é um número válido " + n, s3 = "passa do limite de 1.000 " + n;
        for (const Caso& c : {Caso{"4O", s1.c_str()}, Caso{"1.000,01", s3.c_str()}, Caso{"1.000,00", nullptr}})
            colar(*e, c);
    }
}

// An edit whose kind follows its option: an amount typed while the fee was
// an amount is no percentage once the fee is one.
TEST_F(JanelaFinal, AFeeTypedAsAnAmountIsRefusedAsAPercentage)
{
    TFFim& f = fim();
    ir(2);
    f.Rhonovl.setChecked(true);
    f.Ehono.setText("5.000,00");
    f.Rhonoporc.setChecked(true);
    proximo();
    EXPECT_EQ(pagina(), 2);
    EXPECT_EQ(ultima(), "'5.000,00' passa do limite de 100 (Honorários %)");
    f.Rhonovl.setChecked(true);
    proximo();
    EXPECT_EQ(pagina(), 3);
    // The second FGTS fine likewise, with "Lançar um valor".
    ir(0);
    f.CSOfgts.setChecked(true);
    f.Cfgtslancarvalor.setChecked(true);
    f.ESOfgts.setText("2.500,00");
    f.Cfgtslancarvalor.setChecked(false);
    proximo();
    EXPECT_EQ(pagina(), 0);
    EXPECT_EQ(ultima(), "'2.500,00' passa do limite de 100 (Segunda opção multa sobre o FGTS)");
}

// The deposit, its fine and the fees as percentages are shares of the pay:
// past the whole the step refuses naming the field and keeps its page; the
// whole itself and the usual rates pass. Each value is typed as the user
// types it, over the field's text selected.
TEST_F(JanelaFinal, SharesOfThePayPastTheWholeAreRefusedNamingTheField)
{
    TFFim& f = fim();
    f.CSOfgts.setChecked(true);
    f.Cfgtslancarvalor.setChecked(false);
    f.Rhonoporc.setChecked(true);
    f.Rhonoporcperito.setChecked(true);
    struct Campo {
        forms::Edit* e;
        int pagina;
        const char* nome;
        std::vector<const char*> usuais;
    };
    const Campo campos[] = {
        {&f.Epercentual, 0, "Percentual do FGTS (%)", {"2,00", "8,00"}},
        {&f.Emultafgts, 0, "Multa sobre o FGTS (%)", {"20,00", "40,00"}},
        {&f.ESOfgts, 0, "Segunda opção multa sobre o FGTS", {"40,00"}},
        {&f.Ehono, 2, "Honorários %", {"15,00", "20,00"}},
        {&f.Ehonoperito, 2, "Honorários do Perito", {"15,00"}},
    };
    for (const Campo& c : campos) {
        std::vector<const char*> valores{"100,01", "800,89", "100,00"};
        valores.insert(valores.end(), c.usuais.begin(), c.usuais.end());
        for (const std::string valor : valores) {
            SCOPED_TRACE(c.nome + (" " + valor));
            ir(c.pagina);
            std::string digitos;
            for (char d : valor)
                if (d != ',') digitos += d;
            app->run([&] {
                c.e->selectAll();
                c.e->type(digitos);
            });
            EXPECT_EQ(c.e->text(), valor);
            dialogs.shown.clear();
            proximo();
            const bool recusa = core::RP(valor) > 100;
            EXPECT_EQ(pagina(), recusa ? c.pagina : c.pagina + 1);
            EXPECT_EQ(ultima(), recusa ? "'" + valor + "' passa do limite de 100 (" + c.nome + ")" : "");
        }
    }
}

// A calculation saved with a share past the whole (in a file written before
// the field had its range) opens as it was written; the page's check names
// the field, and a finalisation reached another way refuses it alike,
// before any figure is made of it.
TEST_F(JanelaFinal, AShareSavedPastTheWholeOpensAndIsRefusedAtItsPage)
{
    const std::string recusa = "'800,89' passa do limite de 100 (Percentual do FGTS (%))";
    app->run([&] { fim().Epercentual.setText("800,89"); });
    for (forms::Form* w : {static_cast<forms::Form*>(&fim()), static_cast<forms::Form*>(&FormEV(*app))})
        if (w->visible()) click(*w->findComponent("BFechar"));
    fileDialogs.answer(Form1(*app).workingFile());
    click(Form1(*app).AbrirBackup1);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{});
    EXPECT_EQ(fim().Epercentual.text(), "800,89");
    app->run([&] { fim().show(); });
    ir(0);
    proximo();
    EXPECT_EQ(pagina(), 0);
    EXPECT_EQ(ultima(), recusa);
    dialogs.shown.clear();
    finalizar();
    EXPECT_EQ(ultima(), recusa);
    EXPECT_EQ(fim().Epercentual.text(), "800,89");
}

// The dates of a damages page and the filing date come no later than the
// update date "Atualizar até" (15/07/2024): a reversed span once gave a
// factor of 1 or 0,00 % silently. Dates that do not exist are refused as
// typed.
TEST_F(JanelaFinal, DatesAfterTheUpdateDateAreRefusedAndThePageStays)
{
    TFFim& f = fim();
    TDanos& d = f.morais;
    d.Edanos.setText("1.000,00");
    struct Caso {
        const char* data;
        const char* recusa;  // a part of the message; nullptr when it passes
    };
    const Caso correcao[] = {
        {"31/02/2024", "'31/02/2024' não é uma data válida (Data do inicio da contagem da correção dos Danos Morais)"},
        {"1234567", "'1234567' não é uma data válida (Data do inicio da contagem da correção dos Danos Morais)"},
        {"16/07/2024",
         "A data final (15/07/2024, Atualizar até) vem antes da inicial (16/07/2024, Data inicial p/ contagem de "
         "correção monetária de \"Indenização por Danos Morais\")."},
        {"15/07/2024", nullptr},
        {"14/07/2024", nullptr},
    };
    d.Cdanoscorrecao.setChecked(true);
    d.Rnjurosdanos.setChecked(true);
    for (const Caso& c : correcao) {
        SCOPED_TRACE(c.data);
        dialogs.shown.clear();
        ir(3);
        d.dtadanoscorr.setText(c.data);
        proximo();
        EXPECT_EQ(pagina(), c.recusa ? 3 : 4);
        EXPECT_EQ(ultima(), c.recusa ? c.recusa : "");
    }
    const Caso juros[] = {
        {"16/07/2024",
         "A data final (15/07/2024, Atualizar até) vem antes da inicial (16/07/2024, Data inicial p/ contagem dos "
         "juros de \"Indenização por Danos Morais\")."},
        {"15/07/2024", nullptr},
    };
    d.RcalAutdanos.setChecked(true);
    for (const Caso& c : juros) {
        SCOPED_TRACE(c.data);
        dialogs.shown.clear();
        ir(3);
        d.Edanosjuros.setText(c.data);
        proximo();
        EXPECT_EQ(pagina(), c.recusa ? 3 : 4);
        EXPECT_EQ(ultima(), c.recusa ? c.recusa : "");
    }
    // A typed percentage needs no date.
    d.Edanosjuros.setText("16/07/2024");
    d.RPercenUsudanos.setChecked(true);
    ir(3);
    proximo();
    EXPECT_EQ(pagina(), 4);

    // The interest from the filing date, when it is worked out.
    const Caso distribuicao[] = {
        {"16/07/2024",
         "A data final (15/07/2024, Atualizar até) vem antes da inicial (16/07/2024, Data da Distribuição)."},
        {"15/07/2024", nullptr},
    };
    for (forms::RadioButton* r : {&f.RcalAut, &f.Rjurmensal})
        for (const Caso& c : distribuicao) {
            SCOPED_TRACE(r->name() + " " + c.data);
            dialogs.shown.clear();
            ir(1);
            r->setChecked(true);
            FormEV(*app).Mdistribuicao.setText(c.data);
            proximo();
            EXPECT_EQ(pagina(), c.recusa ? 1 : 2);
            EXPECT_EQ(ultima(), c.recusa ? c.recusa : "");
        }
    ir(1);
    f.RNJuros.setChecked(true);
    FormEV(*app).Mdistribuicao.setText("16/07/2024");
    proximo();
    EXPECT_EQ(pagina(), 2);
}

// Every choice of the fees and of the second FGTS fine, with a value of its
// own kind, saved with "&Fechar" and opened again: the file opens and the
// window's section comes back as it was written. Those fields are read
// whatever the options read before them say (the expert's fee not
// calculated used to turn the lawyer's fee into a percentage before it was
// read). An amount typed before its option became a percentage opens too,
// and the page's check names it.
TEST_F(JanelaFinal, EveryFeeAndFineChoiceSavedOpensAgain)
{
    struct Caso {
        const char* nome;
        std::function<void(TFFim&)> escolhe;
        const char* recusa;  // of the fees' page once opened; nullptr when it passes
    };
    const Caso casos[] = {
        {"perito não calculado, honorários em valor",
         [](TFFim& f) {
             f.Rhononcperito.setChecked(true);
             f.Rhonovl.setChecked(true);
             f.Ehono.setText("1.500,00");
         },
         nullptr},
        {"perito em valor, honorários em porcentagem, multa em valor",
         [](TFFim& f) {
             f.Rhonovlperito.setChecked(true);
             f.Ehonoperito.setText("3.000,00");
             f.Rhonoporc.setChecked(true);
             f.Ehono.setText("20,00");
             f.CSOfgts.setChecked(true);
             f.Cfgtslancarvalor.setChecked(true);
             f.ESOfgts.setText("2.500,00");
         },
         nullptr},
        {"perito em porcentagem, honorários não calculados, multa em porcentagem",
         [](TFFim& f) {
             f.Rhonoporcperito.setChecked(true);
             f.Ehonoperito.setText("10,00");
             f.Rhononc.setChecked(true);
             f.CSOfgts.setChecked(true);
             f.Cfgtslancarvalor.setChecked(false);
             f.ESOfgts.setText("20,00");
         },
         nullptr},
        {"honorários digitados em valor, depois em porcentagem",
         [](TFFim& f) {
             f.Rhononcperito.setChecked(true);
             f.Rhonovl.setChecked(true);
             f.Ehono.setText("5.000,00");
             f.Rhonoporc.setChecked(true);
         },
         "'5.000,00' passa do limite de 100 (Honorários %)"},
    };
    auto secao = [](const forms::Form& f) {
        forms::KeyLines linhas;
        for (const forms::Component* c : f.components()) forms::componentKeys(*c, linhas);
        return linhas;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        app->run([&] { fim().show(); });
        app->run([&] { c.escolhe(fim()); });
        const forms::KeyLines escrita = secao(fim());
        dialogs.shown.clear();
        // Closed with "&Fechar" and opened again; the menu's "Abrir pasta do
        // Backup" runs while the button stays off for an opened calculation.
        for (forms::Form* w : {static_cast<forms::Form*>(&fim()), static_cast<forms::Form*>(&FormEV(*app))})
            if (w->visible()) click(*w->findComponent("BFechar"));
        fileDialogs.answer(Form1(*app).workingFile());
        click(Form1(*app).AbrirBackup1);
        EXPECT_EQ(Form1(*app).comeco, "0");
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{});
        EXPECT_EQ(secao(fim()), escrita);
        app->run([&] { fim().show(); });
        ir(2);
        proximo();
        EXPECT_EQ(pagina(), c.recusa ? 2 : 3);
        EXPECT_EQ(ultima(), c.recusa ? c.recusa : "");
        app->run([&] { fim().BFechar.click(); });
    }
}
