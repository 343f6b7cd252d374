#pragma once
// Shared helpers of the core tests: a temporary folder per test and whole
// file reads and writes.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/grid.h"

namespace testutil {

class TempDir {
public:
    TempDir()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("calvora_" + std::string(info ? info->name() : "x") + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The text of section [nome] of a calculation file, its header included,
// up to the next section; empty when the file has none.
inline std::string secao(const std::string& arquivo, const std::string& nome)
{
    const std::size_t inicio = arquivo.find("[" + nome + "]\r\n");
    if (inicio == std::string::npos) return {};
    const std::size_t fim = arquivo.find("\r\n[", inicio);
    return arquivo.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
}

// A grid's rows, each as its cells joined by "|": two grids compare whole.
inline std::vector<std::string> linhasDaGrade(const core::Grid& g)
{
    std::vector<std::string> out;
    for (int r = 0; r < g.rowCount(); ++r) {
        std::string s;
        for (int c = 0; c < g.colCount(); ++c) s += (c ? "|" : "") + g.cell(c, r);
        out.push_back(s);
    }
    return out;
}

inline std::string fixture(const std::string& name) { return std::string(CALVORA_FIXTURES) + "/" + name; }

}  // namespace testutil
