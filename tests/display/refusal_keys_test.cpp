// On a real display (on_xvfb.sh), the keys land where a message sends the
// eye. A step refuses a cell of one of the longest grids (a punch of the
// time card of a two-year contract emptied, a month's rate of the
// unhealthy-work premium emptied, an hour of the daily totals that a file
// brought with a letter in it, the last day, out of sight): its message
// closed by a real Enter or a real click on its button, the value typed
// next with real keys fills the cell the message named, shown. So also
// when the step is pressed by its Alt letter or by Enter with the refused
// cell's editor open (the weekly card's tolerance period without its end),
// and when the grid was scrolled away from the refused cell (the time card
// of five years at its last days, a punch of its first day emptied). After
// "Refazer", the same grids take real keys typed on their page into a cell
// that takes typing, never into a title or a column the program writes.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/dispositivos.h"
#include "gui/onscreen.h"
#include "overtime/overtime.h"
#include "overtime/weekly.h"
#include "premiums/case_walk.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "subsystems/sample_case.h"
#include "timecards/cartm.h"
#include "ui/grid_view.h"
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
            if (comAMensagem) comAMensagem();
            if (porClique) {
                QAbstractButton* b = box->buttons().front();
                maos.clica(b);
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
        maos.clica(w);
    }
    void clicaNaCelula(QTableView* view, const QModelIndex& cell)
    {
        view->scrollTo(cell);
        assenta();
        maos.clica(view->viewport(), view->visualRect(cell).center());
        (void)QTest::qWaitFor([&] { return view->currentIndex() == cell && QApplication::focusWidget() == view; });
    }
    // The step's button pressed with a real click; the message it shows
    // closed as set; true once the grid has the keys on cell, shown.
    bool recusadaPeloPasso(const forms::Component& passo, QTableView* view, const QModelIndex& cell)
    {
        return recusadaPor([&] { clica(janela(passo.form())->widgetFor(passo)); }, view, cell);
    }
    // The same, the step pressed by gesto.
    bool recusadaPor(const std::function<void()>& gesto, QTableView* view, const QModelIndex& cell)
    {
        mensagens.clear();
        gesto();
        return QTest::qWaitFor([&] {
            return mensagens.size() == 1 && !QApplication::activeModalWidget() &&
                   QApplication::focusWidget() == view && view->currentIndex() == cell && !editorAberto(view) &&
                   maos.temOFoco(view);
        });
    }
    // Whether the cell is shown whole beside the grid's titles.
    static bool aVista(QTableView* view, const QModelIndex& cell)
    {
        return ui::cellsAreaOf(view).contains(view->visualRect(cell));
    }
    // The scroll bar's handle dragged by a real hand to the bar's end.
    void arrastaAoFim(QScrollBar* barra)
    {
        (void)maos.pontoNaTela(barra, {});
        const QPoint de = pegaDaBarra(barra);
        maos.arrasta(de.x(), de.y(), de.x(), barra->mapToGlobal(QPoint(0, barra->height() + 40)).y());
    }
    // Real keys typed, then Enter: what the cell holds.
    std::string digitaEEntra(QTableView* view, const forms::StringGrid& g, const std::string& texto)
    {
        maos.digita(texto);
        (void)QTest::qWaitFor([&] { return editorAberto(view) != nullptr; });
        maos.tecla("Return");
        (void)QTest::qWaitFor([&] { return editorAberto(view) == nullptr; });
        EXPECT_TRUE(maos.entregue(view->viewport()));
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
    // What is looked at while a message is up, before it is closed.
    std::function<void()> comAMensagem;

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

// The weekly card's tolerance periods: a new row with its schedule typed
// with real keys, "Data Inicial" typed and Tab (the editor of "Data Final"
// opens on the blank date); "Próximo" pressed by its Alt letter, and by
// Enter (the first Enter leaves the cell, the next one is the window's
// default button): the message names "Data Final", and the date typed next
// with real keys goes into that cell.
TEST_F(RecusaNaTelaReal, TheToleranceEndLeftOpenAndTheStepPressedByItsLetterOrByEnter)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    caso::abre(app(), {"01/01/2022", "31/12/2023", false, "30", "Último Salário", "01/01/2015"});
    caso::salarios(app(), [](int) { return "2.000,00"; });
    caso::termina(app(), {10});
    TFHEsemanal& s = FHEsemanal(app());
    app().run([&] {
        F_HEs(app()).Rcart44.click();
        F_HEs(app()).BProximo->click();
        for (int i = 0; i < 8 && s.PageControl2.activePageIndex() < 4; ++i) s.BProximo->click();
        if (!s.C5minutos.checked()) s.C5minutos.click();
    });
    espera();
    ASSERT_TRUE(s.visible());
    ASSERT_EQ(s.PageControl1.activePageIndex(), 0);
    ASSERT_EQ(s.PageControl2.activePageIndex(), 4) << ::testing::PrintToString(dialogs.texts());
    forms::StringGrid& g = s.S5minutos;
    QTableView* view = vista(g);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(naFrente(s));
    const int linhas = g.rowCount();
    clica(janela(s)->widgetFor(s.Button15));  // "Inserir Linha"
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.rowCount() == linhas + 1; }));
    const int row = linhas;
    // The schedule.
    clicaNaCelula(view, view->model()->index(row, 2));
    for (const char* hora : {"0800", "1200", "1300"}) {
        maos.digita(hora);
        maos.tecla("Tab");
    }
    maos.digita("1700");
    maos.tecla("Return");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editorAberto(view) && g.cell(5, row) == "17:00"; }))
        << ::testing::PrintToString(g.rowCells(row));
    const QModelIndex fim = view->model()->index(row, 1);
    const std::pair<const char*, std::function<void()>> gestos[] = {
        {"Alt+P", [&] { maos.teclaCom("Alt_L", "p"); }},
        {"Enter, Enter",
         [&] {
             maos.tecla("Return");
             (void)QTest::qWaitFor([&] { return !editorAberto(view); });
             maos.tecla("Return");
         }},
    };
    for (const auto& [nome, gesto] : gestos) {
        SCOPED_TRACE(nome);
        app().run([&] {
            g.setCell(0, row, "");
            g.setCell(1, row, "");
        });
        // A hand's pace: the click on the cell clicked a moment ago is not
        // taken for a double click (which opens its editor).
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        clicaNaCelula(view, view->model()->index(row, 0));
        maos.digita("01012022");
        maos.tecla("Tab");
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const auto* d = qobject_cast<const ui::GridDelegate*>(view->itemDelegate());
            return d->editedCell() == fim;
        }));
        ASSERT_EQ(g.cell(0, row), "01/01/2022");
        ASSERT_TRUE(recusadaPor(gesto, view, fim)) << ::testing::PrintToString(mensagens);
        EXPECT_EQ(mensagens.front().rfind("digite a data (Data Final", 0), 0u) << mensagens.front();
        EXPECT_TRUE(aVista(view, fim));
        maos.digita("31122023");
        maos.tecla("Tab");
        EXPECT_TRUE(QTest::qWaitFor([&] { return g.cell(1, row) == "31/12/2023"; })) << g.cell(1, row);
        maos.tecla("Escape");
        (void)QTest::qWaitFor([&] { return !editorAberto(view); });
    }
}

