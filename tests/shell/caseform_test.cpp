// The case window driven as a user does: typing dates, ticking items,
// pressing "&Próximo" and "&Anterior", and the chain of claim windows.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "core/cp1252.h"
#include "core/datetext.h"
#include "core/fileio.h"
#include "core/gridfile.h"
#include "core/ini.h"
#include "shell/appfixture.h"
#include "shell/casedialogs.h"
#include "shell/caseform.h"
#include "shell/legaltables.h"
#include "shell/mainwindow.h"
#include "shell/scratch.h"
#include "shell/smallwindows.h"

using namespace calvora;
namespace fs = std::filesystem;

class CaseWindow : public AppFixture {
protected:
    TFormEV& ev() { return FormEV(*app); }
    TForm1& main() { return Form1(*app); }
    void proximo() { click(ev().BProximo); }
    void anterior() { click(ev().BAnterior); }
    int pagina() { return ev().PageControl1.activePageIndex(); }
    // A date typed into an edit and left, as a user does.
    void digita(forms::Edit& e, const std::string& texto)
    {
        app->run([&] {
            e.setFocus();
            e.setText(texto);
            ev().setActiveControl(nullptr);
        });
    }
    // A new calculation with its dates, walked to the salary history.
    void novo(const std::string& adm = "15/03/2020", const std::string& dem = "10/05/2021")
    {
        start();
        click(main().SpeedButton1);
        proximo();  // page 0 -> 1
        digita(ev().dtadmissao, adm);
        digita(ev().dtademissao, dem);
        digita(ev().dtaatual, "01/06/2024");
        digita(ev().Mdistribuicao, "01/06/2024");
        ev().Cpresc.setChecked(false);
        digita(ev().dtapresc, "01/01/2019");
        ev().Rsemcor.setChecked(true);
        proximo();  // inner page 0 -> 1
        proximo();  // 1 -> 2 ("Tabelas")
        proximo();  // page 1 -> 2
    }
};

TEST_F(CaseWindow, DateEditsCompleteWhatIsTypedAndNeverMoveIt)
{
    start();
    click(main().SpeedButton1);
    struct Caso {
        const char* typed;
        const char* shown;
    };
    // What does not read as a date stays as typed (the page's check refuses
    // it): never emptied, never moved to another day.
    const Caso casos[] = {{"15032020", "15/03/2020"}, {"15", "15"},         {"31/02/2021", "31/02/2021"},
                          {"1/2/2020", "1/2/2020"},   {"1/1/21", "1/1/21"}, {"", "__/__/____"}};
    for (const Caso& c : casos) {
        digita(ev().dtaatual, c.typed);
        EXPECT_EQ(ev().dtaatual.text(), c.shown) << c.typed;
    }
    // Entering an edit that shows the blank mask empties it.
    app->run([&] { ev().dtaatual.setFocus(); });
    EXPECT_EQ(ev().dtaatual.text(), "");
}

TEST_F(CaseWindow, CaptionsItemsAndTicks)
{
    start();
    click(main().SpeedButton1);
    click(ev().Cadm);
    EXPECT_EQ(ev().Cadm.caption(), "Dispensa");
    click(ev().Cadm);
    EXPECT_EQ(ev().Cadm.caption(), "Admissão");
    // A replacement caption of blanks restores the standard one.
    click(ev().SpeedButton1);
    EXPECT_TRUE(ev().Mrec.visible());
    app->run([&] {
        ev().Mrec.setFocus();
        ev().Mrec.setText("Autor:");
        ev().setActiveControl(nullptr);
    });
    EXPECT_EQ(ev().Label8.caption(), "Autor:");
    EXPECT_FALSE(ev().Mrec.visible());
    ev().Mrec.setVisible(true);
    app->run([&] {
        ev().Mrec.setFocus();
        ev().Mrec.setText("   ");
        ev().setActiveControl(nullptr);
    });
    EXPECT_EQ(ev().Label8.caption(), "Reclamante:");
    // Ticking "Verbas Rescisórias" ticks the 13th salary and the vacation;
    // taken back, it leaves them as it found them.
    app->run([&] { ev().Chverbas.userToggle(2); });
    EXPECT_TRUE(ev().Chverbas.checked(0) && ev().Chverbas.checked(1));
    app->run([&] { ev().Chverbas.userToggle(2); });
    EXPECT_FALSE(ev().Chverbas.checked(0) || ev().Chverbas.checked(1));
    app->run([&] { ev().Chverbas.userToggle(1); });
    app->run([&] { ev().Chverbas.userToggle(2); });
    app->run([&] { ev().Chverbas.userToggle(2); });
    EXPECT_FALSE(ev().Chverbas.checked(0));
    EXPECT_TRUE(ev().Chverbas.checked(1));
    app->run([&] { ev().Chverbas.userToggle(1); });
    // Remuneration items: the first three stay; Delete answered No still saves.
    ev().Edit1.setText("Prêmio");
    click(ev().SpeedButton8);
    EXPECT_EQ(ev().C1.count(), 4);
    EXPECT_EQ(testutil::readBytes(program + "itemsev.ini"),
              core::utf8ToCp1252("Gratificação de função\r\nGratificação de serviço\r\nGorjeta\r\nPrêmio\r\n"));
    ev().C1.setItemIndex(0);
    app->run([&] { ev().C1.keyDown(forms::VK_DELETE); });
    EXPECT_EQ(dialogs.texts().back(), "Este item não pode ser removido");
    fs::remove(program + "itemsev.ini");
    ev().C1.setItemIndex(3);
    dialogs.answer(plat::mrNo);
    app->run([&] { ev().C1.keyDown(forms::VK_DELETE); });
    EXPECT_EQ(ev().C1.count(), 4);
    EXPECT_TRUE(core::fileExists(program + "itemsev.ini"));
    click(ev().Button5);  // "Prêmio" still in Edit1
    EXPECT_EQ(ev().C1.count(), 3);
}

TEST_F(CaseWindow, RequiredDatesAndTheTablesPage)
{
    start();
    click(main().SpeedButton1);
    proximo();
    proximo();
    proximo();
    proximo();  // on "Tabelas", without dates
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.texts().back(), "Digite a data de admissão");
    EXPECT_EQ(pagina(), 1);
    EXPECT_EQ(ev().PageControl2.activePageIndex(), 0);
    // The index start dates and their lower bounds.
    struct Caso {
        forms::RadioButton* radio;
        forms::Edit* edit;
        const char* data;
        const char* recusa;  // nullptr: accepted
    };
    const Caso casos[] = {
        {&ev().Cinpc, &ev().EINPC, "01/01/1991",
         "A data inicial para aplicação do INPC na tabela de correção monetária deve ser posterior a 01/1991"},
        {&ev().Cinpc, &ev().EINPC, "01/02/1991", nullptr},
        {&ev().Cipcae, &ev().Eipcae, "01/01/1992",
         "A data inicial para aplicação do IPCA-E na tabela de correção monetária deve ser posterior a 02/1992"},
        {&ev().Cipcae, &ev().Eipcae, "01/02/1992", nullptr},
    };
    for (const Caso& c : casos) {
        dialogs.shown.clear();
        c.radio->setChecked(true);
        c.edit->setText(c.data);
        ev().PageControl1.setActivePageIndex(1);
        ev().PageControl2.setActivePageIndex(2);
        proximo();
        if (c.recusa)
            EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.recusa}) << c.data;
        else
            EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Digite a data de admissão"}) << c.data;
    }
    ev().Cperiodo.setChecked(true);
    ev().Epinpcfim.setText("01/01/2000");
    for (const char* inicio : {"01/02/1967", "01/03/1967"}) {
        dialogs.shown.clear();
        ev().Epinpcini.setText(inicio);
        ev().PageControl2.setActivePageIndex(2);
        proximo();
        const bool recusado = dialogs.texts().front().find("posterior a 03/1967") != std::string::npos;
        EXPECT_EQ(recusado, std::string(inicio) == "01/02/1967") << inicio;
    }
}

