// The views of the premiums, salary differences and contract-end windows.
#include "ui/layout.h"
#include "ui/views/views.h"

namespace ui {

void registerPremiumsViews()
{
    WindowLayout v;
    v.body = [](Layout& l) { l.widget("Sinc", 1); };
    v.width = 560;
    v.height = 260;
    registerLayout("F_OPAPrev", std::move(v));
}

}  // namespace ui
