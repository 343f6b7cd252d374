// The views of the daily-totals overtime window and of the automatic
// fillers of the overtime cards.
#include "ui/layout.h"
#include "ui/views/filler_view.h"
#include "ui/views/views.h"

namespace ui {

void registerOvertimeDailyViews()
{
    registerLayout("F_PreenDir", preenchimentoView());
    registerLayout("F_preenSem", preenchimentoView("Zerar"));
}

}  // namespace ui
