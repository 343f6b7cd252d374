#pragma once
// The termination items ("Verbas Rescisórias") on plain values: what falls
// due when the contract ends, each row of the sheet an item with its
// amount, what was paid of it, the difference and its correction to the
// case's date.
//
// Rows, each only when asked for: the notice ("Aviso Prévio": the last
// salary / 30 x the notice days, or the mean of the last 12 salaries, plain
// or brought to the last month), the balance of salary (the last salary /
// 30 x the day of dismissal, so a dismissal on the 31st owes 31/30), the fine
// of art. 477 (one salary), a 13th salary per row of its period list, a
// vacation per row of its list (taken vacation "0,00", doubled vacation
// twice), the thirds of those vacations (doubled only when the doubling
// reaches the third), the other values the user typed with their own FGTS,
// INSS and IRRF, and the fine of art. 467: 50% of the items chosen for it.
//
// A paid value belongs to its item: it is found again by the item's
// Descrição and Data whenever the rows change. The salary history's month
// rows are Ftemp.sprinEV's; its salary column is chosen by the caller.
// Amounts are number text (RP / ft), each written and read back; every grid
// is computed whole before any of them changes.
//
// What the user typed is read through its kind first (core/typedvalue.h):
// the other values' months and amounts, the paid values, the value given
// for the art. 467 fine, the months and proportions of the period lists,
// the notice days and the FGTS percentage. The first refusal throws
// TypedValueError naming the field and its item ("Valor Pago de Saldo
// Salarial de 09/2023"), before any grid changes.
#include <string>
#include <vector>

#include "core/averages.h"
#include "core/date.h"
#include "core/grid.h"
#include "core/typedkeep.h"
#include "core/typedvalue.h"

namespace calc {

// The options of a period list's window that the termination items read.
struct OpcoesDaLista {
    bool media = false;        // "Calcular pela média dos salários"
    bool atualiza = false;     // "Atualizar salários p/ média"
    bool dobraNoTerco = false; // "A dobra das férias repercutem no terço constitucional"
};

// The items that make up the base of the art. 467 fine.
struct BaseDaMulta467 {
    bool aviso = false, saldo = false, multa477 = false, decTerc = false, ferias = false, terco = false,
         outros = false;
};

struct EntradaRescisao {
    // The case.
    std::string admissao;   // "dd/mm/yyyy"
    std::string demissao;   // "dd/mm/yyyy"
    std::string dataAtual;  // "dd/mm/yyyy"
    core::CorrecaoEntre correcao;
    const core::Grid* salarios = nullptr;  // the corrected salary history, one row per month
    int coluna = 1;                        // its salary column
    int ultimoMes = 0;                     // the row of its last month
    bool aviso = false;
    std::string formaDoAviso;  // "Último Salário", "Média dos Últimos 12 Salários", "... atualizados monetariamente"
    std::string diasAviso;

    // The window's options.
    bool saldo = true;
    bool multa477 = true;
    bool decTerc = false;  // the 13th rows: asked for and the 13th salary claimed
    bool ferias = false;   // the vacation and third rows: asked for and vacation claimed
    bool outrosValores = true;
    bool multa467 = true;
    bool especifica467 = false;
    std::string valor467;
    BaseDaMulta467 base467;
    bool zerar = false;  // a negative Total is "0,00"

    // The FGTS of the other values, with the finalisation's percentage and
    // its choice of the JAM update (the Total) over the Resultado.
    bool fgtsDosOutros = false;
    std::string percentualFgts = "8,00";
    bool jam = false;

