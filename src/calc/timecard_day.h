#pragma once
// The per-day computation of the time card: for every day row of the
// computed card, the day hours ("Total Diurno", TD), the night total (TN),
// the extra day hours ("Extra Diurno", ED) and the extra night hours ("Extra
// Noturno", EN), and in the joined layouts the night overtime with its
// premium and the sum of both extras. One engine serves the three punch
// layouts with and without the joined columns; their differences are the
// data of cardLayout.
//
// Rounding: worked (W) and night (N) minutes become centesimal hours each on
// its own (08:05 is 8,08); every result is written "0.00" and read back
// before the next step uses it. Night hours reduced to 52'30" hours are
// × 60 / 52,5 and the night premium is × (1 + p / 100), each written before
// the other is applied. A blank mark cell ("" or the blank mask "  :  ")
// holds no mark: a pair blank on both sides counts nothing, and a day whose
// marks are all blank is a day off. Every day, the last one included, is
// computed the same way.
//
// Failure: before anything is written, every day is checked: a mark that is
// not blank and not a time from 00:00 to 24:00 stops the computation with
// core::TypedValueError "O horário do cartão de ponto: " + mark + " lançado
// no dia: " + day + " não é válido"; a blank beside a mark of its pair (or
// the RESI break of a day with a mark) is refused naming the mark and the
// day, never read as midnight (calc/timecard_pages.h); scheduled hours
// that are no hours of a day up to 24:00 are refused naming the day. Either
// way the card is left as it was.
#include <functional>

#include "calc/timecard_daytable.h"
#include "calc/timecard_options.h"
#include "core/grid.h"

namespace calc {

// Told the row being computed and the last row.
using Progress = std::function<void(int posicao, int maximo)>;

// Throws for the first day (row by row) with a mark that is not blank and
// not a time from 00:00 to 24:00, a blank its day cannot do without, or
// scheduled hours above 24:00 or that are no hours.
void checkCardMarks(const core::Grid& SCPonto, Marcacao layout);

// Card normalisation: every cell from column 2 on without a digit becomes
// "00:00", then every such cell passes the time mask fill.
void dvcerto(core::Grid& SCPonto);

// Fills the result columns of every day row of SCPonto. The table must have
// been built from this card.
void computeCardDays(core::Grid& SCPonto, const CardDayTable& dias, const CardOptions& o,
                     const Progress& progresso = {});

}  // namespace calc
