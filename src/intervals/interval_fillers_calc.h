#pragma once
// The fillers of the interval claims' hours grids, on plain grids.
//
// From a time card: the day list (first entry and last exit of each day),
// the end of the minimum rest after each day's last exit and the part of
// that rest that the next day's first entry cut short (the interjornada),
// and the interjornada summed into the month rows of an hours grid.
// From daily hours: a daily time times the working days of each month.
//
// The rest is measured on the days themselves: a day's exit before its
// first entry, or "24:00", lies on the next day, and the next entry lies
// on its own day (by the day keys), so a morning shift's exit at 12:00 and
// the next day's entry at 08:00 leave no interjornada. Times are whole
// minutes (core/calendar.h, core/hourtext.h); every day goes to the row of
// its own month.
// Nothing here fails: texts without a digit count as 00:00.
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/grid.h"
#include "core/typedvalue.h"

namespace calvora {

// The punch layouts a day list can be read from: the entry card by its
// layout (three pairs; entry, exit and break; two pairs) or the weekly card
// (two pairs).
enum class FonteDoCartao { RA3, RESI, REIFS, Semanal };

// The day list ST1 ("Data", "Dia", "Entrada", "Saída"), one row per row of
// the card fonte (column 0 the day key, 1 the weekday, the marks from
// column 2). Pairs of "00:00" are no work and emptied, in the layout's
// order; a lone "00:00" left is midnight at the end of the day, "24:00".
// With lerCartao false (the card is not the one in use) the rows stay empty
// and read "00:00".
void preencheDias(core::Grid& ST1, const core::Grid& fonte, FonteDoCartao f, bool lerCartao);

// The rest period, the daily hours: hours up to 24:00.
core::TypedField campoPeriodo();
core::TypedField campoDiario(const std::string& nome);
// A day list's marks (columns 2 "Entrada", 3 "Saída"): times of day up to
// 24:00 that must be typed.
core::TypedField campoMarca();
// The rest period as its edit leaves it: hours written "HH:MM" ("1100" and
// "11:0" are 11:00), a blank or zero the default "11:00", a text that is no
// such hours left as typed for the check to refuse.
std::string periodoDigitado(std::string_view texto);

// "Calcular": columns 4 "Final do Período" (the time of day the rest of
// periodo after the last day worked before ends) and 5 "Interjornada". The
// first day and a day off: "00:00" interjornada, no end. After days off,
// each rest day among them (a day key in repousos: the weekly rest, a
// holiday) adds its 24 hours to the rest owed: 24 + 11 = 35 hours after a
// weekly rest (Súmula 110 TST; CLT arts. 66 and 67), so a Saturday's exit
// at 23:00 owes rest up to Monday 10:00 and a Monday entry at 08:00 cuts
// 02:00 of it. Days off that are no rest days add nothing: the rest after
// them is the period's.
void calculaInterjornada(core::Grid& ST1, const std::string& periodo,
                         const std::unordered_set<std::string>& repousos = {});

// "Enviar": column col of the hours grid Shemd emptied below its title,
// then each day's interjornada added into the row of its month.
void enviaInterjornada(core::Grid& Shemd, int col, const core::Grid& ST1);

// "Preencher" of one hours grid tabx: for each month row, the working days
// of the month in the day grid Sdsr (column 0 the day key, column colx "Sim"
// for a rest day) times the daily times m50 and m100 into columns 1 and 2
// ("000:00"); a blank or zero time, or a month without working days,
// leaves the cell.
void preencheDiasUteis(core::Grid& tabx, const core::Grid& Sdsr, int colx, const std::string& m50,
                       const std::string& m100);

}  // namespace calvora
