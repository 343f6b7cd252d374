// The daily-totals overtime window driven as a user drives it: the pages
// and what stops them, what a new calculation keeps when the user goes
// back and forth, the card filled by its filler and computed, and the one
// engine it shares with the monthly mode.
#include <string>
#include <vector>

#include "core/datetext.h"
#include "overtime/fillers.h"
#include "overtime/overtime.h"
#include "overtime/totdir.h"
#include "premiums/case_walk.h"
#include "shell/appfixture.h"
#include "shell/holidays.h"
#include "shell/scratch.h"

using namespace calvora;
using V = std::vector<std::string>;

namespace {

class TotalDiario : public AppFixture {
protected:
    TFTotDir& w() { return FTotDir(*app); }
    TF_HEs& he() { return F_HEs(*app); }
    void run(const std::function<void()>& f) { app->run(f); }
    void proximo() { click(*w().BProximo); }
    void anterior() { click(*w().BAnterior); }
    int pagina() { return w().PageControl1.activePageIndex(); }
    void ate(int p)
    {
        for (int passos = 0; w().visible() && pagina() < p && passos < 20; ++passos) proximo();
    }
    std::string ultima() { return dialogs.texts().empty() ? "" : dialogs.texts().back(); }
    // From the card back to the percentages, 75 % added before 100 %, and
    // forwards to the card again.
    void setentaECincoPorCento()
    {
        for (int i = 0; i < 4 && pagina() > 0; ++i) anterior();
        ASSERT_EQ(pagina(), 0);
        click(w().Button4);
        w().Sphe.setCell(0, 3, "100");
        w().Sphe.setCell(0, 2, "75");
        ate(3);
        ASSERT_EQ(pagina(), 3);
    }

    // A new calculation at 2.200,00 a month without correction, Good Friday
    // and the fixed holidays enabled, overtime claimed and typed as daily
    // totals: the overtime window hands over to this one.
    void caso(const std::string& adm, const std::string& dem, bool aviso = true)
    {
        start();
        TForm8& feriados = Form8(*app);
        for (forms::CheckBox* c : feriados.chaves())
            c->setChecked(c == &feriados.CheckBox1 || c->caption().find('/') != std::string::npos);
        app->run([&] { feriados.Gravar.click(); });  // saved: "Novo" reads them again
        caso::abre(*app, {adm, dem, aviso, "30", "Último Salário", "01/01/2020"});
        caso::salarios(*app, [](int) { return "2.200,00"; });
        caso::termina(*app, {10});
        app->run([&] {
            he().Ccaa.setChecked(false);
            he().Rdqtd.click();
            he().BProximo->click();
        });
        ASSERT_TRUE(w().visible());
    }
    static int linha(const core::Grid& g, const std::string& chave)
    {
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r) == chave) return r;
        return -1;
    }
    // Hours typed into the card's column col on day d.
    void horas(const std::string& d, int col, const std::string& h) { w().Shemd.setCell(col, linha(w().Shemd, d), h); }
    std::string horas(const std::string& d, int col) { return w().Shemd.cell(col, linha(w().Shemd, d)); }
    static std::vector<V> conteudo(const core::Grid& g)
    {
        std::vector<V> v;
        for (int r = 0; r < g.rowCount(); ++r) v.push_back(g.rowCells(r));
        return v;
    }
};

}  // namespace

