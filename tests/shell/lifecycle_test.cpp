#include <gtest/gtest.h>

#include <functional>

#include "core/commatext.h"
#include "core/cp1252.h"
#include "core/fileio.h"
#include "core/gridfile.h"
#include "core/ini.h"
#include "core/numtext.h"
#include "premiums/case_walk.h"
#include "report/reportwindows.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"
#include "taxes/incidence.h"

using namespace calvora;
namespace fs = std::filesystem;

namespace {

const std::string kHeader = "[Inicio]\r\nVersao=Vers 2.2\r\n";

std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

class Lifecycle : public AppFixture {
protected:
    std::string backup() { return Form1(*app).meusdocs; }
    std::string working() { return Form1(*app).workingFile(); }
    TForm1& main() { return Form1(*app); }
    TFormEV& ev() { return FormEV(*app); }
    // A calculation file outside the backup folder.
    std::string calculation(const std::string& name, const std::string& procN)
    {
        fs::create_directories(dir.file("fora"));
        const std::string path = dir.file("fora/" + name);
        testutil::writeBytes(path, core::utf8ToCp1252(kHeader + "[FormEV]\r\nEdit_ProcN=" + procN +
                                                      "\r\ndtadmissao=01/02/2010\r\ndtademissao=01/02/2012\r\n"
                                                      "dtaatual=01/02/2024\r\ndtapresc=01/02/2011\r\n"));
        return path;
    }
    // From the salary history back to the dates, the dismissal typed, and
    // forward to the salary history laid out on it.
    void demissao(const std::string& data)
    {
        app->run([&] {
            ev().BAnterior.click();  // the salary history -> the dates
            ev().dtademissao.setFocus();
            ev().dtademissao.setText(data);
            ev().setActiveControl(nullptr);
            for (int i = 0; i < 3 && ev().PageControl1.activePageIndex() == 1; ++i) ev().BProximo.click();
        });
        ASSERT_EQ(ev().PageControl1.activePageIndex(), 2) << ::testing::PrintToString(dialogs.texts());
    }
    // A new calculation, typed into and closed with "&Fechar", which writes
    // the working file and gives the main window its commands back.
    void newCalculation()
    {
        click(main().SpeedButton1);
        ev().Edit_ProcN.setText("novo");
        click(ev().BFechar);
    }
};

TEST_F(Lifecycle, NewCalculationWithNothingLoaded)
{
    start();
    EXPECT_TRUE(main().SpeedButton1.enabled());
    EXPECT_FALSE(main().SpeedButton6.enabled());  // "Refazer" at start
    click(main().SpeedButton1);
    EXPECT_TRUE(dialogs.shown.empty());
    const auto files = filesIn(backup());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].substr(0, 4), "back");
    EXPECT_EQ(files[0].size(), 4 + 14 + 4u);
    EXPECT_EQ(testutil::readBytes(backup() + files[0]), kHeader);
    EXPECT_EQ(core::Linifilex(program + "Topcoes.ini", "MainMenu", "ultimo"), backup() + files[0]);
    EXPECT_EQ(main().comeco, "1");
    EXPECT_TRUE(ev().visible());
    EXPECT_EQ(ev().PageControl1.activePageIndex(), 0);
    EXPECT_EQ(main().ht.location(), program + "branco.htm");
}

TEST_F(Lifecycle, TwoNewCalculationsInOneSecondGetTwoFiles)
{
    start();
    click(main().SpeedButton1);
    const std::string first = working();
    click(ev().BFechar);
    click(main().SpeedButton1);
    EXPECT_TRUE(dialogs.shown.empty());  // nothing typed in the first: nothing to ask
    EXPECT_NE(working(), first);
    EXPECT_EQ(filesIn(backup()).size(), 2u);
    EXPECT_EQ(testutil::readBytes(working()), kHeader);
    EXPECT_NE(testutil::readBytes(first).find("[FormEV]"), std::string::npos);  // the first is untouched
}

TEST_F(Lifecycle, NewAnsweredYesThenCancelledLeavesEverything)
{
    start();
    newCalculation();
    const std::string before = working();
    dialogs.answer(plat::mrYes);
    fileDialogs.answer(std::nullopt);
    click(main().SpeedButton1);
    EXPECT_EQ(working(), before);
    EXPECT_EQ(ev().Edit_ProcN.text(), "novo");
    EXPECT_EQ(filesIn(backup()).size(), 1u);
}

// "Deseja salvar o cálculo anterior?" is asked only when the working file
// changed since the calculation was saved or opened: a calculation saved,
// reloaded and closed as it was is written with what it holds, and neither
// "Abrir" nor "Novo" asks about it.
TEST_F(Lifecycle, TheSaveQuestionComesOnlyAfterAChangeSinceTheLastSave)
{
    start();
    fileDialogs.answer(calculation("caso.pre", "0001/2024"));
    click(main().SpeedButton18);  // "Abrir"
    EXPECT_EQ(main().isalvx, 0);
    click(ev().BFechar);  // written in the program's own layout
    fileDialogs.answer(dir.file("salvo.pre"));
    click(main().SpeedButton17);  // "Salvar"
    ASSERT_EQ(main().isalvx, 0);
    click(main().SpeedButton6);  // "Refazer"
    click(ev().BFechar);
    EXPECT_EQ(main().isalvx, 0);
    dialogs.shown.clear();
    fileDialogs.answer(std::nullopt);
    click(main().SpeedButton18);
    click(main().SpeedButton1);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    // Something typed and written is asked about.
    ev().Edit_ProcN.setText("digitado");
    click(ev().BFechar);
    EXPECT_EQ(main().isalvx, 1);
    dialogs.answer(plat::mrNo);
    click(main().SpeedButton1);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Deseja salvar o cálculo anterior?"});
}

