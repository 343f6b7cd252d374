// On a real display (on_xvfb.sh), driven by a real hand (XTEST): a button
// that adds, removes or fills a grid's rows leaves the keys on the grid, so
// that what is typed next goes in and a Space opens the cell rather than
// pressing the button again. "Verbas Diversas" with "Nova linha" and
// "Excluir linha", the overtime percentages with "Nova linha" and "Remover
// linha", "Nova Verba 1" with its dated rows' "Acrescentar linha",
// "Repetir" and "Remover linha", and the case window's salary history with
// "Repetir", a raise typed where the keys wait and "Repetir" again, then a
// careless Down and Enter: Down moves in the grid, and Enter is what it is
// from any cell of a grid without an editor open, the window's step, never
// "Deflacionar" beside "Repetir". A "Repetir" greyed with its grid is
// pressed by nothing: neither a click nor Space nor Enter.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <QTest>
#include <string>

#include <gtest/gtest.h>

#include "display/dispositivos.h"
#include "gui/onscreen.h"
#include "overtime/overtime.h"
#include "premiums/case_walk.h"
#include "rubrics/itemwindows.h"
#include "shell/casedialogs.h"
#include "shell/caseform.h"

using namespace calvora;

namespace {

class BotoesNaTelaReal : public ProgramaNaTela {
protected:
    BotoesNaTelaReal() : ProgramaNaTela("botoes_real") {}

    ui::FormWindow* janela(const forms::Form& f) { return program.host().window(const_cast<forms::Form&>(f)); }
    QTableView* vista(const forms::StringGrid& g)
    {
        ui::FormWindow* w = janela(g.form());
        return w ? qobject_cast<QTableView*>(w->widgetFor(g)) : nullptr;
    }
    // The window in front, with the keys, as the window system gives them.
    void naFrente(const forms::Form& f)
    {
        espera();
        ui::FormWindow* w = janela(f);
        ASSERT_NE(w, nullptr) << f.name();
        w->window()->raise();
        w->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->window(), 5000)) << f.name();
    }
    // A real click in the middle of a component's widget.
    void clica(const forms::Component& c)
    {
        QWidget* w = janela(c.form())->widgetFor(c);
        ASSERT_NE(w, nullptr) << c.name();
        maos.clica(w);
    }
    void clicaNaCelula(QTableView* view, int row, int col)
    {
        const QModelIndex cell = view->model()->index(row, col);
        view->scrollTo(cell);
        (void)QTest::qWaitFor([&] { return view->viewport()->rect().contains(view->visualRect(cell).center()); });
        maos.clica(view->viewport(), view->visualRect(cell).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->currentIndex() == cell && QApplication::focusWidget() == view; }))
            << row << "," << col;
    }
    // The button pressed by a real click; true once the grid has the keys
    // on cell (row, col), its current cell, no editor open.
    ::testing::AssertionResult teclasNaGrade(const forms::Component& botao, const forms::StringGrid& g, int row,
                                             int col)
    {
        clica(botao);
        QTableView* view = vista(g);
        if (QTest::qWaitFor([&] {
                return QApplication::focusWidget() == view && view->currentIndex() == view->model()->index(row, col) &&
                       g.row() == row && g.col() == col && !editorAberto(view);
            }))
            return ::testing::AssertionSuccess();
        QWidget* teclas = QApplication::focusWidget();
        return ::testing::AssertionFailure()
               << botao.name() << ": as teclas em " << (teclas ? teclas->metaObject()->className() : "ninguém") << " "
               << (teclas ? teclas->objectName().toStdString() : "") << ", a grade em " << g.row() << "," << g.col()
               << ", a vista em " << view->currentIndex().row() << "," << view->currentIndex().column()
               << ", editor " << (editorAberto(view) ? noEditor(editorAberto(view)) : std::string("nenhum"))
               << ", mensagens " << ::testing::PrintToString(dialogs.texts());
    }
    // Real keys typed, then Enter: what the cell with the keys holds.
    std::string digitaEEntra(const forms::StringGrid& g, const std::string& texto)
    {
        QTableView* view = vista(g);
        const QModelIndex cell = view->currentIndex();
        maos.digita(texto);
        (void)QTest::qWaitFor([&] {
            const ui::CellEditor* e = editorAberto(view);
            return e && noEditor(e).size() >= 1;
        });
        maos.tecla("Return");
        (void)QTest::qWaitFor([&] { return editorAberto(view) == nullptr; });
        return g.cell(cell.column(), cell.row());
    }
    // A real Space opens the cell with the keys, no button pressed: the
    // rows stay as they are once it is closed by Escape.
    void espacoNaGrade(const forms::StringGrid& g)
    {
        QTableView* view = vista(g);
        const int linhas = g.rowCount();
        const core::Grid antes = g;
        maos.tecla("space");
        ASSERT_TRUE(QTest::qWaitFor([&] { return editorAberto(view) != nullptr; })) << "o espaço não abriu a célula";
        maos.tecla("Escape");
        ASSERT_TRUE(QTest::qWaitFor([&] { return editorAberto(view) == nullptr && QApplication::focusWidget() == view; }));
        EXPECT_EQ(g.rowCount(), linhas);
        EXPECT_TRUE(g.sameCells(antes));
    }

    Dispositivos maos;
};

}  // namespace

