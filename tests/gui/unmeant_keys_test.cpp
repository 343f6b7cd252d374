// A key never types or closes what the user did not mean. Alt with a key
// that no enabled shortcut takes types nothing into any edit, nor into a
// grid's cell being typed, of any window. Escape puts away every window
// that is no step of the chain, whatever control has the keys, as its
// title bar does; a cell being typed is given back as it was by the first
// Escape, and only the second puts the window away. On a question whose
// "Não" throws work away, Escape and the question's own close put it away
// without an answer: the program stays open with the calculation in hand.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "onscreen.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "ui/qt_dialogs.h"

using namespace calvora;

namespace {

class TeclasSemQuerer : public ProgramaNaTela {
protected:
    TeclasSemQuerer() : ProgramaNaTela("teclas_sem_querer") {}
};

// The letters Alt takes in a window: "&Próximo" gives p.
std::set<QChar> letrasDeAtalho(const QWidget& janela)
{
    std::set<QChar> letras;
    const auto le = [&](const QString& t) {
        for (int i = 0; i + 1 < t.size(); ++i) {
            if (t[i] != QLatin1Char('&')) continue;
            if (t[i + 1] != QLatin1Char('&')) letras.insert(t[i + 1].toLower());
            ++i;
        }
    };
    for (const QWidget* w : janela.findChildren<QWidget*>()) {
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) le(b->text());
        if (const auto* l = qobject_cast<const QLabel*>(w)) le(l->text());
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) le(g->title());
        if (const auto* t = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i) le(t->tabText(i));
    }
    return letras;
}

// Two letters and a digit that are no shortcut of the window.
std::vector<Qt::Key> teclasSemAtalho(const QWidget& janela)
{
    const std::set<QChar> tomadas = letrasDeAtalho(janela);
    std::vector<Qt::Key> out;
    for (const char c : std::string("qzjkxwyvbgh")) {
        if (tomadas.count(QLatin1Char(c))) continue;
        out.push_back(static_cast<Qt::Key>(Qt::Key_A + (c - 'a')));
        if (out.size() == 2) break;
    }
    out.push_back(Qt::Key_7);
    return out;
}

// What an edit of any kind shows.
QString textoDe(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLineEdit*>(w)) return l->text();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
    if (const auto* t = qobject_cast<const QTextEdit*>(w)) return t->toHtml();
    return {};
}

bool digitavel(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLineEdit*>(w)) return !l->isReadOnly();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) return !p->isReadOnly();
    if (const auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    return false;
}

}  // namespace

TEST_F(TeclasSemQuerer, AltWithAKeyNoShortcutTakesTypesNothingInAnyEditOrCell)
{
    int edicoes = 0, celulas = 0;
    for (forms::Form* form : app().windows()) {
        if (program.host().window(*form)) continue;  // a window of the program's own, in use
        ui::FormWindow w(*form);
        w.show();
        espera();
        const std::vector<Qt::Key> teclas = teclasSemAtalho(w);
        for (forms::Component* c : form->components()) {
            QWidget* widget = w.widgetFor(*c);
            if (!widget) continue;
            forms::showPagesOf(*c);
            espera();
            // The edit itself, or the one inside a box that is typed into.
            std::vector<QWidget*> alvos;
            if (digitavel(widget)) alvos.push_back(widget);
            for (QWidget* dentro : widget->findChildren<QWidget*>())
                if (digitavel(dentro) && !qobject_cast<QTableView*>(widget)) alvos.push_back(dentro);
            for (QWidget* alvo : alvos) {
                if (!alvo->isVisibleTo(&w) || !alvo->isEnabled()) continue;
                SCOPED_TRACE(form->name() + "." + c->name());
                w.activateWindow();
                alvo->setFocus();
                espera();
                const QString antes = textoDe(alvo);
                for (const Qt::Key k : teclas) QTest::keyClick(alvo, k, Qt::AltModifier);
                QTest::keyClick(alvo, Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier);
                EXPECT_EQ(textoDe(alvo).toStdString(), antes.toStdString());
                ++edicoes;
            }
        }
    }
    cadaGradeDigitada([&](forms::Form&, ui::FormWindow& w, forms::StringGrid&, QTableView* view, int col, int row) {
        ui::CellEditor* e = digita(w, view, view->model()->index(row, col), QStringLiteral("1"));
        ASSERT_NE(e, nullptr);
        const QString antes = e->text();
        for (const Qt::Key k : teclasSemAtalho(w)) QTest::keyClick(e, k, Qt::AltModifier);
        EXPECT_EQ(e->text().toStdString(), antes.toStdString());
        QTest::keyClick(e, Qt::Key_Escape);
        ++celulas;
    });
    // Every kind of edit was there to be typed into.
    EXPECT_GT(edicoes, 100);
    EXPECT_GT(celulas, 20);
}

