#pragma once
// The comma text of a list of values: values joined by ","; a value holding
// a blank, a control character, a double quote or a comma is written between
// double quotes with its double quotes doubled.
#include <string>
#include <string_view>
#include <vector>

namespace core {

std::string joinCommaText(const std::vector<std::string>& values);
// Appends one value of a comma text to out, quoted when it needs it.
void appendCommaValue(std::string& out, std::string_view value);
// joinCommaText of the count values at(0) .. at(count - 1), written straight
// into one buffer: a grid row is joined without copying its cells first.
template <class At>
std::string joinCommaText(std::size_t count, At at)
{
    if (count == 1 && std::string_view(at(0)).empty()) return "\"\"";
    std::size_t size = count;
    for (std::size_t i = 0; i < count; ++i) size += std::string_view(at(i)).size();
    std::string out;
    out.reserve(size + 2);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) out.push_back(',');
        appendCommaValue(out, at(i));
    }
    return out;
}
// Splits a comma text: a quoted value may hold blanks and commas, two double
// quotes inside it stand for one; an unquoted value ends at the next comma,
// blank or control character; blanks and control characters between values
// are skipped.
std::vector<std::string> splitCommaText(std::string_view text);

}  // namespace core
