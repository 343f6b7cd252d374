// On a real display (on_xvfb.sh), a menu or a list that opens takes the
// keys a hand types, as Qt gives them: every menu of the main window opened
// by its Alt letter and walked by the arrows, each item chosen by its letter
// and by Enter, Escape closing it; "Tabelas" > "Feriados" by Alt+T F; the
// toolbar's "Novo" menu; every combo box of every window opened by Alt+Down
// and by a click and chosen by the arrows and Enter; an edit's own menu
// opened by the menu key.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/dispositivos.h"
#include "gui/onscreen.h"
#include "shell/mainwindow.h"
#include "ui/main_window.h"

using namespace calvora;

namespace {

// What a hand waits for: a window system under load takes its time.
constexpr int kEspera = 10000;

// The letter that Alt, or the open menu, takes for an action ("&Tabelas": t).
std::string letraDe(const QAction* a)
{
    const QString t = a->text();
    for (int i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != QLatin1Char('&')) continue;
        if (t[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return QString(t[i + 1].toLower()).toStdString();
    }
    return {};
}

QString semMarca(QString t) { return t.remove(QLatin1Char('&')); }

// The actions a menu shows that a hand can choose.
std::vector<QAction*> escolhiveis(const QMenu* menu)
{
    std::vector<QAction*> out;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible() && a->isEnabled()) out.push_back(a);
    return out;
}

class PopupsNaTelaReal : public ProgramaNaTela {
protected:
    PopupsNaTelaReal() : ProgramaNaTela("popups_real") {}
    void SetUp() override
    {
        ProgramaNaTela::SetUp();
        principal = program.mainWindow();
    }
    void TearDown() override
    {
        devolveOsItens();
        ProgramaNaTela::TearDown();
    }

    // Every item of the main window's menus and of the toolbar's "Novo"
    // menu notes its choice instead of running its command.
    void itensAnotam()
    {
        TForm1& f = Form1(app());
        std::function<void(forms::Component&)> troca = [&](forms::Component& pai) {
            for (forms::Component* c : pai.children()) {
                if (c->kind() != forms::Kind::MenuItem) continue;
                if (!c->children().empty()) {
                    troca(*c);
                    continue;
                }
                guardados_[c] = c->OnClick;
                c->OnClick = [this, c] { escolhidos.push_back(c->caption()); };
            }
        };
        troca(f.MainMenu1);
        troca(f.PopupMenu1);
    }
    void devolveOsItens()
    {
        for (auto& [c, f] : guardados_) c->OnClick = f;
        guardados_.clear();
    }

    // The main window in front, with the keys, as the window system gives them.
    void principalNaFrente()
    {
        principal->raise();
        principal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal, kEspera));
    }
    static bool aberto(const QWidget* popup) { return QApplication::activePopupWidget() == popup; }
    static bool nenhumAberto() { return QApplication::activePopupWidget() == nullptr; }
    // Escape until no popup is open and the menu bar has let the keys go.
    void fechaTudo()
    {
        for (int i = 0; i < 4 && !(nenhumAberto() && !principal->menuBar()->activeAction()); ++i) {
            maos.tecla("Escape");
            (void)QTest::qWaitFor([&] { return nenhumAberto() && !principal->menuBar()->activeAction(); }, 500);
        }
        ASSERT_TRUE(nenhumAberto());
    }
    // A menu of the menu bar opened by Alt and its letter.
    void abrePelaLetra(const QAction* topo)
    {
        maos.teclaCom("Alt_L", letraDe(topo));
        ASSERT_TRUE(QTest::qWaitFor([&] { return aberto(topo->menu()); }, kEspera))
            << semMarca(topo->text()).toStdString() << ": o menu não abriu";
    }
    // Down (or Up) until the open menu's active action is alvo.
    void setasAte(const QMenu* menu, const QAction* alvo, const char* tecla = "Down")
    {
        for (int i = 0; i < 30 && menu->activeAction() != alvo; ++i) {
            const QAction* antes = menu->activeAction();
            maos.tecla(tecla);
            ASSERT_TRUE(QTest::qWaitFor([&] { return menu->activeAction() != antes; }, kEspera))
                << "a seta não andou no menu";
        }
        ASSERT_EQ(menu->activeAction(), alvo);
    }
    // The item with this caption was chosen, once.
    ::testing::AssertionResult escolhido(const QAction* a, std::size_t antes)
    {
        const std::string nome = semMarca(a->text()).toStdString();
        if (!QTest::qWaitFor([&] { return escolhidos.size() > antes; }, kEspera))
            return ::testing::AssertionFailure() << nome << ": nada foi escolhido";
        if (escolhidos.size() != antes + 1 || escolhidos.back() != nome)
            return ::testing::AssertionFailure() << nome << ": " << ::testing::PrintToString(escolhidos);
        return ::testing::AssertionSuccess();
    }

    Dispositivos maos;
    ui::MainWindow* principal = nullptr;
    std::vector<std::string> escolhidos;

