/*
 * Programa is one process-wide program, built on the first call to instancia. It lays out a
 * temporary folder named by the process id, copies the supplied data into it, points every
 * platform hook at its own fakes, creates the App and shows Form1. Dialogos records each message
 * text and answers it. The destructor destroys the app, clears the hooks and removes the folder.
 */
#include "program.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "subsystems/subsystems.h"

namespace calvora::fuzz {

namespace fs = std::filesystem;

plat::ModalResult Programa::Dialogos::show(const plat::MessageDialog& dialog)
{
    // The text is recorded before the answer is chosen, so the targets can check every message
    // shown.
    textos.push_back(dialog.text);
    // "&Não" where it is offered: the calculation in hand is not saved over
    // and nothing is made anew; otherwise the default button.
    for (const plat::DialogButton& b : dialog.buttons)
        if (b.result == plat::mrNo) return b.result;
    // An out-of-range default falls through to the first button, or to mrOk when there are no
    // buttons.
    if (dialog.defaultButton >= 0 && dialog.defaultButton < static_cast<int>(dialog.buttons.size()))
        return dialog.buttons[dialog.defaultButton].result;
    return dialog.buttons.empty() ? plat::mrOk : dialog.buttons.front().result;
}

Programa& Programa::instancia()
{
    // A function-local static: every input runs on the same program, which is destroyed at exit.
    static Programa p;
    return p;
}

Programa::Programa()
{
    raiz_ = (fs::temp_directory_path() / ("calvora_fuzz_programa_" + std::to_string(::getpid()))).string();
    // This clears whatever an earlier process with the same id left behind.
    fs::remove_all(raiz_);
    const std::string home = raiz_ + "/home/Documentos";
    programa_ = raiz_ + "/programa/";
    fs::create_directories(home);
    fs::create_directories(programa_);
    // The program folder holds the supplied data, as the build lays it out.
    fs::copy(CALVORA_DATA, programa_, fs::copy_options::recursive);
    std::ofstream(programa_ + "win98.ini", std::ios::binary).flush();
    system_.documents = home;
    system_.appData = raiz_ + "/home/.local/share";
    system_.executable = programa_;
    system_.programVersion = "1.0.0.1";
    plat::setSystem(&system_);
    plat::setDialogs(&dialogs);
    plat::setClipboard(&clipboard_);
    plat::setFileDialogs(&fileDialogs);
    plat::setDesktop(&desktop_);
    app_ = std::make_unique<App>();
    registerSubsystems(*app_);
    app_->createAll();
    app_->run([&] { app_->window("Form1").show(); });
    docs_ = home + "/CalvoraPelk/";
}

Programa::~Programa()
{
    // The app is destroyed first, while the hooks it was created with are still set.
    app_.reset();
    plat::setSystem(nullptr);
    plat::setDialogs(nullptr);
    plat::setClipboard(nullptr);
    plat::setFileDialogs(nullptr);
    plat::setDesktop(nullptr);
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(raiz_, ec);
}

}  // namespace calvora::fuzz
