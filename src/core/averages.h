#pragma once
// The money routines every claim shares, on plain values: the average of a
// monthly value over the last months (the basis of each reflection on 13th
// salary, vacation and notice), the pro-rating of a monthly value to the
// days worked in the first or last month, the completion of a result row,
// the SELIC sum that corrects INSS, the FGTS month mark, the minimum wage
// times a multiple and two month counts.
//
// Amounts are number text read with RP and written with ft ("r" money, "i"
// nine decimals); a row completed here chains its columns through their
// text, so each step works on the value shown. Month keys are "mm/yyyy",
// dates "dd/mm/yyyy"; a month key becomes a date with "01/" in front. A key
// or date that holds a digit but is no date throws ConvertError, and the
// averages and the pro-rating never divide by zero (an empty window gives
// "0,00", a month has at least 28 days). Correction factors and the
// minimum wage come from the caller (the legal tables with the case's
// options).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"
#include "core/grid.h"

namespace core {

// The factor that brings a value of month `dataini` to the day `datafim`.
using CorrecaoEntre = std::function<long double(const std::string& dataini, const std::string& datafim)>;
// The factor that brings a value of month `mes` to the case's update date.
using CorrecaoAte = std::function<long double(const std::string& mes)>;

// The number of months of an average: the whole part of msx, 13 counting as 12.
int mesesDaMedia(std::string_view msx);

// The average of column dtaresult of gridx over the n months ending with
// month data (n from msx): every row whose month (column dtabusca) lies in
// the window counts in the divisor, with or without a value. "0,00" when
// data holds no digit or no row counts.
std::string dvMediavl(std::string_view data, std::string_view msx, const Grid& gridx, int dtabusca, int dtaresult);
// The same with tipo "f" and 12 months taking the 12 months before month
// data; with atual each value is first brought to the first day of month
// data by correcao (the month as "01/mm/yyyy", the day "dd/mm/yyyy").
std::string dvMediavlcct(std::string_view tipo, std::string_view data, std::string_view msx, const Grid& gridx,
                         int dtabusca, int dtaresult, bool atual, const CorrecaoEntre& correcao);
// dvMediavl of the difference column dtaresult + 1 minus column dtaresult
// (rows whose column dtaresult holds no digit add nothing).
std::string dvMediaEqSal(std::string_view data, std::string_view msx, const Grid& gridx, int dtabusca,
                         int dtaresult);

// The same three averages over the months given ("mm/yyyy"), the months a
// period row's twelfths count (calc/period_lists.h), rather than over a
// window of months: every row whose month is one of them counts in the
// divisor, with or without a value; "0,00" when none does. With atual each
// value is first brought to the first day of month data.
std::string dvMediaDosMeses(const std::vector<std::string>& meses, const Grid& gridx, int dtabusca, int dtaresult);
std::string dvMediaDosMesescct(const std::vector<std::string>& meses, std::string_view data, const Grid& gridx,
                               int dtabusca, int dtaresult, bool atual, const CorrecaoEntre& correcao);
std::string dvMediaEqSalDosMeses(const std::vector<std::string>& meses, const Grid& gridx, int dtabusca,
                                 int dtaresult);

// The days of the month of date data10, without leading zero.
std::string QDias(std::string_view data10);
// The days worked in the month of data10: "p" (first month) from that day to
// the month's end, "u" (last month) the day itself as its two characters,
// anything else "0".
std::string RDias(std::string_view data10, std::string_view p_u);
// Vl x Ind / 100 spread over the days of dta's month, times the days
// worked (RDias of dta and u_p), as money.
std::string RTVlDia(std::string_view Vl, std::string_view Ind, std::string_view dta, std::string_view u_p);

// Completes row i of a result sheet whose value is in column mincol: paid
// (mincol + 1; "0,00" when empty, or Spag's column colpag when it reads 0
// and Spag's column mincol + 1 is positive), difference, correction (only
// when column 0 holds a digit: correcao of "01/" + column 0) and result in
// the next four columns. The row is written only once every step read.
void vpdif(Grid& gridrecebe, const Grid& Spag, int mincol, int colpag, int i, const CorrecaoAte& correcao);

// The SELIC percentage between two months (a month key or a date each):
// the rates of the months strictly between them, plus 1 for the month of
// payment; 0 when they are at most one month apart or dtaini is after the
// table's last month; "1" when either holds no digit. The table's row 1 is
// never added. A text with a digit that is neither 7 nor 10 characters long
// throws ConvertError.
std::string somaselic(std::string_view dtaini, std::string_view dtafim, const Grid& Sselic);

// Month Data is marked for FGTS: a row of the FGTS month grid with the same
// month and exactly "Sim" in column 1. A row whose month does not read
// throws ConvertError.
bool devfgts(std::string_view Data, const Grid& SFGTS);

// The minimum wage (as its table writes it) times the multiple q (1 when q
// holds no digit), as money.
std::string devvalor(std::string_view q, std::string_view salarioMinimo);

// Months from Dataini's month to Datafim's month, plus one when Datafim's
// day is after the 14th.
int dvmc(std::string_view Dataini, std::string_view Datafim);
// Whole months from Dataini to Datafim; -1 when Dataini is after Datafim.
int dvmc2(std::string_view Dataini, std::string_view Datafim);

// The first day of the month of a month key "mm/yyyy" or a date.
Date primeiroDoMes(std::string_view mesOuData);

}  // namespace core
