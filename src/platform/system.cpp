/*
 * Answers questions about the machine from environment variables, the XDG user-dirs file and
 * /proc, through a replaceable System reached by system(); HeadlessSystem takes its answers from
 * fields that tests set.
 */
#include "platform/system.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "core/fileio.h"
#include "core/text.h"

#ifndef CALVORA_VERSION
#define CALVORA_VERSION ""
#endif

namespace plat {

namespace {

std::string home()
{
    const char* h = std::getenv("HOME");
    return h ? h : "";
}

// Trailing slashes go, but a lone "/" stays, so the root never becomes empty.
std::string stripSlash(std::string s)
{
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// XDG_DOCUMENTS_DIR="$HOME/Documentos" from the user-dirs file.
std::string userDirsDocuments()
{
    const char* cfg = std::getenv("XDG_CONFIG_HOME");
    // An empty XDG_CONFIG_HOME counts as unset and falls back to ~/.config; with no HOME either,
    // there is no file to read.
    const std::string base = (cfg && *cfg) ? cfg : home().empty() ? "" : home() + "/.config";
    if (base.empty()) return {};
    const std::string path = base + "/user-dirs.dirs";
    if (!core::fileExists(path)) return {};
    std::string text;
    try {
        // Reading is capped at 1 MiB, and any failure counts as no setting.
        text = core::readFileBytes(path, 1 << 20);
    } catch (...) {
        return {};
    }
    std::vector<std::string_view> lines;
    core::splitLines(text, lines);
    for (auto line : lines) {
        const std::string l = core::trim(line);
        if (!core::startsWith(l, "XDG_DOCUMENTS_DIR=")) continue;
        // 18 is the length of the prefix. Example: with HOME=/home/u,
        // XDG_DOCUMENTS_DIR="$HOME/Documentos/" becomes /home/u/Documentos.
        std::string v = l.substr(18);
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        if (core::startsWith(v, "$HOME")) v = home() + v.substr(5);
        return stripSlash(v);
    }
    return {};
}

System* current = nullptr;

}  // namespace

std::string LinuxSystem::documentsFolder()
{
    std::string d = userDirsDocuments();
    if (!d.empty()) return d;
    if (home().empty()) return {};
    return home() + "/Documents";
}

std::string LinuxSystem::appDataFolder()
{
    const char* x = std::getenv("XDG_DATA_HOME");
    if (x && *x) return stripSlash(x);
    if (home().empty()) return {};
    return home() + "/.local/share";
}

std::string LinuxSystem::envVar(const std::string& name)
{
    const char* v = std::getenv(name.c_str());
    return v ? v : "";
}

std::string LinuxSystem::executableFolder()
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When /proc/self/exe cannot be read, the current folder is used, still ending with a slash.
    if (ec) return "./";
    return exe.parent_path().string() + "/";
}

std::string LinuxSystem::version() { return CALVORA_VERSION; }

std::string HeadlessSystem::envVar(const std::string& name)
{
    const auto it = env.find(name);
    return it == env.end() ? "" : it->second;
}

System& system()
{
    static LinuxSystem linux;
    return current ? *current : linux;
}

void setSystem(System* s) { current = s; }

bool forceDirectories(const std::string& path)
{
    std::error_code ec;
    // The error is ignored: the answer comes from whether the folder exists afterwards, so a
    // folder already present gives true.
    std::filesystem::create_directories(path, ec);
    return core::directoryExists(path);
}

}  // namespace plat
