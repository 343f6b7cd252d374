// The views of the premiums, salary differences and contract-end windows.
#include <array>
#include <string>
#include <vector>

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

// A page of paid values: its title, the grid, its "Repetir" and its
// zeroing option.
LayoutFn pagos(const char* titulo, const char* grid, const char* repetir, const char* zerar)
{
    // The lambda copies the four pointers, not the text they point to, so each string must outlive
    // the returned layout function; every call here passes string literals, directly or through a
    // Premio.
    return [titulo, grid, repetir, zerar](Layout& p) {
        p.widget(titulo);
        // Only the grid gets the extra argument 1, as each main grid in these views does; the
        // title and the button row get none.
        p.widget(grid, 1);
        // The repeat button sits at the left and the zeroing option at the right, with
        // S::stretch() between them.
        p.row({repetir, S::stretch(), zerar});
    };
}

// The names that set the two premium windows apart.
struct Premio {
    // The name the whole layout is registered under at the end of registerPremium.
    const char* janela;
    // The salary-source control placed in Label1's field on the first page, before Button1.
    const char* fonte;
    // The reflections grid that fills the third page.
    const char* reflexos;
    // The first four go in order at the left of the entry grid's row, and the fifth goes alone at
    // the right of it.
    std::array<const char*, 5> base;   // Repetir Salário, Percentual, Valor Pago, todas; Escolher itens
    // Indexed in page order: [0] for TabSheet4, [1] for TabSheet5, [2] for TabSheet6.
    std::array<const char*, 3> pagos;  // the "Repetir" of the paid-value pages
};

// The unhealthy-work and dangerous-work premiums: the salary source with its
// help, the reflections and averages side by side; the entry grid with its
// copy-down buttons; the paid reflections and the three pages of paid
// values. The sheets and snapshots are never shown.
void registerPremium(const Premio& n)
{
    WindowLayout v;
    // The Premio is captured by copy, so the body does not rely on the caller's object after
    // registerPremium returns; its pointers still refer to the literals.
    v.body = [n](Layout& l) {
        l.pages("PageControl1",
                {{"TabSheet1",
                  [n](Layout& p) {
                      // One labelled field holds the source control, its help button and a
                      // stretch.
                      p.fields({{"Label1", {n.fonte, "Button1", S::stretch()}}});
                      // Reflection check boxes in the left column and the four averages in the
                      // right column; Cmesferias then spans both below them.
                      p.columns({[](Layout& c) {
                                     c.widget("CheckBox1").widget("CheckBox2").widget("CheckBox4").widget("CheckHE");
                                     c.widget("CheckBox3").widget("Czerado").stretch();
                                 },
                                 [](Layout& c) {
                                     c.widget("CMedia").widget("Catmedia").widget("CMediaap").widget("Catmediaap");
                                     c.stretch();
                                 }});
                      p.widget("Cmesferias");
                      p.stretch();
                  }},
                 {"TabSheet2",
                  [n](Layout& p) {
                      p.widget("ST1", 1);
                      // The row is read from the window's own base array, because the two premium
                      // windows number these buttons differently.
                      p.row({n.base[0], n.base[1], n.base[2], n.base[3], S::stretch(), n.base[4]});
                      // Both options go under the button row, outside it.
                      p.widget("cvldsrpg").widget("Czerar");
                  }},
                 {"TabSheet3",
                  [n](Layout& p) {
                      p.widget("Label2");
                      p.widget(n.reflexos, 1);
                      p.row({"Cgravar", S::stretch(), "Czeraroutras"});
                  }},
                 {"TabSheet4", pagos("Label3", "SdsrPago", n.pagos[0], "Czeradsr")},
                 {"TabSheet5", pagos("Label4", "SreflxHEPagas", n.pagos[1], "Chnegativas")},
                 {"TabSheet6", pagos("Label5", "SReflxDSRsHE", n.pagos[2], "Chnegativasdsr")}});
        // The wizard buttons are added after the page control, so they stay outside every page.
        wizardButtons(l);
    };
    // CheckBox5 and CheckBox6 are not placed on any page, and TabSheet7 to TabSheet10 are listed
    // here instead of in PageControl1.
    v.offscreen = {"CheckBox5", "CheckBox6", "TabSheet7", "TabSheet8", "TabSheet9", "TabSheet10", "Sprin",
                   "StInsalDSR", "Stemp",   "Stemp1",    "Stemp2",    "Stemp3",    "STvresc"};
    // Both premium windows and the commissions window use the same fixed 640 by 460 size.
    v.width = 640;
    v.height = 460;
    // v is moved, so it must not be used after this call.
    registerLayout(n.janela, std::move(v));
}

