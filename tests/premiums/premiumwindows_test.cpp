// The unhealthy-work and dangerous-work premium windows driven as a user
// does: the hand-checked premium on the minimum wage with its reflections,
// the paid values and their pages, typed values that follow their month
// when the dates change, the frozen reflections, the help texts, the
// enabling of the average options and a case date that does not read.
#include <gtest/gtest.h>

#include <algorithm>

#include "intervals/intervalwindows.h"
#include "monthly_fixture.h"
#include "premiums/premiumwindows.h"
#include "premiums/salarydifferences.h"
#include "shell/app.h"
#include "shell/scratch.h"

using namespace calvora;

class PremiumWindows : public MonthlyClaims {
protected:
    TForm_Insal& insal() { return Form_Insal(*app); }

    // From the reflections back to the options, "Salário Base" chosen and
    // the sheet computed again.
    void sobreOSalarioBase()
    {
        TForm_Insal& w = insal();
        anterior(w);
        anterior(w);
        app->run([&] { w.Csalinsal.userSelect(1); });
        proximo(w);
        proximo(w);
    }

    // The premium at 20 % on the minimum wage, walked to the reflections.
    void vinteSobreOMinimo()
    {
        dispensa({7});
        TForm_Insal& w = insal();
        ASSERT_TRUE(w.visible());
        EXPECT_EQ(w.PageControl1.activePageIndex(), 0);
        app->run([&] { w.Csalinsal.userSelect(2); });  // "Salário Mínimo"
        proximo(w);
        ASSERT_EQ(w.PageControl1.activePageIndex(), 1);
        digita(w.ST1, 2, 1, "20");
        app->run([&] { w.ST1.userSelect(2, 1); });
        for (int i = 0; i < 30; ++i) click(w.Button6);  // "Repetir Percentual"
        proximo(w);
        ASSERT_EQ(w.PageControl1.activePageIndex(), 2);
    }
};

// Hand-checked: 220,00 a month in 2021, 242,40 in 2022, 260,40 to 04/2023,
// 264,00 from 05/2023; the reflections on the notice of 36 days, the 13th
// salaries, the vacations and their thirds; the taken vacation "0,00", its
// month owing it already. The vacation of 03/2023 paid in money at the
// dismissal takes the premium of the dismissal's month, 264,00 and its third
// 88,00 (Súmula 7 TST), not the 260,40 of the month its period ended.
TEST_F(PremiumWindows, UnhealthyWorkPremiumOnTheMinimumWage)
{
    vinteSobreOMinimo();
    TForm_Insal& w = insal();
    // A base from the salary history stands fixed beside the month.
    EXPECT_EQ(w.ST1.fixedCols(), 2);
    EXPECT_FALSE(w.Button9.visible());
    EXPECT_FALSE(w.Button4.visible());
    const core::Grid& s = w.Sprin;
    EXPECT_EQ(s.rowCount(), 32);
    EXPECT_EQ(s.cell(3, linha(s, "03/2021")), "220,00");
    EXPECT_EQ(s.cell(3, linha(s, "06/2022")), "242,40");
    EXPECT_EQ(s.cell(3, linha(s, "04/2023")), "260,40");
    EXPECT_EQ(s.cell(3, linha(s, "05/2023")), "264,00");
    EXPECT_EQ(s.cell(3, linha(s, "09/2023")), "264,00");
    EXPECT_EQ(soma(s, 3), "7.470,40");
    EXPECT_EQ(soma(s, 7), "7.470,40");  // "Sem correção"
    EXPECT_EQ(fixture::coluna(w.STinsal, 1),
              (Linha{"Aviso Prévio", "13o. Salário (10/12)", "13o. Salário (12/12)", "13o. Salário (10/12)",
                     "Férias Gozadas (12/12)", "Férias Indenizadas (12/12)", "Férias Proporcionais (8/12)",
                     "1/3 Constitucional de Férias", "1/3 Constitucional de Férias", "1/3 Constitucional de Férias"}));
    EXPECT_EQ(fixture::coluna(w.STinsal, 2), (Linha{"316,80", "183,33", "242,40", "220,00", "0,00", "264,00",
                                                    "176,00", "80,80", "88,00", "58,67"}));
}

