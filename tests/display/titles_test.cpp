// The titles of the longest grids stay in view on a real display (see
// clicks_test.cpp), the grids scrolled as a hand scrolls them: the wheel
// turned, the scroll bar's handle dragged, Page Down pressed. The screen at
// the top of the grid then shows the titles as it showed them unscrolled,
// pixel for pixel; a real click on a column's title sends the keys to that
// column in the first row shown below the titles, and a value typed then
// goes into that cell. The time card's marks, the salary history and the
// rest days of a five-year contract, the INSS withheld and the weekly card
// of as long. Taken to its end by hand (the wheel, the handle dragged down,
// Ctrl+End, "Repetir"), the grid shows whole rows: the first beside the
// titles from where they end, the last whole. A grid holding only its
// titles takes nothing a hand clicks or types there.
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/date.h"
#include "display/dispositivos.h"
#include "gui/onscreen.h"
#include "overtime/overtime.h"
#include "overtime/weekly.h"
#include "premiums/case_walk.h"
#include "rubrics/itemwindows.h"
#include "shell/caseform.h"
#include "taxes/inss.h"
#include "timecards/cartm.h"

using namespace calvora;

namespace {

// What the screen shows in a rectangle of global coordinates, once the
// program has drawn what it had to draw: the picture is asked of the server
// on the program's own connection, after all it sent, however long a busy
// machine took to get there.
QImage naTela(const QRect& r)
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
}

class TitulosNaTelaReal : public ProgramaNaTela {
protected:
    TitulosNaTelaReal() : ProgramaNaTela("titulos_tela_real") {}
    Dispositivos maos;

