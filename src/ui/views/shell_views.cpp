// The views of the application core's windows.
#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>

#include "shell/smallwindows.h"
#include "ui/form_window.h"
#include "ui/layout.h"
#include "ui/views/views.h"

namespace ui {

namespace {

using S = Item;

// The wizard's buttons: closing and saving on the left, the steps on the right.
void wizardButtons(Layout& l)
{
    // BFechar and Button19 come before the stretch and BAnterior and BProximo after it; the rubric
    // windows call this directly on their layout, while FormEV passes it as the body of
    // PanelBotoes.
    l.row({"BFechar", "Button19", S::stretch(), "BAnterior", "BProximo"});
}

// Body of TabSheet0 of FormEV, the case's registration page.
void caseHeader(Layout& l)
{
    // Cadastro holds six label-and-field lines; the four lines for the parties and their lawyers
    // each add a SpeedButton and an "M" button after the edit.
    l.group("Cadastro", [](Layout& g) {
        // The "M" button beside a name shows the edit with that field's own
        // title, which then stands beside it.
        g.fields({
            {"Label6", {"Edit_ProcN"}},
            {"Label7", {"Edit_Vara"}},
            {"Label8", {"Edit_Reclamente", "SpeedButton1", "Mrec"}},
            {"Label9", {"Edit_AdvReclamente", "SpeedButton3", "Mrec3"}},
            {"Label10", {"Edit_Reclamada", "SpeedButton2", "Mrec2"}},
            {"Label11", {"Edit_AdvReclamada", "SpeedButton5", "Mrec4"}},
        });
        // SpeedButton4 stands alone after the stretch, below the six field lines.
        g.row({S::stretch(), "SpeedButton4"});
    });
    // widget returns the layout, so the calls chain: Rsalvadurante, Rsalvaapos, Chcad and Cprgeral
    // are placed in order, and the last stretch takes the leftover space below them.
    l.widget("Rsalvadurante").widget("Rsalvaapos").widget("Chcad").widget("Cprgeral").stretch();
}

// Body of TabSheet5 inside PageControl2: the contract dates and their options in two columns.
void contractDates(Layout& l)
{
    l.columns({
        [](Layout& c) {
            // Each field line ends with a stretch, so the spare width falls to the right of its
            // date control; the admission line also holds Bmude.
            c.fields({
                {"Cadm", {"dtadmissao", "Bmude", S::stretch()}},
                {"Cdemi", {"dtademissao", S::stretch()}},
                {"Label2", {"dtaatual", S::stretch()}},
                {"Label12", {"Mdistribuicao", S::stretch()}},
            });
            // The prescription date dtapresc and its checkbox Cpresc are kept together in
            // GroupPresc.
            c.group("GroupPresc", [](Layout& g) {
                g.fields({{"Label5", {"dtapresc", S::stretch()}}});
                g.widget("Cpresc");
            });
            c.group("GroupEpoca", [](Layout& g) { g.widget("REPsim").widget("REPnao"); });
            c.stretch();
        },
        [](Layout& c) {
            // The right column holds the notice options in GroupAviso, then GroupOpcoes, then a
            // stretch.
            c.group("GroupAviso", [](Layout& g) {
                g.widget("CAvisoPrev");
                g.row({"RAPind", "RAPt", S::stretch()});
                g.above("Label3", {"CCAPrevio"});
                // The days under their long caption; whether they follow the
                // law beside them.
                g.above("Label4", {"EdiasAP", "Cavisolei", S::stretch()});
            });
            c.group("GroupOpcoes", [](Layout& g) { g.widget("Cmesferias").widget("Czerado"); });
            c.stretch();
        },
    });
}

// Body of TabSheet6 inside PageControl2: the edit line, the list C1 and the checkbox Creflx.
void remunerationItems(Layout& l)
{
    // Edit1, SpeedButton8 and Button5 share the single line of Label1.
    l.fields({{"Label1", {"Edit1", "SpeedButton8", "Button5"}}});
    l.widget("C1", 1);
    l.widget("Creflx");
}

// Body of TabSheet7 inside PageControl2; the stretch after GroupTabela keeps the group at the top
// of the page.
void correctionTable(Layout& l)
{
    l.group("GroupTabela", [](Layout& g) {
        g.widget("Radc58").widget("Ctr");
        g.row({"Cinpc", "EINPC", S::stretch()});
        g.row({"Cipcae", "Eipcae", S::stretch()});
        // Label15 stands between the start edit Epinpcini and the end edit Epinpcfim, all after
        // the checkbox Cperiodo.
        g.row({"Cperiodo", "Epinpcini", "Label15", "Epinpcfim", S::stretch()});
        g.widget("Rsemcor");
        g.widget("Cttab");
    });
    l.stretch();
}

// Body of TabSheet2 of FormEV: the grid ST1 with two columns of controls under it.
void salaryHistory(Layout& l)
{
    l.widget("ST1", 1);
    l.columns({
        [](Layout& c) {
            // Label13 with Eq and Button1 on one line, inside GroupRepetir.
            c.group("GroupRepetir", [](Layout& g) { g.fields({{"Label13", {"Eq", "Button1"}}}); });
            c.row({"Brepetir", "Button8", S::stretch()});
        },
        [](Layout& c) {
            c.group("GroupURV", [](Layout& g) {
                // Rxurv and its UpDown1 share the line of Label14.
                g.fields({{"Label14", {"Rxurv", "UpDown1", S::stretch()}}});
                g.row({"Burv", "Button6", S::stretch()});
            });
        },
    });
}

// Body of TabSheet4 of FormEV: the list Chverbas and four buttons before the stretch.
void claimedItems(Layout& l)
{
    l.widget("Chverbas", 1);
    l.row({"Button9", "Button4", "Button2", "Button3", S::stretch()});
}

// Body of TabSheet8 of FormEV: Label16 above the grid Sdsr, then a row of Cminha and Button7, then
// GroupIndenizacao.
void restDays(Layout& l)
{
    l.widget("Label16");
    l.widget("Sdsr", 1);
    l.row({"Cminha", "Button7", S::stretch()});
    l.group("GroupIndenizacao", [](Layout& g) {
        // The left column ends with a stretch; the right one, with five checkboxes, has none.
        g.columns({
            [](Layout& c) { c.widget("Cdsrcalc").widget("Cfgts").widget("Cinss").widget("Cirrf").stretch(); },
            [](Layout& c) {
                c.widget("CdsrsDV").widget("Cdsr13").widget("Cdsrfer").widget("Cdsrap").widget("Cndobro");
            },
        });
    });
}

void registerCaseWindow()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        // PageControl1 is given its pages in the order TabSheet0, 1, 2, 4, 8, 3, each with a
        // builder defined above except TabSheet3, which holds only the grid Sferias.
        l.pages("PageControl1",
                {
                    {"TabSheet0", caseHeader},
                    {"TabSheet1",
                     [](Layout& p) {
                         // TabSheet1 holds no widgets of its own, only the nested PageControl2
                         // with the three contract pages.
                         p.pages("PageControl2", {
                                                     {"TabSheet5", contractDates},
                                                     {"TabSheet6", remunerationItems},
                                                     {"TabSheet7", correctionTable},
                                                 });
                     }},
                    {"TabSheet2", salaryHistory},
                    {"TabSheet4", claimedItems},
                    {"TabSheet8", restDays},
                    {"TabSheet3", [](Layout& p) { p.widget("Sferias", 1); }},
                });
        // wizardButtons already takes a Layout&, so it serves as PanelBotoes' body as it stands.
        l.group("PanelBotoes", wizardButtons);
    };
    // The replacement captions of the contract dates, the memos the wizard
    // uses as line buffers and whether the notice's box follows the notice.
    v.offscreen = {"Ead", "Edem", "REap", "RVerb", "Cavisotipo"};
    // FormEV is the largest window here, at 860 by 620.
    v.width = 860;
    v.height = 620;
    registerLayout("FormEV", std::move(v));
}

