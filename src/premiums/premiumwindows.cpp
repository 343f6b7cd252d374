#include "premiums/premiumwindows.h"

#include <string>

#include "core/salaryoption.h"
#include "shell/app.h"
#include "shell/salaryoptions.h"

namespace calvora {

// The pages of the windows, as the chain of claimed items walks them.
constexpr int kPaginas = 6;

forms::TabSheet* paginaDoPremio(forms::Form& janela, int i)
{
    return dynamic_cast<forms::TabSheet*>(janela.findComponent("TabSheet" + std::to_string(i + 1)));
}

namespace {

void fontesDoSalario(forms::ComboBox& escolha)
{
    escolha.setItems({core::kSalario, core::kSalarioBase, core::kSalarioMinimo, core::kDigitarei});
    escolha.setText(core::kSalarioBase);
}

void enviarPara(const App& app, const char* janela)
{
    TFremuneracao& dialogo = Fremuneracao(app);
    dialogo.nomex = janela;
    dialogo.show();
}

}  // namespace

TForm_Insal::TForm_Insal(App& app) : ClaimWindow(app, "Form_Insal", "Insalubridade", 7, kPaginas)
{
    criarBotoes();
    fontesDoSalario(Csalinsal);
    Button9.OnClick = [this] { Button9Click(); };
}

void TForm_Insal::Button9Click() { enviarPara(app(), "Form_Insal"); }

TForm_Peric::TForm_Peric(App& app) : ClaimWindow(app, "Form_Peric", "Periculosidade", 8, kPaginas)
{
    criarBotoes();
    fontesDoSalario(Cpersal);
    Button8.OnClick = [this] { Button8Click(); };
}

void TForm_Peric::Button8Click() { enviarPara(app(), "Form_Peric"); }

TForm_comissoes::TForm_comissoes(App& app) : ClaimWindow(app, "Form_comissoes", "Comissões", 3, kPaginas)
{
    criarBotoes();
}

TForm_Insal& Form_Insal(const App& app) { return app.get<TForm_Insal>("Form_Insal"); }
TForm_Peric& Form_Peric(const App& app) { return app.get<TForm_Peric>("Form_Peric"); }
TForm_comissoes& Form_comissoes(const App& app) { return app.get<TForm_comissoes>("Form_comissoes"); }

}  // namespace calvora
