// The views of the time-card windows.
#include <QLabel>
#include <QLayout>

#include "forms/form.h"
#include "ui/form_window.h"
#include "ui/layout.h"
#include "ui/views/claim_view.h"
#include "ui/views/views.h"

namespace ui {

namespace {

using S = Item;

// A framed grid with its copy-down button (and an option) above it.
LayoutFn quadro(const char* grupo, const char* botao, const char* grade, const char* opcao = nullptr)
{
    return [=](Layout& p) {
        p.group(
            grupo,
            [=](Layout& g) {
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
    return [=](Layout& p) { p.columns({a, b}, 1); };
}

// The pages of the card window, in the wizard's order.
void paginas(Layout& l)
{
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
                     p.group("Panel1", nullptr);
                     p.widget("SHreflxsn", 1);
                     p.row({"Cgravarn", "Button10", S::stretch(), "Chnegativasovn"});
                 }},
                // The work page, never shown by the wizard.
                {"TabSheet13",
                 [](Layout& p) {
                     p.columns({[](Layout& c) { c.widget("SCPonto", 1).widget("S5m", 1); },
                                [](Layout& c) {
                                    c.widget("Srechn2", 1).widget("Srechn3", 1).widget("Srechnt2", 1);
                                    c.widget("Srechnt3", 1).widget("ST2", 1).widget("ST3", 1);
                                }},
                               1);
                 }},
            });
}

// The title over the night reflections is a panel's caption: it stands
// inside the frame.
void titulo(FormWindow& w)
{
    QWidget* painel = w.widgetFor("Panel1");
    const forms::Component* c = w.form() ? w.form()->findComponent("Panel1") : nullptr;
    if (!painel || !c || !painel->layout()) return;
    auto* rotulo = new QLabel(QString::fromStdString(c->caption()).trimmed(), painel);
    QFont f = rotulo->font();
    f.setBold(true);
    rotulo->setFont(f);
    painel->layout()->addWidget(rotulo);
}

void registerCartao()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        paginas(l);
        wizardButtons(l, "Button22");
    };
    // Hidden by the window: the schedule choice, the night options it sets
    // itself, the highest overtime percentage and the buttons of no use.
    v.offscreen = {"Rjd", "GroupBox5", "Cpnot", "Emax", "Button6", "Binserir", "Button13"};
    v.width = 720;
    v.height = 480;
    v.touch = titulo;
    registerLayout("F_CartM", std::move(v));
}

}  // namespace

void registerTimecardsViews() { registerCartao(); }

}  // namespace ui
