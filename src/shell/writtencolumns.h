#pragma once
// The columns of a sheet the program writes, for a sheet whose "Gravar
// modificações" box keeps it as the user left it. While the box is not
// ticked every pass computes the sheet again, so a value typed into a
// column it computes would be taken, shown and then dropped: such a column
// is no cell the user types into. While the box is ticked the pass leaves
// the sheet alone, and what the user types into those columns stands; the
// columns a later step recomputes from them (a difference, a correction,
// a result) stay written whatever the box says.
//
// The declaration follows the box as it shows: made at once, and again
// whenever the box changes, by a click or by a calculation file read
// (reading sets the box, which runs its click as a click by code does).
//
// One calculation, one result: unticking the box gives the sheet back to
// the program at once. The sheet is computed again there and then (the
// window's own pass over it, `refaz`), before its page is left and before
// any later step reads it, and what was typed in the columns the box kept
// is forgotten for good (TFtd::esqueceEscritas): ticking the box again
// keeps the sheet as it then shows. Otherwise a value typed and unticked
// would count in this session until the next pass, and not after the
// calculation was read again. A pass the box's window refuses (a value it
// cannot read) leaves the box ticked, as a refused choice stays as it was.
#include <functional>
#include <string>
#include <vector>

#include "forms/controls.h"

namespace calvora {

// `sempre`: the columns written whatever the box says; `semGravar`: the
// columns written only while the box is not ticked. Titles, as
// forms::StringGrid::setWrittenColumns takes them. `refaz`: the window's
// pass that computes the sheet (the one its page flow runs before showing
// it), run when the box is unticked in a window shown.
void escritasPelaCaixa(forms::StringGrid& folha, forms::CheckBox& gravar, std::vector<std::string> sempre,
                       std::vector<std::string> semGravar, std::function<void()> refaz);

}  // namespace calvora
