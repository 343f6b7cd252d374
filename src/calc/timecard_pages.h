#pragma once
// The checks and small layouts of the time-card window's steps, on plain
// grids: the highest overtime percentage, which sizes the percentage scratch
// grids; the bands as the computation will accept them; the marks of the
// entry card as the computed card will hold them; the dates of the ranges of
// scheduled marks.
//
// Nothing is computed in money or hours here. Failure: the checks throw
// core::ComputeError with the message the user reads, before anything
// changes; checaPrevistos repairs the dates of the rows it passes, as the
// user sees them repaired, and stops at the first row left without a date.
#include <string_view>

#include "calc/timecard_options.h"
#include "core/grid.h"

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
// Every mark of every day row of the entry card, after the time mask fill
// the computed card applies, must be a time of day. The message names the
// first that is not, as typed, and its day.
void checaMarcas(const core::Grid& S2T, Marcacao layout);

// The ranges of scheduled marks: the two dates of each row repaired; the
// other cells without a digit "00:00". False (and the rows after it left as
// they are) at the first row whose dates do not repair.
bool checaPrevistos(core::Grid& S5minutos);

}  // namespace calc
