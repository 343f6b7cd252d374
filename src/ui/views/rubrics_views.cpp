// The views of the free-form rubric windows.
#include <string>

#include "ui/layout.h"
#include "ui/views/claim_view.h"
#include "ui/views/views.h"

namespace ui {

void registerRubricsViews()
{
    for (const char* name : {"FVDiv", "FVNovas", "FVNovas1"}) registerLayout(name, claimView(1));
    for (int k = 2; k <= 10; ++k) {
        // The item's name and its salary option, on the first inner page.
        auto opcoes = [](Layout& p) {
            p.pages("PageControl2", {{"TabSheet21", [](Layout& q) {
                                          q.row({"Ev1", "Button8"});
                                          q.stretch();
                                      }}});
        };
        registerLayout("FVNovas" + std::to_string(k), claimView(1, {{0, opcoes}}));
    }
}

}  // namespace ui
