#pragma once
// The incidences of the grids whose rows are items rather than months (a
// claim's reflections on notice, 13th salary, vacation and its third, the
// termination items), the other values typed for the termination items,
// and the merge of a claim's reflections into its monthly sheet.
//
// A row's description is reduced to one of ten item names; the item's
// three boxes (FGTS, INSS, IRRF) decide, within what the incidence table
// allows for the grid's title. A termination item typed among the other
// values under an item's name (a "13o. Salário", a "Férias Indenizadas",
// an "Abono de férias") is a row of the termination items sheet like the
// others: its boxes decide its three taxes there, once, and its own flags
// decide nothing. A vacation row described "Férias" alone (the vacation
// list's description until its kinds are chosen) is of the kind its row of
// the vacation list holds (found by Data and description, the n-th of them
// the n-th): "Goz" taken, "Dob" doubled, "Prop" and "Ind" indemnified. A
// vacation and its third share one nature (Lei 8.212/91 art. 28 §9 "d"),
// so a row of every reflection sheet bears what its kind bears. A
// vacation's third follows its vacation:
// it bears a tax when its own box and its vacation's box are both ticked,
// so that by default the third of a vacation taken during the contract
// bears FGTS, INSS and IRRF as that vacation does, and the third of a
// vacation paid when the contract ends (indemnified, doubled or
// proportional) bears none, as that vacation bears none (OJ 195 SDI-1,
// Lei 8.212 art. 28 §9 "d", Súmulas 125 and 386 STJ). The INSS base goes to the INSS grid of the
// item's kind (13th salary, vacation, or the monthly grid) and to the
// employer's grid; the IRRF base to the three IRRF grids; the FGTS deposit
// is computed and, by the filler's mode, posted to the running total and
// the JAM table. Descriptions are compared by characters, not bytes.
//
// The merge moves each reflection into the monthly sheet under its month:
// a vacation reflection replaces its bare month row, any other reflection
// becomes a row of its own below the rows of its month. Nothing is lost: a
// vacation reflection that finds no bare month row is inserted below its
// month, and a reflection whose month the sheet lacks is inserted in month
// order. A row the merge overwrites first gives back the INSS and IRRF bases
// the monthly filler had posted for it, so that nothing is taxed twice. A
// second run finds the rows the first one merged (their key carries the
// reflection's description) and refreshes them rather than inserting again.
// The reflection grid itself is not changed (its rows keep their dates), so
// a run over it again, rebuilt or not, merges every reflection again.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/grid.h"
#include "taxes/posting_calc.h"

