// The salary-option windows driven as the user and their owners drive them:
// the owner's show step lays the window out on the months of the case, the
// choice box picks the source, typed values survive a change of the
// contract dates, "Repetir Salário", "OK", and the dialog "Itens de
// remuneração" sending a sum of items; the calculation file keeps it all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/ini.h"
#include "intervals/intervalwindows.h"
#include "intervals/nightpremium.h"
#include "overtime/overtime.h"
#include "premiums/premiumwindows.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/salaryoptions.h"
#include "shell/scratch.h"
#include "shell/smallwindows.h"

using namespace calvora;

namespace {

using Coluna = std::vector<std::string>;

Coluna coluna(const core::Grid& g, int c)
{
    Coluna out;
    for (int r = 1; r < g.rowCount(); ++r) out.push_back(g.cell(c, r));
    return out;
}

}  // namespace

class SalaryOption : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        start();
        FNCalc(*app).Encalc.setText("teste.pre");
        Form1(*app).windowsHoldWorkingFile = true;
        FormEV(*app).C1.setChecked(1, true);  // "Gratificação de serviço" in the salary history
        meses({"01/2024", "02/2024", "03/2024"});
    }

    // The salary history and the tables the case window builds from it: the
    // salary 2.000,00 + 100 x month, the item 300,00, losses of 50,00.
    void meses(const std::vector<std::string>& ms)
    {
        TFormEV& ev = FormEV(*app);
        TFtemp& t = Ftemp(*app);
        const int n = static_cast<int>(ms.size()) + 1;
        for (core::Grid* g : {static_cast<core::Grid*>(&ev.ST1), static_cast<core::Grid*>(&t.SSalInd),
                              static_cast<core::Grid*>(&t.sprinEV)})
            g->setRowCount(n);
        ev.ST1.setColCount(3);
        ev.ST1.setCell(0, 0, "Data");
        ev.ST1.setCell(1, 0, "Salário");
        ev.ST1.setCell(2, 0, "Gratificação de serviço");
        for (int r = 1; r < n; ++r) {
            const std::string salario = core::ft("r", 2000 + 100 * std::stoi(ms[r - 1].substr(0, 2)));
            ev.ST1.setCell(0, r, ms[r - 1]);
            ev.ST1.setCell(1, r, salario);
            ev.ST1.setCell(2, r, "300,00");
            t.SSalInd.setCell(0, r, ms[r - 1]);
            t.SSalInd.setCell(1, r, core::ft("r", core::RP(salario) + 300));
            t.SSalInd.setCell(3, r, core::ft("r", core::RP(salario) + 350));
            t.sprinEV.setCell(0, r, ms[r - 1]);
            t.sprinEV.setCell(1, r, salario);
        }
    }

    // The overtime window shown by the chain, then hidden again.
    void mostrarHorasExtras()
    {
        app->run([&] {
            F_HEs(*app).show();
            F_HEs(*app).hide();
        });
    }

    void run(const std::function<void()>& f)
    {
        app->run(f);
        ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    }

    TFopsal& fopsal() { return Fopsal(*app); }
};

TEST_F(SalaryOption, FifteenWindowsOfOneDesign)
{
    const auto& js = janelasDeOpcaoDeSalario();
    ASSERT_EQ(js.size(), 15u);
    for (const OpcaoDeSalario& j : js) {
        TFopsal& w = opcaoDeSalario(*app, j.nome);
        EXPECT_EQ(w.caption(), j.caption);
        EXPECT_EQ(w.Csalinsal.text(), "Salário");
        EXPECT_EQ(w.Csalinsal.items(),
                  (std::vector<std::string>{"Salário", "Salário Base", "Salário Mínimo", "Digitarei o valor"}));
        EXPECT_TRUE(w.stayOnTop);
        EXPECT_FALSE(w.Stemp.visible());
        // "Usar essa opção de salário no cálculo" closes the user-defined items' windows.
        EXPECT_EQ(w.Chop1.has_value(), std::string(j.nome).rfind("FopsalNV", 0) == 0) << j.nome;
        if (w.Chop1) {
            EXPECT_EQ(w.components().back(), &*w.Chop1);
        }
    }
    EXPECT_EQ(opcaoDeSalario(*app, "Fopsaliii").caption(), "Opção de salário Horas In Itineri ");
    EXPECT_EQ(Fremuneracao(*app).caption(), "Itens de remuneração");
}

