// The views of the free-form rubric windows.
#include <string>
#include <vector>

#include "ui/layout.h"
#include "ui/views/claim_view.h"
#include "ui/views/views.h"

namespace ui {

namespace {

using S = Item;

// "Verbas Diversas": the lines, their two buttons, and the wizard's bar.
WindowLayout verbasDiversas()
{
    // Nothing is built here yet: body is stored as a callable that lays the window out only when
    // it is called with a Layout, and width and height set the window's size to 680 by 420.
    WindowLayout v;
    v.body = [](Layout& l) {
        // PageControl1 has a single page, TabSheet1, holding the grid SVdiv and a row in which the
        // stretch after Button1 and Button2 leaves the row's spare width to their right.
        l.pages("PageControl1", {{"TabSheet1", [](Layout& p) {
                                      p.widget("SVdiv", 1);
                                      p.row({"Button1", "Button2", S::stretch()});
                                  }}});
        // wizardButtons is called on l and not inside the TabSheet1 lambda, so the wizard's bar
        // comes after PageControl1 and does not belong to any one page.
        wizardButtons(l);
    };
    v.width = 680;
    v.height = 420;
    return v;
}

// "Renomear Verba": the name and "Cadastrar", the catalogue, its buttons.
WindowLayout renomearVerba()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        // Only TabSheet1 gets content; TabSheet2 is passed nullptr as its body, so this layout
        // places nothing on it.
        l.pages("PageControl1", {{"TabSheet1",
                                  [](Layout& p) {
                                      // Label1 stands above a single line holding the name edit
                                      // Edit1 and Button4.
                                      p.above("Label1", {"Edit1", "Button4"});
                                      p.widget("LB1", 1);
                                      // Button3 comes after the stretch, so it sits at the far end
                                      // of the row from Button5 and Button6.
                                      p.row({"Button5", "Button6", S::stretch(), "Button3"});
                                  }},
                                 {"TabSheet2", nullptr}});
    };
    // The name the rename applies lies on a page that is never shown.
    v.offscreen = {"ENVerba"};
    v.width = 420;
    v.height = 380;
    return v;
}

// The reflections and the paid values on them, the last page of every item.
void reflexosPagos(Layout& p, const char* titulo)
{
    // titulo names the caption widget, which differs between windows: adicional passes "Label1"
    // and novaVerba passes "Label3", both for the last page of PageControl1.
    p.widget(titulo);
    p.widget("Soutras", 1);
    // Cgravar and Czeraroutras start the row; Baj follows the stretch at the other end.
    p.row({"Cgravar", "Czeraroutras", S::stretch(), "Baj"});
}

// "Adicional por Tempo de Serviço" and "Adicional de Transferência": the
// mode beside the reflections, the averages below; the input grid; the
// reflections. completo: the window with the second "Repetir" and the
// hidden overtime options and pages.
WindowLayout adicional(bool completo)
{
    WindowLayout v;
    // completo is captured by value, so the body still knows which variant it builds whenever it
    // runs; the TabSheet2 lambda captures it again for the same reason.
    v.body = [completo](Layout& l) {
        l.pages("PageControl1",
                {{"TabSheet1",
                  [](Layout& p) {
                      // Two columns side by side: the mode group GroupBox1 on the left, the
                      // reflection checkboxes on the right, each closed by a stretch.
                      p.columns({[](Layout& c) {
                                     c.group("GroupBox1", [](Layout& g) { g.widget("Ropcomissao").widget("RDigvalor"); });
                                     c.stretch();
                                 },
                                 [](Layout& c) {
                                     c.widget("CheckBox1").widget("CheckBox2").widget("CheckBox4");
                                     c.widget("ChDSR").widget("CrefDV").widget("Czerado").stretch();
                                 }});
                      // The averages and Cmesferias follow the two columns, so they span the
                      // page's full width.
                      p.widget("CMedia").widget("Catmedia").widget("CMediaap").widget("Catmediaap");
                      p.widget("Cmesferias");
                      p.stretch();
                  }},
                 {"TabSheet2",
                  [completo](Layout& p) {
                      p.widget("ST1", 1);
                      // For FVNovas (completo true) the row is Button4, Button6, stretch, Czerar;
                      // for FVNovas1 Button6 is left out and Button4 stands alone before the
                      // stretch.
                      if (completo)
                          p.row({"Button4", "Button6", S::stretch(), "Czerar"});
                      else
                          p.row({"Button4", S::stretch(), "Czerar"});
                  }},
                 {"TabSheet3", [](Layout& p) { reflexosPagos(p, "Label1"); }}});
        wizardButtons(l);
    };
    // These seven names are shared by both variants; completo appends fourteen more, so FVNovas
    // lists 21 names and FVNovas1 lists 7.
    v.offscreen = {"Rmulti", "Rmultidsrs", "TabSheet4", "Sprin", "Sdsr", "StInsalDSR", "StempST1"};
    if (completo)
        v.offscreen.insert(v.offscreen.end(),
                           {"GroupBox2", "CheckHE", "CVisuAnexo", "CIfgts", "CIinss", "CIirrf", "CSomarResumo",
                            "CVisuResumo", "TabSheet5", "TabSheet6", "TabSheet7", "SdsrPago", "SreflxHEPagas",
                            "SReflxDSRsHE"});
    // Both variants share the size of 660 by 460.
    v.width = 660;
    v.height = 460;
    return v;
}