// What was paid on the notice gives the paid reflection sheet; the three
// pages of paid values fill downwards with "Repetir"; the last page passes
// on to the next claimed item.
TEST_F(PremiumWindows, PaidReflectionsAndPaidValues)
{
    vinteSobreOMinimo();
    TForm_Insal& w = insal();
    digita(w.STinsal, 3, 1, "400");
    w.Czeraroutras.setChecked(false);
    proximo(w);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 3);
    EXPECT_EQ(w.STinsal.cell(3, 1), "400,00");
    EXPECT_EQ(w.STinsal.cell(3, 2), "0,00");
    EXPECT_EQ(w.STvresc.rowCells(1), (Linha{"09/2023", "Aviso Prévio", "316,80", "400,00", "-83,20", "1,000000000",
                                            "-83,20", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(w.STvresc.rowCount(), w.STinsal.rowCount());

    // The notice not reflected and reflected again: what was paid on it
    // comes back with it.
    for (int i = 0; i < 3; ++i) anterior(w);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 0);
    w.CheckBox4.setChecked(false);
    proximo(w);
    proximo(w);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 2);
    EXPECT_NE(w.STinsal.cell(1, 1), "Aviso Prévio");
    for (int i = 0; i < 2; ++i) anterior(w);
    w.CheckBox4.setChecked(true);
    proximo(w);
    proximo(w);
    ASSERT_EQ(w.STinsal.cell(1, 1), "Aviso Prévio");
    EXPECT_EQ(w.STinsal.cell(3, 1), "400,00");
    proximo(w);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 3);

    // "Repetir" from row 1 fills the next rows, one per press.
    digita(w.SdsrPago, 1, 1, "12,5");
    EXPECT_EQ(w.SdsrPago.cell(1, 1), "12,50");
    app->run([&] { w.SdsrPago.userSelect(1, 1); });
    for (int i = 0; i < 2; ++i) click(w.Button2);
    EXPECT_EQ(w.SdsrPago.cell(1, 3), "12,50");
    EXPECT_EQ(w.SdsrPago.cell(1, 4), "0,00");
    EXPECT_EQ(w.SdsrPago.row(), 3);
    proximo(w);
    proximo(w);
    proximo(w);
    EXPECT_FALSE(w.visible());
    EXPECT_TRUE(app->window("FFim").visible());
}

// With "Gravar modificações" the reflections stay as the user left them
// while the sheet is computed again.
TEST_F(PremiumWindows, FrozenReflectionsStay)
{
    vinteSobreOMinimo();
    TForm_Insal& w = insal();
    // The reflection is the window's own until the box keeps the sheet.
    EXPECT_FALSE(w.STinsal.takesTyping(2));
    w.Cgravar.setChecked(true);
    ASSERT_TRUE(w.STinsal.takesTyping(2));
    digita(w.STinsal, 2, 1, "999,00");
    anterior(w);
    digita(w.ST1, 2, 1, "40");
    proximo(w);
    EXPECT_EQ(w.Sprin.cell(3, 1), "440,00");
    EXPECT_EQ(w.STinsal.cell(2, 1), "999,00");
}

// A reflection typed over the kept sheet stands while "Gravar
// modificações" keeps it; unticked, the program computes the sheet again at
// once, and ticked again the box keeps what it then shows: the typed value
// never comes back.
TEST_F(PremiumWindows, AReflectionTypedUnderTheKeptBoxIsGoneOnceUnticked)
{
    vinteSobreOMinimo();
    TForm_Insal& w = insal();
    ASSERT_EQ(w.STinsal.cell(1, 1), "Aviso Prévio");
    click(w.Cgravar);
    digita(w.STinsal, 2, 1, "999,00");
    click(w.Cgravar);
    EXPECT_EQ(w.STinsal.cell(2, 1), "316,80");
    click(w.Cgravar);
    anterior(w);
    proximo(w);
    EXPECT_EQ(w.STinsal.cell(2, 1), "316,80");
    EXPECT_EQ(w.STinsal.cell(2, 2), "183,33");
}