TEST_F(SalaryOption, TheOwnersShowStepLaysItOutOnTheMonths)
{
    fopsal().Csalinsal.setText("  ");
    mostrarHorasExtras();
    EXPECT_EQ(fopsal().Csalinsal.text(), "Salário");
    EXPECT_EQ(coluna(fopsal().ST1, 0), (Coluna{"01/2024", "02/2024", "03/2024"}));
    EXPECT_EQ(coluna(fopsal().ST1, 1), (Coluna{"2.400,00", "2.500,00", "2.600,00"}));
    EXPECT_FALSE(fopsal().ST1.editing);
    EXPECT_FALSE(fopsal().visible());

    // "Opção de salário" shows it with its titles.
    run([&] { F_HEs(*app).Button8.click(); });
    EXPECT_TRUE(fopsal().visible());
    EXPECT_EQ(fopsal().ST1.rowCells(0), (std::vector<std::string>{"Data", "Valor"}));

    // The night premium and the interval claims refresh their own windows.
    run([&] { F_IIE(*app).show(); });
    EXPECT_EQ(coluna(opcaoDeSalario(*app, "Fopsaliie").ST1, 1), (Coluna{"2.400,00", "2.500,00", "2.600,00"}));
    EXPECT_EQ(coluna(opcaoDeSalario(*app, "Fopsaliij").ST1, 1), (Coluna{""}));  // not shown yet
    run([&] { FADnoturno(*app).Button9.click(); });
    EXPECT_TRUE(opcaoDeSalario(*app, "Fopsalan").visible());
    EXPECT_EQ(opcaoDeSalario(*app, "Fopsalan").ST1.cell(1, 0), "Valor");
}

TEST_F(SalaryOption, EachChoiceTakesItsSource)
{
    mostrarHorasExtras();
    TFopsal& w = fopsal();
    run([&] { w.Csalinsal.userSelect(1); });  // "Salário Base"
    EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"2.100,00", "2.200,00", "2.300,00"}));
    run([&] { w.Csalinsal.userSelect(2); });  // "Salário Mínimo" of the shipped table
    EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"1.412,00", "1.412,00", "1.412,00"}));
    // "Salário" with "Perdas Salariais" claimed: salary plus losses.
    FormEV(*app).Chverbas.setChecked(6, true);
    run([&] { w.Csalinsal.userSelect(0); });
    EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"2.450,00", "2.550,00", "2.650,00"}));
    FormEV(*app).Chverbas.setChecked(6, false);
    run([&] { w.fazer(); });
    EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"2.400,00", "2.500,00", "2.600,00"}));
    // A text typed over the list that begins no source is no choice: the
    // source stays, and the base is computed from it again.
    run([&] { w.Csalinsal.userSetText("Salário do mês"); });
    EXPECT_EQ(w.Csalinsal.text(), "Salário");
    w.ST1.setCell(1, 2, "1,00");
    mostrarHorasExtras();
    EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"2.400,00", "2.500,00", "2.600,00"}));
}

TEST_F(SalaryOption, TypedValuesSurviveAChangeOfTheContractDates)
{
    mostrarHorasExtras();
    TFopsal& w = fopsal();
    run([&] { w.Csalinsal.userSelect(3); });  // "Digitarei o valor"
    EXPECT_TRUE(w.ST1.editing);
    run([&] {
        w.ST1.userEdit(1, 1, "1000");
        w.ST1.userEdit(1, 2, "2000");
        w.ST1.userEdit(1, 3, "3000");
        w.Button1.click();  // "OK"
    });
    EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"1.000,00", "2.000,00", "3.000,00"}));
    EXPECT_FALSE(w.visible());
    // A later dismissal and a later start: 02 to 04/2024.
    meses({"02/2024", "03/2024", "04/2024"});
    mostrarHorasExtras();
    EXPECT_EQ(coluna(w.ST1, 0), (Coluna{"02/2024", "03/2024", "04/2024"}));
    EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"2.000,00", "3.000,00", "0,00"}));
    EXPECT_EQ(w.Csalinsal.text(), "Digitarei o valor");
}

