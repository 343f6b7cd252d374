// The views of the incidence, contribution and tax windows.
#include "ui/layout.h"
#include "ui/views/views.h"

namespace ui {

namespace {

using S = Item;

// One page of the incidence options: its group of ten boxes in two columns.
LayoutFn opcoes(const char* group, std::initializer_list<const char*> left, std::initializer_list<const char*> right)
{
    // Copies the names because an initializer_list's backing array lives only until this call
    // returns, while the returned lambda runs later, each time the window is built.
    const std::vector<std::string> a(left.begin(), left.end());
    const std::vector<std::string> b(right.begin(), right.end());
    // The group name is kept as a bare pointer, so it must outlive the layout; every caller in
    // this file passes a string literal.
    return [group, a, b](Layout& p) {
        p.group(group, [a, b](Layout& g) {
            // The first list fills the left column and the second the right, so each list's order
            // is the order of the boxes from top to bottom.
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

// The wizard's bar of the two tax windows, with "Salvar Backup".
void barra(Layout& l)
{
    // Only the two tax windows use this bar: "BFechar" and "Button19" sit at the left, and
    // "BAnterior" and "BProximo" are pushed to the right by the stretch between them.
    l.group("PanelBotoes", [](Layout& b) { b.row({"BFechar", "Button19", S::stretch(), "BAnterior", "BProximo"}); });
}

// "INSS": the employee's options; the employer's, with the Selic and the
// fines on their own pages; the retained INSS; the declared bases. The
// month grids are filled by the finalisation and printed by the report.
WindowLayout inss()
{
    // The four top pages come in order: the employee's options, the employer's options with their
    // own nested page control, the retained INSS grid, and the declared bases.
    WindowLayout v;
    v.body = [](Layout& l) {
        l.pages("PageControl1",
                {
                    {"TabSheet1",
                     [](Layout& p) {
                         p.widget("Rmesames");
                         p.row({"RDetValor", "EDetValor", S::stretch()});
                         p.row({"Caliquota", "Ealiquota", S::stretch()});
                         p.widget("Cteto").widget("Czerado");
                         // Each fields entry pairs a label with the row beside it, so the start
                         // date and "Edata" line up as a small form.
                         p.fields({{"Label1", {"dtaini", S::stretch()}}, {"Label2", {"Edata", S::stretch()}}});
                         p.stretch();
                         p.row({S::stretch(), "Button7"});
                     }},
                    {"TabSheet2",
                     [](Layout& p) {
                         p.widget("CheckBox2");
                         p.fields({{"Label3", {"Eempregador", S::stretch()}},
                                   {"Label4", {"Eterceiros", S::stretch()}},
                                   {"Label5", {"ESAT", S::stretch()}}});
                         p.widget("Cemp");
                         p.row({"RnaoRG", "Button9", S::stretch(), "Button8"});
                         // The nested page control sits below the employer's rows, so its two
                         // pages replace each other under the same options and buttons.
                         p.pages("PageControl2",
                                 {
                                     {"TabSheet7",
                                      [](Layout& q) {
                                          q.widget("Cselic");
                                          q.row({"Crecvinculo", "Emultave", S::stretch()});
                                          q.widget("Cmulta").widget("Cmultaemp");
                                          q.fields({{"Label6", {"CBr1", S::stretch()}}});
                                          q.stretch();
                                          q.row({S::stretch(), "Bajudainss"});
                                      }},
                                     {"TabSheet8",
                                      [](Layout& q) {
                                          q.fields({{"Label7", {"C1991a1997", S::stretch()}},
                                                    {"Label8", {"C1997a1999", S::stretch()}},
                                                    {"Label9", {"Cap1999", S::stretch()}},
                                                    {"Label10", {"Label11", S::stretch()}}});
                                          q.stretch();
                                      }},
                                 });
                     }},
                    {"TabSheet3",
                     [](Layout& p) {
                         // The grid gets the extra 1 and its buttons follow in a row beneath it;
                         // the declared-bases page uses the same shape.
                         p.widget("ST1", 1);
                         p.row({"Button2", "Button3", "Button4", "Button5", S::stretch()});
                     }},
                    {"TabSheet4",
                     [](Layout& p) {
                         p.widget("Cinssacrescimo");
                         p.widget("Sinssacrescimo", 1);
                         p.row({"Button1", S::stretch(), "Button6"});
                     }},
                });
        // The bar is added to the body outside the page control, so it stays visible under every
        // page.
        barra(l);
    };
    // These pages and grids keep their components but are left out of the visible layout,
    // including the month grids the finalisation fills.
    v.offscreen = {"TabSheet5", "TabSheet6", "Sprin", "Sprin_decterc", "Sprin_ferias", "Sreclamada",
                   "Ssoma",     "Ssoma13",   "Ssomaf", "Stempinss",   "Stemp2"};
    v.width = 720;
    v.height = 500;
    return v;
}

// "Opção para Cálculo do Imposto de Renda": the regime and its options on
// one page; the month grids are filled by the finalisation.
WindowLayout irrf()
{
    // The window has one visible page; TabSheet2 and the regime's grids and edits are kept off
    // screen below.
    WindowLayout v;
    v.body = [](Layout& l) {
        l.pages("PageControl1", {{"TabSheet1", [](Layout& p) {
                                      p.group("GroupBox1", [](Layout& g) {
                                          // The regime's four choices and "Label1" are stacked in
                                          // one group, so they read as a single choice.
                                          g.widget("Rrra").widget("Rcomp").widget("Rcaixa").widget("Rrfb").widget("Label1");
                                      });
                                      p.widget("Chirff");
                                      p.fields({{"Label2", {"Rxfrb", S::stretch()}}});
                                      p.widget("Cmeses");
                                      p.fields({{"Label3", {"RxSmeses", S::stretch()}}});
                                      p.widget("Czerado").widget("Cjurirrf");
                                      p.fields({{"Label4", {"dtaini", S::stretch()}}, {"Label5", {"Edata", S::stretch()}}});
                                      p.stretch();
                                  }}});
        barra(l);
    };
    v.offscreen = {"TabSheet2", "STcomp", "STcaixa", "STfrb1127", "Econti", "Econti13", "Edit1", "Edit2"};
    v.width = 720;
    v.height = 480;
    return v;
}

}  // namespace

// Builds six windows, Finc, F_opcoes, Ffgts, Form1_INSS, FIRRF and Fjuros, and registers each
// under its form's name by moving its WindowLayout into registerLayout; Finc and F_opcoes set no
// size of their own.
void registerTaxesViews()
{
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            // The incidence grid takes the window's spare height and the button panel stays
            // beneath it.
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
            // The three pages share one shape through opcoes: ten boxes in two columns of five,
            // whose names differ only by the suffix fgts, inss or irrf.
            l.pages("PageControl1",
                    {
                        {"TabSheet1", opcoes("GroupBox1", {"Cdtfgts", "Cfgfgts", "Cfifgts", "Caffgts", "Cdbfgts"},
                                             {"Capfgts", "Cssfgts", "Cm467fgts", "Cm477fgts", "Cdtcfgts"})},
                        {"TabSheet2", opcoes("GroupBox2", {"Cdtinss", "Cfginss", "Cfiinss", "Cafinss", "Cdbinss"},
                                             {"Capinss", "Cssinss", "Cm467inss", "Cm477inss", "Cdtcinss"})},
                        {"TabSheet3", opcoes("GroupBox3", {"Cdtirrf", "Cfgirrf", "Cfiirrf", "Cafirrf", "Cdbirrf"},
                                             {"Capirrf", "Cssirrf", "Cm467irrf", "Cm477irrf", "Cdtcirrf"})},
                    });
            // The panel is outside the page control, so its buttons serve all three pages.
            l.group("Panel1", [](Layout& p) { p.row({"Button1", "Button3", S::stretch(), "Button2"}); });
        };
        // The line buffer through which "opcoes.ini" is written, and whether
        // the notice's boxes follow the notice.
        v.offscreen = {"TabSheet4", "RE", "Caplei"};
        registerLayout("F_opcoes", std::move(v));
    }
    {
        WindowLayout v;
        // Each page: what to mark, the marks, and the page's buttons.
        v.body = [](Layout& l) {
            // Each of the three pages holds its own grid, SFGTS, SFGTSvr and Sinc, with a caption
            // above it and its own row of buttons below.
            l.pages("PageControl1", {
                                        {"TabSheet1",
                                         [](Layout& p) {
                                             p.widget("Label1").widget("SFGTS", 1);
                                             p.row({"Button1", "Button2", S::stretch(), "Button9"});
                                         }},
                                        {"TabSheet2",
                                         [](Layout& p) {
                                             p.widget("Label2").widget("SFGTSvr", 1);
                                             p.row({"Button3", "Button7", S::stretch(), "Button10", "Button8"});
                                         }},
                                        {"TabSheet3",
                                         [](Layout& p) {
                                             p.widget("Label3").widget("Sinc", 1);
                                             p.row({"Button6", "Button4", S::stretch(), "Button11", "Button5"});
                                         }},
                                    });
        };
        // The snapshots of the marks are never shown.
        v.offscreen = {"TabSheet4", "Stemp1", "Stemp2"};
        v.width = 640;
        v.height = 460;
        registerLayout("Ffgts", std::move(v));
    }
    // The two longer tax windows are built by their own helpers and registered here with the
    // others.
    registerLayout("Form1_INSS", inss());
    registerLayout("FIRRF", irrf());
    {
        WindowLayout v;
        // One interest table per kind of debtor, each on its tab; the table's
        // two heading rows stay at the top of its grid.
        v.body = [](Layout& l) {
            // The close button sits under the page control, so one button serves both tables.
            l.pages("PageControl1", {{"TabSheet1", [](Layout& p) { p.widget("Sselicemp", 1); }},
                                     {"TabSheet2", [](Layout& p) { p.widget("Sselic", 1); }}});
            l.row({S::stretch(), "Button1"});
        };
        v.width = 560;
        v.height = 480;
        registerLayout("Fjuros", std::move(v));
    }
}

}  // namespace ui
