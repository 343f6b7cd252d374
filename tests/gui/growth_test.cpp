// A window grows to what the page it is turned to shows (a sheet of many
// columns), whether the window system has put the window on screen yet or
// not: every window of the program, a step building a wider sheet on
// another page and turning to it as the window comes up, shows that
// sheet's columns, or is as wide as the screen lets it be; and the
// overtime window reaches its reflection sheet however "Próximo" gets it
// there.
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/controls.h"
#include "onscreen.h"
#include "overtime/overtime.h"
#include "ui/form_window.h"
#include "premiums/case_walk.h"
#include "ui/top_window.h"

using namespace calvora;

namespace {

// What window shows of grid `view` once the program rests: every column,
// or the window as wide as the screen's free area lets it, frame and all.
void mostraAsColunas(QWidget* janela, QTableView* view)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui::windowSettled(janela); }));
    ASSERT_TRUE(assenta());
    const QRect tela = janela->screen()->availableGeometry();
    const QRect naTela = janela->frameGeometry();
    EXPECT_TRUE(tela.contains(naTela)) << naTela.x() << "," << naTela.y() << " " << naTela.width() << "x"
                                       << naTela.height();
    if (naTela.width() < tela.width() - 2)
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << "janela de " << naTela.width() << " de "
                                                             << tela.width();
}

class CrescerNaTela : public ProgramaNaTela {
protected:
    CrescerNaTela() : ProgramaNaTela("crescer") {}
};

}  // namespace

TEST_F(CrescerNaTela, EveryWindowTurnedToAGridAsItComesUpShowsItsColumns)
{
    int vistas = 0;
    for (forms::Form* form : app().windows()) {
        // The program's own, in use; a window of fixed size does not grow.
        if (program.host().window(*form) || !form->sizeable) continue;
        for (forms::Component* c : form->components()) {
            auto* g = dynamic_cast<forms::StringGrid*>(c);
            if (!g || !g->visible()) continue;
            // A grid on a page the window does not open on.
            bool emOutraPagina = false;
            for (forms::Component* p = g->parent(); p; p = p->parent())
                if (auto* pagina = dynamic_cast<forms::TabSheet*>(p))
                    emOutraPagina = emOutraPagina || pagina->pageControl().activePage() != pagina;
            if (!emOutraPagina) continue;
            // Shown as the program shows a window; then, before the window
            // system has it on screen, a step builds a sheet of more
            // columns there and turns to its page.
            app().run([&] { program.host().formShown(*form); });
            app().run([&] {
                const int antes = g->colCount();
                g->setColCount(antes + 4);
                for (int col = antes; col < g->colCount(); ++col)
                    for (int r = 0; r < g->fixedRows(); ++r) g->setCell(col, r, "Coluna " + std::to_string(col));
                forms::showPagesOf(*g);
            });
            ui::FormWindow* w = program.host().window(*form);
            ASSERT_NE(w, nullptr);
            auto* view = qobject_cast<QTableView*>(w->widgetFor(*g));
            if (view && view->isVisibleTo(w)) {
                SCOPED_TRACE(form->name() + "." + g->name());
                mostraAsColunas(w->window(), view);
                ++vistas;
            }
            program.host().formHidden(*form);
            break;
        }
    }
    EXPECT_GT(vistas, 20);
}

// The overtime window reaches its reflection sheet by "Próximo" from its
// options, each step after the program has come to rest, or step after
// step with no event between them, the window shown by the window system
// or not yet, or hidden meanwhile and shown again on the sheet.
TEST(CrescerAteAFolha, TheOvertimeWindowShowsItsReflectionSheet)
{
    constexpr int kFolha = 9;
    struct Caminho {
        const char* nome;
        bool assentaAntes, assentaACadaPasso, escondida = false;
    };
    const Caminho caminhos[] = {
        {"Próximo a cada página, o programa em repouso", true, true},
        {"passos seguidos, a janela na tela", true, false},
        {"passos seguidos antes de a janela estar na tela", false, false},
        {"passos dados com a janela escondida, mostrada de novo", true, false, true},
    };
    for (const Caminho& c : caminhos) {
        SCOPED_TRACE(c.nome);
        Programa p("crescer_folha");  // a window grows once
        App& a = p.program.app();
        caso::semJustaCausa(a, {10});
        TF_HEs& he = F_HEs(a);
        ASSERT_TRUE(he.visible());
        ui::FormWindow* w = p.program.host().window(he);
        QWidget* janela = w->window();
        if (c.assentaAntes) ASSERT_TRUE(assenta());
        if (c.escondida) {
            a.run([&] { he.hide(); });
            ASSERT_TRUE(assenta());
        }
        while (he.PageControl1.activePageIndex() < kFolha) {
            if (c.assentaACadaPasso) {
                QTest::keyClick(janela, Qt::Key_Return);  // "Próximo", the window's default button
                ASSERT_TRUE(assenta());
            } else {
                a.run([&] { he.BProximo->click(); });
            }
        }
        if (c.escondida) {
            ASSERT_TRUE(assenta());
            a.run([&] { he.show(); });
        }
        auto* folha = qobject_cast<QTableView*>(w->widgetFor(he.SHreflxs));
        ASSERT_NE(folha, nullptr);
        mostraAsColunas(janela, folha);
        a.run([&] { he.close(); });
    }
}
