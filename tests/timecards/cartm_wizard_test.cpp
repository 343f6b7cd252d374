// The time-card window's wizard as a user walks it: every page forwards and
// back under the schedule options, the checks of the bands and of the card,
// the saving buttons, the overtime window's rules that reach the card, and
// the rules of the grids while the user types.
#include <gtest/gtest.h>

#include <algorithm>

#include "report/reportwindows.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"
#include "timecards/card_walk.h"

using namespace calvora;
using V = std::vector<std::string>;

class CardWizard : public CardWalk {
protected:
    std::string onde() { return pagina() == 5 ? "5." + std::to_string(subpagina()) : std::to_string(pagina()); }
};

TEST_F(CardWizard, EveryPageBothWaysUnderTheScheduleOptions)
{
    for (int estado = 0; estado < 4; ++estado) {
        const bool tolerancia = estado & 1, prorrogacao = estado & 2;
        SCOPED_TRACE("tolerância " + std::to_string(tolerancia) + ", prorrogação " + std::to_string(prorrogacao));
        caso();
        horasExtras().setWindowState(forms::WindowState::Maximized);
        paraOCartao();
        TF_CartM& c = cartao();
        ASSERT_TRUE(c.visible());
        EXPECT_FALSE(horasExtras().visible());
        EXPECT_EQ(c.windowState(), forms::WindowState::Maximized);
        V ida{onde()};
        while (c.visible() && ida.size() < 20) {
            if (pagina() == 2) {
                c.C5minutos.setChecked(tolerancia);
                c.Cprorr.setChecked(prorrogacao);
            }
            proximo();
            if (c.visible()) ida.push_back(onde());
        }
        V esperado{"0", "1", "2", "3", "4", "5.0"};
        if (tolerancia) esperado.push_back("5.1");
        if (prorrogacao) esperado.push_back("5.2");
        for (const char* p : {"6", "7", "8", "9", "10", "11"}) esperado.push_back(p);
        EXPECT_EQ(ida, esperado);
        ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
        EXPECT_TRUE(FFim(*app).visible());

        // Back from the finalisation: the card on its last page, walked back
        // to the overtime window.
        run([&] { FormEV(*app).vem(32, FFim(*app)); });
        ASSERT_TRUE(c.visible());
        V volta{onde()};
        c.setWindowState(forms::WindowState::Normal);
        while (c.visible() && volta.size() < 20) {
            anterior();
            if (c.visible()) volta.push_back(onde());
        }
        std::reverse(volta.begin(), volta.end());
        EXPECT_EQ(volta, esperado);
        EXPECT_TRUE(horasExtras().visible());
        EXPECT_EQ(horasExtras().PageControl1.activePageIndex(), 0);
        EXPECT_EQ(horasExtras().windowState(), forms::WindowState::Normal);
    }
}

TEST_F(CardWizard, TheHighestBandSizesThePercentagesAndABadBandIsRefused)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    ate(3);
    c.Rnao.setChecked(false);
    c.Sphe.setCell(7, 1, "150");
    proximo();
    ASSERT_EQ(pagina(), 4);
    EXPECT_EQ(temp().S100.colCount(), 150);
    EXPECT_EQ(temp().s1002.colCount(), 150);
    EXPECT_EQ(temp().S100.cell(149, 0), "150");
    EXPECT_EQ(c.Emax.text(), "150");
    EXPECT_TRUE(c.Rnao.checked());  // neither was chosen

    anterior();
    c.Sphe.setCell(7, 1, "99");
    proximo();
    EXPECT_EQ(temp().S100.colCount(), 100);
    EXPECT_EQ(c.Emax.text(), "100");

    anterior();
    c.Sphe.setCell(3, 1, "50,5");
    proximo();
    EXPECT_EQ(pagina(), 3);
    EXPECT_EQ(dialogs.texts(),
              V{"O percentual de horas extras: 50,5 da coluna De 3hs-4hs lançado no mês: 03/2024 não é válido"});
    EXPECT_EQ(temp().S100.colCount(), 100);
}