// Typed bases, percentages and paid values follow their month when the
// months of the contract change.
TEST_F(PremiumWindows, TypedValuesFollowTheirMonth)
{
    dispensa({7});
    TForm_Insal& w = insal();
    app->run([&] { w.Csalinsal.userSelect(3); });  // "Digitarei o valor"
    proximo(w);
    EXPECT_EQ(w.ST1.fixedCols(), 1);
    EXPECT_TRUE(w.Button9.visible());
    int r = linha(w.ST1, "05/2022");
    digita(w.ST1, 1, r, "2.000,00");
    digita(w.ST1, 2, r, "20");
    digita(w.ST1, 3, r, "10,00");
    taxaEmCadaMes(w.ST1, "0");
    proximo(w);
    proximo(w);
    digita(w.SdsrPago, 1, r, "5");
    for (int i = 0; i < 3; ++i) proximo(w);
    ASSERT_FALSE(w.visible());

    novaAdmissao("01/01/2021");
    ASSERT_TRUE(Form_Ferias(*app).visible());
    proximo(Form_Ferias(*app));
    ASSERT_TRUE(w.visible());
    EXPECT_EQ(w.PageControl1.activePageIndex(), 0);
    proximo(w);
    EXPECT_EQ(w.ST1.cell(0, 1), "01/2021");
    const int agora = linha(w.ST1, "05/2022");
    EXPECT_EQ(agora, r + 2);
    EXPECT_EQ(w.ST1.rowCells(agora), (Linha{"05/2022", "2.000,00", "20", "10,00"}));
    // The row that held them holds its own month's values now; the new
    // months start empty.
    EXPECT_EQ(w.ST1.rowCells(r), (Linha{"03/2022", "0,00", "0", "0,00"}));
    EXPECT_EQ(w.ST1.rowCells(1), (Linha{"01/2021", "", "", ""}));
    EXPECT_EQ(w.SdsrPago.cell(1, agora), "5,00");
    EXPECT_EQ(w.SdsrPago.cell(1, r), "0,00");
}

// A source tried and taken back gives back the bases typed under
// "Digitarei o valor"; a source that cannot give every month is refused and
// the box goes back to the source the grid holds.
TEST_F(PremiumWindows, TypedBasesComeBackWhenTheirSourceDoes)
{
    dispensa({7});
    TForm_Insal& w = insal();
    app->run([&] { w.Csalinsal.userSelect(3); });  // "Digitarei o valor"
    proximo(w);
    const int r = linha(w.ST1, "05/2022");
    digita(w.ST1, 1, r, "1.111,11");
    digita(w.ST1, 1, r + 1, "2.222,22");
    auto fonte = [&](int item) {
        anterior(w);
        ASSERT_EQ(w.PageControl1.activePageIndex(), 0);
        app->run([&] { w.Csalinsal.userSelect(item); });
        proximo(w);
    };
    fonte(1);  // "Salário Base"
    ASSERT_EQ(w.PageControl1.activePageIndex(), 1);
    EXPECT_EQ(w.ST1.cell(1, r), "3.000,00");
    fonte(3);
    EXPECT_EQ(w.ST1.cell(1, r), "1.111,11");
    EXPECT_EQ(w.ST1.cell(1, r + 1), "2.222,22");
    EXPECT_EQ(w.ST1.cell(1, r + 2), "");  // never typed: as it stood under the typed source
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
}

