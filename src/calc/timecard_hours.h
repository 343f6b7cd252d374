#pragma once
// Worked and night hours of one card day, in minutes and as time text.
//
// Worked time: each entry/exit pair gives exit − entry, one day more when the
// exit is before the entry (the pair crosses midnight); the pairs are added,
// and a day of 24 hours or more counts "00:00". A mark "24:xx" counts as
// "00:xx". All marks "00:00" is a day without work.
//
// Night part of a pair: the minutes the pair shares with the night window of
// its day (N1 to N2, crossing midnight when N2 is before N1, as 22:00 to
// 05:00; empty when N1 equals N2, as for a month without a night row). Here a
// mark "24:00" is the end of the day. The night routines pass their one pair
// through the tolerance as the day's only pair: it is compared with the
// first scheduled pair and its ten minutes count that pair alone.
//
// Nothing is rounded here: results are whole minutes or time text. Failure:
// the text routines raise core::ConvertError (HorToMin) for marks that are not
// time text; janelaNoturna throws core::ComputeError naming the month or day
// of a night time that is not a time from 00:00 to 24:00. A negative result
// after a break is not an error: it adds a warning line and gives "00:00".
#include <span>
#include <string>
#include <string_view>

#include "calc/timecard_time.h"
#include "calc/timecard_tolerance.h"
#include "core/grid.h"

namespace calc {

// Night start and end of a day, in minutes from midnight.
struct NightWindow {
    Minutes inicio;  // N1
    Minutes fim;     // N2
};

// The night window of a day: the first Span row (from row 1) whose month key
// is the day key's "mm/yyyy", or, when Sprorrogacao is given and holds the day
// key in column 0, that day's row; 00:00-00:00 when the month has no Span row.
NightWindow janelaNoturna(std::string_view dayKey, const core::Grid& Span, const core::Grid* Sprorrogacao);
// The window of Span row `linha` (columns 1 and 2; the message names the
// month) and of Sprorrogacao row `linha` (columns 1 and 2; it names the day).
NightWindow janelaDoMes(const core::Grid& Span, int linha);
NightWindow janelaDoDia(const core::Grid& Sprorrogacao, int linha);

// Minutes of the pair entrada-saida inside the night window.
Minutes horaNoturna(Minutes entrada, Minutes saida, NightWindow noite);
// The same after the tolerance of the pair alone (previsto null: no tolerance).
Minutes horaNoturnaPar(Minutes entrada, Minutes saida, NightWindow noite, const Schedule* previsto);
// Worked minutes of `pares` pairs of marks (entry, exit, ...), after the
// tolerance of the whole day when previsto is given.
Minutes horasTrabalhadas(const Marcas& marcas, int pares, const Schedule* previsto);

// The night prolonged (Súmula 60 II TST; CLT art. 73 § 5): a shift that
// worked the night period through and went on past its end owes the night
// premium, and counts the reduced night hour, on the hours it went on. The
// pairs of a day's shift, in their order, lie one after the other on one
// line of time (a pair that ends before it starts crosses midnight; a pair
// whose marks are equal is no work). For each night period the shift
// touches, the shift is prolonged when it works at the period's end and
// after it, and either worked from the period's start (breaks inside
// allowed) or worked inside it for more than half of it (a shift begun
// after 22:00 that covers most of the night, as the TST reads the Súmula,
// 23:00-07:00); a shift begun in the small hours (03:00-06:00,
// 04:00-12:00) is not. The prolonged minutes run from the period's end up
// to the next period's start; of each pair, only those after the end its
// own count already took as night (fimContado, a time of day: the
// window's end, or a later end the card extends it to).
struct ParDaJornada {
    Minutes entrada;
    Minutes saida;
    Minutes fimContado;
};
Minutes noiteProrrogada(std::span<const ParDaJornada> pares, NightWindow noite);

// The night minutes of a day of `pares` pairs: each pair's night part
// (horaNoturnaPar, the tolerance of the pair alone), and with prorrogar the
// night the law prolongs (noiteProrrogada) on the same marks.
Minutes noturnasDoDia(const Marcas& marcas, int pares, NightWindow noite, const Schedule* previsto, bool prorrogar);

// The routines with the card's text contracts. previsto is the day's
// scheduled marks when the tolerance is on, else null; data is the day key.
// Worked time of a RESI day: the pair less the break; a negative result adds
// a warning line and gives "00:00".
std::string HNd2(std::string_view Inicio, std::string_view Fim, std::string_view Descanso, std::string_view data,
                 const Schedule* previsto, Warnings* avisos);
// Worked time of two pairs (REIFS) and of three pairs (RA3).
std::string HNd(std::string_view Inicio, std::string_view Fim, std::string_view Inicio2, std::string_view Fim2,
                const Schedule* previsto);
std::string HNd3(std::string_view Inicio, std::string_view Fim, std::string_view Inicio2, std::string_view Fim2,
                 std::string_view Inicio3, std::string_view Fim3, const Schedule* previsto);
// Night part of one pair less the break Descanco; a negative result adds a
// warning line and gives "00:00".
std::string HoraNoturnax(std::string_view Inicio, std::string_view Fim, std::string_view Descanco,
                         std::string_view Data, NightWindow noite, const Schedule* previsto, Warnings* avisos);
// Night part of one pair.
std::string HoraNoturnax2(std::string_view Inicio, std::string_view Fim, NightWindow noite, const Schedule* previsto);
// Length of the pair, one day more when Fim is before Inicio.
std::string HoraNoturna(std::string_view Inicio, std::string_view Fim);

// The warning line of a negative day or night time.
std::string avisoNegativo(std::string_view data, Minutes inicio, Minutes fim);

}  // namespace calc
