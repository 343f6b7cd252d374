#pragma once
// The month grids of the hour-rubric claim windows of this subsystem (the
// four interval claims and the night premium), laid out on the month list
// with their defaults and the typed values kept, and their editing: the
// normalisation of what is typed, the edit masks and the two kinds of
// "Repetir". Each window hands its own grids to these steps; what differs
// between them (which hours and paid grids, the percentage an empty night
// "Percentual" takes) is data.
//
// Typed-value keeping follows the calculation's rule (TFtd): only a grid's
// very first layout in a new calculation writes the defaults over it;
// every later layout, back and forth through the pages, gives the typed
// hours and amounts back.
//
// The edit row, the edit column and the repeat row outlive the window (a
// new calculation makes it anew); they are kept per window by its name.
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

// The unit-level integer qual ("linhaEdicao", "colunaEdicao",
// "linhaRepetir") of window janela.
int& estadoDaJanela(App& app, const std::string& janela, const char* qual);

// The divisor grid on the months: "220" where none is typed.
void dispoeDivisor(const App& app, forms::StringGrid& Sdm, forms::StringGrid& StempDM);
// Every divisor must read more than zero ("digite o Divisor Mensal" and
// false otherwise, nothing changed); then the night period grid on the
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

// "Repetir" of a month grid: the row above the repeat row copied into it.
void repeteMes(App& app, const std::string& janela, forms::StringGrid& g);

// Editing: a cell edited moves the edit row and the repeat row (and the
// edit column with comColuna).
void ligarEdicao(App& app, const std::string& janela, forms::StringGrid& g, bool comColuna);
// An hours grid: edited as above, "!999:99;1" on every column but "Data",
// the cell left made "hhh:mm" when another is selected.
void ligarHoras(App& app, const std::string& janela, forms::StringGrid& g);
// A paid grid: edited as above, the amount left written as money when
// another row is selected.
void ligarPago(App& app, const std::string& janela, forms::StringGrid& g);
// A paid premium reflex grid: its amounts written as money when it is
// left; its "Repetir" copies the value into the next row.
void ligarReflexo(forms::StringGrid& g, forms::Button& repetir);
// The night period grid: "!99:99;1" on its two hours.
void ligarPeriodo(forms::StringGrid& Span);

// What "?" over a reflection sheet says of "Gravar modificações".
extern const char* const kAjudaDaPlanilha;

}  // namespace calvora
