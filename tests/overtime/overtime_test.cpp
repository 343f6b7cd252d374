// The overtime window driven as a user drives it: the options, the pages of
// the monthly mode, the computation checked by hand on a two-year contract,
// and what a new calculation or going back and forth keeps.
#include <string>
#include <vector>

#include "core/numtext.h"
#include "overtime/overtime_fixture.h"
#include "overtime/totdir.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "timecards/cartm.h"

using namespace calvora;

TEST_F(HorasExtras, ANewCalculationShowsTheDefaultsAndTheModeRules)
{
    soAdicional = false;
    caso();
    TF_HEs& w = he();
    EXPECT_EQ(pagina(), 0);
    for (forms::CheckBox* c : {&w.Hered, &w.Crap, &w.Cr1s, &w.Crf, &w.Cterco}) EXPECT_TRUE(c->checked());
    // The hour and its premium (CF art. 7 XVI): only the premium is the choice.
    EXPECT_FALSE(w.Ccaa.checked());
    EXPECT_TRUE(w.Rdvm.checked());
    EXPECT_FALSE(w.Chdhn.checked());
    EXPECT_FALSE(w.Chdhn.enabled());
    EXPECT_FALSE(w.CdemoHN.checked());
    app->run([&] { w.Rdvucp.click(); });
    EXPECT_TRUE(w.Chdhn.enabled());
    app->run([&] { w.Chdhn.setChecked(true); });
    EXPECT_FALSE(w.CdemoHN.checked());
    EXPECT_FALSE(w.CdemoHN.enabled());
    EXPECT_FALSE(F_CartM(*app).Cpnot.enabled());
    EXPECT_FALSE(F_CartM(*app).Chredap.checked());
    // Showing the night hours apart undoes the joined columns, once.
    app->run([&] { w.CdemoHN.setEnabled(true); w.CdemoHN.setChecked(true); });
    EXPECT_FALSE(w.Chdhn.checked());
    EXPECT_TRUE(F_CartM(*app).Cpnot.enabled());
    app->run([&] { w.Rcart44.click(); });
    EXPECT_FALSE(w.Hered.visible());
    app->run([&] { w.Rdvm.click(); });
    EXPECT_TRUE(w.Hered.visible());
}

// Joining the day and night columns switches the night options off;
// parting them again gives back what each held.
TEST_F(HorasExtras, PartingTheJoinedColumnsGivesTheNightOptionsBack)
{
    caso();
    TF_HEs& w = he();
    TF_CartM& c = F_CartM(*app);
    app->run([&] {
        w.Rdvucp.click();
        w.CdemoHN.setChecked(true);
        c.Chredap.setChecked(true);
    });
    ASSERT_TRUE(c.Cpnot.checked());
    app->run([&] { w.Chdhn.click(); });
    ASSERT_TRUE(w.Chdhn.checked());
    for (const forms::CheckBox* b : {&w.CdemoHN, &c.Cpnot, &c.Chredap}) ASSERT_FALSE(b->checked()) << b->name();
    app->run([&] { w.Chdhn.click(); });
    for (const forms::CheckBox* b : {&w.CdemoHN, &c.Cpnot, &c.Chredap}) {
        EXPECT_TRUE(b->checked()) << b->name();
        EXPECT_TRUE(b->enabled()) << b->name();
    }
}