TEST_F(TeclasSemQuerer, EscapePutsAwayEveryWindowButTheStepsWhateverHasTheKeys)
{
    std::vector<std::string> fechadas;
    // The kinds of control Escape was pressed in, each in the first window
    // that has one.
    std::set<std::string> tipos;
    for (forms::Form* form : app().windows()) {
        if (form == &app().window("Form1") || !form->takesKeys || form->visible()) continue;
        // A step of the chain is left by its own buttons.
        const bool passo = form->findComponent("BProximo") != nullptr;
        const auto mostra = [&] {
            app().run([&] { form->show(); });
            espera();
            return form->visible() ? program.host().window(*form) : nullptr;
        };
        ui::FormWindow* w = mostra();
        if (!w) continue;  // a window that does not open without a calculation
        w->window()->activateWindow();
        espera();
        bool fechou = false;
        // One control of each kind that takes the keys: an edit, a box, a
        // list, a grid, a button, a page of text ...
        std::map<std::string, QPointer<QWidget>> umDeCada;
        // The control the window gave the keys as it opened, and one of
        // each kind not tried yet.
        if (QWidget* f = QApplication::focusWidget(); f && f->window() == w->window())
            umDeCada.emplace(std::string(" ") + f->metaObject()->className(), f);
        for (QWidget* c : w->findChildren<QWidget*>())
            if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) && !c->isWindow() &&
                !c->focusProxy() && !tipos.count(c->metaObject()->className()))
                umDeCada.emplace(c->metaObject()->className(), c);
        for (const auto& [tipo, controle] : umDeCada) {
            SCOPED_TRACE(form->name() + " " + tipo);
            if (!form->visible()) w = mostra();
            if (!w || !controle || !controle->isVisible()) continue;
            QWidget* top = w->window();
            top->activateWindow();
            controle->setFocus();
            espera();
            if (QApplication::focusWidget() != controle.data()) continue;
            QTest::keyClick(controle, Qt::Key_Escape);
            espera();
            EXPECT_EQ(form->visible(), passo);
            if (passo) break;
            if (!form->visible()) fechou = true;
            tipos.insert(tipo.substr(tipo.find_first_not_of(' ')));
        }
        if (form->visible()) app().run([&] { form->hide(); });
        if (fechou) fechadas.push_back(form->name());
    }
    for (const char* janela : {"Form8", "Finc", "F_opcoes", "F_OPAPrev", "Fperc", "FCRGHaveres", "Ftitulos",
                               "Fmeuresumo", "Fatualizacao", "FEditor", "Fajuda"})
        EXPECT_NE(std::find(fechadas.begin(), fechadas.end(), janela), fechadas.end()) << janela;
    for (const char* tipo : {"QLineEdit", "QComboBox", "QCheckBox", "QPushButton", "QRadioButton", "QTableView"})
        EXPECT_TRUE(tipos.count(tipo)) << tipo << " " << ::testing::PrintToString(tipos);
}

