#pragma once
// The finalisation window and the user's summary and title layouts.
#include <string>

#include "shell/window.h"

namespace calvora {

class TFFim : public Window {
public:
    explicit TFFim(App& app);
    forms::PageControl PageControl1{*this, "PageControl1"};
    forms::TabSheet TabSheet1{*this, "TabSheet1", PageControl1};
    forms::Edit Epercentual{*this, "Epercentual", &TabSheet1, "8,00"};
    forms::CheckBox Cjam{*this, "Cjam", &TabSheet1, "Atualizar usando JAM (Caixa)"};
    forms::StringGrid ST1{*this, "ST1", &TabSheet1, 3, 2, 0, 1};
    forms::StringGrid ST2{*this, "ST2", &TabSheet1, 3, 2, 0, 1};
    forms::StringGrid Stitulos{*this, "Stitulos", &TabSheet1, 2, 2, 1, 1};
    // Writes both report files again from the grids of the last
    // finalisation and shows the continuous one.
    void fimpr();

    // The weekly-rest reflex grid of a claim (core/dsrreflex.h) into
    // strecebe, one row per month of the case, from the value column colvl
    // of stenvia, counting the rest days of the case window's day grid.
    // nome plays no part. DSRcalx and DSRcal2 take the paid values of
    // column 1 of stpago (DSRcal2 writes them as money); DSRcal is the
    // variant without paid values.
    void DSRcalx(const core::Grid& stenvia, core::Grid& strecebe, const core::Grid& stpago, bool Chnegativas,
                 int colvl, const std::string& nome);
    void DSRcal2(const core::Grid& stenvia, core::Grid& strecebe, const core::Grid& stpago, int colvl,
                 const std::string& nome, bool Chnegativas);
    void DSRcal(const core::Grid& stenvia, core::Grid& strecebe, int colvl, const std::string& nome);
};

// "Meu Resumo Geral dos Haveres": the two user summary layouts.
class TFmeuresumo : public Window {
public:
    explicit TFmeuresumo(App& app);
    forms::StringGrid ST1{*this, "ST1", nullptr, 3, 2, 0, 1};
    forms::StringGrid ST2{*this, "ST2", nullptr, 3, 2, 0, 1};
};

// The titles of the items: "Ftitulos" holds the user's own titles for every
// calculation, "Ftitulos2" the titles of the calculation in hand.
class TFtitulos : public Window {
public:
    explicit TFtitulos(App& app, std::string name = "Ftitulos");
    forms::StringGrid Stitulos{*this, "Stitulos", nullptr, 2, 2, 1, 1};
};

// The window of that name.
TFFim& FFim(const App& app);
TFmeuresumo& Fmeuresumo(const App& app);
TFtitulos& Ftitulos(const App& app);

}  // namespace calvora
