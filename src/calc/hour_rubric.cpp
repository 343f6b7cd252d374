#include "calc/hour_rubric.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "calc/intrajornada.h"
#include "calc/keyed_values.h"
#include "calc/period_lists.h"
#include "core/calendar.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/sheetrows.h"
#include "core/text.h"
#include "core/typedvalue.h"

namespace calc {

namespace {

using core::Grid;
using core::RP;

std::string money(long double v) { return core::ft("r", v); }

// What a night hour pays on top of the hour, as a part of it: the month's
// night premium percentage alone, or with the hour itself when the whole
// night hour is claimed.
long double fatorNoturno(const std::string& percentual, bool apenasAdicional)
{
    const long double p = RP(percentual) / 100;
    return apenasAdicional ? p : p + 1;
}

const char* const kUltimas =
    "Valor Pago#Diferença#Correção#Resultado#FGTS#Valor Tributável ao INSS#Valor Tributável IRRF";

const std::string& ultimaColuna(const Grid& g, int r) { return g.cell(g.colCount() - 1, r); }

// Amounts typed in column col of rows 1 to linhas - 1 read as money, named
// by nome (the column's title when empty) and the row's month.
void checaValores(const Grid& g, int col, int linhas, std::string nome, bool negativo = false)
{
    if (nome.empty()) nome = g.cell(col, 0);
    if (nome.empty()) nome = "Valor Pago";
    core::TypedField f = core::field(core::ValueKind::Money, nome);
    f.negative = negativo;
    core::checkColumn(g, col, f, 1, linhas);
}

}  // namespace

// ---- Month grids.

const GradeDoMes& gradeDivisor()
{
    static const GradeDoMes g{{"Data", "Divisor Mensal"}, {"220"}, false};
    return g;
}

const GradeDoMes& gradePeriodoNoturno()
{
    static const GradeDoMes g{{"Data", "Hora do Inicio", "Hora do Término", "Percentual"}, {"22:00", "05:00", "20"},
                              false};
    return g;
}

GradeDoMes gradePaga(const std::string& titulo, bool chaveFixa) { return {{"Data", titulo}, {"0,00"}, chaveFixa}; }

GradeDoMes gradeDeHoras(const Grid& sphe)
{
    GradeDoMes g{{"Data"}, {}, false};
    for (int r = 1; r < sphe.rowCount(); ++r) {
        g.titulos.push_back(sphe.cell(0, r));
        g.padroes.push_back("000:00");
    }
    return g;
}

void dispoeGradeDoMes(Grid& g, const GradeDoMes& modelo, const std::vector<std::string>& meses, bool primeira)
{
    const int colunas = static_cast<int>(modelo.titulos.size());
    Grid::Batch lote(g);
    g.setRowCount(static_cast<int>(meses.size()) + 1);
    g.setColCount(std::max(colunas, 1));
    if (modelo.chaveFixa) {
        g.setFixedCols(1);
        g.setFixedRows(1);
    }
    for (int c = 0; c < colunas; ++c) g.setCell(c, 0, modelo.titulos[c]);
    for (int r = 1; r < g.rowCount(); ++r) {
        g.setCell(0, r, meses[r - 1]);
        for (int c = 1; c < colunas; ++c) g.setCell(c, r, primeira ? modelo.padroes[c - 1] : std::string());
    }
}

void completaGradeDoMes(Grid& g, const GradeDoMes& modelo, const std::vector<std::string>& meses)
{
    const int colunas = std::min(static_cast<int>(modelo.titulos.size()), g.colCount());
    Grid::Batch lote(g);
    for (int r = 1; r < g.rowCount() && r <= static_cast<int>(meses.size()); ++r) {
        g.setCell(0, r, meses[r - 1]);
        for (int c = 1; c < colunas; ++c)
            if (!core::cck(g.cell(c, r))) g.setCell(c, r, modelo.padroes[c - 1]);
    }
}

std::vector<std::string> mesesDaLista(const Grid& lista, int linhas)
{
    std::vector<std::string> meses;
    for (int r = 1; r < linhas; ++r) meses.push_back(lista.cell(0, r));
    return meses;
}

void checaPercentuais(const Grid& sphe, int coluna)
{
    for (int r = 1; r < sphe.rowCount(); ++r) {
        const std::string onde = "Percentual da linha " + std::to_string(r) + " de Percentuais de horas extras";
        if (!core::cck(sphe.cell(coluna, r))) throw core::ComputeError("digite o " + onde, core::CellRef{&sphe, coluna, r});
        core::check(core::field(core::ValueKind::Percentage), sphe, coluna, r, onde);
    }
}

void padroesDePercentuais(Grid& sphe, int coluna)
{
    if (core::cck(sphe.cell(coluna, 1)) && core::cck(sphe.cell(coluna, 2))) return;
    Grid::Batch lote(sphe);
    if (sphe.rowCount() < 3) sphe.setRowCount(3);
    if (!core::cck(sphe.cell(coluna, 1))) sphe.setCell(coluna, 1, "50");
    if (!core::cck(sphe.cell(coluna, 2))) sphe.setCell(coluna, 2, "100");
}

core::TypedField campoDoPercentualNoturno()
{
    // A premium on the hour, as the premiums of the premium windows: up to
    // the hour itself.
    return core::percentualDoTodo("Percentual do adicional noturno");
}

void checaPercentualNoturno(const Grid& span)
{
    for (int r = 1; r < span.rowCount(); ++r) {
        const std::string onde = "Percentual do adicional noturno de " + span.cell(0, r);
        if (!core::cck(span.cell(3, r))) throw core::ComputeError("digite o " + onde + ".", core::CellRef{&span, 3, r});
        core::check(campoDoPercentualNoturno(), span, 3, r, onde);
    }
}

void reparaPeriodoNoturno(Grid& span)
{
    Grid::Batch lote(span);
    for (int r = 1; r < span.rowCount(); ++r) {
        if (core::cck(span.cell(0, r))) span.setCell(0, r, core::mesReparado(span.cell(0, r)));
        for (int c = 1; c <= 2; ++c)
            if (!core::cck(span.cell(c, r))) span.setCell(c, r, "00:00");
        if (!core::cck(span.cell(3, r))) span.setCell(3, r, "20");
    }
}

void normalizaHoras(Grid& g, int col)
{
    Grid::Batch lote(g);
    for (int r = 1; r < g.rowCount(); ++r) g.setCell(col, r, core::horasNormalizadas(g.cell(col, r)));
}

void normalizaDinheiro(Grid& g, int col)
{
    Grid::Batch lote(g);
    for (int r = 1; r < g.rowCount(); ++r) {
        g.setCell(col, r, core::dinheiroDigitado(g.cell(col, r)));
    }
}

// ---- Weighted hours.

Grid horasPonderadas(const Grid& sh, const Ponderacao& p,
                     const std::function<long double(const std::string& mes)>& parteHoraInteira)
{
    const int colunas = sh.colCount();
    Grid stc(colunas + 1, sh.rowCount(), sh.fixedCols(), sh.fixedRows());
    for (int r = 0; r < sh.rowCount(); ++r)
        for (int c = 0; c < colunas; ++c) stc.setCell(c, r, sh.cell(c, r));
    stc.setCell(colunas, 0, p.titulo);
    // Every cell reads as hours before any is weighed.
    for (int r = 1; r < sh.rowCount(); ++r)
        for (int c = 1; c < colunas; ++c)
            if (!core::horasLegiveis(sh.cell(c, r))) {
                const core::FieldScope onde(core::whereInRow("Horas a " + sh.cell(c, 0) + "%", sh.cell(0, r), r), sh, c,
                                            r);
                core::horasCentesimais(sh.cell(c, r));
            }
    for (int r = 1; r < sh.rowCount(); ++r) {
        const long double inteira = p.soAdicional && parteHoraInteira ? parteHoraInteira(sh.cell(0, r)) : 0;
        long double soma = 0, comHora = 0;
        for (int c = 1; c < colunas; ++c) {
            soma += RP(core::horasPonderadas(sh.cell(c, r), sh.cell(c, 0), p.soAdicional));
            if (inteira > 0) comHora += RP(core::horasPonderadas(sh.cell(c, r), sh.cell(c, 0), false));
        }
        if (inteira > 0) soma = soma * (1 - inteira) + comHora * inteira;
        stc.setCell(colunas, r, money(soma * p.fator));
    }
    return stc;
}

// ---- Result and difference sheets.

void checaDivisores(const Grid& sdmx, const MesesDaFolha& caso)
{
    const core::TypedField divisor = core::field(core::ValueKind::Divisor);
    for (int r = 1; r < caso.linhas; ++r)
        if (!core::refusal(divisor, sdmx.cell(1, r)).empty())
            core::check(divisor, sdmx, 1, r, "Divisor Mensal de " + caso.meses->cell(0, r));
}

void val(const Grid& stenvia, const Grid& sdmx, const Grid& shempx, Grid& strecebe, int cowcontx,
         const std::string& nome, bool Chnegativas, const MesesDaFolha& caso, const Grid* spanx,
         bool apenasAdicional)
{
    // Every grid the sheet reads is read month by month: row r of each is
    // the month of the month list's row r, found by its key.
    const Grid& meses = *caso.meses;
    const Grid divisores = core::alinhadaAosMeses(sdmx, meses, caso.linhas);
    const Grid pagos = core::alinhadaAosMeses(shempx, meses, caso.linhas);
    const Grid horas = core::alinhadaAosMeses(stenvia, meses, caso.linhas);
    const Grid vazia(1, 1, 0, 0);
    const Grid salarios = core::alinhadaAosMeses(caso.salarios ? *caso.salarios : vazia, meses, caso.linhas);
    const Grid percentuais = core::alinhadaAosMeses(spanx ? *spanx : vazia, meses, caso.linhas);
    const Grid ferias = core::alinhadaAosMeses(caso.ferias ? *caso.ferias : vazia, meses, caso.linhas);
    checaDivisores(divisores, caso);
    // The base is read as typed in the salary-option window, whether or not
    // that window was left with "OK".
    if (caso.salarios) checaValores(salarios, 1, caso.linhas, "Salário");
    checaValores(pagos, 1, caso.linhas, {});
    const bool noturno = cowcontx == 14;
    const int d = noturno ? 1 : 0;  // the columns after the hourly wage move right
    Grid folha(noturno ? 14 : 13, caso.linhas, 1, 1);
    core::enchegrid(noturno ? "Data#Salário#Divisor#Perc.Not.#" + nome + "#Horas Trabalhadas#Valor#" + kUltimas
                            : "Data#Salário#Divisor#" + nome + "#Total HE#Valor Horas Extras#" + kUltimas,
                    folha, 0, folha.colCount());
    for (int r = 1; r < caso.linhas; ++r) {
        folha.setCell(0, r, meses.cell(0, r));
        // The base as typed in the salary option (or an older file): shown,
        // and read on, as money.
        folha.setCell(1, r, core::dinheiroDaFolha(salarios.cell(1, r)));
        folha.setCell(2, r, divisores.cell(1, r));
        const long double hora = RP(folha.cell(1, r)) / RP(folha.cell(2, r));
        if (noturno) {
            const std::string perc = spanx ? percentuais.cell(3, r) : std::string();
            folha.setCell(3, r, perc);
            folha.setCell(4, r, money(hora * fatorNoturno(perc, apenasAdicional)));
        } else {
            folha.setCell(3, r, money(hora));
        }
        folha.setCell(4 + d, r, ultimaColuna(horas, r));
        folha.setCell(5 + d, r, money(RP(folha.cell(3 + d, r)) * RP(folha.cell(4 + d, r))));
        folha.setCell(6 + d, r, core::dinheiroDaFolha(pagos.cell(1, r)));
        if (caso.excluirFerias && caso.ferias && ferias.cell(1, r) == "Sim") {
            folha.setCell(7 + d, r, "0,00");
            folha.setCell(0, r, "Férias");
        } else {
            folha.setCell(7 + d, r, money(RP(folha.cell(5 + d, r)) - RP(folha.cell(6 + d, r))));
        }
        if (Chnegativas && RP(folha.cell(7 + d, r)) < 0) folha.setCell(7 + d, r, "0,00");
        folha.setCell(8 + d, r, meses.cell(2, r));
        folha.setCell(9 + d, r, money(RP(folha.cell(7 + d, r)) * RP(folha.cell(8 + d, r))));
        core::limpfir(folha, 10 + d, 11 + d, 12 + d, r);
    }
    strecebe.takeCells(std::move(folha));
}

void criadif(Grid& strecebe, Grid& strecebe2, const Grid& stenvia, int cowcontx)
{
    const bool noturno = cowcontx == 14;
    const int d = noturno ? 1 : 0;
    const int linhas = stenvia.rowCount();
    Grid dif(11 + d, linhas, 1, 1);
    Grid copia(stenvia.colCount(), linhas, 1, 1);
    for (int r = 0; r < linhas; ++r) {
        for (int c = 0; c < stenvia.colCount(); ++c) copia.setCell(c, r, stenvia.cell(c, r));
        for (int c = 0; c <= 9 + d; ++c) dif.setCell(c, r, stenvia.cell(c, r));
    }
    dif.setCell(7 + d, 0, "Valor das diferenças das HEs");
    dif.setCell(8 + d, 0, "Total das HEs pagas");
    dif.setCell(9 + d, 0, "Diferença do Sal. Hora a receber");
    dif.setCell(10 + d, 0, "Diferença das HEs a receber");
    for (int r = 1; r < linhas; ++r) {
        const long double hora = RP(dif.cell(3 + d, r));
        const long double horas = RP(dif.cell(4 + d, r));
        const long double diferenca = RP(dif.cell(7 + d, r));
        if (horas == 0 || hora == 0 || (!noturno && RP(dif.cell(5, r)) == 0)) {
            for (int c : {8, 9, 10}) dif.setCell(c + d, r, "0,00");
            copia.setCell(3 + d, r, "0,00");
            continue;
        }
        dif.setCell(8 + d, r, money(RP(dif.cell(6 + d, r)) / hora));
        dif.setCell(9 + d, r, money(diferenca / horas));
        dif.setCell(10 + d, r, money(diferenca / hora));
        copia.setCell(3 + d, r, money(diferenca / horas));
    }
    strecebe.takeCells(std::move(dif));
    strecebe2.takeCells(std::move(copia));
}

// ---- Reflections.

namespace {

const char* const kTitulos =
    "Data#Descrição#Média Horas#S. Hora#Valor#Valor Pago#Diferença#Correção#Resultado#FGTS#"
    "Valor Tributável ao INSS#Valor Tributável ao IRFF";
constexpr int kColunas = 12;
constexpr int kPago = 5;

std::string chave(const Grid& g, int r) { return g.cell(0, r) + '\x1f' + semDozeavos(g.cell(1, r)); }

// A row of the sheet before its completion; a third has no hours, the blank
// row nothing but its paid value.
struct Linha {
    std::string data;
    std::string descricao;
    std::string media;
    std::string hora;
    bool terco = false;
    bool branca = false;
};

// Rows 1 on of column 0 of the salary history: the month rows of the value
// sheet, found by month.
class Meses {
public:
    explicit Meses(const Grid* historico) : historico_(historico) {}
    int linha(const std::string& mes) const
    {
        if (!historico_) return -1;
        for (int r = 1; r < historico_->rowCount(); ++r)
            if (historico_->cell(0, r) == mes) return r;
        return -1;
    }

private:
    const Grid* historico_;
};

// Row completion from Valor Pago on; the value is written first.
void completa(Grid& g, int r, const std::string& pagoAnterior, const std::string& pagoGuardado, bool zerar,
              const core::CorrecaoAte& correcao)
{
    std::string pago = core::cck(pagoAnterior) ? core::dinheiroDaFolha(pagoAnterior) : "0,00";
    if (RP(pago) == 0 && RP(pagoGuardado) > 0) pago = money(RP(pagoGuardado));
    g.setCell(kPago, r, pago);
    std::string diferenca = money(RP(g.cell(4, r)) - RP(pago));
    if (zerar && RP(diferenca) < 0) diferenca = "0,00";
    g.setCell(6, r, diferenca);
    const std::string& data = g.cell(0, r);
    g.setCell(7, r, core::cck(data) ? core::ft("i", correcao("01/" + data)) : std::string());
    g.setCell(8, r, money(RP(g.cell(6, r)) * RP(g.cell(7, r))));
    core::limpfir(g, 9, 10, 11, r);
}

}  // namespace

long double devmedia(const Grid& gridenvia, std::string_view dfim, int nmx)
{
    if (dfim.empty()) return 0;
    int inicio = -1;
    for (int k = 0; k <= 12 && inicio < 0; ++k) {
        const std::string mes = core::fdtm(dfim, k - 12);
        for (int r = 0; r < gridenvia.rowCount(); ++r)
            if (gridenvia.cell(0, r) == mes) {
                inicio = r;
                break;
            }
    }
    if (inicio < 0) return 0;
    long double soma = 0;
    int linhas = 0;
    for (int r = inicio; r < gridenvia.rowCount(); ++r) {
        if (r > inicio && gridenvia.cell(0, r) == dfim) break;
        // A month the claim leaves out ("Férias": a vacation month excluded)
        // is out of the mean, as it is out of the 13th salary's.
        if (!core::cck(gridenvia.cell(0, r))) continue;
        const std::string& t = gridenvia.cell(nmx, r);
        if (core::cck(t)) soma += RP(t);
        ++linhas;
    }
    return linhas > 0 ? soma / linhas : 0;
}

Grid folhaDosReflexos(const Grid& folha, int desvio, bool diferencas, bool zerar, const Grid* dsr,
                      const std::function<long double(const std::string&, const std::string&)>& parteDoDsr)
{
    const int hora = 3 + desvio, horas = 4 + desvio, valor = 5 + desvio, diferenca = 7 + desvio;
    // The weekly-rest reflex of a month, found by the month of its span.
    const bool comDsr = dsr && parteDoDsr;
    std::vector<std::pair<std::string, int>> mesesDoDsr;
    if (comDsr)
        for (int r = 1; r < dsr->rowCount(); ++r) mesesDoDsr.push_back({core::qs(dsr->cell(0, r), 4, 10), r});
    const int reflexo = diferencas ? 7 : 5;  // the reflex, or what is left unpaid of it
    Grid g(folha);
    for (int r = 1; r < folha.rowCount(); ++r) {
        long double h = RP(folha.cell(horas, r));
        const long double salarioHora = RP(folha.cell(hora, r));
        if (diferencas) {
            // Súmula 347 TST: the hours averaged are those of the items owed,
            // less the share of them paid (the difference over the value,
            // both of the month's pay share where part of it is indemnity).
            // A payment in a month without hours is paid on the hours of the
            // months around it: it takes its hours off the mean, as it
            // would in a month with hours.
            const long double v = RP(folha.cell(valor, r));
            const long double d = RP(folha.cell(diferenca, r));
            if (v != 0) {
                long double parte = d / v;
                if (zerar && parte < 0) parte = 0;
                h *= parte;
            } else {
                h = salarioHora != 0 && !(zerar && d < 0) ? d / salarioHora : 0;
            }
        }
        if (comDsr && salarioHora != 0) {
            const std::string& mes = folha.cell(0, r);
            for (const auto& [m, s] : mesesDoDsr)
                if (m == mes) {
                    const long double parte = parteDoDsr(dsr->cell(0, s), dsr->cell(1, s));
                    if (parte != 0) h += parte * RP(dsr->cell(reflexo, s)) / salarioHora;
                    break;
                }
        }
        g.setCell(horas, r, core::ft("i", h));
    }
    return g;
}

core::Date dataDaTeseDoDsr() { return core::Date::fromYMD(2023, 3, 20); }

long double parteDoDsrQueReflete(const std::string& ini, const std::string& fim,
                                 const std::function<int(const std::string&, const std::string&, int&)>& diasUteis)
{
    // OJ 394 SDI-1 as restated by the TST's binding thesis of 20/03/2023
    // (IRR 10169-57.2013.5.05.0024): the rest increased by overtime worked
    // from that day reflects into the other items; before, it does not.
    const core::Date tese = dataDaTeseDoDsr();
    const core::Date de = core::StrToDate(ini), ate = core::StrToDate(fim);
    if (ate < tese) return 0;
    if (de >= tese) return 1;
    int dsr = 0;
    const int todos = diasUteis(ini, fim, dsr);
    const int depois = diasUteis(core::DateToStr(tese), fim, dsr);
    return todos > 0 ? static_cast<long double>(depois) / todos : 0;
}

namespace {

// The paid values typed on the sheet kept in pagos under their rows' keys,
// the n-th row of a key to the n-th; a row pagos lacks is added. A zero is
// no value paid: the row takes what was kept (completa), as it reads.
void guardaPagosDaFolha(const Grid& folha, Grid& pagos)
{
    std::vector<std::string> antigas, novas;
    for (int r = 1; r < pagos.rowCount(); ++r) antigas.push_back(chave(pagos, r));
    for (int r = 1; r < folha.rowCount(); ++r) novas.push_back(chave(folha, r));
    const std::vector<int> seguidas = linhasPorChave(antigas, novas);
    if (pagos.colCount() <= kPago) pagos.setColCount(kPago + 1);
    for (std::size_t i = 0; i < novas.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        // The blank row keeps its own, by its place.
        if (!core::cck(folha.cell(kPago, r)) || RP(folha.cell(kPago, r)) == 0 ||
            (folha.cell(0, r).empty() && folha.cell(1, r).empty()))
            continue;
        int p = seguidas[i] >= 0 ? seguidas[i] + 1 : -1;
        if (p < 0) {
            p = pagos.rowCount();
            pagos.setRowCount(p + 1);
            pagos.setCell(0, p, folha.cell(0, r));
            pagos.setCell(1, p, folha.cell(1, r));
        }
        pagos.setCell(kPago, p, money(RP(folha.cell(kPago, r))));
    }
}

}  // namespace

void VCom(Grid& gridrecebe, const Grid& gridenvia, int nmx, const ReflexoHE& o, const ListasDePeriodos& listas,
          const CasoReflexoHE& caso, Grid& pagos)
{
    checaValores(gridrecebe, kPago, gridrecebe.rowCount(), "Valor Pago");
    guardaPagosDaFolha(gridrecebe, pagos);
    const int diasAviso = caso.contrato ? caso.contrato->diasAviso : 30;
    if (o.decTerc) confereLista(listas.decTerc, false, diasAviso);
    if (o.ferias) confereLista(listas.ferias, true, diasAviso);
    const Meses meses(caso.historico);
    // The hourly wage of a month; "0,00" for a month the history lacks or,
    // when the hours must hold a digit, one without hours.
    auto hora = [&](const std::string& mes, int colunaComDigito) -> std::string {
        const int r = meses.linha(mes);
        if (r < 0 || !core::cck(gridenvia.cell(colunaComDigito, r))) return "0,00";
        return money(RP(gridenvia.cell(nmx, r)));
    };

    std::vector<Linha> linhas;
    const std::string mesDaDemissao = core::trim(core::qs(caso.demissao, 4, 10));
    // Habitual hours integrate the notice paid in lieu (CLT art. 487 § 5),
    // by its days (Lei 12.506/2011): the mean x days / 30. A notice worked
    // is paid by the month's own hours, which the claim already owes.
    if (refleteNoAviso(o.aviso, caso.avisoIndenizado) && !mesDaDemissao.empty())
        linhas.push_back({mesDaDemissao, "Aviso Prévio",
                          money(RP(money(devmedia(gridenvia, mesDaDemissao, nmx + 1))) * caso.diasAviso / 30),
                          hora(mesDaDemissao, nmx)});
    else if (o.linhaEmBranco)
        linhas.push_back({"", "", "", "", false, true});
    auto periodo = [&](const Grid& lista, int r, bool ferias) {
        const std::string data = lista.cell(0, r);
        const std::string n = lista.cell(2, r);
        const std::string& descricao = lista.cell(1, r);
        // The hours of the months the row's twelfths count (Súmula 347
        // TST), each month in one row only; a row the list dates no period
        // in keeps the n months that end with its month.
        const std::optional<std::vector<std::string>> meses =
            caso.contrato ? mesesDoPeriodo(*caso.contrato, ferias, data) : std::nullopt;
        long double media = RP(meses ? core::dvMediaDosMeses(*meses, gridenvia, 0, nmx + 1)
                                     : core::dvMediavl(data, n, gridenvia, 0, nmx + 1)) /
                            12 * RP(n);
        if (ferias && core::startsWith(descricao, "Férias Dobradas")) media *= 2;
        linhas.push_back({data, descricao + " (" + n + "/12)", money(media), hora(data, nmx + 1)});
        if (ferias && o.terco) linhas.push_back({data, "1/3 Constitucional de Férias", "", "", true});
    };
    if (o.decTerc)
        for (int r = 1; r < listas.decTerc.rowCount(); ++r) periodo(listas.decTerc, r, false);
    if (o.ferias)
        for (int r = 1; r < listas.ferias.rowCount(); ++r) periodo(listas.ferias, r, true);

    // The paid values follow their rows' keys.
    std::vector<std::string> chaves;
    for (const Linha& l : linhas) chaves.push_back(l.data + '\x1f' + semDozeavos(l.descricao));
    auto porChave = [&](const Grid& g, int coluna) {
        std::vector<ValorComChave> antigos;
        for (int r = 1; r < g.rowCount(); ++r) antigos.push_back({chave(g, r), g.cell(coluna, r)});
        return valoresPorChave(antigos, chaves, "");
    };
    const std::vector<std::string> digitados = porChave(gridrecebe, kPago);
    const std::vector<std::string> guardados = porChave(pagos, kPago);

    Grid folha(kColunas, static_cast<int>(linhas.size()) + 1, 1, 1);
    core::enchegrid(kTitulos, folha, 0, kColunas);
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const Linha& l = linhas[i];
        if (l.branca) {
            folha.setCell(kPago, r, core::dinheiroDaFolha(digitados[i]));
            continue;
        }
        folha.setCell(0, r, l.data);
        folha.setCell(1, r, l.descricao);
        folha.setCell(2, r, l.media);
        folha.setCell(3, r, l.hora);
        folha.setCell(4, r, l.terco ? money(RP(folha.cell(4, r - 1)) / 3)
                                    : money(RP(folha.cell(2, r)) * RP(folha.cell(3, r))));
        completa(folha, r, digitados[i], guardados[i], o.zerar, caso.correcao);
    }
    gridrecebe.takeCells(std::move(folha));
}