TEST_F(HorasExtras, PercentageRowsAndTheHandOverToTheOtherWindows)
{
    caso();
    proximo();
    ASSERT_EQ(pagina(), 1);
    EXPECT_EQ(he().Sphe.rowCount(), 3);
    EXPECT_EQ(he().Sphe.cell(0, 1), "50");
    EXPECT_EQ(he().Sphe.cell(0, 2), "100");
    click(he().Button2);  // two percentages stay
    EXPECT_EQ(he().Sphe.rowCount(), 3);
    click(he().Button1);
    click(he().Button1);
    he().Sphe.setCell(0, 3, "150");
    he().Sphe.setCell(0, 4, "200");
    // A row without a digit stops the page, named.
    he().Sphe.setCell(0, 4, "");
    proximo();
    EXPECT_EQ(pagina(), 1);
    ASSERT_FALSE(dialogs.texts().empty());
    EXPECT_EQ(dialogs.texts().back(), "digite o Percentual da linha 4 de Percentuais de horas extras");
    // An emptied first row gets its default; the rows below stay.
    he().Sphe.setCell(0, 1, "");
    he().Sphe.setCell(0, 4, "200");
    app->run([&] { he().sbtn7(); });
    EXPECT_EQ(coluna0(he().Sphe), (std::vector<std::string>{"50", "100", "150", "200"}));

    // The weekly mode fills the weekly window's empty percentages first.
    anterior();
    app->run([&] { he().Rcart44.click(); });
    proximo();
    EXPECT_FALSE(he().visible());
    EXPECT_TRUE(app->window("FHEsemanal").visible());
}

