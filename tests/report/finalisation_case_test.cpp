// A small case walked and finalised as a user does it, its figures checked
// by hand, and both report files held against golden files: again after a
// second run, after "&Anterior" to the last claim window and back, and
// after the calculation is saved, reopened and walked again. A run that
// fails in a middle pass leaves everything as the last good run left it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "intervals/nightpremium.h"
#include "premiums/contract_fixture.h"
#include "premiums/premiumwindows.h"
#include "report/reportwindows.h"
#include "report/settingswindows.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"
#include "taxes/inss.h"
#include "taxes/irrf.h"
#include "taxes/incidence.h"
#include "taxes/posting_calc.h"

using namespace calvora;

namespace {

using Linhas = std::vector<std::string>;

// Rows as "a|b|c", the grid's shape first.
Linhas linhas(const core::Grid& g)
{
    Linhas out{std::to_string(g.colCount()) + "x" + std::to_string(g.rowCount())};
    for (int r = 0; r < g.rowCount(); ++r) {
        std::string s;
        for (int c = 0; c < g.colCount(); ++c) s += (c ? "|" : "") + g.cell(c, r);
        out.push_back(s);
    }
    return out;
}

std::string pastaGolden() { return std::string(CALVORA_FIXTURES) + "/../report/golden/"; }

void conferirGolden(const std::string& nome, const std::string& bytes)
{
    const std::string caminho = pastaGolden() + nome;
    if (!std::filesystem::exists(caminho) || testutil::readBytes(caminho) != bytes) {
        testutil::writeBytes("/tmp/" + nome, bytes);
        FAIL() << nome << " differs from its golden file (or has none); the output is in /tmp/" << nome;
    }
}

}  // namespace

// The case: 01/01/2024 to 31/03/2024 (dismissed on the 31st without cause),
// 3.000,00 a month never paid, notice of 30 days paid in lieu, limitation
// from 01/01/2024, filed 01/04/2024, updated to 01/06/2024 without
// monetary correction; claimed: 13th salary, vacation, termination items,
// unhealthy-work premium at 20 % of the minimum wage, INSS and IRRF; FGTS
// at 8 % with its fine of 40 %, interest of 1 % a month, lawyer's fee of
// 10 %. The incidence table is the default one (every box "Sim").
class CasoAMao : public Contrato {
protected:
    TFFim& fim() { return FFim(*app); }

    void caminhar()
    {
        novo({"01/01/2024", "31/03/2024", true, "30", "Último Salário", "01/01/2024"});
        salarios([](int) { return "3.000,00"; });
        termina({0, 1, 2, 7, 11, 12});
        cadeia(true);
        ev().Mdistribuicao.setText("01/04/2024");
        fim().Ehono.setText("10,00");
    }

    // The claim windows from the one on screen to the finalisation window;
    // the premium's base and percentage typed when `digitar`.
    void cadeia(bool digitar)
    {
        for (int i = 0; i < 60 && !fim().visible(); ++i) {
            forms::Form* w = visivel();
            ASSERT_NE(w, nullptr);
            if (digitar && w == &Form_Insal(*app)) premio();
            proximo(*w);
        }
        ASSERT_TRUE(fim().visible());
    }

    forms::Form* visivel()
    {
        for (const char* n :
             {"Form_DecTerc", "Form_Ferias", "Form_VResc", "Form_Insal", "Form_Peric", "FADnoturno", "Form1_INSS",
              "FIRRF"})
            if (app->window(n).visible()) return &app->window(n);
        return nullptr;
    }

    // "Salário Mínimo" as the base, 20 % repeated over the three months,
    // its weekly-rest reflex asked for ("Refletir em DSR", unticked by
    // default: a monthly premium owes none).
    void premio()
    {
        TForm_Insal& w = Form_Insal(*app);
        if (w.PageControl1.activePageIndex() == 0)
            app->run([&] {
                w.Csalinsal.userSelect(2);
                w.CheckBox3.setChecked(true);
            });
        if (w.PageControl1.activePageIndex() != 1) return;
        app->run([&] {
            w.ST1.setFocus();
            w.ST1.userEdit(2, 1, "20");
            w.setActiveControl(nullptr);
            w.ST1.userSelect(2, 1);
        });
        for (int i = 0; i < 3; ++i) click(w.Button6);
    }

