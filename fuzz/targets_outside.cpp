// Fuzz targets of what comes from outside the calculation: the legal and
// interest tables of the data folder, what the update server sends, text
// pasted from a spreadsheet, and the user's texts on their way into the
// report. See targets.h.
#include <openssl/evp.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "calc/timecard_clipboard.h"
#include "calc/timecard_pages.h"
#include "calc/weekly_entry.h"
#include "core/cp1252.h"
#include "core/date.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/grid.h"
#include "core/legal.h"
#include "core/text.h"
#include "report/htmlreport.h"
#include "targets.h"
#include "update/package.h"
#include "update/signature.h"
#include "update/tableinstall.h"

namespace calvora::fuzz {

namespace {

// A failed promise becomes a Violation whose message is the promise.
void check(bool ok, const char* promise)
{
    if (!ok) throw Violation(promise);
}

// A broken promise with what the reader said.
[[noreturn]] void broken(const char* promise, const std::exception& e)
{
    // This is used where the reader's own error is the evidence, so its message follows the
    // promise.
    throw Violation(std::string(promise) + ": " + e.what());
}

std::string scratchPath(const char* suffix)
{
    // The suffix keeps several scratch files of one process apart, and the process id keeps
    // parallel processes apart.
    return (std::filesystem::temp_directory_path() /
            ("calvora_fuzz_" + std::to_string(::getpid()) + "_" + suffix))
        .string();
}

void writeScratch(const std::string& path, std::string_view data)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // A file that cannot be created fails the target itself, before any reader runs.
    check(f != nullptr, "scratch file");
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
}

// The input cut at a byte: parts[i] for i past the end is empty.
std::vector<std::string_view> cut(std::string_view data, char sep, std::size_t count)
{
    std::vector<std::string_view> parts;
    // The input is split at most count - 1 times, so the last part keeps any later separators.
    while (parts.size() + 1 < count) {
        const std::size_t at = data.find(sep);
        if (at == std::string_view::npos) break;
        parts.push_back(data.substr(0, at));
        data.remove_prefix(at + 1);
    }
    parts.push_back(data);
    // Missing parts are padded with empty views: cut("a\x1eb", '\x1e', 5) gives {"a", "b", "", "",
    // ""}.
    parts.resize(count);
    return parts;
}

bool blankGrid(const core::Grid& g)
{
    // cell takes the column first, then the row.
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.colCount(); ++c)
            if (!g.cell(c, r).empty()) return false;
    return true;
}

std::vector<std::vector<std::string>> cells(const core::Grid& g)
{
    std::vector<std::vector<std::string>> out;
    // The cells are copied row by row, so a grid can be compared before and after a call.
    for (int r = 0; r < g.rowCount(); ++r) out.push_back(g.rowCells(r));
    return out;
}

// A paste's refusal is read whole: the day it names is in it, and no control
// character of the pasted text cuts or garbles it.
void refusalNamesTheDay(const std::exception& e)
{
    const std::string_view m = e.what();
    // The cards built in paste start on 26/02/2024, so a refusal must contain "/2024" and " de ".
    if (m.find(" de ") == std::string_view::npos || m.find("/2024") == std::string_view::npos)
        broken("a refusal names the day", e);
    for (char c : m)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) broken("a refusal holds no control character", e);
}

bool finite(long double v) { return std::isfinite(v); }

// A day "dd/mm/yyyy" from a period key "yyyymmdd" of a table row.
std::string diaDoPeriodo(const std::string& chave)
{
    const std::string k = core::trim(chave);
    // Anything but eight characters after trimming gives the fixed day 01/01/2000; "20240315"
    // gives "15/03/2024".
    if (k.size() != 8) return "01/01/2000";
    return k.substr(6, 2) + "/" + k.substr(4, 2) + "/" + k.substr(0, 4);
}