// The commissions: the mode, the reflections and the averages of the
// reflections; the entry grid; the same pages of paid values.
void registerCommissions()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        l.pages("PageControl1",
                {{"TabSheet1",
                  [](Layout& p) {
                      // Unlike the premiums, the commissions window starts with a boxed mode
                      // choice instead of a salary source, and has Chferias where CheckBox2 would
                      // be.
                      p.group("GroupBox1", [](Layout& g) { g.widget("Ropcomissao").widget("RDigvalor"); });
                      p.columns({[](Layout& c) {
                                     c.widget("CheckBox1").widget("Chferias").widget("CheckBox4").widget("CheckHE");
                                     c.widget("Czerado").stretch();
                                 },
                                 [](Layout& c) {
                                     // Here the four averages are framed in GroupBox2 rather than
                                     // laid out loose.
                                     c.group("GroupBox2", [](Layout& g) {
                                         g.widget("CMedia").widget("Catmedia").widget("CMediaap").widget("Catmediaap");
                                     });
                                     c.stretch();
                                 }});
                      p.widget("Cmesferias");
                      p.stretch();
                  }},
                 {"TabSheet2",
                  [](Layout& p) {
                      p.widget("ST1", 1);
                      // The button names are fixed literals because there is only one commissions
                      // window, so no Premio-style table is needed.
                      p.row({"Button4", "Button6", S::stretch(), "Czerar"});
                  }},
                 {"TabSheet3",
                  [](Layout& p) {
                      p.widget("Label1");
                      p.widget("SrfxHE", 1);
                      p.row({"Cgravar", S::stretch(), "Czeraroutras"});
                  }},
                 {"TabSheet4", pagos("Label2", "SdsrPago", "Button3", "Czeradsr")},
                 {"TabSheet5", pagos("Label3", "SreflxHEPagas", "Button5", "Chnegativas")},
                 {"TabSheet6", pagos("Label4", "SReflxDSRsHE", "Button9", "Chnegativasdsr")}});
        wizardButtons(l);
    };
    // CheckBox3 is hidden here, while the premium windows place it in their left column.
    v.offscreen = {"CheckBox3", "CheckBox5", "CheckBox6"};
    v.width = 640;
    v.height = 460;
    registerLayout("Form_comissoes", std::move(v));
}

// The reflection boxes the three salary-difference windows share, and the
// hidden ones they keep.
void reflexosDasDiferencas(Layout& c) { c.widget("CheckBox1").widget("CheckBox2").widget("CheckBox4"); }
// Copied and extended by the discounts and losses windows. The equalisation window builds its own
// list because it shows CheckBox3.
const std::vector<std::string> kOcultasDasDiferencas{"CheckBox3", "CheckBox5", "CheckBox6"};

// Salary equalisation, undue discounts and salary losses.
void registerSalaryDifferences()
{
    {
        auto opcoes = [](Layout& p) {
            p.columns({[](Layout& c) {
                           reflexosDasDiferencas(c);
                           // Only the equalisation window adds CheckBox3 after the shared boxes,
                           // which is why kOcultasDasDiferencas does not fit it.
                           c.widget("CheckBox3");
                       },
                       [](Layout& c) { c.widget("CMedia").widget("Czerado").stretch(); }});
            p.widget("Cmesferias");
            p.group("GroupBox1", [](Layout& g) { g.widget("Etextosp"); });
            p.stretch();
        };
        auto base = [](Layout& p) {
            p.widget("ST1", 1);
            p.row({"Button4", "Button6", S::stretch(), "Cgravar"});
        };
        std::vector<std::string> ocultas{"CheckBox5", "CheckBox6", "TabSheet4", "Stemp",
                                         "SEqsalDSR", "STvresc",   "Sprin"};
        // Each pair gives a page index with its layout; the leading count matches the number of
        // pairs in each call here: 3 for this window, 2 for the others below.
        WindowLayout v = claimView(3, {{0, opcoes}, {1, base}, {2, [](Layout& p) { p.widget("STperic", 1); }}}, ocultas);
        // Only the height is changed; the width stays as claimView returned it.
        v.height = 460;
        registerLayout("Form_EquipSal", std::move(v));
    }
    // The discounts and the losses: the entry grid of one value per month.
    auto base = [](Layout& p) {
        p.widget("ST1", 1);
        p.row({"Button4", S::stretch()});
    };
    {
        auto opcoes = [](Layout& p) {
            reflexosDasDiferencas(p);
            p.widget("Cmesferias").widget("Czerado").stretch();
        };
        // A copy, so the shared list keeps its three entries for the losses window.
        std::vector<std::string> ocultas = kOcultasDasDiferencas;
        // Button6 is hidden because this window's grid row holds only Button4, and TabSheet3
        // because only pages 0 and 1 are laid out.
        ocultas.insert(ocultas.end(), {"Button6", "TabSheet3", "Sprin", "Stemp"});
        registerLayout("Form_DescInd", claimView(2, {{0, opcoes}, {1, base}}, ocultas));
    }
    {
        auto opcoes = [](Layout& p) {
            reflexosDasDiferencas(p);
            // The losses options match the discounts options plus Crinsal.
            p.widget("Cmesferias").widget("Czerado").widget("Crinsal").stretch();
        };
        std::vector<std::string> ocultas = kOcultasDasDiferencas;
        // Same additions as the discounts window, plus SInsalDif.
        ocultas.insert(ocultas.end(), {"Button6", "TabSheet3", "Sprin", "SInsalDif", "Stemp"});
        registerLayout("Form_PerdasSal", claimView(2, {{0, opcoes}, {1, base}}, ocultas));
    }
}