// The time card of five years on its marks: a punch of the first day
// emptied with a real Delete, the grid's handle dragged to its last days,
// "Próximo" clicked: behind its message and once it is closed the emptied
// punch is in view beside the titles, current and with the keys, and
// "1200" typed fills it.
TEST_F(RecusaNaTelaReal, TheTimeCardOfYearsScrolledAwayFromTheRefusedPunch)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    caso::abre(app(), {"01/01/2019", "31/12/2023", false, "30", "Último Salário", "01/01/2015", "01/06/2024", false,
                       false, ""});
    caso::salarios(app(), [](int) { return "2.000,00"; });
    caso::termina(app(), {10});
    TF_CartM& c = caso::ateAsMarcas(app());
    app().run([&] {
        const char* marcas[] = {"08:00", "12:00", "13:00", "17:00"};
        for (int k = 0; k < 4; ++k) c.S2T.setCell(2 + k, 1, marcas[k]);
    });
    espera();
    ASSERT_EQ(c.PageControl1.activePageIndex(), 6) << ::testing::PrintToString(dialogs.texts());
    ASSERT_GT(c.S2T.rowCount(), 1800);
    QTableView* view = vista(c.S2T);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(naFrente(c));
    const QModelIndex saida = view->model()->index(1, 3);
    clicaNaCelula(view, saida);
    maos.tecla("Delete");
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.S2T.cell(3, 1).empty(); }));
    QScrollBar* barra = view->verticalScrollBar();
    arrastaAoFim(barra);
    ASSERT_TRUE(QTest::qWaitFor([&] { return barra->value() == barra->maximum(); })) << barra->value();
    ASSERT_FALSE(aVista(view, saida));
    // Behind the message, the grid already shows the punch it names.
    bool atras = false;
    comAMensagem = [&] { atras = aVista(view, saida); };
    ASSERT_TRUE(recusadaPeloPasso(*c.BProximo, view, saida)) << ::testing::PrintToString(mensagens);
    comAMensagem = nullptr;
    EXPECT_TRUE(atras);
    EXPECT_EQ(mensagens.front(), "digite o horário (1º T. Saída de " + c.S2T.cell(0, 1) + ").");
    EXPECT_TRUE(aVista(view, saida)) << barra->value();
    EXPECT_TRUE(view->selectionModel()->isSelected(saida));
    EXPECT_EQ(digitaEEntra(view, c.S2T, "1200"), "12:00");
    EXPECT_EQ(c.S2T.cell(3, 1), "12:00");
}

