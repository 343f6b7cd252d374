// The update window driven as the user drives it, against a recording
// client (the requests it makes, the questions it asks, what it installs
// and starts) and against a server on this computer (every refusal leaves
// the data folder as it was).
#include <gtest/gtest.h>

#include <filesystem>
#include <cctype>
#include <map>
#include <set>
#include <vector>

#include "core/errors.h"
#include "core/fileio.h"
#include "platform/cursor.h"
#include "platform/http.h"
#include "platform/network.h"
#include "shell/appfixture.h"
#include "shell/legaltables.h"
#include "shell/mainwindow.h"
#include "update/fatualizacao.h"
#include "update/update_server.h"

using namespace calvora;
using updatetest::Keys;

namespace {

// Builds the address of one served file by appending its name under the server's index folder. The
// recording client keys its answers by this exact string, so a served name and a requested name
// must match byte for byte.
constexpr const char* kServidor = "https://atualiza.exemplo";

std::string url(const std::string& name) { return std::string(kServidor) + "/indices/pelk/" + name; }

// The package of one table.
std::string pacoteCom(const std::string& nome, const std::string& conteudo)
{
    // Wraps one table as a package: a header line, the table name, its contents, and a closing
    // line that begins with an asterisk, each ended by CRLF. Joining two packages gives one
    // package with two tables once the second header is dropped, as the newer-table case in
    // TablesNeverGoBack does.
    return "Calvora - tabelas\r\n" + nome + "\r\n" + conteudo + "*\r\n";
}

// The application fixture, with HTTP and network state swapped for a recording client and a
// headless double for the length of each test.
class Atualizacao : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        system.programVersion = "2.2.0.10";
        plat::setHttp(&http);
        plat::setNetwork(&network);
        // The installed selic table, read once so that tests can derive a changed copy from it.
        selic = testutil::readBytes(program + "selic.tab");
    }
    void TearDown() override
    {
        // The hooks are cleared before the base TearDown so that no global pointer outlives the
        // member doubles it points to.
        plat::setHttp(nullptr);
        plat::setNetwork(nullptr);
        AppFixture::TearDown();
    }

    void configurar(const std::string& servidor = kServidor)
    {
        // Writes the settings the update window reads: server, user, password and the public key
        // of the test keys. Without the key line, or with a non-https server, the window refuses
        // before making any request, as the first test shows.
        testutil::writeBytes(program + "atualizacao.ini", "[Atualizacao]\r\nServidor=" + servidor +
                                                              "\r\nUsuario=leitor\r\nSenha=segredo\r\nChavePublica=" +
                                                              Keys::get().publicKey + "\r\n");
    }
    // The recording client answers these files, their list and its signature.
    void servir(const std::map<std::string, std::string>& files)
    {
        // Serves every file, then the list built from all of them and its signature. The list
        // therefore matches the served bytes unless a test overrides an answer afterwards, as the
        // changed-installer test does.
        for (const auto& [name, bytes] : files) http.answers[url(name)].body = bytes;
        const std::string list = updatetest::listOf(files);
        http.answers[url("sha256.lst")].body = list;
        http.answers[url("sha256.lst.sig")].body = Keys::get().sign(list);
    }
    TFatualizacao& upd() { return Fatualizacao(*app); }
    void iniciar()
    {
        // Opens the update window from the main window's button, then presses the command that
        // starts the table update. Each step runs in its own app->run.
        app->run([&] { Form1(*app).SpeedButton7.click(); });
        app->run([&] { upd().Button1.click(); });
    }
    void baixarInstalador()
    {
        // Opens the window through the other main-window button and presses the command that
        // downloads the installer.
        app->run([&] { Form1(*app).SpeedButton8.click(); });
        app->run([&] { upd().Button7.click(); });
    }
    std::vector<std::string> pedidos() const
    {
        std::vector<std::string> out;
        // Keeps only the text after the last slash, so requests compare by file name alone.
        for (const auto& r : http.requests) out.push_back(r.url.substr(r.url.rfind('/') + 1));
        return out;
    }
    std::map<std::string, std::string> pastaDeDados() const
    {
        std::map<std::string, std::string> out;
        // Snapshot of every regular file under the program folder, mapped from path to bytes. Two
        // snapshots are equal only if no file was added, removed or changed.
        for (const auto& e : std::filesystem::recursive_directory_iterator(program))
            if (e.is_regular_file()) out[e.path().string()] = testutil::readBytes(e.path().string());
        return out;
    }
    // Returns an empty string when no dialog was shown, so find() on it simply fails.
    std::string ultimaMensagem() const { return dialogs.shown.empty() ? "" : dialogs.shown.back().text; }

    plat::RecordingHttp http;
    plat::HeadlessNetwork network;
    std::string selic;
};

}  // namespace

