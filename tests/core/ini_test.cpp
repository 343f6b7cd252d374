/*
 * Exercises IniFile and the settings-file helpers. fromText parses text into sections and keys,
 * readString, keyNames and sectionExists query them, and writeString and eraseSection edit the
 * lines in place, with text() returning the document. Linifilex and Ginifilex read and write a
 * file on disk, giving "Erro" when nothing is found. Section and key names match without regard to
 * case, accented letters included, and the first section or key of a name shadows later ones.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/ini.h"
#include "testutil.h"

using namespace core;
using testutil::readBytes;
using testutil::writeBytes;

TEST(Ini, ReadsLikeTheProfileFunctions)
{
    const IniFile ini = IniFile::fromText(
        "; comment\r\n[MainMenu]\r\n  Ultimo = C:\\a b.pre  \r\nultimo=second\r\nq=\"quoted\"\r\n"
        "[mainmenu]\r\nx=1\r\n[Ação]\r\nchave=sim\r\n");
    // The name matches regardless of case, the value loses its surrounding blanks, and
    // "ultimo=second" is never reached.
    EXPECT_EQ(ini.readString("mainmenu", "ULTIMO", "Erro"), "C:\\a b.pre");  // first match, trimmed
    // Surrounding double quotes are removed from the value.
    EXPECT_EQ(ini.readString("MainMenu", "q", ""), "quoted");
    EXPECT_EQ(ini.readString("MainMenu", "x", "Erro"), "Erro");  // the second section is shadowed
    EXPECT_EQ(ini.readString("AÇÃO", "Chave", ""), "sim");
    EXPECT_EQ(ini.readString("Nada", "x", "def"), "def");
    // Every key line is listed in file order with its own spelling, so duplicates appear too.
    EXPECT_EQ(ini.keyNames("MainMenu"), (std::vector<std::string>{"Ultimo", "ultimo", "q"}));
    EXPECT_TRUE(ini.sectionExists("ação"));
}

TEST(Ini, WritesInPlaceAndKeepsTheRest)
{
    IniFile ini = IniFile::fromText("[A]\r\nk=1\r\n\r\n[B]\r\nz=9\r\n");
    // The existing line is rewritten in place, taking the key's spelling as given.
    ini.writeString("a", "K", "2");
    ini.writeString("A", "new", "x");
    // A new section goes at the end. "\r\n" becomes two spaces and "\n" one, so the value cannot
    // start a section of its own.
    ini.writeString("C", "c", "linha1\r\nlinha2\n[Injetado]");
    EXPECT_EQ(ini.text(), "[A]\r\nK=2\r\nnew=x\r\n\r\n[B]\r\nz=9\r\n[C]\r\nc=linha1  linha2 [Injetado]\r\n");
    EXPECT_FALSE(IniFile::fromText(ini.text()).sectionExists("Injetado"));
}

TEST(Ini, SettingsFileHelpers)
{
    testutil::TempDir dir;
    const std::string path = dir.file("Topcoes.ini");
    EXPECT_EQ(Linifilex(path, "MainMenu", "ultimo"), "Erro");
    Ginifilex(path, "MainMenu", "ultimo", "/home/u/CalvoraPelk/back20261212101010.pre");
    EXPECT_EQ(readBytes(path), "[MainMenu]\r\nultimo=/home/u/CalvoraPelk/back20261212101010.pre\r\n");
    Ginifilex(path, "MainMenu", "outro", "Cálculo");
    EXPECT_EQ(Linifilex(path, "mainmenu", "OUTRO"), "Cálculo");
    // The accented letter is stored as one byte and read back as the original text.
    EXPECT_EQ(readBytes(path).substr(readBytes(path).size() - 9), "C\xE1lculo\r\n");
    EXPECT_EQ(Linifilex(path, "MainMenu", "nada"), "Erro");
    EXPECT_EQ(Linifilex(path, "Outra", "ultimo"), "Erro");
    writeBytes(dir.file("bin.ini"), std::string("[A]\0\x01\x02", 6));
    EXPECT_THROW(Linifilex(dir.file("bin.ini"), "A", "b"), FileFormatError);
}

// Sections and lines are counted before anything is stored; a text within
// the ceilings reads in full.
TEST(Ini, CeilingsAreCheckedWhileReading)
{
    auto refusal = [](const std::string& text) -> std::string {
        try {
            IniFile::fromText(text, true, "calculo.pre");
        } catch (const FileFormatError& e) {
            return e.what();
        }
        return "(accepted)";
    };
    std::string sections;
    // Exactly kMaxIniSections headers are accepted, and one more is refused.
    for (long i = 0; i < kMaxIniSections; ++i) sections += "[]\n";
    EXPECT_EQ(refusal(sections), "(accepted)");
    EXPECT_EQ(refusal(sections + "[]\n"),
              "O arquivo \"calculo.pre\" não pode ser lido: tem mais de 10000 seções.");
    EXPECT_EQ(refusal(std::string(kMaxIniLines, '\n')), "(accepted)");
    EXPECT_EQ(refusal(std::string(kMaxIniLines, '\n') + "x"),
              "O arquivo \"calculo.pre\" não pode ser lido: tem mais de 2000000 linhas.");
}

// Keys are found through a table of their own: many keys, duplicates (the
// first wins), writes that insert above a blank line and erased sections.
TEST(Ini, ManyKeysWritesAndDuplicates)
{
    std::string text = "[G]\r\n";
    for (int i = 0; i < 3000; ++i) text += "ST1@" + std::to_string(i) + "=" + std::to_string(i * 7) + "\r\n";
    // A second ST1@5, differing only in case, follows; the first one, 5 × 7 = 35, wins.
    text += "st1@5=late\r\n\r\n[H]\r\nx=1\r\n";
    IniFile ini = IniFile::fromText(text);
    // 2999 × 7 = 20993.
    EXPECT_EQ(ini.readString("g", "st1@2999", ""), "20993");
    EXPECT_EQ(ini.readString("G", "ST1@5", ""), "35");
    ini.writeString("G", "novo", "n");         // goes above the blank line: every line below moves
    ini.writeString("G", "ST1@5", "changed");  // the first of the two lines changes
    EXPECT_EQ(ini.readString("G", "novo", ""), "n");
    EXPECT_EQ(ini.readString("G", "st1@5", ""), "changed");
    EXPECT_EQ(ini.readString("G", "ST1@2999", ""), "20993");
    // 3000 keys, the late duplicate and "novo" make 3002.
    EXPECT_EQ(ini.keyNames("G").size(), 3002u);
    ini.eraseSection("g");
    EXPECT_FALSE(ini.sectionExists("G"));
    // Erasing G removes its header, its keys and its trailing blank line.
    EXPECT_EQ(ini.text(), "[H]\r\nx=1\r\n");
    // An unedited parse gives back the text byte for byte.
    EXPECT_EQ(IniFile::fromText(text).text(), text);
}
