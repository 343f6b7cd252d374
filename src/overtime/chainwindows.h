#pragma once
// The overtime windows of the other input modes, as far as the chain of
// claimed items needs them until their own behaviour comes.
#include "shell/claimwindow.h"

namespace calvora {

// The weekly overtime (44 hours) window: its two page controls.
class TFHEsemanal : public ClaimWindow {
public:
    explicit TFHEsemanal(App& app);
    forms::PageControl PageControl2{*this, "PageControl2"};
    forms::TabSheet TabSheet21{*this, "TabSheet21", PageControl2};
    forms::TabSheet TabSheet22{*this, "TabSheet22", PageControl2};
    forms::TabSheet TabSheet23{*this, "TabSheet23", PageControl2};
    forms::TabSheet TabSheet24{*this, "TabSheet24", PageControl2};
    // The weekly card, on the page "Cartão": day, weekday, two entries and
    // two exits per day.
    forms::StringGrid ST1{*this, "ST1", findComponent("TabSheet2"), 6, 2, 2, 1};
};

}  // namespace calvora
