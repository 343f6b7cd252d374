#pragma once
// The comma text of a list of values: values joined by ","; a value holding
// a blank, a control character, a double quote or a comma is written between
// double quotes with its double quotes doubled.
#include <string>
#include <string_view>
#include <vector>

namespace core {

std::string joinCommaText(const std::vector<std::string>& values);
// Splits a comma text: a quoted value may hold blanks and commas, two double
// quotes inside it stand for one; an unquoted value ends at the next comma,
// blank or control character; blanks and control characters between values
// are skipped.
std::vector<std::string> splitCommaText(std::string_view text);

}  // namespace core
