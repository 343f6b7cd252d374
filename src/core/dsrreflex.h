#pragma once
// The weekly-rest (DSR) reflex grid, on plain values: a month's variable
// pay, spread over the month's working days, is owed again for each rest
// day of the month. One row per month of the case: the month's span ("Data
// inicial", "Data final"; the first month from the start of the claimed
// period, the last up to dismissal), the value, the working days and the
// rest days of the span, the reflex, the paid value, the total, the
// correction, the result and the three incidence columns ("0,00", filled by
// the finalisation). The variant without a paid value has 11 columns.
//
// Amounts are written with ft ("r" money, "i" the nine-decimal correction)
// and read back by the next column. A month without working days gives a
// reflex of "0". Each month's value row is found in the value grid by its
// month (core/sheetrows.h), so reflection rows merged into a claim's sheet
// never move a value to another month; a month the grid lacks has no value.
// A month the claim excluded as vacation (its value row keyed "Férias")
// shows "Férias" as its value and owes nothing: reflex, total and result
// "0,00", beside the month's own correction. The correction is the month's,
// taken from the value row's key (its date annotation cut). The grid is
// built aside and put in place whole: a date or a cell that does not read
// (ConvertError) leaves it as it was.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/averages.h"
#include "core/date.h"
#include "core/grid.h"

namespace core {

// The working and rest days of spans of the case, counted on the day grid
// (column 0 the day "dd/mm/yyyy", "Sim" in column 4 a rest day) exactly as
// DifDateUtilsd counts them, the grid read once for every span of a sheet
// rather than once per span. The counter keeps what it read: the grid may
// change or go after it is built.
class DiasDoCaso {
public:
    explicit DiasDoCaso(const Grid& dias);
    // For the days dataini to datafin, both included: dsr := the rest days,
    // result := the other days. When datafin is before dataini: 0, dsr
    // unchanged.
    int uteis(const std::string& dataini, const std::string& datafin, int& dsr) const;

private:
    // The days the grid names (each by its first row), in date order, and
    // the running count of rest days: a span is counted with two searches
    // instead of a lookup per day.
    std::vector<std::int32_t> dias_;
    std::vector<int> descansosAntes_;  // [i]: rest days among dias_[0 .. i-1]; one more entry than dias_
};

struct CasoDSR {
    int linhas = 1;        // the salary history's row count
    Date inicio;           // the later of admission and limitation
    std::string demissao;  // the dismissal date as the case window holds it
    // Working days of the days ini to fim ("dd/mm/yyyy", both included),
    // the rest days of the day grid in dsr.
    std::function<int(const std::string& ini, const std::string& fim, int& dsr)> diasUteis;
    // Factor of a month to the case's update date.
    CorrecaoAte correcao;
};

// The 13-column grid; the paid value (column 1 of stpago, read through its
// kind by the caller) written as money text; a negative total "0,00" with
// Chnegativas.
void DSRcalx(const Grid& stenvia, Grid& strecebe, const Grid& stpago, bool Chnegativas, int colvl,
             const CasoDSR& caso);
// The same with the paid value written as money and column 12 of the old
// grid left for the incidence columns.
void DSRcal2(const Grid& stenvia, Grid& strecebe, const Grid& stpago, int colvl, bool Chnegativas,
             const CasoDSR& caso);
// The 11-column variant without a paid value: columns 0 to 9 are cleared,
// the column count is left as the grid has it when it has 11 or more (a
// narrower grid is widened to 11), and only the months whose value row
// holds a month are filled.
void DSRcal(const Grid& stenvia, Grid& strecebe, int colvl, const CasoDSR& caso);

}  // namespace core
