#pragma once
// Open and save dialogs.
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace plat {

struct FileDialogOptions {
    std::string title;
    std::string filter;       // "Calvora (*.pre)|*.pre"
    std::string defaultExt;   // "pre": added when the chosen name has none
    std::string initialDir;
    std::string fileName;
    // The save dialog asks before replacing a file. Every save of the program
    // asks: a report, a table or a calculation written over a file of the
    // user's choice is never lost without a word.
    bool overwritePrompt = true;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<std::string> open(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> save(const FileDialogOptions& options) = 0;
};

// Answers from a queue (a path, or nothing for Cancel) and records what was
// asked. An unanswered dialog is a fault of the test script.
class HeadlessFileDialogs : public FileDialogs {
public:
    std::optional<std::string> open(const FileDialogOptions& options) override;
    std::optional<std::string> save(const FileDialogOptions& options) override;
    void answer(std::optional<std::string> a) { answers.push_back(std::move(a)); }

    std::deque<std::optional<std::string>> answers;
    std::vector<FileDialogOptions> asked;

private:
    std::optional<std::string> next(const FileDialogOptions& options);
};

// The extension rule of the dialogs: a name without an extension gets ext.
std::string withDefaultExtension(const std::string& path, const std::string& ext);

FileDialogs& fileDialogs();
void setFileDialogs(FileDialogs* d);

}  // namespace plat
