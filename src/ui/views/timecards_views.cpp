// The views of the time-card windows.
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTableView>

#include "forms/form.h"
#include "forms/controls.h"
#include "ui/edit_mask.h"
#include "ui/form_window.h"
#include "ui/grid_model.h"
#include "ui/layout.h"
#include "ui/views/claim_view.h"
#include "ui/views/card_view.h"
#include "ui/views/views.h"

namespace ui {

namespace {

using S = Item;

// A framed grid with its copy-down button (and an option) above it.
LayoutFn quadro(const char* grupo, const char* botao, const char* grade, const char* opcao = nullptr)
{
    // Captures the pointers by value; callers pass string literals, and a null option gives a row
    // with only the copy-down button.
    return [=](Layout& p) {
        p.group(
            grupo,
            [=](Layout& g) {
                // The optional box sits beside the button, before the stretch, so both stay at the
                // left of the frame.
                if (opcao)
                    g.row({botao, opcao, S::stretch()});
                else
                    g.row({botao, S::stretch()});
                g.widget(grade, 1);
            },
            1);
    };
}

// Two framed grids side by side: what was paid and its weekly-rest reflex.
LayoutFn lado(const LayoutFn& a, const LayoutFn& b)
{
    // Both layout functions are copied into the returned lambda, so the temporaries built at the
    // call site may end with the call.
    return [=](Layout& p) { p.columns({a, b}, 1); };
}

// The pages of the card window, in the wizard's order.
void paginas(Layout& l)
{
    // Tabs one to thirteen follow the wizard's order; the grids that are copied down share the
    // quadro shape, and the paid-hours pages pair two frames through lado.
    l.pages("PageControl1",
            {
                {"TabSheet1", quadro("GroupBox1", "Brepetir", "Sdm")},
                {"TabSheet2", quadro("GroupBox2", "Button1", "Span")},
                {"TabSheet3",
                 [](Layout& p) {
                     p.group("GroupBox3", [](Layout& g) { g.widget("RESI").widget("REIFS").widget("RA3"); });
                     p.group("GroupBox4", [](Layout& g) {
                         g.row({"Label1", "EPAq", S::stretch()});
                         g.widget("C5minutos").widget("Cprorr").widget("Chredap");
                     });
                     p.stretch();
                 }},
                {"TabSheet4", quadro("GroupBox6", "Button2", "Sphe")},
                {"TabSheet5", [](Layout& p) { p.group("GroupBox7", [](Layout& g) { g.widget("Snexibir", 1); }, 1); }},
                {"TabSheet6",
                 [](Layout& p) {
                     // The sixth page holds its own page control of three frames, each with a grid
                     // and the buttons above it.
                     p.pages("PageControl2",
                             {
                                 {"TabSheet14", quadro("GroupBox8", "Button3", "SJDia")},
                                 {"TabSheet15",
                                  [](Layout& s) {
                                      s.group("GroupBox9",
                                              [](Layout& g) {
                                                  g.row({"Button15", "Button16", "Button17", "Button18", "Repetir",
                                                         S::stretch()});
                                                  g.widget("S5minutos", 1);
                                              },
                                              1);
                                  }},
                                 {"TabSheet16",
                                  [](Layout& s) {
                                      s.group("GroupBox10",
                                              [](Layout& g) {
                                                  g.row({"Button19", "Button20", S::stretch()});
                                                  g.widget("Sprorrogacao", 1);
                                              },
                                              1);
                                  }},
                             });
                 }},
                {"TabSheet7",
                 [](Layout& p) {
                     p.group("GroupBox11",
                             [](Layout& g) {
                                 g.row({"Button4", "Button21", S::stretch(), "Button5", "Button12"});
                                 g.widget("S2T", 1);
                                 g.row({"Bcopiar", "Bcolar", "Brefazer", S::stretch()});
                             },
                             1);
                 }},
                {"TabSheet8", lado(quadro("GroupBox12", "Button7", "SHEpagas", "Chnegativas"),
                                   quadro("GroupBox13", "Button14", "Sdsrpago", "Chnegativasdsr"))},
                {"TabSheet9", lado(quadro("GroupBox14", "Button8", "SHENpagas", "Chnegativasn"),
                                   quadro("GroupBox15", "Button9", "Sdsrpagon", "Chnegativasdsrn"))},
                {"TabSheet10",
                 [](Layout& p) {
                     p.group("GroupBox16", [](Layout& g) {
                         g.group("GroupBox17", [](Layout& r) { r.widget("Rsim").widget("Rnao"); });
                         g.widget("Cdemodif");
                     });
                     p.stretch();
                     p.widget("PB");
                 }},
                {"TabSheet11",
                 [](Layout& p) {
                     p.widget("Label2");
                     p.widget("SHreflxs", 1);
                     p.row({"Cgravar", "Button11", S::stretch(), "Chnegativasovd"});
                 }},
                {"TabSheet12",
                 [](Layout& p) {
                     // Panel1 is given no contents here; the grid follows it on the page.
                     p.group("Panel1", nullptr);
                     p.widget("SHreflxsn", 1);
                     p.row({"Cgravarn", "Button10", S::stretch(), "Chnegativasovn"});
                 }},
                // The work page, never shown by the wizard.
                {"TabSheet13",
                 [](Layout& p) {
                     // The work page puts its grids in two columns, all given the same extra 1.
                     p.columns({[](Layout& c) { c.widget("SCPonto", 1).widget("S5m", 1); },
                                [](Layout& c) {
                                    c.widget("Srechn2", 1).widget("Srechn3", 1).widget("Srechnt2", 1);
                                    c.widget("Srechnt3", 1).widget("ST2", 1).widget("ST3", 1);
                                }},
                               1);
                 }},
            });
}

// A time the user left half typed in its "00:00" mask: an hour of one
// digit is that hour ("7 :30" is 07:30, where the mask fill would read
// 70:30), minutes of one digit are tens as a time is spoken ("13:3 " is
// 13:30) and minutes left blank are none ("13:  " is 13:00). A mask left
// blank stays blank: no mark.
QString completaHora(QString t)
{
    // Leaves anything other than a five-character string with a colon at index 2 unchanged, and
    // also the blank mask "  :  ", whose trimmed text is ":".
    if (t.size() != 5 || t[2] != QLatin1Char(':') || t.trimmed() == QLatin1String(":")) return t;
    const QChar branco = QLatin1Char(' '), zero = QLatin1Char('0');
    // Fixes one pair of digits at i and i+1: two blanks become "00", a lone first digit is read as
    // tens or as units according to dezena, and a blank before a digit becomes a leading zero. Two
    // digits are left as typed.
    auto par = [&](int i, bool dezena) {
        if (t[i] == branco && t[i + 1] == branco) {
            t[i] = t[i + 1] = zero;
        } else if (t[i] != branco && t[i + 1] == branco) {
            if (dezena) {
                t[i + 1] = zero;
            } else {
                t[i + 1] = t[i];
                t[i] = zero;
            }
        } else if (t[i] == branco) {
            t[i] = zero;
        }
    };
    // Hours use the units reading and minutes the tens reading; for example " 7:5 " becomes "07:5
    // " after the hour and "07:50" after the minutes.
    par(0, false);
    par(3, true);
    return t;
}

}  // namespace

// Gets the text through the base delegate, then completes it only when the editor's "calvoraMask"
// property is exactly "!99:99;1"; editors with any other mask commit their text as it is.
QString EditorDeHora::committedText(const QLineEdit* editor) const
{
    const QString texto = GridDelegate::committedText(editor);
    return editor->property("calvoraMask").toString() == QLatin1String("!99:99;1") ? completaHora(texto) : texto;
}

// Only a view whose delegate is a GridDelegate is changed; otherwise the new delegate is deleted
// and the view keeps its own. The old delegate's onEditorCreated hook is carried over, and
// deleteLater leaves the old delegate's deletion to the event loop.
void trocaEditor(QTableView* view, GridDelegate* novo)
{
    auto* antigo = qobject_cast<GridDelegate*>(view->itemDelegate());
    if (!antigo) {
        delete novo;
        return;
    }
    novo->onEditorCreated = antigo->onEditorCreated;
    view->setItemDelegate(novo);
    antigo->deleteLater();
}

// A window without a form gets nothing; otherwise each StringGrid component shown as a QTableView
// gets an EditorDeHora, and other components and views are skipped.
void editoresDeHora(FormWindow& w)
{
    if (!w.form()) return;
    for (forms::Component* c : w.form()->components()) {
        if (c->kind() != forms::Kind::StringGrid) continue;
        if (auto* view = qobject_cast<QTableView*>(w.widgetFor(*c))) trocaEditor(view, new EditorDeHora(view));
    }
}

namespace {

void registerCartao()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        paginas(l);
        // The page control comes first and the wizard's buttons follow it, with "Button22" passed
        // to wizardButtons.
        wizardButtons(l, "Button22");
    };
    // Hidden by the window: the schedule choice, the night options it sets
    // itself, the highest overtime percentage and the buttons of no use.
    v.offscreen = {"Rjd", "Cprorrlei", "GroupBox5", "Cpnot", "Emax", "Button6", "Binserir", "Button13"};
    v.width = 720;
    v.height = 480;
    // The time editors are installed through touch, once the window has its widgets to look up.
    v.touch = [](FormWindow& w) { editoresDeHora(w); };
    registerLayout("F_CartM", std::move(v));
}

}  // namespace

