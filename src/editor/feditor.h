#pragma once
// The HTML editor "Editor de texto": touches up a copy of the calculation
// report before it is printed or saved, and serves as a blank form editor.
// The document control WB fills the window under two tool bars.
//
// Every change of the document, typing included, marks it modified; closing
// a modified document asks to save it, and a save the user cancels keeps
// the window open and the document modified. Saving writes windows-1252
// HTML (editor/htmlpage.h) through a temporary file, so a failed write
// leaves any older file whole.
#include <string>

#include "editor/editorcontrol.h"
#include "shell/window.h"

namespace calvora {

class TFEditor : public Window {
public:
    explicit TFEditor(App& app);

    EditorControl WB{*this, "WB"};
    forms::Panel Panel4{*this, "Panel4"};
    forms::SpeedButton SpeedButton9{*this, "SpeedButton9", &Panel4, "B"};
    forms::SpeedButton SpeedButton10{*this, "SpeedButton10", &Panel4, "I"};
    forms::SpeedButton SpeedButton11{*this, "SpeedButton11", &Panel4, "U"};
    forms::SpeedButton SpeedButton12{*this, "SpeedButton12", &Panel4, "Cor"};
    forms::SpeedButton btnNumList{*this, "btnNumList", &Panel4, "1. 2."};
    forms::SpeedButton btnBullet{*this, "btnBullet", &Panel4, "• •"};
    forms::SpeedButton btnDecreaseIndent{*this, "btnDecreaseIndent", &Panel4, "« Recuo"};
    forms::SpeedButton btnIncreaseIndent{*this, "btnIncreaseIndent", &Panel4, "Recuo »"};
    forms::SpeedButton btnAlignLeft{*this, "btnAlignLeft", &Panel4, "Esquerda"};
    forms::SpeedButton btnCenter{*this, "btnCenter", &Panel4, "Centro"};
    forms::SpeedButton btnAlignRight{*this, "btnAlignRight", &Panel4, "Direita"};
    forms::SpeedButton SpeedButton13{*this, "SpeedButton13", &Panel4, "Inserir Figura"};
    forms::SpeedButton SpeedButton16{*this, "SpeedButton16", &Panel4, "Modo Editar Texto"};
    forms::SpeedButton SpeedButton15{*this, "SpeedButton15", &Panel4, "Abrir Formulário"};
    forms::SpeedButton SpeedButton14{*this, "SpeedButton14", &Panel4, "Salvar Formulário"};
    forms::SpeedButton SpeedButton1{*this, "SpeedButton1", &Panel4, "Fechar"};
    forms::Panel Panel5{*this, "Panel5"};
    forms::SpeedButton btnCut{*this, "btnCut", &Panel5, "Recortar"};
    forms::SpeedButton btnCopy{*this, "btnCopy", &Panel5, "Copiar"};
    forms::SpeedButton btnPaste{*this, "btnPaste", &Panel5, "Colar"};
    forms::Label Label1{*this, "Label1", &Panel5, "Fonte:"};
    forms::ComboBox combofont{*this, "combofont", &Panel5};
    forms::Label Label2{*this, "Label2", &Panel5, "Tamanho:"};
    forms::ComboBox ComboSize{*this, "ComboSize", &Panel5};
    forms::SpeedButton SpeedButton2{*this, "SpeedButton2", &Panel5, "Imprimir"};

    // Cleared when the window is shown and after a save; set by every
    // change of the document.
    bool modificado = false;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormCloseQuery(bool& canClose) override;

    void SpeedButton9Click();   // "B"
    void SpeedButton10Click();  // "I"
    void SpeedButton11Click();  // "U"
    void SpeedButton12Click();  // text colour
    void combofontChange();
    void ComboSizeChange();
    void btnAlignLeftClick();
    void btnCenterClick();
    void btnAlignRightClick();
    void btnNumListClick();
    void btnBulletClick();
    void btnIncreaseIndentClick();
    void btnDecreaseIndentClick();
    void btnCutClick();
    void btnCopyClick();
    void btnPasteClick();
    void SpeedButton13Click();  // "Inserir Figura"
    void SpeedButton16Click();  // "Modo Editar Texto"
    void SpeedButton15Click();  // "Abrir Formulário"
    // "Salvar Formulário": false when the save dialog was cancelled.
    bool SpeedButton14Click();
    void SpeedButton2Click();  // "Imprimir"
    void SpeedButton1Click();  // "Fechar"

    // Shows the HTML file at path in WB, to be edited once "Modo Editar
    // Texto" is pressed. Unsaved changes are offered for saving first;
    // false when the user kept them (the save dialog cancelled).
    bool abrirDocumento(const std::string& path);

    // The font and size of the text under the cursor, as "Fonte" and
    // "Tamanho" show them: the entry of the list that is that font or size,
    // else the font's name or the size in points ("9", "11,5") shown in the
    // list's place. Nothing is applied to the text.
    void formatoNoCursor(const std::string& fonte, long double pontos);

    // The HTML size (1 to 7) of an entry of ComboSize; 0 for any other text.
    static int tamanhoHtml(const std::string& item);

private:
    void comando(EditorCommand c, const std::string& value = {});
    // When the document is modified: asks to save it. False when the user
    // answered Yes and then cancelled the save dialog.
    bool salvarSeModificado();
    bool ativado_ = false;
};

// The window of that name.
TFEditor& FEditor(const App& app);

}  // namespace calvora
