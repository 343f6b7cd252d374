// The program on a real display (an X server with a window manager, see
// on_xvfb.sh), driven by real mouse and key events (the XTEST extension: the
// server takes them as the user's, moves the keys and activates windows as
// it does for a hand on the mouse). The offscreen platform activates every
// window and hands the focus where a window system does not, so what the
// keys do between cells is proved here.
//
// A click on another cell of a grid while a cell is being typed (the
// gesture a spreadsheet user makes most) leaves the cell as Tab does and
// puts the keys on the cell clicked: what is typed next goes there. A slip
// is refused by name and the keys stay in its editor, the slip selected, so
// that the value typed next replaces it; a cell emptied in its editor is
// left empty. Every grid that takes typing, of every window.
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/typedvalue.h"
#include "display/dispositivos.h"
#include "gui/onscreen.h"

using namespace calvora;

namespace {

class TelaReal : public ProgramaNaTela {
protected:
    TelaReal() : ProgramaNaTela("tela_real") {}
    Dispositivos maos;
};

}  // namespace

TEST_F(TelaReal, AClickOnAnotherCellWhileTypingLeavesTheCellAndTheKeysGoToTheOneClicked)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    std::vector<std::string> vistas;
    cadaGradeDigitada([&](forms::Form& form, ui::FormWindow& w, forms::StringGrid& g, QTableView* view, int col,
                          int row) {
        const QModelIndex a = view->model()->index(row, col), b = view->model()->index(row + 1, col);
        if (!(view->model()->flags(b) & Qt::ItemIsEditable)) return;
        // The window in front, activated by the window system.
        w.raise();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 5000));
        // The values, not the gesture, are looked for with the program's
        // own key events.
        const ParaDigitar p = paraDigitar(w, g, view, col, row);
        const std::string &v1 = p.v1, &v2 = p.v2, &deslize = p.deslize;
        ASSERT_FALSE(v1.empty() || v2.empty() || deslize.empty());
        const auto guardado = [&](const std::string& valor) { return ::guardado(g, col, valor); };
        assenta();

        const auto centro = [&](const QModelIndex& c) {
            view->scrollTo(c);
            return maos.pontoNaTela(view->viewport(), view->visualRect(c).center());
        };
        // A real click on a cell, once the program has handled it: pronto
        // says when.
        const auto clica = [&](const QModelIndex& c, const std::function<bool()>& pronto) {
            const QPoint p = centro(c);
            maos.clica(p.x(), p.y());
            (void)QTest::qWaitFor(pronto, 3000);
            EXPECT_TRUE(maos.entregue(view->viewport()));
        };
        const auto atual = [&](const QModelIndex& c) {
            return [&, c] { return view->currentIndex() == c && editorAberto(view) == nullptr; };
        };
        const auto mensagens = [&](std::size_t n) { return [&, n] { return dialogs.shown.size() >= n; }; };
        // Real keys typed, the first opening the editor of the current cell.
        const auto digita = [&](const std::string& texto) {
            maos.digita(texto);
            (void)QTest::qWaitFor([&] { const ui::CellEditor* e = editorAberto(view); return e && noEditor(e) == texto; }, 3000);
        };
        // The keys on cell c, no editor open: the value typed next and
        // Enter go there.
        const auto teclasEm = [&](const QModelIndex& c, const std::string& valor) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == view; }))
                << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "ninguém");
            EXPECT_EQ(editorAberto(view), nullptr);
            EXPECT_EQ(view->currentIndex(), c);
            EXPECT_EQ(g.row(), c.row());
            EXPECT_EQ(g.col(), c.column());
            digita(valor);
            ui::CellEditor* e = editorAberto(view);
            ASSERT_NE(e, nullptr) << "o que foi digitado não abriu a célula";
            EXPECT_EQ(noEditor(e), valor);
            maos.tecla("Return");
            (void)QTest::qWaitFor([&] { return editorAberto(view) == nullptr; }, 3000);
            EXPECT_TRUE(maos.entregue(view->viewport()));
            EXPECT_EQ(g.cell(c.column(), c.row()), guardado(valor));
        };

        {
            SCOPED_TRACE("valor válido");
            clica(a, [&] { return view->currentIndex() == a && QApplication::focusWidget() == view; });
            ASSERT_EQ(view->currentIndex(), a);
            digita(v1);
            dialogs.shown.clear();
            clica(b, atual(b));
            EXPECT_TRUE(dialogs.shown.empty()) << ::testing::PrintToString(dialogs.texts());
            EXPECT_EQ(g.cell(col, row), guardado(v1));
            ASSERT_NO_FATAL_FAILURE(teclasEm(b, v2));
        }
        {
            SCOPED_TRACE("deslize");
            const std::string antes = g.cell(col, row);
            clica(a, atual(a));
            digita(deslize);
            ui::CellEditor* e = editorAberto(view);
            ASSERT_NE(e, nullptr);
            dialogs.shown.clear();
            clica(b, mensagens(1));
            ASSERT_EQ(dialogs.shown.size(), 1u) << ::testing::PrintToString(dialogs.texts());
            EXPECT_NE(dialogs.shown.back().text.find(forms::whereInGrid(g, col, row)), std::string::npos)
                << dialogs.shown.back().text;
            ASSERT_EQ(editorAberto(view), e);
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == e && maos.temOFoco(e); }));
            EXPECT_EQ(noEditor(e), deslize);
            EXPECT_EQ(view->currentIndex(), a);
            EXPECT_EQ(g.cell(col, row), antes);
            // Typed over the slip, which is selected; the same click takes it.
            digita(v2);
            clica(b, atual(b));
            EXPECT_EQ(dialogs.shown.size(), 1u) << ::testing::PrintToString(dialogs.texts());
            EXPECT_EQ(g.cell(col, row), guardado(v2));
            ASSERT_NO_FATAL_FAILURE(teclasEm(b, v1));
        }
        {
            SCOPED_TRACE("célula esvaziada");
            clica(a, atual(a));
            digita("1");
            maos.tecla("BackSpace");
            (void)QTest::qWaitFor([&] {
                const ui::CellEditor* e = editorAberto(view);
                return e && noEditor(e).find('1') == std::string::npos;
            }, 3000);
            dialogs.shown.clear();
            clica(b, atual(b));
            EXPECT_TRUE(dialogs.shown.empty()) << ::testing::PrintToString(dialogs.texts());
            // Empty, or what the window fills a blank with; never the
            // pattern's bare separators.
            const std::string vazia = g.cell(col, row);
            EXPECT_TRUE(vazia.empty() || !core::isBlank(vazia)) << "'" << vazia << "'";
            EXPECT_NE(guardado(vazia), guardado(v2));
            ASSERT_NO_FATAL_FAILURE(teclasEm(b, v2));
        }
        vistas.push_back(form.name() + "." + g.name());
    });
    // The termination items' paid values and other values, the premium's
    // months and the holidays' other dates among them.
    for (const char* onde : {"Form_VResc.RescSvlpago", "Form_VResc.SVResc", "Form_Insal.ST1", "Form8.OutFer"})
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end()) << onde;
    EXPECT_GE(vistas.size(), 30u) << ::testing::PrintToString(vistas);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
