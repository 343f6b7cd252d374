// On a real display (on_xvfb.sh), the keys land where a message sends the
// eye. A step refuses a cell of one of the longest grids (a punch of the
// time card of a two-year contract emptied, a month's rate of the
// unhealthy-work premium emptied, an hour of the daily totals that a file
// brought with a letter in it, the last day, out of sight): its message
// closed by a real Enter or a real click on its button, the value typed
// next with real keys fills the cell the message named, shown. After
// "Refazer", the same grids take real keys typed on their page into a cell
// that takes typing, never into a title or a column the program writes.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/dispositivos.h"
#include "gui/onscreen.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "subsystems/sample_case.h"
#include "ui/qt_dialogs.h"

using namespace calvora;

namespace {

class RecusaNaTelaReal : public ProgramaNaTela {
protected:
    RecusaNaTelaReal() : ProgramaNaTela("recusa_real") {}
    void SetUp() override
    {
        ProgramaNaTela::SetUp();
        // The messages in boxes of their own, each closed as it comes up
        // and the window system gives it the keys: by a real Enter, or a
        // real click on its button.
        plat::setDialogs(&caixas);
        QObject::connect(&fecha, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == fechada_ || !box->isVisible() || QApplication::activeWindow() != box) return;
            fechada_ = box;
            mensagens.push_back(box->text().toStdString());
            if (porClique) {
                QAbstractButton* b = box->buttons().front();
                const QPoint p = b->mapToGlobal(b->rect().center());
                maos.clica(p.x(), p.y());
            } else {
                maos.tecla("Return");
            }
        });
        fecha.start(20);
    }
    void TearDown() override
    {
        fecha.stop();
        ProgramaNaTela::TearDown();
    }

    ui::FormWindow* janela(const forms::Form& f) { return program.host().window(const_cast<forms::Form&>(f)); }
    QTableView* vista(const forms::StringGrid& g)
    {
        ui::FormWindow* w = janela(g.form());
        return w ? qobject_cast<QTableView*>(w->widgetFor(g)) : nullptr;
    }
    // The window in front, with the keys, as the window system gives them.
    void naFrente(const forms::Form& f)
    {
        ui::FormWindow* w = janela(f);
        ASSERT_NE(w, nullptr) << f.name();
        w->window()->raise();
        w->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->window(), 5000)) << f.name();
    }
    // A real click in the middle of a widget.
    void clica(QWidget* w)
    {
        const QPoint p = w->mapToGlobal(w->rect().center());
        maos.clica(p.x(), p.y());
    }
    void clicaNaCelula(QTableView* view, const QModelIndex& cell)
    {
        view->scrollTo(cell);
        QTest::qWait(20);
        const QPoint p = view->viewport()->mapToGlobal(view->visualRect(cell).center());
        maos.clica(p.x(), p.y());
        (void)QTest::qWaitFor([&] { return view->currentIndex() == cell && QApplication::focusWidget() == view; });
    }
    // The step's button pressed with a real click; the message it shows
    // closed as set; true once the grid has the keys on cell, shown.
    bool recusadaPeloPasso(const forms::Component& passo, QTableView* view, const QModelIndex& cell)
    {
        mensagens.clear();
        clica(janela(passo.form())->widgetFor(passo));
        return QTest::qWaitFor([&] {
            return mensagens.size() == 1 && !QApplication::activeModalWidget() &&
                   QApplication::focusWidget() == view && view->currentIndex() == cell && !editorAberto(view);
        });
    }
    // Real keys typed, then Enter: what the cell holds.
    std::string digitaEEntra(QTableView* view, const forms::StringGrid& g, const std::string& texto)
    {
        maos.digita(texto);
        (void)QTest::qWaitFor([&] { return editorAberto(view) != nullptr; });
        maos.tecla("Return");
        (void)QTest::qWaitFor([&] { return editorAberto(view) == nullptr; });
        QTest::qWait(20);
        return g.cell(view->currentIndex().column(), view->currentIndex().row());
    }
    // The walk of the sample case with these items and the overtime input
    // mode; emCadaLugar at each place of the chain before "&Próximo".
    void percorre(const std::vector<int>& verbas, const char* modo,
                  const std::function<void(forms::Form&, const std::string& lugar)>& emCadaLugar)
    {
        SampleCase caso;
        caso.finalizar = false;
        caso.abrirOpcoes = false;
        caso.verbas = verbas;
        caso.pressiona = [&](forms::Component& proximo) {
            forms::Form& w = proximo.form();
            // A failure ends the walk: the chain would stop on it again.
            if (HasFailure()) {
                app().run([&] { w.close(); });
                return;
            }
            if (w.name() == "F_HEs" && !dynamic_cast<forms::RadioButton&>(*w.findComponent(modo)).checked())
                app().run([&] { w.findComponent(modo)->click(); });
            emCadaLugar(w, lugar(w));
            app().run([&] { proximo.click(); });
        };
        buildSampleCase(app(), caso);
    }
    // "&Próximo" on the calculation in hand from the case window, as far
    // as the place named.
    void ate_(const std::string& onde)
    {
        for (int i = 0; i < 60; ++i) {
            forms::Form* w = nullptr;
            for (forms::Form* f : app().windows()) {
                if (!f->visible() || f->name() == "Form1") continue;
                forms::Component* p = f->findComponent("BProximo");
                if (p && p->visible() && p->enabled() && (!w || f->name() == "FormEV")) w = f;
            }
            ASSERT_NE(w, nullptr);
            if (lugar(*w) == onde) return;
            app().run([&] { w->findComponent("BProximo")->click(); });
        }
        FAIL() << onde << " não foi alcançado";
    }
    // "&Fechar" on the finalisation window, then "Refazer".
    void refaz()
    {
        app().run([&] { app().window("FFim").findComponent("BFechar")->click(); });
        app().run([&] { Form1(app()).SpeedButton6.click(); });
        ASSERT_TRUE(FormEV(app()).visible());
    }
    // The grid of the page shown has the keys as the page opens; real keys
    // typed, then Enter, go into the current cell, one that takes typing.
    void digitaAoAbrir(forms::StringGrid& g, const std::string& texto, const std::string& esperado)
    {
        QTableView* view = vista(g);
        ASSERT_NE(view, nullptr);
        ASSERT_NO_FATAL_FAILURE(naFrente(g.form()));
        if (QApplication::focusWidget() != view) {
            // Tab from the window's first field to the grid, as the user does.
            for (int i = 0; i < 12 && !QTest::qWaitFor([&] { return QApplication::focusWidget() == view; }, 300); ++i)
                maos.tecla("Tab");
        }
        ASSERT_EQ(QApplication::focusWidget(), view);
        const int col = g.col(), row = g.row();
        EXPECT_TRUE(g.takesTyping(col)) << g.name() << " col " << col;
        EXPECT_EQ(digitaEEntra(view, g, texto), esperado);
        EXPECT_EQ(g.cell(col, row), esperado);
    }

    static std::string lugar(const forms::Form& w)
    {
        std::string s = w.name();
        for (const forms::Component* c : w.components())
            if (const auto* pc = dynamic_cast<const forms::PageControl*>(c); pc && pc->visible() && !pc->parent())
                s += "/" + std::to_string(pc->activePageIndex());
        return s;
    }

    Dispositivos maos;
    ui::QtDialogs caixas;
    QTimer fecha;
    std::vector<std::string> mensagens;
    bool porClique = false;

