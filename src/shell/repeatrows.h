#pragma once
// "Repetir": the buttons that copy a row of a grid down, one row a press,
// as a spreadsheet's fill-down does. One rule for every window:
// - The row copied is the one the keys are on (the grid's current row);
//   the row filled is the one after it, and the keys go there. So n
//   presses fill n rows, and a value typed on the row the keys wait on is
//   what the next press copies on: a press never writes the row the keys
//   are on, and never takes back what was just typed there.
// - The row filled keeps a value of its own unless the user says so: where
//   a column the press writes holds something that is not blank, not its
//   kind's zero ("0", "0,00", "00:00", "000:00") nor what the program
//   writes there untyped (StringGrid::setColumnDefault: a month's divisor
//   "220"), and differs from what the press would write, the question "A
//   linha de 03/2022 já tem valores. Substituir?" comes first; "Não" (and
//   Escape) leaves the grid and the keys as they were.
// - On the last row there is no row to fill: nothing changes.
// - What is copied must read as what its column holds: a slip is refused
//   where it stands (its cell named, the keys on it), not copied down the
//   months. A blank copies as a blank.
// - The keys' row is a data row below the titles; key columns (the month,
//   the day) and the columns the program writes are never copied.
// The handlers that call these are declared to fill their grid's rows
// (forms::Component::actsOnRows), so the grid has the keys afterwards on
// the cell these leave current.
#include <string>

#include "forms/controls.h"

namespace calvora {

// Columns de to ate of the keys' row into the row after it.
void repeteLinha(forms::StringGrid& g, int de, int ate);
// The column of the keys' cell only. On a month typed in column 0 (a
// list whose rows the user dates) the row after takes the next month.
void repeteCelula(forms::StringGrid& g);
// Columns de to ate of the keys' row into every row below it ("Repetir em
// todos", which asks its own question first); the keys on the last row.
void repeteAteOFim(forms::StringGrid& g, int de, int ate);
// A value a press computes for the keys' row itself, which no other row
// gives ("Repetir SM": the month's minimum wage): written there, after the
// question above when the row holds another value of its own, and the
// keys go on to the next row, the one the next press writes.
void escreveEDesce(forms::StringGrid& g, int col, const std::string& valor);

}  // namespace calvora
