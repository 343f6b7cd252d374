/*
 * Converts between calendar dates and a day serial counted from 30/12/1899, and reads and writes
 * date and time text. Serials pass through daysFromCivil and civilFromDays, which count days from
 * 01/01/1970; kEpoch shifts between the two counts. Every field getter decodes the whole date
 * again through ymd. Parsing and the checked constructors share tryFromYMD, and the throwing forms
 * raise ConvertError built from the text.
 */
#include "core/date.h"

#include <ctime>

#include "core/errors.h"

namespace core {

namespace {

// Days from 01/01/1970 of a proleptic Gregorian date.
constexpr std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March so the leap day falls at the end of the year: for February
    // 2000, y becomes 1999.
    y -= m <= 2;
    // The division floors for negative years too, so a year before 0 falls in the era below
    // instead of rounding toward zero.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // doy is the day within the March-based year: March 1 is 0, and (153*mp+2)/5 gives the days
    // before month mp, so January (mp 10) starts at 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// kEpoch is the 1970-based count for 30/12/1899. A serial is daysFromCivil minus kEpoch, which
// makes 30/12/1899 serial 0.
constexpr std::int64_t kEpoch = daysFromCivil(1899, 12, 30);

// Inverse of daysFromCivil: z is a count of days from 01/01/1970, and the result is the proleptic
// Gregorian date.
void civilFromDays(std::int64_t z, int& y, int& m, int& d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Year within the 400-year era, with the 4-, 100- and 400-year leap days taken out before
    // dividing by 365.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close a March-based year, so they belong to the next civil year.
    y = static_cast<int>(yy + (m <= 2));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads an unsigned number of 1 to maxDigits digits at text[i].
bool scanNumber(std::string_view text, std::size_t& i, int maxDigits, int& value, int& digits)
{
    value = 0;
    digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        // A longer run of digits fails instead of being cut short, so "123/01/2024" has no day.
        if (++digits > maxDigits) return false;
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    // No digit at the start position is also a failure.
    return digits > 0;
}

void skipBlanks(std::string_view text, std::size_t& i)
{
    while (i < text.size() && text[i] == ' ') ++i;
}

void put2(std::string& out, int v)
{
    // Only the last two digits of v are written, with a leading zero: 7 gives "07".
    out.push_back(static_cast<char>('0' + (v / 10) % 10));
    out.push_back(static_cast<char>('0' + v % 10));
}

}  // namespace

// Gregorian leap rule: 1900 is not a leap year and 2000 is.
bool Bissexto(int AYear) { return AYear % 4 == 0 && (AYear % 100 != 0 || AYear % 400 == 0); }

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12, because it indexes the table directly.
    return month == 2 && Bissexto(year) ? 29 : days[month - 1];
}

bool Date::tryFromYMD(int year, int month, int day, Date& out)
{
    // The month is tested before daysInMonth is called, and || stops at the first true test, so
    // the table is never indexed with a bad month.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return false;
    // 31/12/1899 becomes serial 1 and 01/01/1900 becomes serial 2.
    out = Date(static_cast<std::int32_t>(daysFromCivil(year, month, day) - kEpoch));
    return true;
}

Date Date::fromYMD(int year, int month, int day)
{
    Date d;
    if (!tryFromYMD(year, month, day, d)) {
        std::string t;
        put2(t, day);
        t += "/";
        put2(t, month);
        t += "/" + std::to_string(year);
        // The message shows the day and month as two digits and the year in full.
        throw ConvertError(invalidDateMessage(t));
    }
    return d;
}

Date Date::today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the local calendar time; tm_year counts from 1900 and tm_mon from 0.
    localtime_r(&now, &local);
    return fromYMD(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void Date::ymd(int& year, int& month, int& day) const { civilFromDays(serial_ + kEpoch, year, month, day); }

int Date::year() const
{
    int y, m, d;
    ymd(y, m, d);
    return y;
}

int Date::month() const
{
    int y, m, d;
    ymd(y, m, d);
    return m;
}

int Date::day() const
{
    int y, m, d;
    ymd(y, m, d);
    return d;
}

int Date::dayOfWeek() const
{
    // 30/12/1899 was a Saturday.
    int r = (serial_ + 6) % 7;
    // % keeps the sign of a negative serial, so days before 1899 are moved back into 0..6. Serial
    // 0 gives r 6, which returns 7 for Saturday.
    if (r < 0) r += 7;
    return r + 1;
}

Date Date::addMonths(int n) const
{
    int y, m, d;
    ymd(y, m, d);
    // Months are counted as one number so that a step can cross years. For 15/01/2024 minus one
    // month, total is 24287, which gives year 2023 and month 12.
    long total = static_cast<long>(y) * 12 + (m - 1) + n;
    int ny = static_cast<int>(total / 12);
    int nm = static_cast<int>(total % 12) + 1;
    // % gives a negative remainder for a negative total; this moves the month into 1..12 and takes
    // the year one lower.
    if (nm <= 0) {
        nm += 12;
        --ny;
    }
    // A target year outside 1 to 9999 throws ConvertError naming the starting date.
    if (ny < 1 || ny > 9999) throw ConvertError(invalidDateMessage(DateToStr(*this)));
    const int last = daysInMonth(ny, nm);
    // A day missing from the target month is clamped: 31/01/2024 plus one month is 29/02/2024.
    return fromYMD(ny, nm, d > last ? last : d);
}

int centuryOfTwoDigitYear(int yy) { return yy <= 30 ? 2000 + yy : 1900 + yy; }

bool TryStrToDate(std::string_view text, Date& out)
{
    std::size_t i = 0;
    int day, month, year, digits;
    skipBlanks(text, i);
    // The day and month take one or two digits and the year up to four. Blanks are allowed only
    // before the day and after the year.
    if (!scanNumber(text, i, 2, day, digits)) return false;
    if (i >= text.size() || text[i] != '/') return false;
    ++i;
    if (!scanNumber(text, i, 2, month, digits)) return false;
    if (i >= text.size() || text[i] != '/') return false;
    ++i;
    if (!scanNumber(text, i, 4, year, digits)) return false;
    // digits counts the year's own digits, so "05" and "5" both become 2005 while "0005" stays
    // year 5.
    if (digits <= 2) year = centuryOfTwoDigitYear(year);
    skipBlanks(text, i);
    // Anything other than blanks after the year rejects the text, such as a time part.
    if (i != text.size()) return false;
    return Date::tryFromYMD(year, month, day, out);
}

Date StrToDate(std::string_view text)
{
    Date d;
    if (!TryStrToDate(text, d)) throw ConvertError(invalidDateMessage(std::string(text)));
    return d;
}

std::string DateToStr(Date d) { return FormatDate("dd/mm/yyyy", d); }

std::string FormatDate(std::string_view pattern, Date date)
{
    int y, m, d;
    date.ymd(y, m, d);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        // "yyyy" is tested before "yy", so a four-letter year is not read as two two-digit years.
        if (rest.substr(0, 4) == "yyyy") {
            // Years always take four digits: year 5 gives "0005".
            out.push_back(static_cast<char>('0' + y / 1000 % 10));
            out.push_back(static_cast<char>('0' + y / 100 % 10));
            put2(out, y % 100);
            i += 4;
        } else if (rest.substr(0, 2) == "yy") {
            put2(out, y % 100);
            i += 2;
        } else if (rest.substr(0, 2) == "mm") {
            put2(out, m);
            i += 2;
        } else if (rest.substr(0, 2) == "dd") {
            put2(out, d);
            i += 2;
        } else {
            // Any other character is copied as it stands, including a lone y, m or d.
            out.push_back(pattern[i++]);
        }
    }
    return out;
}

bool TryStrToTime(std::string_view text, double& out)
{
    std::size_t i = 0;
    int h, m, s = 0, digits;
    skipBlanks(text, i);
    // The hour and minute take one or two digits each. Seconds are optional and stay 0 when
    // absent.
    if (!scanNumber(text, i, 2, h, digits)) return false;
    if (i >= text.size() || text[i] != ':') return false;
    ++i;
    if (!scanNumber(text, i, 2, m, digits)) return false;
    if (i < text.size() && text[i] == ':') {
        ++i;
        if (!scanNumber(text, i, 2, s, digits)) return false;
    }
    skipBlanks(text, i);
    // Hours above 23 fail, so "24:00" is not a valid time here.
    if (i != text.size() || h > 23 || m > 59 || s > 59) return false;
    // The result is a fraction of a day: "12:00" gives 0.5.
    out = (h * 3600.0 + m * 60.0 + s) / 86400.0;
    return true;
}

double StrToTime(std::string_view text)
{
    double t = 0;
    if (!TryStrToTime(text, t)) throw ConvertError(invalidTimeMessage(std::string(text)));
    return t;
}

}  // namespace core
