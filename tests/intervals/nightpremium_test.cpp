// The night premium window driven as a user does: the pages it walks, the
// month grids and what the user typed kept, the checks that stop a page,
// the computation of a half year worked at night, the paid values of the
// reflection sheet, the calculation file; and the two fillers of the
// interval hours grids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numtext.h"
#include "intervals/interval_fillers.h"
#include "intervals/intervalwindows.h"
#include "intervals/nightpremium.h"
#include "overtime/overtime.h"
#include "premiums/contract_fixture.h"
#include "premiums/premiumwindows.h"
#include "shell/mainwindow.h"
#include "shell/salaryoptions.h"
#include "shell/scratch.h"
#include "timecards/cartm.h"

using namespace calvora;

namespace {

std::vector<std::string> coluna(const core::Grid& g, int col)
{
    std::vector<std::string> out;
    for (int r = 1; r < g.rowCount(); ++r) out.push_back(g.cell(col, r));
    return out;
}

}  // namespace

class NightPremium : public Contrato {
protected:
    // July to December 2024 at 1.800,00, the night premium claimed: the
    // chain opens it.
    void SetUp() override
    {
        Contrato::SetUp();
        novo({"01/07/2024", "31/12/2024"});
        salarios([](int) { return "1.800,00"; });
        termina({25});
        ASSERT_TRUE(w().visible());
    }
    TFADnoturno& w() { return FADnoturno(*app); }
    int pagina() { return w().PageControl1.activePageIndex(); }
    void ate(int alvo)
    {
        for (int i = 0; i < 10 && pagina() != alvo; ++i) proximo(w());
        ASSERT_EQ(pagina(), alvo);
    }
    // The interjornada's percentages "50" and "100", its hours grid on July
    // and August 2024, the overtime on a card of entry, exit and break
    // holding the days given ("dd/mm/yyyy", weekday, entry, exit).
    void cartaoDaInterjornada(const std::vector<std::vector<std::string>>& dias)
    {
        TJanelaDeIntervalo& iie = F_IIE(*app);
        iie.Sphe.setRowCount(3);
        iie.Sphe.setCell(0, 1, "50");
        iie.Sphe.setCell(0, 2, "100");
        iie.Shemd.setColCount(3);
        iie.Shemd.setRowCount(3);
        iie.Shemd.setCell(0, 1, "07/2024");
        iie.Shemd.setCell(0, 2, "08/2024");
        TF_CartM& cartao = F_CartM(*app);
        app->run([&] {
            F_HEs(*app).Rdvucp.setChecked(true);
            cartao.RESI.setChecked(true);
        });
        cartao.S2T.setRowCount(static_cast<int>(dias.size()) + 1);
        for (std::size_t r = 0; r < dias.size(); ++r)
            for (std::size_t c = 0; c < dias[r].size(); ++c)
                cartao.S2T.setCell(static_cast<int>(c), static_cast<int>(r) + 1, dias[r][c]);
    }
    void digita(forms::StringGrid& g, int col, int row, const std::string& texto)
    {
        app->run([&] {
            g.setFocus();
            g.userSelect(col, row);
            g.userOpenEditor(col, row);
            g.userEdit(col, row, texto);
        });
    }
};

TEST_F(NightPremium, TheWizardSkipsThePercentagePageBothWays)
{
    std::vector<int> adiante;
    for (int i = 0; i < 7; ++i) {
        proximo(w());
        adiante.push_back(pagina());
    }
    EXPECT_EQ(adiante, (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(coluna(w().Sphe, 0), (std::vector<std::string>{"Horas Noturnas"}));
    EXPECT_EQ(w().Shemn.rowCells(0), (std::vector<std::string>{"Data", "Horas Noturnas"}));
    EXPECT_EQ(coluna(w().Span, 3), std::vector<std::string>(6, "20"));
    EXPECT_EQ(coluna(w().Sdm, 1), std::vector<std::string>(6, "220"));
    std::vector<int> atras;
    for (int i = 0; i < 7; ++i) {
        anterior(w());
        atras.push_back(pagina());
    }
    EXPECT_EQ(atras, (std::vector<int>{7, 6, 5, 4, 3, 2, 0}));
    anterior(w());
    EXPECT_FALSE(w().visible());
    EXPECT_TRUE(ev().visible());
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
}

TEST_F(NightPremium, ADivisorOfZeroOrAPercentageLeftEmptyStopsItsPage)
{
    ate(2);
    digita(w().Sdm, 1, 3, "0");
    proximo(w());
    EXPECT_EQ(pagina(), 2);
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"digite o Divisor Mensal de 09/2024."}));
    digita(w().Sdm, 1, 3, "220");
    proximo(w());
    ASSERT_EQ(pagina(), 3);
    // Opening a cell does not make an empty "Percentual" read 00:00.
    digita(w().Span, 3, 2, "");
    app->run([&] { w().Span.userOpenEditor(1, 2); });
    EXPECT_EQ(w().Span.cell(3, 2), "");
    proximo(w());
    EXPECT_EQ(pagina(), 3);
    EXPECT_EQ(dialogs.texts().back(), "digite o Percentual do adicional noturno de 08/2024.");
}

