#include "calc/termination.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "calc/case_grids.h"
#include "calc/claim_checks.h"
#include "calc/keyed_values.h"
#include "calc/period_lists.h"
#include "core/errors.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/text.h"

namespace calc {

using core::Grid;
using core::RP;

namespace {

const char* const kTitulos =
    "Data#Descrição#Salário#Vl. Pago#Total#Correção#Resultado#FGTS#Valor Tributável ao INSS#Valor Tributável ao "
    "IRFF";

std::string money(long double v) { return core::ft("r", v); }

// The sheet as it is built: rows appended under the titles.
class Folha {
public:
    Folha() : g_(10, 1, 0, 1) { core::enchegrid(kTitulos, g_, 0, 10); }
    // A new item row with its incidence columns "0,00"; returns its index.
    int item(const std::string& data, const std::string& descricao, const std::string& salario)
    {
        const int r = g_.rowCount();
        g_.setRowCount(r + 1);
        g_.setCell(0, r, data);
        g_.setCell(1, r, descricao);
        g_.setCell(2, r, salario);
        core::limpfir(g_, 7, 8, 9, r);
        return r;
    }
    Grid& grade() { return g_; }

private:
    Grid g_;
};

// The key of a paid value: its item's Descrição, without the twelfths the
// dates work out (calc/keyed_values.h), and Data.
std::string chave(const std::string& descricao, const std::string& data)
{
    return semDozeavos(descricao) + '\x1f' + data;
}

// The paid values of the grid as it stands, by item (the last row of an
// item wins).
// The paid values typed for the items by description and month; the
// values of one key in the order of their rows, so that two items of one
// key (two premiums of one month) keep theirs apart.
using PagosPorItem = std::map<std::string, std::vector<std::string>>;

PagosPorItem pagosPorItem(const Grid& RescSvlpago)
{
    PagosPorItem pagos;
    for (int r = 1; r < RescSvlpago.rowCount(); ++r)
        pagos[chave(RescSvlpago.cell(1, r), RescSvlpago.cell(0, r))].push_back(RescSvlpago.cell(3, r));
    return pagos;
}

// Everything typed that the items read, before any of them is built.
void checaEntrada(const EntradaRescisao& e, const Grid& RescSvlpago)
{
    if (e.aviso) core::check(campoDosDiasDeAviso(), e.diasAviso);
    if (e.multa467 && e.especifica467) core::check(campoDaMulta467(), e.valor467);
    if (e.fgtsDosOutros && e.outrosValores) {
        core::TypedField fgts = campoDoPercentualDoFgts();
        fgts.required = true;  // the window's blank comes as its 8 %
        core::check(fgts, e.percentualFgts);
    }
    const int dias = diasDoAvisoDasListas(e.diasAviso);
    if (e.decTerc) confereLista(*e.listaDecTerc, false, dias);
    if (e.ferias) confereLista(*e.listaFerias, true, dias);
    if (e.outrosValores) checaOutros(*e.outros);
    checaPagos(RescSvlpago);
}

class Rescisao {
public:
    Rescisao(const EntradaRescisao& e) : e_(e), sal_(*e.salarios), mes_(core::qs(e.demissao, 4, 10)) {}

    Grid monta(const PagosPorItem& pagos)
    {
        aviso();
        saldoEMulta477();
        if (e_.decTerc) decTerc();
        if (e_.ferias) ferias();
        if (e_.outrosValores) outros(pagos);
        if (e_.multa467) {
            const std::string v = e_.especifica467 ? e_.valor467 : money(base467_ * 50 / 100);
            folha_.item(mes_, "Multa do art. 467(50% parc. rescisórias)", v);
        }
        return std::move(folha_.grade());
    }

private:
    const std::string& salario(int r) const { return sal_.cell(e_.coluna, r); }
    void soma467(bool entra, const std::string& valor)
    {
        if (entra) base467_ += RP(valor);
    }