// Checked by hand: 20 hours a month at 50 % on 2.200,00 / 220, Sundays, the
// eight fixed holidays and Good Friday as rest days.
TEST_F(HorasExtras, TwoYearsOfTwentyHoursAMonthCheckedByHand)
{
    caso();
    app->run([&] { he().Ccaa.setChecked(false); });
    ate(4);
    ASSERT_EQ(pagina(), 4);
    ASSERT_EQ(he().Shemd.rowCount(), 25);
    EXPECT_EQ(he().Sdm.cell(1, 1), "220");
    EXPECT_EQ(he().Span.rowCells(1), (std::vector<std::string>{"02/2022", "22:00", "05:00", "20"}));
    EXPECT_EQ(he().Shemd.cell(2, 7), "000:00");
    horas("2000");  // typed without the colon: 020:00
    ate(9);
    ASSERT_EQ(pagina(), 9) << (dialogs.texts().empty() ? "" : dialogs.texts().back());
    EXPECT_EQ(he().Shemd.cell(1, 5), "020:00");

    const core::Grid& dia = temp().SrechnHEM;
    const int abril = linha(dia, "04/2023");
    EXPECT_EQ(temp().Stconvr.cell(3, abril), "30,00");
    EXPECT_EQ(dia.rowCells(abril),
              (std::vector<std::string>{"04/2023", "2.200,00", "220", "10,00", "30,00", "300,00", "0,00", "300,00",
                                        "1,000000000", "300,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(soma(dia, 9), "7.200,00");
    const core::Grid& dsr = temp().SHEnsalDSRHEM;
    const int abrilDsr = linha(dsr, "01/04/2023");
    ASSERT_GT(abrilDsr, 0);
    // 300,00 over 23 working days, times 7 rest days.
    EXPECT_EQ(dsr.cell(3, abrilDsr), "23");
    EXPECT_EQ(dsr.cell(4, abrilDsr), "7");
    EXPECT_EQ(dsr.cell(5, abrilDsr), "91,30");
    EXPECT_EQ(soma(dsr, 9), "1.412,94");

    // The reflections average the months each row counts, with the weekly-
    // rest reflex of work from 20/03/2023 in hours (OJ 394 SDI-1 as restated
    // by the TST's binding thesis of that day): 30 hours a month, and from
    // March 2023 the reflex / 10,00: March 11/27 of 44,44 (0,18), April
    // 91,30 (9,13), May 5,77, June 4,62, July 5,77, August 4,44, September
    // 6,00, October 7,20, November 7,50, December 7,20, January 2024 5,77.
    // The notice and the 13th salary of 2023 average 2023: 419,42 / 12 =
    // 34,95 hours, 349,50; the 13th salary of 2024 (2/12) January 2024,
    // 35,77 / 12 x 2 = 5,96 hours, 59,60; the vacation of 13/12 its period
    // 02/2023 to 01/2024, 35,43 / 12 x 13 = 38,38 hours, 383,80, its third
    // 127,93. 2022 and the first period hold no month of the thesis: 275,00
    // and 300,00 as before. Before, the reflex stayed out and the rows ending
    // in 02/2024 took the months before theirs (300,00; 50,00; 325,00; 108,33;
    // 1.758,33 in all).
    EXPECT_EQ(valores(he().SHreflxs),
              (std::vector<std::string>{"Aviso Prévio 349,50", "13o. Salário (11/12) 275,00",
                                        "13o. Salário (12/12) 349,50", "13o. Salário (2/12) 59,60",
                                        "Férias (12/12) 300,00", "1/3 Constitucional de Férias 100,00",
                                        "Férias (13/12) 383,80", "1/3 Constitucional de Férias 127,93"}));
    EXPECT_EQ(soma(he().SHreflxs, 8), "1.945,33");
    for (int r = 1; r < he().SHreflxs.rowCount(); ++r) EXPECT_EQ(he().SHreflxs.cell(9, r), "0,00");

    // Only the premium: 10 hours a month.
    anterior();
    app->run([&] {
        he().PageControl1.setActivePageIndex(0);
        he().Ccaa.setChecked(true);
    });
    ate(9);
    EXPECT_EQ(temp().SrechnHEM.cell(5, abril), "100,00");

    // 200,00 paid a month, only the differences reflected.
    app->run([&] {
        he().PageControl1.setActivePageIndex(0);
        he().Ccaa.setChecked(false);
    });
    ate(6);
    for (int r = 1; r < he().Shep.rowCount(); ++r) he().Shep.setCell(1, r, "200");
    ate(8);
    app->run([&] { he().Rsim.setChecked(true); });
    proximo();
    ASSERT_EQ(pagina(), 9);
    EXPECT_EQ(temp().SrechnHEM.cell(7, abril), "100,00");
    EXPECT_EQ(he().Srechn3.cell(3, abril), "3,33");
    // 13o. Salário (12/12): the 10 hours a month left unpaid over 2023
    // (Súmula 347 TST), with the reflex of the difference from 20/03/2023
    // (April 100,00 / 23 x 7 = 30,43, 3,04 hours): 139,80 / 12 = 11,65
    // hours, 116,50. Before, 30 hours at December's difference of the
    // hour, 3,33: 99,90.
    EXPECT_EQ(he().SHreflxs.cell(4, 3), "116,50");
    EXPECT_EQ(temp().SHEnsalDSRHEM.cell(5, abrilDsr), "30,43");
}

TEST_F(HorasExtras, BackAndForthInANewCalculationKeepsWhatWasTyped)
{
    caso();
    ate(4);
    ASSERT_EQ(pagina(), 4);
    he().Sdm.setCell(1, 2, "200");
    he().Span.setCell(3, 2, "30");
    he().Shemd.setCell(1, 3, "010:00");
    he().Shemn.setCell(2, 3, "005:00");
    // Back to the options and forwards again: every step lays its grids out
    // again, and nothing typed is lost.
    for (int i = 0; i < 4; ++i) anterior();
    ASSERT_EQ(pagina(), 0);
    ate(4);
    EXPECT_EQ(he().Sdm.cell(1, 2), "200");
    EXPECT_EQ(he().Sdm.cell(1, 1), "220");
    EXPECT_EQ(he().Span.cell(3, 2), "30");
    EXPECT_EQ(he().Shemd.cell(1, 3), "010:00");
    EXPECT_EQ(he().Shemn.cell(2, 3), "005:00");
}

TEST_F(HorasExtras, EachPageStopsOnWhatItCannotUse)
{
    caso();
    ate(2);
    // A divisor of zero stops like an empty one.
    he().Sdm.setCell(1, 3, "0");
    proximo();
    EXPECT_EQ(pagina(), 2);
    EXPECT_EQ(dialogs.texts().back(), "digite o Divisor Mensal de 04/2022.");
    he().Sdm.setCell(1, 3, "220");
    proximo();
    ASSERT_EQ(pagina(), 3);
    // Opening a cell pre-fills only the end of the night period.
    he().Span.setCell(2, 2, "");
    he().Span.setCell(3, 2, "");
    std::string mascara;
    app->run([&] { mascara = he().Span.editMaskFor(1, 2); });
    EXPECT_EQ(mascara, "!99:99;1");
    EXPECT_EQ(he().Span.cell(2, 2), "00:00");
    EXPECT_EQ(he().Span.cell(3, 2), "");
    proximo();
    EXPECT_EQ(pagina(), 3);
    EXPECT_EQ(dialogs.texts().back(), "digite o Percentual do adicional noturno de 03/2022.");
}

TEST_F(HorasExtras, TheDaySheetKeepsItsBlankNoticeRowTheNightSheetDoesNot)
{
    caso();
    app->run([&] { he().Crap.setChecked(false); });
    ate(9);
    ASSERT_EQ(pagina(), 9);
    EXPECT_EQ(he().SHreflxs.cell(0, 1), "");
    EXPECT_EQ(he().SHreflxs.cell(1, 2), "13o. Salário (11/12)");
    EXPECT_EQ(he().SHreflxsn.cell(1, 1), "13o. Salário (11/12)");
    // A paid value confirmed on the page stays with its row when the sheet
    // is built again.
    he().SHreflxs.setCell(5, 3, "12,00");
    proximo();
    for (int i = 0; i < 3; ++i) anterior();
    ate(9);
    EXPECT_EQ(he().SHreflxs.cell(5, 3), "12,00");
    EXPECT_EQ(pagosGuardados(*app, he().SHreflxs).cell(5, 3), "12,00");
}

// A paid value typed on a reflection stays with its period when the dates
// move: the admission a year earlier puts a 13th salary before it and turns
// its twelfths from 11/12 into 12/12. It is found by its month and its
// description, neither by its twelfths nor by the row it stood on.
TEST_F(HorasExtras, APaidReflectionFollowsItsPeriodWhenItsTwelfthsChange)
{
    caso();
    ate(9);
    ASSERT_EQ(pagina(), 9);
    auto linha = [&](const std::string& mes, const std::string& descricao) {
        const core::Grid& g = he().SHreflxs;
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r) == mes && g.cell(1, r) == descricao) return r;
        return -1;
    };
    const int r2022 = linha("12/2022", "13o. Salário (11/12)");
    ASSERT_GT(r2022, 0);
    app->run([&] { he().SHreflxs.userEdit(5, r2022, "12,00"); });
    proximo();

    // The case window walked again from its dates, the new months paid.
    TFormEV& e = ev();
    app->run([&] {
        he().hide();
        e.show();
        e.PageControl1.setActivePageIndex(1);
        e.PageControl2.setActivePageIndex(0);
        e.dtadmissao.setFocus();
        e.dtadmissao.setText("01/02/2021");
        e.setActiveControl(nullptr);
        e.PageControl2.setActivePageIndex(2);
    });
    click(e.BProximo);
    ASSERT_EQ(e.PageControl1.activePageIndex(), 2);
    for (int r = 1; r < e.ST1.rowCount(); ++r)
        if (e.ST1.cell(1, r) == "0,00") e.ST1.setCell(1, r, "2.200,00");
    for (int i = 0; i < 3; ++i) click(e.BProximo);
    ASSERT_TRUE(he().visible());
    ate(9);
    ASSERT_EQ(pagina(), 9) << (dialogs.texts().empty() ? "" : dialogs.texts().back());
    const int novo = linha("12/2021", "13o. Salário (11/12)");
    const int antigo = linha("12/2022", "13o. Salário (12/12)");
    ASSERT_GT(novo, 0);
    ASSERT_GT(antigo, novo);
    EXPECT_EQ(core::RP(he().SHreflxs.cell(5, antigo)), core::RP("12,00"));
    EXPECT_EQ(core::RP(he().SHreflxs.cell(5, novo)), 0);
}

// Nothing of one calculation reaches the next: the window, its options
// included, starts as in a fresh program.
TEST_F(HorasExtras, ANewCalculationStartsTheWindowAfresh)
{
    caso();
    ate(9);
    ASSERT_EQ(pagina(), 9);
    he().SHreflxs.setCell(5, 2, "50,00");
    proximo();
    ASSERT_FALSE(pagosGuardados(*app, he().SHreflxs).cell(5, 2).empty());
    click(*he().BFechar);
    dialogs.answer(plat::mrNo);  // the calculation in hand is not saved
    app->run([&] { Form1(*app).SpeedButton1.click(); });
    EXPECT_FALSE(he().Ccaa.checked());
    const core::Grid& pagos = pagosGuardados(*app, he().SHreflxs);
    for (const core::Grid* g : std::initializer_list<const core::Grid*>{&he().Shemd, &he().SHreflxs, &he().Sdm, &pagos,
                                                                        &temp().SrechnHEM})
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c = 0; c < g->colCount(); ++c) EXPECT_EQ(g->cell(c, r), "");
    EXPECT_EQ(pagosGuardados(*app, he().SHreflxs).cell(5, 2), "");
}

