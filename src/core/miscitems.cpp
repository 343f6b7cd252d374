#include "core/miscitems.h"

#include <utility>

#include "core/datetext.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"

namespace core {

namespace {

[[noreturn]] void recusa(int linha, const char* coluna, const std::string& motivo)
{
    throw ComputeError("\"Verbas Diversas\", linha " + std::to_string(linha) + ", \"" + coluna + "\": " + motivo);
}

long double valorDaLinha(const Grid& g, int r)
{
    const std::string& texto = g.cell(2, r);
    try {
        return RP(texto);
    } catch (const ConvertError&) {
        recusa(r, "Valor", "\"" + texto + "\" não é um número.");
    }
}

}  // namespace

void repararDiversas(Grid& SVdiv)
{
    std::vector<std::pair<std::string, std::string>> novas;  // month, value of each data row
    for (int r = 1; r < SVdiv.rowCount(); ++r) {
        const std::string& mes = SVdiv.cell(0, r);
        novas.emplace_back(cck(mes) ? mesReparado(mes) : mes,
                           cck(SVdiv.cell(2, r)) ? ft("r", valorDaLinha(SVdiv, r)) : std::string("0,00"));
    }
    Grid::Batch lote(SVdiv);
    for (int r = 1; r < SVdiv.rowCount(); ++r) {
        SVdiv.setCell(0, r, novas[r - 1].first);
        SVdiv.setCell(2, r, novas[r - 1].second);
    }
}

std::vector<LinhaDeResumoDiversa> linhasDiversas(const Grid& Fdiv,
                                                 const std::function<long double(const std::string& mes)>& correcao)
{
    std::vector<LinhaDeResumoDiversa> linhas;
    for (int r = 1; r < Fdiv.rowCount(); ++r) {
        const std::string& mes = Fdiv.cell(0, r);
        const std::string& descricao = Fdiv.cell(1, r);
        const std::string& valor = Fdiv.cell(2, r);
        const long double v = valorDaLinha(Fdiv, r);
        if (trim(Fdiv.cell(3, r)) != "Sim") {
            linhas.push_back({descricao + "(" + mes + ")", ft("r", v)});
            continue;
        }
        std::string indice;
        try {
            if (!cck(mes)) throw ConvertError(mes);
            indice = ft("i", correcao(mes));
        } catch (const ConvertError&) {
            recusa(r, "Data", "\"" + mes + "\" não é um mês válido.");
        } catch (const Error& e) {
            recusa(r, "Data", e.what());
        }
        linhas.push_back({descricao + "(" + mes + " [" + valor + " x " + indice + "])", ft("r", v * RP(indice))});
    }
    return linhas;
}

}  // namespace core
