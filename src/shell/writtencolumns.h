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
#include <string>
#include <vector>

#include "forms/controls.h"

namespace calvora {

// `sempre`: the columns written whatever the box says; `semGravar`: the
// columns written only while the box is not ticked. Titles, as
// forms::StringGrid::setWrittenColumns takes them.
void escritasPelaCaixa(forms::StringGrid& folha, forms::CheckBox& gravar, std::vector<std::string> sempre,
                       std::vector<std::string> semGravar);

}  // namespace calvora