private:
    std::map<forms::Component*, std::function<void()>> guardados_;
};

}  // namespace

TEST_F(PopupsNaTelaReal, EveryMenuOfTheMainWindowIsWalkedAndChosenByItsKeys)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    itensAnotam();
    ASSERT_NO_FATAL_FAILURE(principalNaFrente());
    std::vector<QAction*> topos;
    for (QAction* a : principal->menuBar()->actions())
        if (a->menu() && a->isVisible() && a->isEnabled()) topos.push_back(a);
    ASSERT_GE(topos.size(), 5u);
    int itens = 0;
    for (std::size_t t = 0; t < topos.size(); ++t) {
        QAction* topo = topos[t];
        QMenu* menu = topo->menu();
        SCOPED_TRACE(semMarca(topo->text()).toStdString());
        ASSERT_FALSE(letraDe(topo).empty());
        // Opened by its letter, walked down and up, closed by Escape.
        ASSERT_NO_FATAL_FAILURE(abrePelaLetra(topo));
        const std::vector<QAction*> acoes = escolhiveis(menu);
        ASSERT_FALSE(acoes.empty());
        ASSERT_NO_FATAL_FAILURE(setasAte(menu, acoes.back()));
        ASSERT_NO_FATAL_FAILURE(setasAte(menu, acoes.front(), "Up"));
        // Right opens the next menu of the bar, Left comes back.
        QMenu* vizinho = topos[(t + 1) % topos.size()]->menu();
        maos.tecla("Right");
        EXPECT_TRUE(QTest::qWaitFor([&] { return aberto(vizinho); }, kEspera)) << "Right não abriu o menu ao lado";
        maos.tecla("Left");
        EXPECT_TRUE(QTest::qWaitFor([&] { return aberto(menu); }, kEspera)) << "Left não voltou";
        maos.tecla("Escape");
        EXPECT_TRUE(QTest::qWaitFor([&] { return nenhumAberto(); }, kEspera)) << "Escape não fechou o menu";
        ASSERT_NO_FATAL_FAILURE(fechaTudo());
        // Each item chosen by the arrows and Enter, and by its letter.
        for (QAction* a : acoes) {
            SCOPED_TRACE(semMarca(a->text()).toStdString());
            if (a->menu()) continue;
            ++itens;
            std::size_t antes = escolhidos.size();
            ASSERT_NO_FATAL_FAILURE(abrePelaLetra(topo));
            ASSERT_NO_FATAL_FAILURE(setasAte(menu, a));
            maos.tecla("Return");
            EXPECT_TRUE(escolhido(a, antes));
            ASSERT_NO_FATAL_FAILURE(fechaTudo());
            antes = escolhidos.size();
            ASSERT_NO_FATAL_FAILURE(abrePelaLetra(topo));
            ASSERT_FALSE(letraDe(a).empty());
            maos.digita(letraDe(a));
            EXPECT_TRUE(escolhido(a, antes));
            ASSERT_NO_FATAL_FAILURE(fechaTudo());
        }
    }
    EXPECT_GE(itens, 20);
    // The keys are the main window's again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == principal; }, kEspera));
}

