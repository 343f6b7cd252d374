// The case window driven as a user does: typing dates, ticking items,
// pressing "&Próximo" and "&Anterior", and the chain of claim windows.
#include <gtest/gtest.h>

#include "core/cp1252.h"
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
    // Ticking "Verbas Rescisórias" ticks the 13th salary and the vacation.
    app->run([&] { ev().Chverbas.userToggle(2); });
    EXPECT_TRUE(ev().Chverbas.checked(0) && ev().Chverbas.checked(1));
    app->run([&] { ev().Chverbas.userToggle(2); });
    EXPECT_TRUE(ev().Chverbas.checked(0));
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
