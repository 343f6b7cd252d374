#pragma once
// The buttons that add, remove or fill the rows of a grid ("Nova linha",
// "Remover linha", "Inserir linha", "Repetir" ...) leave the keys on that
// grid, as a spreadsheet leaves them on its cells: what the user types
// next goes into the grid, and a Space or an Enter meant for it does not
// press the button again. Each such button names its grid
// (Component::actsOnRows); this is the one step every click of them takes
// after its handler, whatever pressed it (a click, its Alt letter, Enter,
// a menu item).
//
// The keys go to the cell the handler left current, which each handler
// puts where the user goes on:
// - a row added: that row, on its first cell that takes typing;
// - a row removed: the row current after the removal (none when only the
//   titles are left: the grid then takes no typing and hands Enter and Tab
//   on to the window, as a grid with nothing to type does);
// - rows filled: the row just filled ("Repetir": the row after the keys'
//   row, shell/repeatrows.h), which the next press copies on, so that the
//   user types what differs there or presses again.
// Such a button is greyed with its grid (Component::enabled).
// A list (the remuneration items) takes them on its item added, or on the
// one current after a removal.
//
// The keys stay where the handler sent them when it gave another control
// the focus itself (a refused cell, a field to fill in first), showed a
// window that takes the keys, or told the user in a message why it did
// nothing (the grid unchanged); a question it asked first ("Repetir em
// todos") is no reason to leave them on the button.
#include <functional>

#include "forms/component.h"

namespace forms {

// Runs handler, the click of button, then gives the grid it acts on the
// keys as told above.
void clickOnRows(Component& button, const std::function<void()>& handler);

}  // namespace forms
