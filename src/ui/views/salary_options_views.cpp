// The views of the salary-option windows and of the dialog "Itens de
// remuneração": small windows that stay on top and open centred on the main
// window, modeless, so the user can look at the claim while choosing.
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "shell/salaryoptions.h"
#include "ui/form_window.h"
#include "ui/layout.h"

namespace ui {

namespace {

using S = Item;

// Each time the window is shown it is centred on the main window.
class CentreOnMain : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show) return false;
        auto* w = static_cast<QWidget*>(o);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top == w || !top->isVisible()) continue;
            if (top->objectName() != "Form1" && !top->findChild<QWidget*>("Form1", Qt::FindDirectChildrenOnly))
                continue;
            QRect r = w->frameGeometry();
            r.moveCenter(top->frameGeometry().center());
            w->move(r.topLeft());
            break;
        }
        return false;
    }
};

void centreOnMain(FormWindow& w)
{
    QWidget* top = w.window();
    top->installEventFilter(new CentreOnMain(top));
}

void registerSalaryOption(const calvora::OpcaoDeSalario& j)
{
    WindowLayout v;
    const bool chop1 = j.comChop1;
    v.body = [chop1](Layout& l) {
        l.fields({{"Label1", {"Csalinsal"}}});
        l.widget("ST1", 1);
        if (chop1) l.widget("Chop1");
        l.row({"Button4", "Button2", S::stretch(), "Button1"});
    };
    // The snapshot kept while the owner lays the grid out again.
    v.offscreen = {"Stemp"};
    v.width = 420;
    v.height = 460;
    v.touch = centreOnMain;
    registerLayout(j.nome, std::move(v));
}

}  // namespace

void registerSalaryOptionViews()
{
    for (const calvora::OpcaoDeSalario& j : calvora::janelasDeOpcaoDeSalario()) registerSalaryOption(j);

    WindowLayout v;
    v.body = [](Layout& l) {
        l.widget("C1", 1);
        l.row({S::stretch(), "Button1", "Button2"});
    };
    v.width = 340;
    v.height = 320;
    v.touch = centreOnMain;
    registerLayout("Fremuneracao", std::move(v));
}

}  // namespace ui
