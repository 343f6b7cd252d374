#pragma once
// The severance-parcel window: which parcels are owed at the end of the
// contract, by whose initiative; stored in "opresc.dat" for every
// calculation, never in the calculation file.
#include "shell/window.h"

namespace calvora {

// "Parcelas Devidas na Rescisão de Contrato": the severance parcels grid.
class TF_OPAPrev : public Window {
public:
    explicit TF_OPAPrev(App& app);
    forms::StringGrid Sinc{*this, "Sinc", nullptr, 3, 7, 1, 1};
    void FormCreate() override;
    // The user's "opresc.dat" when the data folder holds it, otherwise the
    // built-in titles over 7 rows (the flags stay as they are).
    void lerParcelas();
};

// The window of that name.
TF_OPAPrev& F_OPAPrev(const App& app);

}  // namespace calvora