private:
    QPointer<QMessageBox> fechada_;
};

}  // namespace

// The unhealthy-work premium's months and the time card of two years: a
// month's rate and a day's punch emptied with real keys, the step pressed
// with a real click, the message closed by a click on its button and by
// Enter, the value typed next fills the cell named. After "Refazer", "20"
// typed on the months goes into a rate.
TEST_F(RecusaNaTelaReal, ThePremiumsMonthsAndTheTimeCard)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    bool premio = false, cartao = false;
    percorre({7, 10}, "Rdvucp", [&](forms::Form& w, const std::string& onde) {
        if (onde == "Form_Insal/1") {
            premio = true;
            auto& ST1 = dynamic_cast<forms::StringGrid&>(*w.findComponent("ST1"));
            app().run([&] {
                for (int r = 1; r < ST1.rowCount(); ++r) ST1.setCell(2, r, "10");
            });
            QTableView* view = vista(ST1);
            ASSERT_NE(view, nullptr);
            ASSERT_NO_FATAL_FAILURE(naFrente(w));
            const int ultimo = ST1.rowCount() - 1;
            const QModelIndex taxa = view->model()->index(ultimo, 2);
            clicaNaCelula(view, taxa);
            maos.digita("1");
            maos.tecla("BackSpace");
            porClique = true;
            ASSERT_TRUE(recusadaPeloPasso(*w.findComponent("BProximo"), view, taxa))
                << ::testing::PrintToString(mensagens);
            porClique = false;
            EXPECT_NE(mensagens.front().find("Percentual de " + ST1.cell(0, ultimo)), std::string::npos)
                << mensagens.front();
            EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(taxa).center()));
            EXPECT_EQ(digitaEEntra(view, ST1, "20"), "20");
            EXPECT_EQ(ST1.cell(2, ultimo), "20");
        }
        if (onde == "F_CartM/6") {
            cartao = true;
            auto& S2T = dynamic_cast<forms::StringGrid&>(*w.findComponent("S2T"));
            int dia = -1;
            for (int r = 1; r < S2T.rowCount() && dia < 0; ++r)
                if (S2T.cell(0, r) == "15/03/2023") dia = r;
            ASSERT_GT(dia, 0);
            ASSERT_EQ(S2T.cell(3, dia), "12:00");
            QTableView* view = vista(S2T);
            ASSERT_NE(view, nullptr);
            ASSERT_NO_FATAL_FAILURE(naFrente(w));
            const QModelIndex saida = view->model()->index(dia, 3);
            clicaNaCelula(view, saida);
            maos.digita("1");
            maos.tecla("BackSpace");
            ASSERT_TRUE(recusadaPeloPasso(*w.findComponent("BProximo"), view, saida))
                << ::testing::PrintToString(mensagens);
            EXPECT_EQ(mensagens.front(), "digite o horário (1º T. Saída de 15/03/2023).");
            EXPECT_EQ(digitaEEntra(view, S2T, "1200"), "12:00");
            EXPECT_EQ(S2T.cell(3, dia), "12:00");
        }
    });
    EXPECT_TRUE(premio && cartao);
    ASSERT_TRUE(app().window("FFim").visible());

    ASSERT_NO_FATAL_FAILURE(refaz());
    ASSERT_NO_FATAL_FAILURE(ate_("Form_Insal/1"));
    ASSERT_NO_FATAL_FAILURE(digitaAoAbrir(componente<forms::StringGrid>(app(), "Form_Insal", "ST1"), "20", "20"));
}

