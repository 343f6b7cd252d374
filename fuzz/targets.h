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

// ---- Input from outside the calculation (targets_outside.cpp).

// A legal or interest table of the data folder, the first byte picking which
// (and the lookups' options): the update's check and the store's load agree;
// a refusal names the file and leaves the store's grid empty; a table that
// loads stays within the file limits and its lookups answer with finite
// numbers or the system's own errors.
void legalTable(std::string_view data);
// What the update server sends: a key, the list of files, its signature, the
// version file and the table package, cut at 0x1E after a mode byte. A list
// is read only when the key's signature of it verifies (the target signs
// some inputs with a key of its own); the version and the package only when
// the list vouches for their size and sum; what reads keeps its promises.
void update(std::string_view data);
// Spreadsheet text pasted into the time card (any punch layout) and the
// weekly card: refused with a message naming the day and nothing changed, or
// pasted within the card, its days kept, leaving a card the computation
// takes.
void paste(std::string_view data);
// The user's texts (font, letterhead, case header, titles, cells) through
// the report writers: the page is well-formed and the markup is the same as
// with every markup character of those texts turned into a letter.
void report(std::string_view data);

// A calculation file opened by the whole program through the main window's
// "Abrir", over a calculation in hand: it opens, or a message names the file
// and the calculation in hand stays whole; the grids stay within the cell
// ceiling; what opened saves, and the saved file reopens to the same bytes.
void calcFile(std::string_view data);

}  // namespace calvora::fuzz