TEST_F(Lifecycle, SaveRefusesTheBackupFolderThenCopies)
{
    start();
    newCalculation();
    EXPECT_EQ(main().isalvx, 1);
    fileDialogs.answer(backup() + "copia");
    fileDialogs.answer(dir.file("meu caso"));  // the extension is added
    click(main().SpeedButton17);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Não é possivel salvar o arquivo na pasta de Backup, escolha "
                                                        "outra pasta para salvar o arquivo."});
    EXPECT_EQ(fileDialogs.asked.size(), 2u);
    EXPECT_EQ(fileDialogs.asked[0].filter, "Calvora (*.pre)|*.pre");
    EXPECT_TRUE(fileDialogs.asked[0].overwritePrompt);
    EXPECT_EQ(testutil::readBytes(dir.file("meu caso.pre")), testutil::readBytes(working()));
    EXPECT_EQ(main().isalvx, 0);
    EXPECT_NE(working(), dir.file("meu caso.pre"));  // the working file stays the working file
}

TEST_F(Lifecycle, SaveWithNoWorkingFileSaysSo)
{
    start();
    click(main().SpeedButton17);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Não existe cálculo para salvar."});
    EXPECT_TRUE(fileDialogs.asked.empty());
}

TEST_F(Lifecycle, OpeningFromAnotherFolderMakesItsOwnWorkingFile)
{
    start();
    const std::string path = calculation("caso.pre", "123");
    const std::string original = testutil::readBytes(path);
    // The backup folder already holds another calculation of that name.
    testutil::writeBytes(backup() + "caso.pre", kHeader + "[FormEV]\r\nEdit_ProcN=outro\r\n");
    fileDialogs.answer(path);
    click(main().SpeedButton18);
    EXPECT_EQ(ev().Edit_ProcN.text(), "123");
    EXPECT_EQ(main().comeco, "0");
    EXPECT_EQ(FNCalc(*app).Encalc.text(), "caso (2).pre");
    EXPECT_EQ(testutil::readBytes(working()), original);
    EXPECT_EQ(core::Linifilex(program + "Topcoes.ini", "MainMenu", "ultimo"), working());
    EXPECT_FALSE(ev().BAnterior.enabled());
    ev().Edit_ProcN.setText("alterado");
    click(ev().BFechar);
    EXPECT_EQ(testutil::readBytes(path), original);  // the opened file is untouched
    EXPECT_NE(testutil::readBytes(backup() + "caso.pre").find("outro"), std::string::npos);
    // "Salvar" now copies the calculation as it is, never a stale file.
    fileDialogs.answer(dir.file("fora/caso.pre"));
    click(main().SpeedButton17);
    EXPECT_NE(testutil::readBytes(path).find("alterado"), std::string::npos);
}

TEST_F(Lifecycle, BackupOpensTheWorkingFileItself)
{
    start();
    newCalculation();
    const std::string path = working();
    const std::string bytes = testutil::readBytes(path);
    fileDialogs.answer(path);
    click(main().SpeedButton4);
    EXPECT_EQ(fileDialogs.asked.back().initialDir, backup());
    EXPECT_EQ(ev().Edit_ProcN.text(), "novo");
    EXPECT_EQ(testutil::readBytes(path), bytes);
    EXPECT_EQ(working(), path);
    EXPECT_EQ(main().openDialogFolder, docs);
}

TEST_F(Lifecycle, DroppedFiles)
{
    start();
    const std::string caps = calculation("MAIUSC.PRE", "maiúsculas");
    const std::string text = dir.file("fora/nota.txt");
    testutil::writeBytes(text, "x");
    const std::string broken = dir.file("fora/quebrado.pre");
    testutil::writeBytes(broken, std::string("\0\0\0", 3));
    app->run([&] { main().dropFiles({dir.file("fora/nada.pre"), text, caps}); });
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Não é possível abrir este arquivo."});
    EXPECT_EQ(ev().Edit_ProcN.text(), "maiúsculas");
    // A file that is not a calculation leaves the current one as it was.
    const std::string notCalc = dir.file("fora/outro.pre");
    testutil::writeBytes(notCalc, "[Qualquer]\r\nx=1\r\n");
    dialogs.shown.clear();
    // The case window of the file opened is open, nothing changed in it:
    // there is nothing to ask about before the files are read.
    app->run([&] { main().dropFiles({broken, notCalc}); });
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_NE(dialogs.texts()[0].find("quebrado.pre"), std::string::npos);
    EXPECT_NE(dialogs.texts()[1].find("não é um arquivo de cálculo"), std::string::npos);
    EXPECT_EQ(ev().Edit_ProcN.text(), "maiúsculas");
}

// A calculation file dropped on the main window while the case window of a
// new calculation holds a salary typed and not yet written: the typing is
// written to the working file first, then the user is asked as "Abrir"
// asks, and "Sim" saves a copy that holds it before the dropped file is
// opened; a save cancelled opens nothing. Before, the dropped file replaced
// the window without a word and the typed salary was gone.
TEST_F(Lifecycle, ADroppedFileEndsTheCalculationInHandAsAbrirDoes)
{
    start();
    click(main().SpeedButton1);
    const std::string primeiro = working();
    ev().ST1.setCell(1, 1, "1.234,56");
    const std::string outro = calculation("outro.pre", "aberto");

    dialogs.answer(plat::mrYes);
    fileDialogs.answer(std::nullopt);
    app->run([&] { main().dropFiles({outro}); });
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Deseja salvar o cálculo anterior?"});
    EXPECT_EQ(ev().ST1.cell(1, 1), "1.234,56");
    EXPECT_EQ(working(), primeiro);

    dialogs.answer(plat::mrYes);
    fileDialogs.answer(dir.file("salvo.pre"));
    app->run([&] { main().dropFiles({outro}); });
    EXPECT_NE(testutil::readBytes(dir.file("salvo.pre")).find("1.234,56"), std::string::npos);
    EXPECT_NE(testutil::readBytes(primeiro).find("1.234,56"), std::string::npos);
    EXPECT_EQ(ev().Edit_ProcN.text(), "aberto");
    EXPECT_NE(working(), primeiro);
}

