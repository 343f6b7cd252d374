// A button that adds, removes or fills the rows of a grid ("Nova linha",
// "Remover linha", "Excluir linha", "Inserir linha", "Acrescentar linha",
// "Repetir" and its kin, the items of "Inserir (13o-Férias-1/3)", the
// remuneration items of the case window) leaves the keys on that grid:
// what is typed next goes into it, and a Space or an Enter does not press
// the button again. The keys are on the row added (its first cell that
// takes typing), on the row current after a removal, and on the row a
// "Repetir" just filled, which the next press copies on.
//
// Every window the models list, every button declared to act on a grid's
// rows, pressed on screen as a user presses it, from a row the user picked
// in a grid whose rows hold different values; the declaration is checked
// against the buttons' captions, so that a row button left undeclared is
// seen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/salaryoption.h"
#include "core/typedvalue.h"
#include "onscreen.h"
#include "premiums/case_walk.h"
#include "rubrics/itemwindows.h"
#include "shell/caseform.h"
#include "shell/row_values.h"

using namespace calvora;
using testes::valorDaLinha;

namespace {

// The first column of a grid the keys go to on a row added: the first that
// takes typing, else the first that can be current.
int primeiraColuna(const forms::StringGrid& g)
{
    for (int c = 0; c < g.colCount(); ++c)
        if (g.takesTyping(c)) return c;
    for (int c = 0; c < g.colCount(); ++c)
        if (g.canBeCurrent(c)) return c;
    return -1;
}

// The rows of a grid, each its cells.
using Linhas = std::vector<std::vector<std::string>>;
Linhas linhas(const core::Grid& g)
{
    Linhas l;
    for (int r = 0; r < g.rowCount(); ++r) l.push_back(g.rowCells(r));
    return l;
}

// The rows whose cells differ between two states of a grid of one extent.
std::set<int> mudadas(const Linhas& antes, const core::Grid& g)
{
    std::set<int> m;
    for (int r = 0; r < g.rowCount() && r < static_cast<int>(antes.size()); ++r)
        if (g.rowCells(r) != antes[static_cast<std::size_t>(r)]) m.insert(r);
    return m;
}

// Counts the Returns that reach the window itself (its default button, a
// wizard's step, takes them there) and keeps them from running the step:
// what matters here is that the row button is not pressed again.
class EnterNaJanela : public QObject {
public:
    int vezes = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
        ++vezes;
        return true;
    }
};

// The captions of the buttons that add, remove or fill a grid's rows.
bool legendaDeLinhas(const std::string& legenda)
{
    for (const char* inicio : {"Repetir", "Nova linha", "Remover linha", "Remover Linha", "Remover todas",
                               "Excluir linha", "Inserir linha", "Inserir Linha", "Acrescentar linha", "Inserir item",
                               "Remover Item", "Lançar dia a dia", "Marcar todas"})
        if (legenda.rfind(inicio, 0) == 0) return true;
    return false;
}

// Row buttons that give the grid nothing to type next, with why.
const std::map<std::string, const char*> kFora{
    // Opens "Repetir Período", the filler of the card, which takes the keys.
    {"FHEsemanal.Button7", "abre uma janela"},
    // On a page the window never shows, without a handler.
    {"FADnoturno.Button4", "página nunca mostrada"},
    {"FADnoturno.Button6", "página nunca mostrada"},
};

class TeclasNaGradeDoBotao : public ProgramaNaTela {
protected:
    TeclasNaGradeDoBotao() : ProgramaNaTela("botoes_de_linhas") {}