// "Verbas Diversas": a line typed, "Nova linha" (a line below it, the keys
// on its month), the new line typed, "Excluir linha" (the keys on the line
// now in its place).
TEST_F(BotoesNaTelaReal, VerbasDiversasNewLineAndDeleteLine)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    caso::semJustaCausa(app(), {13});
    TFVDiv& w = FVDiv(app());
    forms::StringGrid& g = w.SVdiv;
    ASSERT_TRUE(w.visible());
    ASSERT_NO_FATAL_FAILURE(naFrente(w));
    QTableView* view = vista(g);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(clicaNaCelula(view, 1, 1));
    EXPECT_EQ(digitaEEntra(g, "Juros"), "Juros");

    ASSERT_TRUE(teclasNaGrade(w.Button1, g, 2, 0));
    ASSERT_EQ(g.rowCount(), 3);
    ASSERT_NO_FATAL_FAILURE(espacoNaGrade(g));
    EXPECT_EQ(digitaEEntra(g, "032023"), "03/2023");
    maos.tecla("Tab");
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.row() == 2 && g.col() == 1 && !editorAberto(view); }));
    EXPECT_EQ(digitaEEntra(g, "Multa"), "Multa");
    EXPECT_EQ(g.rowCells(1)[1], "Juros");

    // The line with the keys deleted: the keys on the first, now the last.
    ASSERT_TRUE(teclasNaGrade(w.Button2, g, 1, 1));
    ASSERT_EQ(g.rowCount(), 2);
    ASSERT_NO_FATAL_FAILURE(espacoNaGrade(g));
    EXPECT_EQ(digitaEEntra(g, "Correcao"), "Correcao");
}

// The overtime percentages: "Nova linha" (the keys on the new percentage),
// "Remover linha" (the keys on the percentage now last).
TEST_F(BotoesNaTelaReal, TheOvertimePercentagesNewLineAndRemoveLine)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    caso::semJustaCausa(app(), {10});
    TF_HEs& w = F_HEs(app());
    ASSERT_TRUE(w.visible());
    app().run([&] { w.BProximo->click(); });  // the percentages
    ASSERT_EQ(w.PageControl1.activePageIndex(), 1);
    forms::StringGrid& g = w.Sphe;
    ASSERT_NO_FATAL_FAILURE(naFrente(w));
    const int n = g.rowCount();

    ASSERT_TRUE(teclasNaGrade(w.Button1, g, n, 0));
    ASSERT_NO_FATAL_FAILURE(espacoNaGrade(g));
    EXPECT_EQ(digitaEEntra(g, "70"), "70");
    ASSERT_EQ(g.rowCount(), n + 1);

    ASSERT_TRUE(teclasNaGrade(w.Button2, g, n - 1, 0));
    ASSERT_EQ(g.rowCount(), n);
    ASSERT_NO_FATAL_FAILURE(espacoNaGrade(g));
    EXPECT_EQ(digitaEEntra(g, "75"), "75");
    EXPECT_EQ(g.cell(0, n - 1), "75");
}