// The pop-up "Backup Ação Trabalhista" reads the fixed backup into the
// working file in hand, which the next write gives to it: the calculation
// in hand, its typing written first, is asked about as the pop-up "Novo"
// asks, and "Sim" saves it elsewhere; a save cancelled reads nothing.
// Before, the backup was read over it without a word, and the next
// "Fechar" wrote the backup over a calculation never saved elsewhere.
TEST_F(Lifecycle, BackupAcaoTrabalhistaAsksAboutTheCalculationInHand)
{
    start();
    click(main().SpeedButton1);
    ev().Edit_ProcN.setText("em andamento");
    testutil::writeBytes(program + "pelk.back", core::utf8ToCp1252(kHeader + "[FormEV]\r\nEdit_ProcN=da cópia fixa\r\n"));

    dialogs.answer(plat::mrYes);
    fileDialogs.answer(std::nullopt);
    click(main().BackupAoTrabalhista1);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Deseja salvar o cálculo anterior?"});
    EXPECT_EQ(ev().Edit_ProcN.text(), "em andamento");

    dialogs.answer(plat::mrYes);
    fileDialogs.answer(dir.file("guardado.pre"));
    click(main().BackupAoTrabalhista1);
    EXPECT_NE(testutil::readBytes(dir.file("guardado.pre")).find("Edit_ProcN=em andamento"), std::string::npos);
    EXPECT_EQ(ev().Edit_ProcN.text(), "da cópia fixa");
}

TEST_F(Lifecycle, LinksInTheShownPage)
{
    start();
    const std::string path = calculation("ligado.pre", "por link");
    const std::string caps = calculation("MAIUSC.PRE", "maiúsculas");
    auto follow = [&](const std::string& url) {
        bool cancel = false;
        app->run([&] { main().htBeforeNavigate2(url, cancel); });
        return cancel;
    };
    main().ht.navigate(program + "ax.htm");  // one of the program's own pages
    EXPECT_TRUE(follow(caps));
    EXPECT_EQ(main().comeco, "");  // a ".PRE" link does nothing
    EXPECT_TRUE(follow("https://exemplo.com.br/pagina"));
    EXPECT_EQ(desktop.urls, std::vector<std::string>{"https://exemplo.com.br/pagina"});
    EXPECT_FALSE(follow(program + "calpelkq.html"));  // local pages go on as usual
    newCalculation();
    dialogs.answer(plat::mrYes);  // save first, then the link opens
    fileDialogs.answer(dir.file("salvo.pre"));
    main().ht.navigate(program + "calpelk.html");
    EXPECT_TRUE(follow("file://" + path));
    EXPECT_TRUE(core::fileExists(dir.file("salvo.pre")));
    EXPECT_EQ(ev().Edit_ProcN.text(), "por link");
    EXPECT_EQ(main().ht.location(), "about:blank");
    // A page from elsewhere cannot open a calculation.
    ev().Edit_ProcN.setText("atual");
    main().ht.navigate(dir.file("fora/pagina.html"));
    EXPECT_TRUE(follow(path));
    EXPECT_EQ(ev().Edit_ProcN.text(), "atual");
}

TEST_F(Lifecycle, OpenAnsweredYesSavesAndStops)
{
    start();
    newCalculation();
    dialogs.answer(plat::mrYes);
    fileDialogs.answer(dir.file("antes.pre"));
    click(main().SpeedButton18);
    EXPECT_TRUE(core::fileExists(dir.file("antes.pre")));
    EXPECT_EQ(fileDialogs.asked.size(), 1u);  // the open dialog never came
    EXPECT_EQ(ev().Edit_ProcN.text(), "novo");
}

TEST_F(Lifecycle, ReloadAndTheLastWorkingFile)
{
    start();
    click(main().Refazer1);  // the menu runs it even with the button disabled
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Não existe cálculo carregado"});
    EXPECT_FALSE(ev().visible());  // nothing was made anew
    dialogs.shown.clear();
    click(main().uback);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Não item incluído."});

    const std::string path = calculation("caso.pre", "recarregado");
    fileDialogs.answer(path);
    click(main().SpeedButton18);
    ev().Edit_ProcN.setText("digitado e não gravado");
    ev().hide();
    main().liberabotoes();  // as after a finalisation
    click(main().Refazer1);
    EXPECT_EQ(ev().Edit_ProcN.text(), "recarregado");
    EXPECT_FALSE(main().Iniciar1.enabled());
    EXPECT_FALSE(main().SpeedButton4.enabled());

    dialogs.shown.clear();
    main().liberabotoes();
    click(main().uback);
    EXPECT_EQ(ev().Edit_ProcN.text(), "recarregado");
    main().liberabotoes();
    fs::remove(working());
    click(main().uback);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"O arquivo não foi localizado."});
}

