// The views of the premiums, salary differences and contract-end windows.
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include "forms/controls.h"
#include "premiums/periodwindows.h"
#include "ui/form_window.h"
#include "ui/guard.h"
#include "ui/layout.h"
#include "ui/views/claim_view.h"
#include "ui/views/views.h"

namespace ui {

namespace {

using S = Item;

// A paid-value grid of the overtime reflexes and its zeroing option.
LayoutFn pagos(const char* grid, const char* zerar)
{
    return [grid, zerar](Layout& p) {
        p.widget(grid, 1);
        p.widget(zerar);
    };
}

// A claim window in the chain: pages 0, 1, 4 and 5 hold its content, 2 and
// 3 are empty until they get theirs; the wizard buttons below.
void claimWindow(const char* window, LayoutFn opcoes, LayoutFn base)
{
    WindowLayout v;
    v.body = [opcoes, base](Layout& l) {
        l.pages("PageControl1", {{"TabSheet1", opcoes},
                                 {"TabSheet2", base},
                                 {"TabSheet3", nullptr},
                                 {"TabSheet4", nullptr},
                                 {"TabSheet5", pagos("SreflxHEPagas", "Chnegativas")},
                                 {"TabSheet6", pagos("SReflxDSRsHE", "Chnegativasdsr")}});
        wizardButtons(l);
    };
    v.width = 560;
    v.height = 400;
    registerLayout(window, std::move(v));
}

// The unhealthy-work and dangerous-work premiums: the salary source, the
// reflex on overtime, the base grid and the paid reflexes.
void registerPremium(const char* window, const char* escolha, const char* itens)
{
    claimWindow(
        window,
        [escolha](Layout& p) {
            p.fields({{"Label1", {escolha, S::stretch()}}});
            p.widget("CheckHE");
            p.stretch();
        },
        [itens](Layout& p) {
            p.widget("ST1", 1);
            p.row({itens, S::stretch()});
        });
}

// A period list: the grid, the buttons that open it to corrections, the
// options its computations read.
LayoutFn lista(bool ferias)
{
    return [ferias](Layout& p) {
        p.widget("ST1", 1);
        if (ferias) p.widget("CB");  // taken over the grid by the view's touch
        p.row({"BModificar", "BInserir", "BExcluir", S::stretch(), "Cgravar"});
        p.widget("Cfmedia").widget("Catmedia");
        if (ferias) p.widget("Cdf");
    };
}

// The type chooser floats over the cell of the type column being chosen,
// and goes when the grid scrolls.
class TypeChooser : public QObject {
public:
    TypeChooser(QTableView* table, QComboBox* combo, forms::StringGrid& grid, calvora::TForm_Ferias& form)
        : QObject(combo), table_(table), combo_(combo), grid_(grid)
    {
        combo->setParent(table->viewport());  // out of the page's layout, over the cells
        combo->installEventFilter(this);
        auto scrolled = [&form] { guard([&] { form.ST1TopLeftChanged(); }); };
        connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
        connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == combo_ && event->type() == QEvent::Show) {
            const QRect cell = table_->visualRect(table_->model()->index(grid_.row(), 3));
            combo_->setGeometry(cell.x(), cell.y(), std::max(cell.width(), combo_->sizeHint().width()),
                                std::max(cell.height(), combo_->sizeHint().height()));
            combo_->raise();
            combo_->setFocus();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView* table_;
    QComboBox* combo_;
    forms::StringGrid& grid_;
};

void registerPeriodLists()
{
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            l.pages("PageControl1", {{"TabSheet1", [](Layout& p) { p.row({"Button1", "Button2", S::stretch()}).stretch(); }},
                                     {"TabSheet2", lista(false)}});
            wizardButtons(l);
        };
        v.offscreen = {"stx"};
        v.width = 520;
        v.height = 420;
        registerLayout("Form_DecTerc", std::move(v));
    }
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            l.pages("PageControl1",
                    {{"TabSheet1", [](Layout& p) { p.widget("STcont", 1); }}, {"TabSheet2", lista(true)}});
            wizardButtons(l);
        };
        v.offscreen = {"stx"};
        v.width = 560;
        v.height = 420;
        v.touch = [](FormWindow& w) {
            auto* form = dynamic_cast<calvora::TForm_Ferias*>(w.form());
            auto* table = qobject_cast<QTableView*>(w.widgetFor("ST1"));
            auto* combo = qobject_cast<QComboBox*>(w.widgetFor("CB"));
            if (form && table && combo) new TypeChooser(table, combo, form->ST1, *form);
        };
        registerLayout("Form_Ferias", std::move(v));
    }
}

