#pragma once
// Time arithmetic of the weekly overtime card: worked and night time of a
// card day, centesimal hours, the day limits, the CLT tolerance against a
// schedule of date ranges, the folga test and the night columns of a row.
//
// The time card's routines (calc/timecard_*.h) do the same work wherever the
// rule is the same, and are called here: the worked time of two pairs
// (24 hours or more count "00:00", a pair that ends before it starts crosses
// midnight), the night minutes of an interval inside a night window, the
// tolerance of five minutes a mark and ten a day, time text and centesimal
// hours. What is the weekly card's own is the data they are given:
//
// - Marks are reordered before counting: a day typed as one pair in the
//   middle or the last columns counts the same as one typed first.
// - The night window of an interval ends at the night's end, or at the
//   extension's end for work that began before the night ended (or after the
//   extension's end, i.e. in the evening); "24:00" is the end of the day.
//   A day that worked the night through is prolonged beyond that as the
//   law prolongs it (calc::noiteProrrogada), when the period says so.
// - The tolerance finds the schedule of a day by the date range of its row
//   (row 1 when no range holds the day), for entries and exits alike; a row
//   whose "1ª Entrada" (or "1ª Saída") is "00:00" schedules no entries (exits).
//
// Rounding: minutes become centesimal hours rounded to two decimals (08:05
// is 8,08) except the day limits, which are exact (07:20 is 7,3333...).
// Results are written "0.00" and read back by the next step. Centesimal
// texts accept ":" as the decimal comma (2:30 reads 2,30); a text without a
// digit is 0.
//
// Failure: marks reach these routines repaired to time text; a scheduled
// mark that is no time throws core::ComputeError naming the day. The rules
// check the schedule first (checaTolerancia).
#include <array>
#include <string>
#include <string_view>
#include <unordered_set>

#include "calc/timecard_time.h"
#include "calc/timecard_tolerance.h"
#include "core/date.h"
#include "core/grid.h"