TEST_F(TotalDiario, EachPageStopsOnWhatItCannotUseAndKeepsWhatWasTyped)
{
    caso("01/02/2022", "31/01/2024");
    EXPECT_EQ(pagina(), 0);
    EXPECT_EQ(w().Sphe.rowCells(1), V{"50"});
    EXPECT_EQ(w().Sphe.rowCells(2), V{"100"});
    // An empty percentage row stops the first page, named.
    w().Sphe.setCell(0, 2, "");
    proximo();
    EXPECT_EQ(pagina(), 0);
    EXPECT_EQ(ultima(), "digite o Percentual da linha 2 de Percentuais de horas extras");
    w().Sphe.setCell(0, 2, "100");
    proximo();
    ASSERT_EQ(pagina(), 1);
    EXPECT_EQ(w().Sdm.rowCount(), 25);
    EXPECT_EQ(w().Sdm.rowCells(3), (V{"04/2022", "220"}));
    w().Sdm.setCell(1, 3, "");
    proximo();
    EXPECT_EQ(pagina(), 1);
    EXPECT_EQ(ultima(), "digite o Divisor Mensal de 04/2022.");
    w().Sdm.setCell(1, 3, "200");
    proximo();
    ASSERT_EQ(pagina(), 2);
    EXPECT_EQ(w().Span.rowCells(1), (V{"02/2022", "22:00", "05:00", "20"}));
    // Opening a cell pre-fills only the end of the night period; a
    // percentage without a digit stops the page, named with its month.
    w().Span.setCell(2, 2, "");
    w().Span.setCell(3, 2, "");
    app->run([&] { (void)w().Span.editMaskFor(1, 2); });
    EXPECT_EQ(w().Span.cell(2, 2), "00:00");
    proximo();
    EXPECT_EQ(pagina(), 2);
    EXPECT_EQ(ultima(), "digite o Percentual do adicional noturno de 03/2022.");
    w().Span.setCell(3, 2, "30");
    proximo();
    ASSERT_EQ(pagina(), 3);

    // The card: every day of the period, holidays named.
    const forms::StringGrid& card = w().Shemd;
    EXPECT_EQ(card.rowCount(), 731);
    EXPECT_EQ(card.rowCells(0), (V{"Data", "", "50% Diurno", "100% Diurno", "50% Noturno", "100% Noturno"}));
    EXPECT_EQ(card.rowCells(1), (V{"01/02/2022", "Ter", "00:00", "00:00", "00:00", "00:00"}));
    EXPECT_EQ(card.cell(1, linha(card, "21/04/2022")), "Feriado");
    EXPECT_EQ(card.editMaskFor(3, 5), "!99:99;1");
    horas("02/02/2022", 2, "7:45");
    horas("03/02/2022", 4, "01:30");
    proximo();
    EXPECT_EQ(horas("02/02/2022", 2), "07:45");

    // Back to the percentages and forwards again in a new calculation:
    // the divisor, the night premium and the hours stay; a percentage added
    // between keeps every hour under its title.
    setentaECincoPorCento();
    EXPECT_EQ(w().Sdm.cell(1, 3), "200");
    EXPECT_EQ(w().Span.cell(3, 2), "30");
    EXPECT_EQ(card.rowCells(0), (V{"Data", "", "50% Diurno", "75% Diurno", "100% Diurno", "50% Noturno",
                                   "75% Noturno", "100% Noturno"}));
    EXPECT_EQ(horas("02/02/2022", 2), "07:45");
    EXPECT_EQ(horas("03/02/2022", 5), "01:30");
    EXPECT_EQ(horas("03/02/2022", 4), "00:00");
    horas("04/02/2022", 4, "02:00");  // 100% Diurno

    // Two rows taken away: one percentage stays at least.
    for (int i = 0; i < 3; ++i) anterior();
    for (int i = 0; i < 3; ++i) click(w().Button6);
    EXPECT_EQ(w().Sphe.rowCount(), 2);
    // Through the card without 100 %, then 100 % again: its hours come back.
    ate(3);
    ASSERT_EQ(pagina(), 3);
    EXPECT_EQ(card.rowCells(0), (V{"Data", "", "50% Diurno", "50% Noturno"}));
    for (int i = 0; i < 3; ++i) anterior();
    ASSERT_EQ(pagina(), 0);
    click(w().Button4);
    w().Sphe.setCell(0, 2, "100");
    ate(3);
    ASSERT_EQ(pagina(), 3);
    EXPECT_EQ(horas("04/02/2022", 3), "02:00");
    EXPECT_EQ(horas("02/02/2022", 2), "07:45");
    for (int i = 0; i < 3; ++i) anterior();
    // Back from the first page: the overtime window's first page.
    anterior();
    EXPECT_FALSE(w().visible());
    EXPECT_TRUE(he().visible());
    EXPECT_EQ(he().PageControl1.activePageIndex(), 0);
}

