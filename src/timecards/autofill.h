#pragma once
// The automatic filler "Preenchimento Automático", one model for every card
// it fills (the time card, the daily overtime card, the weekly card): over a
// period of days it writes a weekday template into the card, week by week of
// the month as the user flags them (calc/timecard_fillers.h does the work).
//
// What one filler does differently from another is data (a
// PerfilDoPreenchimento) and three questions to the card window: which grid
// is the card, what the template's columns are called, and what happens to
// the card around the fill. The fillers live for the whole run, are not
// modal, and nothing of them is stored in the calculation file.
//
// The week is counted from the 1st of the month when "A semana inicia-se no
// 1º dia do mês" is selected and from Monday when "A semana inicia-se na
// segunda-feira" is, in every filler, as their help texts say. A period
// that holds no day of the card is refused with a message, the filler open.
// So is, before anything is written, a period date that is no date and a
// template cell that its kind refuses ("25:70"), named by its column and
// its kind of day.
//
// The filler is not modal: the card window stays usable while it is open,
// and another punch layout or other columns of the card may come before the
// next fill. The template's columns are those the card had when the filler
// was shown; a fill that finds the card with other columns refreshes the
// template and is refused (shell/openwindows.h), so that no template column
// is written into a card column of another meaning. Laid out again, the
// template keeps each typed column under its title.
#include <string>
#include <vector>

#include "calc/timecard_fillers.h"
#include "core/grid.h"
#include "core/typedvalue.h"
#include "shell/openwindows.h"
#include "shell/window.h"

namespace calvora {

struct PerfilDoPreenchimento {
    // Caption of the fill button.
    const char* botaoPreencher = "Preencher Tabela";
    // The card column the template's column 1 goes into.
    int primeiraColunaDoCartao = 2;
    // Unfilled template cells are written "00:00" before a fill (else they
    // are copied as they stand).
    bool modeloVazioValeZero = false;
    // After a fill the filler closes without a word (else "Dados enviados"
    // and it stays open).
    bool fechaAoPreencher = false;
    // The template holds a day's hours (up to 24:00) rather than times of
    // day (up to 23:59).
    bool modeloEmHoras = false;
};

class TPreenchimentoAutomatico : public Window {
    // First: the captions below read it.
    PerfilDoPreenchimento perfil_;

public:
    TPreenchimentoAutomatico(App& app, std::string name, PerfilDoPreenchimento perfil);
    forms::Button Button1{*this, "Button1", nullptr, perfil_.botaoPreencher};
    forms::Button Button2{*this, "Button2", nullptr, "Repetir"};
    forms::Button Button8{*this, "Button8", nullptr, "Fechar"};
    forms::Button Button5{*this, "Button5", nullptr, "?"};
    forms::Label Label3{*this, "Label3", nullptr, "Data do Inicio"};
    forms::Edit Eini{*this, "Eini", nullptr, "__/__/____"};
    forms::Label Label4{*this, "Label4", nullptr, "Data do Fim"};
    forms::Edit Efim{*this, "Efim", nullptr, "__/__/____"};
    forms::Label Label1{*this, "Label1", nullptr, "Data do inicio no cartão: "};
    forms::Label Label2{*this, "Label2", nullptr, "Data do fim no cartão: "};
    // The template: one row per kind of day, one column per card column it
    // fills.
    forms::StringGrid S2T{*this, "S2T", nullptr, 5, 9, 1, 1};
    forms::Panel Panel1{*this, "Panel1"};
    forms::RadioButton Rsemana1{*this, "Rsemana1", &Panel1, "A semana inicia-se no 1º dia do mês", true};
    forms::Button Button4{*this, "Button4", &Panel1, "?"};
    forms::RadioButton Rsemanaseg{*this, "Rsemanaseg", &Panel1, "A semana inicia-se na segunda-feira"};
    forms::Button Button3{*this, "Button3", &Panel1, "?"};
    // The week flags: one "Sim"/"Não" per kind of day and week of the month.
    forms::StringGrid Ssem{*this, "Ssem", nullptr, 6, 9, 1, 1};

    const PerfilDoPreenchimento& perfil() const { return perfil_; }
    // What a template cell holds.
    core::TypedField campoDoModelo() const;
    calc::RegraDaSemana regra() const;

    // Shown from the card window: a period not filled in takes the card's
    // first and last day, and the labels name them.
    void abrir(const core::Grid& cartao);

    void FormShow() override;
    // "Preencher Tabela" / "Preencher Cartão".
    void Button1Click();
    // "Repetir".
    void Button2Click();
    // Help on the week-start choices and on the two grids.
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void SsemClick();

protected:
    // The grid the filler writes.
    virtual core::Grid& cartao() = 0;
    // The titles of the template's columns 1 on; their count is its width.
    virtual std::vector<std::string> colunasDoModelo() = 0;
    // Around a fill: what the card window keeps apart from its card.
    virtual void antesDePreencher() {}
    virtual void depoisDePreencher() {}
    // The first two lines of the help on the two grids.
    virtual std::vector<std::string> ajudaDoModelo() const = 0;

    // Those lines for a template of entry, break and exit marks.
    static std::vector<std::string> ajudaDeQuatroMarcas();

private:
    // The card's columns the template was laid out on.
    OrigemLida colunas_;
};

}  // namespace calvora
