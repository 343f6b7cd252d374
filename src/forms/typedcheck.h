#pragma once
// The checks of typed values: before a step reads a page, or a computation
// reads its grids, every value the user typed there is read through its
// field's kind (core/typedvalue.h). The first one refused stops the step
// with a core::TypedValueError naming the field and its month or row
// ("'22O' não é um número válido (Divisor Mensal de 04/2024)"), and nothing
// has been written yet.
#include <string>
#include <vector>

namespace core {
class Error;
}

namespace forms {

class Component;
class Form;
class StringGrid;

// The edits with a kind, the closed lists whose text must be one of their
// items and the grid columns with a kind among scope and
// the components inside it that the user can reach: visible and enabled,
// and so is every container around them. The field refused takes the
// focus (a grid on its refused cell) when it is on the pages in view, or,
// with turnPages, on the page that holds it, turned to (a step that reads
// the fields of several pages sends the keys to the one refused).
void checkTyped(const Component& scope, bool turnPages = false);
// Every component of the form that the user can reach.
void checkTyped(const Form& form);
// The data rows (from the fixed rows on) of every column of g with a kind,
// then, in a grid read by the keys of its rows (StringGrid::setRowKeys),
// every row typed without one; or one column's kind.
void checkGrid(const StringGrid& g);
void checkColumn(const StringGrid& g, int col);
// The rows of g typed without a key the computation reads them by, while
// it reads the grid: the first such row stops with "digite o mês (Data de
// Abono da linha 2).", naming the key and the row.
void checkRowKeys(const StringGrid& g);
// Text about to go into cell (col, row), read through its column's kind
// as the checks above read it: the same refusal, before it is written.
void checkCell(const StringGrid& g, int col, int row, const std::string& text);
// A refusal raised anywhere in a command that names a cell of a grid
// (core::Error::cell: a page check above, or a computation deep in a step
// on the window's grids) gives that cell the keys, as the checks above give
// them to the field they refuse: the grid's current cell becomes it and the
// grid takes the focus. Only a grid of one of these windows, shown, on the
// pages in view: a refusal never turns a page nor raises a window. True
// when the cell took the keys; the grid's enter handler may throw.
bool focusRefusedCell(const core::Error& e, const std::vector<Form*>& windows);
// The place of a cell for a message: the column's name, the row's
// description where rows may share a month or day (a key column after
// column 0, else a column titled "Descrição"), and the row's month or day
// (column 0), or its number.
std::string whereInGrid(const StringGrid& g, int col, int row);

}  // namespace forms