TEST_F(CaseWindow, SalaryHistoryPagesAndTheMonthList)
{
    novo();
    ASSERT_EQ(pagina(), 2);
    EXPECT_EQ(ev().ST1.rowCount(), 16);
    EXPECT_EQ(ev().ST1.cell(0, 1), "03/2020");
    EXPECT_EQ(ev().ST1.cell(0, 15), "05/2021");
    // "Repetir" copies down; "Repetir SM" takes the month's minimum wage.
    ev().ST1.setCell(1, 1, "3.100,00");
    ev().ST1.setCol(1);
    ev().ST1.setRow(1);
    click(ev().Brepetir);
    EXPECT_EQ(ev().ST1.cell(1, 2), "3.100,00");
    EXPECT_EQ(ev().ST1.row(), 2);
    click(ev().Brepetir);
    EXPECT_EQ(ev().ST1.cell(1, 2), "3.100,00");
    EXPECT_EQ(ev().ST1.cell(1, 5), "0,00");
    ev().ST1.setRow(15);
    ev().Eq.setText("200");  // 2,00 minimum wages
    click(ev().Button1);
    EXPECT_EQ(ev().ST1.cell(1, 15), "2.200,00");  // 2 x 1.100,00 in 05/2021
    EXPECT_EQ(ev().ST1.row(), 15);
    proximo();  // page 2 -> 3
    TFtemp& temp = Ftemp(*app);
    EXPECT_EQ(temp.SSalInd.cell(1, 1), "3.100,00");
    EXPECT_EQ(temp.SSalInd.cell(2, 1), "1,000000000");
    EXPECT_EQ(temp.ST1print.cell(1, 1), "1.700,00");
    EXPECT_EQ(pagina(), 3);
}

TEST_F(CaseWindow, DayGridAndItsIndemnity)
{
    novo("01/03/2021", "31/03/2021");
    proximo();  // -> 3
    proximo();  // -> 4, the day grid
    ASSERT_EQ(pagina(), 4);
    TFormEV& w = ev();
    ASSERT_EQ(w.Sdsr.rowCount(), 32);
    EXPECT_EQ(w.Sdsr.cell(0, 28), "28/03/2021");
    EXPECT_EQ(w.Sdsr.cell(4, 28), "Sim");
    // A click toggles a flag and keeps the marks from then on.
    w.Sdsr.setCol(2);
    w.Sdsr.setRow(3);
    click(w.Sdsr);

    EXPECT_EQ(w.Sdsr.cell(2, 3), "Sim");
    EXPECT_TRUE(w.Cminha.checked());
    // "5 x 2" from the second day.
    TFdsrtrab& dlg = Fdsrtrab(*app);
    click(w.Button7);
    EXPECT_EQ(dlg.dtaini.text(), "01/03/2021");
    dlg.dtaini.setText("02/03/2021");
    click(dlg.Button6);
    EXPECT_EQ(dialogs.texts().back(), "Opções marcadas.");
    EXPECT_EQ(w.Sdsr.cell(5, 7), "Sim");
    EXPECT_EQ(w.Sdsr.cell(5, 9), "Não");
    dlg.dtaini.setText("01/04/2021");
    click(dlg.Button6);
    EXPECT_EQ(dialogs.texts().back(), "Data inicial não encontrada.");
    // No to "Desmarcar todos ..." changes nothing and says nothing.
    dialogs.shown.clear();
    dialogs.answer(plat::mrNo);
    click(dlg.Button2);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Se escolher SIM ira desmarcar todos os campos, continuar?"});
    EXPECT_EQ(w.Sdsr.cell(4, 28), "Sim");
    // The marks survive going back to page 1 and forward again in a new
    // calculation, Sundays included.
    anterior();
    anterior();
    anterior();
    ASSERT_EQ(pagina(), 1);
    proximo();
    proximo();
    proximo();
    ASSERT_EQ(pagina(), 4);
    EXPECT_EQ(w.Sdsr.cell(2, 3), "Sim");
    EXPECT_EQ(w.Sdsr.cell(4, 28), "Sim");
}

// "Desmarcar todos ..." answered yes is the user's change to the day grid:
// going back a page and forward again keeps every day unmarked, Sundays
// too; before, the Sundays came back "Sim" in "DSR?" and in the special
// scales.
TEST_F(CaseWindow, DaysUnmarkedInTheRestDayDialogStayUnmarked)
{
    novo("01/03/2021", "31/03/2021");
    proximo();
    proximo();
    ASSERT_EQ(pagina(), 4);
    TFdsrtrab& dlg = Fdsrtrab(*app);
    click(ev().Button7);
    ASSERT_EQ(ev().Sdsr.cell(4, 7), "Sim");
    for (forms::Button* b : {&dlg.Button2, &dlg.Button7}) {
        dialogs.answer(plat::mrYes);
        click(*b);
    }
    click(dlg.Button3);
    anterior();
    proximo();
    ASSERT_EQ(pagina(), 4);
    for (int dia : {7, 14, 21, 28}) {
        EXPECT_EQ(ev().Sdsr.cell(4, dia), "Não") << dia;
        EXPECT_EQ(ev().Sdsr.cell(5, dia), "Não") << dia;
    }
}

// What the user marked and typed on the day grid: "DSR em Dobro?" on the
// 3rd, "Valor Pago" on the 5th, "DSR?" taken off Sunday the 7th.
class DayGridMarks : public CaseWindow {
protected:
    void marca()
    {
        novo("01/03/2021", "31/03/2021");
        proximo();
        proximo();
        ASSERT_EQ(pagina(), 4);
        app->run([&] {
            ev().Sdsr.userSelect(2, 3);
            ev().Sdsr.click();
            ev().Sdsr.userSelect(4, 7);
            ev().Sdsr.click();
            ev().Sdsr.userSelect(3, 5);
            ev().Sdsr.userEdit(3, 5, "35,00");
        });
        ASSERT_EQ(ev().Sdsr.cell(4, 7), "Não");
        anterior();
        anterior();
        anterior();
        ASSERT_EQ(pagina(), 1);
        ev().PageControl2.setActivePageIndex(2);
    }
    // The marks, found by their days wherever the rows now are; a Sunday
    // the user never touched keeps its rest day.
    void conferir(const std::string& domingo)
    {
        ASSERT_EQ(pagina(), 4);
        auto celula = [&](int col, const std::string& dia) {
            for (int r = 1; r < ev().Sdsr.rowCount(); ++r)
                if (ev().Sdsr.cell(0, r) == dia) return ev().Sdsr.cell(col, r);
            return std::string("(sem o dia)");
        };
        EXPECT_EQ(celula(2, "03/03/2021"), "Sim");
        EXPECT_EQ(celula(3, "05/03/2021"), "35,00");
        EXPECT_EQ(celula(4, "07/03/2021"), "Não");
        EXPECT_EQ(celula(4, "14/03/2021"), "Sim");
        EXPECT_EQ(celula(4, domingo), "Sim");
    }
};

