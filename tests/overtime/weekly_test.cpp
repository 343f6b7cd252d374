// The weekly overtime window as a user works it: its show step and the
// rules between its options, the wizard's checks on the option pages, the
// card typed, pasted and filled, the computed card, the way back, the
// detour through the case window's rest days, and the section it saves.
#include <gtest/gtest.h>

#include "overtime/weekly_fillers.h"
#include "shell/ftd.h"
#include "shell/holidays.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"
#include "weekly_fixture.h"

TEST_F(Semanal, TheShowStepFillsOnlyWhatIsEmptyAndEditsRepairOnLeaving)
{
    caso();
    TFHEsemanal& s = w();
    EXPECT_EQ(s.caption(), "Horas Extras Semanais 44hs");
    // The night is prolonged by the law, not extended to a later hour.
    EXPECT_EQ((V{s.Ehcom.text(), s.Ehfim.text(), s.Eprorrogar.text(), s.EPorAdNot.text()}),
              (V{"22:00", "05:00", "05:00", "20"}));
    EXPECT_TRUE(s.Rnao.checked());
    EXPECT_TRUE(s.R844.checked());
    EXPECT_EQ(s.limiteSemanal, 44);
    for (forms::TabSheet* t : s.PageControl2.pages()) EXPECT_FALSE(t->tabVisible());

    struct Caso {
        forms::Edit& e;
        const char* digitado;
        const char* fica;
    };
    // A slip is kept as typed for the page to refuse, never cut to its digits.
    const Caso casos[] = {{s.Epfolga, "", "100"},        {s.Eprorrogar, "", "05:00"}, {s.Epexc44, "", "50"},
                          {s.Epnormais, "5a0%", "5a0%"}, {s.Esab, "", "04:00"},       {s.Ehcom, "2300", "23:00"}};
    for (const Caso& c : casos) {
        digita(c.e, c.digitado);
        EXPECT_EQ(c.e.text(), c.fica) << c.e.name();
    }
    run([&] {
        s.Eseg.click();
        EXPECT_EQ(s.Eseg.text(), "");  // the blank mask empties on entry
    });

    // Shown again with only the holiday box: Sunday is checked too.
    s.Cdom.setChecked(false);
    s.Cfer.setChecked(true);
    run([&] {
        s.close();
        s.Eprorrogar.setText("");
        s.show();
    });
    EXPECT_TRUE(s.Cdom.checked());
    EXPECT_EQ(s.Eprorrogar.text(), "05:00");
}

TEST_F(Semanal, OptionEnablingFollowsTheMode)
{
    caso();
    TFHEsemanal& s = w();
    run([&] {
        s.R30.setChecked(true);
        s.marcazerar();
    });
    EXPECT_TRUE(s.R44.checked());
    for (forms::Component* c : {&s.R733, &s.R844, &s.R8, &s.R8ou44}) EXPECT_FALSE(c->enabled()) << c->name();
    EXPECT_TRUE(s.Clim44.checked() && s.Cprop.checked());
    EXPECT_FALSE(s.Clim44.enabled() || s.Cprop.enabled());

    run([&] {
        s.Cbanco.setChecked(true);
        s.marcazerar();
    });
    EXPECT_TRUE(s.R8.checked() && s.R8.enabled());
    for (forms::Component* c : {&s.R733, &s.R844, &s.R44, &s.R8ou44}) EXPECT_FALSE(c->enabled()) << c->name();
    EXPECT_TRUE(s.Cznegativos.checked());
    EXPECT_FALSE(s.Cznegativos.enabled());

    run([&] {
        s.Rdvm.setChecked(true);
        s.R733.setChecked(true);
    });
    EXPECT_EQ(s.Esab.text(), "07:20");
    EXPECT_FALSE(s.Eseg.enabled());
    click(s.b8hs);
    EXPECT_EQ(s.Eseg.text(), "07:20");  // "08:00" does nothing under 7,33 a day
    run([&] { s.R844.setChecked(true); });
    click(s.b8hs);
    EXPECT_EQ((V{s.Eseg.text(), s.Esab.text()}), (V{"08:00", "04:00"}));
    // Sunday's limit is what it was before 7,33 hours a day filled it.
    click(s.Button8);
    EXPECT_EQ((V{s.Esex.text(), s.Esab.text(), s.Edom.text()}), (V{"07:20", "07:20", "__:__"}));
    run([&] { s.Cdsrtab.setChecked(true); });
    EXPECT_FALSE(s.Cdom.checked() || s.Cdom.enabled());
    // The rest days come back as they were: Sunday and the holidays.
    run([&] { s.Cdsrtab.setChecked(false); });
    EXPECT_TRUE(s.Cdom.checked() && s.Cdom.enabled() && !s.Csab.checked() && s.Cfer.checked() && !s.Cseg.checked());
}