TEST_F(Atualizacao, NothingIsRequestedWithoutAKeyOrOverPlainHttp)
{
    // Without a key the window stops at the settings check. With an http address it stops at the
    // address check. Neither makes a request, and the cursor returns to default after the refusal.
    start();
    iniciar();
    EXPECT_NE(ultimaMensagem().find("falta a chave pública do servidor (ChavePublica) em atualizacao.ini"),
              std::string::npos);
    configurar("http://atualiza.exemplo");
    iniciar();
    EXPECT_NE(ultimaMensagem().find("deve ser um endereço https://"), std::string::npos);
    EXPECT_TRUE(http.requests.empty());
    EXPECT_EQ(plat::cursor(), plat::Cursor::Default);
}

TEST_F(Atualizacao, TheConnectionStateIsAskedTwiceAndShown)
{
    start();
    const struct {
        unsigned flags;
        const char* label;
    } labels[] = {{1, "Conectado via Modem"}, {2, "Conectado via Lan"},  {3, "Conectado via Lan"},
                  {4, "Conectado via Proxy"}, {8, "Conectado Modem Busy"}, {15, "Conectado Modem Busy"}};
    // Each flag set maps to one label. 3 (1|2) reads as LAN and 15 (all four bits) as modem busy,
    // so the test requires the highest listed bit that is set to win.
    for (const auto& l : labels) {
        network.state = {true, l.flags};
        EXPECT_TRUE(upd().ConnectionKind());
        EXPECT_EQ(upd().Label8.caption(), l.label) << l.flags;
    }
    // A connection whose kind the system cannot tell leaves the text as it was.
    network.state = {true, 0};
    EXPECT_TRUE(upd().ConnectionKind());
    EXPECT_EQ(upd().Label8.caption(), "Conectado Modem Busy");

    // Disconnected, starting the update shows the not-connected label and message and goes no
    // further.
    network.state = {false, 0};
    iniciar();
    EXPECT_EQ(upd().Label8.caption(), "Não conectado");
    EXPECT_EQ(ultimaMensagem(), "A internet não está conectada ou o site da Editora Calvora está fora do ar.");
    network.state = {true, 2};
    // Queues the states for the following queries: connected the first time, disconnected the
    // second. The window asks twice, and the second answer ends the start without a request.
    network.next = {{true, 2}, {false, 0}};
    iniciar();
    EXPECT_EQ(ultimaMensagem(), "Site não encontrado. Veja se o computador está conectado à Internet\n"
                                "ou se o Internet Explorer está On-line e não Off-line");
    EXPECT_TRUE(http.requests.empty());
}

TEST_F(Atualizacao, ADeclinedNewVersionStillBringsTheTablesAndComesBack)
{
    start();
    configurar();
    std::string nova = selic;
    // Replaces the four characters from the last "1," with "9,99", so the served table differs
    // from the installed one only in that figure.
    nova.replace(nova.rfind("1,"), 4, "9,99");
    servir({{"versao.ver", "2.2.0.11\r\n"}, {"package.pk", pacoteCom("selic.tab", nova)}});
    // This answers the version question. Declining it does not stop the table download that
    // follows.
    dialogs.answer(plat::mrNo);
    iniciar();
    EXPECT_EQ(ultimaMensagem(), "Download das tabelas Concluído");
    // The version question is the dialog just before the final message.
    EXPECT_EQ(dialogs.shown.at(dialogs.shown.size() - 2).text, "Existe uma nova versão do programa, instalar?");
    EXPECT_EQ(testutil::readBytes(program + "selic.tab"), nova);
    // The signed list is fetched first and then its signature. Only after that come the version
    // file and the package.
    EXPECT_EQ(pedidos(), (std::vector<std::string>{"sha256.lst", "sha256.lst.sig", "versao.ver", "package.pk"}));
    for (const auto& r : http.requests) {
        EXPECT_EQ(r.user, "leitor");
        EXPECT_EQ(r.password, "segredo");
    }
    // The package request is capped at the size the list gives for it, so a longer body is cut
    // off.
    EXPECT_EQ(http.requests[3].maxBytes, pacoteCom("selic.tab", nova).size());  // cut off past the listed size
    EXPECT_EQ(upd().ProgressBar1.position(), 0);

    // Declined, the same version is offered again.
    dialogs.answer(plat::mrNo);
    // Declining records nothing, so the same version is offered again.
    iniciar();
    EXPECT_EQ(dialogs.shown.at(dialogs.shown.size() - 2).text, "Existe uma nova versão do programa, instalar?");
}

