#pragma once
// The month grids of the hour-rubric claim windows of this subsystem (the
// four interval claims and the night premium), laid out on the month list
// with their defaults and the typed values kept, and their editing: the
// normalisation of what is typed, the edit masks and the paid reflexes'
// "Repetir". Each window hands its own grids to these steps; what differs
// between them (which hours and paid grids, the percentage an empty night
// "Percentual" takes) is data.
//
// Typed-value keeping follows the calculation's rule (TFtd): only a grid's
// very first layout in a new calculation writes the defaults over it;
// every later layout, back and forth through the pages, gives the typed
// hours and amounts back.
//
// The edit row and the edit column outlive the window (a new calculation
// makes it anew); they are kept per window by its name. "Repetir" copies
// the keys' row into the row after it (shell/repeatrows.h).
//
// Each typed column has its kind (core/typedvalue.h), declared when its
// editing is wired: a page step or a computation reads it only after the
// kind has accepted every cell, and a refusal names the column and month.
#include <initializer_list>
#include <string>
#include <vector>

#include "forms/controls.h"

namespace calvora {

class App;

// A grid and the snapshot its typed values are kept in.
struct ParDeGrade {
    forms::StringGrid& grade;
    forms::StringGrid& copia;
};

// The unit-level integer qual ("linhaEdicao", "colunaEdicao") of window
// janela.
int& estadoDaJanela(App& app, const std::string& janela, const char* qual);

// The divisor grid on the months: "220" where none is typed.
// (tipoDivisor: column 1 a divisor, "Divisor Mensal".)
void tipoDivisor(forms::StringGrid& Sdm);
void dispoeDivisor(const App& app, forms::StringGrid& Sdm, forms::StringGrid& StempDM);
// Every divisor must read more than zero (the divisor's refusal, "digite
// o Divisor Mensal de 04/2024.", and false otherwise, nothing changed); then the night period grid on the
// months, "22:00", "05:00", "20" where empty.
bool dispoePeriodo(const App& app, const forms::StringGrid& Sdm, forms::StringGrid& Span,
                   forms::StringGrid& StempPAN);

// The month grids a window lays out together.
struct GradesDoMes {
    const core::Grid& Sphe;          // column 0: the titles of the hours columns
    forms::StringGrid& Span;         // repaired on the way
    std::string percentualVazio;     // what an empty "Percentual" of Span takes
    std::vector<ParDeGrade> horas;   // one column per row of Sphe, "000:00"
    std::vector<ParDeGrade> pagos;   // "Data" and one money column, "0,00"
    std::vector<ParDeGrade> reflexos;  // the paid premium reflexes, "Data#Valor Pago"
};
void dispoeMeses(const App& app, const GradesDoMes& g);

// Editing: a cell edited moves the edit row (and the edit column with
// comColuna).
void ligarEdicao(App& app, const std::string& janela, forms::StringGrid& g, bool comColuna);
// An hours grid: edited as above, "!999:99;1" on every column but "Data",
// the cell left made "hhh:mm" when another is selected; every column but
// "Data" holds hours, named nome ("{}" the column's title).
void ligarHoras(App& app, const std::string& janela, forms::StringGrid& g, const std::string& nome);
// A paid grid: edited as above, the amount left written as money when
// another row is selected; column 1 an amount named by its title.
void ligarPago(App& app, const std::string& janela, forms::StringGrid& g);
// A paid premium reflex grid: its amounts written as money when it is
// left; its "Repetir" copies the value of the keys' row into the row after
// it (shell/repeatrows.h); column 1 an amount named nome.
void ligarReflexo(forms::StringGrid& g, forms::Button& repetir, const std::string& nome);
// The night period grid: "!99:99;1" on its two hours, each a time of day
// that must be typed ("Hora do Término" may be 24:00); "Percentual" a
// percentage ("Percentual do adicional noturno", as the engine names it
// when it is missing).
void ligarPeriodo(forms::StringGrid& Span);
// A reflection sheet's kinds are the hour-rubric windows' own
// (timecards/hour_rubric_case.h: declaraFolhaDeReflexos).

// Every typed column of the grids, checked before a computation reads them
// (those on other pages than the one shown included).
void checaGrades(std::initializer_list<const forms::StringGrid*> grades);
// The amounts a computation reads from another window (column col of the
// month rows 1 to linhas - 1: the salary base), checked
// as amounts and named nome and the month.
void checaValoresDoMes(const core::Grid& g, int col, int linhas, const std::string& nome);

// What "?" over a reflection sheet says of "Gravar modificações".
extern const char* const kAjudaDaPlanilha;

}  // namespace calvora
