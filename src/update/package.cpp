/*
 * Turns the server's bytes into checked values, and refuses anything else with a
 * core::FileFormatError that carries the message the user reads. lerPacote splits a table package
 * into files and matches each name against the table list, which is built once and kept. lerLista
 * and publicacaoDaLista read the signed file list through the same line splitter, cadaLinha, so
 * both number lines the same way. lerVersao and compararVersoes read version lines and order them.
 */
#include "update/package.h"

#include <set>

#include "core/cp1252.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/text.h"

namespace calvora {

namespace {

// Folds only ASCII letters, so accented bytes such as the UTF-8 of "ç" in "Sem correção.tab" must
// match exactly.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool igualSemCaixa(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

// Shown between quotes in a message: a name from outside, cut short and on
// one line.
std::string citado(std::string_view nome)
{
    // Cut before converting: each windows-1252 byte is one character, so 80 bytes are 80
    // characters and no character is split; line ends and tabs then become blanks, and "..." marks
    // a name longer than 80.
    std::string s = core::cp1252ToUtf8(nome.substr(0, 80));
    for (char& c : s)
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    return "\"" + s + (nome.size() > 80 ? "...\"" : "\"");
}

bool hexa(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

// ---------------------------------------------------------------- tables

const std::vector<TabelaConhecida>& tabelasConhecidas()
{
    using K = core::LegalKind;
    // Built on the first call and kept for the program's life, so the pointers tabelaConhecida
    // returns and the arquivo strings lerPacote stores stay valid.
    static const std::vector<TabelaConhecida> lista = {
        {"jt.tab", TipoDeTabela::Legal, K::Correcao, 1},
        {"Sem correção.tab", TipoDeTabela::Legal, K::Correcao, 1},
        {"Sinpc.tab", TipoDeTabela::Legal, K::Indice, 1},
        {"Sipcae.tab", TipoDeTabela::Legal, K::Indice, 1},
        {"Sipca.tab", TipoDeTabela::Legal, K::Indice, 1},
        {"inss2.tab", TipoDeTabela::Legal, K::Inss, 0},
        {"irrf2.tab", TipoDeTabela::Legal, K::Irrf, 0},
        {"irrffrb.tab", TipoDeTabela::Legal, K::Irrf, 0},
        {"irrfreducao.tab", TipoDeTabela::Legal, K::ReducaoIrrf, 0},
        {"salmin.tab", TipoDeTabela::Legal, K::SalarioMinimo, 1},
        {"urv.tab", TipoDeTabela::Legal, K::Urv, 1},
        {"selic.tab", TipoDeTabela::Legal, K::Selic, 1},
        {"fgtstodos.tab", TipoDeTabela::Legal, K::Fgts, 1},
        {"sgdes.tab", TipoDeTabela::Legal, K::SeguroDesemprego, 1},
        {"JFpelk.tab", TipoDeTabela::Juros, K::Selic, 2},
        {"JFpelkfp.tab", TipoDeTabela::Juros, K::Selic, 2},
    };
    return lista;
}

// Returns a pointer into the static list, or nullptr when nothing matches; "JT.TAB" finds the
// entry "jt.tab".
const TabelaConhecida* tabelaConhecida(std::string_view arquivo)
{
    // The names are matched as the system that wrote the packages matches
    // file names: without regard to case.
    for (const TabelaConhecida& t : tabelasConhecidas())
        if (igualSemCaixa(t.arquivo, arquivo)) return &t;
    return nullptr;
}

// ---------------------------------------------------------------- package

std::vector<ArquivoDoPacote> lerPacote(std::string_view pacote)
{
    core::LineReader linhas(pacote);
    std::string_view linha;
    // On an empty package this read fails as well, the loop below never runs, and the "nenhuma
    // tabela" refusal follows.
    linhas.next(linha);  // line 1 is not read
    std::vector<ArquivoDoPacote> arquivos;
    std::set<std::string> vistos;
    // A package that does not end with a line end was cut inside its last
    // line: a table whose last row is that line would be installed with a
    // figure cut short ("0,17" for "0,1729").
    const bool cortado = !pacote.empty() && pacote.back() != '\n' && pacote.back() != '\r';
    while (linhas.next(linha)) {
        const std::string bruto = core::trim(linha);
        if (bruto.empty()) continue;
        // The name is trimmed and converted before the match, so " Selic.TAB " finds "selic.tab".
        const TabelaConhecida* t = tabelaConhecida(core::cp1252ToUtf8(bruto));
        if (!t)
            throw core::FileFormatError("O pacote de tabelas traz um arquivo que não é uma tabela conhecida: " +
                                        citado(bruto) + ". Nada foi instalado.");
        // The set holds the list's own spelling, so two names that differ only in case count as
        // the same table and are refused.
        if (!vistos.insert(t->arquivo).second)
            throw core::FileFormatError("O pacote de tabelas traz a tabela \"" + std::string(t->arquivo) +
                                        "\" duas vezes. Nada foi instalado.");
        ArquivoDoPacote a{t->arquivo, {}};
        bool fechado = false;
        // Content lines are not trimmed; each one gets CR LF appended, so the file is written with
        // CR LF line ends.
        while (linhas.next(linha)) {
            if (linha == "*") {
                fechado = true;
                break;
            }
            if (linha.empty()) continue;
            a.conteudo.append(linha);
            a.conteudo += "\r\n";
        }
        // Only the last file can end without "*", since it takes every remaining line; it is
        // refused only when it has content and the package's last byte is not a line end.
        if (!fechado && cortado && !a.conteudo.empty())
            throw core::FileFormatError("O pacote de tabelas termina no meio de uma linha de \"" +
                                        std::string(t->arquivo) + "\": o pacote veio incompleto. Nada foi instalado.");
        arquivos.push_back(std::move(a));
    }
    if (arquivos.empty()) throw core::FileFormatError("O pacote de tabelas não traz nenhuma tabela.");
    return arquivos;
}

// ---------------------------------------------------------------- list

std::uint64_t tetoDoArquivo(std::string_view nome)
{
    // Only these three names have a ceiling; lerLista drops list lines for any other name, because
    // 0 means the window never asks for it.
    if (nome == "versao.ver") return 4096;
    if (nome == "package.pk") return core::kMaxFileBytes;
    if (nome == "cpelkfull1.exe") return 256u * 1024u * 1024u;
    return 0;
}

namespace {

constexpr std::string_view kLinhaDaPublicacao = "publicacao";

core::FileFormatError erroNaLista(int linha)
{
    return core::FileFormatError("A lista de arquivos do servidor não pôde ser lida (linha " + std::to_string(linha) +
                                 "). Nada foi instalado.");
}

// The words of each line of the list that holds any, with its number.
template <class F>
void cadaLinha(std::string_view lista, F f)
{
    core::LineReader linhas(lista);
    std::string_view linha;
    // n counts blank lines too, so the number erroNaLista shows is the line's number in the file.
    int n = 0;
    while (linhas.next(linha)) {
        ++n;
        const std::string texto = core::trim(linha);
        if (texto.empty()) continue;
        std::vector<std::string> partes;
        // Words are split on runs of spaces and tabs only: "abc  12\tx.pk" gives three words.
        for (std::size_t i = 0; i < texto.size();) {
            while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t')) ++i;
            std::size_t j = i;
            while (j < texto.size() && texto[j] != ' ' && texto[j] != '\t') ++j;
            if (j > i) partes.emplace_back(texto.substr(i, j - i));
            i = j;
        }
        f(n, partes);
    }
}

}  // namespace

std::optional<std::vector<std::uint32_t>> publicacaoDaLista(std::string_view lista)
{
    std::optional<std::vector<std::uint32_t>> publicacao;
    cadaLinha(lista, [&](int n, const std::vector<std::string>& partes) {
        if (partes.front() != kLinhaDaPublicacao) return;
        const auto numeros = partes.size() == 2 ? lerVersao(partes[1]) : std::nullopt;
        // Throws on "publicacao" alone, with a third word or with numbers that do not read, and on
        // a second publication line even when both read.
        if (!numeros || publicacao) throw erroNaLista(n);
        publicacao = numeros;
    });
    return publicacao;
}

std::vector<ItemDaLista> lerLista(std::string_view lista)
{
    std::vector<ItemDaLista> itens;
    // Called only for its refusals; the publication it returns is dropped here.
    publicacaoDaLista(lista);  // a publication line that does not read refuses the list
    cadaLinha(lista, [&](int n, const std::vector<std::string>& partes) {
        if (partes.front() == kLinhaDaPublicacao) return;
        const auto erro = [&] { return erroNaLista(n); };
        // A file line needs exactly three words and a 64-character hash, so a name with a blank in
        // it never reads.
        if (partes.size() != 3 || partes[0].size() != 64) throw erro();
        ItemDaLista item;
        for (char c : partes[0]) {
            if (!hexa(c)) throw erro();
            // Kept in lower case so it can be compared as text with the lower-case output of
            // sha256Hex.
            item.sha256.push_back(lowerAscii(c));
        }
        // At most 12 digits keeps the size below 10^12, so the sum below cannot overflow 64 bits.
        if (partes[1].empty() || partes[1].size() > 12) throw erro();
        for (char c : partes[1]) {
            if (c < '0' || c > '9') throw erro();
            item.tamanho = item.tamanho * 10 + static_cast<std::uint64_t>(c - '0');
        }
        item.nome = partes[2];
        const std::uint64_t teto = tetoDoArquivo(item.nome);
        // Names the window never asks for are dropped before the size and duplicate checks.
        if (teto == 0) return;
        if (item.tamanho > teto)
            throw core::FileFormatError("A lista de arquivos do servidor dá a \"" + item.nome +
                                        "\" um tamanho acima do aceito. Nada foi instalado.");
        // A linear search is enough: only names with a ceiling are kept and none twice, so the
        // list holds at most three items.
        if (itemDaLista(itens, item.nome))
            throw core::FileFormatError("A lista de arquivos do servidor traz \"" + item.nome +
                                        "\" duas vezes. Nada foi instalado.");
        itens.push_back(std::move(item));
    });
    return itens;
}

const ItemDaLista* itemDaLista(const std::vector<ItemDaLista>& lista, std::string_view nome)
{
    for (const ItemDaLista& i : lista)
        if (i.nome == nome) return &i;
    return nullptr;
}

// ---------------------------------------------------------------- versions

std::string primeiraLinha(std::string_view texto)
{
    core::LineReader linhas(texto);
    std::string_view linha;
    // Empty text gives an empty string.
    if (!linhas.next(linha)) return {};
    return std::string(linha);
}

std::optional<std::vector<std::uint32_t>> lerVersao(std::string_view linha)
{
    const std::string texto = core::trim(linha);
    if (texto.empty()) return std::nullopt;
    std::vector<std::uint32_t> numeros;
    std::size_t i = 0;
    for (;;) {
        std::size_t j = i;
        std::uint64_t n = 0;
        while (j < texto.size() && texto[j] >= '0' && texto[j] <= '9') {
            n = n * 10 + static_cast<std::uint64_t>(texto[j] - '0');
            // Checked as each digit is added, so every number fits in 32 bits: "4294967296" gives
            // nothing.
            if (n > 0xFFFFFFFFull) return std::nullopt;
            ++j;
        }
        // An empty number gives nothing, so "2..1", ".2" and "2." are refused.
        if (j == i) return std::nullopt;
        numeros.push_back(static_cast<std::uint32_t>(n));
        if (j == texto.size()) break;
        // A number must be followed by a dot or the end of the line, and a dot after the eighth
        // number gives nothing, so a version holds at most eight numbers.
        if (texto[j] != '.' || numeros.size() >= 8) return std::nullopt;
        i = j + 1;
    }
    return numeros;
}

int compararVersoes(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
{
    // Missing numbers count as 0: {2,2} against {2,2,0,1} meets 0 and 1 at the fourth place and
    // returns -1.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::uint32_t x = i < a.size() ? a[i] : 0;
        const std::uint32_t y = i < b.size() ? b[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace calvora