TEST_F(Atualizacao, AVersionIsOfferedOnlyWhenNewerThanTheRunningProgram)
{
    start();
    configurar();
    const struct {
        const char* running;
        const char* offered;
        const char* shown;  // the first dialog of "Baixar o arquivo de instalação"
    } cases[] = {
        {"2.2.0.9", "2.2.0.10", "Existe uma nova versão do programa, instalar?"},
        {"2.9.9.10", "3.0.0.0", "Existe uma nova versão do programa, instalar?"},
        {"2.2.0.15", " 2.2.0.16 \r\noutra linha", "Existe uma nova versão do programa, instalar?"},
        {"2.2.0.15", "2.2.0.15", "O software já está atualizado."},
        {"3.0.0.0", "2.9.9.10", "O software já está atualizado."},
        {"2.2.0.15", "2,2,0,16", "O arquivo de versão do servidor não traz um número de versão válido (\"2,2,0,16\"): "
                                 "nenhuma versão foi oferecida."},
    };
    for (const auto& c : cases) {
        system.programVersion = c.running;
        servir({{"versao.ver", c.offered}});
        dialogs.shown.clear();
        // Exactly one dialog is expected, because no case reaches the installer download.
        dialogs.answer(plat::mrNo);  // the answer to the question, or the OK of the message
        baixarInstalador();
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.offered;
        EXPECT_EQ(dialogs.shown[0].text, c.shown) << c.offered;
        // "No" to a version marks the update as cancelled.
        const bool offered = std::string(c.shown) == "Existe uma nova versão do programa, instalar?";
        EXPECT_EQ(upd().cancelado, offered ? 1 : 0) << c.offered;
        // Drops any unused answer so a leftover one cannot answer the next case.
        dialogs.answers.clear();
    }
    for (const auto& r : http.requests) EXPECT_NE(r.url, url("cpelkfull1.exe"));
}

TEST_F(Atualizacao, AVerifiedInstallerStartsOnlyAfterBothQuestions)
{
    const std::string instalador = "\x7f" "ELF instalador";
    const struct {
        std::vector<plat::ModalResult> answers;
        bool downloaded;
        bool started;
    } cases[] = {
        {{plat::mrNo}, false, false},
        {{plat::mrYes, plat::mrNo}, true, false},
        {{plat::mrYes, plat::mrYes}, true, true},
    };
    for (const auto& c : cases) {
        // Each case starts the app afresh, because a started installer closes the main window.
        start();
        configurar();
        servir({{"versao.ver", "2.2.0.11"}, {"cpelkfull1.exe", instalador}});
        // Removes the installer of a previous case so that fileExists reflects this case alone.
        std::filesystem::remove(program + "cpelkfull1.exe");
        desktop.programs.clear();
        for (auto a : c.answers) dialogs.answer(a);
        baixarInstalador();
        // Every queued answer was consumed, so the number of questions asked equals the answers
        // given.
        EXPECT_TRUE(dialogs.answers.empty());
        EXPECT_EQ(core::fileExists(program + "cpelkfull1.exe"), c.downloaded);
        if (c.downloaded) {
            EXPECT_EQ(testutil::readBytes(program + "cpelkfull1.exe"), instalador);
        }
        EXPECT_EQ(desktop.programs, c.started ? std::vector<std::string>{program + "cpelkfull1.exe"}
                                              : std::vector<std::string>{});
        // Started, the program ends to let the installer work.
        EXPECT_EQ(Form1(*app).visible(), !c.started);
    }
}

