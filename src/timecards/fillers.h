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
#include <vector>

#include "calc/timecard_options.h"
#include "shell/openwindows.h"
#include "shell/window.h"
#include "timecards/autofill.h"

namespace calvora {

// The automatic filler of the time card: the template's marks are those of
// the card's layout, written into the card's mark columns.
class TF_preen : public TPreenchimentoAutomatico {
public:
    explicit TF_preen(App& app);

protected:
    core::Grid& cartao() override;
    std::vector<std::string> colunasDoModelo() override;
    void antesDePreencher() override;
    void depoisDePreencher() override;
    std::vector<std::string> ajudaDoModelo() const override;
};

// "Preencher Manual": a copy of the card's marks, edited and sent back.
// The card stays usable while it is open: "Preencher" first compares the
// card with what the copy was made of (shell/openwindows.h), and a card
// that changed is copied again and the press refused, so that no mark of
// the earlier card is sent back over one typed since.
class TFManual : public Window {
public:
    explicit TFManual(App& app);
    forms::StringGrid S2T{*this, "S2T", nullptr, 5, 2, 2, 1};
    forms::Button Button2{*this, "Button2", nullptr, "Repetir"};
    forms::Button Button1{*this, "Button1", nullptr, "Preencher"};
    forms::Button Button8{*this, "Button8", nullptr, "Fechar"};

    void FormShow() override;
    // "Preencher": the marks into the card.
    void Button1Click();
    void Button2Click();
    // The copy was made from the card as it is now.
    void leuCartao();

private:
    std::string carimbo() const;
    OrigemLida cartao_;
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
