// The time-card window driven as the program drives it: a case walked
// through the case window, the overtime window handing over to the card, the
// set-up of the card and its month grids, the card typed, and the day and
// month computations; typed values kept going back and forward, saved and
// opened again.
#include <gtest/gtest.h>

#include "core/fileio.h"
#include "intervals/intervalwindows.h"
#include "overtime/overtime.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/holidays.h"
#include "shell/mainwindow.h"
#include "shell/scratch.h"
#include "shell/smallwindows.h"
#include "timecards/cartm.h"

using namespace calvora;

class TimeCard : public AppFixture {
protected:
    TFormEV& ev() { return FormEV(*app); }
    TF_CartM& cartao() { return F_CartM(*app); }
    void proximo() { click(ev().BProximo); }
    void digita(forms::Edit& e, const std::string& texto)
    {
        app->run([&] {
            e.setFocus();
            e.setText(texto);
            ev().setActiveControl(nullptr);
        });
    }
    // From the case window's options page to the overtime window: the month
    // list, the salary history and the day grid are built on the way.
    void percorreCaso()
    {
        proximo();  // options 0 -> 1
        proximo();  // 1 -> 2
        proximo();  // page 1 -> 2: the salary history
        proximo();  // 2 -> 3: the claimed items
        ev().Chverbas.setChecked(10, true);
        proximo();  // 3 -> 4: the day grid
        proximo();  // the chain: the overtime window
        ASSERT_TRUE(F_HEs(*app).visible());
    }
    // A new calculation with overtime by time card, walked to the overtime
    // window. New Year's Day is a holiday.
    void novo(const std::string& adm, const std::string& dem, const std::string& presc)
    {
        start();
        Form8(*app).CheckBox9.setChecked(true);
        click(Form1(*app).SpeedButton1);
        proximo();  // page 0 -> 1
        digita(ev().dtadmissao, adm);
        digita(ev().dtademissao, dem);
        digita(ev().dtaatual, "01/06/2024");
        digita(ev().Mdistribuicao, "01/06/2024");
        ev().Cpresc.setChecked(false);
        digita(ev().dtapresc, presc);
        ev().Rsemcor.setChecked(true);
        percorreCaso();
    }
    // The overtime window hands over to the card as its first page is left
    // in the card mode, the day and night overtime joined or not.
    void paraOCartao(bool juntar = false)
    {
        app->run([&] {
            TF_HEs& he = F_HEs(*app);
            he.Rdvucp.setChecked(true);
            he.Chdhn.setChecked(juntar);
            cartao().show();
            he.close();
            he.sbtn7();
        });
    }
    // The card's first page left, the punch layout confirmed and the
    // schedule pages left: the card page.
    void montaCartao()
    {
        app->run([&] {
            cartao().Cpnot.setChecked(true);
            cartao().sbtn1();
            cartao().jornadax();
            cartao().preenchecartao();
        });
    }
    // The card page left forwards.
    void deixaCartao()
    {
        app->run([&] {
            cartao().preenchecartao2();
            cartao().dvcerto();
        });
    }
    // A plain card of two pairs for the days from adm to dem, laid out.
    TF_CartM& doisPares(const std::string& adm, const std::string& dem)
    {
        novo(adm, dem, "01/01/2020");
        F_HEs(*app).Chdhn.setChecked(false);
        paraOCartao();
        cartao().REIFS.setChecked(true);
        montaCartao();
        return cartao();
    }
    int dia(const std::string& chave)
    {
        for (int r = 1; r < cartao().S2T.rowCount(); ++r)
            if (cartao().S2T.cell(0, r) == chave) return r;
        return -1;
    }
    void marca(const std::string& chave, const std::vector<std::string>& m)
    {
        for (std::size_t k = 0; k < m.size(); ++k) cartao().S2T.setCell(2 + static_cast<int>(k), dia(chave), m[k]);
    }
    std::vector<std::string> marcas(const std::string& chave) { return cartao().S2T.rowCells(dia(chave)); }
};