TEST_F(CardWizard, TheCardPageRefusesAMarkThatIsNoTimeOfDay)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    ateOCartao(c.REIFS);
    const V antes = c.SCPonto.rowCells(5);
    const struct {
        const char *marca, *mensagem;
    } casos[] = {
        {"24:00", "O horário do cartão de ponto: 24:00 lançado no dia: 05/03/2024 não é válido"},
        {"7 :30", "O horário do cartão de ponto: 7 :30 lançado no dia: 05/03/2024 não é válido"},
        {"O8:00", "O horário do cartão de ponto: O8:00 lançado no dia: 05/03/2024 não é válido"},
        // A mark cleared in the editor, or never typed, beside the exit of
        // its pair: no midnight.
        {"  :  ", "digite o horário (2º T. Entrada de 05/03/2024)."},
        {"", "digite o horário (2º T. Entrada de 05/03/2024)."},
    };
    for (const auto& k : casos) {
        marca("05/03/2024", {"08:00", "12:00", k.marca, "18:00"});
        dialogs.shown.clear();
        proximo();
        EXPECT_EQ(pagina(), 6) << k.marca;
        EXPECT_EQ(dialogs.texts(), V{k.mensagem});
        EXPECT_EQ(c.SCPonto.rowCells(5), antes) << "nothing copied";
    }
    // A pair cleared on both sides is no pair; a day cleared, a day off.
    marca("05/03/2024", {"08:00", "12:00", "  :  ", "  :  "});
    marca("06/03/2024", {"  :  ", "  :  ", "  :  ", "  :  "});
    dialogs.shown.clear();
    proximo();
    EXPECT_EQ(pagina(), 7);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    EXPECT_EQ(c.SCPonto.rowCells(5)[5], "00:00");
    EXPECT_EQ(c.SCPonto.rowCells(6)[3], "00:00");
}

TEST_F(CardWizard, SavingButtonsTakeTheCardAsTyped)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    ateOCartao(c.RESI);
    const std::string arquivo = Form1(*app).workingFile();
    const std::string antes = testutil::readBytes(arquivo);
    marca("04/03/2024", {"08:00", "17:00", "01:00"});

    // "Backup do cartão" while the calculation saves only at the end.
    click(c.Button12);
    EXPECT_EQ(dialogs.texts(), V{"Não é possível realizar o backup do cartão, no início do cálculo foi escolhido a "
                                 "opção \"Salvar backup quando finalizar o cálculo\""});
    EXPECT_EQ(testutil::readBytes(arquivo), antes);
    EXPECT_EQ(c.SCPonto.cell(3, 4), "00:00");

    FormEV(*app).Rsalvadurante.setChecked(true);
    click(c.Button12);
    EXPECT_EQ(c.SCPonto.cell(3, 4), "08:00");
    EXPECT_NE(testutil::readBytes(arquivo).find("04/03/2024,Seg,08:00,17:00,01:00"), std::string::npos);

    marca("05/03/2024", {"09:00", "18:00", "01:00"});
    click(*c.BSalvarBackup);
    EXPECT_EQ(c.SCPonto.cell(3, 5), "09:00");
    EXPECT_NE(testutil::readBytes(arquivo).find("05/03/2024,Ter,09:00,18:00,01:00"), std::string::npos);

    marca("06/03/2024", {"10:00", "19:00", "01:00"});
    click(*c.BFechar);
    EXPECT_FALSE(c.visible());
    EXPECT_EQ(c.SCPonto.cell(3, 6), "10:00");
    EXPECT_NE(testutil::readBytes(arquivo).find("06/03/2024,Qua,10:00,19:00,01:00"), std::string::npos);
}

