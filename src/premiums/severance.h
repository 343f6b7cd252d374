#pragma once
// The termination items window "Verbas Rescisórias": what falls due when the
// contract ends (notice, balance of salary, the fines of art. 477 and 467,
// the 13th salaries and vacations of the period lists with their thirds,
// other values the user types), what was already paid of each, and the
// correction to the case's date. Its pages: the options and the other
// values (an inner page control), then the paid values; the sheet itself
// and the reflection grids stay on a page no one sees.
//
// The window also offers the reflection builders (calc/reflections.h) as
// the claims call them: each reads the period lists, the case's dates and
// notice days and the correction table, and writes its target grid.
#include <array>

#include "calc/reflections.h"
#include "shell/claimwindow.h"

namespace calvora {

class TForm_VResc : public ClaimWindow {
public:
    explicit TForm_VResc(App& app);

private:
    forms::TabSheet* const resultado_ = PageControl1.page(2);

public:
    forms::PageControl PageControl2{*this, "PageControl2", PageControl1.page(0)};
    forms::TabSheet TabSheet6{*this, "TabSheet6", PageControl2, "Opções"};
    forms::TabSheet TabSheet7{*this, "TabSheet7", PageControl2, "Incluir outros valores "};
    // The notice options older calculation files kept here; the case window
    // takes them over.
    forms::TabSheet TabSheet21{*this, "TabSheet21", PageControl2};
    forms::GroupBox GroupMulta467{*this, "GroupMulta467", &TabSheet6, "Multa do Art. 467 "};

    // The sheet: Data, Descrição, Salário, Vl. Pago, Total, Correção,
    // Resultado and the three incidence columns.
    forms::StringGrid ST1{*this, "ST1", resultado_, 10, 2, 0, 1};
    // Data, Descrição, Salário, Valor Pago (typed).
    forms::StringGrid RescSvlpago{*this, "RescSvlpago", PageControl1.page(1), 4, 2, 0, 1};
    // The paid values as they stood before the last rebuild.
    forms::StringGrid Sback{*this, "Sback", resultado_, 4, 2, 0, 1};
    // Other values: Data, Descrição, Valor and the flags of FGTS, INSS, IRFF.
    forms::StringGrid SVResc{*this, "SVResc", &TabSheet7, 6, 2, 0, 1};

    forms::CheckBox RMulta467_Nao{*this, "RMulta467_Nao", &GroupMulta467, "Não calcular"};
    forms::CheckBox C467espc{*this, "C467espc", &GroupMulta467, "Especificar um valor"};
    forms::Edit E467{*this, "E467", &GroupMulta467, "0,00"};
    forms::Label Label1{*this, "Label1", &GroupMulta467, "____ Incidir em: ___________________"};
    forms::CheckBox Cap467{*this, "Cap467", &GroupMulta467, "Aviso prévio"};
    forms::CheckBox Css467{*this, "Css467", &GroupMulta467, "Saldo Salarial"};
    forms::CheckBox Cm477467{*this, "Cm477467", &GroupMulta467, "Multa do 477"};
    forms::CheckBox C13467{*this, "C13467", &GroupMulta467, "13º Salário"};
    forms::CheckBox Cf467{*this, "Cf467", &GroupMulta467, "Férias"};
    forms::CheckBox C13f467{*this, "C13f467", &GroupMulta467, "1/3 Const. Férias"};
    forms::CheckBox Cov467{*this, "Cov467", &GroupMulta467, "Outros valores"};
    forms::CheckBox CMulta477{*this, "CMulta477", &TabSheet6, "Calcular multa do art. 477", true};
    forms::CheckBox CSaldoSal{*this, "CSaldoSal", &TabSheet6, "Calcular Saldo Salarial", true};
    forms::CheckBox Cferias{*this, "Cferias", &TabSheet6, "Não demonstrar Férias"};
    forms::CheckBox C13{*this, "C13", &TabSheet6, "Não demonstrar 13º salário"};
    forms::CheckBox Czerado{*this, "Czerado", &TabSheet6, "Não exibir valores zerados"};
    forms::CheckBox CinclOV{*this, "CinclOV", &TabSheet6, "Incluir Outros Valores", true};
    forms::CheckBox Czerar{*this, "Czerar", PageControl1.page(1), "Zerar resultados negativos"};

    // The reflection grids the builders write (undue discounts, salary
    // losses; the paid reflection sheets of the free rubrics, indexes 14 to
    // 24; three of the same layout nothing fills).
    forms::StringGrid STdescind{*this, "STdescind", resultado_, 8, 2, 0, 1};
    forms::StringGrid STperdas{*this, "STperdas", resultado_, 8, 2, 0, 1};
    forms::StringGrid SNV0{*this, "SNV0", resultado_, 8, 2, 0, 1};
    forms::StringGrid SNV1{*this, "SNV1", resultado_, 8, 2, 0, 1};
    forms::StringGrid SNV2{*this, "SNV2", resultado_, 8, 2, 0, 1};
    forms::StringGrid SNV3{*this, "SNV3", resultado_, 8, 2, 0, 1};
    forms::StringGrid SNV4{*this, "SNV4", resultado_, 8, 2, 0, 1};
    forms::StringGrid SNV5{*this, "SNV5", resultado_, 8, 2, 0, 1};
    forms::StringGrid SNV6{*this, "SNV6", resultado_, 8, 2, 0, 1};
    forms::StringGrid SNV7{*this, "SNV7", resultado_, 8, 2, 0, 1};
    forms::StringGrid SNV8{*this, "SNV8", resultado_, 8, 2, 0, 1};
    forms::StringGrid SNV9{*this, "SNV9", resultado_, 8, 2, 0, 1};
    forms::StringGrid SNV10{*this, "SNV10", resultado_, 8, 2, 0, 1};
    forms::StringGrid STeqsal{*this, "STeqsal", resultado_, 8, 2, 0, 1};
    forms::StringGrid STinsal{*this, "STinsal", resultado_, 8, 2, 0, 1};
    forms::StringGrid STperic{*this, "STperic", resultado_, 8, 2, 0, 1};

