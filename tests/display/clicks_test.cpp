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
#include <QElapsedTimer>
#include <QTableView>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/typedvalue.h"
#include "display/dispositivos.h"
#include "forms/typedcheck.h"
#include "gui/onscreen.h"
#include "ui/form_window.h"
#include "ui/grid_model.h"

using namespace calvora;

namespace {

// The event loop runs until ok() holds or ms pass; whether it held.
bool ate(const std::function<bool()>& ok, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!ok()) {
        if (t.elapsed() > ms) return false;
        QTest::qWait(10);
    }
    return true;
}

// What the events sent so far set off (a call the program deferred to
// after them) is over.
void assenta() { QTest::qWait(20); }

ui::CellEditor* editorAberto(QTableView* view)
{
    const auto* d = qobject_cast<const ui::GridDelegate*>(view->itemDelegate());
    return d ? d->openEditor() : nullptr;
}

std::string noEditor(const ui::CellEditor* e) { return e->cellText().trimmed().toStdString(); }

bool recusado(const forms::StringGrid& g, int col, int row, const std::string& t)
{
    try {
        forms::checkCell(g, col, row, t);
    } catch (const core::TypedValueError&) {
        return true;
    }
    return false;
}

class TelaReal : public ProgramaNaTela {
protected:
    TelaReal() : ProgramaNaTela("tela_real") {}
    Dispositivos maos;
};

}  // namespace

TEST_F(TelaReal, AClickOnAnotherCellWhileTypingLeavesTheCellAndTheKeysGoToTheOneClicked)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    const char* validos[] = {"9,00", "7", "3", "5", "09:15", "010:30", "15/03/2021", "16/03/2021", "05/2021",
                             "06/2021", "08:45", "008:45", "16/04", "17/05"};
    const char* deslizes[] = {"22O", "1O:30", "10O:30", "1O/03/2024", "O3/2024"};
    std::vector<std::string> vistas;
    cadaGradeDigitada([&](forms::Form& form, ui::FormWindow& w, forms::StringGrid& g, QTableView* view, int col,
                          int row) {
        const QModelIndex a = view->model()->index(row, col), b = view->model()->index(row + 1, col);
        if (!(view->model()->flags(b) & Qt::ItemIsEditable)) return;
        // The window in front, activated by the window system.
        w.raise();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 5000));
        const core::TypedField& tipo = *g.columnKind(col);
        const auto guardado = [&](const std::string& valor) {
            return tipo.kind == core::ValueKind::Money ? core::dinheiroDaCelula(tipo, valor) : valor;
        };
        // What the column takes as typed, and a slip it refuses, found by
        // the program's own key events (the values, not the gesture, are
        // looked for here).
        const auto abreCom = [&](const QString& t) {
            view->setFocus();
            view->setCurrentIndex(a);
            QTest::keyClicks(view, t.left(1));
            ui::CellEditor* e = editorAberto(view);
            if (e) QTest::keyClicks(e, t.mid(1));
            return e;
        };
        std::vector<std::string> aceitos;
        std::string deslize;
        for (const char* t : validos) {
            ui::CellEditor* e = abreCom(QString::fromUtf8(t));
            ASSERT_NE(e, nullptr);
            if (noEditor(e) == t && !recusado(g, col, row, t)) aceitos.push_back(t);
            QTest::keyClick(e, Qt::Key_Escape);
        }
        for (const char* t : deslizes) {
            ui::CellEditor* e = abreCom(QString::fromUtf8(t));
            ASSERT_NE(e, nullptr);
            const bool serve = noEditor(e) == t && recusado(g, col, row, t);
            QTest::keyClick(e, Qt::Key_Escape);
            if (serve) {
                deslize = t;
                break;
            }
        }
        std::string v1, v2;
        for (const std::string& t : aceitos)
            if (v1.empty() && guardado(t) != g.cell(col, row)) v1 = t;
        for (const std::string& t : aceitos)
            if (v2.empty() && guardado(t) != guardado(v1) && guardado(t) != g.cell(col, row + 1)) v2 = t;
        ASSERT_FALSE(v1.empty() || v2.empty() || deslize.empty()) << ::testing::PrintToString(aceitos);
        assenta();

        const auto centro = [&](const QModelIndex& c) {
            view->scrollTo(c);
            return view->viewport()->mapToGlobal(view->visualRect(c).center());
        };
        // A real click on a cell, once the program has handled it: pronto
        // says when.
        const auto clica = [&](const QModelIndex& c, const std::function<bool()>& pronto) {
            const QPoint p = centro(c);
            maos.clica(p.x(), p.y());
            ate(pronto);
            assenta();
        };
        const auto atual = [&](const QModelIndex& c) {
            return [&, c] { return view->currentIndex() == c && editorAberto(view) == nullptr; };
        };
        const auto mensagens = [&](std::size_t n) { return [&, n] { return dialogs.shown.size() >= n; }; };
        // Real keys typed, the first opening the editor of the current cell.
        const auto digita = [&](const std::string& texto) {
            maos.digita(texto);
            ate([&] { const ui::CellEditor* e = editorAberto(view); return e && noEditor(e) == texto; });
        };
        // The keys on cell c, no editor open: the value typed next and
        // Enter go there.
        const auto teclasEm = [&](const QModelIndex& c, const std::string& valor) {
            ASSERT_TRUE(ate([&] { return QApplication::focusWidget() == view; }))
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
            ate([&] { return editorAberto(view) == nullptr; });
            assenta();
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
            EXPECT_TRUE(ate([&] { return QApplication::focusWidget() == e; }));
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
            ate([&] {
                const ui::CellEditor* e = editorAberto(view);
                return e && noEditor(e).find('1') == std::string::npos;
            });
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
