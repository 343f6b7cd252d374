#pragma once
// A whole program without a screen: temporary folders stand in for the
// user's, dialogs answer from a queue and record what they showed.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "forms/component.h"
#include "platform/clipboard.h"
#include "platform/desktop.h"
#include "platform/filedialogs.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "shell/app.h"
#include "subsystems/subsystems.h"
#include "testutil.h"

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        docs = dir.file("home/Documentos");
        program = dir.file("programa") + "/";
        std::filesystem::create_directories(docs);
        std::filesystem::create_directories(program);
        // The program folder holds the supplied data, as the build lays it out.
        std::filesystem::copy(CALVORA_DATA, program, std::filesystem::copy_options::recursive);
        testutil::writeBytes(program + "win98.ini", "");
        system.documents = docs;
        system.appData = dir.file("home/.local/share");
        system.executable = program;
        system.programVersion = "1.0.0.1";
        plat::setSystem(&system);
        plat::setDialogs(&dialogs);
        plat::setClipboard(&clipboard);
        plat::setFileDialogs(&fileDialogs);
        plat::setDesktop(&desktop);
    }

    void TearDown() override
    {
        app.reset();
        plat::setSystem(nullptr);
        plat::setDialogs(nullptr);
        plat::setClipboard(nullptr);
        plat::setFileDialogs(nullptr);
        plat::setDesktop(nullptr);
    }

    // Creates every window and shows the main window, as the program starts.
    calvora::App& start(std::vector<std::string> args = {})
    {
        app = std::make_unique<calvora::App>();
        calvora::registerSubsystems(*app);
        app->arguments = std::move(args);
        app->createAll();
        app->run([&] { app->window("Form1").show(); });
        return *app;
    }

    // Writes a file of the data folder (the program folder here) in windows-1252.
    void dataFile(const std::string& name, const std::string& utf8);

    // A click as the user makes it, inside the program's event loop.
    void click(forms::Component& c)
    {
        app->run([&] { c.click(); });
    }
    // The calculation in hand written to its working file, as the case
    // window's save does: the file's bytes.
    std::string salvarCalculo();
    // The working file opened again through the main window's "Abrir",
    // the calculation windows on screen closed first with "&Fechar".
    void reabrirCalculo();

    testutil::TempDir dir;
    std::string docs;
    std::string program;
    plat::HeadlessSystem system;
    plat::HeadlessDialogs dialogs;
    plat::HeadlessClipboard clipboard;
    plat::HeadlessFileDialogs fileDialogs;
    plat::HeadlessDesktop desktop;
    std::unique_ptr<calvora::App> app;
};