    // The finalisation window from its first page to "Finali&zar".
    void finalizar()
    {
        TFFim& f = fim();
        // The wizard shows the window on its first page.
        if (!f.visible()) {
            f.PageControl1.setActivePageIndex(0);
            app->run([&] { f.show(); });
        }
        for (int i = 0; i < 6; ++i) proximo(f);
        ASSERT_TRUE(f.Bfinalizar.visible());
        click(f.Bfinalizar);
    }

    // A calculation opened from its file: the case window walked again from
    // its dates, the chain of claim windows with it, and finalised.
    void finalizarAberto()
    {
        ev().PageControl1.setActivePageIndex(1);
        ev().PageControl2.setActivePageIndex(2);
        for (int i = 0; i < 4; ++i) proximo(ev());
        cadeia(false);
        finalizar();
    }

    std::string arquivo(const char* nome) { return testutil::readBytes(program + nome); }

    // What a run leaves: the summaries, the INSS, IRRF and JAM grids, both
    // report files.
    Linhas foto()
    {
        TForm1_INSS& i = Form1_INSS(*app);
        TFIRRF& r = FIRRF(*app);
        Linhas out;
        for (const core::Grid* g : {(core::Grid*)&fim().STresumo, (core::Grid*)&fim().Stmeuresumo1,
                                    (core::Grid*)&fim().stmeuresumo2, (core::Grid*)&i.Sprin,
                                    (core::Grid*)&i.Sprin_decterc, (core::Grid*)&i.Sprin_ferias,
                                    (core::Grid*)&i.Sreclamada, (core::Grid*)&r.STcomp, (core::Grid*)&r.STcaixa,
                                    (core::Grid*)&r.STfrb1127, (core::Grid*)&fim().Stfgts,
                                    (core::Grid*)&fim().Stevfgts}) {
            const Linhas l = linhas(*g);
            out.insert(out.end(), l.begin(), l.end());
        }
        out.push_back(arquivo("calpelk.html"));
        out.push_back(arquivo("calpelkq.html"));
        return out;
    }
};

