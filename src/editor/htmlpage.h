#pragma once
// The HTML editor's files. The program's own pages and reports are
// windows-1252; a page may also be UTF-8 when it says so. The editor holds
// UTF-8 and writes windows-1252, with a META that says so and every
// character the code page lacks as a numeric character reference, so the
// file reads back the same in any browser.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calvora {

// What the editor opens is bounded. A page is read whole into the editor,
// which lays out tables inside tables in a time that doubles with each
// level (a page of 600 bytes with tables 30 deep would hold the program for
// days) and any deep nesting slowly: a page past these ceilings is refused
// with a message before it is shown. A picture or style sheet a page names
// is read only from a regular file of sane size, never from a device or a
// pipe (a picture whose source is "/dev/zero" would be read without end),
// and never past the ceiling whatever size the file reports (a system file
// such as "/proc/self/pagemap" reports 0 bytes and runs to terabytes); any
// other is shown empty.
inline constexpr std::size_t kTetoDaPagina = 16u * 1024u * 1024u;
inline constexpr int kTetoDeTabelasAninhadas = 8;
inline constexpr int kTetoDeAninhamento = 200;
inline constexpr std::uint64_t kTetoDoRecurso = 16u * 1024u * 1024u;

// Throws core::FileFormatError, naming the page, for a page larger than
// kTetoDaPagina or whose elements (or tables) nest deeper than the
// ceilings. The nesting is counted as a browser nests: the elements that
// close themselves ("<br>", "<img>") and the ends a browser implies (a
// cell, row or item ended by the next one, a paragraph by a block) count
// for nothing.
void verificarPagina(std::string_view html, const std::string& nome);
// Whether the file at path may be read as a picture or style sheet of a
// page: a regular file (a link to one included) of at most kTetoDoRecurso
// bytes.
bool recursoLegivel(const std::string& path);
// The bytes of the picture or style sheet at path, read up to the ceiling:
// nothing when recursoLegivel refuses it, when it cannot be read, or when
// more than kTetoDoRecurso bytes come out of it.
std::optional<std::string> lerRecurso(const std::string& path);

// The text of an HTML file as UTF-8: read as UTF-8 when it starts with the
// UTF-8 mark, or when its first kilobyte names charset=utf-8 and the bytes
// are valid UTF-8; otherwise as windows-1252.
std::string lerPaginaHtml(std::string_view bytes);

// The document as its file holds it: windows-1252, every line ended by
// CR LF, the META that names a charset replaced by one that names
// windows-1252 (one added in the head when there is none), and each
// character without a windows-1252 form written as "&#N;".
std::string paginaParaArquivo(std::string_view utf8Html);

}  // namespace calvora
