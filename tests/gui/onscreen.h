#pragma once
// The program started with its Qt front end on folders of its own in the
// temporary folder, dialogs that answer by themselves: the base of the
// tests that look at windows on screen.
#include <string>

#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/system.h"
#include "programfolder.h"
#include "shell/app.h"
#include "ui/program.h"

class ProgramaNaTela : public ::testing::Test {
protected:
    explicit ProgramaNaTela(const std::string& pasta) : folder{pasta} {}
    void SetUp() override
    {
        plat::setSystem(&folder.system);
        plat::setDialogs(&dialogs);
        program.start({});
    }
    void TearDown() override
    {
        plat::setDialogs(nullptr);
        plat::setSystem(nullptr);
    }
    calvora::App& app() { return program.app(); }

    ProgramFolder folder;
    plat::HeadlessDialogs dialogs;
    ui::Program program;
};
