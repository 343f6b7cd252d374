/*
 * Computes each day row's hour totals on the card. computeCardDays first runs checkCardMarks over
 * every row. It then computes each row with calculaDia against the CardDay of the same key, keeps
 * the results, and writes them in one batch. calculaDia reads the marks, derives worked and night
 * centesimal hours, picks the day total by the layout's rule, then derives the extras against the
 * scheduled hours, each value written and read back before the next step. dvcerto is a separate
 * normalisation of every cell from column 2 on.
 */
#include "calc/timecard_day.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "calc/timecard_hours.h"
#include "calc/timecard_pages.h"
#include "calc/timecard_time.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"

namespace calc {

namespace {

// The mark in a cell: no digit is no mark. Only checked cells reach here.
Minutes marca(const std::string& t)
{
    Minutes m;
    // A cell without a digit, or one lerHorario cannot read, counts 0 minutes, so a pair blank on
    // both sides adds nothing.
    if (core::cck(t) && lerHorario(t, m)) return m;
    return Minutes(0);
}

// Centesimal hours of a time text, by the table when it is a clock time.
long double horasDe(const std::string& t)
{
    Minutes m;
    if (lerHorario(t, m)) return centesimal(m);
    // A scheduled value that is not a clock time goes to dvcsimox, and a blank cell goes in as
    // "00:00".
    return dvcsimox(core::cck(t) ? std::string_view(t) : std::string_view("00:00"));
}

struct Resultado {
    std::string TD, TN, ED, EN, ENAdicional, Juntas;
};

Resultado calculaDia(const core::Grid& card, int r, const CardDay& dia, const CardLayout& lay, const CardOptions& o)
{
    const Schedule* previsto = o.C5minutos ? &dia.previsto : nullptr;
    // A blank mark is no mark: the checks have refused one beside a mark of
    // its pair, so what is left blank here is a pair without work.
    Marcas m{};
    for (int k = 0; k < 2 * lay.pares; ++k) m[k] = marca(card.cell(CardLayout::kPrimeiraMarca + k, r));

    const Minutes noturnas = noturnasDoDia(m, lay.pares, dia.noite, previsto, o.prorrogaNoite);
    const long double N = centesimal(noturnas);
    const long double W = centesimal(horasTrabalhadas(m, lay.pares, previsto));

    long double td = 0;
    switch (lay.regraTD) {
    // The night share leaves the day total only when there is some and it fits in W: W 9,00 and N
    // 2,00 give 7,00, while N 10,00 leaves 9,00.
    case RegraTD::Comum: td = W >= N && N > 0 ? W - N : W; break;
    // Unlike Comum, night hours above the worked hours zero the day total.
    case RegraTD::ZeroSeNoite: td = N > W ? 0 : (N == 0 ? W : W - N); break;
    case RegraTD::ComIntervalo: {
        const long double B = centesimal(marca(card.cell(lay.intervalo(), r)));
        // The break column's hours are subtracted in both branches.
        td = W >= N && N > 0 ? W - N - B : W - B;
        break;
    }
    }

    Resultado out;
    out.TD = horas00(td);
    // The joined layouts never put the premium into the night total.
    const bool reduzida = o.Hered && !o.Chredap;
    const bool adicional = !o.Chdhn && !o.Cpnot;
    // The reduced night hours are rounded through RP before the premium multiplies them.
    const long double n = reduzida ? core::RP(HoraReduzida(N)) : N;
    out.TN = adicional ? ComAdicional(n, dia.adicional) : horas00(n);

    const long double S = horasDe(card.cell(CardLayout::kJornada, r));
    // T is read back from its written text, so the extras use the rounded day total.
    const long double T = core::RP(out.TD);
    out.ED = T > S ? horas00(T - S) : "0,00";
    const long double ED = core::RP(out.ED);
    const long double noite = core::RP(out.TN);
    if (lay.enSobreExtra)
        out.EN = T + noite > S + ED ? horas00((T + noite) - (S + ED)) : "0,00";
    else
        out.EN = T + noite >= S ? horas00((T + noite - S) - ED) : "0,00";

    if (o.Chdhn) {
        // In the joined layouts the premium goes on the night extra instead of the night total,
        // and Juntas adds it to the day extra.
        out.ENAdicional = ComAdicional(core::RP(out.EN), dia.adicional);
        out.Juntas = horas00(ED + core::RP(out.ENAdicional));
    }
    return out;
}

}  // namespace

void checkCardMarks(const core::Grid& SCPonto, Marcacao layout)
{
    const CardLayout lay = cardLayout(layout);
    // The scheduled hours of a day: hours up to a whole day; blank, none.
    core::TypedField jornada = core::field(core::ValueKind::Hours);
    jornada.ceiling = 24;
    const std::string tituloJornada = core::trim(SCPonto.cell(CardLayout::kJornada, 0));
    for (int r = 1; r < SCPonto.rowCount(); ++r) {
        for (int k = 0; k < lay.marcas; ++k) {
            const std::string& t = SCPonto.cell(CardLayout::kPrimeiraMarca + k, r);
            Minutes m;
            // Blank marks pass here; a blank beside a mark of its pair is left to checaDia.
            if (!marcaEmBranco(t) && !lerHorario(t, m))
                throw core::TypedValueError("O horário do cartão de ponto: " + t + " lançado no dia: " +
                                            SCPonto.cell(0, r) + " não é válido");
        }
        checaDia(SCPonto, r, CardLayout::kPrimeiraMarca, layout);
        const std::string& s = SCPonto.cell(CardLayout::kJornada, r);
        // Only refused hours reach core::check, which gets the column title and the day for its
        // message.
        if (!core::refusal(jornada, s).empty())
            core::check(jornada, s, core::whereInRow(tituloJornada, SCPonto.cell(0, r), r));
    }
}

void dvcerto(core::Grid& SCPonto)
{
    core::Grid::Batch lote(SCPonto);
    for (int r = 1; r < SCPonto.rowCount(); ++r) {
        // Every column from 2 on is rewritten, the result columns included.
        for (int c = 2; c < SCPonto.colCount(); ++c) {
            const std::string& t = SCPonto.cell(c, r);
            SCPonto.setCell(c, r, core::Rforhora(core::cck(t) ? std::string_view(t) : std::string_view("00:00")));
        }
    }
}

void computeCardDays(core::Grid& SCPonto, const CardDayTable& dias, const CardOptions& o, const Progress& progresso)
{
    const CardLayout lay = cardLayout(o.layout);
    checkCardMarks(SCPonto, o.layout);
    const int ultima = SCPonto.rowCount() - 1;
    // The table holds one entry per day row, without the title row. A size or key mismatch throws
    // before anything is written.
    if (dias.size() != ultima) throw std::logic_error("the day table was built from another card");

    // Everything is computed before the card changes.
    if (progresso) progresso(0, ultima);
    std::vector<Resultado> resultados;
    resultados.reserve(ultima);
    for (int r = 1; r <= ultima; ++r) {
        const CardDay& dia = dias.linha(r);
        if (dia.chave != SCPonto.cell(0, r)) throw std::logic_error("the day table was built from another card");
        resultados.push_back(calculaDia(SCPonto, r, dia, lay, o));
        if (progresso) progresso(r, ultima);
    }

    core::Grid::Batch lote(SCPonto);
    for (int r = 1; r <= ultima; ++r) {
        for (int c = CardLayout::kJornada; c < CardLayout::kPrimeiraMarca + lay.marcas; ++c)
            if (SCPonto.cell(c, r).empty()) SCPonto.setCell(c, r, "00:00");
        Resultado& x = resultados[r - 1];
        SCPonto.setCell(lay.TD, r, std::move(x.TD));
        SCPonto.setCell(lay.TN(), r, std::move(x.TN));
        SCPonto.setCell(lay.ED(), r, std::move(x.ED));
        SCPonto.setCell(lay.EN(), r, std::move(x.EN));
        // The joined columns are written only when Chdhn is set; otherwise they keep what they
        // held.
        if (o.Chdhn) {
            SCPonto.setCell(lay.ENAdicional(), r, std::move(x.ENAdicional));
            SCPonto.setCell(lay.Juntas(), r, std::move(x.Juntas));
        }
    }
}

}  // namespace calc
