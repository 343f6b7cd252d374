#pragma once
// Date, month and time text: the repairs applied to what the user types and
// the counting helpers that size monthly and daily grids.
#include <string>
#include <string_view>

#include "core/date.h"

namespace core {

// Repairs of typed dates and months: the separators and the century are
// completed; a day or month that does not exist ("31/02/2021", "13/2023")
// is rejected, never moved to another one. Each returns an empty text when
// the input is rejected.
std::string validadata2(std::string_view data);   // day date from digits
std::string validadata(std::string_view data);    // day date typed with "/"
std::string validadataMA(std::string_view data);  // month "mm/yyyy"
std::string validadata3(std::string_view data);   // month from digits

// The blank mask a date edit shows when it holds no date.
inline constexpr const char* kMascaraData = "__/__/____";
// What a date edit holds once the user leaves it: the typed text reduced to
// its digits and repaired into "dd/mm/yyyy"; the blank mask when the text
// holds no digit; the text as typed when it does not repair ("1/2/2020",
// "31/02/2021"), for the field's check to refuse.
std::string dataDigitada(std::string_view texto);
// validadata2 and validadataMA for a cell written back: the repair, or the
// text as typed when it holds a digit and is rejected, so that a typing
// slip is shown and refused rather than emptied; "" without a digit.
std::string dataReparada(std::string_view texto);
std::string mesReparado(std::string_view texto);

// The date of an annotated cell ("03/2005(13º)" -> "03/2005").
std::string limpadata(std::string_view data);
// A month key "mm/yyyy" as "yyyymm", other texts unchanged.
std::string dttroca(std::string_view dt);

// Time repair; h is the time used when Texto gives none.
std::string devhora(std::string_view Texto, std::string_view h);
std::string devhora2(std::string_view Texto, std::string_view h);
// Time mask fill: blanks of a "99:99" mask become zeros.
std::string RemoveChar00(std::string_view Texto);
std::string Rforhora(std::string_view Texto);
// The digits of Texto, or valor when there are none.
std::string devpor(std::string_view Texto, std::string_view valor);
// The time of day as a fraction of a day; "24:00" is 1.
double meianoite(std::string_view hora);
// Hours "H:MM" as "hhh:mm".
std::string RPx(std::string_view Texto);

// Row counts of a monthly / daily grid with its title row.
int devolvemeses(std::string_view Dataini, std::string_view Datafim);
int devolvemeses13(std::string_view Dataini, std::string_view Datafim);
int devolvedias(std::string_view Dataini, std::string_view Datafim);
int devolvedias2(std::string_view Dataini, std::string_view Datafim);
int devolvedias3(std::string_view Dataini, std::string_view Datafim);
int DifDias(Date DataVenc, Date DataAtual);
// The month anx months after the month of data, as "mm/yyyy".
std::string fdtm(std::string_view data, int anx);
// A month key made a day date ("01/" in front); day dates unchanged.
std::string completadata(std::string_view data);

// Years, remaining months and remaining days between two dates.
void EntreDatas(Date DataFinal, Date DataInicial, int& Anos, int& Meses, int& Dias);
// Whole years, whole months and days, each over the whole span.
void EntreDatas13fer(Date DataFinal, Date DataInicial, int& Anos, int& Meses, int& Dias);

}  // namespace core
