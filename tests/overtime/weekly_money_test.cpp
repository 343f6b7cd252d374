// The weekly overtime window from its card to its money: the month sums of
// each mode, the hour bank, the monthly scale, the paid grids kept across
// runs, and the money step with its stop on a missing divisor.
#include <set>

#include "weekly_fixture.h"

class SemanalValores : public Semanal {
protected:
    V coluna1(const forms::StringGrid& g)
    {
        V out;
        for (int r = 1; r < g.rowCount(); ++r) out.push_back(g.cell(1, r));
        return out;
    }
    // Columns 5 to 7 of a result sheet: value, paid, difference.
    V valores(const forms::StringGrid& g, const std::string& mes)
    {
        const V l = linhaDe(g, mes);
        return l.size() < 8 ? V{} : V{l[5], l[6], l[7]};
    }
};

TEST_F(SemanalValores, AWeekFromTheCardToItsMoney)
{
    for (bool Ccaa : {true, false}) {
        caso("07/03/2021", "13/03/2021");
        TFHEsemanal& s = w();
        F_HEs(*app).Ccaa.setChecked(Ccaa);
        s.Epexc44.setText("150");  // the weekly excess these figures were checked with
        aoCartao();
        for (const char* d : {"08/03/2021", "09/03/2021", "10/03/2021", "11/03/2021", "12/03/2021", "13/03/2021"})
            marca(d, {"08:00", "12:00", "13:00", "17:30"});
        marca("07/03/2021", {"08:00", "12:00"});
        proximo();
        ASSERT_EQ(pagina(), 2);
        EXPECT_EQ(s.SdemoHEd.rowCells(0), (V{"Data", "150%", "50%", "100%", "Horas Centesimais"}));
        EXPECT_EQ(linhaDe(s.SdemoHEd, "03/2021"), (V{"03/2021", "7,00", "0,00", "4,00", Ccaa ? "14,50" : "25,50"}));
        EXPECT_EQ(linhaDe(s.SCPonto, "Total Mensal")[18], "7,00");
        EXPECT_EQ(s.SHEpagas.rowCells(1), (V{"03/2021", "0,00"}));
        EXPECT_EQ(s.Snexibir.rowCells(1), (V{"03/2021", "Sim"}));
        if (!Ccaa) continue;

        s.SHEpagas.userEdit(1, 1, "50");
        for (int i = 0; i < 3; ++i) proximo();
        ASSERT_EQ(pagina(), 5);
        EXPECT_EQ(valores(s.Srechn, "03/2021"), (V{"145,00", "50,00", "95,00"}));
        EXPECT_EQ(valores(s.SrechnSemDsr, "03/2021")[0], "105,00");
        EXPECT_EQ(s.SHreflxs.cell(1, 0), "Descrição");
    }
}

TEST_F(SemanalValores, TypedPaidValuesAndHiddenMonthsSurviveANewRun)
{
    caso("07/03/2021", "13/04/2021");
    TFHEsemanal& s = w();
    aoCartao();
    marca("08/03/2021", {"08:00", "12:00", "13:00", "19:00"});
    proximo();
    ASSERT_EQ(pagina(), 2);
    s.SHEpagas.userEdit(1, 2, "30,00");
    s.Snexibir.setCell(1, 1, "Não");
    anterior();
    ASSERT_EQ(pagina(), 1);
    proximo();
    EXPECT_EQ(coluna1(s.SHEpagas), (V{"0,00", "30,00"}));
    EXPECT_EQ(s.Snexibir.cell(1, 1), "Não");
    EXPECT_EQ(s.Snexibir.cell(1, 2), "Sim");

    // A month without a divisor stops the money step before any sheet
    // changes.
    for (int i = 0; i < 2; ++i) proximo();
    ASSERT_EQ(pagina(), 4);
    proximo();
    const V antes = s.Srechn.rowCells(1);
    anterior();
    s.Sdm.setCell(1, 2, "");
    dialogs.shown.clear();
    proximo();
    EXPECT_EQ(dialogs.texts(), V{"digite o Divisor Mensal de 04/2021."});
    EXPECT_EQ(pagina(), 4);
    EXPECT_EQ(s.Srechn.rowCells(1), antes);
}