// The monthly mode's case checked by hand (20 hours a month at 50 %), typed
// as 20:00 on each month's first day: the same sheets, cell for cell.
TEST_F(TotalDiario, OneEngineWithTheMonthlyMode)
{
    caso("01/02/2022", "31/01/2024");
    ate(3);
    ASSERT_EQ(pagina(), 3);
    for (int r = 1; r < w().Shemd.rowCount(); ++r)
        if (w().Shemd.cell(0, r).starts_with("01/")) w().Shemd.setCell(2, r, "20:00");
    ate(7);
    ASSERT_EQ(pagina(), 7) << ultima();
    const int abril = linha(w().Stconvr, "04/2023");
    EXPECT_EQ(w().Stconvr.rowCells(abril), (V{"04/2023", "20:00", "00:00", "30,00"}));
    EXPECT_EQ(w().Stconvr.cell(3, 0), "Total das HE");
    EXPECT_EQ(w().Stconvrn.rowCells(0), (V{"Data", "50% Noturno", "100% Noturno",
                                           "Horas Centesimais Noturnas (Horas Reduzidas)", "Adic. Noturno",
                                           "HE + Adic. Noturno"}));
    const core::Grid srechn = w().Srechn, dsr = w().SHEnsalDSR, reflexos = w().SHreflxs;
    EXPECT_EQ(srechn.cell(5, abril), "300,00");

    // The same case in the monthly mode.
    for (int i = 0; i < 8; ++i) anterior();
    ASSERT_TRUE(he().visible());
    app->run([&] {
        he().Rdvm.click();
        he().BProximo->click();
    });
    for (int passos = 0; he().PageControl1.activePageIndex() < 4 && passos < 10; ++passos) click(*he().BProximo);
    for (int r = 1; r < he().Shemd.rowCount(); ++r) he().Shemd.setCell(1, r, "2000");
    for (int passos = 0; he().PageControl1.activePageIndex() < 9 && passos < 10; ++passos) click(*he().BProximo);
    ASSERT_EQ(he().PageControl1.activePageIndex(), 9) << ultima();
    const TFtemp& t = Ftemp(*app);
    auto iguais = [](const core::Grid& a, const core::Grid& b) {
        ASSERT_EQ(a.rowCount(), b.rowCount());
        for (int r = 0; r < a.rowCount(); ++r) EXPECT_EQ(a.rowCells(r), b.rowCells(r)) << "row " << r;
    };
    iguais(srechn, t.SrechnHEM);
    iguais(dsr, t.SHEnsalDSRHEM);
    iguais(reflexos, he().SHreflxs);
}

TEST_F(TotalDiario, TheFillerWritesTheCardThatIsComputed)
{
    caso("01/03/2023", "31/05/2023");
    ate(3);
    ASSERT_EQ(pagina(), 3);
    click(w().Button1);
    TF_PreenDir& f = F_PreenDir(*app);
    ASSERT_TRUE(f.visible());
    EXPECT_EQ(f.S2T.rowCells(0), (V{"", "50% Diurno", "100% Diurno", "50% Noturno", "100% Noturno"}));
    EXPECT_EQ(f.Eini.text(), "01/03/2023");
    EXPECT_EQ(f.Efim.text(), "31/05/2023");
    EXPECT_EQ(f.Label2.caption(), "Data do fim no cartão: 31/05/2023");
    // Monday to Friday 01:00 at 50 % by day, every week: Monday typed and
    // copied on from there.
    run([&] {
        f.S2T.userSelect(1, 1);
        f.S2T.userEdit(1, 1, "01:00");
        for (int i = 0; i < 4; ++i) f.Button2.click();
        f.Button1.click();
    });
    EXPECT_FALSE(f.visible());  // it closes itself, without a word
    EXPECT_TRUE(dialogs.texts().empty());
    EXPECT_EQ(horas("01/03/2023", 2), "01:00");
    EXPECT_EQ(horas("04/03/2023", 2), "00:00");      // a Saturday
    EXPECT_EQ(horas("07/04/2023", 2), "00:00");      // Good Friday
    EXPECT_EQ(horas("01/05/2023", 2), "00:00");      // a Monday holiday: "Feriados"

    // Again over May: Mondays 02:00 but not in week 5, Tuesday's cell
    // cleared, weeks from the 1st: Monday the 29th keeps its hours.
    click(w().Button1);
    run([&] {
        f.S2T.userEdit(1, 1, "02:00");
        f.S2T.userEdit(1, 2, "");
        f.Ssem.userSelect(5, 1);
        f.Ssem.click();
        f.Eini.setText("01/05/2023");
        f.Button1.click();
    });
    EXPECT_EQ(horas("08/05/2023", 2), "02:00");
    EXPECT_EQ(horas("29/05/2023", 2), "01:00");
    EXPECT_EQ(horas("30/05/2023", 2), "00:00");
    EXPECT_EQ(horas("31/03/2023", 2), "01:00");  // out of the range
    // Weeks from Monday: May ends on a Wednesday, the 29th is week 1 of June.
    run([&] {
        w().Button1.click();
        f.Rsemanaseg.setChecked(true);
        f.Button1.click();
    });
    EXPECT_EQ(horas("29/05/2023", 2), "02:00");
    // A range without a day of the card is refused; the filler stays open.
    run([&] {
        w().Button1.click();
        f.Eini.setText("01/06/2023");
        f.Efim.setText("30/06/2023");
        f.Button1.click();
    });
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(ultima(), "Nenhum dia do cartão está entre a Data do Inicio e a Data do Fim: nenhum dia foi preenchido");
    click(f.Button8);

    ate(7);
    ASSERT_EQ(pagina(), 7) << ultima();
    EXPECT_EQ(w().Stconvr.rowCells(1), (V{"03/2023", "23:00", "00:00", "34,50"}));
    EXPECT_EQ(w().Srechn.cell(5, 1), "345,00");
    EXPECT_EQ(w().Stconvr.cell(1, 2), "18:00");
}

