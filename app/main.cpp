/*
 * Starts the program with its command-line arguments and enters Qt's event loop only when start
 * left a visible main window, ending with 0 otherwise.
 */
#include <QApplication>

#include "ui/main_window.h"
#include "ui/program.h"

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calvora Trabalhista"));
    ui::Program program;
    std::vector<std::string> arguments;
    // The program's own name, argv[0], is left out of the arguments.
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    program.start(std::move(arguments));
    // The event loop runs while the main window is open.
    if (!program.mainWindow() || !program.mainWindow()->isVisible()) return 0;
    return QApplication::exec();
}
