#include "ui/views/views.h"

namespace ui {

void registerViews()
{
    registerShellViews();
    registerOvertimeViews();
    registerPremiumsViews();
    registerTaxesViews();
    registerReportViews();
    registerUpdateViews();
}

}  // namespace ui
