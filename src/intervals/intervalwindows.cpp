#include "intervals/intervalwindows.h"

#include <string>

#include "shell/app.h"
#include "shell/salaryoptions.h"
#include "timecards/cartm.h"

namespace calvora {

forms::TabSheet* paginaDoIntervalo(forms::Form& janela, int i)
{
    return dynamic_cast<forms::TabSheet*>(janela.findComponent("TabSheet" + std::to_string(i + 1)));
}

// The pages the chain of claimed items walks: 0 to 8 of the night premium,
// 0 to 9 of the interval claims.
TFADnoturno::TFADnoturno(App& app) : ClaimWindow(app, "FADnoturno", "Adicional Noturno", 25, 9)
{
    criarBotoes();
    Rdvucp.setVisible(false);
    Button9.OnClick = [this] { Button9Click(); };
}

void TFADnoturno::FormShow() { opcaoDeSalario(app(), "Fopsalan").renovar(); }

void TFADnoturno::Button9Click() { opcaoDeSalario(app(), "Fopsalan").mostrar(); }

TJanelaDeIntervalo::TJanelaDeIntervalo(App& app, std::string name, std::string caption, int indice,
                                       std::string opcaoDeSalario)
    : ClaimWindow(app, std::move(name), std::move(caption), indice, 10), opcaoDeSalario_(std::move(opcaoDeSalario))
{
    criarBotoes();
    Rdvucp.setVisible(false);
    Button8.OnClick = [this] { Button8Click(); };
}

void TJanelaDeIntervalo::FormShow() { opcaoDeSalario(app(), opcaoDeSalario_).renovar(); }

void TJanelaDeIntervalo::Button8Click() { opcaoDeSalario(app(), opcaoDeSalario_).mostrar(); }

void TJanelaDeIntervalo::sbtn7()
{
    if (Rdvucp.checked()) F_CartM(app()).encheSDM();
}

TF_IIJ::TF_IIJ(App& app) : TJanelaDeIntervalo(app, "F_IIJ", "Intervalo Intrajornada", 26, "Fopsaliij") {}
TF_III::TF_III(App& app) : TJanelaDeIntervalo(app, "F_III", "Horas In Itineri", 27, "Fopsaliii") {}
TF_IIE::TF_IIE(App& app) : TJanelaDeIntervalo(app, "F_IIE", "Interjornada", 28, "Fopsaliie") {}
TF_ISA::TF_ISA(App& app) : TJanelaDeIntervalo(app, "F_ISA", "Sobreaviso", 29, "Fopsalisa") {}

TFADnoturno& FADnoturno(const App& app) { return app.get<TFADnoturno>("FADnoturno"); }
TF_IIJ& F_IIJ(const App& app) { return app.get<TF_IIJ>("F_IIJ"); }
TF_III& F_III(const App& app) { return app.get<TF_III>("F_III"); }
TF_IIE& F_IIE(const App& app) { return app.get<TF_IIE>("F_IIE"); }
TF_ISA& F_ISA(const App& app) { return app.get<TF_ISA>("F_ISA"); }

}  // namespace calvora