// A slip typed with real keys into a cell of the salary history, the
// overtime's and the night premium's "Divisor mensal" and the INSS withheld,
// its editor left open and the grid turned away from it by the wheel, then
// the step pressed by a real click, by Alt+P, or the window closed by its
// title bar's shortcut (Alt+F4): the message names the cell and quotes the
// slip; behind it and after it the cell is in view beside the titles, its
// editor with the keys and the slip selected, so that the value typed next
// with real keys replaces it.
TEST_F(RecusaNaTelaReal, ASlipLeftOpenInACellScrolledAwayIsShownWithItsMessage)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    const std::set<std::string> grades = {"FormEV.ST1", "F_HEs.Sdm", "FADnoturno.Sdm", "Form1_INSS.ST1"};
    std::set<std::string> vistas;
    int vez = 0;
    const auto confere = [&](forms::Form& w) {
        for (forms::Component* c : w.components()) {
            auto* g = dynamic_cast<forms::StringGrid*>(c);
            if (!g || !grades.count(w.name() + "." + g->name()) || vistas.count(w.name() + "." + g->name()) ||
                !alcancavel(*g) || g->rowCount() < g->declaredFixedRows() + 2)
                continue;
            SCOPED_TRACE(w.name() + "." + g->name());
            QTableView* view = vista(*g);
            ASSERT_NE(view, nullptr);
            ASSERT_NO_FATAL_FAILURE(naFrente(w));
            int col = -1;
            for (int k = g->fixedCols(); k < g->colCount() && col < 0; ++k)
                if (g->takesTyping(k) && recusado(*g, k, g->rowCount() - 1, "22O")) col = k;
            ASSERT_GE(col, 0);
            const int row = g->rowCount() - 1;
            const ParaDigitar p = paraDigitar(*janela(w), *g, view, col, row);
            ASSERT_FALSE(p.v1.empty());
            const QModelIndex celula = view->model()->index(row, col);
            const std::string antes = g->cell(col, row);
            // Each place its gesture: a click on "Próximo", Alt+P, the
            // title bar's close.
            const int gesto = vez++ % 3;
            clicaNaCelula(view, celula);
            maos.digita("22O");
            ASSERT_TRUE(QTest::qWaitFor([&] { return editorAberto(view) && noEditor(editorAberto(view)).size() >= 3; }));
            ui::CellEditor* e = editorAberto(view);
            const std::string digitado = noEditor(e);
            // Turned away by the wheel, the editor still open.
            const QPoint meio = maos.pontoNaTela(view->viewport(), view->viewport()->rect().center());
            maos.roda(meio.x(), meio.y(), -(row + 5));
            if (view->verticalScrollBar()->maximum() > 0)
                ASSERT_TRUE(QTest::qWaitFor([&] { return view->verticalScrollBar()->value() == 0; }));
            ASSERT_EQ(editorAberto(view), e);
            bool atras = false;
            comAMensagem = [&] { atras = aVista(view, celula); };
            mensagens.clear();
            switch (gesto) {
            case 0: clica(janela(w)->widgetFor(*w.findComponent("BProximo"))); break;
            case 1: maos.teclaCom("Alt_L", "p"); break;
            default: maos.teclaCom("Alt_L", "F4"); break;
            }
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return mensagens.size() == 1 && !QApplication::activeModalWidget() && QApplication::focusWidget() == e &&
                       maos.temOFoco(e);
            })) << ::testing::PrintToString(mensagens);
            comAMensagem = nullptr;
            EXPECT_NE(mensagens.front().find("'" + digitado + "'"), std::string::npos) << mensagens.front();
            EXPECT_NE(mensagens.front().find(forms::whereInGrid(*g, col, row)), std::string::npos) << mensagens.front();
            EXPECT_TRUE(atras) << "atrás da mensagem, a célula fora de vista";
            EXPECT_TRUE(aVista(view, celula));
            EXPECT_EQ(view->currentIndex(), celula);
            EXPECT_EQ(e->selectedText(), e->text());
            EXPECT_TRUE(w.visible());
            EXPECT_EQ(g->cell(col, row), antes);
            maos.digita(p.v1);
            maos.tecla("Return");
            EXPECT_TRUE(QTest::qWaitFor([&] { return !editorAberto(view) && g->cell(col, row) == guardado(*g, col, p.v1); }))
                << g->cell(col, row);
            vistas.insert(w.name() + "." + g->name());
        }
    };
    SampleCase caso;
    caso.finalizar = false;
    caso.abrirOpcoes = false;
    caso.verbas = {10, 11, 25};
    caso.emCadaPagina = [&] {
        if (!HasFailure()) confere(FormEV(app()));
    };
    caso.pressiona = [&](forms::Component& proximo) {
        forms::Form& w = proximo.form();
        if (HasFailure()) {
            app().run([&] { w.close(); });
            return;
        }
        if (w.name() == "F_HEs" && !F_HEs(app()).Rdvm.checked()) app().run([&] { F_HEs(app()).Rdvm.click(); });
        confere(w);
        app().run([&] { proximo.click(); });
    };
    buildSampleCase(app(), caso);
    EXPECT_EQ(vistas, grades);
}