    // Every window with a button declared to act on rows, on screen: in
    // the window the program shows it in, else in one of its own.
    void cadaJanelaComBotoes(const std::function<void(forms::Form&, ui::FormWindow&)>& faz)
    {
        for (forms::Form* form : app().windows()) {
            const auto& cs = form->components();
            if (std::none_of(cs.begin(), cs.end(), [](const forms::Component* c) { return c->actsOnRows(); })) continue;
            ui::FormWindow* w = program.host().window(*form);
            const bool visivel = w && w->isVisible();
            std::unique_ptr<ui::FormWindow> propria;
            if (!w) {
                propria = std::make_unique<ui::FormWindow>(*form);
                w = propria.get();
            }
            w->show();
            espera();
            SCOPED_TRACE(form->name());
            preparaJanela(*form);
            faz(*form, *w);
            if (!propria && !visivel) w->hide();
        }
    }

    // The state in which a window's row buttons are offered, as the user
    // brings it about.
    void preparaJanela(forms::Form& form)
    {
        if (auto* opcao = dynamic_cast<forms::ComboBox*>(form.findComponent("Csalinsal"))) {
            // The salary option's months typed by hand.
            const auto& itens = opcao->items();
            const auto i = std::find(itens.begin(), itens.end(), core::kDigitarei) - itens.begin();
            app().run([&] { opcao->userSelect(static_cast<int>(i)); });
        }
        // The employee's pay of "Equiparação Salarial" typed, which it is
        // while "Gravar modificações" keeps it: else the program writes
        // it, and its "Repetir 1ª coluna" has nothing to copy into.
        if (form.name() == "Form_EquipSal")
            if (auto* gravar = dynamic_cast<forms::CheckBox*>(form.findComponent("Cgravar")))
                app().run([&] { gravar->setChecked(true); });
    }

    // The state a button is offered in, when the window's own is not it:
    // undone by what it returns.
    std::function<void()> preparaBotao(forms::Form& form, const forms::Component& c)
    {
        auto* nova = dynamic_cast<TFVNovasN*>(&form);
        if (!nova || &c != &nova->Bacres) return [] {};
        // "Acrescentar linha" adds a dated row.
        const auto digitadas = [this, nova](bool sim) {
            dialogs.answer(plat::mrYes);  // the item's INSS and IRRF switched off
            app().run([&] {
                nova->RDigvalor.click();
                nova->Cdigidata.setChecked(sim);
            });
            dialogs.answers.clear();
        };
        digitadas(true);
        return [digitadas] { digitadas(false); };
    }
};

}  // namespace