// A press refused for a date the user then corrects keeps the marks, the
// correction table and the salary history as they were.
TEST_F(DayGridMarks, ARefusedPressChangesNothing)
{
    marca();
    ev().Cinpc.setChecked(true);
    digita(ev().dtademissao, "30/04/2021");
    digita(ev().Mdistribuicao, "");
    const auto tabela = testutil::linhasDaGrade(Form12(*app).Stab1);
    const auto historico = testutil::linhasDaGrade(ev().ST1);
    dialogs.shown.clear();
    proximo();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Digite a data da distribuição"});
    EXPECT_TRUE(ev().Cminha.checked());
    EXPECT_EQ(testutil::linhasDaGrade(Form12(*app).Stab1), tabela);
    EXPECT_EQ(testutil::linhasDaGrade(ev().ST1), historico);
    digita(ev().Mdistribuicao, "01/06/2024");
    digita(ev().dtademissao, "31/03/2021");
    ev().Rsemcor.setChecked(true);
    ev().PageControl2.setActivePageIndex(2);
    proximo();
    proximo();
    proximo();
    conferir("28/03/2021");
}

// The contract's first or last month changed: every day still in the span
// keeps what the user marked and typed, also when "Gravar modificações" is
// unticked, as a file saved with it unticked brings it.
TEST_F(DayGridMarks, ANewFirstOrLastMonthKeepsThemByDay)
{
    struct Caso {
        const char* admissao;
        const char* demissao;
        bool gravar;
        const char* domingo;  // a Sunday the new span adds, or one it keeps
    };
    const Caso casos[] = {{"01/03/2021", "30/04/2021", true, "04/04/2021"},
                          {"01/02/2021", "30/04/2021", true, "07/02/2021"},
                          {"01/02/2021", "31/03/2021", false, "28/02/2021"}};
    marca();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.admissao) + " " + c.demissao);
        ev().Cminha.setChecked(c.gravar);
        digita(ev().dtadmissao, c.admissao);
        digita(ev().dtademissao, c.demissao);
        ev().PageControl1.setActivePageIndex(1);
        ev().PageControl2.setActivePageIndex(2);
        dialogs.shown.clear();
        proximo();
        proximo();
        proximo();
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
        conferir(c.domingo);
    }
}

// A slip in the admission that leaves every marked day out of the span,
// corrected on the next press: the marks come back with their days.
TEST_F(DayGridMarks, ASlipCorrectedOnTheNextPressGivesThemBack)
{
    marca();
    for (const char* admissao : {"01/04/2021", "01/03/2021"}) {
        digita(ev().dtadmissao, admissao);
        digita(ev().dtademissao, "30/04/2021");
        ev().PageControl1.setActivePageIndex(1);
        ev().PageControl2.setActivePageIndex(2);
        proximo();
        proximo();
        proximo();
        ASSERT_EQ(pagina(), 4);
    }
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    conferir("04/04/2021");
}

// Ticking "Prescrição automática" blanks the limitation date until the next
// press writes it: whoever asks in between gets the same first day as the
// salary history is then laid out from.
TEST_F(CaseWindow, TheFirstDayClaimedIsTheOneTheHistoryStartsOn)
{
    novo("15/03/2018", "10/05/2021");  // filed 01/06/2024
    anterior();
    ASSERT_EQ(pagina(), 1);
    click(ev().Cpresc);
    ASSERT_TRUE(ev().Cpresc.checked());
    EXPECT_EQ(core::DateToStr(ev().inicioDoPeriodo()), "01/06/2019");
    ev().PageControl2.setActivePageIndex(2);
    proximo();
    EXPECT_EQ(ev().dtapresc.text(), "01/06/2019");
    EXPECT_EQ(ev().ST1.cell(0, 1), "06/2019");
}

TEST_F(CaseWindow, WalkingBackAndForthKeepsWhatWasTyped)
{
    novo();
    ev().ST1.setCell(1, 3, "1.234,56");
    proximo();  // -> 3
    anterior();
    anterior();  // -> 1
    ASSERT_EQ(pagina(), 1);
    digita(ev().dtademissao, "10/06/2021");  // one month more
    proximo();
    ASSERT_EQ(pagina(), 2);
    EXPECT_EQ(ev().ST1.rowCount(), 17);
    EXPECT_EQ(ev().ST1.cell(1, 3), "1.234,56");
    EXPECT_EQ(ev().ST1.cell(1, 16), "0,00");
}

// What was typed into the salary history follows its month and its item
// for the life of the calculation: a slip in a date corrected on the next
// press, an item unticked and ticked again, and the same after the
// calculation is saved and opened again.
TEST_F(CaseWindow, TypedSalariesFollowTheirMonthAndItemThroughEveryLayout)
{
    novo();  // 15/03/2020 to 10/05/2021: 15 months
    auto paraAsDatas = [&] {
        app->run([&] { ev().PageControl1.setActivePageIndex(1); });
        ev().PageControl2.setActivePageIndex(0);
    };
    auto paraOHistorico = [&] {
        ev().PageControl2.setActivePageIndex(2);
        proximo();
        ASSERT_EQ(pagina(), 2);
    };
    paraAsDatas();
    app->run([&] { ev().C1.userToggle(2); });  // "Gorjeta"
    paraOHistorico();
    ASSERT_EQ(ev().ST1.rowCells(0), (std::vector<std::string>{"Data", "Salário", "Gorjeta"}));
    std::map<std::string, std::pair<std::string, std::string>> digitado;  // month -> salary, tip
    for (int r = 1; r < ev().ST1.rowCount(); ++r) {
        digitado[ev().ST1.cell(0, r)] = {core::ft("r", 1000 + r), "150,00"};
        app->run([&] {
            ev().ST1.userEdit(1, r, core::ft("r", 1000 + r));
            ev().ST1.userEdit(2, r, "150,00");
        });
    }
    ASSERT_EQ(digitado.size(), 15u);
    auto confere = [&](const char* quando) {
        SCOPED_TRACE(quando);
        ASSERT_EQ(ev().ST1.rowCount(), 16);
        ASSERT_EQ(ev().ST1.rowCells(0), (std::vector<std::string>{"Data", "Salário", "Gorjeta"}));
        for (int r = 1; r < ev().ST1.rowCount(); ++r) {
            const auto& [salario, gorjeta] = digitado[ev().ST1.cell(0, r)];
            EXPECT_EQ(ev().ST1.cell(1, r), salario) << ev().ST1.cell(0, r);
            EXPECT_EQ(ev().ST1.cell(2, r), gorjeta) << ev().ST1.cell(0, r);
        }
    };
    auto lapsoCorrigido = [&] {
        paraAsDatas();
        digita(ev().dtadmissao, "15/03/2021");
        paraOHistorico();
        ASSERT_EQ(ev().ST1.rowCount(), 4);  // 03 to 05/2021
        EXPECT_EQ(ev().ST1.rowCells(1), (std::vector<std::string>{"03/2021", core::ft("r", 1013), "150,00"}));
        paraAsDatas();
        digita(ev().dtadmissao, "15/03/2020");
        paraOHistorico();
    };
    auto desmarcaEMarca = [&] {
        paraAsDatas();
        app->run([&] { ev().C1.userToggle(2); });
        paraOHistorico();
        ASSERT_EQ(ev().ST1.colCount(), 2);
        paraAsDatas();
        app->run([&] { ev().C1.userToggle(2); });
        paraOHistorico();
    };
    lapsoCorrigido();
    confere("a slip corrected on the next press");
    desmarcaEMarca();
    confere("an item unticked and ticked again");

    click(ev().BFechar);
    reabrirCalculo();
    ASSERT_EQ(app->session().comeco, "0");
    confere("opened again");
    lapsoCorrigido();
    confere("opened again, a slip corrected");
    desmarcaEMarca();
    confere("opened again, an item unticked and ticked again");
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
}