// More paid than owed, reflected on the differences: the hour's difference
// is negative, and the sheet the program wrote with it reads on the next
// press, also after the choice is taken back.
TEST_F(HorasExtras, ASheetOfNegativeDifferencesReadsAgain)
{
    caso();
    app->run([&] { he().Ccaa.setChecked(false); });
    ate(4);
    horas("2000");
    ate(6);
    for (int r = 1; r < he().Shep.rowCount(); ++r) he().Shep.setCell(1, r, "400");
    ate(8);
    app->run([&] { he().Rsim.setChecked(true); });
    proximo();
    ASSERT_EQ(pagina(), 9) << (dialogs.texts().empty() ? "" : dialogs.texts().back());
    // 300,00 owed and 400,00 paid in April 2023: 100,00 over 30 hours.
    EXPECT_EQ(he().Srechn3.cell(3, linha(he().Srechn3, "04/2023")), "-3,33");
    anterior();
    app->run([&] { he().Rnao.setChecked(true); });
    proximo();
    ASSERT_EQ(pagina(), 9) << (dialogs.texts().empty() ? "" : dialogs.texts().back());
    // 13o. Salário (12/12), the whole value again, the weekly-rest reflex
    // from 20/03/2023 in it (349,50 as in the hand-checked case).
    EXPECT_EQ(he().SHreflxs.cell(4, 3), "349,50");
}

