#pragma once
// The fillers of the weekly card: "Repetir Período" (one set of marks on
// the working days of a shift pattern) and the automatic filler's window.
// Both are created once when the program starts, are not modal and are not
// stored with the calculation: their dates and marks stay from one use to
// the next. The work is calc's (calc/weekly_entry.h); a shift pattern first
// reads the dates and the marks through their kinds, and a refusal names
// the field with the card untouched.
#include "calc/weekly_entry.h"
#include "shell/window.h"

namespace calvora {

class TFrepetir : public Window {
public:
    explicit TFrepetir(App& app);
    forms::Label Label1{*this, "Label1", nullptr, "Data do Inicio"};
    forms::Edit Eini{*this, "Eini", nullptr, "__/__/____"};
    forms::Label Label2{*this, "Label2", nullptr, "Data do Fim"};
    forms::Edit Efim{*this, "Efim", nullptr, "__/__/____"};
    forms::Label Label3{*this, "Label3", nullptr, "Entrada"};
    forms::Edit E1{*this, "E1", nullptr, "__:__"};
    forms::Label Label4{*this, "Label4", nullptr, "Saída Intervalo"};
    forms::Edit S1{*this, "S1", nullptr, "__:__"};
    forms::Label Label5{*this, "Label5", nullptr, "Entrada Intervalo"};
    forms::Edit E2{*this, "E2", nullptr, "__:__"};
    forms::Label Label6{*this, "Label6", nullptr, "Saída"};
    forms::Edit S2{*this, "S2", nullptr, "__:__"};
    forms::Button Button1{*this, "Button1", nullptr, "12/36"};
    forms::Button Button2{*this, "Button2", nullptr, "4/2"};
    forms::Button Button3{*this, "Button3", nullptr, "5/1"};
    forms::Button Button5{*this, "Button5", nullptr, "6/1"};
    forms::Button Button6{*this, "Button6", nullptr, "5/2"};
    forms::Button Button7{*this, "Button7", nullptr, "6/2"};
    forms::Button Zerar{*this, "Zerar", nullptr, "Zerar Cartão"};
    forms::Button Button4{*this, "Button4", nullptr, "Fechar"};

    // A shift pattern written into the weekly card.
    void padrao(calc::semanal::Escala e);
    // "Zerar Cartão".
    void ZerarClick();
};

// The window of that name.
TFrepetir& Frepetir(const App& app);

}  // namespace calvora