// A source chosen by mistake and taken back gives back the bases typed
// under "Digitarei o valor", month by month, also when a month left the
// list in between and after the calculation is opened again. A source that
// is refused leaves the choice as it was, and that is the choice saved.
TEST_F(SalaryOption, TypedBasesComeBackWhenTheChoiceIsTakenBack)
{
    const Coluna digitadas{"1.111,11", "2.222,22", "3.333,33"};
    FormEV(*app).Chverbas.setChecked(10, true);  // overtime: "Fopsal" is saved
    mostrarHorasExtras();
    TFopsal& w = fopsal();
    run([&] {
        w.Csalinsal.userSelect(3);  // "Digitarei o valor"
        w.ST1.userEdit(1, 1, "1111,11");
        w.ST1.userEdit(1, 2, "2222,22");
        w.ST1.userEdit(1, 3, "3333,33");
        w.Button1.click();
    });
    run([&] { w.Csalinsal.userSelect(1); });  // "Salário Base"
    EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"2.100,00", "2.200,00", "2.300,00"}));
    run([&] { w.Csalinsal.userSelect(3); });
    EXPECT_EQ(coluna(w.ST1, 1), digitadas);

    // January leaves the list under another source, then comes back.
    run([&] { w.Csalinsal.userSelect(0); });  // "Salário"
    meses({"02/2024", "03/2024"});
    mostrarHorasExtras();
    meses({"01/2024", "02/2024", "03/2024"});
    mostrarHorasExtras();
    run([&] { w.Csalinsal.userSelect(3); });
    EXPECT_EQ(coluna(w.ST1, 1), digitadas);

    // Saved under "Salário Base" and opened again: taken back, the bases
    // the file holds come back.
    run([&] { w.Csalinsal.userSelect(1); });
    run([&] { w.Csalinsal.userSelect(3); });
    salvarCalculo();
    reabrirCalculo();
    ASSERT_EQ(app->session().comeco, "0");
    // The calculation opened is a new one: its month list is built again,
    // as the case window builds it on the way to the overtime.
    meses({"01/2024", "02/2024", "03/2024"});
    dialogs.shown.clear();
    TFopsal& aberta = fopsal();
    ASSERT_EQ(coluna(aberta.ST1, 1), digitadas);
    run([&] { aberta.Csalinsal.userSelect(1); });
    run([&] { aberta.Csalinsal.userSelect(3); });
    EXPECT_EQ(coluna(aberta.ST1, 1), digitadas);
}

// "Salário Mínimo" over a month fixed in URV is refused: the grid and the
// choice stay as they were, in the window and in the file.
TEST_F(SalaryOption, ARefusedSourceLeavesTheChoiceAsItWas)
{
    FormEV(*app).Chverbas.setChecked(10, true);
    meses({"02/1994", "03/1994", "04/1994"});
    mostrarHorasExtras();
    TFopsal& w = fopsal();
    run([&] {
        w.Csalinsal.userSelect(3);  // "Digitarei o valor"
        w.ST1.userEdit(1, 2, "5,00");
    });
    const Coluna antes = coluna(w.ST1, 1);
    app->run([&] { w.Csalinsal.userSelect(2); });  // "Salário Mínimo"
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.texts()[0].find("foi fixado em URV"), std::string::npos);
    EXPECT_EQ(w.Csalinsal.text(), "Digitarei o valor");
    EXPECT_TRUE(w.ST1.editing);
    EXPECT_EQ(coluna(w.ST1, 1), antes);
    const core::IniFile ini = core::IniFile::fromText(core::cp1252ToUtf8(salvarCalculo()), false);
    EXPECT_EQ(ini.readString("Fopsal", "Csalinsal", ""), "Digitarei o valor");
}