TEST_F(NightPremium, HoursTypedWithACommaAndMonthsWithoutHours)
{
    ate(4);
    // A cell left for another is made regular at once (8:30 is 008:30).
    digita(w().Shemn, 1, 3, "8:30");
    digita(w().Shemn, 1, 2, "");
    digita(w().Shemn, 1, 1, "12,5");
    EXPECT_EQ(w().Shemn.cell(1, 3), "008:30");
    for (int i = 0; i < 4; ++i) anterior(w());
    ASSERT_EQ(pagina(), 0);
    proximo(w());
    // Hours with a decimal comma stay as typed; a month without a digit
    // stays empty and becomes 000:00, it does not take the hours of the
    // month above.
    EXPECT_EQ(coluna(w().Shemn, 1),
              (std::vector<std::string>{"12,5", "000:00", "008:30", "000:00", "000:00", "000:00"}));
    ate(4);
    digita(w().Shemn, 1, 1, "12:30");
    digita(w().Shemn, 1, 4, "20:");
    proximo(w());
    EXPECT_EQ(w().Shemn.cell(1, 4), "020:00");  // read at its colon when the page is left
}

TEST_F(NightPremium, HalfAYearOfNightsWorkedByHand)
{
    // 22 nights of 22:00-05:00 each month, the reduced night hour, the
    // premium alone.
    app->run([&] {
        w().Rsim.setChecked(true);
        w().CDemoApAdnot.setChecked(true);
    });
    ate(4);
    for (int r = 1; r <= 6; ++r) digita(w().Shemn, 1, r, "154:00");
    ate(7);
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    EXPECT_EQ(w().Stconvrn.rowCells(1), (std::vector<std::string>{"07/2024", "154:00", "176,00"}));
    EXPECT_EQ(w().Srechnt.rowCells(1),
              (std::vector<std::string>{"07/2024", "1.800,00", "220", "20", "1,64", "176,00", "288,64", "0,00",
                                        "288,64", "1,000000000", "288,64", "0,00", "0,00", "0,00"}));
    // July: 27 working days, 4 Sundays.
    EXPECT_EQ(w().SHEnsalDSRn.cell(5, 1), "42,76");
    // The notice is worked: the nights reflect into no notice (CLT art. 487
    // § 5 integrates them into a notice paid in lieu), where the notice took
    // 176,00 hours, 288,64.
    EXPECT_EQ(w().SHreflxsn.cell(1, 1), "13o. Salário (6/12)");
    EXPECT_EQ(w().SHreflxsn.cell(2, 1), "88,00");
    EXPECT_EQ(w().SHreflxsn.cell(4, 1), "144,32");

    // The whole hour: 9,82 an hour, 1.728,32 a month.
    app->run([&] { w().CDemoApAdnot.setChecked(false); });
    proximo(w());
    proximo(w());
    EXPECT_FALSE(w().visible());
    EXPECT_EQ(w().Srechnt.cell(4, 0), "Sal. Hora Noturna");
    EXPECT_EQ(w().Srechnt.cell(4, 1), "9,82");
    EXPECT_EQ(w().Srechnt.cell(6, 1), "1.728,32");
}

// Amounts paid, pasted from a spreadsheet as it writes them (blanks around
// them, no cents, a tab after them), reached the result sheet and the annex
// that prints it exactly as pasted; the sheet writes them as money.
TEST_F(NightPremium, PastedPaidValuesAreWrittenAsMoney)
{
    ate(4);
    for (int r = 1; r <= 6; ++r) digita(w().Shemn, 1, r, "010:00");
    ate(5);
    const std::pair<const char*, const char*> colados[] = {{" 1.234,56 ", "1.234,56"}, {"1.234", "1.234,00"},
                                                           {"50,00\t", "50,00"}};
    int r = 1;
    for (const auto& [colado, dinheiro] : colados) app->run([&] { w().Shenp.userEdit(1, r++, colado); });
    ate(7);
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    ASSERT_EQ(w().Srechnt.cell(7, 0), "Valor Pago");
    r = 1;
    for (const auto& [colado, dinheiro] : colados) {
        EXPECT_EQ(w().Srechnt.cell(7, r), dinheiro) << colado;
        EXPECT_EQ(w().Srechnt.cell(8, r), core::ft("r", core::RP(w().Srechnt.cell(6, r)) - core::RP(dinheiro)));
        ++r;
    }
}

