/*
 * Checks the core text helpers by exact expected output. It covers upper-casing, HTML entities and
 * escaping, 1-based pieces and positions, character removal, accelerator (&) handling, comma-text
 * quoting both ways, Windows-1252 conversion, and the term reader. A helper whose output changes
 * for any of these inputs fails here.
 */
#include <gtest/gtest.h>

#include "core/commatext.h"
#include "core/cp1252.h"
#include "core/text.h"

using namespace core;

TEST(Text, UpperCaseAndEntities)
{
    EXPECT_EQ(ToUpper("ação"), "AÇÃO");
    // These grave and umlauted letters come back unchanged, while the ç, ã and é on the lines
    // around them are upper-cased.
    EXPECT_EQ(ToUpper("è ö ì"), "è ö ì");
    EXPECT_EQ(ToUpper("férias proporcionais"), "FÉRIAS PROPORCIONAIS");
    // º becomes a numeric entity, while é and ã get named ones. A "<" is left alone by revascii;
    // only htmlEscape turns markup characters into entities.
    EXPECT_EQ(revascii("13º"), "13&#176;");
    EXPECT_EQ(revascii("  "), "  ");
    EXPECT_EQ(revascii("é"), "&eacute;");
    EXPECT_EQ(revascii(" São João "), " S&atilde;o Jo&atilde;o ");
    EXPECT_EQ(revascii("ð Ý"), "&eth; &Yacute;");
    EXPECT_EQ(revascii("a<b"), "a<b");
    EXPECT_EQ(htmlEscape("<b>\"A&B\"</b>"), "&lt;b&gt;&quot;A&amp;B&quot;&lt;/b&gt;");
}