TEST_F(SalaryOption, RepeatAndOkFormatTheGrid)
{
    mostrarHorasExtras();
    TFopsal& w = fopsal();
    run([&] { w.Csalinsal.userSelect(3); });
    w.ST1.setCell(1, 1, "5");
    // The month after holds its salary, which the typed choice started
    // from: it is replaced once the user says so.
    dialogs.answer(plat::mrYes);
    app->run([&] {
        w.ST1.userSelect(1, 1);
        w.Button4.click();
    });
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"A linha de 02/2024 já tem valores. Substituir?"}));
    dialogs.shown.clear();
    EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"5,00", "5,00", "2.600,00"}));
    EXPECT_EQ(w.ST1.row(), 2);
    w.ST1.setCell(1, 3, "");
    run([&] { w.Button1.click(); });
    EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"5,00", "5,00", "0,00"}));
}

TEST_F(SalaryOption, TheRemunerationDialogSendsASumOfItems)
{
    mostrarHorasExtras();
    TFopsal& w = fopsal();
    run([&] {
        w.show();
        w.Button2.click();
    });
    TFremuneracao& d = Fremuneracao(*app);
    EXPECT_TRUE(d.visible());
    EXPECT_EQ(d.nomex, "Fopsal");
    EXPECT_EQ(d.C1.items(), (std::vector<std::string>{"Salário base", "Gratificação de serviço"}));
    EXPECT_FALSE(d.C1.checked(0));

    // Nothing chosen: every month "0,00", the choice as it was.
    run([&] { d.Button1.click(); });
    EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"0,00", "0,00", "0,00"}));
    EXPECT_EQ(w.Csalinsal.text(), "Salário");

    d.C1.userToggle(0);
    d.C1.userToggle(1);
    run([&] { d.Button1.click(); });
    EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"2.400,00", "2.500,00", "2.600,00"}));
    EXPECT_EQ(w.Csalinsal.text(), "Digitarei o valor");
    EXPECT_TRUE(w.ST1.editing);
    EXPECT_TRUE(d.visible());  // the dialog stays open
    // Typed values are now the user's: another source tried and taken back
    // gives them back, and the next show step keeps them.
    run([&] { w.Csalinsal.userSelect(1); });  // "Salário Base"
    run([&] { w.Csalinsal.userSelect(3); });
    EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"2.400,00", "2.500,00", "2.600,00"}));
    mostrarHorasExtras();
    EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"2.400,00", "2.500,00", "2.600,00"}));
    run([&] { d.Button2.click(); });
    EXPECT_FALSE(d.visible());

    // The two premium windows send their own base grids.
    TForm_Peric& peric = Form_Peric(*app);
    peric.ST1.setRowCount(4);
    for (int r = 1; r < 4; ++r) peric.ST1.setCell(0, r, fopsal().ST1.cell(0, r));
    run([&] { peric.Button8.click(); });
    EXPECT_EQ(d.nomex, "Form_Peric");
    d.C1.userToggle(1);
    run([&] { d.Button1.click(); });
    EXPECT_EQ(coluna(peric.ST1, 1), (Coluna{"300,00", "300,00", "300,00"}));
    EXPECT_EQ(peric.Cpersal.text(), "Digitarei o valor");
    EXPECT_EQ(Form_Insal(*app).Csalinsal.text(), "Salário Mínimo");  // untouched: its default
}

