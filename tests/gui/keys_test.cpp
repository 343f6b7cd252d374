// The program on screen as a keyboard user meets it: the window a command
// or a step opens takes the keys, Enter presses the step's button and Alt
// opens the menus; a question or a file dialog comes up over the window it
// is about; a window opens at the size of its content, over the main
// window; a value typed into a grid is never dropped without a word, and
// the highlighted cell is the grid's current cell.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "forms/typedcheck.h"
#include "overtime/overtime.h"
#include "onscreen.h"
#include "premiums/case_walk.h"
#include "premiums/premiumwindows.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "ui/form_window.h"
#include "ui/top_window.h"
#include "ui/grid_model.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_host.h"
#include "ui/qt_platform.h"

using namespace calvora;

namespace {

class TeclasNaTela : public ProgramaNaTela {
protected:
    TeclasNaTela() : ProgramaNaTela("teclas") {}
    ui::FormWindow* janela(forms::Form& f)
    {
        espera();
        return program.host().window(f);
    }
    QWidget* teclas() const { return QApplication::focusWidget(); }
    // Every column with a kind of every grid the user types into, of every
    // window not on screen yet, shown in a window of its own on its grid's
    // page: faz gets the column and the grid's first data row (a row below
    // it there too), named "window.grid[column]".
    void cadaColunaDigitada(
        const std::function<void(ui::FormWindow&, forms::StringGrid&, QTableView*, int col, int row,
                                 const std::string& onde)>& faz)
    {
        for (forms::Form* form : app().windows()) {
            if (program.host().window(*form)) continue;  // a window of the program's own, in use
            std::vector<forms::StringGrid*> grades;
            for (forms::Component* c : form->components())
                if (auto* g = dynamic_cast<forms::StringGrid*>(c); g && g->editing) grades.push_back(g);
            if (grades.empty()) continue;
            ui::FormWindow w(*form);
            w.show();
            espera();
            for (forms::StringGrid* g : grades) {
                forms::showPagesOf(*g);  // the page that holds it, as a step turns to it
                espera();
                auto* view = qobject_cast<QTableView*>(w.widgetFor(*g));
                if (!view || !view->isVisibleTo(&w)) continue;
                if (g->rowCount() < g->fixedRows() + 2) g->setRowCount(g->fixedRows() + 2);
                const int row = g->fixedRows();
                for (int col = g->fixedCols(); col < g->colCount(); ++col) {
                    const QModelIndex cell = view->model()->index(row, col);
                    if (!g->columnKind(col) || !(view->model()->flags(cell) & Qt::ItemIsEditable)) continue;
                    const std::string onde = form->name() + "." + g->name() + "[" + std::to_string(col) + "]";
                    SCOPED_TRACE(onde);
                    faz(w, *g, view, col, row, onde);
                }
            }
        }
    }
    // "Novo": the case window on its first page.
    TFormEV& novo()
    {
        app().run([&] { Form1(app()).SpeedButton1.click(); });
        return FormEV(app());
    }
};

// The cell editor a grid view has open, or nullptr.
QLineEdit* editorDe(QTableView* view)
{
    for (QLineEdit* e : view->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}

// The step's refusal of a text in a grid's cell ("" when it takes it).
std::string recusaDe(const forms::StringGrid& g, int col, int row, const std::string& text)
{
    try {
        forms::checkCell(g, col, row, text);
    } catch (const core::TypedValueError& e) {
        return e.what();
    }
    return "";
}

// Opens the cell's editor as a user does, by typing into the cell.
QLineEdit* digitaNaCelula(QTableView* view, int row, int col, const QString& texto)
{
    const QModelIndex cell = view->model()->index(row, col);
    view->setFocus();
    view->setCurrentIndex(cell);
    view->edit(cell);
    QLineEdit* e = editorDe(view);
    if (!e) return nullptr;
    e->selectAll();
    if (texto.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, texto);
    return e;
}

// The window lies on the screen, frame and all, and shows every column of
// the grid unless it takes the screen's width.
void mostraAsColunas(ui::FormWindow* w, QTableView* tabela)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui::windowSettled(w->window()); }));
    ASSERT_TRUE(assenta());
    const QRect tela = w->window()->screen()->availableGeometry();
    const QRect naTela = w->window()->frameGeometry();
    EXPECT_TRUE(tela.contains(naTela)) << naTela.x() << "," << naTela.y() << " " << naTela.width() << "x"
                                       << naTela.height();
    if (naTela.width() < tela.width() - 20) EXPECT_EQ(tabela->horizontalScrollBar()->maximum(), 0) << naTela.width();
}

}  // namespace

TEST_F(TeclasNaTela, TheWindowThatOpensTakesTheKeysAndEnterPressesTheStep)
{
    TFormEV& ev = novo();
    ui::FormWindow* w = janela(ev);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(QApplication::activeWindow(), w->window());
    ASSERT_EQ(teclas(), w->widgetFor(ev.Edit_ProcN));  // "Proc. Nº:"
    QTest::keyClicks(teclas(), "0001234-56.2024");
    EXPECT_EQ(ev.Edit_ProcN.text(), "0001234-56.2024");

    // Enter in a field presses "Próximo"; the page it turns to takes the keys.
    QTest::keyClick(teclas(), Qt::Key_Return);
    espera();
    EXPECT_EQ(ev.PageControl1.activePageIndex(), 1);
    ASSERT_NE(teclas(), nullptr);
    EXPECT_TRUE(w->widgetFor(*ev.PageControl1.pages()[1])->isAncestorOf(teclas()));
    EXPECT_TRUE(qobject_cast<QLineEdit*>(teclas()) || qobject_cast<QComboBox*>(teclas()));
    EXPECT_EQ(teclas(), w->firstField(w->widgetFor(*ev.PageControl1.pages()[1])));
    QTest::keyClicks(teclas(), "01032022");
    EXPECT_EQ(ev.dtadmissao.text(), "01032022");  // repaired to a date when left
}

TEST_F(TeclasNaTela, AClaimWindowTheChainOpensTakesTheKeys)
{
    caso::semJustaCausa(app(), {7});
    TJanelaDePremio& premio = Form_Insal(app());
    ASSERT_TRUE(premio.visible());
    ui::FormWindow* pw = janela(premio);
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(QApplication::activeWindow(), pw->window());
    ASSERT_NE(teclas(), nullptr);
    EXPECT_EQ(teclas()->window(), pw->window());
    EXPECT_EQ(teclas(), pw->firstField(pw));
}

