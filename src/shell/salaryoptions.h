#pragma once
// The salary-option windows: each hour-based claim (overtime, night premium,
// the four interval claims) and each user-defined item owns one, where the
// user chooses the monthly salary base of its computation (the salary, the
// base salary, the minimum wage, values typed by hand or a sum of
// remuneration items) and sees it month by month. One design, fifteen
// windows that differ in name and caption only (the user-defined items'
// windows also hold "Usar essa opção de salário no cálculo"). The dialog
// "Itens de remuneração" sums remuneration items of the salary history
// into any of them or into the premium windows' base grids.
//
// The owner of a window shows it with mostrar() and, in its own show step,
// lays it out again on the months of the month list with renovar(): typed
// values come back by month key, computed choices are recomputed.
//
// The windows are not modal: the user may move the contract dates, walk
// the salary history or tick a remuneration item while one is open. So
// every press reads its sources as they are then, each month by its key
// and each item by its title (core/salaryoption.h): a choice picked lays
// the grid on the month list of the moment, "Enviar" first lays its target
// on it, and a dialog whose list of items no longer is the salary
// history's is refreshed and the press refused (shell/openwindows.h).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/salaryoption.h"
#include "shell/openwindows.h"
#include "shell/window.h"

namespace calvora {

struct OpcaoDeSalario {
    const char* nome;     // the window's object name and file section
    const char* caption;
    bool comChop1;        // a user-defined item's window
};

// The fifteen windows in their documented order.
const std::vector<OpcaoDeSalario>& janelasDeOpcaoDeSalario();

class TFopsal : public Window {
public:
    TFopsal(App& app, const OpcaoDeSalario& config);

    forms::Label Label1{*this, "Label1", nullptr, "Salário a ser aplicado no cálculo"};
    forms::ComboBox Csalinsal{*this, "Csalinsal"};
    forms::StringGrid ST1{*this, "ST1", nullptr, 2, 2, 1, 1};
    forms::StringGrid Stemp{*this, "Stemp", nullptr, 2, 2, 1, 1};
    forms::Button Button4{*this, "Button4", nullptr, "Repetir Salário"};
    forms::Button Button2{*this, "Button2", nullptr, "Escolher itens de remuneração"};
    forms::Button Button1{*this, "Button1", nullptr, "OK"};
    // "Usar essa opção de salário no cálculo": the user-defined items' windows only.
    std::optional<forms::CheckBox> Chop1;

    // Refills ST1 on the months of the month list from the chosen source.
    void fazer();
    // Snapshot of columns 0 and 1 into recebe, and the restore by month key.
    void MdataGrid(const core::Grid& vb, core::Grid& recebe);
    void MdataGridpos(core::Grid& vb, const core::Grid& recebe);

    void Button1Click();
    void Button2Click();
    void Button4Click();
    void CsalinsalClick();

    // The owner's button "Opção de salário": the titles and the window.
    void mostrar();
    // The owner's show step: ST1 on the months of the month list, typed
    // values kept by month, a blank choice made "Salário", then fazer.
    void renovar();
    // The grid takes typing only under "Digitarei o valor".
    void ajustarEdicao();
    // Values written into the grid as the user's own (the dialog "Itens de
    // remuneração"): the choice becomes "Digitarei o valor".
    void recebeValores();
    // "Enviar" of the dialog: the grid on the months of the month list, each
    // keeping its value, then the sum of the salary history's columns into
    // them by month (core::somaItensDeRemuneracao); with a column given the
    // values become the user's.
    void recebeSoma(const core::Grid& historico, const std::vector<int>& colunas);

    void readSection(const core::IniFile& ini, const std::function<void(int)>& step,
                     core::GridStaging* staging) override;

private:
    // The choice whose values the grid holds: the one fazer last applied,
    // or the one read from the file. Values typed under a choice that keeps
    // the column ("Digitarei o valor", or a text typed into the box) are
    // kept by month for the life of the calculation when another source
    // replaces them, and come back when such a choice is taken again.
    std::string aplicada_;
    // The column kept, and given back, by month.
    void guardaDigitados();
    void restauraDigitados();
    // The sources of the choices, as they are now.
    core::FontesDoSalario fontes() const;
};

// "Itens de remuneração": sends a sum of remuneration items of the salary
// history to the window named nomex.
class TFremuneracao : public Window {
public:
    explicit TFremuneracao(App& app);
    forms::CheckListBox C1{*this, "C1"};
    forms::Button Button1{*this, "Button1", nullptr, "Enviar"};
    forms::Button Button2{*this, "Button2", nullptr, "Fechar"};
    // The target: a salary-option window's name, "Form_Insal" or "Form_Peric".
    std::string nomex;

    void FormShow() override;
    void Button1Click();
    void Button2Click();

private:
    // "Salário base" and the items ticked in the salary history's list, as
    // that list stands now.
    std::vector<std::string> itensDaEvolucao() const;
    // C1 made that list; with manterMarcas, an item ticked before stays
    // ticked (by its text).
    void listar(bool manterMarcas);
    OrigemLida lista_;
};

// The window of that name.
TFopsal& Fopsal(const App& app);
TFremuneracao& Fremuneracao(const App& app);
// The salary-option window of that name.
TFopsal& opcaoDeSalario(const App& app, std::string_view nome);
bool ehOpcaoDeSalario(std::string_view nome);

}  // namespace calvora
