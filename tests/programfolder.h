#pragma once
// A whole program without a screen, on its own folders: a fresh temporary
// folder holds a documents folder and a program folder with the supplied
// data and the marker file, and a headless system points at them. Shared by
// the GUI tests and the benchmarks.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/system.h"

struct ProgramFolder {
    std::filesystem::path root;
    plat::HeadlessSystem system;

    explicit ProgramFolder(const std::string& tag)
        : root(std::filesystem::temp_directory_path() / ("calvora_" + tag + "_" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "docs");
        std::filesystem::create_directories(root / "prog");
        std::filesystem::copy(CALVORA_DATA, root / "prog", std::filesystem::copy_options::recursive);
        std::ofstream((root / "prog" / "win98.ini").string()).put('\n');
        system.documents = (root / "docs").string();
        system.executable = (root / "prog").string() + "/";
        system.programVersion = "1.0.0.1";
    }
    ~ProgramFolder() { std::filesystem::remove_all(root); }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;
};