TEST_F(CasoAMao, HandCheckedFiguresAndGoldenReportsThatEveryRunRepeats)
{
    caminhar();
    finalizar();
    EXPECT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();

    // The general summary, row by row:
    // - salary history 3 x 3.000,00;
    // - termination items: notice 30/30 x 3.000,00, balance of salary one
    //   month's salary (a whole March worked: it was 31/30, 3.100,00), fine
    //   of art. 477 one salary, 13th and vacation 4/12 (the notice projects
    //   to 30/04) of 3.000,00, the third 333,33: 11.333,33;
    // - premium: 20 % x 1.412,00 = 282,40 a month, 847,20; its reflections
    //   merged into the month of payment: notice 282,40, 13th and vacation
    //   4/12 = 94,13 each, third 31,38: 1.349,24;
    // - its weekly-rest reflex, 282,40 x rest days / working days, the
    //   national holidays resting as Sundays do (01/01; Carnival and Good
    //   Friday are no national holidays): x 5/26 = 54,31, x 4/25 = 45,18,
    //   x 5/26 = 54,31: 153,80 (with no holiday January took x 4/27 =
    //   41,84: 141,33);
    // - FGTS 8 %: 720,00 + 560,00 + 97,89 + 12,29 = 1.390,18; fine 40 %,
    //   556,07. The termination items' 560,00 is 8 % of the notice, the
    //   balance and the 13th (3.000,00 + 3.000,00 + 1.000,00): the fine of
    //   art. 477 is a penalty, not pay, and bears no FGTS or INSS. The
    //   proportional vacation, paid when the contract ends, and its
    //   third bear no FGTS, INSS or IRRF, in the termination items (1.000,00
    //   and 333,33) and in the premium's reflections (94,13 and 31,38);
    // - interest 1 % a month, 01/04 to 01/06/2024, on the subtotal;
    // - INSS of the employee, 2024 progressive table: 01/2024 on 3.336,71
    //   = 105,90 + 112,92 + 80,40 = 299,22; 02/2024 on 3.327,58 = 298,13;
    //   03/2024 on the salary 3.000,00, the premium 282,40 and its weekly
    //   rests 54,31, the balance 3.000,00 = 6.336,71 (the notice paid in
    //   lieu, 3.000,00, and the premium's reflection on it, 282,40, are an
    //   indemnity, and the fine of art. 477, 3.000,00, a penalty: none
    //   bears INSS) = 105,90 + 112,92 + 1.333,35 x 12 % = 160,00 +
    //   2.336,68 x 14 % = 327,14: 705,96; 13th 1.094,13 x 7,5 % = 82,06:
    //   1.385,37;
    // - IRRF by month: 01/2024 3.037,49 x 15 % - 370,40 = 85,22; 02/2024
    //   (new table) 3.029,45 x 15 % - 381,44 = 72,98; 03/2024 9.336,71
    //   (the notice paid in lieu and its reflection are no income, Lei
    //   7.713/88 art. 6 V; the 13th salary is taxed apart, art. 26) less
    //   the INSS 705,96 = 8.630,75 x 27,5 % - 896,00 = 1.477,46; the 13th
    //   salary, 1.094,13 less its INSS 82,06 = 1.012,07, under the first
    //   bracket (2.259,20): 0,00: 1.635,66 (joined to March it made
    //   10.430,84 - 788,02 = 9.642,82 x 27,5 % - 896,00 = 1.755,78, and
    //   1.913,98 in all);
    // - fee 10 % of 24.258,27, the amount owed before the worker's INSS
    //   and IRRF are deducted (OJ 348 SDI-1; it was 10 % of the 21.237,24
    //   left after them, 2.123,72); the employer's INSS on 14.095,13 (the
    //   subtotal less the vacation and its thirds, 1.458,84, the notice and
    //   its reflection, 3.282,40, and the fine of art. 477, 3.000,00).
    EXPECT_EQ(linhas(fim().STresumo), (Linhas{
        "3x23",
        "<b>Verba</b>|<b></b>|<b>Valor</b>",
        "Evolução Salarial||9.000,00",
        "13º Salário, Férias e Verbas Rescisórias||11.333,33",
        "Adicional de Insalubridade||1.349,24",
        "Reflexo da Insalubridade nos DSRs||153,80",
        "<b>Subtotal</b>||<b>21.836,37</b>",
        "FGTS||1.390,18",
        "Multa do FGTS (40,00%)||556,07",
        "<b>Subtotal</b>||<b>23.782,62</b>",
        "Juros(2,00%)||475,65",
        "<b>Subtotal</b>||<b>24.258,27</b>",
        "Dedução INSS (empregado)||1.385,37",
        "<b>Subtotal</b>||<b>22.872,90</b>",
        "Dedução IR||1.635,66",
        "<b>Subtotal</b>||<b>21.237,24</b>",
        "Honorários de 10,00% sobre 24.258,27 (sem os descontos de INSS e IRRF)||2.425,83",
        "Honorários do Perito de 0,00% sobre 24.258,27 (sem os descontos de INSS e IRRF)||0,00",
        "Custas||0,00",
        "<b>Total</b>||<b>23.663,07</b>",
        "||",
        "INSS do Empregador (14.095,13 x 20,00%):||2.819,03",
        "INSS de Terceiros (14.095,13 x 5,80%):||817,52",
        "INSS do referente ao S.A.T. (14.095,13 x 1,00%):||140,95",
    }));
    const Linhas inss = linhas(Form1_INSS(*app).Sprin);
    EXPECT_EQ(inss, (Linhas{
        "9x5",
        "|Principal Tributável|Alíquota|INSS da ação trabalhista até o teto|INSS retido [hollerith]|"
        "INSS a recolher limitado ao teto|Correção|Multa|INSS a recolher corrigido",
        "01/2024|3.336,71|8,97|299,22|0,00|299,22|1,000000000|0,00%|299,22",
        "02/2024|3.327,58|8,96|298,13|0,00|298,13|1,000000000|0,00%|298,13",
        "03/2024|6.336,71|11,14|705,96|0,00|705,96|1,000000000|0,00%|705,96",
        "<b>Total</b>|<b>13.001,00</b>|||||||<b>1.303,31</b>",
    }));
    EXPECT_EQ(linhas(FIRRF(*app).STcomp).at(4),
              "03/2024|9.336,71|705,96|8.630,75|27,50|896,00|1.477,46|1,000000000|1.477,46|0,00");
    EXPECT_EQ(linhas(FIRRF(*app).STcomp).at(5), "03/2024(13º)|1.094,13|82,06|1.012,07|0,00|0,00|0,00|1,000000000|0,00|0,00");
    conferirGolden("caso_calpelk.html", arquivo("calpelk.html"));
    conferirGolden("caso_calpelkq.html", arquivo("calpelkq.html"));
    const Linhas primeira = foto();

    // Again.
    finalizar();
    EXPECT_EQ(foto(), primeira);

    // "&Anterior" from the first page goes back to the last claim window;
    // forward again through it and finalised.
    fim().PageControl1.setActivePageIndex(0);
    app->run([&] { fim().show(); });
    anterior(fim());
    EXPECT_FALSE(fim().visible());
    ASSERT_TRUE(FIRRF(*app).visible());
    cadeia(false);
    finalizar();
    EXPECT_EQ(foto(), primeira);

    // Saved, reopened, the case window walked again from its dates and the
    // chain of claim windows with it.
    salvarCalculo();
    reabrirCalculo();
    finalizarAberto();
    EXPECT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    EXPECT_EQ(foto(), primeira);
}

