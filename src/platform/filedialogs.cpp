/*
 * Routes open and save dialogs to an installed FileDialogs or, when none is set, to a static
 * headless one that pops scripted answers in order and records each request, even one left
 * unanswered.
 */
#include "platform/filedialogs.h"

#include <filesystem>
#include <stdexcept>

namespace plat {

namespace {
FileDialogs* current = nullptr;
}

std::optional<std::string> HeadlessFileDialogs::next(const FileDialogOptions& options)
{
    asked.push_back(options);
    if (answers.empty()) throw std::logic_error("unanswered file dialog: " + options.title);
    auto a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<std::string> HeadlessFileDialogs::open(const FileDialogOptions& options) { return next(options); }

std::optional<std::string> HeadlessFileDialogs::save(const FileDialogOptions& options) { return next(options); }

std::string withDefaultExtension(const std::string& path, const std::string& ext)
{
    // The path's own extension wins: with ext "pre", "a.txt" stays as it is and "a" becomes
    // "a.pre"; an empty ext changes nothing.
    if (ext.empty() || std::filesystem::path(path).has_extension()) return path;
    return path + "." + ext;
}

FileDialogs& fileDialogs()
{
    static HeadlessFileDialogs headless;
    return current ? *current : headless;
}

void setFileDialogs(FileDialogs* d) { current = d; }

}  // namespace plat
