#pragma once
// Values the user chose for the rows of a list that the program rebuilds
// (the type of a vacation period, the paid value of a reflection) follow
// the row they belong to, found by its key, not the row's position: when
// periods come or go the other rows keep their own values.
//
// A new row whose key the old list held takes that row's value (the last
// such row when the key repeats). A new row with a new key takes the value
// of the old row at its position, but only when that old row held a value
// and its key is gone from the new list (a period whose dates moved); any
// other row gets the default.
#include <string>
#include <vector>

namespace calc {

struct ValorComChave {
    std::string chave;
    std::string valor;
};

std::vector<std::string> valoresPorChave(const std::vector<ValorComChave>& antigos,
                                         const std::vector<std::string>& chavesNovas, const std::string& padrao);

}  // namespace calc