TEST_F(CaseWindow, TheChainOfClaimWindows)
{
    novo();
    proximo();
    proximo();  // -> 4
    // Nothing ticked: the finalisation window.
    proximo();
    EXPECT_FALSE(ev().visible());
    EXPECT_TRUE(app->window("FFim").visible());
    // From the finalisation back: the case window on the day grid.
    app->run([&] { ev().vem(32, app->window("FFim")); });
    EXPECT_TRUE(ev().visible());
    EXPECT_EQ(pagina(), 4);
    // Items 8 and 25 ticked: from Form_Peric forward, the night premium on
    // its page 0 with Form_Peric's state.
    ev().Chverbas.setChecked(8, true);
    ev().Chverbas.setChecked(25, true);
    forms::Form& peric = app->window("Form_Peric");
    peric.setWindowState(forms::WindowState::Maximized);
    app->run([&] { ev().vai(9, peric); });
    forms::Form& noturno = app->window("FADnoturno");
    EXPECT_TRUE(noturno.visible());
    EXPECT_EQ(noturno.windowState(), forms::WindowState::Maximized);
    // From Form1_INSS back, with overtime by time card.
    ev().Chverbas.setChecked(10, true);
    app->run([&] { app->window("F_HEs").findComponent("Rdvucp")->click(); });
    forms::Form& inss = app->window("Form1_INSS");
    app->run([&] { ev().vem(13, inss); });
    forms::Form& cartao = app->window("F_CartM");
    EXPECT_TRUE(cartao.visible());
    EXPECT_EQ(static_cast<forms::PageControl*>(cartao.findComponent("PageControl1"))->activePageIndex(), 11);
    // A user-defined item takes its caption from the list.
    ev().Chverbas.setChecked(16, true);
    ev().Chverbas.setItemText(16, "Gratificação");
    app->run([&] { ev().vai(16, cartao); });
    EXPECT_EQ(app->window("FVNovas2").caption(), "Gratificação");
}

// The 13th salary and the vacation are computed in the termination items'
// sheet: ticked without "Verbas Rescisórias", their amounts reached no
// total and nothing said so. Leaving the claimed items is refused, naming
// what to tick, and the ticks stay as the user left them.
TEST_F(CaseWindow, ThirteenthSalaryOrVacationWithoutTheTerminationItemsIsRefused)
{
    novo();
    proximo();  // -> the claimed items
    ASSERT_EQ(pagina(), 3);
    app->run([&] { ev().Chverbas.userToggle(1); });
    dialogs.shown.clear();
    proximo();
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0],
              "O item \"Férias\" só entra no total pelo demonstrativo de \"Verbas Rescisórias\", que não está "
              "marcado: sem ele, seu valor ficaria fora do cálculo. Marque também \"Verbas Rescisórias\" (e "
              "desmarque nas suas opções o que não for devido) ou desmarque \"Férias\".");
    EXPECT_EQ(pagina(), 3);
    EXPECT_TRUE(ev().Chverbas.checked(1));
    app->run([&] { ev().Chverbas.userToggle(0); });
    proximo();
    ASSERT_EQ(dialogs.texts().size(), 2u);
    EXPECT_EQ(dialogs.texts()[1],
              "Os itens \"13º Salário\" e \"Férias\" só entram no total pelo demonstrativo de \"Verbas "
              "Rescisórias\", que não está marcado: sem ele, seus valores ficariam fora do cálculo. Marque também "
              "\"Verbas Rescisórias\" (e desmarque nas suas opções o que não for devido) ou desmarque \"13º "
              "Salário\" e \"Férias\".");
    EXPECT_EQ(pagina(), 3);
    // With the termination items the press goes on; so it does with a claim
    // that reflects on the 13th salary and the vacation (overtime), whose
    // reflections the two lists are the periods of.
    for (int k : {2, 10}) {
        SCOPED_TRACE(k);
        ev().PageControl1.setActivePageIndex(3);
        app->run([&] { ev().Chverbas.userToggle(k); });
        proximo();
        EXPECT_EQ(pagina(), 4);
        EXPECT_EQ(dialogs.texts().size(), 2u);
        app->run([&] { ev().Chverbas.userToggle(k); });
    }
}

TEST_F(CaseWindow, UserItemsNameAllTheirIncidenceRows)
{
    start();
    click(main().SpeedButton1);
    core::Grid& sinc = componente<forms::StringGrid>(*app, "Finc", "Sinc");
    for (int k : {16, 24}) {
        ev().Chverbas.setChecked(k, true);
        static_cast<forms::ComboBox*>(app->window("FVNovas" + std::to_string(k - 14)).findComponent("Ev1"))
            ->setText("Item " + std::to_string(k));
    }
    app->run([&] { ev().encher(); });
    EXPECT_EQ(ev().Chverbas.items()[24], "Item 24");
    EXPECT_EQ(sinc.cell(0, 35), "Item 16");
    EXPECT_EQ(sinc.cell(0, 59), "Item 24");
    EXPECT_EQ(sinc.cell(0, 61), "REFLEXO - Item 24 NOS DSRs");
}

TEST_F(CaseWindow, SavedReopenedAndWalkedAgain)
{
    novo();
    ev().ST1.setCell(1, 2, "2.000,00");
    proximo();
    proximo();
    proximo();  // -> 4
    // The paid value typed as a user does: the click on the cell keeps
    // the marks from then on.
    app->run([&] {
        ev().Sdsr.userSelect(3, 5);
        ev().Sdsr.click();
        ev().Sdsr.userEdit(3, 5, "35,00");
    });
    ev().Rsalvadurante.setChecked(true);
    proximo();  // writes the case's sections, then the chain
    const std::string working = main().workingFile();
    const core::IniFile ini = core::IniFile::load(working, false);
    EXPECT_TRUE(ini.sectionExists("FormEV"));
    click(ev().BFechar);
    const std::string bytes = testutil::readBytes(working);
    // Reopened: every typed value is there, and the file writes back the same.
    fileDialogs.answer(working);
    click(main().SpeedButton4);
    EXPECT_EQ(ev().ST1.cell(1, 2), "2.000,00");
    EXPECT_EQ(ev().Sdsr.cell(3, 5), "35,00");
    app->run([&] { ev().salvarx(); });
    EXPECT_EQ(testutil::readBytes(working), bytes);
    // Walked again from page 1: the values stay.
    ev().PageControl1.setActivePageIndex(1);
    ev().PageControl2.setActivePageIndex(2);
    proximo();
    proximo();
    proximo();
    ASSERT_EQ(pagina(), 4);
    EXPECT_EQ(ev().ST1.cell(1, 2), "2.000,00");
    EXPECT_EQ(ev().Sdsr.cell(3, 5), "35,00");
}

