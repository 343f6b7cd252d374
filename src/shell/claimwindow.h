#pragma once
// A window of the chain of claimed items, as far as the chain needs it: its
// pages, and the wizard buttons that walk them and pass on to the next or
// the previous claimed item. The claim windows whose own behaviour comes
// later are these; a full claim window keeps the same buttons and names.
#include <memory>
#include <string>
#include <vector>

#include "shell/window.h"

namespace calvora {

class ClaimWindow : public Window {
public:
    // indice: the window's rubric index (the overtime windows all give 10);
    // paginas: the pages of PageControl1 the wizard may select.
    ClaimWindow(App& app, std::string name, std::string caption, int indice, int paginas);

    forms::PageControl PageControl1{*this, "PageControl1"};

    // The pages come before the buttons in the window's component order.
    // backup: the name of the window's "Salvar Backup" button.
    void criarBotoes(const std::string& backup = "Button19");
    std::unique_ptr<forms::Panel> PanelBotoes;
    std::unique_ptr<forms::Button> BFechar;
    std::unique_ptr<forms::Button> BAnterior;
    std::unique_ptr<forms::Button> BProximo;
    std::unique_ptr<forms::Button> BSalvarBackup;

    const int indice;
    // "&Próximo": the next page, or, from the last one, seguir(). The page's
    // check runs first.
    virtual void BProximoClick();
    // What "&Próximo" checks before its step reads anything: every value
    // typed on the page shown is read through its kind (forms/typedcheck.h)
    // and the first refused stops the step. A window whose page holds steps
    // of its own (inner pages) checks only the step at hand.
    virtual void conferePagina();
    // "&Anterior": the previous page, or the previous claimed item from the first.
    virtual void BAnteriorClick();
    // "&Fechar" and the close box: the whole working file is written.
    virtual void BFecharClick();
    void closeBox() override { BFecharClick(); }
    // "Salvar Backup": the whole working file, under the progress window.
    virtual void salvarBackup();
    // Leaving the window forwards: its own section is written into the
    // working file first when the case asks for saving during the
    // calculation ("&Próximo" disabled meanwhile), then the next claimed item.
    void seguir();

private:
    std::vector<std::unique_ptr<forms::TabSheet>> paginas_;
};

// Registers a claim window whose own behaviour comes later: its pages and
// wizard buttons only.
void registerClaimWindow(App& app, const std::string& name, const std::string& caption, int indice, int paginas);

}  // namespace calvora
