// The period lists, the termination items and the monthly claims on
// screen: the vacation type is chosen in a combo box that floats over its
// cell, the usual items come from a pop-up menu under their button, the
// flags of the other values are pictures changed by a click, a premium's
// base is fixed unless typed. With CALVORA_SHOTS set to a folder, the
// windows are saved there as pictures.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "platform/dialogs.h"
#include "platform/system.h"
#include "premiums/case_walk.h"
#include "premiums/parcels.h"
#include "premiums/periodwindows.h"
#include "premiums/premiumwindows.h"
#include "premiums/salarydifferences.h"
#include "premiums/severance.h"
#include "premiums/transportvoucher.h"
#include "premiums/unemployment.h"
#include "onscreen.h"
#include "programfolder.h"
#include "shell/holidays.h"
#include "ui/form_window.h"
#include "ui/program.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_host.h"

using namespace calvora;

namespace {

// The window as the user sees it, with an open pop-up drawn over it.
void shot(QWidget* w, const char* name, QWidget* popup = nullptr)
{
    const char* folder = std::getenv("CALVORA_SHOTS");
    if (!folder) return;
    assenta();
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
        assenta();
        return program.host().window(f);
    }

    // The hand-checked dismissal without cause, walked to the vacation list.
    void ateAsFerias()
    {
        caso::semJustaCausa(app());
        app().run([&] { Form_DecTerc(app()).BProximo->click(); });
    }
    // Walked on to the termination items' page "Incluir outros valores ".
    TForm_VResc& ateOsOutrosValores()
    {
        ateAsFerias();
        App& a = app();
        a.run([&] { Form_Ferias(a).BProximo->click(); });
        TForm_VResc& v = Form_VResc(a);
        a.run([&] { v.BProximo->click(); });
        return v;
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
    assenta();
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
    for (const char* esperado : {"Sim", "Não"}) {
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

// The other values' flags show what they count as from the moment a row
// exists: the first row of a new calculation and the row "Nova linha"
// makes read "Não", picture and word, and the first click gives "Sim".
TEST_F(PremiumsOnScreen, ANewOtherValueShowsItsFlagsAsTheyCount)
{
    TForm_VResc& v = ateOsOutrosValores();
    ui::FormWindow* w = janela(v);
    ASSERT_NE(w, nullptr);
    auto* view = qobject_cast<QTableView*>(w->widgetFor(v.SVResc));
    auto* nova = qobject_cast<QPushButton*>(w->widgetFor(v.BNovaLinha));
    ASSERT_TRUE(view && nova);
    QTest::mouseClick(nova, Qt::LeftButton);
    assenta();
    ASSERT_EQ(v.SVResc.rowCount(), 3);
    for (int row : {1, 2})
        for (int col : {3, 4, 5}) {
            const QModelIndex flag = view->model()->index(row, col);
            EXPECT_EQ(flag.data(Qt::DisplayRole).toString().toStdString(), "Não") << row << " " << col;
            EXPECT_FALSE(flag.data(Qt::DecorationRole).isNull()) << row << " " << col;
        }
    const QModelIndex fgts = view->model()->index(2, 3);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(fgts).center());
    assenta();
    EXPECT_EQ(v.SVResc.cell(3, 2), "Sim");
    EXPECT_EQ(fgts.data(Qt::DisplayRole).toString().toStdString(), "Sim");
}

// An other value with its month emptied in the editor ("1", then
// Backspace) is refused by "&Próximo" by its item, the keys on its month;
// typed there, the step goes on.
TEST_F(PremiumsOnScreen, AnOtherValueWhoseMonthWasEmptiedIsRefusedOnIt)
{
    TForm_VResc& v = ateOsOutrosValores();
    ui::FormWindow* w = janela(v);
    ASSERT_NE(w, nullptr);
    auto* view = qobject_cast<QTableView*>(w->widgetFor(v.SVResc));
    auto* proximo = qobject_cast<QPushButton*>(w->widgetFor(*v.BProximo));
    ASSERT_TRUE(view && proximo);
    // The keys typed into a cell, its editor opened by the first.
    const auto tecla = [&](int row, int col, const QString& texto, Qt::Key fim) {
        ui::CellEditor* e = digita(*w, view, view->model()->index(row, col), texto);
        ASSERT_NE(e, nullptr);
        if (texto == "1") QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClick(e, fim);
        assenta();
    };
    tecla(1, 1, "Abono", Qt::Key_Tab);
    tecla(1, 2, "150", Qt::Key_Tab);
    tecla(1, 0, "1", Qt::Key_Tab);
    EXPECT_EQ(v.SVResc.rowCells(1)[0], "");
    EXPECT_EQ(v.SVResc.rowCells(1)[1], "Abono");

    dialogs.shown.clear();
    QTest::mouseClick(proximo, Qt::LeftButton);
    assenta();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"digite o mês (Data de Abono da linha 1)."});
    EXPECT_EQ(v.PageControl2.activePageIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), view);
    EXPECT_EQ(view->currentIndex(), view->model()->index(1, 0));

    tecla(1, 0, "03/2024", Qt::Key_Return);
    EXPECT_EQ(v.SVResc.cell(0, 1), "03/2024");
    dialogs.shown.clear();
    QTest::mouseClick(proximo, Qt::LeftButton);
    assenta();
    EXPECT_TRUE(dialogs.texts().empty());
    EXPECT_EQ(v.PageControl1.activePageIndex(), 1);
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

