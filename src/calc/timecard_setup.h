#pragma once
// The set-up of a time card on plain grids: the month parameter grids with
// their titles and defaults, the computed card laid out for the card period
// and the punch layout, the scheduled hours of each day, and the copies
// between the computed card and the entry card the user types into.
//
// Nothing is computed or rounded here: cells are texts copied, titles and
// defaults. Keeping what the user typed is the caller's work: it snapshots a
// grid before these routines lay it out and restores it afterwards. The flag
// `primeira` says that this is the grid's first layout in a new calculation:
// then defaults are written over whatever the grid held. Otherwise every
// typed value is left for the restore, and a cell that is still without a
// digit afterwards takes its default.
//
// A mark is written "00:00" only into a cell without a digit, so a day that
// starts at midnight keeps its other marks, and only where the set-up puts
// a day in place: a mark the user left blank stays blank (the blank of the
// time mask, "  :  ") for the card's checks to read, never midnight.
// Failure: none; dates come in as dates.
#include <string>
#include <vector>

#include "calc/timecard_day.h"
#include "calc/timecard_options.h"
#include "core/calendar.h"
#include "core/date.h"
#include "core/grid.h"

namespace calc {

// The nine month parameter grids, in the order the window lays them out.
enum class MonthGrid { Sdm, Span, Sphe, SJDia, SHEpagas, SHENpagas, Sdsrpago, Sdsrpagon, Snexibir };
inline constexpr MonthGrid kMonthGrids[] = {MonthGrid::Sdm,       MonthGrid::Span,      MonthGrid::Sphe,
                                            MonthGrid::SJDia,     MonthGrid::SHEpagas,  MonthGrid::SHENpagas,
                                            MonthGrid::Sdsrpago,  MonthGrid::Sdsrpagon, MonthGrid::Snexibir};

// Row 0 of a month grid, "Data" first.
const std::vector<std::string>& monthGridTitles(MonthGrid g);
// The default of each data column (columns 1 on).
const std::vector<std::string>& monthGridDefaults(MonthGrid g);
void writeMonthGridTitles(core::Grid& g, MonthGrid kind);

// Lays a month grid out on the months (one row per key, its column count,
// the month keys in column 0). First layout: every data cell takes its
// default, except the paid weekly-rest grids and the months to show, which
// keep theirs. Otherwise every data cell is emptied for the restore, which
// gives each month its own values back.
void layMonthGrid(core::Grid& g, MonthGrid kind, const std::vector<std::string>& meses, bool primeira);
// After the restore: the month keys again and a default in every data cell
// without a digit (a month to show: "Sim" in a cell that is blank).
void completeMonthGrid(core::Grid& g, MonthGrid kind, const std::vector<std::string>& meses);

// The computed card's column count and titles for the punch layout, the
// joined columns (Chdhn) and the night-total options (Chredap, Cpnot).
void layCardTitles(core::Grid& SCPonto, const CardOptions& o);
// The titles of the mark columns of the computed card (from column 3).
const std::vector<std::string>& cardMarkTitles(Marcacao layout);
// Whether a card's title row names a mark of some punch layout: a card
// without (nothing tells its columns apart) is kept under the titles of
// the layout chosen now, its marks where they stand.
bool cardHasMarkTitles(const std::vector<std::string>& titulos);
// Weekday text ("Dom" ... "Sáb", or "Feriado") of each day of the card.
std::vector<std::string> cardWeekdays(core::Date inicio, int dias, const core::HolidaySettings& h);
// The day rows of the card, one per weekday text from inicio: day key and
// weekday. The marks and the first result columns take "00:00" where they
// hold no digit in a first layout; otherwise they are emptied for the
// restore.
void cardFirstPass(core::Grid& SCPonto, Marcacao layout, core::Date inicio, const std::vector<std::string>& semana,
                   bool primeira);
// After the restore: day keys and weekdays again, "00:00" in every mark and
// first result cell without a digit.
void cardSecondPass(core::Grid& SCPonto, Marcacao layout, core::Date inicio, const std::vector<std::string>& semana);

// The scheduled hours of each day (column 2): the value of the day's
// weekday (or "Feriado") in the SJDia row of its month. A month without a
// row leaves the day as it is.
void jornadax(core::Grid& SCPonto, const core::Grid& SJDia);

// Mark columns of the entry card (from column 2) for the punch layout; the
// entry card has two more columns, the day key and the weekday.
int entryMarks(Marcacao layout);
// The entry card from the computed card: rows, the day key, the weekday and
// the marks, title row included, copied as they stand.
void preenchecartao(const core::Grid& SCPonto, core::Grid& S2T, Marcacao layout);
// The blank of the time mask, as a blank mark is kept in the computed card.
inline constexpr const char* kMarcaEmBranco = "  :  ";
// The marks typed into the entry card back into the computed card; with two
// or three pairs the time mask fill turns the blanks of a partly typed mark
// into zeros ("7 :30" is 70:30), the RESI card takes them as typed. A mark
// without a digit goes as the blank mask.
void preenchecartao2(const core::Grid& S2T, core::Grid& SCPonto, Marcacao layout, const Progress& progresso = {});

}  // namespace calc
