/*
 * Computes the correction and interest figures of an amount from its due date to a final day. The
 * span is split into phases at the filing date and at fixed legal dates, and each phase is walked
 * month by month with the share of days each month has inside it. Indices are compounded within a
 * phase and rates are summed; the public debtor (Fazenda) has its own split. Month keys become due
 * dates and final months, which correcaoCom turns into a factor through any figures source.
 * AtualizacoesJudiciais reads the filing date once and caches figures per pair of days, and the
 * nota functions write the rule applied as text.
 */
#include "core/atualizacao.h"

#include <cmath>
#include <functional>
#include <string_view>

#include "core/datetext.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"

namespace core {

namespace {

// The series the legal rate reads from the IPCA-E table.
constexpr std::string_view kIpca15 = "do IPCA-15 (instalada como tabela do IPCA-E)";

// Months become one running count, year × 12 + month − 1, so consecutive months differ by one even
// across a year's end.
int mesDe(Date d) { return d.year() * 12 + d.month() - 1; }

// Inverse of mesDe: the quotient by 12 is the year and the remainder plus one is the month.
Date primeiroDia(int mes) { return Date::fromYMD(mes / 12, mes % 12 + 1, 1); }

// The days from a to b, both included, month by month: each month with the
// share of its days inside the span.
void porMes(Date a, Date b, const std::function<void(int mes, long double parte)>& f)
{
    // Nothing is called when a is after b. From day 15 of a 31-day month to day 10 of a 29-day
    // month the shares are 17/31, then 10/29.
    while (a <= b) {
        const int dias = daysInMonth(a.year(), a.month());
        const Date ultimo = Date::fromYMD(a.year(), a.month(), dias);
        const Date fim = b < ultimo ? b : ultimo;
        const int contados = (fim - a) + 1;
        // A whole month passes exactly 1, not a quotient.
        f(mesDe(a), contados == dias ? 1.0L : static_cast<long double>(contados) / dias);
        a = fim.addDays(1);
    }
}

// An index's rate compounded over a share of its month.
long double composto(long double taxa, long double parte)
{
    const long double f = 1 + taxa / 100;
    // A whole month uses the factor itself, skipping pow; 1% over half a month is 1.01^0.5.
    return parte == 1 ? f : std::pow(f, parte);
}

}  // namespace

Date inicioDaTaxaLegal() { return Date::fromYMD(2024, 8, 30); }

Date inicioDaSelicDaFazenda() { return Date::fromYMD(2021, 12, 9); }

std::optional<Date> ultimoDiaAtualizavel(const TabelasJudiciais& t, Date vencimento, Date distribuicao, Date ate)
{
    // A later day needs every rate an earlier one needs (each phase's months
    // only grow), so the days that can be reached are those before the first
    // that cannot: found by halving the span.
    const auto alcanca = [&](Date d) {
        try {
            atualizacaoJudicial(t, vencimento, d, distribuicao);
            return true;
        } catch (const ComputeError&) {
            return false;
        }
    };
    // A final day before the due date yields empty figures without throwing, so it is returned
    // here.
    if (alcanca(ate)) return ate;
    if (ate < vencimento || !alcanca(vencimento)) return std::nullopt;
    Date sim = vencimento, nao = ate;
    // sim is always reachable and nao never; the loop stops when they are one day apart. Errors
    // other than ComputeError propagate.
    while (nao - sim > 1) {
        const Date meio = sim.addDays((nao - sim) / 2);
        (alcanca(meio) ? sim : nao) = meio;
    }
    return sim;
}

long double taxaLegal(const TabelasJudiciais& t, int mes)
{
    // Both rates are those of the month before mes.
    const long double selic = taxaDoMes(*t.selic, mes - 1);
    // The table is the IPCA-E's; the rate it gives here is the IPCA-15's,
    // and a month it lacks is named so.
    const long double ipca15 = taxaDoMes(*t.ipcae, mes - 1, kIpca15);
    // The real rate is found by division, not subtraction. SELIC 1.00 and IPCA-15 0.40 give (1.01
    // / 1.004 − 1) × 100 ≈ 0.597610.
    const long double taxa = ((1 + selic / 100) / (1 + ipca15 / 100) - 1) * 100;
    // Art. 406 § 3: a negative result is a rate of zero.
    if (!(taxa > 0)) return 0;
    // The negated test above also turns a NaN into 0; here the rate is rounded to six decimals
    // through text and read back.
    return RP(formatFloat("0.000000", taxa));
}

AtualizacaoJudicial atualizacaoJudicial(const TabelasJudiciais& t, Date vencimento, Date ate, Date distribuicao)
{
    AtualizacaoJudicial a;
    // A final day before the due date leaves the figures as default-constructed.
    if (ate < vencimento) return a;
    const Date lei = inicioDaTaxaLegal();
    // Phase 1: up to the day before the filing.
    const Date fim1 = distribuicao.addDays(-1) < ate ? distribuicao.addDays(-1) : ate;
    if (vencimento <= fim1) {
        long double tr = 1;
        porMes(vencimento, fim1, [&](int mes, long double parte) {
            a.ipcae *= composto(taxaDoMes(*t.ipcae, mes), parte);
            // TR is compounded apart and stored as the accumulated rate (factor − 1), while the
            // IPCA-E factors are multiplied into a.ipcae.
            tr *= composto(taxaDoMes(*t.tr, mes), parte);
        });
        a.tr = tr - 1;
    }
    // Phase 2: from the filing to the day before Lei 14.905/2024.
    const Date inicio2 = vencimento < distribuicao ? distribuicao : vencimento;
    const Date fim2 = lei.addDays(-1) < ate ? lei.addDays(-1) : ate;
    if (inicio2 <= fim2)
        porMes(inicio2, fim2, [&](int mes, long double parte) { a.selic += taxaDoMes(*t.selic, mes) / 100 * parte; });
    // Phase 3: from the law, or from the filing when later.
    const Date inicio3 = inicio2 < lei ? lei : inicio2;
    if (inicio3 <= ate)
        porMes(inicio3, ate, [&](int mes, long double parte) {
            a.ipca *= composto(taxaDoMes(*t.ipca, mes), parte);
            // taxaLegal is given mes and reads the previous month's rates itself.
            a.taxaLegal += taxaLegal(t, mes) / 100 * parte;
        });
    return a;
}

AtualizacaoJudicial atualizacaoDaFazenda(const TabelasJudiciais& t, Date vencimento, Date ate, Date distribuicao,
                                         bool juros)
{
    AtualizacaoJudicial a;
    if (ate < vencimento) return a;
    const Date ec113 = inicioDaSelicDaFazenda();
    // Up to the day before EC 113/2021: the IPCA-E, and the savings
    // account's interest from the filing (or the due date, when later).
    const Date fimA = ec113.addDays(-1) < ate ? ec113.addDays(-1) : ate;
    if (vencimento <= fimA) {
        porMes(vencimento, fimA, [&](int mes, long double parte) {
            a.ipcae *= composto(taxaDoMes(*t.ipcae, mes), parte);
        });
        const Date inicioJuros = vencimento < distribuicao ? distribuicao : vencimento;
        if (juros && inicioJuros <= fimA) {
            // A missing table is an error only when there are interest days to compute.
            if (t.jurosFazenda == nullptr)
                throw ComputeError("A tabela de juros da Fazenda Pública (\"JFpelkfp.tab\") não foi carregada.");
            porMes(inicioJuros, fimA, [&](int mes, long double parte) {
                a.jurosDaTabela += taxaDoMes(*t.jurosFazenda, mes) / 100 * parte;
            });
        }
    }
    // From EC 113/2021: the SELIC alone, correction and interest at once.
    const Date inicioB = vencimento < ec113 ? ec113 : vencimento;
    if (inicioB <= ate)
        porMes(inicioB, ate, [&](int mes, long double parte) { a.selic += taxaDoMes(*t.selic, mes) / 100 * parte; });
    return a;
}

Date vencimentoDaChave(const std::string& chave, bool epocaPropria)
{
    std::string d = limpadata(chave);
    // A seven-character key "mm/yyyy" stands for its month's first day.
    if (charCount(d) == 7) d = "01/" + d;
    const int mes = mesDe(StrToDate(d));
    // With epocaPropria the due date is the next month's first day; December rolls into January of
    // the next year through the month count.
    return primeiroDia(epocaPropria ? mes + 1 : mes);
}

namespace {

// Where a correction ends: a day counts in full; a month key ends the day
// before its first day. The second value is the month whose currency the
// amount comes out in.
std::pair<Date, int> fimDaCorrecao(const std::string& datafim)
{
    const std::string f = limpadata(datafim);
    if (charCount(f) == 7) {
        const Date primeiro = StrToDate("01/" + f);
        // A month key ends the day before its month begins, and the amount comes out in that
        // month's currency.
        return {primeiro.addDays(-1), mesDe(primeiro)};
    }
    const Date d = StrToDate(f);
    return {d, mesDe(d)};
}

long double correcaoCom(const TabelasJudiciais& t, const std::string& dataini, const std::string& datafim,
                        bool epocaPropria, const std::function<const AtualizacaoJudicial&(Date, Date)>& figuras)
{
    const std::string ini = limpadata(dataini);
    // Vacation ("Férias") rows have factor 0.
    if (ini == "Férias") return 0;
    const Date vencimento = vencimentoDaChave(ini, epocaPropria);
    const auto [fim, mesFinal] = fimDaCorrecao(datafim);
    const int trabalhado = mesDe(StrToDate(charCount(ini) == 7 ? "01/" + ini : ini));
    // A final month not after the worked month leaves the amount as is: factor 1.
    if (trabalhado >= mesFinal) return 1;
    long double c = 1;
    // When the due date falls after the end, as with epocaPropria and a final month one after the
    // worked month, the correction stays 1 and only the divisor applies.
    if (vencimento <= fim) c = figuras(vencimento, fim).correcao();
    // The factor is divided by what divisoresEntre gives over the TR table, from the worked month
    // to the final month.
    return c / divisoresEntre(*t.tr, trabalhado, mesFinal);
}

}  // namespace

long double correcaoJudicial(const TabelasJudiciais& t, Date distribuicao, const std::string& dataini,
                             const std::string& datafim, bool epocaPropria, bool fazenda)
{
    // a outlives each call of the lambda, so the reference the lambda returns stays valid while
    // correcaoCom uses it.
    AtualizacaoJudicial a;
    return correcaoCom(t, dataini, datafim, epocaPropria, [&](Date v, Date f) -> const AtualizacaoJudicial& {
        // Fazenda figures here are computed without the interest table.
        a = fazenda ? atualizacaoDaFazenda(t, v, f, distribuicao, false) : atualizacaoJudicial(t, v, f, distribuicao);
        return a;
    });
}

Date AtualizacoesJudiciais::distribuicao()
{
    // The filing date is read once, on first use, and kept.
    if (!distribuicao_) distribuicao_ = lerDistribuicao_();
    return *distribuicao_;
}

namespace {

// The public debtor's rule, its dates as applied to the case.
std::string notaDaFazenda(Date distribuicao, Date atual, bool juros)
{
    const Date ec113 = inicioDaSelicDaFazenda();
    const std::string vespera = DateToStr(ec113.addDays(-1));
    std::string n = "Devedor Fazenda Pública: correção monetária e juros pela regra própria da Fazenda Pública, que a "
                    "ADC 58 do STF excetua. Até " +
                    vespera + ", IPCA-E (STF, RE 870.947, Tema 810)";
    // The interest clause appears only when the filing precedes EC 113; otherwise the note states
    // there is none.
    if (distribuicao < ec113)
        n += " e, de " + DateToStr(distribuicao) + ", data da distribuição, a " + vespera +
             ", juros de mora da caderneta de poupança (Lei 9.494/97, art. 1º-F), pela tabela de juros da Fazenda "
             "Pública";
    else
        n += ", sem juros de mora: a ação foi distribuída depois de " + vespera;
    // The SELIC clause appears only once the current date reaches EC 113.
    if (ec113 <= atual)
        n += "; a partir de " + DateToStr(ec113) +
             ", exclusivamente a taxa SELIC, uma única vez, para correção e juros (EC 113/2021, art. 3º; soma "
             "simples das taxas mensais), que integra o fator de correção das verbas. A Lei 14.905/2024 alterou o "
             "Código Civil, não a EC 113/2021: não se aplicam à Fazenda Pública o IPCA e a taxa legal";
    n += ".";
    // The IRRF remark appears only when interest was asked for and the filing precedes EC 113.
    if (juros && distribuicao < ec113)
        n += " Os juros de mora da poupança constam da coluna \"Juros %\" de cada anexo e das linhas de juros do "
             "resumo; não integram a base do IRRF (OJ 400 da SDI-1 do TST).";
    return n;
}

std::string notaDoVencimento(Date atual, bool epocaPropria)
{
    // The text starts with a space so it can follow a sentence that ends in a period.
    return " Cada parcela é atualizada do seu vencimento (" +
           std::string(epocaPropria ? "1º dia do mês seguinte ao da prestação, Súmula 381 do TST"
                                    : "1º dia do mês da prestação") +
           ") até " + DateToStr(atual) +
           ", contados os dias de cada fase; o mês cortado por uma dessas datas conta a fração dos seus dias (pro "
           "rata die), composta nos índices e proporcional nas taxas somadas. O FGTS devido segue a mesma "
           "atualização (OJ 302 da SDI-1 do TST).";
}

}  // namespace

std::string notaJudicial(Date distribuicao, Date atual, bool epocaPropria, bool juros, bool fazenda)
{
    if (fazenda) return notaDaFazenda(distribuicao, atual, juros) + notaDoVencimento(atual, epocaPropria);
    const Date lei = inicioDaTaxaLegal();
    const std::string d = DateToStr(distribuicao);
    std::string n = "Correção monetária e juros conforme o STF (ADC 58 e 59, 18/12/2020) e a Lei 14.905/2024, como "
                    "aplicada pela SDI-1 do TST (E-ED-RR-713-03.2010.5.04.0029, DEJT 25/10/2024): até " +
                    DateToStr(distribuicao.addDays(-1)) +
                    ", dia anterior à distribuição, IPCA-E e juros de mora equivalentes à TR acumulada (Lei 8.177/91, "
                    "art. 39, caput)";
    const std::string selic = "taxa SELIC (soma simples das taxas mensais), que engloba correção e juros e integra o "
                              "fator de correção das verbas";
    const std::string legal = "IPCA (Código Civil, art. 389, parágrafo único) e juros pela taxa legal (SELIC menos "
                              "IPCA-15 do mês anterior, nunca negativa; Código Civil, art. 406, e Resolução CMN "
                              "5.171/2024)";
    if (distribuicao < lei) {
        // SELIC runs from the filing to the current date, or to the day before the law once the
        // current date reaches the law.
        const Date fimSelic = atual < lei ? atual : lei.addDays(-1);
        n += "; de " + d + " a " + DateToStr(fimSelic) + ", " + selic;
        if (lei <= atual) n += "; a partir de " + DateToStr(lei) + ", " + legal;
    } else {
        // A case filed on or after the law has no SELIC phase.
        n += "; a partir de " + d + ", data da distribuição, " + legal;
    }
    n += "." + notaDoVencimento(atual, epocaPropria);
    n += juros ? " Os juros de mora (TR e taxa legal) constam da coluna \"Juros %\" de cada anexo e das linhas de "
                 "juros do resumo; não integram a base do IRRF (OJ 400 da SDI-1 do TST)."
               : " Os juros de mora da TR e da taxa legal não foram calculados por este método: os juros do resumo são "
                 "os da opção escolhida na finalização.";
    return n;
}

const AtualizacaoJudicial& AtualizacoesJudiciais::figuras(Date vencimento, Date ate, bool juros)
{
    // The private debtor's figures are whole either way.
    auto& feitas = juros || !fazenda_ ? feitas_ : semJuros_;
    // Fazenda figures differ with the interest flag, so those without it are kept apart in
    // semJuros_. The figures are keyed by the two days' serials, and a repeated pair reuses the
    // stored figures.
    const auto chave = std::make_pair(vencimento.serial(), ate.serial());
    auto it = feitas.find(chave);
    if (it == feitas.end())
        it = feitas
                 .emplace(chave, fazenda_ ? atualizacaoDaFazenda(t_, vencimento, ate, distribuicao(), juros)
                                          : atualizacaoJudicial(t_, vencimento, ate, distribuicao()))
                 .first;
    return it->second;
}

const AtualizacaoJudicial& AtualizacoesJudiciais::operator()(Date vencimento, Date ate)
{
    // These figures include interest, so Fazenda figures carry the interest table.
    return figuras(vencimento, ate, true);
}

long double AtualizacoesJudiciais::fator(Date vencimento, Date ate)
{
    // Only the correction factor is taken, from figures computed without the Fazenda interest.
    return figuras(vencimento, ate, false).correcao();
}

long double AtualizacoesJudiciais::correcao(const std::string& dataini, const std::string& datafim, bool epocaPropria)
{
    // Works like correcaoJudicial, but through the cache and with interest off.
    return correcaoCom(t_, dataini, datafim, epocaPropria,
                       [this](Date v, Date f) -> const AtualizacaoJudicial& { return figuras(v, f, false); });
}

}  // namespace core
