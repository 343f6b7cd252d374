/*
 * Builds, from the case window's period start, dismissal date and day grid, a function that gives
 * each month's indemnified share of the intrajornada; intrajornadaIndenizada simply returns the
 * one parteDoMesAposAReforma builds.
 */
#include "shell/caseintervals.h"

#include <memory>

#include "calc/intrajornada.h"
#include "core/dsrreflex.h"
#include "shell/app.h"
#include "shell/caseform.h"

namespace calvora {

std::function<long double(const std::string& mes)> intrajornadaIndenizada(const App& app)
{
    return parteDoMesAposAReforma(app);
}

std::function<long double(const std::string& mes)> parteDoMesAposAReforma(const App& app)
{
    const TFormEV& ev = FormEV(app);
    // The start and end dates are copied into the returned function, so they stay fixed at the
    // values they had when it was built.
    const core::Date inicio = ev.inicioDoPeriodo();
    const core::Date fim = ev.demissao();
    // Held by shared_ptr so that every copy of the returned function keeps the day counter alive
    // after this call returns.
    auto dias = std::make_shared<core::DiasDoCaso>(ev.Sdsr);
    const calc::DiasUteis uteis = [dias](const std::string& ini, const std::string& ate, int& dsr) {
        return dias->uteis(ini, ate, dsr);
    };
    return [inicio, fim, uteis](const std::string& mes) {
        return calc::parteIndenizadaDaIntrajornada(mes, inicio, fim, uteis);
    };
}

}  // namespace calvora