// ---- Typed values: read as typed or refused by name, before anything is
// written and with the page where it was.

TEST_F(CaseWindow, DatesAreReadAsTypedOrRefusedByTheirLabel)
{
    novo();
    ev().ST1.setCell(1, 3, "1.234,56");
    const auto historico = testutil::linhasDaGrade(ev().ST1);
    struct Caso {
        forms::Edit* edit;
        int interna;  // the inner page of page 1 the press is made on
        const char* typed;
        const char* recusa;  // nullptr: the press goes on
    };
    TFormEV& w = ev();
    const Caso casos[] = {
        {&w.dtadmissao, 0, "1/2/2020", "'1/2/2020' não é uma data válida (Data de admissão)"},
        {&w.dtadmissao, 2, "1/2/2020", "'1/2/2020' não é uma data válida (Data de admissão)"},
        {&w.dtademissao, 2, "31/12/9999", "'31/12/9999' não é uma data válida: o ano vai de 1900 a 2100 (Data de demissão)"},
        {&w.dtademissao, 2, "31/02/2021", "'31/02/2021' não é uma data válida (Data de demissão)"},
        {&w.dtaatual, 2, "01/13/2024", "'01/13/2024' não é uma data válida (Atualizar até)"},
        {&w.Mdistribuicao, 2, "00/06/2024", "'00/06/2024' não é uma data válida (Data da Distribuição)"},
        {&w.dtapresc, 2, "31/06/2019", "'31/06/2019' não é uma data válida (Data da Prescrição)"},
        {&w.EINPC, 2, "29/02/2013", "'29/02/2013' não é uma data válida (Data inicial do INPC)"},
        // The first inner page answers for its own fields only.
        {&w.EINPC, 0, "29/02/2013", nullptr},
        {&w.dtademissao, 2, "29/02/2024", nullptr},
    };
    for (const Caso& c : casos) {
        const std::string antes = c.edit->text();
        digita(*c.edit, c.typed);
        ASSERT_EQ(c.edit->text(), c.typed);  // the exit leaves what is no date as typed
        w.PageControl1.setActivePageIndex(1);
        w.PageControl2.setActivePageIndex(c.interna);
        dialogs.shown.clear();
        proximo();
        if (c.recusa) {
            EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.recusa}) << c.typed;
            EXPECT_EQ(pagina(), 1) << c.typed;
            // The refused date takes the keys on its own inner page.
            EXPECT_EQ(w.PageControl2.activePageIndex(), c.edit == &w.EINPC ? 2 : 0) << c.typed;
            EXPECT_EQ(w.activeControl(), c.edit) << c.typed;
            EXPECT_EQ(testutil::linhasDaGrade(w.ST1), historico) << c.typed;
        } else {
            EXPECT_TRUE(dialogs.shown.empty()) << c.typed;
        }
        digita(*c.edit, antes);
    }
    // The dates every claim window asks the case for are read the same way.
    digita(w.dtadmissao, "1/2/2020");
    dialogs.shown.clear();
    app->run([&] { w.admissao(); });
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Verifique a data de admissão: \"1/2/2020\" não é uma data válida."});
}

TEST_F(CaseWindow, SpansTheGridsCannotLayOutAreRefusedByName)
{
    novo();
    TFormEV& w = ev();
    struct Caso {
        const char* adm;
        const char* dem;
        const char* presc;
        const char* atual;
        const char* recusa;  // nullptr: laid out
    };
    const Caso casos[] = {
        {"15/03/2020", "10/01/2020", "01/01/2019", "01/06/2024",
         "A Data de demissão (10/01/2020) vem antes da Data de admissão (15/03/2020)."},
        {"15/03/2020", "10/05/2021", "01/06/2021", "01/06/2024",
         "A data de demissão (10/05/2021) é anterior ao início do período do cálculo (01/06/2021)."},
        {"31/12/1939", "10/05/2021", "01/01/2019", "01/06/2024", "A Data de admissão (31/12/1939) vem antes de 1940."},
        {"01/01/1940", "10/05/2021", "01/01/2019", "01/06/2024", nullptr},
        {"01/01/1950", "02/01/2050", "01/01/2019", "01/06/2024",
         "O contrato de 01/01/1950 a 02/01/2050 passa de 100 anos (Data de admissão, Data de demissão)."},
        {"01/01/1950", "01/01/2050", "01/01/2049", "01/06/2024", nullptr},
        {"15/03/2020", "10/05/2021", "01/01/2019", "31/05/2024",
         "A data \"Atualizar até\" (31/05/2024) vem antes da Data da Distribuição (01/06/2024)."},
        {"15/03/2020", "10/05/2021", "01/01/2019", "01/06/2024", nullptr},
    };
    for (const Caso& c : casos) {
        digita(w.dtadmissao, c.adm);
        digita(w.dtademissao, c.dem);
        digita(w.dtapresc, c.presc);
        digita(w.dtaatual, c.atual);
        w.PageControl1.setActivePageIndex(1);
        w.PageControl2.setActivePageIndex(2);
        const auto historico = testutil::linhasDaGrade(w.ST1);
        const auto meses = testutil::linhasDaGrade(Ftemp(*app).SSalInd);
        dialogs.shown.clear();
        proximo();
        if (!c.recusa) {
            EXPECT_TRUE(dialogs.shown.empty()) << c.adm << " " << c.dem;
            EXPECT_EQ(pagina(), 2);
            continue;
        }
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.recusa});
        EXPECT_EQ(pagina(), 1) << c.recusa;
        EXPECT_EQ(testutil::linhasDaGrade(w.ST1), historico) << c.recusa;
        EXPECT_EQ(testutil::linhasDaGrade(Ftemp(*app).SSalInd), meses) << c.recusa;
    }
    // The period of the INPC/IPCA-E rates: its end before its start.
    w.Cinpc.setChecked(true);
    w.Cperiodo.setChecked(true);
    digita(w.Epinpcini, "01/11/2017");
    digita(w.Epinpcfim, "14/03/2013");
    w.PageControl1.setActivePageIndex(1);
    w.PageControl2.setActivePageIndex(2);
    const auto tabela = testutil::linhasDaGrade(Form12(*app).Stab1);
    dialogs.shown.clear();
    proximo();
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"A data final para aplicação do INPC/IPCA-E na tabela de correção monetária é "
                                       "anterior à data inicial (14/03/2013 antes de 01/11/2017)"});
    EXPECT_EQ(pagina(), 1);
    EXPECT_EQ(testutil::linhasDaGrade(Form12(*app).Stab1), tabela);
}

