// "Transferir do Cartão de Ponto" of the night premium, driven as a user
// drives it: overtime and the night premium claimed, the overtime window's
// card filled (the daily card pasted over the clipboard, the weekly card
// typed), the chain walked on to the night premium window and the button
// pressed on its hours page. The figures are worked out by hand below.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "intervals/nightpremium.h"
#include "overtime/weekly.h"
#include "timecards/card_walk.h"

using namespace calvora;
using V = std::vector<std::string>;

class NightFromTheCard : public CardWalk {
protected:
    // July and August 2024, overtime (10) and the night premium (25)
    // claimed: the chain opens the overtime window first.
    void casoNoturno()
    {
        start();
        caso::abre(*app, {"01/07/2024", "31/08/2024", false, "30", "Último Salário", "01/01/2020"});
        caso::salarios(*app, [](int) { return "2.200,00"; });
        caso::termina(*app, {10, 25});
        ASSERT_TRUE(horasExtras().visible());
    }
    TFADnoturno& noturno() { return FADnoturno(*app); }
    // The window shown forwards until it hands over to the night premium.
    void adianteAteONoturno(forms::Form& janela)
    {
        for (int i = 0; i < 25 && janela.visible(); ++i) click(*janela.findComponent("BProximo"));
        ASSERT_FALSE(janela.visible()) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
        ASSERT_TRUE(noturno().visible());
    }
    // The night premium window on its hours page, "Transferir" pressed.
    V transfere()
    {
        TFADnoturno& w = noturno();
        for (int i = 0; i < 6 && w.PageControl1.activePageIndex() != 4; ++i) click(*w.BProximo);
        EXPECT_EQ(w.PageControl1.activePageIndex(), 4);
        EXPECT_EQ(w.Shemn.cell(0, 1), "07/2024");
        EXPECT_EQ(w.Shemn.cell(0, 2), "08/2024");
        click(w.Bcartao);
        return {w.Shemn.cell(1, 1), w.Shemn.cell(1, 2)};
    }
};

// Each night's time is made centesimal to the hundredth before the month is
// summed, and the sum goes back to minutes rounding down:
// July: four nights 22:00-05:00 (the 31st too) are 4 x 7,00 = 28,00; three
//   evenings 22:00-23:20 (1:20) are 3 x 1,33 = 3,99. 31,99 hours are
//   31 h and 99 x 60 / 100 = 59 min: 031:59 (the exact time is 32:00). The
//   RESI break of 01:00 typed on the long nights is not taken off.
// August: 20:00-23:30 has 01:30 of night, 23:00-05:00 has 06:00: 7,50 hours,
//   007:30.
// Clock hours, as the overtime's night hours are left unreduced here.
TEST_F(NightFromTheCard, TheDailyCardsNightsGoToTheirMonths)
{
    ASSERT_NO_FATAL_FAILURE(casoNoturno());
    horasExtras().Hered.setChecked(false);
    paraOCartao();
    TF_CartM& c = cartao();
    ateOCartao(c.RESI);
    ASSERT_EQ(pagina(), 6);

    const std::map<std::string, V> noites{
        {"01/07/2024", {"22:00", "05:00", "01:00"}}, {"02/07/2024", {"22:00", "05:00", "01:00"}},
        {"03/07/2024", {"22:00", "05:00", "01:00"}}, {"31/07/2024", {"22:00", "05:00", "01:00"}},
        {"04/07/2024", {"22:00", "23:20", "00:00"}}, {"05/07/2024", {"22:00", "23:20", "00:00"}},
        {"06/07/2024", {"22:00", "23:20", "00:00"}}, {"05/08/2024", {"20:00", "23:30", "00:00"}},
        {"06/08/2024", {"23:00", "05:00", "00:00"}}};
    // The whole card as a spreadsheet would give it back, every day listed.
    std::string texto = "Data\tDia da Sem.\tEntrada\tSaída\tIntervalo\t\r\n";
    for (int r = 1; r < c.S2T.rowCount(); ++r) {
        const auto n = noites.find(c.S2T.cell(0, r));
        const V m = n == noites.end() ? V{"00:00", "00:00", "00:00"} : n->second;
        texto += c.S2T.cell(0, r) + "\t" + c.S2T.cell(1, r) + "\t" + m[0] + "\t" + m[1] + "\t" + m[2] + "\t\r\n";
    }
    clipboard.content = texto;
    click(c.Bcolar);
    ASSERT_EQ(dialogs.texts().back(), "A transferência obteve sucesso.");
    EXPECT_EQ(marcas("31/07/2024"), (V{"31/07/2024", "Qua", "22:00", "05:00", "01:00"}));
    dialogs.shown.clear();

    ASSERT_NO_FATAL_FAILURE(adianteAteONoturno(c));
    ASSERT_GT(temp().Sprint.rowCount(), 1);
    EXPECT_EQ(transfere(), (V{"031:59", "007:30"}));
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
}

