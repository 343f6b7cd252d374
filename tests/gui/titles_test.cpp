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
// plain grid. Scrolled to its end, every way, a grid shows whole rows: the
// first beside the titles from where they end, the last whole. And a grid
// brought down to its titles (no row yet, every row removed) keeps them as
// titles: nothing typed, pasted or clicked lands there.
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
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

    using PorGrade =
        std::function<void(forms::Form&, ui::FormWindow&, forms::StringGrid&, QTableView*, const std::string& onde)>;
    // Every grid of every window that the user sees, on its page, named
    // "window.grid".
    void cadaGrade(const PorGrade& faz)
    {
        const auto grade = [](const forms::Component& c) {
            return dynamic_cast<const forms::StringGrid*>(&c) != nullptr;
        };
        cadaJanela(grade, [&](forms::Form& form, ui::FormWindow& w) {
            for (forms::Component* c : form.components()) {
                if (!grade(*c)) continue;
                auto& g = static_cast<forms::StringGrid&>(*c);
                forms::showPagesOf(g);
                auto* view = qobject_cast<QTableView*>(w.widgetFor(g));
                if (!view || !view->isVisibleTo(&w) || !g.enabled()) continue;
                const std::string onde = form.name() + "." + g.name();
                SCOPED_TRACE(onde);
                faz(form, w, g, view, onde);
            }
        });
    }

    // Every grid as cadaGrade, made long and wide enough to scroll both
    // ways (rows with their keys, columns with their titles; the longest
    // as long as it gets: the days of five years of the time card's marks),
    // with the keys; deixa cuts it back to its own size, which is done after
    // faz when faz does not.
    void cadaGradeLonga(const std::function<void(forms::Form&, ui::FormWindow&, forms::StringGrid&, QTableView*,
                                                 const std::string& onde, const std::function<void()>& deixa)>& faz)
    {
        const std::map<std::string, int> linhasDe = {{"F_CartM.S2T", 1826}};
        cadaGrade(
            [&](forms::Form& form, ui::FormWindow& w, forms::StringGrid& g, QTableView* view, const std::string& onde) {
                const int linhas0 = g.rowCount(), colunas0 = g.colCount();
                const int titulos = g.declaredFixedRows();
                const auto it = linhasDe.find(onde);
                const int linhas = std::max(linhas0, titulos + (it != linhasDe.end() ? it->second : 60));
                app().run([&] {
                    core::Grid::Batch lote(g);
                    g.setColCount(colunas0 + 8);
                    g.setRowCount(linhas);
                    for (int col = colunas0; col < g.colCount(); ++col)
                        for (int r = 0; r < titulos; ++r) g.setCell(col, r, "Título " + std::to_string(col));
                    for (int r = linhas0; r < linhas; ++r) g.setCell(0, r, "Linha " + std::to_string(r));
                });
                w.activateWindow();
                view->setFocus();
                assenta();
                bool deixada = false;
                const auto deixa = [&] {
                    if (std::exchange(deixada, true)) return;
                    app().run([&] {
                        g.setRowCount(linhas0);
                        g.setColCount(colunas0);
                    });
                    assenta();
                };
                faz(form, w, g, view, onde, deixa);
                deixa();
            });
    }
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
    std::vector<std::string> vistas, pequenas;
    cadaGradeLonga([&](forms::Form&, ui::FormWindow&, forms::StringGrid& g, QTableView* view, const std::string& onde,
                       const std::function<void()>& deixa) {
        const Titulos t = titulosDe(view);
        if (!t.linhas && !t.colunas) {
            pequenas.push_back(onde);
            return;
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
    });
    // The time card's marks, the salary history, the INSS withheld and the
    // weekly card among them.
    for (const char* onde : {"F_CartM.S2T", "FormEV.ST1", "Form1_INSS.ST1", "FHEsemanal.ST1"})
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end()) << onde;
    EXPECT_GE(vistas.size(), 300u) << ::testing::PrintToString(vistas);
}

namespace {

// What the titles of a grid hold, cell by cell, and what the calculation
// file receives of the grid.
struct Titulares {
    std::vector<std::string> celulas;
    forms::KeyLines arquivo;
    bool operator==(const Titulares&) const = default;
};
Titulares titulares(const forms::StringGrid& g)
{
    Titulares t;
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.colCount(); ++c)
            if (g.titleCell(c, r)) t.celulas.push_back(g.cell(c, r));
    g.writeKeys(t.arquivo);
    return t;
}

// The shapes a grid is brought down to: its title rows alone (a list with
// no row yet, or every row removed), and its title columns alone.
enum class SoTitulos { Linhas, Colunas };

}  // namespace

