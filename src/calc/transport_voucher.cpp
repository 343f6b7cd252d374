#include "calc/transport_voucher.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "calc/claim_checks.h"
#include "calc/month_entry.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/sheetrows.h"

namespace calc {

using core::Grid;
using core::RP;

namespace {

constexpr int kPassagem = 9;
constexpr int kDeducao = 10;
const char* const kTitulosDaPlanilha =
    "Data#Valor Passagem#Conduções#Valor#Dedução Valor#Total#Valor Pago#Total#Correção#Resultado#FGTS#Valor Tributável "
    "ao INSS#Valor Tributável ao IRFF";
constexpr int kColunasDaPlanilha = 13;

std::string money(long double v) { return core::ft("r", v); }

// A whole number typed into the grid (its kind already read it): its whole
// part, cut, kept as a long double so that no count can wrap.
long double inteiro(const std::string& t) { return std::trunc(RP(t)); }
std::string inteiroTexto(long double v) { return core::formatFloat("0", v); }

// The pay the deduction is a share of: the month's, or in a month the
// period claimed covers in part, the pay of its days, a day a thirtieth of
// the month (Lei 7.418/85 art. 4 sole paragraph: the employee bears up to
// 6 % of the basic salary of the days the voucher is for; CLT art. 64). 11
// days of 1.500,00 are 550,00.
std::string pagaDosDias(const std::string& salario, const std::string& mes,
                        const std::unordered_map<std::string, int>& diasDoMes)
{
    const auto it = diasDoMes.find(mes);
    core::Date primeiro;
    if (it == diasDoMes.end() || !core::TryStrToDate("01/" + mes, primeiro)) return salario;
    if (it->second >= core::daysInMonth(primeiro.year(), primeiro.month())) return salario;
    return money(RP(salario) / 30 * it->second);
}

}  // namespace

core::TypedField campoDaEntradaDoVale(int coluna)
{
    if (coluna == kPassagem) return core::field(core::ValueKind::Money);
    // The deduction is a share of the month's pay, never more than all of it.
    if (coluna == kDeducao) return core::percentualDoTodo();
    // Typed with decimals they are cut when the grid is left (2,7 is 2).
    return core::field(core::ValueKind::Quantity);
}

core::TypedField campoDoPagoDoVale() { return core::field(core::ValueKind::Money); }

void entradaDoVale(Grid& ST1, const Grid& meses)
{
    Grid::Batch lote(ST1);
    ST1.setColCount(11);
    core::enchegrid(kEntradaDoVale, ST1, 0, 11);
    ST1.setRowCount(meses.rowCount());
    std::string zeros[11];
    for (int c = 1; c < 11; ++c) zeros[c] = core::zeroDoTipo(campoDaEntradaDoVale(c).kind);
    for (int r = 1; r < meses.rowCount(); ++r) {
        ST1.setCell(0, r, meses.cell(0, r));
        for (int c = 1; c < 11; ++c) ST1.setCell(c, r, zeros[c]);
    }
}

void pagosDoVale(Grid& Svtpago, const Grid& ST1)
{
    Grid::Batch lote(Svtpago);
    Svtpago.setColCount(2);
    core::enchegrid(kEntradaDePagos, Svtpago, 0, 2);
    Svtpago.setRowCount(ST1.rowCount());
    for (int r = 1; r < ST1.rowCount(); ++r) {
        Svtpago.setCell(0, r, ST1.cell(0, r));
        Svtpago.setCell(1, r, "0,00");
    }
}

void regrasDaEntrada(Grid& ST1)
{
    Grid::Batch lote(ST1);
    for (int r = 1; r < ST1.rowCount(); ++r)
        for (int c = 1; c < ST1.colCount() && c <= kDeducao; ++c) {
            const std::string& t = ST1.cell(c, r);
            if (core::isBlank(t))
                ST1.setCell(c, r, core::zeroDoTipo(campoDaEntradaDoVale(c).kind));
            else if (core::refusal(campoDaEntradaDoVale(c), t).empty())
                ST1.setCell(c, r, c == kPassagem ? money(RP(t)) : inteiroTexto(inteiro(t)));
        }
}

void regrasDosPagos(Grid& Svtpago)
{
    Grid::Batch lote(Svtpago);
    for (int r = 1; r < Svtpago.rowCount(); ++r) {
        const std::string& t = Svtpago.cell(1, r);
        if (core::isBlank(t))
            Svtpago.setCell(1, r, core::zeroDoTipo(campoDoPagoDoVale().kind));
        else if (core::refusal(campoDoPagoDoVale(), t).empty())
            Svtpago.setCell(1, r, money(RP(t)));
    }
}

void planilhaDoVale(Grid& Sprin, Grid& Scont, const Grid& ST1, const Grid& Svtpago, const Grid& meses,
                    const PeriodoDoVale& periodo)
{
    // Everything typed is read through its kind before anything is built.
    checaPeriodo(periodo.inicio, periodo.fim);
    for (int c = 1; c < ST1.colCount() && c <= kDeducao; ++c) core::checkColumn(ST1, c, campoDaEntradaDoVale(c));
    core::checkColumn(Svtpago, 1, campoDoPagoDoVale());

    const int linhas = ST1.rowCount();
    // The month's salary, factor and paid value by the month's key: row r of
    // each is the month of the entry grid's row r.
    const Grid salarios = core::alinhadaAosMeses(meses, ST1, linhas);
    const Grid pagos = core::alinhadaAosMeses(Svtpago, ST1, linhas);
    Grid nova(kColunasDaPlanilha, linhas, 0, 1);
    core::enchegrid(kTitulosDaPlanilha, nova, 0, kColunasDaPlanilha);
    std::unordered_map<std::string, int> linhaDoMes;  // month -> its row in the entry grid and the sheet
    std::unordered_map<std::string, int> diasDoMes;   // month -> its days in the period claimed
    for (int r = 1; r < linhas; ++r) {
        nova.setCell(0, r, ST1.cell(0, r));
        nova.setCell(1, r, money(RP(ST1.cell(kPassagem, r))));
        linhaDoMes[ST1.cell(0, r)] = r;
    }
    // The entry grid's column of each day text ("Seg" ... "Dom", "Feriado").
    std::unordered_map<std::string, int> colunaDoDia;
    for (int c = 1; c < ST1.colCount(); ++c) colunaDoDia[ST1.cell(c, 0)] = c;

    // One row per day from the start to the end, both included.
    const int dias = periodo.fim - periodo.inicio + 1;
    Grid contagem(4, dias + 1, 0, 1);
    long double total = 0;
    std::string mesAnterior;
    // The holidays of the year being counted.
    std::unordered_set<std::string> feriados;
    int anoDosFeriados = 0;
    auto fechaMes = [&](int linhaDoDia) {
        contagem.setCell(3, linhaDoDia, inteiroTexto(total));
        const auto it = linhaDoMes.find(mesAnterior);
        if (it == linhaDoMes.end()) return;
        nova.setCell(2, it->second, inteiroTexto(total));
        nova.setCell(3, it->second, money(RP(nova.cell(1, it->second)) * total));
    };
    for (int d = 1; d <= dias; ++d) {
        const core::Date dia = periodo.inicio.addDays(d - 1);
        const int ano = dia.year();
        std::string data = core::DateToStr(dia);
        if (periodo.feriados && ano != anoDosFeriados) {
            const std::vector<std::string> doAno = core::feriadosDoAno(*periodo.feriados, data.substr(6));
            feriados = {doAno.begin(), doAno.end()};
            anoDosFeriados = ano;
        }
        std::string semana = feriados.count(data) ? "Feriado" : core::diaDaSemana(dia);
        const std::string chave = data.substr(3);
        if (d > 1 && chave != mesAnterior) {
            fechaMes(d - 1);
            total = 0;
        }
        mesAnterior = chave;
        ++diasDoMes[chave];
        // A month without a row in the entry grid has no rides.
        std::string corridas;
        const auto linha = linhaDoMes.find(chave);
        const auto coluna = colunaDoDia.find(semana);
        if (linha != linhaDoMes.end() && coluna != colunaDoDia.end()) corridas = ST1.cell(coluna->second, linha->second);
        total += inteiro(corridas);
        contagem.setCell(0, d, std::move(data));
        contagem.setCell(1, d, std::move(semana));
        contagem.setCell(2, d, std::move(corridas));
    }
    fechaMes(dias);

    for (int r = 1; r < linhas; ++r) {
        for (int c : {2, 3})
            if (!core::cck(nova.cell(c, r))) nova.setCell(c, r, "0");
        // The rides, the deduction and the paid value are the month's money;
        // what is owed is corrected once, after the net.
        const std::string& salario = salarios.cell(1, r);
        if (core::cck(salario)) {
            const std::string paga = pagaDosDias(salario, ST1.cell(0, r), diasDoMes);
            nova.setCell(4, r, money(RP(ST1.cell(kDeducao, r)) / 100 * RP(paga)));
        }
        const long double liquido = RP(nova.cell(3, r)) - RP(nova.cell(4, r));
        nova.setCell(5, r, liquido < 0 ? "0" : money(liquido));
        nova.setCell(6, r, core::dinheiroDaFolha(pagos.cell(1, r)));
        nova.setCell(7, r, money(RP(nova.cell(5, r)) - RP(nova.cell(6, r))));
        nova.setCell(8, r, core::ft("i", RP(salarios.cell(2, r))));
        nova.setCell(9, r, money(RP(nova.cell(7, r)) * RP(nova.cell(8, r))));
    }
    Scont.takeCells(std::move(contagem));
    Sprin.takeCells(std::move(nova));
}

}  // namespace calc