TEST_F(SemanalValores, TheMonthlyScaleOfTwelveByThirtySix)
{
    caso("01/04/2021", "30/04/2021");
    TFHEsemanal& s = w();
    F_HEs(*app).Ccaa.setChecked(true);  // checked with only the premium claimed
    run([&] {
        s.Rdvucp.setChecked(true);
        s.R12x36.setChecked(true);
        // The scale's days are no rest days, and its holidays are
        // compensated by the scale (CLT art. 59-A sole paragraph):
        // Tiradentes (21/04) is one of its days.
        s.Cdom.setChecked(false);
        s.Cfer.setChecked(false);
    });
    aoCartao();
    for (int d = 1; d <= 29; d += 2) {
        const std::string dia = (d < 10 ? "0" : "") + std::to_string(d) + "/04/2021";
        marca(dia, {"07:00", d <= 3 ? "21:00" : "19:00"});
    }
    proximo();
    ASSERT_EQ(pagina(), 2);
    const V total = linhaDe(s.SCPonto, "Total mês:");
    ASSERT_EQ(total.size(), 19u);
    EXPECT_EQ((V{total[10], total[11], total[12], total[17]}), (V{"184,00", "180,00", "4,00", "4,00"}));
    EXPECT_EQ(linhaDe(s.SCPonto, "03/04/2021")[11], "12,00");
    EXPECT_EQ(linhaDe(s.SdemoHEd, "04/2021"), (V{"04/2021", "4,00", "0,00", "2,00"}));
    for (int i = 0; i < 3; ++i) proximo();
    EXPECT_EQ(valores(s.Srechn, "04/2021")[0], "20,00");
}

TEST_F(SemanalValores, TheHourBankOwesAPeriodsBalanceInItsLastMonth)
{
    caso("01/03/2021", "30/06/2021");
    TFHEsemanal& s = w();
    F_HEs(*app).Ccaa.setChecked(true);  // checked with only the premium claimed
    run([&] {
        s.Cbanco.setChecked(true);
        for (forms::Edit* e : {&s.Eseg, &s.Eter, &s.Equar, &s.Equin, &s.Esex}) e->setText("08:00");
        for (forms::Edit* e : {&s.Esab, &s.Edom, &s.Efer}) e->setText("00:00");
        s.Stbanco.setRowCount(3);
        for (int c = 0; c < 2; ++c)
            for (int r = 1; r < 3; ++r)
                s.Stbanco.setCell(c, r, V{"01/03/2021", "30/04/2021", "01/05/2021", "30/06/2021"}[(r - 1) * 2 + c]);
    });
    aoCartao();
    // 8 hours on weekdays, holidays off; ten March days of 10 hours, five
    // April days of 6, three May days of 7.
    const std::set<std::string> dez = {"01/03/2021", "02/03/2021", "03/03/2021", "04/03/2021", "05/03/2021",
                                       "08/03/2021", "09/03/2021", "10/03/2021", "11/03/2021", "12/03/2021"};
    const std::set<std::string> seis = {"05/04/2021", "06/04/2021", "07/04/2021", "08/04/2021", "09/04/2021"};
    const std::set<std::string> sete = {"03/05/2021", "04/05/2021", "05/05/2021"};
    for (int r = 1; r < s.ST1.rowCount(); ++r) {
        const std::string& dia = s.ST1.cell(1, r);
        if (dia == "Sáb" || dia == "Dom" || dia == "Feriado") continue;
        const std::string& k = s.ST1.cell(0, r);
        const char* fim = dez.count(k) ? "19:00" : seis.count(k) ? "15:00" : sete.count(k) ? "16:00" : "17:00";
        marca(k, {"08:00", "12:00", "13:00", fim});
    }
    proximo();
    ASSERT_EQ(pagina(), 2) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
    EXPECT_EQ(linhaDe(s.SCPonto, "31/03/2021")[20], "20,00");
    EXPECT_EQ(s.Sbanco.rowCells(1), (V{"01/03/2021", "30/04/2021", "10,00", "10,00"}));
    EXPECT_EQ(s.Sbanco.rowCells(2), (V{"01/05/2021", "30/06/2021", "-3,00", "0,00"}));
    EXPECT_EQ(linhaDe(s.SdemoHEd, "04/2021"), (V{"04/2021", "0,00", "0,00", "10,00", "5,00"}));
    EXPECT_EQ(linhaDe(s.SdemoHEd, "06/2021")[3], "0,00");
    for (int i = 0; i < 3; ++i) proximo();
    EXPECT_EQ(valores(s.Srechn, "04/2021")[0], "50,00");
}

