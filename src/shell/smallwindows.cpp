/*
 * Small shell windows: an about box, a progress window, a warning window that gathers lines from
 * several origins, a message window, a help window and the new-calculation name window.
 * Constructors set flags, layout and handlers; the lookups at the end fetch each window from the
 * App by the name its constructor registers.
 */
#include "shell/smallwindows.h"

#include <cstdint>

#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/mainwindow.h"

namespace calvora {

namespace {

// The about box's lines are kept scrambled and unscrambled at every show.
constexpr unsigned char kKey = 0xA7;

// Maps each byte c to kKey - c - 1 modulo 256; applied twice this gives back the input, since K -
// (K - c - 1) - 1 = c.
std::string scramble(const std::string& plain)
{
    std::string out = plain;
    for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(kKey - static_cast<unsigned char>(c) - 1));
    return out;
}

// Function-local static: scrambled once on the first call, the same string returned afterwards.
const std::string& storedCopyright()
{
    static const std::string s = scramble("Todos os direitos reservados.");
    return s;
}

const std::string& storedComments()
{
    static const std::string s =
        scramble("Cálculos de liquidação de sentença trabalhista: verbas, correção, juros, FGTS, INSS e IRRF.");
    return s;
}

}  // namespace

TFRM_Splash::TFRM_Splash(App& app) : Window(app, "FRM_Splash", "Calvora - Cálculos Trabalhistas")
{
    stayOnTop = true;
    sizeable = false;
    OKButton.OnClick = [this] { close(); };
    OKButton.modalResult = 1;
}

// Captions are refilled on each show: the version from the main window, the two stored lines
// passed through its EnDecryptString with kKey.
void TFRM_Splash::FormShow()
{
    TForm1& main = Form1(app());
    ProductName.setCaption("Calvora - Cálculos Trabalhistas");
    Version.setCaption("Versão " + main.GetVersion());
    Comments.setCaption(main.EnDecryptString(storedComments(), kKey));
    Copyright.setCaption(main.EnDecryptString(storedCopyright(), kKey));
    ProductName.setVisible(true);
    Version.setVisible(true);
    Comments.setVisible(true);
}

TFDemoback::TFDemoback(App& app) : Window(app, "FDemoback", "Executando ...")
{
    stayOnTop = true;
    sizeable = false;
    takesKeys = false;
}

// step and etapa differ only in the flag handed to the host's drawNow.
void TFDemoback::step(int position) { mostrar(position, false); }

void TFDemoback::etapa(int position) { mostrar(position, true); }

// The position is stored even while hidden, though FormShow resets it to the minimum; drawing and
// OnStep happen only while visible.
void TFDemoback::mostrar(int position, bool agora)
{
    PB.setPosition(position);
    if (!visible()) return;
    host().drawNow(*this, agora);
    if (OnStep) OnStep();
}

void TFDemoback::FormShow()
{
    Label1.setCaption("Anexo: ");
    PB.setPosition(PB.min());
}

void TFDemoback::FormActivate()
{
    // The window was drawn as it came up (forms::Host::formShown).
    if (OnStep) OnStep();
}

TFaviso::TFaviso(App& app) : Window(app, "Faviso", "Aviso")
{
    stayOnTop = true;
    Panel1.align = forms::Align::Bottom;
    Mex.align = forms::Align::Client;
    Mex.readOnly = true;
    Button1.OnClick = [this] { Button1Click(); };
}

// Discards every origin's block, so later warnings start from nothing.
void TFaviso::Button1Click()
{
    blocos_.clear();
    Mex.clear();
    close();
}

// Finds origem's block or appends an empty one, so blocks keep the order in which their origins
// first reported.
std::vector<std::string>& TFaviso::bloco(Aviso origem)
{
    for (auto& [quem, linhas] : blocos_)
        if (quem == origem) return linhas;
    return blocos_.emplace_back(origem, std::vector<std::string>()).second;
}

