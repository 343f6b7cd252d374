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
// Nothing is computed or rounded. Failure: a date that does not read throws
// core::ConvertError, and the filler checks its two dates first, with a
// core::ComputeError naming the field; no cell changes then.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"
#include "core/grid.h"

namespace calc::semanal {

// The card's six columns, their titles, one row per weekday text from
// inicio, and "00:00" in every mark.
void layCard(core::Grid& ST1, core::Date inicio, const std::vector<std::string>& semana);
// Column 1 of every day row from the weekday texts again.
void rewriteWeekdays(core::Grid& ST1, const std::vector<std::string>& semana);

// Ctrl+V: line k of texto into row (row + k), its TAB-separated pieces into
// the columns from col on. Only the marks (columns 2 to 5 of day rows) take
// a piece, repaired to time text ("00:00" when it gives none); day keys and
// weekdays stay.
void colaBloco(core::Grid& ST1, int col, int row, std::string_view texto);

// "Repetir" of a grid: columns de to ate of the row above copied into the
// current row, and the cursor one row down (not past the last row). On row 1
// nothing is copied; the cursor moves on only when moverNaPrimeira.
void repeteDoAnterior(core::Grid& g, int de, int ate, bool moverNaPrimeira);

// The shift patterns of the repeat-period filler.
enum class Escala { E12x36, E4x2, E5x1, E6x1, E5x2, E6x2 };

// The marks E1, S1, E2, S2 written into columns 2 to 5 of the card on the
// working days of the pattern between ini and fim (both included). The
// pattern starts at the card row whose key is Eini as typed, or row 1; a
// cycle counts every row from there, inside the range or not; "12/36"
// alternates on the days of the range, starting with a working day. Other
// days keep their marks.
void repetePeriodo(core::Grid& ST1, Escala e, std::string_view Eini, std::string_view Efim,
                   const std::array<std::string, 4>& marcas);
// "Zerar Cartão": "00:00" in every mark of every day row.
void zeraCartao(core::Grid& ST1);

}  // namespace calc::semanal
