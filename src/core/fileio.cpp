#include "core/fileio.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/cp1252.h"
#include "core/errors.h"
#include "core/text.h"

namespace core {

namespace {

std::string reason(int err)
{
    switch (err) {
    case ENOENT: return "o arquivo ou a pasta não existe";
    case EACCES:
    case EPERM: return "acesso negado";
    case ENOSPC: return "não há espaço no disco";
    case EROFS: return "o disco é somente leitura";
    case EISDIR: return "é uma pasta";
    case EDQUOT: return "a cota do disco foi excedida";
    default: return std::strerror(err);
    }
}

std::string tooLargeMessage(const std::string& path, const std::string& size, std::size_t maxBytes)
{
    return "O arquivo \"" + path + "\" é grande demais para ser lido (" + size + "; o limite é " +
           byteSizeText(maxBytes) + ").";
}

// Between the hidden name of the file being replaced and mkstemp's six
// characters: only files with it are ever taken for stale temporary files.
constexpr std::string_view kTempMark = ".calvora-tmp.";

std::string baseName(const std::string& path)
{
    const auto p = path.find_last_of('/');
    return p == std::string::npos ? path : path.substr(p + 1);
}

}  // namespace

std::string fileOpenErrorMessage(const std::string& path, int err)
{
    return "Não foi possível abrir o arquivo \"" + path + "\": " + reason(err) + ".";
}

bool fileExists(const std::string& path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool directoryExists(const std::string& path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool fileHolds(const std::string& path, std::string_view bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st{};
    bool igual = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) == bytes.size();
    char pedaco[65536];
    std::size_t lido = 0;
    while (igual) {
        const ssize_t n = ::read(fd, pedaco, sizeof pedaco);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The end where the bytes end (or an error: not the same).
            igual = n == 0 && lido == bytes.size();
            break;
        }
        const auto m = static_cast<std::size_t>(n);
        igual = lido + m <= bytes.size() && std::memcmp(pedaco, bytes.data() + lido, m) == 0;
        lido += m;
    }
    ::close(fd);
    return igual;
}

std::string readFileBytes(const std::string& path, std::size_t maxBytes)
{
    // Without blocking: a pipe with no writer is refused below, not waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw FileError(fileOpenErrorMessage(path, errno));
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        throw FileError(fileOpenErrorMessage(path, err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        if (S_ISDIR(st.st_mode)) throw FileError(fileOpenErrorMessage(path, EISDIR));
        // A device or a pipe is never read as a file: it may never end.
        throw FileError("Não foi possível abrir o arquivo \"" + path + "\": não é um arquivo comum.");
    }
    if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        ::close(fd);
        throw FileFormatError(tooLargeMessage(path, byteSizeText(static_cast<std::uint64_t>(st.st_size)), maxBytes));
    }
    // Read into a buffer of the file's size, so that the bytes take no more
    // memory than the file.
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t got = 0;
    auto readSome = [&](char* to, std::size_t n) {
        for (;;) {
            const ssize_t r = ::read(fd, to, n);
            if (r >= 0) return static_cast<std::size_t>(r);
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            throw FileError("Não foi possível ler o arquivo \"" + path + "\": " + reason(err) + ".");
        }
    };
    while (got < bytes.size()) {
        const std::size_t n = readSome(bytes.data() + got, bytes.size() - got);
        if (n == 0) break;
        got += n;
    }
    bytes.resize(got);
    // The file may have grown since fstat: what follows is read too, still
    // within the ceiling.
    char more[65536];
    for (std::size_t n; (n = readSome(more, sizeof more)) > 0;) {
        if (bytes.size() + n > maxBytes) {
            ::close(fd);
            throw FileFormatError(tooLargeMessage(path, "mais de " + byteSizeText(maxBytes), maxBytes));
        }
        bytes.append(more, n);
    }
    ::close(fd);
    return bytes;
}

namespace {

long crashAt = 0;
long operations = 0;

// Every operation of the layer that changes the disk passes here first.
inline void operacao()
{
    if (crashAt == 0) return;
    if (++operations >= crashAt) ::_exit(kCrashExitCode);
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

std::string withSlash(const std::string& folder)
{
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

[[noreturn]] void writeError(const std::string& path, int err)
{
    throw FileError("Não foi possível gravar o arquivo \"" + path + "\": " + reason(err) + ".");
}

bool writeAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        operacao();
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void unlinkQuietly(const std::string& path)
{
    if (path.empty()) return;
    operacao();
    ::unlink(path.c_str());
}

// Names of the journals in the data folder.
constexpr std::string_view kPendingMark = ".calvora-pend.";
constexpr std::string_view kRenamesMark = ".calvora-trocas.";

// A pending entry for the temporary file of path and the temporary file
// itself, under the same six random characters. Returns the open temporary
// file; entry and tmp get their paths. Returns -1 (entry empty) when the
// journal folder takes no entry.
int openJournaledTemp(const std::string& path, const std::string& journalFolder, std::string& entry,
                      std::string& tmp)
{
    const std::string prefix = folderOf(path) + "." + baseName(path) + std::string(kTempMark);
    for (int attempt = 0; attempt < 100; ++attempt) {
        entry = withSlash(journalFolder) + std::string(kPendingMark) + "XXXXXX";
        operacao();
        const int efd = ::mkstemp(entry.data());
        if (efd < 0) {
            // A data folder that takes no entry must not stop the save.
            entry.clear();
            return -1;
        }
        tmp = prefix + entry.substr(entry.size() - 6);
        const bool written = writeAll(efd, tmp) && (operacao(), ::fsync(efd) == 0);
        const int err = errno;
        operacao();
        if (::close(efd) != 0 || !written) {
            unlinkQuietly(entry);
            writeError(path, written ? errno : err);
        }
        operacao();
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) return fd;
        const int openErr = errno;
        unlinkQuietly(entry);
        if (openErr != EEXIST) writeError(path, openErr);
    }
    writeError(path, EEXIST);
}

}  // namespace

void setCrashPoint(long n)
{
    crashAt = n;
    operations = 0;
}

long fileOperations() { return operations; }

void writeFileAtomic(const std::string& path, std::string_view bytes, const std::string& journalFolder)
{
    std::string tmpl;
    std::string entry;
    int fd;
    if (!journalFolder.empty() && withSlash(journalFolder) != folderOf(path))
        fd = openJournaledTemp(path, journalFolder, entry, tmpl);
    else
        fd = -1;
    if (fd < 0) {
        tmpl = folderOf(path) + "." + baseName(path) + std::string(kTempMark) + "XXXXXX";
        operacao();
        fd = ::mkstemp(tmpl.data());
        if (fd < 0) writeError(path, errno);
    }
    auto fail = [&](int err, bool open) {
        if (open) ::close(fd);
        unlinkQuietly(tmpl);
        unlinkQuietly(entry);
        writeError(path, err);
    };
    if (!writeAll(fd, bytes)) fail(errno, true);
    // Keep the permissions of the file being replaced, or the usual ones.
    struct stat old{};
    mode_t mode;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) fail(errno, true);
    operacao();
    if (::fsync(fd) != 0) fail(errno, true);
    operacao();
    if (::close(fd) != 0) fail(errno, false);
    operacao();
    if (::rename(tmpl.c_str(), path.c_str()) != 0) fail(errno, false);
    unlinkQuietly(entry);
}

void renameFile(const std::string& from, const std::string& to)
{
    operacao();
    if (::rename(from.c_str(), to.c_str()) != 0) writeError(to, errno);
}

bool removeFile(const std::string& path)
{
    operacao();
    return ::unlink(path.c_str()) == 0;
}

std::string beginRenames(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& names)
{
    static long serial = 0;
    std::string text;
    for (const auto& [from, to] : names) text += from + "\t" + to + "\r\n";
    const std::string journal = withSlash(folder) + std::string(kRenamesMark) + std::to_string(::getpid()) + "-" +
                                std::to_string(++serial);
    writeFileAtomic(journal, text);
    return journal;
}

void endRenames(const std::string& journal) { unlinkQuietly(journal); }

void renameTogether(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& names)
{
    const std::string base = withSlash(folder);
    const std::string journal = beginRenames(folder, names);
    // Each file replaced is kept aside until the last rename is done, so
    // that a rename that fails can be undone.
    std::vector<std::string> aside(names.size());
    std::vector<bool> placed(names.size(), false);
    try {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto& [from, to] = names[i];
            struct stat st{};
            if (::lstat((base + to).c_str(), &st) == 0) {
                renameFile(base + to, base + "." + to + ".antigo");
                aside[i] = "." + to + ".antigo";
            }
            renameFile(base + from, base + to);
            placed[i] = true;
        }
    } catch (const Error&) {
        // The way back replaces the journal before it is taken, so that a
        // process killed on it is taken back by the next start too. Each
        // of its steps holds when repeated: an old file comes back over
        // the new one, a file that had none is deleted.
        std::string back;
        for (std::size_t i = names.size(); i-- > 0;) {
            if (!aside[i].empty()) back += aside[i] + "\t" + names[i].second + "\r\n";
            else if (placed[i]) back += names[i].second + "\t\r\n";
        }
        try {
            writeFileAtomic(journal, back);
        } catch (const Error&) {
        }
        for (std::size_t i = names.size(); i-- > 0;) {
            if (!aside[i].empty()) {
                operacao();
                ::rename((base + aside[i]).c_str(), (base + names[i].second).c_str());
            } else if (placed[i]) {
                unlinkQuietly(base + names[i].second);
            }
        }
        endRenames(journal);
        throw;
    }
    endRenames(journal);
    for (const std::string& a : aside)
        if (!a.empty()) unlinkQuietly(base + a);
}