// "Próximo" clicked on the case window's last page and on the claim window
// it opens: each window the chain opens (the 13th salary's list, then the
// vacations') takes the keys in its grid, and Tab reaches its buttons.
TEST_F(TeclasNaTela, TheClaimWindowAClickOnProximoOpensTakesTheKeys)
{
    caso::abre(app(), {"01/03/2021", "30/09/2023", true, "36"});
    TFormEV& ev = FormEV(app());
    app().run([&] {
        ev.BProximo.click();  // -> the claimed items
        ev.Chverbas.setChecked(0, true);
        ev.Chverbas.setChecked(1, true);
        ev.Chverbas.setChecked(2, true);
        ev.BProximo.click();  // -> the rest days
    });
    forms::Component* proximo = &ev.BProximo;
    for (const char* nome : {"Form_DecTerc", "Form_Ferias"}) {
        SCOPED_TRACE(nome);
        ui::FormWindow* antes = janela(proximo->form());
        ASSERT_NE(antes, nullptr);
        QTest::mouseClick(antes->widgetFor(*proximo), Qt::LeftButton);
        forms::Form& claim = app().window(nome);
        ASSERT_TRUE(claim.visible());
        ui::FormWindow* w = janela(claim);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(QApplication::activeWindow(), w->window());
        ASSERT_NE(teclas(), nullptr);
        EXPECT_EQ(teclas()->window(), w->window());
        EXPECT_EQ(teclas(), w->firstField(w));
        proximo = claim.findComponent("BProximo");
        ASSERT_NE(proximo, nullptr);
        // Tab from the grid reaches "Próximo".
        QWidget* botao = w->widgetFor(*proximo);
        bool alcanca = false;
        for (QWidget* x = teclas()->nextInFocusChain(); x && x != teclas() && !alcanca; x = x->nextInFocusChain())
            alcanca = x == botao;
        EXPECT_TRUE(alcanca);
    }
}

// A claim window's "Fechar" ends the calculation behind a progress window
// that comes and goes at once: the keys go back to the main window, whose
// menus open by Alt, not to nowhere.
TEST_F(TeclasNaTela, ClosingTheCalculationGivesTheKeysBackToTheMainWindow)
{
    caso::semJustaCausa(app(), {7});
    TJanelaDePremio& premio = Form_Insal(app());
    ASSERT_NE(janela(premio), nullptr);
    app().run([&] { premio.BFechar->click(); });
    espera();
    EXPECT_FALSE(premio.visible());
    EXPECT_EQ(QApplication::activeWindow(), program.mainWindow());
}

TEST_F(TeclasNaTela, TheMenusHaveAltAccelerators)
{
    QMenuBar* bar = program.mainWindow()->menuBar();
    // Each menu and each item has a letter of its own among its siblings.
    const auto letras = [](const QList<QAction*>& acoes) {
        std::set<QChar> vistas;
        for (QAction* a : acoes) {
            if (a->isSeparator()) continue;
            const QString t = a->text();
            const int amp = t.indexOf(QLatin1Char('&'));
            EXPECT_GE(amp, 0) << t.toStdString();
            if (amp >= 0) EXPECT_TRUE(vistas.insert(t[amp + 1].toLower()).second) << t.toStdString();
        }
    };
    letras(bar->actions());
    for (QAction* a : bar->actions()) letras(a->menu()->actions());
    EXPECT_EQ(bar->actions().front()->text(), QStringLiteral("&Arquivos"));
    EXPECT_EQ(bar->actions()[2]->text(), QStringLiteral("A&juda"));
}

TEST_F(TeclasNaTela, AQuestionAndAFileDialogComeUpOverTheWindowTheyAreAbout)
{
    novo();
    ui::FormWindow* caso = janela(FormEV(app()));
    ASSERT_NE(caso, nullptr);
    QWidget* topo = caso->window();
    ASSERT_TRUE(topo->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The user clicked the main window, which the case window stays above.
    QTest::mouseClick(program.mainWindow(), Qt::LeftButton, {}, program.mainWindow()->rect().center());
    program.mainWindow()->activateWindow();
    espera();
    ASSERT_EQ(QApplication::activeWindow(), program.mainWindow());

    QWidget* pai = nullptr;
    bool acima = false;
    // Answers the dialog that comes up, once it is up, noting its parent.
    const auto responde = [&] {
        QTimer::singleShot(0, [&] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d) return;
            pai = d->parentWidget();
            acima = d->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            if (auto* box = qobject_cast<QMessageBox*>(d))
                box->buttons().back()->click();
            else
                static_cast<QDialog*>(d)->reject();
        });
    };
    ui::QtDialogs perguntas;
    plat::MessageDialog d;
    d.caption = "Confirmação";
    d.text = "Deseja primeiro salvar o cálculo realizado?";
    d.type = plat::MsgType::Confirmation;
    d.buttons = {{plat::mrYes, "&Sim"}, {plat::mrNo, "&Não"}};
    responde();
    EXPECT_EQ(perguntas.show(d), plat::mrNo);
    EXPECT_EQ(pai, topo);
    EXPECT_TRUE(acima);

    pai = nullptr;
    acima = false;
    ui::QtFileDialogs arquivos;
    plat::FileDialogOptions o;
    o.filter = "Calvora (*.pre)|*.pre";
    o.initialDir = folder.root.string();
    responde();
    EXPECT_FALSE(arquivos.save(o));
    EXPECT_EQ(pai, topo);
    EXPECT_TRUE(acima);
}

TEST_F(TeclasNaTela, AWindowOpensShowingItsColumnsOverTheMainWindow)
{
    app().run([&] { Form1(app()).Incidencias1.click(); });
    forms::Form& finc = app().window("Finc");
    ui::FormWindow* w = janela(finc);
    ASSERT_NE(w, nullptr);
    auto* tabela = qobject_cast<QTableView*>(w->widgetFor("Sinc"));
    ASSERT_NE(tabela, nullptr);
    const QRect tela = w->window()->screen()->availableGeometry();
    const QRect janelaNaTela = w->window()->frameGeometry();
    EXPECT_TRUE(tela.contains(janelaNaTela)) << janelaNaTela.x() << "," << janelaNaTela.y() << " "
                                             << janelaNaTela.width() << "x" << janelaNaTela.height();
    // Every flag column shows, when the screen has the room; else the window
    // takes the screen's width.
    int colunas = 0;
    for (int c = 0; c < tabela->model()->columnCount(); ++c) colunas += tabela->columnWidth(c);
    if (colunas + 80 < tela.width())
        EXPECT_EQ(tabela->horizontalScrollBar()->maximum(), 0) << colunas;
    else
        EXPECT_GE(janelaNaTela.width(), tela.width() - 20);
    // As many rows as the screen has room for.
    EXPECT_GT(tabela->height(), tela.height() / 2);
    // Over the main window, as far as the screen lets it.
    const QPoint centro = program.mainWindow()->frameGeometry().center();
    if (janelaNaTela.width() < tela.width() - 20) EXPECT_NEAR(janelaNaTela.center().x(), centro.x(), 20);
    if (janelaNaTela.height() < tela.height() - 20) EXPECT_NEAR(janelaNaTela.center().y(), centro.y(), 20);
}

