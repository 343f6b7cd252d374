#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calvora Trabalhista"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Calvora - Cálculos Trabalhistas"));
    window.showMaximized();
    return app.exec();
}
