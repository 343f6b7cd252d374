#pragma once
// The helper window: never shown; it offers the routines that work on a
// whole window (clearing it, saving the working file) and holds the scratch
// components of the shared helpers.
#include <string>

#include "shell/window.h"

namespace calvora {

class TFtd : public Window {
public:
    explicit TFtd(App& app);
    forms::StringGrid st{*this, "st"};
    forms::Button Button1{*this, "Button1", nullptr, "Salvar"};
    forms::Button Button2{*this, "Button2", nullptr, "Abrir"};
    forms::Edit Edit1{*this, "Edit1"};
    forms::Edit Edit2{*this, "Edit2", nullptr, "edit2"};
    forms::ListBox lx{*this, "lx"};
    forms::PageControl PageControl1{*this, "PageControl1"};
    forms::SpeedButton SpeedButton1{*this, "SpeedButton1"};
    forms::Memo Memo1{*this, "Memo1"};
    forms::Memo Memo2{*this, "Memo2"};

    // Empties every edit and mask edit of a window and the data rows of
    // every grid of it; apagar2 the grids only.
    static void apagar(forms::Form& fmx);
    static void apagar2(forms::Form& fmx);
    // "Salvar Backup": the whole working file under the progress window.
    void salvabackup();
    // As dvvl, the key of each row read from the salary history.
    std::string dvvloutras(const std::string& data, const core::Grid& gridx, int dtabusca, int dtaresult);

    // The result grid of a user-defined item in sprinx, by the mode chosen
    // (rest days, working days, percentage or typed value), with the
    // correction of each month to the case's update date.
    void novaszerar(forms::StringGrid& sprinx, forms::StringGrid& st1x, const core::Grid& FopsalNV2St1x,
                    const core::Grid& FtempSSalIndx, const forms::RadioButton& Rmultidsrsx,
                    const forms::RadioButton& Rmultix, const forms::RadioButton& Ropcomissaox,
                    const forms::RadioButton& RDigvalorx, const forms::CheckBox& FopsalNV2Chop1x,
                    const forms::CheckBox& zerarx);

    void Edit1Change();
    void Edit1Exit();
    void Button1Click();
};

// The window of that name.
TFtd& Ftd(const App& app);

}  // namespace calvora