TEST_F(CardWizard, SavingDuringTheCalculationWritesTheOvertimeWindowOnTheWayToTheCard)
{
    caso();
    FormEV(*app).Rsalvadurante.setChecked(true);
    horasExtras().Cmesferias.setChecked(true);
    paraOCartao();
    const std::string texto = testutil::readBytes(Form1(*app).workingFile());
    EXPECT_NE(texto.find("[F_HEs]\r\n"), std::string::npos);
    EXPECT_NE(texto.find("Cmesferias=true"), std::string::npos);
    EXPECT_NE(texto.find("[Fopsal]\r\n"), std::string::npos);
}

TEST_F(CardWizard, JoinedOvertimeLeavesNoRoomForTheSeparateNightOptions)
{
    caso();
    TF_HEs& he = horasExtras();
    TF_CartM& c = cartao();
    // The monthly mode, as a new calculation shows it.
    EXPECT_FALSE(he.Chdhn.checked());
    EXPECT_FALSE(he.Chdhn.enabled());
    for (forms::CheckBox* r : {&he.Crap, &he.Cr1s, &he.Crf, &he.Cterco}) EXPECT_TRUE(r->checked()) << r->name();
    click(he.Rdvucp);
    EXPECT_TRUE(he.Chdhn.enabled());
    EXPECT_FALSE(he.Chdhn.checked());
    click(he.Chdhn);
    for (forms::CheckBox* b : {&he.CdemoHN, &c.Cpnot, &c.Chredap}) {
        EXPECT_FALSE(b->checked()) << b->name();
        EXPECT_FALSE(b->enabled()) << b->name();
    }
    // Parted again: each as it was before the join.
    click(he.Chdhn);
    for (forms::CheckBox* b : {&he.CdemoHN, &c.Cpnot, &c.Chredap}) {
        EXPECT_EQ(b->checked(), b == &c.Cpnot) << b->name();
        EXPECT_TRUE(b->enabled()) << b->name();
    }
    // Showing the night hours apart unjoins them.
    click(he.Chdhn);
    he.CdemoHN.setEnabled(true);
    click(he.CdemoHN);
    EXPECT_FALSE(he.Chdhn.checked());
    EXPECT_TRUE(c.Cpnot.enabled());
    click(he.Rcart44);
    EXPECT_FALSE(he.Hered.visible());
    EXPECT_FALSE(he.Chdhn.enabled());
    // Leaving the card's first page puts the night premium back on overtime
    // only.
    click(he.Rdvucp);
    run([&] { he.BProximo->click(); });
    proximo();
    EXPECT_TRUE(c.Cpnot.checked());
}