    void aviso()
    {
        if (!e_.aviso) return;
        const int ultimo = e_.ultimoMes;
        const long double dias = RP(e_.diasAviso);
        std::string v;
        const bool media = e_.formaDoAviso == "Média dos Últimos 12 Salários";
        const bool atualizada = e_.formaDoAviso == "Média dos Últimos 12 Salários atualizados monetariamente";
        if (e_.formaDoAviso == "Último Salário") {
            v = money(RP(salario(ultimo)) / 30 * dias);
        } else if (media || atualizada) {
            const int n = ultimo >= 12 ? 12 : ultimo;
            const std::string fim = "01/" + sal_.cell(0, ultimo);
            long double soma = 0;
            for (int r = ultimo - n + 1; r <= ultimo; ++r) {
                long double s = RP(salario(r));
                if (atualizada) s *= e_.correcao("01/" + sal_.cell(0, r), fim);
                soma += s;
            }
            v = money(dias * (soma / n / 30));
        }
        folha_.item(mes_, "Aviso Prévio", v);
        soma467(e_.base467.aviso, v);
    }

    void saldoEMulta477()
    {
        const std::string& ultimo = salario(e_.ultimoMes);
        const bool temSalario = core::cck(ultimo) && RP(ultimo) > 0;
        if (e_.saldo) {
            const core::Date admissao = core::StrToDate(e_.admissao), demissao = core::StrToDate(e_.demissao);
            const std::string v = temSalario ? money(saldoDeSalario(RP(ultimo), admissao, demissao)) : "";
            folha_.item(mes_, "Saldo Salarial", v);
            soma467(e_.base467.saldo, v);
        }
        if (e_.multa477) {
            const std::string v = temSalario ? core::dinheiroDaFolha(ultimo) : "";
            folha_.item(mes_, "Multa do art. 477", v);
            soma467(e_.base467.multa477, v);
        }
    }

    // The salary base of a period: its window's mean, or the month's salary.
    long double base(const char* janela, const std::string& data, const std::string& meses,
                     const OpcoesDaLista& o) const
    {
        if (o.media)
            return RP(core::dvMediavlcct(janela, data, meses, sal_, 0, e_.coluna, o.atualiza, e_.correcao));
        return RP(core::dvvl(data, sal_, 0, e_.coluna));
    }

    void decTerc()
    {
        const Grid& lista = *e_.listaDecTerc;
        for (int r = 1; r < lista.rowCount(); ++r) {
            const std::string& data = lista.cell(0, r);
            const std::string& meses = lista.cell(2, r);
            const std::string v = money(base("", data, meses, e_.opcoesDecTerc) / 12 * RP(meses));
            folha_.item(data, lista.cell(1, r) + " (" + meses + "/12)", v);
            soma467(e_.base467.decTerc, v);
        }
    }

    void ferias()
    {
        const Grid& lista = *e_.listaFerias;
        const OpcoesDaLista& o = e_.opcoesFerias;
        std::vector<long double> valores;
        for (int r = 1; r < lista.rowCount(); ++r) {
            const std::string& data = lista.cell(0, r);
            const std::string& descricao = lista.cell(1, r);
            const std::string& meses = lista.cell(2, r);
            // Vacation owed at the contract's end is priced at the last pay
            // (Súmula 7 TST); a mean the user chose stays the mean.
            const std::string& mes = feriasDaRescisao(descricao) && !o.media ? mes_ : data;
            valores.push_back(base("f", mes, meses, o) / 12 * RP(meses));
            const bool gozadas = core::startsWith(descricao, "Férias Gozadas");
            const bool dobradas = core::startsWith(descricao, "Férias Dobradas");
            const std::string v = gozadas ? "0,00" : money(valores.back() * (dobradas ? 2 : 1));
            const int linha = folha_.item(data, descricao + " (" + meses + "/12)", v);
            if (gozadas) folha_.grade().setCell(4, linha, "0,00");
            soma467(e_.base467.ferias, v);
        }
        for (int r = 1; r < lista.rowCount(); ++r) {
            const std::string& descricao = lista.cell(1, r);
            const bool gozadas = core::startsWith(descricao, "Férias Gozadas");
            const bool dobra = o.dobraNoTerco && core::startsWith(descricao, "Férias Dobradas");
            const std::string v = gozadas ? "0,00" : money(valores[r - 1] / 3 * (dobra ? 2 : 1));
            folha_.item(lista.cell(0, r), "1/3 Constitucional de Férias", v);
            soma467(e_.base467.terco, v);
        }
    }

