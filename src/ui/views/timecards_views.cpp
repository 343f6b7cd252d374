// The views of the timecards windows.
#include "ui/layout.h"
#include "ui/views/views.h"

namespace ui {

void registerTimecardsViews() {}

}  // namespace ui
