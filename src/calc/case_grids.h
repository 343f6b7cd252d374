#pragma once
// The tables the case window builds from what the user typed, on plain
// values: the salary history's months, the month list with its correction
// factors, the corrected and the printable salary history, the URV
// conversion, the deflation of the last salary, the day grid of rest days,
// the vacation-month grid and the rest-day indemnity sheet, the special work
// scales, and the overlay of an index's rates on the correction table.
//
// Amounts are number text read with RP and written with ft ("r" money, "i"
// nine decimals): each computed cell is written, then read back by the next
// step, as the user sees it. Correction factors come from the caller (the
// legal tables with the case's options) as a function of a month. Every
// check runs before the first cell changes; a refusal throws ComputeError
// with the Portuguese message the user reads. What the user typed (a
// salary, an item, a paid value, the last salary of a deflation) is read
// through its kind (core/typedvalue.h): text that is no amount, or a sign,
// is refused naming the column and the month or day, never read as
// another amount.
//
// A contract is laid out from 1940 on and for at most 100 years: a slip in
// a year ("31/12/9999", "01/01/1020") would otherwise lay out hundreds of
// thousands of rows.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/calendar.h"
#include "core/date.h"
#include "core/grid.h"
#include "core/typedkeep.h"
#include "core/typedvalue.h"

