#pragma once
// Number text: every amount, rate, factor and hour count of a calculation is
// text in the Brazilian format (thousands point, decimal comma). It is read
// only by RP and written only by ft / formatFloat, so every step of a
// computation works on the values the user sees.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/typedvalue.h"

namespace core {

// The 80-bit extended value of x86-64 (64-bit mantissa). The rounding rules
// below are only right with it.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended type (64-bit mantissa)");

// Reads number text: keeps "0"-"9", "," and "-", at most nine characters
// after the first comma (cut, not rounded); a text without a digit reads 0.
// Throws ConvertError with the kept text when it is not a number.
long double RP(std::string_view Texto);

// Writes a value: kind "i" nine decimals (positive values rounded ties-to-even,
// negative values cut toward zero), kind "5" the same with five decimals, any
// other kind "#,##0.00".
std::string ft(std::string_view st_r_i, long double vl);

// Writes a value with a format pattern of the kinds the system uses
// ("#,##0.00", "##0.000000000", "#,##0.00####", "000.00", "0.000000000"):
// the value is first taken to 18 significant digits, then rounded half away
// from zero at the last decimal the pattern shows. A value that rounds to
// zero is written without a sign.
std::string formatFloat(std::string_view pattern, long double value);

// ft and formatFloat by the plain route alone: the C library's 18
// significant digits of the exact value, then the half-away rounding. Far
// slower; kept so that tests hold the fast route to it.
std::string ftReference(std::string_view st_r_i, long double vl);
std::string formatFloatReference(std::string_view pattern, long double value);

// The cell or edit holds a value: its text has at least one digit.
bool cck(std::string_view Texto);
bool checkinteiro2(std::string_view Texto);

// The platform's plain conversions: no thousands point, decimal comma,
// blanks around the text tolerated.
long double StrToFloat(std::string_view text);
bool TryStrToFloat(std::string_view text, long double& value);
int StrToInt(std::string_view text);
bool TryStrToInt(std::string_view text, int& value);
std::string IntToStr(long long value);

// The money edit's reformatting: the digits of text read as whole cents,
// written with formatx. An empty text gives "0,00"; a text without digits
// throws ConvertError.
std::string formatafloat(std::string_view formatx, std::string_view text);

// Headless model of a money edit: accepts only digits, Backspace and Tab,
// keeps its text as "#,##0.00" of the typed cents, caret at the end. The
// text is one number typed from the right, so a selection stands for the
// whole of it: after selectAll the digits typed are the whole new value,
// read as cents as in an empty edit ("8,00" selected, "800" typed, is
// 8,00), and Backspace or Delete leaves "0,00". A key taken or a text set
// ends the selection; a key refused (a sign, a letter, a comma) leaves it,
// so that "-5" over a selected "40,00" is 0,05.
//
// The edit holds whatever its kind holds. A text set or pasted that is not
// number text (core/typedvalue.h: letters, a sign, a second comma) or
// passes the kind's own ceiling is refused with a TypedValueError naming
// the field, and the text stays; a blank is "0,00"; a digit that would pass
// the kind's ceiling is not taken. The field's narrower range (a share of a
// whole up to 100, an amount that must not be zero) is refused by name
// where its page is checked: a digit is never dropped because the value it
// makes lies outside that range (the user would read 15,00 for the 150 he
// typed), and a value written to a calculation file opens again.
class MoneyEdit {
public:
    // The kind and name the refusals use.
    TypedField field{ValueKind::Money, "Valor"};

    static constexpr char32_t kBackspace = 8;
    static constexpr char32_t kTab = 9;

    MoneyEdit() = default;
    const std::string& text() const { return text_; }
    int caret() const { return caret_; }
    void setCaret(int pos);
    // Text set by code or pasted: the change handler runs when it differs.
    void setText(std::string text);
    // A typed character. Returns false when the key is discarded.
    bool keyPress(char32_t key);
    // The Delete key: also removes the last digit, as Backspace does.
    void keyDownDelete();
    // Text pasted: an amount written out, read as the number it says ("150"
    // is 150,00, "1.234,5" is 1.234,50), never as cents, and the whole new
    // value (the text is one number). Text that is no number text of the
    // kind, or a sign, is refused with a TypedValueError naming the field,
    // and the value stays; a blank pastes nothing.
    void paste(std::string_view text);
    // The whole text is selected (the GUI's selection, any part of it).
    void selectAll() { allSelected_ = true; }
    // The selection as the GUI shows it.
    void setAllSelected(bool all) { allSelected_ = all; }
    bool allSelected() const { return allSelected_; }

private:
    void changed();
    std::string text_ = "0,00";
    int caret_ = 4;
    bool allSelected_ = false;
};

}  // namespace core
