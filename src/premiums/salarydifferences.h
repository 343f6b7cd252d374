#pragma once
// The salary equalisation, undue discounts and salary losses windows: an
// amount per month typed by the user (the colleague's salary beside the
// employee's own pay, a discount, a loss) turned into a monthly sheet
// corrected to the case's date. The equalisation builds its reflections and
// takes what was paid on them; the reflections of the other two are built at
// the finalisation. The losses also raise the month list's pay
// ("Sal+Perdas") and carry the unhealthy-work premium on them.
#include "shell/claimwindow.h"

namespace calvora {

// What the three share: the options on page 0, the entry grid on page 1
// with its two copy-down buttons, formatted as money when left; "&Próximo"
// on page 0 lays the grid out on the month list.
class TJanelaDeDiferenca : public ClaimWindow {
public:
    TJanelaDeDiferenca(App& app, std::string name, std::string caption, int indice, int paginas);

    virtual void sbtn7() = 0;
    virtual void sbtn1() = 0;
    void BProximoClick() override;
    void ST1Exit();
    // Typed-value keeping of the entry grid: the snapshot, and the restore
    // by month of the typed columns (whatever their titles).
    void MdataGrid(forms::StringGrid& vb, core::Grid& recebe);
    void MdataGridpos(forms::StringGrid& vb, const core::Grid& recebe);

protected:
    // The first column the user types (the others before it are written
    // by the layout).
    virtual int primeiraDigitada() const { return 1; }
    // Wires the grid and its buttons, once the window's components exist.
    void ligar(forms::StringGrid& st1, forms::Button& primeira, forms::Button& segunda);
    // "&Próximo" from page 1 on.
    virtual void avancar(int pagina) = 0;
    // The entry grid "Data#<titulo>" of the discounts and the losses on the
    // month list, what was typed kept by month.
    void entradaMensal(forms::StringGrid& ST1, core::Grid& Stemp, const char* titulo);

private:
    forms::StringGrid* st1_ = nullptr;
};

// "Equiparação Salarial".
class TForm_EquipSal : public TJanelaDeDiferenca {
public:
    explicit TForm_EquipSal(App& app);

private:
    forms::TabSheet* const opcoes_ = PageControl1.page(0);
    forms::TabSheet* const base_ = PageControl1.page(1);
    forms::TabSheet* const outras_ = PageControl1.page(2);
    forms::TabSheet* const ocultas_ = PageControl1.page(3);

public:
    forms::CheckBox CheckBox1{*this, "CheckBox1", opcoes_, "Refletir em 13o. salário", true};
    forms::CheckBox CheckBox2{*this, "CheckBox2", opcoes_, "Refletir em férias", true};
    forms::CheckBox CheckBox4{*this, "CheckBox4", opcoes_, "Refletir em Aviso Prévio", true};
    // The weekly-rest reflex of the difference: a monthly salary difference
    // owes none, the monthly pay already paying the weekly rests (Lei 605/49
    // art. 7 § 2), so it is unticked in a new calculation; ticked where the
    // pay is by the hour or the day. A calculation opened from its file
    // keeps what it holds.
    forms::CheckBox CheckBox3{*this, "CheckBox3", opcoes_, "Refletir em DSR"};
    forms::CheckBox CheckBox5{*this, "CheckBox5", opcoes_, "Refletir verba no FGTS", true};
    forms::CheckBox CheckBox6{*this, "CheckBox6", opcoes_, "Digitar valores pagos", true};
    forms::CheckBox CMedia{*this, "CMedia", opcoes_, "Calcular 13º e Férias pela média anual", true};
    forms::CheckBox Cmesferias{
        *this, "Cmesferias", opcoes_,
        "Juntar o formulário dessa Verba com Reflexos no 13º, férias, 1/3 (Excluir férias duplicadas)", true};
    forms::CheckBox Czerado{*this, "Czerado", opcoes_, "Não exibir valores zerados", true};
    forms::GroupBox GroupBox1{*this, "GroupBox1", opcoes_, "Mudar texto da coluna Salário Paradigma para:  "};
    forms::Edit Etextosp{*this, "Etextosp", &GroupBox1};

    // Month, the employee's pay, the paradigm's salary.
    forms::StringGrid ST1{*this, "ST1", base_, 3, 2, 1, 1};
    forms::Button Button4{*this, "Button4", base_, "Repetir 1ª coluna"};
    forms::Button Button6{*this, "Button6", base_, "Repetir 2ª coluna"};
    forms::CheckBox Cgravar{*this, "Cgravar", base_, "Gravar modificações"};

    // The reflections and what was paid on them.
    forms::StringGrid STperic{*this, "STperic", outras_, 4, 2, 0, 1};

    // Never shown: the snapshot of ST1, the DSR reflex (written at the
    // finalisation), the paid reflection sheet, the monthly sheet.
    forms::StringGrid Stemp{*this, "Stemp", ocultas_};
    forms::StringGrid SEqsalDSR{*this, "SEqsalDSR", ocultas_, 11};
    forms::StringGrid STvresc{*this, "STvresc", ocultas_, 10, 2, 0, 1};
    forms::StringGrid Sprin{*this, "Sprin", ocultas_, 9, 2, 0, 1};

