#pragma once
// The legal tables and their lookups, on plain values: each table is a grid
// with the name it has in messages and the file it came from; the lookups
// take the table and the dates, values and options they need (the case
// window's "Época própria" choice comes as a flag).
//
// A lookup never answers from a month or a period its table does not hold:
// it stops with a ComputeError naming the table and the month. A table file
// that cannot be used (empty, cut short, a cell that is not a number, months
// out of order) is refused with a FileFormatError naming the file and the
// line, and its grid is left empty so that no stale rows are used. Rates are
// read as plain numbers (decimal comma, no thousands point); amounts as
// number text (RP). Factors come back unrounded; their callers write them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/grid.h"

namespace core {

class AtualizacoesJudiciais;

// What a table holds, and so how its file is checked.
enum class LegalKind {
    Correcao,          // month, monthly rate %, currency, divisor of a currency change
    Indice,            // the same months with an index's rates (INPC, IPCA-E)
    Inss,              // periods yyyymmdd newest first, (rate, limit) pairs
    Irrf,              // periods newest first, (rate, from, to, deduction) groups
    SalarioMinimo,     // first day of validity, amount (in URV months: the URV figure)
    SeguroDesemprego,  // bands, newest first
    Urv,               // day rows, one column per month 03-06/1994
    Selic,             // month, rate
    Fgts,              // month, JAM coefficients of the two account kinds
    ReducaoIrrf,       // periods yyyymmdd newest first: the monthly IRRF reduction's five figures
};

struct LegalTable {
    LegalKind kind = LegalKind::Correcao;
    const Grid* grid = nullptr;
    std::string descricao;  // "de correção monetária", as in "A tabela de correção monetária ..."
    std::string arquivo;    // the file the grid holds (or would hold)
    std::string problema;   // why the grid holds no table
    int primeira = 1;       // first data row
};

// A rate or divisor of the correction tables: a plain number with a decimal
// comma and no thousands point, blanks around it allowed; no power of ten
// and nothing past the range of the computation. A table file holds rates
// above -100 and divisors above zero; rates that compound past that range
// stop the correction lookups with a ComputeError naming the month.
bool lerTaxa(std::string_view texto, long double& valor);

// A table of published rates asked for a month after its last one: the
// message names the table ("do INPC") and its last month ("mm/aaaa"), and
// points to the command that brings the months published since.
std::string fimDaTabela(const std::string& descricao, const std::string& ultimoMes);

// Reads the table file at path into grid (the grid t points at), replacing
// its whole content, after checking it against its kind. On any problem the
// grid is emptied, t.problema says why, and the error is thrown.
void carregarTabela(LegalTable& t, Grid& grid, const std::string& path);
// The table holds no data row.
bool tabelaVazia(const LegalTable& t);

// Factor that brings a value of month dataini to month datafim ("mm/yyyy"
// or "dd/mm/yyyy", a date annotation allowed); 0 for "Férias". Under
// "Época própria" the correction starts in the month after dataini; either
// way every currency change after dataini's month, up to datafim, divides
// the factor. A datafim after the table's last month counts as that month.
long double dvein(const LegalTable& jt, const std::string& dataini, const std::string& datafim, bool epocaPropria);
// dvein for many months of one computation, the same values and errors: the
// walk back from an end month is shared by every start before it, so each
// start extends the walk of the later ones instead of walking from the end
// again (a month list would otherwise cost months x months steps). Keeps
// the steps it read: use one only while the table does not change.
// With the judicial method (core/atualizacao.h) the factors are that
// method's, each due date and end computed once.
class FatoresDeCorrecao {
public:
    FatoresDeCorrecao(const LegalTable& jt, bool epocaPropria) : t_(jt), epocaPropria_(epocaPropria) {}
    FatoresDeCorrecao(const LegalTable& jt, bool epocaPropria, std::shared_ptr<AtualizacoesJudiciais> metodo)
        : t_(jt), epocaPropria_(epocaPropria), metodo_(std::move(metodo))
    {
    }
    long double operator()(const std::string& dataini, const std::string& datafim);

private:
    const LegalTable& t_;
    bool epocaPropria_;
    std::shared_ptr<AtualizacoesJudiciais> metodo_;
    int ate_ = 0;
    int linhaFinal_ = -1;
    std::vector<long double> passos_;
};
// The rate in percent of month mes (a month count, year x 12 + month - 1)
// in a table of monthly rates (correction, index or SELIC): the rate in
// force over the days of that month. A month before the table, or one it
// holds without a rate before its last rated month, is refused naming the
// table and the month; a month after its last rated month is refused
// naming that month and pointing to "Atualizar Tabelas" (fimDaTabela).
// serie, when given, names the series that ends where a table is read as
// another one (the IPCA-15 read from the IPCA-E table).
long double taxaDoMes(const LegalTable& t, int mes, std::string_view serie = {});
// The product of the divisors of the currency changes that take effect in
// the months after mesTrabalhado up to mesFinal (both month counts) in the
// correction table: a value of the month worked comes out in the currency
// of mesFinal. 1 when none.
long double divisoresEntre(const LegalTable& jt, int mesTrabalhado, int mesFinal);
// INSS rate in percent for valor in the period of day dta (a month
// "mm/yyyy" stands for its first day, here and in the IRRF lookups).
long double retornainss(const LegalTable& inss, const std::string& dta, const std::string& valor);
// valor limited to the INSS contribution ceiling of the period of day dta.
long double teto(const LegalTable& inss, const std::string& dta, const std::string& valor);
// The IRRF bracket of valor / divisor in the period of day dta: its rate in
// percent and its deduction; both zero when no bracket matches.
struct FaixaIrrf {
    long double aliquota = 0;
    long double deducao = 0;
};
FaixaIrrf faixaIrrf(const LegalTable& irrf, long double divisor, const std::string& dta, const std::string& valor);
// The INSS brackets of the period of day dta, in table order: (rate in
// percent, upper limit) pairs, the last one the marker pair above the
// ceiling.
struct FaixaInss {
    long double aliquota = 0;
    long double limite = 0;
};
std::vector<FaixaInss> faixasInss(const LegalTable& inss, const std::string& dta);
// The monthly IRRF reduction in force on day dta: an income up to isencao
// pays no tax; up to limite the tax is reduced by constante - fator x
// income; teto is the reduction the law states for an income of isencao
// (kept for the record: it is the tax after a discount the tables do not
// take). vigente is false before the table's first period: no reduction.
// A table that was not loaded stops with a message naming its file.
struct ReducaoIrrf {
    bool vigente = false;
    long double isencao = 0;
    long double teto = 0;
    long double limite = 0;
    long double constante = 0;
    long double fator = 0;
};
ReducaoIrrf reducaoIrrf(const LegalTable& reducao, const std::string& dta);
// The minimum wage of month dta as the table writes it; "0" before the
// first minimum wage. 03/1994 to 06/1994, when it was fixed in URV, are
// refused with a message.
std::string devsalmin(const LegalTable& salmin, const std::string& dta);
// The accumulated FGTS (JAM) factors for the update date data
// ("dd/mm/yyyy"), one row per month of the table, into acumulados (its
// title row kept).
void montafgts(const LegalTable& fgts, const std::string& data, Grid& acumulados);
// Accumulated factor of month data for account kind tipo (1: "3% ao ano",
// 2: "6% ao ano"); "1,000000000" for a month after the table's last.
std::string devolvefgtsacum(const LegalTable& fgts, const Grid& acumulados, const std::string& data, int tipo);
// Currency name of the month of the date data in the correction table (the
// last matching row), "" when no row matches.
std::string devolvemoeda(const Grid& jt, const std::string& data);
// URV of day dia of month mes (3 to 6) of 1994; a day the table has no
// figure for is refused with a message.
long double devolveurv(const LegalTable& urv, int dia, int mes);

}  // namespace core
