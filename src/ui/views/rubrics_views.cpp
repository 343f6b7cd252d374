// The views of the rubrics windows.
#include "ui/layout.h"
#include "ui/views/views.h"

namespace ui {

void registerRubricsViews() {}

}  // namespace ui