// The transport voucher: the rides of each month, then what was paid.
void registerTransportVoucher()
{
    auto conducoes = [](Layout& p) {
        p.widget("Label1");
        p.widget("ST1", 1);
        p.row({"Button4", S::stretch()});
    };
    // This local lambda hides the pagos helper function for the rest of this function body.
    auto pagos = [](Layout& p) {
        p.widget("Label2");
        p.widget("Svtpago", 1);
        p.row({"Button5", S::stretch()});
    };
    // The hidden list is passed directly, because no entries are shared with the other claim
    // windows.
    WindowLayout v = claimView(2, {{0, conducoes}, {1, pagos}},
                               {"Czerado", "TabSheet3", "Scont", "Stemp", "Stemp2", "Sprin"});
    // This window is wider than the other claim views (880 pixels).
    v.width = 880;
    v.height = 460;
    registerLayout("Form_ValeT", std::move(v));
}

// A period list: the grid, the buttons that open it to corrections, the
// options its computations read.
LayoutFn lista(bool ferias)
{
    // The flag adds the type chooser and Cdf only for the holidays list; the thirteenth-salary
    // list gets the grid, buttons and averages alone.
    return [ferias](Layout& p) {
        p.widget("ST1", 1);
        if (ferias) p.widget("CB");  // taken over the grid by the view's touch
        p.row({"BModificar", "BInserir", "BExcluir", S::stretch(), "Cgravar"});
        p.widget("Cfmedia").widget("Catmedia");
        // Cdf goes last, under the average options.
        if (ferias) p.widget("Cdf");
    };
}

// The type chooser floats over the cell of the type column being chosen,
// and goes when the grid scrolls.
class TypeChooser : public QObject {
public:
    // The combo is this object's Qt parent, so the chooser is deleted with the combo; that is why
    // the new at the touch below keeps no pointer.
    TypeChooser(QTableView* table, QComboBox* combo, forms::StringGrid& grid, calvora::TForm_Ferias& form)
        : QObject(combo), table_(table), combo_(combo), grid_(grid)
    {
        combo->setParent(table->viewport());  // out of the page's layout, over the cells
        // The chooser filters the combo's own events, so it sees the Show event and can position
        // the combo before it appears.
        combo->installEventFilter(this);
        // form is captured by reference, so the form must outlive these connections. Using this as
        // the connection context cuts both connections when the chooser is destroyed.
        auto scrolled = [&form] { guard([&] { form.ST1TopLeftChanged(); }); };
        connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
        connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the combo's Show event is acted on; every other event passes through unchanged.
        if (watched == combo_ && event->type() == QEvent::Show) {
            // Column 3 is the type column; the row is whatever grid_ reports as current. For
            // example, an 80 by 20 cell with a 120 by 24 size hint gives the combo 120 by 24 at
            // the cell's top-left corner.
            const QRect cell = table_->visualRect(table_->model()->index(grid_.row(), 3));
            combo_->setGeometry(cell.x(), cell.y(), std::max(cell.width(), combo_->sizeHint().width()),
                                std::max(cell.height(), combo_->sizeHint().height()));
            // The combo is raised above the viewport's other children and given focus, so it can
            // be chosen from the keyboard at once.
            combo_->raise();
            combo_->setFocus();
        }
        // The event is never consumed, so the Show still proceeds.
        return QObject::eventFilter(watched, event);
    }

private:
    // table_ and combo_ are not owned; grid_ refers to the form's ST1 grid and must outlive the
    // chooser.
    QTableView* table_;
    QComboBox* combo_;
    forms::StringGrid& grid_;
};