TEST_F(PopupsNaTelaReal, TheHolidaysOpenByAltTAndF)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    ASSERT_NO_FATAL_FAILURE(principalNaFrente());
    maos.teclaCom("Alt_L", "t");
    maos.digita("f");
    forms::Form& feriados = app().window("Form8");
    ASSERT_TRUE(QTest::qWaitFor([&] { return feriados.visible(); }, kEspera)) << "\"Feriados\" não abriu";
    ui::FormWindow* w = program.host().window(feriados);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w->window(), kEspera));
    app().run([&] { feriados.close(); });
}

TEST_F(PopupsNaTelaReal, TheToolbarsNewMenuTakesItsArrowsAndEnter)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    itensAnotam();
    ASSERT_NO_FATAL_FAILURE(principalNaFrente());
    auto* novo = qobject_cast<QToolButton*>(principal->formWindow()->widgetFor(Form1(app()).SpeedButton1));
    ASSERT_NE(novo, nullptr);
    ASSERT_NE(novo->menu(), nullptr);
    QMenu* menu = novo->menu();
    const std::vector<QAction*> acoes = escolhiveis(menu);
    ASSERT_GE(acoes.size(), 2u);
    for (QAction* a : acoes) {
        SCOPED_TRACE(semMarca(a->text()).toStdString());
        // The arrow of the button, where a hand opens its menu.
        QStyleOptionToolButton o;
        o.initFrom(novo);
        o.features = QStyleOptionToolButton::MenuButtonPopup;
        o.subControls = QStyle::SC_All;
        const QRect seta = novo->style()->subControlRect(QStyle::CC_ToolButton, &o, QStyle::SC_ToolButtonMenu, novo);
        const QPoint p = maos.pontoNaTela(novo, seta.isValid() ? seta.center() : QPoint(novo->width() - 4, novo->height() / 2));
        const std::size_t antes = escolhidos.size();
        // The button's menu runs a loop of its own until it closes: the
        // hand goes on from inside it, once it is up. One the keys never
        // reach is closed, so that the test goes on to say so.
        bool aberto_ = false;
        QMetaObject::Connection c = QObject::connect(menu, &QMenu::aboutToShow, menu, [&] {
            QTimer::singleShot(0, menu, [&] {
                aberto_ = QTest::qWaitFor([&] { return aberto(menu); }, kEspera);
                if (aberto_) setasAte(menu, a);
                if (menu->activeAction() == a) maos.tecla("Return");
                if (!QTest::qWaitFor([&] { return !menu->isVisible(); }, kEspera)) menu->close();
            });
        });
        maos.clica(p.x(), p.y());
        EXPECT_TRUE(escolhido(a, antes));
        QObject::disconnect(c);
        EXPECT_TRUE(aberto_) << "o menu de \"Novo\" não abriu";
        ASSERT_NO_FATAL_FAILURE(fechaTudo());
    }
}