TEST_F(SalaryOption, TheCalculationFileKeepsTheWindowsByteForByte)
{
    TFormEV& ev = FormEV(*app);
    ev.Chverbas.setChecked(10, true);  // overtime: "Fopsal"
    ev.Chverbas.setChecked(17, true);  // Nova Verba 3: "FopsalNV3"
    mostrarHorasExtras();
    run([&] { fopsal().Csalinsal.userSelect(3); });
    fopsal().ST1.setCell(1, 2, "1.234,56");
    opcaoDeSalario(*app, "FopsalNV3").Chop1->setChecked(true);
    opcaoDeSalario(*app, "FopsalNV3").ST1.setCell(1, 1, "7,00");
    run([&] { ev.salvarx(); });
    const std::string first = testutil::readBytes(Form1(*app).workingFile());
    const core::IniFile ini = core::IniFile::fromText(core::cp1252ToUtf8(first), false);
    EXPECT_EQ(ini.readString("Fopsal", "Csalinsal", ""), "Digitarei o valor");
    EXPECT_EQ(ini.readString("FopsalNV3", "Chop1", ""), "true");
    EXPECT_FALSE(ini.keyExists("Fopsal", "Chop1"));

    run([&] {
        app->recreateCalculationWindows();
        FormEV(*app).novox(Form1(*app).workingFile());
    });
    EXPECT_EQ(fopsal().Csalinsal.text(), "Digitarei o valor");
    EXPECT_EQ(coluna(fopsal().ST1, 1), (Coluna{"2.400,00", "1.234,56", "2.600,00"}));
    EXPECT_TRUE(opcaoDeSalario(*app, "FopsalNV3").Chop1->checked());
    run([&] { FormEV(*app).salvarx(); });
    EXPECT_EQ(testutil::readBytes(Form1(*app).workingFile()), first);
}

// A new calculation walked from the case window to the overtime window.
class SalaryOptionWalk : public AppFixture {
protected:
    TFormEV& ev() { return FormEV(*app); }
    void click(forms::Component& c)
    {
        app->run([&] { c.click(); });
        ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    }
    void digita(forms::Edit& e, const std::string& texto)
    {
        app->run([&] {
            e.setFocus();
            e.setText(texto);
            ev().setActiveControl(nullptr);
        });
    }
    // The dates typed (admission 15/01/2024 unless given) and the inner
    // pages walked to the salary history.
    void ateAEvolucao(const std::string& demissao, const std::string& admissao = "15/01/2024")
    {
        if (ev().PageControl1.activePageIndex() == 0) click(ev().BProximo);
        ev().PageControl2.setActivePageIndex(0);
        digita(ev().dtadmissao, admissao);
        digita(ev().dtademissao, demissao);
        digita(ev().dtaatual, "01/06/2024");
        digita(ev().Mdistribuicao, "01/06/2024");
        ev().Cpresc.setChecked(false);
        digita(ev().dtapresc, "01/01/2020");
        ev().Rsemcor.setChecked(true);
        for (int i = 0; i < 3; ++i) click(ev().BProximo);  // the inner pages, then the salary history
    }
    // Then a salary typed in each month that has none (1.000,00 a row),
    // what naEvolucao types besides, overtime claimed, walked on until the
    // chain shows the overtime window.
    void caminha(const std::string& demissao, const std::string& admissao = "15/01/2024",
                 const std::function<void()>& naEvolucao = {})
    {
        ateAEvolucao(demissao, admissao);
        for (int r = 1; r < ev().ST1.rowCount(); ++r)
            if (!core::cck(ev().ST1.cell(1, r)) || core::RP(ev().ST1.cell(1, r)) == 0)
                ev().ST1.setCell(1, r, core::ft("r", 1000 * r));
        if (naEvolucao) naEvolucao();
        click(ev().BProximo);  // the claimed items
        ev().Chverbas.setChecked(10, true);
        click(ev().BProximo);  // the day grid
        click(ev().BProximo);  // the chain
    }
    // From the overtime window back to the case window's dates, the
    // windows it opened left open.
    void voltaAoCaso()
    {
        app->run([&] {
            F_HEs(*app).close();
            ev().show();
            ev().PageControl1.setActivePageIndex(1);
        });
    }
};