TEST_F(TeclasSemQuerer, EscapeInACellBeingTypedGivesItBackThenPutsTheWindowAway)
{
    int grades = 0;
    for (forms::Form* form : app().windows()) {
        if (form == &app().window("Form1") || form->visible() || form->findComponent("BProximo")) continue;
        forms::StringGrid* g = nullptr;
        for (forms::Component* c : form->components())
            if (auto* s = dynamic_cast<forms::StringGrid*>(c); s && s->editing && !g) g = s;
        if (!g) continue;
        app().run([&] { form->show(); });
        espera();
        ui::FormWindow* w = form->visible() ? program.host().window(*form) : nullptr;
        if (!w) continue;
        SCOPED_TRACE(form->name() + "." + g->name());
        forms::showPagesOf(*g);
        espera();
        auto* view = qobject_cast<QTableView*>(w->widgetFor(*g));
        ASSERT_NE(view, nullptr);
        if (g->rowCount() < g->fixedRows() + 1) app().run([&] { g->setRowCount(g->fixedRows() + 1); });
        espera();
        int col = -1;
        for (int c = g->fixedCols(); c < g->colCount() && col < 0; ++c)
            if (view->model()->flags(view->model()->index(g->fixedRows(), c)) & Qt::ItemIsEditable) col = c;
        if (col < 0) {
            app().run([&] { form->hide(); });
            continue;
        }
        const QModelIndex cell = view->model()->index(g->fixedRows(), col);
        const std::string antes = g->cell(col, g->fixedRows());
        w->window()->activateWindow();
        ui::CellEditor* e = digita(*w, view, cell, QStringLiteral("1"));
        ASSERT_NE(e, nullptr);
        QTest::keyClick(e, Qt::Key_Escape);
        espera();
        EXPECT_EQ(editorAberto(view), nullptr);
        EXPECT_EQ(g->cell(col, g->fixedRows()), antes);
        EXPECT_TRUE(form->visible());
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // A window that counts the cell opened as a change asks as its
        // title bar asks ("Deseja Aplicar as modificações? ..."): "Não".
        dialogs.answer(plat::mrNo);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        espera();
        dialogs.answers.clear();
        EXPECT_FALSE(form->visible());
        if (form->visible()) app().run([&] { form->hide(); });
        ++grades;
    }
    EXPECT_GE(grades, 5);
}

// The question on screen: Escape, the question's own close, then "Não".
TEST_F(TeclasSemQuerer, LeavingTheProgramPutAwayByEscapeOrItsCloseStaysOpen)
{
    app().run([&] { Form1(app()).SpeedButton1.click(); });
    FormEV(app()).Edit_ProcN.setText("digitado");
    app().run([&] { FormEV(app()).BFechar.click(); });
    ASSERT_EQ(Form1(app()).isalvx, 1);
    ui::QtDialogs caixas;
    plat::setDialogs(&caixas);
    const std::string trabalho = Form1(app()).workingFile();
    std::vector<std::string> perguntas;
    const auto responde = [&](const std::function<void(QMessageBox&)>& como) {
        QTimer::singleShot(0, [&, como] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            perguntas.push_back(box->text().toStdString());
            como(*box);
        });
    };
    responde([](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); });
    app().run([&] { Form1(app()).close(); });
    EXPECT_TRUE(Form1(app()).visible());
    responde([](QMessageBox& b) { b.close(); });
    app().run([&] { Form1(app()).close(); });
    EXPECT_TRUE(Form1(app()).visible());
    EXPECT_EQ(Form1(app()).workingFile(), trabalho);
    EXPECT_EQ(FormEV(app()).Edit_ProcN.text(), "digitado");
    responde([](QMessageBox& b) {
        for (QAbstractButton* botao : b.buttons())
            if (botao->text() == QStringLiteral("&Não")) botao->click();
    });
    app().run([&] { Form1(app()).close(); });
    EXPECT_FALSE(Form1(app()).visible());
    EXPECT_EQ(perguntas, std::vector<std::string>(3, "Deseja primeiro salvar o cálculo realizado?"));
    plat::setDialogs(&dialogs);
}
