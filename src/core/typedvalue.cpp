/*
 * Implements the typed-value checks: the text is trimmed and then tested by a parser for its kind,
 * giving a Portuguese refusal message or an empty string. The parsers are numeroBemFormado for
 * numbers, lerHoras for durations, minutosDoHorario for times of day, and splitDate for dates and
 * months. refusal is the single decision point: check throws its message as TypedValueError,
 * readNumber, readMinutes and readDate call check before parsing, and typingState and checkColumn
 * reuse it for editor prefixes and grid columns. The money and hours repair functions return text
 * they cannot read unchanged, so the later check names it. Message places are built from the field
 * name, a grid row's key or label, its description, or its row number.
 */
#include "core/typedvalue.h"

#include <algorithm>
#include <cmath>

#include "core/numtext.h"
#include "core/text.h"

namespace core {

namespace {

// '_' counts as blank because a masked editor leaves it in unfilled positions; trimmed does not
// cut it, so underscores at the ends survive trimming.
bool digit(char c) { return c >= '0' && c <= '9'; }
bool blankChar(char c) { return c == ' ' || c == '_' || c == '\t'; }

// Blanks (and tabs) cut at both ends; no other character is touched.
std::string_view trimmed(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// The kinds whose text is number text; refusal sends these to numberRefusal and typingState to its
// character scan.
bool isNumberKind(ValueKind k)
{
    return k == ValueKind::Money || k == ValueKind::Percentage || k == ValueKind::Divisor ||
           k == ValueKind::Quantity || k == ValueKind::WholeCount;
}

// A sign is allowed only where the field says so, and never in a divisor.
bool aceitaSinal(const TypedField& f) { return f.negative && f.kind != ValueKind::Divisor; }

// A non-empty where replaces the field's name entirely rather than being appended to it.
std::string named(const TypedField& f, std::string_view where)
{
    return where.empty() ? f.name : std::string(where);
}

// Gives the name in parentheses for appending to a message, or nothing when neither where nor the
// name is set, so no message ends in "()".
std::string place(const TypedField& f, std::string_view where)
{
    const std::string n = named(f, where);
    return n.empty() ? std::string() : " (" + n + ")";
}

std::string quoted(std::string_view text) { return "'" + echoed(trimmed(text)) + "'"; }

// A count of minutes as "HH:MM" (hours with at least two digits).
std::string hhmm(long long minutos)
{
    // Example: 59999 minutes give h=999 and m=59, so "999:59"; 5 minutes give "00:05".
    const long long h = minutos / 60, m = minutos % 60;
    std::string hs = std::to_string(h);
    if (hs.size() < 2) hs.insert(0, 2 - hs.size(), '0');
    return hs + ":" + (m < 10 ? "0" : "") + std::to_string(m);
}

// The ceiling is held in hours with minutes as a fraction; the default 999+59/60 times 60 rounds
// to 59999 minutes, which is 999:59.
long long hoursCeilingMinutes(const TypedField& f)
{
    const long double c = f.ceiling > 0 ? f.ceiling : kindCeiling(ValueKind::Hours);
    return static_cast<long long>(std::llround(c * 60));
}

std::string ceilingText(const TypedField& f)
{
    const long double c = f.ceiling > 0 ? f.ceiling : kindCeiling(f.kind);
    if (f.kind == ValueKind::Money) return formatFloat("#,##0.00", c);
    return formatFloat("#,##0.##", c);
}

// Blank and MinutesOver59 are kept apart from Ok and Malformed: minutosDasHoras accepts Blank as
// 0, and refusal gives minutes above 59 their own message.
enum class HourStatus { Ok, Blank, Malformed, MinutesOver59 };

HourStatus lerHoras(std::string_view text, long long& minutos)
{
    // minutos is reset first, so callers see 0 on every return other than Ok.
    minutos = 0;
    const std::string_view t = trimmed(text);
    if (isBlank(t)) return HourStatus::Blank;
    std::string horas, mins;
    bool colon = false;
    // Digits go to the hours until the colon and to the minutes after it; blanks and '_' are
    // dropped wherever they stand, so "_8:30" reads as 8:30.
    for (char c : t) {
        if (c == ':') {
            if (colon) return HourStatus::Malformed;
            colon = true;
        } else if (digit(c)) {
            (colon ? mins : horas).push_back(c);
        } else if (!blankChar(c)) {
            return HourStatus::Malformed;
        }
    }
    if (!colon) {
        // Digits alone: the last two are the minutes.
        const std::size_t n = horas.size();
        // Examples: "830" splits into "8" and "30" for 510 minutes; "1234" is 12:34; "5" becomes
        // "" and "05", which is 5 minutes.
        mins = n > 2 ? horas.substr(n - 2) : horas;
        horas = n > 2 ? horas.substr(0, n - 2) : std::string();
        if (mins.size() == 1) mins.insert(0, "0");
    } else if (mins.size() == 1) {
        mins += '0';  // one minute digit is the tens, as the editor completes it
    }
    // Only the colon branch can leave more than two minute digits here, since the colonless branch
    // keeps at most two.
    if (mins.size() > 2) return HourStatus::Malformed;
    // Leading zeros are dropped before the length test, so "000000000012:00" is 12 hours; nine
    // significant digits at most keep stoll and h * 60 well inside long long.
    const std::size_t lead = horas.find_first_not_of('0');
    horas = lead == std::string::npos ? std::string() : horas.substr(lead);
    if (horas.size() > 9) return HourStatus::Malformed;
    const long long h = horas.empty() ? 0 : std::stoll(horas);
    const long long m = mins.empty() ? 0 : std::stoll(mins);
    if (m > 59) return HourStatus::MinutesOver59;
    minutos = h * 60 + m;
    return HourStatus::Ok;
}

// Strict "dd/mm/yyyy" or "mm/yyyy".
bool splitDate(std::string_view t, bool month, int& d, int& m, int& y)
{
    // Month text "04/2024" has its slash at index 2 and its year at 3..6. Date text "15/04/2024"
    // has slashes at 2 and 5, the month at 3..4 and the year at 6..9; off shifts month and year
    // past the day's three characters.
    const std::size_t len = month ? 7 : 10;
    if (t.size() != len) return false;
    const std::size_t off = month ? 0 : 3;
    if (!month && t[2] != '/') return false;
    if (t[off + 2] != '/') return false;
    for (std::size_t i = 0; i < len; ++i)
        if (i != 2 && i != off + 2 && !digit(t[i])) return false;
    auto n = [&](std::size_t i, std::size_t k) {
        int v = 0;
        for (std::size_t j = i; j < i + k; ++j) v = v * 10 + (t[j] - '0');
        return v;
    };
    // A month is given day 1, so tryFromYMD and fromYMD see a real date.
    d = month ? 1 : n(0, 2);
    m = n(off, 2);
    y = n(off + 3, 4);
    return true;
}

constexpr int kPrimeiroAno = 1900;
constexpr int kUltimoAno = 2100;

std::string dateRefusal(const TypedField& f, std::string_view t, std::string_view where)
{
    const bool mes = f.kind == ValueKind::Month;
    int d = 0, m = 0, y = 0;
    Date out;
    const std::string oQue = mes ? " não é um mês válido" : " não é uma data válida";
    // A bad shape and a day that does not exist share one message; the year range is a second test
    // with its own wording, so "31/02/2024" and "01/01/1800" get different messages.
    if (!splitDate(t, mes, d, m, y) || !Date::tryFromYMD(y, m, d, out)) return quoted(t) + oQue + place(f, where);
    if (y < kPrimeiroAno || y > kUltimoAno)
        return quoted(t) + oQue + ": o ano vai de " + std::to_string(kPrimeiroAno) + " a " +
               std::to_string(kUltimoAno) + place(f, where);
    return {};
}

// "dd/mm": a day that some year has (29/02 does), for a date of every year.
std::string dayOfYearRefusal(const TypedField& f, std::string_view t, std::string_view where)
{
    // 2000 is a leap year, so daysInMonth gives 29 for February: "29/02" passes, while "30/02" and
    // "31/04" are refused.
    bool ok = t.size() == 5 && t[2] == '/';
    for (std::size_t i : {0, 1, 3, 4}) ok = ok && digit(t[i]);
    if (ok) {
        const int dia = (t[0] - '0') * 10 + (t[1] - '0');
        const int mes = (t[3] - '0') * 10 + (t[4] - '0');
        ok = mes >= 1 && mes <= 12 && dia >= 1 && dia <= daysInMonth(2000, mes);
    }
    return ok ? std::string() : quoted(t) + " não é um dia do ano válido: digite o dia e o mês, dd/mm" + place(f, where);
}

std::string blankRefusal(const TypedField& f, std::string_view where)
{
    const std::string n = named(f, where);
    switch (f.kind) {
    // The divisor message puts the bare name straight after "digite o", not the parenthesised
    // place that the other kinds use.
    case ValueKind::Divisor: return "digite o " + n + ".";
    case ValueKind::Hours: return "digite as horas" + place(f, where) + ".";
    case ValueKind::TimeOfDay: return "digite o horário" + place(f, where) + ".";
    case ValueKind::Date: return "digite a data" + place(f, where) + ".";
    case ValueKind::Month: return "digite o mês" + place(f, where) + ".";
    case ValueKind::DayOfYear: return "digite o dia e o mês" + place(f, where) + ".";
    default: return "digite o valor" + place(f, where) + ".";
    }
}

std::string numberRefusal(const TypedField& f, std::string_view t, std::string_view where)
{
    const bool inteiro = f.kind == ValueKind::WholeCount;
    const std::string naoNumero =
        quoted(t) + (inteiro ? " não é um número inteiro válido" : " não é um número válido") + place(f, where);
    // Tests run from shape to value: malformed text, an unreadable or infinite reading, a
    // forbidden sign, a refused zero, the ceiling, then a fraction in a whole count; the first
    // that fails gives the message.
    if (!numeroBemFormado(t, f.kind == ValueKind::Percentage)) return naoNumero;
    long double v;
    try {
        v = RP(t);
    } catch (const ConvertError&) {
        return naoNumero;
    }
    if (std::isinf(v) || std::isnan(v)) return naoNumero;
    // The sign is judged on the text, so "-0" is refused as negative in a field without a sign
    // even though its value is zero.
    if (t.front() == '-' && !aceitaSinal(f)) return quoted(t) + " não pode ser negativo" + place(f, where);
    // A zero in a divisor or positive field gets the blank wording, so zero and blank read the
    // same to the user.
    if ((f.kind == ValueKind::Divisor || f.positive) && v == 0) return blankRefusal(f, where);
    const long double teto = f.ceiling > 0 ? f.ceiling : kindCeiling(f.kind);
    // fabs makes the ceiling bound negative values too, so a signed money field runs from -10^12
    // to 10^12.
    if (std::fabs(v) > teto) return quoted(t) + " passa do limite de " + ceilingText(f) + place(f, where);
    // Whole counts accept "5,00" but refuse "5,5", because 5.5 is not equal to its own truncation.
    if (inteiro && v != std::truncl(v)) return naoNumero;
    return {};
}

}  // namespace

TypedField percentualDoTodo(std::string name, bool required)
{
    TypedField f = field(ValueKind::Percentage, std::move(name), required);
    // Differs from field(Percentage, ...) only in the ceiling: 100 instead of the kind's 1000.
    f.ceiling = 100;
    return f;
}

long double kindCeiling(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Money: return 1e12L;
    case ValueKind::Percentage: return 1000;
    case ValueKind::Divisor:
    case ValueKind::Quantity:
    case ValueKind::WholeCount: return 1e6L;
    case ValueKind::Hours: return 999 + 59.0L / 60;
    case ValueKind::TimeOfDay: return 24;
    case ValueKind::Date:
    case ValueKind::Month:
    // Date kinds have no numeric ceiling; their ranges are tested in dateRefusal and
    // dayOfYearRefusal.
    case ValueKind::DayOfYear: return 0;
    }
    return 0;
}

bool isBlank(std::string_view text)
{
    // ':' and '/' count as blank, so an untouched mask such as "  :  " or "__/__/____" holds no
    // value; an empty string is blank too.
    for (char c : text)
        if (!(blankChar(c) || c == ':' || c == '/')) return false;
    return true;
}

bool numeroBemFormado(std::string_view text, bool percent)
{
    std::string_view t = trimmed(text);
    // A trailing '%' is stripped only when percent is set, and the text is trimmed again, so "50
    // %" passes.
    if (percent && !t.empty() && t.back() == '%') t = trimmed(t.substr(0, t.size() - 1));
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    // The whole part: plain digits, or groups of three after thousands points.
    const std::size_t inicio = i;
    int grupo = 0;
    bool pontos = false, algarismo = false;
    for (; i < t.size() && (digit(t[i]) || t[i] == '.'); ++i) {
        if (t[i] == '.') {
            // A point is refused with no digit before it (".5"), after a group that is not three
            // digits once points have begun ("1.23.456"), or after more than three leading digits
            // ("1234.567").
            if (grupo == 0 || (pontos && grupo != 3) || (!pontos && grupo > 3)) return false;
            pontos = true;
            grupo = 0;
        } else {
            ++grupo;
            algarismo = true;
        }
    }
    // The group after the last point must also have three digits, so "1.5" is refused here.
    if (pontos && grupo != 3) return false;
    if (i < t.size() && t[i] == ',') {
        ++i;
        for (; i < t.size() && digit(t[i]); ++i) algarismo = true;
    }
    // The text needs at least one digit and something after the optional sign: "-" and "," fail,
    // while ",5" passes.
    return i == t.size() && algarismo && (i > inicio);
}

std::optional<long long> minutosDasHoras(std::string_view text)
{
    long long m = 0;
    const HourStatus s = lerHoras(text, m);
    // A blank maps to 0 here, unlike minutosDoHorario, which returns nullopt for a blank.
    if (s == HourStatus::Ok || s == HourStatus::Blank) return m;
    return std::nullopt;
}

std::string horasNormalizadas(std::string_view text)
{
    const std::optional<long long> m = minutosDasHoras(text);
    // Unreadable text is returned as typed, untrimmed, for the field's check to refuse.
    if (!m) return std::string(text);
    std::string h = std::to_string(*m / 60);
    // Hours are padded to three digits: 5 minutes give "000:05".
    if (h.size() < 3) h.insert(0, 3 - h.size(), '0');
    const long long mm = *m % 60;
    return h + ":" + (mm < 10 ? "0" : "") + std::to_string(mm);
}

long double horasCentesimais(std::string_view hora)
{
    const std::string_view t = trimmed(hora);
    if (isBlank(t)) return 0;
    const TypedField horas = field(ValueKind::Hours);
    if (t.find(':') == std::string_view::npos) {
        // check throws here for text it refuses. Otherwise the value is formatted with the
        // "#,#00.00" pattern and read back, which gives it two decimals.
        if (!numeroBemFormado(t)) check(horas, t, fieldInScope());
        return RP(formatFloat("#,#00.00", RP(t)));
    }
    const std::optional<long long> m = minutosDasHoras(t);
    if (!m) check(horas, t, fieldInScope());
    // check above throws whenever minutosDasHoras gave nullopt, so *m is dereferenced only when it
    // holds a value.
    const long long minutos = *m % 60;
    // Example: "8:10" is 490 minutes with 10 left over, which is 16.67 hundredths. It is written
    // through the "00" pattern, put after "8," and read back with RP.
    const std::string centesimos = formatFloat("00", static_cast<long double>(minutos) / 60 * 100);
    return RP(formatFloat("#,#00.00", RP(std::to_string(*m / 60) + "," + centesimos)));
}

bool horasLegiveis(std::string_view hora)
{
    const std::string_view t = trimmed(hora);
    if (isBlank(t)) return true;
    // Follows horasCentesimais' two branches without throwing.
    if (t.find(':') == std::string_view::npos) return numeroBemFormado(t);
    return minutosDasHoras(t).has_value();
}

std::optional<int> minutosDoHorario(std::string_view text, bool endOfDay)
{
    const std::string_view t = trimmed(text);
    // Requires exactly five characters with the colon in the middle; a blank mask is no time.
    if (t.size() != 5 || t[2] != ':' || isBlank(t)) return std::nullopt;
    int v[4];
    const std::size_t pos[4] = {0, 1, 3, 4};
    for (int i = 0; i < 4; ++i) {
        const char c = t[pos[i]];
        if (digit(c))
            v[i] = c - '0';
        else if (blankChar(c))
            v[i] = 0;  // a blank of the mask reads 0 in place
        else
            return std::nullopt;
    }
    // Example: "1_:3_" gives v = 1,0,3,0, so 10:30 and 630 minutes.
    const int h = v[0] * 10 + v[1], m = v[2] * 10 + v[3];
    if (m > 59) return std::nullopt;
    // 24 is allowed only as 24:00 with endOfDay, which gives 1440 minutes; "24:01" and "25:00" are
    // refused.
    if (h > 23 && !(endOfDay && h == 24 && m == 0)) return std::nullopt;
    return h * 60 + m;
}

std::string refusal(const TypedField& f, std::string_view text, std::string_view where)
{
    // After trimming, a blank is refused only when the field requires a value, must be positive,
    // or is a divisor; otherwise the empty string accepts it.
    const std::string_view t = trimmed(text);
    if (isBlank(t))
        return f.required || f.positive || f.kind == ValueKind::Divisor ? blankRefusal(f, where) : std::string();
    if (isNumberKind(f.kind)) return numberRefusal(f, t, where);
    switch (f.kind) {
    case ValueKind::Hours: {
        long long m = 0;
        const HourStatus s = lerHoras(t, m);
        if (s == HourStatus::MinutesOver59)
            return quoted(t) + " não é uma quantidade de horas válida: os minutos vão de 00 a 59" + place(f, where);
        if (s != HourStatus::Ok) return quoted(t) + " não é uma quantidade de horas válida" + place(f, where);
        // Compared in minutes against the field's ceiling, which is kept in hours; the message
        // shows it as HH:MM.
        if (m > hoursCeilingMinutes(f))
            return quoted(t) + " passa do limite de " + hhmm(hoursCeilingMinutes(f)) + place(f, where);
        return {};
    }
    case ValueKind::TimeOfDay:
        if (!minutosDoHorario(t, f.endOfDay))
            return quoted(t) + " não é um horário válido: vai de 00:00 a " + (f.endOfDay ? "24:00" : "23:59") +
                   place(f, where);
        return {};
    case ValueKind::Date:
    case ValueKind::Month: return dateRefusal(f, t, where);
    case ValueKind::DayOfYear: return dayOfYearRefusal(f, t, where);
    default: return {};
    }
}

void check(const TypedField& f, std::string_view text, std::string_view where)
{
    const std::string r = refusal(f, text, where);
    if (!r.empty()) throw TypedValueError(r);
}

void check(const TypedField& f, const Grid& g, int col, int row, std::string_view where)
{
    const std::string r = refusal(f, g.cell(col, row), where);
    // The error's CellRef holds the address of g, so it refers to the grid only while the grid
    // exists.
    if (!r.empty()) throw TypedValueError(r, CellRef{&g, col, row});
}

long double readNumber(const TypedField& f, std::string_view text, std::string_view where)
{
    check(f, text, where);
    // Reached only after check passed, so RP reads well-formed number text; a blank that the field
    // allows gives 0.
    return isBlank(text) ? 0.0L : RP(text);
}

long long readMinutes(const TypedField& f, std::string_view text, std::string_view where)
{
    check(f, text, where);
    if (isBlank(text)) return 0;
    // TimeOfDay text has passed check, so minutosDoHorario holds a value; any other kind is read
    // by minutosDasHoras.
    if (f.kind == ValueKind::TimeOfDay) return *minutosDoHorario(text, f.endOfDay);
    return *minutosDasHoras(text);
}

std::optional<Date> readDate(const TypedField& f, std::string_view text, std::string_view where)
{
    check(f, text, where);
    const std::string_view t = trimmed(text);
    if (isBlank(t)) return std::nullopt;
    int d = 0, m = 0, y = 0;
    // check has already accepted the shape, so splitDate's return value is ignored; a month
    // becomes its first day.
    splitDate(t, f.kind == ValueKind::Month, d, m, y);
    return Date::fromYMD(y, m, d);
}

std::string dinheiroDigitado(std::string_view text)
{
    // A blank becomes "0,00" here, while dinheiroDaFolha keeps it as it stands.
    if (isBlank(text)) return "0,00";
    // Called without percent, so "5%" is returned as typed.
    if (!numeroBemFormado(text)) return std::string(text);
    long double v;
    try {
        v = RP(text);
    } catch (const ConvertError&) {
        return std::string(text);  // past the extended range
    }
    // Past any amount the program takes: left for the check to name.
    if (std::fabs(v) > kindCeiling(ValueKind::Money)) return std::string(text);
    return ft("r", v);
}

std::string dinheiroDaFolha(std::string_view text)
{
    return isBlank(text) ? std::string(text) : dinheiroDigitado(text);
}

std::string dinheiroDaCelula(const TypedField& f, std::string_view text)
{
    // Nothing is rewritten unless the field accepts the text, so a refused value reaches its check
    // exactly as typed.
    if (isBlank(text) || !refusal(f, text).empty()) return std::string(text);
    const std::string_view t = trimmed(text);
    // Decimals past the cent stay as typed: written as money they would be
    // rounded to another amount.
    if (const std::size_t virgula = t.find(','); virgula != std::string_view::npos) {
        const std::string_view decimais = t.substr(virgula + 1);
        // Trailing zeros do not count: in "1,100" the last non-zero decimal is at index 0, so it
        // is formatted; in "0,125" it is at index 2, so it is kept.
        const std::size_t ultimo = decimais.find_last_not_of('0');
        if (ultimo != std::string_view::npos && ultimo >= 2) return std::string(text);
    }
    return dinheiroDigitado(t);
}

std::string zeroDoTipo(ValueKind kind) { return kind == ValueKind::Money ? "0,00" : "0"; }

std::string whereInRow(std::string_view name, std::string_view rowKey, int row, std::string_view description)
{
    // chave uses ||, which stops at the first split that succeeds, so d, m and y come from that
    // split. tryFromYMD then checks that the day exists, with no 1900 to 2100 limit here.
    const std::string_view k = trimmed(rowKey);
    int d, m, y;
    Date dia;
    // Only a month or day that exists names the row (a refused month in
    // column 0 is named by its row number).
    const bool chave =
        (splitDate(k, true, d, m, y) || splitDate(k, false, d, m, y)) && Date::tryFromYMD(y, m, d, dia);
    std::string out(name);
    if (const std::string_view descricao = trimmed(description); !descricao.empty()) {
        if (!out.empty()) out += " de ";
        out += descricao;
    }
    if (!out.empty()) out += ' ';
    // Example: name "Salário", no description and key "31/02/2024", a day that does not exist, at
    // row 3 give "Salário da linha 3".
    return out + (chave ? "de " + std::string(k) : "da linha " + std::to_string(row));
}

int descriptionColumn(const Grid& g)
{
    // Titles are in row 0, and the search starts at column 1 because column 0 holds the row's
    // month or day.
    if (g.rowCount() < 1) return -1;
    for (int c = 1; c < g.colCount(); ++c)
        if (trimmed(g.cell(c, 0)) == "Descrição") return c;
    return -1;
}

std::string whereInGrid(std::string_view name, const Grid& g, int col, int row, int descriptionCol, int firstRow)
{
    // A label has a letter: a month or a day in a title column is the
    // row's key, named as whereInRow names it.
    if (col >= g.fixedCols() && g.fixedCols() > 0) {
        const std::string_view rotulo = trimmed(g.cell(0, row));
        // Any byte of 0x80 or above counts as a letter, so UTF-8 words such as "Sábados" qualify,
        // while the digits and slashes of a date never do.
        const bool palavra = std::any_of(rotulo.begin(), rotulo.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
        });
        if (palavra) return name.empty() ? std::string(rotulo) : std::string(name) + " de " + std::string(rotulo);
    }
    // The description is left out when the refused cell is the description itself.
    const std::string_view descricao =
        descriptionCol > 0 && descriptionCol != col ? std::string_view(g.cell(descriptionCol, row)) : std::string_view();
    return whereInRow(name, col == 0 ? std::string_view() : std::string_view(g.cell(0, row)), row - firstRow + 1,
                      descricao);
}

