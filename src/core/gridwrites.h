#pragma once
// What a command that must be a function of its inputs wrote to a grid, so
// that its next run starts from the grid as the windows built it, never
// from what the last run posted there (the finalisation: its incidence
// cells, the reflections merged into a claim's months, the totals rows,
// the interest columns).
//
// The rules, in one place:
// - A command records, for each grid it changed, the grid as it found it
//   and as it left it.
// - Before its next run, a grid still as the command left it is the grid
//   it found, whole: every cell, hidden ones included.
// - A grid changed since (a window rebuilt it from what the user typed)
//   keeps that change; only what the command added is taken off it: the
//   rows whose key it added and the columns whose title it added, found by
//   key and by title, never by position or count. A key or a title that
//   repeats is told apart by its order: the command added the rows of a
//   key beyond the number of rows of that key it found, and those are the
//   rows taken off, the last ones of that key. Row 0 (the titles) and
//   column 0 (the keys) are never taken off.
#include "core/grid.h"

namespace core {

struct GradeEscrita {
    Grid antes;   // as the command found it
    Grid depois;  // as it left it
};

// The grid g brought back to before the command (the rules above).
void desfazerEscrita(Grid& g, const GradeEscrita& escrita);

}  // namespace core
