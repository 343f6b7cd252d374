/*
 * Builds, once per card, the days of the card in row order plus an index from day key to position,
 * so the day and month computations never scan a parameter grid per day. The constructor indexes
 * column 0 of each parameter grid once, then walks the card rows and fills each day from those
 * indexes. Each month's night window, night premium and overtime bands are cached by grid row, so
 * a row is parsed, and its error raised, the first time a day needs it. Null grids read as one
 * shared empty grid.
 */
#include "calc/timecard_daytable.h"

#include <cmath>

#include "calc/hour_rubric.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"

namespace calc {

namespace {

// Titles of Sphe columns 1 to 7, in order; used only to name the column in lerFaixas's error
// message.
const char* const kFaixas[7] = {"Até 2hs", "De 2hs-3hs", "De 3hs-4hs", "De 4hs-5hs", "Mais de 5hs", "Folga", "Feriado"};

const core::Grid& ou(const core::Grid* g)
{
    // One static grid, built on first use, stands for every null parameter, so the constructor
    // never tests pointers.
    static const core::Grid vazia(1, 1, 0, 0);
    return g ? *g : vazia;
}

// Row of the first cell of column 0 holding each text, from row 1.
std::unordered_map<std::string, int> indexar(const core::Grid& g)
{
    std::unordered_map<std::string, int> idx;
    idx.reserve(g.rowCount());
    // emplace keeps the first row of a repeated text, so a month or day listed twice reads from
    // its first row.
    for (int r = 1; r < g.rowCount(); ++r) idx.emplace(g.cell(0, r), r);
    return idx;
}

int tipoDaLinha(const core::Grid& Sdsr, int r)
{
    if (Sdsr.cell(4, r) != "Sim") return kDiaUtil;
    return Sdsr.cell(1, r) == "Feriado" ? kDiaFeriado : kDiaDescanso;
}

// Number text of a whole percentage: digits, at most one comma followed by
// zeros only, blanks around.
bool percentualInteiro(std::string_view texto, int emax, int& out)
{
    const std::string t = core::trim(texto);
    bool virgula = false, digito = false;
    // The loop admits any digits after the comma; the whole-number test on the value is what
    // limits them to zeros, so "150,00" gives 150 while "1,5" is refused.
    for (char c : t) {
        if (c >= '0' && c <= '9') {
            digito = true;
        } else if (c == ',' && !virgula && digito) {
            virgula = true;
        } else {
            return false;
        }
    }
    if (!digito || t.back() == ',') return false;
    const long double v = core::RP(t);
    // The value must lie in 1 .. emax: with emax 100, "0" and "101" are refused.
    if (v != std::floor(v) || v < 1 || v > emax) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

int descansox(std::string_view dia, const core::Grid& Sdsr)
{
    for (int r = 1; r < Sdsr.rowCount(); ++r)
        if (Sdsr.cell(0, r) == dia) return tipoDaLinha(Sdsr, r);
    return kDiaUtil;
}

long double percentualNoturno(const core::Grid& Span, int linha)
{
    const std::string& t = Span.cell(Span.colCount() - 1, linha);
    const std::string onde = "Percentual do adicional noturno de " + Span.cell(0, linha);
    // A blank is no 0 %: the wording the night-premium windows always had.
    const core::FieldScope celula(onde, Span, Span.colCount() - 1, linha);
    if (core::isBlank(t)) throw core::TypedValueError("digite o " + onde + ".");
    // The column's own kind, as the card's page checks it.
    return core::readNumber(campoDoPercentualNoturno(), t, onde);
}

int emaxEfetivo(std::string_view Emax)
{
    // Text with no number gives 100, "50" gives 100, "250" gives 250, and anything above 1,000,000
    // is held at 1,000,000.
    if (!core::cck(Emax)) return 100;
    const long double v = core::RP(Emax);
    if (v < 100) return 100;
    return v > 1000000 ? 1000000 : static_cast<int>(v);
}

MonthBands lerFaixas(const core::Grid& Sphe, int linha, int emax)
{
    MonthBands b;
    for (int k = 0; k < 7; ++k) {
        const std::string& t = Sphe.cell(k + 1, linha);
        if (!percentualInteiro(t, emax, b.perc[k]))
            throw core::ComputeError("O percentual de horas extras: " + t + " da coluna " + kFaixas[k] +
                                         " lançado no mês: " + Sphe.cell(0, linha) + " não é válido",
                                     core::CellRef{&Sphe, k + 1, linha});
    }
    return b;
}

// emaxTexto_ keeps the typed text for any number from 100 up, so above 1,000,000 it differs from
// the clamped emax_.
CardDayTable::CardDayTable(const core::Grid& SCPonto, const CardParameters& p, const CardOptions& o)
    : emax_(emaxEfetivo(p.Emax)),
      emaxTexto_(core::cck(p.Emax) && core::RP(p.Emax) >= 100 ? p.Emax : "100")
{
    const core::Grid& Span = ou(p.Span);
    const core::Grid& Sprorrogacao = ou(p.Sprorrogacao);
    const core::Grid& S5m = ou(p.S5m);
    const core::Grid& Sphe = ou(p.Sphe);
    const core::Grid& Sdsr = ou(p.Sdsr);
    const auto meses = indexar(Span);
    // Prolonged windows and scheduled marks are indexed only with their option on; otherwise empty
    // maps make every lookup miss.
    const auto prorrogacao = o.Cprorr ? indexar(Sprorrogacao) : std::unordered_map<std::string, int>{};
    const auto previstos = o.C5minutos ? indexar(S5m) : std::unordered_map<std::string, int>{};
    const auto descansos = indexar(Sdsr);
    const auto percentuais = indexar(Sphe);

    std::unordered_map<int, NightWindow> janelas;
    std::unordered_map<int, long double> adicionais;
    // Each Span row's premium is read once and reused for every day of that month; a blank or
    // refused percentage throws on the first day that needs it.
    auto adicional = [&](int linha) {
        auto a = adicionais.find(linha);
        if (a == adicionais.end()) a = adicionais.emplace(linha, percentualNoturno(Span, linha)).first;
        return a->second;
    };
    std::unordered_map<int, MonthBands> faixas;
    // Card row 0 is a header; a card with no rows gives -1 here, so the reserves use 0 and the
    // loop does not run.
    const int linhas = SCPonto.rowCount() - 1;
    dias_.reserve(linhas > 0 ? linhas : 0);
    indice_.reserve(linhas > 0 ? linhas : 0);
    for (int r = 1; r <= linhas; ++r) {
        CardDay d;
        d.chave = SCPonto.cell(0, r);
        d.data = core::StrToDate(d.chave);
        d.mes = core::qs(d.chave, 4, 10);
        if (const auto m = meses.find(d.mes); m != meses.end()) {
            const auto dia = prorrogacao.find(d.chave);
            // A prolonged-night row for the day replaces the month's window, but only when the
            // month itself has a Span row.
            if (dia != prorrogacao.end()) {
                d.noite = janelaDoDia(Sprorrogacao, dia->second);
            } else {
                auto j = janelas.find(m->second);
                if (j == janelas.end()) j = janelas.emplace(m->second, janelaDoMes(Span, m->second)).first;
                d.noite = j->second;
            }
            d.adicional = adicional(m->second);
        } else if (Span.rowCount() > 1) {
            // The premium falls back on the first month; the window stays empty.
            d.adicional = adicional(1);
        }
        if (o.C5minutos) {
            const auto s = previstos.find(d.chave);
            // A day missing from S5m takes the schedule of S5m row 1.
            d.previsto = scheduledMarksRow(S5m, s == previstos.end() ? 1 : s->second, d.chave);
        }
        // Days absent from the day grid keep kDiaUtil.
        if (const auto s = descansos.find(d.chave); s != descansos.end()) d.tipo = tipoDaLinha(Sdsr, s->second);
        if (const auto s = percentuais.find(d.mes); s != percentuais.end()) {
            auto f = faixas.find(s->second);
            if (f == faixas.end()) f = faixas.emplace(s->second, lerFaixas(Sphe, s->second, emax_)).first;
            d.faixas = f->second;
        }
        // Positions are zero-based; with a repeated day key the index keeps the first row, while
        // linha(r) still reaches every row.
        indice_.emplace(d.chave, r - 1);
        dias_.push_back(std::move(d));
    }
}

const CardDay* CardDayTable::find(std::string_view chave) const
{
    const auto it = indice_.find(std::string(chave));
    // Null when the key is no card row; dias_ is not changed after construction, so the pointer
    // lasts as long as the table.
    return it == indice_.end() ? nullptr : &dias_[it->second];
}

}  // namespace calc
