#pragma once
// "Transferir do Cartão de Ponto" of the night premium: the night hours of
// each month measured on the time card the overtime claim uses (the
// printed daily card by its punch layout, or the weekly card) and written
// into the night hours grid by month (calc/night_premium_hours.h).
#include "core/grid.h"

namespace calvora {

class App;

// With the overtime claim typed per month or by daily totals, or a card
// layout that matches none, nothing happens. A weekly-card day key that
// cannot be a date, or a mark that is no time of day, stops the reading
// with a message naming it, and nothing is written.
void transfereHorasNoturnas(const App& app, core::Grid& Shemn);

}  // namespace calvora
