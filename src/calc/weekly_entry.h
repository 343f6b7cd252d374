#pragma once
// Entry aids of the weekly overtime card, on plain grids: the card laid out
// for its period, a block of text pasted into its marks, the repeats of the
// row above, and the repeat-period filler that writes one set of marks on
// the working days of a shift pattern.
//
// The card: column 0 the day key "dd/mm/yyyy", column 1 the weekday text
// ("Dom" ... "Sáb", or "Feriado"), columns 2 to 5 the marks (entry, exit,
// entry, exit) as time text, "00:00" when absent; row 0 the titles.
// Keeping what the user typed across layouts is the caller's work (it
// snapshots the card before the layout and restores it after).
//
// Nothing is computed or rounded. A mark is a time of day up to "24:00"
// that a row must hold ("00:00" is no mark): a cleared mark is refused, not
// read as midnight. Failure: a date that does not read throws
// core::ConvertError; the paste and the filler read everything they would
// write first and refuse, with a core::TypedValueError (or ComputeError)
// naming the field and its day, a mark that is no time, a date that is no
// date and a period that ends before it starts; no cell changes then.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"
#include "core/grid.h"
#include "core/typedvalue.h"

namespace calc::semanal {

// The card's marks, columns 2 to 5: the only columns the user types. The
// weekday column is the calendar's, laid out anew with each holiday setting.
inline constexpr int kPrimeiraMarca = 2;
inline constexpr int kUltimaMarca = 5;

// The field of mark k (0 to 3) of a card day: "1ª Entrada", "1ª Saída",
// "2ª Entrada", "2ª Saída".
core::TypedField campoDaMarca(int k);
// Every mark of the card's day rows read through its field; the first one
// refused throws, named with its day ("1ª Saída de 08/03/2021").
void checaMarcas(const core::Grid& ST1);

// The exit repair of a time typed into a "__:__" edit, a mark or a piece of
// a paste: a blank (or the blank mask) gives padrao; a time of day in the
// mask's shape is read as core::minutosDoHorario reads it; digits alone are hours
// ("8" 08:00, "12" 12:00), hours and the tens of the minutes ("123" 12:30)
// or hours and minutes ("0800" 08:00); with a colon the hours take a leading
// zero and one minute digit is the tens ("8:5" 08:50). The repair is kept
// when the field takes it; anything else stays exactly as typed for the
// field's check to refuse ("25:00", "2500", "8h"), never moved to a time
// the user did not type.
std::string horaDigitada(std::string_view texto, std::string_view padrao, const core::TypedField& f);
// Every mark of the card's day rows that holds something through
// horaDigitada ("8:00" 08:00); blank marks and slips stay for the card's
// check.
void normalizaMarcas(core::Grid& ST1);
// The exit repair of a percentage or a count typed into an option edit: a
// blank (or the blank mask) gives padrao, number text is kept without its
// blanks and its "%" ("50 %" 50, "50,5" 50,5), anything else stays exactly
// as typed ("5a0%", "-", "5,0,0").
std::string numeroDigitado(std::string_view texto, std::string_view padrao);

// The card's six columns, their titles, one row per weekday text from
// inicio, and "00:00" in every mark.
void layCard(core::Grid& ST1, core::Date inicio, const std::vector<std::string>& semana);
// Column 1 of every day row from the weekday texts again.
void rewriteWeekdays(core::Grid& ST1, const std::vector<std::string>& semana);

// Ctrl+V: line k of texto into row (row + k), its TAB-separated pieces into
// the columns from col on. Only the marks (columns 2 to 5 of day rows) take
// a piece, repaired by horaDigitada ("00:00" for an empty piece); day keys
// and weekdays stay. A piece that is no time ("8h", "25:00") refuses the
// whole paste, named with its mark and day. What fits is pasted; the lines
// below the card's last day and the marks right of its last mark column
// that hold something are counted in the message returned, which the user
// must read ("O bloco colado não coube inteiro no cartão e só o que coube
// foi colado: 2 linhas ficaram de fora, depois do último dia do cartão
// (31/03/2021)."); empty when the whole block went in.
std::string colaBloco(core::Grid& ST1, int col, int row, std::string_view texto);

// The shift patterns of the repeat-period filler.
enum class Escala { E12x36, E4x2, E5x1, E6x1, E5x2, E6x2 };

// The marks E1, S1, E2, S2 written into columns 2 to 5 of the card on the
// working days of the pattern between ini and fim (both included). The
// pattern starts at the card row whose key is Eini as typed, or row 1; a
// cycle counts every row from there, inside the range or not; "12/36"
// alternates on the days of the range, starting with a working day. Other
// days keep their marks. A blank mark is written "00:00" (no mark). An
// empty date throws "Digite a Data do Inicio" (or "do Fim"), a date that is
// no date or a mark that is no time a TypedValueError naming its field, and
// a Data do Fim before the Data do Inicio "A Data do Fim (dd/mm/yyyy) vem
// antes da Data do Inicio (dd/mm/yyyy)".
void repetePeriodo(core::Grid& ST1, Escala e, std::string_view Eini, std::string_view Efim,
                   const std::array<std::string, 4>& marcas);
// "Zerar Cartão": "00:00" in every mark of every day row.
void zeraCartao(core::Grid& ST1);

}  // namespace calc::semanal
