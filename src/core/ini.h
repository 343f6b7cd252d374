#pragma once
// Settings files in the INI layout ("[section]" lines, then "key=value"
// lines), with the rules every settings file of the program follows:
// sections and keys match without regard to case, the first match wins,
// values are trimmed, and a write changes one line in place, keeping the
// rest of the file as it was.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace core {

// Ceilings of a settings or calculation file, counted while it is read and
// before anything is stored: a calculation keeps one line per grid row, and
// one section per window.
inline constexpr long kMaxIniLines = 2000000;
inline constexpr long kMaxIniSections = 10000;

class IniFile {
public:
    IniFile() = default;
    // Text already decoded (UTF-8). With stripQuotes a value between double
    // or single quotes loses them, as settings files are read; the
    // calculation file's reader keeps them. More than kMaxIniLines lines or
    // kMaxIniSections sections throw FileFormatError, naming sourceName.
    static IniFile fromText(std::string_view text, bool stripQuotes = true, const std::string& sourceName = "");
    // A missing file gives an empty settings file; an unreadable, binary or
    // oversized one throws FileError / FileFormatError.
    static IniFile load(const std::string& path, bool stripQuotes = true);

    bool sectionExists(std::string_view section) const;
    bool keyExists(std::string_view section, std::string_view key) const;
    // False when the section or the key is missing.
    bool read(std::string_view section, std::string_view key, std::string& value) const;
    std::string readString(std::string_view section, std::string_view key, std::string_view def) const;
    std::vector<std::string> sectionNames() const;
    // The keys of a section in file order.
    std::vector<std::string> keyNames(std::string_view section) const;

    // Creates the section or the key as needed. Line breaks in a value (or a
    // name) become blanks, so a value can never add lines to the file.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void eraseSection(std::string_view section);
    // The section holds exactly these keys, in this order, where it stands
    // in the file (a new section goes last): keys of an earlier, longer
    // content do not survive.
    void replaceSection(std::string_view section, const std::vector<std::pair<std::string, std::string>>& keys);

    // The file's text, every line ended by CR LF.
    std::string text() const;
    // Written in windows-1252 through a temporary file renamed over path.
    // Returns the count of characters written as "?".
    std::size_t save(const std::string& path) const;

private:
    // A line is a place in text_, which holds the file's text and, after it,
    // every line written since: a line costs eight bytes, not a string.
    struct Line {
        std::uint32_t at = 0;
        std::uint32_t size = 0;
    };
    // One slot of a section's key table (open addressing): the hash of the
    // folded key and the line number + 1 (0: a free slot).
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t line = 0;
    };
    struct Section {
        Line header;               // the "[name]" line as it stands
        std::string name;          // folded for matching
        std::vector<Line> lines;   // the lines after the header
        std::vector<Slot> keyTable;   // folded key -> its first line
        std::uint32_t keys = 0;
    };

    static IniFile parse(std::string text, bool stripQuotes, const std::string& sourceName);
    std::string_view lineText(Line l) const { return std::string_view(text_).substr(l.at, l.size); }
    Line addLine(std::string_view line);
    // The section of that name, appended when the file has none.
    Section& sectionFor(const std::string& sec);
    // The first line of s whose key folds to folded, or npos.
    std::size_t findKey(const Section& s, std::string_view folded) const;
    void indexKey(Section& s, std::size_t line, std::string_view folded) const;
    void reindex(Section& s) const;
    const Section* findSection(std::string_view name) const;
    Section* findSection(std::string_view name);

    std::string text_;
    std::vector<Line> preamble_;  // lines before the first section
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> sectionIndex_;  // folded name -> first section
    bool stripQuotes_ = true;
};

// Key lookup for matching: ASCII and Latin-1 letters folded to upper case.
std::string foldKey(std::string_view s);

// identx=textox in section secaox of the settings file caminhox, creating
// file, section or key as needed.
void Ginifilex(const std::string& caminhox, std::string_view secaox, std::string_view identx,
               std::string_view textox);
// The value of identx in section secaox of caminhox; "Erro" when the file,
// the section or the key is missing.
std::string Linifilex(const std::string& caminhox, std::string_view secaox, std::string_view identx);

}  // namespace core
