#pragma once
// Text helpers. Texts are UTF-8 inside the program; where a routine counts
// character positions it counts characters (code points), never bytes.
#include <string>
#include <string_view>
#include <vector>

namespace core {

std::u32string toU32(std::string_view utf8);
std::string fromU32(std::u32string_view text);
void appendUtf8(std::string& out, char32_t cp);
// Number of characters of a UTF-8 text.
std::size_t charCount(std::string_view utf8);
// Character at 1-based position pos, or 0 beyond the end.
char32_t charAt(std::string_view utf8, std::size_t pos);

// Blanks and control characters (codes up to 32) removed at both ends.
std::string trim(std::string_view s);
std::string trimLeft(std::string_view s);
std::string trimRight(std::string_view s);
bool startsWith(std::string_view s, std::string_view prefix);

// Characters ide to iate of qsx, counted from 1, both included.
std::string qs(std::string_view qsx, int ide, int iate);
// S with its first occurrence of Localizar replaced by Substituir.
std::string SubstituiStr(std::string_view S, std::string_view Localizar, std::string_view Substituir);
// Upper case of a-z and of the Portuguese accented letters; nothing else.
std::string ToUpper(std::string_view Text);
// Case-insensitive comparison in the way list searches compare (ASCII and
// the Portuguese accented letters folded).
int compareTextNoCase(std::string_view a, std::string_view b);
bool sameTextNoCase(std::string_view a, std::string_view b);
// Accented letters as HTML entities.
std::string revascii(std::string_view s);
// The characters that would change the markup of an HTML page, escaped.
std::string htmlEscape(std::string_view s);
// Only the digits.
std::string RemoveCharDta(std::string_view Texto);
// Only the digits and "/".
std::string RemoveChar(std::string_view Texto);
std::string Removebarra(std::string_view Texto);
// Only the digits and ",".
std::string RemoveCharInt(std::string_view Texto);
// sn "1": s begins with "Férias"; sn "2": s begins with "Férias P".
bool verstring(std::string_view s, std::string_view sn);

std::string BuscaTroca(std::string_view Text, char32_t Busca, char32_t Troca);
std::string BuscaRetira(std::string_view Text);
std::string BuscaRemove(std::string_view Text);
std::string BuscaRemove2(std::string_view Text);
// Marks the first character not yet used as an accelerator; the list of used
// letters lives as long as the process.
std::string TrocaCap(std::string_view Text);
std::string EliminaCaracteres(std::string_view sTexto);
std::string Remoponto(std::string_view Str);

// Pieces of BaseString cut at every BreakString, appended to list.
std::vector<std::string>& sBreakApart(std::string_view BaseString, std::string_view BreakString,
                                      std::vector<std::string>& list);
// APosicao-th piece (from 1) of ALinha cut at ASeparador (case-insensitive).
std::string ObterTermo(int APosicao, std::string_view ASeparador, std::string_view ALinha);

// Line breaks (CR, LF) replaced by blanks, so that a value cannot add lines
// to a settings or grid file.
std::string oneLine(std::string_view s);
// The same, on a text already in hand (no copy).
void makeOneLine(std::string& s);

}  // namespace core
