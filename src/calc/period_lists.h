#pragma once
// The period lists of the 13th salary and of vacation, on plain values: one
// row per 13th salary that falls due (December of each calendar year, and
// the month of dismissal) or per vacation acquisition period (dated the
// month it is acquired in, the last one the month of dismissal), with the
// number of months that count towards it, the n of n/12. Every reflection
// computation walks them.
//
// A month counts for the 13th salary when at least 15 days of it were
// worked (Lei 4.090/62, art. 1 § 2): the first month from the start date to
// its last day, the last month from its first day to the contract's end, both
// days included; a contract inside one month, from the start to the end. A
// notice paid in lieu ("Indenizado") projects the contract's end by its days
// (CLT art. 487 § 1, Lei 12.506/2011; OJ 82 SDI-1): the dismissal month
// counts with the projected days, and every month the projection reaches
// with 15 days or more counts in the last 13th salary.
//
// Vacation is acquired in periods of 12 months of service counted from the
// admission day (CLT art. 130): the month of service from the 10th runs to
// the 9th of the next month. A month of service counts when more than 14 of
// its days fall between the start date and the contract's end, the notice
// projection included (CLT art. 146 sole paragraph): a period cut by the
// limitation start or by the end counts its months so. A period is dated the
// month in which it is acquired (the day after it ends); the last one, and
// one acquired after the dismissal, the month of dismissal, where periods of
// one month merge. A last period that counts no month adds nothing.
//
// A rebuild keeps what the user corrected since the list was last built
// (the month grid stx holds that build, and travels with the list in the
// calculation file): a period whose month is built again keeps the month,
// Proporção and type typed over it, a period deleted stays deleted and a
// row inserted stays, at its month's place (emOrdemDeData); what was left
// as built follows the dates. A period whose dates moved takes the type the
// user chose for the row in its place (calc/keyed_values.h), and rows
// inserted after that row follow it. With a store of corrections
// (`guardadas`, one per list for the life of the calculation), what the
// user corrected of a period is kept by its month: a period that leaves the
// list under other dates finds its month, Proporção and type, or its
// deletion, when it comes back.
//
// The same reading gives the months a reflection averages (mesesDoPeriodo):
// the months whose twelfths its row counts, never the n calendar months that
// end with the row's month.
#include <optional>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/grid.h"
#include "core/typedkeep.h"
#include "core/typedvalue.h"

