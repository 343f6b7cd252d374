#pragma once
// The night-premium window and the four interval claim windows
// ("Intervalo Intrajornada", "Horas In Itineri", "Interjornada",
// "Sobreaviso"), as far as the salary base and the premium reflexes on
// their hours go: each owns a salary-option window, shown by its button
// "Opção de salário" and laid out again on the months of the case each time
// the claim window is shown, and each says whether a negative reflex of its
// hours on the unhealthy-work premium, the dangerous-work premium and
// commissions counts as zero. In the chain of claimed items their pages
// are walked with the wizard buttons.
#include <string>

#include "shell/claimwindow.h"

namespace calvora {

// Page i of a claim window's PageControl1.
forms::TabSheet* paginaDoIntervalo(forms::Form& janela, int i);

// "Adicional Noturno".
class TFADnoturno : public ClaimWindow {
public:
    explicit TFADnoturno(App& app);

private:
    // Page 0 the input mode and the options; page 6 the paid reflexes on
    // the premiums.
    forms::TabSheet* const opcoes_ = paginaDoIntervalo(*this, 0);
    forms::TabSheet* const reflexos_ = paginaDoIntervalo(*this, 6);

public:
    forms::GroupBox GroupBox1{*this, "GroupBox1", opcoes_, "Escolha como será informado a quantidade de horas extras "};
    forms::GroupBox GroupBox2{*this, "GroupBox2", opcoes_, "Opções"};
    forms::Button Button9{*this, "Button9", &GroupBox2, "Opção de salário"};
    forms::RadioButton Rdvm{*this, "Rdvm", &GroupBox1, "Digitar os valores mensalmente", true};
    forms::RadioButton Rdvucp{*this, "Rdvucp", &GroupBox1, "Digitar os valores utilizando cartão de ponto"};
    forms::Panel Panel11{*this, "Panel11", reflexos_,
                         "Valores Pagos nos Reflexos na Insalubridade, Periculosidade e Comissões"};
    forms::PageControl PageControl2{*this, "PageControl2", reflexos_};
    forms::TabSheet TabInsalubridade{*this, "TabInsalubridade", PageControl2, "Insalubridade"};
    forms::CheckBox Czerarinsal{*this, "Czerarinsal", &TabInsalubridade, "Zerar resultados negativos"};
    forms::TabSheet TabPericulosidade{*this, "TabPericulosidade", PageControl2, "Periculosidade"};
    forms::CheckBox Czerarperic{*this, "Czerarperic", &TabPericulosidade, "Zerar resultados negativos"};
    forms::TabSheet TabComissoes{*this, "TabComissoes", PageControl2, "Comissões"};
    forms::CheckBox Czerarcomissao{*this, "Czerarcomissao", &TabComissoes, "Zerar resultados negativos"};

    // Lays out "Fopsalan" on the months of the case.
    void FormShow() override;
    // "Opção de salário".
    void Button9Click();
};

// One interval claim window; the four differ in name, caption, rubric
// index and salary-option window.
class TJanelaDeIntervalo : public ClaimWindow {
public:
    TJanelaDeIntervalo(App& app, std::string name, std::string caption, int indice, std::string opcaoDeSalario);

private:
    // Page 0 the input mode and the options; page 8 the paid reflexes on
    // the premiums.
    forms::TabSheet* const opcoes_ = paginaDoIntervalo(*this, 0);
    forms::TabSheet* const reflexos_ = paginaDoIntervalo(*this, 8);

public:
    forms::GroupBox GroupBox1{*this, "GroupBox1", opcoes_, "Escolha como será informado a quantidade de horas extras "};
    forms::GroupBox GroupBox2{*this, "GroupBox2", opcoes_, "Opções"};
    forms::Button Button8{*this, "Button8", &GroupBox2, "Opção de salário"};
    forms::RadioButton Rdvm{*this, "Rdvm", &GroupBox1, "Digitar os valores mensalmente", true};
    forms::RadioButton Rdvucp{*this, "Rdvucp", &GroupBox1, "Digitar os valores utilizando cartão de ponto"};
    forms::Panel Panel11{*this, "Panel11", reflexos_,
                         "Valores Pagos nos Reflexos na Insalubridade, Periculosidade e Comissões"};
    forms::PageControl PageControl2{*this, "PageControl2", reflexos_};
    forms::TabSheet TabInsalubridade{*this, "TabInsalubridade", PageControl2, "Insalubridade"};
    forms::CheckBox Czerarinsal{*this, "Czerarinsal", &TabInsalubridade, "Zerar resultados negativos"};
    forms::TabSheet TabPericulosidade{*this, "TabPericulosidade", PageControl2, "Periculosidade"};
    forms::CheckBox Czerarperic{*this, "Czerarperic", &TabPericulosidade, "Zerar resultados negativos"};
    forms::TabSheet TabComissoes{*this, "TabComissoes", PageControl2, "Comissões"};
    forms::CheckBox Czerarcomissao{*this, "Czerarcomissao", &TabComissoes, "Zerar resultados negativos"};

    // Lays out the window's salary-option window on the months of the case.
    void FormShow() override;
    // "Opção de salário".
    void Button8Click();

private:
    std::string opcaoDeSalario_;

public:
    // The preparation of the input mode chosen: by time card, the card's
    // month grids.
    void sbtn7();
};

class TF_IIJ : public TJanelaDeIntervalo {
public:
    explicit TF_IIJ(App& app);
};
class TF_III : public TJanelaDeIntervalo {
public:
    explicit TF_III(App& app);
};
class TF_IIE : public TJanelaDeIntervalo {
public:
    explicit TF_IIE(App& app);
};
class TF_ISA : public TJanelaDeIntervalo {
public:
    explicit TF_ISA(App& app);
};

// The window of that name.
TFADnoturno& FADnoturno(const App& app);
TF_IIJ& F_IIJ(const App& app);
TF_III& F_III(const App& app);
TF_IIE& F_IIE(const App& app);
TF_ISA& F_ISA(const App& app);

}  // namespace calvora
