#pragma once
// The report files of a finalisation: the continuous report "calpelk.html",
// shown in the main window, and the paged one "calpelkq.html". Both are
// built whole in memory from the grids of the last run; the old files are
// replaced only when both are built and written, so an error in either
// leaves the old pair whole and the old report shown.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/fileio.h"

namespace calvora {

inline constexpr const char* kRelatorioContinuo = "calpelk.html";
inline constexpr const char* kRelatorioPaginado = "calpelkq.html";

// Writes the two files together: each goes first to a hidden file of its
// folder (".calpelk.html.novo"); only when both are on disk are they renamed
// over the old ones, as one step of the file layer (core::renameTogether),
// which the next start finishes when the process dies half-way. Both files
// are in one folder. A failure leaves both old files as they were and no
// new one waiting (FileError).
void gravarRelatorios(const std::string& continuo, std::string_view bytesContinuo, const std::string& paginado,
                      std::string_view bytesPaginado);

// A report file as the last run left it: its bytes, kept while the file is
// still the one they went to (core::FileStamp), so that the next run
// compares its report with them, and holds them for the way back, without
// reading the file again.
class RelatorioGravado {
public:
    // The file's bytes: those kept while the file is the one they went to,
    // else read now (FileError); none when there is no file.
    std::shared_ptr<const std::string> conteudo(const std::string& caminho) const;
    // Whether the file holds exactly these bytes.
    bool guarda(const std::string& caminho, std::string_view bytes) const;
    // The file at caminho holds bytes now.
    void lembrar(const std::string& caminho, std::shared_ptr<const std::string> bytes);

private:
    bool emDia(const std::string& caminho) const;
    std::string caminho_;
    std::shared_ptr<const std::string> bytes_;
    std::optional<core::FileStamp> marca_;
};

}  // namespace calvora
