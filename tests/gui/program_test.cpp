// The whole program on the offscreen platform: it starts, shows its main
// window with its caption and menus, opens the case window and closes.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include "settled.h"
#include "core/fileio.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/filedialogs.h"
#include "programfolder.h"
#include "platform/system.h"
#include "shell/caseform.h"
#include "shell/holidays.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"
#include "ui/form_window.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/qt_platform.h"
#include "ui/report_view.h"

namespace {

struct Folders : ProgramFolder {
    Folders() : ProgramFolder("gui") { system.fonts = {"Arial", "DejaVu Sans"}; }
};

// Saves a picture of a window when CALVORA_SHOTS names a folder.
void shot(QWidget* w, const char* name)
{
    if (const char* folder = std::getenv("CALVORA_SHOTS")) w->grab().save(QString(folder) + "/" + name + ".png");
}

}  // namespace

TEST(Program, StartsShowsItsMainWindowAndCloses)
{
    Folders folders;
    plat::HeadlessDialogs dialogs;
    ui::Program program;
    plat::setSystem(&folders.system);  // instead of the user's own folders
    plat::setDialogs(&dialogs);
    program.start({});
    ui::MainWindow* main = program.mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Calvora - Cálculos Trabalhistas 1.0.0.1"));
    QStringList menus;
    for (QAction* a : main->menuBar()->actions()) menus << QString(a->text()).remove(QLatin1Char('&'));
    EXPECT_EQ(menus, (QStringList{"Arquivos", "Editar", "Ajuda", "Tabelas", "Opções", "Atualizações"}));
    assenta();
    shot(main, "main");

    // "Novo" opens the case window and locks the main window's commands.
    calvora::App& app = program.app();
    app.run([&] { Form1(app).SpeedButton1.click(); });
    assenta();
    ui::FormWindow* caseWindow = program.host().window(FormEV(app));
    ASSERT_NE(caseWindow, nullptr);
    EXPECT_TRUE(caseWindow->isVisible());
    EXPECT_EQ(caseWindow->windowTitle(), QStringLiteral("Evolução Salarial"));
    EXPECT_FALSE(main->menuBar()->actions().front()->isEnabled());
    shot(caseWindow, "caso");
    app.run([&] { FormEV(app).BFechar.click(); });
    assenta();
    EXPECT_FALSE(caseWindow->isVisible());
    EXPECT_TRUE(main->menuBar()->actions().front()->isEnabled());

    // "Tabelas" / "Feriados" opens the holidays window.
    app.run([&] { Form1(app).Feriados1.click(); });
    assenta();
    ui::FormWindow* holidays = program.host().window(app.window("Form8"));
    ASSERT_NE(holidays, nullptr);
    EXPECT_TRUE(holidays->isVisible());
    shot(holidays, "feriados");
    app.run([&] { app.window("Form8").close(); });

    // Closing the main window ends the program (no calculation rewritten
    // since the last save would ask first; this one was, so say No).
    dialogs.answer(plat::mrNo);
    main->close();
    assenta();
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(Form1(app).visible());
    plat::setDialogs(nullptr);
    plat::setSystem(nullptr);
}

TEST(Program, RealFileDialogsChooseFiles)
{
    Folders folders;
    ui::QtFileDialogs dialogs;
    const QString target = QString::fromStdString((folders.root / "docs" / "meu caso").string());
    // Answers the next file dialog, once it shows, with a name typed into it
    // (an empty name cancels).
    auto answer = [&](const QString& name) {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, name] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
                    poll->stop();
                    poll->deleteLater();
                    if (name.isEmpty()) {
                        d->reject();
                    } else {
                        // Typed into the name box, as a user does.
                        const QFileInfo info(name);
                        d->setDirectory(info.absolutePath());
                        if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                            edit->setText(info.fileName());
                        static_cast<QDialog*>(d)->accept();
                    }
                    return;
                }
        });
        poll->start(20);
    };
    plat::FileDialogOptions save;
    save.filter = "Calvora (*.pre)|*.pre";
    save.defaultExt = "pre";
    save.initialDir = (folders.root / "docs").string();
    save.overwritePrompt = true;
    answer(target);
    const auto saved = dialogs.save(save);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, target.toStdString() + ".pre");  // the default extension is added

    std::ofstream(*saved).put('\n');
    plat::FileDialogOptions open = save;
    open.overwritePrompt = false;
    answer(QString::fromStdString(*saved));
    const auto opened = dialogs.open(open);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(*opened, *saved);

    answer(QString());
    EXPECT_FALSE(dialogs.open(open).has_value());  // Cancel
    EXPECT_EQ(ui::qtFilter("Calvora (*.pre)|*.pre|html|*.htm;*.html"), "Calvora (*.pre);;html (*.htm *.html)");
}