TEST_F(PremiumWindows, ARefusedSourceLeavesTheBoxOnTheSourceTheGridHolds)
{
    novo({"01/02/1994", "30/04/1994", false, "30", "Último Salário", "01/01/1990"});
    salarios([](int) { return "100.000,00"; });
    termina({7});
    TForm_Insal& w = insal();
    ASSERT_TRUE(w.visible()) << (dialogs.shown.empty() ? std::string() : dialogs.texts()[0]);
    app->run([&] { w.Csalinsal.userSelect(1); });  // "Salário Base" laid out
    proximo(w);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 1);
    anterior(w);
    app->run([&] { w.Csalinsal.userSelect(2); });  // "Salário Mínimo": 03 and 04/1994 in URV
    dialogs.shown.clear();
    proximo(w);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.texts()[0].find("foi fixado em URV"), std::string::npos);
    EXPECT_EQ(w.PageControl1.activePageIndex(), 0);
    EXPECT_EQ(w.Csalinsal.text(), "Salário Base");
}

// A case date that does not read stops the sheet with a message naming the
// field; no grid changes and the window stays on its page.
TEST_F(PremiumWindows, AnUnreadableDateChangesNothing)
{
    vinteSobreOMinimo();
    TForm_Insal& w = insal();
    anterior(w);
    const std::vector<Linha> antes = fixture::linhas(w.Sprin);
    digita(w.ST1, 2, 1, "40");
    ev().dtademissao.setText("31/13/2023");
    proximo(w);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.texts().back(), "Verifique a data de demissão: \"31/13/2023\" não é uma data válida.");
    EXPECT_EQ(w.PageControl1.activePageIndex(), 1);
    EXPECT_EQ(fixture::linhas(w.Sprin), antes);
    EXPECT_EQ(w.ST1.cell(2, 1), "40");
}

// A month's rate left empty was taken as 0 % and its cell rewritten "0":
// both premiums refuse it by its month and write nothing; a month without
// the premium says so with 0. What was paid shows in the sheet as money,
// whatever form it was typed in.
TEST_F(PremiumWindows, EveryMonthStatesItsRate)
{
    dispensa({7, 8});
    for (TJanelaDePremio* w : {static_cast<TJanelaDePremio*>(&insal()), static_cast<TJanelaDePremio*>(&Form_Peric(*app))}) {
        SCOPED_TRACE(w->name());
        ASSERT_TRUE(w->visible());
        proximo(*w);
        ASSERT_EQ(w->PageControl1.activePageIndex(), 1);
        taxaEmCadaMes(w->ST1, "20");
        const int r = linha(w->ST1, "05/2022");
        digita(w->ST1, 2, r, "");
        digita(w->ST1, 3, r, "1500");
        const std::vector<Linha> folha = fixture::linhas(w->Sprin);
        dialogs.shown.clear();
        proximo(*w);
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"digite o valor (Percentual de 05/2022)."});
        EXPECT_EQ(w->PageControl1.activePageIndex(), 1);
        EXPECT_EQ(w->ST1.cell(2, r), "");
        EXPECT_EQ(fixture::linhas(w->Sprin), folha);

        digita(w->ST1, 2, r, "0");
        proximo(*w);
        ASSERT_EQ(w->PageControl1.activePageIndex(), 2);
        EXPECT_EQ(w->Sprin.cell(3, r), "0,00");
        EXPECT_EQ(w->Sprin.cell(4, r), "1.500,00");
        EXPECT_EQ(w->Sprin.cell(5, r), "-1.500,00");
        for (int i = 0; i < 6 && w->visible(); ++i) proximo(*w);
        EXPECT_FALSE(w->visible());
    }
}

// The unhealthy-work premium on the base salary carries its percentage to
// the salary losses only while they are claimed.
TEST_F(PremiumWindows, PremiumOnTheLossesOnlyWhenClaimed)
{
    dispensa({6, 7});
    TForm_PerdasSal& perdas = Form_PerdasSal(*app);
    ASSERT_TRUE(perdas.visible());
    proximo(perdas);
    digita(perdas.ST1, 1, 1, "500");
    proximo(perdas);
    TForm_Insal& w = insal();
    ASSERT_TRUE(w.visible());
    app->run([&] { w.Csalinsal.userSelect(1); });  // "Salário Base"
    proximo(w);
    digita(w.ST1, 2, 1, "20");
    taxaEmCadaMes(w.ST1, "0");
    proximo(w);
    EXPECT_EQ(perdas.SInsalDif.rowCells(1), (Linha{"03/2021", "500,00", "20", "100,00", "1,000000000", "100,00",
                                                   "0,00", "0,00", "0,00"}));

    ev().Chverbas.setChecked(6, false);
    perdas.SInsalDif.clearAll();
    anterior(w);
    proximo(w);
    EXPECT_EQ(perdas.SInsalDif.cell(0, 1), "");
}