// Form1 is the object name the centring filter of the salary-option windows looks for among the
// visible top-level windows.
void registerMainWindow()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        l.group("Toolbar", [](Layout& t) {
            // Ten buttons in one row, with the stretch after Spvideos leaving the spare width at
            // the end.
            t.row({"SpeedButton1", "SpeedButton3", "SpeedButton4", "SpeedButton6", "SpeedButton17", "SpeedButton18",
                   "SpeedButton2", "SpeedButton7", "SpeedButton8", "Spvideos", S::stretch()});
        });
        // Only TabSheet6 gets content here; the four pages after it are passed nullptr.
        l.pages("PageControl2", {
                                    {"TabSheet6",
                                     [](Layout& p) {
                                         p.group("PanelRelatorio", [](Layout& r) {
                                             // A space of 16 separates the two SpeedButtons from
                                             // the font controls Cnomefont and Cfont.
                                             r.row({"SpeedButton9", "SpeedButton5", S::space(16), "Cnomefont", "Cfont",
                                                    S::stretch()});
                                         });
                                         p.widget("ht", 1);
                                     }},
                                    {"TabSheet7", nullptr},
                                    {"TabSheet8", nullptr},
                                    {"TabSheet9", nullptr},
                                    {"TabSheet11", nullptr},
                                });
    };
    // The file name of the page shown, and the line buffer of the writer.
    v.offscreen = {"Earq", "REA"};
    // No width or height is set for Form1, unlike most windows in this file.
    registerLayout("Form1", std::move(v));
}

