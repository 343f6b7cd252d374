#pragma once
// Values the user chose for the rows of a list that the program rebuilds
// (the type of a vacation period, the paid value of a reflection) follow
// the row they belong to, found by its key, not the row's position: when
// periods come or go the other rows keep their own values.
//
// A key may repeat (two vacation periods in one month give two "1/3
// Constitucional de Férias" of that month): rows of one key are told apart
// by their order, so the n-th new row with a key follows the n-th old row
// with that key, and every old row hands its value to one new row at most.
//
// A new row that follows no old row (a new key, or more rows of a key than
// before) takes the value of the old row at its position, but only when
// that old row held a value and no new row follows it (a period whose
// dates moved); any other row gets the default.
#include <string>
#include <vector>

#include "core/sheetrows.h"

namespace calc {

struct ValorComChave {
    std::string chave;
    std::string valor;
};

// For each new key, the index of the old row it follows, -1 when none
// (core/sheetrows.h: one rule for every list matched by key).
using core::linhasPorChave;

std::vector<std::string> valoresPorChave(const std::vector<ValorComChave>& antigos,
                                         const std::vector<std::string>& chavesNovas, const std::string& padrao);

// What a reflection or an item of a period is, for its key: its description
// without the count of twelfths written after it ("13o. Salário (11/12)" is
// "13o. Salário"). The count follows from the dates: a date moved elsewhere
// changes it without making the row another period, and a key that held it
// would send the value to whatever row then stood in its place.
std::string semDozeavos(const std::string& descricao);

}  // namespace calc
