#pragma once
// The presentation settings windows: the titles of this calculation, the
// order of the general summary's final items, the letterhead, and the
// hidden holder of the report's style sheet. Each keeps its settings in a
// file of the data folder (windows-1252, lines ended by CR LF), written
// whole to a temporary file and renamed over the old one.
#include <string>
#include <vector>

#include "report/htmlreport.h"
#include "shell/openwindows.h"
#include "shell/window.h"

namespace calvora {

// "Títulos de verbas aplicado apenas a este cálculo": an editing copy of
// the calculation's own titles (FFim.Stitulos). Only column 1 is typed;
// "Aplicar" hands the typed titles to the calculation.
//
// The window is not modal and outlives the calculation: another one may be
// started or opened while it is open. Each button first compares the
// calculation's titles with what the copy was made of (shell/openwindows.h):
// titles that changed, or another calculation, refill the copy and refuse
// the press, so that no title typed for one calculation, nor read from it,
// is written into another.
class TFtitulos2 : public Window {
public:
    explicit TFtitulos2(App& app);
    forms::StringGrid Stitulos{*this, "Stitulos", nullptr, 2, 2, 1, 1};
    forms::Button Button1{*this, "Button1", nullptr, "Aplicar"};
    forms::Button Button4{*this, "Button4", nullptr, "Excluir todos títulos digitados"};
    forms::Button Button6{*this, "Button6", nullptr, "Restaurar ao Original de \"Meus Títulos\""};
    forms::Button Button5{*this, "Button5", nullptr, "Fechar"};

    void Button1Click();
    void Button4Click();
    void Button5Click() { close(); }
    void Button6Click();
    void FormCloseQuery(bool& canClose) override;
    // A cell editor opened: there may be something to apply.
    void StitulosGetEditText() { Button1.setEnabled(true); }
    // The copy was made from the calculation's titles as they are now.
    void leuTitulos();

private:
    std::string carimbo() const;
    // The calculation's titles changed: they reach its working file.
    void tituloMudou();
    // Before each button: the calculation's titles as the copy was made.
    bool titulosIntactos(const char* botao);
    OrigemLida titulos_;
};

// "Configurações no Resumo Geral dos Haveres": the order of the final items
// of the general summary, nine keys, one per row ("haveres.ini").
class TFCRGHaveres : public Window {
public:
    explicit TFCRGHaveres(App& app);
    forms::StringGrid ST{*this, "ST", nullptr, 1, 9, 0, 0};
    forms::SpeedButton SpeedButton1{*this, "SpeedButton1", nullptr, "Mover para cima"};
    forms::SpeedButton SpeedButton2{*this, "SpeedButton2", nullptr, "Mover para baixo"};
    forms::Button Button1{*this, "Button1", nullptr, "Restabelecer"};
    forms::Button Button2{*this, "Button2", nullptr, "Gravar"};
    forms::Button Button3{*this, "Button3", nullptr, "Fechar"};

    // The nine keys in their standard order.
    static const std::vector<std::string>& ordemPadrao();

    void FormCreate() override;
    void Button1Click();
    void Button2Click();
    void Button3Click() { close(); }
    void SpeedButton1Click();
    void SpeedButton2Click();
};

// "Personalização": the letterhead of the report, a picture or two lines of
// text ("personal.txt"). Which of the two is used is not kept: every start
// shows "Usar texto".
class TFperc : public Window {
public:
    explicit TFperc(App& app);
    forms::Label Label1{*this, "Label1", nullptr,
                        "Insira um cabeçalho no formulário, pode ser uma figura gif, png, jpg, jpeg, bmp, tif, tiff"};
    forms::RadioButton Rimagem{*this, "Rimagem", nullptr, "Usar imagem"};
    forms::Edit E1{*this, "E1", nullptr};
    forms::Button Button1{*this, "Button1", nullptr, "Inserir"};
    forms::RadioButton Rtexto{*this, "Rtexto", nullptr, "Usar texto", true};
    forms::Label Label2{*this, "Label2", nullptr, "Linha 1"};
    forms::Edit Et1{*this, "Et1", nullptr};
    forms::CheckBox Cne{*this, "Cne", nullptr, "Negrito"};
    forms::CheckBox Cit{*this, "Cit", nullptr, "Itálico"};
    forms::CheckBox Cub{*this, "Cub", nullptr, "Sublinhado"};
    forms::Label Label3{*this, "Label3", nullptr, "Linha 2"};
    forms::Edit Et2{*this, "Et2", nullptr};
    forms::CheckBox Cne1{*this, "Cne1", nullptr, "Negrito"};
    forms::CheckBox Cit1{*this, "Cit1", nullptr, "Itálico"};
    forms::CheckBox Csb1{*this, "Csb1", nullptr, "Sublinhado"};
    forms::Button Button2{*this, "Button2", nullptr, "Gravar"};
    forms::Button Button3{*this, "Button3", nullptr, "Fechar"};

    // The letterhead as the report prints it.
    Timbre timbre() const;

    void FormCreate() override;
    void Button1Click();
    void Button2Click();
    void Button3Click() { close(); }
};

// The hidden holder of the report's style sheet, rebuilt in the current
// report font at the start of every report.
class TFcab : public Window {
public:
    explicit TFcab(App& app);
    forms::RichEdit RE{*this, "RE"};
    void cab();
};

// The report font of the main window; throws core::TypedValueError when a
// font box holds one the report cannot use.
FonteRelatorio fonteDoRelatorio(const App& app);

TFtitulos2& Ftitulos2(const App& app);
TFCRGHaveres& FCRGHaveres(const App& app);
TFperc& Fperc(const App& app);
TFcab& Fcab(const App& app);

}  // namespace calvora
