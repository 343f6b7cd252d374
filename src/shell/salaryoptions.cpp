#include "shell/salaryoptions.h"

#include <algorithm>
#include <stdexcept>

#include "core/gridops.h"
#include "core/salaryoption.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/legaltables.h"
#include "shell/repeatrows.h"
#include "shell/scratch.h"

namespace calvora {

namespace {

// The claimed item "Perdas Salariais".
constexpr int kPerdasSalariais = 6;

// A choice under which the column is the user's.
bool colunaDoUsuario(const std::string& escolha) { return !core::fonteCalculada(escolha); }

// The base of the month, whatever the column's title reads: the grid has
// this one column of values.
const core::Digitados::Colunas kBase{.de = 1, .ate = 1, .nomes = {{1, "Base"}}};

}  // namespace

const std::vector<OpcaoDeSalario>& janelasDeOpcaoDeSalario()
{
    static const std::vector<OpcaoDeSalario> janelas = {
        {"Fopsal", "Opção de salário Horas Extras", false},
        {"Fopsalan", "Opção de salário Adicional Noturno", false},
        {"Fopsaliie", "Opção de salário Interjornada", false},
        {"Fopsaliii", "Opção de salário Horas In Itineri ", false},
        {"Fopsaliij", "Opção de salário Intervalo Intrajornada", false},
        {"Fopsalisa", "Opção de salário Sobreaviso", false},
        {"FopsalNV2", "Opções de Salário", true},
        {"FopsalNV3", "Opções de Salário", true},
        {"FopsalNV4", "Opções de Salário", true},
        {"FopsalNV5", "Opções de Salário", true},
        {"FopsalNV6", "Opções de Salário", true},
        {"FopsalNV7", "Opções de Salário", true},
        {"FopsalNV8", "Opções de Salário", true},
        {"FopsalNV9", "Opções de Salário", true},
        {"FopsalNV10", "Opções de Salário", true},
    };
    return janelas;
}

bool ehOpcaoDeSalario(std::string_view nome)
{
    const auto& js = janelasDeOpcaoDeSalario();
    return std::any_of(js.begin(), js.end(), [&](const OpcaoDeSalario& j) { return nome == j.nome; });
}

TFopsal::TFopsal(App& app, const OpcaoDeSalario& config) : Window(app, config.nome, config.caption)
{
    stayOnTop = true;
    Csalinsal.setItems({core::kSalario, core::kSalarioBase, core::kSalarioMinimo, core::kDigitarei});
    Csalinsal.setText(core::kSalario);
    // A source is one of these: a text typed over the list named none, and
    // the base stood still at what the grid held (nothing for a month new
    // to it). Values of the user's own are "Digitarei o valor".
    Csalinsal.setItemsOnly(Label1.caption());
    aplicada_ = Csalinsal.text();
    Stemp.setVisible(false);
    // The base of each month, typed under "Digitarei o valor".
    ST1.setColumnKind(1, core::field(core::ValueKind::Money, "Valor"));
    if (config.comChop1) Chop1.emplace(*this, "Chop1", nullptr, "Usar essa opção de salário no cálculo");
    Csalinsal.OnClick = [this] { CsalinsalClick(); };
    Csalinsal.OnChange = [this] { ajustarEdicao(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button4.OnClick = [this] { Button4Click(); };
    Button4.actsOnRows(ST1, forms::RowAction::Fills);
    ajustarEdicao();
}

core::FontesDoSalario TFopsal::fontes() const
{
    const TFtemp& temp = Ftemp(app());
    core::FontesDoSalario f;
    f.meses = &temp.SSalInd;
    f.sprinEV = &temp.sprinEV;
    f.perdasSalariais = FormEV(app()).Chverbas.checked(kPerdasSalariais);
    f.salarioMinimo = [this](const std::string& mes) { return Form12(app()).devsalmin(mes); };
    return f;
}

void TFopsal::fazer()
{
    const std::string escolha = Csalinsal.text();
    const bool eraDoUsuario = colunaDoUsuario(aplicada_);
    if (eraDoUsuario) guardaDigitados();
    try {
        core::preencheOpcaoSalario(ST1, escolha, fontes());
    } catch (...) {
        // A source that cannot give every month is refused: the grid is as
        // it was, and so is the choice the calculation saves.
        Csalinsal.setText(aplicada_);
        ajustarEdicao();
        throw;
    }
    aplicada_ = escolha;
    // A month new to the grid finds what was typed for it earlier.
    if (colunaDoUsuario(escolha)) restauraDigitados();
    ajustarEdicao();
}

void TFopsal::guardaDigitados() { Ftd(app()).digitados(ST1).guarda(ST1, kBase); }

void TFopsal::restauraDigitados() { Ftd(app()).digitados(ST1).restaura(ST1, kBase); }

void TFopsal::recebeValores()
{
    Csalinsal.setText(core::kDigitarei);
    aplicada_ = Csalinsal.text();
    ajustarEdicao();
}

void TFopsal::recebeSoma(const core::Grid& historico, const std::vector<int>& colunas)
{
    if (colunaDoUsuario(aplicada_)) guardaDigitados();
    core::Grid g(ST1);
    // Laid out as under a typed choice: nothing computed, each month its own.
    core::preencheOpcaoSalario(g, core::kDigitarei, fontes());
    core::somaItensDeRemuneracao(g, historico, colunas);
    ST1.takeCells(std::move(g));
    if (!colunas.empty()) recebeValores();
}

void TFopsal::readSection(const core::IniFile& ini, const std::function<void(int)>& step,
                          core::GridStaging* staging)
{
    Window::readSection(ini, step, staging);
    aplicada_ = Csalinsal.text();
}

void TFopsal::MdataGrid(const core::Grid& vb, core::Grid& recebe) { core::guardaOpcaoSalario(vb, recebe); }

void TFopsal::MdataGridpos(core::Grid& vb, const core::Grid& recebe) { core::restauraOpcaoSalario(vb, recebe); }

void TFopsal::Button1Click()
{
    // A value that is no amount keeps the window open, named by its month.
    forms::checkGrid(ST1);
    core::fmta(ST1, -1);
    close();
}

void TFopsal::Button2Click()
{
    TFremuneracao& dialogo = Fremuneracao(app());
    dialogo.nomex = name();
    dialogo.show();
}

void TFopsal::Button4Click()
{
    forms::checkGrid(ST1);
    repeteCelula(ST1);
    core::fmta(ST1, -1);
}

void TFopsal::CsalinsalClick() { fazer(); }

void TFopsal::mostrar()
{
    show();
    ST1.setCell(0, 0, "Data");
    ST1.setCell(1, 0, "Valor");
    // Opened by the user, the option takes its titles: kept with the
    // calculation as what was typed is, also while its claim is unticked,
    // so that the claim ticked again finds it as the user left it.
    noteUserInput();
}

void TFopsal::renovar()
{
    const bool doUsuario = colunaDoUsuario(aplicada_);
    MdataGrid(ST1, Stemp);
    if (doUsuario) guardaDigitados();
    core::mesesDaOpcaoSalario(ST1, Ftemp(app()).SSalInd);
    MdataGridpos(ST1, Stemp);
    // A month that left the list at an earlier layout and came back.
    if (doUsuario) restauraDigitados();
    if (core::trim(Csalinsal.text()).empty()) Csalinsal.setText(core::kSalario);
    fazer();
}

void TFopsal::ajustarEdicao() { ST1.editing = Csalinsal.text() == core::kDigitarei; }

// ---- Fremuneracao

TFremuneracao::TFremuneracao(App& app) : Window(app, "Fremuneracao", "Itens de remuneração")
{
    stayOnTop = true;
    sizeable = false;
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
}

std::vector<std::string> TFremuneracao::itensDaEvolucao() const
{
    const forms::CheckListBox& itens = FormEV(app()).C1;
    std::vector<std::string> lista{"Salário base"};
    for (int i = 0; i < itens.count(); ++i)
        if (itens.checked(i)) lista.push_back(itens.items()[i]);
    return lista;
}

void TFremuneracao::listar(bool manterMarcas)
{
    std::vector<std::string> marcados;
    for (int i = 0; i < C1.count(); ++i)
        if (manterMarcas && C1.checked(i)) marcados.push_back(C1.items()[i]);
    std::vector<std::string> lista = itensDaEvolucao();
    lista_.leu(carimboDaLista(lista));
    C1.setItems(std::move(lista));
    for (int i = 0; i < C1.count(); ++i)
        C1.setChecked(i, std::find(marcados.begin(), marcados.end(), C1.items()[i]) != marcados.end());
}

void TFremuneracao::FormShow() { listar(false); }

void TFremuneracao::Button1Click()
{
    if (!lista_.confere(carimboDaLista(itensDaEvolucao()), [this] { listar(true); },
                        "Os itens de remuneração da Evolução Salarial mudaram", "Enviar"))
        return;
    // Each item ticked is the column of the salary history of its title.
    const core::Grid& historico = FormEV(app()).ST1;
    std::vector<int> colunas;
    for (int i = 0; i < C1.count(); ++i) {
        if (!C1.checked(i)) continue;
        const int c = i == 0 ? 1 : core::colunaDoItem(historico, C1.items()[i]);
        if (c < 0) {
            plat::ShowMessage("O item de remuneração \"" + C1.items()[i] +
                              "\" ainda não está na Evolução Salarial: avance a Evolução Salarial para lançar seus "
                              "valores, ou desmarque-o aqui.");
            return;
        }
        colunas.push_back(c);
    }
    if (ehOpcaoDeSalario(nomex)) {
        opcaoDeSalario(app(), nomex).recebeSoma(historico, colunas);
        return;
    }
    if (nomex != "Form_Insal" && nomex != "Form_Peric")
        throw std::logic_error("Fremuneracao: no target window " + nomex);
    core::Grid& alvo = componente<forms::StringGrid>(app(), nomex, "ST1");
    forms::ComboBox& escolha =
        componente<forms::ComboBox>(app(), nomex, nomex == "Form_Peric" ? "Cpersal" : "Csalinsal");
    if (core::somaItensDeRemuneracao(alvo, historico, colunas)) escolha.setText(core::kDigitarei);
}

void TFremuneracao::Button2Click() { close(); }

TFopsal& Fopsal(const App& app) { return app.get<TFopsal>("Fopsal"); }

TFremuneracao& Fremuneracao(const App& app) { return app.get<TFremuneracao>("Fremuneracao"); }

TFopsal& opcaoDeSalario(const App& app, std::string_view nome) { return app.get<TFopsal>(nome); }

}  // namespace calvora
