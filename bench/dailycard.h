#pragma once
// A ten-year case (01/01/2014 to 31/12/2023) with a daily time card: two
// pairs of marks on weekdays, a Saturday night, a Sunday morning a month,
// pasted from a spreadsheet into the time-card window. Shared by the
// benchmarks that need a long card.
#include <string>
#include <vector>

#include "core/date.h"
#include "core/numtext.h"
#include "platform/clipboard.h"
#include "premiums/case_walk.h"
#include "shell/app.h"
#include "timecards/cartm.h"

namespace cartaodiario {

// The spreadsheet's text of the card: one line per day.
inline std::string planilha(const core::Grid& S2T)
{
    std::string texto = "Data\tDia\tE1\tS1\tE2\tS2\r\n";
    for (int r = 1; r < S2T.rowCount(); ++r) {
        const std::string& dia = S2T.cell(1, r);
        const core::Date d = core::StrToDate(S2T.cell(0, r));
        const char* m = "00:00\t00:00\t00:00\t00:00";
        if (dia != "Sáb" && dia != "Dom" && dia != "Feriado") m = "08:00\t12:00\t13:00\t18:30";
        if (dia == "Sáb") m = "22:00\t02:00\t00:00\t00:00";
        if (dia == "Dom" && d.day() <= 7) m = "08:00\t12:00\t00:00\t00:00";
        texto += S2T.cell(0, r) + "\t" + dia + "\t" + m + "\r\n";
    }
    return texto;
}

// The case with the claimed items `rubricas` walked to the card page, the
// card pasted and walked to its options page. Returns the pasted text.
inline std::string montar(calvora::App& app, plat::HeadlessClipboard& clipboard, const std::vector<int>& rubricas)
{
    using namespace calvora;
    caso::abre(app, {"01/01/2014", "31/12/2023", false, "30", "Último Salário", "01/01/2000"});
    caso::salarios(app, [](int k) { return core::ft("r", 1525 + 25.0L * k); });
    caso::termina(app, rubricas);
    TF_CartM& c = caso::ateAsMarcas(app);
    std::string texto = planilha(c.S2T);
    clipboard.content = texto;
    app.run([&] {
        c.BcolarClick();
        for (int p = 6; p < 9; ++p) c.BProximo->click();
    });
    return texto;
}

}  // namespace cartaodiario
