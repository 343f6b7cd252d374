#include "shell/writtencolumns.h"

#include <utility>

namespace calvora {

void escritasPelaCaixa(forms::StringGrid& folha, forms::CheckBox& gravar, std::vector<std::string> sempre,
                       std::vector<std::string> semGravar)
{
    auto declara = [&folha, &gravar, sempre = std::move(sempre), semGravar = std::move(semGravar)] {
        std::vector<std::string> titulos = sempre;
        if (!gravar.checked()) titulos.insert(titulos.end(), semGravar.begin(), semGravar.end());
        folha.setWrittenColumns(std::move(titulos));
    };
    declara();
    // Declared before the box's own click runs, so that what it does sees
    // the sheet as the box now has it.
    gravar.OnClick = [declara, antes = std::move(gravar.OnClick)] {
        declara();
        if (antes) antes();
    };
}

}  // namespace calvora
