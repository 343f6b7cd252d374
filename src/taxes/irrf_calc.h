#pragma once
// The income tax withheld on a claim, on plain grids, in its regimes: by
// month of competence, all at once at the update date ("Caixa"), as income
// received cumulatively (art. 12-A and 12-B of Lei 7713/88: the income of
// earlier calendar years over the number of months with the
// accumulated-income table, the current year's with the monthly table),
// and the law's: the income of calendar years before the payment's (the
// update date's) withheld apart in the month of payment as accumulated
// income (Lei 7.713/88 art. 12-A since Lei 13.149/2015; Súmula 368 VI TST),
// the income of the payment's own year month by month (STF, RE 614.406,
// Tema 368: the rate of each month's income).
//
// The employee's INSS deducted is read at the row of the same month of the
// three INSS month grids: their "INSS a recolher limitado ao teto" by
// competence (the 13th salary's from the 13th salary's own row, which is
// taxed apart), their corrected amount in the other two regimes, whose
// bases are corrected too.
//
// From 01/2026 (Lei 15.270/2025) the tax of the monthly table is reduced:
// an income up to the exempt figure pays nothing, up to the upper figure the
// tax is reduced by constant - factor x income, and the tax never goes below
// zero. The income it is measured on is the taxable income, before the INSS
// is deducted, in every regime: the month's base by competence, the whole
// base of the payment all at once, the art. 12-B base, and for art. 12-A
// the base over the number of months (the reduction's limits multiplied by
// the months, as the table's).
//
// A lookup that matches no bracket gives rate and deduction 0. Amounts are
// written with kind "r" and read back before the next column uses them.
#include <functional>
#include <string>
#include <vector>

#include "core/grid.h"
#include "core/legal.h"
#include "taxes/posting_calc.h"

namespace tributos {

struct TabelasIrrf {
    // Bracket of valor in the monthly table of day dta.
    std::function<core::FaixaIrrf(const std::string& dta, const std::string& valor)> mensal;
    // Bracket of valor / meses in the accumulated-income table of day dta.
    std::function<core::FaixaIrrf(int meses, const std::string& dta, const std::string& valor)> acumulada;
    // The reduction in force on day dta.
    std::function<core::ReducaoIrrf(const std::string& dta)> reducao;
};

// The reduction of the tax imposto of an income renda: 0 to imposto.
long double reducaoDoImposto(const core::ReducaoIrrf& regra, long double renda, long double imposto);

// The sum of column col of the INSS grids at the row of month mes.
long double inssDoMes(const std::vector<const core::Grid*>& inss, const std::string& mes, int col);

// Competência: columns 2 to 9 of stcomp (10 columns: month, base, INSS, net
// base, rate, deduction, tax, correction factor, corrected tax, reduction);
// the correction factor (column 7) is the one its rebuild wrote (or the
// posting copied to a 13th salary's row). The 13th salary is taxed
// exclusively at source, apart from the month's other income (Lei 7.713/88
// art. 26): its row (posting_calc.h, chaveDoDecimo) takes the table of its
// month on its own base less its own INSS, inssDoDecimo; a month's row
// deducts the INSS of the grids inss. The 2026 reduction falls on each row
// by its own income.
void competencia(core::Grid& stcomp, const std::vector<const core::Grid*>& inss, const TabelasIrrf& tabelas,
                 const core::Grid* inssDoDecimo = nullptr);

// The law's regime on the competence grid: the rows of years before the
// payment's (their income is in the accumulated-income statement) have
// every amount "0,00" but their correction factor; the rest as competencia.
void competenciaDoAno(core::Grid& stcomp, const std::vector<const core::Grid*>& inss, const TabelasIrrf& tabelas,
                      const core::Grid* inssDoDecimo, int anoDoPagamento);


// Caixa and RFB 1127: columns 2 and 3 of stcaixa and columns 2 to 4 of stfrb
// (art. 12-A for the months of years before the update year when that year
// is after 2010, else art. 12-B). Returns the number of art. 12-A months the
// income refers to, from the month of the admission mesDaAdmissao
// ("mm/yyyy"; empty: from the first row) on, and the Decembers among them:
// a limitation start or an IRRF start before the admission adds rows, never
// months of income (Lei 7.713/88 art. 12-A).
struct MesesAnteriores {
    int meses = 0;
    int dezembros = 0;
};
// With anoMesAMes (the law's regime) the months of the update year are
// taxed by competence, not by art. 12-B: their column 4 stays "0,00".
MesesAnteriores caixaRfb(core::Grid& stcaixa, core::Grid& stfrb, const std::vector<const core::Grid*>& inss,
                         int anoDaAtualizacao, const std::string& mesDaAdmissao = {}, bool anoMesAMes = false);

// The art. 12-A base of stfrb: the sum of column 3 over its month rows.
long double baseAcumulada(const core::Grid& stfrb);

// A number cell whose value is 0 becomes "0,00", in columns 1 to ate.
void zerosEscritos(core::Grid& g, int ate);

// The accumulated-income statement.
struct OpcoesRra {
    bool mesesDigitados = false;   // "Desejo digitar o número de meses ..."
    std::string meses;             // the typed months
    bool decimosDigitados = false; // "Desejo digitar o número de 13º sal. ..."
    std::string decimos;           // the typed 13th salaries
    int mesesAnteriores = 0;       // counted by the monthly pass
    int dezembros = 0;
    bool juros = false;            // "Aplicar juros"
    long double percentualJuros = 0;
    std::string atualizacao;       // the update date
    // The law's regime: the income of the payment's year is taxed month by
    // month, its tax (the competence grid's total) is item g; a last month
    // of an earlier year that is not a December has a 13th salary of its
    // own among the months.
    bool anoMesAMes = false;
    long double impostoDoAno = 0;
};
struct LinhaSir {
    std::string texto;
    std::string valor;
};
// The 8 rows of the statement from the totals row of stfrb (its last row:
// art. 12-A base in column 3, art. 12-B base in column 4) and the month of
// its last month row; row 7 is the total tax. The 2026 reduction is
// measured on the taxable income of the month rows (column 1) of each
// article. A typed count that is no whole number up to 10^6 is refused
// naming its field ("Nº de meses").
std::vector<LinhaSir> irrffrb(const core::Grid& stfrb, const OpcoesRra& opcoes, const TabelasIrrf& tabelas);

// Caixa: the tax on the whole net base c at the update date, and its label
// "Dedução IR Caixa (...)"; the 2026 reduction measured on the taxable
// income of the payment, renda (the base before the INSS).
struct ImpostoCaixa {
    std::string rotulo;
    long double imposto = 0;
};
ImpostoCaixa impostoCaixa(long double c, long double renda, const std::string& atualizacao,
                          const TabelasIrrf& tabelas);

// The sum of column col over the month rows of g (the rows whose key holds
// a digit), each row only when conta(its key).
long double somaDosMeses(const core::Grid& g, int col,
                         const std::function<bool(const std::string& chave)>& conta = {});

}  // namespace tributos
