/*
 * Writes and reads comma text. appendCommaValue quotes a value only when needsQuotes finds a byte
 * from 1 to 32, a double quote or a comma. splitCommaText undoes that quoting and treats the same
 * byte range as blanks between values. The vector form of joinCommaText hands each element to the
 * header's template, which calls appendCommaValue once per value.
 */
#include "core/commatext.h"

namespace core {

namespace {

// An empty value returns false and is written as nothing. Only a list of exactly one empty value
// is written as "" by the joining template, so it still reads back as one value.
bool needsQuotes(std::string_view v)
{
    for (char c : v) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 1 && u <= 32) || c == '"' || c == ',') return true;
    }
    return false;
}

bool isSpace(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

}  // namespace

void appendCommaValue(std::string& out, std::string_view v)
{
    if (!needsQuotes(v)) {
        out += v;
        return;
    }
    out.push_back('"');
    for (char c : v) {
        // Each double quote is written twice: a"b becomes "a""b".
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

std::string joinCommaText(const std::vector<std::string>& values)
{
    return joinCommaText(values.size(), [&values](std::size_t i) -> const std::string& { return values[i]; });
}

std::vector<std::string> splitCommaText(std::string_view text)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isSpace(text[i])) ++i;
    while (i < n) {
        std::string value;
        // Inside quotes, commas and blanks belong to the value. A quote that is never closed takes
        // the rest of the text as its value.
        if (text[i] == '"') {
            ++i;
            while (i < n) {
                if (text[i] == '"') {
                    // A doubled quote stands for one quote character and does not end the value.
                    if (i + 1 < n && text[i + 1] == '"') {
                        value.push_back('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value.push_back(text[i++]);
            }
        } else {
            while (i < n && text[i] != ',' && !isSpace(text[i])) value.push_back(text[i++]);
        }
        // Each pass pushes exactly one value, even an empty one: "a,,b" splits into "a", "" and
        // "b".
        out.push_back(std::move(value));
        while (i < n && isSpace(text[i])) ++i;
        // Without a comma the next value still starts here, so "a b" splits into "a" and "b".
        if (i < n && text[i] == ',') {
            ++i;
            // A comma at the very end stands before one more, empty value.
            if (i == n) out.emplace_back();
            while (i < n && isSpace(text[i])) ++i;
        }
    }
    return out;
}

}  // namespace core
