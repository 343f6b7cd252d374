/*
 * Prepares the night premium for the hour-rubric engine. horasConvertidas checks the typed hours,
 * weighs them and optionally applies the reduction factor. configuraNoturno then hands a grid of
 * that kind to the engine as the night side.
 */
#include "calc/night_premium.h"

#include "core/typedvalue.h"

namespace calc {

std::string horasNoturnasDigitadas(std::string_view texto)
{
    return core::isBlank(texto) ? std::string() : std::string(texto);
}

core::Grid horasConvertidas(const core::Grid& Shemn, bool Rsim)
{
    // Each month's hours read as hours before any is weighed.
    const core::TypedField horas = core::field(core::ValueKind::Hours, "Horas Noturnas");
    for (int r = 1; r < Shemn.rowCount(); ++r)
        core::check(horas, Shemn, 1, r, core::whereInRow(horas.name, Shemn.cell(0, r), r));
    // The hours column counts at 100 % while it is weighed.
    core::Grid sh(Shemn);
    // The title is changed on a copy, so the caller's grid keeps its own header; the result gets
    // "Horas Noturnas" back afterwards.
    sh.setCell(1, 0, "100");
    core::Grid stc = horasPonderadas(
        sh, {true, Rsim ? "H. Convertidas x fator de redução de Hs. Nots.(1,1428571)" : "Horas Convertidas",
             Rsim ? kFatorReducaoNoturna : 1});
    stc.setCell(1, 0, "Horas Noturnas");
    return stc;
}

std::string tituloHoraNoturna(bool CDemoApAdnot)
{
    return CDemoApAdnot ? "Sal. Hora Noturna (apenas adicional)" : "Sal. Hora Noturna";
}

void configuraNoturno(CalculoHR& c, const core::Grid& Stconvrn, bool CDemoApAdnot)
{
    c.colunas = 14;
    c.comDiferencas = true;
    c.apenasAdicional = CDemoApAdnot;
    c.dia.horas = nullptr;
    // Only the address is stored, so Stconvrn must stay alive for as long as c is used.
    c.noite.horas = &Stconvrn;
    c.noite.tituloHora = tituloHoraNoturna(CDemoApAdnot);
    c.noite.linhaEmBranco = false;
    c.noite.zerarReflexos = false;
}

}  // namespace calc
