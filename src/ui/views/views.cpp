#include "ui/views/views.h"

namespace ui {

void registerViews()
{
    registerShellViews();
    registerTimecardsViews();
    registerOvertimeViews();
    registerIntervalsViews();
    registerPremiumsViews();
    registerRubricsViews();
    registerTaxesViews();
    registerReportViews();
    registerUpdateViews();
    registerEditorViews();
}

}  // namespace ui
