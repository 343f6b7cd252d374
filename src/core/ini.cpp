#include "core/ini.h"

#include "core/cp1252.h"
#include "core/fileio.h"
#include "core/text.h"

namespace core {

namespace {

// Splits a key line; false for lines that are not "key=value".
bool splitKeyLine(std::string_view line, std::string_view& key, std::string_view& value)
{
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string_view t = line.substr(0, eq);
    std::size_t b = 0, e = t.size();
    while (b < e && static_cast<unsigned char>(t[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(t[e - 1]) <= 32) --e;
    if (b < e && t[b] == ';') return false;
    key = t.substr(b, e - b);
    value = line.substr(eq + 1);
    return true;
}

std::string cleanValue(std::string_view raw, bool stripQuotes)
{
    std::string v = trim(raw);
    if (stripQuotes && v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

// The section name of a "[name]" line, or false.
bool sectionName(std::string_view line, std::string& name)
{
    const std::string t = trim(line);
    if (t.empty() || t.front() != '[') return false;
    const auto close = t.find(']');
    name = trim(std::string_view(t).substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return true;
}

}  // namespace

std::string foldKey(std::string_view s)
{
    std::string out(s);
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // U+00E0..U+00FE (but U+00F7) fold onto U+00C0..U+00DE.
            const auto d = static_cast<unsigned char>(out[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) out[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        }
    }
    return out;
}

void IniFile::Section::reindex()
{
    keyIndex.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view k, v;
        if (splitKeyLine(lines[i], k, v)) keyIndex.emplace(foldKey(k), i);
    }
}

IniFile IniFile::fromText(std::string_view text, bool stripQuotes)
{
    IniFile ini;
    ini.stripQuotes_ = stripQuotes;
    std::vector<std::string_view> lines;
    splitLines(text, lines);
    for (auto line : lines) {
        std::string name;
        if (sectionName(line, name)) {
            Section s;
            s.header = std::string(line);
            s.name = foldKey(name);
            ini.sectionIndex_.emplace(s.name, ini.sections_.size());
            ini.sections_.push_back(std::move(s));
        } else if (ini.sections_.empty()) {
            ini.preamble_.emplace_back(line);
        } else {
            ini.sections_.back().lines.emplace_back(line);
        }
    }
    for (auto& s : ini.sections_) s.reindex();
    return ini;
}

IniFile IniFile::load(const std::string& path, bool stripQuotes)
{
    if (!fileExists(path)) {
        IniFile empty;
        empty.stripQuotes_ = stripQuotes;
        return empty;
    }
    return fromText(decodeTextFile(path, readFileBytes(path)), stripQuotes);
}

const IniFile::Section* IniFile::findSection(std::string_view name) const
{
    const auto it = sectionIndex_.find(foldKey(trim(name)));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

IniFile::Section* IniFile::findSection(std::string_view name)
{
    return const_cast<Section*>(static_cast<const IniFile*>(this)->findSection(name));
}

bool IniFile::sectionExists(std::string_view section) const { return findSection(section) != nullptr; }

bool IniFile::keyExists(std::string_view section, std::string_view key) const
{
    std::string v;
    return read(section, key, v);
}

bool IniFile::read(std::string_view section, std::string_view key, std::string& value) const
{
    const Section* s = findSection(section);
    if (!s) return false;
    const auto it = s->keyIndex.find(foldKey(trim(key)));
    if (it == s->keyIndex.end()) return false;
    std::string_view k, v;
    splitKeyLine(s->lines[it->second], k, v);
    value = cleanValue(v, stripQuotes_);
    return true;
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view def) const
{
    std::string v;
    return read(section, key, v) ? v : std::string(def);
}

std::vector<std::string> IniFile::sectionNames() const
{
    std::vector<std::string> out;
    for (const auto& s : sections_) {
        std::string name;
        sectionName(s.header, name);
        out.push_back(name);
    }
    return out;
}

std::vector<std::string> IniFile::keyNames(std::string_view section) const
{
    std::vector<std::string> out;
    if (const Section* s = findSection(section))
        for (const auto& line : s->lines) {
            std::string_view k, v;
            if (splitKeyLine(line, k, v)) out.emplace_back(k);
        }
    return out;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string sec = oneLine(trim(section));
    const std::string k = oneLine(trim(key));
    const std::string line = k + "=" + oneLine(value);
    Section* s = findSection(sec);
    if (!s) {
        Section fresh;
        fresh.header = "[" + sec + "]";
        fresh.name = foldKey(sec);
        sectionIndex_.emplace(fresh.name, sections_.size());
        sections_.push_back(std::move(fresh));
        s = &sections_.back();
    }
    const std::string folded = foldKey(k);
    const auto it = s->keyIndex.find(folded);
    if (it != s->keyIndex.end()) {
        s->lines[it->second] = line;
        return;
    }
    // New keys go after the section's last non-blank line.
    std::size_t at = s->lines.size();
    while (at > 0 && trim(s->lines[at - 1]).empty()) --at;
    s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(at), line);
    if (at == s->lines.size() - 1)
        s->keyIndex.emplace(folded, at);
    else
        s->reindex();
}

void IniFile::eraseSection(std::string_view section)
{
    const std::string folded = foldKey(trim(section));
    std::vector<Section> kept;
    for (auto& s : sections_)
        if (s.name != folded) kept.push_back(std::move(s));
    sections_ = std::move(kept);
    sectionIndex_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i) sectionIndex_.emplace(sections_[i].name, i);
}

std::string IniFile::text() const
{
    std::string out;
    for (const auto& l : preamble_) out += l + "\r\n";
    for (const auto& s : sections_) {
        out += s.header + "\r\n";
        for (const auto& l : s.lines) out += l + "\r\n";
    }
    return out;
}

std::size_t IniFile::save(const std::string& path) const
{
    std::size_t unmapped = 0;
    writeFileAtomic(path, utf8ToCp1252(text(), &unmapped));
    return unmapped;
}

void Ginifilex(const std::string& caminhox, std::string_view secaox, std::string_view identx,
               std::string_view textox)
{
    IniFile ini = IniFile::load(caminhox);
    ini.writeString(secaox, identx, textox);
    ini.save(caminhox);
}

std::string Linifilex(const std::string& caminhox, std::string_view secaox, std::string_view identx)
{
    if (!fileExists(caminhox)) return "Erro";
    return IniFile::load(caminhox).readString(secaox, identx, "Erro");
}

}  // namespace core