TEST_F(Atualizacao, AChangedInstallerOrAFailedStartNeverLeavesTheUserWithoutWord)
{
    start();
    configurar();
    servir({{"versao.ver", "2.2.0.11"}, {"cpelkfull1.exe", "instalador"}});
    // The body changes after the list was signed over the original, so its hash no longer matches.
    // The file is refused and not left on disk.
    http.answers[url("cpelkfull1.exe")].body = "instalad0r";
    dialogs.answer(plat::mrYes);
    baixarInstalador();
    EXPECT_EQ(ultimaMensagem(),
              "O arquivo \"cpelkfull1.exe\" baixado não confere com a lista de arquivos do servidor. Nada foi instalado.");
    EXPECT_FALSE(core::fileExists(program + "cpelkfull1.exe"));

    http.answers[url("cpelkfull1.exe")].body = "instalador";
    // The desktop refuses to start the installer. Two yes answers reach that step, and the window
    // reports the failure and stays open.
    desktop.succeed = false;
    dialogs.answer(plat::mrYes);
    dialogs.answer(plat::mrYes);
    baixarInstalador();
    EXPECT_EQ(ultimaMensagem(), "Não foi possível iniciar o instalador \"" + program +
                                    "cpelkfull1.exe\". O programa continua aberto.");
    EXPECT_TRUE(Form1(*app).visible());
}

TEST_F(Atualizacao, CancelarEndsARunningTransferAndChangesNothing)
{
    start();
    configurar();
    servir({{"versao.ver", "2.2.0.10"}, {"package.pk", pacoteCom("selic.tab", "Mês\tSelic\r\n01/1974\t1,46\r\n")}});
    // Presses Cancelar while the package request is under way. The test requires the cancel
    // message, an unchanged folder, a reset bar and an enabled start button.
    http.during = [&](const plat::HttpRequest& r) {
        if (r.url == url("package.pk")) upd().Button3.click();
    };
    const auto antes = pastaDeDados();
    iniciar();
    EXPECT_EQ(ultimaMensagem(), "Download cancelado");
    EXPECT_EQ(pastaDeDados(), antes);
    EXPECT_EQ(upd().ProgressBar1.position(), 0);
    EXPECT_TRUE(upd().Button1.enabled());
}

TEST_F(Atualizacao, TablesNeverGoBack)
{
    start();
    configurar();
    // The files, served with a list that gives its publication (none for "").
    const auto publicar = [&](const std::string& publicacao, const std::string& pacote) {
        const std::map<std::string, std::string> files = {{"versao.ver", "2.2.0.10\r\n"}, {"package.pk", pacote}};
        servir(files);
        const std::string list =
            (publicacao.empty() ? "" : "publicacao " + publicacao + "\r\n") + updatetest::listOf(files);
        http.answers[url("sha256.lst")].body = list;
        http.answers[url("sha256.lst.sig")].body = Keys::get().sign(list);
    };
    // A table without its last line.
    const auto semAUltima = [](const std::string& t) { return t.substr(0, t.rfind("\r\n", t.size() - 3) + 2); };
    const std::string jt = testutil::readBytes(program + "jt.tab");
    const std::string inss = testutil::readBytes(program + "inss2.tab");
    // The expected message depends on jt.tab running to 07/2026.
    ASSERT_NE(jt.find("07/2026\t"), std::string::npos);
    std::string selicNova = selic;
    selicNova.replace(selicNova.rfind("1,"), 4, "9,99");

    const struct {
        const char* what;
        std::string publicacao;
        std::string pacote;
        const char* message;
    } refused[] = {
        // The correction table of a year ago, rightly signed.
        {"a table that ends before", "2026.07.20", pacoteCom("jt.tab", semAUltima(jt)),
         "traz a tabela \"jt.tab\" até 06/2026, anterior à tabela instalada, que vai até 07/2026. Nada foi instalado."},
        // The INSS brackets without their oldest period: the same last date.
        {"a table cut short", "2026.07.20", pacoteCom("inss2.tab", semAUltima(inss)),
         "traz a tabela \"inss2.tab\" com 51 linhas, menos que as 52 da tabela instalada. Nada foi instalado."},
    };
    // The first case ends earlier. The second keeps the same last date but has one line fewer, so
    // the check also compares line counts.
    for (const auto& c : refused) {
        publicar(c.publicacao, c.pacote);
        const auto antes = pastaDeDados();
        iniciar();
        EXPECT_NE(ultimaMensagem().find(c.message), std::string::npos) << c.what << ": " << ultimaMensagem();
        EXPECT_EQ(pastaDeDados(), antes) << c.what;
    }

    // A newer table goes in, and with it the publication of its list.
    publicar("2026.07.20", pacoteCom("selic.tab", selicNova) + pacoteCom("jt.tab", jt).substr(19));
    iniciar();
    ASSERT_EQ(ultimaMensagem(), "Download das tabelas Concluído");
    EXPECT_EQ(testutil::readBytes(program + "selic.tab"), selicNova);
    EXPECT_EQ(testutil::readBytes(program + "publicacao.ver"), "2026.7.20\r\n");

    // An older list, or one that gives no publication, is an old list sent
    // again: its tables are refused, even the same ones.
    for (const std::string& publicacao : {std::string("2026.07.19"), std::string("2025.12.31.9"), std::string()}) {
        publicar(publicacao, pacoteCom("selic.tab", selic));
        const auto antes = pastaDeDados();
        iniciar();
        EXPECT_NE(ultimaMensagem().find("é de uma publicação anterior à das tabelas instaladas (2026.7.20). Nada foi "
                                        "instalado."),
                  std::string::npos)
            << publicacao << ": " << ultimaMensagem();
        EXPECT_EQ(pastaDeDados(), antes) << publicacao;
    }
    // The same publication again, or a later one, is taken.
    publicar("2026.07.20.1", pacoteCom("selic.tab", selicNova));
    iniciar();
    EXPECT_EQ(ultimaMensagem(), "Download das tabelas Concluído");
}