namespace {

// The program started on its own folders; dialogs, file dialogs and the
// desktop answer headless.
class Running : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::setSystem(&folders.system);
        plat::setDialogs(&dialogs);
        plat::setFileDialogs(&fileDialogs);
        plat::setDesktop(&desktop);
        program.start({});
        main = program.mainWindow();
        ASSERT_NE(main, nullptr);
        assenta();
    }
    void TearDown() override
    {
        plat::setDesktop(nullptr);
        plat::setFileDialogs(nullptr);
        plat::setDialogs(nullptr);
        plat::setSystem(nullptr);
    }

    calvora::App& app() { return program.app(); }
    ui::FormWindow* windowOf(forms::Form& form) { return program.host().window(form); }
    template <class W>
    W* widget(forms::Form& form, const char* name)
    {
        ui::FormWindow* w = windowOf(form);
        return w ? qobject_cast<W*>(w->widgetFor(name)) : nullptr;
    }
    void activate(QWidget* w)
    {
        QApplication::setActiveWindow(w->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
    }
    // A click where the user clicks the text found in a text view.
    template <class View>
    static void clickText(View* view, const QString& text, bool twice = false)
    {
        QTextCursor at = view->document()->find(text);
        ASSERT_FALSE(at.isNull()) << text.toStdString();
        at.setPosition(at.selectionStart() + 1);
        const QPoint p = view->cursorRect(at).center();
        if (twice)
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, p);
        else
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, p);
    }

    Folders folders;
    plat::HeadlessDialogs dialogs;
    plat::HeadlessFileDialogs fileDialogs;
    plat::HeadlessDesktop desktop;
    ui::Program program;
    ui::MainWindow* main = nullptr;
};

TEST_F(Running, ReportLinksThatAreNoPageKeepThePage)
{
    QString body = QStringLiteral("<p><a href=\"mailto:calculos@exemplo.com.br\">escrever</a> "
                                  "<a href=\"#fim\">ir ao fim</a></p>");
    for (int i = 0; i < 300; ++i) body += QStringLiteral("<p>linha %1</p>").arg(i);
    body += QStringLiteral("<p><a name=\"fim\"></a>Fim do anexo</p>");
    const std::string page = (folders.root / "prog" / "anexo.htm").string();
    std::ofstream(page) << "<html><body>" << body.toStdString() << "</body></html>";
    app().run([&] { Form1(app()).ht.navigate(page); });
    auto* view = main->findChild<ui::ReportView*>(QStringLiteral("ht"));
    ASSERT_NE(view, nullptr);
    assenta();

    clickText(view, QStringLiteral("escrever"));
    EXPECT_EQ(desktop.urls, std::vector<std::string>{"mailto:calculos@exemplo.com.br"});
    clickText(view, QStringLiteral("ir ao fim"));
    EXPECT_EQ(Form1(app()).ht.location(), page);
    EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("Fim do anexo")));
    EXPECT_GT(view->verticalScrollBar()->value(), 0);  // moved to the place
    shot(main, "anexo_fim");
}

