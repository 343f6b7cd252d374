#pragma once
// Fuzz targets of the readers that take text from outside: each takes any
// bytes, must never fail other than with the system's own errors, and checks
// what its reader promises. A broken promise throws Violation.
#include <stdexcept>
#include <string_view>

namespace calvora::fuzz {

class Violation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The grid file reader: CSV2Contents on the text, with and without a range,
// and LFFexact through a file (byte-order marks and windows-1252 included).
void gridFile(std::string_view data);
// The settings and calculation file reader, IniFile::fromText, and writes
// into what it read.
void iniFile(std::string_view data);
// Decoding a text file, decodeTextFile and FileText.
void textFile(std::string_view data);
// The term reader ObterTermo on any bytes, any separator, any position.
void term(std::string_view data);
// Number text: RP, and ft / formatFloat (fast route against the plain one)
// on what it read.
void numberText(std::string_view data);
// Typed values, core/typedvalue.h: the first byte picks the kind and its
// flags, the rest is what was typed or pasted. A refusal never throws and
// stays short; text it accepts reads within its kind's range, the exit
// repairs keep what they cannot read as it was, and a validator accepts
// exactly what the check accepts.
void typedValue(std::string_view data);
// Rubric formulas, Formula: parse and evaluate any text with x and y picked
// by the first two bytes; a value with well-formed text or a fault with a
// reason, and nothing else.
void formula(std::string_view data);

// A calculation file opened by the whole program through the main window's
// "Abrir", over a calculation in hand: it opens, or a message names the file
// and the calculation in hand stays whole; the grids stay within the cell
// ceiling; what opened saves, and the saved file reopens to the same bytes.
void calcFile(std::string_view data);

}  // namespace calvora::fuzz
