#pragma once
// The incidence windows: the incidence table (which taxes fall on which
// item, and what the summary and the report show), the 30 incidence options
// of the reflection items, and the monthly FGTS marks. Their "Sim"/"Não"
// cells are flags: a click toggles one ("Não" becomes "Sim", anything else
// "Não"), nothing is typed into them, and they are drawn as two pictures.
#include <string>
#include <vector>

#include "shell/window.h"

namespace calvora {

// The row count of the default incidence table: the title row, the 82 rows
// of the items, and a row for each title of titulosAcrescidos().
inline constexpr int kLinhasDaTabela = 116;

// Builds the default incidence table over the grid: 116 rows, 7 columns, the
// titles, and in every flag cell that holds neither "Sim" nor "Não" "Sim",
// but "Não" in the FGTS, INSS and IRRF of "Vale Transporte".
void buildDefaultIncidenceTable(core::Grid& sinc);

// The titles the claim windows post that tables of 83 rows lack: the
// interjornada and its two reflexes, and the reflexes of the commissions
// and of the unhealthy-work and dangerous-work premiums on the night
// premium and on the four interval claims. They follow row 82, in this
// order. Each names its sibling: the row whose flags it takes where a table
// lacks it (the premium reflexes are taxed as those on the overtime, the
// interjornada as the intrajornada).
struct TituloAcrescido {
    std::string titulo;
    std::string irmao;
};
const std::vector<TituloAcrescido>& titulosAcrescidos();

// Every title of titulosAcrescidos() that rows 1 to proprias - 1 of the
// table lack (all its rows when proprias is negative) gets a row, so that
// its claim carries incidences, prints its annex and counts in the summary:
// the row of that title past those rows when there is one, else a new row
// at the end; no other row moves or changes. Its flags are those of the
// same title in `anterior` (the table this one replaced) when it holds it,
// else those of the sibling row, else "Sim"; a flag that reads neither
// "Sim" nor "Não" becomes "Sim".
void completarTabela(core::Grid& sinc, int proprias = -1, const core::Grid* anterior = nullptr);

// The click on a flag cell (forms::StringGrid::toggleFlag); only a data
// cell (row and column 1 on) changes.
void alternarMarca(forms::StringGrid& g, int col, int row);

class TFinc : public Window {
public:
    explicit TFinc(App& app);
    forms::StringGrid Sinc{*this, "Sinc", nullptr, 7, kLinhasDaTabela, 1, 1};
    forms::StringGrid Sinctemp{*this, "Sinctemp", nullptr, 7, kLinhasDaTabela, 1, 1};
    forms::Panel Panel1{*this, "Panel1"};
    forms::Button Button1{*this, "Button1", &Panel1, "Gravar para usar em todos os cálculos"};
    forms::Button Button3{*this, "Button3", &Panel1, "Usar apenas para este cálculo"};
    forms::Button Button4{*this, "Button4", &Panel1, "Restaurar original"};
    forms::Button Button2{*this, "Button2", &Panel1, "Fechar"};
    void FormCreate() override;
    // The table shown holds every title the claims post.
    void FormShow() override;
    // The table is the calculation's: closed ("Usar apenas para este
    // cálculo", "Fechar", the close box) with a change, it reaches the
    // working file.
    void FormClose(forms::CloseAction& action) override;
    void readSection(const core::IniFile& ini, const std::function<void(int)>& step,
                     core::GridStaging* staging) override;
    // The titles the table lacks added (completarTabela); a row the case
    // window's reload of "opcoes.dat" dropped comes back as the scratch
    // copy Sinctemp kept it.
    void completarTitulos();
    // The reflection titles of older files, put in the singular.
    void repararTitulos();
    // "Gravar para usar em todos os cálculos": the table to a file the user
    // chooses ("opcoes.dat" proposed in the data folder).
    void Button1Click();
    // "Restaurar original": the data folder's "opcoes.dat", when there is
    // one, replaces the table.
    void Button4Click();
    // The click on a cell of Sinc (or of its scratch twin): toggles the
    // current cell of Sinc.
    void SincClick();
    // A data row selected: the flags are clicked, never typed.
    void SincSelectCell(int col, int row, bool& canSelect);
};

// The incidence options of the reflection items. Their defaults follow the
// law: vacation taken during the contract ("Férias normais") bears FGTS,
// INSS and IRRF; vacation paid when the contract ends, indemnified,
// doubled or proportional, bears none (OJ 195 SDI-1; Lei 8.212 art. 28 §9
// "d", which names the doubled pay too; Súmulas 125 and 386 STJ). The
// third box stays ticked: a third bears what its vacation bears
// (taxes/reflection_calc.h).
//
// The termination items likewise:
// - the notice bears FGTS whether worked or paid in lieu (Súmula 305 TST);
//   paid in lieu it is an indemnity, not pay for work, and bears no INSS
//   (STJ, repetitive theme 478) and no IRRF (Lei 7.713/88 art. 6 V); a
//   notice worked is pay and bears both. Its INSS and IRRF boxes follow
//   the case's notice ("Indenizado" or "Trabalhado") for as long as they
//   hold the law's figure (Caplei): a box the user sets, options saved
//   "para todos cálculos" or a calculation's own file decide instead;
// - the vacation allowance (abono pecuniário, CLT arts. 143-144) is not
//   part of the contribution base (Lei 8.212/91 art. 28 §9 "e" 6), so it
//   bears no FGTS either (Lei 8.036/90 art. 15 §6), and no IRRF;
// - the fines of arts. 467 and 477 §8 of the CLT are penalties, not pay for
//   work: FGTS falls on pay (Lei 8.036/90 art. 15, CLT arts. 457-458) and
//   INSS on what pays for work (Lei 8.212/91 art. 28 I), so they bear
//   neither.
//   Their IRRF stays ticked: whether a fine for late payment is taxable
//   income is not settled.
//
// Whether the notice's boxes hold the law's figure travels with them: in
// the calculation file (the key "Caplei") and as a 31st line of
// "opcoes.ini". A file saved before this rule has neither, and its boxes
// (the user's choice, or the old default of every box ticked) stay as
// they were saved.
class TF_opcoes : public Window {
public:
    explicit TF_opcoes(App& app);
    forms::PageControl PageControl1{*this, "PageControl1"};
    forms::TabSheet TabSheet1{*this, "TabSheet1", PageControl1, "FGTS"};
    forms::GroupBox GroupBox1{*this, "GroupBox1", &TabSheet1, "Calcular FGTS sobre ... "};
    forms::CheckBox Cdtfgts{*this, "Cdtfgts", &GroupBox1, "13º Salário e reflexos", true};
    forms::CheckBox Cfgfgts{*this, "Cfgfgts", &GroupBox1, "Férias normais e reflexos", true};
    forms::CheckBox Cfifgts{*this, "Cfifgts", &GroupBox1, "Férias indenizadas e reflexos"};
    forms::CheckBox Caffgts{*this, "Caffgts", &GroupBox1, "Abono de férias e reflexos"};
    forms::CheckBox Capfgts{*this, "Capfgts", &GroupBox1, "Aviso prévio", true};
    forms::CheckBox Cssfgts{*this, "Cssfgts", &GroupBox1, "Saldo Salarial", true};
    forms::CheckBox Cm467fgts{*this, "Cm467fgts", &GroupBox1, "Multa do art. 467"};
    forms::CheckBox Cm477fgts{*this, "Cm477fgts", &GroupBox1, "Multa do art. 477"};
    forms::CheckBox Cdtcfgts{*this, "Cdtcfgts", &GroupBox1, "1/3 Constitucional de Férias", true};
    forms::CheckBox Cdbfgts{*this, "Cdbfgts", &GroupBox1, "Férias em dobro e reflexos"};
    forms::TabSheet TabSheet2{*this, "TabSheet2", PageControl1, "INSS"};
    forms::GroupBox GroupBox2{*this, "GroupBox2", &TabSheet2, "Calcular INSS sobre ..."};
    forms::CheckBox Cdtinss{*this, "Cdtinss", &GroupBox2, "13º Salário e reflexos", true};
    forms::CheckBox Cfginss{*this, "Cfginss", &GroupBox2, "Férias normais e reflexos", true};
    forms::CheckBox Cfiinss{*this, "Cfiinss", &GroupBox2, "Férias indenizadas e reflexos"};
    forms::CheckBox Cafinss{*this, "Cafinss", &GroupBox2, "Abono de férias e reflexos"};
    forms::CheckBox Capinss{*this, "Capinss", &GroupBox2, "Aviso prévio", true};
    forms::CheckBox Cssinss{*this, "Cssinss", &GroupBox2, "Saldo Salarial", true};
    forms::CheckBox Cm467inss{*this, "Cm467inss", &GroupBox2, "Multa do art. 467"};
    forms::CheckBox Cm477inss{*this, "Cm477inss", &GroupBox2, "Multa do art. 477"};
    forms::CheckBox Cdtcinss{*this, "Cdtcinss", &GroupBox2, "1/3 Constitucional de Férias", true};
    forms::CheckBox Cdbinss{*this, "Cdbinss", &GroupBox2, "Férias em dobro e reflexos"};
    forms::TabSheet TabSheet3{*this, "TabSheet3", PageControl1, "IRRF"};
    forms::GroupBox GroupBox3{*this, "GroupBox3", &TabSheet3, "Calcular IRRF sobre ..."};
    forms::CheckBox Cdtirrf{*this, "Cdtirrf", &GroupBox3, "13º Salário e reflexos", true};
    forms::CheckBox Cfgirrf{*this, "Cfgirrf", &GroupBox3, "Férias normais, em dobro e reflexos", true};
    forms::CheckBox Cfiirrf{*this, "Cfiirrf", &GroupBox3, "Férias indenizadas e reflexos"};
    forms::CheckBox Cafirrf{*this, "Cafirrf", &GroupBox3, "Abono de férias e reflexos"};
    forms::CheckBox Capirrf{*this, "Capirrf", &GroupBox3, "Aviso prévio", true};
    forms::CheckBox Cssirrf{*this, "Cssirrf", &GroupBox3, "Saldo Salarial", true};
    forms::CheckBox Cm467irrf{*this, "Cm467irrf", &GroupBox3, "Multa do art. 467", true};
    forms::CheckBox Cm477irrf{*this, "Cm477irrf", &GroupBox3, "Multa do art. 477", true};
    forms::CheckBox Cdtcirrf{*this, "Cdtcirrf", &GroupBox3, "1/3 Constitucional de Férias", true};
    forms::CheckBox Cdbirrf{*this, "Cdbirrf", &GroupBox3, "Férias em dobro e reflexos"};
    forms::TabSheet TabSheet4{*this, "TabSheet4", PageControl1};
    forms::Memo RE{*this, "RE", &TabSheet4};
    // Capinss and Capirrf hold the law's figure for the case's notice and
    // follow it when the notice changes.
    forms::CheckBox Caplei{*this, "Caplei", &TabSheet4, {}, true};
    forms::Panel Panel1{*this, "Panel1"};
    forms::Button Button1{*this, "Button1", &Panel1, "Gravar para todos cálculos"};
    forms::Button Button3{*this, "Button3", &Panel1, "Usar apenas para esse cálculo"};
    forms::Button Button2{*this, "Button2", &Panel1, "Fechar"};

