#pragma once
// The IRRF window (rubric 12): the regime of the income tax on the claim
// (by competence, all at once, as income received cumulatively, or the
// law's, the default: the income of years before the payment's as
// accumulated income and the payment year's by competence), its options,
// and the three month grids into which the finalisation posts the IRRF
// bases of every item (taxes/irrf_calc.h computes on them). A calculation
// saved before the law's regime was offered has no key for it and keeps
// the regime it was saved with.
#include <memory>

#include "shell/claimwindow.h"
#include "taxes/irrf_calc.h"

namespace calvora {

class TFIRRF : public ClaimWindow {
public:
    explicit TFIRRF(App& app);

private:
    forms::TabSheet& opcoes_ = *PageControl1.page(0);
    forms::TabSheet& meses_ = *PageControl1.page(1);

public:
    forms::GroupBox GroupBox1{*this, "GroupBox1", &opcoes_, "Regime para cálculo do IRRF "};
    forms::RadioButton Rcomp{*this, "Rcomp", &GroupBox1, "Competência"};
    forms::RadioButton Rcaixa{*this, "Rcaixa", &GroupBox1, "Caixa"};
    forms::RadioButton Rrfb{*this, "Rrfb", &GroupBox1,
                            "Critério estabelecido pela Inst. Nor. RFB nº 1.127, de 07/02/2011"};
    forms::Label Label1{*this, "Label1", &GroupBox1, "(atualmente: Instrução Normativa RFB nº 1.500, de 29/10/2014)"};
    // Lei 7.713/88 art. 12-A (Lei 13.149/2015) and Súmula 368 VI TST.
    forms::RadioButton Rrra{*this, "Rrra", &GroupBox1,
                            "Anos anteriores acumulados (art. 12-A, Lei 7.713/88); ano do pagamento mês a mês",
                            true};
    forms::CheckBox Chirff{*this, "Chirff", &opcoes_, "Desejo digitar o número de 13º sal. para o cálculo do IRRF"};
    forms::Label Label2{*this, "Label2", &opcoes_, "Nº de 13º salário"};
    forms::Edit Rxfrb{*this, "Rxfrb", &opcoes_, "0"};
    forms::CheckBox Cmeses{*this, "Cmeses", &opcoes_, "Desejo digitar o número de meses para o cálculo do IRRF"};
    forms::Label Label3{*this, "Label3", &opcoes_, "Nº de meses"};
    forms::Edit RxSmeses{*this, "RxSmeses", &opcoes_, "0"};
    forms::CheckBox Czerado{*this, "Czerado", &opcoes_, "Não exibir valores zerados"};
    forms::CheckBox Cjurirrf{*this, "Cjurirrf", &opcoes_, "Aplicar juros"};
    forms::Label Label4{*this, "Label4", &opcoes_, "Digite a nova data"};
    forms::Edit dtaini{*this, "dtaini", &opcoes_, "__/__/____"};
    forms::Label Label5{*this, "Label5", &opcoes_, "Data do cálculo"};
    forms::Edit Edata{*this, "Edata", &opcoes_, "__/__/____"};
    // Hidden: the months of earlier years and their Decembers, counted by
    // the pass of income received cumulatively; mirrors of the typed counts.
    forms::Edit Econti{*this, "Econti", &opcoes_, "0"};
    forms::Edit Econti13{*this, "Econti13", &opcoes_, "0"};
    forms::Edit Edit1{*this, "Edit1", &opcoes_, "0"};
    forms::Edit Edit2{*this, "Edit2", &opcoes_, "0"};

    // Competência (10 columns), Caixa (4) and RFB 1127 (5): the same months.
    forms::StringGrid STcomp{*this, "STcomp", &meses_, 10, 2, 1, 1};
    forms::StringGrid STcaixa{*this, "STcaixa", &meses_, 4, 2, 1, 1};
    forms::StringGrid STfrb1127{*this, "STfrb1127", &meses_, 5, 2, 1, 1};

    // "Salvar Backup", in the button bar.

    void FormCreate() override;
    void FormShow() override;
    void BProximoClick() override;
    void BAnteriorClick() override;

    // The three grids laid out anew from the start date to the dismissal,
    // with the correction factor of each month.
    void sbtn7();
    // The monthly pass of the chosen regime.
    void sbtn1();
    // The lookups of the legal-table store, for the computations.
    tributos::TabelasIrrf tabelas() const;
    // The year of payment: the update date's.
    int anoDoPagamento() const;
    // The law's regime found income of years before the payment's: its
    // statement of accumulated income applies.
    bool rendimentosAnteriores() const;
    // The statement of accumulated income gives the tax (RFB 1127, or the
    // law's regime with income of earlier years); else the competence grid
    // or the cash computation does.
    bool acumulados() const { return Rrfb.checked() || rendimentosAnteriores(); }
    // The state in which the finalisation posts the bases afresh: with the
    // item claimed, the grids rebuilt (sbtn7, from the case's dates); else
    // their bases set to "0,00" and their totals rows dropped.
    void limparBases();
};

TFIRRF& FIRRF(const App& app);

}  // namespace calvora