// Every grid of every window, brought down to its title rows (and, where it
// has title columns, to those): the titles stay titles. The view has no
// current cell and draws none selected; no title takes typing nor a
// selection; the keys typed (digits and Enter, F2, Delete, Ctrl+V), a
// click and a double click on each title open no editor and write nothing;
// the model's own paths (a cell typed and left, a cell moved to, a flag
// clicked, the current cell moved off the titles, the grid's click) write
// nothing there either, and the calculation file gets the grid as it was.
TEST_F(TitulosNaTela, AGridBroughtDownToItsTitlesTakesNoTyping)
{
    QGuiApplication::clipboard()->setText("5");
    std::vector<std::string> vistas;
    cadaGrade([&](forms::Form&, ui::FormWindow& w, forms::StringGrid& g, QTableView* view, const std::string& onde) {
        const int linhas0 = g.rowCount(), colunas0 = g.colCount();
        for (const SoTitulos forma : {SoTitulos::Linhas, SoTitulos::Colunas}) {
            const bool linhas = forma == SoTitulos::Linhas;
            if ((linhas ? g.declaredFixedRows() : g.declaredFixedCols()) == 0) continue;
            SCOPED_TRACE(linhas ? "só as linhas de títulos" : "só as colunas de títulos");
            app().run([&] {
                if (linhas)
                    g.setRowCount(g.declaredFixedRows());
                else
                    g.setColCount(g.declaredFixedCols());
            });
            assenta();
            const Titulares antes = titulares(g);
            ASSERT_FALSE(antes.celulas.empty());
            const auto nadaMudou = [&](const char* depois) {
                EXPECT_EQ(editorAberto(view), nullptr) << depois;
                EXPECT_FALSE(view->currentIndex().isValid())
                    << depois << ": " << view->currentIndex().row() << "," << view->currentIndex().column();
                EXPECT_TRUE(view->selectionModel()->selectedIndexes().empty()) << depois;
                EXPECT_TRUE(titulares(g) == antes) << depois;
            };
            nadaMudou("a grade levada aos títulos");
            for (int r = 0; r < g.rowCount(); ++r)
                for (int c = 0; c < g.colCount(); ++c) {
                    const Qt::ItemFlags f = view->model()->flags(view->model()->index(r, c));
                    EXPECT_FALSE(f & (Qt::ItemIsEditable | Qt::ItemIsSelectable)) << r << "," << c;
                }
            // The keys, as a Tab or a click would give them.
            w.activateWindow();
            view->setFocus(Qt::TabFocusReason);
            assenta();
            nadaMudou("a grade com as teclas");
            QTest::keyClicks(view, "77");
            QTest::keyClick(view, Qt::Key_Return);
            nadaMudou("77 e Enter");
            for (const auto& [tecla, mods] : {std::pair{Qt::Key_F2, Qt::NoModifier},
                                              {Qt::Key_Delete, Qt::NoModifier},
                                              {Qt::Key_V, Qt::ControlModifier},
                                              {Qt::Key_End, Qt::ControlModifier},
                                              {Qt::Key_Down, Qt::NoModifier}}) {
                if (!view->hasFocus()) view->setFocus(Qt::TabFocusReason);
                QTest::keyClick(view, tecla, mods);
                nadaMudou(QKeySequence(tecla | mods).toString().toStdString().c_str());
            }
            for (int r = 0; r < g.rowCount(); ++r)
                for (int c = 0; c < g.colCount(); ++c) {
                    const QRect celula = view->visualRect(view->model()->index(r, c));
                    if (!view->viewport()->rect().contains(celula.center())) continue;
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, celula.center());
                    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, celula.center());
                    QTest::keyClicks(view, "7");
                    nadaMudou(("clique em " + std::to_string(r) + "," + std::to_string(c)).c_str());
                }
            // The model's own paths.
            app().run([&] {
                for (int r = 0; r < g.rowCount(); ++r)
                    for (int c = 0; c < g.colCount(); ++c) {
                        EXPECT_FALSE(g.userSelect(c, r)) << r << "," << c;
                        g.userEdit(c, r, "77");
                        g.toggleFlag(c, r);
                        g.userOpenEditor(c, r);
                    }
                g.leaveKeyColumns();
                g.click();
            });
            assenta();
            nadaMudou("pelo modelo");
            app().run([&] {
                g.setRowCount(linhas0);
                g.setColCount(colunas0);
            });
            assenta();
            vistas.push_back(onde);
        }
    });
    // The reflections of a user-defined item with none yet, the other values
    // of the termination items, the time card and the salary history among
    // them.
    for (const char* onde : {"FVNovas2.Soutras", "Form_VResc.SVResc", "F_CartM.S2T", "FormEV.ST1"})
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end()) << onde;
    EXPECT_GE(vistas.size(), 300u) << ::testing::PrintToString(vistas);
}

