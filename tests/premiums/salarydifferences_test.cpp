// The salary equalisation, undue discounts and salary losses windows driven
// as a user does: the hand-checked equalisation with its reflections, typed
// values that follow their month (also under a new title of the paradigm's
// column), the discounts' sheet, the losses' "Sal+Perdas" and a case date
// that does not read.
#include <gtest/gtest.h>

#include "monthly_fixture.h"
#include "platform/http.h"
#include "platform/network.h"
#include "premiums/salarydifferences.h"
#include "shell/scratch.h"
#include "update/fatualizacao.h"
#include "update/update_server.h"

using namespace calvora;

class SalaryDifferences : public MonthlyClaims {
protected:
    TForm_EquipSal& equip() { return Form_EquipSal(*app); }

    // The colleague earned 3.600,00 in every month.
    void paradigma()
    {
        dispensa({5});
        TForm_EquipSal& w = equip();
        ASSERT_TRUE(w.visible());
        EXPECT_TRUE(w.CMedia.checked());
        proximo(w);
        ASSERT_EQ(w.PageControl1.activePageIndex(), 1);
        digita(w.ST1, 2, 1, "3.600,00");
        app->run([&] { w.ST1.userSelect(2, 1); });
        for (int i = 0; i < 30; ++i) click(w.Button6);  // "Repetir 2ª coluna"
        proximo(w);
        ASSERT_EQ(w.PageControl1.activePageIndex(), 2);
    }
};

// Hand-checked: 600,00 a month to 02/2023, 300,00 after; the reflections by
// the mean of the difference over the months each row's twelfths count
// (Súmula 347 TST), taken vacation "0,00" and its third 200,00. The 13th
// salary of 2023 (10/12) averages January to September 2023, (2 x 600,00 +
// 7 x 300,00) / 9 = 366,67, / 12 x 10 = 305,56 (the ten months to 09/2023
// took December 2022 in: 325,00); the vacation acquired on 01/03/2023 its
// period 03/2022 to 02/2023, 600,00 (575,00 with 03/2023 in), its third
// 200,00 (191,67); the proportional 8/12 the months from 03/2023, 300,00 /
// 12 x 8 = 200,00 (225,00 with 02/2023 in), its third 66,67 (75,00).
TEST_F(SalaryDifferences, EqualisationAgainstTheParadigm)
{
    paradigma();
    TForm_EquipSal& w = equip();
    EXPECT_EQ(w.Sprin.rowCells(0), (Linha{"Data", "Evolução Salarial", "Salário Paradigma", "Diferença",
                                          "Índice de correção", "Valor corrigido", "FGTS", "Valor tributável ao INSS",
                                          "Valor tributável ao IRRF"}));
    EXPECT_EQ(w.Sprin.cell(3, 1), "600,00");
    EXPECT_EQ(w.Sprin.cell(3, linha(w.Sprin, "03/2023")), "300,00");
    EXPECT_EQ(soma(w.Sprin, 3), "16.500,00");
    EXPECT_EQ(fixture::coluna(w.STperic, 1),
              (Linha{"Aviso Prévio", "13o. Salário (10/12)", "13o. Salário (12/12)", "13o. Salário (10/12)",
                     "Férias Gozadas (12/12)", "Férias Indenizadas (12/12)", "Férias Proporcionais (8/12)",
                     "1/3 Constitucional de Férias", "1/3 Constitucional de Férias", "1/3 Constitucional de Férias"}));
    EXPECT_EQ(fixture::coluna(w.STperic, 2), (Linha{"510,00", "500,00", "600,00", "305,56", "0,00", "600,00",
                                                    "200,00", "200,00", "200,00", "66,67"}));
    // The paid reflections: a negative Total stays.
    digita(w.STperic, 3, 1, "600");
    proximo(w);
    EXPECT_EQ(w.STvresc.cell(4, 1), "-90,00");
    EXPECT_TRUE(app->window("FFim").visible());
}