TEST_F(Atualizacao, TheErrorHandlerShowsEveryMessage)
{
    start();
    const struct {
        std::exception_ptr error;
        const char* shown;  // nullptr: nothing
    } cases[] = {
        {std::make_exception_ptr(core::Error("Socket Error # 11001")),
         "Erro de soquete # 11001 - Site não encontrado ou fora do ar"},
        {std::make_exception_ptr(core::Error("Socket Error # 11001\r\nHost not found.")),
         "Erro de soquete # 11001 - Site não encontrado ou fora do ar"},
        {std::make_exception_ptr(core::Error("Arquivo não existe.")), "Arquivo não existe."},
        {std::make_exception_ptr(core::SilentAbort()), nullptr},
    };
    // For each error the cursor is reset. Socket error 11001 is translated whether or not more
    // lines follow, and other messages are shown as they are. SilentAbort shows nothing.
    for (const auto& c : cases) {
        dialogs.shown.clear();
        plat::setCursor(plat::Cursor::HourGlass);
        app->handleException(c.error);
        EXPECT_EQ(plat::cursor(), plat::Cursor::Default);
        if (!c.shown) {
            EXPECT_TRUE(dialogs.shown.empty());
            continue;
        }
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, c.shown);
        EXPECT_EQ(dialogs.shown[0].type, plat::MsgType::Information);
    }
}

TEST_F(Atualizacao, TheCommandLineOrTheMenuChoosesThePage)
{
    // The "software" argument opens the second page with the second tab sheet hidden. The menu
    // item then opens the first page.
    start({"software"});
    app->run([&] { upd().show(); });
    EXPECT_EQ(upd().PageControl1.activePageIndex(), 1);
    EXPECT_FALSE(upd().TabSheet2.tabVisible());
    app->run([&] { upd().close(); });
    app->run([&] { Form1(*app).AtualizarTabelas1.click(); });
    EXPECT_EQ(upd().PageControl1.activePageIndex(), 0);
}