    // The 30 boxes in the order of "opcoes.ini".
    std::vector<forms::CheckBox*> boxesInFileOrder();
    void FormCreate() override;
    // The boxes are the calculation's: closed ("Usar apenas para esse
    // cálculo", "Fechar", the close box) with a change, they reach the
    // working file.
    void FormClose(forms::CloseAction& action) override;
    // The 30 boxes from the data folder's "opcoes.ini", and Caplei from its
    // 31st line ("false" when it has none: saved before the notice's boxes
    // followed the law); the notice's boxes then follow the case's notice
    // when Caplei says so.
    void abrirx();
    // The 30 boxes to the data folder's "opcoes.ini", one "true" or "false"
    // line each, and Caplei as a 31st line, through the memo RE.
    void gravarx();
    void readSection(const core::IniFile& ini, const std::function<void(int)>& step,
                     core::GridStaging* staging) override;
    // The law's INSS and IRRF of the notice: none when it is paid in lieu
    // ("Indenizado" in the case window), both when it is worked.
    bool avisoTributavel() const;
    // While Caplei holds, Capinss and Capirrf take the law's figure for the
    // case's notice; called when the notice changes.
    void seguirAviso();
    // "Gravar para todos cálculos": gravarx, then the same lines to a file
    // the user chooses.
    void Button1Click();

private:
    // A notice box clicked by the user: a box away from where the law puts
    // it unticks Caplei; both boxes back where the law puts them give back
    // the Caplei the calculation had before (so a box set and set back
    // follows the law again, also after "Refazer", and a calculation whose
    // boxes never followed the law does not start to).
    void avisoClicado();
    // Boxes set by code (reading, following the notice) are nobody's click.
    int porCodigo_ = 0;
};

class TFfgts : public Window {
public:
    explicit TFfgts(App& app);
    forms::PageControl PageControl1{*this, "PageControl1"};
    forms::TabSheet TabSheet1{*this, "TabSheet1", PageControl1, "Verbas mensais"};
    forms::StringGrid SFGTS{*this, "SFGTS", &TabSheet1, 2, 2, 1, 1};
    forms::TabSheet TabSheet2{*this, "TabSheet2", PageControl1, "Verbas Rescisórias"};
    forms::StringGrid SFGTSvr{*this, "SFGTSvr", &TabSheet2, 2, 2, 1, 1};
    forms::TabSheet TabSheet3{*this, "TabSheet3", PageControl1, "Incidências"};
    forms::StringGrid Sinc{*this, "Sinc", &TabSheet3, 2, 2, 1, 1};
    forms::TabSheet TabSheet4{*this, "TabSheet4", PageControl1};
    // Hidden grids a calculation file holds: read and written as they
    // stand, used by nothing.
    forms::StringGrid Stemp1{*this, "Stemp1", &TabSheet4, 2, 2, 1, 1};
    forms::StringGrid Stemp2{*this, "Stemp2", &TabSheet4, 2, 2, 1, 1};
    void readSection(const core::IniFile& ini, const std::function<void(int)>& step,
                     core::GridStaging* staging) override;

