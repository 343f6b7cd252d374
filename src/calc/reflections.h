#pragma once
// Reflections: a claim paid monthly also raises what was owed on the
// notice period, on each 13th salary and on each vacation with its
// constitutional third. One engine turns a claim's monthly sheet into those
// rows: the notice ("Aviso Prévio"), one row per row of the 13th-salary
// list, one per row of the vacation list, then one "1/3 Constitucional de
// Férias" per vacation row. Each claim that reflects is a member of the
// family; what sets one member apart from another (where its values come
// from, whether the notice days scale the notice, how a doubled vacation is
// doubled, which rows are dropped) is a line of data in the member table of
// reflections.cpp, not a copy of the engine.
//
// A vacation actually taken ("Férias Gozadas") is owed once: what a claim
// paid monthly adds to the pay enters the vacation's pay (CLT art. 142 §5),
// and the claim already owes the month in which the vacation was taken, so
// its vacation row is "0,00"; its third, owed on top of the month's pay (CF
// art. 7 XVII), is owed whole. The indemnity for work on rest days, counted
// by the days worked as the claims in hours are by their hours, owes it
// whole: its vacation months hold none. Indemnified, doubled and
// proportional vacation owe the reflection whole.
//
// Three grid layouts come out:
// - the reflection grid, 8 columns "Data#Descrição#Valor#Correção#Resultado
//   #FGTS#Valor Tributável ao INSS#Valor Tributável ao IRFF", corrected and
//   ready for the incidence fillers (rows whose Valor is "0,00" dropped);
// - the entry grid, 4 columns "Data#Descrição#Valor#Valor Pago", whose
//   paid values the user types: a paid value stays with its reflection,
//   found by Data and Descrição (rows that share both by their order), when
//   the grid is rebuilt (calc/keyed_values.h);
// - the paid reflection sheet, 10 columns, an entry grid with its paid
//   values subtracted and corrected (VComNV2).
//
// Arithmetic: every mean enters the products as its written text (to the
// cent), every Valor is written to the cent, and Resultado is Valor times
// the written factor. A period row of n months is the base / 12 x n, a third
// that / 3, n being the row's own Proporção (two vacation rows of one month,
// 8/12 and 4/12, each reflect their own twelfths). A mean of a period row
// is taken over the months its twelfths count (Súmula 347 TST), the months
// the contract gives it (CasoDeReflexo::contrato). Correction factors come from the caller (the legal tables with
// the case's options). Every target is computed whole before it changes: a
// month or date that does not read throws and leaves it as it was, and so
// do the notice days where they scale the notice (calc::campoDosDiasDeAviso)
// and a period list's Data or Proporção that its kind refuses
// (calc::confereLista).
#include <optional>
#include <string>

#include "calc/period_lists.h"
#include "core/averages.h"
#include "core/grid.h"
#include "core/typedkeep.h"

namespace calc {

// The members of the family.
enum class Reflexo {
    VCom,        // undue discounts, salary losses: the input grid decides the value column
    VComdsrs,    // indemnity for work on rest days: the sheet's "Total" (column 7)
    VComIns,     // commissions: by percentage (columns 1 x 2, or 3) or typed (column 1)
    Premio,      // unhealthy-work and dangerous-work premiums: Salário x Percentual
    EquipSal,    // salary equalisation: Salário Paradigma - Evolução Salarial
    VComNVantx,  // free rubrics: column 3 computed, column 1 typed
};

// The claim window's reflection boxes: "Refletir em Aviso Prévio", "... em
// 13o. salário", "... em férias".
struct CaixasDeReflexo {
    bool aviso = false;
    bool decTerc = false;
    bool ferias = false;
};

// The average options of the members that have them: the notice by the mean
// of the last months, each brought to the last month; the 13th and vacation
// by the mean of their window, each brought to the period's month.
struct MediasDeReflexo {
    bool mediaAviso = false;
    bool atualizaAviso = false;
    bool media = false;
    bool atualiza = false;
};

// What the case gives every reflection.
struct CasoDeReflexo {
    std::string demissao;   // "dd/mm/yyyy"
    std::string dataAtual;  // the correction target, "dd/mm/yyyy"
    std::string diasAviso;  // the notice days, scaled by 30 where a member uses them
    core::CorrecaoEntre correcao;
    // The contract whose months each period row counts (mesesDoPeriodo):
    // a mean of a 13th salary or vacation row is taken over them. Without
    // it, and for a row the list dates no period in, over the n months that
    // end with the row's month.
    std::optional<ContratoDasListas> contrato;
    // The notice paid in lieu ("Indenizado"), else worked, as the contract
    // gives it; without a contract, paid in lieu.
    bool avisoIndenizado() const { return !contrato || contrato->avisoIndenizado; }
};

// Whether a claim reflects on the notice: its box "Refletir em Aviso
// Prévio" ticked and the notice paid in lieu. A notice worked is paid by
// the work of its days (CLT art. 487 § 1), whose claim the months already
// owe, so no claim reflects on it, whatever its box says. Every builder of
// a notice reflection (this engine, the claims counted in hours) asks here.
bool refleteNoAviso(bool caixa, bool avisoIndenizado);

struct PedidoDeReflexo {
    Reflexo membro = Reflexo::VCom;
    const core::Grid* planilha = nullptr;  // the claim's monthly sheet
    const core::Grid* entrada = nullptr;   // its input grid (none for VComdsrs)
    CaixasDeReflexo caixas;
    MediasDeReflexo medias;
    // VComIns: "Calcular a comissão por Porcentagem"; VComNVantx: a computed
    // mode (the value in column 3) rather than the typed value (column 1).
    bool porcentagem = false;
    // The entry grids: the paid values typed, kept by reflection for the
    // life of the calculation (mantemPagos).
    core::Digitados* pagos = nullptr;
};

// The period lists (calc/period_lists.h).
struct ListasDePeriodos {
    const core::Grid& decTerc;
    const core::Grid& ferias;
};

// Rebuilds the member's target grid: 8 columns for VCom, VComdsrs and
// VComIns, 4 for the others.
void montaReflexos(core::Grid& destino, const PedidoDeReflexo& pedido, const ListasDePeriodos& listas,
                   const CasoDeReflexo& caso);

// Column 3 (Valor Pago) of the entry grid nova, rebuilt, from the grid it
// replaces: each paid value stays with its reflection (the same Data and
// Descrição, the n-th of them the n-th, calc/keyed_values.h), other rows
// empty. With a store, the paid values of the grid replaced are kept in it
// by the same key, and a reflection that comes back after it left the grid
// (a box unticked and ticked again) takes its paid value from there.
void mantemPagos(core::Grid& nova, const core::Grid& antiga, core::Digitados* guardados = nullptr);

// The paid reflection sheet of an entry grid: Valor Pago subtracted (a
// negative Total "0,00" with zerar), corrected to the case's date from the
// month each row falls due: its own, or for vacation owed at the dismissal
// priced at the last pay (peloUltimoSalario: the member prices it so and no
// mean was chosen) the month of dismissal (calc::mesesDeVencimento). Cells
// of the entry grid without a value become "0,00".
void VComNV2(core::Grid& destino, core::Grid& entrada, bool zerar, const CasoDeReflexo& caso,
             bool peloUltimoSalario);

// Whether a member prices the vacation owed at the dismissal at the last
// pay (its month's value, not a mean of the period's months): the members
// that take a period's value from one month, unless the claim chose the
// mean.
bool precoDaRescisao(Reflexo membro, const MediasDeReflexo& medias);

}  // namespace calc
