/*
 * Drives the application's start through AppFixture, whose start() builds an App over the
 * fixture's fake system: folders, environment, fonts, dialogs, file dialogs and clipboard. Each
 * test then checks one result of that start: the windows made, the folders chosen, the settings
 * files read, a file named on the command line, the error handler, and the small message windows.
 * a.run executes a piece of code as one command, so any exception it throws reaches the error
 * handler as a dialog. app.reset() drops the running App so that start() can run again after the
 * fixture's state is changed, and dialogs.shown is cleared wherever a later count depends on it.
 */
#include <gtest/gtest.h>

#include "core/cp1252.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "platform/cursor.h"
#include "taxes/incidence.h"
#include "core/grid.h"
#include "core/gridfile.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/legaltables.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"
#include "report/reportwindows.h"
#include "update/fatualizacao.h"

using namespace calvora;

using StartUp = AppFixture;

// The App makes 93 windows and names all of them in creationOrder(); 51 of these are calculation
// windows. The main window comes first and is the only one visible after start.
TEST_F(StartUp, WindowsAreCreatedOnceInOrderMainFirst)
{
    App& a = start();
    const auto windows = a.windows();
    ASSERT_EQ(windows.size(), 93u);
    ASSERT_EQ(App::creationOrder().size(), 93u);
    ASSERT_EQ(App::calculationWindows().size(), 51u);
    EXPECT_EQ(windows.front()->name(), "Form1");
    // Matching each index against creationOrder() proves that the windows are held in the order
    // they were made.
    for (std::size_t i = 0; i < windows.size(); ++i) EXPECT_EQ(windows[i]->name(), App::creationOrder()[i]);
    EXPECT_TRUE(Form1(a).visible());
    int shown = 0;
    // visible() counts as 0 or 1, so the sum is the number of visible windows.
    for (auto* w : windows) shown += w->visible();
    EXPECT_EQ(shown, 1);  // only the main window
    for (const auto& name : App::calculationWindows()) EXPECT_TRUE(a.created(name)) << name;
}

// Every list of window names the program relies on names registered
// windows; one that does not stops the start, naming the list and the name.
TEST_F(StartUp, ListsOfWindowNamesAreCheckedAtStart)
{
    App& a = start();
    EXPECT_EQ(a.unknownWindows(), std::vector<std::string>{});
    // A bare App that is not started: registerSubsystems registers the windows, so requireWindows
    // has names to check a list against.
    App b;
    registerSubsystems(b);
    // "FormEV" is registered and "FNaoExiste" is not, so only the second is reported, prefixed by
    // the list's label.
    b.requireWindows("a lista do teste", {"FormEV", "FNaoExiste"});
    EXPECT_EQ(b.unknownWindows(), std::vector<std::string>{"a lista do teste: FNaoExiste"});
    try {
        // createAll throws std::logic_error before any window exists, which is why Form1 is still
        // not created below.
        b.createAll();
        FAIL() << "started with an unknown window";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("FNaoExiste"), std::string::npos);
    }
    EXPECT_FALSE(b.created("Form1"));  // nothing was made
}

// Recreating the calculation windows replaces FormEV with a fresh object whose process field is
// empty, while Finc's edited cell survives the recreation.
TEST_F(StartUp, CalculationWindowsAreMadeAnewOthersKeepTheirState)
{
    App& a = start();
    forms::Form* oldCase = &FormEV(a);
    FormEV(a).Edit_ProcN.setText("0001234-56.2024.5.02.0001");
    Finc(a).Sinc.setCell(1, 1, "Não");
    a.run([&] { a.recreateCalculationWindows(); });
    // Comparing addresses shows that FormEV is a new object and not the old one cleared.
    EXPECT_NE(&FormEV(a), oldCase);
    EXPECT_EQ(FormEV(a).Edit_ProcN.text(), "");
    EXPECT_EQ(Finc(a).Sinc.cell(1, 1), "Não");
    const auto windows = a.windows();
    // The new windows take the same places in the creation order as the old ones.
    for (std::size_t i = 0; i < windows.size(); ++i) EXPECT_EQ(windows[i]->name(), App::creationOrder()[i]);
}