TEST_F(TeclasNaTela, ATypedValueIsNeverDroppedWithoutAWord)
{
    caso::semJustaCausa(app(), {7});
    TJanelaDePremio& premio = Form_Insal(app());
    ASSERT_TRUE(premio.visible());
    app().run([&] { premio.BProximo->click(); });  // -> the months: base, rate, paid value
    ui::FormWindow* w = janela(premio);
    auto* view = qobject_cast<QTableView*>(w->widgetFor(premio.ST1));
    ASSERT_TRUE(view && view->isVisible());
    ASSERT_NE(view, nullptr);
    forms::StringGrid& g = premio.ST1;
    const std::string taxa = g.cell(2, 1);
    const auto refusalOf = [&](int col, int row, const std::string& text) {
        try {
            forms::checkCell(g, col, row, text);
        } catch (const core::TypedValueError& e) {
            return std::string(e.what());
        }
        return std::string("(aceito)");
    };

    // "150" as the premium's rate: refused at once with the step's message,
    // the text kept in the editor for correction.
    dialogs.shown.clear();
    QLineEdit* e = digitaNaCelula(view, 1, 2, "150");
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e, Qt::Key_Tab);
    espera();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown.back().text, refusalOf(2, 1, "150"));
    EXPECT_NE(dialogs.shown.back().text.find(g.cell(0, 1)), std::string::npos);  // the month
    EXPECT_EQ(editorDe(view), e);
    EXPECT_EQ(e->text(), QStringLiteral("150"));
    EXPECT_EQ(g.cell(2, 1), taxa);
    // Corrected, it goes in.
    e->selectAll();
    QTest::keyClicks(e, "20");
    QTest::keyClick(e, Qt::Key_Tab);
    espera();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(core::RP(g.cell(2, 1)), 20);

    // "1.00,00" left by a click on another field (the salary source) is
    // refused at once as well, by name; the source's list does not open and
    // the cell keeps what it held.
    e = digitaNaCelula(view, 2, 2, "1.00,00");
    ASSERT_NE(e, nullptr);
    const std::string segunda = g.cell(2, 2);
    dialogs.shown.clear();
    QTest::mouseClick(w->widgetFor(premio.fonte), Qt::LeftButton);
    espera();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown.back().text, refusalOf(2, 2, "1.00,00"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(editorDe(view), e);
    EXPECT_EQ(teclas(), e);
    EXPECT_EQ(e->selectedText(), QStringLiteral("1.00,00"));
    EXPECT_EQ(g.cell(2, 2), segunda);
    QTest::keyClick(e, Qt::Key_Escape);
    espera();

    // A click on the grid's scroll bar leaves no cell: the editor keeps its
    // text and the keys, and the text reaches the cell when it is left.
    e = digitaNaCelula(view, 5, 2, "25");
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(view->verticalScrollBar()->isVisible());
    QTest::mouseClick(view->verticalScrollBar(), Qt::LeftButton, {},
                      QPoint(view->verticalScrollBar()->width() / 2, view->verticalScrollBar()->height() / 2));
    espera();
    ASSERT_EQ(editorDe(view), e);
    EXPECT_EQ(teclas(), e);
    EXPECT_EQ(e->text(), QStringLiteral("25"));
    w->widgetFor(premio.fonte)->setFocus();
    espera();
    EXPECT_EQ(core::RP(g.cell(2, 5)), 25);

    // An emptied paid value is an empty value, 0,00 to its kind: the 100,00
    // typed before does not come back.
    e = digitaNaCelula(view, 3, 3, "100,00");
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e, Qt::Key_Return);
    espera();
    EXPECT_EQ(core::RP(g.cell(3, 3)), 100);
    e = digitaNaCelula(view, 3, 3, "");
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e, Qt::Key_Return);
    espera();
    EXPECT_EQ(core::readNumber(*g.columnKind(3), g.cell(3, 3)), 0);

    // Delete clears the selected cell.
    e = digitaNaCelula(view, 4, 3, "50,00");
    QTest::keyClick(e, Qt::Key_Return);
    espera();
    ASSERT_EQ(core::RP(g.cell(3, 4)), 50);
    view->setCurrentIndex(view->model()->index(4, 3));
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(core::readNumber(*g.columnKind(3), g.cell(3, 4)), 0);
}

// An amount typed into the salary history is shown as money as soon as its
// cell is left, by Enter, Tab, an arrow or a click on another cell.
TEST_F(TeclasNaTela, AnAmountTypedShowsAsMoneyHoweverItsCellIsLeft)
{
    caso::abre(app(), {"01/01/2023", "31/12/2023"});
    TFormEV& ev = FormEV(app());
    ASSERT_EQ(ev.PageControl1.activePageIndex(), 2);
    ui::FormWindow* w = janela(ev);
    auto* view = qobject_cast<QTableView*>(w->widgetFor(ev.ST1));
    ASSERT_TRUE(view && view->isVisible());
    struct Saida {
        const char* como;
        const char* digitado;
        const char* mostrado;
        std::function<void(QLineEdit*, int linha)> sai;
    };
    const Saida saidas[] = {
        {"Enter", "10000", "10.000,00", [](QLineEdit* e, int) { QTest::keyClick(e, Qt::Key_Return); }},
        {"Tab", "3000,00", "3.000,00", [](QLineEdit* e, int) { QTest::keyClick(e, Qt::Key_Tab); }},
        {"seta", "3000,5", "3.000,50", [](QLineEdit* e, int) { QTest::keyClick(e, Qt::Key_Down); }},
        {"clique", "10000", "10.000,00",
         [view](QLineEdit*, int linha) {
             const QModelIndex outra = view->model()->index(linha + 3, 1);
             QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(outra).center());
         }},
    };
    int linha = 1;
    for (const Saida& s : saidas) {
        SCOPED_TRACE(s.como);
        QLineEdit* e = digitaNaCelula(view, linha, 1, QString::fromUtf8(s.digitado));
        ASSERT_NE(e, nullptr);
        s.sai(e, linha);
        espera();
        EXPECT_EQ(ev.ST1.cell(1, linha), s.mostrado);
        EXPECT_EQ(view->model()->index(linha, 1).data().toString().toStdString(), s.mostrado);
        ++linha;
    }
}

TEST_F(TeclasNaTela, TheHighlightedCellFollowsRepetir)
{
    caso::semJustaCausa(app(), {7});
    TJanelaDePremio& premio = Form_Insal(app());
    app().run([&] { premio.BProximo->click(); });  // the months laid out
    ui::FormWindow* w = janela(premio);
    auto* pagos = qobject_cast<QTableView*>(w->widgetFor(premio.SdsrPago));
    ASSERT_NE(pagos, nullptr);
    // The first row of paid values typed and chosen, then "Repetir" three
    // times: the copy goes down the column, and the highlight with it, on
    // the row filled last, which the next press copies on.
    app().run([&] {
        premio.SdsrPago.userSelect(premio.SdsrPago.colCount() - 1, 1);
        premio.SdsrPago.userEdit(premio.SdsrPago.colCount() - 1, 1, "10,00");
    });
    for (int i = 0; i < 3; ++i) app().run([&] { premio.repetirDsr.click(); });
    espera();
    EXPECT_EQ(premio.SdsrPago.row(), 4);
    EXPECT_EQ(pagos->currentIndex().row(), premio.SdsrPago.row());
    EXPECT_EQ(pagos->currentIndex().column(), premio.SdsrPago.col());

    // The salary history's "Repetir" moves its cursor down the same way.
    app().run([&] { premio.BFechar->click(); });
    caso::abre(app(), {"01/03/2021", "30/09/2023"});
    TFormEV& ev = FormEV(app());
    ui::FormWindow* cw = janela(ev);
    auto* historico = qobject_cast<QTableView*>(cw->widgetFor(ev.ST1));
    ASSERT_NE(historico, nullptr);
    // The months hold the case's salaries: each replaced once the user
    // says so.
    dialogs.answer(plat::mrYes);
    dialogs.answer(plat::mrYes);
    app().run([&] {
        ev.ST1.userSelect(1, 2);
        ev.Eq.setText("3.000,00");
        ev.Button1.click();
        ev.Button1.click();
    });
    espera();
    EXPECT_EQ(ev.ST1.row(), 4);
    EXPECT_EQ(historico->currentIndex().row(), 4);
    EXPECT_EQ(historico->currentIndex().column(), 1);
}