TEST_F(NightPremium, APaidValueTypedOnTheReflectionSheetStaysEvenWhenZero)
{
    ate(4);
    for (int r = 1; r <= 6; ++r) digita(w().Shemn, 1, r, "010:00");
    ate(7);
    digita(w().SHreflxsn, 5, 1, "10,00");
    anterior(w());
    proximo(w());
    EXPECT_EQ(w().SHreflxsn.cell(5, 1), "10,00");
    digita(w().SHreflxsn, 5, 1, "0,00");
    anterior(w());
    proximo(w());
    EXPECT_EQ(w().SHreflxsn.cell(5, 1), "0,00");
    proximo(w());
    proximo(w());  // leaving page 8 computes again before handing over
    EXPECT_FALSE(w().visible());
    EXPECT_EQ(w().SHreflxsn.cell(5, 1), "0,00");
}

TEST_F(NightPremium, SavedReopenedAndWalkedAgain)
{
    ev().Rsalvadurante.setChecked(true);
    auto percorre = [&](bool digitando) {
        for (int i = 0; i < 10 && w().visible(); ++i) {
            if (digitando && pagina() == 4) digita(w().Shemn, 1, 2, "033:20");
            if (digitando && pagina() == 5) digita(w().Shenp, 1, 3, "12,34");
            if (digitando && pagina() == 3) digita(w().Span, 3, 4, "25");
            if (digitando && pagina() == 7) digita(w().SHreflxsn, 5, 1, "1,00");
            proximo(w());
        }
    };
    auto confere = [&] {
        EXPECT_EQ(w().Shemn.cell(1, 2), "033:20");
        EXPECT_EQ(w().Shenp.cell(1, 3), "12,34");
        EXPECT_EQ(w().Span.cell(3, 4), "25");
        EXPECT_EQ(w().SHreflxsn.cell(5, 1), "1,00");
    };
    percorre(true);
    ASSERT_TRUE(app->window("FFim").visible());
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    confere();
    const std::string bytes = salvarCalculo();
    ASSERT_NE(bytes.find("[FADnoturno]"), std::string::npos);

    reabrirCalculo();
    confere();
    EXPECT_EQ(salvarCalculo(), bytes);

    ev().PageControl1.setActivePageIndex(1);
    ev().PageControl2.setActivePageIndex(2);
    for (int i = 0; i < 4; ++i) proximo(ev());
    ASSERT_TRUE(w().visible());
    percorre(false);
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    confere();
}

// ---- The fillers of the interval hours grids.

TEST_F(NightPremium, TheCardFillerSendsTheInterjornadaIntoItsMonths)
{
    cartaoDaInterjornada({{"31/07/2024", "Qua", "14:00", "23:00"},
                          {"01/08/2024", "Qui", "08:00", "17:00"},
                          {"02/08/2024", "Sex", "06:00", "12:00"}});
    TJanelaDeIntervalo& iie = F_IIE(*app);

    TFpreencp& f = Fpreencp(*app);
    app->run([&] { f.limpa2(); });
    click(f.Button2);
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Primeiro clique no botão Calcular"}));
    click(f.Button1);
    EXPECT_EQ(coluna(f.ST1, 5), (std::vector<std::string>{"", "02:00", "00:00"}));
    f.CB1.setText("100");
    click(f.Button2);
    // The card's first day is July's: it adds no interjornada but its month
    // is counted.
    EXPECT_EQ(coluna(iie.Shemd, 2), (std::vector<std::string>{"00:00", "02:00"}));
}

// After the weekly rest of the case's day grid the rest owed is 35 hours
// (Súmula 110 TST): Saturday 03/08/2024 left at 23:00, Sunday at rest,
// Monday begun at 08:00 cut 02:00 of it, where "Calcular" found none.
TEST_F(NightPremium, TheCardFillerCountsTheWeeklyRestInTheRest)
{
    cartaoDaInterjornada({{"03/08/2024", "Sáb", "14:00", "23:00"},
                          {"04/08/2024", "Dom", "00:00", "00:00"},
                          {"05/08/2024", "Seg", "08:00", "17:00"}});
    TFpreencp& f = Fpreencp(*app);
    app->run([&] { f.limpa2(); });
    click(f.Button1);
    EXPECT_EQ(coluna(f.ST1, 5), (std::vector<std::string>{"", "00:00", "02:00"}));
}

