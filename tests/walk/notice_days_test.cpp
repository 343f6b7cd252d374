// A notice paid in lieu is the pay of its days (Lei 12.506/2011): every
// claim that reflects on it reflects its monthly value x the notice days /
// 30, the user-defined items, the salary losses and the undue deductions as
// the premiums, the equalisation, the commissions and the hour claims do.
// The calculation with everything is finalised with a notice of 36 days and
// again with the same notice typed as 30: every "Aviso Prévio" row of every
// grid of every window (the termination items' notice, each claim's
// reflection sheet or entry grid) is the 30-day one x 36 / 30, to the cent.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "core/numtext.h"
#include "forms/controls.h"
#include "walk.h"

using namespace walk;

namespace {

// Every "Aviso Prévio" row of every grid of every window, as
// "window.grid" -> its value (the column "Valor", or "Salário" where the
// grid prices the notice itself).
std::map<std::string, std::string> avisos(calvora::App& app)
{
    std::map<std::string, std::string> out;
    for (forms::Form* w : app.windows())
        for (forms::Component* c : w->components()) {
            const auto* g = dynamic_cast<const forms::StringGrid*>(c);
            if (!g || g->rowCount() < 2) continue;
            int descricao = -1, valor = -1;
            for (int k = 0; k < g->colCount(); ++k) {
                if (g->cell(k, 0) == "Descrição" && descricao < 0) descricao = k;
                if ((g->cell(k, 0) == "Valor" || g->cell(k, 0) == "Salário") && valor < 0) valor = k;
            }
            if (descricao < 0 || valor < 0) continue;
            for (int r = 1; r < g->rowCount(); ++r)
                if (g->cell(descricao, r) == "Aviso Prévio") out[w->name() + "." + g->name()] = g->cell(valor, r);
        }
    return out;
}

std::map<std::string, std::string> finalizadaCom(const char* dias)
{
    Programa p;
    p.inicia();
    const std::vector<std::string> problemas = completa(p, true, [&p, dias] {
        forms::Form& ev = p.app().window("FormEV");
        // The dates page: the notice's days typed over the law's.
        if (!ev.visible() || posicaoDe(ev).paginas.front() != 1) return;
        auto& e = dynamic_cast<forms::Edit&>(*ev.findComponent("EdiasAP"));
        p.executa([&] { e.setText(dias); });
    });
    EXPECT_TRUE(problemas.empty()) << ::testing::PrintToString(problemas);
    const std::vector<std::string> fim = finaliza(p);
    EXPECT_TRUE(fim.empty()) << ::testing::PrintToString(fim);
    return avisos(p.app());
}

}  // namespace

TEST(AvisoIndenizado, EveryClaimReflectsOnTheNoticeByItsDays)
{
    const std::map<std::string, std::string> de36 = finalizadaCom("36"), de30 = finalizadaCom("30");
    ASSERT_EQ(de36.size(), de30.size());
    for (const auto& [grade, valor] : de30) {
        SCOPED_TRACE(grade);
        ASSERT_TRUE(de36.count(grade));
        ASSERT_NE(core::RP(valor), 0);
        // Each priced from its unrounded monthly value: a cent apart; the
        // hour claims' mean of the last months moves by a few cents more
        // with the days the notice projects the contract by. A notice
        // priced for 30 days whatever its days is a sixth off.
        const long double esperado = core::RP(valor) * 36 / 30;
        EXPECT_NEAR(static_cast<double>(core::RP(de36.at(grade))), static_cast<double>(esperado),
                    std::max(0.011, std::abs(static_cast<double>(esperado)) * 0.005))
            << valor << " -> " << de36.at(grade);
    }
    // The termination items' notice, the user-defined items, the salary
    // losses and the undue deductions among them.
    for (const char* g : {"Form_VResc.ST1", "Form_VResc.SNV0", "Form_VResc.STperdas", "Form_VResc.STdescind"})
        EXPECT_TRUE(de30.count(g)) << g << " " << ::testing::PrintToString(de30);
}
