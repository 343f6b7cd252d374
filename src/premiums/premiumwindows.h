#pragma once
// The unhealthy-work premium, dangerous-work premium and commission windows,
// as far as the other claims read them: the monthly base and percentage of
// each premium (or each month's commission), whether the premium reflects
// on overtime, and what was already paid on that overtime and on its
// weekly-rest reflex, with their "Zerar resultados negativos" options. The
// two premium windows also send their base grid to the remuneration dialog.
// In the chain of claimed items their pages are walked with the wizard
// buttons.
#include "shell/claimwindow.h"

namespace calvora {

// Page i of a claim window's PageControl1.
forms::TabSheet* paginaDoPremio(forms::Form& janela, int i);

// "Insalubridade".
class TForm_Insal : public ClaimWindow {
public:
    explicit TForm_Insal(App& app);

private:
    // Pages 0, 1, 4 and 5: the options, the monthly grid, the paid reflexes
    // on overtime and on its weekly rest.
    forms::TabSheet* const opcoes_ = paginaDoPremio(*this, 0);
    forms::TabSheet* const base_ = paginaDoPremio(*this, 1);
    forms::TabSheet* const pagosHE_ = paginaDoPremio(*this, 4);
    forms::TabSheet* const pagosDSR_ = paginaDoPremio(*this, 5);

public:
    forms::Label Label1{*this, "Label1", opcoes_, "Salário a ser aplicado no cálculo"};
    forms::ComboBox Csalinsal{*this, "Csalinsal", opcoes_};
    forms::CheckBox CheckHE{*this, "CheckHE", opcoes_, "Refletir em Horas Extras", true};
    // Month, base, percentage, paid value.
    forms::StringGrid ST1{*this, "ST1", base_, 4, 2, 1, 1};
    forms::Button Button9{*this, "Button9", base_, "Escolher itens de remuneração"};
    forms::StringGrid SreflxHEPagas{*this, "SreflxHEPagas", pagosHE_, 2, 2, 1, 1};
    forms::CheckBox Chnegativas{*this, "Chnegativas", pagosHE_, "Zerar resultados negativos"};
    forms::StringGrid SReflxDSRsHE{*this, "SReflxDSRsHE", pagosDSR_, 2, 2, 1, 1};
    forms::CheckBox Chnegativasdsr{*this, "Chnegativasdsr", pagosDSR_, "Zerar resultados negativos"};

    // "Escolher itens de remuneração".
    void Button9Click();
};

// "Periculosidade": the same, its choice box named Cpersal.
class TForm_Peric : public ClaimWindow {
public:
    explicit TForm_Peric(App& app);

private:
    // Pages 0, 1, 4 and 5: the options, the monthly grid, the paid reflexes
    // on overtime and on its weekly rest.
    forms::TabSheet* const opcoes_ = paginaDoPremio(*this, 0);
    forms::TabSheet* const base_ = paginaDoPremio(*this, 1);
    forms::TabSheet* const pagosHE_ = paginaDoPremio(*this, 4);
    forms::TabSheet* const pagosDSR_ = paginaDoPremio(*this, 5);

public:
    forms::Label Label1{*this, "Label1", opcoes_, "Salário a ser aplicado no cálculo"};
    forms::ComboBox Cpersal{*this, "Cpersal", opcoes_};
    forms::CheckBox CheckHE{*this, "CheckHE", opcoes_, "Refletir em Horas Extras", true};
    forms::StringGrid ST1{*this, "ST1", base_, 4, 2, 1, 1};
    forms::Button Button8{*this, "Button8", base_, "Escolher itens de remuneração"};
    forms::StringGrid SreflxHEPagas{*this, "SreflxHEPagas", pagosHE_, 2, 2, 1, 1};
    forms::CheckBox Chnegativas{*this, "Chnegativas", pagosHE_, "Zerar resultados negativos"};
    forms::StringGrid SReflxDSRsHE{*this, "SReflxDSRsHE", pagosDSR_, 2, 2, 1, 1};
    forms::CheckBox Chnegativasdsr{*this, "Chnegativasdsr", pagosDSR_, "Zerar resultados negativos"};

    // "Escolher itens de remuneração".
    void Button8Click();
};

// "Comissões": by percentage of the month's pay, the commission of each
// month stands in the scratch sheet Ftemp.Sprin (column 3); typed, in ST1.
class TForm_comissoes : public ClaimWindow {
public:
    explicit TForm_comissoes(App& app);

private:
    // Pages 0, 1, 4 and 5: the options, the monthly grid, the paid reflexes
    // on overtime and on its weekly rest.
    forms::TabSheet* const opcoes_ = paginaDoPremio(*this, 0);
    forms::TabSheet* const base_ = paginaDoPremio(*this, 1);
    forms::TabSheet* const pagosHE_ = paginaDoPremio(*this, 4);
    forms::TabSheet* const pagosDSR_ = paginaDoPremio(*this, 5);

public:
    forms::RadioButton Ropcomissao{*this, "Ropcomissao", opcoes_, "Calcular a comissão por Porcentagem",
                                   true};
    forms::RadioButton RDigvalor{*this, "RDigvalor", opcoes_, "Digitar o valor da comissão"};
    forms::CheckBox CheckHE{*this, "CheckHE", opcoes_, "Refletir em Horas Extras", true};
    // Month, percentage or commission, paid value.
    forms::StringGrid ST1{*this, "ST1", base_, 3, 2, 1, 1};
    forms::StringGrid SreflxHEPagas{*this, "SreflxHEPagas", pagosHE_, 2, 2, 1, 1};
    forms::CheckBox Chnegativas{*this, "Chnegativas", pagosHE_, "Zerar resultados negativos"};
    forms::StringGrid SReflxDSRsHE{*this, "SReflxDSRsHE", pagosDSR_, 2, 2, 1, 1};
    forms::CheckBox Chnegativasdsr{*this, "Chnegativasdsr", pagosDSR_, "Zerar resultados negativos"};
};

// The window of that name.
TForm_Insal& Form_Insal(const App& app);
TForm_Peric& Form_Peric(const App& app);
TForm_comissoes& Form_comissoes(const App& app);

}  // namespace calvora
