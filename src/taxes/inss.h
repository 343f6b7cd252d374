#pragma once
// The INSS window, as far as the case window's steps and the chain of
// claimed items need it until its own behaviour comes: its three month
// grids.
#include "shell/claimwindow.h"

namespace calvora {

class TForm1_INSS : public ClaimWindow {
public:
    explicit TForm1_INSS(App& app);
    forms::StringGrid Sprin{*this, "Sprin", &tabela(), 9, 2, 1, 1};
    forms::StringGrid Sprin_decterc{*this, "Sprin_decterc", &tabela(), 9, 2, 1, 1};
    forms::StringGrid Sprin_ferias{*this, "Sprin_ferias", &tabela(), 9, 2, 1, 1};

private:
    forms::TabSheet& tabela() { return *PageControl1.page(0); }
};

TForm1_INSS& Form1_INSS(const App& app);

}  // namespace calvora
