#include "calc/salary_differences.h"

#include <algorithm>

#include "calc/claim_checks.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/sheetrows.h"
#include "core/text.h"

namespace calc {

using core::Grid;
using core::RP;

namespace {

const char* const kCorrecao = "Índice de correção#Valor corrigido#FGTS#Valor tributável ao INSS#Valor tributável ao IRRF";

std::string money(long double v) { return core::ft("r", v); }

std::string ouZero(const std::string& t) { return core::cck(t) ? t : std::string("0"); }

// The month key of a date.
std::string mesDe(core::Date d) { return core::FormatDate("mm/yyyy", d); }

// Columns c..c+4 of row r: the factor of the row's month, the value of
// column v corrected by it, the incidence columns.
void corrige(Grid& g, int r, int v, int c, const core::CorrecaoAte& correcao)
{
    g.setCell(c, r, core::ft("i", correcao(g.cell(0, r))));
    g.setCell(c + 1, r, money(RP(g.cell(v, r)) * RP(g.cell(c, r))));
    core::limpfir(g, c + 2, c + 3, c + 4, r);
}

}  // namespace

core::TypedField campoDaDiferenca() { return core::field(core::ValueKind::Money); }

// ---- Salary equalisation

void entradaDaEquiparacao(Grid& ST1, const Grid& meses, const Grid& sprinEV, int colunaDoSalario,
                          const std::string& titulo, bool congelada)
{
    const std::string paradigma = core::trim(titulo).empty() ? "Salário Paradigma" : titulo;
    Grid::Batch lote(ST1);
    ST1.setColCount(3);
    ST1.setCell(1, 0, "Evolução Salarial");
    ST1.setCell(2, 0, paradigma);
    ST1.setRowCount(meses.rowCount());
    for (int r = 1; r < meses.rowCount(); ++r) {
        ST1.setCell(0, r, meses.cell(0, r));
        if (!congelada) ST1.setCell(1, r, sprinEV.cell(colunaDoSalario, r));
    }
}

void planilhaDaEquiparacao(Grid& Sprin, Grid& ST1, core::Date admissao, core::Date inicio, core::Date demissao,
                           const core::CorrecaoAte& correcao)
{
    checaPeriodo(admissao, demissao, "da data de admissão");
    for (int c = 1; c <= 2; ++c) core::checkColumn(ST1, c, campoDaDiferenca());
    const int linhas = ST1.rowCount();
    // The first month owes the days from the first day claimed: the
    // limitation start cuts the difference owed as it cuts the premiums'
    // (CF art. 7 XXIX, Súmula 308 I TST).
    if (inicio < admissao) inicio = admissao;
    const std::string mesDoInicio = mesDe(inicio);
    const std::string mesDaDemissao = mesDe(demissao);
    Grid nova(9, linhas, 0, 1);
    nova.setCell(0, 0, "Data");
    nova.setCell(1, 0, ST1.cell(1, 0));
    nova.setCell(2, 0, ST1.cell(2, 0));
    core::enchegrid(std::string("Diferença#") + kCorrecao, nova, 3, 6);
    for (int r = 1; r < linhas; ++r) {
        const std::string& mes = ST1.cell(0, r);
        // The days of a 30-day month the contract covers. A month it covers
        // whole, from its first day to its last, is the month's value
        // whatever its days (CLT arts. 64 and 459): the 31st of a dismissal
        // adds no 31st thirtieth, a February lacks none.
        int dias = 0;
        const bool inicioNoMes = mes == mesDoInicio;
        const bool demissaoNoMes = r == linhas - 1 && mes == mesDaDemissao;
        const bool desdeOPrimeiro = !inicioNoMes || inicio.day() == 1;
        const bool ateOUltimo =
            !demissaoNoMes || demissao.day() == core::daysInMonth(demissao.year(), demissao.month());
        const bool parte = !(desdeOPrimeiro && ateOUltimo);
        if (inicioNoMes && demissaoNoMes)
            dias = demissao.day() - inicio.day() + 1;
        else if (inicioNoMes)
            dias = 31 - inicio.day();
        else if (demissaoNoMes)
            dias = demissao.day();
        nova.setCell(0, r, mes);
        for (int c = 1; c <= 2; ++c) {
            const std::string valor = ouZero(ST1.cell(c, r));
            nova.setCell(c, r, parte ? money(RP(valor) / 30 * dias) : valor);
        }
        nova.setCell(3, r, money(RP(nova.cell(2, r)) - RP(nova.cell(1, r))));
        corrige(nova, r, 3, 4, correcao);
    }
    {
        Grid::Batch lote(ST1);
        for (int c = 1; c <= 2; ++c) core::zeraVazias(ST1, c, campoDaDiferenca().kind);
    }
    Sprin.takeCells(std::move(nova));
}

// ---- Undue discounts and salary losses

void planilhaCorrigida(Grid& Sprin, Grid& ST1, const std::string& titulo, const core::CorrecaoAte& correcao)
{
    core::checkColumn(ST1, 1, campoDaDiferenca());
    const int linhas = ST1.rowCount();
    Grid nova(7, linhas, 0, 1);
    nova.setCell(0, 0, "Data");
    nova.setCell(1, 0, titulo);
    core::enchegrid(kCorrecao, nova, 2, 5);
    for (int r = 1; r < linhas; ++r) {
        nova.setCell(0, r, ST1.cell(0, r));
        nova.setCell(1, r, ouZero(ST1.cell(1, r)));
        corrige(nova, r, 1, 2, correcao);
    }
    Grid::Batch lote(ST1);
    ST1.setCell(1, 0, titulo);
    core::zeraVazias(ST1, 1, campoDaDiferenca().kind);
    Sprin.takeCells(std::move(nova));
}

void planilhaDePerdas(Grid& Sprin, Grid& ST1, Grid& meses, const core::CorrecaoAte& correcao)
{
    Grid folha(Sprin);
    planilhaCorrigida(folha, ST1, "Valor Perdas", correcao);
    const int linhas = std::min(ST1.rowCount(), meses.rowCount());
    {
        Grid::Batch lote(meses);
        if (meses.colCount() < 4) meses.setColCount(4);
        meses.setCell(3, 0, "Sal+Perdas");
        for (int r = 1; r < linhas; ++r) {
            const std::string salario = ouZero(meses.cell(1, r));
            meses.setCell(1, r, salario);
            meses.setCell(3, r, money(RP(ST1.cell(1, r)) + RP(salario)));
        }
    }
    Sprin.takeCells(std::move(folha));
}

void insalubridadeNasPerdas(Grid& SInsalDif, const Grid& perdas, int linhas, const Grid& premio, bool sobreOMinimo)
{
    Grid nova(9, std::max(linhas, 1), 0, 1);
    core::enchegrid(
        "Data#Perdas#Percentual#Total#correção#Resultado#FGTS#Valor tributável ao INSS#Valor tributável ao IRRF", nova,
        0, 9);
    const int ate = std::min(perdas.rowCount(), nova.rowCount());
    // The premium's percentage of the same month: the premium's sheet may
    // hold its reflections merged below their months.
    const Grid percentuais = core::alinhadaAosMeses(premio, perdas, ate);
    for (int r = 1; r < ate; ++r) {
        nova.setCell(0, r, perdas.cell(0, r));
        nova.setCell(1, r, perdas.cell(1, r));
        nova.setCell(2, r, percentuais.cell(2, r));
        // A share of the minimum wage (CLT art. 192; STF Súmula Vinculante 4)
        // does not grow with the pay the losses raise.
        nova.setCell(3, r, sobreOMinimo ? "0,00" : money(RP(nova.cell(2, r)) / 100 * RP(nova.cell(1, r))));
        nova.setCell(4, r, perdas.cell(2, r));
        nova.setCell(5, r, money(RP(nova.cell(3, r)) * RP(nova.cell(4, r))));
        core::limpfir(nova, 6, 7, 8, r);
    }
    SInsalDif.takeCells(std::move(nova));
}

}  // namespace calc