TEST_F(CardWizard, GridRulesWhileTheUserTypes)
{
    caso("01/03/2024", "30/04/2024");
    paraOCartao();
    TF_CartM& c = cartao();
    // A cell typed in row 1 is put right when the user selects row 2.
    struct Caso {
        forms::StringGrid& grade;
        int col;
        const char* digitado;
        int selecionada;  // the column selected in row 2
        const char* fica;
    };
    const Caso casos[] = {
        {c.Sdm, 1, "220,5 h", 1, "220,5 h"},  // a letter stays for the page's check
        {c.Sdm, 1, "22O", 1, "22O"},
        {c.Sdm, 1, "-220", 1, "-220"},
        {c.Sdm, 1, "2.220,5", 1, "2220,5"},  // a divisor keeps its comma
        {c.Sdm, 1, " 220,5 ", 1, "220,5"},
        {c.Sphe, 1, "60%", 2, "60"},
        {c.Sphe, 1, "", 2, "0"},
        {c.Span, 3, "25 %", 1, "25 %"},  // the percentage only when its column is selected
        {c.Span, 3, "25 %", 3, "25"},
        {c.SHEpagas, 1, "1234,5", 1, "1.234,50"},
        {c.SHEpagas, 1, "1-2", 1, "1-2"},
    };
    for (const Caso& k : casos) {
        run([&] {
            k.grade.userEdit(k.col, 1, k.digitado);
            k.grade.userSelect(k.selecionada, 2);
        });
        EXPECT_EQ(k.grade.cell(k.col, 1), k.fica) << k.grade.name() << " " << k.digitado;
    }
    EXPECT_EQ(c.Span.editMaskFor(1, 1), "!99:99;1");
    EXPECT_EQ(c.Span.editMaskFor(3, 1), "");
    EXPECT_EQ(c.SJDia.editMaskFor(0, 1), "");
    EXPECT_EQ(c.SJDia.editMaskFor(8, 1), "!99:99;1");
    EXPECT_EQ(c.S5minutos.editMaskFor(1, 1), "!99/99/9999;1");
    EXPECT_EQ(c.S5minutos.editMaskFor(2, 1), "!99:99;1");

    // Copy-downs: the current row into the next; nothing on the last row.
    c.Sdm.setRow(1);
    click(c.Brepetir);
    EXPECT_EQ(c.Sdm.cell(1, 2), "220,5");
    EXPECT_EQ(c.Sdm.row(), 2);
    c.Sdm.setCell(1, 2, "200");
    click(c.Brepetir);
    EXPECT_EQ(c.Sdm.cell(1, 2), "200");

    // A month to show toggles by a click.
    run([&] { c.Snexibir.userSelect(1, 1); });
    for (const char* esperado : {"Não", "Sim"}) {
        click(c.Snexibir);
        EXPECT_EQ(c.Snexibir.cell(1, 1), esperado);
    }
    c.Snexibir.setCell(1, 1, "x");
    click(c.Snexibir);
    EXPECT_EQ(c.Snexibir.cell(1, 1), "Não");

    // The night extension repeated on every row below, once confirmed.
    c.Sphe.setCell(1, 1, "50");
    ateOCartao(c.RESI);
    ASSERT_EQ(pagina(), 6);
    c.Sprorrogacao.setRow(3);
    c.Sprorrogacao.setCell(1, 3, "21:00");
    dialogs.answer(plat::mrNo);
    click(c.Button20);
    EXPECT_EQ(c.Sprorrogacao.cell(1, 61), "22:00");
    dialogs.answer(plat::mrYes);
    click(c.Button20);
    EXPECT_EQ(dialogs.texts().back(), "Todos os campos abaixo serão mudados, deseja continuar?");
    EXPECT_EQ(c.Sprorrogacao.cell(1, 61), "21:00");
    EXPECT_EQ(c.Sprorrogacao.cell(1, 2), "22:00");

    // Opening a mark of the card puts "00:00" into the day's other empty marks.
    marca("04/03/2024", {"", "", ""});
    EXPECT_EQ(c.S2T.editMaskFor(3, 4), "!99:99;1");
    EXPECT_EQ(marcas("04/03/2024"), (V{"04/03/2024", "Seg", "00:00", "", "00:00"}));
    EXPECT_EQ(c.S2T.editMaskFor(1, 4), "");
    c.S2T.setRow(4);
    c.S2T.setCol(3);
    c.S2T.setCell(3, 4, "17:00");
    click(c.Button21);
    EXPECT_EQ(marcas("05/03/2024")[3], "17:00");
    click(c.Button4);
    EXPECT_EQ(marcas("06/03/2024"), (V{"06/03/2024", "Qua", "00:00", "17:00", "00:00"}));
}

