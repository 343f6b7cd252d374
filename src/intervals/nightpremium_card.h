#pragma once
// "Transferir do Cartão de Ponto" of the night premium: the night hours of
// each month measured on the time card the overtime claim uses (the
// printed daily card by its punch layout, or the weekly card), with the
// night the card prolongs, and written into the night hours grid by month
// (calc/night_premium_hours.h). The premium is owed on night hours of
// 52'30" (CLT art. 73 § 1): the clock hours go reduced where the card
// reduces its own ("Usar horas noturnas reduzidas" of the overtime, "Aplicar
// hora reduzida" of the weekly card), unless the window reduces the hours
// typed itself.
#include "core/grid.h"

namespace calvora {

class App;

// With the overtime claim typed per month or by daily totals, or a card
// layout that matches none, nothing happens. A weekly-card day key that
// cannot be a date, or a mark that is no time of day, stops the reading
// with a message naming it, and nothing is written.
void transfereHorasNoturnas(const App& app, core::Grid& Shemn, bool reduzir);

}  // namespace calvora
