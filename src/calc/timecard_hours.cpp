/*
 * Turns time-text marks into minutes, computes a day's worked and night minutes, and wraps them in
 * the text routines the card calls. horaNoturna gets night parts by overlapping a pair with the
 * daily window over two consecutive days. noiteProrrogada lays a day's pairs on one line of time
 * and adds the minutes worked after each night period the shift covered. For worked time the
 * tolerance sees the whole day; for night time it sees the pair alone, against the first scheduled
 * pair. Windows come from Span or Sprorrogacao rows, and a bad window time throws ComputeError
 * naming the place.
 */
#include "calc/timecard_hours.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/text.h"

namespace calc {

namespace {

Minutes horario(const std::string& t, const std::string& oQue, const std::string& onde)
{
    Minutes m;
    // The message is the prefix, the typed text, then the month or day text.
    if (!lerHorario(t, m)) throw core::ComputeError(oQue + t + onde + " não é válido");
    return m;
}

// Length of the overlap of [a, b) and [x, y); 0 when they do not meet.
int sobreposicao(int a, int b, int x, int y) { return std::max(0, std::min(b, y) - std::max(a, x)); }

// "24:xx" counts as "00:xx" in the worked time.
Minutes semVinteQuatro(Minutes m)
{
    // Only 24:00 to 24:59 move back a day: "24:30" gives 30 minutes, while "25:00" is kept.
    return m.count() >= kDia.count() && m.count() < kDia.count() + 60 ? m - kDia : m;
}

Minutes lerMarca(std::string_view t) { return Minutes(HorToMin(t)); }

}  // namespace

NightWindow janelaDoMes(const core::Grid& Span, int linha)
{
    const std::string onde = " lançado no mês: " + Span.cell(0, linha);
    return {horario(Span.cell(1, linha), "O horário do período noturno: ", onde),
            horario(Span.cell(2, linha), "O horário do período noturno: ", onde)};
}

NightWindow janelaDoDia(const core::Grid& Sprorrogacao, int linha)
{
    const std::string onde = " lançado no dia: " + Sprorrogacao.cell(0, linha);
    return {horario(Sprorrogacao.cell(1, linha), "O horário da prorrogação do período noturno: ", onde),
            horario(Sprorrogacao.cell(2, linha), "O horário da prorrogação do período noturno: ", onde)};
}

NightWindow janelaNoturna(std::string_view dayKey, const core::Grid& Span, const core::Grid* Sprorrogacao)
{
    const std::string mes = core::qs(dayKey, 4, 10);
    for (int r = 1; r < Span.rowCount(); ++r) {
        // The first Span row of the month wins; Sprorrogacao is searched only when the month has a
        // Span row, as in CardDayTable.
        if (Span.cell(0, r) != mes) continue;
        if (Sprorrogacao)
            for (int d = 1; d < Sprorrogacao->rowCount(); ++d)
                if (Sprorrogacao->cell(0, d) == dayKey) return janelaDoDia(*Sprorrogacao, d);
        return janelaDoMes(Span, r);
    }
    // With no month row the window is zero, and every night part is 0.
    return {};
}

Minutes horaNoturna(Minutes entrada, Minutes saida, NightWindow noite)
{
    const int a = entrada.count();
    // An exit before the entry moves a day on; an exit of 24:00 is already past any entry, so it
    // stays the end of the day.
    const int b = saida < entrada ? saida.count() + kDia.count() : saida.count();
    const int n1 = noite.inicio.count(), n2 = noite.fim.count();
    int total = 0;
    // The pair spans at most two calendar days; the window repeats daily.
    for (int dia = 0; dia <= kDia.count(); dia += kDia.count()) {
        // Window 22:00-05:00, pair 20:00-06:00 (b 1800): day 0 adds 22:00-24:00, 120; day 1 adds
        // 00:00-05:00 of the next day, 300; total 420. The [0, n2) piece of day 0 catches
        // early-morning work on the entry's own day.
        if (n2 < n1) {
            total += sobreposicao(a, b, dia + n1, dia + kDia.count());
            total += sobreposicao(a, b, dia, dia + n2);
        } else {
            // A window with equal ends is empty and adds nothing.
            total += sobreposicao(a, b, dia + n1, dia + n2);
        }
    }
    return Minutes(total);
}

namespace {

// The pair after the tolerance of the pair alone, against the first
// scheduled pair (the night routines' reading).
std::pair<Minutes, Minutes> parComTolerancia(Minutes entrada, Minutes saida, const Schedule* previsto)
{
    if (!previsto) return {entrada, saida};
    // Only the first scheduled pair is copied; the other marks of primeiro keep their defaults.
    Schedule primeiro;
    primeiro.marcas[0] = previsto->marcas[0];
    primeiro.marcas[1] = previsto->marcas[1];
    const Marcas m = dev5min({entrada, saida}, primeiro);
    return {m[0], m[1]};
}

}  // namespace

Minutes horaNoturnaPar(Minutes entrada, Minutes saida, NightWindow noite, const Schedule* previsto)
{
    const auto [e, s] = parComTolerancia(entrada, saida, previsto);
    return horaNoturna(e, s, noite);
}

Minutes noiteProrrogada(std::span<const ParDaJornada> pares, NightWindow noite)
{
    const int dia = kDia.count();
    // Window times are taken modulo a day, so an end of 24:00 works as 00:00.
    const int n1 = noite.inicio.count() % dia, n2 = noite.fim.count() % dia;
    if (n1 == n2) return Minutes(0);
    // The pairs on one line of time, from the first entry's day.
    struct Trecho {
        int de, ate, contadoAte;  // contadoAte: the pair's counted night end, minutes past n2
    };
    std::vector<Trecho> trechos;
    int cursor = 0;
    for (const ParDaJornada& p : pares) {
        const int e = p.entrada.count() % dia, s = p.saida.count();
        // A pair with equal marks, or exactly a day long, is skipped.
        if (s % dia == e) continue;
        const int duracao = s > e ? s - e : s + dia - e;
        int de = e;
        // Each later pair moves whole days forward until it starts at or after the previous pair's
        // end, keeping the pairs in order.
        if (!trechos.empty())
            while (de < cursor) de += dia;
        // A count that took the whole day as night leaves nothing to prolong.
        const int f = p.fimContado.count();
        // A fimContado of a day or more sets contadoAte to dia, and b + dia then lies past a +
        // dia, which empties that pair's prolonged stretch.
        trechos.push_back({de, de + duracao, f >= dia ? dia : std::max(0, f - n2)});
        cursor = de + duracao;
    }
    if (trechos.empty()) return Minutes(0);
    auto sobre = [](int a, int b, int x, int y) { return std::max(0, std::min(b, y) - std::max(a, x)); };
    const int comprimento = n2 < n1 ? dia - n1 + n2 : n2 - n1;
    int extra = 0;
    // Periods start one day before the first entry, so a night begun the evening before can cover
    // early pairs, and run until the last exit.
    for (int d = -dia; d <= cursor; d += dia) {
        const int a = d + n1, b = a + comprimento;
        int dentro = 0;
        bool doInicio = false, noFim = false, depois = false;
        for (const Trecho& t : trechos) {
            dentro += sobre(t.de, t.ate, a, b);
            doInicio = doInicio || (t.de <= a && a < t.ate);
            noFim = noFim || (t.de < b && b <= t.ate);
            depois = depois || t.ate > b;
        }
        // Window 22:00-05:00: pair 22:00-07:00 is the stretch 1320-1860. Period 1320-1740 is
        // worked from its start, at its end and after it, so 1740-1860, 120 minutes, is added.
        // Pair 03:00-06:00 meets period -120 to 300 for 120 minutes, not from its start and not
        // over half of 420, so it adds nothing.
        if (dentro == 0 || !noFim || !depois || !(doInicio || 2 * dentro > comprimento)) continue;
        // Up to the next night, which counts as night on its own.
        for (const Trecho& t : trechos) extra += sobre(t.de, t.ate, b + t.contadoAte, a + dia);
    }
    return Minutes(extra);
}

Minutes noturnasDoDia(const Marcas& marcas, int pares, NightWindow noite, const Schedule* previsto, bool prorrogar)
{
    Minutes total(0);
    std::vector<ParDaJornada> jornada;
    for (int p = 0; p < pares; ++p) {
        const auto [e, s] = parComTolerancia(marcas[2 * p], marcas[2 * p + 1], previsto);
        total = total + horaNoturna(e, s, noite);
        // Each pair's counted end is the window's own end, so unless it is 24:00 the prolonging
        // starts exactly at N2.
        jornada.push_back({e, s, noite.fim});
    }
    // The prolonged minutes use the marks after tolerance, the same ones the night parts were
    // taken from.
    if (prorrogar) total = total + noiteProrrogada(jornada, noite);
    return total;
}

Minutes horasTrabalhadas(const Marcas& marcas, int pares, const Schedule* previsto)
{
    bool vazio = true;
    for (int k = 0; k < 2 * pares; ++k) vazio = vazio && marcas[k].count() == 0;
    if (vazio) return Minutes(0);
    // Here the tolerance sees the whole day, every scheduled pair.
    const Marcas m = previsto ? dev5min(marcas, *previsto) : marcas;
    int total = 0;
    for (int p = 0; p < pares; ++p) {
        const Minutes ini = semVinteQuatro(m[2 * p]), fim = semVinteQuatro(m[2 * p + 1]);
        // A pair crossing midnight gains a day: 22:00-06:00 gives -960 + 1440, 480 minutes; equal
        // marks give 0.
        total += (fim - ini).count() + (fim < ini ? kDia.count() : 0);
    }
    // A total of 1440 minutes or more counts 0.
    return Minutes(total > kDia.count() - 1 ? 0 : total);
}

std::string avisoNegativo(std::string_view data, Minutes inicio, Minutes fim)
{
    return "Em: " + std::string(data) + " o trabalho foi iniciado em " + inicio.text() + " e finalizado em " +
           fim.text() + " por resultar negativo será zerado.";
}

std::string HNd2(std::string_view Inicio, std::string_view Fim, std::string_view Descanso, std::string_view data,
                 const Schedule* previsto, Warnings* avisos)
{
    Marcas m{lerMarca(Inicio), lerMarca(Fim)};
    const Minutes intervalo = semVinteQuatro(lerMarca(Descanso));
    if (m[0].count() == 0 && m[1].count() == 0 && intervalo.count() == 0) return "00:00";
    if (previsto) m = dev5min(m, *previsto);
    // The tolerance is applied above, so horasTrabalhadas gets no schedule and does not apply it
    // twice; 08:00-09:00 with a 01:30 break gives -30, a warning and "00:00".
    const Minutes total = horasTrabalhadas(m, 1, nullptr) - intervalo;
    if (total.count() < 0) {
        if (avisos) avisos->push_back(avisoNegativo(data, semVinteQuatro(m[0]), semVinteQuatro(m[1])));
        return "00:00";
    }
    return total.text();
}

std::string HNd(std::string_view Inicio, std::string_view Fim, std::string_view Inicio2, std::string_view Fim2,
                const Schedule* previsto)
{
    return horasTrabalhadas({lerMarca(Inicio), lerMarca(Fim), lerMarca(Inicio2), lerMarca(Fim2)}, 2, previsto).text();
}

std::string HNd3(std::string_view Inicio, std::string_view Fim, std::string_view Inicio2, std::string_view Fim2,
                 std::string_view Inicio3, std::string_view Fim3, const Schedule* previsto)
{
    return horasTrabalhadas({lerMarca(Inicio), lerMarca(Fim), lerMarca(Inicio2), lerMarca(Fim2), lerMarca(Inicio3),
                             lerMarca(Fim3)},
                            3, previsto)
        .text();
}

std::string HoraNoturnax(std::string_view Inicio, std::string_view Fim, std::string_view Descanco,
                         std::string_view Data, NightWindow noite, const Schedule* previsto, Warnings* avisos)
{
    Minutes s = lerMarca(Inicio), e = lerMarca(Fim);
    const Minutes intervalo = lerMarca(Descanco);
    if (previsto) {
        Schedule primeiro;
        primeiro.marcas[0] = previsto->marcas[0];
        primeiro.marcas[1] = previsto->marcas[1];
        const Marcas m = dev5min({s, e}, primeiro);
        s = m[0];
        e = m[1];
    }
    const Minutes noturnas = horaNoturna(s, e, noite);
    // With no night minutes the break is not subtracted, so no warning is raised.
    if (noturnas.count() == 0) return "00:00";
    const Minutes resto = noturnas - intervalo;
    if (resto.count() < 0) {
        // The warning shows the marks after tolerance, without turning 24:xx into 00:xx.
        if (avisos) avisos->push_back(avisoNegativo(Data, s, e));
        return "00:00";
    }
    return resto.text();
}

std::string HoraNoturnax2(std::string_view Inicio, std::string_view Fim, NightWindow noite, const Schedule* previsto)
{
    return horaNoturnaPar(lerMarca(Inicio), lerMarca(Fim), noite, previsto).text();
}

std::string HoraNoturna(std::string_view Inicio, std::string_view Fim)
{
    const Minutes s = lerMarca(Inicio), e = lerMarca(Fim);
    // Length with no window: 22:00-06:00 gives 480 minutes; equal marks give 0.
    return Minutes((e - s).count() + (e < s ? kDia.count() : 0)).text();
}

}  // namespace calc