// The filler left open while a percentage is added, which gives the card
// other columns: the template is not written by position into a column of
// another percentage. The fill refreshes it, each typed column under its
// title, and is refused.
TEST_F(TotalDiario, TheFillerLeftOpenFollowsTheCardsColumns)
{
    caso("01/03/2023", "31/05/2023");
    ate(3);
    click(w().Button1);
    TF_PreenDir& f = F_PreenDir(*app);
    run([&] { f.S2T.userEdit(2, 1, "01:00"); });  // Mondays at 100 % by day
    setentaECincoPorCento();
    ASSERT_TRUE(f.visible());
    const std::vector<V> antes = conteudo(w().Shemd);
    click(f.Button1);
    EXPECT_EQ(ultima(), "As colunas do cartão mudaram depois que esta janela foi aberta, e ela foi atualizada: "
                        "confira e clique de novo em \"Preencher Tabela\".");
    EXPECT_EQ(conteudo(w().Shemd), antes);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.S2T.rowCells(0),
              (V{"", "50% Diurno", "75% Diurno", "100% Diurno", "50% Noturno", "75% Noturno", "100% Noturno"}));
    EXPECT_EQ(f.S2T.rowCells(1), (V{"Seg", "00:00", "00:00", "01:00", "00:00", "00:00", "00:00"}));
    click(f.Button1);
    EXPECT_EQ(horas("06/03/2023", 4), "01:00");  // a Monday, 100% Diurno
    EXPECT_EQ(horas("06/03/2023", 3), "00:00");
}

TEST_F(TotalDiario, NightPaidValuesStayInTheNightSheet)
{
    caso("01/02/2022", "31/01/2024", false);
    app->run([&] { he().Crap.setChecked(false); });
    ate(3);
    horas("10/03/2022", 4, "05:00");
    ate(7);
    ASSERT_EQ(pagina(), 7) << ultima();
    // No notice reflected: both sheets from their first 13th-salary row.
    EXPECT_EQ(w().SHreflxs.cell(1, 1), "13o. Salário (11/12)");
    proximo();
    EXPECT_EQ(w().SHreflxsn.cell(1, 1), "13o. Salário (11/12)");
    w().SHreflxsn.setCell(5, 2, "7,00");
    proximo();
    EXPECT_FALSE(w().visible());
    EXPECT_EQ(w().Spagn.cell(5, 2), "7,00");
    // Computed again: the value is the night sheet's alone.
    app->run([&] {
        w().show();
        w().PageControl1.setActivePageIndex(6);
    });
    proximo();
    EXPECT_EQ(w().SHreflxsn.cell(5, 2), "7,00");
    EXPECT_EQ(w().SHreflxs.cell(5, 2), "0,00");
    // The help on "Gravar modificações".
    click(w().Button5);
    EXPECT_TRUE(ultima().starts_with("Use a opção \"Gravar Modificações\" se desejar")) << ultima();
}