void VCom2(Grid& gridrecebe, bool zerar, const core::CorrecaoAte& correcao, Grid& pagos)
{
    // What the user may have typed over the sheet is read first.
    checaValores(gridrecebe, 4, gridrecebe.rowCount(), "Valor", true);
    checaValores(gridrecebe, kPago, gridrecebe.rowCount(), "Valor Pago");
    Grid folha(gridrecebe);
    // The paid values of the sheet's rows, and after them those of rows kept
    // from earlier sheets whose reflection is not in this one (its box
    // unticked, its period gone with a date): they come back with it.
    std::vector<std::string> chaves;
    for (int r = 1; r < folha.rowCount(); ++r) chaves.push_back(chave(folha, r));
    std::vector<int> fora;
    {
        std::vector<std::string> antigas;
        for (int r = 1; r < pagos.rowCount(); ++r) antigas.push_back(chave(pagos, r));
        const std::vector<int> seguidas = linhasPorChave(antigas, chaves);
        std::vector<bool> seguida(antigas.size(), false);
        for (int i : seguidas)
            if (i >= 0) seguida[static_cast<std::size_t>(i)] = true;
        for (std::size_t i = 0; i < antigas.size(); ++i)
            if (!seguida[i] && core::cck(pagos.cell(kPago, static_cast<int>(i) + 1)) &&
                (core::cck(pagos.cell(0, static_cast<int>(i) + 1)) || core::cck(pagos.cell(1, static_cast<int>(i) + 1))))
                fora.push_back(static_cast<int>(i) + 1);
    }
    Grid guardados(kPago + 1, gridrecebe.rowCount() + static_cast<int>(fora.size()), 0, 1);
    for (int r = 1; r < folha.rowCount(); ++r) {
        guardados.setCell(0, r, folha.cell(0, r));
        guardados.setCell(1, r, folha.cell(1, r));
        guardados.setCell(kPago, r, money(RP(folha.cell(kPago, r))));
        const std::string& pago = folha.cell(kPago, r);
        completa(folha, r, core::cck(pago) ? money(RP(pago)) : "0,00", "", zerar, correcao);
    }
    for (std::size_t i = 0; i < fora.size(); ++i) {
        const int r = folha.rowCount() + static_cast<int>(i);
        for (int c : {0, 1, kPago}) guardados.setCell(c, r, pagos.cell(c, fora[i]));
    }
    gridrecebe.takeCells(std::move(folha));
    pagos.takeCells(std::move(guardados));
}

