// The notice's reflection of every claim of hours follows the notice. Hours
// worked habitually integrate the notice paid in lieu (CLT art. 487 § 5) by
// its days (Lei 12.506/2011): a notice of 36 days takes the mean x 36 / 30.
// A notice worked is paid by the hours of its own month, which the claim
// already owes: no notice row. Every window of hours typed month by month,
// 10:00 in 03/2022 at 2.200,00 / 220 = 10,00 an hour: the overtime (the
// hour and its 50 %, 15,00 hours), the interjornada (likewise), time in
// itinere after the reform (the premium alone, 5,00), on-call duty (a third
// of the hour, 3,33) and the night premium (its 20 % on 10,00 hours). The
// notice took the mean of 30 days whatever the notice was.
#include <string>
#include <vector>

#include "intervals/intervalwindows.h"
#include "intervals/nightpremium.h"
#include "overtime/overtime.h"
#include "premiums/case_walk.h"
#include "shell/appfixture.h"

using namespace calvora;

namespace {

struct Janela {
    const char* nome;
    int item;         // in the case's claimed items
    const char* horas;  // its hours grid (column 1)
    int paginaHoras;
    const char* reflexos;
    int paginaReflexos;
    const char* aviso36;  // the notice row of 36 days: Média Horas, S. Hora, Valor
};

class AvisoDasHoras : public AppFixture {
protected:
    // The window's reflection sheet's notice row, the notice as given;
    // empty when the sheet has none.
    std::vector<std::string> aviso(const Janela& j, bool indenizado, const std::string& dias)
    {
        start();
        caso::abre(*app, {"01/03/2022", "31/03/2022", indenizado, dias, "Último Salário", "01/01/2020"});
        caso::salarios(*app, [](int) { return "2.200,00"; });
        caso::termina(*app, {j.item});
        forms::Form& w = app->window(j.nome);
        EXPECT_TRUE(w.visible());
        auto& paginas = dynamic_cast<forms::PageControl&>(*w.findComponent("PageControl1"));
        auto ate = [&](int p) {
            for (int i = 0; i < 12 && paginas.activePageIndex() != p; ++i) click(*w.findComponent("BProximo"));
            EXPECT_EQ(paginas.activePageIndex(), p) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
        };
        ate(j.paginaHoras);
        dynamic_cast<forms::StringGrid&>(*w.findComponent(j.horas)).setCell(1, 1, "010:00");
        ate(j.paginaReflexos);
        const auto& r = dynamic_cast<forms::StringGrid&>(*w.findComponent(j.reflexos));
        for (int i = 1; i < r.rowCount(); ++i)
            if (r.cell(1, i) == "Aviso Prévio") return {r.cell(2, i), r.cell(3, i), r.cell(4, i)};
        return {};
    }
};

}  // namespace

TEST_F(AvisoDasHoras, TheNoticeReflectionFollowsTheNotice)
{
    const Janela janelas[] = {
        {"F_HEs", 10, "Shemd", 4, "SHreflxs", 9, "18,00 10,00 180,00"},
        {"F_IIE", 28, "Shemd", 4, "SHreflxs", 9, "18,00 10,00 180,00"},
        {"F_III", 27, "Shemd", 4, "SHreflxs", 9, "6,00 10,00 60,00"},
        {"F_ISA", 29, "Shemd", 4, "SHreflxs", 9, "4,00 10,00 40,00"},
        {"FADnoturno", 25, "Shemn", 4, "SHreflxsn", 7, "12,00 2,00 24,00"},
    };
    auto texto = [](const std::vector<std::string>& v) {
        return v.empty() ? std::string() : v[0] + " " + v[1] + " " + v[2];
    };
    for (const Janela& j : janelas) {
        SCOPED_TRACE(j.nome);
        EXPECT_EQ(texto(aviso(j, true, "36")), j.aviso36);
        EXPECT_EQ(texto(aviso(j, false, "30")), "");
    }
}
