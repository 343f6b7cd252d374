#pragma once
// The checks and small layouts of the time-card window's steps, on plain
// grids: the highest overtime percentage, which sizes the percentage scratch
// grids; the bands as the computation will accept them; the marks of the
// entry card as the computed card will hold them; the dates of the ranges of
// scheduled marks.
//
// The marks of a day. A mark cell is blank when it holds no digit, only
// blanks and the separator of its mask ("", "  :  ", what the time editor
// leaves when it is cleared); it holds a mark when it is not blank and not
// "00:00". A day whose marks are all blank is a day off, as one of "00:00".
// A pair with a mark on one side and a blank on the other is refused: the
// blank is no midnight, and the program cannot tell the hour that was meant.
// A pair blank on both sides is no pair. In the RESI layout the break of a
// day with a mark is refused blank too.
//
// Nothing is computed in money or hours here. Failure: the checks throw
// core::ComputeError (core::TypedValueError for a value refused by its kind)
// with the message the user reads, before anything changes; checaPrevistos
// repairs the dates of the rows it passes, as the user sees them repaired,
// and stops at the first row left without a date.
#include <string>
#include <string_view>
#include <vector>

#include "calc/timecard_options.h"
#include "core/grid.h"
#include "core/typedvalue.h"

namespace calc {

// The highest whole percentage of the bands (Sphe columns 1 to 7 of every
// month row whose cell holds a digit, the fraction cut off); at least 100.
int maiorPercentual(const core::Grid& Sphe);
// Every month row's bands must be whole percentages from 1 to emax, as the
// month computation reads them.
void checaFaixas(const core::Grid& Sphe, int emax);
// A percentage scratch grid: n columns, "1" to n in row 0.
void percentuais(core::Grid& g, int n);

// A time of day, exactly "HH:nn" from 00:00 to 23:59.
bool horaDoDia(std::string_view t);

// What mark k (from 0) of a layout holds: a time of day, or in the RESI
// layout's third column the length of the break, up to 23:59. Unnamed: a
// grid column is named by its title.
core::TypedField campoDaMarca(Marcacao layout, int k);
// Whether a mark cell holds no mark (see above), and whether it holds one.
bool marcaEmBranco(std::string_view t);
bool temMarca(std::string_view t);
// The marks of one day, in the layout's order: the index of the first blank
// the day cannot do without (the other side of a pair with a mark, or the
// RESI break of a day with a mark); -1 when there is none.
int marcaQueFalta(const std::vector<std::string_view>& marcas, Marcacao layout);
// The day of row r of a card whose marks start at column `primeira` (2 in
// the entry card, 3 in the computed card): a blank mark the day cannot do
// without is refused, "digite o horário (Saída de 05/03/2024)." naming the
// mark by its title and the day.
void checaDia(const core::Grid& card, int r, int primeira, Marcacao layout);

// Every mark of every day row of the entry card, after the time mask fill
// the computed card applies (blanks of the mask are zeros, a letter is
// none), must be a time of day or blank; the message names the first that
// is not, as typed, and its day. Then the blanks of each day as above.
void checaMarcas(const core::Grid& S2T, Marcacao layout);

// The ranges of scheduled marks: the two dates of each row repaired; the
// other cells without a digit "00:00". False (and the rows after it left as
// they are) at the first row whose dates do not repair.
bool checaPrevistos(core::Grid& S5minutos);

}  // namespace calc
