// The views of the incidence, contribution and tax windows.
#include "ui/layout.h"
#include "ui/views/claim_view.h"
#include "ui/views/views.h"

namespace ui {

namespace {

using S = Item;

// One page of the incidence options: its group of ten boxes in two columns.
LayoutFn opcoes(const char* group, std::initializer_list<const char*> left, std::initializer_list<const char*> right)
{
    const std::vector<std::string> a(left.begin(), left.end());
    const std::vector<std::string> b(right.begin(), right.end());
    return [group, a, b](Layout& p) {
        p.group(group, [a, b](Layout& g) {
            g.columns({[a](Layout& c) {
                           for (const auto& n : a) c.widget(n);
                           c.stretch();
                       },
                       [b](Layout& c) {
                           for (const auto& n : b) c.widget(n);
                           c.stretch();
                       }});
        });
        p.stretch();
    };
}

}  // namespace

void registerTaxesViews()
{
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            l.widget("Sinc", 1);
            l.group("Panel1", [](Layout& p) { p.row({"Button1", "Button3", "Button4", S::stretch(), "Button2"}); });
        };
        // The working copy of the table while it is edited.
        v.offscreen = {"Sinctemp"};
        registerLayout("Finc", std::move(v));
    }
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            l.pages("PageControl1",
                    {
                        {"TabSheet1", opcoes("GroupBox1", {"Cdtfgts", "Cfgfgts", "Cfifgts", "Caffgts", "Cdbfgts"},
                                             {"Capfgts", "Cssfgts", "Cm467fgts", "Cm477fgts", "Cdtcfgts"})},
                        {"TabSheet2", opcoes("GroupBox2", {"Cdtinss", "Cfginss", "Cfiinss", "Cafinss", "Cdbinss"},
                                             {"Capinss", "Cssinss", "Cm467inss", "Cm477inss", "Cdtcinss"})},
                        {"TabSheet3", opcoes("GroupBox3", {"Cdtirrf", "Cfgirrf", "Cfiirrf", "Cafirrf", "Cdbirrf"},
                                             {"Capirrf", "Cssirrf", "Cm467irrf", "Cm477irrf", "Cdtcirrf"})},
                        {"TabSheet4", [](Layout& p) { p.widget("RE", 1); }},
                    });
            l.group("Panel1", [](Layout& p) { p.row({"Button1", "Button3", S::stretch(), "Button2"}); });
        };
        registerLayout("F_opcoes", std::move(v));
    }
    {
        WindowLayout v;
        auto grid = [](const char* name) { return [name](Layout& p) { p.widget(name, 1); }; };
        v.body = [grid](Layout& l) {
            l.pages("PageControl1", {
                                        {"TabSheet1", grid("SFGTS")},
                                        {"TabSheet2", grid("SFGTSvr")},
                                        {"TabSheet3", grid("Sinc")},
                                        {"TabSheet4",
                                         [](Layout& p) {
                                             p.widget("Stemp1", 1);
                                             p.widget("Stemp2", 1);
                                         }},
                                    });
        };
        v.width = 640;
        v.height = 420;
        registerLayout("Ffgts", std::move(v));
    }
    registerLayout("Form1_INSS", claimView(2, {{0, [](Layout& p) {
                                                   p.widget("Sprin", 1).widget("Sprin_decterc", 1).widget("Sprin_ferias", 1);
                                               }}}));
    registerLayout("FIRRF", claimView(1));
}

}  // namespace ui
