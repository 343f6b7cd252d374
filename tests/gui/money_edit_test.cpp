// A money edit on screen as the user meets it: its text selected (Ctrl+A,
// or a double click anywhere over it), the digits typed are the whole new
// value, read as cents as in an empty edit, never added to the number that
// was there ("8,00" selected and 8 typed once showed 80,08).
#include <functional>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "onscreen.h"
#include "report/reportwindows.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "ui/form_window.h"
#include "ui/grid_model.h"
#include "ui/qt_host.h"

using namespace calvora;

namespace {

class DinheiroNaTela : public ProgramaNaTela {
protected:
    DinheiroNaTela() : ProgramaNaTela("gui_dinheiro") {}
    // "Finalizar" of a new calculation, on its FGTS page.
    TFFim& finalizar()
    {
        app().run([&] { Form1(app()).SpeedButton1.click(); });
        TFormEV& ev = FormEV(app());
        ev.dtadmissao.setText("01/01/2024");
        ev.dtademissao.setText("31/03/2024");
        ev.dtapresc.setText("01/01/2024");
        ev.dtaatual.setText("01/06/2024");
        ev.Mdistribuicao.setText("01/04/2024");
        app().run([&] { ev.hide(); });
        TFFim& fim = FFim(app());
        app().run([&] { fim.show(); });
        espera();
        return fim;
    }
    // The edit of a field of the window on screen.
    QLineEdit* naTela(forms::Form& janela, forms::Edit& campo)
    {
        ui::FormWindow* w = program.host().window(janela);
        return w ? qobject_cast<QLineEdit*>(w->widgetFor(campo)) : nullptr;
    }
};

}  // namespace

TEST_F(DinheiroNaTela, DigitsTypedOverTheSelectionAreTheWholeValue)
{
    TFFim& fim = finalizar();
    QLineEdit* e = naTela(fim, fim.Epercentual);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(fim.Epercentual.text(), "8,00");

    const std::pair<const char*, std::function<void()>> selecoes[] = {
        {"Ctrl+A",
         [&] {
             e->setFocus();
             espera();
             QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
         }},
        // Over the "8" alone: the number is one, so all of it is selected.
        {"clique duplo",
         [&] {
             // The caret goes after the "8" from the glyph's middle on.
             QPoint sobreOOito(0, e->height() / 2);
             while (sobreOOito.x() < e->width() && e->cursorPositionAt(sobreOOito) < 1) sobreOOito.rx()++;
             sobreOOito.rx()--;
             QTest::mouseDClick(e, Qt::LeftButton, {}, sobreOOito);
         }},
    };
    for (const auto& [como, seleciona] : selecoes) {
        SCOPED_TRACE(como);
        seleciona();
        espera();
        EXPECT_EQ(e->selectedText(), QStringLiteral("8,00"));
        QTest::keyClicks(e, "8");
        EXPECT_EQ(e->text(), QStringLiteral("0,08"));
        EXPECT_EQ(fim.Epercentual.text(), "0,08");
        QTest::keyClicks(e, "00");
        EXPECT_EQ(e->text(), QStringLiteral("8,00"));
        EXPECT_EQ(fim.Epercentual.text(), "8,00");
    }
    EXPECT_TRUE(dialogs.texts().empty());
}

// Pasted, by Ctrl+V or the edit's own menu, an amount is the number it says
// and the whole value: "8" is 8,00 (read as cents it was 0,08, and after
// "8,00" it made 8.008,00); a paste that is no amount is refused by name
// and the value stays.
TEST_F(DinheiroNaTela, APasteIsTheAmountItSays)
{
    TFFim& fim = finalizar();
    QLineEdit* e = naTela(fim, fim.Emultafgts);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(fim.Emultafgts.text(), "40,00");
    e->setFocus();
    espera();
    QGuiApplication::clipboard()->setText(QStringLiteral("20"));
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(fim.Emultafgts.text(), "20,00");
    EXPECT_EQ(e->text(), QStringLiteral("20,00"));

    // The menu's "Colar".
    QGuiApplication::clipboard()->setText(QStringLiteral("40,5"));
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* colar = ui::pasteActionOf(menu);
        ASSERT_NE(colar, nullptr);
        colar->trigger();
        menu->close();
    });
    QContextMenuEvent pedido(QContextMenuEvent::Mouse, e->rect().center(), e->mapToGlobal(e->rect().center()));
    QApplication::sendEvent(e, &pedido);
    espera();
    EXPECT_EQ(fim.Emultafgts.text(), "40,50");

    QGuiApplication::clipboard()->setText(QStringLiteral("22O"));
    dialogs.shown.clear();
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    espera();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].text.find("22O"), std::string::npos) << dialogs.shown[0].text;
    EXPECT_NE(dialogs.shown[0].text.find("Multa sobre o FGTS"), std::string::npos) << dialogs.shown[0].text;
    EXPECT_EQ(fim.Emultafgts.text(), "40,50");
    EXPECT_EQ(e->text(), QStringLiteral("40,50"));
}