TEST_F(Semanal, TheOptionPagesCheckWhatTheyNeed)
{
    caso();
    TFHEsemanal& s = w();
    run([&] { s.R26.setChecked(true); });
    EXPECT_TRUE(s.Edig26.visible());
    for (auto [texto, msg] : {std::pair{"30", "As horas do acordo não podem ser superiores a 26hs."},
                              {"0", "As horas do acordo não podem ser menores ou igal a zero."}}) {
        dialogs.shown.clear();
        digita(s.Edig26, texto);
        proximo();
        EXPECT_EQ(opcao(), 0);
        EXPECT_EQ(dialogs.texts(), V{msg});
    }
    s.Edig26.setText("25,9");  // typed, its repair would keep only the digits
    proximo();
    EXPECT_EQ(s.Ehs.text(), "25");
    EXPECT_EQ(s.caption(), "Horas Extras Semanais 25hs");
    EXPECT_EQ(opcao(), 1);

    // Back to the first mode with no weekly hours: 44 again.
    anterior();
    run([&] { s.Rdvm.setChecked(true); });
    proximo();
    s.Ehs.setText("");
    proximo();
    EXPECT_EQ(s.Ehs.text(), "44");
    EXPECT_EQ(s.R44.caption(), "44 hs semanais");
    EXPECT_EQ(opcao(), 2);

    // An extension that ends before the night: refused, the card laid out.
    dialogs.shown.clear();
    digita(s.Eprorrogar, "04:00");
    proximo();
    EXPECT_EQ(opcao(), 2);
    EXPECT_EQ(dialogs.texts(), V{"A hora de prorrogação da jornada noturna não pode ser menor que a do termíno da jornada"});
    EXPECT_EQ(s.ST1.rowCount(), 8);
    digita(s.Eprorrogar, "24:00");
    proximo();
    EXPECT_EQ(opcao(), 3);

    proximo();
    proximo();  // the limits take their defaults, the rule stays
    EXPECT_EQ(opcao(), 5);
    EXPECT_EQ(s.S5minutos.rowCells(1), (V{"07/03/2021", "13/03/2021", "00:00", "00:00", "00:00", "00:00"}));
    s.Edom.setText("08:00");
    s.Clim44.setChecked(false);
    proximo();
    dialogs.shown.clear();
    dialogs.answer(plat::mrYes);
    proximo();
    EXPECT_EQ(dialogs.texts(),
              (V{"O limite de jornada diária foi configurado para 52,00 hs, deseja limitar no cálculo semanal para 44 hs?",
                 "A opção: \"O limite semanal não ultrapassará as 44 hs\" foi marcada."}));
    EXPECT_TRUE(s.Clim44.checked());
    EXPECT_EQ(pagina(), 1);

    // With the hour bank, its periods are checked before the card.
    anterior();
    EXPECT_EQ(opcao(), 6);
    run([&] {
        s.Cbanco.setChecked(true);
        s.Stbanco.setRowCount(3);
        for (int c = 0; c < 2; ++c) s.Stbanco.setCell(c, 1, "01/03/2021");
        s.Stbanco.setCell(0, 2, "08/03/2021");
    });
    proximo();
    EXPECT_EQ(opcao(), 7);
    dialogs.shown.clear();
    proximo();
    EXPECT_EQ(dialogs.texts(), V{"Lance a data na linha 2"});
    EXPECT_EQ(pagina(), 0);
}

