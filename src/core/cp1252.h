#pragma once
// windows-1252 at the file boundary: files hold windows-1252 bytes, the
// program holds UTF-8.
#include <string>
#include <string_view>

namespace core {

// Every byte has a character: the five bytes windows-1252 leaves undefined
// come back as the C1 controls of the same value, so that every file reads
// and writes back byte for byte.
std::string cp1252ToUtf8(std::string_view bytes);

// The character has a windows-1252 form, so it can reach the files.
bool fitsCp1252(char32_t c);
// The text without the characters that have no windows-1252 form: what a
// user types or pastes keeps only what the files can hold.
std::string keepCp1252(std::string_view utf8);

// Characters without a windows-1252 form become "?"; their number is added
// to *unmapped when given.
std::string utf8ToCp1252(std::string_view utf8, std::size_t* unmapped = nullptr);

}  // namespace core
