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
    EXPECT_EQ(ini.readString("mainmenu", "ULTIMO", "Erro"), "C:\\a b.pre");  // first match, trimmed
    EXPECT_EQ(ini.readString("MainMenu", "q", ""), "quoted");
    EXPECT_EQ(ini.readString("MainMenu", "x", "Erro"), "Erro");  // the second section is shadowed
    EXPECT_EQ(ini.readString("AÇÃO", "Chave", ""), "sim");
    EXPECT_EQ(ini.readString("Nada", "x", "def"), "def");
    EXPECT_EQ(ini.keyNames("MainMenu"), (std::vector<std::string>{"Ultimo", "ultimo", "q"}));
    EXPECT_TRUE(ini.sectionExists("ação"));
}

TEST(Ini, WritesInPlaceAndKeepsTheRest)
{
    IniFile ini = IniFile::fromText("[A]\r\nk=1\r\n\r\n[B]\r\nz=9\r\n");
    ini.writeString("a", "K", "2");
    ini.writeString("A", "new", "x");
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
    EXPECT_EQ(readBytes(path).substr(readBytes(path).size() - 9), "C\xE1lculo\r\n");
    EXPECT_EQ(Linifilex(path, "MainMenu", "nada"), "Erro");
    EXPECT_EQ(Linifilex(path, "Outra", "ultimo"), "Erro");
    writeBytes(dir.file("bin.ini"), std::string("[A]\0\x01\x02", 6));
    EXPECT_THROW(Linifilex(dir.file("bin.ini"), "A", "b"), FileFormatError);
}
