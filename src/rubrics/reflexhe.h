#pragma once
// The overtime on free rubrics: when overtime is claimed and a free rubric
// is part of the pay, the rubric also raises every overtime hour. For each
// such item the finalisation asks this never-shown window for the item's
// rubric overtime sheet: a copy of the overtime result sheet of the
// overtime input mode in use, with the item's monthly value in the place of
// the salary (core/rubricsheets.h computes it).
//
// The sheet of each input mode and its "Sim - reflete subtraindo o valor
// pago" option are read by name on the windows that own them; a window or
// component not there reads as an empty sheet and an unticked option.
#include <array>

#include "shell/window.h"

namespace calvora {

class TFReflexHE : public Window {
public:
    explicit TFReflexHE(App& app);
    // Scratch copy of the overtime result sheet, without its totals row.
    forms::StringGrid Stx{*this, "Stx", nullptr, 13, 2, 0, 1};
    // The rubric overtime sheets of Nova Verba 1 ... Nova Verba 9.
    forms::StringGrid SreflexHE{*this, "SreflexHE", nullptr, 13, 2, 0, 1};
    forms::StringGrid SreflexHE1{*this, "SreflexHE1", nullptr, 13, 2, 0, 1};
    forms::StringGrid SreflexHE2{*this, "SreflexHE2", nullptr, 13, 2, 0, 1};
    forms::StringGrid SreflexHE3{*this, "SreflexHE3", nullptr, 13, 2, 0, 1};
    forms::StringGrid SreflexHE4{*this, "SreflexHE4", nullptr, 13, 2, 0, 1};
    forms::StringGrid SreflexHE5{*this, "SreflexHE5", nullptr, 13, 2, 0, 1};
    forms::StringGrid SreflexHE6{*this, "SreflexHE6", nullptr, 13, 2, 0, 1};
    forms::StringGrid SreflexHE7{*this, "SreflexHE7", nullptr, 13, 2, 0, 1};
    forms::StringGrid SreflexHE8{*this, "SreflexHE8", nullptr, 13, 2, 0, 1};

    // The sheet of Nova Verba k (1 to 9).
    forms::StringGrid& folhaDaVerba(int k);

    // Refreshes Stx from the overtime result sheet of the input mode in use;
    // with CheckHEx, rebuilds SreflexHEx from it, the item's result grid
    // gridx and its paid overtime reflexes gridpx (column 1). The item's
    // column follows the layout of gridx, so Ropcomissaox plays no part.
    // Czerar: a negative difference becomes "0,00".
    void reflexos(const core::Grid& gridx, const core::Grid& gridpx, core::Grid& SreflexHEx, bool CheckHEx,
                  bool Ropcomissaox, bool Czerar);

    // The overtime result sheet of the input mode in use and whether that
    // mode reflects the difference after the paid value.
    const core::Grid* folhaDoModo() const;
    bool refleteDiferenca() const;
};

// The window of that name.
TFReflexHE& FReflexHE(const App& app);

}  // namespace calvora
