#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/grid.h"
#include "core/gridops.h"
#include "core/numtext.h"

using namespace core;

TEST(ReadNumberText, ReadsTheBrazilianFormat)
{
    struct Case {
        const char* text;
        long double value;
    };
    const Case cases[] = {
        {"R$ 1.234,56", 1234.56L},
        {"1.234,567890123", 1234.567890123L},
        {"0,1234567899", 0.123456789L},  // ten decimals: the tenth is cut
        {"0,9999999999", 0.999999999L},
        {"1,2,3", 1.23L},
        {"1,2,3,4", 1.234L},
        {"-15,5%", -15.5L},
        {"1.234.567,89", 1234567.89L},
        {"1,234.56", 1.23456L},  // the point is dropped, the comma is the decimal mark
        {"", 0},
        {"0,00", 0},
        {"abc", 0},
        {"Férias", 0},
        {"-", 0},
        {",", 0},
        {",5", 0.5L},
        {"5,", 5},
        {"12/2005", 122005},
        // later commas still count toward the nine characters after the first
        {"0,12345678,9", 0.12345678L},
        {"98765432109876543210,5", 98765432109876543210.5L},
    };
    for (const auto& c : cases) EXPECT_EQ(RP(c.text), c.value) << c.text;
}

TEST(ReadNumberText, MalformedTextsFailWithTheKeptText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1-2", "'1-2' não é um número válido"},
        {"5-", "'5-' não é um número válido"},
        {"1,,5", "'1,,5' não é um número válido"},
        {"--5", "'--5' não é um número válido"},
        {"R$ 10 - 12", "'10-12' não é um número válido"},
    };
    for (const auto& [text, message] : cases) {
        try {
            RP(text);
            ADD_FAILURE() << text << " was read";
        } catch (const ConvertError& e) {
            EXPECT_EQ(e.what(), std::string(message));
        }
    }
}