TEST_F(TeclasNaGradeDoBotao, EveryButtonThatAddsRemovesOrFillsRowsLeavesTheKeysOnItsGrid)
{
    // A case with its dates and months: the windows lay their grids out on
    // them, and the case window shows its salary history.
    caso::abre(app(), {"01/03/2021", "30/09/2023", true, "36"});
    caso::salarios(app(), [](int k) { return std::to_string(1000 + k) + ",00"; });
    espera();
    std::vector<std::string> vistos;
    cadaJanelaComBotoes([&](forms::Form& form, ui::FormWindow& w) {
        for (forms::Component* c : form.components()) {
            if (!c->actsOnRows()) continue;
            const std::string nome = form.name() + "." + c->name();
            SCOPED_TRACE(nome + " \"" + c->caption() + "\"");
            const std::function<void()> desfaz = preparaBotao(form, *c);
            if (!c->visible()) continue;  // a window that keeps it hidden ("Repetir 2ª coluna" of one column)
            forms::showPagesOf(*c);
            forms::Component* alvo = c->rowsTarget();
            ASSERT_NE(alvo, nullptr);
            forms::showPagesOf(*alvo);
            espera();
            auto* g = dynamic_cast<forms::StringGrid*>(alvo);
            if (!g) continue;  // the list of items: below
            auto* view = qobject_cast<QTableView*>(w.widgetFor(*g));
            ASSERT_NE(view, nullptr);
            ASSERT_TRUE(alcancavel(*c) && alcancavel(*g));
            const forms::RowAction acao = c->rowAction();
            // Rows enough, each holding other values (a grid not laid out
            // yet given columns).
            app().run([&] {
                if (primeiraColuna(*g) < 0 || g->colCount() < g->declaredFixedCols() + 2)
                    g->setColCount(g->declaredFixedCols() + 3);
                g->setRowCount(std::max(g->rowCount(), g->declaredFixedRows() + 6));
                for (int r = g->declaredFixedRows(); r < g->rowCount(); ++r)
                    for (int col = 0; col < g->colCount(); ++col)
                        if (!g->keyColumn(col) && !g->flagColumn(col)) g->setCell(col, r, valorDaLinha(*g, col, r));
            });
            espera();
            const int col0 = primeiraColuna(*g);
            ASSERT_GE(col0, 0);
            const bool digitavel = g->takesTyping(col0);

            auto* botao = qobject_cast<QAbstractButton*>(w.widgetFor(*c));
            if (botao && !botao->isVisibleTo(&w)) continue;  // kept off screen with its page's grid
            int cliques = 0;
            if (botao) QObject::connect(botao, &QAbstractButton::clicked, botao, [&cliques] { ++cliques; });
            // The user on a row (the second, the last one to remove it), on
            // its first cell that takes typing, the cell opened and left (the
            // windows that fill the row last typed remember it so); the
            // keys then on the button, as after an earlier press.
            ParaDigitar p;
            const auto naLinha = [&](int row) {
                if (digitavel) p = paraDigitar(w, *g, view, col0, row);
                w.activateWindow();
                view->setFocus();
                view->setCurrentIndex(view->model()->index(row, col0));
                espera();
                ASSERT_EQ(g->row(), row);
                ASSERT_EQ(g->col(), col0);
                if (botao) botao->setFocus();
                espera();
            };
            const auto aperta = [&] {
                dialogs.answer(plat::mrYes);  // "Repetir em todos" asks first
                if (botao) {
                    botao->setFocus();
                    QTest::mouseClick(botao, Qt::LeftButton);
                } else {
                    w.press([c] { c->click(); });  // an item of the button's menu
                }
                espera();
                dialogs.answers.clear();
            };
            int row0 = acao == forms::RowAction::Removes ? g->rowCount() - 1 : g->declaredFixedRows() + 1;
            ASSERT_NO_FATAL_FAILURE(naLinha(row0));
            Linhas antes = linhas(*g);
            dialogs.shown.clear();
            aperta();
            if (acao == forms::RowAction::Fills && mudadas(antes, *g).empty()) {
                // Nothing filled from there (a window that fills the row last
                // typed, never a row of this grid): from the first row.
                row0 = g->declaredFixedRows();
                ASSERT_NO_FATAL_FAILURE(naLinha(row0));
                antes = linhas(*g);
                aperta();
            }
            if (botao) ASSERT_GE(cliques, 1) << "o botão não foi apertado";
            const int apertos = cliques;

            // The grid has the keys on its current cell, drawn there.
            ASSERT_EQ(QApplication::focusWidget(), view)
                << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "ninguém")
                << " " << ::testing::PrintToString(dialogs.texts());
            const QModelIndex atual = view->model()->index(g->row(), g->col());
            ASSERT_TRUE(atual.isValid());
            EXPECT_EQ(view->currentIndex(), atual);
            EXPECT_FALSE(g->titleCell(g->col(), g->row()));
            if (digitavel && acao != forms::RowAction::Adds) EXPECT_TRUE(g->takesTyping(g->col()));
            switch (acao) {
            case forms::RowAction::Adds: {
                // The row added: without it the grid is as it was.
                ASSERT_EQ(g->rowCount(), static_cast<int>(antes.size()) + 1);
                Linhas sem = linhas(*g);
                sem.erase(sem.begin() + g->row());
                EXPECT_EQ(sem, antes) << "a linha " << g->row() << " não é a acrescentada";
                EXPECT_EQ(g->col(), primeiraColuna(*g));
                break;
            }
            case forms::RowAction::Removes:
                // The last row removed: the one now last.
                EXPECT_LT(g->rowCount(), static_cast<int>(antes.size()));
                EXPECT_EQ(g->row(), g->rowCount() - 1);
                EXPECT_EQ(g->col(), col0);
                break;
            case forms::RowAction::Fills: EXPECT_FALSE(mudadas(antes, *g).empty()) << "nada preenchido"; break;
            }

            // Space and Enter go to the grid (Enter on to the window's
            // step, as from any cell): the button is not pressed again. On
            // a "Sim"/"Não" cell Space switches it, as a click does.
            Linhas depois = linhas(*g);
            const QModelIndex teclas = view->currentIndex();
            if (const auto* m = qobject_cast<const ui::GridModel*>(view->model()); m && m->isFlag(teclas))
                depois[teclas.row()][teclas.column()] = g->flag(teclas.column(), teclas.row()) == "Não" ? "Sim" : "Não";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            espera();
            if (ui::CellEditor* e = editorAberto(view)) QTest::keyClick(e, Qt::Key_Escape);
            espera();
            EnterNaJanela enter;
            w.installEventFilter(&enter);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            espera();
            w.removeEventFilter(&enter);
            EXPECT_EQ(cliques, apertos);
            EXPECT_EQ(linhas(*g), depois);
            EXPECT_EQ(QApplication::focusWidget(), view);
            EXPECT_EQ(view->currentIndex(), teclas);
            EXPECT_EQ(enter.vezes, 1) << "o Enter não chegou à janela";

            if (acao == forms::RowAction::Fills) {
                // The next press copies the row the keys are on into the
                // row below ("Repetir SM" writes the month's minimum wage
                // where the keys are); once every row is filled the keys
                // stay.
                const int r = g->row();
                const Linhas antes2 = linhas(*g);
                aperta();
                const std::set<int> m = mudadas(antes2, *g);
                // What changed below is what the row with the keys holds.
                bool copiaAbaixo = m == std::set<int>{r + 1};
                for (int col = 0; copiaAbaixo && col < g->colCount(); ++col)
                    if (g->cell(col, r + 1) != antes2[static_cast<std::size_t>(r + 1)][static_cast<std::size_t>(col)])
                        copiaAbaixo = g->cell(col, r + 1) == g->cell(col, r);
                EXPECT_TRUE(m.count(r) || copiaAbaixo || (m.empty() && (r == row0 || r == g->rowCount() - 1)))
                    << "teclas na linha " << r << ", o próximo preencheu " << ::testing::PrintToString(m);
                ASSERT_EQ(QApplication::focusWidget(), view);
            }

            // What is typed next lands in the cell with the keys.
            if (digitavel && g->takesTyping(g->col()) && !p.v1.empty()) {
                const int cr = g->row(), cc = g->col();
                QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(p.v1.substr(0, 1)));
                ui::CellEditor* e = editorAberto(view);
                ASSERT_NE(e, nullptr) << "a tecla não abriu a célula";
                QTest::keyClicks(e, QString::fromStdString(p.v1.substr(1)));
                QTest::keyClick(e, Qt::Key_Return);
                espera();
                EXPECT_EQ(g->cell(cc, cr), guardado(*g, cc, p.v1)) << cr << "," << cc;
            }
            // No message; a question answered ("Repetir em todos") aside.
            for (const plat::MessageDialog& d : dialogs.shown) EXPECT_GT(d.buttons.size(), 1u) << d.text;
            desfaz();
            vistos.push_back(nome);
        }
    });
    // The windows the issue names among many.
    for (const char* onde : {"FVDiv.Button1", "FVDiv.Button2", "F_HEs.Button1", "F_HEs.Button2", "FVNovas2.Bacres",
                             "FVNovas2.Bacresm", "FVNovas2.Button4", "FormEV.Brepetir", "Form1_INSS.Button2",
                             "FHEsemanal.Button9", "F_CartM.Button4", "Form_VResc.BNovaLinha"})
        EXPECT_NE(std::find(vistos.begin(), vistos.end(), onde), vistos.end()) << onde;
    EXPECT_GE(vistos.size(), 200u) << ::testing::PrintToString(vistos);

    // Every button whose caption says it works a grid's rows is declared.
    for (forms::Form* form : app().windows())
        for (const forms::Component* c : form->components()) {
            const bool botao = c->kind() == forms::Kind::Button || c->kind() == forms::Kind::SpeedButton;
            const std::string nome = form->name() + "." + c->name();
            if (botao && legendaDeLinhas(c->caption()) && !kFora.count(nome))
                EXPECT_TRUE(c->actsOnRows()) << nome << " \"" << c->caption() << "\"";
        }
}

