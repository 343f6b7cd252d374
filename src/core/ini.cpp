/*
 * Keeps an INI text in one owned string and describes each line only by its offset and length.
 * Lines before the first header form a preamble. Each section holds its header and lines in file
 * order. A map finds a section by folded name, and each section has an open-addressing hash table
 * from folded key to line position. Writes append new text to the string and repoint or insert
 * line records, so text() rebuilds the file from those records alone. Files are read through
 * FileText and saved as windows-1252 by an atomic write.
 */
#include "core/ini.h"

#include "core/cp1252.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/text.h"

namespace core {

namespace {

// Splits a key line; false for lines that are not "key=value".
bool splitKeyLine(std::string_view line, std::string_view& key, std::string_view& value)
{
    // The key is the text before the first '=', with bytes up to space trimmed from both ends. A
    // key starting with ';' is a comment, so '  ;x=1' is rejected. The value keeps its spaces for
    // cleanValue, and '=v' gives an empty key.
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

// One pair of matching outer quotes, single or double, is removed. A value opened by one kind of
// quote and closed by the other is kept whole.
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
    // The name runs to the first ']', or to the end when there is none, and is trimmed: '[ Geral ]
    // x' gives Geral.
    const std::string t = trim(line);
    if (t.empty() || t.front() != '[') return false;
    const auto close = t.find(']');
    name = trim(std::string_view(t).substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return true;
}

}  // namespace

// Only ASCII a to z and two-byte UTF-8 letters led by 0xC3 change, so case variants of an accented
// key fold alike. The second byte of every 0xC3 pair is skipped, and all other bytes stay as they
// are.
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

namespace {

bool isSectionLine(std::string_view line)
{
    std::size_t i = 0;
    while (i < line.size() && static_cast<unsigned char>(line[i]) <= 32) ++i;
    return i < line.size() && line[i] == '[';
}

std::uint32_t hashOf(std::string_view folded)
{
    // The hash is taken on the folded key, so keys that differ only in case share a hash and a
    // probe chain.
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : folded) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

IniFile IniFile::fromText(std::string_view text, bool stripQuotes, const std::string& sourceName)
{
    return parse(std::string(text), stripQuotes, sourceName);
}

IniFile IniFile::parse(std::string text, bool stripQuotes, const std::string& sourceName)
{
    // Line offsets and sizes are 32-bit, so a text this long is refused before any counting.
    if (text.size() >= UINT32_MAX) throw FileFormatError(tooManyMessage(sourceName, kMaxIniLines, "linhas"));
    // Count first, against the ceilings, so that a refused text allocates
    // nothing and an accepted one gets storage of its exact size.
    std::vector<std::uint32_t> perSection;
    std::size_t preamble = 0;
    long count = 0;
    std::string_view line;
    for (LineReader r(text); r.next(line);) {
        if (++count > kMaxIniLines) throw FileFormatError(tooManyMessage(sourceName, kMaxIniLines, "linhas"));
        if (isSectionLine(line)) {
            if (static_cast<long>(perSection.size()) == kMaxIniSections)
                throw FileFormatError(tooManyMessage(sourceName, kMaxIniSections, "seções"));
            perSection.push_back(0);
        } else if (perSection.empty()) {
            ++preamble;
        } else {
            ++perSection.back();
        }
    }

    IniFile ini;
    ini.stripQuotes_ = stripQuotes;
    ini.text_ = std::move(text);
    ini.preamble_.reserve(preamble);
    ini.sections_.reserve(perSection.size());
    const std::string_view all = ini.text_;
    for (LineReader r(all); r.next(line);) {
        // Offsets are measured against ini.text_, where the text now lives. That is why this pass
        // reads all and not the moved-from text.
        const Line l{static_cast<std::uint32_t>(line.data() - all.data()), static_cast<std::uint32_t>(line.size())};
        std::string name;
        if (isSectionLine(line) && sectionName(line, name)) {
            Section& s = ini.sections_.emplace_back();
            s.header = l;
            s.name = foldKey(name);
            s.lines.reserve(perSection[ini.sections_.size() - 1]);
            // emplace keeps the first position for a name. A later section with the same folded
            // name is still written out, but findSection never reaches it.
            ini.sectionIndex_.emplace(s.name, ini.sections_.size() - 1);
        } else if (ini.sections_.empty()) {
            ini.preamble_.push_back(l);
        } else {
            ini.sections_.back().lines.push_back(l);
        }
    }
    // Keys are indexed only once every line is placed, because the table stores line positions.
    for (auto& s : ini.sections_) ini.reindex(s);
    return ini;
}

IniFile IniFile::load(const std::string& path, bool stripQuotes)
{
    // A missing file gives an empty IniFile that keeps the quote setting; saving it creates the
    // file.
    if (!fileExists(path)) {
        IniFile empty;
        empty.stripQuotes_ = stripQuotes;
        return empty;
    }
    return parse(FileText(path, readFileBytes(path)).release(), stripQuotes, path);
}

IniFile::Line IniFile::addLine(std::string_view line)
{
    // The buffer only grows: a replaced line's old bytes stay here with no record pointing at
    // them.
    if (text_.size() + line.size() >= UINT32_MAX)
        throw FileFormatError("O arquivo de configurações ficou grande demais.");
    const Line l{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(line.size())};
    text_.append(line);
    return l;
}

std::size_t IniFile::findKey(const Section& s, std::string_view folded) const
{
    if (s.keyTable.empty()) return std::string::npos;
    const std::uint32_t h = hashOf(folded);
    const std::size_t mask = s.keyTable.size() - 1;
    // Slots store a line index plus one, so 0 marks an empty slot and ends the probe. indexKey
    // keeps the table at most half full, so a probe always meets the key or an empty slot. An
    // equal hash is confirmed by folding the stored line's key.
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
        const Slot& slot = s.keyTable[i];
        if (slot.line == 0) return std::string::npos;
        if (slot.hash != h) continue;
        std::string_view k, v;
        splitKeyLine(lineText(s.lines[slot.line - 1]), k, v);
        if (foldKey(k) == folded) return slot.line - 1;
    }
}

void IniFile::indexKey(Section& s, std::size_t line, std::string_view folded) const
{
    // A repeated key in a section is not indexed, so reads return its first line.
    if (findKey(s, folded) != std::string::npos) return;  // the first line with a key wins
    // The table grows before an insert that would pass half full. With 4 keys in 8 slots, the
    // fifth makes 16 slots, rehashed from the stored hashes without reading lines.
    if ((s.keys + 1) * 2 > s.keyTable.size()) {
        std::vector<Slot> old = std::move(s.keyTable);
        s.keyTable.assign(old.empty() ? 8 : old.size() * 2, Slot{});
        for (const Slot& o : old) {
            if (o.line == 0) continue;
            std::size_t i = o.hash & (s.keyTable.size() - 1);
            while (s.keyTable[i].line != 0) i = (i + 1) & (s.keyTable.size() - 1);
            s.keyTable[i] = o;
        }
    }
    const std::uint32_t h = hashOf(folded);
    std::size_t i = h & (s.keyTable.size() - 1);
    while (s.keyTable[i].line != 0) i = (i + 1) & (s.keyTable.size() - 1);
    s.keyTable[i] = Slot{h, static_cast<std::uint32_t>(line + 1)};
    ++s.keys;
}

void IniFile::reindex(Section& s) const
{
    std::size_t keys = 0;
    std::string_view k, v;
    for (const Line& l : s.lines) keys += splitKeyLine(lineText(l), k, v) ? 1 : 0;
    // The size is the smallest power of two that is at least 8 and at least twice the key count: 5
    // key lines give 16. A section with no keys keeps an empty table.
    std::size_t size = 8;
    while (size < keys * 2) size *= 2;
    s.keyTable.assign(keys == 0 ? 0 : size, Slot{});
    s.keys = 0;
    for (std::size_t i = 0; i < s.lines.size(); ++i)
        if (splitKeyLine(lineText(s.lines[i]), k, v)) indexKey(s, i, foldKey(k));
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
    const std::size_t i = findKey(*s, foldKey(trim(key)));
    if (i == std::string::npos) return false;
    std::string_view k, v;
    splitKeyLine(lineText(s->lines[i]), k, v);
    // The value is trimmed and, when stripQuotes was set at load, unquoted.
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
    out.reserve(sections_.size());
    for (const auto& s : sections_) {
        std::string name;
        // Names come from the header text, so they keep their written case, and repeated sections
        // are all listed.
        sectionName(lineText(s.header), name);
        out.push_back(name);
    }
    return out;
}

std::vector<std::string> IniFile::keyNames(std::string_view section) const
{
    std::vector<std::string> out;
    if (const Section* s = findSection(section))
        for (const Line& l : s->lines) {
            std::string_view k, v;
            // Every key line is listed in order, repeats included, with the key as written.
            if (splitKeyLine(lineText(l), k, v)) out.emplace_back(k);
        }
    return out;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string sec = oneLine(trim(section));
    const std::string k = oneLine(trim(key));
    // oneLine on each part keeps a line break in the section, key or value from adding lines to
    // the file.
    const std::string line = k + "=" + oneLine(value);
    Section* s = &sectionFor(sec);
    const std::string folded = foldKey(k);
    const std::size_t existing = findKey(*s, folded);
    if (existing != std::string::npos) {
        // The existing key's record is repointed to the new text. Its position and hash are
        // unchanged, so the index stays valid.
        s->lines[existing] = addLine(line);
        return;
    }
    // New keys go after the section's last non-blank line.
    std::size_t at = s->lines.size();
    while (at > 0 && trim(lineText(s->lines[at - 1])).empty()) --at;
    // With lines a=1, blank, blank, at is 1 and the blanks move down one. Their slots would then
    // point at the wrong lines, so the index is rebuilt unless the key went at the end.
    s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(at), addLine(line));
    if (at == s->lines.size() - 1)
        indexKey(*s, at, folded);
    else
        reindex(*s);  // the lines below moved down one
}

IniFile::Section& IniFile::sectionFor(const std::string& sec)
{
    // New sections go after every existing one. The returned reference points into sections_, so
    // it holds only until a section is next added or erased.
    if (Section* s = findSection(sec)) return *s;
    if (static_cast<long>(sections_.size()) >= kMaxIniSections)
        throw FileFormatError(tooManyMessage("", kMaxIniSections, "seções"));
    Section fresh;
    fresh.header = addLine("[" + sec + "]");
    fresh.name = foldKey(sec);
    sectionIndex_.emplace(fresh.name, sections_.size());
    sections_.push_back(std::move(fresh));
    return sections_.back();
}

void IniFile::replaceSection(std::string_view section,
                             const std::vector<std::pair<std::string, std::string>>& keys)
{
    const std::string sec = oneLine(trim(section));
    Section* s = &sectionFor(sec);
    // The section's comments and blank lines go too. Only the given pairs remain, in order, and a
    // repeated key is found at its first pair.
    s->lines.clear();
    s->lines.reserve(keys.size());
    for (const auto& [k, v] : keys) s->lines.push_back(addLine(oneLine(trim(k)) + "=" + oneLine(v)));
    reindex(*s);
}

void IniFile::eraseSection(std::string_view section)
{
    const std::string folded = foldKey(trim(section));
    std::vector<Section> kept;
    // Every section with that folded name is removed, repeats included. Later positions shift, so
    // the name index is rebuilt. The preamble and the text buffer are untouched.
    for (auto& s : sections_)
        if (s.name != folded) kept.push_back(std::move(s));
    sections_ = std::move(kept);
    sectionIndex_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i) sectionIndex_.emplace(sections_[i].name, i);
}

