// The views of the editor windows.
#include "ui/layout.h"
#include "ui/views/views.h"

namespace ui {

void registerEditorViews() {}

}  // namespace ui