// A calculation begun with "Novo" is open until another takes its place,
// whatever of it was typed: the header alone, some of the dates, or every
// date but the limitation one that "Prescrição automática" leaves to
// "&Próximo". Each command that needs a calculation finds it, "Refazer"
// takes it up again with what was typed, and "Novo" asks about it.
TEST_F(Lifecycle, ACalculationTypedIsOpenForEveryCommand)
{
    struct Caso {
        const char* what;
        std::vector<std::pair<forms::Edit TFormEV::*, const char*>> datas;
    };
    const Caso casos[] = {
        {"only the header", {}},
        {"only the admission", {{&TFormEV::dtadmissao, "01/02/2020"}}},
        {"the dates typed, the limitation automatic",
         {{&TFormEV::dtadmissao, "01/02/2020"},
          {&TFormEV::dtademissao, "31/01/2022"},
          {&TFormEV::dtaatual, "01/03/2026"},
          {&TFormEV::Mdistribuicao, "01/03/2022"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.what);
        app.reset();
        start();
        click(main().SpeedButton1);
        ev().Edit_ProcN.setText("0001/2024");
        click(ev().BProximo);  // -> the dates
        ASSERT_EQ(ev().PageControl1.activePageIndex(), 1);
        for (const auto& [data, texto] : c.datas) {
            (ev().*data).setFocus();
            (ev().*data).setText(texto);
            ev().setActiveControl(nullptr);
        }
        click(ev().BFechar);
        ASSERT_FALSE(ev().visible());
        dialogs.shown.clear();
        int previews = 0;
        main().ht.commandHook = [&](forms::Browser::Command k) { previews += k == forms::Browser::Command::PrintPreview; };
        click(main().SpeedButton3);  // "Imprimir"
        EXPECT_EQ(previews, 1);
        click(main().SpeedButton5);  // "Carregar sem quebra": open, but never finalised
        EXPECT_EQ(dialogs.texts(),
                  std::vector<std::string>{"Não existe relatório deste cálculo: finalize o cálculo para gerá-lo."});
        dialogs.shown.clear();
        click(main().SpeedButton6);  // "Refazer"
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
        ASSERT_TRUE(ev().visible());
        EXPECT_EQ(ev().Edit_ProcN.text(), "0001/2024");
        for (const auto& [data, texto] : c.datas) EXPECT_EQ((ev().*data).text(), texto);
        click(ev().BFechar);
        dialogs.answer(plat::mrNo);
        click(main().SpeedButton1);
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Deseja salvar o cálculo anterior?"});
    }
}

// Leaving the program asks "Deseja primeiro salvar o cálculo realizado?"
// only about a change since the calculation was last saved, begun or
// opened: a calculation begun and left blank, one just saved, one opened
// and closed as it was, are not asked about. A change is, also when it is
// still in an open window (written first, so that "Não" drops nothing).
TEST_F(Lifecycle, LeavingAsksOnlyAboutAChangeSinceTheLastSave)
{
    struct Caso {
        const char* what;
        std::function<void()> faz;
        bool pergunta;
    };
    const auto salvar = [&] {
        fileDialogs.answer(dir.file("salvo.pre"));
        click(main().SpeedButton17);
    };
    const Caso casos[] = {
        {"Novo, the case window open", [&] { click(main().SpeedButton1); }, false},
        {"Novo and Fechar",
         [&] {
             click(main().SpeedButton1);
             click(ev().BFechar);
         },
         false},
        {"Novo, Salvar Backup and Fechar",
         [&] {
             click(main().SpeedButton1);
             click(ev().Button19);
             click(ev().BFechar);
         },
         false},
        {"Novo and Fechar, then Salvar",
         [&] {
             click(main().SpeedButton1);
             click(ev().BFechar);
             salvar();
         },
         false},
        {"typed, Fechar and Salvar",
         [&] {
             newCalculation();
             salvar();
         },
         false},
        {"typed, saved, Refazer and Fechar",
         [&] {
             newCalculation();
             salvar();
             click(main().SpeedButton6);
             click(ev().BFechar);
         },
         false},
        {"opened and closed as it was",
         [&] {
             fileDialogs.answer(calculation("caso.pre", "0001/2024"));
             click(main().SpeedButton18);
             click(ev().BFechar);
         },
         false},
        {"typed and Fechar", [&] { newCalculation(); }, true},
        {"typed after Salvar, the window open",
         [&] {
             newCalculation();
             salvar();
             click(main().SpeedButton6);
             ev().Edit_Vara.setText("1ª Vara");
         },
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.what);
        app.reset();
        start();
        c.faz();
        dialogs.shown.clear();
        dialogs.answer(plat::mrNo);
        main().close();
        EXPECT_FALSE(main().visible());
        EXPECT_EQ(dialogs.texts(), c.pergunta ? std::vector<std::string>{"Deseja primeiro salvar o cálculo realizado?"}
                                              : std::vector<std::string>{});
        dialogs.answers.clear();
    }
}

TEST_F(Lifecycle, CloseQuestion)
{
    start();
    main().close();
    EXPECT_FALSE(main().visible());  // nothing rewritten: no question
    main().show();
    newCalculation();
    dialogs.answer(plat::mrYes);
    fileDialogs.answer(std::nullopt);
    main().close();
    EXPECT_TRUE(main().visible());
    EXPECT_EQ(dialogs.texts().back(), "Deseja primeiro salvar o cálculo realizado?");
    dialogs.answer(plat::mrNo);
    main().close();
    EXPECT_FALSE(main().visible());
}

TEST_F(Lifecycle, FixedBackupAndClearingTheCalculation)
{
    start();
    newCalculation();
    const std::string path = working();
    ev().ST1.setCell(1, 1, "1.000,00");
    ev().Edit_ProcN.setText("novo");
    // The calculation in hand goes from the same working file: the user is
    // asked first, as "Novo" asks.
    dialogs.answer(plat::mrNo);
    click(main().Aotrabalhista1);
    EXPECT_EQ(dialogs.texts().back(), "Deseja salvar o cálculo anterior?");
    EXPECT_EQ(ev().Edit_ProcN.text(), "");
    EXPECT_EQ(ev().ST1.cell(1, 1), "");
    EXPECT_EQ(working(), path);  // the same working file
    EXPECT_EQ(main().comeco, "1");

    // No "pelk.back": nothing is read, and the blank calculation has the
    // incidence table saved for every calculation, not the one in hand.
    Finc(*app).Sinc.setCell(0, 5, "Reflexos nas demais verbas");
    dialogs.answer(plat::mrNo);  // "Deseja salvar o cálculo anterior?"
    click(main().BackupAoTrabalhista1);
    EXPECT_EQ(Finc(*app).Sinc.cell(0, 5), "Equiparação Salarial");
    EXPECT_EQ(ev().Edit_ProcN.text(), "");
    testutil::writeBytes(program + "pelk.back", core::utf8ToCp1252(kHeader + "[FormEV]\r\nEdit_ProcN=da cópia fixa\r\n"));
    dialogs.answer(plat::mrNo);
    click(main().BackupAoTrabalhista1);
    EXPECT_EQ(ev().Edit_ProcN.text(), "da cópia fixa");
    EXPECT_EQ(working(), path);
}

TEST_F(Lifecycle, LockTable)
{
    start();
    TForm1& m = main();
    struct State {
        bool menus, novo, imprimir, backup, refazer, salvar, abrir;
    };
    auto state = [&] {
        return State{m.Iniciar1.enabled() && m.abelas1.enabled() && m.Opes1.enabled() && m.Sobre1.enabled() &&
                         m.Atualizar1.enabled(),
                     m.SpeedButton1.enabled(), m.SpeedButton3.enabled(), m.SpeedButton4.enabled(),
                     m.SpeedButton6.enabled(), m.SpeedButton17.enabled(), m.SpeedButton18.enabled()};
    };
    auto expect = [&](State s, const char* when) {
        const State got = state();
        EXPECT_EQ(got.menus, s.menus) << when;
        EXPECT_EQ(got.novo, s.novo) << when;
        EXPECT_EQ(got.imprimir, s.imprimir) << when;
        EXPECT_EQ(got.backup, s.backup) << when;
        EXPECT_EQ(got.refazer, s.refazer) << when;
        EXPECT_EQ(got.salvar, s.salvar) << when;
        EXPECT_EQ(got.abrir, s.abrir) << when;
    };
    expect({true, true, true, true, false, true, true}, "start");
    click(m.SpeedButton1);
    expect({false, false, false, false, false, false, false}, "new calculation shown");
    EXPECT_TRUE(m.Editar1.enabled());
    EXPECT_TRUE(m.SpeedButton2.enabled());
    m.liberabotoes();  // the finalisation's first step
    expect({true, true, true, true, true, true, true}, "finalised, new");
    m.comeco = "0";
    m.liberabotoes();
    expect({true, true, true, false, true, true, true}, "finalised, opened");
    m.comeco = "";
    m.liberabotoes();
    expect({true, true, true, true, false, true, true}, "no calculation");
    // Closing the last calculation window with "&Fechar" unlocks again.
    dialogs.answer(plat::mrNo);
    click(m.SpeedButton1);
    expect({false, false, false, false, false, false, false}, "locked again");
    click(ev().BFechar);
    EXPECT_FALSE(ev().visible());
    expect({true, true, true, true, true, true, true}, "case window closed");
    // "&Fechar" wrote the working file; nothing typed, nothing changed.
    EXPECT_NE(testutil::readBytes(working()).find("[FormEV]"), std::string::npos);
    EXPECT_EQ(m.isalvx, 0);
}

TEST_F(Lifecycle, NewCalculationsIncidenceTable)
{
    start();
    fs::remove(program + "opcoes.dat");
    Finc(*app).Sinc.setCell(0, 38, "Prêmio produtividade");
    Finc(*app).Sinc.setCell(2, 80, "talvez");
    Finc(*app).Sinc.setCell(3, 80, "não");
    click(main().SpeedButton1);
    const core::Grid& sinc = Finc(*app).Sinc;
    // Without the user's table, the default one: nothing of the previous
    // calculation's table shows through.
    EXPECT_EQ(sinc.rowCount(), kLinhasDaTabela);
    EXPECT_EQ(sinc.cell(0, 38), "Nova Verba 2");
    EXPECT_EQ(sinc.cell(0, 41), "Nova Verba 3");
    EXPECT_EQ(sinc.cell(2, 80), "Sim");
    EXPECT_EQ(sinc.cell(3, 80), "Sim");
    // With the user's table, a shorter file leaves no older row behind.
    core::Grid user(7, 40);
    buildDefaultIncidenceTable(user);
    user.setRowCount(40);
    core::STF(program + "opcoes.dat", user);
    click(ev().BFechar);
    dialogs.answer(plat::mrNo);
    click(main().SpeedButton1);
    // The titles the claims post follow its 40 rows.
    const int acrescidos = static_cast<int>(titulosAcrescidos().size());
    EXPECT_EQ(Finc(*app).Sinc.rowCount(), 40 + acrescidos);
    EXPECT_EQ(Finc(*app).Sinc.cell(0, 40), titulosAcrescidos()[0].titulo);
    Finc(*app).Sinc.setRowCount(83);
    EXPECT_EQ(Finc(*app).Sinc.cell(0, 79), "");
}

TEST_F(Lifecycle, BackupFolderThatCannotBeWritten)
{
    start();
    newCalculation();
    const std::string before = working();
    ev().Edit_ProcN.setText("digitado");
    fs::remove_all(backup());
    dialogs.shown.clear();
    dialogs.answer(plat::mrNo);
    click(main().SpeedButton1);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_NE(dialogs.texts()[1].find("Não foi possível gravar o arquivo"), std::string::npos);
    EXPECT_EQ(working(), before);
    EXPECT_EQ(ev().Edit_ProcN.text(), "digitado");  // nothing typed is lost
    dialogs.shown.clear();
    app->run([&] { ev().salvarx(); });
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"linha: 39 - FormEV.salvarx"});
}

