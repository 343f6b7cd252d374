// The views of the finalisation, summary and title windows.
#include <QTableView>

#include "report/reportwindows.h"
#include "report/settingswindows.h"
#include "shell/app.h"
#include "ui/form_window.h"
#include "ui/grid_model.h"
#include "ui/layout.h"
#include "ui/views/views.h"

namespace ui {

namespace {

using S = Item;

}  // namespace

// Each window is built in its own block, so every v is a fresh WindowLayout that is moved away
// when it is registered.
void registerReportViews()
{
    {
        WindowLayout v;
        // The three damages pages have one layout, their names suffixed.
        auto danos = [](std::string x, std::string botao, std::string titulo) {
            // The three strings are copied into the returned lambda, so it stays valid after danos
            // returns.
            return [x, botao, titulo](Layout& p) {
                // The entry with an empty label holds the correction check box alone, without a
                // caption.
                p.fields({{"LabelTitulo" + x, {titulo}},
                          {"LabelValor" + x, {"Edanos" + x, S::stretch()}},
                          {"", {"Cdanoscorrecao" + x}},
                          {"LabelCorrecao" + x, {"dtadanoscorr" + x, S::stretch()}},
                          {"LabelJuros" + x, {"Edanosjuros" + x, S::stretch()}}});
                p.columns({[x](Layout& c) {
                               c.group("GroupJuros" + x, [x](Layout& g) {
                                   g.widget("RcalAutdanos" + x).widget("RPercenUsudanos" + x);
                                   g.fields({{"LabelPercenUsodanos" + x, {"EPercenUsodanos" + x}}});
                                   g.widget("Rnjurosdanos" + x);
                               });
                           },
                           [x, botao](Layout& c) {
                               c.group("GroupFazendadanos" + x, [x](Layout& g) { g.row({"Rpfd" + x, "Rempd" + x}); });
                               // The window's own button sits at the right end of the second
                               // column.
                               c.row({S::stretch(), botao});
                           }});
                p.stretch();
            };
        };
        // danos is copied into the body, and each of the three damages pages calls it with its own
        // suffix.
        v.body = [danos](Layout& l) {
            // The pages appear in this listed order, not in the order of their numbers: TabSheet11
            // first, TabSheet6 last.
            l.pages("PageControl1",
                    {
                        {"TabSheet11",
                         [](Layout& p) {
                             p.fields({{"LabelPercentual", {"Epercentual", S::stretch()}}});
                             p.widget("Cfgtsnex");
                             p.row({"Button1", S::stretch()});
                             // The FGTS computation option and FGTSev are placed before the fine
                             // field.
                             p.widget("Ccalcmultfgts").widget("FGTSev");
                             p.fields({{"LabelMultafgts", {"Emultafgts", S::stretch()}},
                                       {"", {"CSOfgts", "ESOfgts", S::stretch()}}});
                             p.widget("Cfgtssobre").widget("Cfgtslancarvalor");
                             p.row({"Cjam", S::stretch()});
                             p.group("GroupJam", [](Layout& g) { g.row({"Cat3", "Cat6", S::stretch()}); });
                             p.stretch();
                         }},
                        {"TabSheet1",
                         [](Layout& p) {
                             p.widget("RcalAut").widget("RPercenUsu");
                             p.fields({{"LabelPercenUso", {"EPercenUso", S::stretch()}}});
                             p.widget("RNJuros").widget("Rjurmensal");
                             p.group("GroupFazenda", [](Layout& g) { g.row({"Rfp", "Remp", S::stretch()}); });
                             p.row({S::stretch(), "Button2"});
                             p.stretch();
                         }},
                        {"TabSheet5",
                         [](Layout& p) {
                             // Each fee in a frame of its own: its amount, how it is
                             // computed and how the summary shows it.
                             p.columns({[](Layout& c) {
                                            c.group("GroupPerito", [](Layout& g) {
                                                g.fields({{"LabelPerito", {"Ehonoperito"}}});
                                                g.widget("Rhonovlperito").widget("Rhonoporcperito");
                                                g.widget("Rhononcperito");
                                                g.group("GroupExibePerito", [](Layout& e) {
                                                    e.widget("Rstot").widget("Rsubtot").widget("Rapdemo");
                                                });
                                            });
                                            // Court costs have their amount outside the frame and
                                            // only the radio choices inside GroupCustas.
                                            c.fields({{"LabelCustas", {"Ehonocustas"}}});
                                            c.group("GroupCustas", [](Layout& g) {
                                                g.widget("Rhonovlcustas").widget("Rhononccustas");
                                            });
                                        },
                                        [](Layout& c) {
                                            c.group("GroupHono", [](Layout& g) {
                                                g.fields({{"Label4", {"Ehono"}}});
                                                g.widget("Rhonovl").widget("Rhonoporc").widget("Rhononc");
                                                g.group("GroupExibeHono", [](Layout& e) {
                                                    e.widget("Rstoth").widget("Rsubtoth").widget("Rapdemoh");
                                                });
                                            });
                                            // The options for the other computation sit under the
                                            // fee frame, with Button8 last.
                                            c.widget("Ccalsegdes");
                                            c.fields({{"LabelParcelas", {"CparcelasSegdes"}}});
                                            c.widget("CAtualizarSegdes");
                                            c.row({"Button8", S::stretch()});
                                        }});
                             p.stretch();
                         }},
                        {"TabSheet2", danos("", "Button3", "EIndnome1")},
                        {"TabSheet3", danos("m", "Button6", "EIndnome2")},
                        {"TabSheet4", danos("e", "Button7", "EIndnome3")},
                        {"TabSheet6",
                         [](Layout& p) {
                             p.widget("Cexresumo").widget("Cexmeuresumo1").widget("Cusar1");
                             p.widget("Cexmeuresumo2").widget("Cusar2");
                             p.row({"Button4", S::stretch()});
                             p.stretch();
                         }},
                    });
            // The navigation buttons sit in Panel22, after the page control and outside it.
            l.group("Panel22", [](Layout& b) {
                b.row({"BFechar", "Button19", S::stretch(), "BAnterior", "BProximo", "Bfinalizar"});
            });
        };
        // The result grids and working values of the run are never shown.
        v.offscreen = {"TabSheet7", "TabSheet8", "TabSheet9", "TabSheet10", "STresumo",     "RE",
                       "Sir",       "Stmeuresumo1", "stmeuresumo2", "ST1",     "ST2",          "Memo1",
                       "Stitulos",  "Stfgts",       "Esomafgts",    "Svp",     "Esegdes",      "Ejuntafgts",
                       "Czerado",   "Stevfgts",     "Rcalcautofgts", "EJuros", "Ejdec",        "Ejfgts",
                       "CHonoSuc",  "EJurosdanos",  "EJurosdanosm", "EJurosdanose", "Chonobruto"};
        // Whose fee each frame holds, in the words the summary prints.
        v.captions = {{"GroupPerito", "Honorários do Perito"}, {"GroupHono", "Honorários"}};
        // This is the largest fixed size of these report windows apart from the title lists.
        v.width = 720;
        v.height = 520;
        registerLayout("FFim", std::move(v));
    }
    {
        WindowLayout v;
        // Each tab: the layout grid, the row commands beside it, and the
        // file commands under it.
        auto aba = [](std::string grade, int b, int sb) {
            // The prefix is joined to the number as text, for example "Button" with 4 gives
            // "Button4".
            auto n = [](const char* prefixo, int i) { return std::string(prefixo) + std::to_string(i); };
            // The grid name, both starting numbers and n are all copied, so the tab lambda
            // outlives aba's arguments.
            return [=](Layout& p) {
                p.columns({[=](Layout& c) { c.widget(grade, 1); },
                           [=](Layout& c) {
                               c.widget(n("Button", b)).widget(n("Button", b + 1)).widget(n("Button", b + 2));
                               c.widget(n("Button", b + 3));
                               c.widget(n("SpeedButton", sb)).widget(n("SpeedButton", sb + 1));
                               c.stretch();
                           }},
                          1);
                p.row({n("Button", b + 4), n("Button", b + 5), n("Button", b + 6), S::stretch(), n("Button", b + 7),
                       n("Button", b + 8)});
            };
        };
        v.body = [aba](Layout& l) {
            // Each tab uses nine Button numbers, so starting at 1 and 10 keeps the two tabs' names
            // apart.
            l.pages("PageControl1", {{"TabSheet1", aba("ST1", 1, 1)}, {"TabSheet2", aba("ST2", 10, 3)}});
        };
        v.width = 1000;
        v.height = 560;
        registerLayout("Fmeuresumo", std::move(v));
    }
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            l.widget("Stitulos", 1);
            l.row({"Button1", "Button2", S::stretch(), "Button3"});
        };
        // Both columns of 500 pixels side by side.
        v.width = 1060;
        v.height = 560;
        registerLayout("Ftitulos", std::move(v));
    }
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            l.widget("Stitulos", 1);
            l.row({"Button1", "Button4", "Button6", S::stretch(), "Button5"});
        };
        v.width = 1060;
        v.height = 560;
        // The list is this calculation's copy of "Meus Títulos": until it is
        // filled (or where its file left a title blank) its columns are
        // titled as there.
        v.touch = [](FormWindow& w) {
            // If the form is not a TFtitulos2 or its grid has no model, the touch does nothing and
            // blank titles stay blank.
            auto* janela = dynamic_cast<calvora::TFtitulos2*>(w.form());
            GridModel* grade = janela ? w.gridModelFor(janela->Stitulos) : nullptr;
            if (!grade) return;
            // Only the app pointer is captured, not the window, so the callback does not hold onto
            // janela.
            calvora::App* app = &janela->app();
            // For column col, the callback reads row 0 of Stitulos from calvora::Ftitulos(*app),
            // evaluated anew at each call.
            grade->blankTitle = [app](int col) { return calvora::Ftitulos(*app).Stitulos.cell(col, 0); };
        };
        registerLayout("Ftitulos2", std::move(v));
    }
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            l.columns({[](Layout& c) { c.widget("ST", 1); },
                       [](Layout& c) { c.widget("SpeedButton1").widget("SpeedButton2").stretch(); }},
                      1);
            l.row({"Button1", "Button2", S::stretch(), "Button3"});
        };
        v.width = 420;
        v.height = 340;
        // A key is picked as a whole row.
        v.touch = [](FormWindow& w) {
            // The settings are applied only when ST really is a QTableView.
            if (auto* grade = qobject_cast<QTableView*>(w.widgetFor("ST"))) {
                // Selection covers whole rows, one row at a time.
                grade->setSelectionBehavior(QAbstractItemView::SelectRows);
                grade->setSelectionMode(QAbstractItemView::SingleSelection);
            }
        };
        registerLayout("FCRGHaveres", std::move(v));
    }
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            l.widget("Label1");
            l.widget("Rimagem");
            l.row({"E1", "Button1"});
            l.widget("Rtexto");
            // Two labelled rows, each with one edit and three check boxes.
            l.fields({{"Label2", {"Et1", "Cne", "Cit", "Cub"}}, {"Label3", {"Et2", "Cne1", "Cit1", "Csb1"}}});
            l.stretch();
            l.row({"Button2", S::stretch(), "Button3"});
        };
        v.width = 620;
        // Only the width is fixed; the height is left unset.
        registerLayout("Fperc", std::move(v));
    }
    {
        // The style sheet holder is never shown.
        WindowLayout v;
        // The body lays out nothing, and RE is kept offscreen.
        v.body = [](Layout&) {};
        v.offscreen = {"RE"};
        registerLayout("Fcab", std::move(v));
    }
}

}  // namespace ui
