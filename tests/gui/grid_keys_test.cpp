// The keys go to the cell the user sees, in every grid whose first columns
// are titles (its fixed columns, the columns of its rows' keys): a click on
// a row's title, Home, End, Ctrl+Home, Ctrl+End, Tab and Shift+Tab at a
// row's ends move the current cell past the titles (they aimed at a title,
// which is never the current cell, and went nowhere: "0700" typed after
// Ctrl+Home went into the last row, a "7" typed after a click on 01/2023
// into 03/2024); Tab at the grid's last cell and Shift+Tab at its first go
// on to the window's other controls; only the grid that has the keys draws
// its current cell as selected. A window closed by its title bar (or the
// program by its main window) leaves the cell being typed first, as
// "Fechar" does; a key typed into an editor scrolled out of sight shows its
// cell; Ctrl+V on a grid that pastes blocks of its own pastes them once.
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "core/typedvalue.h"
#include "forms/controls.h"
#include "forms/typedcheck.h"
#include "onscreen.h"
#include "premiums/case_walk.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "testutil.h"
#include "ui/form_window.h"
#include "ui/grid_model.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

using namespace calvora;

namespace {

class GradesNaTela : public ProgramaNaTela {
protected:
    GradesNaTela() : ProgramaNaTela("gui_grades") {}
};

// The pieces of a block of clipboard text: lines of TAB-separated cells.
std::vector<QStringList> pedacos(const QString& bloco)
{
    std::vector<QStringList> linhas;
    for (const QString& l : bloco.split(QStringLiteral("\r\n"))) linhas.push_back(l.split(QLatin1Char('\t')));
    return linhas;
}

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

// However a window is closed (its title bar's X or Alt+F4: the close event
// QWidget::close() sends too), the cell being typed is left first, as its
// "Fechar" leaves it: a slip is refused once, by the field's name and row,
// and the window stays open with the slip in the editor and the cell as it
// was; corrected, the value is in the cell and the editor closed. Every
// window with a grid that takes typing.
TEST_F(GradesNaTela, ClosingAWindowLeavesItsOpenCellFirst)
{
    std::vector<std::string> vistas;
    cadaGradeDigitada([&](forms::Form& form, ui::FormWindow& w, forms::StringGrid& g, QTableView* view, int col,
                          int row) {
        const QModelIndex cell = view->model()->index(row, col);
        const std::string antes = g.cell(col, row);
        const ParaDigitar p = paraDigitar(w, g, view, col, row);
        const std::string &deslize = p.deslize, &valido = p.v1;
        ASSERT_FALSE(deslize.empty());
        ASSERT_FALSE(valido.empty());
        espera();

        ui::CellEditor* e = digita(w, view, cell, QString::fromUtf8(deslize));
        ASSERT_NE(e, nullptr);
        dialogs.shown.clear();
        w.close();
        espera();
        ASSERT_EQ(dialogs.shown.size(), 1u) << ::testing::PrintToString(dialogs.texts());
        EXPECT_NE(dialogs.shown.back().text.find(deslize), std::string::npos) << dialogs.shown.back().text;
        EXPECT_NE(dialogs.shown.back().text.find(forms::whereInGrid(g, col, row)), std::string::npos)
            << dialogs.shown.back().text;
        EXPECT_TRUE(w.isVisible());
        ASSERT_EQ(editorAberto(view), e);
        EXPECT_EQ(noEditor(e), deslize);
        EXPECT_EQ(QApplication::focusWidget(), e);
        EXPECT_EQ(g.cell(col, row), antes);

        // Corrected over the refused text, which is selected.
        dialogs.shown.clear();
        QTest::keyClicks(e, QString::fromUtf8(valido));
        ASSERT_EQ(noEditor(e), valido);
        w.close();
        espera();
        EXPECT_EQ(g.cell(col, row), guardado(g, col, valido));
        EXPECT_EQ(editorAberto(view), nullptr);
        for (const auto& m : dialogs.shown)
            EXPECT_EQ(m.text.find(forms::whereInGrid(g, col, row)), std::string::npos) << m.text;
        vistas.push_back(form.name() + "." + g.name());
    });
    // The termination items' paid values and the salary history among them.
    for (const char* onde : {"Form_VResc.RescSvlpago", "FormEV.ST1", "FHEsemanal.ST1", "F_CartM.S2T"})
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end()) << onde;
    EXPECT_GE(vistas.size(), 30u) << ::testing::PrintToString(vistas);
}

