#pragma once
// The night premium ("Adicional Noturno") on the hour-rubric engine
// (calc/hour_rubric.h): one hours column per month, the night hours typed
// or taken from the time cards; each month's hour value is the salary base
// over the monthly divisor with the month's premium percentage, and the
// premium is owed on every night hour, reflected on the weekly rest, on
// the premium bases and on notice, 13th salaries and vacations.
//
// What the night premium asks of the engine: the 14-column result sheet
// (the month's "Percentual" in column 3, the hour value in column 4, the
// hours in 5, "Valor" in 6); with "Demonstrar apenas Adicional Noturno" the
// hour value is the premium part alone; the difference sheets of the
// 14-column form; the weekly-rest reflex of column 8 (the difference) when
// only the differences are reflected, else of column 6; the reflection
// sheets from column 4 (hour value) and 5 (hours).
//
// Rounding: the typed hours become centesimal hours as the engine weighs
// them (20 minutes are 33 hundredths), at 100 %, times the night reduction
// factor 1,1428571 (the constant with seven decimals, not 60 / 52,5) when
// it is asked for, written "r". The hour value is rounded to the cent
// before it multiplies the hours (1.800,00 / 220 at 20 % is 9,82, and 176
// hours pay 1.728,32).
//
// Failure: a month whose divisor reads zero, checked by the engine before
// anything is written (core::ComputeError "digite o Divisor Mensal de "
// + month + "."); night hours that do not read as hours (see
// horasConvertidas).
#include <string>
#include <string_view>

#include "calc/hour_rubric.h"
#include "core/grid.h"

namespace calc {

// The night reduction factor of the hours typed: a night hour counts
// 52 minutes 30 seconds.
inline constexpr long double kFatorReducaoNoturna = 1.1428571L;

// A typed night-hours cell as it leaves the options page: a blank becomes
// empty (it is not given the hours of another month); anything else stays
// exactly as typed. Hours with a decimal comma are never taken for hours and
// minutes: "12,5" says twelve and a half hours, not 12:50, so it stays for
// the hours' check to refuse until it is typed as time.
std::string horasNoturnasDigitadas(std::string_view texto);

// The converted hours (hEhN): the hours grid Shemn ("Data", "Horas
// Noturnas") with one more column, each month's hours as centesimal hours,
// times kFatorReducaoNoturna with Rsim. Every cell is read as hours
// ("HHH:MM", a blank 0) first: one that is not throws
// core::TypedValueError naming it ("Horas Noturnas de 07/2024").
core::Grid horasConvertidas(const core::Grid& Shemn, bool Rsim);

// The title of the hour value column.
std::string tituloHoraNoturna(bool CDemoApAdnot);

// Sets c up for the night premium: the 14-column form, no day side, the
// night side's hours Stconvrn and the hour title; with CDemoApAdnot the
// hour value is the premium alone. The rest of c (grids, options, case,
// premium bases, weekly rest) is the caller's.
void configuraNoturno(CalculoHR& c, const core::Grid& Stconvrn, bool CDemoApAdnot);

}  // namespace calc
