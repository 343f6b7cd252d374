#include "core/rubricsheets.h"

#include <algorithm>
#include <unordered_map>

#include "core/datetext.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/sheetrows.h"
#include "core/text.h"
#include "core/typedvalue.h"

namespace core {

namespace {

constexpr const char* kTotal = "<b>Total</b>";

// A cell within the grid's extent; a cell outside it reads as empty even
// when the grid keeps an older text there.
const std::string& dentro(const Grid& g, int c, int r)
{
    static const std::string vazio;
    return c < g.colCount() && r < g.rowCount() ? g.cell(c, r) : vazio;
}

std::string aspas(std::string_view s) { return "\"" + echoed(s) + "\""; }

// The month of a row, for grouping: blanks and an annotation cut.
std::string chaveDoMes(const std::string& texto) { return limpadata(trim(texto)); }

}  // namespace

void copiaFolhaHE(const Grid& folha, Grid& stx)
{
    int linhas = folha.rowCount();
    if (linhas > 1 && trim(folha.cell(0, linhas - 1)) == kTotal) --linhas;
    Grid out(folha.colCount(), std::max(linhas, 1));
    for (int r = 0; r < linhas; ++r)
        for (int c = 0; c < folha.colCount(); ++c) out.setCell(c, r, folha.cell(c, r));
    stx.takeCells(std::move(out));
}

int colunaDaVerbaHE(const Grid& sprin, bool diferenca)
{
    if (sprin.colCount() == 11) return diferenca ? 5 : 3;
    return diferenca ? 3 : 1;
}

void reflexoHorasExtras(const Grid& stx, const Grid& sprin, const Grid& pagos, const ReflexoHE& o, Grid& destino)
{
    const int valor = colunaDaVerbaHE(sprin, o.diferenca);
    const int linhas = stx.rowCount();
    // The item's month and its paid reflex by the month: the finalisation
    // may have merged the item's reflections into its grid, rows that belong
    // to no month. A month the overtime sheet excluded as vacation
    // ("Férias") stands at its place in the month list.
    const Grid item = alinhadaAosMeses(sprin, stx, linhas);
    const Grid pagosDoMes = alinhadaAosMeses(pagos, stx, linhas);
    Grid out(std::max(stx.colCount(), 10), linhas);
    for (int r = 0; r < linhas; ++r) {
        for (int c = 0; c < stx.colCount(); ++c)
            if (c != 1 && c != 6) out.setCell(c, r, stx.cell(c, r));
        out.setCell(1, r, valor < sprin.colCount() ? item.cell(valor, r) : std::string());
        out.setCell(6, r, dinheiroDaFolha(dentro(pagosDoMes, 1, r)));
    }
    // What the user typed as paid is an amount; the rest is computed, and a
    // cell of it that does not read names its column and month.
    const TypedField pago = field(ValueKind::Money, "Valor Pago");
    for (int r = 1; r < linhas; ++r) {
        const std::string mes = trim(out.cell(0, r));
        auto numero = [&](int c) {
            FieldScope campo(whereInRow(trim(out.cell(c, 0)), mes, r));
            return RP(out.cell(c, r));
        };
        try {
            check(pago, out.cell(6, r));
            const long double divisor = numero(2);
            const long double horas = numero(4);
            if (divisor == 0) {
                if (horas != 0)
                    throw ComputeError("o \"Divisor\" é zero e o mês tem horas extras; digite o Divisor.");
                for (int c : {3, 5, 7, 9}) out.setCell(c, r, "0,00");
                continue;
            }
            out.setCell(3, r, ft("r", numero(1) / divisor));
            out.setCell(5, r, ft("r", RP(out.cell(3, r)) * horas));
            std::string diferenca = ft("r", RP(out.cell(5, r)) - RP(out.cell(6, r)));
            if (o.zerar && RP(diferenca) < 0) diferenca = "0,00";
            out.setCell(7, r, diferenca);
            out.setCell(9, r, ft("r", RP(out.cell(7, r)) * numero(8)));
        } catch (const Error& e) {
            std::string s = "Não foi possível calcular o reflexo nas horas extras";
            if (!o.nome.empty()) s += " de " + aspas(o.nome);
            s += (mes.empty() ? " na linha " + std::to_string(r) : " no mês " + echoed(mes)) + ": " + e.what();
            if (dynamic_cast<const TypedValueError*>(&e)) throw TypedValueError(s);
            throw ComputeError(s);
        }
    }
    destino.takeCells(std::move(out));
}

void somaPorMes(Grid& ssomar, const Grid& meses, const std::vector<ParcelaDaSoma>& parcelas)
{
    const int linhas = std::max(meses.rowCount(), 1);
    const int total = 1 + static_cast<int>(parcelas.size());
    Grid out(total + 1, linhas);
    std::unordered_map<std::string, int> linhaDoMes;
    for (int r = 0; r < linhas; ++r) {
        out.setCell(0, r, meses.cell(0, r));
        if (r >= 1) linhaDoMes.emplace(chaveDoMes(meses.cell(0, r)), r);
    }
    std::vector<long double> soma(linhas, 0);
    for (int j = 0; j < static_cast<int>(parcelas.size()); ++j) {
        const ParcelaDaSoma& p = parcelas[j];
        std::vector<long double> coluna(linhas, 0);
        for (int r = 1; p.grade && r < p.grade->rowCount(); ++r) {
            const auto it = linhaDoMes.find(chaveDoMes(p.grade->cell(0, r)));
            if (it == linhaDoMes.end()) continue;
            try {
                coluna[it->second] += RP(dentro(*p.grade, p.coluna, r));
            } catch (const ConvertError&) {
                throw ComputeError("Não foi possível somar " + aspas(p.titulo) + " no mês " +
                                   echoed(trim(p.grade->cell(0, r))) + ": o valor " +
                                   aspas(dentro(*p.grade, p.coluna, r)) + " não é um número.");
            }
        }
        out.setCell(1 + j, 0, p.titulo);
        for (int r = 1; r < linhas; ++r) {
            // Each sum enters the total as the cell shows it.
            out.setCell(1 + j, r, ft("r", coluna[r]));
            soma[r] += RP(out.cell(1 + j, r));
        }
    }
    out.setCell(total, 0, "Total da Soma");
    for (int r = 1; r < linhas; ++r) out.setCell(total, r, ft("r", soma[r]));
    ssomar.takeCells(std::move(out));
}

}  // namespace core