// "Atualizar Tabelas" with the window open reloads the TR table into the
// store: the case's "Sem correção" is laid over it again, and 600,00 of
// 05/2022 stays 600,00 corrected (it became 620,14 under the TR).
TEST_F(SalaryDifferences, ATableUpdateKeepsTheCorrectionTheCaseChose)
{
    paradigma();
    TForm_EquipSal& w = equip();
    const int r = linha(w.Sprin, "05/2022");
    ASSERT_EQ(w.Sprin.cell(5, r), "600,00");
    plat::RecordingHttp http;
    plat::HeadlessNetwork rede;
    plat::setHttp(&http);
    plat::setNetwork(&rede);
    updatetest::servirAtualizacao(http, program,
                                  {{"versao.ver", system.programVersion + "\r\n"},
                                   {"package.pk", "Calvora - tabelas\r\njt.tab\r\n" +
                                                      testutil::readBytes(program + "jt.tab") + "*\r\n"}});
    app->run([&] { Form1(*app).SpeedButton7.click(); });
    app->run([&] { Fatualizacao(*app).Button1.click(); });
    plat::setHttp(nullptr);
    plat::setNetwork(nullptr);
    ASSERT_EQ(dialogs.texts().back(), "Download das tabelas Concluído");
    app->run([&] { Fatualizacao(*app).Button2.click(); });
    anterior(w);
    proximo(w);
    EXPECT_EQ(w.Sprin.cell(5, r), "600,00");
}

// The paradigm's salaries and the employee's pay kept with "Gravar
// modificações" follow their month, whatever the paradigm's column is
// called now.
TEST_F(SalaryDifferences, TypedValuesFollowTheirMonthUnderANewTitle)
{
    paradigma();
    TForm_EquipSal& w = equip();
    anterior(w);
    const int r = linha(w.ST1, "05/2022");
    // The pay is the salary history's until the box keeps what is typed.
    EXPECT_FALSE(w.ST1.takesTyping(1));
    w.Cgravar.setChecked(true);
    ASSERT_TRUE(w.ST1.takesTyping(1));
    digita(w.ST1, 1, r, "2.900,00");
    anterior(w);
    w.Etextosp.setText("Salário do Colega");
    proximo(w);
    EXPECT_EQ(w.ST1.cell(2, 0), "Salário do Colega");
    EXPECT_EQ(w.ST1.rowCells(r), (Linha{"05/2022", "2.900,00", "3.600,00"}));
    proximo(w);
    EXPECT_EQ(w.Sprin.cell(2, 0), "Salário do Colega");
    EXPECT_EQ(w.Sprin.cell(3, r), "700,00");
    proximo(w);

    novaAdmissao("01/01/2021");
    proximo(Form_Ferias(*app));
    ASSERT_TRUE(w.visible());
    proximo(w);
    EXPECT_EQ(w.ST1.rowCells(r + 2), (Linha{"05/2022", "2.900,00", "3.600,00"}));
    EXPECT_EQ(w.ST1.rowCells(1), (Linha{"01/2021", "", ""}));
    // Refreshed from the salary history again once no longer kept.
    w.Cgravar.setChecked(false);
    anterior(w);
    proximo(w);
    EXPECT_EQ(w.ST1.cell(1, r + 2), "3.000,00");
}

