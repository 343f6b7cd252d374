#include "timecards/subsystem.h"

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
    app.addStep(kMomentoDiasSeguemFeriados, [](App& a) {
        if (!a.created("F_CartM")) return;
        TF_CartM& cartao = a.get<TF_CartM>("F_CartM");
        TForm8& feriados = Form8(a);
        const bool mudou = !feriados.segueOCalendario(cartao.SCPonto).empty();
        feriados.segueOCalendario(cartao.S2T);
        // A day that became a holiday, or stopped being one, takes the
        // scheduled hours of its new kind of day, as entering the card does.
        if (mudou) cartao.jornadax();
    });
}

}  // namespace calvora
