#pragma once
// Whole-file reads with a size ceiling, and writes that replace a file only
// once the new content is safely on disk.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

// Ceilings for files read from outside: above them a file is refused. The
// readers count against them while they read, before they allocate, so a
// file's memory stays within a few times its size.
inline constexpr std::size_t kMaxFileBytes = 64u * 1024u * 1024u;
inline constexpr int kMaxFileRows = 100000;
inline constexpr int kMaxFileCols = 1000;
// Cells of a grid file: every cell costs a string of its own in memory, so a
// file of tiny cells is refused long before the rows and columns run out.
inline constexpr long kMaxFileCells = 1000000;

bool fileExists(const std::string& path);
bool directoryExists(const std::string& path);

// Whether path is a regular file that holds exactly bytes: read and compared
// a piece at a time, only when its size is theirs. A file that cannot be
// read does not hold them.
bool fileHolds(const std::string& path, std::string_view bytes);

// The bytes of a file. Throws FileError when it cannot be opened or read and
// FileFormatError when it is larger than maxBytes.
std::string readFileBytes(const std::string& path, std::size_t maxBytes = kMaxFileBytes);

// Writes bytes to a temporary file in the same folder and renames it over
// path, so that a failure leaves any older file whole. Throws FileError.
//
// A folder the program does not clean at start (one the user chose) gets a
// pending entry in journalFolder (the data folder) naming the temporary
// file before it is made, cleared after the rename: a process killed in
// between leaves the entry, and removePendingTempFiles at the next start
// removes the copy it names.
void writeFileAtomic(const std::string& path, std::string_view bytes, const std::string& journalFolder = {});

// A rename and a delete of the file layer, counted as crash points as the
// writes are. renameFile throws FileError; removeFile is quiet about a file
// that is not there and tells whether it removed one.
void renameFile(const std::string& from, const std::string& to);
bool removeFile(const std::string& path);

// Files of one folder replaced as one step: the renames are written to a
// journal in the folder before the first one, and the journal removed after
// the last. From the journal on, the step is decided: a process killed in
// the middle leaves it, and completePendingRenames at the next start does
// the renames that are left (a line without a target deletes its file).
// The names are of files of folder (no "/"). beginRenames returns the
// journal's path, for endRenames.
std::string beginRenames(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& names);
void endRenames(const std::string& journal);
// beginRenames, each rename, endRenames: all the files replaced or none.
// Each file replaced waits aside (".<name>.antigo") until the last rename;
// on a failed rename the journal becomes the way back and the old files
// return (a process killed then is taken back by the next start), and the
// error is thrown (FileError). New files not yet renamed in stay where they
// were, for the caller to remove.
void renameTogether(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& names);

// The start-up repair of the program's data folder, for what a killed
// process left there before the time `before`: the renames its journals
// decided are done; the temporary copies its pending entries name are
// removed wherever they are; the hidden scratch files of the program's own
// steps (".<name>.novo", ".<name>.antigo") and its temporary files are
// removed. Returns how many files were removed. Nothing read there is
// trusted: a journal's names outside its folder are ignored, and an entry
// removes only a hidden temporary file named whole, with the entry's own
// six characters.
int recoverDataFolder(const std::string& folder, std::int64_t before);
int completePendingRenames(const std::string& folder, std::int64_t before);
int removePendingTempFiles(const std::string& journalFolder, std::int64_t before);

// Crash points, for the tests that kill the program in the middle of a
// command: with n > 0 the process ends at once (_exit, no destructors, no
// flush) just before the n-th file operation from now (each create, write,
// flush, fsync, rename and delete of this layer). Off (0) in a normal run,
// where the check costs one comparison.
inline constexpr int kCrashExitCode = 86;
void setCrashPoint(long n);
// Operations counted since the last setCrashPoint.
long fileOperations();

// Removes from folder the temporary files of writeFileAtomic that a process
// killed in the middle of a write left behind: only files of its own name
// pattern, last written before the time `before` (seconds since the epoch),
// so that a write under way in another instance is never touched. Returns
// how many were removed; a file that cannot be removed is left.
int removeStaleTempFiles(const std::string& folder, std::int64_t before);

// Text of a file decoded by its byte-order mark (UTF-8, UTF-16) or from
// windows-1252. Throws FileFormatError, naming the file, for binary content
// or a broken encoding (malformed UTF-8 included: overlong forms, surrogates,
// code points above U+10FFFF).
std::string decodeTextFile(const std::string& path, std::string_view bytes);

// A file's text checked as decodeTextFile checks it, without a second copy
// where none is needed: UTF-8 stays in the bytes read (after the mark),
// windows-1252 too (ansi() is then true and the reader converts piece by
// piece), UTF-16 is decoded to UTF-8 once.
class FileText {
public:
    FileText(const std::string& path, std::string bytes);
    std::string_view text() const { return std::string_view(data_).substr(start_); }
    bool ansi() const { return ansi_; }
    // The text as UTF-8, taking the storage when it already is.
    std::string release() &&;

private:
    std::string data_;
    std::size_t start_ = 0;
    bool ansi_ = false;
};

// The lines of a text file (decoded as decodeTextFile does). Throws as
// readFileBytes and decodeTextFile do, and FileFormatError for more than
// kMaxFileRows lines.
std::vector<std::string> readTextLines(const std::string& path, std::size_t maxBytes = kMaxFileBytes);

// Walks the lines of a text without building a list: lines end at CR LF, a
// lone CR and a lone LF; a last line without a line end counts, an empty
// text after the last line end does not.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}
    bool next(std::string_view& line);

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Splits text into lines as LineReader does, appending them to lines.
void splitLines(std::string_view text, std::vector<std::string_view>& lines);

// A size for messages: bytes below 1 KB, else KB or MB with one decimal
// ("512 bytes", "1,5 KB", "64,0 MB"); rounded up, so a size just over a
// ceiling never reads as the ceiling itself.
std::string byteSizeText(std::uint64_t bytes);

// "O arquivo "name" não pode ser lido: tem mais de <limit> <what>." (without
// the name when there is none).
std::string tooManyMessage(const std::string& name, long limit, const char* what);

std::string fileOpenErrorMessage(const std::string& path, int err);

}  // namespace core
