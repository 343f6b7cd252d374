/*
 * Turns the four typed marks of a card day into worked and night minutes, applying the schedule's
 * tolerance when one is given and reordering the marks before any counting. contadas is the shared
 * first step: tolerance on the marks as typed, then ordenaMarcas. Both trabalhadas and noturnas
 * count from its result. Around that sit text wrappers, centesimal-hour conversions, the weekday
 * limit and folga lookups by kDias index, the check and lookup of the tolerance grid by date
 * range, and the night columns of a row.
 */
#include "calc/weekly_time.h"

#include "core/calendar.h"

#include <algorithm>

#include "calc/timecard_fillers.h"
#include "calc/timecard_hours.h"
#include "core/datetext.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"

namespace calc::semanal {

namespace {

Marcas comoMarcas(const Marcas4& m) { return {m[0], m[1], m[2], m[3]}; }

// The marks after the tolerance, then reordered.
Marcas4 contadas(const Marcas4& t, const Schedule* previsto)
{
    // Without a schedule the marks are only reordered; no tolerance applies.
    if (!previsto) return ordenaMarcas(t);
    // The tolerance runs before the reorder, so each mark is compared with the scheduled mark of
    // the column it was typed in.
    const Marcas m = dev5min(comoMarcas(t), *previsto);
    return ordenaMarcas({m[0], m[1], m[2], m[3]});
}

Marcas4 lerMarcas(std::string_view T1, std::string_view T2, std::string_view T3, std::string_view T4)
{
    return {marca(T1), marca(T2), marca(T3), marca(T4)};
}

// "dd/mm/yyyy" as the number yyyymmdd; false when it does not read so.
bool numeroDaData(const std::string& t, int& out)
{
    // A text shorter than "dd/mm/yyyy" cannot be read. Characters are taken 1-based: 1-2 are the
    // day, 4-5 the month and 7-10 the year. Because the month is weighted by 100 and the year by
    // 10000, comparing the numbers compares the dates.
    if (core::charCount(t) < 10) return false;
    int d, m, a;
    if (!core::TryStrToInt(core::qs(t, 1, 2), d) || !core::TryStrToInt(core::qs(t, 4, 5), m) ||
        !core::TryStrToInt(core::qs(t, 7, 10), a))
        return false;
    out = a * 10000 + m * 100 + d;
    return true;
}

}  // namespace

Minutes marca(std::string_view t) { return Minutes(HorToMin(t)); }

Marcas4 ordenaMarcas(const Marcas4& t)
{
    // Each test looks at the marks as typed, not at the slots already moved.
    Marcas4 s = t;
    // Traced with a, b for a pair and e for two equal unfilled marks. {e, a, b, e} hits only the
    // third test and becomes {e, e, a, b}. {a, b, e, e} hits the second test and becomes {e, e, a,
    // b}. {a, e, e, b} hits the first test and becomes {e, e, a, b}. {e, e, a, b} hits none and
    // stays as it is.
    if (t[1] == t[2]) {
        s[2] = t[0];
        s[0] = t[2];
    }
    if (t[2] == t[3]) {
        s[2] = t[0];
        s[0] = t[2];
        s[3] = t[1];
        s[1] = t[3];
    }
    if (t[0] == t[3]) {
        s[3] = t[2];
        s[2] = t[1];
        s[1] = t[3];
    }
    return s;
}

Minutes fimDaNoite(const PeriodoNoturno& p, Minutes entrada)
{
    // An extension that ends no later than the night extends nothing.
    if (p.prorrogar <= p.fim) return p.fim;
    // Work begun inside the night, or in the evening before it, keeps
    // counting as night until the extension ends; work begun between the
    // night's end and the extension's end does not.
    if (entrada < p.fim || entrada > p.prorrogar) return p.prorrogar;
    // With the defaults (end 05:00, extension 07:00), an entry at 23:00 or at 04:00 ends its night
    // at 07:00. An entry at 06:00 or at 07:00 ends it at 05:00.
    return p.fim;
}

Minutes horaNoturnax(Minutes inicio, Minutes fim, const PeriodoNoturno& p)
{
    const Minutes e = fimDaNoite(p, inicio);
    // Extended to the end of the day: the whole interval is night.
    if (e >= kDia) return Minutes((fim - inicio).count() + (fim < inicio ? kDia.count() : 0));
    // Otherwise only the overlap with a window from the night's start to this entry's end is
    // counted.
    return horaNoturna(inicio, fim, NightWindow{p.inicio, e});
}

std::string HoraNoturnax(std::string_view Inicio, std::string_view Fim, const PeriodoNoturno& p)
{
    return horaNoturnax(marca(Inicio), marca(Fim), p).text();
}

Minutes trabalhadas(const Marcas4& marcas, const Schedule* previsto)
{
    const Marcas4 s = contadas(marcas, previsto);
    // The tolerance is already applied by contadas, so only the counted marks are passed on.
    return horasTrabalhadas(comoMarcas(s), 2, nullptr);
}

Minutes noturnas(const Marcas4& marcas, const PeriodoNoturno& p, const Schedule* previsto)
{
    const Marcas4 s = contadas(marcas, previsto);
    // Each pair takes its own night end from its own entry. A second pair begun after the night
    // ends is therefore not extended because of the first pair's entry.
    const Minutes contadas = horaNoturnax(s[0], s[1], p) + horaNoturnax(s[2], s[3], p);
    if (!p.prorrogaJornada) return contadas;
    // Each pair already counts its night up to the end its extension gives.
    const ParDaJornada jornada[] = {{s[0], s[1], fimDaNoite(p, s[0])}, {s[2], s[3], fimDaNoite(p, s[2])}};
    // The prolonged minutes are added on top of those already counted; the window given is the
    // plain night, without the extension.
    return contadas + noiteProrrogada(jornada, NightWindow{p.inicio, p.fim});
}

std::string AdicionaHDia(std::string_view T1, std::string_view T2, std::string_view T3, std::string_view T4,
                         const Schedule* previsto)
{
    return trabalhadas(lerMarcas(T1, T2, T3, T4), previsto).text();
}

std::string AdicionaHorax(std::string_view T1, std::string_view T2, std::string_view T3, std::string_view T4,
                          const PeriodoNoturno& p, const Schedule* previsto)
{
    return noturnas(lerMarcas(T1, T2, T3, T4), p, previsto).text();
}

std::string HNd(std::string_view Inicio, std::string_view Fim, std::string_view Inicio2, std::string_view Fim2)
{
    return calc::HNd(Inicio, Fim, Inicio2, Fim2, nullptr);
}

std::string AdicionaHora(std::string_view Timesoma, std::string_view TimeAdd)
{
    const std::string a = core::cck(Timesoma) ? core::RemoveChar00(Timesoma) : std::string("00:00");
    return core::AdicionaHora(a, TimeAdd);
}

std::string dvcsimocent2(std::string_view hora) { return horas00(dvcsimox(hora)); }

long double dvcsimocent2f(std::string_view hora)
{
    // Minutes are taken as a true fraction of an hour: "07:20" is 7 + 20/60 = 7.3333..., where
    // ConvertHoracentf would read 7.20.
    return core::RP(core::ObterTermo(1, ":", hora)) + core::RP(core::ObterTermo(2, ":", hora)) / 60;
}

long double ConvertHoracentf(std::string_view Time)
{
    std::string t(Time);
    // The colon becomes the decimal comma, so "2:30" is 2.30 centesimal hours, not two and a half.
    std::replace(t.begin(), t.end(), ':', ',');
    return core::RP(t);
}

std::string ConvertHoracent(std::string_view Time) { return horas00(ConvertHoracentf(Time)); }

std::string AdicionaHoracent(std::string_view Timesoma, std::string_view TimeAdd)
{
    return horas00(ConvertHoracentf(Timesoma) + ConvertHoracentf(TimeAdd));
}

std::string SubtraiHoracent(std::string_view Timesoma, std::string_view TimeAdd)
{
    const long double v = ConvertHoracentf(Timesoma) - ConvertHoracentf(TimeAdd);
    return v > 0 ? horas00(v) : "0,00";
}

std::string dvcsimocent(std::string_view hora, std::string_view sperc, bool Ccaa)
{
    if (!core::cck(hora)) return "0,00";
    const long double h = ConvertHoracentf(hora);
    const long double perc = core::RP(sperc);
    // With 2,00 hours and "50", Ccaa gives the premium alone, 1.00; without Ccaa it gives hours
    // plus premium, 3.00.
    return core::formatFloat("00.00", Ccaa ? h * perc / 100 : h * (1 + perc / 100));
}

long double AdicionaHoracentf(long double soma, long double dia, bool Cndom, long double limiteSemanal)
{
    // Both zero gives 0 even under Cndom, so such a step does not gain limiteSemanal / 7. With a
    // limit of 44, each other Cndom step adds 6.2857...
    if (soma == 0 && dia == 0) return 0;
    return Cndom ? soma + limiteSemanal / 7 : soma + dia;
}

int indiceDoDia(std::string_view dia)
{
    // kDias has eight entries, in the same order as the limits array and the folga flags, so any
    // index returned fits both.
    for (std::size_t i = 0; i < kDias.size(); ++i)
        if (dia == kDias[i]) return static_cast<int>(i);
    return -1;
}

long double dvcsimocent2fx(std::string_view dia, std::string_view hora, const std::array<std::string, 8>& limites,
                           bool R733)
{
    if (R733) return dvcsimocent2f(hora);
    const int i = indiceDoDia(dia);
    // A text outside kDias has no limit: 0 hours.
    return i < 0 ? 0 : dvcsimocent2f(limites[i]);
}

bool descanso(std::string_view dia, std::string_view data, const Folgas& f)
{
    // Under Cdsrtab the weekday is ignored and the data text is looked up instead; with no set
    // given, no day is a folga.
    if (f.Cdsrtab) return f.escalas && f.escalas->count(std::string(data)) > 0;
    const int i = indiceDoDia(dia);
    return i >= 0 && f.dias[i];
}

void checaTolerancia(const core::Grid& g)
{
    // Every column from the third on is a mark that may be "24:00" (endOfDay); the first two
    // columns are dates.
    core::TypedField marca = core::field(core::ValueKind::TimeOfDay);
    marca.endOfDay = true;
    // Row 0 holds the field names, so checks start at row 1. Each cell is named by its column
    // header and located by its row's first cell.
    for (int r = 1; r < g.rowCount(); ++r) {
        std::optional<core::Date> datas[2];
        for (int c = 0; c < g.colCount(); ++c) {
            core::TypedField f = c < 2 ? core::field(core::ValueKind::Date) : marca;
            f.name = g.cell(c, 0);
            const std::string onde = core::whereInRow(f.name, g.cell(0, r), r);
            const core::FieldScope celula(onde, g, c, r);
            if (c < 2)
                datas[c] = core::readDate(f, g.cell(c, r), onde);
            else
                core::check(f, g.cell(c, r), onde);
        }
        // The range is compared only once both dates read; the error points at the final-date cell
        // (column 1) of that row.
        if (datas[0] && datas[1] && *datas[1] < *datas[0])
            throw core::TypedValueError("A data final (" + core::DateToStr(*datas[1]) + ") vem antes da inicial (" +
                                            core::DateToStr(*datas[0]) + ") na linha " + std::to_string(r) +
                                            " dos horários previstos",
                                        core::CellRef{&g, 1, r});
    }
}

Schedule ToleranciaSemanal::previsto(core::Date dia, std::string_view dayKey) const
{
    // A grid with only its header row schedules nothing.
    if (grade_.rowCount() < 2) return {};
    int y, m, d;
    dia.ymd(y, m, d);
    const int numero = y * 10000 + m * 100 + d;
    int linha = 1;
    for (int r = 1; r < grade_.rowCount(); ++r) {
        int de, ate;
        // Rows whose range does not read are passed over. The first row whose range holds the day
        // wins, and with none, row 1 is used.
        if (!numeroDaData(grade_.cell(0, r), de) || !numeroDaData(grade_.cell(1, r), ate)) continue;
        if (de <= numero && numero <= ate) {
            linha = r;
            break;
        }
    }
    Schedule s = scheduledMarksRow(grade_, linha, dayKey);
    // Only the first four scheduled marks count, matching the card's four mark columns.
    for (std::size_t k = 4; k < s.marcas.size(); ++k) s.marcas[k].reset();
    if (grade_.cell(2, linha) == "00:00") s.marcas[0].reset(), s.marcas[2].reset();
    if (grade_.cell(3, linha) == "00:00") s.marcas[1].reset(), s.marcas[3].reset();
    return s;
}

ColunasNoturnas adicnot(long double dta8, long double cadx, std::string_view dta7, std::string_view dta6x,
                        bool CHReduzida)
{
    const long double n = core::RP(dta7);
    // A night hour counts 52.5 minutes, so n night hours are n × 60 / 52.5 reduced hours: 7
    // becomes 8.
    const long double r = n * 60 / 52.5L;
    const long double d = core::RP(dta6x);
    long double x = 0;
    // Traced with dta8 8, d 2 and r 8: 8 < 10 and 8 ≥ 8, so x = 2 + 8 − 8 = 2. With dta8 6 and r
    // 8, x = 8 − 6 = 2 whatever d is. When d + r is at or under dta8, or there are no night hours,
    // x stays 0.
    if (!(dta8 >= d + r || n <= 0)) x = dta8 >= r ? d + r - dta8 : r - dta8;
    // Night overtime is a part of the night hours.
    x = std::min(x, r);
    ColunasNoturnas c;
    c.horas = horas00(CHReduzida ? r : n);
    // With cadx 0.2 and x 2 the premium column is 0.40.
    c.adicional = horas00(x * cadx);
    // The total adds the two columns as written, after each was rounded to two decimals.
    c.total = horas00(core::RP(c.horas) + core::RP(c.adicional));
    return c;
}

}  // namespace calc::semanal
