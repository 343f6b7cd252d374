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

void transfereHorasNoturnas(const App& app, core::Grid& Shemn)
{
    const TF_HEs& he = F_HEs(app);
    if (he.Rdvucp.checked()) {
        TF_CartM& cartao = F_CartM(app);
        const core::Grid& Sprint = Ftemp(app).Sprint;
        std::vector<calc::MesNoturno> meses;
        if (cartao.RESI.checked()) {
            // The break of the day is not taken off.
            meses = calc::noturnasDoCartao(Sprint, 1, [&](const std::string& i, const std::string& f,
                                                          const std::string& d) {
                return cartao.HoraNoturnax(i, f, "00:00", d);
            });
        } else if (cartao.REIFS.checked() || cartao.RA3.checked()) {
            meses = calc::noturnasDoCartao(Sprint, cartao.RA3.checked() ? 3 : 2,
                                           [&](const std::string& i, const std::string& f, const std::string& d) {
                                               return cartao.HoraNoturnax2(i, f, d);
                                           });
        }
        calc::lancaHorasNoturnas(Shemn, meses);
    }
    if (he.Rcart44.checked()) {
        const TFHEsemanal& semanal = FHEsemanal(app);
        const calc::ResultadoSemanal r = calc::noturnasDaSemana(
            FHEsemanal(app).ST1, [&](const std::string& t1, const std::string& t2, const std::string& t3,
                                     const std::string& t4, const std::string& d) {
                return semanal.AdicionaHoraxADicNot(t1, t2, t3, t4, d);
            });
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