TEST_F(TimeCard, TheCardCoversTheClaimedDays)
{
    novo("10/03/2015", "31/01/2016", "01/01/2016");
    paraOCartao(true);
    TF_CartM& c = cartao();
    EXPECT_TRUE(c.visible());
    EXPECT_EQ(c.Sdm.rowCells(0), (std::vector<std::string>{"Data", "Divisor Mensal"}));
    EXPECT_EQ(c.Sdm.rowCells(1), (std::vector<std::string>{"01/2016", "220"}));
    EXPECT_EQ(c.Span.rowCells(1), (std::vector<std::string>{"01/2016", "22:00", "05:00", "20"}));
    EXPECT_EQ(c.Snexibir.rowCells(1), (std::vector<std::string>{"01/2016", "Sim"}));
    ASSERT_EQ(c.Sprorrogacao.rowCount(), 32);
    EXPECT_EQ(c.Sprorrogacao.rowCells(31), (std::vector<std::string>{"31/01/2016", "22:00", "05:00"}));

    montaCartao();
    ASSERT_EQ(c.SCPonto.rowCount(), 32);
    EXPECT_EQ(c.SCPonto.colCount(), 13);  // RESI, joined columns
    EXPECT_EQ(c.SCPonto.cell(0, 1), "01/01/2016");
    EXPECT_EQ(c.SCPonto.cell(0, 31), "31/01/2016");
    EXPECT_EQ(marcas("01/01/2016"), (std::vector<std::string>{"01/01/2016", "Feriado", "00:00", "00:00", "00:00"}));
    EXPECT_EQ(c.SCPonto.cell(2, 1), "00:00");  // the holiday's schedule
    EXPECT_EQ(c.SCPonto.cell(2, 2), "04:00");  // Saturday
    EXPECT_EQ(c.SCPonto.cell(2, 4), "08:00");  // Monday
    ASSERT_EQ(c.S2T.colCount(), 5);

    // Admission and limitation on one day: the card starts on that day; two
    // pairs of marks, the plain columns.
    digita(ev().dtapresc, "10/03/2015");
    F_HEs(*app).Chdhn.setChecked(false);
    c.REIFS.setChecked(true);
    montaCartao();
    EXPECT_EQ(c.SCPonto.cell(0, 1), "10/03/2015");
    EXPECT_EQ(c.SCPonto.colCount(), 11);
    EXPECT_EQ(c.SCPonto.cell(8, 0), "Total Noturno + H. Reduzidas");
    EXPECT_EQ(c.S2T.colCount(), 6);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(TimeCard, BackAndForwardInANewCalculationLosesNothingTyped)
{
    novo("01/01/2016", "29/02/2016", "01/01/2016");
    paraOCartao();
    TF_CartM& c = cartao();
    struct Digitado {
        forms::StringGrid& grade;
        int col, row;
        const char* texto;
    };
    const Digitado digitados[] = {{c.Sdm, 1, 1, "200"},        {c.Span, 3, 2, "25"},
                                  {c.Sphe, 1, 2, "60"},        {c.SJDia, 6, 1, "00:00"},
                                  {c.SHEpagas, 1, 1, "10,00"}, {c.Sdsrpagon, 1, 2, "1,50"},
                                  {c.Snexibir, 1, 2, "Não"},   {c.Sprorrogacao, 2, 3, "06:00"}};
    for (const Digitado& d : digitados) d.grade.setCell(d.col, d.row, d.texto);
    montaCartao();
    marca("04/01/2016", {"08:00", "17:00", "01:00"});
    marca("05/01/2016", {"00:00", "06:00", "00:30"});  // a night that starts at midnight
    deixaCartao();
    ASSERT_EQ(Ftemp(*app).StempSCPonto.cell(0, 1), "");  // no snapshot in a first layout

    auto tudoDigitado = [&] {
        for (const Digitado& d : digitados) EXPECT_EQ(d.grade.cell(d.col, d.row), d.texto) << d.grade.name();
        EXPECT_EQ(c.Sdm.cell(1, 2), "220");
        EXPECT_EQ(marcas("04/01/2016"), (std::vector<std::string>{"04/01/2016", "Seg", "08:00", "17:00", "01:00"}));
        EXPECT_EQ(marcas("05/01/2016"), (std::vector<std::string>{"05/01/2016", "Ter", "00:00", "06:00", "00:30"}));
    };
    // Back to the overtime window and forward again, through the card's pages.
    paraOCartao();
    montaCartao();
    tudoDigitado();
    // An interval window preparing its card mode.
    app->run([&] {
        F_IIJ(*app).Rdvucp.setChecked(true);
        F_IIJ(*app).sbtn7();
    });
    montaCartao();
    tudoDigitado();
    EXPECT_EQ(c.SCPonto.cell(2, 2), "00:00");   // a Saturday of January, as typed
    EXPECT_EQ(c.SCPonto.cell(2, 37), "04:00");  // a Saturday of February
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(TimeCard, SavedAndOpenedAgainTheSameBytesAndTypedValuesFollowTheirMonthsAndDays)
{
    novo("01/03/2024", "31/03/2024", "01/01/2020");
    paraOCartao();
    TF_CartM& c = cartao();
    c.REIFS.setChecked(true);
    c.C5minutos.setChecked(true);
    c.EPAq.setText("21");
    c.Sdm.setCell(1, 1, "180");
    c.Sphe.setCell(6, 1, "120");
    app->run([&] {
        c.p5minutos();
        c.monta5minutos();
    });
    montaCartao();
    marca("04/03/2024", {"08:00", "12:00", "13:00", "17:00"});
    marca("31/03/2024", {"07:00", "11:00", "00:00", "00:00"});
    deixaCartao();
    app->run([&] { ev().salvarx(); });
    const std::string arquivo = Form1(*app).workingFile();
    const std::string primeiro = testutil::readBytes(arquivo);
    EXPECT_NE(primeiro.find("[F_CartM]\r\n"), std::string::npos);

    app->run([&] { Form1(*app).abrirCalculo(arquivo); });
    app->run([&] { FormEV(*app).salvarx(); });
    EXPECT_EQ(testutil::readBytes(arquivo), primeiro);

    // The dismissal a month later: March keeps what was typed, April takes
    // the defaults.
    TF_CartM& aberto = cartao();
    EXPECT_TRUE(aberto.REIFS.checked());
    app->run([&] {
        ev().show();
        ev().PageControl1.setActivePageIndex(1);
        ev().PageControl2.setActivePageIndex(0);
    });
    digita(ev().dtademissao, "30/04/2024");
    percorreCaso();
    paraOCartao();
    montaCartao();
    EXPECT_EQ(aberto.Sdm.rowCells(1), (std::vector<std::string>{"03/2024", "180"}));
    EXPECT_EQ(aberto.Sdm.rowCells(2), (std::vector<std::string>{"04/2024", "220"}));
    EXPECT_EQ(aberto.Sphe.cell(6, 1), "120");
    EXPECT_EQ(aberto.Sphe.cell(6, 2), "100");
    EXPECT_EQ(aberto.EPAq.text(), "21");
    EXPECT_EQ(marcas("04/03/2024"),
              (std::vector<std::string>{"04/03/2024", "Seg", "08:00", "12:00", "13:00", "17:00"}));
    EXPECT_EQ(marcas("31/03/2024")[2], "07:00");
    EXPECT_EQ(marcas("01/04/2024"),
              (std::vector<std::string>{"01/04/2024", "Seg", "00:00", "00:00", "00:00", "00:00"}));
    EXPECT_EQ(aberto.S5minutos.cell(1, 1), "31/03/2024");  // the ranges are the user's
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
}

TEST_F(TimeCard, ACardWhoseDaysAllMovedKeepsNoMarks)
{
    novo("01/03/2024", "31/03/2024", "01/01/2020");
    paraOCartao();
    montaCartao();
    marca("04/03/2024", {"08:00", "17:00", "01:00"});
    deixaCartao();
    montaCartao();  // laid out again: the snapshot holds March
    app->run([&] {
        ev().dtadmissao.setText("01/05/2024");
        ev().dtademissao.setText("31/05/2024");
    });
    montaCartao();
    // The set-up ends after its first pass, without a word: the marks of
    // the new days are empty, and the card page will ask for them.
    EXPECT_EQ(cartao().SCPonto.cell(0, 1), "01/05/2024");
    EXPECT_EQ(cartao().SCPonto.cell(3, 1), "");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(TimeCard, SnapshotsNeverReachTheNextCalculation)
{
    novo("01/03/2024", "31/03/2024", "01/01/2020");
    paraOCartao();
    paraOCartao();
    montaCartao();
    montaCartao();
    TFtemp& t = Ftemp(*app);
    ASSERT_EQ(t.StempSdm.cell(1, 1), "220");
    ASSERT_EQ(t.StempSCPonto.cell(0, 1), "01/03/2024");
    app->run([&] { Form1(*app).apagar(); });
    // The scratch window of the new calculation is a new one.
    TFtemp& novo = Ftemp(*app);
    for (forms::StringGrid* g : {&novo.StempSdm, &novo.StempSpan, &novo.StempSphe, &novo.StempSJDia,
                                 &novo.StempSHEpagas, &novo.StempSHENpagas, &novo.Stempdsrpago, &novo.Stempdsrpagon,
                                 &novo.Sexib, &novo.Sprorrogacao, &novo.StempSCPonto})
        for (int r = 0; r < g->rowCount(); ++r)
            for (int col = 0; col < g->colCount(); ++col) EXPECT_EQ(g->cell(col, r), "") << g->name();
}

// March 2024 on a two-pair card with the defaults, by hand: a week of
// 08:00-12:00 / 13:00-18:30, a Saturday night, a Sunday morning.
TEST_F(TimeCard, MarchByHandThroughTheWindow)
{
    TF_CartM& c = doisPares("01/03/2024", "31/03/2024");
    F_HEs(*app).Ccaa.setChecked(true);  // checked with only the premium claimed
    for (const char* d : {"04/03/2024", "05/03/2024", "06/03/2024", "07/03/2024", "08/03/2024"})
        marca(d, {"08:00", "12:00", "13:00", "18:30"});
    marca("09/03/2024", {"22:00", "02:00"});
    marca("10/03/2024", {"08:00", "12:00"});
    deixaCartao();
    app->run([&] {
        c.devolvemesmanu("", "");
        c.montar();
    });
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    using V = std::vector<std::string>;
    auto resultados = [&](int r) {
        return V{c.SCPonto.cell(7, r), c.SCPonto.cell(8, r), c.SCPonto.cell(9, r), c.SCPonto.cell(10, r)};
    };
    EXPECT_EQ(resultados(5), (V{"9,50", "0,00", "1,50", "0,00"}));
    EXPECT_EQ(resultados(9), (V{"0,00", "4,57", "0,00", "0,57"}));
    EXPECT_EQ(resultados(10), (V{"4,00", "0,00", "4,00", "0,00"}));
    const TFtemp& t = Ftemp(*app);
    EXPECT_EQ(t.Sprint.cell(1, 32), "Total do mês");
    EXPECT_EQ((V{t.Sprint.cell(7, 32), t.Sprint.cell(8, 32), t.Sprint.cell(9, 32), t.Sprint.cell(10, 32)}),
              (V{"51,50", "4,57", "11,50", "0,57"}));
    EXPECT_EQ(t.SdemoHEd.rowCells(1), (V{"03/2024", "7,50", "4,00", "7,75"}));
    EXPECT_EQ(t.SdemoHEn.rowCells(1), (V{"03/2024", "0,57", "0,00", "0,29", "20", "0,35"}));
    EXPECT_EQ(c.Emax.text(), "100");
    EXPECT_EQ(c.PB.position(), 31);
}

TEST_F(TimeCard, AMarkOrAPercentageThatIsNoneStopsBeforeAnythingIsWritten)
{
    TF_CartM& c = doisPares("01/03/2024", "05/03/2024");
    marca("04/03/2024", {"08:00", "12:00", "7 :30", "17:00"});
    deixaCartao();
    const std::vector<std::string> antes = c.SCPonto.rowCells(4);
    app->run([&] { c.devolvemesmanu("", ""); });
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.texts()[0], "O horário do cartão de ponto: 70:30 lançado no dia: 04/03/2024 não é válido");
    EXPECT_EQ(c.SCPonto.rowCells(4), antes);

    marca("04/03/2024", {"08:00", "12:00", "13:00", "17:00"});
    deixaCartao();
    c.Sphe.setCell(3, 1, "50,5");
    app->run([&] { c.devolvemesmanu("", ""); });
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.texts()[1],
              "O percentual de horas extras: 50,5 da coluna De 3hs-4hs lançado no mês: 03/2024 não é válido");
    EXPECT_EQ(c.SCPonto.cell(7, 4), "00:00");
}

TEST_F(TimeCard, TimeRoutinesReadTheWindowsNightGridsAndTolerance)
{
    novo("01/03/2024", "05/03/2024", "01/01/2020");
    paraOCartao();
    TF_CartM& c = cartao();
    c.Span.setCell(1, 1, "21:00");
    EXPECT_EQ(c.HoraNoturnax2("20:00", "06:00", "04/03/2024"), "08:00");
    c.Cprorr.setChecked(true);
    c.Sprorrogacao.setCell(2, 4, "07:00");
    EXPECT_EQ(c.HoraNoturnax2("20:00", "07:00", "04/03/2024"), "09:00");
    EXPECT_EQ(c.HoraNoturnax("20:00", "07:00", "00:00", "04/03/2024"), "09:00");
    EXPECT_EQ(c.HoraNoturnax2("20:00", "07:00", "04/04/2024"), "00:00");  // no night row for April

    c.C5minutos.setChecked(true);
    c.S5minutos.setRowCount(2);
    app->run([&] { c.p5minutos(); });
    c.S5minutos.setCell(2, 1, "08:00");
    c.S5minutos.setCell(3, 1, "12:00");
    app->run([&] { c.monta5minutos(); });
    EXPECT_EQ(c.HNd("07:56", "12:04", "00:00", "00:00", "04/03/2024"), "04:00");
    EXPECT_EQ(c.HNd2("07:56", "12:04", "05:00", "04/03/2024"), "00:00");
    EXPECT_EQ(Faviso(*app).Mex.lines(),
              (std::vector<std::string>{"Em: 04/03/2024 o trabalho foi iniciado em 08:00 e finalizado em 12:00 "
                                        "por resultar negativo será zerado."}));
    EXPECT_TRUE(Faviso(*app).visible());
    EXPECT_EQ(c.descansox("03/03/2024"), 1);
    EXPECT_EQ(c.dvcsimo("10:30", "50", "0"), "15,75");  // the hour and its premium, by default
    F_HEs(*app).Ccaa.setChecked(true);
    EXPECT_EQ(c.dvcsimo("10:30", "50", "0"), "05,25");
}

// A night worked through and prolonged (Súmula 60 II TST; CLT art. 73 § 5):
// 22:00-07:00 owes 9,00 night hours and no day hours, where the card
// counted 7,00 and 2,00; 22:00-02:00 and 03:00-07:00 owes 8,00 (6,00). A
// shift begun in the small hours is not prolonged: 04:00-12:00 owes 1,00
// night hour, 03:00-06:00 2,00. Clock hours here: the reduced night hour
// is left out. A calculation saved before the card prolonged the night
// (no key "Cprorrlei") counts as it did.
TEST_F(TimeCard, ANightWorkedThroughIsProlonged)
{
    TF_CartM& c = doisPares("01/03/2024", "10/03/2024");
    F_HEs(*app).Hered.setChecked(false);
    marca("04/03/2024", {"22:00", "07:00", "00:00", "00:00"});
    marca("05/03/2024", {"22:00", "02:00", "03:00", "07:00"});
    marca("06/03/2024", {"04:00", "12:00", "00:00", "00:00"});
    marca("07/03/2024", {"03:00", "06:00", "00:00", "00:00"});
    using V = std::vector<std::string>;
    auto diaENoite = [&] {
        deixaCartao();
        app->run([&] { c.devolvemesmanu("", ""); });
        V v;
        for (const char* d : {"04/03/2024", "05/03/2024", "06/03/2024", "07/03/2024"})
            v.push_back(c.SCPonto.cell(7, dia(d)) + " " + c.SCPonto.cell(8, dia(d)));
        return v;
    };
    EXPECT_TRUE(c.Cprorrlei.checked());
    EXPECT_FALSE(c.Cprorrlei.visible());
    EXPECT_EQ(diaENoite(), (V{"0,00 9,00", "0,00 8,00", "7,00 1,00", "1,00 2,00"}));
    EXPECT_EQ(c.HoraNoturnaDoDia({"22:00", "07:00", "00:00", "00:00"}, "04/03/2024"), "09:00");

    std::string bytes = salvarCalculo();
    const std::string chave = "Cprorrlei=true\r\n";
    ASSERT_NE(bytes.find(chave), std::string::npos);
    bytes.erase(bytes.find(chave), chave.size());
    const std::string arquivo = Form1(*app).workingFile();
    testutil::writeBytes(arquivo, bytes);
    app->run([&] { Form1(*app).abrirCalculo(arquivo); });
    TF_CartM& aberto = cartao();
    EXPECT_FALSE(aberto.Cprorrlei.checked());
    app->run([&] { aberto.devolvemesmanu("", ""); });
    EXPECT_EQ(aberto.SCPonto.cell(7, dia("04/03/2024")) + " " + aberto.SCPonto.cell(8, dia("04/03/2024")), "2,00 7,00");
    EXPECT_EQ(aberto.SCPonto.cell(8, dia("05/03/2024")), "6,00");
}
