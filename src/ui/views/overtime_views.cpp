// The views of the overtime windows.
#include "ui/layout.h"
#include "ui/views/claim_view.h"
#include "ui/views/hour_grids_view.h"
#include "ui/views/views.h"

namespace ui {

namespace {

using S = Item;

}  // namespace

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

LayoutFn percentuais(const char* grupo, const char* nova, const char* remover)
{
    return [=](Layout& p) {
        p.group(
            grupo,
            [=](Layout& g) {
                g.row({nova, remover, S::stretch()});
                g.widget("Sphe", 1);
            },
            1);
    };
}

LayoutFn opcoesDeReflexo(const char* moldura, const char* grupo)
{
    return [=](Layout& p) {
        p.group(moldura, [=](Layout& g) {
            g.group(grupo, [](Layout& r) { r.widget("Rsim").widget("Rnao"); });
            g.widget("Cdemodif");
        });
        p.stretch();
    };
}

LayoutFn reflexos(const char* painel, const char* grade, const char* gravar, const char* ajuda, const char* zerar)
{
    return [=](Layout& p) {
        p.group(painel, nullptr);
        p.widget(grade, 1);
        p.row({gravar, ajuda, S::stretch(), zerar});
    };
}

namespace {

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
                {"TabSheet2", percentuais("GroupBox3", "Button1", "Button2")},
                {"TabSheet3", quadro("GroupBox4", "Button3", "Sdm")},
                {"TabSheet4", quadro("GroupBox5", "Button4", "Span")},
                {"TabSheet5", quadro("GroupBox6", "Button9", "Shemd")},
                {"TabSheet6", quadro("GroupBox7", "Button10", "Shemn")},
                {"TabSheet7", pagos({"GroupBox8", "Button11", "Chnegativas", "Shep"},
                                    {"GroupBox9", "Button14", "Chnegativasdsr", "Sdsrpago"})},
                {"TabSheet8", pagos({"GroupBox10", "Button12", "Chnegativasn", "Shenp"},
                                    {"GroupBox11", "Button5", "Chnegativasdsrn", "Sdsrpagon"})},
                {"TabSheet9", opcoesDeReflexo("GroupBox12", "GroupBox13")},
                {"TabSheet10", reflexos("Panel1", "SHreflxs", "Cgravar", "Button7", "Chnegativasovd")},
                {"TabSheet11", reflexos("Panel2", "SHreflxsn", "Cgravarn", "Button6", "Chnegativasovn")},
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