// A refused field takes the keys, on its page, once the message is closed:
// a date of the case window refused by "Próximo" whatever field the keys
// were in, and a grid's refused cell.
TEST_F(TeclasNaTela, TheRefusedFieldTakesTheKeys)
{
    const struct {
        const char* caso;
        std::vector<std::pair<forms::Edit TFormEV::*, const char*>> datas;
        forms::Edit TFormEV::*recusada;
    } casos[] = {
        {"admissão que não existe",
         {{&TFormEV::dtadmissao, "31022021"}, {&TFormEV::dtademissao, "30092023"}, {&TFormEV::dtaatual, "01062024"},
          {&TFormEV::Mdistribuicao, "01052024"}},
         &TFormEV::dtadmissao},
        {"atualização antes da distribuição",
         {{&TFormEV::dtadmissao, "01032021"}, {&TFormEV::dtademissao, "30092023"}, {&TFormEV::dtaatual, "01042024"},
          {&TFormEV::Mdistribuicao, "01052024"}},
         &TFormEV::dtaatual},
        {"demissão em branco",
         {{&TFormEV::dtadmissao, "01032021"}, {&TFormEV::dtaatual, "01062024"}, {&TFormEV::Mdistribuicao, "01052024"}},
         &TFormEV::dtademissao},
        {"demissão antes da admissão",
         {{&TFormEV::dtadmissao, "01032022"}, {&TFormEV::dtademissao, "01012022"}, {&TFormEV::dtaatual, "01062024"},
          {&TFormEV::Mdistribuicao, "01052024"}},
         &TFormEV::dtademissao},
    };
    // The messages come in boxes of their own, closed by Enter, as on screen:
    // the box runs the events of the page the refusal turned back to.
    ui::QtDialogs caixas;
    plat::setDialogs(&caixas);
    int mostradas = 0;
    QTimer fecha;
    QObject::connect(&fecha, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            ++mostradas;
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    fecha.start(10);  // at a pace: the program is found at rest between two looks
    TFormEV& ev = novo();
    ui::FormWindow* w = janela(ev);
    ASSERT_NE(w, nullptr);
    QTest::keyClick(teclas(), Qt::Key_Return);  // -> the dates
    espera();
    ASSERT_EQ(ev.PageControl1.activePageIndex(), 1);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        app().run([&] {
            for (forms::Edit* e : {&ev.dtadmissao, &ev.dtademissao, &ev.dtaatual, &ev.Mdistribuicao}) e->setText("");
        });
        espera();
        for (const auto& [campo, texto] : c.datas) {
            auto* e = qobject_cast<QLineEdit*>(w->widgetFor(ev.*campo));
            ASSERT_NE(e, nullptr);
            e->setFocus();
            e->home(false);
            QTest::keyClicks(e, texto);
        }
        // Enter presses "Próximo" through the pages of the dates until one
        // refuses.
        mostradas = 0;
        for (int i = 0; i < 4 && mostradas == 0; ++i) {
            ASSERT_NE(teclas(), nullptr);
            QTest::keyClick(teclas(), Qt::Key_Return);
            espera();
        }
        // The window is active again once the box is gone (the offscreen
        // platform gives the activation back only when asked).
        w->window()->activateWindow();
        espera();
        EXPECT_EQ(mostradas, 1);
        EXPECT_EQ(ev.PageControl1.activePageIndex(), 1);
        EXPECT_EQ(ev.PageControl2.activePageIndex(), 0);
        EXPECT_EQ(teclas(), w->widgetFor(ev.*c.recusada));
    }
    fecha.stop();
    plat::setDialogs(&dialogs);
}

// A date refused by the press on "Tabelas" (the update date past the
// tables, the limitation date left blank) takes the keys on its own page
// once the message is closed by Enter, its text selected: what is typed
// replaces it, and the walk goes on from there. Never a date of an option not
// chosen on "Tabelas".
TEST_F(TeclasNaTela, ADateRefusedOnTheTablesPageTakesTheKeysWithItsTextSelected)
{
    struct Caso {
        const char* caso;
        std::function<void(TFormEV&)> prepara;
        forms::Edit TFormEV::*recusada;
        const char* mostra;   // the refused date as it comes back
        const char* digita;   // typed over it
        const char* fica;     // what it reads once left
    };
    const Caso casos[] = {
        {"atualização além das tabelas",
         [](TFormEV& ev) {
             ev.Radc58.setChecked(true);
             ev.dtaatual.setText("31/05/2026");
         },
         &TFormEV::dtaatual, "31/05/2026", "31032026", "31/03/2026"},
        {"prescrição em branco",
         [](TFormEV& ev) {
             ev.Cpresc.setChecked(false);
             ev.dtapresc.setText("__/__/____");
         },
         &TFormEV::dtapresc, "", "01012021", "01/01/2021"},
    };
    ui::QtDialogs caixas;
    plat::setDialogs(&caixas);
    std::vector<std::string> mostradas;
    QTimer fecha;
    QObject::connect(&fecha, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            mostradas.push_back(box->text().toStdString());
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    fecha.start(10);  // at a pace: the program is found at rest between two looks
    TFormEV& ev = novo();
    ui::FormWindow* w = janela(ev);
    ASSERT_NE(w, nullptr);
    QTest::keyClick(teclas(), Qt::Key_Return);  // -> the dates
    espera();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        app().run([&] {
            ev.dtadmissao.setText("01/01/2022");
            ev.dtademissao.setText("31/01/2022");
            ev.dtaatual.setText("31/03/2026");
            ev.Mdistribuicao.setText("15/03/2022");
            ev.Cpresc.setChecked(true);
            c.prepara(ev);
            ev.PageControl1.setActivePageIndex(1);
            ev.PageControl2.setActivePageIndex(0);
        });
        espera();
        w->widgetFor(ev.dtadmissao)->setFocus();
        // Enter through the inner pages up to "Tabelas", where the press
        // refuses.
        mostradas.clear();
        for (int i = 0; i < 3 && mostradas.empty(); ++i) {
            ASSERT_NE(teclas(), nullptr);
            QTest::keyClick(teclas(), Qt::Key_Return);
            espera();
        }
        w->window()->activateWindow();
        espera();
        ASSERT_EQ(mostradas.size(), 1u);
        EXPECT_EQ(ev.PageControl1.activePageIndex(), 1);
        EXPECT_EQ(ev.PageControl2.activePageIndex(), 0);
        auto* data = qobject_cast<QLineEdit*>(w->widgetFor(ev.*c.recusada));
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(teclas(), data) << mostradas[0];
        EXPECT_EQ(data->text().toStdString(), c.mostra);
        EXPECT_EQ(data->selectedText(), data->text());
        QTest::keyClicks(data, c.digita);
        QTest::keyClick(data, Qt::Key_Tab);
        espera();
        EXPECT_EQ((ev.*c.recusada).text(), c.fica);
        // Corrected, the walk goes on to the salary history.
        mostradas.clear();
        for (int i = 0; i < 3 && ev.PageControl1.activePageIndex() == 1; ++i) {
            QTest::keyClick(teclas(), Qt::Key_Return);
            espera();
        }
        EXPECT_EQ(mostradas, std::vector<std::string>{});
        EXPECT_EQ(ev.PageControl1.activePageIndex(), 2);
    }
    fecha.stop();
    plat::setDialogs(&dialogs);
}

