/*
 * Repairs the date, month and hour texts typed into masked fields, and counts months and days
 * between dates. The validadata routines reject a zero day, month or year and any day that does
 * not exist. They give a two-digit year its century through withCentury and return empty text on
 * failure. dataDigitada, dataReparada and mesReparado decide what a field shows after such a
 * repair. The hour routines pad and clamp "hh:mm" texts. The counting routines work on Dates read
 * with StrToDate, which throws ConvertError on text that does not read.
 */
#include "core/datetext.h"

#include <cmath>

#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"

namespace core {

namespace {

// Only the last two digits are kept, with a leading zero: 5 gives "05".
std::string two(int v)
{
    std::string s(2, '0');
    s[0] = static_cast<char>('0' + (v / 10) % 10);
    s[1] = static_cast<char>('0' + v % 10);
    return s;
}

// Two-digit year text with its century; "30" stays as typed.
std::string withCentury(std::string_view yy)
{
    // Only "30" keeps its two digits, as centuryOfTwoDigitYear's rule asks; "24" becomes "2024"
    // and "85" becomes "1985".
    const int v = StrToInt(yy);
    if (v == 30) return std::string(yy);
    return std::to_string(centuryOfTwoDigitYear(v));
}

// Whether the day exists: a repair completes what was typed (separators,
// the century), it never moves a day that does not exist to another one.
bool dayExists(int day, int month, int year)
{
    // The month is tested first because daysInMonth indexes its table by month.
    return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

// Empty text counts as 0 without being passed to StrToInt.
int intOrZero(std::string_view digits) { return digits.empty() ? 0 : StrToInt(digits); }

// Builds a text that starts with "01/" and reads it with StrToDate, which throws ConvertError when
// it does not read.
Date monthStart(std::string_view dayDate) { return StrToDate("01/" + qs(dayDate, 4, 10)); }

int wholeMonthsBack(Date from, Date limit, int step)
{
    // Steps back from `from` by `step` months, each step from the previous
    // result, until the date is before `limit`; returns the steps taken.
    int steps = 0;
    Date w = from;
    do {
        // Each step clamps from the previous result, so a day cut short stays cut: 31/03 goes to
        // 29/02 (in a leap year) and then to 29/01.
        w = w.addMonths(-step);
        ++steps;
    } while (!(w < limit));
    return steps;
}

}  // namespace

std::string validadata2(std::string_view data)
{
    std::string d = RemoveCharDta(data);
    // Fewer than six characters is no date and returns empty.
    if (d.size() < 6) return {};
    // Fields are read by position. For d = "310124", the day is 31, the month 1 and the year
    // "2024", and the result is "31/01/2024".
    int day = StrToInt(d.substr(0, 2));
    int month = StrToInt(d.substr(2, 2));
    if (day == 0 || month == 0) return {};
    // An eight-character text with year 0000 is rejected. A six-character year "00" becomes 2000
    // through withCentury and passes.
    if (d.size() == 8 && StrToInt(d.substr(4, 4)) == 0) return {};
    if (d.size() == 6) d = d.substr(0, 4) + withCentury(d.substr(4, 2));
    const std::string year = d.substr(4, 4);
    // A day that does not exist returns empty, such as 31/04 or 29/02 of a year that is not a leap
    // year, instead of rolling over to the next month.
    if (!dayExists(day, month, intOrZero(year))) return {};
    return two(day) + "/" + two(month) + "/" + year;
}

std::string dataDigitada(std::string_view texto)
{
    // An entry with nothing left after RemoveCharDta shows the empty mask kMascaraData.
    if (RemoveCharDta(texto).empty()) return kMascaraData;
    const std::string digitos = RemoveCharDta(validadata2(RemoveCharDta(texto)));
    // Only an eight-character result counts as a repaired date; anything else leaves the field as
    // typed.
    if (digitos.size() != 8) return std::string(texto);
    // The eight characters are rebuilt as dd/mm/yyyy and checked again. A failure here also keeps
    // the typed text.
    const std::string d = validadata2(digitos.substr(0, 2) + "/" + digitos.substr(2, 2) + "/" + digitos.substr(4));
    return d.empty() ? std::string(texto) : d;
}

std::string dataReparada(std::string_view texto)
{
    std::string d = validadata2(texto);
    // When the repair fails, the typed text stays if cck accepts it; otherwise the field becomes
    // empty.
    return d.empty() && cck(texto) ? std::string(texto) : d;
}

std::string mesReparado(std::string_view texto)
{
    std::string m = validadataMA(texto);
    // Same rule as dataReparada, for a month and year text.
    return m.empty() && cck(texto) ? std::string(texto) : m;
}

std::string validadata(std::string_view data)
{
    if (charAt(data, 8) == U'(') return {};
    std::string t = RemoveChar(data);
    // After RemoveChar, eight characters mean a two-digit year and ten a four-digit one. Seven or
    // fewer return empty.
    if (t.size() <= 7) return {};
    int day = StrToInt(qs(t, 1, 2));
    int month = StrToInt(qs(t, 4, 5));
    if (day == 0 || month == 0) return {};
    if (t.size() == 10 && StrToInt(qs(t, 7, 10)) == 0) return {};
    if (t.size() == 8) t = qs(t, 1, 6) + withCentury(qs(t, 7, 8));
    if (!dayExists(day, month, StrToInt(qs(t, 7, 10)))) return {};
    // The day and month are re-padded by two(), and the rest of t from index 5 on is appended
    // unchanged.
    return two(day) + "/" + two(month) + t.substr(5);
}

std::string validadataMA(std::string_view data)
{
    std::string t = RemoveChar(data);
    if (t.size() < 5) return {};
    const int month = StrToInt(qs(t, 1, 2));
    // A zero month fails before the year is completed, but a month above 12 fails only after.
    if (month == 0) return {};
    if (t.size() == 7 && StrToInt(qs(t, 4, 7)) == 0) return {};
    if (t.size() == 5) t = qs(t, 1, 3) + withCentury(qs(t, 4, 5));
    if (month > 12) return {};
    return t;
}

std::string validadata3(std::string_view data)
{
    std::string d = RemoveCharDta(data);
    if (d.size() < 3) return {};
    if (StrToInt(qs(d, 1, 2)) == 0 || StrToInt(qs(d, 1, 2)) > 12 || StrToInt(qs(d, 3, 4)) == 0) return {};
    if (d.size() == 6 && StrToInt(qs(d, 3, 6)) == 0) return {};
    // Four characters are taken as a month and a two-digit year: "0124" becomes "012024" before it
    // is split.
    if (d.size() == 4) d = d.substr(0, 2) + withCentury(d.substr(2, 2));
    return qs(d, 1, 2) + "/" + qs(d, 3, 6);
}

std::string limpadata(std::string_view data)
{
    if (charAt(data, 11) == U'(') return qs(data, 1, 10);
    if (charAt(data, 8) == U'(') return qs(data, 1, 7);
    return std::string(data);
}

std::string dttroca(std::string_view dt)
{
    // Only seven-character texts are rearranged; any other text comes back unchanged.
    if (charCount(dt) != 7) return std::string(dt);
    return qs(dt, 4, 7) + qs(dt, 1, 2);
}

std::string devhora(std::string_view Texto, std::string_view h)
{
    std::string r;
    const auto colon = Texto.find(':');
    if (colon == std::string_view::npos) {
        const std::string d = RemoveCharDta(Texto);
        // Without a colon, the count of characters decides the layout: "7" gives "07:00", "123"
        // gives "12:30" and "1230" gives "12:30". Other lengths fall back to h.
        switch (d.size()) {
        case 1: r = "0" + d + ":00"; break;
        case 2: r = d + ":00"; break;
        case 3: r = d.substr(0, 2) + ":" + d.substr(2, 1) + "0"; break;
        case 4: r = d.substr(0, 2) + ":" + d.substr(2, 2); break;
        case 5: r = d.substr(0, 2) + ":" + d.substr(3, 2); break;
        default: r = std::string(h); break;
        }
        int hh, mm;
        if (charCount(r) == 5 && TryStrToInt(qs(r, 1, 2), hh) && TryStrToInt(qs(r, 4, 5), mm)) {
            // Hours above 24 and minutes above 59 are cut to those limits, so "3075" gives
            // "24:59". A fallback h that is not a five-character time that parses is returned
            // unchanged.
            if (hh > 24) hh = 24;
            if (mm > 59) mm = 59;
            r = two(hh) + ":" + two(mm);
        }
        return r;
    }
    const std::string_view before = Texto.substr(0, colon);
    std::string_view after = Texto.substr(colon + 1);
    const auto next = after.find(':');
    if (next != std::string_view::npos) after = after.substr(0, next);
    std::string hours = RemoveCharDta(before);
    std::string minutes = RemoveCharDta(after);
    // With a colon nothing is clamped. A lone hour digit gets a zero in front and a lone minute
    // digit a zero behind, so "9:3" gives "09:30". Anything after a second colon is dropped.
    if (hours.empty())
        hours = "00";
    else if (hours.size() == 1)
        hours = "0" + hours;
    if (minutes.empty())
        minutes = "00";
    else if (minutes.size() == 1)
        minutes += "0";
    return hours + ":" + minutes;
}

std::string devhora2(std::string_view Texto, std::string_view h)
{
    const auto colon = Texto.find(':');
    const std::string_view hp = Texto.substr(0, colon);
    const std::string_view mp = colon == std::string_view::npos ? std::string_view() : Texto.substr(colon + 1);
    long long hours = StrToInt(hp);
    long long minutes = StrToInt(mp);
    // Minutes of 60 or more are carried into the hours first: "1:75" becomes "2:15", which devhora
    // then pads to "02:15".
    hours += minutes / 60;
    minutes %= 60;
    return devhora(std::to_string(hours) + ":" + two(static_cast<int>(minutes)), h);
}

std::string RemoveChar00(std::string_view Texto)
{
    std::string out;
    int pos = 0;
    // Positions count characters, not bytes. A digit or ':' is kept; any other character at
    // position 1, 2, 4 or 5 becomes "0", at position 3 becomes ":", and anywhere else is dropped.
    // "1_:3_" gives "10:30".
    for (char32_t c : toU32(Texto)) {
        ++pos;
        if ((c >= U'0' && c <= U'9') || c == U':') {
            appendUtf8(out, c);
        } else if (pos == 1 || pos == 2 || pos == 4 || pos == 5) {
            out.push_back('0');
        } else if (pos == 3) {
            out.push_back(':');
        }
    }
    return out;
}

std::string Rforhora(std::string_view Texto) { return RemoveChar00(Texto); }

std::string devpor(std::string_view Texto, std::string_view valor)
{
    const std::string d = RemoveCharDta(Texto);
    return d.empty() ? std::string(valor) : d;
}

double meianoite(std::string_view hora)
{
    // "24:00" is accepted as a whole day, 1.0, which StrToTime alone would reject because its
    // hours stop at 23.
    if (trim(hora) == "24:00") return 1.0;
    return StrToTime(hora);
}

std::string RPx(std::string_view Texto)
{
    if (!cck(Texto)) return {};
    if (Texto.find(':') == std::string_view::npos) return std::string(Texto);
    std::string t(Texto);
    for (char& c : t)
        if (c == ':') c = ',';
    std::string r = formatFloat("000.00", RP(t));
    for (char& c : r)
        if (c == ',') c = ':';
    return r;
}

int devolvemeses(std::string_view Dataini, std::string_view Datafim)
{
    const Date a = monthStart(Dataini);
    const Date b = monthStart(Datafim);
    // Both dates are moved to the first of their month, so only the month and year count. When the
    // end month is not after the start month, the result is 2.
    if (!(a < b)) return 2;
    // The months are counted with both ends included, and one more is added: 01/2024 to 03/2024
    // counts 3 and returns 4, in line with the 2 returned for a single month.
    const int months = (b.year() - a.year()) * 12 + (b.month() - a.month()) + 1;
    return months + 1;
}

int devolvemeses13(std::string_view Dataini, std::string_view Datafim) { return devolvemeses(Dataini, Datafim); }

int devolvedias(std::string_view Dataini, std::string_view Datafim)
{
    const Date a = StrToDate(Dataini);
    const Date b = StrToDate(Datafim);
    // As with devolvemeses, the days are counted with both ends included plus one: one day apart
    // returns 3, and the same day returns 2.
    if (!(a < b)) return 2;
    return (b - a) + 2;
}

int devolvedias3(std::string_view Dataini, std::string_view Datafim)
{
    const Date a = StrToDate(Dataini);
    const Date b = StrToDate(Datafim);
    // A start on or after the end gives 0.
    return a < b ? b - a : 0;
}

int devolvedias2(std::string_view Dataini, std::string_view Datafim)
{
    const Date a = StrToDate(Dataini);
    const Date b = StrToDate(Datafim);
    int days = a < b ? b - a : 0;
    int months = 0;
    while (!(b < a.addMonths(months + 1))) ++months;
    return days + 3 * months + 4;
}

// Days past due: 0 when DataAtual is before DataVenc.
int DifDias(Date DataVenc, Date DataAtual) { return DataAtual < DataVenc ? 0 : DataAtual - DataVenc; }

std::string fdtm(std::string_view data, int anx)
{
    // A text of seven characters or fewer is taken as a month and gets day 01 in front. "01/2024"
    // with anx 2 gives "03/2024".
    const std::string day = charCount(data) <= 7 ? "01/" + std::string(data) : qs(data, 1, 10);
    return FormatDate("mm/yyyy", StrToDate(day).addMonths(anx));
}

std::string completadata(std::string_view data)
{
    // A text with more than seven characters left after RemoveChar is taken as a full date; a
    // shorter one gets "01/" in front.
    if (RemoveChar(data).size() > 7) return std::string(data);
    return "01/" + std::string(data);
}

void EntreDatas(Date DataFinal, Date DataInicial, int& Anos, int& Meses, int& Dias)
{
    Anos = Meses = Dias = 0;
    // An empty or reversed span leaves all three counts at 0.
    if (!(DataInicial < DataFinal)) return;
    Date w = DataFinal;
    int steps = 0;
    do {
        w = w.addMonths(-12);
        ++steps;
    } while (!(w < DataInicial));
    // Each loop overshoots DataInicial by one step, hence steps - 1 and the step forward
    // afterwards. From 05/01/2022 to 10/03/2024 this gives 2 years, then 2 months from 10/03/2022,
    // and Dias 5 from 10/01/2022.
    Anos = steps - 1;
    w = w.addMonths(12);
    steps = 0;
    do {
        w = w.addMonths(-1);
        ++steps;
    } while (!(w < DataInicial));
    Meses = steps - 1;
    w = w.addMonths(1);
    Dias = w - DataInicial;
}

void EntreDatas13fer(Date DataFinal, Date DataInicial, int& Anos, int& Meses, int& Dias)
{
    Anos = Meses = Dias = 0;
    if (!(DataInicial < DataFinal)) return;
    // Anos and Meses are each counted back from DataFinal on their own, and Dias is the full
    // difference in days. For 05/01/2022 to 10/03/2024 this gives 2 years, 26 months and 795 days.
    Anos = wholeMonthsBack(DataFinal, DataInicial, 12) - 1;
    Meses = wholeMonthsBack(DataFinal, DataInicial, 1) - 1;
    Dias = DataFinal - DataInicial;
}

}  // namespace core