// Every date the press on "Tabelas" refuses takes the keys on its own page,
// wherever they were before (a date of an option not chosen): what the user
// types after closing the message goes into the refused date.
TEST_F(CaseWindow, ADateThePressRefusesTakesTheKeysOnItsPage)
{
    novo();
    TFormEV& w = ev();
    const auto comoEra = [&] {
        digita(w.dtadmissao, "15/03/2020");
        digita(w.dtademissao, "10/05/2021");
        digita(w.dtaatual, "01/06/2024");
        digita(w.Mdistribuicao, "01/06/2024");
        w.Cpresc.setChecked(false);
        digita(w.dtapresc, "01/01/2019");
        w.Cperiodo.setChecked(false);
        w.Rsemcor.setChecked(true);
        digita(w.EINPC, "14/03/2013");
        digita(w.Epinpcfim, "01/11/2017");
    };
    struct Caso {
        const char* recusa;  // how the message starts
        std::function<void()> prepara;
        forms::Edit* data;  // where the keys go
        int interna;        // its inner page
    };
    const Caso casos[] = {
        {"A correção e os juros (IPCA-E + TR / SELIC / IPCA + taxa legal) não podem ser calculados até 30/04/2026",
         [&] {
             w.Radc58.setChecked(true);
             digita(w.dtaatual, "30/04/2026");
         },
         &w.dtaatual, 0},
        {"Digite a data da prescrição ou marque \"Prescrição automática\".", [&] { digita(w.dtapresc, ""); },
         &w.dtapresc, 0},
        {"A data de demissão (10/05/2021) é anterior ao início do período do cálculo",
         [&] { digita(w.dtapresc, "01/06/2021"); }, &w.dtademissao, 0},
        {"'1/2/2020' não é uma data válida (Data de admissão)", [&] { digita(w.dtadmissao, "1/2/2020"); },
         &w.dtadmissao, 0},
        {"A data inicial para aplicação do INPC na tabela de correção monetária deve ser posterior a 01/1991",
         [&] {
             w.Cinpc.setChecked(true);
             digita(w.EINPC, "01/01/1991");
         },
         &w.EINPC, 2},
        {"Digite a data final para aplicação do INPC/IPCA-E",
         [&] {
             w.Cinpc.setChecked(true);
             w.Cperiodo.setChecked(true);
             digita(w.Epinpcfim, "");
         },
         &w.Epinpcfim, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.recusa);
        comoEra();
        c.prepara();
        w.PageControl1.setActivePageIndex(1);
        w.PageControl2.setActivePageIndex(2);
        app->run([&] { w.Eipcae.setFocus(); });  // the keys on a date of an option not chosen
        const long pedidos = w.focusRequests();
        dialogs.shown.clear();
        proximo();
        ASSERT_EQ(dialogs.texts().size(), 1u);
        EXPECT_EQ(dialogs.texts()[0].rfind(c.recusa, 0), 0u) << dialogs.texts()[0];
        EXPECT_EQ(pagina(), 1);
        EXPECT_EQ(w.PageControl2.activePageIndex(), c.interna);
        EXPECT_EQ(w.activeControl(), c.data);
        // Asked for by the press, so that the screen sends the keys there.
        EXPECT_GT(w.focusRequests(), pedidos);
        EXPECT_EQ(w.focusRequested(), c.data);
    }
}

// The dates are refused by the press of the page they are typed on, the
// keys on the date to correct: the dates page used to go on, and the next
// one too, and the refusal came only on "Tabelas", the notice's days by the
// law meanwhile reckoned from the reversed dates (30). Reversed, they stay
// as the dates last gave them (36 for two years of service).
TEST_F(CaseWindow, TheDatesPageRefusesTheDatesItHolds)
{
    start();
    click(main().SpeedButton1);
    proximo();  // page 0 -> the dates
    TFormEV& w = ev();
    const auto comoEra = [&] {
        w.Cpresc.setChecked(true);
        w.RAPind.setChecked(true);
        digita(w.dtadmissao, "05/08/2020");
        digita(w.dtademissao, "18/06/2023");
        digita(w.dtaatual, "10/07/2025");
        digita(w.Mdistribuicao, "10/07/2025");
    };
    struct Caso {
        const char* recusa;
        std::function<void()> prepara;
        forms::Edit* data;  // where the keys go
        const char* dias;   // of notice by the law, shown meanwhile
    };
    const Caso casos[] = {
        {"A Data de demissão (18/06/2015) vem antes da Data de admissão (05/08/2020).",
         [&] { digita(w.dtademissao, "18/06/2015"); }, &w.dtademissao, "36"},
        {"A Data de admissão (31/12/1939) vem antes de 1940.", [&] { digita(w.dtadmissao, "31/12/1939"); },
         &w.dtadmissao, "90"},
        {"O contrato de 01/01/1950 a 02/01/2050 passa de 100 anos (Data de admissão, Data de demissão).",
         [&] {
             digita(w.dtadmissao, "01/01/1950");
             digita(w.dtademissao, "02/01/2050");
         },
         &w.dtademissao, "90"},
        {"A data \"Atualizar até\" (09/07/2025) vem antes da Data da Distribuição (10/07/2025).",
         [&] { digita(w.dtaatual, "09/07/2025"); }, &w.dtaatual, "36"},
        {"A data de demissão (18/06/2023) é anterior ao início do período do cálculo (01/07/2023).",
         [&] {
             w.Cpresc.setChecked(false);
             digita(w.dtapresc, "01/07/2023");
         },
         &w.dtademissao, "36"},
        {"A data de demissão (18/06/2023) é anterior ao início do período do cálculo (10/07/2023).",
         [&] {
             digita(w.Mdistribuicao, "10/07/2028");
             digita(w.dtaatual, "10/07/2028");
         },
         &w.dtademissao, "36"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.recusa);
        comoEra();
        ASSERT_EQ(w.EdiasAP.text(), "36");
        c.prepara();
        w.PageControl1.setActivePageIndex(1);
        w.PageControl2.setActivePageIndex(0);
        app->run([&] { w.Edit_ProcN.setFocus(); });  // the keys elsewhere
        dialogs.shown.clear();
        proximo();
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.recusa});
        EXPECT_EQ(pagina(), 1);
        EXPECT_EQ(w.PageControl2.activePageIndex(), 0);
        EXPECT_EQ(w.activeControl(), c.data);
        EXPECT_EQ(w.focusRequested(), c.data);
        EXPECT_EQ(w.EdiasAP.text(), c.dias);
    }
    // Put right, the page goes on.
    comoEra();
    w.PageControl2.setActivePageIndex(0);
    dialogs.shown.clear();
    proximo();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(w.PageControl2.activePageIndex(), 1);
}

// With "Prescrição automática" ticked, "Data da Prescrição" follows the
// filing date as it is typed: it used to keep the date of the filing date
// the salary history was last laid out with (01/03/2019 shown for a filing
// date of 01/03/2023) until the next press on "Tabelas".
TEST_F(CaseWindow, TheAutomaticLimitationDateFollowsTheFilingDateAtOnce)
{
    novo();
    TFormEV& w = ev();
    anterior();
    ASSERT_EQ(pagina(), 1);
    click(w.Cpresc);
    ASSERT_TRUE(w.Cpresc.checked());
    digita(w.Mdistribuicao, "01/03/2024");
    w.PageControl2.setActivePageIndex(2);
    proximo();
    ASSERT_EQ(pagina(), 2);
    ASSERT_EQ(w.dtapresc.text(), "01/03/2019");
    anterior();
    struct Caso {
        const char* distribuicao;
        const char* prescricao;
    };
    const Caso casos[] = {
        {"01/03/2023", "01/03/2018"},
        {"29/02/2024", "28/02/2019"},  // the last day of a shorter month
        {"01/03/202", "  /  /    "},   // half typed: no date of another year
        {"", "  /  /    "},
        {"31/05/2024", "31/05/2019"},
    };
    for (const Caso& c : casos) {
        app->run([&] { w.Mdistribuicao.setText(c.distribuicao); });
        EXPECT_EQ(w.dtapresc.text(), c.prescricao) << c.distribuicao;
    }
    // Unticked, the date typed before comes back and stays as typed; ticked
    // again, the filing date's shows at once.
    click(w.Cpresc);
    EXPECT_EQ(w.dtapresc.text(), "01/01/2019");
    digita(w.Mdistribuicao, "01/06/2024");
    EXPECT_EQ(w.dtapresc.text(), "01/01/2019");
    click(w.Cpresc);
    EXPECT_EQ(w.dtapresc.text(), "01/06/2019");
    EXPECT_FALSE(w.dtapresc.enabled());
}

