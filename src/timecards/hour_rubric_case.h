#pragma once
// What the hour-rubric engine (calc/hour_rubric.h) reads of the program for
// an overtime claim, whichever window computes it (the overtime window's
// monthly mode, the time card, the daily totals): the months of the case
// and its salary option, the weekly-rest reflex, the reflection boxes of the
// overtime window, the period lists, and the premium bases that are claimed
// and reflect on overtime. Each window adds its own grids and options.
#include <functional>

#include "calc/hour_rubric.h"
#include "core/averages.h"
#include "forms/controls.h"

namespace calvora {

class App;

// The kinds (core/typedvalue.h) of the grids every hour-rubric window
// types into, declared alike wherever they stand: the divisor of a month;
// the night period (start and end times of day, the end up to "24:00",
// and the premium's percentage; a blank time is refused where the window
// has no default for it); a paid grid's column 1 (an amount, named nome);
// and the reflection sheet typed over with "Gravar modificações" ("Média
// Horas" and "Valor" follow a difference, which may be negative, "S. Hora"
// and "Valor Pago" may not). The sheet's computed columns are written by
// the program (shell/writtencolumns.h): "Média Horas", "S. Hora" and
// "Valor" by each computation unless `gravar`, its "Gravar modificações",
// is ticked; the difference, its correction, its result and the three
// incidence columns by every pass, since leaving the page computes them
// again from "Valor" and "Valor Pago". `refaz`: the window's pass that
// computes the sheet, run when the box is unticked.
void declaraDivisor(forms::StringGrid& Sdm);
void declaraPeriodoNoturno(forms::StringGrid& Span, bool horariosObrigatorios);
void declaraPago(forms::StringGrid& g, const std::string& nome);
void declaraFolhaDeReflexos(forms::StringGrid& g, forms::CheckBox& gravar, std::function<void()> refaz);

// Where the three premium-base sheets and their weekly-rest reflexes go,
// in the order unhealthy work, dangerous work, commissions.
struct DestinosDePremio {
    core::Grid* folha[3];
    core::Grid* dsr[3];
};

// Fills c with the case, the overtime window's options and the premium
// bases (their hourly title "Salário Hora"); sdm and span: the computing
// window's divisor and night-period grids.
void preparaCalculoHE(const App& app, calc::CalculoHR& c, const core::Grid& sdm, const core::Grid& span,
                      const DestinosDePremio& destinos);

// The overtime's weekly-rest reflex reflected into the notice, 13th salary
// and vacation for work from 20/03/2023 (calc::parteDoDsrQueReflete), its
// working days counted on the case's day grid: what the overtime windows add
// to preparaCalculoHE; the other claims of hours leave the reflex out.
void refleteDsrDasHorasExtras(const App& app, calc::CalculoHR& c);

// The factor of a month ("01/mm/yyyy") to the case's update date.
core::CorrecaoAte correcaoHE(const App& app);

// The reflection options and the case of the reflection sheets.
calc::ReflexoHE reflexoHE(const App& app);
// The same with the sheet's own boxes over the overtime window's: notice,
// 13th salary, vacation and "Zerar resultados negativos".
calc::ReflexoHE reflexoHE(const App& app, const forms::CheckBox& ckap, const forms::CheckBox& ck13,
                          const forms::CheckBox& ckfer, const forms::CheckBox& Chnegativas,
                          bool linhaEmBranco = false);
calc::CasoReflexoHE casoReflexoHE(const App& app);

// A month grid g laid out again on the months of the case, its typed values
// snapshotted into copia and restored: the defaults go over the cells only
// at the grid's first layout in a new calculation, and then into the cells
// still without a digit.
void dispoeGradeHE(const App& app, forms::StringGrid& g, core::Grid& copia, const calc::GradeDoMes& modelo);

// The reflection sheet gridrecebe of the month sheet gridenvia (column nmx
// the hourly wage) with the reflection boxes given and its paid-value store.
void refleteHE(const App& app, core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const calc::ReflexoHE& o,
               core::Grid& pagos);

}  // namespace calvora
