#pragma once
// Typed values: what a field or a grid column may hold, and the one reading
// of it. A value typed, pasted or read from a file into a computation is
// read as what it says or refused, never read as something else: each field
// and grid column has a kind with its range, and anything outside it is
// refused with a Portuguese message that names the field (and its month or
// row), before anything is written.
//
//   kind         well-formed text                     range
//   money        number text                          0 to 10^12 (a sign where the field allows one)
//   percentage   number text, a "%" after it allowed  0 to 1 000
//   divisor      number text                          above 0, to 10^6
//   quantity     number text                          0 to 10^6
//   whole count  digits (",00" after them allowed)    0 to 10^6
//   hours        "HHH:MM" (see minutosDasHoras)       minutes 00-59, to 999:59 or the field's ceiling
//   time of day  "HH:MM" (see minutosDoHorario)       00:00 to 23:59 (24:00 where the field ends a day)
//   date         "dd/mm/yyyy", a day that exists      years 1900 to 2100
//   month        "mm/yyyy"                            months 01 to 12, years 1900 to 2100
//   day of year  "dd/mm", a day of some year (29/02)  the days of each month
//
// Number text is well-formed when it is an optional "-", digits (plain, or
// grouped in threes by thousands points) and at most one decimal comma with
// its digits, blanks around it tolerated: "1.234,56", "1234,5", ",5", "-3".
// It is then read by RP as always. "22O", "2,2,0", "1-2", "1.5" and "dez"
// are refused (RP alone would read 22, 2,20, an error, 15 and 0).
//
// A blank (no character but blanks, or the blank mask of a masked editor)
// is no value: numbers read 0 and hours 000:00, unless the field requires a
// value. A divisor is always required and never zero, and its refusal keeps
// the wording the windows always had: "digite o Divisor Mensal de 04/2024.".
// A field that must be positive refuses a blank and a zero alike ("digite o
// valor (Último salário).").
//
// Failure: check and the readers throw TypedValueError (a ComputeError)
// with the refusal; refusal gives the same text without throwing.
#include <optional>
#include <string>
#include <string_view>

#include "core/date.h"
#include "core/errors.h"
#include "core/grid.h"