TEST_F(CasoAMao, AnErrorInAMiddlePassChangesNothingAndTheNextRunGivesTheGoldenFiles)
{
    caminhar();
    finalizar();
    const Linhas bom = foto();
    // A month of the premium sheet that is no month: the weekly-rest reflex
    // of the premium, a pass in the middle of the run, cannot read it.
    core::Grid& folha = Form_Insal(*app).Sprin;
    const std::string mes = folha.cell(0, 2);
    folha.setCell(0, 2, "13/2024");
    finalizar();
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0], "Verifique a Data de \"Insalubridade\": \"13/2024\" não é um mês válido.");
    EXPECT_FALSE(FDemoback(*app).visible());
    EXPECT_EQ(foto(), bom);

    folha.setCell(0, 2, mes);
    finalizar();
    EXPECT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(foto(), bom);
    conferirGolden("caso_calpelk.html", arquivo("calpelk.html"));
    conferirGolden("caso_calpelkq.html", arquivo("calpelkq.html"));
}

// "Percentual definido pelo usuário" at 1,50 %, "Não calcular juros"
// clicked by mistake and the first radio clicked again: the 1,50 comes
// back, and the interest is 1,50 % of the subtotal 23.782,62 = 356,74 (the
// rate was left at 0,00 and so was the interest).
TEST_F(CasoAMao, TheInterestRateTypedComesBackWithItsRadio)
{
    caminhar();
    TFFim& f = fim();
    click(f.RPercenUsu);
    app->run([&] {
        f.EPercenUso.setFocus();
        f.EPercenUso.setText("1,50");
        f.setActiveControl(nullptr);
    });
    click(f.RNJuros);
    EXPECT_EQ(f.EPercenUso.text(), "0,00");
    click(f.RPercenUsu);
    EXPECT_EQ(f.EPercenUso.text(), "1,50");
    finalizar();
    EXPECT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    const Linhas resumo = linhas(f.STresumo);
    ASSERT_GT(resumo.size(), 12u);
    EXPECT_EQ((Linhas{resumo[9], resumo[10], resumo[11]}),
              (Linhas{"<b>Subtotal</b>||<b>23.782,62</b>", "Juros(1,50%)||356,74", "<b>Subtotal</b>||<b>24.139,36</b>"}));
}

