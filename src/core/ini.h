#pragma once
// Settings files in the INI layout ("[section]" lines, then "key=value"
// lines), read and written the way the Windows profile functions do:
// sections and keys match without regard to case, the first match wins,
// values are trimmed, and a write changes one line in place, keeping the
// rest of the file as it was.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace core {

class IniFile {
public:
    IniFile() = default;
    // Text already decoded (UTF-8). With stripQuotes a value between double
    // or single quotes loses them, as the profile functions read it; the
    // calculation file's reader keeps them.
    static IniFile fromText(std::string_view text, bool stripQuotes = true);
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

    // The file's text, every line ended by CR LF.
    std::string text() const;
    // Written in windows-1252 through a temporary file renamed over path.
    // Returns the count of characters written as "?".
    std::size_t save(const std::string& path) const;

private:
    struct Section {
        std::string header;               // the "[name]" line as it stands
        std::string name;                 // folded for matching
        std::vector<std::string> lines;   // the lines after the header
        std::unordered_map<std::string, std::size_t> keyIndex;  // folded key -> first line
        void reindex();
    };
    const Section* findSection(std::string_view name) const;
    Section* findSection(std::string_view name);

    std::vector<std::string> preamble_;  // lines before the first section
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