    const core::Grid* listaDecTerc = nullptr;
    OpcoesDaLista opcoesDecTerc;
    const core::Grid* listaFerias = nullptr;
    OpcoesDaLista opcoesFerias;
    const core::Grid* outros = nullptr;  // "Data#Descrição#Valor#FGTS#INSS#IRFF", flags "Sim"/"Não"
};

// The kinds of the typed values: an other value's Data (a month) and Valor,
// a paid value, the value given for the art. 467 fine, the notice days.
core::TypedField campoDoMesDoOutro();
core::TypedField campoDoValorDoOutro();
core::TypedField campoDoPago();
core::TypedField campoDaMulta467();
// The case window's days of notice: a whole count, never left blank (a
// blank notice scaled every notice reflection by 0 days).
core::TypedField campoDosDiasDeAviso();
// The days of notice the employer owes when it dismisses (Lei 12.506/2011
// art. 1): 30, and 3 more for each complete year of service from the
// admission to the dismissal, at most 90; one complete year gives 33. A
// year is complete on the eve of its anniversary (fimDoAnoDeServico):
// 01/01/2022 to 31/12/2023 is two years, 36 days; admitted 29/02/2020, the
// anniversary is 01/03/2021, so 28/02/2021 gives 33 days and 27/02/2021
// 30. The
// proportional notice applies to dismissals from 13/10/2011, the law's
// publication (Súmula 441 TST); an earlier one owes 30.
int diasDoAvisoDaLei(core::Date admissao, core::Date demissao);

// The balance of salary ("Saldo Salarial") of the month of dismissal at a
// monthly salary. A month worked whole, from its first day (or from before
// it) to its last, is the monthly salary whatever its days: the monthly
// employee's pay is for the month (CLT arts. 64 and 459), so neither a
// January of 31 days nor a February of 28 is paid other than in full.
// Otherwise the salary / 30 a day worked, from the admission (or the 1st)
// to the dismissal, both included, never more than the month's salary.
long double saldoDeSalario(long double salario, core::Date admissao, core::Date demissao);

// The notice days as the period lists' ceilings read them (calc/
// period_lists.h): the days typed, 30 while they do not read (the notice
// itself refuses them where it is computed).
int diasDoAvisoDasListas(const std::string& texto);

// Where a cell of an item grid ("Data#Descrição#...") is, for a message:
// the name, the item's description and its month or row ("Valor Pago de
// Saldo Salarial de 09/2023", "Data de Prêmio da linha 2").
std::string ondeNoItem(const std::string& nome, const core::Grid& g, int r);
// The other values (their Data and Valor) and the paid values (Valor Pago)
// read through their kinds; throws TypedValueError at the first refused.
void checaOutros(const core::Grid& outros);
void checaPagos(const core::Grid& RescSvlpago);

// Rebuilds the sheet ST1 and the paid-values grid RescSvlpago (Sback keeps
// the paid values as they stood). Each item keeps the value paid for it, by
// its description and month; with guardados, a value typed for an item
// that left the sheet at any earlier rebuild (an item unticked, a slip in a
// date) comes back with the item. Throws ComputeError when the salary
// history has no month, TypedValueError for a typed value its kind refuses.
void sbtn7(core::Grid& ST1, core::Grid& RescSvlpago, core::Grid& Sback, const EntradaRescisao& e,
           core::Digitados* guardados = nullptr);

// The month from which each row of an item sheet (the termination items,
// a claim's reflections) is corrected and bears interest: its Data, but for
// vacation owed at the dismissal (feriasDaRescisao) priced at the last pay,
// which falls due with the termination items (CLT art. 477 § 6), whatever
// its period: the month of dismissal, as the pay it is priced at. Counting
// it from the month its period closed would count the months up to the
// dismissal twice, in the higher pay and in the correction. Such a row is
// the vacation a period list gives, its description followed by its
// twelfths ("Férias Dobradas (12/12)"), and its third, the "1/3
// Constitucional de Férias" of the same Data (the n-th third of a month the
// n-th vacation of it); a value the user typed with its own month keeps it.
// A vacation priced by a mean of its period's months (peloUltimoSalario
// false), or taken in its time, keeps its own month. Index r is row r; row
// 0 is empty.
std::vector<std::string> mesesDeVencimento(const core::Grid& folha, const std::string& demissao,
                                           bool peloUltimoSalario);

// The paid values applied to the sheet, row by row: Vl. Pago, Total (a
// negative one "0,00" with zerar), the correction to dataAtual from the
// month the row falls due (mesesDeVencimento of the dismissal demissao) and
// the Resultado. The incidence columns stay. A paid value its kind refuses
// throws TypedValueError before the sheet changes.
void aplicaPagos(core::Grid& ST1, const core::Grid& RescSvlpago, bool zerar, const std::string& dataAtual,
                 const core::CorrecaoEntre& correcao, const std::string& demissao, bool peloUltimoSalario);

// The average salary of the unemployment insurance options: the three
// salaries ("Salário 1" to "Salário 3", money) over the divisor, a divisor
// that reads 0 being 3.
long double mediaDoSeguro(const std::string& salario1, const std::string& salario2, const std::string& salario3,
                          const std::string& divisor);

}  // namespace calc