namespace {

// Well-formed UTF-8 as Unicode defines it: no overlong forms, no surrogates,
// nothing above U+10FFFF.
bool validUtf8(std::string_view s)
{
    std::size_t i = 0;
    const std::size_t n = s.size();
    auto cont = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
        const auto c = static_cast<unsigned char>(s[k]);
        return c >= lo && c <= hi;
    };
    while (i < n) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            ++i;
        } else if (b >= 0xC2 && b <= 0xDF) {
            if (i + 1 >= n || !cont(i + 1)) return false;
            i += 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            // E0 needs A0..BF (no overlong form), ED 80..9F (no surrogate).
            const unsigned lo = b == 0xE0 ? 0xA0 : 0x80;
            const unsigned hi = b == 0xED ? 0x9F : 0xBF;
            if (i + 2 >= n || !cont(i + 1, lo, hi) || !cont(i + 2)) return false;
            i += 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            // F0 needs 90..BF (no overlong form), F4 80..8F (up to U+10FFFF).
            const unsigned lo = b == 0xF0 ? 0x90 : 0x80;
            const unsigned hi = b == 0xF4 ? 0x8F : 0xBF;
            if (i + 3 >= n || !cont(i + 1, lo, hi) || !cont(i + 2) || !cont(i + 3)) return false;
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

bool decodeUtf16(std::string_view s, bool bigEndian, std::string& out)
{
    if (s.size() % 2 != 0) return false;
    out.reserve(s.size() / 2 * 3);
    for (std::size_t i = 0; i < s.size(); i += 2) {
        const auto a = static_cast<unsigned char>(s[i]);
        const auto b = static_cast<unsigned char>(s[i + 1]);
        char32_t u = bigEndian ? (a << 8 | b) : (b << 8 | a);
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 3 >= s.size()) return false;
            const auto c = static_cast<unsigned char>(s[i + 2]);
            const auto d = static_cast<unsigned char>(s[i + 3]);
            const char32_t lo = bigEndian ? (c << 8 | d) : (d << 8 | c);
            if (lo < 0xDC00 || lo > 0xDFFF) return false;
            u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
            i += 2;
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            return false;
        }
        appendUtf8(out, u);
    }
    return true;
}