TEST(Text, PiecesAndPositions)
{
    // Positions are 1-based and inclusive. An end past the text is clipped, and a start after the
    // end gives "". "Férias" 2..3 giving "ér" shows positions count characters, not UTF-8 bytes.
    EXPECT_EQ(qs("12/2005", 4, 10), "2005");
    EXPECT_EQ(qs("Férias", 2, 3), "ér");
    EXPECT_EQ(qs("abc", 3, 2), "");
    // Only the first match is replaced, and matching is case-sensitive: "B" is not found in "abc".
    EXPECT_EQ(SubstituiStr("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(SubstituiStr("abc", "X", "+"), "abc");
    EXPECT_EQ(SubstituiStr("abc", "B", "+"), "abc");
    // The digit is checked against the word count: a one-word text passes "1" and fails "2" and
    // "3", and a two-word text passes "2".
    EXPECT_TRUE(verstring("Férias Proporcionais", "2"));
    EXPECT_FALSE(verstring("Férias", "2"));
    EXPECT_TRUE(verstring("Férias", "1"));
    EXPECT_FALSE(verstring("Férias", "3"));
    // Each remover keeps a different set. RemoveCharDta keeps only digits, RemoveChar keeps digits
    // and "/", and RemoveCharInt drops the dot but keeps the comma.
    EXPECT_EQ(RemoveCharDta("R$ 1.234,56"), "123456");
    EXPECT_EQ(RemoveChar("12/a2005"), "12/2005");
    EXPECT_EQ(Removebarra("1/2"), "1/2");
    EXPECT_EQ(RemoveCharInt("1.234,5"), "1234,5");
    std::vector<std::string> parts;
    // A trailing separator yields a trailing empty piece, so "a#b#" gives three parts.
    sBreakApart("a#b#", "#", parts);
    EXPECT_EQ(parts, (std::vector<std::string>{"a", "b", ""}));
}

TEST(Text, AcceleratorHelpers)
{
    EXPECT_EQ(BuscaTroca("a.b.c", '.', ','), "a,b,c");
    // BuscaRetira drops every "&". BuscaRemove drops only a leading one, and BuscaRemove2 adds one
    // in front.
    EXPECT_EQ(BuscaRetira("&Sal&var"), "Salvar");
    EXPECT_EQ(BuscaRemove("&Abrir"), "Abrir");
    EXPECT_EQ(BuscaRemove("Abrir"), "Abrir");
    EXPECT_EQ(BuscaRemove(""), "");
    EXPECT_EQ(BuscaRemove2("Abrir"), "&Abrir");
    // The tab becomes a comma and the decimal comma becomes a dot.
    EXPECT_EQ(EliminaCaracteres("a\t1,5"), "a,1.5");
    EXPECT_EQ(Remoponto("1.5"), "1,5");
    // The used letters live for the whole process.
    EXPECT_EQ(TrocaCap("Qwerty"), "&Qwerty");
    // "Q" was taken by the call above, and a lower-case "q" counts as the same letter, so the mark
    // moves to "u". This line depends on running after the one above.
    EXPECT_EQ(TrocaCap("quit"), "q&uit");
    // Both letters are already taken, so the text comes back without a mark.
    EXPECT_EQ(TrocaCap("QU"), "QU");
}

TEST(CommaText, QuotingBothWays)
{
    // Only a value holding a comma, blank or quote is quoted. An empty value among others stays
    // bare, but a lone empty value is written as "\"\"" so that it reads back as one value rather
    // than none.
    EXPECT_EQ(joinCommaText({"01/2020", "", "1.234,56"}), "01/2020,,\"1.234,56\"");
    EXPECT_EQ(joinCommaText({"1.234"}), "1.234");
    EXPECT_EQ(joinCommaText({""}), "\"\"");
    EXPECT_EQ(joinCommaText({"Férias Proporcionais", "diz \"sim\""}),
              "\"Férias Proporcionais\",\"diz \"\"sim\"\"\"");
    using V = std::vector<std::string>;
    EXPECT_EQ(splitCommaText("01/2020,,\"1.234,56\""), (V{"01/2020", "", "1.234,56"}));
    EXPECT_EQ(splitCommaText("\"\""), (V{""}));
    EXPECT_EQ(splitCommaText(""), V{});
    EXPECT_EQ(splitCommaText("a b"), (V{"a", "b"}));  // an unquoted blank ends a value
    EXPECT_EQ(splitCommaText("a,"), (V{"a", ""}));
    // Blanks around values are skipped, and a doubled quote inside quotes reads as a single quote.
    EXPECT_EQ(splitCommaText(" a , \"x\"\"y\" "), (V{"a", "x\"y"}));
    EXPECT_EQ(splitCommaText(",,"), (V{"", "", ""}));
}

TEST(Codec, Windows1252BothWays)
{
    const std::string all = "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ ¡ÿÁçã";
    std::size_t bad = 0;
    const std::string bytes = utf8ToCp1252(all, &bad);
    EXPECT_EQ(bad, 0u);
    // Every character here has a one-byte Windows-1252 form, so the encoded size equals the
    // character count.
    EXPECT_EQ(bytes.size(), charCount(all));
    EXPECT_EQ(cp1252ToUtf8(bytes), all);
    EXPECT_EQ(utf8ToCp1252("ç", nullptr), "\xE7");
    // Undefined bytes read back as the controls of the same value and write
    // back unchanged.
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8("\x81\x8D\x8F\x90\x9D")), "\x81\x8D\x8F\x90\x9D");
    bad = 0;
    // "→" has no Windows-1252 form and a lone "\xFF" is not UTF-8. Each becomes one "?" and adds
    // one to the bad count.
    EXPECT_EQ(utf8ToCp1252("→\xFF", &bad), "??");
    EXPECT_EQ(bad, 2u);
}

// The term reader cuts the original text at places found in an upper-cased
// copy: that copy must keep every byte where it was, whatever the bytes.
TEST(Text, TermReaderTakesAnyBytes)
{
    struct Case {
        int pos;
        std::string sep, line, term;
    };
    const Case cases[] = {
        {2, ";", "\xFF\xFF;b", "b"},              // bytes that are not UTF-8 before the cut
        {3, ";", "\xC3;\xE2\x82;c\xF4", "c\xF4"},  // sequences cut short
        {2, "\xFF", "a\xFF" "b", "b"},            // a separator that is not UTF-8
        {2, "ç", "aÇb", "b"},                     // accented letters match without case
        {2, "x", "aXb", "b"},
        {1, ";", "", ""},
        {5, ";", "a;b", ""},
    };
    // The line is printed on failure because several cases hold bytes that are not readable text.
    for (const Case& c : cases) EXPECT_EQ(ObterTermo(c.pos, c.sep, c.line), c.term) << testing::PrintToString(c.line);
}