    void outros(const PagosPorItem& pagos)
    {
        const Grid& g = *e_.outros;
        const long double percentual = RP(e_.percentualFgts) / 100;
        std::map<std::string, std::size_t> vistos;  // the items of each key so far
        for (int r = 1; r < g.rowCount(); ++r) {
            const std::string& data = g.cell(0, r);
            const std::string& descricao = g.cell(1, r);
            // A value is an item by its month; an amount left blank is 0,00,
            // as the grid writes it when it is left. The window refuses a
            // row typed without its month before anything reads it.
            if (!core::cck(data)) continue;
            const int linha = folha_.item(data, descricao, money(RP(g.cell(2, r))));
            Grid& f = folha_.grade();
            soma467(e_.base467.outros, f.cell(2, linha));
            // The paid value of this very item, wherever its row stood.
            const std::string k = chave(descricao, data);
            const std::size_t n = vistos[k]++;
            const auto pago = pagos.find(k);
            f.setCell(3, linha, money(pago == pagos.end() || n >= pago->second.size() ? 0 : RP(pago->second[n])));
            long double total = RP(f.cell(2, linha)) - RP(f.cell(3, linha));
            if (total < 0 && e_.zerar) total = 0;
            f.setCell(4, linha, money(total));
            f.setCell(5, linha, core::ft("i", e_.correcao(data, e_.dataAtual)));
            f.setCell(6, linha, money(RP(f.cell(4, linha)) * RP(f.cell(5, linha))));
            if (e_.fgtsDosOutros && g.cell(3, r) == "Sim")
                f.setCell(7, linha, money(percentual * RP(f.cell(e_.jam ? 4 : 6, linha))));
            if (g.cell(4, r) == "Sim") f.setCell(8, linha, f.cell(4, linha));
            if (g.cell(5, r) == "Sim") f.setCell(9, linha, f.cell(6, linha));
        }
    }

