/*
 * Wires Qt to the application object: Brazilian Portuguese locale and Qt's translations, the Qt
 * platform and views, the Qt message boxes as dialogs, then the app itself. Every guarded action
 * runs through the app's run() and every caught exception goes to its handleException(). The host
 * asks makeWindow for each form's window, and start() creates and shows the windows in one
 * command.
 */
#include "ui/program.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/dialogs.h"
#include "shell/mainwindow.h"
#include "subsystems/subsystems.h"
#include "ui/form_window.h"
#include "ui/guard.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"
#include "ui/top_window.h"
#include "ui/views/views.h"

namespace ui {

std::unique_ptr<QTranslator> installQtTranslations(const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    // "qtbase_pt_BR", else "qtbase_pt".
    if (!translator->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                          QStringLiteral("_"), folder))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());  // the translator's destructor takes it out
    return translator;
}

Program::Program()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    translator_ = installQtTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installQtPlatform();
    registerViews();
    plat::setDialogs(&dialogs_);
    app_ = std::make_unique<calvora::App>(&host_);
    calvora::registerSubsystems(*app_);
    calvora::App* app = app_.get();
    setCommandRunner([app](const std::function<void()>& f) { app->run(f); });
    setErrorHandler([app](std::exception_ptr e) { app->handleException(e); });
    host_.setWindowFactory([this](forms::Form& form) { return makeWindow(form); });
    // The process ends when the main window closes, not with the last window.
    QApplication::setQuitOnLastWindowClosed(false);
}

Program::~Program()
{
    // The runner and handler capture the app's pointer, so they are cleared before app_ is reset.
    setCommandRunner(nullptr);
    setErrorHandler(nullptr);
    app_.reset();
    plat::setDialogs(nullptr);
}

FormWindow* Program::makeWindow(forms::Form& form)
{
    // Only "Form1" gets the MainWindow with menus. nullptr lets QtHost::create fall back to a
    // generic FormWindow.
    if (form.name() == "Form1") {
        main_ = new MainWindow(static_cast<calvora::TForm1&>(form));
        setMainWindow(main_);
        return main_->formWindow();
    }
    return nullptr;
}

void Program::start(std::vector<std::string> arguments)
{
    app_->arguments = std::move(arguments);
    // Creating and showing run as one command, like a guarded action.
    app_->run([this] {
        app_->createAll();
        forms::Form& main = app_->window("Form1");
        main.show();
    });
}

}  // namespace ui
