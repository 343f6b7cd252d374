#pragma once
// The legal-table store: one grid per legal table, never shown.
#include <string>

#include "shell/window.h"

namespace calvora {

class TForm12 : public Window {
public:
    explicit TForm12(App& app);
    forms::StringGrid Stab1{*this, "Stab1"};
    forms::StringGrid Sinpc{*this, "Sinpc"};
    forms::StringGrid Sipcae{*this, "Sipcae"};
    forms::StringGrid Sinss{*this, "Sinss"};
    forms::StringGrid Sirrf{*this, "Sirrf"};
    forms::StringGrid sirrfrfb{*this, "sirrfrfb"};
    forms::StringGrid Ssalmin{*this, "Ssalmin"};
    forms::StringGrid Ssegdes{*this, "Ssegdes"};
    forms::StringGrid Sturv{*this, "Sturv"};
    forms::StringGrid Sselic{*this, "Sselic"};
    forms::StringGrid Stfgts{*this, "Stfgts"};
    forms::StringGrid Sfgtstodaos{*this, "Sfgtstodaos"};
    // The deduction of the last income-tax bracket found.
    long double fdif = 0;
};

}  // namespace calvora
