// Every cell, list and window by the keys, held to every window the models
// list: a "Sim"/"Não" cell is switched by Space and set by "S" and "N", as
// a click changes it (its window's click handler runs); Ctrl+Tab and
// Ctrl+Shift+Tab leave a grid for the window's next and previous control,
// its current cell kept, so that the buttons beside it act on the row
// chosen; a column that takes typing keeps what is typed there (a column
// the program writes, as a list's "Descrição", takes none and is never the
// current cell); a window opens with the keys in a field that takes
// typing, its lists showing their values.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "core/text.h"
#include "forms/controls.h"
#include "onscreen.h"
#include "ui/form_window.h"
#include "ui/grid_model.h"

using namespace calvora;

namespace {

class TeclasEmTudo : public ProgramaNaTela {
protected:
    TeclasEmTudo() : ProgramaNaTela("gui_teclas_em_tudo") {}

    // Every grid of every window not on screen yet that faz wants, shown on
    // its page with a data row, the keys on it.
    void cadaGrade(const std::function<bool(const forms::StringGrid&)>& quer,
                   const std::function<void(forms::Form&, ui::FormWindow&, forms::StringGrid&, QTableView*)>& faz)
    {
        const auto grade = [&quer](const forms::Component& c) {
            const auto* g = dynamic_cast<const forms::StringGrid*>(&c);
            return g && quer(*g);
        };
        cadaJanela(grade, [&](forms::Form& form, ui::FormWindow& w) {
            for (forms::Component* c : form.components()) {
                if (!grade(*c)) continue;
                auto& g = static_cast<forms::StringGrid&>(*c);
                forms::showPagesOf(g);
                espera();
                auto* view = qobject_cast<QTableView*>(w.widgetFor(g));
                if (!view || !view->isVisibleTo(&w) || !g.enabled()) continue;
                if (g.rowCount() < g.declaredFixedRows() + 2)
                    app().run([&] { g.setRowCount(g.declaredFixedRows() + 2); });
                espera();
                w.activateWindow();
                view->setFocus(Qt::TabFocusReason);
                espera();
                SCOPED_TRACE(form.name() + "." + g.name());
                faz(form, w, g, view);
            }
        });
    }
};

// A widget the keys can go to by Tab, in the window of top.
bool tomaTeclas(const QWidget* w, const QWidget* top)
{
    return w && w->window() == top && w->isVisibleTo(top) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

// The control after (before) the grid in its window's tab order.
QWidget* vizinho(QTableView* view, bool seguinte)
{
    QWidget* top = view->window();
    for (QWidget* w = seguinte ? view->nextInFocusChain() : view->previousInFocusChain(); w && w != view;
         w = seguinte ? w->nextInFocusChain() : w->previousInFocusChain())
        // As the window's chain goes: a widget that hands its keys on to
        // another is passed by, and so, going back, is what holds the grid.
        if (!view->isAncestorOf(w) && !w->isAncestorOf(view) && !w->focusProxy() && tomaTeclas(w, top)) return w;
    return nullptr;
}

// Where the user types: what takes typing, as a hand finds it.
bool recebeDigitacao(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLineEdit*>(w)) return !l->isReadOnly();
    if (const auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w)) return !t->isReadOnly();
    if (const auto* b = qobject_cast<const QComboBox*>(w)) return b->isEditable();
    if (const auto* g = qobject_cast<const QTableView*>(w)) {
        const auto* m = qobject_cast<const ui::GridModel*>(g->model());
        return m && m->stringGrid() && m->stringGrid()->editing;
    }
    return qobject_cast<const QAbstractSpinBox*>(w) != nullptr;
}

// A value a column of this kind takes (the column may still refuse it for
// its range); "7" for a column of free text.
std::vector<std::string> valoresDoTipo(const core::TypedField* f)
{
    if (!f) return {"7"};
    switch (f->kind) {
    case core::ValueKind::Month: return {"03/2023", "06/2020"};
    case core::ValueKind::Date: return {"15/03/2023", "15/06/2020"};
    case core::ValueKind::Money: return {"10,00"};
    case core::ValueKind::Percentage: return {"10"};
    case core::ValueKind::Divisor: return {"220"};
    case core::ValueKind::Quantity:
    case core::ValueKind::WholeCount: return {"1"};
    case core::ValueKind::Hours: return {"001:00", "01:00"};
    case core::ValueKind::TimeOfDay: return {"08:00"};
    default: return {"7"};
    }
}

}  // namespace