namespace calc::semanal {

// The four marks of a card day: entry, exit, entry, exit.
using Marcas4 = std::array<Minutes, 4>;

// The night period of the window: "Início", "Término" and "Prorrogar a
// jornada noturna até as".
struct PeriodoNoturno {
    Minutes inicio{22 * 60};
    Minutes fim{5 * 60};
    Minutes prorrogar{7 * 60};
    // The night prolonged for a day that worked it through (Súmula 60 II
    // TST), on top of the extension.
    bool prorrogaJornada = false;
};

// A mark "HH:MM" read as minutes (characters 1-2 and 4-5).
Minutes marca(std::string_view t);

// The marks as counted: one pair typed in the middle columns or in the
// last columns is taken as the second pair, the first left empty.
Marcas4 ordenaMarcas(const Marcas4& t);

// The end of the night for an interval that starts at `entrada`.
Minutes fimDaNoite(const PeriodoNoturno& p, Minutes entrada);
// Night minutes of one interval (HoraNoturnax).
Minutes horaNoturnax(Minutes inicio, Minutes fim, const PeriodoNoturno& p);
std::string HoraNoturnax(std::string_view Inicio, std::string_view Fim, const PeriodoNoturno& p);

// Worked and night minutes of a card day, after the tolerance when previsto
// is given (AdicionaHDia, AdicionaHorax).
Minutes trabalhadas(const Marcas4& marcas, const Schedule* previsto);
Minutes noturnas(const Marcas4& marcas, const PeriodoNoturno& p, const Schedule* previsto);
std::string AdicionaHDia(std::string_view T1, std::string_view T2, std::string_view T3, std::string_view T4,
                         const Schedule* previsto);
std::string AdicionaHorax(std::string_view T1, std::string_view T2, std::string_view T3, std::string_view T4,
                          const PeriodoNoturno& p, const Schedule* previsto);
// The night-premium window asks the night time of a card day by this name.
inline std::string AdicionaHoraxADicNot(std::string_view T1, std::string_view T2, std::string_view T3,
                                        std::string_view T4, const PeriodoNoturno& p, const Schedule* previsto)
{
    return AdicionaHorax(T1, T2, T3, T4, p, previsto);
}
// Worked time of two pairs as they stand (HNd).
std::string HNd(std::string_view Inicio, std::string_view Fim, std::string_view Inicio2, std::string_view Fim2);

// Sum of two time texts; the first may have any number of hour digits
// ("103:15"), an operand without a digit counts "00:00".
std::string AdicionaHora(std::string_view Timesoma, std::string_view TimeAdd);

// ---- Centesimal hours.

// Time text as centesimal text "0.00" (07:20 is 7,33).
std::string dvcsimocent2(std::string_view hora);
// Hours + minutes / 60, exact; an empty part counts 0.
long double dvcsimocent2f(std::string_view hora);
// Centesimal text (":" read as ",") as a number; no digit gives 0.
long double ConvertHoracentf(std::string_view Time);
// The same written "0.00".
std::string ConvertHoracent(std::string_view Time);
std::string AdicionaHoracent(std::string_view Timesoma, std::string_view TimeAdd);
// Timesoma − TimeAdd, "0,00" when not positive.
std::string SubtraiHoracent(std::string_view Timesoma, std::string_view TimeAdd);
// Centesimal hours × the percentage factor (only the premium with Ccaa),
// "00.00"; "0,00" for a text without a digit.
std::string dvcsimocent(std::string_view hora, std::string_view sperc, bool Ccaa);
// One step of a week's normal hours: soma + dia, or, with no weekly rest day
// (Cndom), soma + the weekly hour limit / 7 for every workday; 0 when both
// are 0.
long double AdicionaHoracentf(long double soma, long double dia, bool Cndom, long double limiteSemanal);

// ---- Days.

// The weekday texts of the day limits and folga boxes, in their order.
inline constexpr std::array<const char*, 8> kDias = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom", "Feriado"};
// Index of a weekday text in kDias; -1 for another text.
int indiceDoDia(std::string_view dia);

// The day limit of weekday text `dia` in hours: the weekday's limit, or,
// under "7,33 horas por dia útil", `hora` for every day.
long double dvcsimocent2fx(std::string_view dia, std::string_view hora, const std::array<std::string, 8>& limites,
                           bool R733);

// What makes a day a folga day.
struct Folgas {
    std::array<bool, 8> dias{false, false, false, false, false, false, true, false};  // by kDias
    bool Cdsrtab = false;  // from the case's "Escalas Especiais" column instead
    const std::unordered_set<std::string>* escalas = nullptr;  // day keys marked "Sim" there
};
bool descanso(std::string_view dia, std::string_view data, const Folgas& f);

// The schedule of the tolerance read through its fields before a card is
// computed: each row's "Data Inicial" and "Data Final" (a row without
// either holds no day), its scheduled marks (times of day to "24:00";
// "00:00" or a blank schedules none) and a range that ends before it
// starts, refused with "A data final (dd/mm/yyyy) vem antes da inicial
// (dd/mm/yyyy) na linha n dos horários previstos". Throws
// core::TypedValueError.
void checaTolerancia(const core::Grid& S5minutos);

// The schedule of the tolerance: one row per date range of S5minutos.
class ToleranciaSemanal {
public:
    explicit ToleranciaSemanal(const core::Grid& S5minutos) : grade_(S5minutos) {}
    // The scheduled marks of the day dayKey (date dia).
    Schedule previsto(core::Date dia, std::string_view dayKey) const;

private:
    const core::Grid& grade_;
};

// The night columns of a card row: night hours (reduced with CHReduzida),
// the premium on night overtime, and the two added, each "0.00". dta8 is the
// day limit, cadx the premium rate (0 without it), dta7 the night hours and
// dta6x the day hours as centesimal texts. Night overtime counts the
// reduced night hours and never exceeds them.
struct ColunasNoturnas {
    std::string horas, adicional, total;
};
ColunasNoturnas adicnot(long double dta8, long double cadx, std::string_view dta7, std::string_view dta6x,
                        bool CHReduzida);

}  // namespace calc::semanal
