#pragma once
// The severance items' window, as far as the case window's steps and the
// chain of claimed items need it until its own behaviour comes: its inner
// pages and the notice options older calculation files kept here.
#include "shell/claimwindow.h"

namespace calvora {

class TForm_VResc : public ClaimWindow {
public:
    explicit TForm_VResc(App& app);
    forms::PageControl PageControl2{*this, "PageControl2", PageControl1.page(0)};
    forms::TabSheet TabSheet21{*this, "TabSheet21", PageControl2};
    // Hidden: read once from an older file, then moved to the case window.
    forms::ComboBox CCAPrevio{*this, "CCAPrevio", PageControl1.page(0)};
    forms::CheckBox CAvisoPrev{*this, "CAvisoPrev", PageControl1.page(0), "Calcular Aviso Prévio"};
    forms::Edit EdiasAP{*this, "EdiasAP", PageControl1.page(0)};
};

}  // namespace calvora
