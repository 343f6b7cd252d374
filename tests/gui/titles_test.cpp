// The titles of a grid stay in view while it scrolls, as a spreadsheet's
// frozen panes: in every grid of every window, made long and wide enough to
// scroll (the time card's marks for the days of five years), the fixed rows
// show at the top and the title columns (the fixed columns, the rows' keys)
// at the left, drawn pixel for pixel as the grid draws them unscrolled,
// however it was scrolled (its scroll bars, Ctrl+End, Page Down, the
// wheel); a point there is the title drawn there; a click on a title sends
// the keys where it sends them unscrolled (the first row shown below the
// titles, the row's first cell beside them), in sight, the grid left where
// it was; a key that takes the keys to a cell under the titles (Up,
// Shift+Tab, Home, Ctrl+Home) brings the cell out from under them; an
// editor scrolled under them is hidden by them, and a key typed into it
// shows it beside them; the grid cut back to its own size is drawn as the
// plain grid.
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/controls.h"
#include "onscreen.h"
#include "ui/form_window.h"
#include "ui/grid_model.h"

using namespace calvora;

namespace {

class TitulosNaTela : public ProgramaNaTela {
protected:
    TitulosNaTela() : ProgramaNaTela("gui_titulos") {}
};

// Where a grid's titles lie over its viewport as the grid draws them
// unscrolled: how many fixed rows and title columns, their height and
// width; none held a way that would leave less than two rows or a whole
// column beside them (a grid a few rows high).
struct Titulos {
    int linhas = 0, colunas = 0, altura = 0, largura = 0;
};

Titulos titulosDe(const QTableView* view)
{
    const auto* m = qobject_cast<const ui::GridModel*>(view->model());
    Titulos t;
    t.linhas = m->grid()->fixedRows();
    for (int r = 0; r < t.linhas; ++r) t.altura += view->rowHeight(r);
    while (t.colunas < m->columnCount() && m->isFixed(m->index(t.linhas, t.colunas))) ++t.colunas;
    int maisLarga = 0;
    for (int c = 0; c < m->columnCount(); ++c)
        if (c < t.colunas)
            t.largura += view->columnWidth(c);
        else
            maisLarga = std::max(maisLarga, view->columnWidth(c));
    const QSize vista = view->viewport()->size();
    if (t.altura + 2 * view->rowHeight(t.linhas) > vista.height()) t.linhas = t.altura = 0;
    if (t.largura + maisLarga > vista.width()) t.colunas = t.largura = 0;
    return t;
}

// The corner, the fixed rows and the title columns, in the viewport.
struct Partes {
    QRect canto, linhas, colunas;
};
Partes partes(const QTableView* view, const Titulos& t)
{
    const QSize v = view->viewport()->size();
    return {QRect(0, 0, t.largura, t.altura), QRect(t.largura, 0, v.width() - t.largura, t.altura),
            QRect(0, t.altura, t.largura, v.height() - t.altura)};
}

// What the user sees in part r of the viewport (what lies over it included).
QImage naTela(QTableView* view, const QRect& r)
{
    if (r.isEmpty()) return {};
    return view->grab(r.translated(view->viewport()->pos())).toImage().convertToFormat(QImage::Format_RGB32);
}
// The grid's own cells there as it draws them, nothing over them.
QImage soAGrade(QTableView* view, const QRect& r)
{
    if (r.isEmpty()) return {};
    return view->viewport()->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
}

// The grid laid out again after its model changed.
void assenta()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

void rola(QTableView* view, int h, int v)
{
    view->horizontalScrollBar()->setValue(h);
    view->verticalScrollBar()->setValue(v);
}

// The grid taken down n steps of its scroll bar's arrow.
void desce(QTableView* view, int n)
{
    for (int i = 0; i < n; ++i) view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void roda(QTableView* view, QPoint passos)
{
    QWidget* v = view->viewport();
    const QPointF onde(v->width() / 2.0, v->height() / 2.0);
    QWheelEvent e(onde, v->mapToGlobal(onde), QPoint(), passos * 120, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(v, &e);
}

// The cell is wholly in sight, beside the titles.
bool emVista(const QTableView* view, const Titulos& t, const QModelIndex& i)
{
    return view->viewport()->rect().adjusted(t.largura, t.altura, 0, 0).contains(view->visualRect(i));
}

// The grid, scrolled as it is, shows its titles where they stand
// unscrolled, as the grid draws them there: the corner as at the top left,
// the fixed rows as at the top with the grid scrolled only sideways, the
// title columns as at the left with the grid scrolled only up or down. A
// point over them is the title drawn there.
void confereTitulos(QTableView* view, const Titulos& t)
{
    const int h = view->horizontalScrollBar()->value(), v = view->verticalScrollBar()->value();
    const Partes p = partes(view, t);
    const QImage canto = naTela(view, p.canto), linhas = naTela(view, p.linhas), colunas = naTela(view, p.colunas);
    rola(view, 0, 0);
    EXPECT_TRUE(canto == soAGrade(view, p.canto)) << "o canto, rolada a " << h << "," << v;
    rola(view, h, 0);
    EXPECT_TRUE(linhas == soAGrade(view, p.linhas)) << "as linhas fixas, rolada a " << h << "," << v;
    rola(view, 0, v);
    EXPECT_TRUE(colunas == soAGrade(view, p.colunas)) << "as colunas de títulos, rolada a " << h << "," << v;
    rola(view, h, v);
    std::vector<QPoint> pontos;
    if (t.linhas && t.colunas) pontos.push_back({t.largura / 2, t.altura / 2});
    if (t.linhas) pontos.push_back({t.largura + 4, t.altura / 2});
    if (t.colunas) pontos.push_back({t.largura / 2, t.altura + 4});
    for (const QPoint& ponto : pontos) {
        const QModelIndex i = view->indexAt(ponto);
        ASSERT_TRUE(i.isValid()) << ponto.x() << "," << ponto.y();
        if (t.linhas) {
            EXPECT_EQ(i.row() < t.linhas, ponto.y() < t.altura) << ponto.x() << "," << ponto.y();
        }
        if (t.colunas) {
            EXPECT_EQ(i.column() < t.colunas, ponto.x() < t.largura) << ponto.x() << "," << ponto.y();
        }
        // The cell and the grid line at its right and bottom.
        EXPECT_TRUE(view->visualRect(i).adjusted(0, 0, 1, 1).contains(ponto)) << ponto.x() << "," << ponto.y();
    }
}

}  // namespace

TEST_F(TitulosNaTela, TheTitlesOfEveryGridStayInViewWhileItScrolls)
{
    // The longest grid as long as it gets: the days of five years.
    const std::map<std::string, int> linhasDe = {{"F_CartM.S2T", 1826}};
    std::vector<std::string> vistas, pequenas;
    const auto grade = [](const forms::Component& c) { return dynamic_cast<const forms::StringGrid*>(&c) != nullptr; };
    cadaJanela(grade, [&](forms::Form& form, ui::FormWindow& w) {
        for (forms::Component* c : form.components()) {
            if (!grade(*c)) continue;
            auto& g = static_cast<forms::StringGrid&>(*c);
            forms::showPagesOf(g);
            auto* view = qobject_cast<QTableView*>(w.widgetFor(g));
            if (!view || !view->isVisibleTo(&w) || !g.enabled()) continue;
            const std::string onde = form.name() + "." + g.name();
            SCOPED_TRACE(onde);
            // Long and wide enough to scroll both ways: rows with their keys,
            // columns with their titles.
            const int linhas0 = g.rowCount(), colunas0 = g.colCount();
            const auto it = linhasDe.find(onde);
            const int linhas = std::max(linhas0, g.fixedRows() + (it != linhasDe.end() ? it->second : 60));
            app().run([&] {
                core::Grid::Batch lote(g);
                g.setColCount(colunas0 + 8);
                g.setRowCount(linhas);
                for (int col = colunas0; col < g.colCount(); ++col)
                    for (int r = 0; r < g.fixedRows(); ++r) g.setCell(col, r, "Título " + std::to_string(col));
                for (int r = linhas0; r < linhas; ++r) g.setCell(0, r, "Linha " + std::to_string(r));
            });
            w.activateWindow();
            view->setFocus();
            assenta();
            const auto deixa = [&] {
                app().run([&] {
                    g.setRowCount(linhas0);
                    g.setColCount(colunas0);
                });
                assenta();
            };
            const Titulos t = titulosDe(view);
            if (!t.linhas && !t.colunas) {
                pequenas.push_back(onde);
                deixa();
                continue;
            }
            const auto* modelo = qobject_cast<const ui::GridModel*>(view->model());
            QScrollBar* lado = view->horizontalScrollBar();
            QScrollBar* baixo = view->verticalScrollBar();
            ASSERT_GT(baixo->maximum(), 0);
            const auto teclasFora = [&](const char* depois) {
                const QModelIndex i = view->currentIndex();
                EXPECT_TRUE(i.isValid() && modelo->canBeCurrent(i)) << depois << ": " << i.row() << "," << i.column();
                EXPECT_TRUE(emVista(view, t, i)) << depois << ": " << i.row() << "," << i.column();
            };
            const auto tecla = [&](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
                QTest::keyClick(view, k, mods);
            };
            {
                SCOPED_TRACE("barras de rolagem");
                rola(view, lado->maximum(), baixo->maximum());
                confereTitulos(view, t);
            }
            {
                // Where the scroll bars took it, the titles looked at there.
                SCOPED_TRACE("Ctrl+End");
                tecla(Qt::Key_Home, Qt::ControlModifier);
                tecla(Qt::Key_End, Qt::ControlModifier);
                EXPECT_EQ(baixo->value(), baixo->maximum());
                EXPECT_EQ(lado->value(), lado->maximum());
                teclasFora("Ctrl+End");
            }
            {
                SCOPED_TRACE("Page Down");
                tecla(Qt::Key_Home, Qt::ControlModifier);
                teclasFora("Ctrl+Home");
                for (int k = 0; k < 3; ++k) tecla(Qt::Key_PageDown);
                ASSERT_GT(baixo->value(), 0);
                teclasFora("Page Down");
                confereTitulos(view, t);
            }
            {
                SCOPED_TRACE("roda do mouse");
                rola(view, 0, 0);
                for (int k = 0; k < 5; ++k) roda(view, {0, -1});
                for (int k = 0; k < 3; ++k) roda(view, {-1, 0});
                ASSERT_GT(baixo->value(), 0);
                confereTitulos(view, t);
            }
            // A click on a column's title, scrolled: that column (or the
            // row's first that takes the keys) in the first row shown below
            // the titles, in sight; Up from there takes the keys to the row
            // under the titles, which is brought out from under them.
            if (t.linhas) {
                rola(view, lado->maximum() / 2, baixo->maximum() / 2);
                const QPoint titulo(t.largura + 4, t.altura / 2);
                const int colunaDoTitulo = view->indexAt(titulo).column();
                const int primeiraVista = view->rowAt(t.altura);
                const int rolada = baixo->value();
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, titulo);
                teclasFora("clique no título da coluna");
                EXPECT_EQ(view->currentIndex().row(), primeiraVista);
                // The row was in sight: nothing scrolls.
                EXPECT_EQ(baixo->value(), rolada) << "clique no título da coluna";
                if (g.canBeCurrent(colunaDoTitulo)) {
                    EXPECT_EQ(view->currentIndex().column(), colunaDoTitulo);
                }
                if (primeiraVista > t.linhas) {
                    tecla(Qt::Key_Up);
                    EXPECT_EQ(view->currentIndex().row(), primeiraVista - 1);
                    teclasFora("seta para cima");
                }
            }
            // A click on a row's key, scrolled to the right: that row's first
            // cell, brought out from under the titles at the left. Shift+Tab
            // there, the row above scrolled under the titles at the top: the
            // previous row's last cell, in sight; Home, its first.
            if (t.colunas) {
                rola(view, lado->maximum(), baixo->maximum() / 2);
                const QPoint chave(t.largura / 2, t.altura + view->rowHeight(t.linhas) * 3 / 2);
                const int linhaDaChave = view->indexAt(chave).row();
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, chave);
                teclasFora("clique na chave da linha");
                EXPECT_EQ(view->currentIndex().row(), linhaDaChave);
                if (linhaDaChave > t.linhas) {
                    desce(view, 1);
                    tecla(Qt::Key_Backtab, Qt::ShiftModifier);
                    EXPECT_LT(view->currentIndex().row(), linhaDaChave);
                    teclasFora("Shift+Tab");
                    tecla(Qt::Key_Home);
                    teclasFora("Home");
                }
            }
            // An editor scrolled under the titles is hidden by them; a key
            // typed into it shows it beside them.
            tecla(Qt::Key_Home, Qt::ControlModifier);
            const QModelIndex primeira = view->currentIndex();
            if (view->model()->flags(primeira) & Qt::ItemIsEditable) {
                SCOPED_TRACE("editor aberto");
                rola(view, lado->maximum() / 2, baixo->maximum() / 2);
                const QModelIndex aberta = view->model()->index(view->rowAt(t.altura) + 1, primeira.column());
                view->setCurrentIndex(aberta);
                view->edit(aberta);
                ui::CellEditor* e = editorAberto(view);
                ASSERT_NE(e, nullptr);
                lado->setValue(lado->value() + view->columnWidth(aberta.column()));
                desce(view, 2);
                ASSERT_FALSE(emVista(view, t, aberta));
                confereTitulos(view, t);
                QTest::keyClick(e, Qt::Key_End);
                EXPECT_EQ(editorAberto(view), e);
                EXPECT_TRUE(emVista(view, t, aberta));
                EXPECT_TRUE(view->viewport()->rect().adjusted(t.largura, t.altura, 0, 0).contains(e->geometry()))
                    << "o editor ao lado dos títulos";
                QTest::keyClick(e, Qt::Key_Escape);
            }
            // Cut back to its own size, the grid is drawn as the plain grid
            // where the titles were held.
            deixa();
            rola(view, 0, 0);
            const Partes p = partes(view, t);
            for (const QRect& r : {p.canto, p.linhas, p.colunas})
                EXPECT_TRUE(naTela(view, r) == soAGrade(view, r)) << "a grade de volta ao seu tamanho";
            vistas.push_back(onde);
        }
    });
    // The time card's marks, the salary history, the INSS withheld and the
    // weekly card among them.
    for (const char* onde : {"F_CartM.S2T", "FormEV.ST1", "Form1_INSS.ST1", "FHEsemanal.ST1"})
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end()) << onde;
    EXPECT_GE(vistas.size(), 300u) << ::testing::PrintToString(vistas);
}
