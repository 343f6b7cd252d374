#include "calc/period_lists.h"

#include <algorithm>
#include <map>
#include <vector>

#include "calc/claim_checks.h"
#include "calc/keyed_values.h"
#include "core/errors.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedkeep.h"

namespace calc {

using core::Date;
using core::Grid;

Date inicioDoMesDeServico(Date admissao, int m)
{
    const Date mes = Date::fromYMD(admissao.year(), admissao.month(), 1).addMonths(m);
    // A month without the admission's day: the term ends on the first
    // day after it (Lei 810 of 06/09/1949 art. 3; Código Civil of 2002
    // art. 132 § 3).
    if (admissao.day() > core::daysInMonth(mes.year(), mes.month())) return mes.addMonths(1);
    return Date::fromYMD(mes.year(), mes.month(), admissao.day());
}

Date aniversarioDoServico(Date admissao, int n) { return inicioDoMesDeServico(admissao, 12 * n); }

Date fimDoAnoDeServico(Date admissao, int n) { return aniversarioDoServico(admissao, n).addDays(-1); }

namespace {

// At least 15 days of a month worked make it count for the 13th salary
// (Lei 4.090/62, art. 1 § 2); a month of service counts for vacation with
// more than 14 days (CLT art. 146 sole paragraph): the same 15 whole days.
constexpr int kDiasQueContam = 15;

// The months of a year's 13th salary and of a full vacation period.
constexpr int kMesesDoAno = 12;

struct Periodo {
    std::string data;  // "mm/yyyy"
    int meses = 0;
};

// A row of a list as it stands: Data, Descrição, Proporção, Tipo.
struct Linha {
    std::string data;
    std::string descricao;
    std::string proporcao;
    std::string tipo;
    bool inserida = false;  // by the user, in a rebuild: no period built stands for it
};

Date primeiroDia(Date d) { return d.addDays(1 - d.day()); }

Date ultimoDia(Date d) { return primeiroDia(d).addMonths(1).addDays(-1); }

std::string mesDe(Date d) { return core::FormatDate("mm/yyyy", d); }

// The days from de to ate (both included) that also lie from ini to fim.
int diasEmComum(Date de, Date ate, Date ini, Date fim)
{
    return std::max(0, std::min(ate, fim) - std::max(de, ini) + 1);
}

// The days of the month that begins on mes worked from ini to fim.
int diasDoMes(Date mes, Date ini, Date fim) { return diasEmComum(mes, ultimoDia(mes), ini, fim); }

// The months after the dismissal month that the notice projection reaches
// with 15 days or more (Lei 4.090/62 art. 1 § 2; OJ 82 SDI-1).
int mesesProjetados(const ContratoDasListas& c)
{
    const Date fim = fimProjetado(c);
    int n = 0;
    for (Date mes = primeiroDia(c.fim).addMonths(1); mes <= fim; mes = mes.addMonths(1))
        if (diasDoMes(mes, mes, fim) >= kDiasQueContam) ++n;
    return n;
}

// A vacation acquisition period: 12 months of service from an anniversary
// of the admission (CLT art. 130), the months of service counted between the
// start date and the projected end, and the first day of the month it is
// dated.
struct PeriodoAquisitivo {
    Date inicio, fim;
    int meses = 0;
    Date data;
};

// Every acquisition period from the one the start date falls in to the one
// the projected end falls in, each from an anniversary to the eve of the
// next. A month of service runs from the admission's day to the eve of that
// day in the next month (inicioDoMesDeServico); it counts with more than 14
// of its days in the contract (CLT art. 146 sole paragraph).
std::vector<PeriodoAquisitivo> periodosAquisitivos(const ContratoDasListas& c)
{
    const Date admissao = c.admissao && *c.admissao <= c.inicio ? *c.admissao : c.inicio;
    const Date fim = fimProjetado(c);
    auto mesDeServico = [&](int m) { return inicioDoMesDeServico(admissao, m); };
    int k = 0;
    while (fimDoAnoDeServico(admissao, k + 1) < c.inicio) ++k;
    std::vector<PeriodoAquisitivo> periodos;
    for (; mesDeServico(12 * k) <= fim; ++k) {
        PeriodoAquisitivo p;
        p.inicio = mesDeServico(12 * k);
        p.fim = fimDoAnoDeServico(admissao, k + 1);
        for (int m = 12 * k; m < 12 * (k + 1); ++m)
            if (diasEmComum(mesDeServico(m), mesDeServico(m + 1).addDays(-1), c.inicio, fim) >= kDiasQueContam)
                ++p.meses;
        // Acquired the day after it ends; one acquired after the dismissal,
        // and the one still running, fall in the month of dismissal.
        const Date adquirido = p.fim.addDays(1);
        p.data = primeiroDia(adquirido <= c.fim ? adquirido : c.fim);
        periodos.push_back(p);
    }
    return periodos;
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
    // The dismissal month counts the days the notice projects into it.
    const Date fim = fimProjetado(c);
    if (c.meses == 1) {
        // A contract inside one month counts by the days it lasted, not by
        // each end tested against the whole month.
        conta.front() = diasDoMes(primeiroDia(c.inicio), c.inicio, fim) >= kDiasQueContam;
    } else {
        // Days worked in the first month, from the start to its last day,
        // and in the last one, from its first day to the (projected) end.
        if (ultimoDia(c.inicio) - c.inicio + 1 < kDiasQueContam) conta.front() = 0;
        if (diasDoMes(primeiroDia(c.fim), c.inicio, fim) < kDiasQueContam) conta.back() = 0;
    }
    for (int k = 0; k < c.meses; ++k) stx.setCell(3, k, conta[k] ? "1" : "0");
    return conta;
}

// The remainder into the last row and the months the notice projects
// after the dismissal month onto it.
void fechaUltimo(Grid& stx, int soma, int projetados)
{
    const int ultima = stx.rowCount() - 1;
    if (stx.cell(4, ultima).empty()) stx.setCell(4, ultima, core::IntToStr(soma));
    if (projetados > 0 && core::cck(stx.cell(4, ultima)))
        stx.setCell(4, ultima, core::IntToStr(core::StrToInt(stx.cell(4, ultima)) + projetados));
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

// The periods that close in a month grid (column 4), dated as the list
// dates them: a 13th salary by the month of the row's last day; a vacation
// period by its month in column 5, or, in a grid of an older build, by the
// month after the row's, the last one by the month of dismissal itself.
// The same reading serves the grid just built and the one a former build
// left, so that both lists are compared alike. Empty when the grid does not
// read.
std::vector<Periodo> periodosDoMes(const Grid& stx, bool ferias)
{
    std::vector<Periodo> lista;
    const int n = stx.rowCount();
    auto mes = [](const std::string& texto, std::string& data) {
        Date d;
        if (!core::TryStrToDate(core::trim(texto), d)) return false;
        data = mesDe(d);
        return true;
    };
    for (int k = 0; k < n; ++k) {
        const std::string& meses = stx.cell(4, k);
        if (meses.empty()) continue;
        Periodo p;
        const bool datado = !ferias                     ? mes(stx.cell(1, k), p.data)
                            : core::cck(stx.cell(5, k)) ? mes("01/" + stx.cell(5, k), p.data)
                                                        : mes(stx.cell(0, k == n - 1 ? k : k + 1), p.data);
        if (!datado || !core::TryStrToInt(meses, p.meses)) return {};
        lista.push_back(p);
    }
    juntaUltimos(lista);
    return lista;
}

std::vector<Linha> linhasDe(const Grid& ST1)
{
    std::vector<Linha> linhas;
    const bool temTipo = ST1.colCount() > 3;
    for (int r = 1; r < ST1.rowCount(); ++r)
        linhas.push_back({ST1.cell(0, r), ST1.cell(1, r), ST1.cell(2, r), temTipo ? ST1.cell(3, r) : ""});
    return linhas;
}

bool temDigito(const std::string& texto)
{
    return texto.find_first_of("0123456789") != std::string::npos;
}

// The type a built period gets unless the user chose one. The last period
// ends at the dismissal: shorter than 12 months it is proportional; a
// period that completes only then (with or without the notice's
// projection) cannot have been taken, since the contract ended when it
// completed, so it is owed in money (CLT art. 146). Any other was taken.
std::string tipoPadrao(const std::string& proporcao, bool ultimo)
{
    if (!ultimo) return "Goz";
    int meses = 0;
    return core::TryStrToInt(core::trim(proporcao), meses) && meses < 12 ? "Prop" : "Ind";
}

// What the user changed of a list since the build it came from. Each row of
// the list stands for the built period of its month, or, when the user
// retyped the month, for a period left over, in order; a row that stands
// for none was inserted, a built period no row stands for was deleted. A
// cell the user typed is one that differs from what the build wrote; an
// emptied cell is no choice.
class Correcoes {
public:
    Correcoes(const Grid& ST1, const Grid& stxAnterior, bool ferias, const core::Digitados* guardadas = nullptr)
        : linhas_(linhasDe(ST1)), construidas_(construidas(stxAnterior, ferias))
    {
        // The Proporção the former build already found typed for each
        // period: it wrote the period's type from it.
        proporcaoVista_.assign(construidas_.size(), std::string());
        if (guardadas && !construidas_.empty()) {
            Grid g(5, static_cast<int>(construidas_.size()) + 1, 0, 1);
            core::enchegrid(kColunasGuardadas, g, 0, 5);
            for (std::size_t p = 0; p < construidas_.size(); ++p)
                g.setCell(0, static_cast<int>(p) + 1, construidas_[p].data);
            guardadas->restaura(g);
            for (std::size_t p = 0; p < construidas_.size(); ++p)
                proporcaoVista_[p] = g.cell(2, static_cast<int>(p) + 1);
        }
        std::vector<std::string> meses;
        for (const Linha& l : linhas_) meses.push_back(l.data);
        periodo_ = linhasPorChave(chaves(), meses);
        linha_.assign(construidas_.size(), -1);
        for (std::size_t i = 0; i < periodo_.size(); ++i)
            if (periodo_[i] >= 0) linha_[periodo_[i]] = static_cast<int>(i);
        std::size_t sobra = 0;
        for (std::size_t i = 0; i < periodo_.size(); ++i) {
            if (periodo_[i] >= 0) continue;
            while (sobra < construidas_.size() && linha_[sobra] >= 0) ++sobra;
            if (sobra == construidas_.size()) break;
            periodo_[i] = static_cast<int>(sobra);
            linha_[sobra] = static_cast<int>(i);
        }
    }

    // The months of the former build, in order: the keys new periods are
    // found by.
    std::vector<std::string> chaves() const
    {
        std::vector<std::string> c;
        for (const Linha& l : construidas_) c.push_back(l.data);
        return c;
    }
    int periodos() const { return static_cast<int>(construidas_.size()); }
    int linhas() const { return static_cast<int>(linhas_.size()); }
    // The row standing for former period p, -1 when the user deleted it.
    int linhaDoPeriodo(int p) const { return linha_[p]; }
    // The former period row i stands for, -1 when the user inserted it.
    int periodoDaLinha(int i) const { return periodo_[i]; }
    const Linha& linha(int i) const { return linhas_[i]; }

    // The month and Proporção of row i, when typed; "" when not.
    std::string mesDigitado(int i) const { return digitado(i, &Linha::data); }
    std::string proporcaoDigitada(int i) const { return digitado(i, &Linha::proporcao); }
    // The type of row i, and whether the user chose it rather than left
    // the one its period was built with.
    std::string tipo(int i, bool& escolhido) const
    {
        const std::string& tipo = linhas_[i].tipo;
        escolhido = false;
        if (core::trim(tipo).empty()) return "";
        escolhido = !comoConstruido(i, tipo);
        return tipo;
    }
    // What the user corrected of each former period, kept by its month
    // for the life of the calculation: the month, Proporção and type typed
    // over it ("" where none), or that it was deleted.
    void guarda(core::Digitados& guardadas) const
    {
        if (construidas_.empty()) return;
        Grid g(5, static_cast<int>(construidas_.size()) + 1, 0, 1);
        core::enchegrid(kColunasGuardadas, g, 0, 5);
        for (std::size_t p = 0; p < construidas_.size(); ++p) {
            const int r = static_cast<int>(p) + 1, i = linha_[p];
            g.setCell(0, r, construidas_[p].data);
            if (i < 0) {
                g.setCell(4, r, "Sim");
                continue;
            }
            const Linha& l = linhas_[static_cast<std::size_t>(i)];
            const bool escolhido = !core::trim(l.tipo).empty() && !comoConstruido(i, l.tipo);
            g.setCell(1, r, mesDigitado(i));
            g.setCell(2, r, proporcaoDigitada(i));
            g.setCell(3, r, escolhido ? l.tipo : "");
        }
        guardadas.guarda(g);
    }
    static constexpr const char* kColunasGuardadas = "Período#Data#Proporção#Tipo#Excluído";

    // An inserted row the user typed something into.
    bool inseridaComValor(int i) const
    {
        const Linha& l = linhas_[i];
        return periodo_[i] < 0 && (temDigito(l.data) || temDigito(l.proporcao) || !core::trim(l.tipo).empty());
    }

private:
    // Whether a type is one a build gives row i, which no choice of the
    // user's then holds: the type its period was built with, or, for the
    // last period, the one the Proporção the row holds gives it (a last
    // period shorter than 12 months is proportional, typed or built). The
    // row of the last period is the one that stands for it, not the list's
    // last row: a row inserted after it (the period's month split in two)
    // leaves it the last period's. A rebuild over its own build therefore
    // takes the type it wrote for what it wrote, never for a choice, and
    // keeps the same corrections each time.
    bool comoConstruido(int i, const std::string& tipo) const
    {
        const int p = periodo_[i];
        if (p < 0) return false;
        const bool ultimo = p == periodos() - 1;
        const std::string& proporcao = linhas_[i].proporcao;
        // A Proporção typed that the former build already saw: the type it
        // wrote came from it alone, so the type of the period's own count
        // there is a choice (a split last period's row set back to "Ind").
        if (ultimo && temDigito(proporcaoVista_[p]) && proporcaoVista_[p] == proporcao)
            return tipo == tipoPadrao(proporcao, ultimo);
        return tipo == tipoPadrao(construidas_[p].proporcao, ultimo) || tipo == tipoPadrao(proporcao, ultimo);
    }
    // The former build from the month grid it left; the list as it stands
    // when that grid does not read (nothing the user typed can then be told
    // from what was built, but every type they chose still can).
    std::vector<Linha> construidas(const Grid& stx, bool ferias) const
    {
        const std::vector<Periodo> periodos = periodosDoMes(stx, ferias);
        if (periodos.empty()) return linhas_;
        std::vector<Linha> c;
        for (const Periodo& p : periodos) c.push_back({p.data, "", core::IntToStr(p.meses), ""});
        return c;
    }
    std::string digitado(int i, std::string Linha::*campo) const
    {
        const int p = periodo_[i];
        const std::string& texto = linhas_[i].*campo;
        return p >= 0 && temDigito(texto) && texto != construidas_[p].*campo ? texto : std::string();
    }

    std::vector<Linha> linhas_;
    std::vector<Linha> construidas_;
    std::vector<int> periodo_;  // per row
    std::vector<int> linha_;    // per former period
    std::vector<std::string> proporcaoVista_;  // per former period
};

// The new build of a list laid over the list as the user left it: a period
// whose month the former build had keeps the month, Proporção and type the
// user typed for it (a type the user did not choose follows the build); a
// period deleted stays deleted; a period whose dates moved takes the type
// the user chose for the row in its place; a row the user inserted stays
// after the row it followed. The last period built is proportional when
// shorter than 12 months and indemnified when it completes, unless the user
// chose its type (tipoPadrao).
std::vector<Linha> sobrepoe(const std::vector<Periodo>& novos, const Correcoes& c, bool ferias,
                            const char* descricao, const core::Digitados* guardadas)
{
    std::vector<std::string> meses;
    for (const Periodo& p : novos) meses.push_back(p.data);
    const std::vector<int> anterior = linhasPorChave(c.chaves(), meses);
    std::vector<bool> segue(c.periodos(), false);
    for (int p : anterior)
        if (p >= 0) segue[p] = true;

    // The rows inserted after each new period (index + 1; 0 the start).
    std::vector<std::vector<int>> inseridas(novos.size() + 1);
    std::vector<int> novoDoPeriodo(c.periodos(), -1);
    for (std::size_t i = 0; i < anterior.size(); ++i)
        if (anterior[i] >= 0) novoDoPeriodo[anterior[i]] = static_cast<int>(i);
    // A former period whose dates moved is followed by the new period in
    // its place, which no former period continues.
    auto noLugar = [&](int p) {
        return p < static_cast<int>(novos.size()) && !segue[p] && anterior[p] < 0 ? p : -1;
    };
    for (int p = 0; p < c.periodos(); ++p)
        if (novoDoPeriodo[p] < 0) novoDoPeriodo[p] = noLugar(p);
    int depois = 0;
    for (int i = 0; i < c.linhas(); ++i) {
        const int p = c.periodoDaLinha(i);
        if (p >= 0 && novoDoPeriodo[p] >= 0) depois = novoDoPeriodo[p] + 1;
        if (c.inseridaComValor(i)) inseridas[depois].push_back(i);
    }
    // What the user corrected of a period whose month this build has again
    // after a build without it.
    Grid corrigidos(5, static_cast<int>(novos.size()) + 1, 0, 1);
    core::enchegrid(Correcoes::kColunasGuardadas, corrigidos, 0, 5);
    for (std::size_t n = 0; n < novos.size(); ++n) corrigidos.setCell(0, static_cast<int>(n) + 1, novos[n].data);
    if (guardadas) guardadas->restaura(corrigidos);

    std::vector<Linha> lista;
    auto insere = [&](int depoisDe) {
        for (int i : inseridas[depoisDe]) {
            lista.push_back(c.linha(i));
            lista.back().inserida = true;
        }
    };
    insere(0);
    for (std::size_t n = 0; n < novos.size(); ++n) {
        const int p = anterior[n];
        const int i = p >= 0 ? c.linhaDoPeriodo(p) : -1;
        if (p >= 0 && i < 0) continue;  // deleted by the user
        const int r = static_cast<int>(n) + 1;
        if (p < 0 && corrigidos.cell(4, r) == "Sim") continue;  // deleted before
        Linha l{novos[n].data, descricao, core::IntToStr(novos[n].meses), ""};
        bool escolhido = false;
        std::string tipo;
        if (i >= 0) {
            if (std::string mes = c.mesDigitado(i); !mes.empty()) l.data = mes;
            if (std::string m = c.proporcaoDigitada(i); !m.empty()) l.proporcao = m;
            tipo = c.tipo(i, escolhido);
        } else if (temDigito(corrigidos.cell(1, r)) || temDigito(corrigidos.cell(2, r)) ||
                   !core::trim(corrigidos.cell(3, r)).empty()) {
            if (temDigito(corrigidos.cell(1, r))) l.data = corrigidos.cell(1, r);
            if (temDigito(corrigidos.cell(2, r))) l.proporcao = corrigidos.cell(2, r);
            tipo = corrigidos.cell(3, r);
            escolhido = !core::trim(tipo).empty();
        } else if (const int j = static_cast<int>(n); j < c.periodos() && !segue[j] && c.linhaDoPeriodo(j) >= 0) {
            tipo = c.tipo(c.linhaDoPeriodo(j), escolhido);
        }
        // Only a type the user chose stays: one left as built follows this
        // build, so that dates moved and put back give the type back.
        if (escolhido) l.tipo = tipo;
        if (l.tipo.empty()) l.tipo = "Goz";
        if (n + 1 == novos.size() && !escolhido) l.tipo = tipoPadrao(l.proporcao, true);
        if (!ferias) l.tipo.clear();
        lista.push_back(l);
        insere(static_cast<int>(n) + 1);
    }
    return lista;
}

// The month "mm/yyyy" as yyyymm; nullopt when it does not read.
std::optional<int> anoMes(const std::string& data)
{
    Date d;
    if (!core::TryStrToDate("01/" + core::trim(data), d)) return std::nullopt;
    return d.year() * 100 + d.month();
}

// A rebuild's list in date order (emOrdemDeData). Within a month the period
// built comes before the rows inserted by the user, wherever the insertion
// stood: a row inserted with the month of a period that moved away (a
// dismissal a month later) and came back is again the one after it, so
// that the rebuild after it tells them apart as before, by the order of
// their month.
void emOrdem(std::vector<Linha>& lista)
{
    std::vector<std::pair<int, std::size_t>> chaves;  // month, then the row's place
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const std::optional<int> mes = anoMes(lista[i].data);
        if (!mes) return;
        chaves.emplace_back(*mes * 2 + (lista[i].inserida ? 1 : 0), i);
    }
    if (std::is_sorted(chaves.begin(), chaves.end())) return;
    std::sort(chaves.begin(), chaves.end());
    std::vector<Linha> ordenada;
    ordenada.reserve(lista.size());
    for (const auto& [chave, i] : chaves) ordenada.push_back(std::move(lista[i]));
    lista = std::move(ordenada);
}

void escreveLista(Grid& ST1, const std::string& titulos, int colunas, const std::vector<Linha>& lista)
{
    Grid nova(colunas, 2, 0, 1);
    core::enchegrid(titulos, nova, 0, colunas);
    nova.setRowCount(1 + std::max<int>(1, static_cast<int>(lista.size())));
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const Linha& l = lista[i];
        nova.setCell(0, r, l.data);
        nova.setCell(1, r, l.descricao);
        nova.setCell(2, r, l.proporcao);
        if (colunas > 3) nova.setCell(3, r, l.tipo);
    }
    ST1.takeCells(std::move(nova));
    ST1.setFixedRows(1);
    ST1.setFixedCols(0);
}

// The list rebuilt from the month grid just built, over the list as the
// user left it and the month grid of its own build.
void reconstroi(Grid& ST1, Grid& stx, Grid&& meses, bool ferias, core::Digitados* guardadas)
{
    const std::vector<Periodo> novos = periodosDoMes(meses, ferias);
    if (novos.empty())
        throw core::ComputeError("'" + meses.cell(1, meses.rowCount() - 1) + "' não é uma data válida");
    const Correcoes correcoes(ST1, stx, ferias, guardadas);
    if (guardadas) correcoes.guarda(*guardadas);
    std::vector<Linha> lista = sobrepoe(novos, correcoes, ferias, ferias ? "Férias" : "13o. Salário", guardadas);
    emOrdem(lista);
    if (ferias)
        escreveLista(ST1, "Data#Descrição#Proporção#Tipo", 4, lista);
    else
        escreveLista(ST1, "Data#Descrição#Proporção", 3, lista);
    stx.takeCells(std::move(meses));
}

}  // namespace