// The lookups of a table that read: each answers, or stops with the
// system's own error; what it answers is a finite number.
void consultar(const core::LegalTable& t, std::uint8_t escolha)
{
    const core::Grid& g = *t.grid;
    // The lookups probe the first data row, the middle and the last: with primeira 2 and 11 rows,
    // ultima is 10 and meio is 6.
    const int ultima = g.rowCount() - 1;
    const int meio = t.primeira + (ultima - t.primeira) / 2;
    // Bit 4 of the options picks a very large amount or an ordinary one.
    const std::string valor = (escolha & 16) ? "999999999999,99" : "1.234,56";
    // Runs one lookup and lets a core::Error count as an answer.
    const auto ignorando = [](auto&& f) {
        try {
            f();
        } catch (const core::Error&) {
        }
    };
    switch (t.kind) {
    case core::LegalKind::Correcao:
    case core::LegalKind::Indice: {
        const std::string de = g.cell(0, t.primeira), meioMes = g.cell(0, meio), ate = g.cell(0, ultima);
        const bool epoca = escolha & 32;
        // The shared object is built once per table and asked for the same spans as dvein: from
        // the first, middle and last month, each up to the last.
        core::FatoresDeCorrecao fatores(t, epoca);
        for (const std::string* ini : {&de, &meioMes, &ate}) {
            long double direto = 0, compartilhado = 0;
            bool falhouDireto = false, falhouCompartilhado = false;
            try {
                direto = core::dvein(t, *ini, ate, epoca);
                check(finite(direto) && direto >= 0, "a correction factor is a finite number");
            } catch (const core::Error&) {
                falhouDireto = true;
            }
            try {
                compartilhado = fatores(*ini, ate);
            } catch (const core::Error&) {
                falhouCompartilhado = true;
            }
            // Both routes must fail together, and when they answer they must give exactly the same
            // value, not merely a close one.
            check(falhouDireto == falhouCompartilhado, "the shared walk fails where the direct one does");
            check(falhouDireto || direto == compartilhado, "the shared walk gives the direct factor");
        }
        // devolvemoeda gets the middle row's month with day 15 in front.
        ignorando([&] { (void)core::devolvemoeda(g, "15/" + meioMes); });
        break;
    }
    case core::LegalKind::Inss:
        // Row 0 is probed here alongside the middle and last rows.
        for (int r : {0, meio, ultima}) {
            const std::string dia = diaDoPeriodo(g.cell(0, r));
            ignorando([&] { check(finite(core::retornainss(t, dia, valor)), "an INSS rate is finite"); });
            ignorando([&] { check(finite(core::teto(t, dia, valor)), "an INSS ceiling is finite"); });
            ignorando([&] {
                for (const core::FaixaInss& f : core::faixasInss(t, dia))
                    check(finite(f.aliquota) && finite(f.limite), "an INSS bracket is finite");
            });
        }
        break;
    case core::LegalKind::Irrf:
        for (int r : {0, meio, ultima}) {
            const std::string dia = diaDoPeriodo(g.cell(0, r));
            ignorando([&] {
                // The low two bits of the options give bracket 1..4.
                const core::FaixaIrrf f = core::faixaIrrf(t, 1 + (escolha & 3), dia, valor);
                check(finite(f.aliquota) && finite(f.deducao), "an IRRF bracket is finite");
            });
        }
        break;
    case core::LegalKind::ReducaoIrrf:
        for (int r : {0, ultima}) {
            const std::string dia = diaDoPeriodo(g.cell(0, r));
            ignorando([&] {
                const core::ReducaoIrrf red = core::reducaoIrrf(t, dia);
                check(finite(red.isencao) && finite(red.limite) && finite(red.constante) && finite(red.fator),
                      "an IRRF reduction is finite");
            });
        }
        break;
    case core::LegalKind::SalarioMinimo:
        for (int r : {t.primeira, meio, ultima}) {
            const std::string dia = core::trim(g.cell(0, r));
            // A cell of ten or more characters is cut to seven from index 3, so "01/05/2023"
            // becomes "05/2023". Shorter cells go in as they are.
            ignorando([&] { (void)core::devsalmin(t, dia.size() >= 10 ? dia.substr(3, 7) : dia); });
        }
        break;
    case core::LegalKind::Fgts: {
        // montafgts fills these accumulators up to the last row's month. devolvefgtsacum then
        // reads them for three rows and both tipo values.
        core::Grid acumulados(3, 1, 1, 1);
        const std::string ate = "01/" + g.cell(0, ultima);
        ignorando([&] {
            core::montafgts(t, ate, acumulados);
            for (int r : {t.primeira, meio, ultima})
                for (int tipo : {1, 2}) (void)core::devolvefgtsacum(t, acumulados, g.cell(0, r), tipo);
        });
        break;
    }
    case core::LegalKind::Urv:
        // devolveurv is probed for months 3..6 on days 1, 15 and 31.
        for (int mes = 3; mes <= 6; ++mes)
            for (int dia : {1, 15, 31})
                ignorando([&] { check(finite(core::devolveurv(t, dia, mes)), "a URV is finite"); });
        break;
    case core::LegalKind::SeguroDesemprego:
    // Nothing is looked up for these kinds, but they were still loaded and checked against the
    // file limits.
    case core::LegalKind::Selic: break;
    }
}

// ---- Signing with a key of the target's own, to reach what a signed list
// opens.

struct ChaveDeTeste {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> privada{nullptr, &EVP_PKEY_free};
    std::string publica;  // the 32 raw bytes