// A click on another cell of the grid while a cell is being typed (the
// gesture a spreadsheet user makes most) leaves the cell as Tab does and
// puts the keys on the cell clicked: what is typed next goes there. The
// press moves the keys to the grid before the grid sees it, as a window
// system moves them (the editor loses them first). A slip is refused by
// name, the keys back in its editor with the slip selected, and the cell
// clicked is not made current; corrected, the same click takes it in.
// Every grid that takes typing.
TEST_F(GradesNaTela, AClickOnAnotherCellWhileTypingLeavesTheCellAndTheKeysGoToTheOneClicked)
{
    std::vector<std::string> vistas;
    cadaGradeDigitada([&](forms::Form& form, ui::FormWindow& w, forms::StringGrid& g, QTableView* view, int col,
                          int row) {
        const QModelIndex a = view->model()->index(row, col), b = view->model()->index(row + 1, col);
        if (!(view->model()->flags(b) & Qt::ItemIsEditable)) return;
        const ParaDigitar p = paraDigitar(w, g, view, col, row);
        const std::string &v1 = p.v1, &v2 = p.v2, &deslize = p.deslize;
        ASSERT_FALSE(v1.empty() || v2.empty() || deslize.empty());
        espera();
        const auto guardado = [&](const std::string& valor) { return ::guardado(g, col, valor); };
        const auto clica = [&](const QModelIndex& c) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(c).center());
            espera();
        };
        // The keys on the cell clicked, no editor open: the next value typed
        // goes there.
        const auto teclasEm = [&](const QModelIndex& c, const std::string& valor) {
            EXPECT_EQ(editorAberto(view), nullptr);
            EXPECT_EQ(view->currentIndex(), c);
            EXPECT_EQ(g.row(), c.row());
            EXPECT_EQ(g.col(), c.column());
            QWidget* teclas = QApplication::focusWidget();
            ASSERT_EQ(teclas, view) << (teclas ? teclas->metaObject()->className() : "ninguém");
            // Each key to whatever has the keys then, as the window system
            // sends it: the first opens the editor.
            for (const QChar c : QString::fromUtf8(valor)) {
                ASSERT_NE(QApplication::focusWidget(), nullptr);
                QTest::keyClicks(QApplication::focusWidget(), QString(c));
            }
            ui::CellEditor* e = editorAberto(view);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(noEditor(e), valor);
            QTest::keyClick(e, Qt::Key_Return);
            espera();
            EXPECT_EQ(g.cell(c.column(), c.row()), guardado(valor));
        };

        {
            SCOPED_TRACE("valor válido");
            ASSERT_NE(digita(w, view, a, QString::fromUtf8(v1)), nullptr);
            dialogs.shown.clear();
            clica(b);
            EXPECT_TRUE(dialogs.shown.empty()) << ::testing::PrintToString(dialogs.texts());
            EXPECT_EQ(g.cell(col, row), guardado(v1));
            ASSERT_NO_FATAL_FAILURE(teclasEm(b, v2));
        }
        {
            SCOPED_TRACE("deslize");
            const std::string antes = g.cell(col, row), outra = g.cell(col, row + 1);
            ui::CellEditor* e = digita(w, view, a, QString::fromUtf8(deslize));
            ASSERT_NE(e, nullptr);
            dialogs.shown.clear();
            clica(b);
            ASSERT_EQ(dialogs.shown.size(), 1u) << ::testing::PrintToString(dialogs.texts());
            EXPECT_NE(dialogs.shown.back().text.find(forms::whereInGrid(g, col, row)), std::string::npos)
                << dialogs.shown.back().text;
            ASSERT_EQ(editorAberto(view), e);
            EXPECT_EQ(QApplication::focusWidget(), e);
            EXPECT_EQ(noEditor(e), deslize);
            EXPECT_TRUE(e->hasSelectedText() && e->selectionStart() == 0);
            EXPECT_EQ(view->currentIndex(), a);
            EXPECT_EQ(g.cell(col, row), antes);
            EXPECT_EQ(g.cell(col, row + 1), outra);
            // Corrected over the slip, the same click takes it in.
            QTest::keyClicks(e, QString::fromUtf8(v1));
            clica(b);
            EXPECT_EQ(dialogs.shown.size(), 1u) << ::testing::PrintToString(dialogs.texts());
            EXPECT_EQ(g.cell(col, row), guardado(v1));
            ASSERT_NO_FATAL_FAILURE(teclasEm(b, guardado(v1) == g.cell(col, row + 1) ? v2 : v1));
        }
        vistas.push_back(form.name() + "." + g.name());
    });
    // The termination items' paid values and other values, the premium's
    // months and the holidays' other dates among them.
    for (const char* onde : {"Form_VResc.RescSvlpago", "Form_VResc.SVResc", "Form_Insal.ST1", "Form8.OutFer"})
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end()) << onde;
    EXPECT_GE(vistas.size(), 30u) << ::testing::PrintToString(vistas);
}