// The card filler left open while the card is corrected and the
// percentages change: "Enviar" does not send the interjornada of the card
// it copied, nor into the first column for a percentage gone. It reads the
// card again and refuses; computed again, it sends the corrected card.
TEST_F(NightPremium, TheCardFillerLeftOpenReadsTheCardAgain)
{
    cartaoDaInterjornada({{"31/07/2024", "Qua", "14:00", "23:00"}, {"01/08/2024", "Qui", "08:00", "17:00"}});
    TJanelaDeIntervalo& iie = F_IIE(*app);
    TF_CartM& cartao = F_CartM(*app);
    click(*iie.Button19);
    TFpreencp& f = Fpreencp(*app);
    ASSERT_TRUE(f.visible());
    click(f.Button1);
    ASSERT_EQ(f.ST1.cell(5, 2), "02:00");
    const std::string mudou = "O cartão de ponto ou os percentuais da Interjornada mudaram depois que esta janela foi "
                              "aberta, e ela foi atualizada: confira e clique de novo em \"Enviar\".";

    // The first of August begins at 10:00: no interjornada.
    app->run([&] { cartao.S2T.userEdit(2, 2, "10:00"); });
    app->run([&] { f.Button2.click(); });
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{mudou});
    EXPECT_EQ(coluna(iie.Shemd, 1), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(f.ST1.colCount(), 4);
    EXPECT_EQ(f.ST1.cell(2, 2), "10:00");
    dialogs.shown.clear();
    click(f.Button1);
    click(f.Button2);
    EXPECT_EQ(coluna(iie.Shemd, 1), (std::vector<std::string>{"00:00", "00:00"}));

    // "100" chosen, then the percentage typed as 110: the send field is
    // made again from the percentages, and nothing goes to the first column.
    f.CB1.setText("100");
    iie.Sphe.setCell(0, 2, "110");
    iie.Shemd.setCell(1, 2, "05:00");
    app->run([&] { f.Button2.click(); });
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{mudou});
    EXPECT_EQ(coluna(iie.Shemd, 1), (std::vector<std::string>{"00:00", "05:00"}));
    EXPECT_EQ(f.CB1.items(), (std::vector<std::string>{"50", "110"}));
    EXPECT_EQ(f.CB1.text(), "50");
}

TEST_F(NightPremium, TheDailyFillerMultipliesByTheWorkingDays)
{
    TJanelaDeIntervalo& iie = F_IIE(*app);
    iie.Shemd.setColCount(3);
    iie.Shemd.setRowCount(2);
    iie.Shemd.setCell(0, 1, "08/2024");
    int uteis = 0;
    const core::Grid& sdsr = ev().Sdsr;
    for (int d = 1; d < sdsr.rowCount(); ++d)
        if (sdsr.cell(0, d).substr(3) == "08/2024" && sdsr.cell(4, d) != "Sim") ++uteis;
    ASSERT_GT(uteis, 0);

    TF_IIIpree& f = F_IIIpree(*app);
    f.estado = "F_IIE";
    app->run([&] { f.show(); });
    f.M50.setText("1:3  ");
    click(f.Button1);
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Formatação incorreta de data."}));
    f.M50.setText("01:30");
    click(f.Button1);
    EXPECT_FALSE(f.visible());
    const int m = uteis * 90;
    EXPECT_EQ(iie.Shemd.cell(1, 1), (m / 60 < 100 ? "0" : "") + std::to_string(m / 60) + ":" +
                                        (m % 60 < 10 ? "0" : "") + std::to_string(m % 60));
    EXPECT_EQ(iie.Shemd.cell(2, 1), "");  // M100 left blank
}

