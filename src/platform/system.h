#pragma once
// The machine the program runs on: the user's folders, environment
// variables, the executable's folder and the program's version.
#include <map>
#include <string>
#include <vector>

namespace plat {

class System {
public:
    virtual ~System() = default;
    // The user's documents folder without a trailing "/"; empty when unknown.
    virtual std::string documentsFolder() = 0;
    // The user's application-data folder without a trailing "/"; empty when unknown.
    virtual std::string appDataFolder() = 0;
    // The value of an environment variable; empty when it is not set.
    virtual std::string envVar(const std::string& name) = 0;
    // The folder of the executable, ending with "/".
    virtual std::string executableFolder() = 0;
    // The program's version as four numbers joined by "."; empty when unknown.
    virtual std::string version() = 0;
    // The names of the fonts the screen offers.
    virtual std::vector<std::string> screenFonts() { return {}; }
};

// Linux: the documents folder from the XDG user folders (XDG_DOCUMENTS_DIR
// in user-dirs.dirs, else ~/Documents), the application-data folder from
// XDG_DATA_HOME (else ~/.local/share).
class LinuxSystem : public System {
public:
    std::string documentsFolder() override;
    std::string appDataFolder() override;
    std::string envVar(const std::string& name) override;
    std::string executableFolder() override;
    std::string version() override;
};

// Tests set every answer.
class HeadlessSystem : public System {
public:
    std::string documentsFolder() override { return documents; }
    std::string appDataFolder() override { return appData; }
    std::string envVar(const std::string& name) override;
    std::string executableFolder() override { return executable; }
    std::string version() override { return programVersion; }
    std::vector<std::string> screenFonts() override { return fonts; }

    std::string documents;
    std::string appData;
    std::string executable;
    std::string programVersion;
    std::map<std::string, std::string> env;
    std::vector<std::string> fonts;
};

System& system();
void setSystem(System* s);

// Creates a folder with all missing parents; false when it cannot.
bool forceDirectories(const std::string& path);

}  // namespace plat
