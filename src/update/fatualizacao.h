#pragma once
// The update window "Atualização via internet", and the application-wide
// error handler it installs at its creation.
//
// "Iniciar" fetches the table package from the update server and puts the
// tables it carries into the data folder, after offering a newer program;
// "Baixar o arquivo de instalação" offers and starts a newer program. What
// the server sends is trusted only once proven: everything goes over HTTPS
// with verified certificates, the server's list of files ("sha256.lst") must
// carry the Ed25519 signature of the key in "atualizacao.ini", and each file
// must match the size and SHA-256 the list gives before it is used. Without
// a key nothing is requested. Tables are accepted only under the names the
// program knows, only once each passed the reader that loads it, and all at
// once (update/tableinstall.h), never going back: a list older than the
// list of the tables installed, or a table that ends before the installed
// one or holds fewer rows, is refused; any failure leaves the data folder as
// it was. A newer program is one whose version is newer, number by number,
// than the running program's.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "shell/window.h"
#include "update/package.h"
#include "update/updatesettings.h"

namespace calvora {

class TFatualizacao : public Window {
public:
    explicit TFatualizacao(App& app);

    forms::Panel Panel1{*this, "Panel1"};
    forms::Image Image1{*this, "Image1", &Panel1};
    forms::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    forms::PageControl PageControl1{*this, "PageControl1"};
    forms::TabSheet TabSheet1{*this, "TabSheet1", PageControl1, "Atualizar Tabelas"};
    forms::Label Label1{*this, "Label1", &TabSheet1, "Para iniciar a atualização dos índices"};
    forms::Label Label2{*this, "Label2", &TabSheet1, "clique no botão Iniciar"};
    forms::Label Label8{*this, "Label8", &TabSheet1, ">>>"};
    forms::Button Button1{*this, "Button1", &TabSheet1, "&Iniciar"};
    forms::Button Button3{*this, "Button3", &TabSheet1, "&Cancelar"};
    forms::Button Button2{*this, "Button2", &TabSheet1, "&Fechar"};
    forms::TabSheet Manual{*this, "Manual", PageControl1, "Atualizar Software"};
    forms::Button Button7{*this, "Button7", &Manual, "&Baixar o arquivo de instalação"};
    forms::Button Button8{*this, "Button8", &Manual, "&Cancelar"};
    forms::Button Button9{*this, "Button9", &Manual, "&Fechar"};
    forms::TabSheet TabSheet2{*this, "TabSheet2", PageControl1};
    forms::Button Button4{*this, "Button4", &TabSheet2, "Localizar arquivo"};

    void FormCreate() override;
    void FormShow() override;
    // The first command-line parameter chooses the page: "software" the
    // program update, "tabelas" the tables.
    void go();
    // Asks the system whether the computer is connected and says how in
    // Label8 (the highest flag reported wins).
    bool ConnectionKind();

    void Button1Click();  // "Iniciar": the table update
    void Button7Click();  // "Baixar o arquivo de instalação": the program update
    void Button3Click();  // "Cancelar", here and on the program page
    void Button2Click();  // "Fechar", here and on the program page
    // "Localizar arquivo": a package kept on this computer carries nothing
    // to verify it by; the user is told to use "Iniciar".
    void Button4Click();

    // Every error that no routine catches: the cursor goes back to normal and
    // the message is shown, whatever its length; the silent abort shows
    // nothing.
    static void ManipulaExcecoes(std::exception_ptr e);
    // The text shown for an error message.
    static std::string messageFor(const std::string& what);

    // Label8's text for the connection flags reported: each flag present
    // overrides the one before, so the highest shows; none leaves anterior.
    static std::string textoDaConexao(unsigned flags, const std::string& anterior);

    // Where every file of this window lives: the data folder.
    std::string pastaDeDownload() const;
    // 0 or 1; 1 once "Cancelar" was clicked during an update.
    int cancelado = 0;

private:
    // What one run has learnt of the server.
    struct Sessao {
        ConfiguracaoDaAtualizacao config;
        std::vector<ItemDaLista> lista;
        // The list's publication, as the list writes it ("" for none).
        std::string publicacao;
    };

    // The second connection test of both updates; false (after telling the
    // user) when it fails.
    bool prepararConexao();
    // The settings read and the list of the server's files checked against
    // its signature, before any other request.
    Sessao abrirSessao();
    // A file of the server's folder, its body at most teto bytes.
    std::string baixar(const Sessao& s, const std::string& nome, std::uint64_t teto);
    // DoDownload3, DoDownload, DoDownload4: one file of the list, whole and
    // matching its size and SHA-256.
    std::string DoDownload(const Sessao& s, const std::string& nome);
    // Whether the version the server offers is newer than the running
    // program's; a version file that does not read offers nothing and says
    // so, and with avisarAtualizado an offer that is not newer says so too.
    bool versaoNova(const Sessao& s, bool avisarAtualizado);
    // Downloads and checks the installer, then starts it after the second
    // question and ends the program (DoDownload5).
    void instalarPrograma(const Sessao& s);
    // Puts the tables of a package into the data folder, with the
    // publication of the list that brought them, and has the legal-table
    // store read them.
    void instala(const Sessao& s, const std::string& pacote);
    // True (after "Download cancelado") when "Cancelar" was clicked.
    bool paraSeCancelado();

    // While an update runs: the hourglass, and the update buttons locked
    // against a second run from the message pump; on every way out the
    // progress bar goes back to an empty bar of a known length (a transfer
    // of unknown size draws it busy), the cursor as it was and the keys to
    // the button that starts the update of the page shown.
    class Ocupado;
    bool ocupado_ = false;
};

// The window of that name.
TFatualizacao& Fatualizacao(const App& app);

}  // namespace calvora