    ChaveDeTeste()
    {
        // The seed is fixed, so every process derives the same key and a saved input verifies the
        // same way on every run.
        unsigned char semente[32];
        for (int i = 0; i < 32; ++i) semente[i] = static_cast<unsigned char>(7 * i + 1);
        // OpenSSL builds an Ed25519 key from the raw 32-byte seed and derives the public half from
        // it.
        privada.reset(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, semente, sizeof semente));
        check(privada != nullptr, "test key");
        unsigned char pub[32];
        std::size_t n = sizeof pub;
        check(EVP_PKEY_get_raw_public_key(privada.get(), pub, &n) == 1 && n == 32, "test public key");
        publica.assign(reinterpret_cast<const char*>(pub), n);
    }

    std::string assinar(std::string_view mensagem) const
    {
        // Ed25519 in OpenSSL signs in one pass with no digest named, so EVP_DigestSign takes the
        // whole message at once and yields 64 bytes.
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        check(ctx && EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, privada.get()) == 1, "sign init");
        unsigned char assinatura[64];
        std::size_t n = sizeof assinatura;
        check(EVP_DigestSign(ctx.get(), assinatura, &n, reinterpret_cast<const unsigned char*>(mensagem.data()),
                             mensagem.size()) == 1 &&
                  n == 64,
              "sign");
        return std::string(reinterpret_cast<const char*>(assinatura), n);
    }
};

const ChaveDeTeste& chaveDeTeste()
{
    // The key is built once per process on first use and shared by every run.
    static const ChaveDeTeste chave;
    return chave;
}

// Standard base64 with '=' padding, so a key that was read can be fed back in as text. 32 bytes
// give 44 characters ending in one '='.
std::string base64(std::string_view bytes)
{
    static const char* const abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    // Each whole group of three bytes becomes four characters.
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += {abc[v >> 18], abc[v >> 12 & 63], abc[v >> 6 & 63], abc[v & 63]};
    }
    // One byte left over gives two characters and "=="; two bytes left over give three characters
    // and "=".
    if (i + 1 == bytes.size()) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        out += {abc[v >> 18], abc[v >> 12 & 63], '=', '='};
    } else if (i + 2 == bytes.size()) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += {abc[v >> 18], abc[v >> 12 & 63], abc[v >> 6 & 63], '='};
    }
    return out;
}