// The old FormEV's own click handler recreates the windows. The old object must stay usable until
// a.run's command returns, and the check afterwards reads the caption captured inside the handler.
TEST_F(StartUp, WindowsRecreatedFromTheirOwnHandlerAreFreedAfterIt)
{
    App& a = start();
    std::string seen;
    FormEV(a).BProximo.OnClick = [&] {
        TFormEV& self = FormEV(a);
        a.recreateCalculationWindows();
        seen = self.caption();  // the old window still answers until the command ends
    };
    a.run([&] { FormEV(a).BProximo.click(); });
    EXPECT_EQ(seen, "Evolução Salarial");
}

// The fixture puts the marker file win98.ini in the program folder. The next tests remove it,
// which moves the data folder to application data.
TEST_F(StartUp, FoldersWithTheMarkerFile)
{
    // An application-data folder exists too, but the marker beside the
    // executable makes the program folder the data folder.
    std::filesystem::create_directories(system.appData + "/Calvora/KDR");
    App& a = start();
    // Both meudir and meudirx2 resolve to the program folder when the marker is present.
    EXPECT_EQ(Form1(a).meudir, program);
    EXPECT_EQ(Form1(a).meudirx2, program);
    // meusdocs is the documents folder plus "/CalvoraPelk/", and the folder is made if it is
    // missing.
    EXPECT_EQ(Form1(a).meusdocs, docs + "/CalvoraPelk/");
    EXPECT_TRUE(core::directoryExists(docs + "/CalvoraPelk/"));  // created at start
    // The caption ends with the fixture's programVersion, and a normal start shows no dialog.
    EXPECT_EQ(Form1(a).caption(), "Calvora - Cálculos Trabalhistas 1.0.0.1");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(StartUp, FoldersFromApplicationDataAndTheEnvironment)
{
    // Without the marker, the data folder becomes appData + "/Calvora/KDR/".
    std::filesystem::remove(program + "win98.ini");
    std::filesystem::create_directories(system.appData + "/Calvora/KDR");
    // A data folder without the incidence table: its save dialog, cancelled.
    fileDialogs.answer(std::nullopt);
    // The queued nullopt cancels the save dialog offered for the incidence table missing from the
    // new data folder.
    App& a = start();
    EXPECT_EQ(Form1(a).meudir, system.appData + "/Calvora/KDR/");
    a.run([&] { FRM_Splash(a).show(); });
    EXPECT_EQ(FRM_Splash(a).Version.caption(), "Versão 1.0.0.1");
    EXPECT_EQ(FRM_Splash(a).ProductName.caption(), "Calvora - Cálculos Trabalhistas");
    EXPECT_NE(FRM_Splash(a).Comments.caption().find("Cálculos"), std::string::npos);

    // Second start: the fixture's appData folder is removed and APPDATA points to a folder that
    // has "Calvora/KDR". The data folder then follows the environment variable.
    app.reset();
    std::filesystem::remove_all(system.appData + "/Calvora");
    system.env["APPDATA"] = dir.file("roaming");
    std::filesystem::create_directories(dir.file("roaming/Calvora/KDR"));
    // An empty program version still leaves the blank that separates it from the title.
    system.programVersion = "";
    fileDialogs.answer(std::nullopt);
    App& b = start();
    EXPECT_EQ(Form1(b).meudir, dir.file("roaming") + "/Calvora/KDR/");
    EXPECT_EQ(Form1(b).caption(), "Calvora - Cálculos Trabalhistas ");  // no version: trailing blank
}

TEST_F(StartUp, MissingFoldersAreReportedAndFallbacksNeverCreated)
{
    std::filesystem::remove(program + "win98.ini");
    // An empty documents path produces the first message, and start goes on to the next candidate.
    system.documents = "";  // the documents folder cannot be told
    std::filesystem::create_directories(system.appData + "/Calvora/KDR/CalvoraPelk");
    fileDialogs.answer(std::nullopt);
    App& a = start();
    ASSERT_GE(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.texts()[0], "Não foi possível encontrar a localização da Pasta \"Meus Documentos\".");
    // The other candidates are still tried.
    EXPECT_EQ(Form1(a).meusdocs, system.appData + "/Calvora/KDR/CalvoraPelk/");
    EXPECT_EQ(Form1(a).meudir, system.appData + "/Calvora/KDR/");

    app.reset();
    dialogs.shown.clear();
    std::filesystem::remove_all(system.appData + "/Calvora");
    // APPDATA now names a folder that does not exist, so every candidate fails. Three messages
    // appear, none of the fallback folders is created, and the caption gets no version or blank.
    system.env["APPDATA"] = dir.file("nada");
    App& b = start();
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{
                                   "Não foi possível encontrar a localização da Pasta \"Meus Documentos\".",
                                   "O diretório CalvoraPelk não existe ou não foi localizado.",
                                   "O diretório dos arquivos não existe ou não foi localizado."}));
    EXPECT_FALSE(core::directoryExists(dir.file("nada/Calvora/KDR/CalvoraPelk")));
    EXPECT_EQ(Form1(b).caption(), "Calvora - Cálculos Trabalhistas");  // the version step was skipped
}

