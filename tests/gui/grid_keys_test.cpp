// The keys go to the cell the user sees, in every grid whose first columns
// are titles (its fixed columns, the columns of its rows' keys): a click on
// a row's title, Home, End, Ctrl+Home, Ctrl+End, Tab and Shift+Tab at a
// row's ends move the current cell past the titles (they aimed at a title,
// which is never the current cell, and went nowhere: "0700" typed after
// Ctrl+Home went into the last row, a "7" typed after a click on 01/2023
// into 03/2024); Tab at the grid's last cell and Shift+Tab at its first go
// on to the window's other controls; only the grid that has the keys draws
// its current cell as selected.
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "forms/controls.h"
#include "onscreen.h"
#include "ui/form_window.h"
#include "ui/grid_model.h"
#include "ui/qt_host.h"

using namespace calvora;

namespace {

class GradesNaTela : public ProgramaNaTela {
protected:
    GradesNaTela() : ProgramaNaTela("gui_grades") {}
};

// The cells of a grid, to see that a click changed none.
std::vector<std::vector<std::string>> celulas(const forms::StringGrid& g)
{
    std::vector<std::vector<std::string>> c;
    for (int r = 0; r < g.rowCount(); ++r) c.push_back(g.rowCells(r));
    return c;
}

// Whether the view paints its cell as selected (the highlight's colour by
// its left edge, where no text is drawn).
bool pintadaSelecionada(QTableView* view, const QModelIndex& cell)
{
    const QImage imagem = view->viewport()->grab().toImage();
    const QRect r = view->visualRect(cell);
    const QColor cor = imagem.pixelColor(r.left() + 2, r.center().y());
    const QColor realce = view->palette().color(QPalette::Active, QPalette::Highlight);
    // The style shades it a little.
    return std::abs(cor.red() - realce.red()) + std::abs(cor.green() - realce.green()) +
               std::abs(cor.blue() - realce.blue()) <
           24;
}

}  // namespace

