#pragma once
// The program on screen: the Qt platform, the window host, the dialogs and
// the application object wired together.
#include <memory>
#include <string>
#include <vector>

#include "shell/app.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_host.h"

namespace ui {

class MainWindow;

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
    QtHost host_;
    QtDialogs dialogs_;
    std::unique_ptr<calvora::App> app_;
    MainWindow* main_ = nullptr;
};

}  // namespace ui
