#include "shell/writtencolumns.h"

#include <utility>

#include "forms/form.h"

namespace calvora {

void escritasPelaCaixa(forms::StringGrid& folha, forms::CheckBox& gravar, std::vector<std::string> sempre,
                       std::vector<std::string> semGravar, std::function<void()> refaz)
{
    auto declara = [&folha, &gravar, sempre = std::move(sempre), semGravar = std::move(semGravar)] {
        std::vector<std::string> titulos = sempre;
        if (!gravar.checked()) titulos.insert(titulos.end(), semGravar.begin(), semGravar.end());
        folha.setWrittenColumns(std::move(titulos));
    };
    declara();
    // Declared before the box's own click runs, so that what it does sees
    // the sheet as the box now has it.
    gravar.OnClick = [declara, &folha, &gravar, refaz = std::move(refaz), antes = std::move(gravar.OnClick)] {
        declara();
        if (antes) antes();
        // A window not shown is left as it is: the pass that shows it
        // again computes the sheet before anything reads it.
        if (gravar.checked() || !refaz || !folha.form().visible()) return;
        try {
            refaz();
        } catch (...) {
            gravar.setChecked(true);
            throw;
        }
    };
}

}  // namespace calvora
