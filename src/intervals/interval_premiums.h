#pragma once
// The premium bases (commissions, unhealthy work, dangerous work) that pay
// the hours of an interval claim or of the night premium again: each one
// counts when its item is claimed in the case window and the claim
// window's own box asks for it; its sheet and paid grids are the window's,
// its weekly-rest grid lies on Ftemp under the window's suffix.
#include <string>
#include <vector>

#include "calc/hour_rubric.h"

namespace calvora {

class App;

// Whether item (its index) is ticked in the case window's claimed items.
bool itemReclamado(const App& app, int item);

// The bases for window janela, in the order commissions, unhealthy work,
// dangerous work; their sheets built on the last column of the hours the
// engine hands them (the night hours when noturno).
std::vector<calc::PremioBaseHR> premiosDaJanela(const App& app, const std::string& janela,
                                                const std::string& sufixo, const core::Grid& Sdm, bool noturno);

}  // namespace calvora
