#include "core/cp1252.h"

#include <array>

#include "core/text.h"

namespace core {

namespace {

// Characters of the bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// UTF-8 form of every byte, built once.
struct DecodeTable {
    std::array<std::string, 256> utf8;
    DecodeTable()
    {
        for (int b = 0; b < 256; ++b) {
            const char32_t cp = (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : static_cast<char32_t>(b);
            appendUtf8(utf8[b], cp);
        }
    }
};

int encodeChar(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp) return 0x80 + i;
    return -1;
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes)
{
    static const DecodeTable table;
    std::size_t ascii = 0;
    while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
    if (ascii == bytes.size()) return std::string(bytes);
    // Sized exactly first: a whole file is decoded at once, and a guess that
    // falls short would double the buffer.
    std::size_t size = ascii;
    for (unsigned char b : bytes.substr(ascii)) size += b < 0x80 ? 1 : table.utf8[b].size();
    std::string out;
    out.reserve(size);
    for (unsigned char b : bytes) {
        if (b < 0x80)
            out.push_back(static_cast<char>(b));
        else
            out.append(table.utf8[b]);
    }
    return out;
}

std::string utf8ToCp1252(std::string_view utf8, std::size_t* unmapped)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t bad = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            // Runs of plain ASCII, nearly all of a calculation file, go across at once.
            std::size_t end = i + 1;
            while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) < 0x80) ++end;
            out.append(utf8.data() + i, end - i);
            i = end;
            continue;
        }
        // Decode one sequence by hand; a broken sequence counts as one
        // character without a windows-1252 form.
        int len = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        char32_t cp = len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len != 0 && i + len <= utf8.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (c & 0x3F);
        }
        const int e = ok ? encodeChar(cp) : -1;
        if (e < 0) {
            out.push_back('?');
            ++bad;
        } else {
            out.push_back(static_cast<char>(e));
        }
        i += ok ? len : 1;
    }
    if (unmapped) *unmapped += bad;
    return out;
}

bool fitsCp1252(char32_t c) { return encodeChar(c) >= 0; }

std::string keepCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (char32_t c : toU32(utf8))
        if (fitsCp1252(c)) appendUtf8(out, c);
    return out;
}

}  // namespace core