// Every "Sim"/"Não" cell of every grid of every window (the incidence
// table, the severance parcels, the case window's rest days, "Meu Resumo"'s
// "Exibir?", the termination items' FGTS, INSS and IRRF, "Aplicar
// correção" of "Verbas Diversas" ...): Space switches it as a click does,
// through its window's click handler; "n" and "N" set "Não", "s" and "S"
// "Sim", a cell already so left as it is without a click; no key opens an
// editor on it, and the arrows move the keys off it without changing it.
TEST_F(TeclasEmTudo, ASimNaoCellIsSwitchedBySpaceAndSetBySAndN)
{
    std::vector<std::string> vistas;
    cadaGrade([](const forms::StringGrid& g) { return !g.flagColumns.empty(); },
              [&](forms::Form& form, ui::FormWindow&, forms::StringGrid& g, QTableView* view) {
                  const int row = g.declaredFixedRows();
                  for (int col : g.flagColumns) {
                      const QModelIndex cell = view->model()->index(row, col);
                      if (view->isColumnHidden(col) || !cell.isValid()) continue;
                      SCOPED_TRACE(col);
                      view->setCurrentIndex(cell);
                      espera();
                      ASSERT_EQ(view->currentIndex(), cell);
                      int cliques = 0;
                      const std::function<void()> antes = g.OnClick;
                      g.OnClick = [&] {
                          ++cliques;
                          if (antes) antes();
                      };
                      const auto tecla = [&](const char* texto, const std::string& esperado, int comClique) {
                          SCOPED_TRACE(texto);
                          const int feitos = cliques;
                          if (std::string(texto) == " ")
                              QTest::keyClick(view, Qt::Key_Space);
                          else
                              QTest::keyClicks(view, QString::fromUtf8(texto));
                          espera();
                          EXPECT_EQ(g.flag(col, row), esperado);
                          EXPECT_EQ(cliques, feitos + comClique);
                          EXPECT_EQ(editorAberto(view), nullptr);
                          EXPECT_EQ(view->currentIndex(), cell);
                      };
                      const std::string primeiro = g.flag(col, row);
                      tecla(" ", primeiro == "Não" ? "Sim" : "Não", 1);
                      tecla("n", "Não", g.flag(col, row) == "Não" ? 0 : 1);
                      tecla("N", "Não", 0);
                      tecla("s", "Sim", 1);
                      tecla("S", "Sim", 0);
                      tecla(" ", "Não", 1);
                      tecla("S", "Sim", 1);
                      // An arrow moves on and changes nothing.
                      QTest::keyClick(view, Qt::Key_Down);
                      espera();
                      EXPECT_EQ(g.flag(col, row), "Sim");
                      g.OnClick = antes;
                      vistas.push_back(form.name() + "." + g.name() + "[" + std::to_string(col) + "]");
                  }
              });
    for (const char* onde : {"Finc.Sinc[1]", "F_OPAPrev.Sinc[1]", "FormEV.Sdsr[2]", "Fmeuresumo.ST1[2]",
                             "Form_VResc.SVResc[3]", "Form_VResc.SVResc[5]", "FVDiv.SVdiv[3]"})
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end())
            << onde << " " << ::testing::PrintToString(vistas);
}