// Shows all blocks joined in that order; with no lines left the window closes, and it is brought
// up only when novas is set, so clearing a block never reopens it.
void TFaviso::mostrar(bool novas)
{
    std::vector<std::string> todas;
    for (const auto& b : blocos_) todas.insert(todas.end(), b.second.begin(), b.second.end());
    Mex.setLines(std::move(todas));
    if (Mex.lines().empty()) {
        if (visible()) close();
    } else if (novas) {
        show();
    }
}

// Replaces origem's block: with 3 transfer lines and 2 from another origin, avisar(Transferencia,
// {}) leaves the 2 on screen without showing anew.
void TFaviso::avisar(Aviso origem, const std::vector<std::string>& linhas)
{
    bloco(origem) = linhas;
    mostrar(!linhas.empty());
}

void TFaviso::acrescentar(Aviso origem, const std::vector<std::string>& linhas)
{
    if (linhas.empty()) return;
    std::vector<std::string>& b = bloco(origem);
    b.insert(b.end(), linhas.begin(), linhas.end());
    mostrar(true);
}

// Without failures the transfer block is cleared before the success message; otherwise the message
// comes first, then a header line and each failing date.
void TFaviso::transferencia(const std::vector<std::string>& falhas)
{
    if (falhas.empty()) {
        avisar(Aviso::Transferencia, {});
        plat::ShowMessage("A transferência obteve sucesso.");
        return;
    }
    std::vector<std::string> linhas{"VERIFIQUE AS SEGUINTES DATAS ONDE A TRANSFERÊNCIA FALHOU:"};
    linhas.insert(linhas.end(), falhas.begin(), falhas.end());
    plat::ShowMessage("A transferência foi realizada com problemas.");
    avisar(Aviso::Transferencia, linhas);
}

TFmensagem::TFmensagem(App& app) : Window(app, "Fmensagem", "-")
{
    stayOnTop = true;
    sizeable = false;
    Memo1.readOnly = true;
    Memo1.align = forms::Align::Client;
    Panel1.align = forms::Align::Bottom;
    Button2.OnClick = [this] { Button2Click(); };
    Button1.OnClick = [this] { Button1Click(); };
}

void TFmensagem::Button2Click()
{
    // The whole text, whatever part of it was selected.
    plat::clipboard().setText(Memo1.text());
    plat::ShowMessage("O texto foi copiado para a Área de Transferência do Windows.");
}

void TFmensagem::Button1Click() { close(); }

TFajuda::TFajuda(App& app) : Window(app, "Fajuda", "Ajuda")
{
    stayOnTop = true;
    Panel1.align = forms::Align::Top;
    RE.align = forms::Align::Client;
    RE.readOnly = true;
    Button3.OnClick = [this] { Button3Click(); };
    Button1.OnClick = [this] { Button1Click(); };
}

// An empty selection leaves the clipboard as it was.
void TFajuda::Button3Click()
{
    if (!selection.empty()) plat::clipboard().setText(selection);
}

void TFajuda::Button1Click() { close(); }

TFNCalc::TFNCalc(App& app) : Window(app, "FNCalc", "Digite um nome para o novo cálculo")
{
    Memo1.setVisible(false);
}

TFRM_Splash& FRM_Splash(const App& app) { return app.get<TFRM_Splash>("FRM_Splash"); }
TFDemoback& FDemoback(const App& app) { return app.get<TFDemoback>("FDemoback"); }
TFaviso& Faviso(const App& app) { return app.get<TFaviso>("Faviso"); }
TFmensagem& Fmensagem(const App& app) { return app.get<TFmensagem>("Fmensagem"); }
TFajuda& Fajuda(const App& app) { return app.get<TFajuda>("Fajuda"); }
TFNCalc& FNCalc(const App& app) { return app.get<TFNCalc>("FNCalc"); }

}  // namespace calvora
