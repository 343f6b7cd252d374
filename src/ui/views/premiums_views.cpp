// The views of the premiums, salary differences and contract-end windows.
#include "ui/layout.h"
#include "ui/views/claim_view.h"
#include "ui/views/views.h"

namespace ui {

namespace {

using S = Item;

// A paid-value grid of the overtime reflexes and its zeroing option.
LayoutFn pagos(const char* grid, const char* zerar)
{
    return [grid, zerar](Layout& p) {
        p.widget(grid, 1);
        p.widget(zerar);
    };
}

// A claim window in the chain: pages 0, 1, 4 and 5 hold its content, 2 and
// 3 are empty until they get theirs; the wizard buttons below.
void claimWindow(const char* window, LayoutFn opcoes, LayoutFn base)
{
    WindowLayout v;
    v.body = [opcoes, base](Layout& l) {
        l.pages("PageControl1", {{"TabSheet1", opcoes},
                                 {"TabSheet2", base},
                                 {"TabSheet3", nullptr},
                                 {"TabSheet4", nullptr},
                                 {"TabSheet5", pagos("SreflxHEPagas", "Chnegativas")},
                                 {"TabSheet6", pagos("SReflxDSRsHE", "Chnegativasdsr")}});
        l.group("PanelBotoes", [](Layout& b) { b.row({"BFechar", S::stretch(), "BAnterior", "BProximo"}); });
    };
    v.width = 560;
    v.height = 400;
    registerLayout(window, std::move(v));
}

// The unhealthy-work and dangerous-work premiums: the salary source, the
// reflex on overtime, the base grid and the paid reflexes.
void registerPremium(const char* window, const char* escolha, const char* itens)
{
    claimWindow(
        window,
        [escolha](Layout& p) {
            p.fields({{"Label1", {escolha, S::stretch()}}});
            p.widget("CheckHE");
            p.stretch();
        },
        [itens](Layout& p) {
            p.widget("ST1", 1);
            p.row({itens, S::stretch()});
        });
}

}  // namespace

void registerPremiumsViews()
{
    registerLayout("Form_DecTerc", claimView(2));
    registerLayout("Form_Ferias", claimView(2));
    registerLayout("Form_VResc",
                   claimView(1, {{0, [](Layout& p) { p.pages("PageControl2", {{"TabSheet21", nullptr}}); }}},
                             {"CCAPrevio", "CAvisoPrev", "EdiasAP"}));
    registerLayout("Form_DescInd", claimView(2));
    for (const char* name : {"Form_EquipSal", "Form_PerdasSal", "Form_ValeT"}) registerLayout(name, claimView(1));

    {
        WindowLayout v;
        v.body = [](Layout& l) { l.widget("Sinc", 1); };
        v.width = 560;
        v.height = 260;
        registerLayout("F_OPAPrev", std::move(v));
    }
    registerPremium("Form_Insal", "Csalinsal", "Button9");
    registerPremium("Form_Peric", "Cpersal", "Button8");
    claimWindow(
        "Form_comissoes", [](Layout& p) { p.widget("Ropcomissao").widget("RDigvalor").widget("CheckHE").stretch(); },
        [](Layout& p) { p.widget("ST1", 1); });
}

}  // namespace ui