// The employee's pay is written from the salary history at every layout
// while "Gravar modificações" is unticked, and kept as it stood: a salary
// changed in the history afterwards shows in the grid, and ticking the box
// keeps what the grid shows, not the pay kept before the change.
TEST_F(SalaryDifferences, TheEmployeePayKeptBeforeAChangeInTheHistoryNeverComesBack)
{
    paradigma();
    TForm_EquipSal& w = equip();
    const int r = linha(w.ST1, "05/2022");
    ASSERT_EQ(w.ST1.cell(1, r), "3.000,00");
    proximo(w);
    TFormEV& e = ev();
    app->run([&] {
        e.PageControl1.setActivePageIndex(1);
        e.PageControl2.setActivePageIndex(2);
    });
    proximo(e);  // the salary history laid out again; the pay of 05/2022 kept at 3.000,00 by the next layout
    ASSERT_EQ(e.PageControl1.activePageIndex(), 2);
    digita(e.ST1, 1, linha(e.ST1, "05/2022"), "3.100,00");
    for (int i = 0; i < 3; ++i) proximo(e);
    proximo(Form_Ferias(*app));
    ASSERT_TRUE(w.visible());
    proximo(w);
    EXPECT_EQ(w.ST1.cell(1, r), "3.100,00");
    // Kept as the program's pay, not as one typed.
    ASSERT_EQ(app->session().calculo.digitados["Form_EquipSal.ST1"].conteudo().count("05/2022#0|Evolução Salarial##"),
              0u);
    w.Cgravar.setChecked(true);
    anterior(w);
    proximo(w);
    EXPECT_EQ(w.ST1.rowCells(r), (Linha{"05/2022", "3.100,00", "3.600,00"}));
}

// A pay typed while "Gravar modificações" keeps the grid is the user's, and
// the difference is owed on it; the box unticked shows the salary
// history's pay at once, and ticked again keeps it: the typed pay is gone.
TEST_F(SalaryDifferences, APayTypedUnderTheKeptBoxIsGoneOnceUnticked)
{
    paradigma();
    TForm_EquipSal& w = equip();
    anterior(w);
    const int r = linha(w.ST1, "05/2022");
    click(w.Cgravar);
    ASSERT_TRUE(w.Cgravar.checked());
    digita(w.ST1, 1, r, "2.900,00");
    proximo(w);
    EXPECT_EQ(w.Sprin.cell(3, linha(w.Sprin, "05/2022")), "700,00");
    anterior(w);
    click(w.Cgravar);
    EXPECT_EQ(w.ST1.cell(1, r), "3.000,00");
    click(w.Cgravar);
    anterior(w);
    proximo(w);
    EXPECT_EQ(w.ST1.rowCells(r), (Linha{"05/2022", "3.000,00", "3.600,00"}));
    proximo(w);
    EXPECT_EQ(w.Sprin.cell(3, linha(w.Sprin, "05/2022")), "600,00");
}

