#pragma once
// The whole program without a screen, on its own folders, as the
// benchmarks start it: headless dialogs and clipboard, every subsystem
// registered and every window created. A benchmark derives its case from
// it and walks the windows from there.
#include <string>

#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "programfolder.h"
#include "shell/app.h"
#include "subsystems/subsystems.h"

struct ProgramaSemTela {
    ProgramFolder folder;
    plat::HeadlessDialogs dialogs;
    plat::HeadlessClipboard clipboard;
    calvora::App app;

    explicit ProgramaSemTela(const std::string& nome) : folder(nome)
    {
        plat::setSystem(&folder.system);
        plat::setDialogs(&dialogs);
        plat::setClipboard(&clipboard);
        calvora::registerSubsystems(app);
        app.createAll();
    }
    ~ProgramaSemTela()
    {
        plat::setSystem(nullptr);
        plat::setDialogs(nullptr);
        plat::setClipboard(nullptr);
    }
    ProgramaSemTela(const ProgramaSemTela&) = delete;
    ProgramaSemTela& operator=(const ProgramaSemTela&) = delete;
};