// A key typed into an editor whose cell was scrolled out of sight (the
// wheel turned after "3" opened it) shows the cell before it acts, so that
// "000" and Enter are never typed unseen. Every grid that takes typing.
TEST_F(GradesNaTela, AKeyTypedIntoAnEditorScrolledOutOfSightShowsItsCell)
{
    std::vector<std::string> vistas;
    cadaGradeDigitada([&](forms::Form& form, ui::FormWindow& w, forms::StringGrid& g, QTableView* view, int col,
                          int row) {
        // Rows enough to scroll the first out of sight.
        if (g.rowCount() < row + 80) app().run([&] { g.setRowCount(row + 80); });
        espera();
        QScrollBar* barra = view->verticalScrollBar();
        if (barra->maximum() == 0) return;
        const QModelIndex cell = view->model()->index(row, col);
        const auto naVista = [&] { return view->viewport()->rect().contains(view->visualRect(cell)); };
        // Each key the editor takes: a digit, and the keys that move the
        // caret or select, which type nothing.
        const std::pair<Qt::Key, Qt::KeyboardModifiers> teclas[] = {
            {Qt::Key_0, Qt::NoModifier}, {Qt::Key_Left, Qt::NoModifier}, {Qt::Key_Home, Qt::ShiftModifier}};
        for (const auto& [tecla, mods] : teclas) {
            SCOPED_TRACE(QKeySequence(tecla | mods).toString().toStdString());
            ui::CellEditor* e = digita(w, view, cell, QStringLiteral("3"));
            ASSERT_NE(e, nullptr);
            ASSERT_TRUE(naVista());
            barra->setValue(barra->maximum());
            espera();
            ASSERT_FALSE(naVista());
            QTest::keyClick(e, tecla, mods);
            espera();
            EXPECT_TRUE(naVista());
            EXPECT_EQ(editorAberto(view), e);
            EXPECT_TRUE(view->viewport()->rect().intersects(e->geometry()));
            QTest::keyClick(e, Qt::Key_Escape);
            espera();
        }
        vistas.push_back(form.name() + "." + g.name());
    });
    for (const char* onde : {"FormEV.ST1", "Form_VResc.RescSvlpago", "F_CartM.S2T"})
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end()) << onde;
    EXPECT_GE(vistas.size(), 30u) << ::testing::PrintToString(vistas);
}