TEST_F(Semanal, TheMonthlyModeSkipsTheWeeklyPagesAndTheFirstPageGoesBackToTheOvertimeWindow)
{
    caso();
    TFHEsemanal& s = w();
    run([&] { s.Rdvucp.setChecked(true); });
    for (int i = 0; i < 5; ++i) proximo();
    EXPECT_EQ(pagina(), 1);
    EXPECT_FALSE(s.GroupBox10.visible());
    EXPECT_EQ(s.Label4.caption(), "Dias Normais");
    anterior();
    EXPECT_EQ((std::pair{pagina(), opcao()}), (std::pair{0, 4}));
    for (int i = 0; i < 4; ++i) anterior();
    EXPECT_EQ(opcao(), 0);
    anterior();
    EXPECT_FALSE(s.visible());
    EXPECT_TRUE(app->window("F_HEs").visible());
}

TEST_F(Semanal, TheCardIsComputedWalkedAndHandedOn)
{
    caso();
    TFHEsemanal& s = w();
    aoCartao();
    ASSERT_EQ(s.ST1.rowCount(), 8);
    EXPECT_EQ(s.ST1.rowCells(1), (V{"07/03/2021", "Dom", "00:00", "00:00", "00:00", "00:00"}));
    for (const char* d : {"08/03/2021", "09/03/2021", "10/03/2021", "11/03/2021", "12/03/2021", "13/03/2021"})
        marca(d, {"08:00", "12:00", "13:00", "17:30"});
    marca("07/03/2021", {"08:00", "12:00"});
    proximo();
    ASSERT_EQ(pagina(), 2);
    const V total = linhaDe(s.SCPonto, "Total Semanal");
    EXPECT_EQ((V{total[10], total[11], total[12], total[13]}), (V{"44,00", "51,00", "7,00", "0,00"}));
    EXPECT_EQ(linhaDe(s.SCPonto, "07/03/2021")[14], "4,00");
    EXPECT_EQ(s.ST1.fixedCols(), 2);
    EXPECT_EQ(s.fimDaSemana, 7);

    // The night: Monday 22:00-06:00, reduced hour, premium 20 %.
    anterior();
    anterior();
    EXPECT_EQ((std::pair{pagina(), opcao()}), (std::pair{0, 6}));
    for (int i = 0; i < 4; ++i) anterior();
    EXPECT_EQ(opcao(), 2);
    s.CHReduzida.setChecked(true);
    s.Cadnoturno.setChecked(true);
    aoCartao();
    EXPECT_EQ(linhaDe(s.ST1, "09/03/2021")[5], "17:30");  // the marks stayed
    marca("08/03/2021", {"22:00", "06:00", "00:00", "00:00"});
    proximo();
    const V seg = linhaDe(s.SCPonto, "08/03/2021");
    EXPECT_EQ((V{seg[7], seg[8], seg[9], seg[11]}), (V{"9,14", "0,23", "9,37", "1,37"}));
    EXPECT_EQ(s.AdicionaHoraxADicNot("22:00", "06:00", "00:00", "00:00", "08/03/2021"), "08:00");

    // A failure on the card page leaves the page and the computed card.
    anterior();
    const V antes = s.SCPonto.rowCells(2);
    s.Ehcom.setText("xx");
    dialogs.shown.clear();
    proximo();
    EXPECT_EQ(pagina(), 1);
    EXPECT_EQ(dialogs.texts(), V{"O horário noturno: xx não é válido (Início)"});
    EXPECT_EQ(s.SCPonto.rowCells(2), antes);
    s.Ehcom.setText("22:00");

    dialogs.shown.clear();
    for (int i = 0; i < 7 && s.visible(); ++i) proximo();
    EXPECT_FALSE(s.visible());
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    EXPECT_TRUE(s.Rnao.checked());
}

