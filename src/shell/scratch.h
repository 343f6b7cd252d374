#pragma once
// The scratch-grid window: grids shared between the windows of a
// calculation, never shown, made anew after each finalisation.
#include "shell/window.h"

namespace calvora {

class TFtemp : public Window {
public:
    explicit TFtemp(App& app);
    forms::StringGrid SSalInd{*this, "SSalInd", nullptr, 3, 5, 2, 1};
    forms::StringGrid sprinEV{*this, "sprinEV", nullptr, 3, 5, 2, 1};
    forms::StringGrid ST1print{*this, "ST1print", nullptr, 3, 5, 2, 1};
    forms::StringGrid StempEV{*this, "StempEV", nullptr, 3, 5, 2, 1};
    forms::StringGrid Sprintx{*this, "Sprintx", nullptr, 1, 1, 0, 0};
    forms::StringGrid Sdsr1{*this, "Sdsr1", nullptr, 3, 5, 2, 1};
    forms::StringGrid Sdrx{*this, "Sdrx", nullptr, 5, 5, 2, 1};
    forms::StringGrid Sprin{*this, "Sprin", nullptr, 3, 5, 2, 1};
};

// The window of that name.
TFtemp& Ftemp(const App& app);

}  // namespace calvora
