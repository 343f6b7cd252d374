#include "premiums/unemployment.h"

#include "calc/termination.h"
#include "core/datetext.h"
#include "core/numtext.h"
#include "core/text.h"
#include "platform/dialogs.h"
#include "shell/app.h"

namespace calvora {

namespace {

constexpr const char* kMesEmBranco = "__/____";

}  // namespace

TFopsegdes::TFopsegdes(App& app) : Window(app, "Fopsegdes", "Opções de salário - Seguro Desemprego")
{
    stayOnTop = true;
    for (forms::Edit* e : {&Es1, &Es2, &Es3}) e->setMoney(true);
    Cmedia.setItems({"1", "2", "3"});
    Cmedia.setText("3");
    Cmedia.style = forms::ComboBox::Style::DropDownList;
    Label5.setVisible(false);
    Datax.setVisible(false);
    Datax.maxLength = 10;
    Caplicar.OnClick = [this] { CaplicarClick(); };
    Button1.OnClick = [this] { Button1Click(); };
    Datax.OnEnter = [this] { DataxEnter(); };
    Datax.OnClick = [this] { DataxEnter(); };
    Datax.OnExit = [this] { DataxExit(); };
}

void TFopsegdes::FormShow()
{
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
    const std::string mes = core::validadata3(core::RemoveCharDta(Datax.text()));
    Datax.setText(core::RemoveCharDta(mes).size() == 6 ? mes : kMesEmBranco);
}

std::optional<long double> TFopsegdes::mediaDosSalarios() const
{
    if (!Caplicar.checked()) return std::nullopt;
    return calc::mediaDoSeguro(Es1.text(), Es2.text(), Es3.text(), Cmedia.text());
}

TFopsegdes& Fopsegdes(const App& app) { return app.get<TFopsegdes>("Fopsegdes"); }

}  // namespace calvora
