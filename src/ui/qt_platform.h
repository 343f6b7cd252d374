#pragma once
// Qt implementations of the platform interfaces the models use: fonts,
// clipboard, the desktop, file dialogs and the busy cursor.
#include <optional>
#include <string>

#include "platform/clipboard.h"
#include "platform/desktop.h"
#include "platform/filedialogs.h"
#include "platform/system.h"

namespace ui {

class QtSystem : public plat::LinuxSystem {
public:
    std::vector<std::string> screenFonts() override;
};

class QtClipboard : public plat::Clipboard {
public:
    std::string text() override;
    void setText(const std::string& text) override;
};

class QtDesktop : public plat::Desktop {
public:
    bool openDocument(const std::string& path) override;
    bool openUrl(const std::string& url) override;
    bool startProgram(const std::string& program, const std::vector<std::string>& parameters) override;
};

class QtFileDialogs : public plat::FileDialogs {
public:
    std::optional<std::string> open(const plat::FileDialogOptions& options) override;
    std::optional<std::string> save(const plat::FileDialogOptions& options) override;
};

// "Calvora (*.pre)|*.pre" -> "Calvora (*.pre)": the Qt form of a filter.
std::string qtFilter(const std::string& filter);

// Installs all of the above and the cursor hook; call once QApplication exists.
void installQtPlatform();

}  // namespace ui
