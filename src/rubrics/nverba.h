#pragma once
// "Renomear Verba": the catalogue of names the user keeps for the items they
// define ("Cadverbas.ini" in the data folder, one name per line, offered in
// every user-defined item's name combo), and the rename that gives an item
// its name in the list of claimed items and in its three rows of the
// incidence table.
#include <string>
#include <vector>

#include "shell/window.h"

namespace calvora {

// The names no user-defined item may take: the items of the program.
const std::vector<std::string>& nomesDeVerbasProprias();

// The help text of the window's "Ajuda".
std::string ajudaNVerba();

class TFNVerba : public Window {
public:
    explicit TFNVerba(App& app);
    forms::PageControl PageControl1{*this, "PageControl1"};
    forms::TabSheet TabSheet1{*this, "TabSheet1", PageControl1};
    forms::Label Label1{*this, "Label1", &TabSheet1, "Digite o nome da verba:"};
    forms::Edit Edit1{*this, "Edit1", &TabSheet1};
    forms::Button Button4{*this, "Button4", &TabSheet1, "Cadastrar"};
    forms::ListBox LB1{*this, "LB1", &TabSheet1};
    forms::Button Button5{*this, "Button5", &TabSheet1, "Excluir"};
    forms::Button Button6{*this, "Button6", &TabSheet1, "Ajuda"};
    forms::Button Button3{*this, "Button3", &TabSheet1, "Fechar"};
    // Never shown: the name the rename applies.
    forms::TabSheet TabSheet2{*this, "TabSheet2", PageControl1};
    forms::Edit ENVerba{*this, "ENVerba", &TabSheet2};

    void FormCreate() override;

    // Gives the user-defined item of rubric index num (16 to 24) the name in
    // ENVerba (its default name when blank): its entry in the case window's
    // list of items and the titles of its three incidence rows from row
    // numsic. A name of one of the program's items or of another
    // user-defined item, or one that would give the item's rows a title
    // another row of the incidence table holds ("Evolução Salarial",
    // "Reflexo das Horas Extras nos DSRs"), compared without regard to
    // blanks around it, case or accents, is refused with a message, and the
    // caller's step stops (core::SilentAbort).
    void refaz(int num, int numsic);

    void Button4Click();  // "Cadastrar"
    void Button5Click();  // "Excluir"
    void Button6Click();  // "Ajuda"
    void Button3Click();  // "Fechar"

private:
    // The list becomes lista once "Cadverbas.ini" holds it.
    void gravar(std::vector<std::string> lista);
};

// The window of that name.
TFNVerba& FNVerba(const App& app);

}  // namespace calvora
