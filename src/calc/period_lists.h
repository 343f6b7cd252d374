#pragma once
// The period lists of the 13th salary and of vacation, on plain values: one
// row per 13th salary that falls due (December of each calendar year, and
// the month of dismissal) or per vacation acquisition period (dated the
// month after it ends, the last one the month of dismissal), with the
// number of months that count towards it, the n of n/12. Every reflection
// computation walks them.
//
// A month counts when at least 15 days of it were worked (Lei 4.090/62,
// art. 1 § 2): the first month from the start date to its last day, the
// last month from its first day to the dismissal, both days included; a
// contract inside one month, from the start to the dismissal. A notice
// paid in lieu ("Indenizado") projects one more month into the last
// period. A vacation period closes once 12 counted months were walked, so
// a first month that does not count makes the first period 13 calendar
// months long.
//
// A rebuild keeps what the user corrected since the list was last built
// (the month grid stx holds that build, and travels with the list in the
// calculation file): a period whose month is built again keeps the month,
// Proporção and type typed over it, a period deleted stays deleted and a
// row inserted stays after the row it followed; what was left as built
// follows the dates. A period whose dates moved takes the type the user
// chose for the row in its place (calc/keyed_values.h), and rows inserted
// after that row follow it. With a store of corrections (`guardadas`, one
// per list for the life of the calculation), what the user corrected of a
// period is kept by its month: a period that leaves the list under other
// dates finds its month, Proporção and type, or its deletion, when it
// comes back.
//
// Both lists are computed in full before their grids change; a list that
// cannot be built (no month in the salary history, a dismissal before the
// first day) throws ComputeError with the Portuguese message the user reads.
//
// Corrected by hand, a list is read through the kinds of its columns: Data
// a month "mm/yyyy" that exists, Proporção a whole number of months, at most
// what the list itself builds: the 12 months of a year or of a vacation
// period, one more for the notice projected onto the last 13th salary (13),
// and for the last vacation period, a full period merged with the
// dismissal month and the projected notice month (12 + 1 + 1 = 14).
#include <string>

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
};

// The month grid of a rebuild, stx: one row per month of the salary
// history; column 0 its first day (row 0 the start date), column 1 its last
// day (the last row the dismissal as typed), column 3 "1" when the month
// counts, "0" when not, column 4 the months of the period that closes there.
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

// The description of every vacation row whose (trimmed) type is one of
// "Prop", "Goz", "Goz(+)", "Dob", "Ind"; other rows keep theirs. The
// computations recognise taken and doubled vacation by the description.
void sbtn1(core::Grid& ST1);

// The kinds of the lists' Data and Proporção, named by their titles.
core::TypedField campoDoMesDaLista();
core::TypedField campoDaProporcao(bool ferias);

// The 13th-salary list (ferias false) or the vacation list read by a
// computation: the first Data or Proporção its kind refuses throws
// core::TypedValueError naming the list and the row ("... (Proporção do 13º
// Salário de 12/2023)").
void confereLista(const core::Grid& lista, bool ferias);

// The checks the list windows make before going on: the message of the
// first row that fails, or "" when every row passes: a Data or Proporção
// its kind refuses ("'13/2010' não é um mês válido (Data da linha 1)",
// "... (Proporção de 07/2010)"), then the list's own rules. historico is
// the salary history, whose month keys (column 0, rows 1 on) the Data must
// be.
std::string verificaLista(const core::Grid& ST1, bool ferias, const core::Grid& historico);

}  // namespace calc
