// Unpaid overtime owes the hour and its premium (CF art. 7 XVI; CLT art. 59
// § 1) in every way the overtime is entered: 10 hours at 50 % in 03/2024,
// at 2.200,00 / 220 = 10,00 an hour, owe 150,00, where the overtime window
// opened with "Calcular apenas o adicional das Horas Extras" ticked and
// they owed 50,00. Only the premium, for hours already paid simply
// (Súmulas 85 III-IV and 340 TST), stays the choice; the weekly card's
// excess over the week, 150 % with only the premium, is 50 % now.
#include <functional>
#include <string>
#include <vector>

#include "overtime/overtime.h"
#include "overtime/totdir.h"
#include "overtime/weekly.h"
#include "premiums/case_walk.h"
#include "shell/appfixture.h"
#include "timecards/cartm.h"

using namespace calvora;

namespace {

struct Modo {
    const char* nome;
    const char* escolha;  // the mode's radio button on the overtime window
    const char* janela;   // the window whose pages lead to the computation
    const char* dono;     // the window holding the result sheet
    const char* folha;
    // What the user does on the window's page p (its options, its hours).
    std::function<void(App&, int p)> digita;
};

int linhaDe(const core::Grid& g, const std::string& chave)
{
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.cell(0, r) == chave) return r;
    return -1;
}

// Monday 04/03 to Friday 08/03/2024 worked 08:00-12:00 and 13:00-19:00: two
// hours a day past the day's eight.
const char* const kSemana[] = {"04/03/2024", "05/03/2024", "06/03/2024", "07/03/2024", "08/03/2024"};

bool daSemana(const std::string& dia)
{
    for (const char* d : kSemana)
        if (dia == d) return true;
    return false;
}

// The weekly card: the week of ten-hour days, the other working days of
// eight, with a rest on Saturdays, Sundays and holidays.
void cartaoSemanal(TFHEsemanal& s)
{
    for (int r = 1; r < s.ST1.rowCount(); ++r) {
        const std::string& dia = s.ST1.cell(1, r);
        if (dia == "Sáb" || dia == "Dom" || dia == "Feriado") continue;
        const std::vector<std::string> m{"08:00", "12:00", "13:00", daSemana(s.ST1.cell(0, r)) ? "19:00" : "17:00"};
        for (int k = 0; k < 4; ++k) s.ST1.userEdit(2 + k, r, m[k]);
    }
}

void opcoesSemanais(TFHEsemanal& s, bool banco)
{
    (banco ? s.Cbanco : s.R8).setChecked(true);
    for (forms::Edit* e : {&s.Esab, &s.Edom, &s.Efer}) e->setText("00:00");
    if (banco) {
        s.Stbanco.setRowCount(2);
        s.Stbanco.setCell(0, 1, "01/03/2024");
        s.Stbanco.setCell(1, 1, "31/03/2024");
    }
}

const std::vector<Modo>& modos()
{
    static const std::vector<Modo> m = {
        {"mensal", "Rdvm", "F_HEs", "Ftemp", "SrechnHEM",
         [](App& app, int p) {
             if (p == 4) F_HEs(app).Shemd.setCell(1, 1, "010:00");
         }},
        {"cartão de ponto", "Rdvucp", "F_CartM", "Ftemp", "Srechn",
         [](App& app, int p) {
             TF_CartM& c = F_CartM(app);
             if (p == 2) c.REIFS.setChecked(true);
             if (p != 6) return;
             for (const char* d : kSemana) {
                 const int r = linhaDe(c.S2T, d);
                 const std::vector<std::string> m{"08:00", "12:00", "13:00", "19:00"};
                 for (int k = 0; k < 4; ++k) c.S2T.userEdit(2 + k, r, m[k]);
             }
         }},
        {"totais diários", "Rdqtd", "FTotDir", "FTotDir", "Srechn",
         [](App& app, int p) {
             TFTotDir& t = FTotDir(app);
             if (p == 3) t.Shemd.setCell(2, linhaDe(t.Shemd, "04/03/2024"), "10:00");
         }},
        {"semanal", "Rcart44", "FHEsemanal", "FHEsemanal", "Srechn",
         [](App& app, int p) {
             TFHEsemanal& s = FHEsemanal(app);
             if (p == 0 && s.PageControl2.activePageIndex() == 0) opcoesSemanais(s, false);
             if (p == 1) cartaoSemanal(s);
         }},
        {"banco de horas", "Rcart44", "FHEsemanal", "FHEsemanal", "Srechn",
         [](App& app, int p) {
             TFHEsemanal& s = FHEsemanal(app);
             if (p == 0 && s.PageControl2.activePageIndex() == 0) opcoesSemanais(s, true);
             if (p == 1) cartaoSemanal(s);
         }},
    };
    return m;
}

class HoraEAdicional : public AppFixture {
protected:
    std::string ultima() { return dialogs.texts().empty() ? "" : dialogs.texts().back(); }
    // The overtime of 03/2024 entered in mode m and computed: its value.
    std::string valor(const Modo& m, bool soAdicional)
    {
        start();
        caso::abre(*app, {"01/03/2024", "31/03/2024", false, "30", "Último Salário", "01/01/2020"});
        caso::salarios(*app, [](int) { return "2.200,00"; });
        caso::termina(*app, {10});
        TF_HEs& he = F_HEs(*app);
        EXPECT_FALSE(he.Ccaa.checked());
        he.Ccaa.setChecked(soAdicional);
        forms::Form& w = app->window(m.janela);
        auto& paginas = dynamic_cast<forms::PageControl&>(*w.findComponent("PageControl1"));
        app->run([&] {
            dynamic_cast<forms::RadioButton&>(*he.findComponent(m.escolha)).setChecked(true);
            if (&w != &he) he.BProximo->click();
        });
        dialogs.shown.clear();
        for (int i = 0; i < 40 && w.visible() && dialogs.shown.empty(); ++i) {
            app->run([&] { m.digita(*app, paginas.activePageIndex()); });
            click(*w.findComponent("BProximo"));
        }
        EXPECT_TRUE(dialogs.shown.empty()) << ultima();
        const core::Grid& folha = dynamic_cast<forms::StringGrid&>(*app->window(m.dono).findComponent(m.folha));
        const int r = linhaDe(folha, "03/2024");
        return r < 0 ? "" : folha.cell(5, r);
    }
};

}  // namespace

TEST_F(HoraEAdicional, EveryModeOwesTheHourAndItsPremium)
{
    for (const Modo& m : modos()) {
        SCOPED_TRACE(m.nome);
        EXPECT_EQ(valor(m, false), "150,00");
        EXPECT_EQ(valor(m, true), "50,00");
    }
}
