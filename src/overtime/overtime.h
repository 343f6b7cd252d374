#pragma once
// The overtime window: its options and the four ways of entering overtime.
#include "shell/claimwindow.h"

namespace calvora {

class TF_HEs : public ClaimWindow {
public:
    explicit TF_HEs(App& app);

private:
    forms::TabSheet* const opcoes_ = PageControl1.page(0);

public:
    forms::RadioButton Rdvm{*this, "Rdvm", opcoes_, "Digitar os valores mensalmente", true};
    forms::RadioButton Rdvucp{*this, "Rdvucp", opcoes_, "Digitar os valores utilizando cartão de ponto"};
    forms::RadioButton Rdqtd{*this, "Rdqtd", opcoes_, "Digitar a quantidade total diariamente"};
    forms::RadioButton Rcart44{*this, "Rcart44", opcoes_,
                               "Horas Extras Semanais (44hs) e Horas extras mensais (12/36, 5/1 ou outra)"};
    forms::CheckBox Chdhn{*this, "Chdhn", opcoes_, "Juntar para exibição HE Diurnas e HE Noturnas", true};
    forms::CheckBox Hered{*this, "Hered", opcoes_, "Usar horas noturnas reduzidas", true};
    forms::CheckBox Ccaa{*this, "Ccaa", opcoes_, "Calcular apenas o adicional das Horas Extras", true};
    forms::CheckBox CdemoHN{*this, "CdemoHN", opcoes_, "Demonstrar Horas Noturnas"};
    forms::CheckBox Cmesferias{*this, "Cmesferias", opcoes_, "Excluir férias duplicadas da verba"};
    forms::Button Button8{*this, "Button8", opcoes_, "Opção de salário"};
    // What the reflection sheets of every input mode reflect on.
    forms::CheckBox Crap{*this, "Crap", opcoes_, "Refletir em Aviso Prévio", true};
    forms::CheckBox Cr1s{*this, "Cr1s", opcoes_, "Refletir em 13o. salário", true};
    forms::CheckBox Crf{*this, "Crf", opcoes_, "Refletir em férias", true};
    forms::CheckBox Cterco{*this, "Cterco", opcoes_, "Refletir em 1/3 de férias", true};

    // The joined-columns rule and the input-mode rule, then the
    // salary-option window "Fopsal" laid out again on the months of the case
    // before the user works here.
    void FormShow() override;
    // "&Próximo" on the first page in the card mode hands over to the card.
    void BProximoClick() override;
    // "Opção de salário".
    void Button8Click();
    // The preparation of the input mode chosen, as the first page is left.
    void sbtn7();
    // The joined columns leave no room for the separate night options, here
    // and on the card.
    void ChdhnClick();
    void CdemoHNClick();
    // One rule for the four input modes.
    void modoClick();
};

// The window of that name.
TF_HEs& F_HEs(const App& app);

}  // namespace calvora
