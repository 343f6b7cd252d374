#pragma once
// The salary base of an hour-based claim, month by month, on plain values:
// the grid of a salary-option window (column 0 the month key, column 1 the
// base as number text, one row per month of the month list) filled from
// the chosen source, kept across a new layout of the months by month key,
// copied down, or made the sum of remuneration items of the salary history.
//
// The sources are the month list (salary, or salary plus losses), the
// corrected salary history (base salary) and the minimum wage, which the
// caller looks up. Each routine builds its result aside and puts it in
// place whole: a lookup that fails (a month whose minimum wage the table
// cannot give) or a cell that does not read leaves the grid as it was.
//
// Every value belongs to its month, and every item to its title: the grid,
// the month list, the corrected history and the salary history are read
// against one another by the month key, and an item of the salary history
// by its column's title, never by row number or column position. A window
// left open while the contract dates move, or while an item is ticked,
// thus never gives a month another month's salary or sums another item.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/grid.h"

namespace core {

// The source texts of the choice box.
inline constexpr const char* kSalario = "Salário";
inline constexpr const char* kSalarioBase = "Salário Base";
inline constexpr const char* kSalarioMinimo = "Salário Mínimo";
inline constexpr const char* kDigitarei = "Digitarei o valor";

// The choice computes the base from the case ("Salário", "Salário Base",
// "Salário Mínimo"); under any other ("Digitarei o valor", a text typed into
// the box) the base is the user's, kept as typed.
bool fonteCalculada(std::string_view escolha);

struct FontesDoSalario {
    const Grid* meses = nullptr;    // month list: 0 month, 1 salary, 3 salary plus losses
    const Grid* sprinEV = nullptr;  // corrected salary history: 1 base salary
    bool perdasSalariais = false;   // salary losses are claimed: salary plus losses
    // The minimum wage of a month "mm/yyyy" as its table writes it.
    std::function<std::string(const std::string& mes)> salarioMinimo;
};

// Refills ST1 on the months of the month list: column 0 the month keys,
// column 1 from the source escolha, each month's from the source's row of
// that month ("" when the corrected history has no row of it yet). Under
// "Digitarei o valor", or a choice typed as any other text, each month
// keeps the value ST1 holds for it ("0,00" for a month new to it).
void preencheOpcaoSalario(Grid& ST1, std::string_view escolha, const FontesDoSalario& f);

// Snapshot: recebe takes vb's row count and 2 columns, and columns 0 and 1
// of vb's data rows.
void guardaOpcaoSalario(const Grid& vb, Grid& recebe);
// Restore by month key: each data row of vb takes column 1 of the row of
// recebe with the same key (the last such row wins); other rows keep theirs.
void restauraOpcaoSalario(Grid& vb, const Grid& recebe);
// ST1 laid out on the months of the month list, "0,00" in every month.
void mesesDaOpcaoSalario(Grid& ST1, const Grid& meses);

// The column of the salary history holding the remuneration item of that
// title (from column 2: column 1 is the salary), -1 when it has none.
int colunaDoItem(const Grid& historico, std::string_view item);

// The sum of remuneration items of the salary history, month by month, into
// column 1 of alvo: each month of alvo takes "0,00" plus, one after the
// other, the history's columns `colunas` (1 the salary, colunaDoItem for an
// item) in the history's row of that month; a month the history lacks keeps
// its value. Returns whether any column was given. A cell read that is no
// amount (a sign included) is refused with a TypedValueError naming its
// column and month, alvo unchanged.
bool somaItensDeRemuneracao(Grid& alvo, const Grid& historico, const std::vector<int>& colunas);

}  // namespace core
