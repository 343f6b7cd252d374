#pragma once
// Hour texts of any length ("02:30", "126:15", "033:00"): the sums and
// differences of time texts that the fillers of the hours grids write,
// worked out on whole minutes so that no rounding creeps in.
//
// Reading: the blanks of a masked time become zeros ("1 :3 " is 10:30); the
// hours are every digit before the colon, the minutes the digits after it;
// a text without a digit is 00:00. Writing: the hours with at least the
// digits asked for (two by default), a colon, the minutes with two.
#include <string>
#include <string_view>

namespace core {

// The minutes of a time text.
int minutosDaHora(std::string_view hora);
// m minutes (0 or more) as a time text, the hours with at least digitos digits.
std::string horaDosMinutos(int m, int digitos = 2);

// Timesoma + TimeAdd.
std::string AdicionaHora(std::string_view Timesoma, std::string_view TimeAdd);
// Timesoma − TimeAdd; "00:00" when that is zero or less.
std::string SubtraiHora(std::string_view Timesoma, std::string_view TimeAdd);

}  // namespace core
