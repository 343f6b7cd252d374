// The view of the update window.
#include "ui/layout.h"
#include "ui/views/views.h"

namespace ui {

void registerUpdateViews()
{
    WindowLayout v;
    v.body = [](Layout& l) { l.pages("PageControl1", {{"TabSheet1", nullptr}, {"TabSheet2", nullptr}}); };
    v.width = 480;
    v.height = 320;
    registerLayout("Fatualizacao", std::move(v));
}

}  // namespace ui
