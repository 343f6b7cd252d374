#pragma once
// Correction and interest of a labour debt as the courts order them today:
// the STF's ADC 58 and 59 (18/12/2020, binding; "citação" read as
// "ajuizamento" since the embargos of 2021) and Lei 14.905/2024 as the TST's
// SDI-1 applied it to labour debts (E-ED-RR-713-03.2010.5.04.0029, DEJT
// 25/10/2024). An amount runs from its due date to the update date through
// three phases:
//   1. up to the day before the filing ("Data da Distribuição"): the IPCA-E,
//      compounded month by month, and the interest of Lei 8.177/91 art. 39
//      caput, the TR accumulated over the same days (the product of its
//      factors, less 1), on the corrected amount;
//   2. from the filing to 29/08/2024: the SELIC alone, its monthly rates
//      summed (simple, not compounded), on the amount at the filing;
//   3. from 30/08/2024, or from the filing when later: the IPCA, compounded
//      (Civil Code art. 389 sole paragraph), and the legal rate, summed
//      (art. 406; Resolução CMN 5.171/2024 art. 2): for month m the SELIC
//      factor of month m - 1 over the IPCA-15 factor of month m - 1, less 1,
//      zero when negative, a monthly percentage with six decimals. The IPCA-15
//      is the table shipped as the IPCA-E.
// The SDI-1 keeps the IPCA-E and the TR for the whole pre-judicial phase,
// also for the months after 30/08/2024 of a claim filed later.
//
// The public treasury as debtor is outside ADC 58, which excepts its debts:
// they follow their own rule (atualizacaoDaFazenda). Up to 08/12/2021 the
// correction is the IPCA-E from the due date (STF RE 870.947, Tema 810) and
// the interest that of the savings account (Lei 9.494/97 art. 1-F), from the
// filing, month by month from the public debtor's interest table; from
// 09/12/2021 (or the due date, when later) the SELIC alone, once, for
// correction and interest, its monthly rates summed, on the amount reached,
// to the update date (EC 113/2021 art. 3). Lei 14.905/2024 changed the Civil
// Code, not EC 113: no IPCA and no legal rate for a public debtor.
//
// Conventions (the sources found do not settle them; the report says them):
// - A phase counts whole days, its first and last both included; the update
//   day is the last day counted. Month m's rate is the rate of the days of m.
//   A month cut by the due date, the filing, 30/08/2024 or the update date
//   counts the share of its days in the phase: an index to the power of the
//   share, a summed rate times the share.
// - The SELIC of phase 2 is correction and interest at once. It is counted in
//   the correction, the factor the items carry; the interest of the summary
//   is that of the phases that have interest apart (the TR of phase 1, the
//   legal rate of phase 3), so the amount is the item's value x correction x
//   (1 + interest), the phases multiplied in their order.
// - Factors and rates are carried unrounded (the legal rate excepted, which
//   the resolution states with six decimals); the callers write them.
//
// A month a table does not hold, or holds without a rate, stops the
// computation with a message naming the table and the month (its last month
// when the table ends first, core::fimDaTabela): a month is never counted as
// no correction.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "core/date.h"
#include "core/legal.h"

