// The views of the night-premium and interval claim windows.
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

// Page 0: the input mode and the salary option.
void inicio(Layout& p, const char* opcaoDeSalario)
{
    p.group("GroupBox1", [](Layout& g) { g.widget("Rdvm").widget("Rdvucp"); });
    p.group("GroupBox2", [opcaoDeSalario](Layout& g) { g.row({opcaoDeSalario, S::stretch()}); });
    p.stretch();
}

// The paid reflexes on the premiums, with their zeroing options.
void pagos(Layout& p)
{
    p.group("Panel11", nullptr);
    p.pages("PageControl2", {
                                {"TabInsalubridade", [](Layout& t) { t.widget("Czerarinsal").stretch(); }},
                                {"TabPericulosidade", [](Layout& t) { t.widget("Czerarperic").stretch(); }},
                                {"TabComissoes", [](Layout& t) { t.widget("Czerarcomissao").stretch(); }},
                            });
}

// The banner over the paid reflexes is a panel with a caption: its text
// stands inside the frame.
void banner(FormWindow& w)
{
    QWidget* painel = w.widgetFor("Panel11");
    const forms::Component* c = w.form() ? w.form()->findComponent("Panel11") : nullptr;
    if (!painel || !c || !painel->layout()) return;
    painel->layout()->addWidget(new QLabel(QString::fromStdString(c->caption()), painel));
}

void botoes(Layout& l)
{
    wizardButtons(l);
}

// The pages without content yet are left empty.
void registerNightPremium()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        l.pages("PageControl1", {{"TabSheet1", [](Layout& p) { inicio(p, "Button9"); }},
                                 {"TabSheet2", nullptr},
                                 {"TabSheet3", nullptr},
                                 {"TabSheet4", nullptr},
                                 {"TabSheet5", nullptr},
                                 {"TabSheet6", nullptr},
                                 {"TabSheet7", pagos},
                                 {"TabSheet8", nullptr},
                                 {"TabSheet9", nullptr}});
        botoes(l);
    };
    v.width = 554;
    v.height = 366;
    v.touch = banner;
    registerLayout("FADnoturno", std::move(v));
}

void registerInterval(const char* window)
{
    WindowLayout v;
    v.body = [](Layout& l) {
        l.pages("PageControl1", {{"TabSheet1", [](Layout& p) { inicio(p, "Button8"); }},
                                 {"TabSheet2", nullptr},
                                 {"TabSheet3", nullptr},
                                 {"TabSheet4", nullptr},
                                 {"TabSheet5", nullptr},
                                 {"TabSheet6", nullptr},
                                 {"TabSheet7", nullptr},
                                 {"TabSheet8", nullptr},
                                 {"TabSheet9", pagos},
                                 {"TabSheet10", nullptr}});
        botoes(l);
    };
    v.width = 552;
    v.height = 366;
    v.touch = banner;
    registerLayout(window, std::move(v));
}

}  // namespace

void registerIntervalsViews()
{
    registerNightPremium();
    for (const char* w : {"F_IIJ", "F_III", "F_IIE", "F_ISA"}) registerInterval(w);
}

}  // namespace ui