// One report, one total: the hand-checked case with the expert's fee at 5 %
// and the user's summary shown (the default layout, the lawyer's fee before
// the expert's). Both fees are on the amount owed before the worker's INSS
// and IRRF, 24.258,27 (OJ 348 SDI-1), in both summaries: 10 % = 2.425,83
// and 5 % = 1.212,91, total 24.875,98 (on the 21.237,24 left after the
// deductions they were 2.123,72 and 1.061,86, total 24.422,82; before, the
// user's summary reckoned the expert's fee on the lawyer's too).
TEST_F(CasoAMao, TheUsersSummaryShowsTheGeneralSummarysFeesAndTotal)
{
    caminhar();
    fim().Ehonoperito.setText("5,00");
    fim().Cexmeuresumo1.setChecked(true);
    // The layout shipped with the program.
    TFmeuresumo& layout = Fmeuresumo(*app);
    app->run([&] { layout.show(); });
    dialogs.answer(plat::mrYes);  // "Todas modificações serão perdidas, deseja continuar?"
    click(layout.Button7);
    app->run([&] { layout.close(); });
    dialogs.shown.clear();
    ASSERT_GT(layout.ST1.rowCount(), 90);
    finalizar();
    EXPECT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    auto valor = [](const core::Grid& g, const std::string& verba) {
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r) == verba) return g.cell(2, r);
        return std::string("?");
    };
    const core::Grid& geral = fim().STresumo;
    const core::Grid& meu = fim().Stmeuresumo1;
    const std::string sobre = " sobre 24.258,27 (sem os descontos de INSS e IRRF)";
    EXPECT_EQ(valor(geral, "Honorários de 10,00%" + sobre), "2.425,83");
    EXPECT_EQ(valor(geral, "Honorários do Perito de 5,00%" + sobre), "1.212,91");
    EXPECT_EQ(valor(geral, "<b>Total</b>"), "<b>24.875,98</b>");
    EXPECT_EQ(valor(meu, "Honorários de 10,00%" + sobre), "2.425,83");
    EXPECT_EQ(valor(meu, "Honorários do Perito de 5,00%" + sobre), "1.212,91");
    EXPECT_EQ(valor(meu, "<b>Total</b>"), "<b>24.875,98</b>");
}

// A calculation whose 13th salary and vacation are ticked without the
// termination items (a file written so, or the list changed after the
// chain) is not finalised: their amounts would reach no total. The message
// says what to tick, and the last good run stays.
TEST_F(CasoAMao, ThirteenthSalaryAndVacationWithoutTheTerminationItemsStopTheRun)
{
    caminhar();
    finalizar();
    const Linhas bom = foto();
    ev().Chverbas.setChecked(2, false);
    ev().Chverbas.setChecked(7, false);  // the premium, whose reflections they would carry
    finalizar();
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0].rfind("Os itens \"13º Salário\" e \"Férias\" só entram no total pelo demonstrativo "
                                       "de \"Verbas Rescisórias\"",
                                       0),
              0u)
        << dialogs.texts()[0];
    EXPECT_EQ(foto(), bom);
    ev().Chverbas.setChecked(2, true);
    ev().Chverbas.setChecked(7, true);
    finalizar();
    EXPECT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(foto(), bom);
}

