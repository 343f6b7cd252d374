#pragma once
// The 13th-salary and vacation windows: each owns its period list ST1, the
// list every reflection computation walks (one row per 13th salary or
// vacation period, with the months that count towards it). The lists are
// rebuilt from the case's dates when the case window is finished and when
// the wizard enters the window, unless "Gravar modificações" froze them;
// the user may correct them after "Modificar", and a rebuild keeps those
// corrections (calc/period_lists.h). On "&Próximo" each row is checked and
// the corrections are answered: "Sim" keeps them and freezes the list,
// "Não" drops them (the type chosen for a vacation period is no correction
// and stays); then the vacation rows get their descriptions from their
// types ("Dob" is "Férias Dobradas" ...), which the computations read.
#include <memory>

#include "calc/period_lists.h"
#include "core/typedkeep.h"
#include "shell/claimwindow.h"

namespace calvora {

// What both list windows share, on the components each declares.
class TJanelaDeLista : public ClaimWindow {
public:
    TJanelaDeLista(App& app, std::string name, std::string caption, int indice);

    // Corrections "Modificar" opened wait for the answer to "Deseja gravar
    // as modificações?" (given on "&Próximo"), for the life of the
    // calculation: walking away and back, a date slipped and corrected,
    // "Salvar" and "Abrir" keep them as they are, still to be answered.
    bool correcoesPorResponder() const;

    void FormShow() override;
    void BProximoClick() override;
    // The list's own check (calc::recusaDaLista) reads every row through
    // its kinds in the step and shows the first refusal as its other rules.
    void conferePagina() override {}
    void BAnteriorClick() override;

protected:
    struct Componentes {
        forms::StringGrid& ST1;
        forms::StringGrid& stx;
        forms::CheckBox& Cgravar;
        forms::CheckBox& Cfmedia;
        forms::CheckBox& Catmedia;
        forms::Button& modificar;
        forms::Button& inserir;
        forms::Button& excluir;
        const char* descricao;  // of every row of the list
        bool ferias;            // the vacation list, not the 13th salary's
    };
    // Wires the handlers and the wizard buttons: called once the window's
    // own components exist.
    void ligar(const Componentes& c);
    // Before "&Próximo" goes on: the vacation window's own step.
    virtual void antesDeSeguir() {}
    // The list from the case's dates over what the user corrected, unless
    // "Gravar modificações" froze it: the window's entry step.
    virtual void reconstroiLista() = 0;
    // What the user corrected of each period, kept by its month for the
    // life of the calculation (calc/period_lists.h).
    core::Digitados& correcoes() const;

private:
    void CfmediaClick();
    void ModificarClick();
    // "Não": the corrections go, and the list is the one the contract
    // gives (calc::semAsCorrecoes).
    void descartaCorrecoes();
    // The corrections answered: nothing waits any more.
    void respondidas();
    // Where the calculation keeps the list, its month grid ("ST1", "stx")
    // and its store of corrections as they stood before the corrections
    // not answered yet.
    std::string chaveAntes(const char* grade) const { return name() + "." + grade; }
    core::Digitados& correcoesAntes() const;
    // The list's current cell on a cell the user corrects, with the keys.
    void daATeclaALista();
    void InserirClick();
    void ExcluirClick();
    std::unique_ptr<Componentes> c_;
};

// "13º Salário".
class TForm_DecTerc : public TJanelaDeLista {
public:
    explicit TForm_DecTerc(App& app);

private:
    forms::TabSheet* const extras_ = PageControl1.page(0);
    forms::TabSheet* const lista_ = PageControl1.page(1);

public:
    // Month, "13o. Salário", months that count.
    forms::StringGrid ST1{*this, "ST1", lista_, 3, 2, 0, 1};
    forms::StringGrid stx{*this, "stx", lista_, 5, 1, 0, 0};
    forms::CheckBox Cgravar{*this, "Cgravar", lista_, "Gravar modificações"};
    forms::CheckBox Cfmedia{*this, "Cfmedia", lista_, "Calcular pela média dos salários"};
    forms::CheckBox Catmedia{*this, "Catmedia", lista_, "Atualizar salários p/ média"};
    forms::Button BModificar{*this, "BModificar", lista_, "Modificar"};
    forms::Button BInserir{*this, "BInserir", lista_, "Inserir linha"};
    forms::Button BExcluir{*this, "BExcluir", lista_, "Excluir linha"};
    forms::Button Button1{*this, "Button1", extras_, "FGTS"};
    forms::Button Button2{*this, "Button2", extras_, "Juros"};

    // The list from the case's dates, unless Cgravar froze it.
    void contadecter2();

private:
    void reconstroiLista() override { contadecter2(); }
};

// "Férias".
class TForm_Ferias : public TJanelaDeLista {
public:
    explicit TForm_Ferias(App& app);

private:
    forms::TabSheet* const extras_ = PageControl1.page(0);
    forms::TabSheet* const lista_ = PageControl1.page(1);

public:
    // Month, description, months that count, type.
    forms::StringGrid ST1{*this, "ST1", lista_, 4, 2, 0, 1};
    forms::StringGrid stx{*this, "stx", lista_, 5, 1, 0, 0};
    forms::CheckBox Cgravar{*this, "Cgravar", lista_, "Gravar modificações"};
    forms::CheckBox Cfmedia{*this, "Cfmedia", lista_, "Calcular pela média dos salários"};
    forms::CheckBox Catmedia{*this, "Catmedia", lista_, "Atualizar salários p/ média"};
    // Ticked: the doubling of CLT art. 137 is of the vacation pay with its
    // third (CF art. 7 XVII), so a doubled vacation's third is doubled too;
    // unticked for a judgment that doubles the vacation alone. A file keeps
    // the box as it was saved.
    forms::CheckBox Cdf{*this, "Cdf", lista_, "A dobra das férias repercutem no terço constitucional", true};
    // The type chooser, placed over a cell of column 3 while it is chosen.
    forms::ComboBox CB{*this, "CB", lista_};
    forms::Button BModificar{*this, "BModificar", lista_, "Modificar"};
    forms::Button BInserir{*this, "BInserir", lista_, "Inserir linha"};
    forms::Button BExcluir{*this, "BExcluir", lista_, "Excluir linha"};
    forms::StringGrid STcont{*this, "STcont", extras_};

    // The list from the case's dates, unless Cgravar froze it.
    void contaferias2();
    // The descriptions from the types.
    void sbtn1();
    // The grid scrolled: the chooser goes.
    void ST1TopLeftChanged();
    void FormShow() override;

private:
    void antesDeSeguir() override;
    void reconstroiLista() override { contaferias2(); }
    void ST1SelectCell(int col, int row, bool& canSelect);
    void CBSelect();
};

// The windows of those names.
TForm_DecTerc& Form_DecTerc(const App& app);
TForm_Ferias& Form_Ferias(const App& app);

}  // namespace calvora