// The remuneration items of the case window, a list whose ticked items are
// columns of the salary history: "Inserir item" leaves the keys on the item
// added, "Remover Item" on the one that took the removed one's place, so
// that a Space ticks the item rather than pressing the button again.
TEST_F(TeclasNaGradeDoBotao, TheRemunerationItemsTakeTheKeysOnTheItemAddedAndAfterARemoval)
{
    caso::abre(app(), {"01/03/2021", "30/09/2023", true, "36"});
    TFormEV& ev = FormEV(app());
    forms::showPagesOf(ev.C1);
    espera();
    ui::FormWindow* w = program.host().window(ev);
    ASSERT_NE(w, nullptr);
    auto* lista = qobject_cast<QListWidget*>(w->widgetFor(ev.C1));
    auto* nome = w->widgetFor(ev.Edit1);
    auto* inserir = qobject_cast<QAbstractButton*>(w->widgetFor(ev.SpeedButton8));
    auto* remover = qobject_cast<QAbstractButton*>(w->widgetFor(ev.Button5));
    ASSERT_TRUE(lista && nome && inserir && remover);
    int cliques = 0;
    for (QAbstractButton* b : {inserir, remover})
        QObject::connect(b, &QAbstractButton::clicked, b, [&cliques] { ++cliques; });
    const auto aperta = [&](QAbstractButton* b, const char* item) {
        w->window()->activateWindow();
        nome->setFocus();
        QTest::keyClicks(nome, item);
        QTest::mouseClick(b, Qt::LeftButton);
        espera();
        ASSERT_EQ(cliques, 1);
        EXPECT_TRUE(dialogs.shown.empty()) << ::testing::PrintToString(dialogs.texts());
        ASSERT_EQ(QApplication::focusWidget(), lista)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "ninguém");
        EXPECT_EQ(lista->currentRow(), ev.C1.itemIndex());
        // Space ticks the item with the keys; the button is not pressed.
        const int i = ev.C1.itemIndex();
        const bool marcado = ev.C1.checked(i);
        QTest::keyClick(lista, Qt::Key_Space);
        espera();
        EXPECT_EQ(cliques, 1);
        EXPECT_NE(ev.C1.checked(i), marcado);
        cliques = 0;
    };
    const int n = ev.C1.count();
    ASSERT_NO_FATAL_FAILURE(aperta(inserir, "Premio"));
    ASSERT_EQ(ev.C1.count(), n + 1);
    EXPECT_EQ(ev.C1.itemIndex(), n);
    EXPECT_EQ(ev.C1.items()[static_cast<std::size_t>(n)], "Premio");
    app().run([&] { ev.C1.addItem("Bonus"); });
    app().run([&] { ev.Edit1.setText(""); });
    ASSERT_NO_FATAL_FAILURE(aperta(remover, "Premio"));
    ASSERT_EQ(ev.C1.count(), n + 1);
    EXPECT_EQ(ev.C1.items()[static_cast<std::size_t>(n)], "Bonus");
    EXPECT_EQ(ev.C1.itemIndex(), n);
}