// "Reflexo do Adicional de Insalubridade nas demais verbas" set to FGTS
// "Não" in the incidence table: the premium's reflections on the notice
// (282,40) and on the 13th salary (94,13) owe no FGTS, 8 % of them, 22,59 +
// 7,53 = 30,12, less than the case's 1.390,18: 1.360,06, and the fine 40 %
// of it, 544,024 = 544,02. Set after a first run, the next run owes what a
// calculation that had the flag from the start owes, figure for figure and
// report for report, and its file is the same byte for byte; the
// calculation saved and opened in a fresh program owes the same. Before,
// the second run read the FGTS cells the first had posted on the
// reflections and owed the case's FGTS and fine again; and the FGTS marks'
// hidden copies in the file changed with the second run (the finalisation
// window shown again rebuilt the marks over a copy written to the file).
TEST_F(CasoAMao, AFlagChangedAfterARunOwesWhatAFreshCalculationOwes)
{
    auto semFgts = [&] {
        TFinc& inc = Finc(*app);
        inc.Sinc.setCell(1, tributos::linhaPorTitulo(inc.Sinc, "Reflexo do Adicional de Insalubridade nas demais verbas"),
                         "Não");
    };
    caminhar();
    semFgts();
    finalizar();
    EXPECT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    const Linhas resumo = linhas(fim().STresumo);
    ASSERT_GT(resumo.size(), 8u);
    EXPECT_EQ((Linhas{resumo[7], resumo[8]}), (Linhas{"FGTS||1.360,06", "Multa do FGTS (40,00%)||544,02"}));
    const Linhas fresco = foto();
    const std::string arquivoFresco = salvarCalculo();

    caminhar();
    finalizar();
    semFgts();
    finalizar();
    EXPECT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    EXPECT_EQ(foto(), fresco);

    // The working file written after the run, as "&Fechar" writes it with
    // the run's grids in the windows, opened in a fresh program.
    EXPECT_EQ(salvarCalculo(), arquivoFresco);
    const std::string arquivo = Form1(*app).workingFile();
    start();
    fileDialogs.answer(arquivo);
    click(Form1(*app).SpeedButton18);
    finalizarAberto();
    EXPECT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    EXPECT_EQ(foto(), fresco);
}

// A claim unticked after a run and ticked again after the next: the case
// of the hand-checked run without its premium, the claim's window typed in
// on the page `pagina` by `digitar` on the first walk only.
class VerbaDesmarcada : public CasoAMao {
protected:
    void caminharCom(int item)
    {
        novo({"01/01/2024", "31/03/2024", true, "30", "Último Salário", "01/01/2024"});
        salarios([](int) { return "3.000,00"; });
        termina({0, 1, 2, item});
    }
    // The chain to the finalisation window; on the claim window's page,
    // `naPagina` runs once.
    void cadeiaCom(forms::Form& (*janela)(const App&), int pagina, const std::function<void(forms::Form&)>& naPagina)
    {
        bool feito = false;
        for (int i = 0; i < 60 && !fim().visible(); ++i) {
            forms::Form* w = visivel();
            ASSERT_NE(w, nullptr);
            // The windows are made anew by "Refazer": found again each time.
            forms::Form& claim = janela(*app);
            auto* pc = dynamic_cast<forms::PageControl*>(claim.findComponent("PageControl1"));
            if (w == &claim && pc->activePageIndex() == pagina && !feito) {
                naPagina(claim);
                feito = true;
            }
            dialogs.shown.clear();
            proximo(*w);
            ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
        }
    }
    // "Refazer", the claim ticked or unticked, the case window walked into
    // the chain.
    void refazer(int item, bool marcado)
    {
        click(Form1(*app).SpeedButton6);
        ev().PageControl1.setActivePageIndex(1);
        ev().PageControl2.setActivePageIndex(2);
        proximo(ev());  // the claimed items
        ev().Chverbas.setChecked(item, marcado);
        for (int i = 0; i < 6 && ev().visible(); ++i) proximo(ev());
        ASSERT_FALSE(ev().visible());
    }
};

