#pragma once
// The free-form rubric windows, as far as the chain of claimed items and the
// case window's steps need them until their own behaviour comes.
#include "shell/claimwindow.h"

namespace calvora {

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

}  // namespace calvora