// Every typed grid of the window refuses on its page, named with its month
// or row, what it cannot read as typed; the page stays and the grids its
// step would lay out are left as they were.
TEST_F(TotalDiario, EachPageRefusesWhatItCannotReadAsTyped)
{
    caso("01/02/2022", "31/01/2024");
    // Each page's step lays out or rewrites the grid given after the text.
    struct Caso {
        int pagina;
        forms::StringGrid& grade;
        int col, row;
        const char* texto;
        const char* mensagem;
        const core::Grid& seguinte;
    };
    TFTotDir& t = w();
    const Caso casos[] = {
        {0, t.Sphe, 0, 1, "5O", "'5O' não é um número válido (Percentual de horas extras da linha 1)", t.Sdm},
        {0, t.Sphe, 0, 2, "-100", "'-100' não pode ser negativo (Percentual de horas extras da linha 2)", t.Sdm},
        {1, t.Sdm, 1, 2, "22O", "'22O' não é um número válido (Divisor Mensal de 03/2022)", t.Span},
        {1, t.Sdm, 1, 2, "-220", "'-220' não pode ser negativo (Divisor Mensal de 03/2022)", t.Span},
        {2, t.Span, 3, 2, "2,0,0", "'2,0,0' não é um número válido (Percentual do adicional noturno de 03/2022)",
         t.Shemd},
        {4, t.Shep, 1, 2, "1-2", "'1-2' não é um número válido (Valor Pago de 03/2022)", t.Shep},
        {4, t.Sdsrpago, 1, 2, "dez", "'dez' não é um número válido (Reflexos nos DSRs pagos de 03/2022)", t.Shep},
        {5, t.Shenp, 1, 2, "1-2", "'1-2' não é um número válido (Valor Pago (HE Noturna) de 03/2022)", t.Shenp},
        {5, t.Sdsrpagon, 1, 2, "-3", "'-3' não pode ser negativo (Reflexos nos DSRs pagos de 03/2022)", t.Shenp},
    };
    for (const Caso& c : casos) {
        ate(c.pagina);
        ASSERT_EQ(pagina(), c.pagina) << ultima();
        const std::string antes = c.grade.cell(c.col, c.row);
        c.grade.setCell(c.col, c.row, c.texto);
        const auto seguinte = conteudo(c.seguinte);
        proximo();
        EXPECT_EQ(ultima(), c.mensagem);
        EXPECT_EQ(pagina(), c.pagina) << c.texto;
        EXPECT_EQ(conteudo(c.seguinte), seguinte) << c.texto;
        c.grade.setCell(c.col, c.row, antes);
    }
}

// A day holds 24 hours: "30:00" was taken and "-01:00" counted as +01:00.
TEST_F(TotalDiario, TheCardHoldsADaysHoursAsTyped)
{
    caso("01/02/2022", "31/03/2022");
    ate(3);
    ASSERT_EQ(pagina(), 3);
    const struct {
        int col;
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {2, "30:00", "'30:00' passa do limite de 24:00 (50% Diurno de 02/02/2022)"},
        {4, "-01:00", "'-01:00' não é uma quantidade de horas válida (50% Noturno de 02/02/2022)"},
        {3, "12:75", "'12:75' não é uma quantidade de horas válida: os minutos vão de 00 a 59 (100% Diurno de 02/02/2022)"},
        {5, "1O:00", "'1O:00' não é uma quantidade de horas válida (100% Noturno de 02/02/2022)"},
    };
    for (const auto& c : casos) {
        horas("02/02/2022", c.col, c.texto);
        proximo();
        EXPECT_EQ(ultima(), c.mensagem);
        EXPECT_EQ(pagina(), 3);
        EXPECT_EQ(horas("02/02/2022", c.col), c.texto);
        horas("02/02/2022", c.col, "00:00");
    }
    // A whole day, and the editor's completion of a partly typed time.
    horas("02/02/2022", 2, "24:00");
    horas("03/02/2022", 2, "7:4");
    proximo();
    ASSERT_EQ(pagina(), 4) << ultima();
    EXPECT_EQ(horas("03/02/2022", 2), "07:40");
}

// The filler wrote 357:45, 675:00 and 2717:33 into a month from a day of
// "12:75", "25:00" and "99:99".
TEST_F(TotalDiario, TheFillerRefusesWhatADayCannotHold)
{
    caso("01/03/2023", "31/05/2023");
    ate(3);
    ASSERT_EQ(pagina(), 3);
    click(w().Button1);
    TF_PreenDir& f = F_PreenDir(*app);
    ASSERT_TRUE(f.visible());
    const auto cartao = conteudo(w().Shemd);
    const std::string minutos = "não é uma quantidade de horas válida: os minutos vão de 00 a 59";
    const struct {
        forms::Component* campo;
        const char* texto;
        std::string mensagem;
    } casos[] = {
        {&f.S2T, "12:75", "'12:75' " + minutos + " (50% Diurno de Seg)"},
        {&f.S2T, "25:00", "'25:00' passa do limite de 24:00 (50% Diurno de Seg)"},
        {&f.S2T, "99:99", "'99:99' " + minutos + " (50% Diurno de Seg)"},
        {&f.Eini, "31/02/2023", "'31/02/2023' não é uma data válida (Data do Inicio)"},
    };
    for (const auto& c : casos) {
        run([&] {
            f.S2T.userEdit(1, 1, c.campo == &f.S2T ? c.texto : "01:00");
            f.Eini.setText(c.campo == &f.Eini ? c.texto : "01/03/2023");
            f.Button1.click();
        });
        EXPECT_EQ(ultima(), c.mensagem);
        EXPECT_TRUE(f.visible());
        EXPECT_EQ(conteudo(w().Shemd), cartao) << c.texto;
    }
    click(f.Button8);
}
