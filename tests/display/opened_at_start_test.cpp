// On a real display (on_xvfb.sh): a calculation named on the command line
// opens with the program, its case window in front of the main window (which
// the window system maps after it) and with the keys, so that what a hand
// types first goes into the case window's field; a real click on the main
// window then gives it the keys.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>

#include <gtest/gtest.h>

#include "display/dispositivos.h"
#include "gui/onscreen.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "ui/form_window.h"
#include "ui/main_window.h"
#include "ui/program.h"

using namespace calvora;

TEST(AberturaNaTelaReal, TheCaseWindowOfACalculationOpenedAtStartTakesTheFirstKeys)
{
    Dispositivos maos;
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    AbertoAoIniciar aberto("abertura_real");
    ui::Program& program = *aberto.program;
    App& a = program.app();
    TFormEV& ev = FormEV(a);
    ASSERT_TRUE(ev.visible());
    QWidget* caso = program.host().window(ev)->window();
    QWidget* principal = program.mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal, 10000));
    ASSERT_TRUE(QTest::qWaitForWindowActive(caso, 10000));
    // Whatever the window system does with the main window it mapped
    // last, the first key a hand types goes into the case window: both
    // windows where the program has them, the keys given to the case
    // window by the X server as by the program.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return maos.assentada(principal) && maos.assentada(caso) && maos.temOFoco(caso); }, 10000));
    ASSERT_TRUE(maos.entregue(caso));
    ASSERT_EQ(QApplication::activeWindow(), caso);
    auto* campo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(campo, nullptr);
    ASSERT_EQ(campo->window(), caso);
    const QString antes = campo->text();
    maos.digita("7");
    EXPECT_TRUE(QTest::qWaitFor([&] { return campo->text() != antes; }, 10000)) << campo->text().toStdString();
    EXPECT_EQ(QApplication::activeWindow(), caso);
    // A hand on the main window gives it the keys.
    const QPoint p = maos.pontoNaTela(principal, QPoint(principal->width() - 6, principal->height() - 6));
    ASSERT_EQ(QApplication::widgetAt(p) ? QApplication::widgetAt(p)->window() : nullptr, principal);
    maos.clica(p.x(), p.y());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == principal; }, 10000));
    a.run([&] { ev.close(); });
}