TEST_F(StartUp, ShowStepReadsTheSettingsFiles)
{
    // dataFile writes into the program folder. font.ini holds the font name on one line and the
    // size on the next; the .tab files are tab-separated with a title row 0, so row 1 is the first
    // data row.
    dataFile("font.ini", "Verdana\r\n11\r\n");
    dataFile("titulos.tab", "Título\tMeu título\t\r\nFérias\tFérias + 1/3\t\r\n");
    dataFile("sgdes.tab", "Data\tlimite\t\r\n01/2024\t2.041,39\t\r\n");
    dataFile("ax.htm", "<html></html>");
    // The font name box lists the system's fonts, two here.
    system.fonts = {"Arial", "Verdana"};
    App& a = start();
    EXPECT_EQ(Form1(a).Cnomefont.text(), "Verdana");
    EXPECT_EQ(Form1(a).Cfont.text(), "11");
    EXPECT_EQ(Form1(a).Cnomefont.items().size(), 2u);
    EXPECT_EQ(Ftitulos(a).Stitulos.cell(1, 1), "Férias + 1/3");
    EXPECT_EQ(Form12(a).Ssegdes.cell(1, 1), "2.041,39");
    EXPECT_EQ(Form1(a).ht.location(), program + "ax.htm");
    EXPECT_FALSE(Form1(a).TabSheet7.tabVisible());
    EXPECT_TRUE(Form1(a).TabSheet6.tabVisible());
    // isalvx is 0 right after start.
    EXPECT_EQ(Form1(a).isalvx, 0);
}

TEST_F(StartUp, ABadSettingsFileIsReportedAndTheStartGoesOn)
{
    // The ten bytes begin with NUL bytes, so titulos.tab cannot be read as a table.
    testutil::writeBytes(program + "titulos.tab", std::string("\0\0binário", 10));
    dataFile("font.ini", "Verdana\r\n");  // one line: no size, the default one is read
    App& a = start();
    // The two messages arrive in reading order: font.ini first, then titulos.tab.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_NE(dialogs.texts()[0].find("font.ini"), std::string::npos);
    EXPECT_NE(dialogs.texts()[1].find("titulos.tab"), std::string::npos);
    EXPECT_EQ(Form1(a).Cnomefont.text(), "Verdana");
    EXPECT_EQ(Form1(a).Cfont.text(), "9");
}

