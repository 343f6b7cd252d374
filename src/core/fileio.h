#pragma once
// Whole-file reads with a size ceiling, and writes that replace a file only
// once the new content is safely on disk.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Ceilings for files read from outside: above them a file is refused.
inline constexpr std::size_t kMaxFileBytes = 64u * 1024u * 1024u;
inline constexpr int kMaxFileRows = 100000;
inline constexpr int kMaxFileCols = 1000;

bool fileExists(const std::string& path);
bool directoryExists(const std::string& path);

// The bytes of a file. Throws FileError when it cannot be opened or read and
// FileFormatError when it is larger than maxBytes.
std::string readFileBytes(const std::string& path, std::size_t maxBytes = kMaxFileBytes);

// Writes bytes to a temporary file in the same folder and renames it over
// path, so that a failure leaves any older file whole. Throws FileError.
void writeFileAtomic(const std::string& path, std::string_view bytes);

// Text of a file decoded by its byte-order mark (UTF-8, UTF-16) or from
// windows-1252. Throws FileFormatError for binary content or a broken
// encoding.
std::string decodeTextFile(const std::string& path, std::string_view bytes);

// The lines of a text file (decoded as decodeTextFile does). Throws as
// readFileBytes and decodeTextFile do.
std::vector<std::string> readTextLines(const std::string& path, std::size_t maxBytes = kMaxFileBytes);

// Splits text into lines at CR LF, lone CR and lone LF; a last line without a
// line end counts, an empty text after the last line end does not.
void splitLines(std::string_view text, std::vector<std::string_view>& lines);

std::string fileOpenErrorMessage(const std::string& path, int err);

}  // namespace core
