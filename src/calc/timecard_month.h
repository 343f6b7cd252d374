#pragma once
// Month bands and demonstration grids of the time card.
//
// The computed card, its result columns filled, is copied into the printed
// card (Sprint) in month blocks: a block ends on the day before the day of
// the month EPAq (compared as a number, so "1" is "01"; a whole day from 1
// to 28, the days the window offers, anything else refused naming it) and
// on the dismissal day; each block is followed by a "Total do mês" row with
// its sums, a row listing its extra hours per overtime percentage and,
// between blocks, an empty row. The extra hours of an ordinary day are cut
// into the overtime bands of the day's own month (Sphe): up to 2 hours, the third, fourth and
// fifth hour, and the rest; those of a rest day or a holiday go whole to the
// month's "Folga" or "Feriado" percentage. The demonstration grids (SdemoHEd,
// SdemoHEn) hold one row per month of the case with the hours per percentage
// of every block that ends in that month, and their weighted total.
//
// Rounding: every sum and band part is written "0.00" and read back;
// weighted terms are written "#,#00.00" and the totals with core::ft "r". A
// sum column cell longer than five characters is left out of the block sum.
// Failure: a dismissal date that is not a date raises core::ConvertError;
// EPAq and the night-premium percentages are read through their kinds
// (core::TypedValueError naming them); the bands were checked when the day
// table was built. Nothing is written into the caller's grids: the result
// is returned whole.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calc/timecard_daytable.h"
#include "calc/timecard_options.h"
#include "core/grid.h"

namespace calc {

// The hours of the current month block per whole percentage.
class PercentScratch {
public:
    // The cell of the percentage := its hours + horas ("0.00"); a zero
    // addition still creates the cell.
    void adiciona(int perc, std::string_view horas);
    void limpa() { horas_.clear(); }
    // Percentages with hours, ascending.
    const std::map<int, std::string>& itens() const { return horas_; }

private:
    std::map<int, std::string> horas_;
};

// Adds band nux of the extra hours `horas` at the band's percentage.
void HEx(PercentScratch& s, std::string_view horas, const MonthBands& faixas, int nux);
// The band cut of an ordinary day: every band the hours reach.
void calpesc(PercentScratch& s, std::string_view horas, const MonthBands& faixas);
// One day's extra hours by its kind: ordinary days through the bands, rest
// days and holidays whole at "Folga" / "Feriado"; nothing when the month has
// no percentages.
void calperc(PercentScratch& s, std::string_view horas, const CardDay& dia);
// The night twins: the same rules on the night scratch.
inline void HE2x(PercentScratch& s, std::string_view horas, const MonthBands& f, int nux) { HEx(s, horas, f, nux); }
inline void calpesc2(PercentScratch& s, std::string_view horas, const MonthBands& f) { calpesc(s, horas, f); }
inline void calperc2(PercentScratch& s, std::string_view horas, const CardDay& dia) { calperc(s, horas, dia); }

// The percentage of a day's hours s in row icont of a band grid: "Folga"
// column 6, "Feriado" column 7, hours of a band its column 1 to 5; "50" for
// anything else, exactly 2, 3, 4 or 5 hours included.
std::string dvphe(const core::Grid& gridphe, std::string_view s, int icont);

// Appends "Adic. Noturno" (the last column of stspan, same row) and "HE +
// Adic. Noturno" (the former last column × (1 + premium / 100), "r") to
// stenvia. Every percentage of a row stspan holds is read (percentualNoturno)
// before stenvia changes; rows beyond stspan take none.

void AdicionalHEN(core::Grid& stenvia, const core::Grid& stspan);

// "Período aquisitivo": the day of the month each block starts on, 1 to 28.
int diaDoPeriodo(std::string_view EPAq);

struct MonthInputs {
    std::string EPAq;         // "Período aquisitivo": the day each block starts on
    std::string dtademissao;  // the dismissal day, "dd/mm/yyyy"
    // Month keys of the demonstration rows: the month list's column 0 for
    // rows 1 to the salary history's row count − 1.
    std::vector<std::string> meses;
    const core::Grid* Span = nullptr;  // night-premium percentages by month row
};

struct MonthResult {
    core::Grid Sprint;
    core::Grid SdemoHEd;
    core::Grid SdemoHEn;
};

// The month routine of the card's layout. The table must have been built
// from this card.
MonthResult computeCardMonths(const core::Grid& SCPonto, const CardDayTable& dias, const CardOptions& o,
                              const MonthInputs& in);

}  // namespace calc