// Every grid of every window, the keys on a data cell (its editor open or
// not): Ctrl+Tab gives the keys to the window's next control and
// Ctrl+Shift+Tab to the previous one, the grid's current cell staying where
// it was (in the grid and in its window's model), so that a button beside
// the grid acts on the row chosen.
TEST_F(TeclasEmTudo, CtrlTabLeavesEveryGridForTheNextControlKeepingItsRow)
{
    std::vector<std::string> vistas;
    cadaGrade([](const forms::StringGrid&) { return true; },
              [&](forms::Form& form, ui::FormWindow& w, forms::StringGrid& g, QTableView* view) {
                  const auto* model = qobject_cast<const ui::GridModel*>(view->model());
                  QModelIndex cell;
                  for (int r = g.rowCount() - 1; r >= g.declaredFixedRows() && !cell.isValid(); --r)
                      for (int c = 0; c < g.colCount() && !cell.isValid(); ++c)
                          if (model->canBeCurrent(model->index(r, c)) && !view->isColumnHidden(c))
                              cell = model->index(r, c);
                  if (!cell.isValid()) return;
                  for (const bool aberto : {false, true}) {
                      if (aberto && !(model->flags(cell) & Qt::ItemIsEditable)) continue;
                      for (const bool seguinte : {true, false}) {
                          SCOPED_TRACE(std::string(seguinte ? "Ctrl+Tab" : "Ctrl+Shift+Tab") +
                                       (aberto ? ", editor aberto" : ""));
                          if (!vizinho(view, seguinte)) continue;
                          w.activateWindow();
                          view->setFocus(Qt::TabFocusReason);
                          view->setCurrentIndex(cell);
                          espera();
                          ASSERT_EQ(view->currentIndex(), cell);
                          QWidget* teclas = view;
                          if (aberto) {
                              view->edit(cell);
                              espera();
                              teclas = editorAberto(view);
                              ASSERT_NE(teclas, nullptr);
                          }
                          // As the window stands now (a cell opened may
                          // enable a button beside the grid).
                          QWidget* alvo = vizinho(view, seguinte);
                          if (seguinte)
                              QTest::keyClick(teclas, Qt::Key_Tab, Qt::ControlModifier);
                          else
                              QTest::keyClick(teclas, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
                          espera();
                          QWidget* agora = QApplication::focusWidget();
                          EXPECT_TRUE(agora == alvo || (agora && alvo->isAncestorOf(agora)) ||
                                      (agora && agora->focusProxy() == alvo))
                              << (agora ? agora->objectName().toStdString() + " " + agora->metaObject()->className()
                                        : std::string("ninguém"))
                              << " em vez de " << alvo->objectName().toStdString();
                          EXPECT_EQ(editorAberto(view), nullptr);
                          EXPECT_EQ(view->currentIndex(), cell);
                          EXPECT_EQ(g.row(), cell.row());
                          EXPECT_EQ(g.col(), cell.column());
                      }
                  }
                  vistas.push_back(form.name() + "." + g.name());
              });
    for (const char* onde : {"FCRGHaveres.ST", "FormEV.ST1", "FVDiv.SVdiv"})
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end()) << onde;
}

// Every column of every grid that takes typing, in every window (a list
// opened to corrections by its "Modificar" among them): a value of its kind
// typed into a data cell and left by Tab is in the cell, and Tab went on to
// a cell that takes the keys. A column the program writes again (the
// 13th-salary and vacation lists' "Descrição") takes no typing and is never
// the current cell, so that nothing typed there is dropped without a word.
TEST_F(TeclasEmTudo, AColumnThatTakesTypingKeepsWhatIsTyped)
{
    std::vector<std::string> vistas;
    cadaGrade(
        [](const forms::StringGrid& g) {
            // A list the user opens to corrections ("Modificar").
            for (const forms::Component* c : g.form().components())
                if (c->kind() == forms::Kind::Button && c->caption() == "Modificar") return true;
            return g.editing;
        },
        [&](forms::Form& form, ui::FormWindow& w, forms::StringGrid& g, QTableView* view) {
            for (forms::Component* c : form.components())
                if (c->kind() == forms::Kind::Button && c->caption() == "Modificar" && c->enabled())
                    app().run([&] { c->click(); });
            espera();
            if (!g.editing) return;
            const auto* model = qobject_cast<const ui::GridModel*>(view->model());
            const int row = g.declaredFixedRows();
            for (int col = 0; col < g.colCount(); ++col) {
                const QModelIndex cell = model->index(row, col);
                if (view->isColumnHidden(col) || !(model->flags(cell) & Qt::ItemIsEditable)) continue;
                // A value the column takes, as its editor holds it typed.
                std::string valor;
                ui::CellEditor* e = nullptr;
                for (const std::string& v : valoresDoTipo(g.columnKind(col))) {
                    if (!valor.empty() || recusado(g, col, row, v)) continue;
                    e = digita(w, view, cell, QString::fromStdString(v));
                    ASSERT_NE(e, nullptr);
                    if (noEditor(e) == v) {
                        valor = v;
                        break;
                    }
                    QTest::keyClick(e, Qt::Key_Escape);
                    espera();
                }
                if (valor.empty()) continue;
                const std::string onde = form.name() + "." + g.name() + "[" + std::to_string(col) + "]";
                SCOPED_TRACE(onde + " '" + valor + "'");
                dialogs.shown.clear();
                QTest::keyClick(e, Qt::Key_Tab);
                espera();
                EXPECT_TRUE(dialogs.shown.empty()) << ::testing::PrintToString(dialogs.texts());
                EXPECT_EQ(core::trim(g.cell(col, row)), guardado(g, col, valor));
                if (view->hasFocus()) EXPECT_TRUE(model->canBeCurrent(view->currentIndex()));
                if (ui::CellEditor* aberto = editorAberto(view)) QTest::keyClick(aberto, Qt::Key_Escape);
                espera();
                vistas.push_back(onde);
            }
        });
    for (const char* onde : {"Form_DecTerc.ST1[0]", "Form_Ferias.ST1[0]", "FormEV.ST1[1]"})
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end())
            << onde << " " << ::testing::PrintToString(vistas);
    EXPECT_EQ(std::find(vistas.begin(), vistas.end(), "Form_DecTerc.ST1[1]"), vistas.end());
}