TEST_F(StartUp, AFontTheReportCannotUseIsReadAsTheDefaultAndSaid)
{
    // Each case pairs a font.ini content with its expected warnings. The size must be 6 to 72 and
    // falls back to 9, while a rejected name falls back to Arial. Two problems share one message
    // separated by "\n", and blanks around a valid size are accepted without a message.
    const std::pair<const char*, std::vector<std::string>> casos[] = {
        {"Arial\r\n0\r\n",
         {"O Tamanho da Fonte gravado em font.ini ('0') não é válido: vai de 6 a 72; usado o tamanho 9."}},
        {"Verdana\r\n1O\r\n",
         {"O Tamanho da Fonte gravado em font.ini ('1O') não é válido: vai de 6 a 72; usado o tamanho 9."}},
        {"Arial;color:white\r\n500\r\n",
         {"O Nome da Fonte gravado em font.ini ('Arial;color:white') não é válido: usada a fonte Arial.\n"
          "O Tamanho da Fonte gravado em font.ini ('500') não é válido: vai de 6 a 72; usado o tamanho 9."}},
        {"Verdana\r\n 11 \r\n", {}},
    };
    for (const auto& [arquivo, avisos] : casos) {
        // Each case starts a new App, with the dialogs from the previous case cleared.
        dialogs.shown.clear();
        app.reset();
        dataFile("font.ini", arquivo);
        App& a = start();
        EXPECT_EQ(dialogs.texts(), avisos) << arquivo;
        // Every case with a warning has a bad size, so 9 is expected whenever a warning is.
        EXPECT_EQ(Form1(a).Cfont.text(), avisos.empty() ? "11" : "9") << arquivo;
        // Nothing is written back until the user changes the font.
        EXPECT_EQ(testutil::readBytes(program + "font.ini"), core::utf8ToCp1252(arquivo));
    }
}

TEST_F(StartUp, CommandLineOpensTheFileItNames)
{
    std::filesystem::create_directories(dir.file("meus cálculos"));
    const std::string path = dir.file("meus cálculos/caso 1.pre");
    testutil::writeBytes(path, "[Inicio]\r\nVersao=Vers 2.2\r\n[FormEV]\r\nEdit_ProcN=123\r\n");
    // A path with blanks arrives as several parameters.
    const std::string folder = dir.file("meus");
    // The three parameters joined with blanks give ".../meus cálculos/caso 1.pre", and that file
    // is opened. Opening sets comeco to "0", shows FormEV and points the open dialog at the file's
    // folder.
    App& a = start({folder, "cálculos/caso", "1.pre"});
    EXPECT_EQ(FormEV(a).Edit_ProcN.text(), "123");
    EXPECT_EQ(Form1(a).comeco, "0");
    EXPECT_TRUE(FormEV(a).visible());
    EXPECT_EQ(Form1(a).openDialogFolder, dir.file("meus cálculos"));
    app.reset();
    App& b = start({"/não/existe.pre"});  // ignored without a message
    EXPECT_EQ(Form1(b).comeco, "");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(StartUp, ErrorHandlerShowsEveryMessage)
{
    App& a = start();
    // A ConvertError and a short Error are shown as they are, and the socket message is shown
    // translated. SilentAbort shows nothing, which leaves three texts.
    a.run([] { throw core::ConvertError("''x'' is not a valid date"); });
    a.run([] { throw core::Error("curto"); });  // short messages are shown too
    a.run([] { throw core::Error("Socket Error # 11001 Host not found"); });
    a.run([] { throw core::SilentAbort(); });
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"''x'' is not a valid date", "curto",
                                                         "Erro de soquete # 11001 - Site não encontrado ou fora do ar"}));
    // The error handler sets an hourglass cursor back to the default.
    plat::setCursor(plat::Cursor::HourGlass);
    a.run([] { throw core::Error("x"); });
    EXPECT_EQ(plat::cursor(), plat::Cursor::Default);
}

TEST_F(StartUp, MessageWindows)
{
    App& a = start();
    TFaviso& aviso = Faviso(a);
    aviso.Mex.add("Mês 01/2020 sem salário");
    aviso.show();
    aviso.close();  // the close box keeps the lines
    aviso.Mex.add("Mês 02/2020 sem salário");
    EXPECT_EQ(aviso.Mex.lines().size(), 2u);
    // Button1 clears the lines and hides the window.
    aviso.Button1.click();
    EXPECT_TRUE(aviso.Mex.lines().empty());
    EXPECT_FALSE(aviso.visible());

    TFmensagem& m = Fmensagem(a);
    m.Memo1.setLines({"Base do INSS", "segunda linha"});
    // Button2 copies every line followed by CRLF and then confirms with a message.
    m.Button2.click();
    EXPECT_EQ(clipboard.content, "Base do INSS\r\nsegunda linha\r\n");
    EXPECT_EQ(dialogs.texts().back(), "O texto foi copiado para a Área de Transferência do Windows.");

    TFajuda& h = Fajuda(a);
    // Fajuda copies only a non-empty selection, so the clipboard still holds the previous text.
    h.Button3.click();
    EXPECT_EQ(clipboard.content, "Base do INSS\r\nsegunda linha\r\n");  // nothing selected: nothing copied
    h.selection = "trecho";
    h.Button3.click();
    EXPECT_EQ(clipboard.content, "trecho");
}