    // The grid scrolled by hand three ways, the titles looked at after
    // each; then a click on the title of column col and a value typed.
    void conferir(ui::FormWindow& w, forms::StringGrid& g, int col, forms::Component* repetir = nullptr)
    {
        auto* view = qobject_cast<QTableView*>(w.widgetFor(g));
        ASSERT_TRUE(view && view->isVisible());
        w.raise();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 5000));
        const int dados = g.fixedRows();
        const ParaDigitar p = paraDigitar(w, g, view, col, dados);
        ASSERT_FALSE(p.v1.empty());
        QScrollBar* barra = view->verticalScrollBar();
        ASSERT_GT(barra->maximum(), 0);
        int altura = 0;
        for (int r = 0; r < dados; ++r) altura += view->rowHeight(r);
        const QRect titulos(maos.pontoNaTela(view->viewport(), QPoint(0, 0)), QSize(view->viewport()->width(), altura));
        // From the top, the keys on the first cell typed into.
        const auto doTopo = [&] {
            view->setFocus();
            view->setCurrentIndex(view->model()->index(dados, col));
            view->horizontalScrollBar()->setValue(0);
            barra->setValue(0);
            return QTest::qWaitFor([&] { return QApplication::focusWidget() == view; });
        };
        ASSERT_TRUE(doTopo());
        const QImage antes = naTela(titulos);
        const QPoint meio = view->viewport()->mapToGlobal(view->viewport()->rect().center());
        const std::pair<const char*, std::function<void()>> gestos[] = {
            {"roda do mouse", [&] { maos.roda(meio.x(), meio.y(), 6); }},
            {"barra arrastada",
             [&] {
                 const QPoint de = pegaDaBarra(barra);
                 maos.arrasta(de.x(), de.y(), de.x(), de.y() + std::min(80, barra->height() / 3));
             }},
            {"Page Down",
             [&] {
                 maos.tecla("Next");
                 maos.tecla("Next");
             }},
        };
        for (const auto& [nome, gesto] : gestos) {
            SCOPED_TRACE(nome);
            ASSERT_TRUE(doTopo());
            gesto();
            // The first row gone from where the titles end.
            ASSERT_TRUE(QTest::qWaitFor([&] { return view->rowAt(altura) > dados; })) << view->rowAt(altura);
            EXPECT_TRUE(naTela(titulos) == antes) << "os títulos, rolada à linha " << view->rowAt(altura);
        }
        // Scrolled by Page Down: a real click on the column's title, the
        // keys to that column in the first row shown below the titles; a
        // value typed goes there.
        const int linha = view->rowAt(altura);
        const QModelIndex alvo = view->model()->index(linha, col);
        const QPoint titulo = maos.pontoNaTela(view->viewport(), view->visualRect(view->model()->index(0, col)).center());
        ASSERT_LT(titulo.y() - titulos.y(), altura);
        maos.clica(titulo.x(), titulo.y());
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->currentIndex() == alvo && QApplication::focusWidget() == view; }))
            << view->currentIndex().row() << "," << view->currentIndex().column() << " e não " << linha << "," << col;
        maos.digita(p.v1);
        ASSERT_TRUE(QTest::qWaitFor([&] { const ui::CellEditor* e = editorAberto(view); return e && noEditor(e) == p.v1; }));
        maos.tecla("Return");
        ASSERT_TRUE(QTest::qWaitFor([&] { return editorAberto(view) == nullptr; }));
        EXPECT_TRUE(maos.entregue(view->viewport()));
        EXPECT_EQ(g.cell(col, linha), guardado(g, col, p.v1));
        aoFim(w, g, view, altura, repetir);
    }

    // The grid taken to its end by hand, every way (the wheel turned, the
    // handle dragged down the bar, Ctrl+End, and the window's "Repetir"
    // pressed on the row above the last where it has one): the screen shows
    // the first row beside the titles whole from where they end (as that
    // row shows three rows further down), and the last row whole.
    void aoFim(ui::FormWindow& w, forms::StringGrid& g, QTableView* view, int altura, forms::Component* repetir)
    {
        QScrollBar* barra = view->verticalScrollBar();
        QWidget* vp = view->viewport();
        const QPoint meio = maos.pontoNaTela(vp, vp->rect().center());
        const int ultima = g.rowCount() - 1;
        const auto doTopo = [&] {
            w.activateWindow();
            view->setFocus();
            view->setCurrentIndex(view->model()->index(g.declaredFixedRows(), g.col()));
            barra->setValue(0);
            return QTest::qWaitFor([&] { return QApplication::focusWidget() == view && barra->value() == 0; });
        };
        std::vector<std::pair<const char*, std::function<void()>>> gestos = {
            {"roda do mouse", [&] { maos.roda(meio.x(), meio.y(), g.rowCount() / 3 + 5); }},
            {"barra arrastada",
             [&] {
                 const QPoint de = pegaDaBarra(barra);
                 maos.arrasta(de.x(), de.y(), de.x(), barra->mapToGlobal(QPoint(0, barra->height() + 40)).y());
             }},
            {"Ctrl+End", [&] { maos.teclaCom("Control_L", "End"); }},
        };
        if (repetir)
            gestos.push_back({"Repetir", [&] {
                                  // The keys on the row above the last, shown at the bottom.
                                  const QModelIndex acima = view->model()->index(ultima - 1, g.col());
                                  view->setCurrentIndex(acima);
                                  view->scrollTo(acima);
                                  ASSERT_LT(barra->value(), barra->maximum());
                                  auto* botao = w.widgetFor(*repetir);
                                  ASSERT_NE(botao, nullptr);
                                  maos.clica(botao);
                                  ASSERT_TRUE(QTest::qWaitFor([&] { return g.row() == ultima; })) << g.row();
                              }});
        for (const auto& [nome, gesto] : gestos) {
            SCOPED_TRACE(std::string("ao fim: ") + nome);
            ASSERT_TRUE(doTopo());
            gesto();
            ASSERT_TRUE(QTest::qWaitFor([&] { return barra->value() == barra->maximum(); }))
                << barra->value() << " de " << barra->maximum();
            EXPECT_TRUE(maos.entregue(view->viewport()));
            const int primeira = view->rowAt(altura);
            ASSERT_GE(primeira, 0);
            const int h = view->rowHeight(primeira);
            EXPECT_EQ(view->rowViewportPosition(primeira), altura);
            EXPECT_LE(view->rowViewportPosition(ultima) + view->rowHeight(ultima), vp->height()) << "a última linha";
            const QImage noFim = naTela(QRect(vp->mapToGlobal(QPoint(0, altura)), QSize(vp->width(), h)));
            barra->setValue(barra->maximum() - 3);
            const int y = view->rowViewportPosition(primeira);
            ASSERT_GT(y, altura);
            const QImage abaixo = naTela(QRect(vp->mapToGlobal(QPoint(0, y)), QSize(vp->width(), h)));
            EXPECT_TRUE(noFim == abaixo) << "a linha " << primeira << " ao lado dos títulos, inteira";
        }
    }
};

}  // namespace

