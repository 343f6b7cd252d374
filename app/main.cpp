#include <QApplication>

#include "ui/program.h"

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calvora Trabalhista"));
    ui::Program program;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    program.start(std::move(arguments));
    return QApplication::exec();
}
