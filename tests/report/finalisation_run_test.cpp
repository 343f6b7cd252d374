// "Finali&zar" on a whole program: the run builds the summaries under the
// progress window, a second run gives the same, a failing step leaves the
// last good summaries and reaches the user, and "xsalv.ini" decides the
// save prompt.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/cp1252.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "report/finalisation.h"
#include "report/reportwindows.h"
#include "report/settingswindows.h"
#include "report/case_fixture.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/scratch.h"
#include "shell/smallwindows.h"
#include "taxes/inss.h"
#include "taxes/irrf.h"

using namespace calvora;

class Finalizacao : public NovoCalculo {
protected:
    std::string resumo()
    {
        std::string s;
        const core::Grid& g = fim().STresumo;
        for (int r = 0; r < g.rowCount(); ++r) s += g.cell(0, r) + "|" + g.cell(1, r) + "|" + g.cell(2, r) + "\n";
        return s;
    }
};

TEST_F(Finalizacao, RunBuildsTheSummaryAndASecondRunGivesTheSame)
{
    finalizar();
    EXPECT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    EXPECT_FALSE(FDemoback(*app).visible());
    EXPECT_FALSE(fim().visible());
    EXPECT_FALSE(fim().Bfinalizar.visible());
    EXPECT_TRUE(fim().BProximo.visible());
    EXPECT_EQ(fim().BProximo.caption(), "Próximo");
    EXPECT_EQ(FDemoback(*app).PB.position(), 100);
    EXPECT_EQ(FDemoback(*app).Label1.caption(), "Finalizando...");
    const std::string primeiro = resumo();
    EXPECT_EQ(fim().STresumo.cell(0, 0), "<b>Verba</b>");
    EXPECT_NE(primeiro.find("Evolução Salarial"), std::string::npos) << primeiro;
    const core::Grid folha = Ftemp(*app).ST1print;
    const core::Grid inss = Form1_INSS(*app).Sreclamada;

    finalizar();
    EXPECT_EQ(resumo(), primeiro);
    EXPECT_EQ(Ftemp(*app).ST1print.rowCount(), folha.rowCount());
    EXPECT_EQ(Ftemp(*app).ST1print.rowCells(folha.rowCount() - 1), folha.rowCells(folha.rowCount() - 1));
    EXPECT_EQ(Form1_INSS(*app).Sreclamada.rowCells(0),
              (std::vector<std::string>{"Data", "Valor", "Índice de correção", "Multa", "Valor corrigido"}));
    EXPECT_EQ(Form1_INSS(*app).Sreclamada.rowCount(), inss.rowCount());
}

TEST_F(Finalizacao, AFailingStepLeavesTheLastGoodSummaryAndIsShown)
{
    finalizar();
    const std::string bom = resumo();
    testutil::writeBytes(program + "calpelk.html", "relatório anterior");
    const std::string paginado = testutil::readBytes(program + "calpelkq.html");
    ASSERT_FALSE(paginado.empty());

    // The interest table gone: the run fails at its interest step, after
    // the run has begun writing.
    const std::string tabela = testutil::readBytes(program + "JFpelk.tab");
    std::filesystem::remove(program + "JFpelk.tab");
    finalizar();
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_NE(dialogs.texts()[0].find("JFpelk.tab"), std::string::npos) << dialogs.texts()[0];
    EXPECT_FALSE(FDemoback(*app).visible());
    EXPECT_EQ(resumo(), bom);
    EXPECT_EQ(testutil::readBytes(program + "calpelk.html"), "relatório anterior");
    EXPECT_EQ(testutil::readBytes(program + "calpelkq.html"), paginado);

    // Mended, the next run gives the full result.
    testutil::writeBytes(program + "JFpelk.tab", tabela);
    TDanos& d = fim().morais;
    d.Edanos.setText("1.000,00");
    d.Cdanoscorrecao.setChecked(true);
    d.Rnjurosdanos.setChecked(true);
    d.dtadanoscorr.setText("01/01/2024");
    finalizar();
    EXPECT_EQ(dialogs.texts().size(), 1u);
    EXPECT_NE(resumo().find("<b>Indenização por Danos Morais: </b>(1.000,00 x "), std::string::npos) << resumo();
}

