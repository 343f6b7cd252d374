#pragma once
// The unemployment-insurance salary options: the salaries and the divisor
// that replace the salary history when the finalisation averages the
// insurance's base. Saved with the calculation; made anew for each one.
#include <optional>

#include "shell/window.h"

namespace calvora {

// "Opções de salário - Seguro Desemprego".
class TFopsegdes : public Window {
public:
    explicit TFopsegdes(App& app);
    forms::CheckBox Caplicar{*this, "Caplicar", nullptr, "Aplicar ao seguro desemprego as opções abaixo"};
    forms::GroupBox GroupBox1{*this, "GroupBox1", nullptr, "Valor dos salários para média"};
    forms::Label Label1{*this, "Label1", &GroupBox1, "Salário 1"};
    forms::Label Label2{*this, "Label2", &GroupBox1, "Salário 2"};
    forms::Label Label3{*this, "Label3", &GroupBox1, "Salário 3"};
    forms::Edit Es1{*this, "Es1", &GroupBox1, "0,00"};
    forms::Edit Es2{*this, "Es2", &GroupBox1, "0,00"};
    forms::Edit Es3{*this, "Es3", &GroupBox1, "0,00"};
    forms::Label Label4{*this, "Label4", nullptr, "Divisor para a média"};
    forms::ComboBox Cmedia{*this, "Cmedia"};
    // A month no computation reads, kept for the calculation file.
    forms::Label Label5{*this, "Label5", nullptr, "Data da época de apuração (mês e ano)"};
    forms::Edit Datax{*this, "Datax", nullptr, "__/____"};
    forms::Button Button1{*this, "Button1", nullptr, "Fechar"};

    void FormShow() override;
    void CaplicarClick();
    // "Fechar": refused while the options apply with no salary.
    void Button1Click();
    void DataxEnter();
    void DataxExit();

    // The average salary of the insurance while the options apply:
    // (Salário 1 + 2 + 3) / divisor, a divisor that reads 0 being 3.
    std::optional<long double> mediaDosSalarios() const;
};

// The window of that name.
TFopsegdes& Fopsegdes(const App& app);

}  // namespace calvora
