/*
 * Converts between clock texts, minute counts and centesimal hours for the time card. MinToHor
 * turns a minute count into "hh:mm", and dvcsimox turns such a text into centesimal hours through
 * core::horasCentesimais. centesimal caches the values for 0 to 2880 minutes in a table filled on
 * first use through that same text route. The other helpers read and write hour amounts as decimal
 * texts with core::RP and core::formatFloat. They split hours into overtime bands and apply the
 * reduced night hour or a percentage.
 */
#include "calc/timecard_time.h"

#include <array>
#include <cstdlib>

#include "core/numtext.h"
#include "core/text.h"

namespace calc {

namespace {

bool digito(char c) { return c >= '0' && c <= '9'; }

// An integer written with the pattern "00".
std::string doisDigitos(int v)
{
    const int a = std::abs(v);
    // Two digits at least, with the sign in front: -5 gives "-05" and 123 gives "123".
    std::string s = a < 10 ? "0" + std::to_string(a) : std::to_string(a);
    return v < 0 ? "-" + s : s;
}

// Centesimal hours of every minute count up to two days, taken once through
// the text route so that both routes give the same value.
constexpr int kTabela = 2 * 1440;

const std::array<long double, kTabela + 1>& tabelaCentesimal()
{
    // Filled once, on first call, as a function-local static.
    static const auto tabela = [] {
        std::array<long double, kTabela + 1> t{};
        // Filled through the same text route used past the table's end, so cached and uncached
        // values agree.
        for (int m = 0; m <= kTabela; ++m) t[m] = dvcsimox(MinToHor(m));
        return t;
    }();
    return tabela;
}

}  // namespace

std::string Minutes::text() const { return MinToHor(n_); }

bool lerHorario(std::string_view t, Minutes& out)
{
    // Only exactly five characters, "hh:mm", with digits around the colon.
    if (t.size() != 5 || t[2] != ':' || !digito(t[0]) || !digito(t[1]) || !digito(t[3]) || !digito(t[4]))
        return false;
    const int h = (t[0] - '0') * 10 + (t[1] - '0');
    const int m = (t[3] - '0') * 10 + (t[4] - '0');
    // Accepts 00:00 to 24:00: "24:00" gives 1440 minutes, while "24:01" and "12:60" are refused
    // and leave out unchanged.
    if (m > 59 || h > 24 || (h == 24 && m != 0)) return false;
    out = Minutes(h * 60 + m);
    return true;
}

int HorToMin(std::string_view h)
{
    // Reads the hour and minute fields by position and checks nothing, unlike lerHorario.
    return core::StrToInt(core::qs(h, 1, 2)) * 60 + core::StrToInt(core::qs(h, 4, 5));
}

// Example: 125 minutes give "02:05", and 6000 give "100:00".
std::string MinToHor(int m) { return doisDigitos(m / 60) + ":" + doisDigitos(m % 60); }

long double dvcsimox(std::string_view hora) { return core::horasCentesimais(hora); }

long double centesimal(Minutes m)
{
    const int n = m.count();
    if (n >= 0 && n <= kTabela) return tabelaCentesimal()[n];
    return dvcsimox(MinToHor(n));
}

std::string dvcsimo2(std::string_view hora) { return core::formatFloat("#,#00.00", dvcsimox(hora)); }

std::string dvcsimo(std::string_view hora, std::string_view sperc, bool Ccaa)
{
    const long double horas = dvcsimox(hora);
    const long double perc = core::RP(sperc);
    // With Ccaa only the extra part counts: 2,00 hours at 50 give 1,00; without it they give 3,00.
    return core::formatFloat("#,#00.00", Ccaa ? horas * perc / 100 : horas * (1 + perc / 100));
}

std::string horas00(long double v) { return core::formatFloat("0.00", v); }

std::string SubtraiHoraU(std::string_view Timesoma, int nux)
{
    const long double h = core::RP(Timesoma);
    // Zero hours give "0,00" straight away.
    if (h == 0) return "0,00";
    long double parte = 0;
    // Overtime bands of h hours. Example for 3,5 hours: band 1 gives 2, band 2 gives 1, band 3
    // gives 0,5, and bands 4 and 5 give 0. The bands add up to h.
    if (nux == 1) {
        parte = h <= 2 ? h : 2;
    } else if (nux >= 2 && nux <= 4) {
        if (h > nux && h < nux + 1)
            parte = h - nux;
        else if (h >= nux + 1)
            parte = 1;
    } else if (nux == 5) {
        parte = h > 5 ? h - 5 : 0;
    }
    return horas00(parte);
}

std::string somaCentesimal(std::string_view Timesoma, std::string_view TimeAdd)
{
    return horas00(core::RP(Timesoma) + core::RP(TimeAdd));
}

std::string SubtraiHora(std::string_view Timesoma, std::string_view TimeAdd)
{
    // The first argument is subtracted from the second: TimeAdd minus Timesoma.
    return horas00(core::RP(TimeAdd) - core::RP(Timesoma));
}

std::string HoraReduzida(long double horas)
{
    // A night hour of 52.5 minutes: 7 hours give 7 * 60 / 52.5 = 8; a negative result gives
    // "0,00".
    const long double v = horas * 60 / 52.5L;
    return v < 0 ? "0,00" : horas00(v);
}

std::string ComAdicional(long double horas, long double perc)
{
    const long double v = horas * (1 + perc / 100);
    return v < 0 ? "0,00" : horas00(v);
}

std::string ObterTermo(int APosicao, std::string_view ASeparador, std::string_view ALinha)
{
    return core::ObterTermo(APosicao, ASeparador, ALinha);
}

std::string Primeirahora(std::string_view hora)
{
    // The text before the first colon, or empty when there is none.
    const auto p = hora.find(':');
    return p == std::string_view::npos ? std::string() : std::string(hora.substr(0, p));
}

}  // namespace calc
