#pragma once
// The time card as text for a spreadsheet and back, on plain grids.
//
// Card clipboard text: one line per row of the card, the title row first;
// each cell followed by one TAB, each line ended by CR LF, nothing after the
// last line. Read back, any text is accepted: lines end at CR LF, LF or CR
// (a last line without an end counts), fields are cut at TAB from the left
// (two TABs in a row give an empty field, a TAB at the end of a line none,
// an empty line one empty field).
//
// A paste fills the paste buffer with the text (emptied first, so that no
// row of an earlier, longer paste takes part) and takes each card day's marks
// from the buffer row of the same day key, each repaired to time text
// (core::devhora, "00:00" for a mark without a digit). Every day the text
// lacks and every mark that needed repair or is no time of day is listed;
// the other days are taken, and nothing is undone.
//
// Nothing is rounded. Failure: none; a text of any size only fills the
// buffer's extent.
#include <string>
#include <string_view>
#include <vector>

#include "calc/timecard_options.h"
#include "core/grid.h"

namespace calc {

// The card as clipboard text.
std::string textoDoCartao(const core::Grid& S2T);
// Lines and fields of any text.
std::vector<std::vector<std::string>> camposDoTexto(std::string_view texto);

// The copy of the card (rows and columns of S2T, every cell).
void copiaCartao(const core::Grid& S2T, core::Grid& ST3);

// Pastes texto into the card S2T through the buffer ST2. Returns the lines
// of the warning list: a missing day alone, a repaired mark as its day +
// " coluna " + its column counted from 1. Empty: a clean transfer.
std::vector<std::string> colaCartao(core::Grid& S2T, core::Grid& ST2, std::string_view texto, Marcacao layout);

// The card's days back from the copy ST3, found by their trimmed day keys;
// days the copy lacks keep their marks. False, and nothing changes, when
// there is no copy (its first cell is blank).
bool refazCartao(core::Grid& S2T, const core::Grid& ST3);

}  // namespace calc