void registerHolidays()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        l.columns({
            [](Layout& c) {
                c.widget("Label1");
                // The first column holds Label1 and eight checkboxes; the second holds Label2 and
                // nine more, CheckBox9 to CheckBox17.
                for (const char* b : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6",
                                      "CheckBox7", "CheckBox8"})
                    c.widget(b);
                c.stretch();
            },
            [](Layout& c) {
                c.widget("Label2");
                for (const char* b : {"CheckBox9", "CheckBox10", "CheckBox11", "CheckBox12", "CheckBox13",
                                      "CheckBox14", "CheckBox15", "CheckBox16", "CheckBox17"})
                    c.widget(b);
                c.stretch();
            },
            [](Layout& c) { c.widget("Label3").widget("OutFer", 1); },
        }, 1);
        // Gravar and Button11 sit at the end of the row, after the stretch.
        l.row({S::stretch(), "Gravar", "Button11"});
    };
    // Memo2 is kept out of the visible layout.
    v.offscreen = {"Memo2"};
    registerLayout("Form8", std::move(v));
}

void registerLegalTables()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        // grid returns a page callable that captures name by value and places that single widget,
        // which most of the thirteen pages need.
        auto grid = [](const char* name) { return [name](Layout& p) { p.widget(name, 1); }; };
        l.pages("PageControl1", {
                                    {"TabSheet1", grid("Stab1")},
                                    {"TabSheet2", grid("Sinpc")},
                                    {"TabSheet3", grid("Sipcae")},
                                    {"TabSheet4", grid("Sinss")},
                                    {"TabSheet5",
                                     [](Layout& p) {
                                         // TabSheet5 and TabSheet11 are the two pages with a
                                         // second widget after their first grid.
                                         p.widget("Sirrf", 1);
                                         p.widget("Sirrfreducao");
                                     }},
                                    {"TabSheet6", grid("sirrfrfb")},
                                    {"TabSheet7", grid("Ssalmin")},
                                    {"TabSheet8", grid("Ssegdes")},
                                    {"TabSheet9", grid("Sturv")},
                                    {"TabSheet10", grid("Sselic")},
                                    {"TabSheet11",
                                     [](Layout& p) {
                                         p.widget("Stfgts", 1);
                                         p.widget("Sfgtstodaos", 1);
                                     }},
                                    {"TabSheet12", grid("Sipca")},
                                    {"TabSheet13", grid("Sjurosfp")},
                                });
    };
    v.width = 900;
    v.height = 520;
    registerLayout("Form12", std::move(v));
}

// Each window is built in its own block, so every one starts from a fresh WindowLayout v.
void registerSmallWindows()
{
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            l.row({"ProgramIcon", "ProductName", S::stretch()});
            l.widget("Version").widget("Comments").widget("Copyright");
            l.row({S::stretch(), "OKButton"});
        };
        registerLayout("FRM_Splash", std::move(v));
    }
    {
        WindowLayout v;
        // FDemoback has only Label1 and the progress bar PB, with a width of 420.
        v.body = [](Layout& l) { l.widget("Label1").widget("PB"); };
        v.width = 420;
        // The progress window is up while a command works, and nothing but
        // drawing happens meanwhile; it takes all input all the same, so
        // that no other command can start half-way through, whatever
        // reaches the program.
        v.touch = [](FormWindow& w) { w.setWindowModality(Qt::ApplicationModal); };
        registerLayout("FDemoback", std::move(v));
    }
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            l.widget("Mex", 1);
            l.group("Panel1", [](Layout& p) { p.row({S::stretch(), "Button1"}); });
        };
        v.width = 560;
        v.height = 360;
        registerLayout("Faviso", std::move(v));
    }
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            l.widget("Memo1", 1);
            l.group("Panel1", [](Layout& p) { p.row({S::stretch(), "Button2", "Button1"}); });
        };
        v.width = 560;
        v.height = 360;
        registerLayout("Fmensagem", std::move(v));
    }
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            l.widget("RE", 1);
            l.group("Panel1", [](Layout& p) { p.row({S::stretch(), "Button3", "Button1"}); });
        };
        v.width = 640;
        v.height = 480;
        // "Copiar Seleção" copies what is selected on screen when it is
        // pressed (the text may have been replaced since the last selection).
        v.touch = [](FormWindow& w) {
            // The static_cast relies on this layout being registered under "Fajuda", whose form is
            // a TFajuda.
            auto& ajuda = static_cast<calvora::TFajuda&>(*w.form());
            auto* text = qobject_cast<QPlainTextEdit*>(w.widgetFor(ajuda.RE));
            auto* copy = qobject_cast<QAbstractButton*>(w.widgetFor(ajuda.Button3));
            // If RE is not a QPlainTextEdit or Button3 is not a button, no connection is made and
            // the button gets no copying behaviour from here.
            if (!text || !copy) return;
            // w is the connection's context object, so the slot is dropped when the window is
            // destroyed; inside it, selection is written only while w.form() is non-null.
            QObject::connect(copy, &QAbstractButton::pressed, &w, [&w, text, &ajuda] {
                if (w.form()) ajuda.selection = text->textCursor().selection().toPlainText().toStdString();
            });
        };
        registerLayout("Fajuda", std::move(v));
    }
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            // Fsalvar shows CB1 and its two buttons; Memo1 is listed offscreen.
            l.widget("CB1");
            l.row({S::stretch(), "Button1", "Button2"});
        };
        v.offscreen = {"Memo1"};
        registerLayout("Fsalvar", std::move(v));
    }
}

