#include "intervals/nightpremium_card.h"

#include <string>

#include "calc/night_premium_hours.h"
#include "core/errors.h"
#include "overtime/overtime.h"
#include "overtime/weekly.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/scratch.h"
#include "timecards/cartm.h"

namespace calvora {

void transfereHorasNoturnas(const App& app, core::Grid& Shemn, bool reduzir)
{
    const TF_HEs& he = F_HEs(app);
    if (he.Rdvucp.checked()) {
        const TF_CartM& cartao = F_CartM(app);
        const core::Grid& Sprint = Ftemp(app).Sprint;
        // The break of a day of one pair is not taken off: it has no place.
        const int pares = cartao.RA3.checked() ? 3 : cartao.REIFS.checked() ? 2 : 1;
        const std::vector<calc::MesNoturno> meses = calc::noturnasDosDiasDoCartao(
            Sprint, pares,
            [&](const std::vector<std::string>& marcas, const std::string& d) {
                return cartao.HoraNoturnaDoDia(marcas, d);
            },
            reduzir && he.Hered.checked());
        calc::lancaHorasNoturnas(Shemn, meses);
    }
    if (he.Rcart44.checked()) {
        const TFHEsemanal& semanal = FHEsemanal(app);
        const calc::ResultadoSemanal r = calc::noturnasDaSemana(
            FHEsemanal(app).ST1, [&](const std::string& t1, const std::string& t2, const std::string& t3,
                                     const std::string& t4, const std::string& d) {
                return semanal.AdicionaHoraxADicNot(t1, t2, t3, t4, d);
            },
            reduzir && semanal.CHReduzida.checked());
        if (!r.erro.empty()) {
            // No month is written when a day cannot be read: the user
            // mends the card and transfers the whole of it again.
            const core::FieldScope onde("Data da linha " + std::to_string(r.linha) + " de " + semanal.caption());
            plat::ShowMessage(core::invalidDateMessage(r.erro));
            return;
        }
        calc::lancaHorasNoturnas(Shemn, r.meses);
    }
}

}  // namespace calvora