// The termination items: the options and the other values on the first
// page, the paid values on the second; the sheet and the reflection grids
// are never shown.
void registerSeverance()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        auto opcoes = [](Layout& p) {
            p.columns({[](Layout& c) {
                           c.group("GroupMulta467", [](Layout& g) {
                               g.widget("RMulta467_Nao");
                               g.row({"C467espc", "E467", S::stretch()});
                               g.widget("Label1");
                               g.columns({[](Layout& a) { a.widget("Cap467").widget("Css467").widget("Cm477467"); },
                                          [](Layout& b) { b.widget("C13467").widget("Cf467").widget("C13f467"); }});
                               g.widget("Cov467");
                           });
                           c.stretch();
                       },
                       [](Layout& c) {
                           c.widget("CSaldoSal").widget("CMulta477").widget("C13").widget("Cferias");
                           c.widget("CinclOV").widget("Czerado").stretch();
                       }});
        };
        auto outros = [](Layout& p) {
            p.widget("SVResc", 1);
            p.row({"BNovaLinha", "BExcluirLinha", "BInserirItem", S::stretch()});
        };
        l.pages("PageControl1", {{"TabSheet1",
                                  [opcoes, outros](Layout& p) {
                                      p.pages("PageControl2", {{"TabSheet6", opcoes}, {"TabSheet7", outros}});
                                  }},
                                 {"TabSheet2", [](Layout& p) {
                                      p.widget("RescSvlpago", 1);
                                      p.row({"BRepetir", S::stretch(), "Czerar"});
                                  }}});
        wizardButtons(l);
    };
    v.offscreen = {"TabSheet3", "ST1",  "Sback", "STdescind", "STperdas", "SNV0",    "SNV1",    "SNV2",
                   "SNV3",      "SNV4", "SNV5",  "SNV6",      "SNV7",     "SNV8",    "SNV9",    "SNV10",
                   "STeqsal",   "STinsal", "STperic", "TabSheet21", "CCAPrevio", "CAvisoPrev", "EdiasAP"};
    v.width = 680;
    v.height = 460;
    // "Inserir (13o-Férias-1/3)" opens the pop-up of the usual items under it.
    v.touch = [](FormWindow& w) {
        auto* button = qobject_cast<QPushButton*>(w.widgetFor("BInserirItem"));
        forms::Component* popup = w.form() ? w.form()->findComponent("PopupMenu1") : nullptr;
        if (!button || !popup) return;
        auto* menu = new QMenu(button);
        for (forms::Component* item : popup->children()) {
            QAction* a = menu->addAction(QString::fromStdString(item->caption()));
            QObject::connect(a, &QAction::triggered, menu, [item] { guard([&] { item->click(); }); });
        }
        button->setMenu(menu);
    };
    registerLayout("Form_VResc", std::move(v));
}

void registerOptionWindows()
{
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            l.widget("Sinc", 1);
            l.row({S::stretch(), "Button1", "Button2"});
        };
        v.width = 560;
        v.height = 300;
        registerLayout("F_OPAPrev", std::move(v));
    }
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            l.widget("Caplicar");
            l.group("GroupBox1", [](Layout& g) {
                g.fields({{"Label1", {"Es1"}}, {"Label2", {"Es2"}}, {"Label3", {"Es3"}}});
            });
            l.fields({{"Label4", {"Cmedia", S::stretch()}}, {"Label5", {"Datax", S::stretch()}}});
            l.stretch();
            l.row({S::stretch(), "Button1"});
        };
        v.width = 380;
        registerLayout("Fopsegdes", std::move(v));
    }
}

}  // namespace

void registerPremiumsViews()
{
    registerPeriodLists();
    registerSeverance();
    registerOptionWindows();
    registerLayout("Form_DescInd", claimView(2));
    for (const char* name : {"Form_EquipSal", "Form_PerdasSal", "Form_ValeT"}) registerLayout(name, claimView(1));
    registerPremium("Form_Insal", "Csalinsal", "Button9");
    registerPremium("Form_Peric", "Cpersal", "Button8");
    claimWindow(
        "Form_comissoes", [](Layout& p) { p.widget("Ropcomissao").widget("RDigvalor").widget("CheckHE").stretch(); },
        [](Layout& p) { p.widget("ST1", 1); });
}

}  // namespace ui