// Ctrl+V on a grid that pastes blocks of its own (the weekly card's marks,
// from a spreadsheet) pastes the block once, from the current cell, whether
// an editor was open there or not, and leaves no editor open with the
// clipboard's whole text: the keys stay on the grid. A block the grid
// refuses is refused once, by its own message naming the first piece
// refused and its cell, and nothing changes; a block that runs past the
// grid's last row is pasted as far as it goes and one message counts the
// lines left out. Every grid whose window pastes the block itself; the
// others open the cell with the text pasted.
TEST_F(GradesNaTela, CtrlVOnAGridThatPastesBlocksOfItsOwnPastesThemOnce)
{
    const QString bloco = QStringLiteral("08:00\t12:00\r\n13:00\t17:00");
    const QString recusado = QStringLiteral("07:00\t11:00\r\n8h\t12:00");
    std::vector<std::string> vistas;
    cadaGradeDigitada([&](forms::Form& form, ui::FormWindow& w, forms::StringGrid& g, QTableView* view, int col,
                          int row) {
        const QModelIndex cell = view->model()->index(row, col);
        const auto vaiPara = [&] {
            w.activateWindow();
            view->setFocus();
            view->setCurrentIndex(cell);
            espera();
        };
        // Whether the grid pasted the block itself: more than the current
        // cell took it.
        QGuiApplication::clipboard()->setText(bloco);
        vaiPara();
        const auto antes = celulas(g);
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        espera();
        if (g.cell(col, row + 1) == antes[row + 1][static_cast<std::size_t>(col)]) {
            if (ui::CellEditor* e = editorAberto(view)) QTest::keyClick(e, Qt::Key_Escape);
            espera();
            return;
        }
        vistas.push_back(form.name() + "." + g.name());
        const auto oBloco = [&](const QString& texto, const char* como) {
            SCOPED_TRACE(como);
            const auto linhas = pedacos(texto);
            for (std::size_t k = 0; k < linhas.size(); ++k)
                for (int j = 0; j < linhas[k].size(); ++j)
                    EXPECT_EQ(g.cell(col + j, row + static_cast<int>(k)), linhas[k][j].toStdString());
            EXPECT_EQ(editorAberto(view), nullptr);
            EXPECT_EQ(QApplication::focusWidget(), view);
            EXPECT_EQ(view->currentIndex(), cell);
        };
        // On the cell, no editor open: the block, nothing said.
        EXPECT_TRUE(dialogs.shown.empty()) << ::testing::PrintToString(dialogs.texts());
        oBloco(bloco, "na célula");
        // Into an editor open on the cell: the block, over what was typed.
        app().run([&] { g.setCell(col, row, "00:00"); });
        espera();
        dialogs.shown.clear();
        ui::CellEditor* e = digita(w, view, cell, QStringLiteral("1"));
        ASSERT_NE(e, nullptr);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        espera();
        EXPECT_TRUE(dialogs.shown.empty()) << ::testing::PrintToString(dialogs.texts());
        oBloco(bloco, "no editor");
        // Shift+Insert pastes as Ctrl+V does.
        app().run([&] { g.setCell(col, row, "00:00"); });
        vaiPara();
        QTest::keyClick(view, Qt::Key_Insert, Qt::ShiftModifier);
        espera();
        EXPECT_TRUE(dialogs.shown.empty()) << ::testing::PrintToString(dialogs.texts());
        oBloco(bloco, "Shift+Insert");

        // A block with a piece the grid refuses: one message, the grid's,
        // naming that piece and its cell; no cell written, no editor open.
        QGuiApplication::clipboard()->setText(recusado);
        for (const bool aberto : {false, true}) {
            SCOPED_TRACE(aberto ? "recusado no editor" : "recusado na célula");
            vaiPara();
            const auto antesDaRecusa = celulas(g);
            e = aberto ? digita(w, view, cell, QStringLiteral("1")) : nullptr;
            const std::string digitado = e ? noEditor(e) : "";
            dialogs.shown.clear();
            QTest::keyClick(aberto ? static_cast<QWidget*>(e) : view, Qt::Key_V, Qt::ControlModifier);
            espera();
            ASSERT_EQ(dialogs.shown.size(), 1u) << ::testing::PrintToString(dialogs.texts());
            EXPECT_NE(dialogs.shown.back().text.find("'8h'"), std::string::npos) << dialogs.shown.back().text;
            EXPECT_NE(dialogs.shown.back().text.find(forms::whereInGrid(g, col, row + 1)), std::string::npos)
                << dialogs.shown.back().text;
            EXPECT_EQ(celulas(g), antesDaRecusa);
            // An editor the user had open keeps what was typed there.
            if (aberto) {
                ASSERT_EQ(editorAberto(view), e);
                EXPECT_EQ(noEditor(e), digitado);
                QTest::keyClick(e, Qt::Key_Escape);
                espera();
            } else {
                EXPECT_EQ(editorAberto(view), nullptr);
            }
        }

        // A block that runs past the grid's last row: what fits is pasted,
        // and one message counts the lines left out; the keys stay on the
        // cell pasted into.
        {
            SCOPED_TRACE("passa do fim");
            const QModelIndex ultima = view->model()->index(g.rowCount() - 1, col);
            QGuiApplication::clipboard()->setText(QStringLiteral("07:30\r\n13:00\r\n18:00"));
            w.activateWindow();
            view->setFocus();
            view->setCurrentIndex(ultima);
            espera();
            dialogs.shown.clear();
            QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
            espera();
            ASSERT_EQ(dialogs.shown.size(), 1u) << ::testing::PrintToString(dialogs.texts());
            EXPECT_NE(dialogs.shown.back().text.find("2 linhas ficaram de fora"), std::string::npos)
                << dialogs.shown.back().text;
            EXPECT_EQ(g.cell(col, ultima.row()), "07:30");
            EXPECT_EQ(editorAberto(view), nullptr);
            EXPECT_EQ(QApplication::focusWidget(), view);
            EXPECT_EQ(view->currentIndex(), ultima);
        }
    });
    EXPECT_NE(std::find(vistas.begin(), vistas.end(), "FHEsemanal.ST1"), vistas.end())
        << ::testing::PrintToString(vistas);
}

