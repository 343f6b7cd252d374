/*
 * Checks the report font's name and size texts, and turns the name and size read from font.ini
 * into a font the report can use. pontos parses the size, and the refusal checks bound it to the
 * allowed range. fonteGravada runs both refusal checks and, for each text refused, falls back to
 * that default and adds a warning.
 */
#include "shell/reportfont.h"

#include "core/text.h"
#include "core/typedvalue.h"

namespace calvora {

namespace {

// The size of accepted text: digits only, blanks around them cut; -1 for
// anything else.
int pontos(std::string_view texto)
{
    const std::string t = core::trim(texto);
    // Texts longer than four characters are refused before parsing, so n cannot overflow: "0009"
    // still parses as 9, while "00009" is refused.
    if (t.empty() || t.size() > 4) return -1;
    int n = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

std::string recusaDoTamanhoDaFonte(std::string_view texto)
{
    if (core::trim(texto).empty()) return "digite o Tamanho da Fonte.";
    const int n = pontos(texto);
    // pontos gives -1 for anything that is not digits, and the lower bound refuses that too; "500"
    // parses to 500 and fails the upper bound.
    if (n >= kMenorTamanhoDaFonte && n <= kMaiorTamanhoDaFonte) return {};
    return "'" + core::echoed(core::trim(texto)) + "' não é um tamanho de fonte válido: vai de " +
           std::to_string(kMenorTamanhoDaFonte) + " a " + std::to_string(kMaiorTamanhoDaFonte) +
           " (Tamanho da Fonte)";
}

std::string tamanhoDaFonte(std::string_view texto) { return std::to_string(pontos(texto)); }

std::string recusaDoNomeDaFonte(std::string_view texto)
{
    const std::string t = core::trim(texto);
    if (t.empty()) return "digite o Nome da Fonte.";
    if (t.find_first_of(";{}:\"<>\\") == std::string::npos) return {};
    return "'" + core::echoed(t) + "' não é um nome de fonte válido: sem ; { } : \" < > ou \\ (Nome da Fonte)";
}

FonteLida fonteGravada(std::string_view nome, std::string_view tamanho)
{
    FonteLida f;
    if (recusaDoNomeDaFonte(nome).empty()) {
        f.nome = core::trim(nome);
    } else {
        f.nome = kNomePadrao;
        f.aviso = "O Nome da Fonte gravado em font.ini ('" + core::echoed(core::trim(nome)) +
                  "') não é válido: usada a fonte " + f.nome + ".";
    }
    if (recusaDoTamanhoDaFonte(tamanho).empty()) {
        f.tamanho = tamanhoDaFonte(tamanho);
    } else {
        f.tamanho = kTamanhoPadrao;
        // When both the name and the size are refused, the two warnings are joined by a line
        // break.
        if (!f.aviso.empty()) f.aviso += "\n";
        f.aviso += "O Tamanho da Fonte gravado em font.ini ('" + core::echoed(core::trim(tamanho)) +
                   "') não é válido: vai de " + std::to_string(kMenorTamanhoDaFonte) + " a " +
                   std::to_string(kMaiorTamanhoDaFonte) + "; usado o tamanho " + f.tamanho + ".";
    }
    return f;
}

}  // namespace calvora