// "Nova Verba 1" with its rows dated: "Acrescentar linha" (the keys on the
// new row's date), "Repetir" (the value copied down, the keys on it, where
// the next press copies from) and "Remover linha" (the keys on the row
// now last).
TEST_F(BotoesNaTelaReal, NovaVerbaItsRowButtons)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    caso::semJustaCausa(app(), {16});
    TFVNovasN& w = novaVerba(app(), 1);
    app().run([&] {
        w.RDigvalor.click();
        w.Cdigidata.setChecked(true);
    });
    dialogs.answer(plat::mrYes);  // the item's INSS and IRRF switched off
    for (int i = 0; i < 4; ++i) app().run([&] { w.BProximo->click(); });
    forms::StringGrid& g = w.ST1;
    ASSERT_TRUE(w.visible());
    ASSERT_NO_FATAL_FAILURE(naFrente(w));
    QTableView* view = vista(g);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(g.takesTyping(0) && g.takesTyping(1));
    const int n = g.rowCount();

    ASSERT_TRUE(teclasNaGrade(w.Bacres, g, n, 0));
    ASSERT_EQ(g.rowCount(), n + 1);
    ASSERT_NO_FATAL_FAILURE(espacoNaGrade(g));
    EXPECT_EQ(digitaEEntra(g, "102023"), "10/2023");

    ASSERT_NO_FATAL_FAILURE(clicaNaCelula(view, n - 1, 1));
    EXPECT_EQ(digitaEEntra(g, "300"), "300,00");
    ASSERT_TRUE(teclasNaGrade(w.Button4, g, n, 1));
    EXPECT_EQ(g.cell(1, n), "300,00");
    ASSERT_NO_FATAL_FAILURE(espacoNaGrade(g));
    EXPECT_EQ(digitaEEntra(g, "450"), "450,00");

    ASSERT_TRUE(teclasNaGrade(w.Bacresm, g, n - 1, 1));
    ASSERT_EQ(g.rowCount(), n);
    ASSERT_NO_FATAL_FAILURE(espacoNaGrade(g));
    EXPECT_EQ(digitaEEntra(g, "310"), "310,00");
}

// The case window's salary history: 2500 typed in the first month,
// "Repetir" fills the second and leaves the keys there; the raise typed
// there (2600, Enter) stays, and "Repetir" again fills the third with it. A
// careless Down moves in the grid, and Enter steps the window on as from
// any cell, no "Deflacionar o último salário" opened, "Repetir" not pressed
// again.
TEST_F(BotoesNaTelaReal, TheSalaryHistoryRepeatARaiseThenDownAndEnter)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    caso::abre(app(), {"01/03/2021", "30/09/2023", true, "36"});
    TFormEV& ev = FormEV(app());
    forms::StringGrid& g = ev.ST1;
    ASSERT_TRUE(ev.visible());
    ASSERT_NO_FATAL_FAILURE(naFrente(ev));
    QTableView* view = vista(g);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(clicaNaCelula(view, 1, 1));
    EXPECT_EQ(digitaEEntra(g, "2500"), "2.500,00");

    ASSERT_TRUE(teclasNaGrade(ev.Brepetir, g, 2, 1));
    EXPECT_EQ(g.cell(1, 2), "2.500,00");
    ASSERT_NO_FATAL_FAILURE(espacoNaGrade(g));
    EXPECT_EQ(digitaEEntra(g, "2600"), "2.600,00");
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.row() == 2 && QApplication::focusWidget() == view; }));
    ASSERT_TRUE(teclasNaGrade(ev.Brepetir, g, 3, 1));
    EXPECT_EQ(g.cell(1, 1), "2.500,00");
    EXPECT_EQ(g.cell(1, 2), "2.600,00");
    EXPECT_EQ(g.cell(1, 3), "2.600,00");
    EXPECT_TRUE(dialogs.shown.empty()) << ::testing::PrintToString(dialogs.texts());

    const core::Grid antes = g;
    const int pagina = ev.PageControl1.activePageIndex();
    maos.tecla("Down");
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.row() == 4 && QApplication::focusWidget() == view; }));
    maos.tecla("Return");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ev.PageControl1.activePageIndex() != pagina; }));
    espera();
    EXPECT_FALSE(Fdeflacao(app()).visible());
    EXPECT_TRUE(g.sameCells(antes));
    EXPECT_EQ(ev.PageControl1.activePageIndex(), pagina + 1);
}