TEST_F(GradesNaTela, HomeEndTabAndAClickOnATitleMoveToACellThatTakesTheKeys)
{
    std::vector<std::string> vistas;
    std::set<std::string> duasGrades;
    // A grid whose first column is a title.
    const auto comTitulos = [](const forms::Component& c) {
        const auto* g = dynamic_cast<const forms::StringGrid*>(&c);
        return g && g->keyColumn(0);
    };
    cadaJanela(comTitulos, [&](forms::Form& form, ui::FormWindow& w) {
        std::vector<forms::StringGrid*> grades;
        for (forms::Component* c : form.components())
            if (comTitulos(*c)) grades.push_back(static_cast<forms::StringGrid*>(c));
        for (forms::StringGrid* g : grades) {
            forms::showPagesOf(*g);  // the page that holds it, as a step turns to it
            espera();
            auto* view = qobject_cast<QTableView*>(w.widgetFor(*g));
            if (!view || !view->isVisibleTo(&w) || !g->enabled()) continue;
            const std::string onde = form.name() + "." + g->name();
            SCOPED_TRACE(onde);
            // Rows enough for a first, a middle and a last.
            if (g->rowCount() < g->fixedRows() + 3) app().run([&] { g->setRowCount(g->fixedRows() + 3); });
            espera();
            const auto* modelo = qobject_cast<const ui::GridModel*>(view->model());
            ASSERT_NE(modelo, nullptr);
            int primeira = -1, ultima = -1;
            for (int c = 0; c < g->colCount(); ++c)
                if (g->canBeCurrent(c) && !view->isColumnHidden(c)) {
                    if (primeira < 0) primeira = c;
                    ultima = c;
                }
            if (primeira < 0) continue;  // nothing there takes the keys
            const int r0 = g->fixedRows(), rN = g->rowCount() - 1;
            const auto celula = [&](int r, int c) { return view->model()->index(r, c); };
            const auto vaiPara = [&](int r, int c) {
                w.activateWindow();
                view->setFocus();
                view->setCurrentIndex(celula(r, c));
                espera();
                ASSERT_EQ(view->currentIndex(), celula(r, c));
            };
            // Where the keys are: the view's current cell, the grid's own,
            // and the view with the focus.
            const auto esta = [&](int r, int c, const char* depois) {
                SCOPED_TRACE(depois);
                EXPECT_EQ(view->currentIndex(), celula(r, c));
                EXPECT_EQ(g->row(), r);
                EXPECT_EQ(g->col(), c);
                EXPECT_EQ(QApplication::focusWidget(), view);
            };
            struct Tecla {
                const char* nome;
                int deLinha, deColuna;
                Qt::Key tecla;
                Qt::KeyboardModifiers mods;
                int paraLinha, paraColuna;
            };
            const Tecla teclas[] = {
                {"Home", r0 + 1, ultima, Qt::Key_Home, Qt::NoModifier, r0 + 1, primeira},
                {"End", r0 + 1, primeira, Qt::Key_End, Qt::NoModifier, r0 + 1, ultima},
                {"Ctrl+Home", rN, ultima, Qt::Key_Home, Qt::ControlModifier, r0, primeira},
                {"Ctrl+End", r0, primeira, Qt::Key_End, Qt::ControlModifier, rN, ultima},
                {"Tab no fim da linha", r0, ultima, Qt::Key_Tab, Qt::NoModifier, r0 + 1, primeira},
                {"Shift+Tab no começo da linha", r0 + 1, primeira, Qt::Key_Backtab, Qt::ShiftModifier, r0, ultima},
            };
            for (const Tecla& t : teclas) {
                ASSERT_NO_FATAL_FAILURE(vaiPara(t.deLinha, t.deColuna));
                QTest::keyClick(view, t.tecla, t.mods);
                espera();
                esta(t.paraLinha, t.paraColuna, t.nome);
            }
            // Tab at the grid's last cell and Shift+Tab at its first leave
            // the grid for the window's other controls (when it has any: a
            // window that is never shown may hold a grid alone).
            bool outros = false;
            for (QWidget* o : w.findChildren<QWidget*>())
                outros = outros || (o != view && !view->isAncestorOf(o) && o->isVisible() && o->isEnabled() &&
                                    (o->focusPolicy() & Qt::TabFocus));
            for (const bool volta : {false, true}) {
                if (!outros) break;
                SCOPED_TRACE(volta ? "Shift+Tab na primeira célula" : "Tab na última célula");
                ASSERT_NO_FATAL_FAILURE(volta ? vaiPara(r0, primeira) : vaiPara(rN, ultima));
                QTest::keyClick(view, volta ? Qt::Key_Backtab : Qt::Key_Tab, volta ? Qt::ShiftModifier : Qt::NoModifier);
                espera();
                QWidget* foco = QApplication::focusWidget();
                EXPECT_TRUE(foco && foco != view && !view->isAncestorOf(foco)) << (foco ? foco->objectName().toStdString() : "");
            }
            // Tab at a row's end with the cell's editor open goes on to the
            // next row too.
            if (g->takesTyping(ultima)) {
                ASSERT_NO_FATAL_FAILURE(vaiPara(r0, ultima));
                view->edit(celula(r0, ultima));
                espera();
                if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                    editor && view->isAncestorOf(editor)) {
                    QTest::keyClick(editor, Qt::Key_Tab);
                    espera();
                    EXPECT_EQ(view->currentIndex(), celula(r0 + 1, primeira)) << "Tab no editor";
                    if (auto* outro = qobject_cast<QLineEdit*>(QApplication::focusWidget())) QTest::keyClick(outro, Qt::Key_Escape);
                    espera();
                }
            }
            // A click on a row's title, the current cell far from it: the
            // keys go to that row's first cell past the titles, and nothing
            // else changes (no mark toggled, no value written).
            ASSERT_NO_FATAL_FAILURE(vaiPara(rN, ultima));
            dialogs.shown.clear();
            const auto antes = celulas(*g);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(celula(r0 + 1, 0)).center());
            espera();
            esta(r0 + 1, primeira, "clique no título da linha");
            EXPECT_EQ(celulas(*g), antes);
            EXPECT_TRUE(dialogs.shown.empty());
            // Only the grid with the keys draws its current cell selected.
            EXPECT_TRUE(pintadaSelecionada(view, view->currentIndex()));
            for (forms::StringGrid* outra : grades) {
                auto* outraView = qobject_cast<QTableView*>(w.widgetFor(*outra));
                if (outra == g || !outraView || !outraView->isVisible() || !outraView->currentIndex().isValid())
                    continue;
                duasGrades.insert(onde + " e " + outra->name());
                EXPECT_FALSE(pintadaSelecionada(outraView, outraView->currentIndex())) << outra->name();
            }
            vistas.push_back(onde);
        }
    });
    // The card's day schedule, the salary history, the termination items'
    // paid values and the night premium's divisors among them.
    for (const char* onde : {"F_CartM.SJDia", "FormEV.ST1", "Form_VResc.RescSvlpago", "FADnoturno.Sdm"})
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end()) << onde;
    EXPECT_GE(vistas.size(), 40u) << ::testing::PrintToString(vistas);
    EXPECT_FALSE(duasGrades.empty());
}
