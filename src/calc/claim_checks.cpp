#include "calc/claim_checks.h"

#include "core/text.h"

namespace calc {

std::string nomeDaColuna(const core::Grid& g, int col, const core::TypedField& f)
{
    const std::string titulo = core::trim(g.cell(col, 0));
    if (f.name.empty()) return titulo;
    std::string nome = f.name;
    if (const auto p = nome.find("{}"); p != std::string::npos) nome.replace(p, 2, titulo);
    return nome;
}

void checaColuna(const core::Grid& g, int col, const core::TypedField& f)
{
    for (int r = 1; r < g.rowCount(); ++r) {
        const std::string& t = g.cell(col, r);
        if (!core::refusal(f, t).empty()) core::check(f, t, core::whereInRow(nomeDaColuna(g, col, f), g.cell(0, r), r));
    }
}

void checaPeriodo(core::Date inicio, core::Date fim, std::string_view nomeDoInicio)
{
    if (fim < inicio)
        throw core::TypedValueError("A data de demissão (" + core::DateToStr(fim) + ") vem antes " +
                                    std::string(nomeDoInicio) + " (" + core::DateToStr(inicio) + ").");
}

}  // namespace calc
