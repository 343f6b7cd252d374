// On a real display (on_xvfb.sh), keys typed by a hand never type or close
// what it did not mean. Alt with a letter that is no enabled shortcut types
// nothing ("Proc. Nº" on the case window's first page, "&Anterior" greyed;
// "Linha 1" of "Personalização"), while the Alt letters that are shortcuts
// still act ("&Próximo", then "&Anterior"), AltGr types the third level of
// a Brazilian keyboard ("/", "?", "°", "ª") and Alt+F4 closes a window.
// Escape gives a cell being typed back as it was and then puts away
// "Feriados"; on "Deseja primeiro salvar o cálculo realizado?" and on the
// editor's "Deseja salvar as modificações?" it puts the question away and
// the program and the editor stay open with their work. (The menus by
// their Alt letter and the lists by Alt+Down are walked in popups_test.)
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <string>

#include <gtest/gtest.h>

#include "display/dispositivos.h"
#include "editor/feditor.h"
#include "gui/onscreen.h"
#include "shell/caseform.h"
#include "shell/holidays.h"
#include "shell/mainwindow.h"
#include "report/settingswindows.h"
#include "ui/qt_dialogs.h"

using namespace calvora;

namespace {

constexpr int kEspera = 10000;

class TeclasSemQuererNaTelaReal : public ProgramaNaTela {
protected:
    TeclasSemQuererNaTelaReal() : ProgramaNaTela("teclas_sem_querer_real") {}
    void TearDown() override
    {
        if (!layoutAntes_.isEmpty()) QProcess::execute(QStringLiteral("setxkbmap"), layoutAntes_);
        ProgramaNaTela::TearDown();
    }

    ui::FormWindow* janela(const forms::Form& f) { return program.host().window(const_cast<forms::Form&>(f)); }
    // The window shown by the program, in front and with the keys as the
    // window system gives them.
    QWidget* naFrente(forms::Form& f)
    {
        if (!f.visible()) app().run([&] { f.show(); });
        ui::FormWindow* w = janela(f);
        if (!w) return nullptr;
        QWidget* top = w->window();
        top->raise();
        top->activateWindow();
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == top && maos.temOFoco(top); }, kEspera))
            return nullptr;
        return top;
    }
    // A real click on the widget of component c, until it has the keys.
    bool teclasEm(const forms::Component& c)
    {
        QWidget* w = janela(c.form())->widgetFor(c);
        maos.clica(w);
        return QTest::qWaitFor([&] { return QApplication::focusWidget() == w; }, kEspera);
    }
    // The keyboard a Brazilian user has (ABNT2, AltGr the third level); the
    // one before comes back at the end.
    bool tecladoBrasileiro()
    {
        QProcess consulta;
        consulta.start(QStringLiteral("setxkbmap"), {QStringLiteral("-query")});
        if (!consulta.waitForFinished(kEspera) || consulta.exitCode() != 0) return false;
        for (const QString& linha : QString::fromUtf8(consulta.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QStringList partes = linha.simplified().split(QLatin1Char(' '));
            if (partes.size() == 2 && (partes[0] == QLatin1String("model:") || partes[0] == QLatin1String("layout:")))
                layoutAntes_ << QStringLiteral("-") + partes[0].chopped(1) << partes[1];
        }
        return QProcess::execute(QStringLiteral("setxkbmap"),
                                 {QStringLiteral("-model"), QStringLiteral("abnt2"), QStringLiteral("-layout"),
                                  QStringLiteral("br")}) == 0;
    }
    // The question on screen with the keys, answered by a hand with gesto;
    // its text.
    std::string responde(const std::function<void()>& pede, const std::function<void(QMessageBox&)>& gesto)
    {
        std::string texto;
        QPointer<QMessageBox> vista;
        QTimer espia;
        QObject::connect(&espia, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == vista || QApplication::activeWindow() != box || !maos.temOFoco(box)) return;
            vista = box;
            texto = box->text().toStdString();
            gesto(*box);
        });
        espia.start(20);
        pede();
        // A question asked once the gesture's events are handled (Escape in
        // a window) comes and goes after pede.
        (void)QTest::qWaitFor([&] { return !texto.empty() && !QApplication::activeModalWidget(); }, kEspera);
        espia.stop();
        return texto;
    }

    Dispositivos maos;

private:
    QStringList layoutAntes_;
};

}  // namespace