// Arriving on "Tabelas" the keys are on the correction chosen, never on a
// date of an option not chosen (the INPC's start, first in the page).
TEST_F(TeclasNaTela, ArrivingOnTheTablesPageTheKeysAreOnTheCorrectionChosen)
{
    TFormEV& ev = novo();
    ui::FormWindow* w = janela(ev);
    ASSERT_NE(w, nullptr);
    QTest::keyClick(teclas(), Qt::Key_Return);  // -> the dates
    espera();
    for (forms::RadioButton* escolha : {&ev.Radc58, &ev.Cinpc, &ev.Rsemcor}) {
        SCOPED_TRACE(escolha->name());
        app().run([&] {
            escolha->setChecked(true);
            ev.PageControl2.setActivePageIndex(1);  // "Época Própria"
        });
        espera();
        w->widgetFor(ev.Edit1)->setFocus();
        QTest::keyClick(teclas(), Qt::Key_Return);
        espera();
        ASSERT_EQ(ev.PageControl2.activePageIndex(), 2);
        EXPECT_EQ(teclas(), w->widgetFor(*escolha));
    }
}

// A grid's refused value comes back selected in its editor, in every window,
// however the cell is left: Tab, the Down arrow, a click on another cell, a
// click on another control of the window (a box, else a button). The
// message comes once, the cell keeps what it held and stays the current
// cell, the editor keeps the keys so that what is typed next replaces the
// text ("20" after a refused "150" as the night premium's percentage is 20,
// not 15020), and the control clicked does nothing. Every column with a kind
// of every grid of every window, with a text the column refuses.
TEST_F(TeclasNaTela, ARefusedCellComesBackSelectedInEveryGrid)
{
    const char* candidatos[] = {"150", "1.00,00", "99:99", "-1", "32", "13/2023", "31/02/2021", "1,2,3", "x"};
    // The other cell a click goes to: the one below, or above when the
    // grid shows no row below.
    const auto outraCelula = [](QTableView* view, const QModelIndex& cell) {
        const QModelIndex abaixo = cell.siblingAtRow(cell.row() + 1);
        if (view->viewport()->rect().contains(view->visualRect(abaixo).center())) return abaixo;
        return cell.siblingAtRow(cell.row() - 1);
    };
    // The other control a click goes to: a box of the window shown beside
    // the grid, else a button.
    const auto outroControle = [](QWidget* janela, QTableView* view) {
        QAbstractButton* botao = nullptr;
        for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || !b->isEnabled() || !(b->focusPolicy() & Qt::ClickFocus) || view->isAncestorOf(b))
                continue;
            if (qobject_cast<QCheckBox*>(b)) return b;
            if (!botao) botao = b;
        }
        return botao;
    };
    QAbstractButton* outro = nullptr;
    const std::pair<const char*, std::function<void(QTableView*, QLineEdit*, const QModelIndex&)>> saidas[] = {
        {"Tab", [](QTableView*, QLineEdit* e, const QModelIndex&) { QTest::keyClick(e, Qt::Key_Tab); }},
        {"seta para baixo", [](QTableView*, QLineEdit* e, const QModelIndex&) { QTest::keyClick(e, Qt::Key_Down); }},
        {"clique em outra célula",
         [&](QTableView* view, QLineEdit*, const QModelIndex& cell) {
             QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                               view->visualRect(outraCelula(view, cell)).center());
         }},
        {"clique em outro controle da janela",
         [&](QTableView*, QLineEdit*, const QModelIndex&) {
             // Where a box takes the click: its square.
             const QPoint onde =
                 qobject_cast<QCheckBox*>(outro) ? QPoint(6, outro->height() / 2) : outro->rect().center();
             QTest::mouseClick(outro, Qt::LeftButton, {}, onde);
         }},
    };
    std::vector<std::string> vistas;
    cadaColunaDigitada([&](ui::FormWindow& w, forms::StringGrid& grade, QTableView* view, int col, int row,
                   const std::string& onde) {
        forms::StringGrid* g = &grade;
        const QModelIndex cell = view->model()->index(row, col);
        w.activateWindow();
        view->setFocus();
        view->setCurrentIndex(cell);
        view->edit(cell);
        QLineEdit* e = editorDe(view);
        if (!e) return;
        // A text the column refuses and the editor holds as it is (an
        // hour's mask takes only what fits it).
        std::string recusado;
        for (const char* t : candidatos) {
            e->setText(QString::fromUtf8(t));
            if (e->displayText().toStdString() != t) continue;
            try {
                forms::checkCell(*g, col, row, t);
            } catch (const core::TypedValueError&) {
                recusado = t;
                break;
            }
        }
        if (recusado.empty()) {
            QTest::keyClick(e, Qt::Key_Escape);
            return;
        }
        const std::string antes = g->cell(col, row);
        outro = outroControle(&w, view);
        ASSERT_NE(outro, nullptr);
        const bool marcado = outro->isChecked();
        QSignalSpy apertos(outro, &QAbstractButton::pressed);
        QSignalSpy cliques(outro, &QAbstractButton::clicked);
        for (const auto& [saida, sai] : saidas) {
            SCOPED_TRACE(saida);
            e->setCursorPosition(static_cast<int>(recusado.size()));
            dialogs.shown.clear();
            sai(view, e, cell);
            espera();
            EXPECT_EQ(dialogs.shown.size(), 1u);
            ASSERT_EQ(editorDe(view), e);
            EXPECT_EQ(QApplication::focusWidget(), e);
            EXPECT_EQ(e->text().toStdString(), recusado);
            EXPECT_EQ(e->selectedText(), e->text());
            EXPECT_EQ(g->cell(col, row), antes);
            EXPECT_EQ(view->currentIndex(), cell);
            EXPECT_EQ(outro->isChecked(), marcado) << outro->objectName().toStdString();
            EXPECT_FALSE(outro->isDown());
            EXPECT_EQ(apertos.count() + cliques.count(), 0);
        }
        QTest::keyClick(e, Qt::Key_Escape);
        espera();
        vistas.push_back(onde);
    });
    // The night premium's percentage among them, and the grids of most
    // windows.
    EXPECT_NE(std::find(vistas.begin(), vistas.end(), "FADnoturno.Span[3]"), vistas.end())
        << ::testing::PrintToString(vistas);
    EXPECT_GE(vistas.size(), 30u) << ::testing::PrintToString(vistas);
}

