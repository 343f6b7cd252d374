#pragma once
// The view of an automatic filler ("Preenchimento Automático"), one for
// every card it fills: the buttons, the period, the template, the choice of
// how weeks are counted and the week flags. Template times are edited with
// the card's time editor.
#include "ui/layout.h"

namespace ui {

// zerar: a button of the filler's own that stands with the others, or none.
WindowLayout preenchimentoView(const char* zerar = nullptr);

}  // namespace ui
