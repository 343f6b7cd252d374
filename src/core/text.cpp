/*
 * UTF-8 string helpers built on nextCodePoint, which decodes one code point and turns any
 * malformed sequence into U+FFFD while consuming a single byte, and appendUtf8, which encodes one
 * back. On these rest trimming, slicing and indexing by 1-based character position, upper-casing
 * and case-insensitive comparison that touch only a-z and some Latin-1 letters, HTML entity
 * output, byte filters for digits, and splitting by separator. TrocaCap keeps a set of letters for
 * the life of the process, so its result depends on every earlier call.
 */
#include "core/text.h"

#include <algorithm>
#include <array>
#include <set>

namespace core {

namespace {

// Decodes one code point; invalid sequences give U+FFFD and advance one byte.
char32_t nextCodePoint(std::string_view s, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    char32_t cp = 0;
    // The lead byte's high bits give the sequence length (110xxxxx two, 1110xxxx three, 11110xxx
    // four), and its remaining bits start the code point; a stray continuation byte or a byte from
    // 0xF8 up falls to the else.
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        // A byte that is not 10xxxxxx ends the sequence early; only the lead byte is consumed, so
        // that byte is decoded afresh on the next call.
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (C0 80 would decode to 0, below the two-byte minimum 0x80), values
    // past U+10FFFF and UTF-16 surrogates.
    if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += len;
    return cp;
}

// Every byte up to 32 counts: space, tab, CR, LF and the other ASCII controls. Bytes of multi-byte
// characters are above 127, so they are never trimmed.
bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

constexpr std::u32string_view kLowerAccents = U"áâãàéêíóôõúüûçñ";
constexpr std::u32string_view kUpperAccents = U"ÁÂÃÀÉÊÍÓÔÕÚÜÛÇÑ";

char32_t upperChar(char32_t c)
{
    if (c >= U'a' && c <= U'z') return c - 32;
    // The two strings are parallel: the accent's index in the lower list picks its capital, and
    // letters outside the list, such as è or ö, stay as they are.
    const auto p = kLowerAccents.find(c);
    return p == std::u32string_view::npos ? c : kUpperAccents[p];
}

// Folding used by case-insensitive comparisons: every Latin-1 letter.
char32_t foldChar(char32_t c)
{
    if (c >= U'a' && c <= U'z') return c - 32;
    // Latin-1 lower-case letters sit 32 above their capitals from 0xE0 up to 0xFE, with 0xF7 (the
    // division sign) skipped; so this folds è and ö, which upperChar leaves alone.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    return c;
}

}  // namespace

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::u32string toU32(std::string_view utf8)
{
    std::u32string out;
    // The byte count is an upper bound on the number of code points.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) out.push_back(nextCodePoint(utf8, i));
    return out;
}

std::string fromU32(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

std::size_t charCount(std::string_view utf8)
{
    std::size_t n = 0;
    // Counts every byte that is not a continuation byte (10xxxxxx): the lead bytes and ASCII.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

char32_t charAt(std::string_view utf8, std::size_t pos)
{
    // Positions are 1-based; 0 and a position past the end both give 0.
    if (pos == 0) return 0;
    std::size_t i = 0, n = 0;
    while (i < utf8.size()) {
        const char32_t c = nextCodePoint(utf8, i);
        if (++n == pos) return c;
    }
    return 0;
}

std::string trim(std::string_view s) { return trimRight(trimLeft(s)); }

std::string trimLeft(std::string_view s)
{
    std::size_t b = 0;
    while (b < s.size() && isBlankOrControl(s[b])) ++b;
    return std::string(s.substr(b));
}

std::string trimRight(std::string_view s)
{
    std::size_t e = s.size();
    while (e > 0 && isBlankOrControl(s[e - 1])) --e;
    return std::string(s.substr(0, e));
}

bool startsWith(std::string_view s, std::string_view prefix)
{
    return s.substr(0, prefix.size()) == prefix;
}

std::string qs(std::string_view qsx, int ide, int iate)
{
    // Characters ide to iate inclusive, 1-based, copied as their original bytes: qs("Férias", 2,
    // 4) gives "éri".
    if (iate < ide) return {};
    std::string out;
    std::size_t i = 0;
    int pos = 0;
    while (i < qsx.size()) {
        const std::size_t start = i;
        nextCodePoint(qsx, i);
        ++pos;
        if (pos > iate) break;
        if (pos >= ide) out.append(qsx.substr(start, i - start));
    }
    return out;
}

std::string SubstituiStr(std::string_view S, std::string_view Localizar, std::string_view Substituir)
{
    // Only the first occurrence is replaced; an empty Localizar returns the text unchanged.
    if (Localizar.empty()) return std::string(S);
    const auto p = S.find(Localizar);
    if (p == std::string_view::npos) return std::string(S);
    std::string out(S.substr(0, p));
    out.append(Substituir);
    out.append(S.substr(p + Localizar.size()));
    return out;
}

std::string ToUpper(std::string_view Text)
{
    std::string out;
    out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size();) appendUtf8(out, upperChar(nextCodePoint(Text, i)));
    return out;
}

int compareTextNoCase(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = foldChar(nextCodePoint(a, i));
        const char32_t cb = foldChar(nextCodePoint(b, j));
        // Code points are compared by value after folding; when one text ends first it sorts
        // first, so "abc" comes before "ABCD".
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

bool sameTextNoCase(std::string_view a, std::string_view b) { return compareTextNoCase(a, b) == 0; }

std::string revascii(std::string_view s)
{
    struct Entity {
        char32_t c;
        const char* name;
    };
    static constexpr std::array<Entity, 52> entities{{
        {U'Á', "&Aacute;"}, {U'á', "&aacute;"}, {U'Â', "&Acirc;"},  {U'â', "&acirc;"},
        {U'À', "&Agrave;"}, {U'à', "&agrave;"}, {U'Ã', "&Atilde;"}, {U'ã', "&atilde;"},
        {U'Ä', "&Auml;"},   {U'ä', "&auml;"},   {U'É', "&Eacute;"}, {U'é', "&eacute;"},
        {U'Ê', "&Ecirc;"},  {U'ê', "&ecirc;"},  {U'È', "&Egrave;"}, {U'è', "&egrave;"},
        {U'Ë', "&Euml;"},   {U'ë', "&euml;"},   {U'ð', "&eth;"},    {U'Í', "&Iacute;"},
        {U'í', "&iacute;"}, {U'Î', "&Icirc;"},  {U'î', "&icirc;"},  {U'Ì', "&Igrave;"},
        {U'ì', "&igrave;"}, {U'Ï', "&Iuml;"},   {U'ï', "&iuml;"},   {U'Ó', "&Oacute;"},
        {U'ó', "&oacute;"}, {U'Ô', "&Ocirc;"},  {U'ô', "&ocirc;"},  {U'Ò', "&Ograve;"},
        {U'ò', "&ograve;"}, {U'Õ', "&Otilde;"}, {U'õ', "&otilde;"}, {U'Ö', "&Ouml;"},
        {U'ö', "&ouml;"},   {U'Ú', "&Uacute;"}, {U'ú', "&uacute;"}, {U'Û', "&Ucirc;"},
        {U'û', "&ucirc;"},  {U'Ù', "&Ugrave;"}, {U'ù', "&ugrave;"}, {U'Ü', "&Uuml;"},
        {U'ü', "&uuml;"},   {U'Ç', "&Ccedil;"}, {U'ç', "&ccedil;"}, {U'Ñ', "&Ntilde;"},
        {U'ñ', "&ntilde;"}, {U'Ý', "&Yacute;"}, {U'ý', "&yacute;"}, {U'º', "&#176;"},
    }};
    // Every entity is of a character below U+0100: a table by character
    // replaces a search of the list per character of a long report line.
    static const std::array<const char*, 0x100> byChar = [] {
        std::array<const char*, 0x100> t{};
        // Each entity's character indexes the table; characters without one stay nullptr.
        for (const auto& e : entities) t[e.c] = e.name;
        return t;
    }();
    std::string out;
    out.reserve(s.size() + 16);
    for (std::size_t i = 0; i < s.size();) {
        // A run of ASCII, which has no entity, is copied whole.
        std::size_t run = i;
        while (run < s.size() && static_cast<unsigned char>(s[run]) < 0x80) ++run;
        out.append(s.data() + i, run - i);
        i = run;
        if (i == s.size()) break;
        const std::size_t start = i;
        const char32_t c = nextCodePoint(s, i);
        // Characters from U+0100 up, characters without an entity, and the U+FFFD a broken
        // sequence decodes to all keep their original bytes.
        const char* name = c < byChar.size() ? byChar[c] : nullptr;
        if (name)
            out.append(name);
        else
            out.append(s.data() + start, i - start);
    }
    return out;
}

std::string htmlEscape(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    // Works byte by byte: the four escaped characters are ASCII, and no byte of a multi-byte
    // character equals one of them.
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

namespace {
template <typename Keep>
std::string filterAscii(std::string_view s, Keep keep)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (keep(c)) out.push_back(c);
    return out;
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string RemoveCharDta(std::string_view Texto) { return filterAscii(Texto, isDigit); }

std::string RemoveChar(std::string_view Texto)
{
    return filterAscii(Texto, [](char c) { return isDigit(c) || c == '/'; });
}

std::string Removebarra(std::string_view Texto) { return RemoveChar(Texto); }

std::string RemoveCharInt(std::string_view Texto)
{
    // Keeps digits and commas: "R$ 1.234,56" gives "1234,56".
    return filterAscii(Texto, [](char c) { return isDigit(c) || c == ','; });
}

bool verstring(std::string_view s, std::string_view sn)
{
    // The texts compare byte for byte, case and accent included; any sn other than "1" or "2"
    // gives false.
    if (sn == "1") return startsWith(s, "Férias");
    if (sn == "2") return startsWith(s, "Férias P");
    return false;
}

std::string BuscaTroca(std::string_view Text, char32_t Busca, char32_t Troca)
{
    std::string out;
    out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size();) {
        const char32_t c = nextCodePoint(Text, i);
        appendUtf8(out, c == Busca ? Troca : c);
    }
    return out;
}

std::string BuscaRetira(std::string_view Text)
{
    return filterAscii(Text, [](char c) { return c != '&'; });
}

std::string BuscaRemove(std::string_view Text)
{
    if (!Text.empty() && Text.front() == '&') return std::string(Text.substr(1));
    return std::string(Text);
}

std::string BuscaRemove2(std::string_view Text) { return "&" + std::string(Text); }

std::string TrocaCap(std::string_view Text)
{
    // The accelerator letters in use, for the life of the process.
    static std::set<char32_t> used;
    std::string out;
    bool marked = false;
    for (std::size_t i = 0; i < Text.size();) {
        const std::size_t start = i;
        const char32_t c = nextCodePoint(Text, i);
        // The first character whose capital is not yet taken gets the '&' and claims that capital:
        // "Arquivo" then "Ajuda" give "&Arquivo" and "A&juda". A text whose characters are all
        // taken gets no mark.
        if (!marked && !used.count(upperChar(c))) {
            used.insert(upperChar(c));
            out.push_back('&');
            marked = true;
        }
        out.append(Text.substr(start, i - start));
    }
    return out;
}

std::string EliminaCaracteres(std::string_view sTexto)
{
    std::string out(sTexto);
    for (char& c : out) {
        // One pass, so a comma made from a tab is not turned into a dot: "a\tb,c" gives "a,b.c".
        if (c == '\t')
            c = ',';
        else if (c == ',')
            c = '.';
    }
    return out;
}

std::string Remoponto(std::string_view Str)
{
    std::string out(Str);
    std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

std::vector<std::string>& sBreakApart(std::string_view BaseString, std::string_view BreakString,
                                      std::vector<std::string>& list)
{
    // Pieces are appended to list, which is not cleared; an empty separator gives the whole string
    // as one piece, and "a;;b" split on ";" gives "a", "", "b".
    if (BreakString.empty()) {
        list.emplace_back(BaseString);
        return list;
    }
    std::size_t start = 0;
    for (;;) {
        const auto p = BaseString.find(BreakString, start);
        if (p == std::string_view::npos) {
            list.emplace_back(BaseString.substr(start));
            return list;
        }
        list.emplace_back(BaseString.substr(start, p - start));
        start = p + BreakString.size();
    }
}

namespace {

// Upper case as ToUpper makes it, byte for byte in place: a-z and the
// two-byte accented letters change, every other byte (a broken sequence
// included) stays as it is, so the copy is exactly as long as the text.
std::string upperInPlace(std::string_view s)
{
    std::string out(s);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 32);
        } else if (c >= 0xC2 && c <= 0xDF && i + 1 < out.size()) {
            std::size_t j = i;
            const char32_t cp = nextCodePoint(out, j);
            if (j == i + 2) {
                const char32_t up = upperChar(cp);
                if (up != cp) {
                    std::string u;
                    appendUtf8(u, up);
                    if (u.size() == 2) out.replace(i, 2, u);
                }
                ++i;
            }
        }
    }
    return out;
}

}  // namespace

std::string ObterTermo(int APosicao, std::string_view ASeparador, std::string_view ALinha)
{
    // A position below 1 gives "", and an empty separator gives the whole line for position 1 and
    // "" for any other.
    if (APosicao < 1 || ASeparador.empty()) return APosicao == 1 ? std::string(ALinha) : std::string();
    const std::string upperLine = upperInPlace(ALinha);
    const std::string upperSep = upperInPlace(ASeparador);
    // Positions found in the folded copy cut the original.
    int piece = 1;
    std::size_t start = 0;
    for (;;) {
        const auto p = upperLine.find(upperSep, start);
        if (piece == APosicao)
            return std::string(ALinha.substr(start, p == std::string::npos ? std::string::npos : p - start));
        // A line with fewer pieces than APosicao gives "".
        if (p == std::string::npos) return {};
        start = p + upperSep.size();
        ++piece;
    }
}

std::string oneLine(std::string_view s)
{
    std::string out(s);
    makeOneLine(out);
    return out;
}

void makeOneLine(std::string& s)
{
    // CR and LF each become one space, so CRLF gives two.
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
}

}  // namespace core