// A key a column cannot take is never dropped: in every typed column of
// every grid of every window, a text with one ("22O" in an amount, "1O:30"
// in a time, a letter in a date), typed key by key, stays in the editor as
// typed, the mask of an hour or date set aside for the letter; leaving the
// cell by Tab refuses it once by the column's message, naming the field and
// the row, the text selected in its editor with the keys, the cell keeping
// what it held. A paste the column refuses ("2,2,0", "-220") is refused the
// same way, with the editor open and from the cell with none.
TEST_F(TeclasNaTela, AKeyAColumnCannotTakeIsNeverDroppedInAnyGrid)
{
    const char* digitados[] = {"22O", "1O:30", "10O:30", "1O/03/2024", "O3/2024", "2,2,0", "1,2,3", "-220"};
    const char* colados[] = {"2,2,0", "-220", "1O:30", "1O/03/2024", "O3/2024", "x"};
    // The text an editor holds, its mask's blanks as blanks.
    const auto tem = [](QLineEdit* e) {
        auto* c = qobject_cast<ui::CellEditor*>(e);
        return c ? c->cellText().trimmed().toStdString() : e->text().toStdString();
    };
    // Refused by the column as the step refuses it.
    const auto recusado = [](const forms::StringGrid& g, int col, int row, const std::string& t) {
        try {
            forms::checkCell(g, col, row, t);
        } catch (const core::TypedValueError&) {
            return true;
        }
        return false;
    };
    // A refusal left as the test wants it: one message, the text selected
    // in the editor with the keys, the cell as it was.
    const auto confere = [&](QTableView* view, QLineEdit* e, const forms::StringGrid& g, int col, int row,
                             const std::string& texto, const std::string& antes) {
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_NE(dialogs.shown.back().text.find(texto), std::string::npos) << dialogs.shown.back().text;
        EXPECT_NE(dialogs.shown.back().text.find(forms::whereInGrid(g, col, row)), std::string::npos)
            << dialogs.shown.back().text;
        ASSERT_EQ(editorDe(view), e);
        EXPECT_EQ(QApplication::focusWidget(), e);
        EXPECT_EQ(tem(e), texto);
        EXPECT_EQ(e->selectedText(), e->text());
        EXPECT_EQ(g.cell(col, row), antes);
    };
    std::vector<std::string> vistas, coladas, todas, blocos;
    cadaColunaDigitada([&](ui::FormWindow& w, forms::StringGrid& grade, QTableView* view, int col, int row,
                   const std::string& onde) {
        forms::StringGrid* g = &grade;
        const QModelIndex cell = view->model()->index(row, col);
        todas.push_back(onde);
        const std::string antes = g->cell(col, row);
        // Typed key by key: the first text the editor holds as typed
        // that the column refuses.
        bool visto = false;
        for (const char* t : digitados) {
            w.activateWindow();
            view->setFocus();
            view->setCurrentIndex(cell);
            view->edit(cell);
            QLineEdit* e = editorDe(view);
            ASSERT_NE(e, nullptr);
            e->selectAll();
            QTest::keyClicks(e, QString::fromUtf8(t));
            if (tem(e) != t || !recusado(*g, col, row, t)) {
                QTest::keyClick(e, Qt::Key_Escape);
                espera();
                continue;
            }
            dialogs.shown.clear();
            QTest::keyClick(e, Qt::Key_Tab);
            espera();
            ASSERT_NO_FATAL_FAILURE(confere(view, e, *g, col, row, t, antes));
            QTest::keyClick(e, Qt::Key_Escape);
            espera();
            visto = true;
            break;
        }
        if (visto) vistas.push_back(onde);
        // Pasted: into the open editor, and on the cell with none.
        for (const char* t : colados) {
            if (!recusado(*g, col, row, t)) continue;
            QGuiApplication::clipboard()->setText(QString::fromUtf8(t));
            // A grid that pastes blocks of its own (the weekly card) takes
            // Ctrl+V itself and refuses the block by its own message, with
            // no editor opened (GradesNaTela.
            // CtrlVOnAGridThatPastesBlocksOfItsOwnPastesThemOnce).
            w.activateWindow();
            view->setFocus();
            view->setCurrentIndex(cell);
            QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
            espera();
            if (!editorDe(view)) {
                EXPECT_EQ(g->cell(col, row), antes);
                blocos.push_back(onde);
                coladas.push_back(onde);
                break;
            }
            QTest::keyClick(editorDe(view), Qt::Key_Escape);
            espera();
            for (const bool aberto : {true, false}) {
                SCOPED_TRACE(aberto ? "colado no editor" : "colado na célula");
                w.activateWindow();
                view->setFocus();
                view->setCurrentIndex(cell);
                if (aberto) {
                    view->edit(cell);
                    ASSERT_NE(editorDe(view), nullptr);
                    editorDe(view)->selectAll();
                    QTest::keyClick(editorDe(view), Qt::Key_V, Qt::ControlModifier);
                } else {
                    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
                }
                QLineEdit* e = editorDe(view);
                ASSERT_NE(e, nullptr);
                ASSERT_EQ(tem(e), t);
                dialogs.shown.clear();
                QTest::keyClick(e, Qt::Key_Tab);
                espera();
                ASSERT_NO_FATAL_FAILURE(confere(view, e, *g, col, row, t, antes));
                QTest::keyClick(e, Qt::Key_Escape);
                espera();
            }
            coladas.push_back(onde);
            break;
        }
    });
    // Every typed column got a key it cannot take and a paste it refuses:
    // the salary history, the card's marks and the night premium's rate
    // among them.
    EXPECT_EQ(vistas, todas);
    EXPECT_EQ(coladas, todas);
    EXPECT_NE(std::find(blocos.begin(), blocos.end(), "FHEsemanal.ST1[2]"), blocos.end())
        << ::testing::PrintToString(blocos);
    for (const char* onde : {"FormEV.ST1[1]", "FADnoturno.Span[3]", "F_CartM.S2T[2]"})
        EXPECT_NE(std::find(todas.begin(), todas.end(), onde), todas.end()) << onde;
    EXPECT_GE(todas.size(), 100u);
}

// A separator typed where the column's mask has none to reach is kept where
// it was typed, as a letter is: in every masked column of every grid of
// every window, a month typed as a date ("15/02/2024"), a month typed
// without its zeros ("1/3/2023", the first "/" the mask's own), a time or
// hours with seconds ("10:30:00", "8:30:15", the first ":" the mask's own
// after "8"), stays in the editor as typed and the refusal quotes it whole
// (the mask once dropped the "/" and quoted '15/022024' and '1 /32023').
// A value typed short of the pattern is quoted as typed too, without the
// separator the mask shows after it ("12" as a month, not '12/').
TEST_F(TeclasNaTela, ASeparatorTypedWhereTheMaskHasNoneIsQuotedAsTyped)
{
    // What is typed, and what the refusal quotes when the editor shows more
    // (the same, and the editor holding it so, when empty).
    struct Caso {
        const char* digitado;
        const char* citado;
    };
    // By the mask's pattern, its digits optional or not.
    const std::map<QString, std::vector<Caso>> porPadrao = {
        {"00/0000", {{"15/02/2024", ""}, {"1/3/2023", ""}, {"12", "12"}, {"1220", "12/20"}}},
        {"00:00", {{"10:30:00", ""}, {"8:30:15", ""}}},
        {"000:00", {{"10:30:00", ""}, {"8:30:15", ""}}},
        {"00/00/0000", {{"1503", "15/03"}}},
    };
    std::vector<std::string> vistas;
    std::set<QString> padroes;
    cadaColunaDigitada([&](ui::FormWindow& w, forms::StringGrid& grade, QTableView* view, int col, int row,
                           const std::string& onde) {
        forms::StringGrid* g = &grade;
        const QModelIndex cell = view->model()->index(row, col);
        const std::string antes = g->cell(col, row);
        const auto abre = [&] {
            w.activateWindow();
            view->setFocus();
            view->setCurrentIndex(cell);
            view->edit(cell);
            return qobject_cast<ui::CellEditor*>(editorDe(view));
        };
        ui::CellEditor* e = abre();
        ASSERT_NE(e, nullptr);
        QString padrao = e->inputMask().section(QLatin1Char(';'), 0, 0);
        padrao.replace(QLatin1Char('9'), QLatin1Char('0'));
        QTest::keyClick(e, Qt::Key_Escape);
        espera();
        const auto casos = porPadrao.find(padrao);
        if (casos == porPadrao.end()) return;
        for (const Caso& c : casos->second) {
            const char* t = c.digitado;
            const char* citado = *c.citado ? c.citado : t;
            SCOPED_TRACE(t);
            if (recusaDe(*g, col, row, citado).empty()) continue;
            e = abre();
            ASSERT_NE(e, nullptr);
            e->selectAll();
            QTest::keyClicks(e, QString::fromUtf8(t));
            if (!*c.citado) EXPECT_EQ(e->cellText().toStdString(), t);
            dialogs.shown.clear();
            QTest::keyClick(e, Qt::Key_Tab);
            espera();
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown.back().text, recusaDe(*g, col, row, citado));
            EXPECT_EQ(g->cell(col, row), antes);
            QTest::keyClick(e, Qt::Key_Escape);
            espera();
            vistas.push_back(onde + " " + t);
            padroes.insert(padrao);
        }
    });
    // Months, times of day and hours among them.
    EXPECT_EQ(padroes.size(), porPadrao.size()) << ::testing::PrintToString(vistas);
}

