#pragma once
// The report font as the main window's boxes give it. Both texts go into
// the report's style sheet and into a style attribute on every section, so
// they are checked before they are written anywhere ("font.ini", the two
// report files):
// - the size ("Tamanho da Fonte") is a whole number of points from 6 to 72,
//   blanks around it and leading zeros allowed ("09" is 9); anything else
//   ("0", "1O", "-9", "500", "9,5", a blank) is refused: a browser shows a
//   report of size zero as blank paper;
// - the name ("Nome da Fonte") is not blank and holds none of the characters
//   that end a style declaration or rule (";", "{", "}", ":", "\"", "<",
//   ">", "\\"): "Arial;color:white" would print the report in white.
// Refusals are Portuguese messages naming the box, in the style of the
// typed values (core/typedvalue.h).
#include <string>
#include <string_view>

namespace calvora {

inline constexpr int kMenorTamanhoDaFonte = 6;
inline constexpr int kMaiorTamanhoDaFonte = 72;
inline constexpr const char* kTamanhoPadrao = "9";
inline constexpr const char* kNomePadrao = "Arial";

// "" when the text is a size the report can use; else the refusal.
std::string recusaDoTamanhoDaFonte(std::string_view texto);
// The size as the report writes it ("9" for " 09 "); the text must be
// accepted by recusaDoTamanhoDaFonte.
std::string tamanhoDaFonte(std::string_view texto);
// "" when the text is a name the report can use; else the refusal.
std::string recusaDoNomeDaFonte(std::string_view texto);

// The report font read from the lines of "font.ini": a name or size the
// report cannot use is read as the default one, and `aviso` says so ("" when
// both are read as they stand).
struct FonteLida {
    std::string nome, tamanho, aviso;
};
FonteLida fonteGravada(std::string_view nome, std::string_view tamanho);

}  // namespace calvora
