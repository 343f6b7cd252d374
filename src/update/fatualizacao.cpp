/*
 * Runs the update window: Button1 fetches the table package, offering a newer program first, and
 * Button7 fetches only the program. Each run locks the window through Ocupado, checks the
 * connection, and opens a session: it reads the configuration, downloads the file list and its
 * signature, checks the signature with the configured key and refuses a list older than the
 * installed tables. Every file is then checked against the list's size and SHA-256 before it is
 * used. Cancelling only sets cancelado, which the transfer's callback and paraSeCancelado read.
 * Errors leave the click handlers as exceptions, and ManipulaExcecoes, installed in FormCreate,
 * shows them.
 */
#include "update/fatualizacao.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "core/cp1252.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/text.h"
#include "platform/cursor.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/http.h"
#include "platform/network.h"
#include "platform/system.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/legaltables.h"
#include "shell/mainwindow.h"
#include "update/signature.h"
#include "update/tableinstall.h"

namespace calvora {

namespace {

// Where the server keeps the program's files.
constexpr const char* kCaminho = "/indices/pelk/";
// Caps on the transfer of the list and of its signature, passed as maxBytes.
constexpr std::uint64_t kTetoDaLista = 64 * 1024;
constexpr std::uint64_t kTetoDaAssinatura = 1024;

constexpr const char* kSemConexao = "A internet não está conectada ou o site da Editora Calvora está fora do ar.";
constexpr const char* kSiteNaoEncontrado =
    "Site não encontrado. Veja se o computador está conectado à Internet\n"
    "ou se o Internet Explorer está On-line e não Off-line";
constexpr const char* kCancelado = "Download cancelado";

// Yes is the default button, and only Yes gives true.
bool perguntar(const std::string& pergunta)
{
    return plat::MessageDlgDefault(pergunta, plat::MsgType::Confirmation, plat::mbYes | plat::mbNo, 0,
                                   plat::mrYes) == plat::mrYes;
}

// Clamps a 64-bit count for the progress bar; for example 3221225472 bytes becomes 2147483647.
int limitado(std::uint64_t n) { return static_cast<int>(std::min<std::uint64_t>(n, INT_MAX)); }

}  // namespace

// Holds the window busy for the lifetime of one run: the constructor locks both start buttons and
// the cursor_ member keeps the busy cursor, and the destructor undoes this on every exit, early
// returns and exceptions included.
class TFatualizacao::Ocupado {
public:
    explicit Ocupado(TFatualizacao& w) : w_(w)
    {
        w_.ocupado_ = true;
        w_.Button1.setEnabled(false);
        w_.Button7.setEnabled(false);
    }
    ~Ocupado()
    {
        w_.ocupado_ = false;
        w_.Button1.setEnabled(true);
        w_.Button7.setEnabled(true);
        // The bar is set back to 0 of 100 whatever state the transfer left it in.
        w_.ProgressBar1.setMax(100);
        w_.ProgressBar1.setPosition(0);
        // Locked, the button gave the keys to "Cancelar"; the next thing
        // the user does after a failure is to try again or close.
        if (w_.visible()) (w_.PageControl1.activePage() == &w_.Manual ? w_.Button7 : w_.Button1).setFocus();
    }
    // Copying is deleted, so each lock is undone exactly once.
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;

private:
    TFatualizacao& w_;
    plat::BusyCursor cursor_;
};

TFatualizacao::TFatualizacao(App& app) : Window(app, "Fatualizacao", "Atualização via internet")
{
    stayOnTop = true;
    // Enter starts the update of the page shown.
    Button1.isDefault = true;
    Button7.isDefault = true;
    Button1.OnClick = [this] { Button1Click(); };
    Button7.OnClick = [this] { Button7Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    // The Manual page's cancel and close buttons run the same handlers as the tables page's.
    Button8.OnClick = [this] { Button3Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button9.OnClick = [this] { Button2Click(); };
    Button4.OnClick = [this] { Button4Click(); };
}

void TFatualizacao::FormCreate() { app().setErrorHandler(&TFatualizacao::ManipulaExcecoes); }

void TFatualizacao::FormShow()
{
    // A package chosen on this computer carries no signature to check: its
    // page is never offered.
    TabSheet2.setTabVisible(false);
    // Opens on the tables page with the cancel flag cleared before go looks at the arguments.
    PageControl1.setActivePageIndex(0);
    cancelado = 0;
    go();
}

void TFatualizacao::go()
{
    // Only the first argument counts, after trimming: "software" picks the Manual page, "tabelas"
    // the tables page, and anything else or no argument leaves the page as it is.
    const std::string p = app().arguments.empty() ? std::string() : core::trim(app().arguments.front());
    if (p == "software") PageControl1.setActivePageIndex(1);
    if (p == "tabelas") PageControl1.setActivePageIndex(0);
}

std::string TFatualizacao::pastaDeDownload() const { return session().meudir; }

// ---------------------------------------------------------------- connection

std::string TFatualizacao::textoDaConexao(unsigned flags, const std::string& anterior)
{
    // The flags are tested in this order and the last one set wins, so modem and LAN together read
    // "Conectado via Lan"; with none of these flags the previous caption stays.
    std::string texto = anterior;
    if (flags & plat::kConnectionModem) texto = "Conectado via Modem";
    if (flags & plat::kConnectionLan) texto = "Conectado via Lan";
    if (flags & plat::kConnectionProxy) texto = "Conectado via Proxy";
    if (flags & plat::kConnectionModemBusy) texto = "Conectado Modem Busy";
    return texto;
}

bool TFatualizacao::ConnectionKind()
{
    const plat::ConnectionState estado = plat::network().connectionState();
    if (!estado.connected) {
        Label8.setCaption("Não conectado");
        return false;
    }
    Label8.setCaption(textoDaConexao(estado.flags, Label8.caption()));
    return true;
}

bool TFatualizacao::prepararConexao()
{
    if (!ConnectionKind()) {
        plat::ShowMessage(kSiteNaoEncontrado);
        return false;
    }
    return true;
}

bool TFatualizacao::paraSeCancelado()
{
    // Pending messages run first, so a click on "Cancelar" is seen before the flag is read.
    host().processMessages();
    if (cancelado != 1) return false;
    ProgressBar1.setPosition(0);
    plat::ShowMessage(kCancelado);
    return true;
}

// ---------------------------------------------------------------- server

std::string TFatualizacao::baixar(const Sessao& s, const std::string& nome, std::uint64_t teto)
{
    plat::HttpRequest r;
    // The URL is the configured server, kCaminho and the file name; the configured user and
    // password go with each request.
    r.url = s.config.servidor + kCaminho + nome;
    r.user = s.config.usuario;
    r.password = s.config.senha;
    r.maxBytes = teto;
    // IdHTTP1WorkBegin / IdHTTP1Work: the bar follows the transfer, and the
    // window answers "Cancelar" meanwhile.
    r.progress = [this](std::uint64_t anunciado, std::uint64_t recebido) {
        ProgressBar1.setMax(limitado(anunciado));
        ProgressBar1.setPosition(limitado(recebido));
        host().processMessages();
    };
    // The transfer reads the same flag that the cancel buttons set; the click handlers catch
    // plat::HttpCancelled around the whole run.
    r.cancelled = [this] { return cancelado == 1; };
    return plat::http().get(r);
}

TFatualizacao::Sessao TFatualizacao::abrirSessao()
{
    Sessao s;
    s.config = lerConfiguracao(session().dataFile(kArquivoDaAtualizacao));
    // Without a key nothing is downloaded, because the list could not be checked.
    if (s.config.chave.empty())
        throw core::FileFormatError(
            "A atualização não está configurada: falta a chave pública do servidor (ChavePublica) em " +
            std::string(kArquivoDaAtualizacao) + ", na pasta de dados. Nada foi baixado.");
    // The signature is checked over the raw bytes of the list before the list is parsed.
    const std::string lista = baixar(s, "sha256.lst", kTetoDaLista);
    const std::string assinatura = baixar(s, "sha256.lst.sig", kTetoDaAssinatura);
    if (!assinaturaConfere(lista, assinatura, s.config.chave))
        throw core::FileFormatError("A assinatura da lista de arquivos do servidor não confere com a chave de " +
                                    std::string(kArquivoDaAtualizacao) + ". Nada foi instalado.");
    s.lista = lerLista(lista);
    // A list older than the one whose tables are installed is an old list
    // sent again: rightly signed, it would still take the tables back.
    const auto publicacao = publicacaoDaLista(lista);
    const std::string marca = session().dataFile(kArquivoDaPublicacao);
    if (core::fileExists(marca)) {
        // The marker's first line, read from at most 4096 bytes, holds the installed publication.
        const std::string instaladaTexto = core::trim(primeiraLinha(core::readFileBytes(marca, 4096)));
        const auto instalada = lerVersao(instaladaTexto);
        // An equal publication passes; a list with no publication fails only when the installed
        // one can be read, and a marker that cannot be read turns the check off.
        if (instalada && (!publicacao || compararVersoes(*publicacao, *instalada) < 0))
            throw core::FileFormatError("A lista de arquivos do servidor é de uma publicação anterior à das tabelas "
                                        "instaladas (" + instaladaTexto + "). Nada foi instalado.");
    }
    if (publicacao) {
        // Joins the numbers with dots; for example {3, 1, 7} gives "3.1.7".
        for (std::size_t i = 0; i < publicacao->size(); ++i)
            s.publicacao += (i ? "." : "") + std::to_string((*publicacao)[i]);
    }
    return s;
}

std::string TFatualizacao::DoDownload(const Sessao& s, const std::string& nome)
{
    // A name missing from the signed list is refused before anything is downloaded.
    const ItemDaLista* item = itemDaLista(s.lista, nome);
    if (!item)
        throw core::FileFormatError("A lista de arquivos do servidor não traz \"" + nome +
                                    "\". Nada foi instalado.");
    // The transfer is cut off as soon as it passes the size of the list.
    std::string corpo = baixar(s, nome, std::max<std::uint64_t>(item->tamanho, 1));
    // Both the exact size and the hash must match; a shorter body fails even when the cap let it
    // through.
    if (corpo.size() != item->tamanho || sha256Hex(corpo) != item->sha256)
        throw core::FileFormatError("O arquivo \"" + nome +
                                    "\" baixado não confere com a lista de arquivos do servidor. Nada foi instalado.");
    return corpo;
}

bool TFatualizacao::versaoNova(const Sessao& s, bool avisarAtualizado)
{
    // The version file is checked like any other file, converted from cp1252 and trimmed to its
    // first line.
    const std::string oferecida = core::trim(core::cp1252ToUtf8(primeiraLinha(DoDownload(s, "versao.ver"))));
    const auto nova = lerVersao(oferecida);
    if (!nova) {
        // At most 40 characters of the bad text are shown.
        plat::ShowMessage("O arquivo de versão do servidor não traz um número de versão válido (\"" +
                          oferecida.substr(0, 40) + "\"): nenhuma versão foi oferecida.");
        return false;
    }
    const auto atual = lerVersao(plat::system().version()).value_or(std::vector<std::uint32_t>{});
    // Only a strictly greater version is new; an equal one counts as up to date.
    const bool maisNova = compararVersoes(*nova, atual) > 0;
    if (!maisNova && avisarAtualizado) plat::ShowMessage("O software já está atualizado.");
    return maisNova;
}

void TFatualizacao::instalarPrograma(const Sessao& s)
{
    const std::string instalador = DoDownload(s, "cpelkfull1.exe");
    if (paraSeCancelado()) return;
    // The installer goes into the download folder through an atomic write; failing to set its
    // permissions is ignored.
    const std::string path = pastaDeDownload() + "cpelkfull1.exe";
    core::writeFileAtomic(path, instalador);
    std::error_code ec;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                 ec);
    // Declining leaves the checked installer written in the folder.
    if (!perguntar("Para atualizar o programa será finalizado, continuar?")) return;
    // DoDownload5 / ExecutePrograma: the installer, checked above, runs on its own.
    if (!plat::desktop().startProgram(path, {}))
        throw core::FileError("Não foi possível iniciar o instalador \"" + path + "\". O programa continua aberto.");
    Form1(app()).SpeedButton2.click();
}

void TFatualizacao::instala(const Sessao& s, const std::string& pacote)
{
    std::vector<ArquivoDoPacote> arquivos = lerPacote(pacote);
    // The publication goes in as one more file of the package, so the marker that the next session
    // compares with is written together with the tables.
    if (!s.publicacao.empty()) arquivos.push_back({kArquivoDaPublicacao, s.publicacao + "\r\n"});
    instalarTabelas(pastaDeDownload(), arquivos);
    // The store works from the new tables from now on.
    TForm12& tabelas = Form12(app());
    // The tables are reloaded first, then the calculation's copy of them; the unemployment
    // insurance table is reloaded only if its file exists.
    tabelas.carregarTabelas();
    tabelas.recarregarTabelasDoCalculo();
    if (core::fileExists(session().dataFile("sgdes.tab"))) tabelas.carregarSeguroDesemprego();
    // The calculation in hand keeps its choice of correction over the new
    // tables.
    if (app().created("FormEV")) FormEV(app()).reaplicarCorrecao();
}

// ---------------------------------------------------------------- commands

void TFatualizacao::Button1Click()
{
    // Refuses a second run, which could start while processMessages runs during a transfer.
    if (ocupado_) return;
    if (!ConnectionKind()) {
        plat::ShowMessage(kSemConexao);
        return;
    }
    // Cleared before locking, so a cancel left over from an earlier run stops nothing.
    cancelado = 0;
    Ocupado ocupado(*this);
    if (!prepararConexao()) return;
    if (paraSeCancelado()) return;
    try {
        Sessao s = abrirSessao();
        // A newer program comes first; declined, the tables still come.
        if (versaoNova(s, false) && perguntar("Existe uma nova versão do programa, instalar?")) {
            if (paraSeCancelado()) return;
            instalarPrograma(s);
            return;
        }
        const std::string pacote = DoDownload(s, "package.pk");
        // The bar is reset between the download and the install.
        ProgressBar1.setPosition(0);
        instala(s, pacote);
        plat::ShowMessage("Download das tabelas Concluído");
    } catch (const plat::HttpCancelled&) {
        plat::ShowMessage(kCancelado);
    }
}

void TFatualizacao::Button7Click()
{
    if (ocupado_) return;
    if (!ConnectionKind()) {
        plat::ShowMessage(kSemConexao);
        return;
    }
    cancelado = 0;
    Ocupado ocupado(*this);
    if (!prepararConexao()) return;
    try {
        Sessao s = abrirSessao();
        // versaoNova reports an up-to-date program itself, so this path returns without a message
        // of its own.
        if (!versaoNova(s, true)) return;
        if (!perguntar("Existe uma nova versão do programa, instalar?")) {
            // A refusal leaves the flag at 1 until the next run clears it.
            cancelado = 1;
            return;
        }
        instalarPrograma(s);
    } catch (const plat::HttpCancelled&) {
        plat::ShowMessage(kCancelado);
    }
}

void TFatualizacao::Button3Click()
{
    // Only sets the flag; the transfer callback and paraSeCancelado stop the run when they next
    // read it.
    cancelado = 1;
    ProgressBar1.setPosition(0);
}

void TFatualizacao::Button2Click()
{
    // Closing the window also ends a transfer under way.
    if (ocupado_) cancelado = 1;
    close();
}

void TFatualizacao::Button4Click()
{
    plat::ShowMessage("Um pacote de tabelas guardado no computador não pode ser verificado. Use \"Iniciar\" para "
                      "baixar as tabelas do servidor.");
}

// ---------------------------------------------------------------- errors

std::string TFatualizacao::messageFor(const std::string& what)
{
    // Matches the first 20 characters, the whole of "Socket Error # 11001", and swaps in the
    // Portuguese text; any other message is shown as it is.
    if (what.compare(0, 20, "Socket Error # 11001") == 0)
        return "Erro de soquete # 11001 - Site não encontrado ou fora do ar";
    return what;
}

void TFatualizacao::ManipulaExcecoes(std::exception_ptr e)
{
    // The default cursor is restored first, so the message is not shown under the busy cursor.
    plat::setCursor(plat::Cursor::Default);
    std::string what;
    try {
        std::rethrow_exception(e);
    } catch (const core::SilentAbort&) {
        return;
    } catch (const std::bad_alloc&) {
        what = "Memória insuficiente para concluir a operação.";
    } catch (const std::exception& ex) {
        what = ex.what();
    } catch (...) {
        what = "Erro desconhecido.";
    }
    plat::MessageDlgDefault(messageFor(what), plat::MsgType::Information, plat::mbOK, 0, plat::mrOk);
}

// Returns the app's window registered as "Fatualizacao", typed as TFatualizacao.
TFatualizacao& Fatualizacao(const App& app) { return app.get<TFatualizacao>("Fatualizacao"); }

}  // namespace calvora