TEST(WriteNumberText, MoneyKind)
{
    const std::pair<long double, const char*> cases[] = {
        {0, "0,00"},
        {1234.5L, "1.234,50"},
        {0.125L, "0,13"},
        {-0.125L, "-0,13"},
        {0.5L, "0,50"},
        {-12, "-12,00"},
        {1234567.891L, "1.234.567,89"},
        {999.995L, "1.000,00"},
        {-0.001L, "0,00"},  // a negative value that rounds to zero has no sign
        {100, "100,00"},
        {123456789012.345L, "123.456.789.012,35"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(ft("r", v), text) << static_cast<double>(v);
    EXPECT_EQ(ft("x", 2.5L), "2,50");  // any kind but "i" and "5" writes money
}

// Values read from text as the user sees them; each case is chosen so that a
// shortcut gives a different text than the two-step rounding (18 significant
// digits, then half away from zero).
TEST(WriteNumberText, TwoStepRoundingIsNotAShortcut)
{
    auto viaPrintf = [](long double v) {
        char b[64];
        std::snprintf(b, sizeof b, "%.2Lf", v);
        return std::string(b);
    };
    auto viaRoundl = [](long double v) {
        char b[64];
        std::snprintf(b, sizeof b, "%.2Lf", roundl(v * 100) / 100);
        return std::string(b);
    };
    auto viaDouble = [](long double v) {
        char b[64];
        const double d = static_cast<double>(v);
        std::snprintf(b, sizeof b, "%.2f", std::round(d * 100) / 100);
        return std::string(b);
    };
    struct Case {
        const char* text;
        const char* expected;
        const char* wrongWith;  // the shortcut that fails this case
    };
    const Case cases[] = {
        {"0,005", "0,01", "printf"},      {"0,015", "0,02", "printf"},
        {"0,265", "0,27", "roundl"},      {"1,045", "1,05", "roundl"},
        {"1234,565", "1.234,57", "roundl"}, {"1,005", "1,01", "double"},
        {"0,285", "0,29", "double"},      {"1,015", "1,02", "double"},
    };
    for (const auto& c : cases) {
        const long double v = RP(c.text);
        EXPECT_EQ(ft("r", v), c.expected) << c.text;
        std::string plain;  // the expected text in the shortcut's C format
        for (const char* p = c.expected; *p; ++p)
            if (*p != '.') plain.push_back(*p == ',' ? '.' : *p);
        const std::string shortcut = std::string(c.wrongWith) == "printf"   ? viaPrintf(v)
                                     : std::string(c.wrongWith) == "roundl" ? viaRoundl(v)
                                                                            : viaDouble(v);
        EXPECT_NE(shortcut, plain) << c.text << " does not tell the rounding from " << c.wrongWith;
    }
}

TEST(WriteNumberText, ComputedValuesRoundOnTheirEighteenDigits)
{
    // 1.1 * 3 is 3.3000000000000000000325... in extended precision; the
    // eighteen-digit step gives 3,30000000000000000 and no stray digit.
    EXPECT_EQ(formatFloat("#,##0.00####", 1.1L * 3), "3,30");
    // 2.675 * 100 / 100 stays on the right side of the tie.
    EXPECT_EQ(ft("r", RP("2,675") * 100 / 100), "2,68");
}

TEST(WriteNumberText, FactorAndRateKinds)
{
    const std::tuple<const char*, long double, const char*> cases[] = {
        {"i", 1.0000000016L, "1,000000002"},
        {"i", -1.0000000016L, "-1,000000001"},  // negative values are cut toward zero
        {"i", 1, "1,000000000"},
        {"i", 1234.5L, "1234,500000000"},  // no thousands point
        {"i", 0, "0,000000000"},
        {"5", 0.123456L, "0,12346"},
        {"5", -0.123456L, "-0,12345"},
        {"5", 12.5L, "12,50000"},
    };
    for (const auto& [kind, v, text] : cases) EXPECT_EQ(ft(kind, v), text) << kind << " " << static_cast<double>(v);
}

TEST(WriteNumberText, Patterns)
{
    const std::tuple<const char*, long double, const char*> cases[] = {
        {"#,##0.00", 1234.56L, "1.234,56"},
        {"#,##0.00", 0.5L, "0,50"},
        {"##0.000000000", 1, "1,000000000"},
        {"#,##0.00####", 12.5L, "12,50"},
        {"#,##0.00####", 0.123456L, "0,123456"},
        {"#,##0.00####", 0.1234565L, "0,123457"},
        {"000.00", 8.5L, "008,50"},
        {"000.00", 120.05L, "120,05"},
        {"0.000000000", 1.0024L, "1,002400000"},
    };
    for (const auto& [pattern, v, text] : cases) EXPECT_EQ(formatFloat(pattern, v), text) << pattern;
}

TEST(FilledCell, NeedsADigit)
{
    EXPECT_TRUE(cck("0,00"));
    EXPECT_TRUE(cck("R$ 5"));
    EXPECT_FALSE(cck(""));
    EXPECT_FALSE(cck("Férias"));
    EXPECT_FALSE(checkinteiro2("  "));
    EXPECT_TRUE(checkinteiro2("a1"));
}

TEST(PlainConversions, NoThousandsPointAndPlatformMessages)
{
    EXPECT_EQ(StrToFloat(" 0,5 "), 0.5L);
    EXPECT_EQ(StrToFloat("2750"), 2750);
    EXPECT_EQ(StrToFloat("-1,5E2"), -150);
    EXPECT_THROW(StrToFloat("1.000,00"), ConvertError);
    EXPECT_THROW(StrToFloat(""), ConvertError);
    EXPECT_EQ(StrToInt("42"), 42);
    EXPECT_EQ(StrToInt("-7"), -7);
    try {
        StrToInt("1/");
        ADD_FAILURE();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'1/' não é um número inteiro válido");
    }
    EXPECT_THROW(StrToInt("99999999999"), ConvertError);
}

TEST(MoneyEdit, TypedDigitsAreCents)
{
    MoneyEdit e;
    EXPECT_EQ(e.text(), "0,00");
    EXPECT_TRUE(e.keyPress('5'));
    EXPECT_EQ(e.text(), "0,05");
    e.keyPress('7');
    EXPECT_EQ(e.text(), "0,57");
    e.keyPress(MoneyEdit::kBackspace);
    EXPECT_EQ(e.text(), "0,05");
    EXPECT_FALSE(e.keyPress('a'));
    EXPECT_FALSE(e.keyPress(','));
    EXPECT_EQ(e.text(), "0,05");
    for (char c : std::string("1234567"))
        e.keyPress(c);
    EXPECT_EQ(e.text(), "512.345,67");
    EXPECT_EQ(e.caret(), 10);
}

TEST(MoneyEdit, DeleteRemovesTheLastDigitAndEmptyShowsZero)
{
    MoneyEdit e;
    e.setText("1.234,56");
    e.keyDownDelete();
    EXPECT_EQ(e.text(), "123,45");
    e.setText("");
    EXPECT_EQ(e.text(), "0,00");
    // A twelve-digit amount passes through the double without loss.
    e.setText("123456789012");
    EXPECT_EQ(e.text(), "1.234.567.890,12");
}

// A paste that is no number text is refused and the edit keeps its amount:
// letters, a sign or a second comma are never read as cents.
TEST(MoneyEdit, PastesThatAreNoNumberAreRefused)
{
    const std::pair<const char*, const char*> recusas[] = {
        {"abc", "'abc' não é um número válido (Valor)"},
        {"1-2", "'1-2' não é um número válido (Valor)"},
        {"-12,00", "'-12,00' não pode ser negativo (Valor)"},
        {"1,2,3", "'1,2,3' não é um número válido (Valor)"},
        {"dez", "'dez' não é um número válido (Valor)"},
    };
    for (const auto& [colado, mensagem] : recusas) {
        MoneyEdit e;
        e.setText("12,34");
        try {
            e.setText(colado);
            ADD_FAILURE() << colado;
        } catch (const TypedValueError& err) {
            EXPECT_STREQ(err.what(), mensagem);
        }
        EXPECT_EQ(e.text(), "12,34") << colado;
    }
    MoneyEdit e;
    e.setText("1.234,56");
    EXPECT_EQ(e.text(), "1.234,56");
    e.setText("");
    EXPECT_EQ(e.text(), "0,00");
    // Typing past the ceiling: the digit is not taken.
    e.setText("999.999.999.999,99");
    EXPECT_FALSE(e.keyPress(U'9'));
    EXPECT_EQ(e.text(), "999.999.999.999,99");
}

// A paste is an amount written out: read as the number it says and taken
// as the whole value, never read as cents ("150" once gave 1,50, and "150"
// pasted after "8,00" gave 8.001,50). What is no amount is refused by name
// and the value stays.
TEST(MoneyEdit, APasteIsTheAmountItSays)
{
    struct Caso {
        const char* colado;
        const char* fica;
        ValueKind kind = ValueKind::Money;
    };
    const Caso colados[] = {
        {"150", "150,00"},
        {"1.234,5", "1.234,50"},
        {" 1.234,56 ", "1.234,56"},
        {"150\r\n", "150,00"},
        {"50,00\t", "50,00"},
        {"0,125", "0,13"},
        {"", "12,34"},
        {"8", "8,00", ValueKind::Percentage},
        {"40,5", "40,50", ValueKind::Percentage},
        {"15%", "15,00", ValueKind::Percentage},
    };
    for (const auto& [colado, fica, kind] : colados) {
        SCOPED_TRACE(colado);
        MoneyEdit e;
        e.field = field(kind, "Valor");
        e.setText("12,34");
        e.selectAll();
        e.paste(colado);
        EXPECT_EQ(e.text(), fica);
        EXPECT_FALSE(e.allSelected());
    }
    for (const char* colado : {"abc", "22O", "2,2,0", "-220", "1-2"}) {
        SCOPED_TRACE(colado);
        MoneyEdit e;
        e.setText("12,34");
        try {
            e.paste(colado);
            ADD_FAILURE() << colado;
        } catch (const TypedValueError& err) {
            EXPECT_NE(std::string(err.what()).find(colado), std::string::npos) << err.what();
            EXPECT_NE(std::string(err.what()).find("(Valor)"), std::string::npos) << err.what();
        }
        EXPECT_EQ(e.text(), "12,34");
    }
}

// Over a selection the keys are the whole new value, read as cents as in
// an empty edit; without one they add at the right as always. "\b" is
// Backspace and "\x7f" the Delete key.
TEST(MoneyEdit, KeysOverTheSelectionReplaceTheWholeNumber)
{
    struct Caso {
        const char* texto;
        bool selecionado;
        const char* teclas;
        const char* fica;
    };
    const Caso casos[] = {
        {"8,00", true, "8", "0,08"},
        {"8,00", true, "800", "8,00"},
        {"40,00", true, "2000", "20,00"},
        {"1.234,56", true, "\b", "0,00"},
        {"1.234,56", true, "\x7f", "0,00"},
        {"1.234,56", true, "\b5", "0,05"},
        // A key the edit does not take leaves the selection: the digit
        // typed next is still the whole new value.
        {"8,00", true, "a5", "0,05"},
        {"40,00", true, "-5", "0,05"},
        {"1,00", true, "x,2", "0,02"},
        {"8,00", false, "8", "80,08"},
        {"8,00", false, "\b", "0,80"},
        {"8,00", false, "\x7f", "0,80"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + (c.selecionado ? " selecionado " : " ") + c.teclas);
        MoneyEdit e;
        e.setText(c.texto);
        if (c.selecionado) e.selectAll();
        for (char k : std::string(c.teclas)) {
            const bool antes = e.allSelected();
            bool tomada = true;
            if (k == '\x7f')
                e.keyDownDelete();
            else
                tomada = e.keyPress(static_cast<unsigned char>(k));
            EXPECT_EQ(e.allSelected(), antes && !tomada) << k;
        }
        EXPECT_EQ(e.text(), c.fica);
        EXPECT_EQ(e.caret(), static_cast<int>(e.text().size()));
    }
    // A text set ends the selection.
    MoneyEdit e;
    e.selectAll();
    e.setText("1,00");
    e.keyPress(U'5');
    EXPECT_EQ(e.text(), "10,05");
}

// A digit is never dropped because its field's range ends before its
// kind's: 150 typed into a share of the pay shows 150,00 for the page's
// check to refuse by name, never 15,00. Only the kind's own ceiling stops
// a digit. Nor is a zero refused while typing in a field that needs a
// value: emptying it is how a new value is typed.
TEST(MoneyEdit, TheFieldsRangeIsThePagesNotTheKeys)
{
    MoneyEdit e;
    e.field = percentualDoTodo("Honorários %");
    for (char k : std::string("15000")) EXPECT_TRUE(e.keyPress(static_cast<unsigned char>(k)));
    EXPECT_EQ(e.text(), "150,00");
    EXPECT_EQ(refusal(e.field, e.text()), "'150,00' passa do limite de 100 (Honorários %)");
    e.setText("800,89");  // as a file written earlier holds it
    EXPECT_EQ(e.text(), "800,89");
    e.setText("1.000,00");
    EXPECT_FALSE(e.keyPress(U'1'));
    EXPECT_EQ(e.text(), "1.000,00");
    EXPECT_THROW(e.setText("1.000,01"), TypedValueError);

    MoneyEdit salario;
    salario.field = field(ValueKind::Money, "Último salário");
    salario.field.positive = true;
    salario.setText("1.200,00");
    salario.selectAll();
    EXPECT_NO_THROW(salario.keyPress(MoneyEdit::kBackspace));
    EXPECT_EQ(salario.text(), "0,00");
    EXPECT_NO_THROW(salario.keyPress(U'5'));
    EXPECT_EQ(salario.text(), "0,05");
}

TEST(ReformatGrid, MoneyAndVariableDecimals)
{
    Grid g(3, 3);
    g.setCell(0, 0, "Data");
    g.setCell(1, 0, "12");
    g.setCell(0, 1, "01/2005");
    g.setCell(1, 1, "1234,5");
    g.setCell(2, 1, "0,1234567");
    g.setCell(1, 2, "");
    g.setCell(2, 2, "x");
    Grid h = g;
    fmta(g, -1);
    EXPECT_EQ(g.cell(0, 0), "Data");
    EXPECT_EQ(g.cell(1, 0), "12");
    EXPECT_EQ(g.cell(0, 1), "01/2005");
    EXPECT_EQ(g.cell(1, 1), "1.234,50");
    EXPECT_EQ(g.cell(2, 1), "0,12");
    EXPECT_EQ(g.cell(1, 2), "0,00");
    EXPECT_EQ(g.cell(2, 2), "x");  // no number: left for the check to refuse, never read as 0,00
    fmta(h, 12);
    EXPECT_EQ(h.cell(1, 1), "1.234,50");
    EXPECT_EQ(h.cell(2, 1), "0,123457");
    EXPECT_EQ(h.cell(1, 2), "");
    EXPECT_EQ(h.cell(2, 2), "x");
    Grid k(3, 2);
    k.setCell(1, 1, "7");
    fmta2(k, 2);
    EXPECT_EQ(k.cell(1, 1), "7");
    EXPECT_EQ(k.cell(2, 1), "0,00");
}

// A text of more digits than the extended range holds fails as any text that
// is not a number does, instead of reading as an infinity.
TEST(ReadNumberText, DigitsBeyondTheExtendedRangeFail)
{
    const std::string huge = "1" + std::string(4932, '0');  // 10^4932, the largest power of ten that fits
    EXPECT_TRUE(std::isfinite(RP(huge)));
    const std::string tooBig = huge + "0";
    try {
        RP(tooBig);
        ADD_FAILURE() << "read as " << static_cast<double>(RP(tooBig));
    } catch (const ConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + tooBig.substr(0, 40) + "…' não é um número válido");
    }
}