TEST_F(Lifecycle, SavePromptAndReportCommands)
{
    start();
    click(main().SpeedButton3);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Não existe cálculo carregado"});
    int pageSetups = 0;
    main().ht.commandHook = [&](forms::Browser::Command c) { pageSetups += c == forms::Browser::Command::PageSetup; };
    click(main().ConfigurarImpressao1);
    EXPECT_EQ(pageSetups, 1);
    dialogs.shown.clear();
    click(main().AbrirarquivonoEditorPadrodoWindows1);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Não há arquivo carregado."});
    click(main().Spvideos);
    ASSERT_EQ(desktop.urls.size(), 1u);
    EXPECT_EQ(desktop.urls[0].substr(0, 8), "https://");
    // Without a browser, said on screen in Portuguese.
    desktop.succeed = false;
    dialogs.shown.clear();
    click(main().Spvideos);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Nenhum navegador deste computador abre a página dos "
                                                        "vídeos: não foi possível abrir \"" + desktop.urls[1] + "\"."});
    desktop.succeed = true;
    // The help file missing, then there without a program that opens it:
    // said in Portuguese, naming the file and the folder.
    const std::string pasta = fs::path(main().meudirx2 + "ajuda.pdf").parent_path().string();
    dialogs.shown.clear();
    click(main().Ajuda1);
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"O arquivo \"ajuda.pdf\" não foi encontrado na pasta " + pasta + "."});
    testutil::writeBytes(main().meudirx2 + "ajuda.pdf", "%PDF-1.4\n");
    desktop.succeed = false;
    dialogs.shown.clear();
    click(main().Ajuda1);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Nenhum programa deste computador abre arquivos \".pdf\": "
                                                        "não foi possível abrir \"ajuda.pdf\"."});
    desktop.succeed = true;
    fs::remove(main().meudirx2 + "ajuda.pdf");

    main().ExecutePrograma("/usr/bin/visualizador", " --pagina  2 ");
    EXPECT_EQ(desktop.programs, std::vector<std::string>{"/usr/bin/visualizador --pagina 2"});

    // Choosing a font writes "font.ini" even without a calculation.
    main().Cfont.userSelect(0);
    EXPECT_EQ(testutil::readBytes(program + "font.ini"), "Arial\r\n12\r\n");

    newCalculation();
    TFsalvar& prompt = app->get<TFsalvar>("Fsalvar");
    prompt.show();
    prompt.CB1.setChecked(true);
    fileDialogs.answer(dir.file("final.pre"));
    click(prompt.Button1);
    EXPECT_TRUE(core::fileExists(dir.file("final.pre")));
    EXPECT_EQ(testutil::readBytes(program + "xsalv.ini"), "sim\r\n");
    EXPECT_FALSE(prompt.visible());
}