// The same sums from the weekly card, whose night runs 22:00 to 05:00 and is
// prolonged for a night worked through (the window's defaults), its night
// hours left unreduced here:
// July: 01, 02, 03 and 31/07 22:00-05:00 are 4 x 7,00; three evenings
//   22:00-23:20 are 3 x 1,33: 031:59 again.
// August: 20:00-23:30 has 1,50; 23:00-06:00 covers most of the night and
//   is prolonged to its end, 7,00: 8,50 hours, 008:30.
TEST_F(NightFromTheCard, TheWeeklyCardsNightsGoToTheirMonths)
{
    ASSERT_NO_FATAL_FAILURE(casoNoturno());
    TFHEsemanal& s = FHEsemanal(*app);
    app->run([&] {
        horasExtras().Rcart44.click();
        horasExtras().BProximo->click();
    });
    ASSERT_TRUE(s.visible());
    for (int i = 0; i < 12 && s.visible() && s.PageControl1.activePageIndex() == 0; ++i) click(*s.BProximo);
    ASSERT_EQ(s.PageControl1.activePageIndex(), 1) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
    EXPECT_EQ((V{s.Ehcom.text(), s.Ehfim.text(), s.Eprorrogar.text()}), (V{"22:00", "05:00", "05:00"}));
    s.CHReduzida.setChecked(false);

    const std::map<std::string, V> noites{
        {"01/07/2024", {"22:00", "05:00"}}, {"02/07/2024", {"22:00", "05:00"}}, {"03/07/2024", {"22:00", "05:00"}},
        {"31/07/2024", {"22:00", "05:00"}}, {"04/07/2024", {"22:00", "23:20"}}, {"05/07/2024", {"22:00", "23:20"}},
        {"06/07/2024", {"22:00", "23:20"}}, {"05/08/2024", {"20:00", "23:30"}}, {"06/08/2024", {"23:00", "06:00"}}};
    int achados = 0;
    app->run([&] {
        for (int r = 1; r < s.ST1.rowCount(); ++r) {
            const auto n = noites.find(s.ST1.cell(0, r));
            if (n == noites.end()) continue;
            ++achados;
            s.ST1.userEdit(2, r, n->second[0]);
            s.ST1.userEdit(3, r, n->second[1]);
        }
    });
    ASSERT_EQ(achados, 9);

    ASSERT_NO_FATAL_FAILURE(adianteAteONoturno(s));
    EXPECT_EQ(transfere(), (V{"031:59", "008:30"}));
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
}