// The unhealthy-work premium's base starts on the minimum wage (CLT art.
// 192; STF Súmula Vinculante 4, the base-salary reading of Súmula 228 TST
// suspended): 20 % in 03/2022 owes 20 % of 1.212,00 = 242,40 without a
// choice made. Before, it started on the base salary: 20 % of 3.000,00,
// 600,00. The base salary stays a choice, and a calculation saved with it
// opens with it and owes it. The dangerous-work premium stays on the base
// salary (CLT art. 193 § 1).
TEST_F(PremiumWindows, TheUnhealthyWorkPremiumStartsOnTheMinimumWage)
{
    dispensa({7});
    TForm_Insal& w = insal();
    ASSERT_TRUE(w.visible());
    EXPECT_EQ(w.Csalinsal.text(), "Salário Mínimo");
    EXPECT_EQ(Form_Peric(*app).Cpersal.text(), "Salário Base");
    proximo(w);
    taxaEmCadaMes(w.ST1, "20");
    proximo(w);
    const int r = linha(w.Sprin, "03/2022");
    ASSERT_GT(r, 0);
    EXPECT_EQ(w.Sprin.cell(1, r), "1.212,00");
    EXPECT_EQ(w.Sprin.cell(3, r), "242,40");

    sobreOSalarioBase();
    EXPECT_EQ(w.Sprin.cell(3, r), "600,00");
    salvarCalculo();
    reabrirCalculo();
    ev().PageControl1.setActivePageIndex(1);
    ev().PageControl2.setActivePageIndex(2);
    for (int i = 0; i < 4; ++i) proximo(ev());
    proximo(Form_Ferias(*app));
    TForm_Insal& aberta = insal();
    ASSERT_TRUE(aberta.visible());
    EXPECT_EQ(aberta.Csalinsal.text(), "Salário Base");
    for (int i = 0; i < 5 && aberta.PageControl1.activePageIndex() > 0; ++i) anterior(aberta);
    proximo(aberta);
    proximo(aberta);
    EXPECT_EQ(aberta.Sprin.cell(3, linha(aberta.Sprin, "03/2022")), "600,00");
}

// A calculation saved before the defaults changed keeps what it was saved
// with when opened: the unhealthy-work premium on the base salary, the
// premiums' and the equalisation's weekly-rest reflex, the interval
// windows' "Calcular apenas o adicional"; and one saved under the new
// defaults keeps them.
TEST_F(PremiumWindows, AnOpenedCalculationKeepsWhatItWasSavedWith)
{
    auto caixas = [&] {
        return std::vector<forms::CheckBox*>{&Form_Insal(*app).CheckBox3, &Form_Peric(*app).CheckBox3,
                                             &Form_EquipSal(*app).CheckBox3, &F_IIJ(*app).Ccaa, &F_IIE(*app).Ccaa};
    };
    for (const bool antigos : {true, false}) {
        SCOPED_TRACE(antigos ? "saved with the former defaults" : "saved with the defaults");
        dispensa({5, 7, 8, 26, 28});
        app->run([&] {
            insal().Csalinsal.setText(antigos ? "Salário Base" : "Salário Mínimo");
            for (forms::CheckBox* c : caixas()) c->setChecked(antigos);
        });
        salvarCalculo();
        reabrirCalculo();
        EXPECT_EQ(insal().Csalinsal.text(), antigos ? "Salário Base" : "Salário Mínimo");
        for (forms::CheckBox* c : caixas()) EXPECT_EQ(c->checked(), antigos) << c->form().name() << "." << c->name();
    }
}

