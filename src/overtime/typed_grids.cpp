/*
 * Gives the overtime month grids' columns their value kinds, each named for the messages that
 * refuse a cell; each function types one grid and sets only the columns it names.
 */
#include "overtime/typed_grids.h"

#include "core/typedvalue.h"

namespace calvora {

using core::ValueKind;

void tiposDePercentuais(forms::StringGrid& Sphe)
{
    // An empty row keeps the window's own request for it.
    Sphe.setColumnKind(0, core::field(ValueKind::Percentage, "Percentual de horas extras"));
}

void tiposDoDivisor(forms::StringGrid& Sdm) { Sdm.setColumnKind(1, core::field(ValueKind::Divisor, "Divisor Mensal")); }

void tiposDoPeriodoNoturno(forms::StringGrid& Span)
{
    Span.setColumnKind(1, core::field(ValueKind::TimeOfDay, "Hora do Inicio"));
    core::TypedField fim = core::field(ValueKind::TimeOfDay, "Hora do Término");
    // Only the end of the night may read "24:00"; the start column stays a plain time of day.
    fim.endOfDay = true;
    Span.setColumnKind(2, fim);
    Span.setColumnKind(3, core::field(ValueKind::Percentage, "Percentual do adicional noturno"));
}

void tiposDoPago(forms::StringGrid& g, const std::string& nome)
{
    // The caller's nome names the refusals, so each paid grid reports under its own title.
    g.setColumnKind(1, core::field(ValueKind::Money, nome));
}

void tiposDosReflexos(forms::StringGrid& g)
{
    core::TypedField valor = core::field(ValueKind::Money, "Valor");
    // A reflection's value is a difference, so a negative amount is accepted here but not in
    // "Valor Pago".
    valor.negative = true;
    g.setColumnKind(4, valor);
    g.setColumnKind(5, core::field(ValueKind::Money, "Valor Pago"));
}

}  // namespace calvora
