#pragma once
// The input grids of the interval claims, on plain values: how typed hours
// and amounts are made regular, the default percentages, the checks a page
// makes before the next one, and the fill-down of a month grid.
//
// Hours are time text with at least three hour digits, a colon and two
// minute digits ("008:30"). A cell is read at its colon: the digits before
// it are hours, those after it minutes (one digit is tens of minutes, as
// it stands in the two minute places), so "20:" is twenty hours and
// "12:3" twelve hours thirty. A text without a colon is read as hours and
// minutes run together ("830" is 008:30). Amounts are money text: "1500"
// becomes "1.500,00" and an empty cell "0,00".
//
// Failure: the checks return the first row that fails (the window shows the
// message and stays); number text that core::RP cannot read throws
// core::ConvertError there.
#include <string>
#include <string_view>
#include <vector>

#include "core/grid.h"

namespace calc {

// A filled hours cell made "hhh:mm"; an empty one stays empty.
std::string horasNormalizadas(std::string_view texto);
// Money text of what the cell reads ("0,00" for an empty cell).
std::string valorFormatado(std::string_view texto);

// The default percentages: each empty cell of rows 1 to n of column 0 takes
// its default, the list growing to hold them; rows below stay as they are.
void percentuaisPadrao(core::Grid& Sphe, const std::vector<std::string>& padroes);
// The first row from 1 of column col without a digit; 0 when every row has one.
int linhaSemNumero(const core::Grid& g, int col);
// The first row from 1 whose divisor (column 1) reads zero or less, empty
// included; 0 when every month has one.
int linhaSemDivisor(const core::Grid& Sdm);

// "Repetir" of a month grid: from the current row 1 the row is copied into
// row 2 and the filling goes on from there; then, when the repeat row is
// inside the grid, the row above it is copied into it (columns 1 to the
// last), it becomes the current row and the repeat row moves down.
void repeteMes(core::Grid& g, int& repetir);

}  // namespace calc