TEST_F(Running, TypedFontSizeIsKeptOrRefusedWhenTheFocusLeaves)
{
    auto* size = widget<QComboBox>(Form1(app()), "Cfont");
    ASSERT_NE(size, nullptr);
    activate(main);
    // Typed, not chosen from the list: "font.ini" is written and nothing
    // else happens, even for a size that is also in the list.
    for (const char* typed : {"14", "10"}) {
        QTest::mouseClick(size->lineEdit(), Qt::LeftButton);
        size->lineEdit()->selectAll();
        QTest::keyClicks(size->lineEdit(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), size->lineEdit());
        EXPECT_EQ(Form1(app()).Cfont.text(), typed);
        EXPECT_EQ(core::readFileBytes((folders.root / "prog" / "font.ini").string()),
                  std::string("Arial\r\n") + typed + "\r\n");
        EXPECT_EQ(size->currentText().toStdString(), typed);
    }
    EXPECT_TRUE(dialogs.shown.empty());
    // A size the report cannot use is refused when the focus leaves, and
    // the box shows the size in use again.
    QTest::mouseClick(size->lineEdit(), Qt::LeftButton);
    size->lineEdit()->selectAll();
    QTest::keyClicks(size->lineEdit(), "0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"'0' não é um tamanho de fonte válido: vai de 6 a 72 (Tamanho da Fonte)"});
    EXPECT_EQ(size->currentText(), QStringLiteral("10"));
    EXPECT_EQ(core::readFileBytes((folders.root / "prog" / "font.ini").string()), "Arial\r\n10\r\n");
}

TEST_F(Running, HelpWindowCopiesWhatIsSelectedOnScreen)
{
    calvora::TFajuda& ajuda = Fajuda(app());
    app().run([&] {
        ajuda.RE.setText("Base de cálculo do INSS\r\nTeto do salário de contribuição");
        ajuda.show();
    });
    assenta();
    auto* text = widget<QPlainTextEdit>(ajuda, "RE");
    auto* copy = widget<QPushButton>(ajuda, "Button3");
    ASSERT_TRUE(text && copy);
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    QTest::mouseClick(copy, Qt::LeftButton);  // nothing selected: nothing copied
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "antes");
    clickText(text, QStringLiteral("Teto"), true);  // a double click selects the word
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "Teto");
    shot(text->window(), "ajuda");
    app().run([&] { ajuda.RE.setText("Outro texto"); });  // what was selected is gone
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "antes");
}

TEST_F(Running, QtDialogsSpeakPortuguese)
{
    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    auto* lookIn = files.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(lookIn, nullptr);
    EXPECT_NE(lookIn->text().toStdString(), "Look in:");
    QPrinter printer;
    QPrintPreviewDialog preview(&printer);
    QStringList actions;
    for (QAction* a : preview.findChildren<QAction*>()) actions << a->text();
    EXPECT_FALSE(actions.contains(QStringLiteral("Next page")));
    EXPECT_FALSE(actions.contains(QStringLiteral("Page setup")));
    files.show();
    preview.show();
    assenta();
    shot(&files, "arquivos");
    shot(&preview, "visualizar");
    // Without Qt's translations the program starts all the same, in English.
    EXPECT_EQ(ui::installQtTranslations(QString::fromStdString(folders.root.string())), nullptr);
}

TEST_F(Running, ClosingTheMainWindowEndsTheProgramWithOtherWindowsOpen)
{
    app().run([&] {
        Form8(app()).show();
        Fmensagem(app()).show();
    });
    Form1(app()).isalvx = 1;  // a calculation rewritten since it was last saved
    dialogs.answer(plat::mrYes);  // save first: the save dialog is cancelled, the program stays
    main->close();
    EXPECT_TRUE(main->isVisible());

    dialogs.answer(plat::mrNo);
    QTimer::singleShot(0, main, [this] { main->close(); });
    QTimer tooLong;
    tooLong.setSingleShot(true);
    QObject::connect(&tooLong, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    tooLong.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    tooLong.stop();
    const std::string question = "Deseja primeiro salvar o cálculo realizado?";
    ASSERT_FALSE(dialogs.texts().empty());
    EXPECT_EQ(dialogs.texts().front(), question);  // asked at each close
    EXPECT_EQ(dialogs.texts().back(), question);
    EXPECT_FALSE(Form1(app()).visible());
}

TEST_F(Running, ProgressWindowTakesAllInputWhileAFileIsWritten)
{
    app().run([&] { Form1(app()).SpeedButton1.click(); });  // "Novo": the case window
    assenta();
    auto* tables = qobject_cast<QToolButton*>(main->formWindow()->widgetFor("SpeedButton7"));
    ASSERT_NE(tables, nullptr);
    forms::Form& update = app().window("Fatualizacao");
    // The user clicks "Atualizar Tabelas" on the main window (never locked).
    auto clickTables = [&] {
        QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, tables->mapTo(main, tables->rect().center()));
    };
    bool progressUp = false;
    QTimer::singleShot(0, main, [&] {
        progressUp = FDemoback(app()).visible();
        clickTables();
    });
    // "&Fechar" writes the whole working file under the progress window.
    app().run([&] { FormEV(app()).BFechar.click(); });
    EXPECT_TRUE(progressUp);
    EXPECT_FALSE(update.visible());  // the click was not taken
    EXPECT_FALSE(FDemoback(app()).visible());

    clickTables();  // the same click once the work is done
    EXPECT_TRUE(update.visible());
}

}  // namespace