Date fimProjetado(const ContratoDasListas& c)
{
    return c.avisoIndenizado && c.diasAviso > 0 ? c.fim.addDays(c.diasAviso) : c.fim;
}

int mesesDaProjecao(int dias) { return std::max(0, dias + 13) / 28; }

void contadecter2(Grid& ST1, Grid& stx, const ContratoDasListas& c, core::Digitados* guardadas)
{
    Grid meses(5, 1, 0, 0);
    const std::vector<int> conta = montaMeses(meses, c);
    int soma = 0;
    for (int k = 0; k < c.meses; ++k) {
        soma += conta[k];
        const Date fimDoMes = k == c.meses - 1 ? c.fim : ultimoDia(primeiroDia(c.inicio).addMonths(k));
        if (fimDoMes.month() == 12) {
            meses.setCell(4, k, core::IntToStr(soma));
            soma = 0;
        }
    }
    fechaUltimo(meses, soma, mesesProjetados(c));
    reconstroi(ST1, stx, std::move(meses), false, guardadas);
}

void contaferias2(Grid& ST1, Grid& stx, const ContratoDasListas& c, core::Digitados* guardadas)
{
    Grid meses(5, 1, 0, 0);
    montaMeses(meses, c);
    meses.setColCount(6);
    std::vector<PeriodoAquisitivo> periodos = periodosAquisitivos(c);
    // A period that counts no month (cut to a few days by the limitation
    // start or by the end) owes nothing; a contract that counts none keeps
    // its last period, of no month.
    std::vector<PeriodoAquisitivo> contados;
    for (const PeriodoAquisitivo& p : periodos)
        if (p.meses > 0) contados.push_back(p);
    if (contados.empty() && !periodos.empty()) contados.push_back(periodos.back());
    // Each in the row of its month; periods of one month (the last full one
    // and the remainder, in the month of dismissal) add up.
    const Date primeiroMes = primeiroDia(c.inicio);
    for (const PeriodoAquisitivo& p : contados) {
        const int linha = std::clamp((p.data.year() - primeiroMes.year()) * 12 + p.data.month() - primeiroMes.month(), 0,
                                     c.meses - 1);
        int anteriores = 0;
        core::TryStrToInt(meses.cell(4, linha), anteriores);
        meses.setCell(4, linha, core::IntToStr(anteriores + p.meses));
        meses.setCell(5, linha, mesDe(p.data));
    }
    reconstroi(ST1, stx, std::move(meses), true, guardadas);
}

