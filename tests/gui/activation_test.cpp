// The keys stay with the window the user sees. Every command that shows a
// window only for its own length (the progress window, over the card's
// punches left, a backup, a calculation opened, the finalisation) leaves
// Qt's active window on the window shown, its focus on a control the user
// can type in, and the window that came and went never active: it tells
// the window system that it takes no keys, and the next key pressed acts in
// the window shown (Alt+P runs "Próximo", Alt+A opens the main window's
// menu).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMainWindow>
#include <QTest>
#include <QWindow>
#include <functional>
#include <set>
#include <string>

#include "onscreen.h"
#include "overtime/overtime.h"
#include "premiums/case_walk.h"
#include "report/reportwindows.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"
#include "timecards/cartm.h"
#include "ui/form_window.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

using namespace calvora;

namespace {

// Sees the windows that only show a step's progress (the forms that take no
// keys) being shown.
class Vigia final : public QObject {
public:
    explicit Vigia(std::set<std::string> passivas) : passivas_(std::move(passivas)) { qApp->installEventFilter(this); }
    ~Vigia() override { qApp->removeEventFilter(this); }
    std::set<std::string> mostradas;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow() &&
            passivas_.count(o->objectName().toStdString()))
            mostradas.insert(o->objectName().toStdString());
        return false;
    }

private:
    std::set<std::string> passivas_;
};

class TeclasComProgresso : public ProgramaNaTela {
protected:
    TeclasComProgresso() : ProgramaNaTela("teclas_progresso") {}
    QWidget* topo(forms::Form& f)
    {
        espera();
        ui::FormWindow* w = program.host().window(f);
        return w ? w->window() : nullptr;
    }
    // A button of a window clicked on screen.
    void clica(forms::Form& f, forms::Component& botao)
    {
        ui::FormWindow* w = program.host().window(f);
        ASSERT_NE(w, nullptr) << f.name();
        auto* b = qobject_cast<QAbstractButton*>(w->widgetFor(botao));
        ASSERT_TRUE(b && b->isVisible()) << botao.name();
        QTest::mouseClick(b, Qt::LeftButton);
        espera();
    }
};

}  // namespace