// A transfer that fails after announcing no size (a connection refused)
// leaves the window ready for the next try: the bar empty and of a known
// length, not busy, and the keys on the command, not on "Cancelar" where
// they went while the command was locked. Enter starts the update of the
// page shown, and every button has its letter.
TEST_F(Atualizacao, AFailedTransferLeavesTheWindowReadyForTheNextTry)
{
    start();
    configurar();
    // An empty list body makes the transfer fail with no size announced.
    http.answers[url("sha256.lst")].body = "";  // nothing came: its size unknown
    int maxDuranteOPedido = -1;
    // Records the bar's maximum while the request runs and moves focus to Cancelar, where it goes
    // while the command is locked.
    http.during = [&](const plat::HttpRequest&) {
        maxDuranteOPedido = upd().ProgressBar1.max();
        upd().Button3.setFocus();
    };
    iniciar();
    EXPECT_FALSE(ultimaMensagem().empty());
    // A maximum of 0 is how the bar showed busy during the transfer. Afterwards it must be
    // positive again.
    EXPECT_EQ(maxDuranteOPedido, 0);  // busy while the transfer ran
    EXPECT_GT(upd().ProgressBar1.max(), 0);
    EXPECT_EQ(upd().ProgressBar1.position(), 0);
    EXPECT_TRUE(upd().Button1.enabled());
    EXPECT_EQ(upd().activeControl(), &upd().Button1);
    EXPECT_EQ(plat::cursor(), plat::Cursor::Default);

    app->run([&] { upd().close(); });
    baixarInstalador();
    EXPECT_EQ(upd().PageControl1.activePageIndex(), 1);
    EXPECT_EQ(upd().activeControl(), &upd().Button7);

    EXPECT_TRUE(upd().Button1.isDefault);
    EXPECT_TRUE(upd().Button7.isDefault);
    // On each page, every caption needs an ampersand, and the letter after it, lowercased, must be
    // unique within that page.
    for (const std::vector<forms::Button*>& pagina : {std::vector<forms::Button*>{&upd().Button1, &upd().Button3, &upd().Button2},
                                                     std::vector<forms::Button*>{&upd().Button7, &upd().Button8, &upd().Button9}}) {
        std::set<char> letras;
        for (const forms::Button* b : pagina) {
            const std::string& t = b->caption();
            const auto amp = t.find('&');
            ASSERT_NE(amp, std::string::npos) << t;
            EXPECT_TRUE(letras.insert(static_cast<char>(std::tolower(static_cast<unsigned char>(t[amp + 1])))).second) << t;
        }
    }
}

// ---------------------------------------------------------------- a real server

namespace {

// Swaps the recording client for a curl client that trusts the test certificate, and adds a local
// server that requires the user and password the settings file gives.
class AtualizacaoPelaRede : public Atualizacao {
protected:
    void SetUp() override
    {
        Atualizacao::SetUp();
        plat::setHttp(&curl);
        server = std::make_unique<updatetest::Server>("leitor:segredo");
    }
    void configurarServidor() { configurar(server->url()); }
    // The version equals the running one, so no version question is asked and only the tables are
    // fetched.
    std::map<std::string, std::string> bons(const std::string& pacote)
    {
        return {{"versao.ver", "2.2.0.10\r\n"}, {"package.pk", pacote}};
    }

    plat::CurlHttp curl{{Keys::get().cert}};
    std::unique_ptr<updatetest::Server> server;
};

}  // namespace

TEST_F(AtualizacaoPelaRede, AGoodPackageReplacesTheTablesAndTheStoreUsesTheNewFigures)
{
    start();
    configurarServidor();
    const std::string antes = testutil::readBytes(program + "salmin.tab");
    std::string salmin = antes;
    // Replaces the eight characters of the last "1.621,00" with "1.700,00".
    salmin.replace(salmin.rfind("1.621,00"), 8, "1.700,00");
    const auto pasta = pastaDeDados();
    server->publish(bons(pacoteCom("salmin.tab", salmin)));
    // The store reads the old figure before the update and the new one right after it, with no
    // restart.
    EXPECT_EQ(Form12(*app).devsalmin("01/2026"), "1.621,00");
    iniciar();
    EXPECT_EQ(ultimaMensagem(), "Download das tabelas Concluído");
    EXPECT_EQ(testutil::readBytes(program + "salmin.tab"), salmin);
    EXPECT_EQ(Form12(*app).devsalmin("01/2026"), "1.700,00");
    auto depois = pastaDeDados();
    // Restores the old bytes in the copy, so the comparison checks only that nothing else was
    // written or left behind.
    depois[program + "salmin.tab"] = antes;
    EXPECT_EQ(depois, pasta);  // nothing else written, nothing left behind
    // Every request the server logged carried authentication.
    for (const std::string& r : server->requests()) EXPECT_EQ(r.substr(r.size() - 4), "auth") << r;
}