namespace calc {

struct ContratoDasListas {
    core::Date inicio;        // the later of admission and limitation
    core::Date fim;           // dismissal
    std::string fimDigitado;  // the dismissal as typed, for the month grid
    int meses = 0;            // months of the salary history
    bool avisoIndenizado = false;
    // The days of the notice paid in lieu, the projection of the contract's
    // end (whole days from the day after the dismissal).
    int diasAviso = 30;
    // The admission, whose day opens every vacation acquisition period;
    // none: the start date.
    std::optional<core::Date> admissao;
};

// The day the m-th month of service from the admission begins: the
// admission's day m months later, or, in a month without that day, the
// first day after it (a month or a year counted from the 31st, or from
// 29/02, ends on the first day after the day its last month lacks: Lei
// 810/1949 arts. 1 to 3; Código Civil art. 132 § 3). Admitted 31/01/2023,
// the second month begins on 01/03/2023, the third on 31/03/2023.
core::Date inicioDoMesDeServico(core::Date admissao, int m);
// The n-th anniversary of the admission, the day its (n+1)-th year of
// service begins: admitted 29/02/2020, 01/03/2021, then 01/03/2022, and
// 29/02/2024.
core::Date aniversarioDoServico(core::Date admissao, int n);
// The last day of the n-th year of service: the eve of its n-th
// anniversary (28/02/2021 for an admission on 29/02/2020). The year is
// complete at the end of that day, the day of dismissal being a day of
// service: the vacation acquisition periods (CLT art. 130) and the notice's
// days by the years of service (Lei 12.506/2011) count their years by this
// one rule.
core::Date fimDoAnoDeServico(core::Date admissao, int n);

// The contract's end with the notice paid in lieu projected onto it.
core::Date fimProjetado(const ContratoDasListas& c);

// The most months the notice of dias days adds, after the month of
// dismissal, to the last row of a list (a month of 15 days or more each).
int mesesDaProjecao(int dias);

// The month grid of a rebuild, stx: one row per month of the salary
// history; column 0 its first day (row 0 the start date), column 1 its last
// day (the last row the dismissal as typed), column 3 "1" when the month
// counts for the 13th salary, "0" when not, column 4 the months of the
// period that closes there; the vacation list's, in the row of the month it
// is dated, with that month in column 5 (a grid of an older build, without
// column 5, dated each vacation period the month after its row).
//
// The 13th-salary list ST1, "Data#Descrição#Proporção": a period closes in
// each December and in the last month. One empty row when none is due.
void contadecter2(core::Grid& ST1, core::Grid& stx, const ContratoDasListas& c,
                  core::Digitados* guardadas = nullptr);
// The vacation list ST1, "Data#Descrição#Proporção#Tipo". A new period is
// "Goz"; the last one, shorter than 12 months, becomes "Prop" unless the
// user chose its type.
void contaferias2(core::Grid& ST1, core::Grid& stx, const ContratoDasListas& c,
                  core::Digitados* guardadas = nullptr);

// The list as it stood before corrections the user declined ("Não" to
// "Deseja gravar as modificações?"): the list, the month grid of its build
// and the store of corrections kept then.
struct ListaAntesDasCorrecoes {
    core::Grid ST1{1, 1, 0, 1};
    core::Grid stx{1, 1, 0, 0};
    core::Digitados guardadas;
};
// The corrections declined: the list as it stood before them (rows
// inserted or removed, months and Proporção typed since go; what the user
// kept before by "Sim" stays), rebuilt from the contract, so that this
// rebuild and every later one give the list the contract gives. The type
// of a vacation period is no correction of "Modificar": each period keeps
// the type it has in the list as it stands (a period built again takes the
// type the build gives it when the user left it as built).
void semAsCorrecoes(core::Grid& ST1, core::Grid& stx, core::Digitados& guardadas, const ListaAntesDasCorrecoes& antes,
                    const ContratoDasListas& c, bool ferias);

// A list stays in the order of its months, whatever the user corrected: a
// row inserted after a later period, or a period whose month was retyped,
// goes to its month's place (rows of one month keep their order). Each row
// moves whole, its Proporção and type with it; the computations find a
// period by its month, so no figure changes. A list with a month that does
// not read stays as it stands: its "&Próximo" refuses that month first.
// Every rebuild leaves the list so, the period it built before the rows
// the user inserted in the same month.
void emOrdemDeData(core::Grid& ST1);

// The description of every vacation row whose (trimmed) type is one of
// "Prop", "Goz", "Goz(+)", "Dob", "Ind"; other rows keep theirs. The
// computations recognise taken and doubled vacation by the description.
void sbtn1(core::Grid& ST1);

// A vacation row owed when the contract ends, not taken in its time: doubled
// ("Férias Dobradas", CLT art. 137), indemnified ("Férias Indenizadas") or
// proportional ("Férias Proporcionais"). Its pay is the pay at the
// contract's end (Súmula 7 TST, CLT art. 142), not the pay of the month its
// period ended; vacation taken, and taken but paid late ("Férias Goz."),
// keep the pay of their own time.
bool feriasDaRescisao(const std::string& descricao);

// The months a period row's twelfths count, "mm/yyyy", for the averages of
// the reflections (Súmula 347 TST): a 13th salary, the months of the row's
// year up to the row's month that count (a month is never reflected into
// two years' 13th salary); a vacation row, the months of the acquisition
// periods the list dates in the row's month, each calendar month of 15 days
// or more given to the period that holds most of its days (the later one on
// a tie). Projected months have no month of the history and are not listed.
// nullopt for a vacation row in a month the list dates no period in (a row
// the user inserted): the caller keeps its own months.
std::optional<std::vector<std::string>> mesesDoPeriodo(const ContratoDasListas& c, bool ferias,
                                                       const std::string& data);

// The kinds of the lists' Data and Proporção, named by their titles. The
// Proporção reaches what the lists build with a notice of diasAviso days
// (at least the 30 of every notice) projected onto the last row.
core::TypedField campoDoMesDaLista();
core::TypedField campoDaProporcao(bool ferias, int diasAviso = 30);

// The 13th-salary list (ferias false) or the vacation list read by a
// computation: the first Data or Proporção its kind refuses throws
// core::TypedValueError naming the list and the row ("... (Proporção do 13º
// Salário de 12/2023)"); diasAviso as campoDaProporcao reads it.
void confereLista(const core::Grid& lista, bool ferias, int diasAviso = 30);

// The checks the list windows make before going on: the message of the
// first row that fails ("" when every row passes) and the cell it is about
// (the row's Data, Proporção or Tipo), so that the window gives it the
// keys: a Data or Proporção its kind refuses, the row named by its
// description ("'13/2010' não é um mês válido (Data de Férias Dobradas da
// linha 1)", "... (Proporção de Férias Dobradas de 07/2010)"), then the
// list's own rules. historico is the salary history, whose month keys
// (column 0, rows 1 on) the Data must be.
struct RecusaDaLista {
    std::string mensagem;  // "" when every row passes
    int col = -1;
    int row = -1;
};
RecusaDaLista recusaDaLista(const core::Grid& ST1, bool ferias, const core::Grid& historico, int diasAviso = 30);

}  // namespace calc
