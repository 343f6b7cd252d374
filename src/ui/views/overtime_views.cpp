// The views of the overtime windows.
#include "ui/layout.h"
#include "ui/views/claim_view.h"
#include "ui/views/views.h"

namespace ui {

namespace {

using S = Item;

// A framed grid with its copy-down button above it.
LayoutFn quadro(const char* grupo, const char* botao, const char* grade)
{
    return [=](Layout& p) {
        p.group(
            grupo,
            [=](Layout& g) {
                g.row({botao, S::stretch()});
                g.widget(grade, 1);
            },
            1);
    };
}

// A paid grid in its frame, its copy-down button and its option above it.
struct Pago {
    const char* grupo;
    const char* botao;
    const char* opcao;
    const char* grade;
};

// What was paid and its weekly-rest reflex, side by side.
LayoutFn pagos(Pago a, Pago b)
{
    auto quadroPago = [](Pago q) -> LayoutFn {
        return [q](Layout& c) {
            c.group(
                q.grupo,
                [q](Layout& g) {
                    g.row({q.botao, q.opcao, S::stretch()});
                    g.widget(q.grade, 1);
                },
                1);
        };
    };
    return [=](Layout& p) { p.columns({quadroPago(a), quadroPago(b)}, 1); };
}

// The overtime window: the options, then one page per step of the
// monthly mode.
WindowLayout horasExtras()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        l.pages(
            "PageControl1",
            {
                {"TabSheet1",
                 [](Layout& p) {
                     p.group("GroupBox1",
                             [](Layout& g) { g.widget("Rdvm").widget("Rdvucp").widget("Rdqtd").widget("Rcart44"); });
                     p.group("GroupBox2", [](Layout& g) {
                         g.columns({[](Layout& c) {
                                        c.widget("Cr1s").widget("Crf").widget("Crap").widget("Cterco");
                                        c.widget("Ccaa").widget("CdemoHN");
                                    },
                                    [](Layout& c) {
                                        c.widget("Cmesferias").widget("Cexibirform").widget("Czerado");
                                        c.widget("Hered").widget("Chdhn");
                                        c.row({"Button8", S::stretch()});
                                    }});
                     });
                     p.stretch();
                 }},
                {"TabSheet2",
                 [](Layout& p) {
                     p.group("GroupBox3",
                             [](Layout& g) {
                                 g.row({"Button1", "Button2", S::stretch()});
                                 g.widget("Sphe", 1);
                             },
                             1);
                 }},
                {"TabSheet3", quadro("GroupBox4", "Button3", "Sdm")},
                {"TabSheet4", quadro("GroupBox5", "Button4", "Span")},
                {"TabSheet5", quadro("GroupBox6", "Button9", "Shemd")},
                {"TabSheet6", quadro("GroupBox7", "Button10", "Shemn")},
                {"TabSheet7", pagos({"GroupBox8", "Button11", "Chnegativas", "Shep"},
                                    {"GroupBox9", "Button14", "Chnegativasdsr", "Sdsrpago"})},
                {"TabSheet8", pagos({"GroupBox10", "Button12", "Chnegativasn", "Shenp"},
                                    {"GroupBox11", "Button5", "Chnegativasdsrn", "Sdsrpagon"})},
                {"TabSheet9",
                 [](Layout& p) {
                     p.group("GroupBox12", [](Layout& g) {
                         g.group("GroupBox13", [](Layout& r) { r.widget("Rsim").widget("Rnao"); });
                         g.widget("Cdemodif");
                     });
                     p.stretch();
                 }},
                {"TabSheet10",
                 [](Layout& p) {
                     p.group("Panel1", nullptr);
                     p.widget("SHreflxs", 1);
                     p.row({"Cgravar", "Button7", S::stretch(), "Chnegativasovd"});
                 }},
                {"TabSheet11",
                 [](Layout& p) {
                     p.group("Panel2", nullptr);
                     p.widget("SHreflxsn", 1);
                     p.row({"Cgravarn", "Button6", S::stretch(), "Chnegativasovn"});
                 }},
                // The work page, never shown by the wizard.
                {"TabSheet12",
                 [](Layout& p) {
                     p.widget("Srechn2", 1).widget("Srechn3", 1).widget("Srechnt3", 1).widget("Srechnt2", 1);
                 }},
            });
        wizardButtons(l);
    };
    v.offscreen = {"Crdsr", "Ckss"};
    v.width = 552;
    v.height = 368;
    return v;
}

}  // namespace

void registerOvertimeViews()
{
    registerLayout("F_HEs", horasExtras());
    registerLayout("FTotDir", claimView(9,
                                        {{0, [](Layout& p) { p.group("GroupBox1", [](Layout& g) { g.widget("Sphe", 1); }, 1); }},
                                         {6,
                                          [](Layout& p) {
                                              p.group("GroupBox2", [](Layout& g) {
                                                  g.group("GroupBox3", [](Layout& r) { r.widget("Rsim").widget("Rnao"); });
                                              });
                                              p.stretch();
                                          }}},
                                        {"Srechn"}));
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
