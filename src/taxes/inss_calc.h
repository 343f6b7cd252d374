#pragma once
// The employee's and the employer's INSS of a claim, month by month, on
// plain grids.
//
// An INSS month grid has 9 columns: month key, base, rate, contribution up
// to the ceiling, INSS already retained, amount to collect (never below
// zero), correction (a factor with nine decimals, or the Selic sum followed
// by "%"), fine (a percentage followed by "%") and the corrected amount.
// Up to the competence 02/2020 one rate falls on the whole base (limited to
// the ceiling); from 03/2020 the contribution is progressive: each bracket's
// rate on the part of the base inside it, summed and written once, with the
// effective rate in the rate column. Amounts are written with kind "r" and
// every number is read back with RP before the next column uses it, so the
// "%" after a percentage is ignored on reading.
//
// The inputs are checked before anything is written: a rate or a fine that
// must be typed and is left blank stops with a message naming it, and so
// does a typed rate, fine or retained INSS that is no number of its kind
// (core/typedvalue.h: "1-2", a negative amount, a rate above 100, a fine
// above 1 000).
#include <functional>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/grid.h"
#include "core/legal.h"
#include "core/typedvalue.h"

namespace tributos {

// The fine options of the INSS window.
struct OpcoesMulta {
    bool digitada = false;          // "Digitar um percentual para multa"
    std::string percentual;         // the typed fine
    std::string diaDoRecolhimento;  // "Dia do recolhimento da contribuição"
    std::string de1991a1997;        // fine of 12/1991 to 03/1997
    std::string de1997a1999;        // fine of 04/1997 to 10/1999
    std::string desde1999;          // fine of 11/1999 to 11/2008
    core::Date atualizacao;         // the case's update date
};

// The first items of the fine combos that choose the day rule.
inline constexpr const char* kPagamentoAposVencimento = "Pagamento após vencimento, s/ notifcação fiscal";
inline constexpr const char* kDeclaradaEmGfip = "Cont. devida declarada em GFIP";
inline constexpr const char* kNaoDeclaradaEmGfip = "Cont. devida não declarada em GFIP (em dobro)";

// "Digitar um percentual para multa": a fine on the contribution, not a
// share of anything (the law knows 150 %, Lei 9.430/96 art. 44, § 1º):
// the kind's range. The window's field and verificarMulta read it here.
core::TypedField campoDaMulta();
// A typed fine left blank, or that is no percentage, stops here.
void verificarMulta(const OpcoesMulta& opcoes);
// The fine percentage of competence mes ("mm/yyyy") as number text without
// "%": the typed fine, or the rule of the competence's payment day.
std::string devolvemulta(const std::string& mes, const std::string& vlr, const OpcoesMulta& opcoes);
// The fine from the competence 12/2008: 0,33 a day from the payment date
// plus one month to the update date, at most 20, times valor, written
// "#,##0.0000".
std::string multa122008(core::Date pagamento, const std::string& valor, core::Date atualizacao);

// The legal tables the computation reads, for the case's update date.
struct TabelasInss {
    // Rate of the bracket of valor on day dta (flat rule).
    std::function<long double(const std::string& dta, const std::string& valor)> aliquota;
    // valor limited to the ceiling of day dta.
    std::function<long double(const std::string& dta, const std::string& valor)> teto;
    // The brackets of day dta.
    std::function<std::vector<core::FaixaInss>(const std::string& dta)> faixas;
    // The Selic sum (number text) from month mes to the update date.
    std::function<std::string(const std::string& mes)> selic;
    // The correction factor from month mes to the update date.
    std::function<long double(const std::string& mes)> correcao;
};

struct OpcoesInss {
    bool aliquotaUnica = false;   // "Aplicar a seginte alíquota em todos os meses"
    std::string aliquota;         // that rate
    bool semTeto = false;         // "Desconsiderar o teto do INSS"
    bool selic = false;           // "Atualizar usando a Selic"
    bool multaEmpregado = false;  // "Aplicar multa mês a mês para o empregado"
    OpcoesMulta multa;
};

// The contribution of a base (from the competence 03/2020): the part of the
// base, limited to the last limit before the marker, inside each bracket
// times its rate.
long double contribuicaoProgressiva(const std::vector<core::FaixaInss>& faixas, long double base);

// "Aplicar a seginte alíquota em todos os meses": the employee's rate, a
// share of the pay up to the whole. The window's field and verificar read
// it here.
core::TypedField campoDaAliquota();
// Checks the options that the computation needs typed.
void verificar(const OpcoesInss& opcoes);
// Checks the retained INSS of column colRetido of every month row of
// retido, named by the column's title and the month.
void verificarRetido(const core::Grid& retido, int colRetido);
// Columns 2 to 8 of an INSS month grid; the retained INSS of a month is
// column colRetido of the row of retido that holds the month.
//
// One contribution base a month (Lei 8.212/91 art. 28): taken vacation and
// its third join the month's pay under the month's one ceiling, and only
// the 13th salary is computed apart (§7). The vacation grid is computed
// with the monthly grid as mensal: a month whose monthly items have a base
// shows, as the vacation's contribution, what the month owes on both bases
// together less what the monthly grid owes on its own (never a second
// contribution from the first bracket with a ceiling of its own), and as
// its rate that amount over the part of the vacation base under the
// ceiling. A month without a monthly base is computed as any other grid.
void aliquotax(core::Grid& sprin, const core::Grid& retido, int colRetido, const OpcoesInss& opcoes,
               const TabelasInss& tabelas, const core::Grid* mensal = nullptr);

// The employer's options.
struct OpcoesEmpregador {
    bool selic = false;
    bool multa = false;              // "Aplicar multa mês a mês para o empregador"
    std::string semMulta = "0,00";   // the fine column of a month without a fine
    OpcoesMulta opcoesMulta;
};

// The employer's grid `sreclamada` (5 columns: month, base, correction,
// fine, corrected base) over the rows of sprin (its months, its title row
// and its totals row): columns 0 and 2 from sprin (the correction, or the
// Selic sum), columns 3 and 4 computed, and the totals row. Returns the sum
// S of the corrected bases. The bases (column 1) are those posted.
long double corrigirReclamada(core::Grid& sreclamada, const core::Grid& sprin, const OpcoesEmpregador& opcoes,
                              const std::function<std::string(const std::string&)>& selic);
// The employer's grid sized over sprin and titled, nothing else.
void prepararReclamada(core::Grid& sreclamada, const core::Grid& sprin);
// The split of one grid's bases with the declared original bases: soma gets
// the rows and months of declarada, and per month "Base Original" (column
// col of declarada), "Base Apurada" (the grid's base minus the original)
// and "Total" (the grid's base of that month, found by the month: a month
// the grid lacks has none). titulos: the three titles.
void dividirBases(core::Grid& soma, const core::Grid& declarada, int col, const core::Grid& sprin,
                  const char* const titulos[3], bool comValores);

}  // namespace tributos