// ---- The whole computation.

Grid horasNoturnasDosPremios(const Grid& horas, const Grid& span, const MesesDaFolha& meses, bool apenasAdicional)
{
    const Grid percentuais = core::alinhadaAosMeses(span, *meses.meses, meses.linhas);
    Grid ponderadas = core::alinhadaAosMeses(horas, *meses.meses, meses.linhas);
    const int ultima = ponderadas.colCount() - 1;
    for (int r = 1; r < meses.linhas; ++r)
        ponderadas.setCell(ultima, r,
                           money(RP(ponderadas.cell(ultima, r)) * fatorNoturno(percentuais.cell(3, r), apenasAdicional)));
    return ponderadas;
}

void calculaHR(const CalculoHR& c)
{
    checaDivisores(*c.sdm, c.meses);
    // Every paid value is read before any sheet is built.
    for (const LadoHR* l : {&c.dia, &c.noite}) {
        if (!l->horas) continue;
        if (l->pagos) checaValores(*l->pagos, 1, c.meses.linhas, {});
        if (l->dsrPagos) checaValores(*l->dsrPagos, 1, l->dsrPagos->rowCount(), "Reflexos nos DSRs pagos");
    }
    for (const PremioBaseHR& p : c.premios)
        if (p.dsrPagos) checaValores(*p.dsrPagos, 1, p.dsrPagos->rowCount(), "Reflexos nos DSRs pagos");
    // A month left blank in a paid grid is "0,00", as the grid's next layout
    // ("Refazer", "Abrir", a walk back) writes it: the sheets copy one text
    // whether or not the grid was laid out again since it was typed.
    for (const LadoHR* l : {&c.dia, &c.noite}) {
        if (!l->horas) continue;
        for (Grid* g : {l->pagos, l->dsrPagos})
            if (g && g->colCount() > 1) core::zeraVazias(*g, 1, core::ValueKind::Money);
    }
    const int desvio = c.colunas - 13;  // the 14-column form moves the columns after the wage
    const bool diferencas = c.diferencas && c.comDiferencas;
    // Every target is built aside and put in place at the end.
    core::GridStaging staging;
    auto s = [&](Grid* alvo) -> Grid& { return staging.stage(*alvo); };
    const Grid vazia(1, 1, 0, 0);
    auto ou = [&](const Grid* g) -> const Grid& { return g ? *g : vazia; };
    auto lado = [&](const LadoHR& l) {
        if (!l.horas) return;
        val(*l.horas, *c.sdm, ou(l.pagos), s(l.folha), c.colunas, l.tituloHora, l.zerar, c.meses, c.span,
            c.apenasAdicional);
        if (diferencas) criadif(s(l.dif), s(l.copia), s(l.folha), c.colunas);
    };
    lado(c.dia);
    lado(c.noite);

    // The premium bases pay the hours still owed with only the differences,
    // else every weighted hour.
    auto horasDe = [&](const LadoHR& l) -> const Grid& {
        if (!l.horas) return vazia;
        return diferencas ? s(l.dif) : *l.horas;
    };
    // A premium enters the night hour's base (OJ 259 SDI-1, Súmula 132
    // TST): on a night hour it pays the night premium's share of itself,
    // the month's percentage of the hour, or the hour and its percentage
    // when the whole night hour is claimed, never the hour alone again.
    const Grid noite = c.colunas == 14 && c.noite.horas
                           ? horasNoturnasDosPremios(horasDe(c.noite), ou(c.span), c.meses, c.apenasAdicional)
                           : Grid(horasDe(c.noite));
    for (const PremioBaseHR& p : c.premios) p.monta(horasDe(c.dia), noite, s(p.folha));

    // Only pay reflects: a month's indemnity has no weekly-rest reflex and
    // reflects on nothing (the intrajornada from 11/11/2017, CLT art. 71 § 4).
    std::deque<Grid> salariais;
    auto salarial = [&](const Grid& folha) -> const Grid& {
        if (!c.indenizada || !c.meses.meses) return folha;
        return salariais.emplace_back(parteSalarial(folha, *c.meses.meses, c.indenizada));
    };
    const int coluna = (diferencas ? 7 : 5) + desvio;
    for (const LadoHR* l : {&c.dia, &c.noite})
        if (l->horas) c.dsr(salarial(s(l->folha)), s(l->dsr), ou(l->dsrPagos), l->zerarDsr, coluna);
    for (const PremioBaseHR& p : c.premios)
        c.dsr(salarial(s(p.folha)), s(p.dsr), ou(p.dsrPagos), p.zerarDsr, diferencas ? 7 : 5);

    // A claim that is indemnity in every month reflects on nothing: its
    // reflection sheets keep only their titles.
    bool soIndenizacao = c.indenizada && c.meses.meses && c.meses.linhas > 1;
    for (int r = 1; soIndenizacao && r < c.meses.linhas; ++r)
        soIndenizacao = c.indenizada(c.meses.meses->cell(0, r)) >= 1;
    const ListasDePeriodos listas{ou(c.decTerc), ou(c.ferias)};
    for (const LadoHR* l : {&c.dia, &c.noite}) {
        if (!l->horas) continue;
        // What the user typed over the sheet is kept before it is computed
        // again, and comes back once it is kept ("Gravar modificações").
        core::Digitados* const congelada = l->congelada;
        if (congelada && l->conhecida) congelada->guarda(s(l->reflexos));
        if (l->gravar) {
            if (congelada && l->conhecida) congelada->restaura(s(l->reflexos));
            if (congelada) congelada->disposta(s(l->reflexos));
            continue;
        }
        ReflexoHE o = c.reflexo;
        if (soIndenizacao) o.aviso = o.decTerc = o.ferias = o.terco = false;
        o.zerar = l->zerarReflexos;
        o.linhaEmBranco = l->linhaEmBranco;
        const Grid* dsr = c.dsrNosReflexos ? &s(l->dsrDoReflexo ? l->dsrDoReflexo : l->dsr) : nullptr;
        Grid semGuardados(kPago + 1, 1, 0, 1);
        VCom(s(l->reflexos),
             folhaDosReflexos(salarial(s(l->folha)), desvio, diferencas, l->zerar, dsr, c.dsrNosReflexos), 3 + desvio,
             o, listas, c.caso, l->guardados ? *l->guardados : semGuardados);
        if (congelada) {
            std::vector<int> todas;
            for (int k = 1; k < s(l->reflexos).colCount(); ++k) todas.push_back(k);
            congelada->disposta(s(l->reflexos), todas);
        }
    }
    staging.commit();
}

}  // namespace calc
