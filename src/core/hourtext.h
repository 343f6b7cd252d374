#pragma once
// Hour texts on whole minutes, beside the running sum of day hours
// (core/calendar.h: AdicionaHora, minutosDoDia, horasDoDia): the
// difference of two times and a count of minutes written with a given
// number of hour digits, for the hours grids that show three ("033:00").
#include <string>
#include <string_view>

namespace core {

// m minutes (0 or more) as time text, the hours with at least digitos digits.
std::string horaDosMinutos(long long m, int digitos);
// Timesoma − TimeAdd, both read as minutosDoDia reads a time; "00:00" when
// that is zero or less.
std::string SubtraiHora(std::string_view Timesoma, std::string_view TimeAdd);

}  // namespace core
