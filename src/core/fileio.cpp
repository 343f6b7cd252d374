#include "core/fileio.h"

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

std::string readFileBytes(const std::string& path, std::size_t maxBytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError(fileOpenErrorMessage(path, errno));
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        throw FileError(fileOpenErrorMessage(path, err));
    }
    if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        ::close(fd);
        throw FileFormatError("O arquivo \"" + path + "\" é grande demais para ser lido (" +
                              std::to_string(st.st_size / (1024 * 1024)) + " MB).");
    }
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            // The file may have grown since fstat: read what follows, still
            // within the ceiling.
            if (bytes.size() >= maxBytes) break;
            bytes.resize(std::min(maxBytes + 1, bytes.size() + 65536));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            throw FileError("Não foi possível ler o arquivo \"" + path + "\": " + reason(err) + ".");
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    if (got > maxBytes)
        throw FileFormatError("O arquivo \"" + path + "\" é grande demais para ser lido.");
    return bytes;
}

void writeFileAtomic(const std::string& path, std::string_view bytes)
{
    const auto slash = path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string tmpl = dir + "." + baseName(path) + ".XXXXXX";
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        throw FileError("Não foi possível gravar o arquivo \"" + path + "\": " + reason(errno) + ".");
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        throw FileError("Não foi possível gravar o arquivo \"" + path + "\": " + reason(err) + ".");
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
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
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        throw FileError("Não foi possível gravar o arquivo \"" + path + "\": " + reason(err) + ".");
    }
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        throw FileError("Não foi possível gravar o arquivo \"" + path + "\": " + reason(err) + ".");
    }
}

namespace {

bool validUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        if (len == 0 || i + len > s.size()) return false;
        for (int k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        if (len == 2 && b < 0xC2) return false;
        i += len;
    }
    return true;
}

bool decodeUtf16(std::string_view s, bool bigEndian, std::string& out)
{
    if (s.size() % 2 != 0) return false;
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

}  // namespace

std::string decodeTextFile(const std::string& path, std::string_view bytes)
{
    std::string text;
    bool ok = true;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
        ok = validUtf8(bytes);
        if (ok) text.assign(bytes);
    } else if (bytes.substr(0, 2) == "\xFF\xFE") {
        ok = decodeUtf16(bytes.substr(2), false, text);
    } else if (bytes.substr(0, 2) == "\xFE\xFF") {
        ok = decodeUtf16(bytes.substr(2), true, text);
    } else {
        if (bytes.find('\0') != std::string_view::npos)
            throw FileFormatError("O arquivo \"" + path +
                                  "\" não é um arquivo de texto: contém dados binários.");
        return cp1252ToUtf8(bytes);
    }
    if (!ok)
        throw FileFormatError("O arquivo \"" + path + "\" não pode ser lido: a codificação do texto é inválida.");
    if (text.find('\0') != std::string::npos)
        throw FileFormatError("O arquivo \"" + path + "\" não é um arquivo de texto: contém dados binários.");
    return text;
}

std::vector<std::string> readTextLines(const std::string& path, std::size_t maxBytes)
{
    const std::string text = decodeTextFile(path, readFileBytes(path, maxBytes));
    std::vector<std::string_view> views;
    splitLines(text, views);
    return {views.begin(), views.end()};
}

void splitLines(std::string_view text, std::vector<std::string_view>& lines)
{
    std::size_t start = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.push_back(text.substr(start));
}

}  // namespace core