namespace {

// The type of each period in a vacation list, by the month its build gave
// the period: the type the user chose, or "" when the row holds the one its
// build gives it.
std::map<std::string, std::string> tiposPorPeriodo(const Grid& ST1, const Grid& stx, const core::Digitados& guardadas)
{
    std::map<std::string, std::string> tipos;
    const Correcoes lista(ST1, stx, true, &guardadas);
    const std::vector<std::string> meses = lista.chaves();
    for (int i = 0; i < lista.linhas(); ++i) {
        const int p = lista.periodoDaLinha(i);
        if (p < 0) continue;
        bool escolhido = false;
        const std::string tipo = lista.tipo(i, escolhido);
        tipos[meses[static_cast<std::size_t>(p)]] = escolhido ? tipo : std::string();
    }
    return tipos;
}

}  // namespace

void semAsCorrecoes(Grid& ST1, Grid& stx, core::Digitados& guardadas, const ListaAntesDasCorrecoes& antes,
                    const ContratoDasListas& c, bool ferias)
{
    // Built apart and laid in at the end: a rebuild that fails leaves the
    // list as the user sees it.
    Grid lista(antes.ST1), meses(antes.stx);
    core::Digitados corrigidas = antes.guardadas;
    auto constroi = [&] {
        ferias ? contaferias2(lista, meses, c, &corrigidas) : contadecter2(lista, meses, c, &corrigidas);
    };
    constroi();
    if (ferias) {
        // Each period's type as the list the user declined had it; a type
        // left as built there is written by the next build.
        const std::map<std::string, std::string> tipos = tiposPorPeriodo(ST1, stx, guardadas);
        const Correcoes nova(lista, meses, true, &corrigidas);
        const std::vector<std::string> chaves = nova.chaves();
        bool mudou = false;
        for (int i = 0; i < nova.linhas(); ++i) {
            const int p = nova.periodoDaLinha(i);
            if (p < 0) continue;
            const auto t = tipos.find(chaves[static_cast<std::size_t>(p)]);
            bool escolhido = false;
            const std::string tipo = nova.tipo(i, escolhido);
            if (t == tipos.end() || (escolhido ? tipo == t->second : t->second.empty())) continue;
            lista.setCell(3, i + 1, t->second);
            mudou = true;
        }
        if (mudou) constroi();
    }
    ST1.takeCells(std::move(lista));
    stx.takeCells(std::move(meses));
    guardadas = std::move(corrigidas);
}