// A masked cell emptied in its editor ("1", then Backspace: the pattern's
// bare "__/____") is left by Tab, Enter and a click on another cell as a
// cell emptied by Delete is: nothing said, the editor closed, Tab going on
// as from a cell with no editor open, and the cell never showing the
// pattern's separators (" /"). A required year in the mask kept Tab from
// leaving it without a word. Every masked column of every window.
TEST_F(TeclasNaTela, AMaskedCellEmptiedInItsEditorIsLeftAsACellEmptiedByDelete)
{
    std::set<QString> padroes;
    std::vector<std::string> vistas;
    cadaColunaDigitada([&](ui::FormWindow& w, forms::StringGrid& g, QTableView* view, int col, int row,
                           const std::string& onde) {
        const QModelIndex cell = view->model()->index(row, col);
        const QModelIndex abaixo = view->model()->index(row + 1, col);
        const auto vaiPara = [&](const QModelIndex& c) {
            w.activateWindow();
            view->setFocus();
            view->setCurrentIndex(c);
            espera();
        };
        // The editor opened on the cell and emptied by the keys.
        const auto esvazia = [&]() -> ui::CellEditor* {
            vaiPara(cell);
            view->edit(cell);
            auto* e = qobject_cast<ui::CellEditor*>(editorDe(view));
            if (!e || e->inputMask().isEmpty()) return nullptr;
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("1"));
            QTest::keyClick(e, Qt::Key_Backspace);
            return e;
        };
        const std::string antes = g.cell(col, row);
        ui::CellEditor* e = esvazia();
        if (!e) return;
        const QString padrao = e->inputMask().section(QLatin1Char(';'), 0, 0);
        EXPECT_TRUE(core::isBlank(e->cellText().toStdString())) << e->cellText().toStdString();
        QTest::keyClick(e, Qt::Key_Escape);
        espera();
        // What Delete leaves in the cell, and where Tab goes, with no
        // editor open.
        vaiPara(cell);
        QTest::keyClick(view, Qt::Key_Delete);
        espera();
        const std::string apagada = g.cell(col, row);
        QTest::keyClick(view, Qt::Key_Tab);
        espera();
        const QModelIndex seguinte = view->currentIndex();
        // The cell as the grid keeps it once left, the next one opened as
        // Tab from an editor opens it (the card then fills a blank mark
        // before it with "00:00").
        if (seguinte.isValid() && (view->model()->flags(seguinte) & Qt::ItemIsEditable)) {
            view->edit(seguinte);
            if (QLineEdit* outro = editorDe(view)) QTest::keyClick(outro, Qt::Key_Escape);
            espera();
        }
        const std::string vazia = g.cell(col, row);
        for (const std::string& v : {apagada, vazia}) EXPECT_TRUE(v.empty() || !core::isBlank(v)) << v;

        struct Saida {
            const char* nome;
            std::function<void(ui::CellEditor*)> sai;
            QModelIndex onde;
            std::string fica;
        };
        const bool clicavel = (view->model()->flags(abaixo) & Qt::ItemIsEditable) != 0;
        const Saida saidas[] = {
            {"Tab", [](ui::CellEditor* x) { QTest::keyClick(x, Qt::Key_Tab); }, seguinte, vazia},
            {"Enter", [](ui::CellEditor* x) { QTest::keyClick(x, Qt::Key_Return); }, cell, apagada},
            {"clique noutra célula",
             [&](ui::CellEditor*) {
                 QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(abaixo).center());
             },
             abaixo, apagada},
        };
        for (const Saida& s : saidas) {
            if (s.onde == abaixo && !clicavel) continue;
            SCOPED_TRACE(s.nome);
            app().run([&] { g.setCell(col, row, antes); });
            e = esvazia();
            ASSERT_NE(e, nullptr);
            dialogs.shown.clear();
            s.sai(e);
            espera();
            EXPECT_TRUE(dialogs.shown.empty()) << ::testing::PrintToString(dialogs.texts());
            // Tab goes on typing in the next cell, as it does from any cell.
            const auto* d = qobject_cast<const ui::GridDelegate*>(view->itemDelegate());
            EXPECT_NE(d->editedCell(), cell);
            if (QLineEdit* outro = editorDe(view)) {
                EXPECT_EQ(d->editedCell(), s.onde);
                QTest::keyClick(outro, Qt::Key_Escape);
            }
            EXPECT_EQ(g.cell(col, row), s.fica);
            EXPECT_EQ(view->currentIndex(), s.onde);
        }
        app().run([&] { g.setCell(col, row, antes); });
        padroes.insert(padrao);
        vistas.push_back(onde);
    });
    // Months with their year required or not, dates, times and hours.
    for (const char* p : {"00/9999", "00/00/0000", "00:00", "000:00"})
        EXPECT_TRUE(padroes.count(QString::fromLatin1(p))) << p << " " << ::testing::PrintToString(padroes);
}