// A premium on the minimum wage owes nothing on the salary losses, which do
// not raise its base: 3.100,00 lost in 03/2022 at 20 % owed 620,00 as
// "Insalubridade nas Perdas Salariais"; now 0,00. On the base salary it
// still owes 620,00.
TEST_F(PremiumWindows, APremiumOnTheMinimumWageOwesNothingOnTheLosses)
{
    dispensa({6, 7});
    TForm_PerdasSal& perdas = Form_PerdasSal(*app);
    ASSERT_TRUE(perdas.visible());
    proximo(perdas);
    digita(perdas.ST1, 1, linha(perdas.ST1, "03/2022"), "3.100,00");
    proximo(perdas);
    TForm_Insal& w = insal();
    ASSERT_TRUE(w.visible());
    proximo(w);
    taxaEmCadaMes(w.ST1, "20");
    proximo(w);
    const int r = linha(perdas.SInsalDif, "03/2022");
    ASSERT_GT(r, 0);
    EXPECT_EQ(perdas.SInsalDif.rowCells(r), (Linha{"03/2022", "3.100,00", "20", "0,00", "1,000000000", "0,00",
                                                   "0,00", "0,00", "0,00"}));
    sobreOSalarioBase();
    EXPECT_EQ(perdas.SInsalDif.cell(3, r), "620,00");
}

// The two windows are one window configured twice: the dangerous-work
// premium has its own names, help text and place in the chain.
TEST_F(PremiumWindows, TheDangerousWorkPremium)
{
    start();
    TForm_Peric& p = Form_Peric(*app);
    TForm_Insal& i = insal();
    EXPECT_EQ(p.indice, 8);
    EXPECT_EQ(p.Cpersal.text(), "Salário Base");
    EXPECT_EQ(p.Button2.caption(), "Repetir Salário");
    EXPECT_EQ(p.Button8.caption(), "Escolher itens de remuneração");
    EXPECT_EQ(p.Button9.caption(), "Repetir");
    EXPECT_EQ(i.Button2.caption(), "Repetir");
    EXPECT_EQ(i.Button9.caption(), "Escolher itens de remuneração");
    EXPECT_EQ(p.STperic.name(), "STperic");
    EXPECT_EQ(p.cvldsrpg.caption(),
              "Usar para cálculo dos DSRs o valor da diferença entre Periculosidade devida e paga");
    EXPECT_FALSE(p.configuracao.perdas);

    // "?" keeps the line breaks of its text.
    app->run([&] { p.Button1.click(); });
    app->run([&] { i.Button1.click(); });
    const std::vector<std::string> textos = dialogs.texts();
    ASSERT_EQ(textos.size(), 2u);
    const std::string& perigo = textos[0];
    EXPECT_TRUE(perigo.starts_with("O valor do adicional de periculosidade será o salário base do empregado \racrescido"));
    EXPECT_NE(perigo.find("Eis a Súmula:\r\"O adicional"), std::string::npos);
    EXPECT_TRUE(perigo.ends_with("\rde natureza salarial.\" (Nova redação - Res. 121/2003, DJ 21.11.2003)"));
    const std::string& insalubre = textos[1];
    EXPECT_EQ(std::count(insalubre.begin(), insalubre.end(), '\r'), 8);
    EXPECT_TRUE(insalubre.starts_with("De acordo com a Súmula Vinculante nº 4 do STF que alterou a Súmula 228 do TST, \ra partir"));
    EXPECT_TRUE(insalubre.ends_with("estabelecido \rem acordo ou convenção coletiva."));
}