    // The entry grid on the month list: the employee's pay from the salary
    // history unless "Gravar modificações" keeps it; what was typed kept by
    // month, whatever the paradigm's column is titled.
    void sbtn7() override;
    void sbtn1() override;
    void VComIns(core::Grid& gridrecebe, const core::Grid& gridenvia, const core::Grid& gridst1, bool ckap, bool ckss,
                 bool ck13, bool ckfer);

private:
    void avancar(int pagina) override;
    // The employee's pay is typed while "Gravar modificações" keeps it.
    int primeiraDigitada() const override { return Cgravar.checked() ? 1 : 2; }
};

// "Descontos Indevidos".
class TForm_DescInd : public TJanelaDeDiferenca {
public:
    explicit TForm_DescInd(App& app);

private:
    forms::TabSheet* const opcoes_ = PageControl1.page(0);
    forms::TabSheet* const base_ = PageControl1.page(1);
    forms::TabSheet* const ocultas_ = PageControl1.page(2);

public:
    forms::CheckBox CheckBox1{*this, "CheckBox1", opcoes_, "Refletir em 13o. salário", true};
    forms::CheckBox CheckBox2{*this, "CheckBox2", opcoes_, "Refletir em férias", true};
    forms::CheckBox CheckBox4{*this, "CheckBox4", opcoes_, "Refletir em Aviso Prévio", true};
    forms::CheckBox CheckBox3{*this, "CheckBox3", opcoes_, "Refletir em DSR", true};
    forms::CheckBox CheckBox5{*this, "CheckBox5", opcoes_, "Refletir verba no FGTS", true};
    forms::CheckBox CheckBox6{*this, "CheckBox6", opcoes_, "Digitar valores pagos", true};
    forms::CheckBox Cmesferias{*this, "Cmesferias", opcoes_, "Excluir férias duplicadas da verba"};
    forms::CheckBox Czerado{*this, "Czerado", opcoes_, "Não exibir valores zerados"};

    forms::StringGrid ST1{*this, "ST1", base_, 2, 2, 1, 1};
    forms::Button Button4{*this, "Button4", base_, "Repetir 1ª coluna"};
    forms::Button Button6{*this, "Button6", base_, "Repetir 2ª coluna"};

    forms::StringGrid Sprin{*this, "Sprin", ocultas_, 7, 2, 0, 1};
    forms::StringGrid Stemp{*this, "Stemp", ocultas_};

    void sbtn7() override;
    void sbtn1() override;

private:
    void avancar(int pagina) override;
};

// "Perdas Salariais".
class TForm_PerdasSal : public TJanelaDeDiferenca {
public:
    explicit TForm_PerdasSal(App& app);

private:
    forms::TabSheet* const opcoes_ = PageControl1.page(0);
    forms::TabSheet* const base_ = PageControl1.page(1);
    forms::TabSheet* const ocultas_ = PageControl1.page(2);

public:
    forms::CheckBox CheckBox1{*this, "CheckBox1", opcoes_, "Refletir em 13o. salário", true};
    forms::CheckBox CheckBox2{*this, "CheckBox2", opcoes_, "Refletir em férias", true};
    forms::CheckBox CheckBox4{*this, "CheckBox4", opcoes_, "Refletir em Aviso Prévio", true};
    forms::CheckBox CheckBox3{*this, "CheckBox3", opcoes_, "Refletir em DSR", true};
    forms::CheckBox CheckBox5{*this, "CheckBox5", opcoes_, "Refletir verba no FGTS", true};
    forms::CheckBox CheckBox6{*this, "CheckBox6", opcoes_, "Digitar valores pagos", true};
    forms::CheckBox Cmesferias{
        *this, "Cmesferias", opcoes_,
        "Juntar o formulário dessa Verba com Reflexos no 13º, férias, 1/3 (Excluir férias duplicadas)", true};
    forms::CheckBox Czerado{*this, "Czerado", opcoes_, "Não exibir valores zerados"};
    forms::CheckBox Crinsal{*this, "Crinsal", opcoes_, "Refletir em Insalubridade", true};

    forms::StringGrid ST1{*this, "ST1", base_, 2, 2, 1, 1};
    forms::Button Button4{*this, "Button4", base_, "Repetir 1ª coluna"};
    forms::Button Button6{*this, "Button6", base_, "Repetir 2ª coluna"};

    forms::StringGrid Sprin{*this, "Sprin", ocultas_, 7, 2, 0, 1};
    // The unhealthy-work premium on the losses.
    forms::StringGrid SInsalDif{*this, "SInsalDif", ocultas_, 9, 2, 0, 1};
    forms::StringGrid Stemp{*this, "Stemp", ocultas_};

    void sbtn7() override;
    // The sheet and the month list's "Sal+Perdas".
    void sbtn1() override;
    // The unhealthy-work premium's percentage of each month on its loss;
    // nothing when the premium is a share of the minimum wage, which the
    // losses do not raise.
    void insalpdas();
    // "Salvar Backup" writes the working file without the progress window.
    void salvarBackup() override;

private:
    void avancar(int pagina) override;
};

// The window of that name.
TForm_EquipSal& Form_EquipSal(const App& app);
TForm_DescInd& Form_DescInd(const App& app);
TForm_PerdasSal& Form_PerdasSal(const App& app);

}  // namespace calvora