// The dangerous-work premium with its rate typed month by month (30, 25 and
// 20 %), finalised; then, after "Refazer", the claim unticked and the
// calculation finalised again, which writes the working file with the
// claim unticked; then, after "Refazer", the claim ticked again: its window
// gives back the rates typed, and the chain goes on without asking for
// them. Before, "Refazer" made the window anew from a file without its
// section, and the chain stopped at "digite o valor (Percentual de
// 01/2024).".
TEST_F(VerbaDesmarcada, ThePremiumsRatesComeBack)
{
    auto peric = [](const App& a) -> forms::Form& { return Form_Peric(a); };
    const char* const taxas[3] = {"30", "25", "20"};
    std::vector<std::string> lidas;
    auto taxasDigitadas = [&](bool digitar) {
        return [&, digitar](forms::Form&) {
            TForm_Peric& w = Form_Peric(*app);
            for (int r = 1; r <= 3; ++r) {
                if (digitar) digita(w.ST1, 2, r, taxas[r - 1]);
                lidas.push_back(w.ST1.cell(0, r) + " " + w.ST1.cell(2, r));
            }
        };
    };
    const std::vector<std::string> digitadas = {"01/2024 30", "02/2024 25", "03/2024 20"};
    caminharCom(8);
    cadeiaCom(peric, 1, taxasDigitadas(true));
    ASSERT_EQ(lidas, digitadas);
    finalizar();

    refazer(8, false);
    lidas.clear();
    cadeiaCom(peric, 1, taxasDigitadas(false));
    EXPECT_TRUE(lidas.empty());
    finalizar();

    refazer(8, true);
    cadeiaCom(peric, 1, taxasDigitadas(false));
    EXPECT_EQ(lidas, digitadas);
}

// The night premium with 10:00 night hours typed in 02/2024 and, in
// 01/2024, when no night was worked, 50,00 of premium and 20,00 of its
// weekly-rest reflex paid: that month owes -50,00 and -20,00 ("Zerar
// resultados negativos" is off). The night hour is 3.000,00 / 220 x 1,20
// = 16,36: 02/2024 owes 10 x 16,36 = 163,60 and its weekly rests 163,60 x
// 4 / 25 = 26,18; the claim 163,60 - 50,00 = 113,60, the reflex 26,18 -
// 20,00 = 6,18. Finalised; unticked after "Refazer" and finalised; ticked
// again after "Refazer" and finalised without typing: its sheets, the
// summaries and the report are those of the first run. Before, the window
// came back empty: the hours and the paid values were gone and both rows
// of the summary read 0,00.
TEST_F(VerbaDesmarcada, TheNightPremiumOwesAgainWhatItOwed)
{
    auto noturno = [](const App& a) -> forms::Form& { return FADnoturno(a); };
    caminharCom(25);
    cadeiaCom(noturno, 4, [&](forms::Form&) {
        TFADnoturno& w = FADnoturno(*app);
        w.CDemoApAdnot.setChecked(false);  // the whole night hour, as checked
        digita(w.Shemn, 1, 2, "010:00");
        proximo(w);  // the paid values
        digita(w.Shenp, 1, 1, "50,00");
        digita(w.Sdsrpago, 1, 1, "20,00");
    });
    finalizar();
    auto folhas = [&] {
        TFADnoturno& w = FADnoturno(*app);
        Linhas out = linhas(w.Srechnt);
        for (const core::Grid* g : {&w.SHEnsalDSRn, &w.SHreflxsn}) {
            const Linhas l = linhas(*g);
            out.insert(out.end(), l.begin(), l.end());
        }
        return out;
    };
    const Linhas primeira = folhas();
    const Linhas fotoPrimeira = foto();
    ASSERT_EQ(FADnoturno(*app).Srechnt.cell(0, 1), "01/2024");
    ASSERT_EQ(FADnoturno(*app).Srechnt.cell(10, 1), "-50,00");
    ASSERT_EQ(fotoPrimeira[4], "Adicional Noturno||113,60");
    ASSERT_EQ(fotoPrimeira[5], "Reflexo do Adicional Noturno nos DSRs||6,18");

    refazer(25, false);
    cadeiaCom(noturno, 4, [](forms::Form&) {});
    finalizar();

    refazer(25, true);
    cadeiaCom(noturno, 4, [](forms::Form&) {});
    finalizar();
    EXPECT_EQ(folhas(), primeira);
    EXPECT_EQ(foto(), fotoPrimeira);
}

