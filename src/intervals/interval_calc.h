#pragma once
// The input grids of the interval claims, on plain values: the default
// percentages. Their typed hours and amounts are made regular by the one
// reader of hours and amounts (core/typedvalue.h); the rest of their month
// grids and their computation are the hour-rubric engine's
// (calc/hour_rubric.h).
#include <string>
#include <string_view>
#include <vector>

#include "core/grid.h"

namespace calc {

// The default percentages: each empty cell of rows 1 to n of column 0 takes
// its default, the list growing to hold them; rows below stay as they are.
void percentuaisPadrao(core::Grid& Sphe, const std::vector<std::string>& padroes);
}  // namespace calc
