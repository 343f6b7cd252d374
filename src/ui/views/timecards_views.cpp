// The views of the time-card windows.
#include "ui/layout.h"
#include "ui/views/claim_view.h"
#include "ui/views/views.h"

namespace ui {

void registerTimecardsViews()
{
    registerLayout("F_CartM", claimView(12, {{6, [](Layout& p) { p.widget("S2T", 1); }}}));
}

}  // namespace ui