TEST_F(SalaryOptionWalk, TheOvertimeWindowsSalaryOptionFollowsTheCase)
{
    start();
    click(Form1(*app).SpeedButton1);
    caminha("20/04/2024");
    ASSERT_TRUE(F_HEs(*app).visible());
    click(F_HEs(*app).Button8);
    TFopsal& w = Fopsal(*app);
    ASSERT_TRUE(w.visible());
    EXPECT_EQ(w.caption(), "Opção de salário Horas Extras");
    EXPECT_EQ(coluna(w.ST1, 0), (Coluna{"01/2024", "02/2024", "03/2024", "04/2024"}));
    EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"1.000,00", "2.000,00", "3.000,00", "4.000,00"}));
    app->run([&] {
        w.Csalinsal.userSelect(3);
        w.ST1.userEdit(1, 2, "2222");
        w.ST1.userEdit(1, 4, "4444");
        w.Button1.click();
    });
    // A dismissal one month earlier: the months that remain keep their values.
    voltaAoCaso();
    caminha("20/03/2024");
    ASSERT_TRUE(F_HEs(*app).visible());
    EXPECT_EQ(coluna(w.ST1, 0), (Coluna{"01/2024", "02/2024", "03/2024"}));
    EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"1.000,00", "2.222,00", "3.000,00"}));
}

// The window and its dialog left open while the admission moves a month
// earlier and the salary history is walked again: each press reads every
// month by its key, so that no month takes another month's salary.
TEST_F(SalaryOptionWalk, AWindowLeftOpenReadsEachMonthByItsKey)
{
    start();
    click(Form1(*app).SpeedButton1);
    caminha("20/04/2024");
    click(F_HEs(*app).Button8);
    TFopsal& w = Fopsal(*app);
    click(w.Button2);
    TFremuneracao& d = Fremuneracao(*app);
    d.C1.userToggle(0);  // "Salário base"
    voltaAoCaso();
    ateAEvolucao("20/04/2024", "15/12/2023");
    ev().ST1.setCell(1, 1, "500,00");  // December's salary
    ASSERT_TRUE(w.visible());
    ASSERT_TRUE(d.visible());
    const Coluna meses{"12/2023", "01/2024", "02/2024", "03/2024", "04/2024"};
    // The month list and the corrected history keep each salary with its
    // month; December's is theirs once the history is walked on.
    for (int escolha : {0, 1}) {  // "Salário", "Salário Base"
        app->run([&] { w.Csalinsal.userSelect(escolha); });
        EXPECT_EQ(coluna(w.ST1, 0), meses);
        EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"", "1.000,00", "2.000,00", "3.000,00", "4.000,00"})) << escolha;
    }
    // "Enviar": the salary the history holds for each month.
    click(d.Button1);
    EXPECT_EQ(coluna(w.ST1, 0), meses);
    EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"500,00", "1.000,00", "2.000,00", "3.000,00", "4.000,00"}));
    EXPECT_EQ(w.Csalinsal.text(), "Digitarei o valor");
}

