/*
 * This window holds the salary options for the unemployment-insurance average. A check box enables
 * three money edits and a divisor combo box. A month edit is kept hidden. The close button refuses
 * to close while the options apply and all three salaries read zero. mediaDosSalarios returns
 * nothing unless the box is checked; otherwise it passes the three salary texts and the divisor
 * text to calc::mediaDoSeguro.
 */
#include "premiums/unemployment.h"

#include "calc/termination.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "platform/dialogs.h"
#include "shell/app.h"

namespace calvora {

namespace {

// This mask is what Datax shows when no digit has been typed. Entering the field clears it, and
// leaving the field empty puts it back.
constexpr const char* kMesEmBranco = "__/____";

}  // namespace

TFopsegdes::TFopsegdes(App& app) : Window(app, "Fopsegdes", "Opções de salário - Seguro Desemprego")
{
    stayOnTop = true;
    // n numbers the kinds "Salário 1", "Salário 2" and "Salário 3" in the order Es1, Es2, Es3.
    int n = 0;
    for (forms::Edit* e : {&Es1, &Es2, &Es3}) {
        e->setKind(core::field(core::ValueKind::Money, "Salário " + std::to_string(++n)));
        e->setMoney(true);
    }
    Datax.setKind(core::field(core::ValueKind::Month, "Data da época de apuração"));
    Cmedia.setItems({"1", "2", "3"});
    Cmedia.setText("3");
    // A divisor that reads 0 is no choice: it counts, and shows, as 3.
    Cmedia.setItemsOnly(Label4.caption(), [](const std::string& t) {
        // The predicate accepts only a text that parses to 0. A text that RP cannot parse makes it
        // return false instead of letting the error out.
        try {
            return core::RP(t) == 0;
        } catch (const core::Error&) {
            return false;
        }
    });
    Label5.setVisible(false);
    // The month edit and its label are kept on the window but never shown.
    Datax.setVisible(false);
    Datax.maxLength = 10;
    Caplicar.OnClick = [this] { CaplicarClick(); };
    Button1.OnClick = [this] { Button1Click(); };
    Datax.OnEnter = [this] { DataxEnter(); };
    // A click as well as focus clears the mask, so typing never starts after the underscores.
    Datax.OnClick = [this] { DataxEnter(); };
    Datax.OnExit = [this] { DataxExit(); };
}

void TFopsegdes::FormShow()
{
    // Showing the window first aligns the enabled state of the edits with the check box. A divisor
    // that reads 0 is then shown as "3".
    CaplicarClick();
    if (core::RP(Cmedia.text()) == 0) Cmedia.setText("3");
}

void TFopsegdes::CaplicarClick()
{
    for (forms::Component* c : std::initializer_list<forms::Component*>{&Es1, &Es2, &Es3, &Cmedia})
        c->setEnabled(Caplicar.checked());
}

void TFopsegdes::Button1Click()
{
    // What the window offers the finalisation reads as it says.
    forms::checkTyped(*this);
    // The refusal happens only when the options apply and each of the three salaries reads 0. One
    // salary such as "1.500,00" is enough to allow closing.
    if (Caplicar.checked() && core::RP(Es1.text()) == 0 && core::RP(Es2.text()) == 0 && core::RP(Es3.text()) == 0) {
        plat::ShowMessage(
            "Lance pelo menos um dos salários ou desmarque a opção \"Aplicar ao seguro desemprego as opções "
            "abaixo\".");
        return;
    }
    close();
}

void TFopsegdes::DataxEnter()
{
    if (Datax.text() == kMesEmBranco) Datax.setText("");
}

void TFopsegdes::DataxExit()
{
    // The digits typed, repaired as a month; without any the blank mask.
    // Digits that make no month ("13", "1399") stay as typed, to be
    // refused, never emptied.
    const std::string digitos = core::RemoveCharDta(Datax.text());
    if (digitos.empty()) {
        Datax.setText(kMesEmBranco);
        return;
    }
    const std::string mes = core::validadata3(digitos);
    // Only a repaired text with six digits, a month and a four-digit year, replaces what was
    // typed. Otherwise the typed text stays for the check to refuse.
    if (core::RemoveCharDta(mes).size() == 6) Datax.setText(mes);
}

std::optional<long double> TFopsegdes::mediaDosSalarios() const
{
    // When unchecked the result is empty, and the finalisation keeps averaging the salary history.
    if (!Caplicar.checked()) return std::nullopt;
    return calc::mediaDoSeguro(Es1.text(), Es2.text(), Es3.text(), Cmedia.text());
}

TFopsegdes& Fopsegdes(const App& app) { return app.get<TFopsegdes>("Fopsegdes"); }

}  // namespace calvora
