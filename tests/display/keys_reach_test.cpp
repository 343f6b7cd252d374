// On a real display (on_xvfb.sh), driven by a real hand (XTEST): the
// "Sim"/"Não" cells of "Parcelas Devidas na Rescisão" switched by Space and
// set by "S" and "N"; in "Configurações no Resumo Geral dos Haveres" a row
// chosen by a click, Ctrl+Tab to "Mover para cima" and Space move that row;
// the toolbar's "Novo" list opened by Alt+Down, F4 and the menu key, its
// items chosen by the arrows and Enter ("Backup Ação Trabalhista" among
// them); the editor and "Personalização" open with the keys where a hand
// types, and the editor's "Fonte" and "Tamanho" show the font and size.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/dispositivos.h"
#include "gui/onscreen.h"
#include "shell/mainwindow.h"
#include "ui/main_window.h"

using namespace calvora;

namespace {

constexpr int kEspera = 10000;

class TeclasNaTelaReal : public ProgramaNaTela {
protected:
    TeclasNaTelaReal() : ProgramaNaTela("teclas_real") {}

    ui::FormWindow* janela(const forms::Form& f) { return program.host().window(const_cast<forms::Form&>(f)); }
    // The window a menu item opens, in front with the keys as the window
    // system gives them.
    forms::Form& abre(forms::Component& item, const char* nome)
    {
        app().run([&] { item.click(); });
        forms::Form& f = app().window(nome);
        espera();
        ui::FormWindow* w = janela(f);
        EXPECT_NE(w, nullptr) << nome;
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(w->window(), kEspera)) << nome;
            EXPECT_TRUE(QTest::qWaitFor([&] { return maos.temOFoco(w->window()); }, kEspera)) << nome;
        }
        return f;
    }
    // A real click on cell (row, col), which takes the keys there.
    void clicaNaCelula(QTableView* view, int row, int col)
    {
        const QModelIndex cell = view->model()->index(row, col);
        view->scrollTo(cell);
        maos.clica(view->viewport(), view->visualRect(cell).center());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return view->currentIndex() == cell && QApplication::focusWidget() == view; }, kEspera))
            << row << "," << col;
    }

    Dispositivos maos;
};

}  // namespace

TEST_F(TeclasNaTelaReal, ASimNaoCellBySpaceSAndN)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    forms::Form& parcelas = abre(Form1(app()).Parcelas1, "F_OPAPrev");
    auto& g = dynamic_cast<forms::StringGrid&>(*parcelas.findComponent("Sinc"));
    auto* view = qobject_cast<QTableView*>(janela(parcelas)->widgetFor(g));
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(clicaNaCelula(view, 2, 1));
    // The click itself switched it, as a click does.
    const std::string clicado = g.flag(1, 2);
    const auto tecla = [&](const char* nome, const std::string& esperado) {
        SCOPED_TRACE(nome);
        maos.tecla(nome);
        EXPECT_TRUE(QTest::qWaitFor([&] { return g.flag(1, 2) == esperado; }, kEspera)) << g.flag(1, 2);
        EXPECT_EQ(editorAberto(view), nullptr);
        EXPECT_EQ(view->currentIndex(), view->model()->index(2, 1));
    };
    tecla("space", clicado == "Não" ? "Sim" : "Não");
    tecla("n", "Não");
    tecla("s", "Sim");
    tecla("space", "Não");
    tecla("S", "Sim");
    tecla("N", "Não");
    // Down moves on, changing nothing.
    maos.tecla("Down");
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->currentIndex() == view->model()->index(3, 1); }, kEspera));
    EXPECT_EQ(g.flag(1, 2), "Não");
    app().run([&] { parcelas.close(); });
}

TEST_F(TeclasNaTelaReal, CtrlTabToMoverParaCimaAndSpaceMoveTheRowChosen)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    forms::Form& haveres = abre(Form1(app()).ConfiguracoesResumo1, "FCRGHaveres");
    auto& g = dynamic_cast<forms::StringGrid&>(*haveres.findComponent("ST"));
    ui::FormWindow* w = janela(haveres);
    auto* view = qobject_cast<QTableView*>(w->widgetFor(g));
    ASSERT_NE(view, nullptr);
    const std::string terceira = g.cell(0, 3), segunda = g.cell(0, 2);
    ASSERT_NE(terceira, segunda);
    ASSERT_NO_FATAL_FAILURE(clicaNaCelula(view, 3, 0));
    QWidget* cima = w->widgetFor("SpeedButton1");
    maos.teclaCom("Control_L", "Tab");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == cima; }, kEspera))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "ninguém");
    EXPECT_EQ(g.row(), 3);
    maos.tecla("space");
    EXPECT_TRUE(QTest::qWaitFor([&] { return g.cell(0, 2) == terceira; }, kEspera)) << g.cell(0, 2);
    EXPECT_EQ(g.cell(0, 3), segunda);
    EXPECT_EQ(g.row(), 2);
    // Ctrl+Shift+Tab from the grid goes back to the control before it, the
    // row kept; Tab brings the keys back to it.
    ASSERT_NO_FATAL_FAILURE(clicaNaCelula(view, 5, 0));
    maos.teclaCom("Control_L", "ISO_Left_Tab");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != view; }, kEspera));
    EXPECT_EQ(g.row(), 5);
    app().run([&] { haveres.close(); });
}

