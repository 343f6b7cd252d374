/*
 * Builds each year's holidays as "dd/mm/yyyy" texts, the movable ones from the Easter date and the
 * fixed and typed ones from day-and-month texts with the year appended, and marks a day "Feriado"
 * by comparing its text with them. Working days are counted either from a day grid's rest-day
 * column or from the weekday alone. Times are handled as colon-separated fields added with a carry
 * of 60 and written back two digits each.
 */
#include "core/calendar.h"

#include <unordered_map>

#include "core/datetext.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"

namespace core {

namespace {

// Indexed by dayOfWeek() - 1, so day 1 is Sunday.
const char* const kDiasDaSemana[7] = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb"};
// Day and month only; the year is appended when a year's list is built.
const char* const kFixos[8] = {"01/01", "21/04", "01/05", "07/09", "12/10", "02/11", "15/11", "25/12"};
// Days from Easter Sunday of the movable holidays, in switch order.
constexpr int kMoveis[8] = {-2, 0, 60, -51, -50, -49, -48, -47};
// The first year 20/11 is a national holiday (Lei 14.759, of 21/12/2023).
constexpr int kPrimeiroVinteDeNovembro = 2024;

// The fields of a time cut at its colons; a missing field counts 0.
std::vector<long long> campos(const std::string& t, int n)
{
    // Fields are taken one-based from the text; "12" with n 2 gives {12, 0}.
    std::vector<long long> out(n, 0);
    for (int i = 0; i < n; ++i) {
        const std::string f = trim(ObterTermo(i + 1, ":", t));
        if (!f.empty()) out[i] = StrToInt(f);
    }
    return out;
}

std::string doisDigitos(long long v)
{
    const std::string s = std::to_string(v);
    // Only 0 to 9 get a leading zero; 125 stays "125".
    return v >= 0 && v < 10 ? "0" + s : s;
}

}  // namespace

Date pascoa(int ano)
{
    const int a = ano % 19;
    const int b = ano / 100;
    const int c = ano % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return Date::fromYMD(ano, n / 31, n % 31 + 1);
}

HolidaySettings feriadosNacionais()
{
    HolidaySettings h;
    h.fixos.fill(true);
    // The movable holidays are left as HolidaySettings sets them.
    h.vinteDeNovembro = true;
    return h;
}

const char* diaDaSemana(Date d) { return kDiasDaSemana[d.dayOfWeek() - 1]; }

std::vector<std::string> feriadosDoAno(const HolidaySettings& h, const std::string& anoTexto)
{
    const int ano = StrToInt(anoTexto);
    if (ano < 1 || ano > 9999) throw ConvertError(invalidDateMessage("01/01/" + anoTexto));
    // Holidays are compared as text "dd/mm/yyyy".
    std::vector<std::string> dias;
    bool algumMovel = false;
    for (bool b : h.moveis) algumMovel = algumMovel || b;
    // Easter is computed only when some movable holiday is on.
    if (algumMovel) {
        const Date e = pascoa(ano);
        for (int i = 0; i < 8; ++i)
            if (h.moveis[i]) dias.push_back(DateToStr(e.addDays(kMoveis[i])));
    }
    for (int i = 0; i < 8; ++i)
        if (h.fixos[i]) dias.push_back(std::string(kFixos[i]) + "/" + anoTexto);
    // 20/11 enters only from 2024 on.
    if (h.vinteDeNovembro && ano >= kPrimeiroVinteDeNovembro) dias.push_back("20/11/" + anoTexto);
    // Other dates: every entry typed counts, also below one left empty.
    for (const std::string& cel : h.outros)
        if (cck(cel)) dias.push_back(cel + "/" + anoTexto);
    return dias;
}

std::string feriados(const HolidaySettings& h, const std::string& dia, const std::string& data)
{
    if (!cck(data)) return dia;
    const std::string anoTexto = qs(data, 7, 10);
    const int ano = StrToInt(anoTexto);
    if (ano < 1 || ano > 9999) throw ConvertError(invalidDateMessage(data));
    for (const std::string& f : feriadosDoAno(h, anoTexto))
        if (f == data) return "Feriado";
    return dia;
}

std::string DiadaSemana(const HolidaySettings& h, const std::string& Data, int incx)
{
    const Date d = StrToDate(Data).addDays(incx);
    return feriados(h, diaDaSemana(d), DateToStr(d));
}

int DifDateUtilsd(const Grid& dias, const std::string& dataini, const std::string& datafin, int& dsr)
{
    const Date ini = StrToDate(dataini);
    const Date fim = StrToDate(datafin);
    // An inverted range returns 0 without writing dsr.
    if (fim < ini) return 0;
    // Day text -> its first row in the day grid.
    std::unordered_map<std::string, int> linha;
    linha.reserve(static_cast<std::size_t>(dias.rowCount()));
    // emplace keeps the first row of a day written twice.
    for (int r = 0; r < dias.rowCount(); ++r) linha.emplace(dias.cell(0, r), r);
    int descanso = 0;
    for (Date d = ini; d <= fim; d = d.addDays(1)) {
        const auto it = linha.find(DateToStr(d));
        if (it != linha.end() && trim(dias.cell(4, it->second)) == "Sim") ++descanso;
    }
    dsr = descanso;
    // Days are counted inclusive: seven days with two marked "Sim" give 5 working days and dsr 2.
    return (fim - ini + 1) - descanso;
}

int DifDateUtil(const std::string& dataini, const std::string& datafin)
{
    const Date ini = StrToDate(dataini);
    const Date fim = StrToDate(datafin);
    if (fim <= ini) return 0;
    const int dias = fim - ini;
    int uteis = dias / 7 * 5;
    // Counts Monday to Friday in the days after ini up to fim: 01/01/2024 to 10/01/2024 gives 5
    // for the whole week plus 9 and 10 January, 7.
    for (Date d = ini.addDays(dias / 7 * 7 + 1); d <= fim; d = d.addDays(1)) {
        const int s = d.dayOfWeek();
        if (s >= 2 && s <= 6) ++uteis;
    }
    return uteis;
}

// Weighted decimal hours of a time "hh:mm".
std::string horasPonderadas(const std::string& hora, const std::string& sperc, bool soAdicional)
{
    const long double horas = horasCentesimais(hora);
    const long double perc = RP(sperc);
    // With "02:30" at 50 %, 2.5 hours give 3.75, or 1.25 with soAdicional.
    const long double v = soAdicional ? horas * perc / 100 : horas * (1 + perc / 100);
    return formatFloat("#,#00.00", v);
}

std::string somaHoras(const std::string& a, const std::string& b, int n)
{
    const std::vector<long long> x = campos(a, n), y = campos(b, n);
    std::vector<long long> s(n);
    long long vai = 0;
    for (int i = n - 1; i >= 0; --i) {
        s[i] = x[i] + y[i] + vai;
        vai = 0;
        if (i > 0) {
            // Only the fields after the first carry at 60; hours grow without limit: "10:45" plus
            // "02:30" gives "13:15".
            vai = s[i] / 60;
            s[i] %= 60;
        }
    }
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? ":" : "") + doisDigitos(s[i]);
    return out;
}

namespace {

std::string horaOuZero(std::string_view t) { return cck(t) ? std::string(t) : std::string("00:00"); }

}  // namespace

std::string AdicionaHora(std::string_view Timesoma, std::string_view TimeAdd)
{
    return somaHoras(horaOuZero(Timesoma), RemoveChar00(horaOuZero(TimeAdd)), 2);
}

long long minutosDoDia(std::string_view TimeAdd)
{
    const std::vector<long long> x = campos(RemoveChar00(horaOuZero(TimeAdd)), 2);
    return x[0] * 60 + x[1];
}

// 135 minutes give "02:15".
std::string horasDoDia(long long minutos) { return doisDigitos(minutos / 60) + ":" + doisDigitos(minutos % 60); }

}  // namespace core
