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
        // The three damages pages have one layout, their names suffixed.
        auto danos = [](std::string x, std::string botao, std::string titulo) {
            return [x, botao, titulo](Layout& p) {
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
                               c.row({S::stretch(), botao});
                           }});
                p.stretch();
            };
        };
        v.body = [danos](Layout& l) {
            l.pages("PageControl1",
                    {
                        {"TabSheet11",
                         [](Layout& p) {
                             p.fields({{"LabelPercentual", {"Epercentual", S::stretch()}}});
                             p.widget("Cfgtsnex");
                             p.row({"Button1", S::stretch()});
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
                             p.columns({[](Layout& c) {
                                            c.fields({{"LabelPerito", {"Ehonoperito"}}});
                                            c.group("GroupPerito", [](Layout& g) {
                                                g.widget("Rhonovlperito").widget("Rhonoporcperito").widget("Rhononcperito");
                                            });
                                            c.group("GroupExibePerito", [](Layout& g) {
                                                g.widget("Rstot").widget("Rsubtot").widget("Rapdemo");
                                            });
                                            c.fields({{"LabelCustas", {"Ehonocustas"}}});
                                            c.group("GroupCustas", [](Layout& g) {
                                                g.widget("Rhonovlcustas").widget("Rhononccustas");
                                            });
                                        },
                                        [](Layout& c) {
                                            c.fields({{"Label4", {"Ehono"}}});
                                            c.group("GroupHono", [](Layout& g) {
                                                g.widget("Rhonovl").widget("Rhonoporc").widget("Rhononc");
                                            });
                                            c.group("GroupExibeHono", [](Layout& g) {
                                                g.widget("Rstoth").widget("Rsubtoth").widget("Rapdemoh");
                                            });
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
        };
        // The result grids and working values of the run are never shown.
        v.offscreen = {"TabSheet7", "TabSheet8", "TabSheet9", "TabSheet10", "STresumo",     "RE",
                       "Sir",       "Stmeuresumo1", "stmeuresumo2", "ST1",     "ST2",          "Memo1",
                       "Stitulos",  "Stfgts",       "Esomafgts",    "Svp",     "Esegdes",      "Ejuntafgts",
                       "Czerado",   "Stevfgts",     "Rcalcautofgts", "EJuros", "Ejdec",        "Ejfgts",
                       "CHonoSuc",  "EJurosdanos",  "EJurosdanosm", "EJurosdanose"};
        v.width = 720;
        v.height = 520;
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