namespace tributos {

// ---- The ten items

// The grid that takes an item's INSS base.
enum class GradeDoInss { Mensal, DecimoTerceiro, Ferias };

struct ItemDeReflexo {
    const char* nome;
    GradeDoInss grade;
};

inline constexpr int kItensDeReflexo = 10;
// "Aviso Prévio", "Saldo Salarial", "Multa do art. 467(50% parc.
// rescisórias)", "Multa do art. 477", "13o. Salário", "Férias I", "Férias
// G", "Férias D", "1/3 Constitucional de Férias", "Abono de férias", in
// this order.
extern const std::array<ItemDeReflexo, kItensDeReflexo> kItens;

// What a description reduces to: "13..." is "13o. Salário"; "Fé..." by its
// first eight characters: "Férias I", "Férias D", "Férias G", and "Férias
// P" (proportional, paid when the contract ends) is "Férias I"; one that
// begins with "Abono de férias" in any letter case is "Abono de férias"
// (the vacation allowance sold, CLT art. 143); any other description
// stays as it is.
std::string nomeDoItem(std::string_view descricao);
// The index in kItens of an item name compared exactly; -1 for none.
int indiceDoItem(std::string_view nome);

// The incidence options of one item.
struct CaixasDoItem {
    bool fgts = false;
    bool inss = false;
    bool irrf = false;
};
using CaixasDosItens = std::array<CaixasDoItem, kItensDeReflexo>;

// ---- Where the bases go

struct DestinosDosItens {
    Destinos mensal;                  // monthly INSS, employer's and IRRF grids
    core::Grid* decTerc = nullptr;    // INSS of the 13th salary
    core::Grid* ferias = nullptr;     // INSS of vacation and its third
    const core::Grid* marcasRescisao = nullptr;  // dates of the termination items, "Sim"/"Não"
    // The vacation list ("Data#Descrição#Proporção#Tipo"): the kind of a
    // vacation row whose description names none ("Férias (12/12)").
    const core::Grid* listaDeFerias = nullptr;
};

// What the filler does with a computed FGTS deposit.
enum class FgtsDosItens {
    Postar,    // into the JAM table and the running total
    Calcular,  // nothing more: posted later with the sheet it ends up in
    Somar,     // into the running total only (the JAM table takes it later)
};

// The incidence row of the grid's title and the filler's mode. A flag
// other than "Não" counts as "Sim".
struct RegraDosItens {
    bool chave = false;  // the termination-item marks decide the FGTS
    bool fgts = true;
    bool inss = true;
    bool irrf = true;
    FgtsDosItens modo = FgtsDosItens::Postar;
};

// ---- The per-tax steps of one row (the cell at column col, row row)

// FGTS: the corrected value (col - 1) x the percentage, or "0,00" when the
// item's box is not ticked.
void maisfgts_fii2semfgts(core::Grid& sprx, bool caixa, int col, int row, const ContaFgts& conta);
// The same, and the deposit added to the running total unless cmes (the
// merged monthly sheet carries it then).
void maisfgts(core::Grid& sprx, bool caixa, bool cmes, int col, int row, ContaFgts& conta);
// INSS: the base of column base, posted into the item's INSS grid and the
// employer's grid; "0,00" when the box is not ticked.
void maisinss(core::Grid& sprx, core::Grid* gradeInss, core::Grid* sreclamada, int base, int row, int col, bool caixa);
// IRRF: the base of column base, posted into the three IRRF grids (a 13th
// salary on its own row by competence, posting_calc.h); "0,00" when the box
// is not ticked.
void maisirrf(core::Grid& sprx, Destinos& destinos, bool caixa, int col, int row, int base,
              bool decimoTerceiro = false);

// Fills the three incidence columns of an item grid (column 0 the date,
// column 1 the description; FGTS on column n - 4, JAM base n - 6), column
// after column. A row whose description names no item keeps its cells (the
// window's, never the run's); every other row has its three cells written,
// "0,00" where the tax is not due (an empty description, the title's flag
// "Não", a box unticked), so that a run never reads what an earlier run
// posted (ruling 17). With the switch on, a date missing from the
// termination-item marks gets "0,00" in all three columns first, and a
// date listed but not marked owes no FGTS.
void preencherItens(core::Grid& sprx, int iv, const ColunaDoIrrf& ivIrrf, const RegraDosItens& regra,
                    const CaixasDosItens& caixas, DestinosDosItens& destinos, ContaFgts& conta);

// The other values typed for the termination items (month, description,
// value, and the flags "Sim"/"Não" of FGTS, INSS and IRRF): each tax on its
// own, for a month and a value above 0. The FGTS is the value corrected to
// the case's date (the factor written with nine decimals) x the
// percentage, posted unless the row is a 13th-salary, vacation or third
// row or names an item (the termination items sheet posts those); INSS and
// IRRF take the value uncorrected, unless the row names an item. Every
// factor is worked out before anything is posted.
void outrosValores(const core::Grid& svresc, const std::function<long double(const std::string& mes)>& correcao,
                   DestinosDosItens& destinos, ContaFgts& conta);

// ---- Bases given back

// Withdraws the INSS base (cell n - 2) and the IRRF base (cell n - 1) that
// a monthly filler posted for row r of sprx: from the monthly INSS grid,
// from the employer's grid when empregador, and from the IRRF grids.
void retirarBases(const core::Grid& sprx, int r, bool empregador, Destinos& destinos);

// ---- The merge

// Merges the reflections of senvia into the monthly sheet srecebe by layout
// ni (0, 1, 3, 2 or 21: where the reflection's values go); any other code
// changes nothing. Each reflection becomes a row of its own below the rows
// of its month, keyed by its month and its description in parentheses; no
// month row is replaced, so the sheet owes merged what it and its
// reflections owe apart. A row an earlier run merged the same reflection
// into takes it again, and gives back the bases the sheet's filler posted
// for it when bases is given (the monthly filler's employer rule in
// empregador).
void juntar(core::Grid& senvia, core::Grid& srecebe, int ni, bool empregador, Destinos* bases);

}  // namespace tributos