// The weekly card as it opens counts the night as the law does and as the
// monthly overtime window does: the night hour of 52'30" (CLT art. 73 § 1)
// and the night premium in the base of night overtime (OJ 97 SDI-1), the
// night prolonged only for a day that worked it through (Súmula 60 II).
// Monday 22:00-06:00 is 8 night hours, 9,14 reduced, premium 0,23 on the
// 1,14 hours past the day's 8, excess 1,37 (it counted 8,00 hours with no
// premium and no excess); Tuesday 04:00-12:00 one night hour, 1,14 (the
// extension to 07:00 made it 3); Wednesday 03:00-06:00 two, 2,29 (3).
TEST_F(Semanal, TheCardCountsTheNightAsTheLawDoes)
{
    caso();
    TFHEsemanal& s = w();
    EXPECT_TRUE(s.CHReduzida.checked());
    EXPECT_TRUE(s.Cadnoturno.checked());
    EXPECT_TRUE(s.Cprorrlei.checked());
    EXPECT_FALSE(s.Cprorrlei.visible());
    EXPECT_EQ(s.Eprorrogar.text(), "05:00");
    aoCartao();
    marca("08/03/2021", {"22:00", "06:00", "00:00", "00:00"});
    marca("09/03/2021", {"04:00", "12:00", "00:00", "00:00"});
    marca("10/03/2021", {"03:00", "06:00", "00:00", "00:00"});
    proximo();
    ASSERT_EQ(pagina(), 2) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
    auto noite = [&](const char* d) {
        const V l = linhaDe(s.SCPonto, d);
        return V{l[7], l[8], l[9], l[11]};
    };
    EXPECT_EQ(noite("08/03/2021"), (V{"9,14", "0,23", "9,37", "1,37"}));
    EXPECT_EQ(noite("09/03/2021")[0], "1,14");
    EXPECT_EQ(noite("10/03/2021")[0], "2,29");
    EXPECT_EQ(s.AdicionaHoraxADicNot("04:00", "12:00", "00:00", "00:00", "09/03/2021"), "01:00");
    EXPECT_EQ(s.AdicionaHoraxADicNot("22:00", "07:00", "00:00", "00:00", "08/03/2021"), "09:00");
    // An extension to a later hour, typed, still extends every day begun
    // in the night.
    s.Eprorrogar.setText("07:00");
    EXPECT_EQ(s.AdicionaHoraxADicNot("04:00", "12:00", "00:00", "00:00", "09/03/2021"), "03:00");
    EXPECT_EQ(s.AdicionaHoraxADicNot("22:00", "08:00", "00:00", "00:00", "08/03/2021"), "10:00");

    // A calculation saved before the card prolonged the night has no key
    // "Cprorrlei": it counts as it did, to the extension only.
    std::string bytes = salvarCalculo();
    const std::string chave = "Cprorrlei=true\r\n";
    ASSERT_NE(bytes.find(chave), std::string::npos);
    bytes.erase(bytes.find(chave), chave.size());
    const std::string arquivo = Form1(*app).workingFile();
    testutil::writeBytes(arquivo, bytes);
    run([&] { Form1(*app).abrirCalculo(arquivo); });
    EXPECT_FALSE(w().Cprorrlei.checked());
    EXPECT_EQ(w().AdicionaHoraxADicNot("22:00", "08:00", "00:00", "00:00", "08/03/2021"), "09:00");
}

TEST_F(Semanal, EveryNextTakesTheWeeklyHoursOfTheWindow)
{
    caso();
    TFHEsemanal& s = w();
    run([&] { s.R30.setChecked(true); });
    proximo();
    proximo();
    EXPECT_EQ(s.limiteSemanal, 30);
    run([&] {
        s.close();
        s.show();
    });
    EXPECT_EQ(s.limiteSemanal, 44);
    proximo();  // leaving page 2
    EXPECT_EQ(s.limiteSemanal, 30);
}

