#pragma once
// The HTML editor's files. The program's own pages and reports are
// windows-1252; a page may also be UTF-8 when it says so. The editor holds
// UTF-8 and writes windows-1252, with a META that says so and every
// character the code page lacks as a numeric character reference, so the
// file reads back the same in any browser.
#include <string>
#include <string_view>

namespace calvora {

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
