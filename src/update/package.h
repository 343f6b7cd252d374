#pragma once
// What the update server sends, read on plain values: the table package, the
// list of the server's files with their sizes and SHA-256 sums, and the
// program version.
//
// Nothing here trusts the server. The list is only read here; its signature
// is checked before (update/signature.h). A package may name only the table
// files the program knows: any other name, a path or ".." refuses the whole
// package. Versions are compared number by number. Every refusal is a
// core::FileFormatError with the message the user reads.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/legal.h"

namespace calvora {

// ---- The table package ("package.pk")

// One file carried by the package: its name and its bytes, each line ended
// by CR LF, as they are written to the data folder.
struct ArquivoDoPacote {
    std::string nome;      // UTF-8
    std::string conteudo;  // windows-1252, as in the package
};

// Reads a package: line 1 is dropped; then a name line, the file's lines up
// to a line "*" alone (not copied) or the end of the package, again and
// again. Empty content lines are dropped, and so are empty lines where a
// name is expected. A file's content ends with its line end or with the
// "*": a package cut inside the last line of a table is refused. Names are windows-1252 in the package, UTF-8 here. A
// name that is not a known table file, a name that comes twice, or a package
// without any file is refused.
std::vector<ArquivoDoPacote> lerPacote(std::string_view pacote);

// ---- The table files the program knows

enum class TipoDeTabela { Legal, Juros };

struct TabelaConhecida {
    const char* arquivo;
    TipoDeTabela tipo;
    core::LegalKind kind;  // for the legal tables
    int primeira;          // their first data row
};

// The legal tables the store reads and the two interest tables: the only
// names a package may carry.
const std::vector<TabelaConhecida>& tabelasConhecidas();
const TabelaConhecida* tabelaConhecida(std::string_view arquivo);

// ---- The list of the server's files ("sha256.lst")

// One line per file: the SHA-256 in 64 hexadecimal digits, the size in
// bytes, the file name, separated by blanks. One line may give the
// publication of the list: "publicacao" and its numbers separated by dots
// (the date and a count, "publicacao 2026.07.15.1"); the tables a list
// brings are refused when it is older, number by number, than the list of
// the tables installed (a list without the line is the oldest), so that a
// rightly signed old list can never take the tables back.
struct ItemDaLista {
    std::string sha256;  // lower case
    std::uint64_t tamanho = 0;
    std::string nome;
};

// Refuses a line that does not read, a name that comes twice or a size
// above the ceiling of that file (tetoDoArquivo). Lines of files the window
// never asks for are skipped, and so is the publication line.
std::vector<ItemDaLista> lerLista(std::string_view lista);
// The publication the list gives; nothing for a list without one. Refuses
// a publication line that does not read, or two of them.
std::optional<std::vector<std::uint32_t>> publicacaoDaLista(std::string_view lista);
// The file of the data folder that keeps the publication of the list whose
// tables were installed last (its first line), put in with those tables.
inline constexpr const char* kArquivoDaPublicacao = "publicacao.ver";
const ItemDaLista* itemDaLista(const std::vector<ItemDaLista>& lista, std::string_view nome);
// The largest size accepted for each file the window asks for; 0 for any
// other name.
std::uint64_t tetoDoArquivo(std::string_view nome);

// ---- Versions

// The numbers of a version line such as "2.2.0.15": digits separated by
// single dots, blanks around the line allowed. Nothing for any other text.
std::optional<std::vector<std::uint32_t>> lerVersao(std::string_view linha);
// Negative, zero or positive as a is older than, equal to or newer than b,
// number by number ("3.0.0.0" is newer than "2.9.9.10"; "2.2" equals
// "2.2.0.0").
int compararVersoes(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b);
// The first line of a version file.
std::string primeiraLinha(std::string_view texto);

}  // namespace calvora