// Every way a read can fail leaves the calculation in hand whole: its
// windows, its working-file name and its file; the message names the file.
TEST_F(Lifecycle, AFailedOpenBringsThePreviousCalculationBack)
{
    start();
    newCalculation();
    const std::string before = working();
    const std::string bytes = testutil::readBytes(before);
    struct Case {
        const char* what;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"a money value no edit can hold", "[FormEV]\r\nEdit_ProcN=lido\r\nEq=" + std::string(400, '9') + "\r\n"},
        {"a grid of a hundred million rows", "[FormEV]\r\nEdit_ProcN=lido\r\nST1=100000000\r\n"},
        {"a grid of two billion rows", "[FormEV]\r\nEdit_ProcN=lido\r\nST1=2000000000\r\n"},
        {"a grid that would save 100 MB", "[FormEV]\r\nEdit_ProcN=lido\r\nST1@c=1000\r\nST1=100000\r\n"},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file("fora/ruim.pre");
        fs::create_directories(dir.file("fora"));
        testutil::writeBytes(path, kHeader + c.body);
        dialogs.shown.clear();
        dialogs.answer(plat::mrNo);  // "Deseja salvar o cálculo anterior?"
        fileDialogs.answer(path);
        click(main().SpeedButton18);
        dialogs.shown.erase(dialogs.shown.begin());
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.what << ": " << testing::PrintToString(dialogs.texts());
        EXPECT_NE(dialogs.texts()[0].find("ruim.pre"), std::string::npos) << c.what << ": " << dialogs.texts()[0];
        EXPECT_EQ(working(), before) << c.what;
        EXPECT_EQ(ev().Edit_ProcN.text(), "novo") << c.what;
        EXPECT_FALSE(ev().visible()) << c.what;
        EXPECT_TRUE(main().SpeedButton18.enabled()) << c.what;
        EXPECT_EQ(main().comeco, "1") << c.what;
        // Closing the windows writes the previous calculation, never a blank one.
        click(ev().BFechar);
        EXPECT_EQ(testutil::readBytes(before), bytes) << c.what;
        main().liberabotoes();
    }
    // With no calculation in hand, a failed open leaves none.
    app.reset();
    start();
    const std::string path = dir.file("fora/ruim.pre");
    fileDialogs.answer(path);
    click(main().SpeedButton18);
    EXPECT_EQ(main().comeco, "");
    EXPECT_FALSE(ev().visible());
    EXPECT_TRUE(main().SpeedButton1.enabled());
}

