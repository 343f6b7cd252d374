#pragma once
// The night hours of each month taken from the time cards, for the night
// premium's hours grid: the printed card of the daily time card (its month
// blocks, each closed by a "Total do mês" row) or the weekly card (one row
// per day). The night time of a day is measured by the card's own routines,
// passed in (so the card's night period, tolerance and prolongation apply).
//
// Rounding, kept as the cards count it: each day's night time ("HH:nn",
// the pairs added on a 24-hour clock) becomes centesimal hours rounded to
// the hundredth; reduced to night hours (× 60 / 52,5, CLT art. 73 § 1),
// each day's are written to the hundredth again, as the card's night total
// is; a month's sum is written "##00.00" with three hour digits and turned
// back into whole minutes rounding down (20 days of 1:20 are 26,60 hours
// and 026:36, not 026:40; four nights of 7:00 reduced are 32,00 and
// 032:00).
//
// Placement: each month total goes to the row of its own month ("mm/yyyy")
// in the hours grid, whatever the first month of the card. A block of the
// printed card belongs to the month of its last day, as in the card's own
// demonstration grids; a weekly-card day to its own month. A month of the
// card without night work gets "000:00"; months the card does not hold
// keep their cell.
//
// Failure: the routines' own (core::ComputeError, core::ConvertError); a
// weekly-card day key shorter than 10 characters stops the reading, the
// months closed before it kept (ResultadoSemanal::erro and linha), which
// the window then refuses whole; a weekly-card mark that is no time of day
// throws core::TypedValueError naming it ("Entrada de 01/07/2024") before
// the card is touched.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/grid.h"

namespace calc {

// Centesimal text "026,60" (three hour digits, a comma, the hundredths) as
// whole minutes: hours × 60 + hundredths × 60 / 100 rounded down, in
// integers (hundredths 33 give 19 minutes, 60 give 36).
int HorcentToMin(std::string_view t);
// m minutes as "000:00": three hour digits, a colon, two minute digits.
std::string MinToHor3(int m);
// The hours cell of a month's sum of centesimal hours ("026:36"; "000:00"
// for none).
std::string horasNoturnasDoMes(long double centesimais);

struct MesNoturno {
    std::string mes;    // "mm/yyyy"
    std::string horas;  // "000:00"
};

// The night time ("HH:nn") of one pair of marks of a day.
using NoiteDoPar =
    std::function<std::string(const std::string& inicio, const std::string& fim, const std::string& data)>;
// The night time ("HH:nn") of a day: its marks (entry, exit, ...) and key.
using NoiteDoDiaDoCartao = std::function<std::string(const std::vector<std::string>& marcas, const std::string& data)>;
// The night months of the printed card Sprint: a day row (column 0 a day
// key) adds the night time of its marks, in columns 3-4, 5-6, 7-8 (pares
// pairs of them), as hours reduced to night hours with reduzir; a "Total
// do mês" row in column 1 closes the block. A card without "Total do mês"
// rows gives nothing.
std::vector<MesNoturno> noturnasDosDiasDoCartao(const core::Grid& Sprint, int pares, const NoiteDoDiaDoCartao& noite,
                                                bool reduzir);
// The same with the night time of each pair, added on a 24-hour clock,
// in clock hours.
std::vector<MesNoturno> noturnasDoCartao(const core::Grid& Sprint, int pares, const NoiteDoPar& noite);

// The night time ("HH:nn") of a weekly-card day: its four marks and day key.
using NoiteDoDia = std::function<std::string(const std::string& t1, const std::string& t2, const std::string& t3,
                                             const std::string& t4, const std::string& data)>;
struct ResultadoSemanal {
    std::vector<MesNoturno> meses;
    std::string erro;  // the text of a day key that stopped the reading; empty when none
    int linha = 0;     // its row
};
// The night months of the weekly card ST1 (column 0 the day key, columns
// 2 to 5 entry, exit, entry, exit). A mark shorter than 5 characters is
// repaired in the card first ("00:00" when blank: a pair of blanks is no
// work; "2200" becomes "22:00", "8:5" 08:50). Every mark of the days read
// is checked first, as a time of day up to 24:00: a repair that would move
// it ("2560"), letters, and a pair with only one of its marks blank are
// refused. With reduzir each day's hours are reduced to night hours.
ResultadoSemanal noturnasDaSemana(core::Grid& ST1, const NoiteDoDia& noite, bool reduzir = false);

// Writes each month's hours into column 1 of the row of its month in the
// hours grid Shemn; months without a row are left out.
void lancaHorasNoturnas(core::Grid& Shemn, const std::vector<MesNoturno>& meses);

}  // namespace calc