    // The pages' labels and buttons.
    forms::Label Label1{*this, "Label1", &TabSheet1, "Marque os meses para incidir o FGTS"};
    forms::Button Button1{*this, "Button1", &TabSheet1, "Marcar todas"};
    forms::Button Button2{*this, "Button2", &TabSheet1, "Desmarcar"};
    forms::Button Button9{*this, "Button9", &TabSheet1, "Próximo"};
    forms::Label Label2{*this, "Label2", &TabSheet2, "Marque os meses para incidir o FGTS"};
    forms::Button Button3{*this, "Button3", &TabSheet2, "Marcar todas"};
    forms::Button Button7{*this, "Button7", &TabSheet2, "Desmarcar"};
    forms::Button Button10{*this, "Button10", &TabSheet2, "Voltar"};
    forms::Button Button8{*this, "Button8", &TabSheet2, "Próximo"};
    forms::Label Label3{*this, "Label3", &TabSheet3, "Marque as verbas para incidir o FGTS"};
    forms::Button Button6{*this, "Button6", &TabSheet3, "Marcar todas"};
    forms::Button Button4{*this, "Button4", &TabSheet3, "Desmarcar"};
    forms::Button Button11{*this, "Button11", &TabSheet3, "Voltar"};
    forms::Button Button5{*this, "Button5", &TabSheet3, "OK"};