// A weekly-card day or mark that cannot be read stops the transfer before
// any month is written (the months before the day were once written, and
// "2560" read as 24:59).
TEST_F(NightFromTheCard, AWeeklyCardThatCannotBeReadWritesNoMonth)
{
    ASSERT_NO_FATAL_FAILURE(casoNoturno());
    TFHEsemanal& s = FHEsemanal(*app);
    app->run([&] {
        horasExtras().Rcart44.click();
        horasExtras().BProximo->click();
    });
    for (int i = 0; i < 12 && s.visible() && s.PageControl1.activePageIndex() == 0; ++i) click(*s.BProximo);
    ASSERT_EQ(s.PageControl1.activePageIndex(), 1) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
    s.CHReduzida.setChecked(false);  // clock hours
    int agosto = 0;
    app->run([&] {
        for (int r = 1; r < s.ST1.rowCount(); ++r) {
            if (s.ST1.cell(0, r) == "01/07/2024") {
                s.ST1.userEdit(2, r, "22:00");
                s.ST1.userEdit(3, r, "05:00");
            }
            if (s.ST1.cell(0, r) == "05/08/2024") agosto = r;
        }
    });
    ASSERT_GT(agosto, 0);
    ASSERT_NO_FATAL_FAILURE(adianteAteONoturno(s));
    EXPECT_EQ(transfere(), (V{"007:00", "000:00"}));

    const struct {
        int col;
        const char* texto;
        std::string mensagem;
    } casos[] = {
        {0, "5/08/2024",
         "'5/08/2024' não é uma data válida (Data da linha " + std::to_string(agosto) + " de Horas Extras Semanais 44hs)"},
        {2, "2560", "'2560' não é um horário válido: vai de 00:00 a 24:00 (Entrada de 05/08/2024)"},
        {2, "", "digite o horário (Entrada de 05/08/2024)."},
    };
    TFADnoturno& w = noturno();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const std::string antes = s.ST1.cell(c.col, agosto);
        s.ST1.setCell(c.col, agosto, c.texto);
        w.Shemn.setCell(1, 1, "001:00");
        dialogs.shown.clear();
        click(w.Bcartao);
        EXPECT_EQ(dialogs.texts(), V{c.mensagem});
        EXPECT_EQ((V{w.Shemn.cell(1, 1), w.Shemn.cell(1, 2)}), (V{"001:00", "000:00"}));
        s.ST1.setCell(c.col, agosto, antes);
    }
}

// The night premium is owed on night hours of 52'30" (CLT art. 73 § 1):
// four nights 22:00-05:00 in July are 28 clock hours and 32,00 night
// hours, where 028:00 went over. A night worked through is prolonged
// (Súmula 60 II TST): 22:00-07:00 in August is 9 clock hours, 10,29 night
// hours, 010:17 (7 clock hours went over). From either card; clock hours
// where the window reduces the hours it is given itself.
TEST_F(NightFromTheCard, NightHoursGoReducedAndProlonged)
{
    const std::map<std::string, V> noites{{"01/07/2024", {"22:00", "05:00"}}, {"02/07/2024", {"22:00", "05:00"}},
                                          {"03/07/2024", {"22:00", "05:00"}}, {"31/07/2024", {"22:00", "05:00"}},
                                          {"06/08/2024", {"22:00", "07:00"}}};
    for (const bool semanal : {false, true}) {
        SCOPED_TRACE(semanal ? "semanal" : "diário");
        ASSERT_NO_FATAL_FAILURE(casoNoturno());
        forms::Form* janela = nullptr;
        if (semanal) {
            TFHEsemanal& s = FHEsemanal(*app);
            app->run([&] {
                horasExtras().Rcart44.click();
                horasExtras().BProximo->click();
            });
            for (int i = 0; i < 12 && s.visible() && s.PageControl1.activePageIndex() == 0; ++i) click(*s.BProximo);
            ASSERT_EQ(s.PageControl1.activePageIndex(), 1);
            app->run([&] {
                for (int r = 1; r < s.ST1.rowCount(); ++r)
                    if (const auto n = noites.find(s.ST1.cell(0, r)); n != noites.end()) {
                        s.ST1.userEdit(2, r, n->second[0]);
                        s.ST1.userEdit(3, r, n->second[1]);
                    }
            });
            janela = &s;
        } else {
            paraOCartao();
            ateOCartao(cartao().RESI);
            ASSERT_EQ(pagina(), 6);
            for (const auto& [dia, m] : noites) marca(dia, {m[0], m[1], "00:00"});
            janela = &cartao();
        }
        ASSERT_NO_FATAL_FAILURE(adianteAteONoturno(*janela));
        EXPECT_EQ(transfere(), (V{"032:00", "010:17"}));
        noturno().Rsim.setChecked(true);
        click(noturno().Bcartao);
        EXPECT_EQ((V{noturno().Shemn.cell(1, 1), noturno().Shemn.cell(1, 2)}), (V{"028:00", "009:00"}));
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    }
}