TEST_F(Lifecycle, BlankWindowsNeverOverwriteAWorkingFile)
{
    start();
    newCalculation();
    const std::string bytes = testutil::readBytes(working());
    ASSERT_NE(bytes.find("Edit_ProcN=novo"), std::string::npos);
    // "Refazer" takes a calculation without its dates up again, from its
    // working file, which it leaves as it was.
    click(main().Refazer1);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    EXPECT_TRUE(ev().visible());
    EXPECT_EQ(ev().Edit_ProcN.text(), "novo");
    click(ev().BFechar);
    EXPECT_EQ(testutil::readBytes(working()), bytes);
    // The last working file that is refused keeps the working file in use.
    testutil::writeBytes(backup() + "quebrado.pre", kHeader + "[FormEV]\r\nST1=100000000\r\n");
    core::Ginifilex(program + "Topcoes.ini", "MainMenu", "ultimo", backup() + "quebrado.pre");
    const std::string before = working();
    click(main().uback);
    EXPECT_EQ(working(), before);
    // Windows made blank for no file write nothing when closed.
    app->run([&] { main().apagar(); });
    click(ev().BFechar);
    EXPECT_EQ(testutil::readBytes(working()), bytes);
}

TEST_F(Lifecycle, AFailedNewCalculationLeavesNoFileBehind)
{
    start();
    newCalculation();
    const std::string before = working();
    // A case window that cannot be made: its item list is damaged.
    testutil::writeBytes(program + "verbas.ini", std::string("\0\0\0", 3));
    dialogs.answer(plat::mrNo);
    click(main().SpeedButton1);
    EXPECT_EQ(working(), before);
    EXPECT_EQ(filesIn(backup()), std::vector<std::string>{fs::path(before).filename().string()});
    EXPECT_EQ(core::Linifilex(program + "Topcoes.ini", "MainMenu", "ultimo"), before);
}

TEST_F(Lifecycle, NewAnsweredYesThenTheBackupFolderEndsTheCommand)
{
    start();
    newCalculation();
    const std::string before = working();
    dialogs.answer(plat::mrYes);
    fileDialogs.answer(backup() + "copia.pre");  // refused
    fileDialogs.answer(dir.file("copia.pre"));   // "Salvar" runs once more
    click(main().SpeedButton1);
    EXPECT_TRUE(core::fileExists(dir.file("copia.pre")));
    EXPECT_EQ(working(), before);  // and no new calculation follows
    EXPECT_EQ(filesIn(backup()).size(), 1u);
}

TEST_F(Lifecycle, ADamagedSettingsFileIsReportedOnceAndNeverBlocks)
{
    testutil::writeBytes(program + "feriados.tab", std::string("\0\0binário", 10));
    start();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    dialogs.shown.clear();
    click(main().SpeedButton1);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(ev().visible());
    EXPECT_EQ(main().comeco, "1");
}

TEST_F(Lifecycle, SummaryLayoutsReplaceTheWholeGrid)
{
    core::Grid longa(3, 6);
    for (int r = 0; r < 6; ++r) longa.setCell(0, r, "antiga " + std::to_string(r));
    core::STF(program + "meuresumo1.ini", longa);
    start();
    core::Grid curta(3, 2);
    curta.setCell(0, 1, "nova");
    core::STF(program + "meuresumo1.ini", curta);
    click(main().SpeedButton1);
    core::Grid& st1 = Fmeuresumo(*app).ST1;
    EXPECT_EQ(st1.rowCount(), 2);
    st1.setRowCount(6);
    EXPECT_EQ(st1.cell(0, 1), "nova");
    EXPECT_EQ(st1.cell(0, 4), "");
}

// A file without any of the case's dates (the working file of a "Novo"
// never written, a file of an older version): "&Próximo" begins a new blank
// calculation in it, and what is typed there reaches the working file, so
// that "Salvar" copies it rather than the empty file.
TEST_F(Lifecycle, ABlankCalculationBegunOverAFileWithoutDatesIsWritten)
{
    start();
    fs::create_directories(dir.file("fora"));
    const std::pair<const char*, std::string> arquivos[] = {{"sem datas.pre", kHeader},
                                                            {"antigo.pre", kHeader + "[FormEV]\r\nEdit_ProcN=antigo\r\n"}};
    for (const auto& [nome, conteudo] : arquivos) {
        SCOPED_TRACE(nome);
        const std::string path = dir.file(std::string("fora/") + nome);
        testutil::writeBytes(path, conteudo);
        dialogs.answer(plat::mrNo);  // "Deseja salvar o cálculo anterior?" from the second file on
        fileDialogs.answer(path);
        click(main().SpeedButton18);
        ASSERT_EQ(main().comeco, "0");
        click(ev().BProximo);  // no date: a new blank calculation
        EXPECT_EQ(main().comeco, "1");
        EXPECT_EQ(ev().PageControl1.activePageIndex(), 0);
        ev().Edit_ProcN.setText(std::string("digitado em ") + nome);
        click(ev().BFechar);
        EXPECT_NE(testutil::readBytes(working()).find(std::string("Edit_ProcN=digitado em ") + nome), std::string::npos);
        const std::string copia = dir.file(std::string("copia de ") + nome);
        fileDialogs.answer(copia);
        click(main().SpeedButton17);
        EXPECT_NE(testutil::readBytes(copia).find(std::string("Edit_ProcN=digitado em ") + nome), std::string::npos);
    }
}