namespace core {

// 30/08/2024: Lei 14.905/2024 in force (the IPCA and the legal rate).
Date inicioDaTaxaLegal();
// 09/12/2021: EC 113/2021 in force (the SELIC alone for a public debtor).
Date inicioDaSelicDaFazenda();

struct TabelasJudiciais {
    const LegalTable* tr = nullptr;     // the TR, month by month (the correction table "jt.tab")
    const LegalTable* ipcae = nullptr;  // the IPCA-E (IPCA-15 months)
    const LegalTable* selic = nullptr;
    const LegalTable* ipca = nullptr;
    // The public debtor's interest, month by month ("JFpelkfp.tab"); only a
    // public debtor's interest reads it.
    const LegalTable* jurosFazenda = nullptr;
};

// The figures of one amount, phase by phase; the correction factors are
// products, the rates fractions (0,01 is 1 %).
struct AtualizacaoJudicial {
    long double ipcae = 1;      // phase 1: the IPCA-E factor
    long double tr = 0;         // phase 1: the TR accumulated, the interest
    long double selic = 0;      // phase 2: the SELIC summed
    long double ipca = 1;       // phase 3: the IPCA factor
    long double taxaLegal = 0;  // phase 3: the legal rate summed, the interest
    // A public debtor: its interest table summed from the filing to
    // 08/12/2021, the interest (the IPCA-E and the SELIC above are its
    // correction).
    long double jurosDaTabela = 0;
    // The factor the item carries: the IPCA-E, the SELIC and the IPCA.
    long double correcao() const { return ipcae * (1 + selic) * ipca; }
    // The interest on the corrected amount, as a fraction.
    long double juros() const { return (1 + tr) * (1 + taxaLegal) * (1 + jurosDaTabela) - 1; }
};

// The legal rate of month mes (a month count), in percent, six decimals.
long double taxaLegal(const TabelasJudiciais& t, int mes);

// An amount due on vencimento, updated to ate (included), in a claim filed
// on distribuicao. An amount due after ate has nothing yet.
AtualizacaoJudicial atualizacaoJudicial(const TabelasJudiciais& t, Date vencimento, Date ate, Date distribuicao);
// The same for a public debtor: the IPCA-E (in ipcae) from the due date and
// the interest table (in jurosDaTabela) from the filing or the due date,
// when later, both to 08/12/2021; then the SELIC (in selic), summed, from
// 09/12/2021 or the due date, when later. A month the interest table does
// not hold stops the computation naming the table (never no interest); the
// table is read only when some interest is due, and not at all without
// juros, for the correction alone.
AtualizacaoJudicial atualizacaoDaFazenda(const TabelasJudiciais& t, Date vencimento, Date ate, Date distribuicao,
                                         bool juros = true);

// The last day, up to ate, to which an amount due on vencimento in a claim
// filed on distribuicao can be updated with the tables as they stand (the
// first day a table lacks a month for stops it); none when not even its due
// date can be. Worked out from the tables, so that a refusal can say how far
// the tables installed go.
std::optional<Date> ultimoDiaAtualizavel(const TabelasJudiciais& t, Date vencimento, Date distribuicao, Date ate);

// The due date of the value of a row keyed chave (a month "mm/yyyy" or a day
// "dd/mm/yyyy", an annotation in parentheses allowed): the first day of the
// month after it (Súmula 381 TST, "época própria"), or of its own month when
// the correction starts at the month worked. Throws ConvertError when the
// key is no date.
Date vencimentoDaChave(const std::string& chave, bool epocaPropria);

// The correction factor of the month worked in dataini up to datafim, as
// dvein gives it for the tables of rates, by the method above: 0 for
// "Férias", 1 for a month not yet due at datafim. datafim is a day (counted
// in full) or a month "mm/yyyy" (counted up to the day before its first
// day). Every currency change after the month worked, up to datafim's month,
// divides the factor.
// fazenda: a public debtor's rule.
long double correcaoJudicial(const TabelasJudiciais& t, Date distribuicao, const std::string& dataini,
                             const std::string& datafim, bool epocaPropria, bool fazenda = false);

// The note the report prints under the general summary: the decisions and
// dates applied for a claim filed on distribuicao and updated to atual;
// juros says whether the interest is this method's (else the summary's
// interest row says what was chosen); fazenda, that the debtor is the
// public treasury and its rule applies.
std::string notaJudicial(Date distribuicao, Date atual, bool epocaPropria, bool juros, bool fazenda = false);

// The same figures for many amounts of one computation, each computed once
// per due date and end (the phases walk the months): use one only while the
// tables do not change.
// The filing date is read on the first use, so that one can be made before
// the date is known to read. fazenda: a public debtor's rule.
class AtualizacoesJudiciais {
public:
    AtualizacoesJudiciais(const TabelasJudiciais& t, std::function<Date()> distribuicao, bool fazenda = false)
        : t_(t), lerDistribuicao_(std::move(distribuicao)), fazenda_(fazenda)
    {
    }
    const AtualizacaoJudicial& operator()(Date vencimento, Date ate);
    // The correction factor alone of an amount due on vencimento: a public
    // debtor's interest table is not read for it.
    long double fator(Date vencimento, Date ate);
    long double correcao(const std::string& dataini, const std::string& datafim, bool epocaPropria);
    const TabelasJudiciais& tabelas() const { return t_; }
    Date distribuicao();
    bool fazenda() const { return fazenda_; }

private:
    TabelasJudiciais t_;
    std::function<Date()> lerDistribuicao_;
    bool fazenda_ = false;
    std::optional<Date> distribuicao_;
    const AtualizacaoJudicial& figuras(Date vencimento, Date ate, bool juros);
    // By due date and end; a public debtor's correction alone apart.
    std::map<std::pair<std::int32_t, std::int32_t>, AtualizacaoJudicial> feitas_, semJuros_;
};

}  // namespace core