// Every window, as it opens, has the keys in a field that takes typing
// when it shows one (an edit, a box typed into, a text, a grid typed into),
// of the option chosen where its first controls choose among options: not
// on a list that only drops down ("Fonte" in the editor), nor on the option
// itself ("Usar texto" in "Personalização"), where what is typed is lost.
// A list that drops down shows its value, also one that is none of its
// items (the editor's "Fonte" and "Tamanho": the font and size of the text
// under the cursor).
TEST_F(TeclasEmTudo, EveryWindowOpensWithTheKeysInAFieldThatTakesTypingAndItsListsShowTheirValues)
{
    std::vector<std::string> vistas;
    cadaJanela([](const forms::Component&) { return true; },
               [&](forms::Form& form, ui::FormWindow& w) {
                   SCOPED_TRACE(form.name());
                   w.activateWindow();
                   w.takeFocus();
                   espera();
                   // The fields of the page shown, in the tab order; where a
                   // choice among options comes first, those of the option
                   // chosen.
                   std::vector<QWidget*> cadeia;
                   for (QWidget* x = w.nextInFocusChain(); x && x != &w; x = x->nextInFocusChain())
                       if (w.isAncestorOf(x) && tomaTeclas(x, &w)) cadeia.push_back(x);
                   // The first control, pages' tabs and buttons aside.
                   auto de = cadeia.begin();
                   const auto controle = std::find_if(cadeia.begin(), cadeia.end(), [](QWidget* x) {
                       return recebeDigitacao(x) || qobject_cast<QCheckBox*>(x) || qobject_cast<QRadioButton*>(x) ||
                              qobject_cast<QComboBox*>(x) || qobject_cast<QAbstractItemView*>(x) ||
                              qobject_cast<QTextEdit*>(x) || qobject_cast<QPlainTextEdit*>(x);
                   });
                   if (controle != cadeia.end())
                       if (auto* r = qobject_cast<QRadioButton*>(*controle)) {
                           for (auto* irmao : r->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                               if (irmao->isChecked() && tomaTeclas(irmao, &w)) r = irmao;
                           de = std::find(cadeia.begin(), cadeia.end(), r) + 1;
                       }
                   std::vector<QWidget*> campos;
                   for (auto x = de; x != cadeia.end() && !(de != cadeia.begin() && qobject_cast<QRadioButton*>(*x)); ++x)
                       if (recebeDigitacao(*x)) campos.push_back(*x);
                   QWidget* teclas = QApplication::focusWidget();
                   if (!campos.empty()) {
                       bool num = false;
                       for (QWidget* c : campos) num = num || teclas == c || (teclas && c->isAncestorOf(teclas));
                       std::string nomes;
                       for (QWidget* c : campos) nomes += " " + c->objectName().toStdString();
                       EXPECT_TRUE(num) << (teclas ? teclas->objectName().toStdString() + " " +
                                                         teclas->metaObject()->className()
                                                   : std::string("ninguém"))
                                        << " em vez de um de" << nomes;
                   }
                   for (forms::Component* c : form.components()) {
                       auto* lista = dynamic_cast<forms::ComboBox*>(c);
                       auto* box = lista ? qobject_cast<QComboBox*>(w.widgetFor(*lista)) : nullptr;
                       if (!box || !box->isVisibleTo(&w) || box->isEditable() || lista->text().empty()) continue;
                       const QString mostra = box->currentIndex() >= 0 ? box->currentText() : box->placeholderText();
                       EXPECT_EQ(mostra.toStdString(), lista->text()) << lista->name();
                   }
                   if (form.name() == "FEditor")
                       for (const char* nome : {"combofont", "ComboSize"}) {
                           auto* box = qobject_cast<QComboBox*>(w.widgetFor(nome));
                           ASSERT_NE(box, nullptr);
                           const QString mostra =
                               box->currentIndex() >= 0 ? box->currentText() : box->placeholderText();
                           EXPECT_FALSE(mostra.isEmpty()) << nome;
                       }
                   vistas.push_back(form.name());
               });
    // The editor shows the font and size it types in.
    for (const char* onde : {"FEditor", "Fperc"})
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end()) << onde;
}
