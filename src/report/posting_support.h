#pragma once
// What the finalisation's adapters share: the claimed items, the FGTS
// running totals and JAM tables as the computations take them, the grids
// that take the bases, and the rule of a row of the incidence table
// (report/finalposting.cpp); the interest from the filing date
// (report/interest.cpp); the final items' rows appended to a summary grid
// (report/finalitems.cpp).
#include <string>
#include <vector>

#include "core/date.h"
#include "report/reportwindows.h"
#include "taxes/finalitems_calc.h"
#include "taxes/posting_calc.h"

namespace calvora::lancamento {

// Item indice of the case window's claimed-item list is there and ticked.
bool itemMarcado(const App& app, int indice);
// The FGTS percentage (repaired to "8,00" when it holds no digit), the JAM
// options and tables, and the running totals of the finalisation window.
tributos::ContaFgts contaFgts(TFFim& f);
// The running totals back into the finalisation window.
void guardarTotais(TFFim& f, const tributos::ContaFgts& c);
// The monthly INSS, employer's and IRRF grids and the FGTS month marks.
tributos::Destinos destinos(const App& app);
// The rule of row linha of the incidence table for a sheet titled titulo.
tributos::Regra regraDaLinha(const App& app, int linha, bool postar, const std::string& titulo);
// The IRRF base column: by competence the uncorrected one, as the INSS base;
// all at once and as accumulated income the corrected one; in the law's
// regime each row's by its year.
tributos::ColunaDoIrrf colunaDoIrrf(const App& app, int iv, int ivc);

// The value of a typed edit read through its kind (core/typedvalue.h): text
// the kind refuses stops with the message naming the field; an edit without
// a kind is read as it stands.
long double lerCampo(const forms::Edit& campo);

// The date a computation needs from edit campo, repaired as typed; one that
// does not read stops with "Verifique a <nome>: ..." naming the field.
core::Date dataDoCampo(const forms::Edit& campo, const std::string& nome);
// The filing date ("Data da Distribuição") and the update date ("Atualizar
// até") the interest counts between, read; a filing date after the update
// date is refused naming both, never counted as a negative interest.
struct PeriodoDosJuros {
    core::Date distribuicao;
    core::Date atual;
};
PeriodoDosJuros periodoDosJuros(const App& app);
// The interest in percent over periodoDosJuros for the debtor of the
// interest page, as written ("r") and read back.
long double jurosDoAjuizamento(TFFim& f);
// The start dates of a damages item's correction and interest, read and
// refused when after the update date: a correction factor of 1 or an
// interest of 0,00 % from a reversed span is never taken silently.
core::Date inicioDaCorrecao(const App& app, const TDanos& danos);
core::Date inicioDosJuros(const App& app, const TDanos& danos);
// For an item with an amount, the dates its options need.
void conferirDanos(const App& app, const TDanos& danos);
// Appends the rows at the summary's row cursor; returns F plus the amounts
// that count.
long double acrescentar(TFFim& f, core::Grid& grade, long double F, const std::vector<tributos::LinhaFinal>& linhas);

}  // namespace calvora::lancamento