// A paid value typed over the kept reflection sheet is read when its page is
// left, as in the monthly mode: it counts in the sheet's difference, goes to
// the paid values the sheet keeps, and stays when "Gravar modificações" is
// unticked and the sheet is computed again.
// Column 5 is "Valor Pago", 6 the difference.
TEST_F(SemanalValores, APaidValueTypedOverTheKeptSheetIsRead)
{
    caso("07/03/2021", "13/04/2021");
    TFHEsemanal& s = w();
    aoCartao();
    marca("08/03/2021", {"08:00", "12:00", "13:00", "19:00"});
    for (int i = 0; i < 4; ++i) proximo();
    ASSERT_EQ(pagina(), 5);
    ASSERT_GT(s.SHreflxs.rowCount(), 1);
    const int r = s.SHreflxs.rowCount() - 1;
    click(s.Cgravar);
    run([&] { s.SHreflxs.userEdit(5, r, "7,00"); });
    proximo();
    EXPECT_EQ(s.Spag.cell(5, r), "7,00");
    EXPECT_EQ(core::RP(s.SHreflxs.cell(6, r)),
              core::RP(s.SHreflxs.cell(4, r)) - core::RP("7,00"));
    anterior();
    click(s.Cgravar);
    anterior();
    proximo();
    ASSERT_EQ(pagina(), 5);
    EXPECT_EQ(s.SHreflxs.cell(5, r), "7,00");
}

// Tiradentes worked (Thursday 21/04/2022) in a week of 8 hours from Monday
// to Friday and 4 on Saturday, the hour at 13,64 (3.000,80 / 220): a new
// calculation counts the holiday as a rest day and pays its 8 hours double
// (Lei 605/1949 art. 9, Súmula 146 TST), 218,24; with "Feriado" unticked
// they are hours beyond the week's 36, at 50 %, 163,68.
TEST_F(SemanalValores, AHolidayWorkedIsPaidDoubleUnlessItsBoxIsUnticked)
{
    struct Caso {
        bool feriado;
        V semana;       // SdemoHEd of 04/2022: weekly, daily, rest-day hours
        const char* valor;  // the month's overtime
    };
    const Caso casos[] = {{true, {"0,00", "0,00", "8,00"}, "218,24"},
                          {false, {"8,00", "0,00", "0,00"}, "163,68"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.feriado ? "Feriado ticked, as a new calculation has it" : "Feriado unticked");
        start();
        caso::abre(*app, {"17/04/2022", "23/04/2022", false, "30", "Último Salário", "01/01/2020"});
        caso::salarios(*app, [](int) { return "3.000,80"; });
        caso::termina(*app, {10});
        mostra();
        TFHEsemanal& s = w();
        EXPECT_TRUE(s.Cdom.checked() && s.Cfer.checked());
        EXPECT_FALSE(s.Cseg.checked() || s.Csab.checked());
        if (!c.feriado) run([&] { s.Cfer.setChecked(false); });
        aoCartao();
        ASSERT_EQ(linhaDe(s.ST1, "21/04/2022")[1], "Feriado");
        for (const char* d : {"18/04/2022", "19/04/2022", "20/04/2022", "21/04/2022", "22/04/2022"})
            marca(d, {"08:00", "12:00", "13:00", "17:00"});
        marca("23/04/2022", {"08:00", "12:00"});
        proximo();
        ASSERT_EQ(pagina(), 2);
        const V mes = linhaDe(s.SdemoHEd, "04/2022");
        ASSERT_EQ(mes.size(), 5u);
        EXPECT_EQ((V{mes[1], mes[2], mes[3]}), c.semana);
        for (int i = 0; i < 3; ++i) proximo();
        ASSERT_EQ(pagina(), 5);
        EXPECT_EQ(valores(s.Srechn, "04/2022")[0], c.valor);
    }
}