TEST_F(Semanal, TheCardAndASpreadsheet)
{
    caso();
    TFHEsemanal& s = w();
    aoCartao();
    run([&] { s.Button6.click(); });
    EXPECT_EQ(dialogs.texts(), V{"Não existe cálculo carregado."});

    // Ctrl+V: marks only, repaired.
    clipboard.setText("Seg\t8:00\t12\r\n\t13:00");
    s.ST1.setCol(1);
    s.ST1.setRow(2);
    run([&] { s.ST1.keyDown('V', false, true); });
    EXPECT_EQ(s.ST1.rowCells(2), (V{"08/03/2021", "Seg", "08:00", "12:00", "00:00", "00:00"}));
    EXPECT_EQ(s.ST1.cell(1, 3), "Ter");

    dialogs.shown.clear();
    click(s.Bcopiar);
    const std::string texto = clipboard.text();
    EXPECT_EQ(texto.substr(0, texto.find("\r\n") + 2), "Data\tDia\tEntrada\tSaída\tEntrada\tSaída\t\r\n");
    EXPECT_EQ(dialogs.texts(), V{"Copiado para a área de transferência."});

    // A spreadsheet with a mark to repair, an empty mark and a day missing.
    clipboard.setText("Data\tDia\tEntrada\tSaída\tEntrada\tSaída\r\n"
                      "07/03/2021\tDom\t8:00\t12:00\t\t00:00\r\n");
    dialogs.shown.clear();
    click(s.Button5);
    EXPECT_EQ(dialogs.texts(), V{"A transferência foi realizada com problemas."});
    const V aviso = Faviso(*app).Mex.lines();
    EXPECT_EQ((V{aviso[1], aviso[2], aviso[3]}), (V{"07/03/2021 coluna 3", "07/03/2021 coluna 5", "08/03/2021"}));
    EXPECT_EQ(s.ST1.rowCells(1), (V{"07/03/2021", "Dom", "08:00", "12:00", "00:00", "00:00"}));
    EXPECT_EQ(s.ST1.cell(2, 2), "08:00");  // a day the sheet lacks keeps its marks

    click(s.Button6);  // back to the copy
    EXPECT_EQ(s.ST1.cell(2, 1), "00:00");
    EXPECT_EQ(s.ST1.cell(2, 2), "08:00");
}

TEST_F(Semanal, ARepeatedPeriodSurvivesTheWayBackAndTheSectionRoundTrips)
{
    caso("01/03/2021", "31/03/2021");
    TFHEsemanal& s = w();
    FormEV(*app).Rsalvadurante.setChecked(false);
    aoCartao();
    click(s.Button7);
    TFrepetir& r = Frepetir(*app);
    ASSERT_TRUE(r.visible());
    EXPECT_EQ((V{r.Eini.text(), r.Efim.text()}), (V{"01/03/2021", "31/03/2021"}));
    digita(r.E1, "0800");
    digita(r.S1, "12:00");
    digita(r.E2, "13:00");
    digita(r.S2, "17:00");
    click(r.Button6);  // 5/2 from Monday the 1st
    EXPECT_EQ(linhaDe(s.ST1, "05/03/2021"), (V{"05/03/2021", "Sex", "08:00", "12:00", "13:00", "17:00"}));
    EXPECT_EQ(linhaDe(s.ST1, "06/03/2021")[2], "00:00");

    // Back to the first option page and on again: every mark stays.
    anterior();
    for (int i = 0; i < 8 && opcao() > 0; ++i) anterior();
    ASSERT_EQ((std::pair{pagina(), opcao()}), (std::pair{0, 0}));
    aoCartao();
    EXPECT_EQ(linhaDe(s.ST1, "05/03/2021")[5], "17:00");
    EXPECT_EQ(linhaDe(s.ST1, "31/03/2021")[2], "08:00");

    for (int i = 0; i < 7 && s.visible(); ++i) proximo();
    ASSERT_FALSE(s.visible());
    TFormEV& ev = FormEV(*app);
    run([&] { ev.salvarx(); });
    const std::string working = Form1(*app).workingFile();
    const std::string bytes = testutil::readBytes(working);
    EXPECT_NE(bytes.find("[FHEsemanal]"), std::string::npos);
    EXPECT_EQ(bytes.find("[Frepetir]"), std::string::npos);
    fileDialogs.answer(working);
    click(Form1(*app).SpeedButton4);
    EXPECT_EQ(linhaDe(w().ST1, "05/03/2021")[5], "17:00");
    run([&] { FormEV(*app).salvarx(); });
    EXPECT_EQ(testutil::readBytes(working), bytes);
    // The filler keeps its dates across calculations.
    EXPECT_EQ(Frepetir(*app).Eini.text(), "01/03/2021");
}