TEST_F(AtualizacaoPelaRede, EveryRefusalLeavesTheDataFolderAsItWas)
{
    start();
    const std::string jt = testutil::readBytes(program + "jt.tab");
    std::string jtRuim = jt;
    // Overwrites the first seven characters of the second line with a date the store must reject.
    jtRuim.replace(jtRuim.find("\r\n") + 2, 7, "xx/1991");
    const std::string bom = pacoteCom("selic.tab", selic);
    struct Case {
        const char* what;
        std::function<void()> setup;
        const char* message;
    };
    const Case cases[] = {
        {"a changed byte",
         [&] {
             server->publish(bons(bom));
             std::string b = bom;
             // Flips the lowest bit of the middle byte after publishing, so the list still names
             // the hash of the original.
             b[b.size() / 2] = static_cast<char>(b[b.size() / 2] ^ 1);
             server->put("package.pk", b);
         },
         "\"package.pk\" baixado não confere com a lista de arquivos do servidor"},
        {"a bad signature",
         [&] {
             server->publish(bons(bom));
             // The signature is valid but signs another text, not the served list.
             server->put("sha256.lst.sig", Keys::get().sign("outra lista"));
         },
         "A assinatura da lista de arquivos do servidor não confere"},
        {"an unknown name", [&] { server->publish(bons(pacoteCom("autostart.sh", "x"))); },
         "não é uma tabela conhecida: \"autostart.sh\""},
        {"a path up", [&] { server->publish(bons(pacoteCom("../jt.tab", jt))); },
         "não é uma tabela conhecida: \"../jt.tab\""},
        {"a table the store refuses", [&] { server->publish(bons(bom + "jt.tab\r\n" + jtRuim + "*\r\n")); },
         "traz a tabela \"jt.tab\" com problema"},
        // Rightly signed but cut inside its last row: the TR of 07/2026
        // would read 0,17 for 0,1729.
        {"a table cut inside its last row",
         [&] { server->publish(bons("Calvora - tabelas\r\njt.tab\r\n" + jt.substr(0, jt.rfind("0,1729") + 4))); },
         "termina no meio de uma linha de \"jt.tab\""},
        {"an HTML page as package",
         [&] { server->publish(bons("<!DOCTYPE html>\r\n<html><body>Entre na rede</body></html>\r\n")); },
         "não é uma tabela conhecida: \"<html><body>Entre na rede</body></html>\""},
        {"a cut body",
         [&] {
             server->publish(bons(bom));
             server->put("package.pk.cut", "");
         },
         "foi interrompida antes do fim"},
        {"an untrusted certificate",
         [&] { server->publish(bons(bom)); }, "não pôde ser verificado"},
        {"a redirect to http",
         [&] {
             server->publish(bons(bom));
             server->put("package.pk.redirect", "http://127.0.0.1:1/indices/pelk/package.pk");
         },
         "redirecionou para um endereço que não é https"},
        {"a stopped server",
         [&] {
             server->publish(bons(bom));
             // Published and then stopped, so the connection itself fails.
             server->stop();
         },
         "Não foi possível conectar a 127.0.0.1"},
    };
    // Trusts another certificate and is used only for the untrusted-certificate case.
    plat::CurlHttp untrusting{{Keys::get().otherCert}};
    for (const Case& c : cases) {
        // A fresh server for each case, so one case's files or stop do not carry into the next.
        // The settings are rewritten for its address.
        server = std::make_unique<updatetest::Server>("leitor:segredo");
        configurarServidor();
        plat::setHttp(std::string(c.what) == "an untrusted certificate" ? static_cast<plat::Http*>(&untrusting)
                                                                         : &curl);
        c.setup();
        const auto antes = pastaDeDados();
        dialogs.shown.clear();
        iniciar();
        // Each refusal leaves the folder unchanged, shows its message and resets the cursor.
        EXPECT_EQ(pastaDeDados(), antes) << c.what;
        EXPECT_NE(ultimaMensagem().find(c.message), std::string::npos) << c.what << ": " << ultimaMensagem();
        EXPECT_EQ(plat::cursor(), plat::Cursor::Default) << c.what;
    }
}
