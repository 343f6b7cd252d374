#pragma once
// The free-form rubric windows of the chain of claimed items.
#include <memory>
#include <string>

#include "shell/claimwindow.h"

namespace calvora {

// "Verbas Diversas" (rubric index 13): free lines of month, description,
// value and "Aplicar correção" ("Sim"/"Não", changed by a click). The window
// computes nothing; the summaries turn each line into a row (TFFim::devvb).
class TFVDiv : public ClaimWindow {
public:
    explicit TFVDiv(App& app);
    forms::StringGrid SVdiv{*this, "SVdiv", findComponent("TabSheet1"), 4, 2, 0, 1};
    forms::Button Button1{*this, "Button1", findComponent("TabSheet1"), "Nova linha"};
    forms::Button Button2{*this, "Button2", findComponent("TabSheet1"), "Excluir linha"};

    void FormCreate() override;
    void SVdivSelectCell(int col, int row, bool& canSelect);
    void SVdivClick();
    void SVdivGetEditMask(int col, int row, std::string& mask);
    void SVdivExit();
    void Button1Click();
    void Button2Click();
};

// A user-defined item "Nova Verba 1" ... "Nova Verba 9" (FVNovas2 ...
// FVNovas10): its inner pages and the combo of its name.
class TFVNovasN : public ClaimWindow {
public:
    // k: 2 to 10, the number in the window's name.
    TFVNovasN(App& app, int k);
    forms::PageControl PageControl2{*this, "PageControl2"};
    forms::TabSheet TabSheet21{*this, "TabSheet21", PageControl2};
    forms::ComboBox Ev1{*this, "Ev1", &TabSheet21};
    forms::Button Button8{*this, "Button8", &TabSheet21, "Opção de salário"};
};

// The window of that name.
TFVDiv& FVDiv(const App& app);

}  // namespace calvora
