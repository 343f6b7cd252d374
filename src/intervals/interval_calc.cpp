/*
 * Puts the default percentages into column 0 of a percentage grid without overwriting typed cells.
 */
#include "intervals/interval_calc.h"

#include "core/numtext.h"
#include "core/text.h"

namespace calc {

void percentuaisPadrao(core::Grid& Sphe, const std::vector<std::string>& padroes)
{
    const int n = static_cast<int>(padroes.size());
    for (int i = 0; i < n; ++i) {
        const int r = i + 1;
        if (r < Sphe.rowCount() && !core::trim(Sphe.cell(0, r)).empty()) continue;
        // Only an empty row grows the grid, so with three defaults a two-row grid becomes four
        // rows.
        if (Sphe.rowCount() < n + 1) Sphe.setRowCount(n + 1);
        Sphe.setCell(0, r, padroes[i]);
    }
}

}  // namespace calc
