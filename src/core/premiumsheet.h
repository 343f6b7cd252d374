#pragma once
// The premium-base overtime sheet, on plain values: when the unhealthy-work
// premium, the dangerous-work premium or commissions reflect on overtime,
// the premium of each month spread over the month's hour divisor is an
// hourly amount that every weighted overtime hour pays again. One row per
// month of the month list; every grid it reads (hours, divisors, paid
// values, the premium's base, the vacation months) is read by the month's
// key (core/sheetrows.h). 13 columns: "Data", the kind, "Divisor", the hourly
// title, the hours ("Total HE", or "HE Normal+Noturna" with the night hours
// shown), "Valor Horas Extras", "Valor Pago", "Diferença", "Correção",
// "Resultado" and the three incidence columns ("0,00", filled by the
// finalisation).
//
// Every amount is written with ft "r" and read back by the next column, so
// each step works on the two decimals shown; the divisor, the hours and the
// paid value are copied as they stand and the correction factor is the
// month list's. A month of a kind that applies needs a divisor: an empty or
// zero one stops the sheet with a ComputeError naming the month before any
// cell changes ("Horas extras sobre Insalubridade: digite o Divisor Mensal
// de 04/2022."); a month whose kind does not apply (column 1 "0") gets
// "0,00" per hour whatever its divisor. A divisor, the premium's base or
// percentage, or a paid value that its kind refuses ("22O", "1-2", "-5")
// stops it the same way with a TypedValueError naming the column and the
// month. The sheet is built aside and put in place whole, so a cell that
// does not read (ConvertError) leaves it as it was.
#include <string>
#include <string_view>

#include "core/grid.h"
#include "core/typedvalue.h"

namespace core {

// The kind of premium the sheet is built for.
struct PremioHE {
    std::string opcao;  // "Insalubridade", "Periculosidade" or "Comissões"
    std::string nome;   // the hourly title: "Salário Hora" or "Salário Hora Normal"
    // The month's premium when the kind is claimed and reflects on
    // overtime; nullptr: it does not apply and column 1 is "0".
    const Grid* base = nullptr;
    int colValor = 1;
    // The premium is base x percentage / 100 when this is a column, read
    // through the kind its window gives it.
    int colPercentual = -1;
    TypedField percentual = field(ValueKind::Percentage);
};

// What the case says to every sheet.
struct CasoPremioHE {
    int linhas = 1;                  // the salary history's row count
    const Grid* meses = nullptr;     // month list: 0 month key, 2 correction factor
    const Grid* ferias = nullptr;    // vacation-month grid: column 1 "Sim"
    bool demonstrarNoturnas = false;  // the night hours are shown apart
    bool excluirFerias = false;       // vacation months owe no difference
};

// The sheet from the day hours stenvia and, when the night hours are shown
// apart or the night grid holds hours, the night hours stenvian added to
// them (the last column of each);
// paid values in column shempxcol of shempx, divisors in column 1 of sdmx.
void valInsal2(const Grid& stenvia, const Grid& stenvian, const Grid& shempx, Grid& strecebe, const Grid& sdmx,
               int shempxcol, int cowcontx, const PremioHE& premio, const CasoPremioHE& caso, bool Chnegativas);
// The sheet from a single overtime grid; with the night hours shown apart
// its hours are written again as money text.
void valInsalou(const Grid& stenvia, const Grid& shempx, Grid& strecebe, const Grid& sdmx, int shempxcol,
                int cowcontx, const PremioHE& premio, const CasoPremioHE& caso, bool zerar);
// The earlier form: one divisor text for every month, hours always "Total
// HE", vacation months and negative differences kept.
void valInsal(const Grid& stenvia, const Grid& shempx, Grid& strecebe, int shempxcol, int cowcontx,
              std::string_view sdmx, const PremioHE& premio, const CasoPremioHE& caso);

}  // namespace core