std::string columnFieldName(const Grid& g, int col, const TypedField& f)
{
    const std::string titulo = trim(g.cell(col, 0));
    if (f.name.empty()) return titulo;
    std::string nome = f.name;
    // Only the first "{}" is replaced: the name "Horas {}" with the title "Extras" gives "Horas
    // Extras".
    if (const auto p = nome.find("{}"); p != std::string::npos) nome.replace(p, 2, titulo);
    return nome;
}

void checkColumn(const Grid& g, int col, const TypedField& f, int firstRow, int lastRow)
{
    // A lastRow of -1, or one past the row count, means the row count.
    const int fim = lastRow < 0 || lastRow > g.rowCount() ? g.rowCount() : lastRow;
    for (int r = firstRow; r < fim; ++r) {
        const std::string& t = g.cell(col, r);
        // refusal is tried first, so the place name, which needs descriptionColumn's scan, is
        // built only for a refused row; check then throws for that row and ends the loop.
        if (!refusal(f, t).empty())
            check(f, g, col, r, whereInGrid(columnFieldName(g, col, f), g, col, r, descriptionColumn(g), firstRow));
    }
}

PrefixState typingState(const TypedField& f, std::string_view text)
{
    const std::string_view t = trimmed(text);
    // An empty or mask-only field can still be typed into, so it is Intermediate, never Invalid.
    if (isBlank(t)) return PrefixState::Intermediate;
    if (isNumberKind(f.kind)) {
        bool virgula = false, porCento = false;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const char c = t[i];
            // Nothing may follow the percent sign.
            if (porCento) return PrefixState::Invalid;
            if (digit(c)) continue;
            if (c == '-' && i == 0 && aceitaSinal(f)) continue;
            // Points are allowed anywhere before the comma and their grouping is left to refusal,
            // so "1.2" is Intermediate and "1.234" Acceptable.
            if (c == '.' && !virgula) continue;
            if (c == ',' && !virgula) {
                virgula = true;
                continue;
            }
            if (c == '%' && f.kind == ValueKind::Percentage) {
                porCento = true;
                continue;
            }
            if (c == ' ' || c == '\t') continue;
            return PrefixState::Invalid;
        }
        // Text made only of allowed characters is Acceptable when refusal passes and Intermediate
        // otherwise, as for "-" or a value above the ceiling.
        return refusal(f, t).empty() ? PrefixState::Acceptable : PrefixState::Intermediate;
    }
    // soma accepts only digits, blanks, '_' and the given separators.
    auto soma = [&](std::string_view permitidos) {
        for (char c : t)
            if (!digit(c) && !blankChar(c) && permitidos.find(c) == std::string_view::npos) return false;
        return true;
    };
    switch (f.kind) {
    case ValueKind::Hours:
    case ValueKind::TimeOfDay: {
        if (!soma(":")) return PrefixState::Invalid;
        const std::size_t colon = t.find(':');
        if (colon != std::string_view::npos) {
            if (t.find(':', colon + 1) != std::string_view::npos) return PrefixState::Invalid;
            std::string mins;
            for (char c : t.substr(colon + 1))
                if (digit(c)) mins.push_back(c);
            // A first minute digit above 5 can never lead to minutes up to 59, so "8:6" is Invalid
            // while "8:5" is not.
            if (mins.size() > 2 || (!mins.empty() && mins[0] > '5')) return PrefixState::Invalid;
        }
        break;
    }
    case ValueKind::Date:
    case ValueKind::Month:
    case ValueKind::DayOfYear:
        // Date kinds only restrict the characters; the positions of the slashes are left to
        // refusal.
        if (!soma("/")) return PrefixState::Invalid;
        break;
    default: break;
    }
    return refusal(f, t).empty() ? PrefixState::Acceptable : PrefixState::Intermediate;
}

std::string echoed(std::string_view text)
{
    constexpr std::size_t kMax = 40;
    // Text of up to 40 characters is returned whole. Longer text is cut to the first 40 code
    // points that toU32 yields, each re-encoded with appendUtf8, and "…" is added.
    if (charCount(text) <= kMax) return std::string(text);
    std::string out;
    std::size_t n = 0;
    for (char32_t c : toU32(text)) {
        if (++n > kMax) break;
        appendUtf8(out, c);
    }
    return out + "…";
}

}  // namespace core
