/*
 * Runs each reader that takes outside text on arbitrary bytes and turns every promise it makes
 * into a check. A target usually spends its first byte or two on a mode, a kind or the values to
 * evaluate with, hands the rest to the reader, and catches only the error type that reader uses to
 * refuse input; anything else escapes to the caller. Where a refusal has a promise of its own,
 * such as an untouched grid or a named file, that is checked too. Accepted results are held to
 * ceilings, round trips and a second, independent route, and every failed check throws Violation
 * carrying the promise text.
 */
#include "targets.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <unistd.h>

#include "core/errors.h"
#include "core/fileio.h"
#include "core/formula.h"
#include "core/gridfile.h"
#include "core/ini.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"

namespace calvora::fuzz {

namespace {

// A failed promise becomes a Violation, a std::logic_error, so it stays apart from the reader
// errors each target catches.
void check(bool ok, const char* promise)
{
    if (!ok) throw Violation(promise);
}

// Well-formed UTF-8, written out again here rather than borrowed from the
// code under test.
bool wellFormedUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length, and 0 marks an invalid lead: continuation bytes
        // 0x80–0xBF, the overlong leads 0xC0 and 0xC1, and 0xF5 upward. For example 0xE2 gives 3.
        int len = b < 0x80 ? 1 : b < 0xC2 ? 0 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF5 ? 4 : 0;
        // A sequence cut off by the end of the text is refused here, before any byte past the end
        // is read.
        if (len == 0 || i + len > s.size()) return false;
        // The mask keeps only the payload bits of the lead byte: for len 3 it is 0x7F >> 3 = 0x0F,
        // so 0xE2 contributes 0x2.
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (int k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = cp << 6 | (c & 0x3F);
        }
        // These are the smallest code points each length may encode, and anything below is an
        // overlong form: E0 80 80 decodes to 0, under 0x800, and is refused. Surrogates and values
        // past U+10FFFF are refused as well.
        static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

std::string scratchFile()
{
    // The process id in the name keeps parallel fuzzing processes apart; within one process every
    // call reuses the same path.
    return (std::filesystem::temp_directory_path() / ("calvora_fuzz_" + std::to_string(::getpid()) + ".tab"))
        .string();
}

}  // namespace

void gridFile(std::string_view data)
{
    // The first byte picks the route: mode % 3 == 2 goes through a file and LFFexact, 1 parses
    // text with a range built from the upper bits, and 0 parses text with a default-constructed
    // range. Empty input takes mode 0 on empty text.
    const unsigned mode = data.empty() ? 0 : static_cast<unsigned char>(data[0]);
    if (!data.empty()) data.remove_prefix(1);
    core::Grid g(1, 1);
    // A marker cell, so a refusal can be checked to leave the grid exactly as it was.
    g.setCell(0, 0, "antes");
    if (mode % 3 == 2) {
        // The whole path of a legal table: bytes on disk, mark, code page.
        const std::string path = scratchFile();
        {
            std::FILE* f = std::fopen(path.c_str(), "wb");
            check(f != nullptr, "scratch file");
            // The bytes go to disk unchanged, so LFFexact sees any byte-order mark and code page
            // exactly as given.
            std::fwrite(data.data(), 1, data.size(), f);
            std::fclose(f);
        }
        try {
            core::LFFexact(path, g);
        } catch (const core::FileFormatError&) {
            check(g.rowCount() == 1 && g.colCount() == 1 && g.cell(0, 0) == "antes", "a refused file leaves the grid");
        }
        // The file is removed after acceptance and after a FileFormatError alike. After a refusal
        // the 1×1 grid still passes the ceiling checks below.
        std::remove(path.c_str());
    } else {
        core::GridRect range;
        // Bits 2–3 and 4–5 each give -1..2, bits 6–7 give 1..4, and the last field is fixed at 3.
        // For mode 4: 4 % 3 == 1, (4>>2&3)-1 = 0, (4>>4&3)-1 = -1 and (4>>6)+1 = 1, giving
        // GridRect{0, -1, 1, 3}.
        if (mode % 3 == 1) range = core::GridRect{static_cast<int>(mode >> 2 & 3) - 1, static_cast<int>(mode >> 4 & 3) - 1,
                                                  static_cast<int>(mode >> 6) + 1, 3};
        try {
            core::CSV2Contents(data, '\t', range, g, "fuzz");
        } catch (const core::FileFormatError&) {
            check(g.rowCount() == 1 && g.colCount() == 1 && g.cell(0, 0) == "antes", "a refused text leaves the grid");
            return;
        }
    }
    // Whatever was accepted must hold at least one row and column and stay within the file
    // ceilings.
    check(g.rowCount() >= 1 && g.rowCount() <= core::kMaxFileRows, "rows within the ceiling");
    check(g.colCount() >= 1 && g.colCount() <= core::kMaxFileCols, "columns within the ceiling");
}

void iniFile(std::string_view data)
{
    // Only the low bit of the first byte chooses quote stripping. The byte itself stays in the
    // parsed text.
    const bool stripQuotes = !data.empty() && (data[0] & 1);
    core::IniFile ini;
    try {
        ini = core::IniFile::fromText(data, stripQuotes, "fuzz");
    } catch (const core::FileFormatError&) {
        return;
    }
    // What it writes it reads back the same.
    const std::string text = ini.text();
    // The written text is reparsed through the overload without a file name and written again, and
    // it must come back byte for byte.
    check(core::IniFile::fromText(text, stripQuotes).text() == text, "text() reads back to itself");
    std::size_t n = 0;
    for (const std::string& section : ini.sectionNames()) {
        // At most four sections are probed per input, which keeps each run short.
        if (++n > 4) break;
        (void)ini.readString(section, "x", "");
        for (const std::string& key : ini.keyNames(section)) (void)ini.keyExists(section, key);
        // The key is written as "Fuzz@1" and read as "fuzz@1", so the check needs key lookup to
        // ignore case. The value's CR and LF must each read back as a space, giving "valor
        // [linha]".
        ini.writeString(section, "Fuzz@1", "valor\r\n[linha]");
        check(ini.readString(section, "fuzz@1", "") == "valor  [linha]", "a written key reads back");
    }
    // Section names are matched without case as well: written "Nova", read "NOVA", erased "nova".
    ini.writeString("Nova", "chave", "v");
    check(ini.readString("NOVA", "CHAVE", "") == "v", "a new section reads back");
    ini.eraseSection("nova");
    check(!ini.sectionExists("Nova"), "an erased section is gone");
}

void textFile(std::string_view data)
{
    std::string text;
    try {
        text = core::decodeTextFile("fuzz", data);
    } catch (const core::FileFormatError& e) {
        // The refusal must contain the file name that was passed in, in double quotes.
        check(std::string_view(e.what()).find("\"fuzz\"") != std::string_view::npos, "the message names the file");
        return;
    }
    check(wellFormedUtf8(text), "decoded text is well-formed UTF-8");
    check(text.find('\0') == std::string::npos, "decoded text has no NUL");
    // FileText on a copy of the same bytes must release the same text as decodeTextFile.
    check(core::FileText("fuzz", std::string(data)).release() == text, "both decoders agree");
    std::size_t lines = 0;
    std::string_view line;
    // Each line LineReader yields must already have its CR or LF stripped.
    for (core::LineReader r(text); r.next(line);) {
        check(line.find_first_of("\r\n") == std::string_view::npos, "a line holds no line break");
        ++lines;
    }
    // So an empty text yields no line, and a text of n characters yields at most n lines.
    check(lines <= text.size(), "no more lines than characters");
}

void term(std::string_view data)
{
    if (data.size() < 2) return;
    // The signed byte keeps its sign through %, so pos spans -8..8; byte 0xF5 is -11 and gives -2.
    // sepSize spans 0..3, but the separator is shorter when fewer bytes remain.
    const int pos = static_cast<signed char>(data[0]) % 9;
    const std::size_t sepSize = static_cast<unsigned char>(data[1]) % 4;
    data.remove_prefix(2);
    const std::string_view sep = data.substr(0, sepSize);
    const std::string_view line = data.substr(sep.size());
    const std::string piece = core::ObterTermo(pos, sep, line);
    // An empty term passes, since find of an empty view succeeds at 0.
    check(piece.size() <= line.size() && line.find(piece) != std::string_view::npos, "a term is a piece of the line");
    (void)core::ToUpper(line);
    (void)core::charCount(line);
}

void numberText(std::string_view data)
{
    long double v = 0;
    try {
        v = core::RP(data);
    } catch (const core::ConvertError&) {
        return;
    }
    check(std::isfinite(v), "number text reads as a finite value");
    // For each of the three kinds, the fast ft must give the same text as ftReference.
    for (const char* kind : {"r", "i", "5"}) check(core::ft(kind, v) == core::ftReference(kind, v), "fast and plain writing agree");
    const std::string money = core::ft("r", v);
    // Money text written with "r", read by RP and written again must not change.
    check(core::ft("r", core::RP(money)) == money, "money text read back writes the same");
    check(core::formatFloat("#,##0.00####", v) == core::formatFloatReference("#,##0.00####", v),
          "fast and plain patterns agree");
}

void typedValue(std::string_view data)
{
    if (data.empty()) return;
    using core::ValueKind;
    const unsigned char b = static_cast<unsigned char>(data[0]);
    data.remove_prefix(1);
    // b % 9 picks the kind, and bit 4 is field's third argument. Bits 5, 6 and 7 then set
    // negative, endOfDay and a ceiling of 24. For b = 0xB3 (179) that is kind 8, bit 4 set,
    // negative on, endOfDay off and ceiling 24.
    core::TypedField f = core::field(static_cast<ValueKind>(b % 9), "Campo", (b >> 4) & 1);
    f.negative = (b >> 5) & 1;
    f.endOfDay = (b >> 6) & 1;
    if ((b >> 7) & 1) f.ceiling = 24;
    const std::string recusa = core::refusal(f, data);
    check(recusa.size() < 200, "a refusal stays short");
    const core::PrefixState estado = core::typingState(f, data);
    // Blank text is left out of the agreement between validator and check.
    if (!core::isBlank(data))
        check((estado == core::PrefixState::Acceptable) == recusa.empty(), "the validator accepts what the check accepts");
    // Applying dinheiroDigitado to its own output must change nothing.
    check(core::dinheiroDigitado(core::dinheiroDigitado(data)) == core::dinheiroDigitado(data),
          "the money repair is stable");
    const std::string horas = core::horasNormalizadas(data);
    check(core::minutosDasHoras(horas) == core::minutosDasHoras(data), "the hours repair keeps the minutes");
    // The range checks below apply only to text the check accepted.
    if (!recusa.empty()) return;
    switch (f.kind) {
    case ValueKind::Money:
    case ValueKind::Percentage:
    case ValueKind::Divisor:
    case ValueKind::Quantity:
    case ValueKind::WholeCount: {
        const long double v = core::readNumber(f, data);
        // A ceiling set on the field takes the place of the kind's own.
        const long double teto = f.ceiling > 0 ? f.ceiling : core::kindCeiling(f.kind);
        check(std::isfinite(v) && std::fabs(v) <= teto, "an accepted number is within its ceiling");
        check(f.negative || v >= 0, "no sign where none is allowed");
        check(f.kind != ValueKind::Divisor || v > 0, "a divisor is above zero");
        break;
    }
    case ValueKind::Hours: check(core::readMinutes(f, data) >= 0, "hours are not negative"); break;
    case ValueKind::TimeOfDay: {
        const long long m = core::readMinutes(f, data);
        // With endOfDay the minute 1440 is allowed; otherwise the last minute is 1439.
        check(m >= 0 && m <= (f.endOfDay ? 1440 : 1439), "a time of day is within the day");
        break;
    }
    case ValueKind::Date:
    case ValueKind::Month:
        // readDate may yield nothing, and only a date it does yield is held to 1900..2100.
        if (const auto d = core::readDate(f, data)) check(d->year() >= 1900 && d->year() <= 2100, "a year in range");
        break;
    }
}

namespace {

// The result text: an optional "-", digits, an optional comma with digits
// that do not end in zero; at most 15 significant digits; never "-0".
bool wellFormedResultText(const std::string& t)
{
    // A leading "-" is skipped. After it come only digits and one comma, because a second comma is
    // not k == comma and fails the digit test.
    std::size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0;
    const std::size_t comma = t.find(',');
    int significant = 0;
    bool leading = true;
    for (std::size_t k = i; k < t.size(); ++k) {
        if (k == comma) continue;
        if (t[k] < '0' || t[k] > '9') return false;
        // Zeros before the first nonzero digit do not count, including those after the comma:
        // "0,05" has one significant digit.
        if (leading && t[k] == '0') continue;
        leading = false;
        ++significant;
    }
    // This refuses nothing after the sign, a comma right after the sign as in ",5", and a trailing
    // comma as in "3,".
    if (i == t.size() || comma == i || comma + 1 == t.size()) return false;
    // A fraction may not end in zero, so "12,50" is refused.
    if (comma != std::string::npos && (t.back() == '0' || t.find(',', comma + 1) != std::string::npos)) return false;
    // "007" is refused while "0,5" passes.
    if (t.size() > i + 1 && t[i] == '0' && t[i + 1] != ',') return false;  // no leading zeros
    // With no significant digit only "0" itself is allowed, so "-0" and "0,0" fail.
    if (significant == 0) return t == "0";
    return significant <= 15;
}

}  // namespace

void formula(std::string_view data)
{
    // Values a month can bring, and some it never should.
    static const long double kValues[16] = {0,
                                            -0.0L,
                                            1,
                                            -1,
                                            2000,
                                            10,
                                            150,
                                            -150,
                                            3,
                                            1.5L,
                                            1e-9L,
                                            99999999999999.99L,
                                            std::numeric_limits<long double>::max(),
                                            std::numeric_limits<long double>::denorm_min(),
                                            std::numeric_limits<long double>::infinity(),
                                            std::numeric_limits<long double>::quiet_NaN()};
    // When fewer than two bytes come, x and y stay 2000 and 10, and those bytes stay in the
    // formula text.
    long double x = 2000, y = 10;
    if (data.size() >= 2) {
        // The low four bits of each of the first two bytes index kValues.
        x = kValues[static_cast<unsigned char>(data[0]) & 15];
        y = kValues[static_cast<unsigned char>(data[1]) & 15];
        data.remove_prefix(2);
    }
    const core::Formula f(data);
    const core::FormulaResult r = f.evaluate(x, y);
    if (!r.ok()) {
        using F = core::FormulaFault;
        // Division by zero, a non-finite result and a too-large result depend on x and y. Any
        // other fault must be the parse fault itself, whatever the values.
        const bool ofValues = r.fault == F::DivisionByZero || r.fault == F::NotFinite || r.fault == F::TooLarge;
        check(f.ok() ? ofValues : r.fault == f.fault(), "a parse fault is the fault of every evaluation");
        check(r.reason == core::formulaFaultReason(r.fault) && !r.reason.empty(), "a fault carries its reason");
        // cck must answer false for the reason text.
        check(!core::cck(r.reason), "a reason holds no digit");
        check(r.text.empty() && r.value == 0, "a fault gives no value");
        return;
    }
    check(f.ok() && r.reason.empty(), "a value comes from a formula that parsed");
    // A formula that evaluated cannot be longer than kMaxLength.
    check(data.size() <= core::Formula::kMaxLength, "a text above the length bound is refused");
    check(std::isfinite(r.value) && std::fabs(r.value) < 1e15L, "a value is finite and below 10^15");
    check(wellFormedResultText(r.text), "the result text is plain decimal text of at most 15 digits");
    // Number text keeps nine decimals; the text itself fifteen digits.
    check(std::fabs(core::RP(r.text) - r.value) <= std::fabs(r.value) * 1e-14L + 1e-9L,
          "the result text reads back as the value");
    // A second parse of the same text with the same x and y must give the same text exactly.
    const core::FormulaResult again = core::evaluateFormula(data, x, y);
    check(again.ok() && again.text == r.text, "evaluation repeats exactly");
}

}  // namespace calvora::fuzz