// The daily totals of two years: an hour brought by a file with a letter,
// on the last day, out of sight, refused by "Próximo" pressed with a real
// click, its message closed by Enter: "0130" typed with real keys fills it,
// shown. After "Refazer", "0200" typed on the card goes into an hour.
TEST_F(RecusaNaTelaReal, TheDailyTotals)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    bool totais = false;
    percorre({10}, "Rdqtd", [&](forms::Form& w, const std::string& onde) {
        if (onde != "FTotDir/3") return;
        totais = true;
        auto& Shemd = dynamic_cast<forms::StringGrid&>(*w.findComponent("Shemd"));
        const int ultimo = Shemd.rowCount() - 1;
        app().run([&] { Shemd.setCell(2, ultimo, "1O:30"); });
        QTableView* view = vista(Shemd);
        ASSERT_NE(view, nullptr);
        ASSERT_NO_FATAL_FAILURE(naFrente(w));
        const QModelIndex hora = view->model()->index(ultimo, 2);
        ASSERT_TRUE(recusadaPeloPasso(*w.findComponent("BProximo"), view, hora))
            << ::testing::PrintToString(mensagens);
        EXPECT_NE(mensagens.front().find(Shemd.cell(0, ultimo)), std::string::npos) << mensagens.front();
        EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(hora).center()));
        EXPECT_EQ(digitaEEntra(view, Shemd, "0130"), "01:30");
        EXPECT_EQ(Shemd.cell(2, ultimo), "01:30");
    });
    EXPECT_TRUE(totais);
    ASSERT_TRUE(app().window("FFim").visible());

    ASSERT_NO_FATAL_FAILURE(refaz());
    ASSERT_NO_FATAL_FAILURE(ate_("FTotDir/3"));
    ASSERT_NO_FATAL_FAILURE(digitaAoAbrir(componente<forms::StringGrid>(app(), "FTotDir", "Shemd"), "0200", "02:00"));
}