void registerCaseDialogs()
{
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            l.widget("Label1");
            // Panel1 and Panel2 have the same shape: a caption label, then one label-and-edit
            // line, Edit1 and Edit2 respectively.
            l.group("Panel1", [](Layout& p) { p.widget("Label2").fields({{"Label4", {"Edit1"}}}); });
            l.group("Panel2", [](Layout& p) { p.widget("Label3").fields({{"Label5", {"Edit2"}}}); });
            l.row({S::stretch(), "Button1", "Button3", "Button2"});
        };
        registerLayout("Fadmdem", std::move(v));
    }
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            l.fields({{"Label1", {"Edeflacao"}}});
            l.row({S::stretch(), "Button1", "Button2"});
        };
        registerLayout("Fdeflacao", std::move(v));
    }
    {
        WindowLayout v;
        auto dias = [](const char* group, const char* label, std::initializer_list<const char*> boxes,
                       const char* marcar, const char* desmarcar) {
            // The names are copied into a vector and strings because the returned lambda runs
            // later, after the initializer_list's backing array has ended with the full-expression
            // that created it.
            const std::vector<std::string> b(boxes.begin(), boxes.end());
            const std::string g = group, l = label, m = marcar, d = desmarcar;
            return [g, l, b, m, d](Layout& p) {
                p.group(g, [l, b, m, d](Layout& q) {
                    q.widget(l);
                    q.columns({[b](Layout& c) {
                                   // The first four names go in the left column and the rest in
                                   // the right one; with eight names, Cseg1 to Cqui1 go left and
                                   // Csex1 to Cfer1 go right. boxes must hold at least four names,
                                   // as b[0] to b[3] are read unchecked.
                                   for (std::size_t i = 0; i < 4; ++i) c.widget(b[i]);
                               },
                               [b](Layout& c) {
                                   for (std::size_t i = 4; i < b.size(); ++i) c.widget(b[i]);
                               }});
                    // The mark and unmark buttons start the row under both columns.
                    q.row({m, d, S::stretch()});
                });
            };
        };
        // dias is captured by copy; each call to it returns an independent page builder.
        v.body = [dias](Layout& l) {
            l.group("Panel1", [](Layout& p) { p.widget("Label1"); });
            l.pages("PageControl1",
                    {
                        {"TabSheet1",
                         [dias](Layout& p) {
                             // GroupBox1 (names ending in 1, with Button4 and Button5) and
                             // GroupBox2 (with Button1 and Button2) are placed side by side.
                             p.columns({dias("GroupBox1", "Label2",
                                             {"Cseg1", "Cter1", "Cqua1", "Cqui1", "Csex1", "Csab1", "Cdom1", "Cfer1"},
                                             "Button4", "Button5"),
                                        dias("GroupBox2", "Label3",
                                             {"Cseg", "Cter", "Cqua", "Cqui", "Csex", "Csab", "Cdom", "Cfer"}, "Button1",
                                             "Button2")});
                         }},
                        {"TabSheet2",
                         [](Layout& p) {
                             p.group("GroupBox3", [](Layout& g) {
                                 // Five options in one row, then the start date dtaini, Ccdesc,
                                 // and the buttons Button6 and Button7.
                                 g.row({"R12x36dsrt", "R4x2dsrt", "R5x1dsrt", "R5x2dsrt", "R6x1dsrt", S::stretch()});
                                 g.fields({{"Label4", {"dtaini", S::stretch()}}});
                                 g.widget("Ccdesc");
                                 g.row({"Button6", "Button7", S::stretch()});
                             });
                             p.stretch();
                         }},
                    });
            l.group("Panel2", [](Layout& p) { p.row({S::stretch(), "Button3"}); });
        };
        registerLayout("Fdsrtrab", std::move(v));
    }
}

}  // namespace

// Registers every window of this file through six helpers; wizardButtons and the page builders
// above are not registered themselves, only used inside these layouts.
void registerShellViews()
{
    registerCaseDialogs();
    registerCaseWindow();
    registerMainWindow();
    registerHolidays();
    registerLegalTables();
    registerSmallWindows();
}

}  // namespace ui