// A selection lasts until a key the edit takes: in every money edit of
// every window, "40,00" selected (Ctrl+A, or Shift with any key that moves
// the caret, from the end, from Home or from a click inside the text), the
// digit typed next is the whole new value, also after a key the edit
// refuses, which changes neither the value nor the selection ("-5" is 0,05,
// never 400,05; a hundred minimum wages once came of "-2" over "1,00"; Home,
// Shift+End and "9" over "1,00" once gave 10,09).
TEST_F(DinheiroNaTela, AKeyTheEditRefusesLeavesTheSelectionInEveryMoneyEdit)
{
    // Shift held as a keyboard holds it: pressed on its own first.
    const auto comShift = [](QLineEdit* e, Qt::Key tecla) {
        QTest::keyPress(e, Qt::Key_Shift, Qt::ShiftModifier);
        QTest::keyClick(e, tecla, Qt::ShiftModifier);
        QTest::keyRelease(e, Qt::Key_Shift, Qt::NoModifier);
    };
    // The caret put between the number's first two characters.
    const auto clicaDentro = [](QLineEdit* e) {
        QPoint dentro(0, e->height() / 2);
        while (dentro.x() < e->width() && e->cursorPositionAt(dentro) < 1) dentro.rx()++;
        QTest::mouseClick(e, Qt::LeftButton, {}, dentro);
        ASSERT_EQ(e->cursorPosition(), 1);
    };
    const std::pair<const char*, std::function<void(QLineEdit*)>> selecoes[] = {
        {"Ctrl+A", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier); }},
        {"End, Shift+Left",
         [&](QLineEdit* e) {
             QTest::keyClick(e, Qt::Key_End);
             comShift(e, Qt::Key_Left);
         }},
        {"Home, Shift+End",
         [&](QLineEdit* e) {
             QTest::keyClick(e, Qt::Key_Home);
             comShift(e, Qt::Key_End);
         }},
        {"Home, Shift+Right",
         [&](QLineEdit* e) {
             QTest::keyClick(e, Qt::Key_Home);
             comShift(e, Qt::Key_Right);
         }},
        {"clique no texto, Shift+End",
         [&](QLineEdit* e) {
             clicaDentro(e);
             comShift(e, Qt::Key_End);
         }},
        {"clique no texto, Shift+Right",
         [&](QLineEdit* e) {
             clicaDentro(e);
             comShift(e, Qt::Key_Right);
         }},
    };
    // "" for the digit typed at once.
    const char* const recusadas[] = {"", "-", "x", ",", " ", ".", "+"};
    std::vector<std::string> vistos;
    const auto dinheiro = [](const forms::Component& c) {
        const auto* e = dynamic_cast<const forms::Edit*>(&c);
        return e && e->money() && !e->readOnly;
    };
    cadaJanela(dinheiro, [&](forms::Form& form, ui::FormWindow& w) {
        std::vector<forms::Edit*> campos;
        for (forms::Component* c : form.components())
            if (dinheiro(*c)) campos.push_back(static_cast<forms::Edit*>(c));
        for (forms::Edit* campo : campos) {
            const std::string onde = form.name() + "." + campo->name();
            SCOPED_TRACE(onde);
            // Where the user finds it: its page shown, the field usable.
            app().run([&] {
                forms::showPagesOf(*campo);
                for (forms::Component* c = campo; c; c = c->parent()) {
                    c->setVisible(true);
                    c->setEnabled(true);
                }
            });
            espera();
            auto* e = qobject_cast<QLineEdit*>(w.widgetFor(*campo));
            ASSERT_NE(e, nullptr);
            ASSERT_TRUE(e->isVisible() && e->isEnabled());
            w.activateWindow();
            e->setFocus();
            espera();
            for (const auto& [como, seleciona] : selecoes) {
                for (const char* recusada : recusadas) {
                    SCOPED_TRACE(std::string(como) + ", '" + recusada + "'");
                    app().run([&] { campo->setText("40,00"); });
                    espera();
                    seleciona(e);
                    ASSERT_EQ(e->selectedText(), QStringLiteral("40,00"));
                    QTest::keyClicks(e, recusada);
                    EXPECT_EQ(campo->text(), "40,00");
                    EXPECT_EQ(e->selectedText(), QStringLiteral("40,00"));
                    QTest::keyClick(e, '5');
                    EXPECT_EQ(campo->text(), "0,05");
                    EXPECT_EQ(e->text(), QStringLiteral("0,05"));
                }
            }
            vistos.push_back(onde);
        }
    });
    // The fees and FGTS rates of the finalisation, the case window's
    // "Q. de Salários" and the termination items' art. 467 among them.
    for (const char* onde : {"FFim.Emultafgts", "FFim.Ehono", "Form_VResc.E467", "FormEV.Eq", "Form1_INSS.Eempregador"})
        EXPECT_NE(std::find(vistos.begin(), vistos.end(), onde), vistos.end()) << onde;
    EXPECT_GE(vistos.size(), 20u) << ::testing::PrintToString(vistos);
    EXPECT_TRUE(dialogs.texts().empty());
}
