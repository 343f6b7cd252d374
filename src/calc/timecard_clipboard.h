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
// A paste reads every mark it takes before anything changes: a time of day
// "HH:MM" (hours or minutes of one digit completed as the time editor
// completes them, "7:5" is 07:50; the seconds ":00" a spreadsheet adds
// dropped), in the RESI layout's third column the length of the break, up
// to 23:59. A cell without a digit takes "00:00", unless its day cannot do
// without it (the other side of a pair with a mark, the RESI break of a day
// with a mark: calc/timecard_pages.h). Anything else is refused
// (core::TypedValueError naming the mark by the card's column title and its
// day, "'25:70' não é um horário válido: vai de 00:00 a 23:59 (Saída de
// 05/03/2024)") and neither the card nor the buffer changes. Otherwise the
// paste buffer takes the text (emptied first, so that no row of an earlier,
// longer paste takes part) up to its extent, and each card day its marks
// from the first line of the text with the same day key, wherever it stands
// in the text. Every day the text lacks and every mark written other than
// pasted ("7:5", "08:00:00", a blank) is listed, and so are, counted, the
// lines of a day the paste left out (a day the card lacks, a day given
// again); the other days are taken.
//
// Nothing is rounded. Failure: only the refusal above; a text of any size
// only fills the buffer's extent.
#include <string>
#include <string_view>
#include <vector>

#include "calc/timecard_options.h"
#include "core/grid.h"
#include "core/typedvalue.h"

namespace calc {

// The refusal of a paste with message as its text, each control character
// of it (pasted text is quoted there: a NUL would end the message before its
// day) shown as "?".
core::TypedValueError recusaDeColagem(std::string_view mensagem);

// "1 linha ficou", "3 linhas ficaram": a count with its words.
std::string contagem(int n, std::string_view um, std::string_view varios);

// The card as clipboard text.
std::string textoDoCartao(const core::Grid& S2T);
// Lines and fields of any text.
std::vector<std::vector<std::string>> camposDoTexto(std::string_view texto);

// The copy of the card (rows and columns of S2T, every cell).
void copiaCartao(const core::Grid& S2T, core::Grid& ST3);

// Pastes texto into the card S2T through the buffer ST2. Returns the lines
// of the warning list: a missing day alone, a repaired mark as its day +
// " coluna " + its column counted from 1, then the lines left out, counted
// ("3 linhas do texto colado ficaram de fora: seus dias (01/04/2024 a
// 03/04/2024) não estão no cartão"). Empty: a clean transfer.
std::vector<std::string> colaCartao(core::Grid& S2T, core::Grid& ST2, std::string_view texto, Marcacao layout);

// The card's days back from the copy ST3, found by their trimmed day keys;
// days the copy lacks keep their marks. A mark comes back under its title:
// a copy taken under another punch layout gives each mark column the copy's
// column of the same title, and a mark column the copy lacks keeps what the
// card holds (a column without a title goes by position). False, and
// nothing changes, when there is no copy (its first cell is blank).
bool refazCartao(core::Grid& S2T, const core::Grid& ST3);

}  // namespace calc
