// The views of the intervals windows.
#include "ui/layout.h"
#include "ui/views/views.h"

namespace ui {

void registerIntervalsViews() {}

}  // namespace ui
