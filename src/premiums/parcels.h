#pragma once
// The severance-parcel window: which parcels are owed at the end of the
// contract, by whose initiative; stored in "opresc.dat" for every
// calculation, never in the calculation file. A reference for the user:
// no computation reads it.
#include "shell/window.h"

namespace calvora {

// "Parcelas Devidas na Rescisão de Contrato": the severance parcels grid.
class TF_OPAPrev : public Window {
public:
    explicit TF_OPAPrev(App& app);
    // Parcel and initiative; a flag "Sim"/"Não" (or nothing) for dismissal
    // with and without cause.
    forms::StringGrid Sinc{*this, "Sinc", nullptr, 3, 7, 1, 1};
    forms::Button Button1{*this, "Button1", nullptr, "Gravar"};
    forms::Button Button2{*this, "Button2", nullptr, "Fechar"};
    void FormCreate() override;
    // The user's "opresc.dat" when the data folder holds it, as a whole,
    // otherwise the built-in titles over 7 rows (the flags stay as they are).
    void lerParcelas();
    // A click on a flag.
    void SincClick();
    // "Gravar": the table into a file the user chooses.
    void Button1Click();
};

// The window of that name.
TF_OPAPrev& F_OPAPrev(const App& app);

}  // namespace calvora