// The dangerous-work premium with its rate typed month by month (30, 25 and
// 20 %), finalised; after "Refazer" the claim unticked and the calculation
// finalised again, which writes the working file with the claim unticked;
// that file opened in a fresh program and the claim ticked again: its
// window shows the rates typed, and the chain goes on without asking for
// them. Before, that save wrote no section for the unticked claim, and the
// chain stopped at "digite o valor (Percentual de 01/2024).". A claim
// merely ticked, its window laid out, and unticked again leaves the file
// as it was.
TEST_F(CasoAMao, AClaimUntickedAtAFinalisationKeepsWhatWasTypedInIt)
{
    auto naTela = [&]() -> forms::Form* {
        if (Form_Peric(*app).visible()) return &Form_Peric(*app);
        if (ev().visible()) return &ev();
        return visivel();
    };
    // The chain to the finalisation window; on the premium's rates page the
    // rates typed when `digitar`, else only read. The windows are made anew
    // by "Refazer" and "Abrir": found again each time.
    const char* const taxas[3] = {"30", "25", "20"};
    std::vector<std::string> lidas;
    auto cadeiaComTaxas = [&](bool digitar) {
        lidas.clear();
        for (int i = 0; i < 60 && !fim().visible(); ++i) {
            forms::Form* w = naTela();
            ASSERT_NE(w, nullptr);
            TForm_Peric& peric = Form_Peric(*app);
            if (w == &peric && peric.PageControl1.activePageIndex() == 1 && lidas.empty())
                for (int r = 1; r <= 3; ++r) {
                    if (digitar) digita(peric.ST1, 2, r, taxas[r - 1]);
                    lidas.push_back(peric.ST1.cell(0, r) + " " + peric.ST1.cell(2, r));
                }
            dialogs.shown.clear();
            proximo(*w);
            ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
        }
        ASSERT_TRUE(fim().visible());
    };
    // The case window from its dates to the claimed items, the premium
    // ticked or unticked there, and on into the chain.
    auto marca = [&](bool marcado) {
        ev().PageControl1.setActivePageIndex(1);
        ev().PageControl2.setActivePageIndex(2);
        proximo(ev());
        if (ev().Chverbas.checked(8) != marcado) app->run([&] { ev().Chverbas.userToggle(8); });
        for (int i = 0; i < 6 && ev().visible(); ++i) proximo(ev());
        ASSERT_FALSE(ev().visible());
    };
    const std::vector<std::string> digitadas = {"01/2024 30", "02/2024 25", "03/2024 20"};

    novo({"01/01/2024", "31/03/2024", true, "30", "Último Salário", "01/01/2024"});
    salarios([](int) { return "3.000,00"; });
    termina({0, 1, 2});
    cadeia(false);
    finalizar();
    const std::string semPremio = salvarCalculo();

    // Ticked, its window laid out up to its rates, back to the case window,
    // unticked: nothing was typed, and the file is what it was.
    click(Form1(*app).SpeedButton6);
    marca(true);
    for (int i = 0; i < 60 && !(Form_Peric(*app).visible() && Form_Peric(*app).PageControl1.activePageIndex() == 1);
         ++i)
        proximo(*naTela());
    ASSERT_TRUE(Form_Peric(*app).visible());
    for (int i = 0; i < 60 && !ev().visible(); ++i) anterior(*naTela());
    marca(false);
    cadeia(false);
    finalizar();
    EXPECT_EQ(salvarCalculo(), semPremio);

    // The rates typed; after "Refazer" the claim unticked and finalised.
    click(Form1(*app).SpeedButton6);
    marca(true);
    cadeiaComTaxas(true);
    ASSERT_EQ(lidas, digitadas);
    finalizar();
    click(Form1(*app).SpeedButton6);
    marca(false);
    cadeiaComTaxas(false);
    EXPECT_TRUE(lidas.empty());
    finalizar();

    // Opened in a fresh program and ticked again.
    const std::string arquivo = Form1(*app).workingFile();
    start();
    fileDialogs.answer(arquivo);
    click(Form1(*app).SpeedButton18);
    marca(true);
    cadeiaComTaxas(false);
    EXPECT_EQ(lidas, digitadas);
}
