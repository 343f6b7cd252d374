// The views of the overtime windows.
#include "ui/layout.h"
#include "ui/views/claim_view.h"
#include "ui/views/views.h"

namespace ui {

void registerOvertimeViews()
{
    registerLayout("F_HEs", claimView(12, {{0, [](Layout& p) {
                                                p.widget("Rdvm").widget("Rdvucp").widget("Rdqtd").widget("Rcart44");
                                                p.widget("Chdhn").widget("Hered").widget("Ccaa").widget("CdemoHN");
                                                p.widget("Cmesferias");
                                                p.widget("Crap").widget("Cr1s").widget("Crf").widget("Cterco");
                                                p.row({"Button8", Item::stretch()});
                                                p.stretch();
                                            }}}));
    registerLayout("FTotDir", claimView(9));
    registerLayout("FHEsemanal",
                   claimView(7, {{1, [](Layout& p) { p.widget("ST1", 1); }}}, {}, [](Layout& l) {
                       l.pages("PageControl2", {{"TabSheet21", nullptr},
                                                {"TabSheet22", nullptr},
                                                {"TabSheet23", nullptr},
                                                {"TabSheet24", nullptr}},
                               0);
                   }));
}

}  // namespace ui
