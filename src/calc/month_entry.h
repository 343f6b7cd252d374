#pragma once
// Entry grids of the monthly claims: one row per month of the month list
// (column 0 the month "mm/yyyy", row 0 the titles), whose other cells the
// user types (a base, a percentage, a paid value, rides per weekday). When
// the month list changes the grid is laid out again, and what the user
// typed follows its month, never its row: a value typed for 05/2022 is
// found again under 05/2022 whatever months were added or removed before
// it.
//
// Keeping works in two steps around the new layout: a snapshot of the grid
// as it stood (guardaGrade, the window's hidden twin) and the typed values
// kept by month and column name for the life of the calculation
// (core::Digitados), which the restore puts back: the n-th row of a month
// follows the n-th, a column its title or the name the window gives it
// (then a column whose title changed, such as the commissions' column 1
// after a switch of mode, starts empty), never its position.
#include "core/grid.h"

namespace calc {

// The titles of a paid-value grid: one paid value per month.
inline constexpr const char* kEntradaDePagos = "Data#Valor Pago";

// Snapshot: recebe takes vb's rows and `colunas` columns of every row,
// titles and months included (all of vb's columns when colunas <= 0).
void guardaGrade(const core::Grid& vb, core::Grid& recebe, int colunas = 0);

// Lays a grid out on the months of the month list: its rows, and the month
// keys in column 0 of every data row. The other cells stay as they are.
void dispoeMeses(core::Grid& g, const core::Grid& meses);

}  // namespace calc