// What the run would read is checked first: a refusal names the field and
// leaves the window on its page, the summaries, the tax grids and both
// report files as they were; mended, the run gives the same result.
TEST_F(Finalizacao, ARefusedValueStopsTheRunBeforeAnythingIsWritten)
{
    TFormEV& ev = FormEV(*app);
    TForm1_INSS& inss = Form1_INSS(*app);
    TFIRRF& irrf = FIRRF(*app);
    TDanos& d = fim().morais;
    ev.Chverbas.setChecked(11, true);
    ev.Chverbas.setChecked(12, true);
    app->run([&] {
        inss.show();
        inss.sbtn7();
        irrf.show();
        irrf.sbtn7();
        inss.hide();
        irrf.hide();
    });
    finalizar();
    ASSERT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    const std::string bom = resumo();
    const core::Grid reclamada = inss.Sreclamada;
    const std::string continuo = testutil::readBytes(program + "calpelk.html");

    struct Caso {
        std::function<void(bool)> digitar;  // the slip, or its mend
        const char* recusa;
    };
    const Caso casos[] = {
        {[&](bool sim) { ev.Mdistribuicao.setText(sim ? "20/07/2024" : "10/07/2024"); },
         "A data final (15/07/2024, Atualizar até) vem antes da inicial (20/07/2024, Data da Distribuição)."},
        {[&](bool sim) {
             d.Edanos.setText(sim ? "1.000,00" : "0,00");
             d.Cdanoscorrecao.setChecked(sim);
             d.Rnjurosdanos.setChecked(true);
             d.dtadanoscorr.setText("01/08/2024");
         },
         "A data final (15/07/2024, Atualizar até) vem antes da inicial (01/08/2024, Data inicial p/ contagem de "
         "correção monetária de \"Indenização por Danos Morais\")."},
        {[&](bool sim) {
             d.Edanos.setText(sim ? "1.000,00" : "0,00");
             (sim ? d.RcalAutdanos : d.Rnjurosdanos).setChecked(true);
             d.Edanosjuros.setText("01/08/2024");
         },
         "A data final (15/07/2024, Atualizar até) vem antes da inicial (01/08/2024, Data inicial p/ contagem dos "
         "juros de \"Indenização por Danos Morais\")."},
        {[&](bool sim) { inss.ST1.setCell(1, 1, sim ? "22O" : "0,00"); },
         "'22O' não é um número válido (INSS Pago Mensal de 01/2020)"},
        {[&](bool sim) {
             irrf.Chirff.setChecked(sim);
             irrf.Rxfrb.setText(sim ? "1O" : "0");
         },
         "'1O' não é um número inteiro válido (Nº de 13º salário)"},
        {[&](bool sim) {
             fim().Ccalsegdes.setChecked(sim);
             fim().CparcelasSegdes.setText(sim ? "dez" : "5");
         },
         "'dez' não é um número inteiro válido (Parcelas do Seguro Desemprego)"},
        // The report's size typed into the main window's box, the box not left.
        {[&](bool sim) { Form1(*app).Cfont.setText(sim ? "0" : "9"); },
         "'0' não é um tamanho de fonte válido: vai de 6 a 72 (Tamanho da Fonte)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.recusa);
        dialogs.shown.clear();
        c.digitar(true);
        finalizar();
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.recusa});
        EXPECT_TRUE(fim().visible());
        EXPECT_EQ(fim().PageControl1.activePageIndex(), 6);
        EXPECT_FALSE(FDemoback(*app).visible());
        EXPECT_EQ(resumo(), bom);
        EXPECT_EQ(inss.Sreclamada.rowCells(1), reclamada.rowCells(1));
        EXPECT_EQ(testutil::readBytes(program + "calpelk.html"), continuo);
        c.digitar(false);
    }
    dialogs.shown.clear();
    finalizar();
    EXPECT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    EXPECT_EQ(resumo(), bom);
}

