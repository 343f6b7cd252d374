// On a real display (on_xvfb.sh), the case window's list of how the notice
// is valued takes only its items from a hand at the keys. A calculation
// whose file holds "M" there opens with a message naming the list, which
// shows the "M" as read; the step pressed by its Alt letter refuses it, its
// message closed by a real Enter, and leaves the keys on the list, where a
// real "M" goes to the first item that begins with it, a second "M" to the
// next, and "u" to "Último Salário"; a key that begins no item changes
// nothing, and the step goes on.
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/cp1252.h"
#include "display/dispositivos.h"
#include "gui/onscreen.h"
#include "premiums/case_walk.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "testutil.h"
#include "ui/qt_dialogs.h"

using namespace calvora;

namespace {

class ListaNaTelaReal : public ProgramaNaTela {
protected:
    ListaNaTelaReal() : ProgramaNaTela("lista_real") {}
    void SetUp() override
    {
        ProgramaNaTela::SetUp();
        // Each message in a box of its own (caixas, once the calculation is
        // entered), closed by a real Enter once the window system gives it
        // the keys.
        QObject::connect(&fecha, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == fechada_ || !box->isVisible() || QApplication::activeWindow() != box ||
                !maos.temOFoco(box))
                return;
            fechada_ = box;
            mensagens.push_back(box->text().toStdString());
            maos.tecla("Return");
        });
        fecha.start(20);
    }
    void TearDown() override
    {
        fecha.stop();
        ProgramaNaTela::TearDown();
    }

    Dispositivos maos;
    ui::QtDialogs caixas;
    QTimer fecha;
    std::vector<std::string> mensagens;

private:
    QPointer<QMessageBox> fechada_;
};

}  // namespace

TEST_F(ListaNaTelaReal, TheNoticesListTakesOnlyItsItemsFromRealKeys)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    App& a = app();
    // Made anew by each calculation begun or opened.
    const auto ev = [&a]() -> TFormEV& { return FormEV(a); };
    // A calculation saved with "M" over the list, as the fault left it.
    caso::abre(a, {"01/03/2024", "31/03/2024"});
    a.run([&] { ev().salvarx(); });
    const std::string arquivo = (folder.root / "aviso.pre").string();
    std::string bytes = testutil::readBytes(Form1(a).workingFile());
    const std::string salvo = "CCAPrevio=" + core::utf8ToCp1252("Último Salário") + "\r\n";
    ASSERT_NE(bytes.find(salvo), std::string::npos);
    bytes.replace(bytes.find(salvo), salvo.size(), "CCAPrevio=M\r\n");
    testutil::writeBytes(arquivo, bytes);
    a.run([&] { ev().BFechar.click(); });
    plat::setDialogs(&caixas);
    a.run([&] { Form1(a).abrirCalculo(arquivo); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return mensagens.size() == 1; }, 10000));
    EXPECT_NE(mensagens.front().find("A lista \"Forma de Cálculo do Aviso Prévio\" da janela \"Evolução Salarial\" "
                                     "tem no arquivo o texto 'M'"),
              std::string::npos)
        << mensagens.front();
    ASSERT_TRUE(ev().visible());

    ui::FormWindow* w = program.host().window(ev());
    ASSERT_NE(w, nullptr);
    auto* lista = qobject_cast<QComboBox*>(w->widgetFor(ev().CCAPrevio));
    ASSERT_NE(lista, nullptr);
    EXPECT_FALSE(lista->isEditable());
    w->window()->raise();
    w->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->window(), 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return maos.temOFoco(w->window()); }, 10000));
    maos.teclaCom("Alt_L", "p");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ev().PageControl1.activePageIndex() == 1 && lista->isVisible(); }, 10000));
    // The text read, shown as no choice.
    EXPECT_EQ(lista->currentIndex(), -1);
    EXPECT_EQ(lista->placeholderText().toStdString(), "M");

    // Refused by name, the keys on the list once the message is closed.
    mensagens.clear();
    maos.teclaCom("Alt_L", "p");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return mensagens.size() == 1 && !QApplication::activeModalWidget() &&
                   QApplication::focusWidget() == lista && maos.temOFoco(lista);
        },
        10000))
        << ::testing::PrintToString(mensagens);
    EXPECT_EQ(mensagens.front(),
              "'M' não é um dos itens da lista: escolha um deles (Forma de Cálculo do Aviso Prévio)");
    EXPECT_EQ(ev().PageControl2.activePageIndex(), 0);

    const std::string media = "Média dos Últimos 12 Salários";
    maos.digita("M");
    EXPECT_TRUE(QTest::qWaitFor([&] { return ev().CCAPrevio.text() == media; }, 10000)) << ev().CCAPrevio.text();
    EXPECT_EQ(lista->currentText().toStdString(), media);
    // A key pressed again goes on to the next item it begins.
    maos.digita("M");
    EXPECT_TRUE(QTest::qWaitFor([&] { return ev().CCAPrevio.text() == media + " atualizados monetariamente"; }, 10000))
        << ev().CCAPrevio.text();
    // A key that begins no item changes nothing: the step, pressed after
    // it, takes the item the list showed.
    mensagens.clear();
    maos.digita("x");
    maos.teclaCom("Alt_L", "p");
    EXPECT_TRUE(QTest::qWaitFor([&] { return ev().PageControl2.activePageIndex() == 1; }, 10000))
        << ::testing::PrintToString(mensagens);
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
    EXPECT_EQ(ev().CCAPrevio.text(), media + " atualizados monetariamente");
    // Back on the list, "u" reaches "Último Salário", accent aside.
    maos.teclaCom("Alt_L", "a");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ev().PageControl2.activePageIndex() == 0; }, 10000));
    lista->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == lista && maos.temOFoco(lista); }, 10000));
    maos.digita("u");
    EXPECT_TRUE(QTest::qWaitFor([&] { return ev().CCAPrevio.text() == "Último Salário"; }, 10000))
        << ev().CCAPrevio.text();
    a.run([&] { ev().close(); });
}