// Each average option enables its "update" box; unchecked, the box is
// disabled and unchecked; showing the window applies the same rule.
TEST_F(PremiumWindows, AverageOptionsEnableTheirUpdate)
{
    start();
    TForm_Insal& w = insal();
    EXPECT_FALSE(w.Catmedia.enabled());
    EXPECT_FALSE(w.Catmediaap.enabled());
    app->run([&] { w.CMedia.click(); });
    EXPECT_TRUE(w.Catmedia.enabled());
    w.Catmedia.setChecked(true);
    app->run([&] { w.CMedia.click(); });
    EXPECT_FALSE(w.Catmedia.enabled());
    EXPECT_FALSE(w.Catmedia.checked());
    // A state read from a file is put right when the window shows.
    w.CMediaap.setChecked(true);
    w.Catmediaap.setEnabled(false);
    app->run([&] { w.show(); });
    EXPECT_TRUE(w.Catmediaap.enabled());
}

// The premium is a share of its base up to 100 %, the base and what was paid
// are money: a slip, a sign or a figure without bound (40 nines once made a
// premium of 10^40) is refused when the page is left, naming the column and
// month; the page stays and the sheets are as they were. A paid value the
// grid cannot read stays as typed (it was once written 0,00).
TEST_F(PremiumWindows, TypedCellsAreReadAsTheySay)
{
    vinteSobreOMinimo();
    TForm_Insal& w = insal();
    anterior(w);
    struct Caso {
        int col;
        std::string digitado;
        std::string mensagem;
    };
    const std::string quarenta(40, '9');
    const std::vector<std::vector<Caso>> tabelas = {
        // The percentage.
        {{2, "101", "'101' passa do limite de 100 (Percentual de 03/2021)"},
         {2, quarenta, "'" + quarenta + "' passa do limite de 100 (Percentual de 03/2021)"},
         {2, "-20", "'-20' não pode ser negativo (Percentual de 03/2021)"},
         {2, "2O", "'2O' não é um número válido (Percentual de 03/2021)"},
         {2, "100", ""}},
        // What was paid.
        {{3, "dez", "'dez' não é um número válido (Valor Pago de 03/2021)"},
         {3, "1-2", "'1-2' não é um número válido (Valor Pago de 03/2021)"},
         {3, quarenta, "'" + quarenta + "' passa do limite de 1.000.000.000.000,00 (Valor Pago de 03/2021)"},
         {3, "10,00", ""}},
    };
    for (const auto& tabela : tabelas)
        for (const Caso& c : tabela) {
            const std::vector<Linha> folha = fixture::linhas(w.Sprin), reflexos = fixture::linhas(w.STinsal);
            digita(w.ST1, c.col, 1, c.digitado);
            EXPECT_EQ(mensagemDoProximo(w), c.mensagem);
            if (c.mensagem.empty()) {
                ASSERT_EQ(w.PageControl1.activePageIndex(), 2);
                anterior(w);
                continue;
            }
            EXPECT_EQ(w.PageControl1.activePageIndex(), 1);
            EXPECT_EQ(fixture::linhas(w.Sprin), folha);
            EXPECT_EQ(fixture::linhas(w.STinsal), reflexos);
            EXPECT_EQ(w.ST1.cell(c.col, 1), c.digitado);
        }
    EXPECT_EQ(w.Sprin.rowCells(1)[3], "1.100,00");  // 100 % of the minimum wage, 10,00 paid
    EXPECT_EQ(w.Sprin.rowCells(1)[5], "1.090,00");

    // What was paid on the reflections and on the weekly rest.
    proximo(w);
    const std::vector<Linha> pagas = fixture::linhas(w.STvresc);
    digita(w.STinsal, 3, 1, "1-2");
    EXPECT_EQ(mensagemDoProximo(w), "'1-2' não é um número válido (Valor Pago de Aviso Prévio de 09/2023)");
    EXPECT_EQ(fixture::linhas(w.STvresc), pagas);
    digita(w.STinsal, 3, 1, "");
    proximo(w);
    digita(w.SdsrPago, 1, 2, "dez");
    EXPECT_EQ(w.SdsrPago.cell(1, 2), "dez");
    EXPECT_EQ(mensagemDoProximo(w), "'dez' não é um número válido (Valor Pago de 04/2021)");
    EXPECT_EQ(w.PageControl1.activePageIndex(), 3);
}
