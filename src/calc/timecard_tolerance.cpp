/*
 * Applies the five-minute tolerance to a day's marks and builds the grids it reads. The user types
 * scheduled marks by date range into S5minutos, laid out by p5minutos. monta5minutos expands those
 * ranges into one S5m row per card day, and scheduledMarks picks a day's row from S5m. dev5min
 * then compares each punched pair with that day's schedule through aplica, which measures each
 * deviation on the clock's circle with desvioCircular. inicioCartao gives the card start that the
 * grid builders take, and devprorrogacao lays out the per-day night extension grid.
 */
#include "calc/timecard_tolerance.h"

#include <vector>

#include "core/date.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"

namespace calc {

namespace {

constexpr int kTolerancia = 5;
constexpr int kToleranciaDia = 10;

// p − t on the clock's circle, in −720 .. 719.
int desvioCircular(Minutes p, Minutes t)
{
    // The remainder keeps the sign of p − t, so a negative result is moved into 0..1439: 00:02
    // against 23:58 gives −1436, then 4.
    int d = (p.count() - t.count()) % kDia.count();
    if (d < 0) d += kDia.count();
    // The upper half of the circle becomes negative: 23:59 against 00:02 gives 1437, returned as
    // −3.
    return d >= kDia.count() / 2 ? d - kDia.count() : d;
}

Minutes aplica(Minutes punch, std::optional<Minutes> previsto, int& desvio)
{
    desvio = 0;
    if (!previsto) return punch;
    const int d = desvioCircular(punch, *previsto);
    // A deviation beyond five minutes either way keeps the punch and leaves desvio at zero;
    // exactly ±5 still takes the scheduled mark.
    if (d < -kTolerancia || d > kTolerancia) return punch;
    desvio = d < 0 ? -d : d;
    return *previsto;
}

const char* const kTitulos[8] = {"Data Inicial", "Data Final", "1ª Entrada", "1ª Saída",
                                 "2ª Entrada",   "2ª Saída",   "3ª Entrada", "3ª Saída"};

const char* const kTitulosResi[4] = {"Data Inicial", "Data Final", "Entrada", "Saída"};

// RA3, and any value not listed, takes all eight columns.
int colunasFaixas(Marcacao m)
{
    switch (m) {
    case Marcacao::RESI: return 4;
    case Marcacao::REIFS: return 6;
    case Marcacao::RA3: break;
    }
    return 8;
}

}  // namespace

// Entry and exit differ only in which side they test first; both sides give
// the scheduled mark and the same deviation, so one rule serves both.
Minutes dev5ini(Minutes punch, std::optional<Minutes> previsto, int& desvio) { return aplica(punch, previsto, desvio); }
Minutes dev5fim(Minutes punch, std::optional<Minutes> previsto, int& desvio) { return aplica(punch, previsto, desvio); }

Marcas dev5min(const Marcas& marcas, const Schedule& previsto)
{
    Marcas out = marcas;
    int total = 0;
    for (int p = 0; p < 3; ++p) {
        const Minutes ini = marcas[2 * p], fim = marcas[2 * p + 1];
        // A pair punched 00:00-00:00 is copied unchanged and adds nothing to the day's total.
        if (ini.count() == 0 && fim.count() == 0) continue;
        int d1 = 0, d2 = 0;
        out[2 * p] = dev5ini(ini, previsto.marcas[2 * p], d1);
        out[2 * p + 1] = dev5fim(fim, previsto.marcas[2 * p + 1], d2);
        total += d1 + d2;
    }
    // The limit tests the sum of absolute deviations: 5 + 5 + 1 = 11 restores all six punches,
    // while 5 + 5 = 10 keeps the scheduled marks.
    return total > kToleranciaDia ? marcas : out;
}

Schedule scheduledMarks(std::string_view dayKey, const core::Grid& S5m)
{
    int linha = 1;
    // Row 0 holds titles, so the search starts at row 1; with no match row 1 is used, so a day
    // missing from S5m gets the first row's schedule.
    for (int r = 1; r < S5m.rowCount(); ++r) {
        if (S5m.cell(0, r) == dayKey) {
            linha = r;
            break;
        }
    }
    return scheduledMarksRow(S5m, linha, dayKey);
}

Schedule scheduledMarksRow(const core::Grid& S5m, int linha, std::string_view dayKey)
{
    Schedule s;
    // Only columns 2 to 7 are scheduled marks; a grid with fewer columns leaves the rest absent.
    for (int k = 0; k < 6 && k + 2 < S5m.colCount(); ++k) {
        const std::string& t = S5m.cell(k + 2, linha);
        // Skipping these cells is what keeps them absent, so aplica returns the punch for them.
        if (t == "00:00" || core::isBlank(t)) continue;
        Minutes m;
        if (!lerHorario(t, m))
            throw core::ComputeError("O horário previsto: " + t + " lançado no dia: " + std::string(dayKey) +
                                     " não é válido");
        s.marcas[k] = m;
    }
    return s;
}

std::string inicioCartao(std::string_view dtadmissao, std::string_view dtapresc)
{
    // On equal dates dtadmissao is returned; either text is returned as given, not reformatted.
    return core::StrToDate(dtapresc) <= core::StrToDate(dtadmissao) ? std::string(dtadmissao)
                                                                     : std::string(dtapresc);
}

void p5minutos(core::Grid& S5minutos, Marcacao layout, std::string_view inicio, std::string_view dtademissao)
{
    core::Grid::Batch lote(S5minutos);
    const int colunas = colunasFaixas(layout);
    // Row 1 must exist, since it receives the defaults below.
    if (S5minutos.rowCount() < 2) S5minutos.setRowCount(2);
    S5minutos.setColCount(colunas);
    const char* const* titulos = layout == Marcacao::RESI ? kTitulosResi : kTitulos;
    for (int c = 0; c < colunas; ++c) S5minutos.setCell(c, 0, titulos[c]);
    // A cell that already holds a digit keeps what the user typed; only empty ones get the card
    // start, the dismissal or "00:00".
    if (!core::cck(S5minutos.cell(0, 1))) S5minutos.setCell(0, 1, std::string(inicio));
    if (!core::cck(S5minutos.cell(1, 1))) S5minutos.setCell(1, 1, std::string(dtademissao));
    for (int c = 2; c < colunas; ++c)
        if (!core::cck(S5minutos.cell(c, 1))) S5minutos.setCell(c, 1, "00:00");
    S5minutos.setFixedRows(1);
}

void monta5minutos(const core::Grid& S5minutos, core::Grid& S5m, std::string_view inicio, std::string_view fim)
{
    // Every date is read before S5m changes.
    const core::Date primeiro = core::StrToDate(inicio);
    const int linhas = core::devolvedias(inicio, fim);
    struct Faixa {
        core::Date de, ate;
        int linha;
    };
    std::vector<Faixa> faixas;
    // Each range row becomes a Faixa; a date that cannot be read or a reversed range throws here,
    // while S5m is still untouched.
    for (int r = 1; r < S5minutos.rowCount(); ++r) {
        auto data = [&](int c) {
            const core::TypedField f = core::field(core::ValueKind::Date, core::trim(S5minutos.cell(c, 0)), true);
            const std::string onde = core::whereInRow(f.name, "", r);
            const core::FieldScope celula(onde, S5minutos, c, r);
            // The field is named by the column's title, so the error names both the column and the
            // row.
            return *core::readDate(f, S5minutos.cell(c, r), onde);
        };
        const Faixa f{data(0), data(1), r};
        if (f.ate < f.de)
            throw core::TypedValueError("A data final (" + core::DateToStr(f.ate) + ") vem antes da inicial (" +
                                            core::DateToStr(f.de) + ") (Horários previstos da linha " +
                                            std::to_string(r) + ")",
                                        core::CellRef{&S5minutos, 1, r});
        faixas.push_back(f);
    }

    const int colunas = S5minutos.colCount();
    core::Grid::Batch lote(S5m);
    // S5m is cleared and rebuilt whole; rows 1 to linhas − 1 hold day primeiro + (r − 1).
    S5m.clearAll();
    S5m.setColCount(colunas);
    S5m.setRowCount(linhas);
    for (int r = 1; r < linhas; ++r) {
        const core::Date dia = primeiro.addDays(r - 1);
        const std::string chave = core::DateToStr(dia);
        S5m.setCell(0, r, chave);
        S5m.setCell(1, r, chave);
        // Ranges are applied in row order and each covering range overwrites the one before, so a
        // later row wins where ranges overlap.
        for (const Faixa& f : faixas) {
            if (dia < f.de || f.ate < dia) continue;
            // Marks are copied from columns 2 to 7 only, even when the range grid is wider.
            for (int c = 2; c < colunas && c < 8; ++c) S5m.setCell(c, r, S5minutos.cell(c, f.linha));
        }
        // A day no range covers, and any column past 7, ends with "00:00" in every mark cell.
        for (int c = 2; c < colunas; ++c)
            if (!core::cck(S5m.cell(c, r))) S5m.setCell(c, r, "00:00");
    }
}

void devprorrogacao(core::Grid& Sprorrogacao, std::string_view inicio, std::string_view fim)
{
    const core::Date primeiro = core::StrToDate(inicio);
    const int linhas = core::devolvedias(inicio, fim);
    core::Grid::Batch lote(Sprorrogacao);
    Sprorrogacao.setColCount(3);
    Sprorrogacao.setRowCount(linhas);
    for (int r = 1; r < linhas; ++r) {
        Sprorrogacao.setCell(0, r, core::DateToStr(primeiro.addDays(r - 1)));
        // Cells without a digit take the defaults; typed times stay in their row even though the
        // dates in column 0 are rewritten for the period.
        if (!core::cck(Sprorrogacao.cell(1, r))) Sprorrogacao.setCell(1, r, "22:00");
        if (!core::cck(Sprorrogacao.cell(2, r))) Sprorrogacao.setCell(2, r, "05:00");
    }
    Sprorrogacao.setCell(0, 0, "Data");
    Sprorrogacao.setCell(1, 0, "Antecipar até");
    Sprorrogacao.setCell(2, 0, "Prorrogar até");
}

}  // namespace calc
