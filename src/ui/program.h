#pragma once
// The program on screen: the Qt platform, the window host, the dialogs and
// the application object wired together.
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "shell/app.h"
#include "ui/alt_letters.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_host.h"

class QTranslator;

namespace forms {
class Form;
}

namespace ui {

class FormWindow;
class MainWindow;

// Qt's own texts (file, print-preview and page set-up dialogs, standard
// buttons) in Brazilian Portuguese, from the folder of Qt's translations.
// Returns the installed translator, owned by the caller; nullptr when the
// folder holds no Portuguese translation (the texts stay in English).
std::unique_ptr<QTranslator> installQtTranslations(const QString& folder);

class Program {
public:
    // Needs a QApplication.
    Program();
    ~Program();
    calvora::App& app() { return *app_; }
    QtHost& host() { return host_; }
    // Creates every window and shows the main window; the command line names
    // a calculation to open.
    void start(std::vector<std::string> arguments);
    MainWindow* mainWindow() const { return main_; }

private:
    // The windows that need more than the generic one.
    FormWindow* makeWindow(forms::Form& form);

    std::unique_ptr<QTranslator> translator_;
    AltLetters altLetters_{QCoreApplication::instance()};
    QtHost host_;
    QtDialogs dialogs_;
    std::unique_ptr<calvora::App> app_;
    MainWindow* main_ = nullptr;
};

}  // namespace ui
