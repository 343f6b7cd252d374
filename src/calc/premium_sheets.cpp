#include "calc/premium_sheets.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "core/gridops.h"
#include "core/numtext.h"
#include "core/salaryoption.h"
#include "core/sheetrows.h"
#include "core/typedvalue.h"

namespace calc {

using core::Grid;
using core::RP;

namespace {

const char* const kTitulosDoPremio =
    "Data#Salário#Percentual#Valor#Valor Pago#Diferença#Índice de correção#Valor corrigido#FGTS#Valor tributável ao "
    "INSS#Valor tributável ao IRRF";
const char* const kTitulosPorcentagem =
    "Data#Salário#Porcentagem#Valor#Valor Pago#Total#Índice de correção#Valor corrigido#FGTS#Valor tributável ao "
    "INSS#Valor tributável ao IRRF";
const char* const kTitulosDigitados =
    "Data#Valor das Comissões#Valor Pago#Total#Índice de correção#Valor corrigido#FGTS#Valor tributável ao INSS#Valor "
    "tributável ao IRRF";

std::string money(long double v) { return core::ft("r", v); }

// Column col of the data rows read as kind k before anything is built,
// named by its title (or padrao) and the row's month.
void confere(const Grid& g, int col, core::ValueKind k, const char* padrao)
{
    core::checkColumn(g, col, core::field(k, g.cell(col, 0).empty() ? std::string(padrao) : g.cell(col, 0)));
}

// The text of a cell, "0" when it holds no digit.
std::string ouZero(const std::string& t) { return core::cck(t) ? t : std::string("0"); }
// An amount of a cell as the sheet shows it: money text, "0,00" when empty.
std::string dinheiro(const std::string& t) { return core::dinheiroDaFolha(ouZero(t)); }

// Valor - Valor Pago, "0,00" when negative and zerar.
std::string diferenca(const std::string& valor, const std::string& pago, bool zerar)
{
    const long double d = RP(valor) - RP(pago);
    return zerar && d < 0 ? "0,00" : money(d);
}

// Columns f, f + 1 of row r: the factor of the row's month and the
// difference in column d corrected by it; the incidence columns after them.
void corrige(Grid& g, int r, int d, int f, const CasoMensal& caso)
{
    g.setCell(f, r, core::ft("i", caso.correcao(g.cell(0, r))));
    g.setCell(f + 1, r, money(RP(g.cell(d, r)) * RP(g.cell(f, r))));
    core::limpfir(g, f + 2, f + 3, f + 4, r);
}

// Empty cells of the data rows of columns 1, 2 ... (one kind each) become
// the zero of their kind: an amount "0,00", a percentage "0".
void zeraColunas(Grid& g, std::initializer_list<core::ValueKind> tipos)
{
    Grid::Batch lote(g);
    int c = 1;
    for (core::ValueKind k : tipos) core::zeraVazias(g, c++, k);
}

// The entries of a month of a sheet by percentage.
struct Entradas {
    std::string mes;
    std::string base;
    std::string percentual;
    std::string pago;
};

// Row r of a sheet by percentage: month, base, percentage, the month's
// value, paid value, difference (zerar: never negative), correction.
void linhaPorPercentual(Grid& g, int r, int ultima, const Entradas& e, const CasoMensal& caso, bool zerar);

}  // namespace

std::string valorDoMes(std::string_view base, std::string_view percentual, int linha, int ultima,
                       const CasoMensal& caso)
{
    const long double b = RP(base);
    const long double p = RP(percentual);
    if (p == 0) return "0,00";
    const bool mesmoMes = caso.inicio.year() == caso.fim.year() && caso.inicio.month() == caso.fim.month();
    if (linha == 1 && linha == ultima && mesmoMes) {
        // The contract's own days, both included.
        const int diasDoMes = core::daysInMonth(caso.fim.year(), caso.fim.month());
        return money(b * p / 100 / diasDoMes * std::max(caso.fim.day() - caso.inicio.day() + 1, 0));
    }
    if (linha == ultima) return core::RTVlDia(base, percentual, core::DateToStr(caso.fim), "u");
    if (linha == 1) return core::RTVlDia(base, percentual, core::DateToStr(caso.inicio), "p");
    return money(p / 100 * b);
}

namespace {

void linhaPorPercentual(Grid& g, int r, int ultima, const Entradas& e, const CasoMensal& caso, bool zerar)
{
    g.setCell(0, r, e.mes);
    g.setCell(1, r, e.base);
    g.setCell(2, r, e.percentual);
    g.setCell(3, r, valorDoMes(e.base, e.percentual, r, ultima, caso));
    g.setCell(4, r, e.pago);
    g.setCell(5, r, diferenca(g.cell(3, r), e.pago, zerar));
    corrige(g, r, 5, 6, caso);
}

}  // namespace

// ---- Premiums

void entradaDoPremio(Grid& ST1, std::string_view escolha, const FontesDoPremio& f)
{
    const Grid& meses = *f.meses;
    // The minimum wages are looked up first: a month the table cannot give
    // leaves the grid as it was.
    std::vector<std::string> bases(static_cast<std::size_t>(meses.rowCount()));
    for (int r = 1; r < meses.rowCount(); ++r) {
        const std::string& mes = meses.cell(0, r);
        if (escolha == core::kSalario)
            bases[r] = f.sprinEV->cell(f.colunaDoSalario, r);
        else if (escolha == core::kSalarioBase)
            bases[r] = f.sprinEV->cell(1, r);
        else if (escolha == core::kSalarioMinimo)
            bases[r] = f.salarioMinimo(mes);
    }
    const bool escolhida = core::fonteCalculada(escolha);
    Grid::Batch lote(ST1);
    ST1.setColCount(4);
    core::enchegrid(kEntradaDoPremio, ST1, 0, 4);
    ST1.setRowCount(meses.rowCount());
    for (int r = 1; r < meses.rowCount(); ++r) {
        ST1.setCell(0, r, meses.cell(0, r));
        if (escolhida) ST1.setCell(1, r, bases[r]);
    }
}

core::TypedField campoDoPercentualDoPremio() { return core::percentualDoTodo({}, true); }

void planilhaDoPremio(Grid& Sprin, Grid& ST1, const CasoMensal& caso, bool zerar)
{
    confere(ST1, 1, core::ValueKind::Money, "Salário");
    core::TypedField percentual = campoDoPercentualDoPremio();
    if (ST1.cell(2, 0).empty()) percentual.name = "Percentual";
    core::checkColumn(ST1, 2, percentual);
    confere(ST1, 3, core::ValueKind::Money, "Valor Pago");
    const int linhas = ST1.rowCount();
    Grid nova(11, linhas, 0, 1);
    core::enchegrid(kTitulosDoPremio, nova, 0, 11);
    for (int r = 1; r < linhas; ++r) {
        linhaPorPercentual(nova, r, linhas - 1,
                           {ST1.cell(0, r), dinheiro(ST1.cell(1, r)), ouZero(ST1.cell(2, r)), dinheiro(ST1.cell(3, r))},
                           caso, zerar);
    }
    zeraColunas(ST1, {core::ValueKind::Money, core::ValueKind::Percentage, core::ValueKind::Money});
    Sprin.takeCells(std::move(nova));
}

// ---- Commissions

void planilhaDeComissoes(Grid& Sprin, Grid& ST1, const Grid& meses, const CasoMensal& caso, bool porcentagem,
                         bool zerar)
{
    if (porcentagem)
        confere(ST1, 1, core::ValueKind::Percentage, "Porcentagem");
    else
        confere(ST1, 1, core::ValueKind::Money, "Valor das Comissões");
    confere(ST1, 2, core::ValueKind::Money, "Valor Pago");
    const int linhas = ST1.rowCount();
    const int colunas = porcentagem ? 11 : 9;
    Grid nova(colunas, linhas, 0, 1);
    core::enchegrid(porcentagem ? kTitulosPorcentagem : kTitulosDigitados, nova, 0, colunas);
    // The salary of each entry row is the source's row of its month, found
    // by the month, never by where it stands.
    const Grid salarios = porcentagem ? core::alinhadaAosMeses(meses, ST1, linhas) : Grid();
    for (int r = 1; r < linhas; ++r) {
        const std::string& digitado = ST1.cell(1, r);
        const std::string valorDigitado = porcentagem ? ouZero(digitado) : dinheiro(digitado);
        const std::string pago = dinheiro(ST1.cell(2, r));
        if (porcentagem) {
            linhaPorPercentual(nova, r, linhas - 1,
                               {salarios.cell(0, r), dinheiro(salarios.cell(1, r)), valorDigitado, pago}, caso, zerar);
        } else {
            nova.setCell(0, r, ST1.cell(0, r));
            nova.setCell(1, r, valorDigitado);
            nova.setCell(2, r, pago);
            nova.setCell(3, r, diferenca(valorDigitado, pago, zerar));
            corrige(nova, r, 3, 4, caso);
        }
    }
    zeraColunas(ST1, {porcentagem ? core::ValueKind::Percentage : core::ValueKind::Money, core::ValueKind::Money});
    Sprin.takeCells(std::move(nova));
}

// ---- Paid reflections

void reflexosPagos(Grid& STvresc, Grid& entrada, bool zerar, const CasoDeReflexo& caso, bool peloUltimoSalario)
{
    // The paid values of the rows that stay are read before any row goes.
    const core::TypedField pago = core::field(core::ValueKind::Money, "Valor Pago");
    for (int r = 1; r < entrada.rowCount(); ++r)
        if (r == entrada.rowCount() - 1 || core::cck(entrada.cell(0, r)))
            core::check(pago, entrada, 3, r, core::whereInGrid(pago.name, entrada, 3, r, core::descriptionColumn(entrada)));
    {
        Grid::Batch lote(entrada);
        for (int r = entrada.rowCount() - 2; r >= 1; --r)
            if (!core::cck(entrada.cell(0, r))) core::Remrow(entrada, r);
        for (int r = 1; r < entrada.rowCount(); ++r) {
            const std::string& pago = entrada.cell(3, r);
            entrada.setCell(3, r, core::cck(pago) ? money(RP(pago)) : "0,00");
        }
    }
    VComNV2(STvresc, entrada, zerar, caso, peloUltimoSalario);
}

void entradaDosReflexos(Grid& entrada, const Grid& reflexos, core::Digitados* guardados)
{
    std::vector<int> linhas;
    const int ultima = reflexos.rowCount() - 1;
    for (int r = 1; r <= ultima; ++r)
        if (r == ultima || core::cck(reflexos.cell(0, r))) linhas.push_back(r);
    Grid nova(4, 1 + static_cast<int>(linhas.size()), 0, 1);
    core::enchegrid(kEntradaDeReflexos, nova, 0, 4);
    for (std::size_t i = 0; i < linhas.size(); ++i)
        for (int c = 0; c < 3; ++c) nova.setCell(c, static_cast<int>(i) + 1, reflexos.cell(c, linhas[i]));
    mantemPagos(nova, entrada, guardados);
    entrada.takeCells(std::move(nova));
}

}  // namespace calc
