#pragma once
// The two fillers of the interval claims' hours grids. Both are made once,
// when the program starts, shown by the interval windows that set them up
// first, and never stored in the calculation file: the hours they write
// are saved with the window they fill.
//
// "Preenchimento usando o Cartão de Ponto" lists each day of the time card
// the overtime claim uses with its first entry and last exit, computes the
// interjornada (the part of the minimum rest after a day's last exit that
// the next day's first entry cut short) and sends it, month by month, into
// one hours column of the interjornada window. "Preenchimento Automático"
// multiplies daily hours at 50 % and 100 % by the working days of each
// month of the case's day grid. The work is intervals/interval_fillers_calc.h.
//
// The rest period and the daily hours are hours up to 24:00, the marks of
// the day list times of day that must be typed, the interjornada hours:
// "Calcular", "Enviar" and "Preencher" read nothing before every one of
// them is accepted, and a refusal names the field (and its day).
//
// The day list is a copy of the card that the user may mend before
// "Calcular", and the window is not modal: the card, the punch layout, the
// overtime's input mode or the interjornada window's percentages may change
// while it is open, and another calculation may take the place of this one.
// "Calcular" and "Enviar" first compare what the list was read from with
// the card as it is now: a source that changed is read again and the press
// refused (shell/openwindows.h), so that no interjornada of an earlier card
// reaches the hours grid.
#include <optional>
#include <string>

#include "intervals/interval_fillers_calc.h"
#include "shell/openwindows.h"
#include "shell/window.h"

namespace calvora {

class TFpreencp : public Window {
public:
    explicit TFpreencp(App& app);
    forms::Panel Panel1{*this, "Panel1"};
    forms::Label Label1{*this, "Label1", &Panel1, "Período de descanso - art. 66 da CLT"};
    forms::MaskEdit Eperiodo{*this, "Eperiodo", &Panel1, "!99:99;1;_"};
    forms::Label Label2{*this, "Label2", &Panel1, "Campo para o envio"};
    forms::ComboBox CB1{*this, "CB1", &Panel1};
    forms::Button Button1{*this, "Button1", &Panel1, "Calcular"};
    forms::Button Button2{*this, "Button2", &Panel1, "Enviar"};
    // The marks of the day being read; never shown.
    forms::StringGrid STx{*this, "STx", &Panel1, 6, 1, 0, 0};
    forms::StringGrid ST1{*this, "ST1", nullptr, 4, 2, 2, 1};

    // The day list from the card in use: the entry card with three pairs
    // (limpa), entry, exit and break (limpa2), two pairs (limpa3); the
    // weekly card (limpa4). A card that is not the one in use leaves the
    // list without days.
    void limpa();
    void limpa2();
    void limpa3();
    void limpa4();
    // The day list from the card the overtime claim uses (the first that
    // matches: the entry card in its punch layout, then the weekly card)
    // and the send field's items from the interjornada window's
    // percentages, its choice kept when manterEscolha and still one of
    // them, else the first; false, nothing changed, when it uses no card.
    bool lerCartao(bool manterEscolha = false);
    // "Calcular", "Enviar".
    void Button1Click();
    void Button2Click();
    // The interjornada into column col of the interjornada window's hours.
    void enviar(int col);

    void FormShow() override;
    void EperiodoClick();
    void EperiodoEnter();
    void EperiodoExit();

private:
    void preencher(FonteDoCartao f);
    // Whether the card a routine reads is the one the overtime claim uses.
    bool emUso(FonteDoCartao f) const;
    // The card lerCartao reads now; none when the claim uses no card.
    std::optional<FonteDoCartao> cartaoEmUso() const;
    // The day list of routine f from its card as it is now.
    void diasDoCartao(core::Grid& dias, FonteDoCartao f) const;
    // What the list and the send field are read from, as they are now.
    std::string carimbo() const;
    // Before "Calcular" and "Enviar": the source as the list was read.
    bool fonteIntacta(const char* botao);
    OrigemLida fonte_;
};

class TF_IIIpree : public Window {
public:
    explicit TF_IIIpree(App& app);
    forms::Label Digite{*this, "Digite", nullptr,
                        "Digite as horas in itinere diárias para serem multiplicadas pelos dias úteis mensais"};
    forms::Label Label1{*this, "Label1", nullptr, "50%"};
    forms::MaskEdit M50{*this, "M50", nullptr, "!99:99;1;_"};
    forms::Label Label2{*this, "Label2", nullptr, "100%"};
    forms::MaskEdit M100{*this, "M100", nullptr, "!99:99;1;_"};
    forms::RadioButton RadioButton1{*this, "RadioButton1", nullptr, "Usar tabela de DSRs", true};
    forms::RadioButton RadioButton2{*this, "RadioButton2", nullptr, "Usar tabela de Descanso em Escalas Especiais"};
    forms::Button Button1{*this, "Button1", nullptr, "Preencher"};
    forms::Button Button2{*this, "Button2", nullptr, "Fechar"};
    forms::StringGrid StringGrid1{*this, "StringGrid1", nullptr, 2, 2, 1, 1};

    // The interval window whose hours are filled: "F_III", "F_IIJ" or "F_IIE".
    std::string estado;

    // "Preencher", "Fechar".
    void Button1Click();
    void Button2Click();
    // The daily times into the first two hours columns of tabx, by the
    // working days of column colx of the case's day grid; then the window closes.
    void F_II(core::Grid& tabx, int colx);
};

// The window of that name.
TFpreencp& Fpreencp(const App& app);
TF_IIIpree& F_IIIpree(const App& app);

}  // namespace calvora