TEST_F(TitulosNaTelaReal, TheTitlesOfTheLongestGridsStayInViewAsAHandScrollsThem)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    // The INSS withheld and the weekly card, their months and the days of
    // five years.
    struct Outra {
        forms::Form& janela;
        forms::StringGrid& grade;
        int col, linhas;
    };
    TForm1_INSS& inss = Form1_INSS(app());
    TFHEsemanal& semanal = FHEsemanal(app());
    for (const Outra& o : {Outra{inss, inss.ST1, 1, 60}, Outra{semanal, semanal.ST1, 2, 1826}}) {
        SCOPED_TRACE(o.janela.name() + "." + o.grade.name());
        app().run([&] {
            core::Grid::Batch lote(o.grade);
            o.grade.setRowCount(o.grade.fixedRows() + o.linhas);
            const core::Date inicio = core::StrToDate("01/01/2019");
            for (int k = 0; k < o.linhas; ++k) {
                const int r = o.grade.fixedRows() + k;
                if (o.linhas == 60)
                    o.grade.setCell(0, r, core::FormatDate("mm/yyyy", inicio.addMonths(k)));
                else
                    o.grade.setCell(0, r, core::DateToStr(inicio.addDays(k)));
            }
        });
        ui::FormWindow w(o.janela);
        forms::showPagesOf(o.grade);
        w.show();
        espera();
        conferir(w, o.grade, o.col);
    }
    // A contract of five years: its salary history.
    caso::abre(app(), {"01/01/2019", "31/12/2023", false, "30", "Último Salário", "01/01/2015", "01/06/2024", false,
                       false, ""});
    caso::salarios(app(), [](int) { return "2.000,00"; });
    espera();
    TFormEV& ev = FormEV(app());
    ui::FormWindow* caso = program.host().window(ev);
    ASSERT_NE(caso, nullptr);
    {
        SCOPED_TRACE("FormEV.ST1");
        conferir(*caso, ev.ST1, 1, &ev.Brepetir);
    }
    // Its rest days, a day a row.
    app().run([&] {
        ev.BProximo.click();  // -> the claimed items
        ev.Chverbas.setChecked(10, true);
        ev.BProximo.click();  // -> the rest days
    });
    espera();
    ASSERT_TRUE(alcancavel(ev.Sdsr));
    {
        SCOPED_TRACE("FormEV.Sdsr");
        conferir(*caso, ev.Sdsr, 3);
    }
    // Its time card, two pairs of marks a day, on the card's page.
    app().run([&] { ev.BProximo.click(); });  // the lists are built, the chain begins
    TF_CartM& c = caso::ateAsMarcas(app());
    espera();
    ASSERT_EQ(c.PageControl1.activePageIndex(), 6) << ::testing::PrintToString(dialogs.texts());
    ASSERT_GT(c.S2T.rowCount(), 1800);
    {
        SCOPED_TRACE("F_CartM.S2T");
        conferir(*program.host().window(c), c.S2T, 2);
    }
}

namespace {

// The cells of a grid's titles and what the calculation file receives of
// it.
forms::KeyLines noArquivo(const forms::StringGrid& g)
{
    forms::KeyLines linhas;
    g.writeKeys(linhas);
    return linhas;
}

}  // namespace

