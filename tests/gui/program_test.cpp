// The whole program on the offscreen platform: it starts, shows its main
// window with its caption and menus, opens the case window and closes.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/system.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "ui/form_window.h"
#include "ui/main_window.h"
#include "ui/program.h"

namespace {

struct Folders {
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("calvora_gui_" + std::to_string(::getpid()));
    plat::HeadlessSystem system;
    Folders()
    {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "docs");
        std::filesystem::create_directories(root / "prog");
        std::filesystem::copy(CALVORA_DATA, root / "prog", std::filesystem::copy_options::recursive);
        std::ofstream((root / "prog" / "win98.ini").string()).put('\n');
        system.documents = (root / "docs").string();
        system.executable = (root / "prog").string() + "/";
        system.programVersion = "1.0.0.1";
        system.fonts = {"Arial", "DejaVu Sans"};
    }
    ~Folders() { std::filesystem::remove_all(root); }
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