bool hexaMinusculo(const std::string& s)
{
    // Only 0–9 and a–f pass. An empty string passes too, so its length is checked where this is
    // used.
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// ---- Report markup

bool letraOuDigito(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The tags of a document in order, one per line: "<name" or "</name" and
// what the tag holds outside its quotes. Every '<' must open a tag the
// report writes and every '&' an entity; a tag's quotes must close inside
// it. A style sheet's body and a comment are passed over. How the tags nest
// is the writer's own layout, the same for every text, and is compared
// rather than checked.
std::string marcacao(std::string_view doc)
{
    // The element names the report writers may emit; any other name after '<' is a violation.
    static constexpr std::string_view kTags[] = {"html", "head",  "meta",  "title", "style", "body", "span",
                                                 "table", "tr",   "td",    "th",    "thead", "tbody", "b",
                                                 "i",    "u",     "img",   "br",    "p",     "div",  "center"};
    std::string tags;
    // The scan jumps from one markup character to the next, and i is moved past whatever each one
    // opens.
    for (std::size_t i = doc.find_first_of("<>&"); i != std::string_view::npos; i = doc.find_first_of("<>&", i + 1)) {
        if (doc[i] == '&') {
            std::size_t j = i + 1;
            // A numeric entity needs one to seven decimal digits.
            if (j < doc.size() && doc[j] == '#') {
                const std::size_t d = ++j;
                while (j < doc.size() && doc[j] >= '0' && doc[j] <= '9') ++j;
                check(j > d && j - d <= 7, "an entity number has digits");
            } else {
                // A named entity needs at least one letter or digit.
                const std::size_t d = j;
                while (j < doc.size() && letraOuDigito(doc[j])) ++j;
                check(j > d, "an '&' opens an entity");
            }
            check(j < doc.size() && doc[j] == ';', "an entity ends with ';'");
            // i rests on the ';', so the next search starts after it.
            i = j;
            continue;
        }
        // Tags are consumed up to their '>', so a '>' met here stands outside any tag.
        check(doc[i] == '<', "no '>' outside a tag");
        if (doc.substr(i, 4) == "<!--") {
            const std::size_t fim = doc.find("-->", i);
            check(fim != std::string_view::npos, "a comment closes");
            tags += "<!--\n";
            // fim + 2 is the final '>' of "-->", so the scan resumes after the comment without
            // looking at its body.
            i = fim + 2;
            continue;
        }
        std::size_t j = i + 1;
        const std::size_t inicio = tags.size();
        tags += '<';
        // A closing '/' or a declaration's '!' is kept in front of the name.
        if (j < doc.size() && (doc[j] == '/' || doc[j] == '!')) tags += doc[j++];
        const std::size_t nome = j;
        while (j < doc.size() && letraOuDigito(doc[j])) tags += static_cast<char>(doc[j++] | 0x20);
        const std::string nomeDaTag = tags.substr(tags.size() - (j - nome));
        // Declarations are not held to the list of tag names.
        const bool declaracao = tags[inicio + 1] == '!';
        if (!declaracao) {
            bool conhecida = false;
            for (std::string_view k : kTags) conhecida = conhecida || nomeDaTag == k;
            if (!conhecida) throw Violation("a '<' opens only a tag the report writes: " + tags.substr(inicio));
        }
        const bool estilo = tags[inicio + 1] != '/' && nomeDaTag == "style";
        // The tag's attributes outside their quotes: a quote in a text that
        // was not escaped would move them.
        bool aspas = false;
        // Inside quotes only the quote marks are kept, so user text in a value drops out of the
        // comparison: <td class="a"> is recorded as <td class="". Unquoted text is kept, and a '<'
        // there fails.
        for (; j < doc.size() && (aspas || doc[j] != '>'); ++j) {
            check(aspas || doc[j] != '<', "no '<' inside a tag");
            if (doc[j] == '"') aspas = !aspas;
            if (!aspas || doc[j] == '"') tags += doc[j];
        }
        // A tag that runs to the end of the document without '>' fails here.
        check(j < doc.size(), "a tag closes");
        tags += '\n';
        i = j;
        if (estilo) {
            // Selectors such as "table>tbody": the sheet is the writer's own.
            const std::size_t fim = doc.find("</style>", i);
            check(fim != std::string_view::npos, "the style sheet closes");
            // fim - 1 makes the next search start at the '<' of "</style>", which is then recorded
            // as a closing tag.
            i = fim - 1;
        }
    }
    return tags;
}

// Text with the characters of markup turned into a letter: the same shape,
// nothing a writer could pass through as markup. In cells "<b>", "</b>",
// "<br>" and "</br>" stay, the marks the report lets through there.
std::string neutro(std::string_view s, bool celula)
{
    // Each character maps to exactly one, so the neutral text has the same length and the same
    // line breaks as the original.
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::size_t n = 0;
        // Only in cells are these four marks copied unchanged, and they are tried at each position
        // before the character itself.
        for (std::string_view m : {"<b>", "</b>", "<br>", "</br>"})
            if (celula && s.substr(i, m.size()) == m) n = m.size();
        if (n > 0) {
            out.append(s.substr(i, n));
            i += n - 1;
            continue;
        }
        const char c = s[i];
        // The cell "a<b>&c" becomes "a<b>xc"; the same text outside a cell becomes "axbxxc".
        out += (c == '<' || c == '>' || c == '&' || c == '"' || c == '\'') ? 'x' : c;
    }
    return out;
}

// The user's texts for one report. report fills this twice: once as typed and once in neutral
// form.
struct EntradaDoRelatorio {
    FonteRelatorio fonte;
    Timbre timbre;
    Cadastro cadastro;
    core::Grid titulos{2, 3, 0, 0};
    core::Grid secao{4, 3, 0, 0};
    core::Grid periodos{2, 2, 0, 0};
    core::Grid meses{2, 2, 0, 0};
    std::string tituloSecao, nomeItem;
};

// The mode bits choose the sections: bit 1 becomes umaVez, 2 paginates, 4 goes to secao, 8 adds
// the time card, 16 the weekly card, and 32 a user item whose options take bits 64 and 128. Both
// builds get the same mode, so only the texts differ.
std::string documento(const EntradaDoRelatorio& e, std::uint8_t modo)
{
    RelatorioHtml r(e.fonte, &e.titulos, e.cadastro);
    const bool umaVez = modo & 1;
    const Formato f = (modo & 2) ? Formato::Paginado : Formato::Continuo;
    r.inicioDoDocumento(folhaDeEstilo(e.fonte), e.timbre, umaVez);
    r.secao(e.secao, e.tituloSecao, umaVez, modo & 4, f);
    if (modo & 8) r.cartao(e.secao, e.tituloSecao, umaVez, e.periodos, "01", f);
    if (modo & 16) r.cartaoSemanal(e.secao, e.tituloSecao, umaVez, e.meses, f);
    if (modo & 32) {
        ItemDoUsuario item;
        item.marcado = true;
        item.nome = e.nomeItem;
        // The item points all three of its parts at the same section grid.
        item.principal = &e.secao;
        item.reflexos = &e.secao;
        item.dsr = &e.secao;
        item.refletirDemais = modo & 64;
        item.refletirDsr = true;
        item.juntarFerias = modo & 128;
        r.itemDoUsuario(item, umaVez, f);
    }
    r.fechamento();
    (void)r.bytes();
    return r.texto();
}

}  // namespace

