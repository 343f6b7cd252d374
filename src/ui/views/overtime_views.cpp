// The views of the overtime windows.
#include "ui/layout.h"
#include "ui/views/views.h"

namespace ui {

void registerOvertimeViews()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        l.pages("PageControl1", {{"TabSheet1", [](Layout& p) {
                                      p.widget("Rdvm").widget("Rdvucp").widget("Rdqtd").widget("Rcart44");
                                      p.widget("Chdhn").widget("Hered").widget("Ccaa").widget("CdemoHN");
                                      p.stretch();
                                  }}});
    };
    registerLayout("F_HEs", std::move(v));
}

}  // namespace ui
