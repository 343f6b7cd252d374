/*
 * Refuses a claimed span whose dismissal falls before its first day, throwing a TypedValueError
 * that names both dates.
 */
#include "calc/claim_checks.h"

#include "core/text.h"

namespace calc {

void checaPeriodo(core::Date inicio, core::Date fim, std::string_view nomeDoInicio)
{
    if (fim < inicio)
        throw core::TypedValueError("A data de demissão (" + core::DateToStr(fim) + ") vem antes " +
                                    std::string(nomeDoInicio) + " (" + core::DateToStr(inicio) + ").");
}

}  // namespace calc