// A grid that holds only its titles, on a real display: "Nova Verba 1"
// with "Digitar o valor", its reflections with no row, "Valor Pago"
// clicked and "77" typed with Enter; "Gravar modificações" ticked,
// "Anterior" and "Próximo" clicked: the titles stay as the window wrote
// them, in the grid and in the calculation file. Then the INSS withheld and
// the weekly card emptied to their titles, each title clicked and keys
// typed: nothing is written, no editor opens, nothing is drawn selected.
TEST_F(TitulosNaTelaReal, AGridWithOnlyItsTitlesTakesNoTypingFromAHand)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    caso::abre(app(), {"01/03/2021", "30/09/2023", true, "36"});
    caso::salarios(app(), [](int) { return "3.000,00"; });
    caso::termina(app(), {16});
    TFVNovasN& nv = novaVerba(app(), 1);
    ASSERT_TRUE(nv.visible());
    // No reflection asked: the page of reflections holds its titles alone.
    app().run([&] {
        for (forms::CheckBox* c : {&nv.CheckBox1, &nv.CheckBox2, &nv.CheckBox4}) c->setChecked(false);
        nv.RDigvalor.click();
        for (int i = 0; i < 8 && nv.PageControl1.activePageIndex() != 3; ++i) nv.BProximo->click();
    });
    espera();
    ASSERT_EQ(nv.PageControl1.activePageIndex(), 3) << ::testing::PrintToString(dialogs.texts());
    ASSERT_EQ(nv.Soutras.rowCount(), 1);
    ui::FormWindow* w = program.host().window(nv);
    ASSERT_NE(w, nullptr);
    auto* view = qobject_cast<QTableView*>(w->widgetFor(nv.Soutras));
    ASSERT_TRUE(view && view->isVisible());
    w->raise();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, 5000));
    const forms::KeyLines titulos = noArquivo(nv.Soutras);
    const auto intactos = [&](const char* depois) {
        EXPECT_EQ(nv.Soutras.rowCells(0), (std::vector<std::string>{"Data", "Descrição", "Valor", "Valor Pago"}))
            << depois;
        EXPECT_EQ(noArquivo(nv.Soutras), titulos) << depois;
        EXPECT_EQ(editorAberto(view), nullptr) << depois;
        EXPECT_FALSE(view->currentIndex().isValid()) << depois;
        EXPECT_TRUE(view->selectionModel()->selectedIndexes().empty()) << depois;
    };
    intactos("a página aberta");
    const auto clicaEm = [&](QWidget* onde, const QPoint& p) {
        maos.clica(onde, p);
        EXPECT_TRUE(maos.entregue(onde));
    };
    clicaEm(view->viewport(), view->visualRect(view->model()->index(0, 3)).center());
    maos.digita("77");
    EXPECT_TRUE(maos.entregue(view->viewport()));
    intactos("77 sobre \"Valor Pago\"");
    maos.tecla("Return");
    EXPECT_TRUE(maos.entregue(view->viewport()));
    intactos("77 e Enter");
    // Enter may have gone on to the window's step: back to the page.
    if (!nv.visible() || nv.PageControl1.activePageIndex() != 3) {
        for (forms::Form* f : app().windows())
            if (f != &nv && f->visible() && f->findComponent("BAnterior"))
                app().run([&] { f->findComponent("BAnterior")->click(); });
        app().run([&] {
            if (nv.PageControl1.activePageIndex() != 3) nv.BProximo->click();
        });
        espera();
        w = program.host().window(nv);
        ASSERT_NE(w, nullptr);
        view = qobject_cast<QTableView*>(w->widgetFor(nv.Soutras));
        ASSERT_EQ(nv.PageControl1.activePageIndex(), 3);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, 5000));
    }
    // "Gravar modificações" ticked, "Anterior" and "Próximo" clicked.
    QWidget* gravar = w->widgetFor(nv.Cgravar);
    ASSERT_NE(gravar, nullptr);
    clicaEm(gravar, QPoint(8, gravar->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return nv.Cgravar.checked(); }));
    clicaEm(view->viewport(), view->visualRect(view->model()->index(0, 3)).center());
    maos.digita("77");
    maos.tecla("Tab");
    EXPECT_TRUE(maos.entregue(view->viewport()));
    intactos("com \"Gravar modificações\"");
    QWidget* anterior = w->widgetFor(*nv.BAnterior);
    clicaEm(anterior, anterior->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return nv.PageControl1.activePageIndex() == 2; }));
    QWidget* proximo = w->widgetFor(*nv.BProximo);
    clicaEm(proximo, proximo->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return nv.PageControl1.activePageIndex() == 3; }))
        << ::testing::PrintToString(dialogs.texts());
    intactos("Anterior e Próximo");

    // The INSS withheld and the weekly card, emptied to their titles.
    TForm1_INSS& inss = Form1_INSS(app());
    TFHEsemanal& semanal = FHEsemanal(app());
    for (forms::StringGrid* g : {&inss.ST1, &semanal.ST1}) {
        SCOPED_TRACE(g->form().name() + "." + g->name());
        app().run([&] { g->setRowCount(g->declaredFixedRows()); });
        ui::FormWindow janela(g->form());
        forms::showPagesOf(*g);
        janela.show();
        espera();
        janela.raise();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela, 5000));
        auto* v = qobject_cast<QTableView*>(janela.widgetFor(*g));
        ASSERT_TRUE(v && v->isVisible());
        const forms::KeyLines antes = noArquivo(*g);
        for (int c = 0; c < g->colCount(); ++c) {
            const QRect celula = v->visualRect(v->model()->index(0, c));
            if (!v->viewport()->rect().contains(celula.center())) continue;
            clicaEm(v->viewport(), celula.center());
            maos.digita("7");
            maos.tecla("Delete");
            EXPECT_TRUE(maos.entregue(v->viewport()));
            EXPECT_EQ(noArquivo(*g), antes) << "título " << c;
            EXPECT_EQ(editorAberto(v), nullptr) << "título " << c;
            EXPECT_FALSE(v->currentIndex().isValid()) << "título " << c;
        }
    }
}