void legalTable(std::string_view data)
{
    // The first byte picks the table and the lookups' options: escolha % n chooses among the n
    // known tables, and escolha / n goes to consultar. With 12 tables, 37 picks table 1 with
    // options 3.
    const unsigned escolha = data.empty() ? 0 : static_cast<unsigned char>(data[0]);
    if (!data.empty()) data.remove_prefix(1);
    const std::vector<TabelaConhecida>& conhecidas = tabelasConhecidas();
    const TabelaConhecida& conhecida = conhecidas[escolha % conhecidas.size()];
    const std::string path = scratchPath("tabela.tab");
    writeScratch(path, data);

    // The check the update makes before a table replaces the one in the data
    // folder.
    bool verificada = true;
    std::string motivo;
    try {
        // A FileFormatError from the update's check marks a refusal, and its reason is kept.
        verificarTabela(conhecida, path);
    } catch (const core::FileFormatError& e) {
        verificada = false;
        motivo = e.what();
        check(!motivo.empty() && motivo.size() < 2000, "a refusal says why, briefly");
    }

    // Only tables of type Legal go through the store's load and are compared with the update's
    // verdict.
    if (conhecida.tipo == TipoDeTabela::Legal) {
        // The store's own load, over a grid that held a table.
        core::Grid grade(3, 2, 1, 1);
        grade.setCell(0, 1, "antes");
        core::LegalTable t;
        t.kind = conhecida.kind;
        t.grid = &grade;
        t.descricao = "de teste";
        t.arquivo = conhecida.arquivo;
        t.primeira = conhecida.primeira;
        bool carregada = true;
        try {
            core::carregarTabela(t, grade, path);
        } catch (const core::FileFormatError& e) {
            carregada = false;
            // On refusal the table's problema must hold the same text as the error.
            check(t.problema == e.what(), "the table keeps why it was refused");
            // The file is named by the table's name or by its path.
            const std::string_view motivoDaCarga = e.what();
            if (motivoDaCarga.find(conhecida.arquivo) == std::string_view::npos &&
                motivoDaCarga.find(path) == std::string_view::npos)
                broken("the refusal names the file", e);
            // A refused table is left with a single blank row.
            check(grade.rowCount() == 1 && blankGrid(grade), "a refused table leaves its grid empty");
            check(core::tabelaVazia(t), "a refused table is empty");
        }
        // The update and the store must refuse and accept exactly the same bytes.
        check(carregada == verificada, "the update accepts exactly what the store loads");
        if (carregada) {
            check(t.problema.empty(), "a loaded table has no problem");
            // At least one row must lie past primeira, so the lookups always have a data row.
            check(grade.rowCount() > t.primeira && grade.rowCount() <= core::kMaxFileRows, "rows within limits");
            check(grade.colCount() >= 1 && grade.colCount() <= core::kMaxFileCols, "columns within limits");
            consultar(t, static_cast<std::uint8_t>(escolha / conhecidas.size()));
        }
    }
    // The scratch file is removed only when the run gets this far; otherwise the next run
    // overwrites the same path.
    std::remove(path.c_str());
}