namespace {

// The buttons of a window whose caption begins "Repetir", that the user
// reaches.
std::vector<forms::Component*> botoesRepetir(const forms::Form& form)
{
    std::vector<forms::Component*> botoes;
    for (forms::Component* c : form.components())
        if (dynamic_cast<forms::Button*>(c) && c->caption().rfind("Repetir", 0) == 0 && alcancavel(*c))
            botoes.push_back(c);
    return botoes;
}

// The grid at its end shows whole rows: the first row beside the titles
// from where they end (from the top of the grid where they are not held),
// the last row whole; and the titles as they stand unscrolled.
void confereFim(QTableView* view, const Titulos& t)
{
    QScrollBar* barra = view->verticalScrollBar();
    EXPECT_EQ(barra->value(), barra->maximum());
    const int primeira = view->rowAt(t.altura);
    ASSERT_GE(primeira, 0);
    EXPECT_EQ(view->rowViewportPosition(primeira), t.altura) << "a linha " << primeira << " ao lado dos títulos";
    const int ultima = view->model()->rowCount() - 1;
    EXPECT_LE(view->rowViewportPosition(ultima) + view->rowHeight(ultima), view->viewport()->height())
        << "a última linha";
    confereTitulos(view, t);
}

}  // namespace

// Every grid of every window, made long, scrolled to its end every way a
// user scrolls it (the scroll bar's handle dragged to its end, the wheel
// turned, Ctrl+End, Page Down, the window's "Repetir" down to the last row):
// the first row beside the titles begins where they end and the last row is
// whole, room left below it rather than a row cut under the titles.
TEST_F(TitulosNaTela, AGridScrolledToItsEndShowsWholeRows)
{
    std::vector<std::string> vistas, repetidas;
    cadaGradeLonga([&](forms::Form& form, ui::FormWindow& w, forms::StringGrid& g, QTableView* view,
                       const std::string& onde, const std::function<void()>&) {
        const Titulos t = titulosDe(view);
        QScrollBar* barra = view->verticalScrollBar();
        ASSERT_GT(barra->maximum(), 0);
        const int ultima = g.rowCount() - 1;
        const auto doTopo = [&] {
            if (!view->hasFocus()) view->setFocus();
            QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
            rola(view, 0, 0);
        };
        {
            SCOPED_TRACE("a barra arrastada");
            doTopo();
            QStyleOptionSlider o;
            o.initFrom(barra);
            o.orientation = Qt::Vertical;
            o.minimum = barra->minimum();
            o.maximum = barra->maximum();
            o.sliderPosition = o.sliderValue = barra->value();
            o.pageStep = barra->pageStep();
            o.singleStep = barra->singleStep();
            const QRect pega =
                barra->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, barra);
            QTest::mousePress(barra, Qt::LeftButton, {}, pega.center());
            for (int y = pega.center().y(); y < barra->height() + 20; y += 7)
                QTest::mouseMove(barra, QPoint(pega.center().x(), y));
            QTest::mouseRelease(barra, Qt::LeftButton, {}, QPoint(pega.center().x(), barra->height() + 20));
            confereFim(view, t);
        }
        {
            SCOPED_TRACE("a roda do mouse");
            doTopo();
            for (int k = 0; k < g.rowCount() && barra->value() < barra->maximum(); ++k) {
                roda(view, {0, -1});
                if (barra->value() < barra->maximum()) {
                    const int primeira = view->rowAt(t.altura);
                    ASSERT_EQ(view->rowViewportPosition(primeira), t.altura) << "rolada a " << barra->value();
                }
            }
            confereFim(view, t);
        }
        {
            SCOPED_TRACE("Ctrl+End");
            doTopo();
            QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
            confereFim(view, t);
        }
        {
            SCOPED_TRACE("Page Down");
            doTopo();
            for (int k = 0; k < g.rowCount() && barra->value() < barra->maximum(); ++k)
                QTest::keyClick(view, Qt::Key_PageDown);
            confereFim(view, t);
        }
        // "Repetir" from the row above the last: the keys go down to the
        // last row, shown.
        for (forms::Component* repetir : botoesRepetir(form)) {
            doTopo();
            int col = -1;
            for (int c = 0; c < g.colCount() && col < 0; ++c)
                if (g.canBeCurrent(c) && !view->isColumnHidden(c)) col = c;
            if (col < 0) break;
            view->setCurrentIndex(view->model()->index(ultima - 1, col));
            if (g.row() != ultima - 1) break;
            app().run([&] { repetir->click(); });
            assenta();
            if (g.row() != ultima) continue;
            SCOPED_TRACE(repetir->caption());
            confereFim(view, t);
            repetidas.push_back(onde);
        }
        vistas.push_back(onde);
        (void)w;
    });
    // The salary history, the rest days, the time card and the weekly card
    // among them; the salary history's "Repetir" too.
    for (const char* onde : {"FormEV.ST1", "FormEV.Sdsr", "F_CartM.S2T", "FHEsemanal.ST1"})
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end()) << onde;
    EXPECT_NE(std::find(repetidas.begin(), repetidas.end(), "FormEV.ST1"), repetidas.end())
        << ::testing::PrintToString(repetidas);
    EXPECT_GE(vistas.size(), 300u) << ::testing::PrintToString(vistas);
}