TEST_F(CaseWindow, AmountsOfTheHistoryAndTheDayGridAreReadAsTyped)
{
    novo("01/03/2021", "31/03/2021");
    TFormEV& w = ev();
    w.C1.setChecked(2, true);  // "Gorjeta"
    w.PageControl1.setActivePageIndex(1);
    w.PageControl2.setActivePageIndex(2);
    proximo();
    ASSERT_EQ(pagina(), 2);
    ASSERT_EQ(w.ST1.cell(2, 0), "Gorjeta");
    struct Caso {
        int col;
        const char* typed;
        const char* recusa;  // nullptr: the press goes on
    };
    const Caso casos[] = {
        {1, "22O", "'22O' não é um número válido (Salário de 03/2021)"},
        {1, "2,2,0", "'2,2,0' não é um número válido (Salário de 03/2021)"},
        {1, "1.5", "'1.5' não é um número válido (Salário de 03/2021)"},
        {1, "1-2", "'1-2' não é um número válido (Salário de 03/2021)"},
        {1, "-220", "'-220' não pode ser negativo (Salário de 03/2021)"},
        {1, "12345678901234567890",
         "'12345678901234567890' passa do limite de 1.000.000.000.000,00 (Salário de 03/2021)"},
        {2, "dez", "'dez' não é um número válido (Gorjeta de 03/2021)"},
        {1, "1500", nullptr},
        {2, "", nullptr},
    };
    for (const Caso& c : casos) {
        app->run([&] { w.ST1.userEdit(c.col, 1, c.typed); });
        const auto corrigido = testutil::linhasDaGrade(Ftemp(*app).sprinEV);
        const auto meses = testutil::linhasDaGrade(Ftemp(*app).SSalInd);
        dialogs.shown.clear();
        proximo();
        if (!c.recusa) {
            EXPECT_TRUE(dialogs.shown.empty()) << c.typed;
            EXPECT_EQ(pagina(), 3) << c.typed;
            anterior();
            continue;
        }
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.recusa});
        EXPECT_EQ(pagina(), 2) << c.typed;
        EXPECT_EQ(w.ST1.cell(c.col, 1), c.typed);
        EXPECT_EQ(testutil::linhasDaGrade(Ftemp(*app).sprinEV), corrigido) << c.typed;
        EXPECT_EQ(testutil::linhasDaGrade(Ftemp(*app).SSalInd), meses) << c.typed;
        // "Repetir" rewrites the whole grid: refused too, "22O" never "22,00".
        const auto historico = testutil::linhasDaGrade(w.ST1);
        w.ST1.setCol(1);
        w.ST1.setRow(2);
        dialogs.shown.clear();
        click(w.Brepetir);
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.recusa});
        EXPECT_EQ(testutil::linhasDaGrade(w.ST1), historico) << c.typed;
        app->run([&] { w.ST1.userEdit(c.col, 1, "0,00"); });
    }
    // "Valor Pago" of the day grid, by its day.
    proximo();
    proximo();
    ASSERT_EQ(pagina(), 4);
    app->run([&] {
        w.Sdsr.userSelect(3, 5);
        w.Sdsr.userEdit(3, 5, "35,O0");
    });
    const auto ferias = testutil::linhasDaGrade(w.Sferias);
    dialogs.shown.clear();
    proximo();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"'35,O0' não é um número válido (Valor Pago de 05/03/2021)"});
    EXPECT_EQ(pagina(), 4);
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(testutil::linhasDaGrade(w.Sferias), ferias);
    // A mark brought by a file as another text is not read as "Não".
    app->run([&] { w.Sdsr.userEdit(3, 5, "35,00"); });
    w.Sdsr.setCell(4, 7, "S");
    dialogs.shown.clear();
    proximo();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"'S' não é uma marca válida: Sim ou Não (DSR? de 07/03/2021)"});
    EXPECT_EQ(pagina(), 4);
    EXPECT_EQ(testutil::linhasDaGrade(w.Sferias), ferias);
}

// A notice of more than the law's 90 days (Lei 12.506/2011; a collective
// agreement may grant more) is asked about as the page that holds it is
// left: "Não" keeps the page and the days typed, "Sim" goes on with them.
// Up to 90 days, or a notice neither computed nor paid in lieu, no question.
TEST_F(CaseWindow, ANoticeOfMoreThanNinetyDaysIsConfirmed)
{
    novo();
    TFormEV& w = ev();
    click(w.CAvisoPrev);  // the notice worked claimed
    const std::string pergunta = "O aviso prévio de 120 dias passa dos 90 dias da Lei 12.506/2011. Confirma os 120 "
                                 "dias, concedidos por acordo ou convenção coletiva?";
    auto sai = [&](const char* dias, std::optional<plat::ModalResult> resposta) {
        w.EdiasAP.setText(dias);
        w.PageControl1.setActivePageIndex(1);
        w.PageControl2.setActivePageIndex(0);
        dialogs.shown.clear();
        if (resposta) dialogs.answer(*resposta);
        proximo();
        return dialogs.texts();
    };
    EXPECT_EQ(sai("120", plat::mrNo), std::vector<std::string>{pergunta});
    EXPECT_EQ(w.PageControl2.activePageIndex(), 0);
    EXPECT_EQ(w.EdiasAP.text(), "120");
    EXPECT_EQ(sai("120", plat::mrYes), std::vector<std::string>{pergunta});
    EXPECT_EQ(w.PageControl2.activePageIndex(), 1);
    EXPECT_EQ(w.EdiasAP.text(), "120");
    EXPECT_TRUE(sai("90", std::nullopt).empty());
    EXPECT_EQ(w.PageControl2.activePageIndex(), 1);
    // A worked notice that is not computed reads no days.
    w.CAvisoPrev.setChecked(false);
    w.RAPt.setChecked(true);
    EXPECT_TRUE(sai("120", std::nullopt).empty());
    EXPECT_EQ(w.PageControl2.activePageIndex(), 1);
}

