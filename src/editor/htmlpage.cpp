/*
 * Converts pages between file bytes and the editor's UTF-8 text, and checks them before the editor
 * gets them. lerPaginaHtml decodes a page, verificarPagina refuses one that is too large or nested
 * too deeply, and paginaParaArquivo writes the edited text back as windows-1252 with a matching
 * META. proximo, a UTF-8 decoder, serves both the validity test and the writer. Aninhamento closes
 * elements left open as a browser would, so the nesting counted follows the page's tree.
 * recursoLegivel and lerRecurso limit pictures to regular files of at most kTetoDoRecurso bytes.
 */
#include "editor/htmlpage.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <vector>

#include "core/cp1252.h"
#include "core/errors.h"
#include "core/fileio.h"

namespace calvora {

namespace {

constexpr const char* kMetaCp1252 = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">";

// Lowers ASCII letters only, byte for byte, so every position in the copy is the same position in
// the original. comMetaCp1252 and lerPaginaHtml rely on that.
std::string minusculas(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The code point at s[i] and its length; -1 for a byte that starts no valid
// UTF-8 sequence (overlong forms and surrogates included).
long proximo(std::string_view s, std::size_t i, std::size_t& n)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    n = 1;
    if (c < 0x80) return c;
    int extra;
    long cp;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        // A continuation byte (10xxxxxx), or a lead byte from 0xF8 up, starts no sequence.
        return -1;
    }
    // A sequence cut off by the end of the text is invalid.
    if (i + extra >= s.size()) return -1;
    for (int k = 1; k <= extra; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    static const long minimo[4] = {0, 0x80, 0x800, 0x10000};
    // Each length has its own least code point, so C0 80, an overlong zero, is refused. C3 A9
    // gives 0xE9 ("é") with n = 2.
    if (cp < minimo[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    // n stays 1 on every failure, so a caller stepping by n moves one byte past a bad one.
    n = static_cast<std::size_t>(extra) + 1;
    return cp;
}

bool utf8Valido(std::string_view s)
{
    for (std::size_t i = 0, n = 0; i < s.size(); i += n)
        if (proximo(s, i, n) < 0) return false;
    return true;
}

// The end of the tag that starts at `at` (the position after its ">").
std::size_t fimDaTag(const std::string& s, std::size_t at)
{
    const std::size_t fim = s.find('>', at);
    return fim == std::string::npos ? s.size() : fim + 1;
}

// The document with one META naming windows-1252 where a charset was named.
std::string comMetaCp1252(std::string html)
{
    // Tags are found in the lowercase copy but the text is cut from the original, so the rest of
    // the page keeps its case.
    const std::string baixo = minusculas(html);
    bool posta = false;
    std::string out;
    std::size_t de = 0;
    for (std::size_t at = baixo.find("<meta", 0); at != std::string::npos; at = baixo.find("<meta", at + 1)) {
        const std::size_t fim = fimDaTag(baixo, at);
        // A META is replaced only when its tag text names a charset anywhere in it.
        if (baixo.substr(at, fim - at).find("charset") == std::string::npos) continue;
        out.append(html, de, at - de);
        // One META says the charset; any other that named one goes.
        if (!posta) out += kMetaCp1252;
        posta = true;
        de = fim;
    }
    out.append(html, de, std::string::npos);
    if (posta) return out;
    // With no charset META, the new META goes after the opening head tag, else after the html tag,
    // else at the very start. For example, "<html><head><title>" becomes "<html><head>", then the
    // META, then "<title>".
    for (const char* tag : {"<head", "<html"}) {
        const std::size_t at = baixo.find(tag);
        if (at == std::string::npos) continue;
        const std::size_t fim = fimDaTag(baixo, at);
        return html.insert(fim, kMetaCp1252);
    }
    return kMetaCp1252 + html;
}

bool letra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool umDe(std::string_view nome, std::initializer_list<std::string_view> nomes)
{
    for (std::string_view n : nomes)
        if (n == nome) return true;
    return false;
}

// The open elements of a page, as a browser keeps them.
class Aninhamento {
public:
    void abre(const std::string& nome)
    {
        // A new cell closes the cell still open, as a browser does, but never a cell of an
        // enclosing table. Rows and sections behave the same way.
        if (umDe(nome, {"td", "th"})) fechaAte({"td", "th"}, {"table", "tr"});
        if (nome == "tr") fechaAte({"tr"}, {"table"});
        if (umDe(nome, {"thead", "tbody", "tfoot"})) fechaAte({"thead", "tbody", "tfoot"}, {"table"});
        if (nome == "li") fechaAte({"li"}, {"ul", "ol"});
        if (umDe(nome, {"dt", "dd"})) fechaAte({"dt", "dd"}, {"dl"});
        if (nome == "option" && !abertos_.empty() && abertos_.back() == "option") abertos_.pop_back();
        // A block element closes a paragraph only when that paragraph is the innermost open
        // element.
        if (umDe(nome, {"p", "div", "table", "ul", "ol", "dl", "h1", "h2", "h3", "h4", "h5", "h6", "pre",
                        "blockquote", "hr", "center", "form"}) &&
            !abertos_.empty() && abertos_.back() == "p")
            abertos_.pop_back();
        // Void elements have no content and are never pushed, so they add no depth.
        if (umDe(nome, {"br", "img", "hr", "meta", "link", "input", "col", "area", "base", "param", "wbr", "embed",
                        "source", "track", "basefont", "frame", "isindex"}))
            return;
        abertos_.push_back(nome);
        if (nome == "table") ++tabelas_;
        profundidade_ = std::max(profundidade_, static_cast<int>(abertos_.size()));
        // Depth and table nesting are kept as maxima, because closing tags lower the live counts.
        tabelasMax_ = std::max(tabelasMax_, tabelas_);
    }
    void fecha(const std::string& nome)
    {
        // Pops back to the nearest open element of that name, closing everything inside it. A
        // closing tag with no open element of that name is ignored.
        for (std::size_t i = abertos_.size(); i-- > 0;) {
            if (abertos_[i] != nome) continue;
            while (abertos_.size() > i) {
                if (abertos_.back() == "table") --tabelas_;
                abertos_.pop_back();
            }
            return;
        }
    }
    int profundidade() const { return profundidade_; }
    int tabelas() const { return tabelasMax_; }

private:
    // Closes the nearest open element of `alvos`, with all inside it, unless
    // an element of `limites` stands nearer (a cell of an outer table).
    void fechaAte(std::initializer_list<std::string_view> alvos, std::initializer_list<std::string_view> limites)
    {
        for (std::size_t i = abertos_.size(); i-- > 0;) {
            if (umDe(abertos_[i], limites)) return;
            if (!umDe(abertos_[i], alvos)) continue;
            fecha(std::string(abertos_[i]));
            return;
        }
    }

    std::vector<std::string> abertos_;
    int tabelas_ = 0;
    int profundidade_ = 0;
    int tabelasMax_ = 0;
};

}  // namespace

void verificarPagina(std::string_view html, const std::string& nome)
{
    const std::string pagina = "A página \"" + nome + "\" ";
    // The size is checked first, so an oversized page is refused without being scanned.
    if (html.size() > kTetoDaPagina)
        throw core::FileFormatError(pagina + "é grande demais para o editor (" + core::byteSizeText(html.size()) +
                                    "; o limite é " + core::byteSizeText(kTetoDaPagina) + ").");
    Aninhamento a;
    for (std::size_t i = html.find('<'); i != std::string_view::npos; i = html.find('<', i + 1)) {
        // A comment is skipped whole. A comment that is never closed ends the scan.
        if (html.substr(i, 4) == "<!--") {
            i = html.find("-->", i + 4);
            if (i == std::string_view::npos) break;
            continue;
        }
        std::size_t j = i + 1;
        const bool fecha = j < html.size() && html[j] == '/';
        if (fecha) ++j;
        std::string tag;
        while (j < html.size() && letra(html[j])) tag += static_cast<char>(std::tolower(static_cast<unsigned char>(html[j++])));
        // A "<" followed by no letter, as in "<!DOCTYPE" or "a < b", is treated as text.
        if (tag.empty()) continue;
        const std::size_t fim = html.find('>', j);
        if (fim == std::string_view::npos) break;
        // A tag ending in "/>" is an empty element and opens nothing.
        const bool vazio = html[fim - 1] == '/';
        if (fecha) {
            a.fecha(tag);
        } else if (!vazio) {
            a.abre(tag);
            // The text of a script or a style is no markup.
            if (tag == "script" || tag == "style") {
                const std::size_t ate = minusculas(html.substr(fim)).find("</" + tag);
                if (ate == std::string::npos) break;
                // Resumes just before "</script" or "</style", so the loop's next "<" is that
                // closing tag.
                i = fim + ate - 1;
                continue;
            }
        }
        // Checked after every tag, so the first element past a ceiling throws at once.
        if (a.tabelas() > kTetoDeTabelasAninhadas)
            throw core::FileFormatError(pagina + "tem tabelas dentro de tabelas em mais de " +
                                        std::to_string(kTetoDeTabelasAninhadas) +
                                        " níveis e não pode ser aberta no editor.");
        if (a.profundidade() > kTetoDeAninhamento)
            throw core::FileFormatError(pagina + "tem elementos dentro de elementos em mais de " +
                                        std::to_string(kTetoDeAninhamento) +
                                        " níveis e não pode ser aberta no editor.");
        i = fim;
    }
}

bool recursoLegivel(const std::string& path)
{
    struct stat st{};
    // stat follows symbolic links, so a link counts by what it points to. Devices, pipes and
    // folders fail S_ISREG.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           static_cast<std::uint64_t>(st.st_size) <= kTetoDoRecurso;
}

std::optional<std::string> lerRecurso(const std::string& path)
{
    if (!recursoLegivel(path)) return std::nullopt;
    try {
        // Bounded by the bytes read: the size stat gave may be a file's
        // own account of itself.
        return core::readFileBytes(path, kTetoDoRecurso);
    } catch (const core::Error&) {
        return std::nullopt;
    }
}

std::string lerPaginaHtml(std::string_view bytes)
{
    // A leading byte order mark decides UTF-8 when the rest is valid. With invalid bytes after it,
    // the page falls through to the tests below.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        std::string_view resto = bytes.substr(3);
        if (utf8Valido(resto)) return std::string(resto);
    }
    // Only the first 1024 bytes, lowercased, are searched, for the exact text charset=utf-8 or
    // charset="utf-8".
    const std::string cabeca = minusculas(bytes.substr(0, 1024));
    if (cabeca.find("charset=utf-8") != std::string::npos || cabeca.find("charset=\"utf-8\"") != std::string::npos)
        if (utf8Valido(bytes)) return std::string(bytes);
    // Anything else, including a declared UTF-8 page that fails the test, is read as windows-1252.
    return core::cp1252ToUtf8(bytes);
}

std::string paginaParaArquivo(std::string_view utf8Html)
{
    // The META is set before conversion, so the saved file declares the charset it is written in.
    const std::string html = comMetaCp1252(std::string(utf8Html));
    std::string out;
    out.reserve(html.size() + html.size() / 16);
    for (std::size_t i = 0, n = 0; i < html.size(); i += n) {
        const long cp = proximo(html, i, n);
        // Every line end, CR LF, LF or a lone CR, is written as CR LF.
        if (cp == '\r' && i + 1 < html.size() && html[i + 1] == '\n') continue;
        if (cp == '\n' || cp == '\r') {
            out += "\r\n";
        } else if (cp < 0) {
            // A byte of invalid UTF-8 becomes "?" and the walk moves one byte on.
            out += '?';
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (core::fitsCp1252(static_cast<char32_t>(cp))) {
            // The whole UTF-8 sequence of this code point is converted, giving its one
            // windows-1252 byte.
            out += core::utf8ToCp1252(html.substr(i, n));
        } else {
            // Anything windows-1252 lacks becomes a decimal reference; for example, U+4E2D is
            // written "&#20013;".
            out += "&#" + std::to_string(cp) + ";";
        }
    }
    return out;
}

}  // namespace calvora
