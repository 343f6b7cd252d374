// The titles of the longest grids stay in view on a real display (see
// clicks_test.cpp), the grids scrolled as a hand scrolls them: the wheel
// turned, the scroll bar's handle dragged, Page Down pressed. The screen at
// the top of the grid then shows the titles as it showed them unscrolled,
// pixel for pixel; a real click on a column's title sends the keys to that
// column in the first row shown below the titles, and a value typed then
// goes into that cell. The time card's marks and the salary history of a
// five-year contract, the INSS withheld and the weekly card of as long.
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/date.h"
#include "display/dispositivos.h"
#include "gui/onscreen.h"
#include "overtime/overtime.h"
#include "overtime/weekly.h"
#include "premiums/case_walk.h"
#include "shell/caseform.h"
#include "taxes/inss.h"
#include "timecards/cartm.h"

using namespace calvora;

namespace {

// What the screen shows in a rectangle of global coordinates, once what was
// sent has been drawn.
QImage naTela(const QRect& r)
{
    QTest::qWait(60);
    return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
}

class TitulosNaTelaReal : public ProgramaNaTela {
protected:
    TitulosNaTelaReal() : ProgramaNaTela("titulos_tela_real") {}
    Dispositivos maos;

    // The grid scrolled by hand three ways, the titles looked at after
    // each; then a click on the title of column col and a value typed.
    void conferir(ui::FormWindow& w, forms::StringGrid& g, int col)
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
        const QRect titulos(view->viewport()->mapToGlobal(QPoint(0, 0)), QSize(view->viewport()->width(), altura));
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
                 QStyleOptionSlider o;
                 o.initFrom(barra);
                 o.orientation = Qt::Vertical;
                 o.minimum = barra->minimum();
                 o.maximum = barra->maximum();
                 o.sliderPosition = o.sliderValue = barra->value();
                 o.singleStep = barra->singleStep();
                 o.pageStep = barra->pageStep();
                 o.subControls = QStyle::SC_All;
                 const QRect pega =
                     barra->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, barra);
                 const QPoint de = barra->mapToGlobal(pega.center());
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
        const QPoint titulo = view->viewport()->mapToGlobal(view->visualRect(view->model()->index(0, col)).center());
        ASSERT_LT(titulo.y() - titulos.y(), altura);
        maos.clica(titulo.x(), titulo.y());
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->currentIndex() == alvo && QApplication::focusWidget() == view; }))
            << view->currentIndex().row() << "," << view->currentIndex().column() << " e não " << linha << "," << col;
        maos.digita(p.v1);
        ASSERT_TRUE(QTest::qWaitFor([&] { const ui::CellEditor* e = editorAberto(view); return e && noEditor(e) == p.v1; }));
        maos.tecla("Return");
        ASSERT_TRUE(QTest::qWaitFor([&] { return editorAberto(view) == nullptr; }));
        QTest::qWait(20);
        EXPECT_EQ(g.cell(col, linha), guardado(g, col, p.v1));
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
        conferir(*caso, ev.ST1, 1);
    }
    // Its time card, two pairs of marks a day, on the card's page.
    caso::termina(app(), {10});
    TF_CartM& c = F_CartM(app());
    app().run([&] {
        F_HEs(app()).Rdvucp.click();
        F_HEs(app()).BProximo->click();
        for (int pagina = 0; pagina < 6; ++pagina) {
            if (pagina == 2) c.REIFS.setChecked(true);
            c.BProximo->click();
        }
    });
    espera();
    ASSERT_EQ(c.PageControl1.activePageIndex(), 6) << ::testing::PrintToString(dialogs.texts());
    ASSERT_GT(c.S2T.rowCount(), 1800);
    {
        SCOPED_TRACE("F_CartM.S2T");
        conferir(*program.host().window(c), c.S2T, 2);
    }
}
