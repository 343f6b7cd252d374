#pragma once
// The program started with its Qt front end on folders of its own in the
// temporary folder, dialogs that answer by themselves: the base of the
// tests that look at windows on screen.
#include <functional>
#include <string>

#include <QApplication>
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/system.h"
#include "programfolder.h"
#include "shell/app.h"
#include "forms/form.h"
#include "ui/form_window.h"
#include "ui/program.h"
#include "ui/qt_host.h"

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
    // The window system shows what the program did, the deferred focus
    // moves included.
    static void espera()
    {
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
    }
    // Every window of the program not on screen yet (the program's own in
    // use are left alone) that has a component `tem` takes, shown in a
    // window of its own: the walks that hold a behaviour to every window
    // the models list.
    void cadaJanela(const std::function<bool(const forms::Component&)>& tem,
                    const std::function<void(forms::Form&, ui::FormWindow&)>& faz)
    {
        for (forms::Form* form : app().windows()) {
            if (program.host().window(*form)) continue;
            bool algum = false;
            for (const forms::Component* c : form->components()) algum = algum || tem(*c);
            if (!algum) continue;
            ui::FormWindow w(*form);
            w.show();
            espera();
            faz(*form, w);
        }
    }

    ProgramFolder folder;
    plat::HeadlessDialogs dialogs;
    ui::Program program;
};