// The hazardous-work premium's rate typed as 150 and left for the box
// "Zerar resultados negativos" below the grid: the refusal comes at once,
// the box stays as it was and 150 waits selected in its editor, with the
// keys. Neither the editor's own menu nor the user turning to another
// program leaves the cell: nothing is said and the text waits. A rate the
// column takes goes in by the same click, which ticks the box.
TEST_F(TeclasNaTela, ARateLeftForABoxIsRefusedAtOnceAndTheBoxStaysAsItWas)
{
    caso::semJustaCausa(app(), {8});
    TForm_Peric& peric = Form_Peric(app());
    ASSERT_TRUE(peric.visible());
    app().run([&] { peric.BProximo->click(); });  // -> the months
    ui::FormWindow* w = janela(peric);
    ASSERT_NE(w, nullptr);
    auto* view = qobject_cast<QTableView*>(w->widgetFor(peric.ST1));
    auto* zerar = qobject_cast<QCheckBox*>(w->widgetFor(peric.Czerar));
    ASSERT_TRUE(view && view->isVisible() && zerar && zerar->isVisible());
    const std::string taxa = peric.ST1.cell(2, 1);
    const bool marcado = peric.Czerar.checked();
    const QPoint quadrado(6, zerar->height() / 2);
    QLineEdit* e = digitaNaCelula(view, 1, 2, "150");
    ASSERT_NE(e, nullptr);
    dialogs.shown.clear();
    QTest::mouseClick(zerar, Qt::LeftButton, {}, quadrado);
    espera();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, recusaDe(peric.ST1, 2, 1, "150"));
    EXPECT_EQ(peric.Czerar.checked(), marcado);
    EXPECT_EQ(zerar->isChecked(), marcado);
    EXPECT_FALSE(zerar->isDown());
    ASSERT_EQ(editorDe(view), e);
    EXPECT_EQ(teclas(), e);
    EXPECT_EQ(e->selectedText(), QStringLiteral("150"));
    EXPECT_EQ(peric.ST1.cell(2, 1), taxa);

    // The editor's own menu, opened and closed.
    dialogs.shown.clear();
    QContextMenuEvent clique(QContextMenuEvent::Mouse, QPoint(4, 4), e->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(e, &clique);
    espera();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QApplication::activePopupWidget()->close();
    espera();
    // The user turns to another program, and back.
    QApplication::setActiveWindow(nullptr);
    espera();
    EXPECT_EQ(editorDe(view), e);
    QApplication::setActiveWindow(w->window());
    espera();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{});
    ASSERT_EQ(editorDe(view), e);
    EXPECT_EQ(teclas(), e);
    EXPECT_EQ(e->text(), QStringLiteral("150"));
    EXPECT_EQ(peric.ST1.cell(2, 1), taxa);

    e->selectAll();
    QTest::keyClicks(e, "30");
    QTest::mouseClick(zerar, Qt::LeftButton, {}, quadrado);
    espera();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{});
    EXPECT_EQ(core::RP(peric.ST1.cell(2, 1)), 30);
    EXPECT_NE(peric.Czerar.checked(), marcado);
}

// A click on "&Próximo", its Alt letter or a click on the main window's
// menu while the grid's editor holds a rate the column refuses: the refusal
// comes once and the step does not run on the rate the cell held, nor does
// the menu open; the window stays on its page, the rate selected in its
// editor. Corrected, the same click takes it in and runs the step.
TEST_F(TeclasNaTela, ProximoAndTheMenusDoNotActPastARefusedRate)
{
    caso::semJustaCausa(app(), {8});
    TForm_Peric& peric = Form_Peric(app());
    app().run([&] { peric.BProximo->click(); });  // -> the months
    const int pagina = peric.PageControl1.activePageIndex();
    ui::FormWindow* w = janela(peric);
    ASSERT_NE(w, nullptr);
    auto* view = qobject_cast<QTableView*>(w->widgetFor(peric.ST1));
    auto* proximo = qobject_cast<QAbstractButton*>(w->widgetFor(*peric.BProximo));
    ASSERT_TRUE(view && proximo && proximo->isVisible());
    const std::pair<const char*, std::function<void(QLineEdit*)>> gestos[] = {
        {"clique", [proximo](QLineEdit*) { QTest::mouseClick(proximo, Qt::LeftButton); }},
        {"Alt+P", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_P, Qt::AltModifier); }},
        {"menu da janela principal",
         [this](QLineEdit*) {
             QMenuBar* menus = program.mainWindow()->menuBar();
             QTest::mouseClick(menus, Qt::LeftButton, {}, menus->actionGeometry(menus->actions().front()).center());
         }},
    };
    // The other months' rates, as "Repetir Percentual" gives them.
    app().run([&] {
        for (int r = 2; r < peric.ST1.rowCount(); ++r) peric.ST1.setCell(2, r, "30");
    });
    const std::string taxa = peric.ST1.cell(2, 1);
    QLineEdit* e = digitaNaCelula(view, 1, 2, "150");
    ASSERT_NE(e, nullptr);
    for (const auto& [gesto, faz] : gestos) {
        SCOPED_TRACE(gesto);
        dialogs.shown.clear();
        faz(e);
        EXPECT_TRUE(botoesSoltos());  // an Alt letter clicks its button once shown pressed a moment
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{recusaDe(peric.ST1, 2, 1, "150")});
        EXPECT_EQ(peric.PageControl1.activePageIndex(), pagina);
        EXPECT_FALSE(proximo->isDown());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QApplication::activeWindow(), w->window());
        ASSERT_EQ(editorDe(view), e);
        EXPECT_EQ(teclas(), e);
        EXPECT_EQ(e->selectedText(), QStringLiteral("150"));
        EXPECT_EQ(peric.ST1.cell(2, 1), taxa);
    }
    dialogs.shown.clear();
    QTest::keyClicks(e, "30");
    QTest::mouseClick(proximo, Qt::LeftButton);
    espera();
    EXPECT_EQ(core::RP(peric.ST1.cell(2, 1)), 30);
    EXPECT_NE(peric.PageControl1.activePageIndex(), pagina) << ::testing::PrintToString(dialogs.texts());
}

// A grid's value "Próximo" refuses (one a calculation file gave it: typed,
// it is refused as its cell is left) takes the keys to the grid, on the
// refused cell, from whatever field had them.
TEST_F(TeclasNaTela, TheRefusedCellTakesTheKeys)
{
    caso::semJustaCausa(app(), {7});
    TJanelaDePremio& premio = Form_Insal(app());
    app().run([&] { premio.BProximo->click(); });  // -> the months
    ui::FormWindow* w = janela(premio);
    auto* view = qobject_cast<QTableView*>(w->widgetFor(premio.ST1));
    ASSERT_NE(view, nullptr);
    QLineEdit* e = digitaNaCelula(view, 1, 2, "20");
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e, Qt::Key_Return);
    app().run([&] { premio.ST1.setCell(2, 2, "1.00,00"); });
    view->setCurrentIndex(view->model()->index(3, 1));
    w->widgetFor(premio.fonte)->setFocus();
    espera();
    dialogs.shown.clear();
    QTest::mouseClick(w->widgetFor(*premio.BProximo), Qt::LeftButton);
    espera();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(teclas(), view);
    EXPECT_EQ(view->currentIndex(), view->model()->index(2, 2));
}

TEST_F(TeclasNaTela, APremiumWindowGrowsToItsMonths)
{
    caso::semJustaCausa(app(), {7});
    TJanelaDePremio& premio = Form_Insal(app());
    ui::FormWindow* w = janela(premio);
    ASSERT_NE(w, nullptr);
    app().run([&] { premio.BProximo->click(); });  // -> the months
    auto* meses = qobject_cast<QTableView*>(w->widgetFor(premio.ST1));
    ASSERT_NE(meses, nullptr);
    mostraAsColunas(w, meses);
    // As many months as the screen has room for.
    EXPECT_GT(meses->height(), w->window()->screen()->availableGeometry().height() / 2);
}