TEST_F(PopupsNaTelaReal, EveryComboBoxListTakesItsArrowsAndEnter)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    std::vector<std::string> vistas;
    const auto combo = [](const forms::Component& c) {
        const auto* b = dynamic_cast<const forms::ComboBox*>(&c);
        return b && b->items().size() >= 2;
    };
    cadaJanela(combo, [&](forms::Form& form, ui::FormWindow& w) {
        for (forms::Component* c : form.components()) {
            if (!combo(*c)) continue;
            auto& modelo = static_cast<forms::ComboBox&>(*c);
            forms::showPagesOf(modelo);
            espera();
            auto* box = qobject_cast<QComboBox*>(w.widgetFor(modelo));
            if (!box || !alcancavel(modelo) || !box->isVisibleTo(&w)) continue;
            SCOPED_TRACE(form.name() + "." + modelo.name());
            w.raise();
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w, kEspera));
            QWidget* lista = box->view()->window();
            // The choice reaches the model (which may refuse it and say why).
            int escolhas = 0;
            const std::function<void()> antes = modelo.OnClick;
            modelo.OnClick = [&] {
                ++escolhas;
                if (antes) antes();
            };
            // Chosen by Down, or Up at the list's end, then Enter: the item
            // below (above) the one shown is the one the model is given.
            const auto escolhe = [&](const std::function<void()>& abre, const char* como) {
                SCOPED_TRACE(como);
                // A choice may take the box away (another option shown).
                if (!alcancavel(modelo) || !box->isVisible()) return;
                abre();
                ASSERT_TRUE(QTest::qWaitFor([&] { return aberto(lista); }, kEspera)) << "a lista não abriu";
                // The hand off the list, which a list follows with its
                // current item as the pointer moves over it.
                const QPoint fora = maos.pontoNaTela(lista, QPoint(lista->width() + 20, -20));
                maos.leva(fora.x(), fora.y());
                const int antes = box->view()->currentIndex().row();
                const bool desce = antes + 1 < box->count();
                const int esperado = desce ? antes + 1 : antes - 1;
                maos.tecla(desce ? "Down" : "Up");
                ASSERT_TRUE(QTest::qWaitFor([&] { return box->view()->currentIndex().row() == esperado; }, kEspera))
                    << "a seta não andou na lista: " << box->view()->currentIndex().row();
                const int feitas = escolhas;
                dialogs.shown.clear();
                maos.tecla("Return");
                EXPECT_TRUE(QTest::qWaitFor([&] { return nenhumAberto(); }, kEspera)) << "Enter não fechou a lista";
                EXPECT_TRUE(QTest::qWaitFor([&] { return escolhas == feitas + 1; }, kEspera)) << escolhas - feitas;
                // Taken as chosen, or refused with a word.
                EXPECT_TRUE(modelo.text() == modelo.items()[esperado] || !dialogs.shown.empty())
                    << modelo.text() << " / " << modelo.items()[esperado];
                if (!nenhumAberto()) maos.tecla("Escape");
            };
            escolhe(
                [&] {
                    box->setFocus(Qt::TabFocusReason);
                    (void)QTest::qWaitFor([&] { return box->hasFocus(); }, kEspera);
                    maos.teclaCom("Alt_L", "Down");
                },
                "Alt+Down");
            escolhe(
                [&] {
                    // On its arrow: the text of a combo box that takes typing
                    // takes the click itself.
                    QStyleOptionComboBox o;
                    o.initFrom(box);
                    o.editable = box->isEditable();
                    o.subControls = QStyle::SC_All;
                    const QRect seta =
                        box->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, box);
                    const QPoint p = maos.pontoNaTela(box, seta.isValid() ? seta.center() : box->rect().center());
                    maos.clica(p.x(), p.y());
                },
                "um clique");
            modelo.OnClick = antes;
            vistas.push_back(form.name() + "." + modelo.name());
        }
    });
    // Claim windows among them.
    for (const char* onde : {"Form_Peric.Cpersal", "FormEV.CCAPrevio", "Form1_INSS.CBr1"})
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end())
            << onde << " " << ::testing::PrintToString(vistas);
    EXPECT_GE(vistas.size(), 5u) << ::testing::PrintToString(vistas);
}

TEST_F(PopupsNaTelaReal, AnEditsOwnMenuOpensByTheMenuKeyAndTakesItsArrows)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    bool feito = false;
    // The case window's claimant, a name typed.
    const auto edit = [](const forms::Component& c) { return c.name() == "Edit_Reclamente"; };
    cadaJanela(edit, [&](forms::Form& form, ui::FormWindow& w) {
        for (forms::Component* c : form.components()) {
            if (feito || !edit(*c)) continue;
            forms::showPagesOf(*c);
            espera();
            auto* line = qobject_cast<QLineEdit*>(w.widgetFor(*c));
            ASSERT_TRUE(line && line->isVisible());
            app().run([&] { static_cast<forms::Edit&>(*c).setText("Maria"); });
            SCOPED_TRACE(form.name() + "." + c->name());
            feito = true;
            w.raise();
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w, kEspera));
            line->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&] { return line->hasFocus(); }, kEspera));
            maos.tecla("Menu");
            ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, kEspera))
                << "o menu da caixa não abriu";
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            const QAction* antes = menu->activeAction();
            maos.tecla("Down");
            EXPECT_TRUE(QTest::qWaitFor([&] { return menu->activeAction() != antes; }, kEspera)) << "a seta não andou";
            maos.tecla("Escape");
            EXPECT_TRUE(QTest::qWaitFor([&] { return nenhumAberto(); }, kEspera)) << "Escape não fechou o menu";
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == line; }, kEspera));
        }
    });
    EXPECT_TRUE(feito);
}