TEST_F(TeclasComProgresso, AWindowShownForOneStepNeverTakesTheKeys)
{
    App& a = app();
    std::set<std::string> passivas;
    for (const forms::Form* f : a.windows())
        if (!f->takesKeys) passivas.insert(f->name());
    ASSERT_FALSE(passivas.empty());
    Vigia vigia(passivas);

    // Overtime by the card, on the card's punches page.
    caso::abre(a, {"01/03/2024", "31/03/2024", false, "30", "Último Salário", "01/01/2020"});
    caso::salarios(a, [](int) { return "2.200,00"; });
    caso::termina(a, {10});
    TF_HEs& he = F_HEs(a);
    ASSERT_TRUE(he.visible());
    app().run([&] {
        he.Rdvucp.setChecked(true);
        he.BProximo->click();
    });
    TF_CartM& cartao = F_CartM(a);
    ASSERT_TRUE(cartao.visible());
    const auto pagina = [&] { return cartao.PageControl1.activePageIndex(); };
    app().run([&] {
        while (pagina() < 6) cartao.BProximo->click();
    });
    constexpr int kMarcacoes = 6;
    ASSERT_EQ(pagina(), kMarcacoes);
    // Opening a calculation makes its windows anew: each is found when used.
    const auto caso = [&]() -> TFormEV& { return FormEV(a); };
    TFFim& fim = FFim(a);
    QWidget* principal = program.mainWindow();
    std::string arquivo;

    struct Comando {
        const char* nome;
        std::function<void()> faz;
        // The window the keys must be on after it.
        std::function<QWidget*()> janela;
        // A key pressed after the window system activated the window that
        // came and went, and what it did in the window shown.
        std::pair<Qt::Key, Qt::KeyboardModifiers> tecla;
        std::function<bool()> agiu;
    };
    const Comando comandos[] = {
        {"Próximo clicado nas marcações do cartão", [&] { clica(cartao, *cartao.BProximo); },
         [&] { return topo(cartao); }, {Qt::Key_A, Qt::AltModifier}, [&] { return pagina() == kMarcacoes; }},
        {"Anterior clicado nas marcações do cartão", [&] { clica(cartao, *cartao.BAnterior); },
         [&] { return topo(cartao); }, {Qt::Key_P, Qt::AltModifier}, [&] { return pagina() == kMarcacoes; }},
        {"Alt+P nas marcações do cartão",
         [&] {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
             // A button's Alt letter clicks it once its press has been seen.
             EXPECT_TRUE(QTest::qWaitFor([&] { return pagina() != kMarcacoes; }));
             espera();
         },
         [&] { return topo(cartao); }, {Qt::Key_A, Qt::AltModifier}, [&] { return pagina() == kMarcacoes; }},
        {"Salvar Backup do cartão", [&] { clica(cartao, *cartao.BSalvarBackup); }, [&] { return topo(cartao); },
         {Qt::Key_P, Qt::AltModifier}, [&] { return pagina() == kMarcacoes + 1; }},
        {"Finalizar",
         [&] {
             app().run([&] {
                 while (cartao.visible()) cartao.BProximo->click();
                 for (int i = 0; i < 8 && !fim.Bfinalizar.visible(); ++i) fim.BProximo.click();
             });
             ASSERT_TRUE(fim.Bfinalizar.visible());
             espera();
             clica(fim, fim.Bfinalizar);
             arquivo = Form1(a).workingFile();
         },
         [&] { return principal; }, {Qt::Key_A, Qt::AltModifier},
         [&] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }},
        {"Abrir um cálculo",
         [&] {
             if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
             espera();
             app().run([&] { Form1(a).abrirCalculo(arquivo); });
             espera();
         },
         [&] { return topo(caso()); }, {Qt::Key_P, Qt::AltModifier},
         [&] { return caso().PageControl1.activePageIndex() == 1; }},
        {"Fechar do caso", [&] { clica(caso(), caso().BFechar); }, [&] { return principal; },
         {Qt::Key_A, Qt::AltModifier},
         [&] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }},
    };
    std::set<std::string> mostradas;
    for (const Comando& c : comandos) {
        SCOPED_TRACE(c.nome);
        vigia.mostradas.clear();
        ASSERT_NO_FATAL_FAILURE(c.faz());
        espera();
        EXPECT_FALSE(vigia.mostradas.empty()) << "nenhuma janela de progresso";
        mostradas.insert(vigia.mostradas.begin(), vigia.mostradas.end());
        QWidget* janela = c.janela();
        ASSERT_NE(janela, nullptr);
        ASSERT_TRUE(janela->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), janela);
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        EXPECT_EQ(foco->window(), janela);
        EXPECT_TRUE(foco->isVisible() && foco->isEnabled());

        // The window system is told that the window that came and went
        // takes no keys, so it never activates it (the display tests see it
        // on a real one): the next key acts in the window shown.
        for (const std::string& nome : vigia.mostradas) {
            QWidget* passiva = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName().toStdString() == nome) passiva = w;
            ASSERT_NE(passiva, nullptr);
            ASSERT_FALSE(passiva->isVisible());
            EXPECT_TRUE(passiva->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
            EXPECT_TRUE(passiva->testAttribute(Qt::WA_ShowWithoutActivating));
        }
        ASSERT_NE(janela->windowHandle(), nullptr);
        QTest::keyClick(janela->windowHandle(), c.tecla.first, c.tecla.second);
        // A button's Alt letter clicks it once its press has been seen.
        EXPECT_TRUE(QTest::qWaitFor(c.agiu));
        espera();
        EXPECT_TRUE(c.agiu());
        EXPECT_EQ(QApplication::activeWindow(), janela);
    }
    EXPECT_EQ(mostradas, passivas);
}

// A calculation named on the command line opens with the program: the case
// window it opens stands in front of the main window and has the keys,
// though the main window is shown after it; the user clicking the main
// window gives it the keys. Also where the opening is drawn at each of its
// steps, as on a busy machine, where the window system has activated the
// case window before the main window comes up.
TEST(TeclasAoIniciar, TheCaseWindowOfACalculationOpenedAtStartHasTheKeys)
{
    struct Abertura {
        const char* nome;
        std::function<void(App&)> antes;
    };
    const Abertura aberturas[] = {
        {"como vem", nullptr},
        {"desenhada a cada passo",
         [](App& a) {
             a.addStep(kMomentoMostrarPrincipal, [](App& a) {
                 FDemoback(a).OnStep = [&a] { a.host()->drawNow(FDemoback(a), true); };
             });
         }},
    };
    for (const Abertura& abertura : aberturas) {
        SCOPED_TRACE(abertura.nome);
        AbertoAoIniciar aberto("teclas_inicio", abertura.antes);
        ui::Program& program = *aberto.program;
        ASSERT_TRUE(assenta());
        App& a = program.app();
        FDemoback(a).OnStep = nullptr;
        ASSERT_TRUE(FormEV(a).visible());
        QWidget* caso = program.host().window(FormEV(a))->window();
        QWidget* principal = program.mainWindow();
        ASSERT_TRUE(principal->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), caso);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->window(), caso);

        QTest::mouseClick(principal, Qt::LeftButton, {}, principal->rect().center());
        principal->activateWindow();
        ASSERT_TRUE(assenta());
        EXPECT_EQ(QApplication::activeWindow(), principal);
    }
}
