#pragma once
// A calendar day as a whole day number (day 0 is 30/12/1899), proleptic
// Gregorian, years 1 to 9999. Times of day are fractions of a day (double).
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

bool Bissexto(int AYear);
int daysInMonth(int year, int month);

class Date {
public:
    constexpr Date() = default;
    static constexpr Date fromSerial(std::int32_t serial) { return Date(serial); }
    // Throws ConvertError when the day does not exist.
    static Date fromYMD(int year, int month, int day);
    static bool tryFromYMD(int year, int month, int day, Date& out);
    static Date today();

    constexpr std::int32_t serial() const { return serial_; }
    void ymd(int& year, int& month, int& day) const;
    int year() const;
    int month() const;
    int day() const;
    // 1 = Sunday ... 7 = Saturday.
    int dayOfWeek() const;

    constexpr Date addDays(int n) const { return Date(serial_ + n); }
    // Month stepping: a day that the target month lacks becomes its last day.
    Date addMonths(int n) const;

    constexpr auto operator<=>(const Date&) const = default;
    constexpr int operator-(const Date& o) const { return serial_ - o.serial_; }

private:
    constexpr explicit Date(std::int32_t s) : serial_(s) {}
    std::int32_t serial_ = 0;
};

// A year written with one or two digits gets its century here, the only
// place in the system that decides it: years up to 30 are 20yy, years above
// 30 are 19yy. The date repairs already turn every other two-digit year into
// four digits and leave exactly "30" as typed, so "30" means 2030: a
// correction date or a contract end in 2030 is plausible, 1930 is not.
int centuryOfTwoDigitYear(int yy);

// Day date text "d/m/y" (the process format dd/mm/yyyy). Throws ConvertError
// "'text' não é uma data válida".
Date StrToDate(std::string_view text);
bool TryStrToDate(std::string_view text, Date& out);
// "dd/mm/yyyy".
std::string DateToStr(Date d);
// Patterns made of dd, mm, yyyy, yy and literal characters ("mm/yyyy",
// "yyyymmdd", "dd/mm/yyyy").
std::string FormatDate(std::string_view pattern, Date d);

// A time of day "h:m" or "h:m:s" as a fraction of a day. Throws ConvertError
// "'text' não é um horário válido".
double StrToTime(std::string_view text);
bool TryStrToTime(std::string_view text, double& out);

}  // namespace core
