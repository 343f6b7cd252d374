#pragma once
// The holiday calendar and the day counts of the weekly-rest reflexes, on
// plain values: which holidays are enabled comes in a HolidaySettings (the
// holidays window fills it from its switches), the rest days come from the
// case window's day grid. Dates are "dd/mm/yyyy" text where the windows
// keep them as text; a date that does not read throws ConvertError.
// Also the small hour routines of the time cards: decimal hours weighted by
// a percentage, and sums of "hh:mm" / "hh:mm:ss".
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"
#include "core/grid.h"

namespace core {

struct HolidaySettings {
    // Good Friday, Easter, Corpus Christi and the five carnival days.
    std::array<bool, 8> moveis{};
    // 01/01, 21/04, 01/05, 07/09, 12/10, 02/11, 15/11, 25/12.
    std::array<bool, 8> fixos{};
    // 20/11, a national holiday from 2024 on (Lei 14.759/2023): a date of
    // its own, for a year before it was none.
    bool vinteDeNovembro = false;
    // Other holidays, "dd/mm" in every year; an entry without a digit is
    // no holiday, and those below it still count.
    std::vector<std::string> outros;
};

// The national holidays of federal law, paid rest days (Lei 605/1949 arts.
// 1 and 9; Lei 662/1949, Lei 6.802/1980, Lei 14.759/2023): the eight fixed
// dates and 20/11 from 2024. Carnival, Good Friday and Corpus Christi are
// not national holidays by law, so they stay off.
HolidaySettings feriadosNacionais();

// Easter Sunday of a year (Gregorian calendar).
Date pascoa(int ano);
// Weekday text "Dom" ... "Sáb".
const char* diaDaSemana(Date d);
// The enabled holidays of the year written anoTexto ("yyyy"), as
// "dd/mm/yyyy" texts: what a long count of days asks once per year. Throws
// ConvertError when the year is not one of 1 to 9999.
std::vector<std::string> feriadosDoAno(const HolidaySettings& h, const std::string& anoTexto);
// "Feriado" when data ("dd/mm/yyyy") is an enabled holiday, else dia; a
// text without a digit is no date and gives dia.
std::string feriados(const HolidaySettings& h, const std::string& dia, const std::string& data);
// Weekday text of the day incx days after Data, or "Feriado".
std::string DiadaSemana(const HolidaySettings& h, const std::string& Data, int incx);
// For the days dataini to datafin, both included: dsr := the days marked
// "Sim" in column 4 ("DSR?") of the day grid (column 0 the day), result :=
// the other days. When datafin is before dataini: 0, dsr unchanged.
int DifDateUtilsd(const Grid& dias, const std::string& dataini, const std::string& datafin, int& dsr);
// Mondays to Fridays after dataini up to and including datafin.
int DifDateUtil(const std::string& dataini, const std::string& datafin);

// Hours "hh:mm" as decimal hours (minutes as whole hundredths: 10 minutes
// are 17) weighted by the percentage sperc: the premium alone when
// soAdicional, else hours plus premium; written "#,#00.00".
std::string horasPonderadas(const std::string& hora, const std::string& sperc, bool soAdicional);
// Sums of "hh:mm" (campos 2) and "hh:mm:ss" (campos 3) times; a missing
// field counts 0, hours are not wrapped.
std::string somaHoras(const std::string& a, const std::string& b, int campos);
// The running sum of a column of day hours: Timesoma (any count of hour
// digits) plus TimeAdd, a cell typed through the "00:00" mask whose blanks
// are read as "0" (core::RemoveChar00: "1_:3_" is 10:30); a text without a
// digit counts "00:00". Hours keep at least two digits: 99:30 plus 01:45 is
// 101:15.
std::string AdicionaHora(std::string_view Timesoma, std::string_view TimeAdd);
// What AdicionaHora adds for TimeAdd, in minutes, and a count of minutes
// written as it writes its sum: long columns are summed as whole minutes
// and written once.
long long minutosDoDia(std::string_view TimeAdd);
std::string horasDoDia(long long minutos);

}  // namespace core