// "Nova Verba k": the inner pages of options (name and mode, reflections,
// the item's options, the overtime reflex and incidences, and for the ninth
// the items it sums), then the input grid, the paid overtime reflexes and
// the reflections.
WindowLayout novaVerba(bool soma)
{
    WindowLayout v;
    v.body = [soma](Layout& l) {
        // The inner pages are collected in a vector, so the ninth item's extra page can be
        // appended before the vector is passed to PageControl2.
        std::vector<Page> internas = {
            {"TabSheet21",
             [soma](Layout& p) {
                 // Label1 with the name edit Ev1 as its single field.
                 p.fields({{"Label1", {"Ev1"}}});
                 p.columns({[](Layout& c) {
                                c.group("GroupBox1", [](Layout& g) {
                                    g.widget("Ropcomissao").widget("RDigvalor").widget("Rmulti").widget("Rmultidsrs");
                                });
                                c.widget("Cusar").widget("Cdigidata");
                                c.row({"Button8", S::stretch()});
                                c.stretch();
                            },
                            [soma](Layout& c) {
                                // soma swaps the operations group GroupBox2 (Capo, Csomar, Csub,
                                // Cdividir, Cmulti) for the single widget Rsomar.
                                if (soma) {
                                    c.widget("Rsomar");
                                } else {
                                    c.group("GroupBox2", [](Layout& g) {
                                        g.widget("Capo").widget("Csomar").widget("Csub").widget("Cdividir");
                                        g.widget("Cmulti");
                                    });
                                }
                                c.stretch();
                            }});
                 p.stretch();
             }},
            {"TabSheet22",
             [](Layout& p) {
                 p.group("GroupBox3", [](Layout& g) {
                     g.columns({[](Layout& c) {
                                    c.widget("CheckBox1").widget("CheckBox2").widget("CheckBox4");
                                    c.widget("ChDSR").widget("CrefDV").stretch();
                                },
                                [](Layout& c) {
                                    c.widget("CMedia").widget("Catmedia").widget("CMediaap").widget("Catmediaap");
                                    c.stretch();
                                }});
                 });
                 p.stretch();
             }},
            {"TabSheet23",
             [](Layout& p) {
                 p.group("GroupBox4", [](Layout& g) {
                     g.widget("Cexibirapenas").widget("Czerado").widget("Cmesferias");
                     g.widget("CSomarResumo").widget("CVisuResumo");
                 });
                 p.stretch();
             }},
            {"TabSheet24",
             [](Layout& p) {
                 p.group("GroupBox5", [](Layout& g) {
                     g.widget("CVisuAnexo").widget("CheckHE");
                     g.row({"CIinss", "CIfgts", "CIirrf", S::stretch()});
                 });
                 p.stretch();
             }},
        };
        // Only for soma: TabSheet25 is pushed after TabSheet24, so it comes last among the inner
        // pages.
        if (soma)
            internas.push_back({"TabSheet25", [](Layout& p) {
                                    p.group("GroupBox6", [](Layout& g) {
                                        g.columns({[](Layout& c) {
                                                       c.widget("CNVcomissoes").widget("CNVdescontos");
                                                       c.widget("CNVequiparacao").widget("CNVperdas");
                                                       c.widget("CNVinsalubridade").widget("CNVpericulosidade");
                                                       c.widget("CNVadicional").widget("CNVadicionaltrans");
                                                   },
                                                   [](Layout& c) {
                                                       // CNV1 to CNV8 are placed one under another in the
                                                       // second column of GroupBox6.
                                                       for (const char* n :
                                                            {"CNV1", "CNV2", "CNV3", "CNV4", "CNV5", "CNV6", "CNV7", "CNV8"})
                                                           c.widget(n);
                                                   }});
                                    });
                                    p.stretch();
                                }});
        // internas is captured by copy, so the page callable owns its own vector and does not
        // refer to the local one after body returns.
        l.pages("PageControl1",
                {{"TabSheet1", [internas](Layout& p) { p.pages("PageControl2", internas); }},
                 {"TabSheet2",
                  [](Layout& p) {
                      p.widget("ST1", 1);
                      // Unlike the adicional windows, this row also holds Bacres and Bacresm
                      // before the stretch.
                      p.row({"Button4", "Bacres", "Bacresm", S::stretch(), "Czerar"});
                  }},
                 {"TabSheet3",
                  [](Layout& p) {
                      p.widget("Label2");
                      p.widget("SValRHE", 1);
                      // Button1 starts the row under the grid SValRHE; Chnegativas sits after the
                      // stretch.
                      p.row({"Button1", S::stretch(), "Chnegativas"});
                  }},
                 {"TabSheet4", [](Layout& p) { reflexosPagos(p, "Label3"); }}});
        wizardButtons(l);
    };
    // Six names are shared by every variant; the next line adds a seventh, Ssomar for FVNovas10
    // and Eformula for the others.
    v.offscreen = {"TabSheet5", "Sdsr", "Sprin", "StempST1", "StempST2", "StInsalDSR"};
    v.offscreen.push_back(soma ? "Ssomar" : "Eformula");
    v.width = 680;
    v.height = 480;
    return v;
}

}  // namespace

void registerRubricsViews()
{
    // Each layout is registered under its window's name, which is the key that ties the view to
    // its window.
    registerLayout("FVDiv", verbasDiversas());
    registerLayout("FNVerba", renomearVerba());
    // The same builder gives two windows: FVNovas with completo true, FVNovas1 with false.
    registerLayout("FVNovas", adicional(true));
    registerLayout("FVNovas1", adicional(false));
    // k from 2 to 10 registers FVNovas2 to FVNovas10, nine windows; only k == 10 passes soma true,
    // so FVNovas10 alone gets TabSheet25 and lists Ssomar offscreen.
    for (int k = 2; k <= 10; ++k) registerLayout("FVNovas" + std::to_string(k), novaVerba(k == 10));
}

}  // namespace ui
