#pragma once
// The month sums of the weekly overtime card: the computed card (one row
// per day, a "Total Semanal" row after each week and a "Total Mensal" row
// after each month) summed month by month into the monthly hours grid
// "SdemoHEd" (one row per month of the case, one column per percentage, a
// last column "Horas Centesimais" with the hours already weighted by their
// percentage), its copy without the rest-day hours "SdemoHEdSemDsr" (from
// which the weekly-rest reflex is computed when rest days are left out),
// the 26-hour rule's weekly table "Stotsem" and the hour bank "Sbanco".
//
// One walker serves every rule. What differs is data: the columns of the
// card summed into each month column and their percentages (the column map
// of the card layout: 21 columns for the weekly rules, 20 for the hour-bank
// rule and the monthly-scale card), which rows close a month ("Total
// Mensal", or a month's last day on the monthly-scale card), and what each
// rule does after the sums:
// - "8ª e 44" marks the empty result cells of the card;
// - "8ª ou 44", "44 semanais", "8ª diária" and "7,33" mark the rest-day
//   and month columns, and the last three drop the kind of excess they do
//   not pay (weekly or daily);
// - the 26-hour rule splits each week's balance: a shortfall of the next
//   week (at most 6 hours) compensates it, up to 6 supplementary hours are
//   paid the following month (the last month's with the month before, in
//   the last month), the hours above the 6th in their own month (CLT art.
//   58-A § 5);
// - the hour-bank rule banks the days of each agreement period and owes a
//   period's positive balance at its end (CLT art. 59 § 2 and § 3).
//
// A day belongs to the first agreement period that holds it, whatever the
// order of the periods; its period is kept apart from the balance column.
// Periods that end in one month add their owed hours. A period that ends
// after the card's last day is owed in the card's last month; one wholly
// outside the card owes nothing.
//
// The copy without rest days keeps the working-day columns (and the
// working-day bank) weighted without rounding and drops the rest-day ones.
//
// Rounding: centesimal texts are read with ":" as the decimal comma and a
// text without a digit as 0; running sums are written "0.00" and read back;
// each month column is weighted and rounded to the cent ("00.00") before
// the weighted columns are added ("#,##0.00"). The copy without rest days
// weighs without rounding.
//
// Failure, before anything is returned: an agreement period with a date
// missing or that is no date ("31/02/2021") stops with core::ComputeError
// "Lance a data na linha " + the row; a period whose final date comes
// before its initial one with core::TypedValueError "A data final
// (dd/mm/yyyy) vem antes da inicial (dd/mm/yyyy) na linha n do acordo do
// banco de horas"; a row left blank holds no day. The percentages the
// sums weigh by must be percentages (core::TypedValueError naming them).
// Nothing else fails: cells without a digit count 0.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/grid.h"

namespace calc::semanal {

// Which month sum runs after the card's rule.
enum class SomaMensal {
    somamensal2com,  // "Excedente da 8ª hora diária e 44 semanal"
    somamensal2,     // "8ª ou 44", "44 hs semanais", "8ª diária" without the bank, "7,33"
    somamensal26,    // "Horas Extras Semanais 26hs com 6hs suplementares"
    somamensal2x,    // "Horas Extras Semanais (8ª diária com banco de horas)"
    somamensalx,     // "Horas Extras  Mensais" (the monthly-scale card)
};

// The excess a "somamensal2" rule does not pay, emptied after the sums.
enum class Descarte {
    nenhum,   // "8ª ou 44"
    semanal,  // "8ª diária", "7,33": the weekly excess
    diario,   // "44 hs semanais": the daily excess
};

struct OpcoesDasSomas {
    SomaMensal soma = SomaMensal::somamensal2com;
    Descarte descarte = Descarte::nenhum;
    // The percentage texts, as typed.
    std::string Epexc44 = "150", Epnormais = "50", Epfolga = "100";
    std::string Ebanco1 = "50", Ebancof = "50";
    bool Ccaa = false;              // "Calcular apenas o adicional das Horas Extras"
    bool Cdom = true, Cfer = false;  // the rest-day title of the 26-hour rule
    bool Cnexd = false;              // "Desconsiderar horas suplementares"
    // The hour bank (somamensal2x): the agreement periods ("Data inicial",
    // "Data final" from row 1) and "Separar folgas e feriados e dias úteis".
    const core::Grid* Stbanco = nullptr;
    bool juntadff = false;
};

// A data column of the monthly hours grid: its percentage text and whether
// it holds rest-day hours.
struct ColunaDoMes {
    std::string percentual;
    bool folga = false;
};
using ColunasDoMes = std::vector<ColunaDoMes>;

struct SomasDoMes {
    core::Grid SCPonto;  // the card with its month columns (and bank columns)
    core::Grid SdemoHEd;
    core::Grid SdemoHEdSemDsr;
    ColunasDoMes colunas;           // of SdemoHEd, columns 1 on, "Horas Centesimais" left out
    std::optional<core::Grid> Stotsem;  // the 26-hour rule
    std::optional<core::Grid> Sbanco;   // the hour bank
};

// The agreement periods of the hour bank ("Data inicial", "Data final" from
// row 1) read as the sums read them; throws as above.
void checaPeriodosDoBanco(const core::Grid& Stbanco);

// The month sum o.soma of the computed card SCPonto on the months meses
// (the month keys "mm/yyyy" of the case, in order; SdemoHEd gets one row
// each). The card's k-th closed month fills SdemoHEd row k.
SomasDoMes somaMensal(const core::Grid& SCPonto, const std::vector<std::string>& meses, const OpcoesDasSomas& o);

// The hour bank of a bank-rule card whose month sums are done (the card's
// 20 columns; SdemoHEd "Data", Epnormais%, Epfolga%, "Horas Centesimais"):
// the bank columns of the card and of SdemoHEd, the totals again without
// the banked days, and the result per agreement period ("Sbanco"), which
// it returns. colunas receives the bank columns of SdemoHEd.
core::Grid bancoDeHoras(core::Grid& SCPonto, core::Grid& SdemoHEd, ColunasDoMes& colunas, const OpcoesDasSomas& o);

// The data columns of a monthly hours grid of `colunas` columns: 4 the
// bank rule's and the monthly scale's, 5 the other weekly rules' or, after
// the bank, with the bank column, 6 with the two banks.
ColunasDoMes colunasDoMes(int colunas, bool banco, const OpcoesDasSomas& o);

// The percentage factor of a centesimal hours text, not rounded: 0 without
// a digit; hours × p / 100 with Ccaa, else hours × (1 + p / 100).
long double dvc(std::string_view hora, std::string_view sperc, bool Ccaa);

// The copy without rest-day hours of a monthly hours grid whose data
// columns are `colunas`: every row copied, the rest-day columns and
// "Horas Centesimais" emptied (titles included), "Horas Centesimais" of
// rows 1 on recomputed from the other columns with dvc ("#,##0.00").
core::Grid sdemotranfere(const core::Grid& sdemoenvia, const ColunasDoMes& colunas, bool Ccaa);

}  // namespace calc::semanal
