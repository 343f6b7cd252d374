/*
 * Calls each subsystem's registration in a fixed order, so that every window's layout is
 * registered under its form's name.
 */
#include "ui/views/views.h"

namespace ui {

void registerViews()
{
    registerShellViews();
    registerSalaryOptionViews();
    registerTimecardsViews();
    registerOvertimeViews();
    registerOvertimeDailyViews();
    registerIntervalsViews();
    registerPremiumsViews();
    registerRubricsViews();
    registerTaxesViews();
    registerReportViews();
    registerUpdateViews();
    registerEditorViews();
}

}  // namespace ui