// The premiums, commissions, salary differences and transport voucher: the
// entry grid of a premium has the month fixed, and the base too unless it
// is typed; the help box breaks its lines.
class MonthlyClaimsOnScreen : public PremiumsOnScreen {
protected:
    void proximo(ClaimWindow& w) { app().run([&] { w.BProximo->click(); }); }
    // Every page the user walks, saved as name_<page>.
    void paginas(ClaimWindow& w, const std::string& nome, int ate)
    {
        ui::FormWindow* j = janela(w);
        ASSERT_NE(j, nullptr);
        for (int p = w.PageControl1.activePageIndex(); p <= ate && w.visible(); ++p) {
            shot(j, (nome + "_" + std::to_string(p)).c_str());
            if (p < ate) proximo(w);
        }
    }
};

TEST_F(MonthlyClaimsOnScreen, PremiumGridFixesTheBaseUnlessTyped)
{
    caso::semJustaCausa(app(), {7});
    TForm_Insal& w = Form_Insal(app());
    ASSERT_TRUE(w.visible());
    ui::FormWindow* j = janela(w);
    ASSERT_NE(j, nullptr);
    app().run([&] { w.Csalinsal.userSelect(2); });  // "Salário Mínimo"
    shot(j, "insalubridade_0");
    proximo(w);
    auto* tabela = qobject_cast<QTableView*>(j->widgetFor(w.ST1));
    ASSERT_NE(tabela, nullptr);
    const QAbstractItemModel* m = tabela->model();
    EXPECT_EQ(m->data(m->index(0, 2)).toString(), "Percentual");
    EXPECT_EQ(m->data(m->index(1, 1)).toString(), "1.100,00");
    EXPECT_FALSE(m->flags(m->index(1, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(1, 2)) & Qt::ItemIsEditable);
    EXPECT_FALSE(j->widgetFor(w.Button9)->isVisible());
    app().run([&] {
        for (int r = 1; r < w.ST1.rowCount(); ++r) w.ST1.setCell(2, r, "20");
        w.STinsal.setCell(3, 1, "100,00");
    });
    paginas(w, "insalubridade", 5);
    for (int i = 0; i < 5; ++i) app().run([&] { w.BAnterior->click(); });
    ASSERT_EQ(w.PageControl1.activePageIndex(), 0);

    // A typed base is a column of its own.
    app().run([&] { w.Csalinsal.userSelect(3); });
    proximo(w);
    assenta();
    EXPECT_TRUE(m->flags(m->index(1, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(j->widgetFor(w.Button9)->isVisible());
    shot(j, "insalubridade_digitado");
}

TEST_F(MonthlyClaimsOnScreen, OtherWindows)
{
    Form8(app()).CheckBox12.setChecked(true);
    caso::semJustaCausa(app(), {3, 5, 9});
    TForm_comissoes& c = Form_comissoes(app());
    ASSERT_TRUE(c.visible());
    paginas(c, "comissoes", 1);
    app().run([&] {
        for (int r = 1; r < c.ST1.rowCount(); ++r) c.ST1.setCell(1, r, "5,00");
    });
    for (int p = 1; p <= 5; ++p) proximo(c);

    TForm_EquipSal& e = Form_EquipSal(app());
    ASSERT_TRUE(e.visible());
    e.Etextosp.setText("Salário do Paradigma");
    paginas(e, "equiparacao", 1);
    app().run([&] {
        for (int r = 1; r < e.ST1.rowCount(); ++r) e.ST1.setCell(2, r, "3.600,00");
    });
    proximo(e);
    paginas(e, "equiparacao", 2);
    proximo(e);

    TForm_ValeT& v = Form_ValeT(app());
    ASSERT_TRUE(v.visible());
    app().run([&] {
        for (int col = 1; col <= 5; ++col) v.ST1.setCell(col, 31, "4");
        v.ST1.setCell(9, 31, "4,40");
        v.ST1.setCell(10, 31, "6");
    });
    paginas(v, "vale_transporte", 1);
    proximo(v);
    EXPECT_EQ(v.Sprin.cell(7, 31), "154,00");
}

// The help texts break their lines with a CR alone; the box shows them as
// lines.
TEST_F(MonthlyClaimsOnScreen, HelpBoxKeepsItsLineBreaks)
{
    plat::MessageDialog d;
    d.caption = "Informação";
    d.text = "primeira \rsegunda\r\nterceira";
    d.type = plat::MsgType::Information;
    d.buttons = {{plat::mrOk, "OK"}};
    QString visto;
    QTimer::singleShot(20, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        visto = box->text();
        box->done(0);
    });
    ui::QtDialogs dialogos;
    dialogos.show(d);
    EXPECT_EQ(visto, "primeira \nsegunda\nterceira");
}