// "Nova Verba 1" with its rows dated: the paid reflections are greyed, and
// so is their "Repetir". A real click on it, then Space and Enter, press
// nothing: the grid and its row stay as they were.
TEST_F(BotoesNaTelaReal, TheNovaVerbaPaidReflectionsRepeatIsGreyedWithItsGrid)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    caso::semJustaCausa(app(), {16});
    TFVNovasN& w = novaVerba(app(), 1);
    app().run([&] {
        w.RDigvalor.click();
        w.Cdigidata.setChecked(true);
    });
    dialogs.answer(plat::mrYes);  // the item's INSS and IRRF switched off
    for (int i = 0; i < 4; ++i) app().run([&] { w.BProximo->click(); });
    // Each dated row its month, on to the paid reflections.
    app().run([&] {
        for (int r = 1; r < w.ST1.rowCount(); ++r) w.ST1.userEdit(0, r, "05/2022");
        w.BProximo->click();
    });
    ASSERT_EQ(w.PageControl1.activePageIndex(), 2) << ::testing::PrintToString(dialogs.texts());
    ASSERT_NO_FATAL_FAILURE(naFrente(w));
    auto* botao = qobject_cast<QAbstractButton*>(janela(w)->widgetFor(w.Button1));
    QTableView* view = vista(w.SValRHE);
    ASSERT_TRUE(botao && view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return botao->isVisible() && !botao->isEnabled() && !view->isEnabled(); }));
    int cliques = 0;
    QObject::connect(botao, &QAbstractButton::clicked, botao, [&cliques] { ++cliques; });
    // What the hand did, seen as the program takes it: the click released,
    // Space and Enter typed (Enter, the window's step, kept from it here so
    // that the window stays).
    struct Mao : QObject {
        int soltos = 0, espacos = 0, enters = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonRelease) ++soltos;
            if (e->type() != QEvent::KeyPress) return false;
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Space) ++espacos;
            if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
            ++enters;
            return true;
        }
    } mao;
    qApp->installEventFilter(&mao);
    const core::Grid antes = w.SValRHE;
    const int linha = w.SValRHE.row();
    clica(w.Button1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return mao.soltos > 0; }));
    EXPECT_NE(QApplication::focusWidget(), botao);
    maos.tecla("space");
    EXPECT_TRUE(QTest::qWaitFor([&] { return mao.espacos > 0; }));
    maos.tecla("Return");
    EXPECT_TRUE(QTest::qWaitFor([&] { return mao.enters > 0; }));
    espera();
    qApp->removeEventFilter(&mao);
    EXPECT_EQ(cliques, 0);
    EXPECT_TRUE(w.SValRHE.sameCells(antes));
    EXPECT_EQ(w.SValRHE.row(), linha);
    EXPECT_EQ(w.PageControl1.activePageIndex(), 2);
}
