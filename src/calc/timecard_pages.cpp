#include "calc/timecard_pages.h"

#include <cmath>
#include <string>

#include "calc/timecard_daytable.h"
#include "calc/timecard_time.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/numtext.h"

namespace calc {

int maiorPercentual(const core::Grid& Sphe)
{
    long double n = 100;
    for (int r = 1; r < Sphe.rowCount(); ++r)
        for (int c = 1; c <= 7; ++c) {
            const std::string& t = Sphe.cell(c, r);
            if (!core::cck(t)) continue;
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
    for (int c = 0; c < n; ++c) g.setCell(c, 0, std::to_string(c + 1));
}

bool horaDoDia(std::string_view t)
{
    Minutes m;
    return lerHorario(t, m) && m < kDia;
}

void checaMarcas(const core::Grid& S2T, Marcacao layout)
{
    const int marcas = cardLayout(layout).marcas;
    for (int r = 1; r < S2T.rowCount(); ++r)
        for (int k = 2; k < 2 + marcas; ++k) {
            const std::string& t = S2T.cell(k, r);
            if (!horaDoDia(core::Rforhora(t)))
                throw core::ComputeError("O horário do cartão de ponto: " + t + " lançado no dia: " + S2T.cell(0, r) +
                                         " não é válido");
        }
}

bool checaPrevistos(core::Grid& S5minutos)
{
    core::Grid::Batch lote(S5minutos);
    for (int r = 1; r < S5minutos.rowCount(); ++r) {
        for (int c : {0, 1}) S5minutos.setCell(c, r, core::dataReparada(S5minutos.cell(c, r)));
        if (!core::cck(S5minutos.cell(0, r)) || !core::cck(S5minutos.cell(1, r))) return false;
        for (int c = 2; c < S5minutos.colCount(); ++c)
            if (!core::cck(S5minutos.cell(c, r))) S5minutos.setCell(c, r, "00:00");
    }
    return true;
}

}  // namespace calc
