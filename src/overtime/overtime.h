#pragma once
// The overtime window: its options and the four ways of entering overtime.
#include "shell/window.h"

namespace calvora {

class TF_HEs : public Window {
public:
    explicit TF_HEs(App& app);
    forms::PageControl PageControl1{*this, "PageControl1"};
    forms::TabSheet TabSheet1{*this, "TabSheet1", PageControl1};
    forms::RadioButton Rdvm{*this, "Rdvm", &TabSheet1, "Digitar os valores mensalmente", true};
    forms::RadioButton Rdvucp{*this, "Rdvucp", &TabSheet1, "Digitar os valores utilizando cartão de ponto"};
    forms::RadioButton Rdqtd{*this, "Rdqtd", &TabSheet1, "Digitar a quantidade total diariamente"};
    forms::RadioButton Rcart44{*this, "Rcart44", &TabSheet1,
                               "Horas Extras Semanais (44hs) e Horas extras mensais (12/36, 5/1 ou outra)"};
    forms::CheckBox Chdhn{*this, "Chdhn", &TabSheet1, "Juntar para exibição HE Diurnas e HE Noturnas", true};
    forms::CheckBox Hered{*this, "Hered", &TabSheet1, "Usar horas noturnas reduzidas", true};
    forms::CheckBox Ccaa{*this, "Ccaa", &TabSheet1, "Calcular apenas o adicional das Horas Extras", true};
    forms::CheckBox CdemoHN{*this, "CdemoHN", &TabSheet1, "Demonstrar Horas Noturnas"};
    forms::CheckBox Cmesferias{*this, "Cmesferias", &TabSheet1, "Excluir férias duplicadas da verba"};
    forms::Button Button8{*this, "Button8", &TabSheet1, "Opção de salário"};

    // The salary-option window "Fopsal" laid out again on the months of the
    // case before the user works here.
    void FormShow() override;
    // "Opção de salário".
    void Button8Click();
    // The preparation of the input mode chosen, as the first page is left.
    void sbtn7();
};

// The window of that name.
TF_HEs& F_HEs(const App& app);

}  // namespace calvora
