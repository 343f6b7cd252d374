// The whole program on the offscreen platform: it starts, shows its main
// window with its caption and menus, opens the case window and closes.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "programfolder.h"
#include "platform/system.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "ui/form_window.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/qt_platform.h"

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
    for (QAction* a : main->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"Arquivos", "Editar", "Ajuda", "Tabelas", "Opções", "Atualizações"}));
    QApplication::processEvents();
    shot(main, "main");

    // "Novo" opens the case window and locks the main window's commands.
    calvora::App& app = program.app();
    app.run([&] { app.Form1().SpeedButton1.click(); });
    QApplication::processEvents();
    ui::FormWindow* caseWindow = program.host().window(app.FormEV());
    ASSERT_NE(caseWindow, nullptr);
    EXPECT_TRUE(caseWindow->isVisible());
    EXPECT_EQ(caseWindow->windowTitle(), QStringLiteral("Evolução Salarial"));
    EXPECT_FALSE(main->menuBar()->actions().front()->isEnabled());
    shot(caseWindow, "caso");
    app.run([&] { app.FormEV().BFechar.click(); });
    QApplication::processEvents();
    EXPECT_FALSE(caseWindow->isVisible());
    EXPECT_TRUE(main->menuBar()->actions().front()->isEnabled());

    // "Tabelas" / "Feriados" opens the holidays window.
    app.run([&] { app.Form1().Feriados1.click(); });
    QApplication::processEvents();
    ui::FormWindow* holidays = program.host().window(app.window("Form8"));
    ASSERT_NE(holidays, nullptr);
    EXPECT_TRUE(holidays->isVisible());
    shot(holidays, "feriados");
    app.run([&] { app.window("Form8").close(); });

    // Closing the main window ends the program (no calculation rewritten
    // since the last save would ask first; this one was, so say No).
    dialogs.answer(plat::mrNo);
    main->close();
    QApplication::processEvents();
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(app.Form1().visible());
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