void registerPeriodLists()
{
    {
        WindowLayout v;
        v.body = [](Layout& l) {
            // The first page holds only two buttons, pushed up by the trailing stretch.
            l.pages("PageControl1", {{"TabSheet1", [](Layout& p) { p.row({"Button1", "Button2", S::stretch()}).stretch(); }},
                                     {"TabSheet2", lista(false)}});
            wizardButtons(l);
        };
        // Both period-list windows hide the same stx control.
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
        // If the form is not a TForm_Ferias, or either widget is missing or of another type, no
        // chooser is made and the combo stays where the layout put it.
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
        // opcoes and outros are copied into the TabSheet1 lambda, which nests a second page
        // control inside the first page.
        auto opcoes = [](Layout& p) {
            p.columns({[](Layout& c) {
                           // The 467 group holds the "no" option, the specific-value row and two
                           // columns of the items it applies to.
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
            // BInserirItem is the button that the touch below fits with a menu.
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
    // TabSheet3, TabSheet21, the reflection grids and the notice-period controls are all kept off
    // the pages.
    v.offscreen = {"TabSheet3", "ST1",  "Sback", "STdescind", "STperdas", "SNV0",    "SNV1",    "SNV2",
                   "SNV3",      "SNV4", "SNV5",  "SNV6",      "SNV7",     "SNV8",    "SNV9",    "SNV10",
                   "STeqsal",   "STinsal", "STperic", "TabSheet21", "CCAPrevio", "CAvisoPrev", "EdiasAP"};
    v.width = 680;
    v.height = 460;
    // "Inserir (13o-Férias-1/3)" opens the pop-up of the usual items under it.
    v.touch = [](FormWindow& w) {
        // If the button is missing or the form has no PopupMenu1, the button is left without a
        // menu.
        auto* button = qobject_cast<QPushButton*>(w.widgetFor("BInserirItem"));
        forms::Component* popup = w.form() ? w.form()->findComponent("PopupMenu1") : nullptr;
        if (!button || !popup) return;
        // The menu is a child of the button, so Qt deletes it with the button.
        auto* menu = new QMenu(button);
        // One action per popup child, in child order, each titled with that item's caption.
        for (forms::Component* item : popup->children()) {
            QAction* a = menu->addAction(QString::fromStdString(item->caption()));
            // The window is captured by pointer and the item by value, and each click goes through
            // the window's press. The menu is the connection context, so the connection ends with
            // the menu.
            QObject::connect(a, &QAction::triggered, menu,
                             [janela = &w, item] { janela->press([&] { item->click(); }); });
        }
        // With a menu set, clicking the QPushButton opens the menu.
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
                // Three labelled edits, one per row, inside GroupBox1.
                g.fields({{"Label1", {"Es1"}}, {"Label2", {"Es2"}}, {"Label3", {"Es3"}}});
            });
            l.fields({{"Label4", {"Cmedia", S::stretch()}}, {"Label5", {"Datax", S::stretch()}}});
            l.stretch();
            l.row({S::stretch(), "Button1"});
        };
        // Only the width is set here; the height is left unset.
        v.width = 380;
        registerLayout("Fopsegdes", std::move(v));
    }
}

}  // namespace

// Each window is registered once under its own name; the premium windows differ only in their
// Premio. For example, Form_Insal's entry row has Button4, Button6, Button7 and Button3 on the
// left and Button9 on the right.
void registerPremiumsViews()
{
    registerPeriodLists();
    registerSeverance();
    registerOptionWindows();
    registerSalaryDifferences();
    registerTransportVoucher();
    registerPremium({"Form_Insal",
                     "Csalinsal",
                     "STinsal",
                     {"Button4", "Button6", "Button7", "Button3", "Button9"},
                     {"Button2", "Button5", "Button8"}});
    registerPremium({"Form_Peric",
                     "Cpersal",
                     "STperic",
                     {"Button2", "Button4", "Button6", "Button7", "Button8"},
                     {"Button3", "Button5", "Button9"}});
    registerCommissions();
}

}  // namespace ui
