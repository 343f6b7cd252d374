#include "ui/program.h"

#include <QApplication>

#include "platform/dialogs.h"
#include "shell/mainwindow.h"
#include "ui/guard.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

namespace ui {

Program::Program()
{
    installQtPlatform();
    plat::setDialogs(&dialogs_);
    app_ = std::make_unique<calvora::App>(&host_);
    calvora::App* app = app_.get();
    setCommandRunner([app](const std::function<void()>& f) { app->run(f); });
    setErrorHandler([app](std::exception_ptr e) { app->handleException(e); });
    host_.setWindowFactory([this](forms::Form& form) -> FormWindow* {
        if (form.name() != "Form1") return nullptr;
        main_ = new MainWindow(static_cast<calvora::TForm1&>(form));
        return main_->formWindow();
    });
    // The process ends when the main window closes.
    QApplication::setQuitOnLastWindowClosed(false);
}

Program::~Program()
{
    setCommandRunner(nullptr);
    setErrorHandler(nullptr);
    app_.reset();
    plat::setDialogs(nullptr);
}

void Program::start(std::vector<std::string> arguments)
{
    app_->arguments = std::move(arguments);
    app_->run([this] {
        app_->createAll();
        forms::Form& main = app_->window("Form1");
        main.show();
    });
}

}  // namespace ui