// Closing the program while a calculation window is open: the window is
// written to the working file as its "&Fechar" would write it, and the
// close question asks whether to save it elsewhere; "Não" closes with
// nothing typed lost.
TEST_F(Lifecycle, ClosingWithACalculationWindowOpenWritesItAndAsks)
{
    start();
    click(main().SpeedButton1);
    ev().Edit_ProcN.setText("digitado");
    dialogs.answer(plat::mrYes);
    fileDialogs.answer(dir.file("salvo.pre"));
    main().close();
    EXPECT_TRUE(main().visible());
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Deseja primeiro salvar o cálculo realizado?"});
    EXPECT_NE(testutil::readBytes(dir.file("salvo.pre")).find("Edit_ProcN=digitado"), std::string::npos);

    // A claim window of the chain, the case window put away.
    app.reset();
    start();
    dialogs.shown.clear();
    caso::semJustaCausa(*app, {0, 2});
    forms::Form& decimo = app->window("Form_DecTerc");
    ASSERT_TRUE(decimo.visible());
    ASSERT_FALSE(ev().visible());
    auto& lista = dynamic_cast<forms::StringGrid&>(*decimo.findComponent("ST1"));
    lista.setCell(2, 1, "7");
    dialogs.answer(plat::mrNo);
    main().close();
    EXPECT_FALSE(main().visible());
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Deseja primeiro salvar o cálculo realizado?"});
    const core::IniFile gravado =
        core::IniFile::fromText(core::cp1252ToUtf8(testutil::readBytes(working())), false);
    const std::vector<std::string> linha = core::splitCommaText(gravado.readString("Form_DecTerc", "ST1@1", ""));
    ASSERT_GT(linha.size(), 2u);
    EXPECT_EQ(linha[2], "7");
}

// "Refazer" goes on with the calculation in hand: a salary typed for the
// last month, the dismissal moved a month earlier (the month leaves the
// history), the calculation written and done again with "Refazer", the
// dismissal put back: the month comes back with its salary, as it does
// without "Refazer" in between. Refazer forgot what the calculation kept
// beyond its windows, and the month came back at "0,00".
TEST_F(Lifecycle, RefazerGoesOnWithWhatTheCalculationKept)
{
    start();
    caso::abre(*app, {"01/03/2021", "30/09/2023", true, "36"});
    caso::salarios(*app, [](int) { return "3.000,00"; });
    const int ultima = ev().ST1.rowCount() - 1;
    ASSERT_EQ(ev().ST1.cell(0, ultima), "09/2023");
    ev().ST1.setCell(1, ultima, "3.300,00");
    demissao("31/08/2023");
    ASSERT_EQ(ev().ST1.cell(0, ev().ST1.rowCount() - 1), "08/2023");
    click(ev().BFechar);
    ASSERT_TRUE(main().SpeedButton6.enabled());
    click(main().SpeedButton6);
    ASSERT_TRUE(ev().visible());
    app->run([&] {
        ev().BProximo.click();  // the header -> the dates
        ev().BProximo.click();  // -> the salary history
    });
    demissao("30/09/2023");
    EXPECT_EQ(ev().ST1.rowCells(ev().ST1.rowCount() - 1), (std::vector<std::string>{"09/2023", "3.300,00"}));
}

// A salary cleared and the calculation done again with "Refazer": the
// salary history laid out after it keeps the month as cleared. The salary
// typed again there, on the page past that layout, is what the month brings
// back when the dismissal moves it out and in again: the layout that lets
// it go takes the cell first, so what was kept when it stood cleared never
// reaches the history.
TEST_F(Lifecycle, ASalaryTypedAgainAfterRefazerIsWhatItsMonthBringsBack)
{
    start();
    caso::abre(*app, {"01/03/2021", "30/09/2023", true, "36"});
    caso::salarios(*app, [](int) { return "3.000,00"; });
    const int ultima = ev().ST1.rowCount() - 1;
    ASSERT_EQ(ev().ST1.cell(0, ultima), "09/2023");
    auto digita = [&](const std::string& texto) {
        app->run([&] {
            ev().ST1.setFocus();
            ev().ST1.userEdit(1, ultima, texto);
            ev().setActiveControl(nullptr);
        });
    };
    digita("");
    click(ev().BFechar);
    click(main().SpeedButton6);
    ASSERT_TRUE(ev().visible());
    app->run([&] {
        ev().BProximo.click();  // the header -> the dates
        ev().BProximo.click();  // -> the salary history, the cleared month kept as it stands
    });
    ASSERT_EQ(core::RP(ev().ST1.cell(1, ultima)), 0);
    digita("3.300,00");
    // What the layout after "Refazer" kept for the month is still the
    // cleared salary: no layout has run since it was typed again.
    ASSERT_EQ(core::RP(app->session().calculo.digitados["FormEV.ST1"].conteudo()["09/2023#0|Salário#0"]), 0);
    demissao("31/08/2023");
    ASSERT_EQ(ev().ST1.cell(0, ev().ST1.rowCount() - 1), "08/2023");
    demissao("30/09/2023");
    EXPECT_EQ(ev().ST1.rowCells(ev().ST1.rowCount() - 1), (std::vector<std::string>{"09/2023", "3.300,00"}));
}
