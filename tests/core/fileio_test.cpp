#include <functional>

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/fileio.h"
#include "testutil.h"

using namespace core;
using testutil::writeBytes;

namespace {

std::string refusal(const std::function<void()>& read)
{
    try {
        read();
    } catch (const FileFormatError& e) {
        return e.what();
    }
    return "(accepted)";
}

}  // namespace

// After a UTF-8 mark only well-formed UTF-8 is text; the message names the file.
TEST(TextFile, MalformedUtf8AfterTheMarkIsRefused)
{
    struct Case {
        const char* bytes;
        bool ok;
    };
    const Case cases[] = {
        {"\xC0\xAF", false},              // overlong "/"
        {"\xE0\x80\xAF", false},          // overlong, three bytes
        {"\xE0\x9F\xBF", false},          // overlong U+07FF
        {"\xF0\x80\x80\xAF", false},      // overlong, four bytes
        {"\xF0\x8F\xBF\xBF", false},      // overlong U+FFFF
        {"\xED\xA0\x80", false},          // surrogate U+D800
        {"\xED\xBF\xBF", false},          // surrogate U+DFFF
        {"\xF4\x90\x80\x80", false},      // U+110000
        {"\xF5\x80\x80\x80", false},      // lead byte past U+10FFFF
        {"\xFF", false},
        {"a\xE2\x82", false},             // cut short
        {"\xE0\xA0\x80", true},           // U+0800
        {"\xED\x9F\xBF", true},           // U+D7FF
        {"\xEE\x80\x80", true},           // U+E000
        {"\xF0\x90\x80\x80", true},       // U+10000
        {"\xF4\x8F\xBF\xBF", true},       // U+10FFFF
        {"Sal\xC3\xA1rio \xE2\x82\xAC", true},
    };
    for (const Case& c : cases) {
        const std::string bytes = std::string("\xEF\xBB\xBF") + c.bytes;
        const std::string got = refusal([&] { decodeTextFile("tabela.tab", bytes); });
        if (c.ok)
            EXPECT_EQ(got, "(accepted)") << c.bytes;
        else
            EXPECT_EQ(got, "O arquivo \"tabela.tab\" não pode ser lido: a codificação do texto é inválida.")
                << testing::PrintToString(std::string(c.bytes));
    }
}

TEST(TextFile, SizesInMessagesAreRightForSmallFilesToo)
{
    const std::pair<std::uint64_t, const char*> sizes[] = {
        {0, "0 bytes"},           {1, "1 byte"},          {1023, "1023 bytes"},
        {1024, "1,0 KB"},         {1025, "1,1 KB"},       {1536, "1,5 KB"},
        {1048575, "1024,0 KB"},   {1048576, "1,0 MB"},    {kMaxFileBytes, "64,0 MB"},
        {kMaxFileBytes + 1, "64,1 MB"},
    };
    for (const auto& [bytes, text] : sizes) EXPECT_EQ(byteSizeText(bytes), text) << bytes;

    testutil::TempDir dir;
    writeBytes(dir.file("t.ini"), std::string(2000, 'x'));
    EXPECT_EQ(refusal([&] { readFileBytes(dir.file("t.ini"), 1024); }),
              "O arquivo \"" + dir.file("t.ini") + "\" é grande demais para ser lido (2,0 KB; o limite é 1,0 KB).");
}

// Lines are counted while they are read and refused past the ceiling; empty
// lines count as lines here (the caller reads them by position).
TEST(TextFile, LinesPastTheCeilingAreRefused)
{
    testutil::TempDir dir;
    writeBytes(dir.file("ok.txt"), std::string(kMaxFileRows - 1, '\n') + "x");
    EXPECT_EQ(readTextLines(dir.file("ok.txt")).size(), static_cast<std::size_t>(kMaxFileRows));
    writeBytes(dir.file("many.txt"), std::string(kMaxFileRows, '\n') + "x");
    EXPECT_NE(refusal([&] { readTextLines(dir.file("many.txt")); }).find("mais de 100000 linhas"), std::string::npos);
    writeBytes(dir.file("ansi.txt"), "S\xE1\r\n\r\nb");
    EXPECT_EQ(readTextLines(dir.file("ansi.txt")), (std::vector<std::string>{"Sá", "", "b"}));
}
