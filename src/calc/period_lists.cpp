#include "calc/period_lists.h"

#include <vector>

#include "calc/claim_checks.h"
#include "calc/keyed_values.h"
#include "core/errors.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/text.h"

namespace calc {

using core::Date;
using core::Grid;

namespace {

// At least 15 days of a month worked make it count.
constexpr int kDiasQueContam = 15;

struct Periodo {
    std::string data;  // "mm/yyyy"
    int meses = 0;
};

Date primeiroDia(Date d) { return d.addDays(1 - d.day()); }

Date ultimoDia(Date d) { return primeiroDia(d).addMonths(1).addDays(-1); }

std::string mesDe(Date d) { return core::FormatDate("mm/yyyy", d); }

// The day in column 1 of row k of the month grid: the month's last day, the
// dismissal for the last row.
Date diaFinal(const ContratoDasListas& c, int k)
{
    return k == c.meses - 1 ? c.fim : ultimoDia(primeiroDia(c.inicio).addMonths(k));
}

// The month grid; returns whether each month counts.
std::vector<int> montaMeses(Grid& stx, const ContratoDasListas& c)
{
    if (c.meses < 1)
        throw core::ComputeError(
            "A Evolução Salarial não tem nenhum mês: digite as datas de admissão e demissão do cálculo.");
    checaPeriodo(c.inicio, c.fim);
    stx.clearAll();
    stx.setColCount(5);
    stx.setRowCount(c.meses);
    std::vector<int> conta(c.meses, 1);
    const Date primeiroMes = primeiroDia(c.inicio);
    for (int k = 0; k < c.meses; ++k) {
        const Date mes = primeiroMes.addMonths(k);
        stx.setCell(0, k, core::DateToStr(k == 0 ? c.inicio : mes));
        stx.setCell(1, k, k == c.meses - 1 ? c.fimDigitado : core::DateToStr(ultimoDia(mes)));
    }
    // Days worked in the first month, from the start to its last day, and in
    // the last one, from its first day to the dismissal. (Whole months
    // between those days are always 0: they lie in one month.)
    if (ultimoDia(c.inicio) - c.inicio + 1 < kDiasQueContam) conta.front() = 0;
    if (c.fim - primeiroDia(c.fim) + 1 < kDiasQueContam) conta.back() = 0;
    for (int k = 0; k < c.meses; ++k) stx.setCell(3, k, conta[k] ? "1" : "0");
    return conta;
}

// The remainder into the last row and the notice month projected onto it.
void fechaUltimo(Grid& stx, int soma, bool avisoIndenizado)
{
    const int ultima = stx.rowCount() - 1;
    if (stx.cell(4, ultima).empty()) stx.setCell(4, ultima, core::IntToStr(soma));
    if (avisoIndenizado && core::cck(stx.cell(4, ultima)))
        stx.setCell(4, ultima, core::IntToStr(core::StrToInt(stx.cell(4, ultima)) + 1));
}

// Two periods of the same month at the end of a list are one period.
void juntaUltimos(std::vector<Periodo>& lista)
{
    if (lista.size() < 2) return;
    Periodo& ultimo = lista.back();
    Periodo& penultimo = lista[lista.size() - 2];
    if (ultimo.data != penultimo.data) return;
    penultimo.meses += ultimo.meses;
    lista.pop_back();
}

void escreveLista(Grid& ST1, const std::string& titulos, int colunas, const std::vector<Periodo>& lista,
                  const char* descricao, const std::vector<std::string>& tipos)
{
    Grid nova(colunas, 2, 0, 1);
    core::enchegrid(titulos, nova, 0, colunas);
    nova.setRowCount(1 + std::max<int>(1, static_cast<int>(lista.size())));
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        nova.setCell(0, r, lista[i].data);
        nova.setCell(1, r, descricao);
        nova.setCell(2, r, core::IntToStr(lista[i].meses));
        if (colunas > 3) nova.setCell(3, r, tipos[i]);
    }
    ST1.takeCells(std::move(nova));
    ST1.setFixedRows(1);
    ST1.setFixedCols(0);
}

}  // namespace

void contadecter2(Grid& ST1, Grid& stx, const ContratoDasListas& c)
{
    Grid meses(5, 1, 0, 0);
    const std::vector<int> conta = montaMeses(meses, c);
    int soma = 0;
    for (int k = 0; k < c.meses; ++k) {
        soma += conta[k];
        if (diaFinal(c, k).month() == 12) {
            meses.setCell(4, k, core::IntToStr(soma));
            soma = 0;
        }
    }
    fechaUltimo(meses, soma, c.avisoIndenizado);

    std::vector<Periodo> lista;
    for (int k = 0; k < c.meses; ++k)
        if (!meses.cell(4, k).empty())
            lista.push_back({mesDe(diaFinal(c, k)), core::StrToInt(meses.cell(4, k))});
    juntaUltimos(lista);
    escreveLista(ST1, "Data#Descrição#Proporção", 3, lista, "13o. Salário", {});
    stx.takeCells(std::move(meses));
}