void update(std::string_view data)
{
    // Mode byte, then the key, the list, the signature, the version file and
    // the package, cut at 0x1E. Bit 0 of the mode: the target's own key signs
    // the list, with the version file and the package added to it.
    const unsigned modo = data.empty() ? 0 : static_cast<unsigned char>(data[0]);
    if (!data.empty()) data.remove_prefix(1);
    // Five parts: key, list, signature, version file and package. Missing ones are empty.
    const std::vector<std::string_view> partes = cut(data, '\x1e', 5);
    const bool nossa = modo & 1;

    // The key of the settings file.
    std::string chave;
    // A key that reads must be 32 bytes and must read back the same from its base64 form.
    if (const auto lida = lerChavePublica(partes[0])) {
        check(lida->size() == 32, "a key read is 32 bytes");
        check(lerChavePublica(base64(*lida)) == lida, "a key read reads back from its base64");
        chave = *lida;
    }

    std::string lista(partes[1]);
    std::string assinatura(partes[2]);
    const std::string_view versao = partes[3], pacote = partes[4];
    // With bit 0 set, the key read above is replaced by the target's own, and the list is signed
    // after any optional lines are added.
    if (nossa) {
        chave = chaveDeTeste().publica;
        // Bits 1 and 2 add lines that vouch for the version file and the package by SHA-256 sum
        // and size. The two lines differ in line break and field separator, so lerLista sees both
        // forms.
        if (modo & 2) lista += "\n" + sha256Hex(versao) + " " + std::to_string(versao.size()) + " versao.ver";
        if (modo & 4) lista += "\r\n" + sha256Hex(pacote) + "\t" + std::to_string(pacote.size()) + " package.pk\n";
        assinatura = chaveDeTeste().assinar(lista);
        // Bit 3 flips one bit of the signature: in the byte at partes[2].size() % 64, the bit
        // given by bits 4–6 of the mode. Mode 0x39 sets bits 0 and 3 and flips bit 3 of that byte,
        // so verification must fail.
        if (modo & 8) assinatura[partes[2].size() % 64] ^= static_cast<char>(1 << (modo >> 4 & 7));
    }
    const bool confere = assinaturaConfere(lista, assinatura, chave);
    // Nothing but the key's own signature of these very bytes verifies.
    check(confere == (nossa && !(modo & 8)), "a signature verifies exactly when the key signed the list");
    if (!confere) return;

    std::vector<ItemDaLista> itens;
    try {
        itens = lerLista(lista);
    } catch (const core::FileFormatError& e) {
        // A refused list must carry the phrase "Nada foi instalado".
        check(std::string_view(e.what()).find("Nada foi instalado") != std::string_view::npos,
              "a list refused installs nothing");
        return;
    }
    for (std::size_t i = 0; i < itens.size(); ++i) {
        const ItemDaLista& item = itens[i];
        check(item.sha256.size() == 64 && hexaMinusculo(item.sha256), "a sum is 64 lower-case digits");
        // tetoDoArquivo must know the name, and the stated size must stay within that ceiling.
        check(tetoDoArquivo(item.nome) > 0 && item.tamanho <= tetoDoArquivo(item.nome), "a size within its ceiling");
        // Looking the name up must give back this very entry; with two entries of one name, one of
        // them fails this.
        check(itemDaLista(itens, item.nome) == &item, "a name comes once");
    }

    // What the window does with the two files the list vouches for.
    const auto vouched = [&](const char* nome, std::string_view corpo) {
        const ItemDaLista* item = itemDaLista(itens, nome);
        return item && item->tamanho == corpo.size() && item->sha256 == sha256Hex(corpo);
    };
    if (vouched("versao.ver", versao)) {
        // Only the first line, converted from windows-1252 to UTF-8 and trimmed, goes to
        // lerVersao.
        const std::string oferecida = core::trim(core::cp1252ToUtf8(primeiraLinha(versao)));
        if (const auto v = lerVersao(oferecida)) {
            check(!v->empty() && v->size() <= 8, "a version has one to eight numbers");
            std::string escrita;
            // The numbers are written back dotted, {2, 10, 0} as "2.10.0", and must read as the
            // same list.
            for (std::uint32_t n : *v) escrita += (escrita.empty() ? "" : ".") + std::to_string(n);
            check(lerVersao(escrita) == v, "a version reads back from its numbers");
            check(compararVersoes(*v, *v) == 0, "a version equals itself");
            const std::vector<std::uint32_t> atual = {1, 0, 0, 1};
            check(compararVersoes(*v, atual) == -compararVersoes(atual, *v), "comparison is antisymmetric");
        }
    }
    if (vouched("package.pk", pacote)) {
        try {
            const std::vector<ArquivoDoPacote> arquivos = lerPacote(pacote);
            check(!arquivos.empty(), "a package carries a table");
            for (std::size_t i = 0; i < arquivos.size(); ++i) {
                const TabelaConhecida* t = tabelaConhecida(arquivos[i].nome);
                // Each file must be a known table, under exactly the name that table carries.
                check(t != nullptr && arquivos[i].nome == t->arquivo, "a package carries only known tables");
                for (std::size_t k = 0; k < i; ++k)
                    check(arquivos[k].nome != arquivos[i].nome, "a table comes once");
                const std::string& c = arquivos[i].conteudo;
                // Content is expected with empty lines and "*" lines dropped and every line ended
                // by CR LF.
                check(c.find("\r\n\r\n") == std::string::npos && !c.starts_with("\r\n"), "no empty line is kept");
                check(c.find("\r\n*\r\n") == std::string::npos && !c.starts_with("*\r\n"), "no end mark is kept");
                check(c.empty() || c.ends_with("\r\n"), "every line ends CR LF");
            }
        } catch (const core::FileFormatError& e) {
            // The refusal must contain "abela", which matches "Tabela" and "tabela" alike.
            check(std::string_view(e.what()).find("abela") != std::string_view::npos, "a package refusal says why");
        }
    }
}