TEST_F(SalaryDifferences, UndueDiscounts)
{
    dispensa({4});
    TForm_DescInd& w = Form_DescInd(*app);
    ASSERT_TRUE(w.visible());
    EXPECT_FALSE(w.Cmesferias.checked());
    EXPECT_FALSE(w.Button6.visible());
    proximo(w);
    EXPECT_EQ(w.ST1.rowCells(0), (Linha{"Data", "Valor Descontos"}));
    digita(w.ST1, 1, 2, "150");
    EXPECT_EQ(w.ST1.cell(1, 2), "150,00");
    proximo(w);
    EXPECT_EQ(w.Sprin.rowCells(2), (Linha{"04/2021", "150,00", "1,000000000", "150,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(w.Sprin.cell(1, 0), "Valor do Desconto");
    EXPECT_TRUE(app->window("FFim").visible());
}

// The losses raise the month list's pay; a correction date that does not
// read changes nothing.
TEST_F(SalaryDifferences, LossesRaiseTheMonthList)
{
    dispensa({6});
    TForm_PerdasSal& w = Form_PerdasSal(*app);
    ASSERT_TRUE(w.visible());
    EXPECT_TRUE(w.Crinsal.checked());
    proximo(w);
    digita(w.ST1, 1, 2, "250");
    const TFtemp& t = Ftemp(*app);
    ev().dtaatual.setText("");
    proximo(w);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.texts().back(), "Verifique a data de atualização (\"Atualizar até\"): \"\" não é uma data válida.");
    EXPECT_EQ(t.SSalInd.cell(3, 2), "");
    EXPECT_EQ(w.Sprin.cell(0, 2), "");

    ev().dtaatual.setText("01/06/2024");
    proximo(w);
    EXPECT_EQ(t.SSalInd.cell(3, 0), "Sal+Perdas");
    EXPECT_EQ(t.SSalInd.cell(3, 1), "3.000,00");
    EXPECT_EQ(t.SSalInd.cell(3, 2), "3.250,00");
    EXPECT_EQ(w.Sprin.rowCells(2), (Linha{"04/2021", "250,00", "1,000000000", "250,00", "0,00", "0,00", "0,00"}));
    EXPECT_TRUE(app->window("FFim").visible());
}

// The amounts typed are money, read as they say or refused when the page is
// left, naming the column and month: a value of 6 000 digits once stopped
// with a message of 6 108 characters, 40 nines made a discount of 10^40.
// The sheet is not built and the wizard stays.
TEST_F(SalaryDifferences, UndueDiscountsAreReadAsTheySay)
{
    dispensa({4});
    TForm_DescInd& w = Form_DescInd(*app);
    proximo(w);
    struct Caso {
        std::string digitado;
        std::string fica;
        std::string mensagem;
    };
    const std::string quarenta(40, '9'), enorme(6000, '9');
    const Caso casos[] = {
        {enorme, enorme, "'" + quarenta + "…' não é um número válido (Valor Descontos de 04/2021)"},
        {quarenta, quarenta, "'" + quarenta + "' passa do limite de 1.000.000.000.000,00 (Valor Descontos de 04/2021)"},
        {"-150", "-150", "'-150' não pode ser negativo (Valor Descontos de 04/2021)"},
        {"1-2", "1-2", "'1-2' não é um número válido (Valor Descontos de 04/2021)"},
        {"1.50,00", "1.50,00", "'1.50,00' não é um número válido (Valor Descontos de 04/2021)"},
        {"1.500", "1.500,00", ""},
    };
    for (const Caso& c : casos) {
        digita(w.ST1, 1, 2, c.digitado);
        EXPECT_EQ(w.ST1.cell(1, 2), c.fica);
        EXPECT_EQ(mensagemDoProximo(w), c.mensagem);
        if (c.mensagem.empty()) break;
        EXPECT_EQ(w.Sprin.cell(0, 2), "");
        EXPECT_TRUE(w.visible());
    }
    EXPECT_EQ(w.Sprin.rowCells(2), (Linha{"04/2021", "1.500,00", "1,000000000", "1.500,00", "0,00", "0,00", "0,00"}));
}

// The paradigm's column is named by its title, whatever the user called it;
// a loss refused leaves the month list's pay as it was.
TEST_F(SalaryDifferences, EqualisationAndLossesNameWhatTheyRefuse)
{
    dispensa({5, 6});
    TForm_EquipSal& w = equip();
    w.Etextosp.setText("Salário do Colega");
    proximo(w);
    digita(w.ST1, 2, 1, "3.6OO,OO");
    EXPECT_EQ(mensagemDoProximo(w), "'3.6OO,OO' não é um número válido (Salário do Colega de 03/2021)");
    EXPECT_EQ(w.PageControl1.activePageIndex(), 1);
    EXPECT_EQ(w.Sprin.cell(0, 1), "");
    digita(w.ST1, 2, 1, "3.600");
    proximo(w);
    proximo(w);

    TForm_PerdasSal& perdas = Form_PerdasSal(*app);
    ASSERT_TRUE(perdas.visible());
    proximo(perdas);
    digita(perdas.ST1, 1, 2, "-250");
    EXPECT_EQ(mensagemDoProximo(perdas), "'-250' não pode ser negativo (Valor Perdas de 04/2021)");
    EXPECT_EQ(Ftemp(*app).SSalInd.cell(3, 2), "");
}
