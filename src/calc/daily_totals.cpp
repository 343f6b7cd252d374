/*
 * Lays out, tidies and sums the daily card of overtime hours. The card is built aside in a new
 * grid: one row per day with its weekday, then the hours typed earlier, restored by day and title.
 * Every cell is then rewritten as "HH:MM". The sums map each month key of the month list to its
 * row. They read every hour cell through the card's hour field and add its minutes into that
 * month's row and the cell's column, writing each total only at the end.
 */
#include "calc/daily_totals.h"

#include <unordered_map>

#include "calc/timecard_setup.h"
#include "core/datetext.h"
#include "core/numtext.h"
#include "core/typedkeep.h"

namespace calc {

using core::Date;
using core::Grid;

std::vector<std::string> titulosDoCartaoDiario(const std::vector<std::string>& percentuais)
{
    std::vector<std::string> t;
    // All day columns come before all night columns: {"50", "100"} gives "50% Diurno", "100%
    // Diurno", "50% Noturno", "100% Noturno".
    for (const std::string& p : percentuais) t.push_back(p + "% Diurno");
    for (const std::string& p : percentuais) t.push_back(p + "% Noturno");
    return t;
}

void dispoeCartaoDiario(Grid& Shemd, const std::vector<std::string>& titulos, Date inicio, Date fim,
                        const core::HolidaySettings& feriados, const core::Digitados* digitados)
{
    // An end on or before the start lays out one day; 01/03 to 03/03 gives three rows.
    const int dias = fim > inicio ? fim - inicio + 1 : 1;
    const int colunas = 2 + static_cast<int>(titulos.size());
    const std::vector<std::string> semana = cardWeekdays(inicio, dias, feriados);
    Grid novo(colunas, dias + 1, 2, 1);
    novo.setCell(0, 0, "Data");
    for (int c = 2; c < colunas; ++c) novo.setCell(c, 0, titulos[static_cast<std::size_t>(c - 2)]);
    for (int r = 1; r <= dias; ++r) {
        novo.setCell(0, r, core::DateToStr(inicio.addDays(r - 1)));
        novo.setCell(1, r, semana[static_cast<std::size_t>(r - 1)]);
    }
    if (digitados) digitados->restaura(novo);
    // The weekday is written again after the restore, so restored text never replaces the
    // calendar's current weekday or "Feriado"; only cells still empty become "00:00".
    for (int r = 1; r <= dias; ++r) {
        novo.setCell(1, r, semana[static_cast<std::size_t>(r - 1)]);
        for (int c = 2; c < colunas; ++c)
            if (novo.cell(c, r).empty()) novo.setCell(c, r, "00:00");
    }
    Shemd.takeCells(std::move(novo));
    Shemd.setFixedCols(2);
}

core::TypedField campoDoCartaoDiario(std::string nome)
{
    core::TypedField f = core::field(core::ValueKind::Hours, std::move(nome));
    f.ceiling = 24;
    return f;
}

std::string horaDoCartao(const std::string& texto)
{
    if (core::isBlank(texto)) return "00:00";
    const std::optional<long long> m = core::minutosDasHoras(texto);
    if (!m) return texto;
    return core::horasDoDia(*m);
}

void normalizaCartaoDiario(Grid& Shemd)
{
    Grid::Batch lote(Shemd);
    for (int r = 1; r < Shemd.rowCount(); ++r)
        for (int c = 2; c < Shemd.colCount(); ++c) Shemd.setCell(c, r, horaDoCartao(Shemd.cell(c, r)));
}

Grid somasDoCartaoDiario(const Grid& Shemd, int de, const std::vector<std::string>& titulos, const Grid& SSalInd)
{
    const int n = static_cast<int>(titulos.size());
    std::unordered_map<std::string, int> linhaDoMes;
    for (int r = 1; r < SSalInd.rowCount(); ++r) linhaDoMes.emplace(SSalInd.cell(0, r), r);
    // Flat totals, one slot per month-list row and title, at index row * n + q; with four titles,
    // row 3 and title 1 is slot 13.
    std::vector<long long> minutos(static_cast<std::size_t>(SSalInd.rowCount() * (n > 0 ? n : 1)), 0);
    std::vector<core::TypedField> campos;
    for (const std::string& t : titulos) campos.push_back(campoDoCartaoDiario(t));
    for (int r = 1; r < Shemd.rowCount(); ++r) {
        const std::string& dia = Shemd.cell(0, r);
        // "15/03/2024" looks up its month key "03/2024"; a day whose month is not in the list is
        // skipped.
        const auto it = linhaDoMes.find(dia.size() > 3 ? dia.substr(3) : std::string());
        if (it == linhaDoMes.end()) continue;
        for (int q = 0; q < n; ++q) {
            const std::string onde = core::whereInRow(titulos[static_cast<std::size_t>(q)], dia, r);
            // The scope ties this read to the cell at column de + q, row r.
            const core::FieldScope celula(onde, Shemd, de + q, r);
            minutos[static_cast<std::size_t>(it->second * n + q)] +=
                core::readMinutes(campos[static_cast<std::size_t>(q)], Shemd.cell(de + q, r), onde);
        }
    }
    // Same rows as the month list; row 0 keeps the list's title in column 0.
    Grid somas(1 + n, SSalInd.rowCount(), 1, 1);
    for (int r = 0; r < SSalInd.rowCount(); ++r) somas.setCell(0, r, SSalInd.cell(0, r));
    for (int q = 0; q < n; ++q) {
        somas.setCell(1 + q, 0, titulos[static_cast<std::size_t>(q)]);
        for (int r = 1; r < SSalInd.rowCount(); ++r)
            somas.setCell(1 + q, r, core::horasDoDia(minutos[static_cast<std::size_t>(r * n + q)]));
    }
    return somas;
}

}  // namespace calc
