/*
 * Splits the rest-interval claim at the reform date. parteIndenizadaDaIntrajornada gives each
 * month's share (0 to 1) that is indemnity. parteSalarial takes a per-month function of that kind
 * and copies a result sheet, keeping only the pay's share of the hours, value and difference
 * columns.
 */
#include "calc/intrajornada.h"

#include <algorithm>

#include "core/numtext.h"

namespace calc {

core::Date inicioDaIntrajornadaIndenizada()
{
    // Lei 13.467/2017 came into force 120 days after its publication of
    // 14/07/2017.
    return core::StrToDate("11/11/2017");
}

long double parteIndenizadaDaIntrajornada(const std::string& mes, core::Date inicio, core::Date fim,
                                          const DiasUteis& uteis)
{
    core::Date primeiro;
    if (!core::TryStrToDate("01/" + mes, primeiro)) return 0;
    const core::Date reforma = inicioDaIntrajornadaIndenizada();
    // Last day of the month: for 11/2017, 01/11 plus 30 - 1 days is 30/11.
    const core::Date ultimo = primeiro.addDays(core::daysInMonth(primeiro.year(), primeiro.month()) - 1);
    if (ultimo < reforma) return 0;
    if (primeiro >= reforma) return 1;
    // The month of the reform, within the claim.
    const core::Date de = std::max(primeiro, inicio);
    const core::Date ate = std::min(ultimo, fim);
    if (ate < reforma) return 0;
    if (de >= reforma) return 1;
    const core::Date vespera = reforma.addDays(-1);
    int descanso = 0;
    int antes = uteis ? uteis(core::DateToStr(de), core::DateToStr(vespera), descanso) : 0;
    int depois = uteis ? uteis(core::DateToStr(reforma), core::DateToStr(ate), descanso) : 0;
    // With no working days on either side, the split falls back to calendar days. A claim from
    // 05/11 to 20/11/2017 gives 6 days before the 11th and 10 from it, so the share is 10/16 =
    // 0,625.
    if (antes + depois == 0) {
        antes = vespera - de + 1;
        depois = ate - reforma + 1;
    }
    return static_cast<long double>(depois) / (antes + depois);
}

core::Grid parteSalarial(const core::Grid& folha, const core::Grid& meses,
                         const std::function<long double(const std::string& mes)>& indenizada)
{
    core::Grid g(folha);
    core::Grid::Batch lote(g);
    for (int r = 1; r < g.rowCount() && r < meses.rowCount(); ++r) {
        const long double parte = indenizada(meses.cell(0, r));
        // A month with no indemnity share keeps its cells exactly as they were.
        if (parte <= 0) continue;
        for (int c : {4, 5, 7}) {
            if (!core::cck(g.cell(c, r))) continue;
            g.setCell(c, r, parte >= 1 ? "0,00" : core::ft("r", core::RP(g.cell(c, r)) * (1 - parte)));
        }
    }
    return g;
}

}  // namespace calc
