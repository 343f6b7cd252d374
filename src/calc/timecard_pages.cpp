/*
 * Holds the checks and small layouts of the time-card window's steps. maiorPercentual sizes the
 * percentage grids from the bands, checaFaixas runs each month row through lerFaixas, and
 * percentuais titles a scratch grid. Each entry-card row is checked in two passes. checaMarcas
 * first refuses any non-blank mark that is not a time of day after Rforhora's mask fill. checaDia
 * then asks marcaQueFalta for a blank the day needs and checks that cell as required, so the
 * message names it. checaPrevistos repairs the range dates in place.
 */
#include "calc/timecard_pages.h"

#include <cmath>
#include <string>

#include "calc/timecard_daytable.h"
#include "calc/timecard_time.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"

namespace calc {

int maiorPercentual(const core::Grid& Sphe)
{
    // Starting at 100 keeps the result at 100 or more, even with no bands.
    long double n = 100;
    for (int r = 1; r < Sphe.rowCount(); ++r)
        for (int c = 1; c <= 7; ++c) {
            const std::string& t = Sphe.cell(c, r);
            if (!core::cck(t)) continue;
            // Text that is no number is refused by checaFaixas; here it
            // sizes nothing.
            if (!core::numeroBemFormado(t, true)) continue;
            // Example: 150.75 counts as 150.
            const long double v = std::trunc(core::RP(t));
            if (v > n) n = v;
        }
    // A percentage beyond any sensible one would size a grid without bound.
    return n > 100000 ? 100000 : static_cast<int>(n);
}

void checaFaixas(const core::Grid& Sphe, int emax)
{
    for (int r = 1; r < Sphe.rowCount(); ++r) lerFaixas(Sphe, r, emax);
}

void percentuais(core::Grid& g, int n)
{
    core::Grid::Batch lote(g);
    g.setColCount(n);
    // Example: n = 3 gives the titles "1", "2" and "3".
    for (int c = 0; c < n; ++c) g.setCell(c, 0, std::to_string(c + 1));
}

bool horaDoDia(std::string_view t)
{
    Minutes m;
    // A time that parses is still refused at or past kDia minutes, so "24:00" fails.
    return lerHorario(t, m) && m < kDia;
}

core::TypedField campoDaMarca(Marcacao layout, int k)
{
    // In RESI the third mark is the break, an hours length capped at 23 + 59/60.
    if (layout == Marcacao::RESI && k == 2) {
        core::TypedField intervalo = core::field(core::ValueKind::Hours);
        intervalo.ceiling = 23 + 59.0L / 60;
        return intervalo;
    }
    return core::field(core::ValueKind::TimeOfDay);
}

bool marcaEmBranco(std::string_view t) { return core::isBlank(t); }

bool temMarca(std::string_view t) { return !marcaEmBranco(t) && core::Rforhora(t) != "00:00"; }

int marcaQueFalta(const std::vector<std::string_view>& marcas, Marcacao layout)
{
    const CardLayout lay = cardLayout(layout);
    bool marcado = false;
    // The size bound stops a short vector from being read past its end.
    for (int p = 0; p < lay.pares && 2 * p + 1 < static_cast<int>(marcas.size()); ++p) {
        const std::string_view entrada = marcas[2 * p], saida = marcas[2 * p + 1];
        // With the entry blank and the exit marked, the entry's index is returned.
        if (marcaEmBranco(entrada) && temMarca(saida)) return 2 * p;
        if (marcaEmBranco(saida) && temMarca(entrada)) return 2 * p + 1;
        marcado = marcado || temMarca(entrada) || temMarca(saida);
    }
    // Index 2 is the RESI break, required only once some pair holds a mark.
    if (layout == Marcacao::RESI && marcas.size() > 2 && marcado && marcaEmBranco(marcas[2])) return 2;
    return -1;
}

void checaDia(const core::Grid& card, int r, int primeira, Marcacao layout)
{
    const int n = cardLayout(layout).marcas;
    std::vector<std::string_view> marcas;
    marcas.reserve(n);
    for (int k = 0; k < n; ++k) marcas.push_back(card.cell(primeira + k, r));
    const int falta = marcaQueFalta(marcas, layout);
    if (falta < 0) return;
    core::TypedField f = campoDaMarca(layout, falta);
    // required makes core::check refuse the blank. The location names the column's row-0 title and
    // the row's day key.
    f.required = true;
    const int c = primeira + falta;
    core::check(f, card, c, r, core::whereInRow(core::trim(card.cell(c, 0)), card.cell(0, r), r));
}

void checaMarcas(const core::Grid& S2T, Marcacao layout)
{
    const int marcas = cardLayout(layout).marcas;
    for (int r = 1; r < S2T.rowCount(); ++r) {
        // Entry-card marks start at column 2, so k covers columns 2 to 1 + marcas.
        for (int k = 2; k < 2 + marcas; ++k) {
            const std::string& t = S2T.cell(k, r);
            // The mask fill reads the blanks of a partly typed mark as zeros,
            // never a letter ("O8:00").
            if (!marcaEmBranco(t) && (!horaDoDia(core::Rforhora(t)) || !core::minutosDoHorario(t)))
                throw core::TypedValueError(
                    "O horário do cartão de ponto: " + t + " lançado no dia: " + S2T.cell(0, r) + " não é válido",
                    core::CellRef{&S2T, k, r});
        }
        // Runs only after every mark of the row has passed the time check.
        checaDia(S2T, r, 2, layout);
    }
}

bool checaPrevistos(core::Grid& S5minutos)
{
    core::Grid::Batch lote(S5minutos);
    for (int r = 1; r < S5minutos.rowCount(); ++r) {
        // The repaired dates are written before the test, so a failing row keeps its repair while
        // later rows stay untouched.
        for (int c : {0, 1}) S5minutos.setCell(c, r, core::dataReparada(S5minutos.cell(c, r)));
        if (!core::cck(S5minutos.cell(0, r)) || !core::cck(S5minutos.cell(1, r))) return false;
        // Every other cell that holds no digit is set to "00:00".
        for (int c = 2; c < S5minutos.colCount(); ++c)
            if (!core::cck(S5minutos.cell(c, r))) S5minutos.setCell(c, r, "00:00");
    }
    return true;
}

}  // namespace calc
