/*
 * Implements the salary equalisation, undue discounts and salary losses windows on one shared
 * flow. `ligar` wires each entry grid and its copy-down buttons. `BProximoClick` turns page 0 into
 * a layout of that grid on the month list (`sbtn7`) and hands each later page to the window's
 * `avancar`. Each layout is bracketed by `MdataGrid`, which snapshots what was typed, and
 * `MdataGridpos`, which restores it by month. Each `avancar` builds its sheet through a
 * `core::GridStaging` commit and ends in `seguir`; only the equalisation first builds its
 * reflections and their paid sheet.
 */
#include "premiums/salarydifferences.h"

#include "calc/month_entry.h"
#include "calc/premium_sheets.h"
#include "calc/salary_differences.h"
#include "core/gridops.h"
#include "core/salaryoption.h"
#include "premiums/monthlyclaims.h"
#include "premiums/premiumwindows.h"
#include "premiums/severance.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/repeatrows.h"
#include "shell/scratch.h"
#include "shell/writtencolumns.h"

namespace calvora {

// ---- What the three share

TJanelaDeDiferenca::TJanelaDeDiferenca(App& app, std::string name, std::string caption, int indice, int paginas)
    : ClaimWindow(app, std::move(name), std::move(caption), indice, paginas)
{
}

void TJanelaDeDiferenca::ligar(forms::StringGrid& st1, forms::Button& primeira, forms::Button& segunda,
                               const std::vector<std::string>& significados)
{
    st1_ = &st1;
    // Titles are keyed from column 1, the column after the month. In the equalisation, column 1 is
    // "Evolução Salarial" and column 2 is "Salário Paradigma".
    for (std::size_t i = 0; i < significados.size(); ++i) significados_[static_cast<int>(i) + 1] = significados[i];
    criarBotoes();
    st1.editing = true;
    // Every column after the month is an amount.
    st1.setColumnKindsFrom(1, calc::campoDaDiferenca());
    st1.OnExit = [this] { ST1Exit(); };
    // Each button copies down only its own column: the first column 1, the second column 2.
    primeira.OnClick = [&st1] { repeteLinha(st1, 1, 1); };
    segunda.OnClick = [&st1] { repeteLinha(st1, 2, 2); };
    primeira.actsOnRows(st1, forms::RowAction::Fills);
    segunda.actsOnRows(st1, forms::RowAction::Fills);
    // Hidden in all three windows. The equalisation shows CheckBox3 again, so it must do so after
    // this call.
    for (const char* oculta : {"CheckBox3", "CheckBox5", "CheckBox6"}) findComponent(oculta)->setVisible(false);
}

void TJanelaDeDiferenca::ST1Exit() { formataPagos(*st1_); }

void TJanelaDeDiferenca::MdataGrid(forms::StringGrid& vb, core::Grid& recebe)
{
    guardaDigitados(app(), vb, recebe, {.nomes = significados_});
}

void TJanelaDeDiferenca::MdataGridpos(forms::StringGrid& vb, const core::Grid&)
{
    // The columns before the first typed one the layout filled (the
    // employee's pay from the salary history): what was typed there under
    // the kept box comes back when the box does.
    std::vector<int> preenchidas;
    // Worked example for the equalisation: with "Gravar modificações" unticked, the first typed
    // column is 2, so this list is {1}. With it ticked, the list stays empty and every column is
    // restored as typed.
    for (int c = 1; c < primeiraDigitada(); ++c) preenchidas.push_back(c);
    restauraDigitados(app(), vb, {.de = primeiraDigitada(), .nomes = significados_, .preenchidas = preenchidas});
}

void TJanelaDeDiferenca::BProximoClick()
{
    // Takes the focus off first, so a grid still being edited is left before the page's data is
    // read.
    setActiveControl(nullptr);
    const int pagina = PageControl1.activePageIndex();
    // Page 0 only lays the entry grid out and moves to page 1; `avancar` is never called for it.
    if (pagina == 0) {
        sbtn7();
        PageControl1.setActivePageIndex(1);
        return;
    }
    avancar(pagina);
}

// ---- Salary equalisation

TForm_EquipSal::TForm_EquipSal(App& app) : TJanelaDeDiferenca(app, "Form_EquipSal", "Equiparação Salarial", 5, 4)
{
    ligar(ST1, Button4, Button6, {"Evolução Salarial", "Salário Paradigma"});
    // The employee's pay comes from the salary history at every layout,
    // unless "Gravar modificações" keeps what the user typed there.
    escritasPelaCaixa(ST1, Cgravar, {}, {"Evolução Salarial"}, [this] { sbtn7(); });
    // Its weekly-rest reflex is a choice here; the discounts and the losses
    // have none.
    CheckBox3.setVisible(true);
    // The "#"-separated titles become the three column headings.
    core::enchegrid("Data#Evolução Salarial#Salário Paradigma", ST1, 0, 3);
    core::enchegrid(calc::kEntradaDeReflexos, STperic, 0, 4);
    STperic.editing = true;
    // Built again by every pass over the entry grid (its Cgravar keeps
    // the employee's pay, not the reflections).
    tiposDosReflexos(STperic, nullptr);
}

void TForm_EquipSal::sbtn7()
{
    const App& a = app();
    const TFtemp& t = Ftemp(a);
    MdataGrid(ST1, Stemp);
    // `Etextosp` retitles the paradigm column. The `Cgravar` flag tells the layout whether to keep
    // the employee's pay or refill it from the salary history.
    calc::entradaDaEquiparacao(ST1, t.SSalInd, t.sprinEV, colunaDoSalario(a), Etextosp.text(), Cgravar.checked());
    MdataGridpos(ST1, Stemp);
    // Without "Gravar modificações", the record of what was written in ST1 is dropped, so the next
    // layout fills the pay from the history again.
    if (!Cgravar.checked()) Ftd(a).esqueceEscritas(ST1);
}

void TForm_EquipSal::sbtn1()
{
    const TFormEV& ev = FormEV(app());
    const core::Date admissao = ev.admissao();
    const core::Date demissao = ev.demissao();
    const core::CorrecaoAte correcao = correcaoAte(app());
    // Sprin and ST1 are written through their stages and both take the results only at `commit`.
    core::GridStaging s;
    calc::planilhaDaEquiparacao(s.stage(Sprin), s.stage(ST1), admissao, ev.inicioDoPeriodo(), demissao, correcao);
    s.commit();
}

void TForm_EquipSal::VComIns(core::Grid& gridrecebe, const core::Grid& gridenvia, const core::Grid& gridst1,
                             bool ckap, bool, bool ck13, bool ckfer)
{
    calc::MediasDeReflexo medias;
    medias.media = CMedia.checked();
    reflexos(app(), calc::Reflexo::EquipSal, gridrecebe, gridenvia, &gridst1, {ckap, ck13, ckfer}, medias);
}

void TForm_EquipSal::avancar(int pagina)
{
    if (pagina == 1) {
        sbtn1();
        // CheckBox4 is passed twice; `VComIns` ignores the second, `ckss` argument.
        VComIns(STperic, Sprin, ST1, CheckBox4.checked(), CheckBox4.checked(), CheckBox1.checked(),
                CheckBox2.checked());
        PageControl1.setActivePageIndex(2);
        return;
    }
    // A negative Total stays: the equalisation has no zeroing option.
    calc::reflexosPagos(STvresc, STperic, false, casoDeReflexo(app()),
                        calc::precoDaRescisao(calc::Reflexo::EquipSal, {.media = CMedia.checked()}));
    seguir();
}

// ---- Undue discounts

TForm_DescInd::TForm_DescInd(App& app) : TJanelaDeDiferenca(app, "Form_DescInd", "Descontos Indevidos", 4, 3)
{
    ligar(ST1, Button4, Button6, {"Valor Descontos"});
    Button6.setVisible(false);
    core::enchegrid("Data#Valor Descontos", ST1, 0, 2);
}

// Rebuilds the grid as two columns: the month header taken from the month list's cell (0,0), then
// the window's title. The months are laid between the snapshot and the by-month restore.
void TJanelaDeDiferenca::entradaMensal(forms::StringGrid& ST1, core::Grid& Stemp, const char* titulo)
{
    const core::Grid& meses = Ftemp(app()).SSalInd;
    MdataGrid(ST1, Stemp);
    {
        // The batch groups the column count, the headings and the month layout into one update of
        // ST1.
        core::Grid::Batch lote(ST1);
        ST1.setColCount(2);
        ST1.setCell(0, 0, meses.cell(0, 0));
        ST1.setCell(1, 0, titulo);
        calc::dispoeMeses(ST1, meses);
    }
    MdataGridpos(ST1, Stemp);
}

void TForm_DescInd::sbtn7() { entradaMensal(ST1, Stemp, "Valor Descontos"); }

void TForm_DescInd::sbtn1()
{
    const core::CorrecaoAte correcao = correcaoAte(app());
    core::GridStaging s;
    core::Grid& entrada = s.stage(ST1);
    // Lays the staged copy on the current month list again, so the sheet stands on that list even
    // if no layout ran since it changed.
    calc::dispoeMeses(entrada, Ftemp(app()).SSalInd);
    calc::planilhaCorrigida(s.stage(Sprin), entrada, "Valor do Desconto", correcao);
    s.commit();
}

void TForm_DescInd::avancar(int)
{
    sbtn1();
    seguir();
}

// ---- Salary losses

TForm_PerdasSal::TForm_PerdasSal(App& app) : TJanelaDeDiferenca(app, "Form_PerdasSal", "Perdas Salariais", 6, 3)
{
    ligar(ST1, Button4, Button6, {"Valor Perdas"});
    Button6.setVisible(false);
    core::enchegrid("Data#Valor Perdas", ST1, 0, 2);
}

void TForm_PerdasSal::sbtn7() { entradaMensal(ST1, Stemp, "Valor Perdas"); }

void TForm_PerdasSal::sbtn1()
{
    const core::CorrecaoAte correcao = correcaoAte(app());
    core::GridStaging s;
    // The month list is staged too, because this sheet also writes its "Sal+Perdas".
    calc::planilhaDePerdas(s.stage(Sprin), s.stage(ST1), s.stage(Ftemp(app()).SSalInd), correcao);
    s.commit();
}

void TForm_PerdasSal::insalpdas()
{
    const TForm_Insal& premio = Form_Insal(app());
    // The final argument is true when the premium's salary source is the minimum wage; the header
    // describes that case as giving no premium on the losses.
    calc::insalubridadeNasPerdas(SInsalDif, Sprin, ST1.rowCount(), premio.Sprin,
                                 premio.fonte.text() == core::kSalarioMinimo);
}

void TForm_PerdasSal::salvarBackup() { FormEV(app()).salvarx(); }

void TForm_PerdasSal::avancar(int)
{
    sbtn1();
    seguir();
}

// Each accessor returns the window registered in the app under its form name.
TForm_EquipSal& Form_EquipSal(const App& app) { return app.get<TForm_EquipSal>("Form_EquipSal"); }
TForm_DescInd& Form_DescInd(const App& app) { return app.get<TForm_DescInd>("Form_DescInd"); }
TForm_PerdasSal& Form_PerdasSal(const App& app) { return app.get<TForm_PerdasSal>("Form_PerdasSal"); }

}  // namespace calvora