// The unemployment insurance ticked, finalised, unticked and finalised
// again: the calculation file is the one a run without it writes. The row
// text of the first run stayed in the file, "" before, "Seguro desemprego
// (salário médio: ...) x 5 parcelas x ..." after.
TEST_F(Finalizacao, TheInsuranceTakenBackLeavesNoRowTextOfItsRun)
{
    finalizar();
    const std::string semSeguro = FormEV(*app).textoDoCalculo();
    const std::string resumoSemSeguro = resumo();
    // The three last salaries, as the chain leaves them for the insurance.
    TFtemp& t = Ftemp(*app);
    t.SSalInd.setRowCount(4);
    t.sprinEV.setRowCount(4);
    for (int r = 1; r <= 3; ++r) {
        t.SSalInd.setCell(0, r, "0" + std::to_string(r + 3) + "/2024");
        t.SSalInd.setCell(1, r, "1.500,00");
        t.sprinEV.setCell(0, r, "0" + std::to_string(r + 3) + "/2024");
    }
    fim().Ccalsegdes.setChecked(true);
    fim().CparcelasSegdes.setText("5");
    fim().CAtualizarSegdes.setChecked(false);
    finalizar();
    ASSERT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    ASSERT_EQ(fim().Esegdes.text(), "Seguro desemprego (salário médio: 1.500,00; parcela: 1.500,00 x 0,80 = "
                                    "1.200,00, elevada ao salário mínimo de 1.412,00) x 5 parcelas");
    EXPECT_NE(resumo().find(fim().Esegdes.text()), std::string::npos) << resumo();

    fim().Ccalsegdes.setChecked(false);
    fim().CAtualizarSegdes.setChecked(true);
    finalizar();
    EXPECT_EQ(fim().Esegdes.text(), "");
    EXPECT_EQ(resumo(), resumoSemSeguro);
    EXPECT_EQ(FormEV(*app).textoDoCalculo(), semSeguro);
}

TEST_F(Finalizacao, SavePromptFromTheSettingsFile)
{
    struct Caso {
        const char* conteudo;
        bool pergunta;
    };
    for (const Caso& c : {Caso{"nao\r\n", true}, Caso{"sim\r\n", false}, Caso{"Nao\r\n", false},
                          Caso{"nao \r\n", false}, Caso{"", false}}) {
        app->window("Fsalvar").hide();
        testutil::writeBytes(program + "xsalv.ini", c.conteudo);
        finalizar();
        EXPECT_EQ(app->window("Fsalvar").visible(), c.pergunta) << c.conteudo;
    }
}

// A calculation never written to a file of the user's is asked about before
// it is lost, whatever the backup mode: with "Salvar backup durante o
// cálculo" it lives in the backup folder only, written window by window.
TEST_F(Finalizacao, EveryBackupModeAsksBeforeTheCalculationIsLost)
{
    FormEV(*app).Rsalvadurante.setChecked(true);
    finalizar();
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    dialogs.answer(plat::mrNo);
    fileDialogs.answer(std::nullopt);
    app->run([&] { Form1(*app).SpeedButton18.click(); });
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Deseja salvar o cálculo anterior?"});
    dialogs.shown.clear();
    dialogs.answer(plat::mrNo);
    Form1(*app).close();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Deseja primeiro salvar o cálculo realizado?"});
}