// A holiday taken off: the card shows the day's weekday again and the
// calculation keeps only the marks typed on it, as if the day had never
// been a holiday; a kept "Feriado" would be given back as the day's text.
TEST_F(Semanal, AHolidayTakenOffLeavesOnlyTheMarksKept)
{
    caso("01/03/2021", "31/03/2021");
    TFHEsemanal& s = w();
    Form8(*app).OutFer.setCell(0, 0, "05/03");
    aoCartao();
    ASSERT_EQ(linhaDe(s.ST1, "05/03/2021")[1], "Feriado");
    marca("05/03/2021", {"08:00", "12:00"});
    auto denovo = [&] {
        anterior();
        for (int i = 0; i < 8 && opcao() > 0; ++i) anterior();
        aoCartao();
    };
    denovo();
    Form8(*app).OutFer.setCell(0, 0, "");
    denovo();
    EXPECT_EQ(linhaDe(s.ST1, "05/03/2021"), (V{"05/03/2021", "Sex", "08:00", "12:00", "00:00", "00:00"}));
    std::vector<std::string> dias;
    for (const auto& [onde, texto] : Ftd(*app).digitados(s.ST1).conteudo())
        if (onde.find("|Dia#") != std::string::npos) dias.push_back(onde + " = " + texto);
    EXPECT_TRUE(dias.empty()) << dias.size() << " dias guardados, o primeiro " << dias.front();
}

TEST_F(Semanal, TheRestDayTableDetourComesBackToTheRestDayPage)
{
    caso();
    TFHEsemanal& s = w();
    for (int i = 0; i < 3; ++i) proximo();
    ASSERT_EQ(opcao(), 3);
    for (const char* botao : {"BProximo", "BAnterior", "BFechar"}) {
        click(s.Button4);
        TFormEV& ev = FormEV(*app);
        ASSERT_TRUE(ev.visible());
        EXPECT_FALSE(s.visible());
        EXPECT_EQ(ev.PageControl1.activePageIndex(), 4);
        click(*ev.findComponent(botao));
        EXPECT_TRUE(w().visible()) << botao;
        EXPECT_FALSE(ev.visible());
        EXPECT_EQ((std::pair{pagina(), opcao()}), (std::pair{0, 3})) << botao;
    }
}

// The rest days of a new calculation are Sunday and the holidays; a choice
// that takes the boxes (the rest-day table, a mode without it) gives them
// back so; a calculation read from its file keeps the boxes it was saved
// with, and a section that does not name "Feriado" reads it as a new
// calculation has it.
TEST_F(Semanal, TheRestDaysAreSundayAndTheHolidaysUnlessTheFileSaysOtherwise)
{
    caso();
    TFHEsemanal& s = w();
    // Read from the window in hand: opening a file makes it anew.
    auto folgas = [&] {
        TFHEsemanal& j = w();
        V out;
        for (forms::CheckBox* c : {&j.Cseg, &j.Cter, &j.Cqua, &j.Cqui, &j.Csex, &j.Csab, &j.Cdom, &j.Cfer})
            if (c->checked()) out.push_back(c->name());
        return out;
    };
    ASSERT_EQ(folgas(), (V{"Cdom", "Cfer"}));
    for (forms::Component* escolha : {static_cast<forms::Component*>(&s.Cdsrtab), static_cast<forms::Component*>(&s.R30)}) {
        run([&] { s.Cdsrtab.setChecked(true); });
        EXPECT_EQ(folgas(), V{}) << escolha->name();
        if (escolha == &s.R30) {
            run([&] {
                s.R30.setChecked(true);
                s.marcazerar();
            });
            EXPECT_FALSE(s.Cdsrtab.checked());
            run([&] {
                s.Rdvm.setChecked(true);
                s.marcazerar();
            });
            run([&] { s.Cdsrtab.setChecked(false); });
        } else {
            run([&] { s.Cdsrtab.setChecked(false); });
        }
        EXPECT_EQ(folgas(), (V{"Cdom", "Cfer"})) << escolha->name();
        EXPECT_TRUE(s.Cfer.enabled()) << escolha->name();
    }

    // Unticked and saved: read back unticked.
    run([&] { s.Cfer.setChecked(false); });
    std::string bytes = salvarCalculo();
    ASSERT_NE(bytes.find("Cfer=false\r\n"), std::string::npos);
    const std::string arquivo = Form1(*app).workingFile();
    run([&] { Form1(*app).abrirCalculo(arquivo); });
    EXPECT_EQ(folgas(), V{"Cdom"});

    // A section without the key.
    bytes.erase(bytes.find("Cfer=false\r\n"), std::string("Cfer=false\r\n").size());
    testutil::writeBytes(arquivo, bytes);
    run([&] { Form1(*app).abrirCalculo(arquivo); });
    EXPECT_EQ(folgas(), (V{"Cdom", "Cfer"}));
}
