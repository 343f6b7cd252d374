#pragma once
// Reflections of hour-based overtime: overtime paid over the contract raises
// the notice pay, each 13th salary and each vacation with its third. The
// overtime reflection sheet has one title row and 12 columns, "Data",
// "Descrição", "Média Horas", "S. Hora", "Valor", "Valor Pago", "Diferença",
// "Correção", "Resultado" and the three incidence columns ("0,00", filled by
// the finalisation); one row for the notice ("Aviso Prévio", the dismissal
// month), one per 13th-salary period, one per vacation period, each vacation
// followed by its "1/3 Constitucional de Férias". A row's value is the
// average monthly overtime hours of its reference months times the hourly
// wage of its month, taken from a monthly value sheet (the overtime result
// sheet, or its difference copy) whose month rows are those of the salary
// history.
//
// What the user typed as paid stays with its reflection, found by Data and
// Descrição, when the sheet is rebuilt: a row takes the paid value its key
// had; a row with a new key takes the one at its position only when that
// value's key is gone (a period whose month moved); any other row "0,00".
// The paid values kept aside when the user leaves the sheet's page follow
// the same rule.
//
// Rounding: the averages, the hourly wage and every amount are written with
// core::ft "r" and read back by the next column; the correction factor is
// written "i". Failure: a month or date that does not read throws
// core::ConvertError and the sheet is left as it was; nothing divides by
// zero (an average over no month is 0).
#include <string>
#include <string_view>

#include "calc/reflections.h"
#include "core/averages.h"
#include "core/grid.h"

namespace calc {

// The overtime window's reflection boxes and the sheet's "Zerar resultados
// negativos".
struct ReflexoHE {
    bool aviso = false;    // "Refletir em Aviso Prévio"
    bool decTerc = false;  // "Refletir em 13o. salário"
    bool ferias = false;   // "Refletir em férias"
    bool terco = false;    // "Refletir em 1/3 de férias"
    bool zerar = false;
};

struct CasoReflexoHE {
    std::string demissao;                 // "dd/mm/yyyy"; empty: no notice row
    const core::Grid* historico = nullptr;  // the salary history: column 0 the month of each row
    core::CorrecaoAte correcao;             // called with "01/" + the row's month
};

// The notice average: the mean of column nmx of a month-keyed sheet over its
// rows from the first of the twelve months before the month dfim ("mm/yyyy")
// that it holds, up to the row of dfim (not included; the rows to the end
// when none follows). Every row counted divides, with or without a value;
// the first row always counts. 0 when dfim is empty or the sheet holds none
// of those thirteen months.
long double devmedia(const core::Grid& gridenvia, std::string_view dfim, int nmx);

// Rebuilds the reflection sheet from the value sheet gridenvia (its column
// nmx the hourly wage, nmx + 1 the hours), keeping the paid values typed in
// it and, for a row whose paid value reads zero, the one kept aside in
// pagos (column 0 Data, 1 Descrição, nmx + 2 the value).
void VCom(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const ReflexoHE& o,
          const ListasDePeriodos& listas, const CasoReflexoHE& caso, const core::Grid& pagos);

// Recomputes the sheet from its own "Valor" and "Valor Pago" (typed or
// computed) and keeps its paid values aside in pagos.
void VCom2(core::Grid& gridrecebe, int nmx, bool zerar, const core::CorrecaoAte& correcao, core::Grid& pagos);

}  // namespace calc