// The case window's salary history, "7777" typed and not left: the title
// bar's X (whose "Fechar" writes the working file) and the main window's
// (whose close writes it before its question) write it with 7.777,00, as
// the value must reach the grid before the close handler runs. "22O" typed
// instead is refused once by name, and the case window and the program
// stay open with it.
TEST_F(GradesNaTela, TheCloseThatWritesTheWorkingFileWritesTheCellBeingTyped)
{
    ui::MainWindow* principal = program.mainWindow();
    ASSERT_NE(principal, nullptr);
    struct Fechamento {
        const char* como;
        std::function<void(ui::FormWindow&)> fecha;
        std::function<forms::Form&()> fechada;  // the window the close hides
    };
    const Fechamento fechamentos[] = {
        {"X da janela do caso", [](ui::FormWindow& w) { w.close(); },
         [this]() -> forms::Form& { return FormEV(app()); }},
        {"fechar o programa", [principal](ui::FormWindow&) { principal->close(); },
         [this]() -> forms::Form& { return Form1(app()); }},
    };
    for (const auto& [como, fecha, fechada] : fechamentos) {
        SCOPED_TRACE(como);
        dialogs.answer(plat::mrNo);  // a calculation before this one is not saved
        caso::abre(app(), {"01/01/2023", "31/12/2023"});
        TFormEV& ev = FormEV(app());
        espera();
        ui::FormWindow* w = program.host().window(ev);
        ASSERT_NE(w, nullptr);
        auto* view = qobject_cast<QTableView*>(w->widgetFor(ev.ST1));
        ASSERT_TRUE(view && view->isVisible());
        const QModelIndex cell = view->model()->index(1, 1);
        const std::string antes = ev.ST1.cell(1, 1);
        dialogs.answers.clear();
        dialogs.shown.clear();

        ui::CellEditor* e = digita(*w, view, cell, QStringLiteral("22O"));
        ASSERT_NE(e, nullptr);
        fecha(*w);
        espera();
        ASSERT_EQ(dialogs.shown.size(), 1u) << ::testing::PrintToString(dialogs.texts());
        EXPECT_NE(dialogs.shown.back().text.find("'22O'"), std::string::npos) << dialogs.shown.back().text;
        EXPECT_NE(dialogs.shown.back().text.find(forms::whereInGrid(ev.ST1, 1, 1)), std::string::npos)
            << dialogs.shown.back().text;
        EXPECT_TRUE(ev.visible());
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(Form1(app()).visible());
        EXPECT_TRUE(principal->isVisible());
        ASSERT_EQ(editorAberto(view), e);
        EXPECT_EQ(noEditor(e), "22O");
        EXPECT_EQ(ev.ST1.cell(1, 1), antes);

        QTest::keyClicks(e, QStringLiteral("7777"));
        dialogs.answer(plat::mrNo);  // the program's question: not saved elsewhere
        fecha(*w);
        espera();
        EXPECT_FALSE(fechada().visible());
        EXPECT_EQ(ev.ST1.cell(1, 1), "7.777,00");
        const std::string arquivo = testutil::readBytes(Form1(app()).workingFile());
        EXPECT_NE(testutil::secao(arquivo, "FormEV").find("7.777,00"), std::string::npos);
    }
}