void paste(std::string_view data)
{
    // Mode byte: the card (time card in one of its layouts, or the weekly
    // card by block or by day), the cursor's column and row; then the text.
    const unsigned modo = data.size() < 2 ? 0 : static_cast<unsigned char>(data[0]);
    const unsigned cursor = data.size() < 2 ? 0 : static_cast<unsigned char>(data[1]);
    data.remove_prefix(std::min<std::size_t>(data.size(), 2));
    const core::Date inicio = core::StrToDate("26/02/2024");
    // Bits 3–5 give an odd count of days from 1 to 15.
    const int dias = 1 + static_cast<int>(modo >> 3 & 7) * 2;

    // Low bits 0–2 select the time card in layout modo % 3, and 3 selects the weekly card. For
    // modo 5, 5 & 3 is 1, so this is a time card in layout 2.
    if ((modo & 3) != 3) {
        const calc::Marcacao layout = static_cast<calc::Marcacao>(modo % 3);
        const int marcas = calc::cardLayout(layout).marcas;
        // The columns are date, weekday, one per mark and an extra one when bit 2 is set, under
        // one header row.
        core::Grid cartao(2 + marcas + ((modo & 4) ? 1 : 0), dias + 1, 2, 1);
        cartao.setCell(0, 0, "Data");
        cartao.setCell(1, 0, "Dia");
        for (int k = 0; k < marcas; ++k) cartao.setCell(2 + k, 0, "M" + std::to_string(k));
        for (int r = 1; r <= dias; ++r) {
            cartao.setCell(0, r, core::DateToStr(inicio.addDays(r - 1)));
            cartao.setCell(1, r, "Seg");
            for (int k = 0; k < marcas; ++k)
                cartao.setCell(2 + k, r, r % 3 == 0 ? "00:00" : (k % 2 ? "1" : "0") + std::to_string(k) + ":30");
        }
        // The starting card is checked first, so any later rejection belongs to the paste.
        calc::checaMarcas(cartao, layout);  // the card starts as one the computation takes
        core::Grid buffer(3, 2, 0, 0);
        // A marker in the buffer, so a refused paste can be checked to leave the buffer alone as
        // well.
        buffer.setCell(1, 1, "antigo");
        const auto antes = cells(cartao);
        const auto bufferAntes = cells(buffer);
        try {
            (void)calc::colaCartao(cartao, buffer, data, layout);
        } catch (const core::TypedValueError& e) {
            check(cells(cartao) == antes && cells(buffer) == bufferAntes, "a refused paste changes nothing");
            refusalNamesTheDay(e);
            return;
        }
        check(cartao.rowCount() == dias + 1 && cartao.colCount() == static_cast<int>(antes[0].size()),
              "the card keeps its extent");
        // An accepted paste resizes the buffer to the card.
        check(buffer.rowCount() == cartao.rowCount() && buffer.colCount() == cartao.colCount(),
              "the buffer takes the card's extent");
        // Columns 0 and 1 of every row, header included, must be untouched.
        for (int r = 0; r <= dias; ++r)
            for (int c : {0, 1}) check(cartao.cell(c, r) == antes[r][c], "days and titles stay");
        try {
            calc::checaMarcas(cartao, layout);
        } catch (const core::Error& e) {
            broken("a paste leaves a card the computation takes", e);
        }
        return;
    }

    static const char* const kDias[] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom"};
    std::vector<std::string> semana;
    // Weekday names repeat every seven entries, twice as many entries as days.
    for (int d = 0; d < dias * 2; ++d) semana.push_back(kDias[d % 7]);
    core::Grid cartao(6, 1, 2, 1);
    calc::semanal::layCard(cartao, inicio, semana);
    // layCard sets the row count, and everything below uses that count.
    const int linhas = cartao.rowCount();
    for (int r = 1; r < linhas; ++r)
        for (int c = 2; c < 6; ++c) cartao.setCell(c, r, r % 4 ? std::to_string(10 + c) + ":15" : "00:00");
    const auto antes = cells(cartao);
    try {
        // Bit 2 pastes through colaCartao in the REIFS layout with a 1×1 buffer. Otherwise
        // colaBloco starts at column cursor & 7, row 1 + (cursor >> 3) % linhas; cursor 42 gives
        // column 2, row 1 + 5 % linhas.
        if (modo & 4) {
            core::Grid buffer(1, 1, 0, 0);
            (void)calc::colaCartao(cartao, buffer, data, calc::Marcacao::REIFS);
        } else {
            calc::semanal::colaBloco(cartao, static_cast<int>(cursor & 7), 1 + static_cast<int>(cursor >> 3) % linhas,
                                     data);
        }
    } catch (const core::TypedValueError& e) {
        check(cells(cartao) == antes, "a refused paste changes nothing");
        refusalNamesTheDay(e);
        return;
    }
    check(cartao.rowCount() == linhas && cartao.colCount() == 6, "the card keeps its extent");
    for (int r = 0; r < linhas; ++r)
        for (int c : {0, 1}) check(cartao.cell(c, r) == antes[r][c], "days and weekdays stay");
    try {
        calc::semanal::checaMarcas(cartao);
    } catch (const core::Error& e) {
        broken("a paste leaves a card the computation takes", e);
    }
}