    // Rebuilds the month marks from the salary history (SFGTS) and the
    // distinct dates of the termination items (SFGTSvr), each mark staying
    // with its month or date; a new one is unmarked.
    void cria();
    // The same from the salary history and the termination items sheet given.
    void criaMarcas(const core::Grid& historico, const core::Grid& rescisao);
    // The switch grid Sinc: a row per row of the incidence table, its
    // titles copied; the marks stay with their row numbers.
    void criarChaves(const core::Grid& incidencias);
    // Snapshot: stempx takes vb's extent and every cell.
    static void MdataGrid(const core::Grid& vb, core::Grid& stempx);
    // Restore: each data cell of vb takes the text of the data cell of
    // stempx with the same row key and column title (the n-th row of a key
    // the n-th, the n-th column of a title the n-th); the others keep theirs.
    static void MdataGridpos(core::Grid& vb, const core::Grid& stempx);
    // "Marcar todas" and "Desmarcar": column 1 of every data row.
    static void marcarTodas(core::Grid& g, const char* marca);
    // A page change, the focus cleared first.
    void irParaPagina(int pagina);
};

// The incidence table of a new calculation: the user's "opcoes.dat" when
// the data folder holds one, else the default table over the current grid;
// the scratch copy is emptied. The window lives on (made anew it would ask
// again to save a missing table, a step of the start), but nothing of the
// previous calculation's table stays in it.
void fincx(App& app);

// The window of that name.
TF_opcoes& F_opcoes(const App& app);
TFinc& Finc(const App& app);
TFfgts& Ffgts(const App& app);

}  // namespace calvora
