#pragma once
// The scratch-grid window: grids shared between the windows of a
// calculation, never shown, made anew after each finalisation.
#include "shell/window.h"

namespace calvora {

class TFtemp : public Window {
public:
    explicit TFtemp(App& app);
    forms::StringGrid SSalInd{*this, "SSalInd", nullptr, 3, 5, 2, 1};
    forms::StringGrid sprinEV{*this, "sprinEV", nullptr, 3, 5, 2, 1};
    forms::StringGrid ST1print{*this, "ST1print", nullptr, 3, 5, 2, 1};
    forms::StringGrid StempEV{*this, "StempEV", nullptr, 3, 5, 2, 1};
    forms::StringGrid Sprintx{*this, "Sprintx", nullptr, 1, 1, 0, 0};
    forms::StringGrid Sdsr1{*this, "Sdsr1", nullptr, 3, 5, 2, 1};
    forms::StringGrid Sdrx{*this, "Sdrx", nullptr, 5, 5, 2, 1};
    forms::StringGrid Sprin{*this, "Sprin", nullptr, 3, 5, 2, 1};
    // The time card: the hours of a month block per overtime percentage
    // (day and night; column c stands for c + 1 %), the snapshots of its
    // grids while they are laid out again, the printed card and the month
    // overtime per percentage (day and night).
    forms::StringGrid S100{*this, "S100", nullptr, 100, 2, 0, 1};
    forms::StringGrid s1002{*this, "s1002", nullptr, 100, 2, 0, 1};
    forms::StringGrid StempSdm{*this, "StempSdm"};
    forms::StringGrid StempSpan{*this, "StempSpan"};
    forms::StringGrid StempSphe{*this, "StempSphe"};
    forms::StringGrid StempSJDia{*this, "StempSJDia"};
    forms::StringGrid StempSHEpagas{*this, "StempSHEpagas"};
    forms::StringGrid StempSHENpagas{*this, "StempSHENpagas"};
    forms::StringGrid Stempdsrpago{*this, "Stempdsrpago"};
    forms::StringGrid Stempdsrpagon{*this, "Stempdsrpagon"};
    forms::StringGrid Sexib{*this, "Sexib"};
    forms::StringGrid Sprorrogacao{*this, "Sprorrogacao"};
    forms::StringGrid StempSCPonto{*this, "StempSCPonto"};
    forms::StringGrid Sprint{*this, "Sprint"};
    forms::StringGrid SdemoHEd{*this, "SdemoHEd"};
    forms::StringGrid SdemoHEn{*this, "SdemoHEn"};
    // Card overtime: the result sheets (day, night), the overtime on the
    // premium bases and the weekly-rest reflexes of each (the paid values
    // of its reflection sheets: pagosGuardados).
    forms::StringGrid Srechn{*this, "Srechn"};
    forms::StringGrid Srechnt{*this, "Srechnt"};
    forms::StringGrid Srechninsal{*this, "Srechninsal"};
    forms::StringGrid Srechnperic{*this, "Srechnperic"};
    forms::StringGrid Srechncom{*this, "Srechncom"};
    forms::StringGrid SHEnsalDSR{*this, "SHEnsalDSR"};
    forms::StringGrid SHEnsalDSRn{*this, "SHEnsalDSRn"};
    forms::StringGrid SHEnsalDSRInsal{*this, "SHEnsalDSRInsal"};
    forms::StringGrid SHEnsalDSRPeric{*this, "SHEnsalDSRPeric"};
    forms::StringGrid SHEnsalDSRCom{*this, "SHEnsalDSRCom"};
    // The commissions: their reflection grid, paid reflection sheet and DSR
    // reflex grid (Sprin above is their monthly sheet), and the snapshots of
    // their entry grid and paid-value grids while they are laid out again.
    forms::StringGrid STcom{*this, "STcom", nullptr, 8, 2, 0, 1};
    forms::StringGrid STvresc{*this, "STvresc", nullptr, 10, 2, 0, 1};
    forms::StringGrid StInsalDSR{*this, "StInsalDSR"};
    forms::StringGrid Stemp{*this, "Stemp"};
    forms::StringGrid Stemp1{*this, "Stemp1"};
    forms::StringGrid Stemp2{*this, "Stemp2"};
    forms::StringGrid Stemp3{*this, "Stemp3"};
    // Overtime typed per month: the weighted hours (day, night), the result
    // sheets, the sheets on the premium bases, the weekly-rest reflexes of
    // each and the snapshots of the month grids while they are laid out
    // again (the paid values of its reflection sheets: pagosGuardados).
    forms::StringGrid Stconvr{*this, "Stconvr"};
    forms::StringGrid Stconvrn{*this, "Stconvrn"};
    forms::StringGrid SrechnHEM{*this, "SrechnHEM", nullptr, 13, 2, 0, 1};  // 13 columns, the result sheet's layout
    forms::StringGrid SrechntHEM{*this, "SrechntHEM"};
    forms::StringGrid SrechninsalHEM{*this, "SrechninsalHEM"};
    forms::StringGrid SrechnpericHEM{*this, "SrechnpericHEM"};
    forms::StringGrid SrechncomHEM{*this, "SrechncomHEM"};
    forms::StringGrid SHEnsalDSRHEM{*this, "SHEnsalDSRHEM"};
    forms::StringGrid SHEnsalDSRnHEM{*this, "SHEnsalDSRnHEM"};
    forms::StringGrid SHEnsalDSRInsalHEM{*this, "SHEnsalDSRInsalHEM"};
    forms::StringGrid SHEnsalDSRPericHEM{*this, "SHEnsalDSRPericHEM"};
    forms::StringGrid SHEnsalDSRComHEM{*this, "SHEnsalDSRComHEM"};
    forms::StringGrid StempDM{*this, "StempDM"};
    forms::StringGrid StempPAN{*this, "StempPAN"};
    forms::StringGrid StempHD{*this, "StempHD"};
    forms::StringGrid StempHN{*this, "StempHN"};
    forms::StringGrid StempHDp{*this, "StempHDp"};
    forms::StringGrid StempHNp{*this, "StempHNp"};
    forms::StringGrid StempdsrpagoHEM{*this, "StempdsrpagoHEM"};
    forms::StringGrid StempdsrpagoHEMn{*this, "StempdsrpagoHEMn"};
    // The DSR reflexes of the interval claims' premium reflex sheets, one
    // set per claim ("iij", "iii", "iie", "isa").
    forms::StringGrid SHEnsalDSRcomHEMiij{*this, "SHEnsalDSRcomHEMiij"};
    forms::StringGrid SHEnsalDSRInsalHEMiij{*this, "SHEnsalDSRInsalHEMiij"};
    forms::StringGrid SHEnsalDSRPericHEMiij{*this, "SHEnsalDSRPericHEMiij"};
    forms::StringGrid SHEnsalDSRcomHEMiii{*this, "SHEnsalDSRcomHEMiii"};
    forms::StringGrid SHEnsalDSRInsalHEMiii{*this, "SHEnsalDSRInsalHEMiii"};
    forms::StringGrid SHEnsalDSRPericHEMiii{*this, "SHEnsalDSRPericHEMiii"};
    forms::StringGrid SHEnsalDSRcomHEMiie{*this, "SHEnsalDSRcomHEMiie"};
    forms::StringGrid SHEnsalDSRInsalHEMiie{*this, "SHEnsalDSRInsalHEMiie"};
    forms::StringGrid SHEnsalDSRPericHEMiie{*this, "SHEnsalDSRPericHEMiie"};
    forms::StringGrid SHEnsalDSRcomHEMisa{*this, "SHEnsalDSRcomHEMisa"};
    forms::StringGrid SHEnsalDSRInsalHEMisa{*this, "SHEnsalDSRInsalHEMisa"};
    forms::StringGrid SHEnsalDSRPericHEMisa{*this, "SHEnsalDSRPericHEMisa"};
    // The weekly overtime window's months to show, kept while it lays them
    // out again.
    forms::StringGrid Sexib44{*this, "Sexib44"};
    // The DSR reflexes of the night premium's premium reflex sheets.
    forms::StringGrid SHEnsalDSRcomHEMuad{*this, "SHEnsalDSRcomHEMuad"};
    forms::StringGrid SHEnsalDSRInsalHEMuad{*this, "SHEnsalDSRInsalHEMuad"};
    forms::StringGrid SHEnsalDSRPericHEMuad{*this, "SHEnsalDSRPericHEMuad"};
    // The reflections of the indemnity for work on rest days on the other
    // items, built by the finalisation from Sprintx.
    forms::StringGrid Stdsrs{*this, "Stdsrs"};
};

// The window of that name.
TFtemp& Ftemp(const App& app);

// The paid values kept aside for a reflection sheet of the overtime typed
// month by month or of the time card, by the sheet: the calculation's own
// (Session::Calculo::pagosGuardados), not this window's, which "Refazer"
// makes anew.
core::Grid& pagosGuardados(App& app, const forms::StringGrid& folha);

}  // namespace calvora