TEST_F(TeclasNaTelaReal, TheToolbarsNovoListOpensByAltDownF4AndTheMenuKey)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    ui::MainWindow* principal = program.mainWindow();
    principal->raise();
    principal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal, kEspera));
    auto* novo = qobject_cast<QToolButton*>(principal->formWindow()->widgetFor(Form1(app()).SpeedButton1));
    ASSERT_NE(novo, nullptr);
    QMenu* menu = novo->menu();
    ASSERT_NE(menu, nullptr);
    // Each item notes its choice instead of ending the calculation.
    std::vector<std::string> escolhidos;
    std::vector<std::pair<forms::Component*, std::function<void()>>> guardados;
    for (forms::Component* c : Form1(app()).PopupMenu1.children()) {
        guardados.emplace_back(c, c->OnClick);
        c->OnClick = [&escolhidos, c] { escolhidos.push_back(c->caption()); };
    }
    std::vector<QAction*> acoes;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible() && a->isEnabled()) acoes.push_back(a);
    ASSERT_GE(acoes.size(), 2u);
    QAction* backup = acoes.back();
    ASSERT_EQ(backup->text().remove(QLatin1Char('&')).toStdString(), "Backup Ação Trabalhista");
    const std::pair<const char*, const char*> maneiras[] = {{"Alt_L", "Down"}, {nullptr, "F4"}, {nullptr, "Menu"}};
    for (const auto& [modificador, tecla] : maneiras) {
        SCOPED_TRACE(tecla);
        novo->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return novo->hasFocus(); }, kEspera));
        const std::size_t antes = escolhidos.size();
        // The menu runs a loop of its own until it closes: the hand goes on
        // from inside it, once it is up.
        bool aberto = false;
        QMetaObject::Connection c = QObject::connect(menu, &QMenu::aboutToShow, menu, [&] {
            QTimer::singleShot(0, menu, [&] {
                aberto = QTest::qWaitFor([&] { return QApplication::activePopupWidget() == menu; }, kEspera);
                for (int i = 0; aberto && i < 10 && menu->activeAction() != backup; ++i) {
                    const QAction* era = menu->activeAction();
                    maos.tecla("Down");
                    (void)QTest::qWaitFor([&] { return menu->activeAction() != era; }, kEspera);
                }
                if (menu->activeAction() == backup) maos.tecla("Return");
                if (!QTest::qWaitFor([&] { return !menu->isVisible(); }, kEspera)) menu->close();
            });
        });
        if (modificador)
            maos.teclaCom(modificador, tecla);
        else
            maos.tecla(tecla);
        EXPECT_TRUE(QTest::qWaitFor([&] { return escolhidos.size() > antes; }, kEspera)) << "nada foi escolhido";
        QObject::disconnect(c);
        EXPECT_TRUE(aberto) << "a lista de \"Novo\" não abriu";
        if (escolhidos.size() > antes) EXPECT_EQ(escolhidos.back(), "Backup Ação Trabalhista");
        (void)QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr; }, kEspera);
    }
    for (auto& [c, f] : guardados) c->OnClick = f;
}

TEST_F(TeclasNaTelaReal, TheEditorAndPersonalizacaoOpenWithTheKeysWhereAHandTypes)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    {
        forms::Form& editor = abre(Form1(app()).AbrirEditor1, "FEditor");
        ui::FormWindow* w = janela(editor);
        ASSERT_NE(w, nullptr);
        auto* texto = w->findChild<QTextEdit*>(QStringLiteral("WBtexto"));
        ASSERT_NE(texto, nullptr);
        for (const char* nome : {"combofont", "ComboSize"}) {
            auto* box = qobject_cast<QComboBox*>(w->widgetFor(nome));
            ASSERT_NE(box, nullptr);
            EXPECT_FALSE((box->currentIndex() >= 0 ? box->currentText() : box->placeholderText()).isEmpty()) << nome;
        }
        maos.digita("abc");
        EXPECT_TRUE(QTest::qWaitFor([&] { return texto->toPlainText().contains(QLatin1String("abc")); }, kEspera))
            << texto->toPlainText().toStdString();
        dialogs.answer(plat::mrNo);  // "Deseja salvar as modificações?"
        app().run([&] { editor.findComponent("SpeedButton1")->click(); });
        espera();
    }
    // Opened again and again.
    for (int vez = 0; vez < 3; ++vez) {
        SCOPED_TRACE(vez);
        forms::Form& perc = abre(Form1(app()).Personalizar1, "Fperc");
        auto& linha1 = dynamic_cast<forms::Edit&>(*perc.findComponent("Et1"));
        app().run([&] { linha1.setText(""); });
        maos.digita("abc");
        EXPECT_TRUE(QTest::qWaitFor([&] { return linha1.text() == "abc"; }, kEspera)) << linha1.text();
        app().run([&] { perc.close(); });
        espera();
    }
}
