#pragma once
// The daily-totals overtime window "Horas Extras - Total Diário": the
// overtime typed as a total per day and percentage. For now what the
// overtime window and the readers of the overtime results need of it: its
// percentages, the reflection option and its day result sheet; its pages
// and wizard buttons.
#include "shell/claimwindow.h"

namespace calvora {

class TFTotDir : public ClaimWindow {
public:
    explicit TFTotDir(App& app);

private:
    forms::TabSheet* pagina(int i) const { return PageControl1.page(i); }

public:
    // Page 0: the overtime percentages, one a row.
    forms::GroupBox GroupBox1{*this, "GroupBox1", pagina(0), "Percentuais de horas extras "};
    forms::StringGrid Sphe{*this, "Sphe", &GroupBox1, 1, 3, 0, 1};
    // Page 6: whether the reflections subtract what was paid.
    forms::GroupBox GroupBox2{*this, "GroupBox2", pagina(6), "Opções de horas extras"};
    forms::GroupBox GroupBox3{*this, "GroupBox3", &GroupBox2, "Refletir apenas as diferenças de horas extras? "};
    forms::RadioButton Rsim{*this, "Rsim", &GroupBox3, "Sim - reflete subtraindo o valor pago"};
    forms::RadioButton Rnao{*this, "Rnao", &GroupBox3, "Não - reflete o valor total", true};
    // Never shown: the day overtime result sheet.
    forms::StringGrid Srechn{*this, "Srechn", nullptr, 13, 2, 1, 1};
};

// The window of that name.
TFTotDir& FTotDir(const App& app);

}  // namespace calvora
