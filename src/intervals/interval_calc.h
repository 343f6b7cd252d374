#pragma once
// The input grids of the interval claims, on plain values: how typed hours
// and amounts are made regular, and the default percentages. The rest of
// their month grids and their computation are the hour-rubric engine's
// (calc/hour_rubric.h).
//
// Hours are time text with at least three hour digits, a colon and two
// minute digits ("008:30"). A cell is read at its colon: the digits before
// it are hours, those after it minutes (one digit is tens of minutes, as
// it stands in the two minute places), so "20:" is twenty hours and
// "12:3" twelve hours thirty. A text without a colon is read as hours and
// minutes run together ("830" is 008:30). Amounts are money text: "1500"
// becomes "1.500,00" and an empty cell "0,00".
//
// Failure: number text that core::RP cannot read throws core::ConvertError.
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
}  // namespace calc
