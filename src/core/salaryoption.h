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
// column 1 from the source escolha unless it is "Digitarei o valor"; a
// choice typed as any other text keeps column 1 as it is.
void preencheOpcaoSalario(Grid& ST1, std::string_view escolha, const FontesDoSalario& f);

// Snapshot: recebe takes vb's row count and 2 columns, and columns 0 and 1
// of vb's data rows.
void guardaOpcaoSalario(const Grid& vb, Grid& recebe);
// Restore by month key: each data row of vb takes column 1 of the row of
// recebe with the same key (the last such row wins); other rows keep theirs.
void restauraOpcaoSalario(Grid& vb, const Grid& recebe);
// ST1 laid out on the months of the month list, "0,00" in every month.
void mesesDaOpcaoSalario(Grid& ST1, const Grid& meses);

// "Repetir Salário", in the cursor's column: on row 1 row 1 is copied into
// row 2, on a later row the row above into it; then the cursor moves one
// row down unless it is on the last row.
void repeteSalario(Grid& ST1);

// The sum of the chosen remuneration items, month by month, into column 1
// of alvo: item i stands for column i + 1 of the salary history (item 0 the
// salary). Column 1 of the rows the history has becomes "0,00" first, then
// each chosen item is added to every row of alvo. Returns whether any item
// was chosen. A cell read that is no amount (a sign included) is refused
// with a TypedValueError naming its column and month, alvo unchanged.
bool somaItensDeRemuneracao(Grid& alvo, const Grid& historico, const std::vector<bool>& itens);

}  // namespace core
