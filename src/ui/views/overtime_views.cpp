// The views of the overtime windows.
#include <initializer_list>
#include <string>
#include <vector>

#include "ui/layout.h"
#include "ui/views/card_view.h"
#include "ui/views/claim_view.h"
#include "ui/views/hour_grids_view.h"
#include "ui/views/views.h"

namespace ui {

namespace {

using S = Item;

}  // namespace

// The three names are captured by value as pointers, so the strings they point to must outlive the
// layout function; the group takes the page's spare height (stretch 1), the button held left by a
// stretch, the grid filling the rest.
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

// Each Pago becomes one framed column; the two columns share the width with stretch 1, and each
// grid takes its frame's spare height under its button and option.
LayoutFn pagos(Pago a, Pago b)
{
    // quadroPago copies the Pago into its closure, so a temporary struct at the call is enough.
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

// The percentages grid is always Sphe; only the frame and the two row buttons vary by window.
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

// The radios are always Rsim and Rnao inside grupo, with Cdemodif under them in the same frame;
// the stretch after it keeps the frame at the top of its page.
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

// The panel is placed empty; the grid takes the spare height, and gravar and ajuda sit left while
// zerar is pushed to the right end.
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
    // Twelve tabs; the work grids stand on TabSheet12 instead of off screen, and only Crdsr and
    // Ckss are kept off screen.
    WindowLayout v;
    v.body = [](Layout& l) {
        l.pages(
            "PageControl1",
            {
                {"TabSheet1",
                 [](Layout& p) {
                     // GroupBox1 stacks the four mode radios: Rdvm, Rdvucp, Rdqtd and Rcart44.
                     p.group("GroupBox1",
                             [](Layout& g) { g.widget("Rdvm").widget("Rdvucp").widget("Rdqtd").widget("Rcart44"); });
                     p.group("GroupBox2", [](Layout& g) {
                         // Two columns of options in GroupBox2; Button8 ends the second column on
                         // its own row, held left.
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
                     // Four grids stacked, each given stretch 1.
                     p.widget("Srechn2", 1).widget("Srechn3", 1).widget("Srechnt3", 1).widget("Srechnt2", 1);
                 }},
            });
        // The default backup name, Button19, is used.
        wizardButtons(l);
    };
    v.offscreen = {"Crdsr", "Ckss"};
    v.width = 552;
    v.height = 368;
    return v;
}

// The option pages of the weekly window, each a set of labelled groups.
void opcoesSemanais(Layout& p)
{
    // Eight option tabs, TabSheet21 to TabSheet28, inside the weekly window's first page; their
    // numbers follow the main control's TabSheet1 to TabSheet20.
    p.pages("PageControl2",
            {
                {"TabSheet21",
                 [](Layout& o) {
                     o.group("GroupBox6", [](Layout& g) {
                         // The mode controls stack in one group, with Edig26 below it as a
                         // labelled field.
                         g.widget("Rdvm").widget("R30").widget("R26").widget("Cbanco").widget("Rdvucp");
                     });
                     // Label20's field stretches so Edig26 widens with the tab, and o.stretch
                     // keeps everything at the top.
                     o.fields({{"Label20", {"Edig26", S::stretch()}}});
                     o.stretch();
                 }},
                {"TabSheet22",
                 [](Layout& o) {
                     // Brepetir above Sdm, the grid taking the tab's spare height.
                     o.group(
                         "GroupBox7",
                         [](Layout& g) {
                             g.row({"Brepetir", S::stretch()});
                             g.widget("Sdm", 1);
                         },
                         1);
                 }},
                {"TabSheet23",
                 [](Layout& o) {
                     // Two columns sharing the width; each ends with a stretch, so its groups stay
                     // at the top instead of spreading.
                     o.columns({[](Layout& c) {
                                    c.group("GroupBox11", [](Layout& g) {
                                        g.fields({{"Label4", {"Epnormais", S::stretch()}},
                                                  {"Label5", {"Epfolga", S::stretch()}},
                                                  {"Label15", {"Epexc44", S::stretch()}}});
                                        g.widget("Cnexd");
                                    });
                                    c.group("GroupBox10", [](Layout& g) { g.row({"Ehs", S::stretch()}); });
                                    c.stretch();
                                },
                                [](Layout& c) {
                                    c.group("GroupBox9", [](Layout& g) {
                                        g.fields({{"Label6", {"Ehcom", S::stretch()}},
                                                  {"Label7", {"Ehfim", S::stretch()}},
                                                  {"Label8", {"Eprorrogar", S::stretch()}}});
                                        // Cadnoturno splits the group's fields: a second fields
                                        // block holds EPorAdNot below it, then CHReduzida.
                                        g.widget("Cadnoturno");
                                        g.fields({{"Label9", {"EPorAdNot", S::stretch()}}});
                                        g.widget("CHReduzida");
                                    });
                                    c.stretch();
                                }},
                               1);
                 }},
                {"TabSheet24",
                 [](Layout& o) {
                     o.columns({[](Layout& c) {
                                    c.group("GroupBox12", [](Layout& g) {
                                        // The day flags in two rows of four, Cseg to Cqui, then
                                        // Csex to Cfer.
                                        g.row({"Cseg", "Cter", "Cqua", "Cqui"});
                                        g.row({"Csex", "Csab", "Cdom", "Cfer"});
                                    });
                                    c.widget("Cndom").widget("Cdsrtab");
                                    // Button4 on its own row, held left by the stretch, under
                                    // Cndom and Cdsrtab.
                                    c.row({"Button4", S::stretch()});
                                    c.stretch();
                                },
                                [](Layout& c) {
                                    c.group("GroupBox15", [](Layout& g) {
                                        // The six schedule radios in two rows of three, then the
                                        // Ehd field.
                                        g.row({"R4x2", "R5x1", "R5x2"});
                                        g.row({"R6x1", "R12x36", "Routro"});
                                        g.fields({{"Label21", {"Ehd", S::stretch()}}});
                                    });
                                    c.stretch();
                                }},
                               1);
                 }},
                {"TabSheet25",
                 [](Layout& o) {
                     o.group(
                         "GroupBox13",
                         [](Layout& g) {
                             // Button15 and Button16 above the S5minutos grid; C5minutos stands
                             // under the frame.
                             g.row({"Button15", "Button16", S::stretch()});
                             g.widget("S5minutos", 1);
                         },
                         1);
                     o.widget("C5minutos");
                 }},
                {"TabSheet26",
                 [](Layout& o) {
                     o.columns({[](Layout& c) {
                                    c.group("GroupBox14", [](Layout& g) {
                                        // One labelled field per day, Eseg to Efer, with no
                                        // stretch, so each field keeps its own width.
                                        g.fields({{"Label22", {"Eseg"}},
                                                  {"Label23", {"Eter"}},
                                                  {"Label24", {"Equar"}},
                                                  {"Label25", {"Equin"}},
                                                  {"Label26", {"Esex"}},
                                                  {"Label27", {"Esab"}},
                                                  {"Label28", {"Edom"}},
                                                  {"Label29", {"Efer"}}});
                                        g.row({"b8hs", "Button8", S::stretch()});
                                    });
                                    c.stretch();
                                },
                                [](Layout& c) {
                                    c.group("GroupBox16", [](Layout& g) {
                                        // Each radio has its companion check box pushed to the
                                        // right of the same row; R44 has none and stands alone.
                                        g.row({"R733", S::stretch(), "Cfaltas"});
                                        g.widget("R44");
                                        g.row({"R844", S::stretch(), "Ccomp844"});
                                        g.row({"R8", S::stretch(), "Ccomp8"});
                                        g.row({"R8ou44", S::stretch(), "C8ou44"});
                                    });
                                    c.stretch();
                                }},
                               1);
                 }},
                {"TabSheet27",
                 [](Layout& o) {
                     o.widget("Clim44").widget("Cprop");
                     o.group("GroupBox8", [](Layout& g) { g.row({"Rdomingo", "Rsegunda", S::stretch()}); });
                     o.widget("Cznegativos");
                     o.stretch();
                 }},
                {"TabSheet28",
                 [](Layout& o) {
                     // Stbanco is the only widget with stretch on this tab, so it alone grows with
                     // the window.
                     o.widget("Label30");
                     o.row({"Bbanco1", "Bbanco2", S::stretch()});
                     o.widget("Stbanco", 1);
                     o.group("GroupBox17", [](Layout& g) {
                         g.fields({{"Label18", {"Ebanco1", S::stretch()}}, {"Label19", {"Ebancof", S::stretch()}}});
                     });
                     o.widget("juntadff");
                 }},
            });
}

// Grids of the pages the wizard never shows, one under the other.
LayoutFn grades(std::initializer_list<const char*> nomes)
{
    // The names are copied into std::string, since an initializer_list's array ends with its
    // full-expression and the layout function runs later.
    std::vector<std::string> n(nomes.begin(), nomes.end());
    return [n](Layout& p) {
        // Each grid gets stretch 1, so they share the page's height; an empty list gives an empty
        // page.
        for (const std::string& g : n) p.widget(g, 1);
    };
}

void registerSemanal()
{
    WindowLayout v;
    // Twenty tabs: the options, the card grid, the paid grids, the reflection option and reflexes,
    // Snexibir, then TabSheet8 to TabSheet20 holding grids built by grades.
    v.body = [](Layout& l) {
        l.pages("PageControl1",
                {
                    {"TabSheet1", opcoesSemanais},
                    {"TabSheet2",
                     [](Layout& p) {
                         // The card page: Repetir with Button1 and Button7 above ST1, and the copy
                         // buttons below; only ST1 grows.
                         p.row({"Repetir", S::stretch(), "Button1", "Button7"});
                         p.widget("ST1", 1);
                         p.row({"Bcopiar", "Button5", "Button6", S::stretch()});
                     }},
                    {"TabSheet3",
                     [](Layout& p) {
                         p.group(
                             "GroupBox1",
                             [](Layout& g) {
                                 g.row({"Button2", "Chnegativas", S::stretch()});
                                 g.widget("SHEpagas", 1);
                             },
                             1);
                     }},
                    {"TabSheet4",
                     [](Layout& p) {
                         // TabSheet4 has no frame: Button9 and its option, then CNdomingos, then
                         // the Sdsrpago grid taking the rest.
                         p.row({"Button9", "Chnegativasdsr", S::stretch()});
                         p.widget("CNdomingos");
                         p.widget("Sdsrpago", 1);
                     }},
                    {"TabSheet5",
                     [](Layout& p) {
                         // TabSheet5 holds the same controls as opcoesDeReflexo without the outer
                         // frame: GroupBox3 holds only the radios, and Cdemodif sits below it.
                         p.group("GroupBox3", [](Layout& g) { g.widget("Rsim").widget("Rnao"); });
                         p.widget("Cdemodif");
                         p.stretch();
                     }},
                    {"TabSheet6",
                     [](Layout& p) {
                         // Like reflexos, except the buttons sit inside Panel1 instead of below
                         // the grid, with Chnegativasovd pushed to the right end.
                         p.group("Panel1", [](Layout& g) {
                             g.row({"Cgravar", "Button3", S::stretch(), "Chnegativasovd"});
                         });
                         p.widget("SHreflxs", 1);
                     }},
                    {"TabSheet7", [](Layout& p) { p.group("GroupBox4", [](Layout& g) { g.widget("Snexibir", 1); }, 1); }},
                    {"TabSheet8", grades({"SdemoHEd", "SdemoHEdSemDsr"})},
                    {"TabSheet9", grades({"StempSHEpagas"})},
                    {"TabSheet10", grades({"Stempdsrpago"})},
                    {"TabSheet11",
                     grades({"Srechn", "Srechn2", "Srechn3", "SrechnSemDsr", "SrechnSemDsr2", "SrechnSemDsr3"})},
                    {"TabSheet12", grades({"Spag"})},
                    {"TabSheet13", grades({"SCPonto"})},
                    {"TabSheet14", grades({"SHEnsalDSR", "SHEnsalDSRInsal", "SHEnsalDSRPeric", "SHEnsalDSRCom"})},
                    {"TabSheet15", grades({"Srechninsal", "SrechninsalSemDsr"})},
                    {"TabSheet16", grades({"Srechnperic", "SrechnpericSemDsr"})},
                    {"TabSheet17", grades({"Srechncom", "SrechncomSemDsr"})},
                    {"TabSheet18", grades({"Stemp"})},
                    {"TabSheet19", [](Layout& p) { p.group("GroupBox5", nullptr, 1); }},
                    {"TabSheet20", grades({"Stotsem", "ST2", "ST3", "Sbanco", "Scponto2"})},
                });
        wizardButtons(l, "Button19");
    };
    // Only Cprorrlei is kept off screen here; the work grids are placed on their own tabs instead.
    v.offscreen = {"Cprorrlei"};
    v.width = 880;
    v.height = 540;
    registerLayout("FHEsemanal", std::move(v));
}

// "Repetir Período": the period, the four marks, the patterns.
void registerRepetir()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        // One column of fields, so that the marks line up under the dates.
        l.fields({{"Label1", {"Eini"}},
                  {"Label2", {"Efim"}},
                  {"Label3", {"E1"}},
                  {"Label4", {"S1"}},
                  {"Label5", {"E2"}},
                  {"Label6", {"S2"}}});
        // Six buttons in one row under the fields, then Zerar on the left and Button4 pushed to
        // the right.
        l.row({"Button1", "Button2", "Button3", "Button5", "Button6", "Button7"});
        l.row({"Zerar", S::stretch(), "Button4"});
    };
    // No width, height or off-screen list is set, so the window starts at WindowLayout's default
    // size.
    registerLayout("Frepetir", std::move(v));
}

}  // namespace

// The weekly and repeat layouts register themselves, while horasExtras only builds its layout,
// which is registered here as F_HEs.
void registerOvertimeViews()
{
    registerLayout("F_HEs", horasExtras());
    registerSemanal();
    registerRepetir();
}

}  // namespace ui