// A paid value typed on a reflection that a choice takes off the sheet
// comes back with the reflection also after "Refazer": the third of
// vacation reflected, its paid value typed, "Refletir em 1/3 de férias"
// unticked, the calculation written and done again with "Refazer", the box
// ticked again. The value was kept in the scratch window "Refazer" makes
// anew, and the third came back owing its whole reflection.
TEST_F(HorasExtras, APaidReflectionTakenOffComesBackAfterRefazer)
{
    caso();
    horas("010:00");
    ate(9);
    ASSERT_EQ(pagina(), 9);
    auto terco = [&] {
        for (int r = 1; r < he().SHreflxs.rowCount(); ++r)
            if (he().SHreflxs.cell(1, r).rfind("1/3", 0) == 0) return r;
        return -1;
    };
    ASSERT_GT(terco(), 0);
    app->run([&] { he().SHreflxs.userEdit(5, terco(), "12,00"); });
    proximo();
    auto paraOInicio = [&] {
        for (int i = 0; i < 20 && he().visible() && pagina() > 0; ++i) anterior();
        ASSERT_EQ(pagina(), 0);
    };
    paraOInicio();
    app->run([&] { he().Cterco.click(); });
    ate(9);
    ASSERT_EQ(terco(), -1);
    click(*he().BFechar);
    click(Form1(*app).SpeedButton6);  // "Refazer"
    for (int i = 0; i < 20 && !he().visible(); ++i) click(ev().BProximo);
    ASSERT_TRUE(he().visible());
    paraOInicio();
    app->run([&] { he().Cterco.click(); });
    ate(9);
    ASSERT_GT(terco(), 0);
    EXPECT_EQ(he().SHreflxs.cell(5, terco()), "12,00");
}

