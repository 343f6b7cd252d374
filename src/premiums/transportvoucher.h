#pragma once
// The transport voucher window "Vale Transporte": the rides per weekday and
// on holidays, the fare and the deduction of each month (page 0), what was
// paid (page 1); leaving it counts the days of the period on the holiday
// calendar and computes the monthly sheet (calc/transport_voucher.h). The
// wizard lays the grids out each time it enters the window.
#include "shell/claimwindow.h"

namespace calvora {

class TForm_ValeT : public ClaimWindow {
public:
    explicit TForm_ValeT(App& app);

private:
    forms::TabSheet* const conducoes_ = PageControl1.page(0);
    forms::TabSheet* const pagos_ = PageControl1.page(1);
    forms::TabSheet* const ocultas_ = PageControl1.page(2);

public:
    // Month, rides on Seg ... Dom and on holidays, fare, deduction (%).
    forms::StringGrid ST1{*this, "ST1", conducoes_, 11, 2, 1, 1};
    forms::Label Label1{*this, "Label1", conducoes_, "Digite o número de conduções diárias"};
    forms::Button Button4{*this, "Button4", conducoes_, "Repetir Linha"};
    forms::CheckBox Czerado{*this, "Czerado", conducoes_, "Não exibir valores zerados"};

    forms::StringGrid Svtpago{*this, "Svtpago", pagos_, 2, 2, 1, 1};
    forms::Label Label2{*this, "Label2", pagos_, "VALOR PAGO"};
    forms::Button Button5{*this, "Button5", pagos_, "Repetir"};

    // Never shown: the day count, the snapshots of the two grids, the sheet.
    forms::StringGrid Scont{*this, "Scont", ocultas_, 4, 2, 0, 1};
    forms::StringGrid Stemp{*this, "Stemp", ocultas_};
    forms::StringGrid Stemp2{*this, "Stemp2", ocultas_};
    forms::StringGrid Sprin{*this, "Sprin", ocultas_, 13, 2, 0, 1};

    // Both grids on the month list, what was typed kept by month.
    void sbtn7();
    // The paid values on the months of ST1.
    void sbtn2();
    // The monthly sheet, through the day count.
    void sbtn1();
    // The day count of the period (from the case's dates) and the sheet.
    void contadias();
    // Typed-value keeping: the whole grid, each cell restored from the
    // snapshot's cell of the same month and title (cells without one keep
    // their value).
    void MdataGrid(forms::StringGrid& vb, core::Grid& stempx);
    void MdataGridpos(forms::StringGrid& vb, const core::Grid& stempx);

    void BProximoClick() override;
    void ST1Exit();
    void SvtpagoExit();
};

// The window of that name.
TForm_ValeT& Form_ValeT(const App& app);

}  // namespace calvora