    // "Incluir outros valores ": new rows, and the pop-up of the usual items.
    forms::Button BNovaLinha{*this, "BNovaLinha", &TabSheet7, "Nova linha"};
    forms::Button BExcluirLinha{*this, "BExcluirLinha", &TabSheet7, "Excluir linha"};
    forms::Button BInserirItem{*this, "BInserirItem", &TabSheet7, "Inserir (13o-Férias-1/3)"};
    forms::MenuItem PopupMenu1{*this, "PopupMenu1"};
    forms::MenuItem N13Salario{*this, "N13Salario", &PopupMenu1, "13o. Salário"};
    forms::MenuItem NFeriasProporcionais{*this, "NFeriasProporcionais", &PopupMenu1, "Férias Proporcionais"};
    forms::MenuItem NFeriasIndenizadas{*this, "NFeriasIndenizadas", &PopupMenu1, "Férias Indenizadas"};
    forms::MenuItem NFeriasGozadas{*this, "NFeriasGozadas", &PopupMenu1, "Férias Gozadas"};
    forms::MenuItem NFeriasDobradas{*this, "NFeriasDobradas", &PopupMenu1, "Férias Dobradas"};
    forms::MenuItem NTerco{*this, "NTerco", &PopupMenu1, "1/3 Constitucional de Férias"};
    // The paid values page.
    forms::Button BRepetir{*this, "BRepetir", PageControl1.page(1), "Repetir Valor Pago"};

    // Hidden: read once from an older file, then moved to the case window.
    forms::ComboBox CCAPrevio{*this, "CCAPrevio", &TabSheet21};
    forms::CheckBox CAvisoPrev{*this, "CAvisoPrev", &TabSheet21, "Calcular Aviso Prévio"};
    forms::Edit EdiasAP{*this, "EdiasAP", &TabSheet21};

    // "Salvar Backup".

    // The paid reflection sheets of the free rubrics, by k = index - 14.
    std::array<forms::StringGrid*, 11> SNV();

    // ---- The termination items.
    // Rebuilds the sheet and the paid values; Bl computes the FGTS of the
    // other values (the finalisation's pass).
    void sbtn7(bool Bl);
    // The paid values applied to the sheet, with its correction.
    void aplicarPagos();
    // The finalisation's pass: the sheet with the FGTS of the other values,
    // and the paid values applied.
    void outravez();

    // ---- The reflection builders, as the claims call them. ckss is taken
    // and not read (every caller passes the notice box in it).
    void VCom(core::Grid& gridrecebe, const core::Grid& gridenvia, const core::Grid& gridst1, bool ckap, bool ckss,
              bool ck13, bool ckfer);
    void VComdsrs(core::Grid& gridrecebe, const core::Grid& gridenvia, bool ckap, bool ckss, bool ck13, bool ckfer);
    // The commissions', with the options of the commissions window.
    void VComIns(core::Grid& gridrecebe, const core::Grid& gridenvia, const core::Grid& gridst1, bool ckap,
                 bool ckss, bool ck13, bool ckfer);
    void VComNVantx(core::Grid& gridrecebe, const core::Grid& gridenvia, const core::Grid& gridst1, bool ckap,
                    bool ckss, bool ck13, bool ckfer, bool opc, bool rdi, bool mult, bool multdsr, bool cmedia,
                    bool catmedia, bool cmediaap, bool catmediaap);
    // gridpago, the free rubric's entry grid, gives the paid reflection
    // sheet; the other grids and boxes are not read. cmedia: the item's
    // vacation reflections are a mean of the period's months, each row due
    // in its own month (calc::VComNV2).
    void VComNV2(core::Grid& gridrecebe, const core::Grid& gridenvia, const core::Grid& gridst1,
                 core::Grid& gridpago, bool ckap, bool ckss, bool ck13, bool ckfer, bool opc, bool czerar,
                 bool cmedia);

    void FormShow() override;
    void BProximoClick() override;
    void BAnteriorClick() override;
    void SVRescClick();
    void SVRescExit();
    void RescSvlpagoExit();
    void BNovaLinhaClick();
    void BExcluirLinhaClick();
    void BRepetirClick();
    // A pop-up item: a row below the current one with its description,
    // which becomes current ("Nova linha": one without).
    void inserirItem(const std::string& descricao);

    // Before the step: what its page shows read through the kinds (the
    // art. 467 value; the other values, their months repaired first; the
    // paid values), the first refusal naming its item.
    void conferePagina() override;

private:
    // Before the paid values: each other value's month repaired, and one
    // blank before the description of a value dated before admission.
    void repararOutros();
};

// The reflection case of the calculation: dates, the notice (paid in lieu
// or worked) and its days, correction.
calc::CasoDeReflexo casoDeReflexo(const App& app);
// A reflection of member membro into gridrecebe, with the period lists of
// the calculation: the way the premium and equalisation windows build their
// reflection entry grids from their own boxes and average options.
void reflexos(const App& app, calc::Reflexo membro, core::Grid& gridrecebe, const core::Grid& gridenvia,
              const core::Grid* gridst1, const calc::CaixasDeReflexo& caixas,
              const calc::MediasDeReflexo& medias = {}, bool porcentagem = false);

// The window of that name.
TForm_VResc& Form_VResc(const App& app);

}  // namespace calvora