std::string IniFile::text() const
{
    // The output is sized exactly, two extra bytes of CR LF per line, before one pass writes the
    // preamble and then each header with its lines.
    std::size_t size = 0;
    for (const Line& l : preamble_) size += l.size + 2;
    for (const auto& s : sections_) {
        size += s.header.size + 2;
        for (const Line& l : s.lines) size += l.size + 2;
    }
    std::string out;
    out.reserve(size);
    auto add = [&](Line l) {
        out += lineText(l);
        out += "\r\n";
    };
    for (const Line& l : preamble_) add(l);
    for (const auto& s : sections_) {
        add(s.header);
        for (const Line& l : s.lines) add(l);
    }
    return out;
}

std::size_t IniFile::save(const std::string& path) const
{
    std::size_t unmapped = 0;
    // Characters with no windows-1252 form are counted into unmapped.
    writeFileAtomic(path, utf8ToCp1252(text(), &unmapped));
    return unmapped;
}

void Ginifilex(const std::string& caminhox, std::string_view secaox, std::string_view identx,
               std::string_view textox)
{
    // A missing file yields a new one holding just this section and key. The unmapped count from
    // save is dropped.
    IniFile ini = IniFile::load(caminhox);
    ini.writeString(secaox, identx, textox);
    ini.save(caminhox);
}

std::string Linifilex(const std::string& caminhox, std::string_view secaox, std::string_view identx)
{
    // Erro stands alike for a missing file, section or key.
    if (!fileExists(caminhox)) return "Erro";
    return IniFile::load(caminhox).readString(secaox, identx, "Erro");
}

}  // namespace core