// A reflection typed over a kept sheet stands while "Gravar
// modificações" keeps it; unticked, the sheet is the program's again at
// once, before its page is left, and the typed value is gone for good:
// ticked again, the box keeps the sheet as it then shows, on the day sheet
// and on the night sheet.
TEST_F(HorasExtras, AReflectionTypedUnderTheKeptBoxIsGoneOnceUnticked)
{
    caso();
    horas("010:00");
    for (int r = 1; r < he().Shemn.rowCount(); ++r) he().Shemn.setCell(1, r, "005:00");
    struct Folha {
        int pagina;
        forms::StringGrid& grade;
        forms::CheckBox& gravar;
    };
    for (const Folha& f : {Folha{9, he().SHreflxs, he().Cgravar}, Folha{10, he().SHreflxsn, he().Cgravarn}}) {
        SCOPED_TRACE(f.grade.name());
        ate(f.pagina);
        ASSERT_EQ(pagina(), f.pagina);
        const int r = f.grade.rowCount() - 1;
        const std::string calculado = f.grade.cell(4, r);
        ASSERT_NE(calculado, "999,00");
        click(f.gravar);
        digita(f.grade, 4, r, "999,00");
        auto anda = [&] {
            // Back before the page that computes both sheets, and on again.
            for (int i = 0; i < 4 && pagina() > 8; ++i) anterior();
            ate(f.pagina);
            ASSERT_EQ(pagina(), f.pagina);
        };
        anda();
        ASSERT_EQ(f.grade.cell(4, r), "999,00");
        click(f.gravar);
        EXPECT_EQ(f.grade.cell(4, r), calculado);
        click(f.gravar);
        EXPECT_EQ(f.grade.cell(4, r), calculado);
        anda();
        EXPECT_EQ(f.grade.cell(4, r), calculado);
    }
}

// The same across "Refazer": the kept sheet typed over, the calculation
// closed and walked again, the box unticked and ticked again; closed and
// walked again, the typed value stays gone.
TEST_F(HorasExtras, AReflectionTypedUnderTheKeptBoxIsGoneOnceUntickedAfterRefazer)
{
    int r = 0;
    digitaNaFolhaGravada(r);
    if (HasFatalFailure()) return;
    // The sheet's page left, the calculation closed, "Refazer" and walked
    // back to the sheet.
    auto refeito = [&] {
        proximo();
        click(*he().BFechar);
        click(Form1(*app).SpeedButton6);  // "Refazer"
        for (int i = 0; i < 20 && !he().visible(); ++i) click(ev().BProximo);
        ASSERT_TRUE(he().visible());
        ate(9);
        ASSERT_EQ(pagina(), 9);
    };
    refeito();
    ASSERT_EQ(he().SHreflxs.cell(4, r), "999,00");
    click(he().Cgravar);
    const std::string calculado = he().SHreflxs.cell(4, r);
    EXPECT_NE(calculado, "999,00");
    click(he().Cgravar);
    anterior();
    ate(9);
    ASSERT_EQ(pagina(), 9);
    EXPECT_EQ(he().SHreflxs.cell(4, r), calculado);
    refeito();
    EXPECT_TRUE(he().Cgravar.checked());
    EXPECT_EQ(he().SHreflxs.cell(4, r), calculado);
}

// Unticking the box runs the sheet's pass there and then; a pass that
// refuses what it reads (a divisor that does not read as a number) leaves
// the box ticked, as a refused choice stays as it was, and the sheet as the
// user left it, with one message naming the field.
TEST_F(HorasExtras, AnUntickThePassRefusesLeavesTheBoxTicked)
{
    int r = 0;
    digitaNaFolhaGravada(r);
    if (HasFatalFailure()) return;
    app->run([&] { he().Sdm.setCell(1, 1, "2O0"); });
    dialogs.shown.clear();
    click(he().Cgravar);
    EXPECT_TRUE(he().Cgravar.checked());
    EXPECT_TRUE(he().SHreflxs.takesTyping(4));
    EXPECT_EQ(he().SHreflxs.cell(4, r), "999,00");
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_NE(dialogs.texts().front().find("'2O0'"), std::string::npos) << dialogs.texts().front();
}