TEST_F(TeclasSemQuererNaTelaReal, AltLettersTypeNothingWhileShortcutsActAndAltGrTypes)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    app().run([&] { Form1(app()).SpeedButton1.click(); });  // "Novo"
    TFormEV& ev = FormEV(app());
    ASSERT_NE(naFrente(ev), nullptr);
    ASSERT_EQ(ev.PageControl1.activePageIndex(), 0);
    ASSERT_FALSE(ev.BAnterior.enabled());
    ASSERT_TRUE(teclasEm(ev.Edit_ProcN));
    auto* procN = qobject_cast<QLineEdit*>(janela(ev)->widgetFor(ev.Edit_ProcN));
    maos.digita("123");
    ASSERT_TRUE(QTest::qWaitFor([&] { return procN->text() == QStringLiteral("123"); }, kEspera));
    for (int i = 0; i < 3; ++i) maos.teclaCom("Alt_L", "a");
    maos.teclaCom("Alt_L", "q");
    maos.digita("4");  // what is typed after them lands, after "123"
    ASSERT_TRUE(QTest::qWaitFor([&] { return procN->text().size() > 3; }, kEspera));
    EXPECT_EQ(procN->text().toStdString(), "1234");
    // "&Próximo" and, now enabled, "&Anterior" by their letters.
    maos.teclaCom("Alt_L", "p");
    EXPECT_TRUE(QTest::qWaitFor([&] { return ev.PageControl1.activePageIndex() == 1; }, kEspera));
    maos.teclaCom("Alt_L", "a");
    EXPECT_TRUE(QTest::qWaitFor([&] { return ev.PageControl1.activePageIndex() == 0; }, kEspera));
    EXPECT_EQ(ev.Edit_ProcN.text(), "1234");

    // AltGr on a Brazilian keyboard: q, w, e and the key of "[".
    ASSERT_TRUE(tecladoBrasileiro());
    ASSERT_TRUE(teclasEm(ev.Edit_ProcN));
    procN->clear();
    for (const char* k : {"q", "w", "e", "bracketleft"}) maos.teclaCom("ISO_Level3_Shift", k);
    EXPECT_TRUE(QTest::qWaitFor([&] { return procN->text().size() >= 4; }, kEspera));
    EXPECT_EQ(procN->text().toStdString(), "/?°ª");

    // "Linha 1" of "Personalização", typed with Alt letters in between;
    // then Alt+F4 puts the window away.
    TFperc& perc = app().get<TFperc>("Fperc");
    ASSERT_NE(naFrente(perc), nullptr);
    ASSERT_TRUE(teclasEm(perc.Et1));
    auto* linha1 = qobject_cast<QLineEdit*>(janela(perc)->widgetFor(perc.Et1));
    linha1->selectAll();
    maos.digita("ab");
    maos.teclaCom("Alt_L", "c");
    maos.teclaCom("Alt_L", "q");
    maos.digita("d");
    ASSERT_TRUE(QTest::qWaitFor([&] { return linha1->text().endsWith(QLatin1Char('d')); }, kEspera));
    EXPECT_EQ(linha1->text().toStdString(), "abd");
    maos.teclaCom("Alt_L", "F4");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !perc.visible(); }, kEspera));
}

TEST_F(TeclasSemQuererNaTelaReal, EscapeGivesTheCellBackThenPutsFeriadosAway)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    TForm8& feriados = app().get<TForm8>("Form8");
    ASSERT_NE(naFrente(feriados), nullptr);
    forms::showPagesOf(feriados.OutFer);
    auto* view = qobject_cast<QTableView*>(janela(feriados)->widgetFor(feriados.OutFer));
    const QModelIndex cell = view->model()->index(0, 0);
    ASSERT_TRUE(cell.flags() & Qt::ItemIsEditable);
    const std::string antes = feriados.OutFer.cell(0, 0);
    maos.clica(view->viewport(), view->visualRect(cell).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == view && view->currentIndex() == cell; },
                                kEspera));
    maos.digita("2");
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorAberto(view) != nullptr; }, kEspera));
    maos.tecla("Escape");
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorAberto(view) == nullptr; }, kEspera));
    EXPECT_EQ(feriados.OutFer.cell(0, 0), antes);
    EXPECT_TRUE(feriados.visible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == view; }, kEspera));
    maos.tecla("Escape");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !feriados.visible(); }, kEspera));
}

TEST_F(TeclasSemQuererNaTelaReal, EscapeOnAQuestionThatDropsWorkKeepsTheWork)
{
    ASSERT_TRUE(maos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    ui::QtDialogs caixas;
    plat::setDialogs(&caixas);
    // A calculation typed and closed: leaving the program asks about it.
    app().run([&] { Form1(app()).SpeedButton1.click(); });
    FormEV(app()).Edit_ProcN.setText("digitado");
    app().run([&] { FormEV(app()).BFechar.click(); });
    TForm1& principal = Form1(app());
    ASSERT_EQ(principal.isalvx, 1);
    const auto escape = [&](QMessageBox&) { maos.tecla("Escape"); };
    EXPECT_EQ(responde([&] { app().run([&] { principal.close(); }); }, escape),
              "Deseja primeiro salvar o cálculo realizado?");
    EXPECT_TRUE(principal.visible());
    EXPECT_EQ(FormEV(app()).Edit_ProcN.text(), "digitado");

    // The editor with a page typed, put away by Escape: its question, put
    // away by Escape too, leaves it open with the text; "Não" closes it.
    TFEditor& editor = FEditor(app());
    QWidget* top = naFrente(editor);
    ASSERT_NE(top, nullptr);
    auto* texto = top->findChild<QTextEdit*>();
    ASSERT_NE(texto, nullptr);
    maos.clica(texto);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == texto; }, kEspera));
    maos.digita("peticao");
    ASSERT_TRUE(QTest::qWaitFor([&] { return texto->toPlainText().contains(QStringLiteral("peticao")); }, kEspera));
    ASSERT_TRUE(editor.modificado);
    // Escape in the editor asks; Escape on the question leaves the editor.
    EXPECT_EQ(responde([&] { maos.tecla("Escape"); }, escape), "Deseja salvar as modificações?");
    EXPECT_TRUE(editor.visible());
    EXPECT_TRUE(texto->toPlainText().contains(QStringLiteral("peticao")));
    EXPECT_TRUE(editor.modificado);
    // "Não" keeps its meaning: the editor closes without its text. The
    // window manager gives the keys back to the editor in steps of its own
    // once the question is gone: a key typed before reaches no window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == top && maos.temOFoco(top); }, kEspera));
    const auto nao = [&](QMessageBox& b) {
        for (QAbstractButton* botao : b.buttons())
            if (botao->text() == QStringLiteral("&Não")) maos.clica(botao);
    };
    EXPECT_EQ(responde([&] { maos.tecla("Escape"); }, nao), "Deseja salvar as modificações?");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !editor.visible(); }, kEspera));
    plat::setDialogs(&dialogs);
}