[[noreturn]] void binaryContent(const std::string& path)
{
    throw FileFormatError("O arquivo \"" + path + "\" não é um arquivo de texto: contém dados binários.");
}

}  // namespace

FileText::FileText(const std::string& path, std::string bytes) : data_(std::move(bytes))
{
    const std::string_view b = data_;
    bool ok = true;
    if (b.substr(0, 3) == "\xEF\xBB\xBF") {
        start_ = 3;
        ok = validUtf8(b.substr(3));
    } else if (b.substr(0, 2) == "\xFF\xFE" || b.substr(0, 2) == "\xFE\xFF") {
        std::string text;
        ok = decodeUtf16(b.substr(2), b[0] == '\xFE', text);
        data_ = std::move(text);
    } else {
        ansi_ = true;
    }
    if (!ok)
        throw FileFormatError("O arquivo \"" + path + "\" não pode ser lido: a codificação do texto é inválida.");
    // A NUL is never part of a text: in windows-1252 and UTF-8 it is the byte
    // 0, and UTF-16 decoded to UTF-8 keeps it as one.
    if (text().find('\0') != std::string_view::npos) binaryContent(path);
}

std::string FileText::release() &&
{
    // windows-1252 text that is plain ASCII already is UTF-8.
    if (ansi_ && std::any_of(data_.begin(), data_.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return cp1252ToUtf8(text());
    if (start_ > 0) data_.erase(0, start_);
    start_ = 0;
    return std::move(data_);
}

std::string decodeTextFile(const std::string& path, std::string_view bytes)
{
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF" || bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return FileText(path, std::string(bytes)).release();
    // windows-1252: checked on the bytes themselves, without a copy.
    if (bytes.find('\0') != std::string_view::npos) binaryContent(path);
    return cp1252ToUtf8(bytes);
}

std::vector<std::string> readTextLines(const std::string& path, std::size_t maxBytes)
{
    const FileText file(path, readFileBytes(path, maxBytes));
    std::size_t count = 0;
    std::string_view line;
    for (LineReader r(file.text()); r.next(line);)
        if (++count > static_cast<std::size_t>(kMaxFileRows))
            throw FileFormatError(tooManyMessage(path, kMaxFileRows, "linhas"));
    std::vector<std::string> lines;
    lines.reserve(count);
    for (LineReader r(file.text()); r.next(line);)
        lines.push_back(file.ansi() ? cp1252ToUtf8(line) : std::string(line));
    return lines;
}

bool LineReader::next(std::string_view& line)
{
    const std::size_t n = text_.size();
    if (pos_ >= n) return false;
    // The line ends at the first LF or the first CR before it, whichever
    // comes first: two memchr calls outrun a loop over the bytes.
    const char* base = text_.data();
    const void* lf = std::memchr(base + pos_, '\n', n - pos_);
    std::size_t i = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - base) : n;
    if (const void* cr = std::memchr(base + pos_, '\r', i - pos_))
        i = static_cast<std::size_t>(static_cast<const char*>(cr) - base);
    line = text_.substr(pos_, i - pos_);
    if (i < n && text_[i] == '\r' && i + 1 < n && text_[i + 1] == '\n') ++i;
    pos_ = i + 1;
    return true;
}

void splitLines(std::string_view text, std::vector<std::string_view>& lines)
{
    std::string_view line;
    for (LineReader r(text); r.next(line);) lines.push_back(line);
}

std::string byteSizeText(std::uint64_t bytes)
{
    if (bytes < 1024) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    const std::uint64_t unit = bytes < 1024u * 1024u ? 1024u : 1024u * 1024u;
    const std::uint64_t tenths = (bytes * 10 + unit - 1) / unit;
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + (unit == 1024u ? " KB" : " MB");
}

std::string tooManyMessage(const std::string& name, long limit, const char* what)
{
    return "O arquivo " + (name.empty() ? std::string() : "\"" + name + "\" ") + "não pode ser lido: tem mais de " +
           std::to_string(limit) + " " + what + ".";
}

int removeStaleTempFiles(const std::string& folder, std::int64_t before)
{
    int removed = 0;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name(e->d_name);
        const auto mark = name.rfind(kTempMark);
        if (name.size() < 2 || name[0] != '.' || mark == std::string_view::npos ||
            name.size() != mark + kTempMark.size() + 6)
            continue;
        const std::string path = base + std::string(name);
        struct stat st{};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_mtime >= before) continue;
        operacao();
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace core

namespace core {

namespace {

bool staleRegularFile(const std::string& path, std::int64_t before)
{
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_mtime < before;
}

// The names of folder that start with prefix.
std::vector<std::string> namesStartingWith(const std::string& folder, std::string_view prefix)
{
    std::vector<std::string> out;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return out;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name(e->d_name);
        if (name.substr(0, prefix.size()) == prefix) out.emplace_back(name);
    }
    ::closedir(dir);
    std::sort(out.begin(), out.end());
    return out;
}

// A plain name of a file of the folder: not a path, not "." or "..".
bool plainName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace

int completePendingRenames(const std::string& folder, std::int64_t before)
{
    const std::string base = withSlash(folder);
    int done = 0;
    for (const std::string& name : namesStartingWith(folder, kRenamesMark)) {
        if (name.find(kTempMark) != std::string::npos) continue;  // a journal still being written
        const std::string journal = base + name;
        if (!staleRegularFile(journal, before)) continue;
        std::string text;
        try {
            text = readFileBytes(journal, 1 << 20);
        } catch (const Error&) {
            continue;
        }
        std::string_view line;
        for (LineReader r(text); r.next(line);) {
            const auto tab = line.find('\t');
            if (tab == std::string_view::npos) continue;
            const std::string_view from = line.substr(0, tab);
            const std::string_view to = line.substr(tab + 1);
            // No target: the file is deleted (the way back of a step that
            // failed, for a file that was not there before it).
            if (!plainName(from) || (!to.empty() && !plainName(to))) continue;
            const std::string source = base + std::string(from);
            struct stat st{};
            if (::lstat(source.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            operacao();
            if (to.empty() ? ::unlink(source.c_str()) == 0 : ::rename(source.c_str(), (base + std::string(to)).c_str()) == 0)
                ++done;
        }
        unlinkQuietly(journal);
    }
    return done;
}

int removePendingTempFiles(const std::string& journalFolder, std::int64_t before)
{
    const std::string base = withSlash(journalFolder);
    int removed = 0;
    for (const std::string& name : namesStartingWith(journalFolder, kPendingMark)) {
        const std::string entry = base + name;
        if (name.size() != kPendingMark.size() + 6 || !staleRegularFile(entry, before)) continue;
        std::string tmp;
        try {
            tmp = readFileBytes(entry, 1 << 16);
        } catch (const Error&) {
            continue;
        }
        // Only a whole entry names a file: its last characters are the
        // entry's own, after the mark of a temporary file, in a hidden name.
        const std::string suffix = name.substr(name.size() - 6);
        const std::string file = baseName(tmp);
        const bool ours = !tmp.empty() && tmp[0] == '/' && file.size() > kTempMark.size() + 7 && file[0] == '.' &&
                          file.compare(file.size() - 6 - kTempMark.size(), kTempMark.size(), kTempMark) == 0 &&
                          file.compare(file.size() - 6, 6, suffix) == 0 && tmp.find('\0') == std::string::npos;
        if (ours && staleRegularFile(tmp, before)) {
            operacao();
            if (::unlink(tmp.c_str()) == 0) ++removed;
        }
        unlinkQuietly(entry);
    }
    return removed;
}

int recoverDataFolder(const std::string& folder, std::int64_t before)
{
    completePendingRenames(folder, before);
    int removed = removePendingTempFiles(folder, before);
    removed += removeStaleTempFiles(folder, before);
    const std::string base = withSlash(folder);
    for (const std::string& name : namesStartingWith(folder, ".")) {
        const bool scratch = (name.size() > 6 && name.compare(name.size() - 5, 5, ".novo") == 0) ||
                             (name.size() > 8 && name.compare(name.size() - 7, 7, ".antigo") == 0);
        if (!scratch || !staleRegularFile(base + name, before)) continue;
        operacao();
        if (::unlink((base + name).c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace core
