// The period lists and the termination items on screen: the vacation type
// is chosen in a combo box that floats over its cell, the usual items come
// from a pop-up menu under their button, the flags of the other values are
// pictures changed by a click. With CALVORA_SHOTS set to a folder, the
// windows are saved there as pictures.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "platform/dialogs.h"
#include "platform/system.h"
#include "premiums/case_walk.h"
#include "premiums/parcels.h"
#include "premiums/periodwindows.h"
#include "premiums/severance.h"
#include "premiums/unemployment.h"
#include "programfolder.h"
#include "ui/form_window.h"
#include "ui/program.h"
#include "ui/qt_host.h"

using namespace calvora;

namespace {

// The window as the user sees it, with an open pop-up drawn over it.
void shot(QWidget* w, const char* name, QWidget* popup = nullptr)
{
    const char* folder = std::getenv("CALVORA_SHOTS");
    if (!folder) return;
    QApplication::processEvents();
    QPixmap p = w->window()->grab();
    if (popup) {
        QPainter painter(&p);
        painter.drawPixmap(w->window()->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
    }
    p.save(QString(folder) + "/" + name + ".png");
}

}  // namespace

class PremiumsOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::setSystem(&folder.system);
        plat::setDialogs(&dialogs);
        program.start({});
    }
    void TearDown() override
    {
        plat::setDialogs(nullptr);
        plat::setSystem(nullptr);
    }
    App& app() { return program.app(); }
    ui::FormWindow* janela(forms::Form& f)
    {
        QApplication::processEvents();
        return program.host().window(f);
    }

    // The hand-checked dismissal without cause, walked to the vacation list.
    void ateAsFerias()
    {
        caso::semJustaCausa(app());
        app().run([&] { Form_DecTerc(app()).BProximo->click(); });
    }

    ProgramFolder folder{"premiums"};
    plat::HeadlessDialogs dialogs;
    ui::Program program;
};

TEST_F(PremiumsOnScreen, VacationTypeIsChosenOverItsCell)
{
    ateAsFerias();
    TForm_Ferias& f = Form_Ferias(app());
    ASSERT_TRUE(f.visible());
    ui::FormWindow* w = janela(f);
    ASSERT_NE(w, nullptr);
    auto* table = qobject_cast<QTableView*>(w->widgetFor(f.ST1));
    auto* combo = qobject_cast<QComboBox*>(w->widgetFor(f.CB));
    ASSERT_TRUE(table && combo);
    EXPECT_FALSE(combo->isVisible());
    const QModelIndex tipo = table->model()->index(2, 3);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(tipo).center());
    ASSERT_TRUE(f.CB.visible());
    EXPECT_TRUE(combo->isVisible());
    EXPECT_EQ(combo->parentWidget(), table->viewport());
    EXPECT_TRUE(combo->geometry().contains(table->visualRect(tipo).center()));
    EXPECT_EQ(combo->currentText(), "Goz");
    combo->showPopup();
    shot(w, "ferias_tipo", combo->view()->window());
    combo->hidePopup();
    combo->setCurrentIndex(4);
    emit combo->activated(4);
    EXPECT_EQ(f.ST1.cell(3, 2), "Ind");
    EXPECT_FALSE(combo->isVisible());
    // A grid that scrolls leaves no chooser behind.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(tipo).center());
    ASSERT_TRUE(combo->isVisible());
    f.ST1.setRowCount(60);
    QApplication::processEvents();
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    EXPECT_FALSE(f.CB.visible());
    EXPECT_FALSE(combo->isVisible());
    f.ST1.setRowCount(4);
    shot(w, "ferias_lista");
}

TEST_F(PremiumsOnScreen, TerminationItemsPages)
{
    ateAsFerias();
    App& a = app();
    a.run([&] { Form_Ferias(a).BProximo->click(); });
    TForm_VResc& v = Form_VResc(a);
    ASSERT_TRUE(v.visible());
    ui::FormWindow* w = janela(v);
    ASSERT_NE(w, nullptr);
    for (forms::CheckBox* c : {&v.Cap467, &v.Css467, &v.C13467}) c->setChecked(true);
    shot(w, "verbas_opcoes");
    a.run([&] { v.BProximo->click(); });

    // The usual items, from the pop-up under their button.
    auto* inserir = qobject_cast<QPushButton*>(w->widgetFor(v.BInserirItem));
    ASSERT_TRUE(inserir && inserir->menu());
    const QList<QAction*> itens = inserir->menu()->actions();
    ASSERT_EQ(itens.size(), 6);
    EXPECT_EQ(itens[4]->text(), "Férias Dobradas");
    itens[1]->trigger();
    ASSERT_EQ(v.SVResc.rowCount(), 3);
    EXPECT_EQ(v.SVResc.cell(1, 2), "Férias Proporcionais");
    a.run([&] {
        v.SVResc.setCell(0, 2, "05/2023");
        v.SVResc.setCell(2, 2, "500,00");
    });
    // A flag is a picture, changed by a click and never typed.
    auto* outros = qobject_cast<QTableView*>(w->widgetFor(v.SVResc));
    ASSERT_NE(outros, nullptr);
    const QModelIndex fgts = outros->model()->index(2, 3);
    EXPECT_FALSE(outros->model()->flags(fgts) & Qt::ItemIsEditable);
    for (const char* esperado : {"Não", "Sim"}) {
        QTest::mouseClick(outros->viewport(), Qt::LeftButton, {}, outros->visualRect(fgts).center());
        EXPECT_EQ(v.SVResc.cell(3, 2), esperado);
    }
    EXPECT_FALSE(outros->model()->data(fgts, Qt::DecorationRole).isNull());
    shot(w, "verbas_outros", nullptr);
    inserir->menu()->popup(inserir->mapToGlobal(QPoint(0, inserir->height())));
    shot(w, "verbas_outros_menu", inserir->menu());
    inserir->menu()->hide();

    a.run([&] { v.BProximo->click(); });
    ASSERT_EQ(v.PageControl1.activePageIndex(), 1);
    a.run([&] { v.RescSvlpago.setCell(3, 2, "300,00"); });
    shot(w, "verbas_pagos");
}

TEST_F(PremiumsOnScreen, OptionWindows)
{
    App& a = app();
    TF_OPAPrev& p = F_OPAPrev(a);
    a.run([&] {
        p.show();
        for (int r = 1; r <= 6; ++r) {
            p.Sinc.setCell(1, r, r % 2 ? "Sim" : "Não");
            p.Sinc.setCell(2, r, "Sim");
        }
    });
    ui::FormWindow* w = janela(p);
    ASSERT_NE(w, nullptr);
    shot(w, "parcelas");

    TFopsegdes& s = Fopsegdes(a);
    a.run([&] {
        s.show();
        s.Caplicar.click();
        s.Es1.type("250000");
        s.Es2.type("310000");
    });
    ui::FormWindow* o = janela(s);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->widgetFor(s.Es1)->isEnabled());
    EXPECT_FALSE(o->widgetFor(s.Datax)->isVisible());
    shot(o, "seguro_desemprego");
}