TEST_F(CardWizard, RowsOfTheScheduledMarksAndTheHelp)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    c.C5minutos.setChecked(true);
    ate(5);
    proximo();
    ASSERT_EQ(onde(), "5.1");
    ASSERT_EQ(c.S5minutos.rowCount(), 2);
    EXPECT_EQ(c.S5minutos.rowCells(1), (V{"01/03/2024", "31/03/2024", "00:00", "00:00"}));
    click(c.Button16);  // one range: nothing goes
    EXPECT_EQ(c.S5minutos.rowCount(), 2);
    click(c.Button15);
    EXPECT_EQ(c.S5minutos.rowCount(), 3);
    EXPECT_EQ(c.S5minutos.row(), 2);
    // A range without its dates stops the step.
    proximo();
    EXPECT_EQ(onde(), "5.1");
    EXPECT_EQ(dialogs.texts(), V{"Existe um campo na tabela sem data."});
    click(c.Button16);
    EXPECT_EQ(c.S5minutos.rowCount(), 2);
    click(c.Button17);
    ASSERT_EQ(c.S5minutos.rowCount(), 32);
    EXPECT_EQ(c.S5minutos.rowCells(31), (V{"31/03/2024", "31/03/2024", "", ""}));
    click(c.Button18);
    EXPECT_EQ(c.S5minutos.rowCount(), 2);
    EXPECT_EQ(c.S5minutos.rowCells(1)[2], "00:00");

    click(c.Button11);
    EXPECT_EQ(dialogs.texts().back(),
              "Use a opção \"Gravar Modificações\" se desejar lançar outros valores\r\n"
              "na planilha abaixo. Enquanto a opção \"Gravar Modificações\" estiver selecionada\r\n"
              "a planilha conservará os mesmos valores, mesmo se o cálculo for refeito. Para\r\n"
              "que o programa volte a exibir o cálculo automático desmarque a opção, volte uma ou duas\r\n"
              "janelas e retorne, assim o conteúdo da planilha será modificado.");
}

// A warning of the card still on screen outlives finalisations that have
// their own to say or nothing to say; the summary's warning goes once its
// cause is gone, the card's when the user closes the window with "Fechar".
TEST_F(CardWizard, ACardWarningStaysUntilTheUserClosesIt)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    ateOCartao(c.RESI);
    // A single day pasted from a spreadsheet: every other day is listed.
    clipboard.content = "05/03/2024\tTer\t07:50\t17:00\t01:00\n";
    click(c.Bcolar);
    TFaviso& aviso = Faviso(*app);
    ASSERT_TRUE(aviso.visible());
    const V doCartao = aviso.Mex.lines();
    ASSERT_EQ(doCartao.size(), 31u);
    for (int passos = 0; c.visible() && passos < 20; ++passos) proximo();
    TFFim& fim = FFim(*app);
    ASSERT_TRUE(fim.visible()) << (dialogs.texts().empty() ? "" : dialogs.texts().back());
    EXPECT_EQ(aviso.Mex.lines(), doCartao);
    auto finalizar = [&] {
        if (!fim.visible()) {
            fim.PageControl1.setActivePageIndex(0);
            run([&] { fim.show(); });
        }
        for (int i = 0; i < 6; ++i) click(fim.BProximo);
        ASSERT_TRUE(fim.Bfinalizar.visible());
        click(fim.Bfinalizar);
    };
    finalizar();
    EXPECT_TRUE(aviso.visible());
    EXPECT_EQ(aviso.Mex.lines(), doCartao);

    // The overtime's title missing from the incidence table: the summary
    // warns below the card's lines, and not once its title is back.
    core::Grid& sinc = componente<forms::StringGrid>(*app, "Finc", "Sinc");
    int linha = 1;
    while (linha < sinc.rowCount() && sinc.cell(0, linha) != "Horas Extras") ++linha;
    ASSERT_LT(linha, sinc.rowCount());
    sinc.setCell(0, linha, "Horas extraordinárias");
    finalizar();
    V ambos = doCartao;
    ambos.push_back("O título \"Horas Extras\" não está na tabela de incidências: seu valor não entra no Resumo "
                    "Geral dos Haveres.");
    EXPECT_EQ(aviso.Mex.lines(), ambos);
    sinc.setCell(0, linha, "Horas Extras");
    finalizar();
    EXPECT_TRUE(aviso.visible());
    EXPECT_EQ(aviso.Mex.lines(), doCartao);

    click(aviso.Button1);
    EXPECT_FALSE(aviso.visible());
    EXPECT_TRUE(aviso.Mex.lines().empty());
}
