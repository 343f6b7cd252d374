#pragma once
// The small windows every part of the program uses: the about box, the
// progress window, the warning, message and help-text windows, and the
// holder of the working file's name.
#include "shell/window.h"

namespace calvora {

class TFRM_Splash : public Window {
public:
    explicit TFRM_Splash(App& app);
    forms::Image ProgramIcon{*this, "ProgramIcon"};
    forms::Label ProductName{*this, "ProductName"};
    forms::Label Version{*this, "Version"};
    forms::Label Copyright{*this, "Copyright"};
    forms::Label Comments{*this, "Comments"};
    forms::Button OKButton{*this, "OKButton", nullptr, "OK"};
    void FormShow() override;
};

// "Executando ...": shown over long operations; its callers set the label
// and move the bar. On screen it is drawn as it comes up and as the work
// goes, the bar at a bounded pace. It comes up with its design label and an
// empty bar: what an earlier command left there no longer holds.
class TFDemoback : public Window {
public:
    explicit TFDemoback(App& app);
    forms::Label Label1{*this, "Label1", nullptr, "Anexo: "};
    forms::ProgressBar PB{*this, "PB"};
    // The bar at `position`, drawn unless it was drawn a moment ago: the
    // steps of work that goes item by item.
    void step(int position);
    // A stage of the work: the label and the bar at `position` drawn now.
    void etapa(int position);
    // Told as the window comes up and at each step, once it is drawn: the
    // tests make the work slow there and look at the window meanwhile.
    std::function<void()> OnStep;
    void FormShow() override;
    void FormActivate() override;

private:
    void mostrar(int position, bool agora);
};

// The computations that warn in "Aviso": each owns its lines.
enum class Aviso {
    Cartao,         // the time card's computed days
    Transferencia,  // a card pasted from a spreadsheet
    Resumo,         // the general summary of a finalisation
};

// "Aviso": computation warnings, one line per case. A warning stays until
// the user empties the window with "Fechar" or its computation, run again,
// no longer finds its cause: one computation never takes away the lines of
// another, which the user may not have read yet.
class TFaviso : public Window {
public:
    explicit TFaviso(App& app);
    forms::Panel Panel1{*this, "Panel1"};
    forms::Button Button1{*this, "Button1", &Panel1, "Fechar"};
    forms::Memo Mex{*this, "Mex"};
    void Button1Click();
    // The warnings of one run of a computation: they replace the lines its
    // earlier run left, so that a computation run again lists each case
    // once. New lines show the window; a window left without any line
    // closes; otherwise it stays as the user left it.
    void avisar(Aviso origem, const std::vector<std::string>& linhas);
    // Lines added to those the computation gave so far.
    void acrescentar(Aviso origem, const std::vector<std::string>& linhas);
    // The end of a card pasted from a spreadsheet: the days and marks that
    // failed listed here and shown, or the success told.
    void transferencia(const std::vector<std::string>& falhas);

private:
    // The lines of each computation, in the order they first warned.
    std::vector<std::pair<Aviso, std::vector<std::string>>> blocos_;
    std::vector<std::string>& bloco(Aviso origem);
    void mostrar(bool novas);
};

class TFmensagem : public Window {
public:
    explicit TFmensagem(App& app);
    forms::Memo Memo1{*this, "Memo1"};
    forms::Panel Panel1{*this, "Panel1"};
    forms::Button Button2{*this, "Button2", &Panel1, "Copiar"};
    forms::Button Button1{*this, "Button1", &Panel1, "Fechar"};
    void Button2Click();
    void Button1Click();
};

class TFajuda : public Window {
public:
    explicit TFajuda(App& app);
    forms::Panel Panel1{*this, "Panel1"};
    forms::Button Button3{*this, "Button3", &Panel1, "Copiar Seleção"};
    forms::Button Button1{*this, "Button1", &Panel1, "Fechar"};
    forms::RichEdit RE{*this, "RE"};
    // The text selected in RE on screen: the GUI sets it as "Copiar Seleção"
    // is pressed.
    std::string selection;
    void Button3Click();
    void Button1Click();
};

// Never shown: holds the working file's name.
class TFNCalc : public Window {
public:
    explicit TFNCalc(App& app);
    forms::Edit Encalc{*this, "Encalc"};
    forms::Memo Memo1{*this, "Memo1"};
    // "Novo": a new working file and fresh windows.
    void gravar();
    // Opens the last working file.
    void abrirmeuitem(const std::string& item);
};

// "Deseja salvar o cálculo?": offered after a finalisation.
class TFsalvar : public Window {
public:
    explicit TFsalvar(App& app);
    forms::CheckBox CB1{*this, "CB1", nullptr, "Não exibir essa mensagem novamente."};
    forms::Button Button1{*this, "Button1", nullptr, "Salvar"};
    forms::Button Button2{*this, "Button2", nullptr, "Fechar"};
    forms::Memo Memo1{*this, "Memo1"};
    void Button1Click();
    void Button2Click();

private:
    void lembrar();
};

// The window of that name.
TFRM_Splash& FRM_Splash(const App& app);
TFDemoback& FDemoback(const App& app);
TFaviso& Faviso(const App& app);
TFmensagem& Fmensagem(const App& app);
TFajuda& Fajuda(const App& app);
TFNCalc& FNCalc(const App& app);

}  // namespace calvora