TEST_F(CaseWindow, CountsAndTheLastSalaryAreReadAsTyped)
{
    novo();
    TFormEV& w = ev();
    // Days of notice, on the first inner page of page 1.
    struct Caso {
        const char* typed;
        const char* recusa;
    };
    const Caso dias[] = {{"3O", "'3O' não é um número inteiro válido (Dias do aviso prévio)"},
                         {"30,5", "'30,5' não é um número inteiro válido (Dias do aviso prévio)"},
                         {"-30", "'-30' não pode ser negativo (Dias do aviso prévio)"},
                         // Left blank it scaled every notice reflection by 0 days.
                         {"", "digite o valor (Dias do aviso prévio)."},
                         {"  ", "digite o valor (Dias do aviso prévio)."},
                         {"45", nullptr}};
    for (const Caso& c : dias) {
        w.EdiasAP.setText(c.typed);
        w.PageControl1.setActivePageIndex(1);
        w.PageControl2.setActivePageIndex(0);
        dialogs.shown.clear();
        proximo();
        if (c.recusa)
            EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.recusa});
        else
            EXPECT_TRUE(dialogs.shown.empty()) << c.typed;
        EXPECT_EQ(w.PageControl2.activePageIndex(), c.recusa ? 0 : 1) << c.typed;
    }
    // The payment day of the URV conversion: a day of the month, whole.
    w.ST1.setCell(1, 1, "1.000,00");
    const auto historico = testutil::linhasDaGrade(w.ST1);
    const Caso urv[] = {{"1O", "'1O' não é um número inteiro válido (Dia do pagamento)"},
                        {"1,5", "'1,5' não é um número inteiro válido (Dia do pagamento)"},
                        {"-1", "'-1' não pode ser negativo (Dia do pagamento)"},
                        {"0", "Digite o dia do pagamento, de 1 a 31."},
                        {"32", "Digite o dia do pagamento, de 1 a 31."},
                        {"5", "Não existe salário para converter referente as datas: mar/94-abr/94-mai/94-jun/94."}};
    for (const Caso& c : urv) {
        w.Rxurv.setText(c.typed);
        dialogs.shown.clear();
        click(w.Burv);
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.recusa});
        EXPECT_EQ(testutil::linhasDaGrade(w.ST1), historico) << c.typed;
        EXPECT_FALSE(w.Button6.enabled()) << c.typed;
    }
    // The last salary of the deflation: a paste that is no amount is
    // refused by the field's name and the edit keeps what it held.
    TFdeflacao& d = Fdeflacao(*app);
    const std::string antes = d.Edeflacao.text();
    dialogs.shown.clear();
    app->run([&] { d.Edeflacao.setText("1.2O0,00"); });
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"'1.2O0,00' não é um número válido (Último salário)"});
    EXPECT_EQ(d.Edeflacao.text(), antes);
    // Left at 0,00 by that paste, or emptied, it once wrote 0,00 into every
    // month of the history.
    w.ST1.setCell(1, 14, "1.100,00");
    const auto digitado = testutil::linhasDaGrade(w.ST1);
    for (bool esvaziado : {false, true}) {
        if (esvaziado) app->run([&] { d.Edeflacao.setText(""); });
        dialogs.shown.clear();
        click(d.Button1);
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"digite o valor (Último salário)."}) << esvaziado;
        EXPECT_EQ(testutil::linhasDaGrade(w.ST1), digitado) << esvaziado;
    }
    app->run([&] { d.Edeflacao.setText("1.200,00"); });
    click(d.Button1);
    EXPECT_EQ(w.ST1.cell(1, 15), "1.200,00");
}

TEST_F(CaseWindow, TheRestDayDialogRefusesAStartThatIsNoDate)
{
    novo("01/03/2021", "31/03/2021");
    proximo();
    proximo();
    ASSERT_EQ(pagina(), 4);
    TFdsrtrab& dlg = Fdsrtrab(*app);
    click(ev().Button7);
    struct Caso {
        const char* typed;
        const char* mensagem;
        bool marca;
    };
    const Caso casos[] = {{"1/3/2021", "'1/3/2021' não é uma data válida (Iniciar no dia)", false},
                          {"31/02/2021", "'31/02/2021' não é uma data válida (Iniciar no dia)", false},
                          {"01/04/2021", "Data inicial não encontrada.", false},
                          {"02/03/2021", "Opções marcadas.", true}};
    for (const Caso& c : casos) {
        app->run([&] {
            dlg.dtaini.setFocus();
            dlg.dtaini.setText(c.typed);
            dlg.setActiveControl(nullptr);
        });
        const auto dias = testutil::linhasDaGrade(ev().Sdsr);
        dialogs.shown.clear();
        click(dlg.Button6);
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.mensagem});
        EXPECT_EQ(testutil::linhasDaGrade(ev().Sdsr) != dias, c.marca) << c.typed;
    }
}

// The remuneration items ticked in a calculation go back to their texts when
// it is opened again, whatever the user's list of items became meanwhile; an
// item the list lost is named before the salary history drops its column.
TEST_F(CaseWindow, SavedItemTicksFollowTheirTextsWhenReopened)
{
    novo("01/03/2021", "31/05/2021");
    TFormEV& w = ev();
    // The dates walked again into the salary history (the windows are made
    // anew by every opening).
    auto paraOHistorico = [&] {
        ev().PageControl1.setActivePageIndex(1);
        ev().PageControl2.setActivePageIndex(2);
        proximo();
        ASSERT_EQ(pagina(), 2);
    };
    // The salary of each month as the month list takes it on to the claims.
    auto salarios = [&] {
        proximo();
        EXPECT_EQ(pagina(), 3);
        std::vector<std::string> v;
        for (int r = 1; r < Ftemp(*app).SSalInd.rowCount(); ++r) v.push_back(Ftemp(*app).SSalInd.cell(1, r));
        return v;
    };
    const std::vector<std::string> somados(3, "2.500,00");
    const std::string fixos = "Gratificação de função\r\nGratificação de serviço\r\nGorjeta\r\n";

    w.Edit1.setText("Prêmio");
    click(w.SpeedButton8);
    app->run([&] { w.C1.userToggle(3); });
    paraOHistorico();
    ASSERT_EQ(w.ST1.cell(2, 0), "Prêmio");
    for (int r = 1; r < w.ST1.rowCount(); ++r) {
        w.ST1.setCell(1, r, "2.000,00");
        w.ST1.setCell(2, r, "500,00");
    }
    ASSERT_EQ(salarios(), somados);
    // The case window closed, which saves it, and the calculation opened.
    auto reabre = [&] {
        click(ev().BFechar);
        dialogs.answer(plat::mrNo);  // "Deseja salvar o cálculo anterior?"
        fileDialogs.answer(main().workingFile());
        click(main().SpeedButton18);
        ASSERT_TRUE(ev().visible());
        dialogs.shown.erase(dialogs.shown.begin());
    };

    // Another item put before it: the tick stays on "Prêmio".
    dataFile("itemsev.ini", fixos + "Bônus\r\nPrêmio\r\n");
    dialogs.shown.clear();
    reabre();
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    EXPECT_FALSE(ev().C1.checked(3));
    EXPECT_TRUE(ev().C1.checked(4));
    paraOHistorico();
    EXPECT_EQ(salarios(), somados);

    // "Prêmio" removed from the list: said when the calculation opens, and
    // inserted again its values come back.
    dataFile("itemsev.ini", fixos + "Bônus\r\n");
    reabre();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{
                                   "O item de remuneração \"Prêmio\", marcado neste cálculo, não existe mais na lista "
                                   "de itens de remuneração. Para manter seus valores na Evolução Salarial, insira-o "
                                   "novamente e marque-o antes de avançar."});
    for (int i = 0; i < ev().C1.count(); ++i) EXPECT_FALSE(ev().C1.checked(i)) << i;
    ev().Edit1.setText("Prêmio");
    click(ev().SpeedButton8);
    app->run([&] { ev().C1.userToggle(4); });
    paraOHistorico();
    EXPECT_EQ(salarios(), somados);
}
