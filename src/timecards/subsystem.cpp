#include "timecards/subsystem.h"

#include "calc/case_grids.h"
#include "shell/app.h"
#include "shell/holidays.h"
#include "timecards/cartm.h"
#include "timecards/fillers.h"

namespace calvora {

void registerTimecards(App& app)
{
    // The card in the chain of claimed items (the overtime input by card),
    // and its fillers.
    app.registerWindow("F_CartM", factory<TF_CartM>());
    app.registerWindow("F_preen", factory<TF_preen>());
    app.registerWindow("FManual", factory<TFManual>());
    app.registerWindow("Fturnos", factory<TFturnos>());
    // The card's weekday column is the calendar's: a holiday changed shows
    // at once, as a layout made now would show it.
    app.addStep(kMomentoFeriadosMudaram, [](App& a) {
        if (!a.created("F_CartM")) return;
        TF_CartM& cartao = a.get<TF_CartM>("F_CartM");
        const core::HolidaySettings feriados = Form8(a).ajustes();
        auto semana = [&] {
            std::vector<std::string> dias;
            for (int r = 1; r < cartao.SCPonto.rowCount(); ++r) dias.push_back(cartao.SCPonto.cell(1, r));
            return dias;
        };
        const std::vector<std::string> antes = semana();
        for (core::Grid* g : {static_cast<core::Grid*>(&cartao.SCPonto), static_cast<core::Grid*>(&cartao.S2T)})
            calc::reescreveDiasDaSemana(*g, feriados);
        // A day that became a holiday, or stopped being one, takes the
        // scheduled hours of its new kind of day, as entering the card does.
        if (semana() != antes) cartao.jornadax();
    });
}

}  // namespace calvora
