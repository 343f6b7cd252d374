// The case window on screen: a case walked to its day grid, whose flags
// show their word and picture and are changed by a click, and whose salary
// history takes the Tab key from cell to cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <QTest>

#include "settled.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "programfolder.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "ui/form_window.h"
#include "ui/grid_model.h"
#include "ui/program.h"
#include "ui/qt_host.h"

namespace {

void shot(QWidget* w, const char* name)
{
    if (const char* folder = std::getenv("CALVORA_SHOTS")) w->grab().save(QString(folder) + "/" + name + ".png");
}

}  // namespace

TEST(CaseWindowOnScreen, DayGridFlagsShowTheirWordAndPictureAndAClickTogglesThem)
{
    ProgramFolder folder("casewindow");
    plat::HeadlessDialogs dialogs;
    ui::Program program;
    plat::setSystem(&folder.system);
    plat::setDialogs(&dialogs);
    program.start({});
    calvora::App& app = program.app();
    app.run([&] { Form1(app).SpeedButton1.click(); });
    calvora::TFormEV& ev = FormEV(app);
    app.run([&] {
        ev.BProximo.click();
        ev.dtadmissao.setText("01/03/2021");
        ev.dtademissao.setText("31/03/2021");
        ev.dtaatual.setText("01/06/2024");
        ev.Mdistribuicao.setText("01/06/2024");
        ev.Cpresc.setChecked(false);
        ev.dtapresc.setText("01/01/2019");
        for (int i = 0; i < 3; ++i) ev.BProximo.click();
    });
    ASSERT_EQ(ev.PageControl1.activePageIndex(), 2);
    ui::FormWindow* w = program.host().window(ev);
    ASSERT_NE(w, nullptr);
    assenta();
    shot(w, "caso_historico");
    // Tab moves from cell to cell of the salary history.
    auto* st1 = qobject_cast<QTableView*>(w->widgetFor(ev.ST1));
    ASSERT_NE(st1, nullptr);
    EXPECT_TRUE(st1->tabKeyNavigation());

    app.run([&] {
        ev.BProximo.click();
        ev.BProximo.click();
    });
    ASSERT_EQ(ev.PageControl1.activePageIndex(), 4);
    assenta();
    shot(w, "caso_dias");
    auto* view = qobject_cast<QTableView*>(w->widgetFor(ev.Sdsr));
    ASSERT_NE(view, nullptr);
    const QModelIndex flag = view->model()->index(3, 2);
    EXPECT_FALSE(view->model()->data(flag, Qt::DecorationRole).isNull());
    // The word beside the picture, so that a reader sees which is which.
    EXPECT_EQ(view->model()->data(flag, Qt::DisplayRole).toString().toStdString(), ev.Sdsr.cell(2, 3));
    EXPECT_FALSE(view->model()->flags(flag) & Qt::ItemIsEditable);
    EXPECT_TRUE(view->model()->flags(view->model()->index(3, 3)) & Qt::ItemIsEditable);
    view->scrollTo(flag);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(flag).center());
    EXPECT_EQ(ev.Sdsr.cell(2, 3), "Sim");
    EXPECT_TRUE(ev.Cminha.checked());
    plat::setDialogs(nullptr);
    plat::setSystem(nullptr);
}
