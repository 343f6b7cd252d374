#pragma once
// The fillers of the time card: the automatic filler "Preenchimento
// Automático" (a weekly template written into a period of days), the manual
// filler "Preencher Manual" (the card's marks day by day, edited and sent
// back) and the shift filler "Turnos" (up to three turns a day condensed
// into the first mark, the last mark and the day's total). They live for the
// whole run, are not modal, and nothing of them is stored in the
// calculation file. The work is calc's (calc/timecard_fillers.h).
#include <string>
#include <string_view>

#include "calc/timecard_options.h"
#include "shell/window.h"

namespace calvora {

class TF_preen : public Window {
public:
    explicit TF_preen(App& app);
    forms::Button Button1{*this, "Button1", nullptr, "Preencher Tabela"};
    forms::Button Button2{*this, "Button2", nullptr, "Repetir"};
    forms::Button Button8{*this, "Button8", nullptr, "Fechar"};
    forms::Button Button5{*this, "Button5", nullptr, "?"};
    forms::Label Label3{*this, "Label3", nullptr, "Data do Inicio"};
    forms::Edit Eini{*this, "Eini", nullptr, "__/__/____"};
    forms::Label Label4{*this, "Label4", nullptr, "Data do Fim"};
    forms::Edit Efim{*this, "Efim", nullptr, "__/__/____"};
    forms::Label Label1{*this, "Label1", nullptr, "Data do inicio: "};
    forms::Label Label2{*this, "Label2", nullptr, "Data do fim: "};
    // The template: one row per kind of day, the marks of the card's layout.
    forms::StringGrid S2T{*this, "S2T", nullptr, 4, 9, 1, 1};
    forms::Panel Panel1{*this, "Panel1"};
    forms::RadioButton Rsemana1{*this, "Rsemana1", &Panel1, "A semana inicia-se no 1º dia do mês", true};
    forms::Button Button4{*this, "Button4", &Panel1, "?"};
    forms::RadioButton Rsemanaseg{*this, "Rsemanaseg", &Panel1, "A semana inicia-se na segunda-feira"};
    forms::Button Button3{*this, "Button3", &Panel1, "?"};
    // The week flags: one "Sim"/"Não" per kind of day and week of the month.
    forms::StringGrid Ssem{*this, "Ssem", nullptr, 6, 9, 1, 1};

    // The template row the next "Repetir" fills.
    int repetir = 0;

    void FormShow() override;
    // "Preencher Tabela".
    void Button1Click();
    // "Repetir".
    void Button2Click();
    // Help on the week-start choices and on the two grids.
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void SsemClick();
};

class TFManual : public Window {
public:
    explicit TFManual(App& app);
    forms::StringGrid S2T{*this, "S2T", nullptr, 5, 2, 2, 1};
    forms::Button Button2{*this, "Button2", nullptr, "Repetir"};
    forms::Button Button1{*this, "Button1", nullptr, "Preencher"};
    forms::Button Button8{*this, "Button8", nullptr, "Fechar"};

    int repetir = 0;

    void FormShow() override;
    // "Preencher": the marks into the card.
    void Button1Click();
    void Button2Click();
};

class TFturnos : public Window {
public:
    explicit TFturnos(App& app);
    forms::StringGrid S2T{*this, "S2T", nullptr, 10, 9, 2, 1};
    forms::StringGrid Stemp{*this, "Stemp", nullptr, 10, 9, 2, 1};
    forms::Button Button2{*this, "Button2", nullptr, "Repetir"};
    forms::Button Button1{*this, "Button1", nullptr, "Preencher"};
    forms::Button Button8{*this, "Button8", nullptr, "Fechar"};

    // "Preencher": each day's first and last mark and its total into the
    // card's "Entrada", "Saída" and "Intervalo", whatever its layout.
    void Button1Click();
    void Button2Click();
    static std::string AdicionaHora(std::string_view Timesoma, std::string_view TimeAdd);
    static std::string SubtraiHora(std::string_view Timesoma, std::string_view TimeAdd);
    static std::string ObterTermo(int APosicao, std::string_view ASeparador, std::string_view ALinha);
    static std::string Primeirahora(std::string_view hora);
};

// The windows of those names.
TF_preen& F_preen(const App& app);
TFManual& FManual(const App& app);
TFturnos& Fturnos(const App& app);

}  // namespace calvora
