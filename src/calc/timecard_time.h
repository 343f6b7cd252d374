#pragma once
// Time values of the time card and the small routines that turn them into
// centesimal hours.
//
// A clock mark or a duration is a whole number of minutes (Minutes); a cell
// holds it as time text "HH:nn", and "24:00" is 1440, the end of a day.
// Hours that enter money are centesimal hours: the minutes become hundredths
// of an hour rounded half away from zero to a whole number and joined to the
// hours, so 08:05 is 8,08 (not 8,0833) and 59 minutes are 0,98. Every such
// value is written as number text and read back with core::RP before the next
// step uses it: sums, band parts and per-day results are written "0.00"
// (2,50), converted clock times "#,#00.00" (08,50).
//
// Failure: HorToMin and the routines built on it raise core::ConvertError
// with the platform's message when the hours or minutes are not digits; the
// number routines raise what core::RP raises. The card computation checks
// every mark with lerHorario first, so it never meets either.
#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// Lines for the warning window, collected while a computation runs.
using Warnings = std::vector<std::string>;

// A time of day (0 to 1440) or a duration, in whole minutes.
class Minutes {
public:
    constexpr Minutes() = default;
    constexpr explicit Minutes(int n) : n_(n) {}
    constexpr int count() const { return n_; }
    // Time text: hours formatted "00", a colon, minutes "00" (1500 is 25:00).
    std::string text() const;
    constexpr auto operator<=>(const Minutes&) const = default;
    constexpr Minutes operator+(Minutes o) const { return Minutes(n_ + o.n_); }
    constexpr Minutes operator-(Minutes o) const { return Minutes(n_ - o.n_); }

private:
    int n_ = 0;
};

constexpr Minutes kDia{1440};

// A clock mark: exactly "HH:nn", from 00:00 to 24:00. False for anything
// else ("7 :30", "70:30", "24:01", "7:30", "").
bool lerHorario(std::string_view text, Minutes& out);

// Hours (characters 1-2) × 60 + minutes (characters 4-5). Throws
// core::ConvertError when either holds anything but digits.
int HorToMin(std::string_view h);
inline int HorToMinx(std::string_view h) { return HorToMin(h); }
// m div 60 formatted "00", ":", m mod 60 formatted "00".
std::string MinToHor(int m);
inline std::string MinToHorx(int m) { return MinToHor(m); }

// Centesimal hours of a time text: "08:05" 8,08, "08:30" 8,5, "" 0. A text
// without a colon is read as hours alone, so the centesimal "2,50" stays 2,5.
long double dvcsimox(std::string_view hora);
// The same for a count of minutes, without the text round trip.
long double centesimal(Minutes m);
// dvcsimox written "#,#00.00" (08,50).
std::string dvcsimo2(std::string_view hora);
// The centesimal hours weighted by the percentage sperc ("50" or "50%"):
// × sperc / 100 when only the premium is paid (Ccaa), else × (1 + sperc / 100);
// written "#,#00.00".
std::string dvcsimo(std::string_view hora, std::string_view sperc, bool Ccaa);

// Hours written "0.00": no thousands point, decimal comma, zero "0,00".
std::string horas00(long double v);

// The share of the centesimal hours Timesoma that falls in overtime band nux:
// 1 "Até 2hs" up to 2; 2 to 4 the hour above nux; 5 "Mais de 5hs" the rest.
// 4,5 hours give 2, 1, 1, 0,5 and 0. Written "0.00".
std::string SubtraiHoraU(std::string_view Timesoma, int nux);
// Timesoma + TimeAdd, "0.00".
std::string somaCentesimal(std::string_view Timesoma, std::string_view TimeAdd);
// TimeAdd − Timesoma, "0.00".
std::string SubtraiHora(std::string_view Timesoma, std::string_view TimeAdd);
// Night hours reduced to 52'30" hours: horas × 60 / 52,5, "0.00"; "0,00"
// when negative.
std::string HoraReduzida(long double horas);
// horas × (1 + perc / 100), "0.00"; "0,00" when negative.
std::string ComAdicional(long double horas, long double perc);

// The APosicao-th field (from 1) of ALinha cut at ASeparador, any letter
// case; "" when there are fewer fields.
std::string ObterTermo(int APosicao, std::string_view ASeparador, std::string_view ALinha);
inline std::string ObterTermo2(int APosicao, std::string_view ASeparador, std::string_view ALinha)
{
    return ObterTermo(APosicao, ASeparador, ALinha);
}
// The text before the first ":"; "" when there is none.
std::string Primeirahora(std::string_view hora);

}  // namespace calc
