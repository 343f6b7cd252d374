#pragma once
// Money values and differences of hour-based overtime, on plain grids.
//
// The overtime result sheet has one row per month of the case (row r is the
// month of row r of the month list) and 13 columns: "Data", "Salário",
// "Divisor", the hourly wage (its title given by the caller), "Total HE",
// "Valor Horas Extras", "Valor Pago", "Diferença", "Correção", "Resultado"
// and the three incidence columns ("0,00", filled by the finalisation). The
// 14-column form inserts "Perc.Not." after "Divisor" and pays the hour with
// its night premium: every later column moves one place right. Readers of
// other subsystems find the columns by position: "Valor Pago" to the
// incidence columns are always the last seven.
//
// The difference sheet (11 columns) shows, for the 13-column form, the paid
// hours, the hourly wage still owed and the hours still owed; its companion
// copy of the result sheet carries that hourly wage in column 3, for the
// reflections of the differences.
//
// Rounding: every amount is written with core::ft "r" and read back by the
// next column, so the hourly wage is rounded to the cent before it is
// multiplied (2.000,00 / 220 is 9,09 and 15 hours pay 136,35); the
// correction factor is the month list's text. Failure: a month whose
// divisor reads zero (empty, or "0") stops with core::ComputeError
// "digite o Divisor Mensal de " + month + "." before any cell changes; the
// sheets are built aside and put in place whole, so a cell that does not
// read (core::ConvertError) leaves them as they were.
#include <string>

#include "core/grid.h"

namespace calc {

// What a result sheet reads of the case, by month row.
struct MesesDaFolha {
    int linhas = 1;                        // the salary history's row count, title row included
    const core::Grid* meses = nullptr;     // month list: column 0 the month, column 2 the correction factor
    const core::Grid* salarios = nullptr;  // salary option: column 1 the month's salary base
    const core::Grid* ferias = nullptr;    // vacation months: column 1 "Sim" (read with excluirFerias)
    bool excluirFerias = false;            // "Excluir férias duplicadas da verba"
};

// Throws for the first month row (1 to linhas - 1) whose divisor (column 1
// of sdmx) reads zero.
void checaDivisores(const core::Grid& sdmx, const MesesDaFolha& caso);

// The result sheet strecebe (cowcontx 13 or 14 columns) of the hours in the
// last column of stenvia, the divisors of sdmx (column 1) and the paid values
// of shempx (column 1); spanx gives the 14-column form its night-premium
// percentage (column 3). A vacation month, when they are excluded, reads
// "Férias" and owes "0,00"; a negative difference is "0,00" with
// Chnegativas.
void val(const core::Grid& stenvia, const core::Grid& sdmx, const core::Grid& shempx, core::Grid& strecebe,
         int cowcontx, const std::string& nome, bool Chnegativas, const MesesDaFolha& caso,
         const core::Grid* spanx = nullptr);

// The difference sheet strecebe and the difference copy strecebe2 of the
// 13-column result sheet stenvia. A month whose hours or value read zero
// gets "0,00" in the computed columns.
void criadif(core::Grid& strecebe, core::Grid& strecebe2, const core::Grid& stenvia);

}  // namespace calc
