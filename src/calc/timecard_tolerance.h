#pragma once
// The CLT tolerance (art. 58, § 1) and the grids it reads.
//
// A mark at most five minutes before or after its scheduled time counts as
// the scheduled time, unless the deviations of the day add up to more than
// ten minutes: then every mark keeps its punch. Deviations are whole minutes
// measured on the clock's circle, so a scheduled 23:58 absorbs a punch at
// 23:59 and one at 00:02. "00:00" means "no mark" on both sides: a pair
// punched 00:00-00:00 is left alone, and a scheduled "00:00" never replaces
// a punch.
//
// The scheduled marks are typed by date ranges (S5minutos) and expanded into
// one row per card day (S5m); the night extension grid (Sprorrogacao) holds
// one row per card day with that day's night start and end.
//
// Failure: scheduledMarks throws core::ComputeError naming the day when a
// scheduled mark is neither blank, "00:00" nor a time from 00:00 to 24:00;
// monta5minutos refuses (core::TypedValueError), before it changes
// anything, a range date that is no date and a range whose final date comes
// before its initial one (which would hold no day and turn the tolerance
// off unseen), naming the row; devprorrogacao throws core::ConvertError for
// a date that cannot be read.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calc/timecard_options.h"
#include "calc/timecard_time.h"
#include "core/grid.h"

namespace calc {

// The marks of one day: entry and exit of up to three pairs, in order.
using Marcas = std::array<Minutes, 6>;

// The scheduled marks of one day; a mark that does not apply is absent.
struct Schedule {
    std::array<std::optional<Minutes>, 6> marcas;
};

// An entry mark after the tolerance; desvio receives its deviation in
// minutes (zero when the mark is unchanged).
Minutes dev5ini(Minutes punch, std::optional<Minutes> previsto, int& desvio);
// The same for an exit mark.
Minutes dev5fim(Minutes punch, std::optional<Minutes> previsto, int& desvio);
// The marks of a day after the tolerance, each pair against its own
// scheduled pair; more than ten minutes in all restores every punch.
Marcas dev5min(const Marcas& marcas, const Schedule& previsto);

// The scheduled marks of a day from S5m: the row whose column 0 is the day
// key, row 1 when there is none. A cell applies when it is not "00:00" and
// not blank (no digit, only the blanks of its mask).
Schedule scheduledMarks(std::string_view dayKey, const core::Grid& S5m);
// The scheduled marks of S5m row `linha`, for the day dayKey.
Schedule scheduledMarksRow(const core::Grid& S5m, int linha, std::string_view dayKey);

// The first day of the card: dtadmissao when it is on or after dtapresc,
// else dtapresc (day texts "dd/mm/yyyy").
std::string inicioCartao(std::string_view dtadmissao, std::string_view dtapresc);

// Lays out the range grid for the punch layout (4, 6 or 8 columns, at least
// two rows, fixed title row) and fills row 1: a date without a digit becomes
// the card start or the dismissal, a mark without a digit "00:00".
void p5minutos(core::Grid& S5minutos, Marcacao layout, std::string_view inicio, std::string_view dtademissao);
// Rebuilds S5m: one row per card day (inicio to fim), the day in columns 0
// and 1, the marks of the last range that covers the day, "00:00" elsewhere.
void monta5minutos(const core::Grid& S5minutos, core::Grid& S5m, std::string_view inicio, std::string_view fim);
// Lays out the night extension grid for the card period: 3 columns, one row
// per day; the times typed stay in their rows, a time without a digit takes
// "22:00" / "05:00".
void devprorrogacao(core::Grid& Sprorrogacao, std::string_view inicio, std::string_view fim);

}  // namespace calc