// The optional zerar names one more button, placed before the stretch; registerTimecardsViews
// calls this with no argument, so its window has no such button.
WindowLayout preenchimentoView(const char* zerar)
{
    WindowLayout v;
    v.body = [zerar](Layout& l) {
        if (zerar)
            l.row({"Button1", "Button2", "Button5", zerar, S::stretch(), "Button8"});
        else
            l.row({"Button1", "Button2", "Button5", S::stretch(), "Button8"});
        l.fields({{"Label3", {"Eini", "Label1", S::stretch()}}, {"Label4", {"Efim", "Label2", S::stretch()}}});
        // The two grids are given 3 and the week panel between them is not, so the spare height is
        // shared by the grids.
        l.widget("S2T", 3);
        l.group("Panel1", [](Layout& p) {
            p.row({"Rsemana1", "Button4", S::stretch()});
            p.row({"Rsemanaseg", "Button3", S::stretch()});
        });
        l.widget("Ssem", 3);
    };
    v.width = 520;
    v.height = 615;
    // Every grid of this window also completes half-typed times.
    v.touch = editoresDeHora;
    return v;
}

namespace {

// "Preencher Manual": the card's marks day by day.
void registerManual()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        l.widget("S2T", 1);
        l.row({"Button2", S::stretch(), "Button1", "Button8"});
    };
    v.width = 607;
    v.height = 286;
    v.touch = editoresDeHora;
    registerLayout("FManual", std::move(v));
}

}  // namespace

// Registers the card wizard, the fill window under "F_preen" and the manual fill window.
void registerTimecardsViews()
{
    registerCartao();
    registerLayout("F_preen", preenchimentoView());
    registerManual();
}

}  // namespace ui
