#include "taxes/months.h"

#include <algorithm>

#include "core/datetext.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"
#include "shell/casedialogs.h"
#include "shell/caseform.h"

namespace calvora {

namespace {

core::Date lerData(const forms::Edit& campo, const char* nome)
{
    core::Date d;
    if (!core::TryStrToDate(core::trim(campo.text()), d))
        throw core::ComputeError("Verifique a " + std::string(nome) + ": \"" + core::trim(campo.text()) +
                                 "\" não é uma data válida.");
    return d;
}

}  // namespace

core::Date inicioDosMeses(const forms::Edit& dtaini, const forms::Edit& Edata, core::Date admissao)
{
    const core::Date calculo = lerData(Edata, "data do cálculo");
    core::Date inicio = calculo;
    if (core::cck(dtaini.text())) inicio = std::min(calculo, lerData(dtaini, "nova data"));
    // The limitation date, or a date typed before it, can fall before the
    // admission (five years before a filing made within five years of it):
    // the months before the contract owe nothing and are no month of it.
    return std::max(inicio, admissao);
}

std::vector<std::string> mesesAte(core::Date inicio, core::Date fim)
{
    const std::string primeiro = core::DateToStr(inicio);
    const int n = core::devolvemeses(primeiro, core::DateToStr(fim)) - 1;
    std::vector<std::string> meses;
    meses.reserve(n);
    for (int i = 0; i < n; ++i) meses.push_back(core::fdtm(primeiro, i));
    return meses;
}

void comoData(forms::Edit& e)
{
    e.maxLength = 10;
    e.OnEnter = [&e] { dataEntrar(e); };
    e.OnClick = [&e] { dataEntrar(e); };
    e.OnExit = [&e] { dataSair(e); };
}

}  // namespace calvora
