#pragma once
// The desktop around the program: opening a file with the program the user
// associated with it, and web addresses in the user's browser.
#include <string>
#include <vector>

namespace plat {

class Desktop {
public:
    virtual ~Desktop() = default;
    // True when the file was handed to its program.
    virtual bool openDocument(const std::string& path) = 0;
    virtual bool openUrl(const std::string& url) = 0;
    // Starts a program with its parameters, without waiting for it.
    virtual bool startProgram(const std::string& program, const std::vector<std::string>& parameters) = 0;
};

// Records what was asked.
class HeadlessDesktop : public Desktop {
public:
    bool openDocument(const std::string& path) override
    {
        documents.push_back(path);
        return succeed;
    }
    bool openUrl(const std::string& url) override
    {
        urls.push_back(url);
        return succeed;
    }
    bool startProgram(const std::string& program, const std::vector<std::string>& parameters) override
    {
        programs.push_back(program);
        for (const auto& p : parameters) programs.back() += " " + p;
        return succeed;
    }
    std::vector<std::string> programs;
    std::vector<std::string> documents;
    std::vector<std::string> urls;
    bool succeed = true;
};

Desktop& desktop();
void setDesktop(Desktop* d);

}  // namespace plat