// The dialog left open while another remuneration item is ticked in the
// case window, ahead of the one chosen: "Enviar" finds the list changed,
// refreshes it with the choice kept and refuses; pressed again, it sums the
// item chosen, found by its title.
TEST_F(SalaryOptionWalk, AnItemTickedMeanwhileIsNotSummedInPlaceOfTheOneChosen)
{
    start();
    click(Form1(*app).SpeedButton1);
    ev().C1.setChecked(1, true);  // "Gratificação de serviço"
    caminha("20/04/2024");
    click(F_HEs(*app).Button8);
    TFopsal& w = Fopsal(*app);
    click(w.Button2);
    TFremuneracao& d = Fremuneracao(*app);
    ASSERT_EQ(d.C1.items(), (std::vector<std::string>{"Salário base", "Gratificação de serviço"}));
    d.C1.userToggle(1);
    voltaAoCaso();
    ev().C1.setChecked(0, true);  // "Gratificação de função"
    caminha("20/04/2024", "15/01/2024", [&] {
        for (int r = 1; r < ev().ST1.rowCount(); ++r) {
            ev().ST1.setCell(2, r, "10,00");
            ev().ST1.setCell(3, r, "300,00");
        }
    });
    ASSERT_EQ(ev().ST1.rowCells(0),
              (std::vector<std::string>{"Data", "Salário", "Gratificação de função", "Gratificação de serviço"}));
    const Coluna antes = coluna(w.ST1, 1);
    app->run([&] { d.Button1.click(); });
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{
                                   "Os itens de remuneração da Evolução Salarial mudaram depois que esta janela foi "
                                   "aberta, e ela foi atualizada: confira e clique de novo em \"Enviar\"."});
    EXPECT_EQ(coluna(w.ST1, 1), antes);
    EXPECT_EQ(d.C1.items(),
              (std::vector<std::string>{"Salário base", "Gratificação de função", "Gratificação de serviço"}));
    EXPECT_FALSE(d.C1.checked(1));
    EXPECT_TRUE(d.C1.checked(2));
    dialogs.shown.clear();
    click(d.Button1);
    EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"300,00", "300,00", "300,00", "300,00"}));

    // An item ticked in the case window but not walked into the history
    // yet has no values to send.
    ev().C1.setChecked(2, true);  // "Gorjeta"
    app->run([&] { d.Button1.click(); });  // the list refreshed
    d.C1.userToggle(3);
    dialogs.shown.clear();
    app->run([&] { d.Button1.click(); });
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{
                                   "O item de remuneração \"Gorjeta\" ainda não está na Evolução Salarial: avance a "
                                   "Evolução Salarial para lançar seus valores, ou desmarque-o aqui."});
    EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"300,00", "300,00", "300,00", "300,00"}));
}

// What the user types as a month's base is an amount: anything else keeps
// the window open and the grid as it stands, named by its month; the sum of
// remuneration items refuses an item of the salary history the same way.
TEST_F(SalaryOption, TypedBasesAreAmountsOrRefusedByMonth)
{
    mostrarHorasExtras();
    TFopsal& w = fopsal();
    run([&] {
        w.Csalinsal.userSelect(3);  // "Digitarei o valor"
        w.mostrar();
    });
    struct Caso {
        const char* typed;
        const char* recusa;
    };
    const Caso casos[] = {{"22O", "'22O' não é um número válido (Valor de 02/2024)"},
                          {"1.5", "'1.5' não é um número válido (Valor de 02/2024)"},
                          {"-5", "'-5' não pode ser negativo (Valor de 02/2024)"},
                          {"2.000,5", nullptr}};
    for (const Caso& c : casos) {
        for (forms::Button* b : {&w.Button4, &w.Button1}) {  // "Repetir Salário", "OK"
            w.show();
            app->run([&] {
                w.ST1.userEdit(1, 2, c.typed);
                w.ST1.userSelect(1, 3);
            });
            dialogs.shown.clear();
            app->run([&] { b->click(); });
            if (!c.recusa) {
                EXPECT_TRUE(dialogs.shown.empty()) << c.typed;
                EXPECT_EQ(w.ST1.cell(1, 2), "2.000,50");
                continue;
            }
            EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.recusa});
            EXPECT_EQ(coluna(w.ST1, 1), (Coluna{"2.400,00", c.typed, "2.600,00"}));
            EXPECT_TRUE(w.visible());
        }
    }
    EXPECT_FALSE(w.visible());

    TFormEV& ev = FormEV(*app);
    ev.ST1.setCell(2, 2, "3OO,00");
    TFremuneracao& d = Fremuneracao(*app);
    run([&] { w.Button2.click(); });
    d.C1.userToggle(1);
    const Coluna antes = coluna(w.ST1, 1);
    app->run([&] { d.Button1.click(); });
    EXPECT_EQ(dialogs.texts().back(), "'3OO,00' não é um número válido (Gratificação de serviço de 02/2024)");
    EXPECT_EQ(coluna(w.ST1, 1), antes);
}