void contaferias2(Grid& ST1, Grid& stx, const ContratoDasListas& c)
{
    Grid meses(5, 1, 0, 0);
    const std::vector<int> conta = montaMeses(meses, c);
    int soma = 0;
    int andados = 0;
    for (int k = 0; k < c.meses; ++k) {
        soma += conta[k];
        ++andados;
        if (andados >= 12 && soma == 12) {
            meses.setCell(4, k, "12");
            soma = 0;
            andados = 0;
        }
    }
    fechaUltimo(meses, soma, c.avisoIndenizado);

    // A period is dated the month after it ends; the last one, the month of
    // dismissal itself.
    std::vector<Periodo> lista;
    const Date primeiroMes = primeiroDia(c.inicio);
    for (int k = 0; k < c.meses; ++k) {
        if (meses.cell(4, k).empty()) continue;
        const Date mes = primeiroMes.addMonths(k == c.meses - 1 ? k : k + 1);
        lista.push_back({mesDe(mes), core::StrToInt(meses.cell(4, k))});
    }
    juntaUltimos(lista);

    std::vector<ValorComChave> antigos;
    for (int r = 1; r < ST1.rowCount(); ++r) antigos.push_back({ST1.cell(0, r), ST1.cell(3, r)});
    std::vector<std::string> chaves;
    for (const Periodo& p : lista) chaves.push_back(p.data);
    std::vector<std::string> tipos = valoresPorChave(antigos, chaves, "Goz");
    if (!lista.empty() && lista.back().meses < 12 && core::trim(tipos.back()) != "Dob") tipos.back() = "Prop";

    escreveLista(ST1, "Data#Descrição#Proporção#Tipo", 4, lista, "Férias", tipos);
    stx.takeCells(std::move(meses));
}

void sbtn1(Grid& ST1)
{
    static const std::pair<const char*, const char*> kTipos[] = {{"Prop", "Férias Proporcionais"},
                                                                  {"Goz", "Férias Gozadas"},
                                                                  {"Goz(+)", "Férias Goz."},
                                                                  {"Dob", "Férias Dobradas"},
                                                                  {"Ind", "Férias Indenizadas"}};
    Grid::Batch batch(ST1);
    for (int r = 1; r < ST1.rowCount(); ++r) {
        const std::string tipo = core::trim(ST1.cell(3, r));
        for (const auto& [t, descricao] : kTipos)
            if (tipo == t) ST1.setCell(1, r, descricao);
    }
}

namespace {

// A cell read as a number; a text that is no number reads 0.
long double numero(const std::string& texto)
{
    try {
        return core::RP(texto);
    } catch (const core::ConvertError&) {
        return 0;
    }
}

}  // namespace

core::TypedField campoDoMesDaLista() { return core::field(core::ValueKind::Month); }

core::TypedField campoDaProporcao() { return core::field(core::ValueKind::WholeCount); }

std::string verificaLista(const Grid& ST1, bool ferias, const Grid& historico)
{
    const struct {
        int coluna;
        core::TypedField campo;
    } tipadas[] = {{0, campoDoMesDaLista()}, {2, campoDaProporcao()}};
    for (int r = 1; r < ST1.rowCount(); ++r) {
        for (const auto& [c, campo] : tipadas) {
            // A month refused is named by its row, not by itself.
            const std::string onde = core::whereInRow(core::columnFieldName(ST1, c, campo), c == 0 ? "" : ST1.cell(0, r), r);
            if (std::string recusa = core::refusal(campo, ST1.cell(c, r), onde); !recusa.empty()) return recusa;
        }
        const std::string& data = ST1.cell(0, r);
        if (numero(data) < 1) return "Lance uma data ou exclua a linha";
        if (ferias && numero(ST1.cell(2, r)) < 1) return "Lance uma proporção de meses ou exclua a linha";
        if (ferias && core::trim(ST1.cell(3, r)).empty())
            return "Lance um tipo \"Dod, Ind, Goz ou Prop\" ou exclua a linha";
        bool noPeriodo = false;
        for (int h = 1; h < historico.rowCount() && !noPeriodo; ++h) noPeriodo = historico.cell(0, h) == data;
        if (!noPeriodo) return "A data: " + data + " está fora do período do cálculo.";
    }
    return "";
}

}  // namespace calc