std::optional<std::vector<std::string>> mesesDoPeriodo(const ContratoDasListas& c, bool ferias,
                                                       const std::string& data)
{
    Date mes;
    if (!core::TryStrToDate("01/" + core::trim(data), mes)) return std::nullopt;
    const Date fim = fimProjetado(c);
    const Date ultimo = std::min(mes, primeiroDia(c.fim));
    std::vector<std::string> meses;
    if (!ferias) {
        for (Date m = primeiroDia(c.inicio); m <= ultimo; m = m.addMonths(1))
            if (m.year() == mes.year() && diasDoMes(m, c.inicio, fim) >= kDiasQueContam) meses.push_back(mesDe(m));
        return meses;
    }
    const std::vector<PeriodoAquisitivo> periodos = periodosAquisitivos(c);
    if (std::none_of(periodos.begin(), periodos.end(), [&](const PeriodoAquisitivo& p) { return p.data == mes; }))
        return std::nullopt;
    for (Date m = primeiroDia(c.inicio); m <= ultimo; m = m.addMonths(1)) {
        if (diasDoMes(m, c.inicio, fim) < kDiasQueContam) continue;
        // The period that holds most of the month's days, the later on a tie.
        const PeriodoAquisitivo* dono = nullptr;
        int maior = 0;
        for (const PeriodoAquisitivo& p : periodos) {
            const int dias = diasEmComum(m, ultimoDia(m), std::max(p.inicio, c.inicio), std::min(p.fim, fim));
            if (dias > 0 && dias >= maior) {
                dono = &p;
                maior = dias;
            }
        }
        if (dono && dono->data == mes) meses.push_back(mesDe(m));
    }
    return meses;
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

core::TypedField campoDaProporcao(bool ferias, int diasAviso)
{
    core::TypedField f = core::field(core::ValueKind::WholeCount);
    // A notice shorter than the law's 30 days never lowers the ceiling.
    const int dias = std::max(diasAviso, 30);
    // A year, and the months projected after the dismissal month onto the
    // last 13th salary; a full vacation period, and the remainder that runs
    // from a day of the dismissal month to the projected end (up to 31
    // days more than the projection), merged into it.
    f.ceiling = kMesesDoAno + (ferias ? mesesDaProjecao(dias + 31) : mesesDaProjecao(dias));
    return f;
}

void confereLista(const Grid& lista, bool ferias, int diasAviso)
{
    const char* qual = ferias ? " das Férias" : " do 13º Salário";
    const std::string data = std::string("Data") + qual;
    const std::string proporcao = std::string("Proporção") + qual;
    const core::TypedField mes = campoDoMesDaLista(), meses = campoDaProporcao(ferias, diasAviso);
    for (int r = 1; r < lista.rowCount(); ++r) {
        core::check(mes, lista, 0, r, core::whereInRow(data, "", r));
        core::check(meses, lista, 2, r, core::whereInRow(proporcao, lista.cell(0, r), r));
    }
}

RecusaDaLista recusaDaLista(const Grid& ST1, bool ferias, const Grid& historico, int diasAviso)
{
    const struct {
        int coluna;
        core::TypedField campo;
    } tipadas[] = {{0, campoDoMesDaLista()}, {2, campoDaProporcao(ferias, diasAviso)}};
    for (int r = 1; r < ST1.rowCount(); ++r) {
        for (const auto& [c, campo] : tipadas) {
            // A month refused is named by its row, not by itself; two
            // periods of one month by their descriptions.
            const std::string onde =
                core::whereInGrid(core::columnFieldName(ST1, c, campo), ST1, c, r, core::descriptionColumn(ST1));
            if (std::string recusa = core::refusal(campo, ST1.cell(c, r), onde); !recusa.empty())
                return {recusa, c, r};
        }
        const std::string& data = ST1.cell(0, r);
        if (numero(data) < 1) return {"Lance uma data ou exclua a linha", 0, r};
        if (ferias && numero(ST1.cell(2, r)) < 1) return {"Lance uma proporção de meses ou exclua a linha", 2, r};
        if (ferias && core::trim(ST1.cell(3, r)).empty())
            return {"Lance um tipo \"Dod, Ind, Goz ou Prop\" ou exclua a linha", 3, r};
        bool noPeriodo = false;
        for (int h = 1; h < historico.rowCount() && !noPeriodo; ++h) noPeriodo = historico.cell(0, h) == data;
        if (!noPeriodo) return {"A data: " + data + " está fora do período do cálculo.", 0, r};
    }
    return {};
}

void emOrdemDeData(Grid& ST1)
{
    struct Fileira {
        int mes;  // yyyymm
        std::vector<std::string> celulas;
    };
    std::vector<Fileira> linhas;
    for (int r = 1; r < ST1.rowCount(); ++r) {
        const std::optional<int> mes = anoMes(ST1.cell(0, r));
        if (!mes) return;
        Fileira l{*mes, {}};
        for (int c = 0; c < ST1.colCount(); ++c) l.celulas.push_back(ST1.cell(c, r));
        linhas.push_back(std::move(l));
    }
    const auto antes = [](const Fileira& a, const Fileira& b) { return a.mes < b.mes; };
    if (std::is_sorted(linhas.begin(), linhas.end(), antes)) return;
    std::stable_sort(linhas.begin(), linhas.end(), antes);
    Grid::Batch batch(ST1);
    for (std::size_t i = 0; i < linhas.size(); ++i)
        for (int c = 0; c < ST1.colCount(); ++c) ST1.setCell(c, static_cast<int>(i) + 1, linhas[i].celulas[c]);
}

bool feriasDaRescisao(const std::string& descricao)
{
    for (const char* d : {"Férias Dobradas", "Férias Indenizadas", "Férias Proporcionais"})
        if (core::startsWith(descricao, d)) return true;
    return false;
}

}  // namespace calc