// The opcoes.dat file shipped with the program must equal, cell by cell, the table that
// buildDefaultIncidenceTable builds. Cells are addressed as (column, row).
TEST(SuppliedData, IncidenceTableIsTheDefaultOne)
{
    core::Grid built(7, 83);
    buildDefaultIncidenceTable(built);
    core::Grid shipped(1, 1);
    // Loading resizes the 1x1 grid to the file's size.
    core::LFF(std::string(CALVORA_DATA) + "/opcoes.dat", shipped);
    ASSERT_EQ(shipped.rowCount(), kLinhasDaTabela);
    ASSERT_EQ(shipped.colCount(), 7);
    for (int r = 0; r < kLinhasDaTabela; ++r)
        for (int c = 0; c < 7; ++c) EXPECT_EQ(shipped.cell(c, r), built.cell(c, r)) << c << "," << r;
    EXPECT_EQ(shipped.cell(0, 68), "Horas In Itinere");
}

// The value of ST1 makes opening fail. The single message names the file, the main window still
// shows, and comeco stays empty.
TEST_F(StartUp, ADamagedFileOnTheCommandLineIsReportedAndTheProgramStarts)
{
    const std::string path = dir.file("quebrado.pre");
    testutil::writeBytes(path, "[Inicio]\r\nVersao=Vers 2.2\r\n[FormEV]\r\nST1=2000000000\r\n");
    App& a = start({path});
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.texts()[0].find("quebrado.pre"), std::string::npos);
    EXPECT_TRUE(Form1(a).visible());
    EXPECT_EQ(Form1(a).comeco, "");
}

// With no documents folder and no APPDATA, the folders are built under system.appData and never
// under an empty base.
TEST_F(StartUp, WithoutADocumentsFolderNoFolderLandsAtTheRoot)
{
    std::filesystem::remove(program + "win98.ini");
    system.documents = "";
    system.env.erase("APPDATA");
    fileDialogs.answer(std::nullopt);
    App& a = start();
    EXPECT_EQ(Form1(a).meusdocs, system.appData + "/Calvora/KDR/CalvoraPelk/");
    EXPECT_EQ(Form1(a).meudir, system.appData + "/Calvora/KDR/");
}

// At start, files containing ".calvora-tmp." are removed from the backup folder and the program
// folder once they are an hour old. Newer ones and other names are kept.
TEST_F(StartUp, TemporaryFilesOfKilledSavesAreRemoved)
{
    const std::string backup = docs + "/CalvoraPelk/";
    std::filesystem::create_directories(backup);
    // Stale files have a write time one hour before now.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    auto make = [&](const std::string& path, bool stale) {
        testutil::writeBytes(path, "x");
        if (stale) std::filesystem::last_write_time(path, old);
    };
    make(backup + ".back20240101101010.pre.calvora-tmp.Ab3xYz", true);
    make(program + ".feriados.tab.calvora-tmp.000000", true);
    make(backup + ".back20240101101010.pre.calvora-tmp.QwErTy", false);  // another instance writing now
    make(backup + ".minhas notas.Ab3xYz", true);                         // not ours
    start();
    EXPECT_FALSE(core::fileExists(backup + ".back20240101101010.pre.calvora-tmp.Ab3xYz"));
    EXPECT_FALSE(core::fileExists(program + ".feriados.tab.calvora-tmp.000000"));
    EXPECT_TRUE(core::fileExists(backup + ".back20240101101010.pre.calvora-tmp.QwErTy"));
    EXPECT_TRUE(core::fileExists(backup + ".minhas notas.Ab3xYz"));
}