void report(std::string_view data)
{
    // Mode byte (which sections, in which form), then the user's texts cut at
    // 0x1E: font name and size, the two letterhead lines, the case header's
    // names and captions, the title list, a section title, cells.
    const std::uint8_t modo = data.empty() ? 0 : static_cast<unsigned char>(data[0]);
    if (!data.empty()) data.remove_prefix(1);
    // Twenty parts are cut out, and missing ones are empty.
    const std::vector<std::string_view> p = cut(data, '\x1e', 20);

    // montar fills the same entry from the parts, either as typed or in neutral form; the fixed
    // fields are the same in both.
    const auto montar = [&](bool neutra) {
        // Plain texts are made neutral with no marks kept, while cells keep the four marks the
        // report lets through.
        const auto t = [&](std::size_t i) { return neutra ? neutro(p[i], false) : std::string(p[i]); };
        const auto celula = [&](std::string_view s) { return neutra ? neutro(s, true) : std::string(s); };
        EntradaDoRelatorio e;
        // An empty font part leaves the default name or size in place.
        if (!p[0].empty()) e.fonte.nome = t(0);
        if (!p[1].empty()) e.fonte.tamanho = t(1);
        e.timbre.linha1 = t(2);
        e.timbre.linha2 = t(3);
        e.timbre.negrito1 = modo & 1;
        e.timbre.italico2 = modo & 2;
        // The image is asked for only when bit 2 is set and a path was given.
        e.timbre.imagem = !p[4].empty() && (modo & 4);
        e.timbre.caminho = t(4);
        Cadastro& c = e.cadastro;
        c.processo = t(5);
        c.vara = t(6);
        c.reclamante = t(7);
        c.rotuloReclamante = t(8);
        c.reclamada = t(9);
        c.advReclamada = t(10);
        c.rotuloAdmissao = t(11);
        c.admissaoRenomeada = modo & 8;
        c.admissao = "01/02/2020";
        c.demissao = "31/12/2021";
        c.prescricao = "01/01/2019";
        c.atualizado = "01/06/2022";
        c.exibirTabela = true;
        c.tr = true;
        e.titulos.setCell(0, 0, "Horas Extras");
        e.titulos.setCell(1, 0, t(12));
        e.titulos.setCell(0, 1, t(13));
        e.titulos.setCell(1, 1, t(14));
        e.tituloSecao = p[15].empty() ? std::string("Horas Extras") : t(15);
        e.nomeItem = t(16);
        // Cells: lines of TAB-separated texts, within a small grid.
        const auto linhasDeCelulas = calc::camposDoTexto(p[17]);
        // The section holds at least 3 and at most 12 rows of 5 columns; lines and fields beyond
        // that are dropped.
        const int linhas = std::min<int>(12, std::max<int>(3, static_cast<int>(linhasDeCelulas.size())));
        e.secao = core::Grid(5, linhas, 0, 0);
        for (int r = 0; r < linhas && r < static_cast<int>(linhasDeCelulas.size()); ++r)
            for (int col = 0; col < 5 && col < static_cast<int>(linhasDeCelulas[r].size()); ++col)
                e.secao.setCell(col, r, celula(linhasDeCelulas[r][col]));
        e.periodos.setCell(0, 0, t(18));
        e.periodos.setCell(1, 0, "Sim");
        e.meses.setCell(0, 0, "02/2020");
        e.meses.setCell(1, 0, "Sim");
        e.meses.setCell(0, 1, t(19));
        e.meses.setCell(1, 1, "Sim");
        return e;
    };

    std::string escrito, neutroDoc;
    bool recusado = false, recusadoNeutro = false;
    try {
        escrito = documento(montar(false), modo);
    } catch (const core::Error&) {
        recusado = true;
    }
    // Texts without a markup character are their own neutral form.
    if (data.find_first_of("<>&\"'") == std::string_view::npos) {
        if (!recusado) (void)marcacao(escrito);
        return;
    }
    try {
        neutroDoc = documento(montar(true), modo);
    } catch (const core::Error&) {
        recusadoNeutro = true;
    }
    // Making the texts neutral must not turn a refusal into a report, or a report into a refusal.
    check(recusado == recusadoNeutro, "markup characters do not decide whether a report is written");
    if (recusado) return;
    // The user's texts change letters, never the markup.
    const std::string tags = marcacao(escrito), tagsNeutras = marcacao(neutroDoc);
    // Finds the first differing byte and reports the tag line of the written document that holds
    // it. "<td\n<b\n" against "<td\n<td\n" differ at k = 5, and "<b" is reported.
    if (tags != tagsNeutras) {
        std::size_t k = 0;
        while (k < tags.size() && k < tagsNeutras.size() && tags[k] == tagsNeutras[k]) ++k;
        const std::size_t antes = k == 0 ? std::string::npos : tags.rfind('\n', k - 1);
        const std::size_t linha = antes == std::string::npos ? 0 : antes + 1;
        throw Violation("user text never becomes markup: " + tags.substr(linha, tags.find('\n', k) - linha));
    }
}

}  // namespace calvora::fuzz