namespace core {

enum class ValueKind { Money, Percentage, Divisor, Quantity, WholeCount, Hours, TimeOfDay, Date, Month, DayOfYear };

// A typed value refused by its kind; the message names the field.
class TypedValueError : public ComputeError {
public:
    using ComputeError::ComputeError;
};

struct TypedField {
    ValueKind kind = ValueKind::Money;
    // How a refusal names the field ("Divisor Mensal"); a grid column
    // without a name is named by its title.
    std::string name;
    // The law knows a negative here (a difference, a deduction returned).
    bool negative = false;
    // A blank is refused.
    bool required = false;
    // Zero is no value here (the salary a deflation starts from): refused
    // as a blank is, as a divisor's zero always is.
    bool positive = false;
    // The ceiling in the kind's unit (hours for hours); 0: the kind's own.
    // Set where the meaning ends before the kind does (a count of twelfths,
    // a day of the month, a share of a base).
    long double ceiling = 0;
    // A time of day that may end a day at "24:00" (a time-card mark).
    bool endOfDay = false;
};

// Short forms for declarations: field(ValueKind::Money, "Salário").
inline TypedField field(ValueKind kind, std::string name = {}, bool required = false)
{
    TypedField f;
    f.kind = kind;
    f.name = std::move(name);
    f.required = required;
    return f;
}

// A percentage that is a share of a whole: a deposit, a fine or a fee on
// the pay, a contribution's rate on it, a premium on the hour. Its range is
// its meaning's, 0 to 100 (the whole itself); the kind's 1 000 stays for the
// rates that are no share of anything (an overtime premium of 150 %, an
// interest rate). Declared here once, so that a window's field and the
// computation that reads it cannot be given two ranges.
TypedField percentualDoTodo(std::string name = {}, bool required = false);

// The kind's own ceiling in its unit.
long double kindCeiling(ValueKind kind);

// "" when text is what the field allows; else the message, naming the field
// by where ("Divisor Mensal de 04/2024"), or by its name when where is empty.
std::string refusal(const TypedField& f, std::string_view text, std::string_view where = {});
// Throws TypedValueError with the refusal.
void check(const TypedField& f, std::string_view text, std::string_view where = {});
// The same for the text of cell (col, row) of g: the error knows the cell
// (core::Error::cell).
void check(const TypedField& f, const Grid& g, int col, int row, std::string_view where);

// Whether the text holds no value: only blanks, "_" and the separators of a
// mask ("  :  ", "__/__/____").
bool isBlank(std::string_view text);

// Checked readings: the value of well-formed text, 0 (or no date) for a
// blank the field allows.
long double readNumber(const TypedField& f, std::string_view text, std::string_view where = {});
// Hours and times of day in minutes.
long long readMinutes(const TypedField& f, std::string_view text, std::string_view where = {});
// Dates and months (a month as its first day); nullopt for an allowed blank.
std::optional<Date> readDate(const TypedField& f, std::string_view text, std::string_view where = {});

// Number text as the kinds accept it: well-formed (see above), any sign.
bool numeroBemFormado(std::string_view text, bool percent = false);

// The one reader of hours typed as a duration. With a colon: the hours
// before it (blanks of the mask dropped), the minutes after it, one digit
// being tens ("8:5" is 08:50, as the editor completes it). Without one:
// the last two digits are the minutes ("830" is 08:30, "20" twenty minutes).
// nullopt for anything else: letters, a second colon, three minute digits,
// minutes above 59. A blank is 0.
std::optional<long long> minutosDasHoras(std::string_view text);
// The exit repair of typed hours: the hours of minutosDasHoras written
// "HHH:MM" ("008:30", "020:00"), a blank "000:00", text that is no hours
// left exactly as typed for the field's check to refuse.
std::string horasNormalizadas(std::string_view text);
// Centesimal hours of hours text, the one reading every computation makes:
// "hh:mm" read by minutosDasHoras, its minutes made whole hundredths (10
// minutes are 17) joined to the hours and taken to two decimals; text
// without a colon is centesimal already ("2,50"). A blank is 0. Throws
// TypedValueError for anything else ("10:75", "1O:00", "dez").
long double horasCentesimais(std::string_view hora);
// Whether horasCentesimais reads the text.
bool horasLegiveis(std::string_view hora);

// A time of day as the time editors leave it: "HH:MM", a blank of the mask
// in place of a digit being 0 ("1_:3_" is 10:30), blanks around it
// tolerated. nullopt for a blank or anything that is no time of day up to
// 23:59 (24:00 with endOfDay).
std::optional<int> minutosDoHorario(std::string_view text, bool endOfDay = false);

// The exit repair of a typed amount: number text written "#,##0.00", a
// blank "0,00", anything else (or an amount past the money ceiling) left
// exactly as typed so that the field's check refuses it ("22O" is never
// written 22,00).
std::string dinheiroDigitado(std::string_view text);

// An amount as a sheet or an annex shows it, once its field's kind has read
// it: money text, whatever form it was typed or pasted in ("1.234" is
// "1.234,00", " 1.234,56 " and "50,00" with a tab after it are "1.234,56"
// and "50,00"); text without a value (an empty cell) stays as it stands.
std::string dinheiroDaFolha(std::string_view text);

// An amount typed into a cell of a money column, as the cell shows it once
// it is left: thousands points and at least two decimals ("10000" is
// "10.000,00", "3000,5" is "3.000,50", ",5" is "0,50"). The value is the one
// typed, digit for digit: decimals past the second are kept ("0,125" is
// never rounded to another amount). A blank stays blank and text the field
// refuses stays exactly as typed, for its check to name.
std::string dinheiroDaCelula(const TypedField& f, std::string_view text);

// The zero a computation fills a blank cell of a column of this kind with
// before it reads it: "0,00" in a money column, as an amount typed there
// shows once its cell is left; "0" in any other (a percentage, a count).
// Either reads 0.
std::string zeroDoTipo(ValueKind kind);

// The place of a value in a grid for a message: the field's name, then
// " de " and the row's description when it has one, then " de " and the
// row's month or day when column 0 holds one that exists, else " da linha "
// and the row number ("Valor Pago de Aviso Prévio de 09/2023").
std::string whereInRow(std::string_view name, std::string_view rowKey, int row, std::string_view description = {});

// The column that says what a row is beside its month or day, in a grid
// whose rows may share one ("Data#Descrição#...": the termination items,
// a reflection sheet and its entry grid, the vacation list, the diverse
// items): the column titled "Descrição"; -1 in a grid without one.
int descriptionColumn(const Grid& g);
// The place of cell (col, row) of g for a message, named `name`: by the
// row's month or day in column 0 (by its row number for column 0 itself,
// counted from the grid's first data row, firstRow, as line 1) and, in a
// grid with a description column, by the row's description, so that rows
// of one month are told apart as the user sees them. A grid whose rows are
// labelled by a title column (its fixed column 0 holds words, as the kinds
// of day of a filler's template: "Sábados") names a row by its label, as
// the user sees it: "Entrada de Sábados", never by a row number.
std::string whereInGrid(std::string_view name, const Grid& g, int col, int row, int descriptionCol,
                        int firstRow = 1);

// The name a refusal gives a grid column read through f: f's name, "{}"
// in it standing for the column's title (row 0), or the title itself when
// f has no name.
std::string columnFieldName(const Grid& g, int col, const TypedField& f);
// Reads column col of g through f, from firstRow up to lastRow (not
// included; the row count when -1): the first refused throws
// TypedValueError named by columnFieldName and the row (whereInGrid with
// g's description column), knowing its cell.
void checkColumn(const Grid& g, int col, const TypedField& f, int firstRow = 1, int lastRow = -1);

// How much of a field the editor may hold while it is being typed: a
// validator's answer. Invalid text can never become acceptable by typing
// more (a letter, a second comma, a sign where none is allowed).
enum class PrefixState { Invalid, Intermediate, Acceptable };
PrefixState typingState(const TypedField& f, std::string_view text);

// The text echoed in a message: long texts are cut ("123456…").
std::string echoed(std::string_view text);

}  // namespace core
