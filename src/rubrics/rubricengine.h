#pragma once
// The routines of the free rubric engine that the user-defined item windows
// call with their own components: the result grid (core/freerubric.h does
// the computing), the input grids' layout, the salary-option grid's
// refresh, the operation boxes that write the formula, the typed-dates
// switch with its incidence question, and the worked-days count of a time
// card on the never-shown window "Fcontagem". The routines hold nothing
// between calls; the windows pass what they read.
#include <functional>
#include <string>
#include <string_view>

#include "core/grid.h"
#include "shell/window.h"

namespace calvora {

class TFopsal;

// The worked days of each month, counted from a time card; shared by every
// item and rebuilt whole by every count.
class TFcontagem : public Window {
public:
    explicit TFcontagem(App& app);
    forms::StringGrid Scont{*this, "Scont", nullptr, 2, 2, 1, 1};
    // St1: the day-keyed card; Sdm: the salary history, whose months the
    // count takes.
    void contagem(const core::Grid& St1, const core::Grid& Sdm);
};

TFcontagem& Fcontagem(const App& app);

// The card whose worked days a user-defined item counts: the daily card
// ("F_CartM.S2T") with the overtime input by time card, the weekly card
// ("FHEsemanal.ST1") with weekly overtime; nullptr with the other two modes.
// semanal: the items that always count the weekly card.
const core::Grid* cartaoDaContagem(const App& app, bool semanal);

// A grid or option of another subsystem's window read by name where that
// window may not hold it (yet): a missing one reads as no grid, unticked.
const core::Grid* gradeSeHouver(const App& app, std::string_view janela, std::string_view nome);
bool marcadoSeHouver(const App& app, std::string_view janela, std::string_view nome);

// The first of the three incidence rows of Nova Verba k (1 to 9): seven
// rows after "Vale Transporte" (compared without regard to case) and three
// per item, or 41 + 3 (k - 1) when the table has no such row.
int linhaDaVerbaNaIncidencia(const App& app, int k);

// The item's result grid Sprin from its input grid ST1, by the checked mode.
// The dates are the case window's texts; the item's name in messages is the
// caption of Sprin's window. A formula, number text or date that does not
// read stops with a message naming the item and the month, before any cell
// changes.
void calculaverba(App& app, forms::StringGrid& Sprin, forms::StringGrid& ST1, const core::Grid& opcaoSalario,
                  const std::string& formula, const std::string& dtaatual, const std::string& dtademissao,
                  const std::string& dtapresc, const std::string& dtadmissao, const forms::CheckBox& Cusar,
                  const forms::CheckBox& Czerar, const forms::CheckBox& Chop1, const forms::RadioButton& RDigvalor,
                  const forms::RadioButton& Ropcomissao, const forms::RadioButton& Rmulti,
                  const forms::RadioButton& Rmultidsrs, const core::Grid& meses);

// The result grid of a fixed-name additional item: a percentage of the
// month list's salary (no formula, no salary option) or the typed value.
void calculaadicional(App& app, forms::StringGrid& Sprin, forms::StringGrid& ST1, bool porcentagem, bool zerar);

// The formula's value over x and y as text, or why it has none.
std::string avaliaformula(const std::string& formula, long double x, long double y);

// The input grid's value column (column 1) as a mode lays it out: its
// title ("Porcentagem", the operation's, "Valor") and the name what is
// typed in it is kept under. A percentage, an operand of another
// operation, an amount of the month and an amount per working day or rest
// day each keep their own values: a mode chosen again finds what was typed
// under it, never what was typed under another.
struct ColunaDoValor {
    std::string titulo;
    std::string nome;
};

// Lays out the input grid ST1 ("Data", the value column, "Valor Pago"; one
// row per month unless the dates are typed) and the paid overtime-reflex
// grid SValRHE ("Data", "Valor Pago"), keeping the typed values by month
// and column (not in a grid's first layout in a new calculation): what ST1
// holds is kept, its value column as `digitadoComo`, before the titles
// change; then the values kept under `valor.nome` come back.
void montagrade(App& app, const std::string& digitadoComo, const ColunaDoValor& valor, bool datasDigitadas,
                core::Grid& StempST2, core::Grid& StempST1, const core::Grid& meses, forms::StringGrid& SValRHE,
                forms::StringGrid& ST1);
// One grid of it: what it holds kept by month and column title (column 1
// under `valorAntes` when given), then its titles ("#"-separated), its rows
// on the month list and their month keys, and the values kept back (column
// 1 those kept under `valorDepois` when given; every other value cell
// "0,00"), except in its first layout in a new calculation.
void dispoeNosMeses(App& app, forms::StringGrid& grade, core::Grid& copia, const core::Grid& meses,
                    const std::string& titulos, const std::string& valorAntes = {},
                    const std::string& valorDepois = {});

// The item's salary-option window on the months of the month list, as its
// owners lay it out (TFopsal::renovar): typed bases kept by month for the
// life of the calculation, computed ones computed again; the "update the
// salaries" boxes enabled only under their average boxes.
void montaopcaosalario(forms::CheckBox& CMedia, forms::CheckBox& Catmedia, forms::CheckBox& CMediaap, TFopsal& opcao,
                       forms::CheckBox& Catmediaap);

// An average option enables its "update the salaries" box; unchecked, the
// box is unchecked too.
void habilitaMedia(const forms::CheckBox& media, forms::CheckBox& atualiza);

// "?" beside "Gravar modificações".
void avisoGravarModificacoes();

// The operation of the percentage mode: five boxes, each with its formula,
// its caption of Ropcomissao and its title of the input grid's column 1.
struct CaixasDeOperacao {
    forms::CheckBox& Capo;
    forms::CheckBox& Csomar;
    forms::CheckBox& Csub;
    forms::CheckBox& Cdividir;
    forms::CheckBox& Cmulti;
    forms::RadioButton& Ropcomissao;
};

// A click on a box: checked, it unchecks the other four and writes its
// formula and caption; unchecked, nothing else changes.
void marcaporcentagem(const CaixasDeOperacao& op, forms::Edit& Eformula);
void marcasomar(const CaixasDeOperacao& op, forms::Edit& Eformula);
void marcasubtrair(const CaixasDeOperacao& op, forms::Edit& Eformula);
void marcadividir(const CaixasDeOperacao& op, forms::Edit& Eformula);
void marcamultiplicar(const CaixasDeOperacao& op, forms::Edit& Eformula);
// At show: a formula and a box always; then a single box, its formula and
// caption (a file may have left several checked).
void formulapadrao(const CaixasDeOperacao& op, forms::Edit& Eformula);
void ajustaoperacao(const CaixasDeOperacao& op, forms::Edit& Eformula);
// The title of the input grid's column 1 in the percentage mode: the
// checked operation's (the last checked in the order Somar, Subtrair,
// Dividir, Multiplicar, Porcentagem), "Porcentagem" when none is.
std::string cabecalhooperacao(const CaixasDeOperacao& op);

// ---- Typed cells

// The kinds of the input grid ST1 by its titles (core::campoDaEntrada):
// "Data" a month, the value or y by the operation's title, "Valor Pago" an
// amount; comSinal: the value may be negative (an item the user defines).
// Run again whenever the titles change.
void declaraEntrada(forms::StringGrid& ST1, bool comSinal);
// The kinds of the reflections' grid Soutras: "Valor" an amount that may be
// negative (a reflection of a negative difference), "Valor Pago" an amount.
// "Valor" is the reflection the item computes, written by the program
// (shell/writtencolumns.h) unless `gravar`, the grid's "Gravar
// modificações", keeps the grid as the user left it; `refaz`, the
// window's pass that builds it, runs when the box is unticked.
void declaraReflexos(forms::StringGrid& Soutras, forms::CheckBox& gravar, std::function<void()> refaz);
// The paid overtime reflexes, SValRHE: "Valor Pago" an amount.
void declaraPagosHE(forms::StringGrid& SValRHE);

// The reformatting of the typed value cells from column primeira on when a
// grid is left: formato -1 writes number text "#,##0.00" and an empty cell
// the zero of its column, formato 12 writes number text "#,##0.00####" and
// leaves an empty cell; a zero is always the zero of its column's kind
// (core::zeroDoTipo), the text the computation fills a blank with. Text
// that is no number stays exactly as typed for the step's check to refuse,
// never read as another number.
void valoresDigitados(forms::StringGrid& g, int primeira, int formato);

// "Acrescentar e digitar datas": typed dates and extra rows, only in the
// typed-value mode, where the reflections, the overtime reflexes and the
// averages are switched off.
void mudardata(forms::CheckBox& Cdigidata, forms::CheckBox& Cmesferias, forms::CheckBox& CheckBox1,
               forms::Button& Bacres, forms::StringGrid& SValRHE, forms::StringGrid& ST1,
               const forms::RadioButton& RDigvalor, forms::CheckBox& CheckHE, forms::CheckBox& Catmediaap,
               forms::CheckBox& CMediaap, forms::CheckBox& Catmedia, forms::CheckBox& CMedia,
               forms::CheckBox& CrefDV, forms::CheckBox& ChDSR, forms::CheckBox& CheckBox4, forms::CheckBox& CheckBox2);

// With typed dates, the item's INSS and IRRF are switched off in its row
// of the incidence table, when the user agrees; false: the window stays.
bool confirmaincidencia(App& app, const forms::CheckBox& Cdigidata, int linha);

}  // namespace calvora
