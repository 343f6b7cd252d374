#pragma once
// The report files of a finalisation: the continuous report "calpelk.html",
// shown in the main window, and the paged one "calpelkq.html". Both are
// built whole in memory from the grids of the last run; the old files are
// replaced only when both are built and written, so an error in either
// leaves the old pair whole and the old report shown.
#include <string>
#include <string_view>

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

}  // namespace calvora
