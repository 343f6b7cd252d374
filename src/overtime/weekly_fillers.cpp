/*
 * Sets up the "Repetir Período" window: two date fields, four typed mark fields and six
 * shift-pattern buttons that each hand the dates and marks to calc's period repeat on the weekly
 * card's ST1. A mark clears its "__:__" mask on entry and is normalised on exit, a blank becoming
 * "00:00".
 */
#include "overtime/weekly_fillers.h"

#include "core/datetext.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "overtime/weekly.h"
#include "shell/app.h"
#include "shell/casedialogs.h"

namespace calvora {

namespace {

// A mark of the filler, named by its label: a blank is no mark ("00:00").
void comoHora(forms::Edit& e, const forms::Label& rotulo, int k)
{
    // The kind comes from the card's mark column k, renamed after the label so a refusal names
    // what the user sees.
    core::TypedField f = calc::semanal::campoDaMarca(k);
    f.name = rotulo.caption();
    f.required = false;
    e.setKind(f);
    e.maxLength = 5;
    auto entrar = [&e] {
        if (e.text() == "__:__") e.setText("");
    };
    e.OnEnter = entrar;
    e.OnClick = entrar;
    // f is captured by value because it is a local that ends when comoHora returns.
    e.OnExit = [&e, f] { e.setText(calc::semanal::horaDigitada(e.text(), "00:00", f)); };
}

}  // namespace

TFrepetir::TFrepetir(App& app) : Window(app, "Frepetir", "Repetir Período")
{
    stayOnTop = true;
    ligaData(Eini);
    ligaData(Efim);
    Eini.setKind(core::field(core::ValueKind::Date, "Data do Inicio"));
    Efim.setKind(core::field(core::ValueKind::Date, "Data do Fim"));
    comoHora(E1, Label3, 0);
    comoHora(S1, Label4, 1);
    comoHora(E2, Label5, 2);
    comoHora(S2, Label6, 3);
    using calc::semanal::Escala;
    const std::pair<forms::Button*, Escala> padroes[] = {{&Button1, Escala::E12x36}, {&Button2, Escala::E4x2},
                                                         {&Button3, Escala::E5x1},   {&Button5, Escala::E6x1},
                                                         {&Button6, Escala::E5x2},   {&Button7, Escala::E6x2}};
    // e = e copies the structured binding, which a C++17 lambda cannot capture directly.
    for (auto [b, e] : padroes) b->OnClick = [this, e = e] { padrao(e); };
    Zerar.OnClick = [this] { ZerarClick(); };
    Button4.OnClick = [this] { close(); };
}

void TFrepetir::padrao(calc::semanal::Escala e)
{
    // Checking first stops a refused date or mark before ST1 changes.
    forms::checkTyped(*this);
    calc::semanal::repetePeriodo(FHEsemanal(app()).ST1, e, Eini.text(), Efim.text(),
                                 {E1.text(), S1.text(), E2.text(), S2.text()});
}

void TFrepetir::ZerarClick() { calc::semanal::zeraCartao(FHEsemanal(app()).ST1); }

TFrepetir& Frepetir(const App& app) { return app.get<TFrepetir>("Frepetir"); }

}  // namespace calvora