class NightPremiumOnAPremium : public Contrato {
protected:
    // July to December 2024 at 2.200,00, the premium (item 7 or 8) at 30 %
    // of the base salary and the night premium claimed, walked to the night
    // premium window.
    void caminha(int item, const std::string& janela)
    {
        novo({"01/07/2024", "31/12/2024"});
        salarios([](int) { return "2.200,00"; });
        termina({item, 25});
        forms::Form& premio = app->window(janela);
        ASSERT_TRUE(premio.visible()) << janela;
        app->run([&] { static_cast<TJanelaDePremio&>(premio).fonte.setText("Salário Base"); });
        auto& paginas = dynamic_cast<forms::PageControl&>(*premio.findComponent("PageControl1"));
        for (int i = 0; i < 8 && premio.visible(); ++i) {
            if (paginas.activePageIndex() == 1) {
                auto& st1 = dynamic_cast<forms::StringGrid&>(*premio.findComponent("ST1"));
                for (int r = 1; r < st1.rowCount(); ++r) st1.setCell(2, r, "30");
            }
            proximo(premio);
        }
        ASSERT_TRUE(FADnoturno(*app).visible()) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
    }
    void ate(int pagina)
    {
        TFADnoturno& w = FADnoturno(*app);
        for (int i = 0; i < 10 && w.PageControl1.activePageIndex() != pagina; ++i) proximo(w);
        ASSERT_EQ(w.PageControl1.activePageIndex(), pagina);
    }
};

// The dangerous-work premium at 30 % of 2.200,00, reflected on the night
// premium ("Refletir em Periculosidade"), 010:30 night hours at 20 %: the
// premium's hour of 3,00 pays the night premium's share of itself, 20 % x
// 3,00 x 10,50 = 6,30 with the night premium alone, and 1,20 x 3,00 x 10,50
// = 37,80 with the whole night hour. Before, it paid 3,00 x 10,50 = 31,50
// either way. The unhealthy-work premium the same.
TEST_F(NightPremiumOnAPremium, ThePremiumPaysItsShareOfTheNightHour)
{
    struct Caso {
        int item;
        const char* janela;
        const char* folha;
    };
    for (const Caso& c : {Caso{8, "Form_Peric", "Srechnperic"}, Caso{7, "Form_Insal", "Srechninsal"}}) {
        caminha(c.item, c.janela);
        TFADnoturno& w = FADnoturno(*app);
        app->run([&] {
            w.CInsal.setChecked(c.item == 7);
            w.Cperic.setChecked(c.item == 8);
            w.CDemoApAdnot.setChecked(true);
        });
        ate(4);
        w.Shemn.setCell(1, 1, "010:30");
        ate(7);
        const core::Grid& folha = componente<forms::StringGrid>(*app, "FADnoturno", c.folha);
        EXPECT_EQ(folha.cell(3, 1), "3,00") << c.folha;
        EXPECT_EQ(folha.cell(4, 1), "2,10") << c.folha;
        EXPECT_EQ(folha.cell(5, 1), "6,30") << c.folha;
        // The whole night hour: computed again as page 8 is left.
        app->run([&] { w.CDemoApAdnot.setChecked(false); });
        proximo(w);
        proximo(w);
        EXPECT_FALSE(w.visible());
        EXPECT_EQ(folha.cell(4, 1), "12,60") << c.folha;
        EXPECT_EQ(folha.cell(5, 1), "37,80") << c.folha;
    }
}

// As the window opens, the night premium owes the premium on the night hour
// worked (CLT art. 73), the hour itself being paid with the day's hours:
// 10:00 night hours in 07/2024 at 2.200,00 / 220 = 10,00 an hour and 20 %
// owe 2,00 an hour, 20,00, where the window valued the whole night hour,
// 12,00 and 120,00. The whole hour, for night hours never paid, is the
// choice.
class NightPremiumAsItOpens : public Contrato {};

TEST_F(NightPremiumAsItOpens, OwesThePremium)
{
    novo({"01/07/2024", "31/07/2024"});
    salarios([](int) { return "2.200,00"; });
    termina({25});
    TFADnoturno& w = FADnoturno(*app);
    ASSERT_TRUE(w.visible());
    EXPECT_TRUE(w.CDemoApAdnot.checked());
    for (int i = 0; i < 10 && w.PageControl1.activePageIndex() != 4; ++i) proximo(w);
    digita(w.Shemn, 1, 1, "010:00");
    for (int i = 0; i < 10 && w.PageControl1.activePageIndex() != 7; ++i) proximo(w);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 7);
    EXPECT_EQ((std::vector<std::string>{w.Srechnt.cell(4, 1), w.Srechnt.cell(6, 1)}),
              (std::vector<std::string>{"2,00", "20,00"}));
    anterior(w);
    w.CDemoApAdnot.setChecked(false);
    proximo(w);
    EXPECT_EQ((std::vector<std::string>{w.Srechnt.cell(4, 1), w.Srechnt.cell(6, 1)}),
              (std::vector<std::string>{"12,00", "120,00"}));
}