namespace calc {

using core::Date;
using core::Grid;

// The correction factor of a month ("mm/yyyy", annotations allowed) to the
// case's update date.
using Correcao = std::function<long double(const std::string& mes)>;

// ---- The case's dates.

// The first year a contract may start in, and the longest contract.
inline constexpr int kPrimeiroAnoDoContrato = 1940;
inline constexpr int kAnosDoContrato = 100;

// The contract's dates as the grids can lay them out: an admission from
// 1940 on, a dismissal not before the admission and at most 100 years
// after it. Refuses naming the field.
void checaContrato(Date admissao, Date demissao);
// Amounts are updated to a date on or after the filing: refuses an update
// date ("Atualizar até") before the filing date.
void checaAtualizacao(Date distribuicao, Date atualizacao);

// ---- Salary history and month list.

// The limitation date five years before filing: the same day, or the last
// day of the target month when it is shorter.
Date prescricaoAutomatica(Date distribuicao);

// Lays out the months of the salary history ST1 from the month of inicio to
// the month of fim (titles "Data", "Salário", then one column per item in
// itens), gives back the values typed for each month and item in this
// calculation (digitados: a month or an item that left the history and
// came back finds them; every other data cell "0,00"), and gives the month
// list SSalInd the same months ("Data", "Salário", "Correção"): its other
// columns stay with their months, empty for a month new to it, until the
// next step computes them (a window left open that reads the list in
// between never takes another month's salary). Refuses an
// end before the start and a span that starts before 1940 or passes 100
// years.
void montaMeses(Grid& ST1, Grid& SSalInd, const std::vector<std::string>& itens, Date inicio, Date fim,
                const core::Digitados& digitados);

// The corrected salary history sprinEV and the month list's salary and
// factor columns, from ST1 (whose empty cells become "0,00" when it has
// item columns). A cell of ST1 that is no amount is refused first.
void montaHistoricoCorrigido(Grid& ST1, Grid& sprinEV, Grid& SSalInd, const Correcao& correcao);

// The printable salary history ST1print: sprinEV with the admission month
// reduced to the days worked from admission and the dismissal month to the
// days up to dismissal; a contract inside one month to the days from
// admission to dismissal. n is ST1's column count.
void montaHistoricoImpresso(const Grid& sprinEV, Grid& ST1print, int n, Date admissao, Date demissao);

// A salary the URV conversion changed: its month, the text typed before
// and the text the conversion wrote.
struct SalarioConvertido {
    std::string mes;
    std::string digitado;
    std::string convertido;
};

// The URV conversion of the salaries of 03/1994 to 06/1994 (column 1 of
// ST1) at the URV of day `dia` of each month. urv(dia, mes) gives the URV or
// throws naming the day. A salary of those months that is no amount is
// refused first. The salaries it changed, to undo it by.
std::vector<SalarioConvertido> converteURV(Grid& ST1, int dia,
                                           const std::function<long double(int dia, int mes)>& urv);
// The conversion undone: each month it changed takes back what was typed,
// found by its month, unless its salary was typed again since.
void desfazURV(Grid& ST1, const std::vector<SalarioConvertido>& convertidos);

// Fills the salary history backwards from the last salary typed: each
// earlier month is the next month's value less the correction table's rate
// of that month (the month before it in the table under "competência").
// The last salary is read through campoDoUltimoSalario: an amount, and
// never zero (a blank field, or one a refused paste left at 0,00, would
// wipe the whole history), refused with the history untouched.
void deflaciona(Grid& ST1, const std::string& ultimoSalario, const Grid& Stab1, bool competencia);
core::TypedField campoDoUltimoSalario();

// ---- Correction table.

// The last month ("mm/yyyy") an index (Sinpc, Sipcae) has a rate for; ""
// when it has none. An index is published a month or more after the month
// it measures, so its file runs ahead of its figures by a few empty rows.
std::string ultimoMesComTaxa(const Grid& indice);

// How far an index laid over "the rest of the table" reaches: the month of
// the update date (mesAtualizacao, "mm/yyyy"; later months correct
// nothing), or the index's last rated month when that comes first, so that
// a case updated to today still takes every rate published. Without an
// update month, the last rated month.
std::string ateDoIndice(const Grid& indice, const std::string& mesAtualizacao);

// Lays the rates of an index (Sinpc, Sipcae) over the correction table's
// rates from month `de` ("mm/yyyy") on, up to month `ate` when given (else
// to the table's end); a start month the table does not hold changes
// nothing. Every month laid over must have its rate: a month after the
// index's last rated month is refused naming that month and "Atualizar
// Tabelas" (core::fimDaTabela), a gap before it naming the month; an index
// row that is not the table's month is refused too. Nothing changes when it
// refuses.
void sobrepoeTaxas(Grid& Stab1, const Grid& indice, const std::string& nomeIndice, const std::string& de,
                   const std::string& ate);

// ---- Day grid, vacation months, rest-day indemnity.

// The day grid: one row per day from inicio to fim, "Data", "Dia da
// semana" (holidays "Feriado"), "DSR em Dobro?" "Não", "Valor Pago" "",
// "DSR?" and "Escalas Especiais" "Sim" on Sundays and holidays. Refuses
// the spans montaMeses refuses.
void montaDias(Grid& dias, Date inicio, Date fim, const core::HolidaySettings& feriados);

// The marks of the day grid ("DSR em Dobro?", "DSR?", "Escalas
// Especiais") are clicked, never typed, but a calculation file brings them
// as text: "Sim", "Não" or blank (no mark), blanks around them tolerated.
// Any other text is refused with a TypedValueError naming the column and
// the day, rather than read as "Não".
void checaMarcasDosDias(const Grid& dias);

// The day grid holds what only the user puts there: a "DSR em Dobro?" mark
// or a "Valor Pago".
bool temValoresDigitados(const Grid& dias);

// The weekday column (column 1) of a day-keyed grid as the calendar gives it
// now: every data row whose column 0 is a day "dd/mm/yyyy" gets its weekday,
// or "Feriado" on an enabled holiday; other rows are left as they are. The
// days whose text changed, each with the text it had.
std::map<std::string, std::string> reescreveDiasDaSemana(Grid& g, const core::HolidaySettings& feriados);

// The day grid's marks follow the calendar. A day that became a rest day by
// default (a Sunday or a holiday) or stopped being one since `semanaAntes`
// (day -> its "Dia da semana" then) takes for "DSR?" and "Escalas
// Especiais" what its new kind gives: the marks it held under that kind
// earlier in the calculation, kept in `guardadas` ("dd/mm/yyyy|Sim" for a
// rest day by default, "|Não" for a working day), else the defaults a new
// layout writes; the marks it leaves are kept there under its old kind, so
// that a holiday taken back gives back what was marked before it. "DSR em
// Dobro?" and "Valor Pago" stay. Days not in semanaAntes are left alone.
void diasSeguemOCalendario(Grid& dias, const std::map<std::string, std::string>& semanaAntes,
                           std::map<std::string, std::pair<std::string, std::string>>& guardadas);

// Marks a cyclic work scale into column col of the day grid from the day
// `inicio` ("dd/mm/yyyy"): trabalho working days ("Não"), then rest ("Sim")
// up to the cycle's length; holidays rest when feriadoDescansa. False when
// no row holds that day (nothing changes).
bool marcaEscala(Grid& dias, const std::string& inicio, int trabalho, int ciclo, int col, bool feriadoDescansa);

// The vacation-month grid over ST1's months: every twelfth month from the
// 13th a vacation month (and its third), December a 13th-salary month.
void montaFerias(Grid& Sferias, const Grid& ST1);

// Marks the vacation months of Sferias in the printable salary history:
// "Férias" in the month and "0,00" in its corrected salary.
void marcaFerias(Grid& ST1print, const Grid& Sferias, int n);

// The FGTS deposit's percentage of the pay, "Percentual do FGTS (%)" of the
// finalisation window: the field and every computation that reads it (the
// deposits, the rest-day indemnity, the termination items) read it through
// this one declaration, a share of the pay up to the whole.
core::TypedField campoDoPercentualDoFgts();

struct OpcoesIndenizacao {
    bool dobro = true;  // a worked rest day is owed twice ("Apenas DSRs" unticked)
    bool fgts = false, inss = false, irrf = false;
    std::string percentualFgts = "8,00";
};
// The rest-day indemnity sheet Sprintx from the corrected salary history
// and the day grid. n is ST1's column count. A paid value of the day grid
// that is no amount, a mark that is neither "Sim" nor "Não", and with FGTS
// an FGTS percentage that is no percentage, are refused first.
void montaIndenizacaoDsr(Grid& Sprintx, const Grid& sprinEV, const Grid& dias, int n, const OpcoesIndenizacao& o,
                         const Correcao& correcao);

}  // namespace calc
