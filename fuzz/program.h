#pragma once
// The whole program without a screen, once per process, for the targets
// that drive it as a user does: its folders in a scratch folder of the
// temporary folder (named after the process), the supplied data copied into
// its program folder, and dialogs that answer "&Não" where they offer it and
// record what they showed.
#include <memory>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/filedialogs.h"
#include "platform/system.h"
#include "shell/app.h"

namespace calvora::fuzz {

class Programa {
public:
    // The one program of this process, started on first use.
    static Programa& instancia();
    ~Programa();

    App& app() { return *app_; }
    // The backup folder, where the working files live ("/" at the end).
    const std::string& documentos() const { return docs_; }
    // The texts shown since the last clear; a question is answered "&Não"
    // when it offers it, otherwise with its default button.
    class Dialogos : public plat::Dialogs {
    public:
        plat::ModalResult show(const plat::MessageDialog& dialog) override;
        std::vector<std::string> textos;
    };
    Dialogos dialogs;
    plat::HeadlessFileDialogs fileDialogs;

private:
    Programa();
    std::string raiz_, docs_, programa_;
    plat::HeadlessSystem system_;
    plat::HeadlessClipboard clipboard_;
    plat::HeadlessDesktop desktop_;
    std::unique_ptr<App> app_;
};

}  // namespace calvora::fuzz