    const EntradaRescisao& e_;
    const Grid& sal_;
    const std::string mes_;  // the month of dismissal
    Folha folha_;
    long double base467_ = 0;
};

}  // namespace

core::TypedField campoDoMesDoOutro() { return core::field(core::ValueKind::Month, "Data"); }
core::TypedField campoDoValorDoOutro() { return core::field(core::ValueKind::Money, "Valor"); }
core::TypedField campoDoPago() { return core::field(core::ValueKind::Money, "Valor Pago"); }
core::TypedField campoDaMulta467() { return core::field(core::ValueKind::Money, "Multa do Art. 467"); }
core::TypedField campoDosDiasDeAviso()
{
    return core::field(core::ValueKind::WholeCount, "Dias do aviso prévio", true);
}

int diasDoAvisoDaLei(core::Date admissao, core::Date demissao)
{
    constexpr int kBase = 30, kPorAno = 3, kTeto = 90;
    if (demissao < core::Date::fromYMD(2011, 10, 13) || demissao < admissao) return kBase;
    // The complete years: each year of service whose last day, the eve of
    // its anniversary, the dismissal reaches (counted as the vacation
    // periods count their twelve months).
    int anos = 0;
    while (anos < 30 && fimDoAnoDeServico(admissao, anos + 1) <= demissao) ++anos;
    return std::min(kTeto, kBase + kPorAno * anos);
}

long double saldoDeSalario(long double salario, core::Date admissao, core::Date demissao)
{
    const core::Date primeiro = core::Date::fromYMD(demissao.year(), demissao.month(), 1);
    const bool desdeOPrimeiro = admissao <= primeiro;
    if (desdeOPrimeiro && demissao.day() == core::daysInMonth(demissao.year(), demissao.month())) return salario;
    const int dias = demissao.day() - (desdeOPrimeiro ? 1 : admissao.day()) + 1;
    if (dias <= 0) return 0;
    return std::min(salario, salario / 30 * dias);
}

int diasDoAvisoDasListas(const std::string& texto)
{
    const core::TypedField f = campoDosDiasDeAviso();
    return core::refusal(f, texto).empty() ? static_cast<int>(core::readNumber(f, texto)) : 30;
}

std::string ondeNoItem(const std::string& nome, const Grid& g, int r)
{
    return core::whereInRow(nome, g.cell(0, r), r, g.cell(1, r));
}

void checaOutros(const Grid& outros)
{
    const core::TypedField mes = campoDoMesDoOutro(), valor = campoDoValorDoOutro();
    for (int r = 1; r < outros.rowCount(); ++r) {
        // A month refused is named by its row, not by itself.
        if (!core::refusal(mes, outros.cell(0, r)).empty())
            core::check(mes, outros, 0, r, core::whereInRow(mes.name, "", r, outros.cell(1, r)));
        if (!core::refusal(valor, outros.cell(2, r)).empty())
            core::check(valor, outros, 2, r, ondeNoItem(valor.name, outros, r));
    }
}

void checaPagos(const Grid& RescSvlpago)
{
    const core::TypedField pago = campoDoPago();
    for (int r = 1; r < RescSvlpago.rowCount(); ++r)
        if (!core::refusal(pago, RescSvlpago.cell(3, r)).empty())
            core::check(pago, RescSvlpago, 3, r, ondeNoItem(pago.name, RescSvlpago, r));
}

namespace {

// The paid values as the typed-value store keeps them: a row per item,
// keyed by its description and month (column 0), its paid value in column 1.
Grid pagosPorChave(const Grid& RescSvlpago)
{
    Grid v(2, RescSvlpago.rowCount(), 0, 1);
    v.setCell(1, 0, "Valor Pago");
    for (int r = 1; r < RescSvlpago.rowCount(); ++r) {
        v.setCell(0, r, chave(RescSvlpago.cell(1, r), RescSvlpago.cell(0, r)));
        v.setCell(1, r, RescSvlpago.cell(3, r));
    }
    return v;
}

}  // namespace

void sbtn7(Grid& ST1, Grid& RescSvlpago, Grid& Sback, const EntradaRescisao& e, core::Digitados* guardados)
{
    if (e.ultimoMes < 1)
        throw core::ComputeError(
            "A Evolução Salarial não tem nenhum mês: digite as datas de admissão e demissão do cálculo.");
    checaEntrada(e, RescSvlpago);
    const PagosPorItem pagos = pagosPorItem(RescSvlpago);
    Grid folha = Rescisao(e).monta(pagos);

    // The paid values as they stood, then each item's own paid value.
    Grid copia(4, RescSvlpago.rowCount(), 0, 1);
    for (int r = 0; r < RescSvlpago.rowCount(); ++r)
        for (int c = 0; c < 4; ++c) copia.setCell(c, r, RescSvlpago.cell(c, r));
    Grid pagosNovos(4, folha.rowCount(), 0, 1);
    for (int r = 0; r < folha.rowCount(); ++r)
        for (int c = 0; c < 3; ++c) pagosNovos.setCell(c, r, folha.cell(c, r));
    // Each item takes the paid value typed for it, found by its description
    // and month; two items of one key (two thirds of vacation in one month)
    // keep theirs apart, in order.
    std::vector<std::string> chavesAntigas, chavesNovas;
    for (int r = 1; r < RescSvlpago.rowCount(); ++r)
        chavesAntigas.push_back(chave(RescSvlpago.cell(1, r), RescSvlpago.cell(0, r)));
    for (int r = 1; r < folha.rowCount(); ++r) chavesNovas.push_back(chave(folha.cell(1, r), folha.cell(0, r)));
    const std::vector<int> origem = linhasPorChave(chavesAntigas, chavesNovas);
    for (int r = 1; r < folha.rowCount(); ++r)
        if (const int antiga = origem[static_cast<std::size_t>(r - 1)]; antiga >= 0)
            pagosNovos.setCell(3, r, RescSvlpago.cell(3, antiga + 1));
    pagosNovos.setCell(3, 0, "Valor Pago");
    // What was typed for an item at any earlier rebuild of this calculation.
    if (guardados) {
        guardados->guarda(pagosPorChave(RescSvlpago));
        Grid v = pagosPorChave(pagosNovos);
        guardados->restaura(v);
        for (int r = 1; r < pagosNovos.rowCount(); ++r) pagosNovos.setCell(3, r, v.cell(1, r));
    }

    // Items without a month go from both grids, which stay row for row.
    for (int r = folha.rowCount() - 1; r >= 1; --r)
        if (!core::cck(pagosNovos.cell(0, r))) {
            core::Remrow(pagosNovos, r);
            core::Remrow(folha, r);
        }

    Sback.takeCells(std::move(copia));
    RescSvlpago.takeCells(std::move(pagosNovos));
    ST1.takeCells(std::move(folha));
}

std::vector<std::string> mesesDeVencimento(const Grid& folha, const std::string& demissao, bool peloUltimoSalario)
{
    std::vector<std::string> meses(static_cast<std::size_t>(std::max(folha.rowCount(), 1)));
    const std::string mesDaDemissao = core::qs(demissao, 4, 10);
    // The months the vacation rows of each Data fall due, in their order,
    // and how many thirds of that Data were met so far.
    std::map<std::string, std::vector<std::string>> ferias;
    std::map<std::string, std::size_t> tercos;
    for (int r = 1; r < folha.rowCount(); ++r) {
        const std::string& data = folha.cell(0, r);
        const std::string& descricao = folha.cell(1, r);
        std::string& mes = meses[static_cast<std::size_t>(r)];
        mes = data;
        const bool daLista = descricao != semDozeavos(descricao) && core::startsWith(descricao, "Férias");
        if (daLista) {
            if (peloUltimoSalario && feriasDaRescisao(descricao)) mes = mesDaDemissao;
            ferias[data].push_back(mes);
        } else if (descricao == "1/3 Constitucional de Férias") {
            const auto it = ferias.find(data);
            const std::size_t n = tercos[data]++;
            if (it != ferias.end() && n < it->second.size()) mes = it->second[n];
        }
    }
    return meses;
}

void aplicaPagos(Grid& ST1, const Grid& RescSvlpago, bool zerar, const std::string& dataAtual,
                 const core::CorrecaoEntre& correcao, const std::string& demissao, bool peloUltimoSalario)
{
    checaPagos(RescSvlpago);
    Grid folha = ST1;
    const std::vector<std::string> vencimentos = mesesDeVencimento(folha, demissao, peloUltimoSalario);
    for (int r = 1; r < RescSvlpago.rowCount() && r < folha.rowCount(); ++r) {
        const std::string& data = RescSvlpago.cell(0, r);
        if (!core::cck(data)) continue;
        folha.setCell(3, r, money(RP(RescSvlpago.cell(3, r))));
        long double total = RP(folha.cell(2, r)) - RP(folha.cell(3, r));
        if (total < 0 && zerar) total = 0;
        folha.setCell(4, r, money(total));
        folha.setCell(5, r, core::ft("i", correcao("01/" + vencimentos[static_cast<std::size_t>(r)], dataAtual)));
        folha.setCell(6, r, money(RP(folha.cell(4, r)) * RP(folha.cell(5, r))));
    }
    ST1.takeCells(std::move(folha));
}

long double mediaDoSeguro(const std::string& salario1, const std::string& salario2, const std::string& salario3,
                          const std::string& divisor)
{
    long double soma = 0;
    int i = 0;
    for (const std::string* s : {&salario1, &salario2, &salario3})
        soma += core::readNumber(core::field(core::ValueKind::Money, "Salário " + std::to_string(++i)), *s);
    // The divisor is one of the box's items; a text that reads 0 is 3.
    long double d = RP(divisor);
    if (d == 0) d = 3;
    return soma / d;
}

}  // namespace calc
