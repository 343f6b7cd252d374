// The views of the finalisation, summary and title windows.
#include "ui/layout.h"
#include "ui/views/views.h"

namespace ui {

namespace {

using S = Item;

}  // namespace

void registerReportViews()
{
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            l.pages("PageControl1", {{"TabSheet1", [](Layout& p) {
                                          p.row({"Epercentual", "Cjam", S::stretch()});
                                          p.widget("ST1", 1).widget("ST2", 1).widget("Stitulos", 1);
                                      }}});
        };
        registerLayout("FFim", std::move(v));
    }
    {
        WindowLayout v;
        v.body = [](Layout& l) { l.widget("ST1", 1).widget("ST2", 1); };
        v.width = 560;
        v.height = 420;
        registerLayout("Fmeuresumo", std::move(v));
    }
    for (const char* name : {"Ftitulos", "Ftitulos2"}) {
        WindowLayout v;
        v.body = [](Layout& l) { l.widget("Stitulos", 1); };
        v.width = 560;
        v.height = 420;
        registerLayout(name, std::move(v));
    }
}

}  // namespace ui
