#pragma once
// What the hour-rubric engine (calc/hour_rubric.h) reads of the program for
// an overtime claim, whichever window computes it (the overtime window's
// monthly mode, the time card, the daily totals): the months of the case
// and its salary option, the weekly-rest reflex, the reflection boxes of the
// overtime window, the period lists, and the premium bases that are claimed
// and reflect on overtime. Each window adds its own grids and options.
#include "calc/hour_rubric.h"
#include "core/averages.h"

namespace calvora {

class App;

// Where the three premium-base sheets and their weekly-rest reflexes go,
// in the order unhealthy work, dangerous work, commissions.
struct DestinosDePremio {
    core::Grid* folha[3];
    core::Grid* dsr[3];
};

// Fills c with the case, the overtime window's options and the premium
// bases (their hourly title "Salário Hora"); sdm and span: the computing
// window's divisor and night-period grids.
void preparaCalculoHE(const App& app, calc::CalculoHR& c, const core::Grid& sdm, const core::Grid& span,
                      const DestinosDePremio& destinos);

// The factor of a month ("01/mm/yyyy") to the case's update date.
core::CorrecaoAte correcaoHE(const App& app);

// The reflection options and the case of the reflection sheets.
calc::ReflexoHE reflexoHE(const App& app);
calc::CasoReflexoHE casoReflexoHE(const App& app);

}  // namespace calvora