// The report is written only from a finalisation. After "Refazer" the
// windows hold what the working file holds, not what the run wrote: a new
// font writes the last finalisation's report again, whole, and after
// "Abrir" (no finalisation of this calculation yet) nothing is written and
// the user is told to finalise.
TEST_F(Finalizacao, ANewFontWritesTheLastFinalisationsReportAgainOrAsksToFinalise)
{
    const std::string continuo = program + "calpelk.html", paginado = program + "calpelkq.html";
    finalizar();
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    const std::string primeiro = testutil::readBytes(continuo);
    ASSERT_NE(primeiro.find("RESUMO GERAL DOS HAVERES"), std::string::npos);
    ASSERT_NE(primeiro.find(" font-size:9.0pt;"), std::string::npos);

    app->run([&] { Form1(*app).SpeedButton6.click(); });  // "Refazer"
    app->run([&] { FormEV(*app).BFechar.click(); });
    app->run([&] { Form1(*app).Cfont.userSelect(2); });  // "10"
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    const std::string reescrito = testutil::readBytes(continuo);
    const std::string reescritoPaginado = testutil::readBytes(paginado);
    EXPECT_EQ(reescrito.find(" font-size:9.0pt;"), std::string::npos);
    EXPECT_EQ(Form1(*app).ht.location(), continuo);
    // The same report in the new size: what a finalisation in it writes.
    finalizar();
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    EXPECT_EQ(reescrito, testutil::readBytes(continuo));
    EXPECT_EQ(reescritoPaginado, testutil::readBytes(paginado));

    // Saved, opened again: this calculation has no finalisation of its own.
    fileDialogs.answer(program + "salvo.pre");
    app->run([&] { Form1(*app).SpeedButton17.click(); });
    fileDialogs.answer(program + "salvo.pre");
    app->run([&] { Form1(*app).SpeedButton18.click(); });
    app->run([&] { FormEV(*app).BFechar.click(); });
    dialogs.shown.clear();
    const std::string antes = testutil::readBytes(continuo), antesPaginado = testutil::readBytes(paginado);
    app->run([&] { Form1(*app).Cfont.userSelect(3); });  // "9"
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Para escrever o relatório com a nova fonte, finalize o cálculo."});
    EXPECT_EQ(testutil::readBytes(continuo), antes);
    EXPECT_EQ(testutil::readBytes(paginado), antesPaginado);
    EXPECT_EQ(testutil::readBytes(program + "font.ini"), "Arial\r\n9\r\n");  // kept for the next report
}

// "Carregar sem quebra" and "Carregar com quebra" show the report of the
// calculation open and nothing else: the files of the data folder stay from
// the last finalisation, whatever calculation came since.
TEST_F(Finalizacao, TheReportCommandsShowOnlyTheReportOfTheCalculationOpen)
{
    TForm1& m = Form1(*app);
    const std::string branco = program + "branco.htm";
    const std::pair<forms::SpeedButton*, std::string> comandos[] = {{&m.SpeedButton5, program + "calpelk.html"},
                                                                    {&m.SpeedButton9, program + "calpelkq.html"}};
    const auto clica = [&](forms::Component& c) { app->run([&] { c.click(); }); };
    const auto recusam = [&](const std::string& mensagem) {
        for (const auto& [botao, arquivo] : comandos) {
            dialogs.shown.clear();
            clica(*botao);
            EXPECT_EQ(dialogs.texts(), std::vector<std::string>{mensagem}) << arquivo;
            EXPECT_NE(m.ht.location(), arquivo);
        }
    };
    const auto mostram = [&] {
        for (const auto& [botao, arquivo] : comandos) {
            m.ht.navigate(branco);
            dialogs.shown.clear();
            clica(*botao);
            EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
            EXPECT_EQ(m.ht.location(), arquivo);
            EXPECT_EQ(m.Earq.text(), arquivo);
        }
    };
    finalizar();
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    mostram();
    fileDialogs.answer(program + "salvo.pre");
    clica(m.SpeedButton17);  // "Salvar"

    // "Novo" and "Fechar": a blank calculation in hand, without a report
    // of its own, and the editor finds none either.
    clica(m.SpeedButton1);
    clica(FormEV(*app).BFechar);
    recusam("Não existe relatório deste cálculo: finalize o cálculo para gerá-lo.");
    EXPECT_EQ(m.ht.location(), branco);
    dialogs.shown.clear();
    clica(m.AbrirarquivonoEditorPadrodoWindows1);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Não há arquivo carregado."});

    // Opened, not finalised yet: its report is not there. The blank
    // calculation, left as begun, is not asked about.
    fileDialogs.answer(program + "salvo.pre");
    clica(m.SpeedButton18);
    clica(FormEV(*app).BFechar);
    recusam("Não existe relatório deste cálculo: finalize o cálculo para gerá-lo.");
    dialogs.shown.clear();
    finalizar();
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    mostram();
}
