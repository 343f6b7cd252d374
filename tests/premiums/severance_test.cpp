// The termination items window driven as a user does: its pages, the
// sheet of the hand-checked dismissal, the other values with their flags
// and pop-up items, the paid values, the finalisation's pass, the reflection
// builders as the claims call them and a calculation saved, reopened and
// walked again.
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "calc/grid_fixture.h"
#include "contract_fixture.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "premiums/periodwindows.h"
#include "premiums/severance.h"
#include "report/reportwindows.h"
#include "subsystems/sample_case.h"

using namespace calvora;

namespace {

using fixture::coluna;
using fixture::Linha;

// The row of g whose Descrição is d.
int linhaDe(const core::Grid& g, const std::string& d)
{
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.cell(1, r) == d) return r;
    return -1;
}

}  // namespace

class Severance : public Contrato {
protected:
    TForm_VResc& vresc() { return Form_VResc(*app); }
    // The hand-checked dismissal walked to the termination items: the
    // second vacation period paid in money.
    void ateAsVerbas()
    {
        semJustaCausa();
        proximo(Form_DecTerc(*app));
        TForm_Ferias& f = Form_Ferias(*app);
        app->run([&] {
            f.ST1.userSelect(3, 2);
            f.CB.userSelect(4);  // "Ind"
        });
        proximo(f);
        ASSERT_TRUE(vresc().visible());
    }
};

TEST_F(Severance, DismissalWithoutCause)
{
    ateAsVerbas();
    TForm_VResc& w = vresc();
    EXPECT_EQ(w.PageControl1.activePageIndex(), 0);
    EXPECT_EQ(w.PageControl2.activePageIndex(), 0);
    for (forms::CheckBox* c : {&w.Cap467, &w.Css467, &w.C13467}) c->setChecked(true);
    proximo(w);
    EXPECT_EQ(w.PageControl2.activePageIndex(), 1);
    proximo(w);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 1);
    EXPECT_EQ(coluna(w.RescSvlpago, 1),
              (Linha{"Aviso Prévio", "Saldo Salarial", "Multa do art. 477", "13o. Salário (10/12)",
                     "13o. Salário (12/12)", "13o. Salário (10/12)", "Férias Gozadas (12/12)",
                     "Férias Indenizadas (12/12)", "Férias Proporcionais (8/12)", "1/3 Constitucional de Férias",
                     "1/3 Constitucional de Férias", "1/3 Constitucional de Férias",
                     "Multa do art. 467(50% parc. rescisórias)"}));
    EXPECT_EQ(coluna(w.RescSvlpago, 2), (Linha{"3.960,00", "3.300,00", "3.300,00", "2.500,00", "3.000,00", "2.750,00",
                                               "0,00", "3.300,00", "2.200,00", "0,00", "1.100,00", "733,33",
                                               "7.755,00"}));
    EXPECT_EQ(coluna(w.RescSvlpago, 3), Linha(13, "0,00"));
    // What was paid of the balance of salary, typed and left.
    app->run([&] {
        w.RescSvlpago.setFocus();
        w.RescSvlpago.userEdit(3, 2, "300");
        w.setActiveControl(nullptr);
    });
    EXPECT_EQ(w.RescSvlpago.cell(3, 2), "300,00");
    proximo(w);
    EXPECT_EQ(w.ST1.rowCells(2), (Linha{"09/2023", "Saldo Salarial", "3.300,00", "300,00", "3.000,00", "1,000000000",
                                        "3.000,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(w.ST1.cell(6, 1), "3.960,00");
    EXPECT_TRUE(app->window("FFim").visible());
    EXPECT_FALSE(w.visible());

    // The notice by the mean of the last 12 salaries.
    ev().CCAPrevio.setText("Média dos Últimos 12 Salários");
    app->run([&] { w.outravez(); });
    EXPECT_EQ(w.ST1.cell(2, 1), "3.810,00");
    EXPECT_EQ(w.ST1.cell(3, 2), "300,00");
}

// The notice paid in lieu counts the months its days reach (CLT art. 487
// § 1, Lei 12.506/2011, OJ 82 SDI-1): dismissed on 30/09/2023 after
// 01/03/2020 at 3.000,00 a month, 60 days to 29/11 owe the 13th salary at
// 11/12 (2.750,00) and the proportional vacation at 9/12 (2.250,00, its
// third 750,00); 90 days to 29/12 owe 12/12 (3.000,00) and 10/12
// (2.500,00, 833,33). One month was added whatever the days: 10/12 and
// 8/12 both times.
TEST_F(Severance, TheNoticeCountsTheMonthsItsDaysReach)
{
    struct Caso {
        const char* dias;
        const char* aviso;
        const char* decimo;
        const char* valorDoDecimo;
        const char* ferias;
        const char* valorDasFerias;
        const char* terco;
    };
    const Caso casos[] = {{"60", "6.000,00", "13o. Salário (11/12)", "2.750,00", "Férias Proporcionais (9/12)", "2.250,00",
                           "750,00"},
                          {"90", "9.000,00", "13o. Salário (12/12)", "3.000,00", "Férias Proporcionais (10/12)", "2.500,00",
                           "833,33"}};
    for (const Caso& c : casos) {
        novo({"01/03/2020", "30/09/2023", true, c.dias});
        salarios([](int) { return "3.000,00"; });
        termina({0, 1, 2});
        proximo(Form_DecTerc(*app));
        proximo(Form_Ferias(*app));
        TForm_VResc& w = vresc();
        ASSERT_TRUE(w.visible()) << c.dias;
        proximo(w);
        proximo(w);
        ASSERT_EQ(w.PageControl1.activePageIndex(), 1) << c.dias;
        // The rows of the month of dismissal: the notice (3.000,00 / 30 x
        // its days), the 13th salary, the proportional vacation and its third.
        const core::Grid& g = w.RescSvlpago;
        Linha doMes;
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r) == "09/2023" && g.cell(1, r) != "Saldo Salarial" &&
                g.cell(1, r).rfind("Multa", 0) != 0)
                doMes.push_back(g.cell(1, r) + " " + g.cell(2, r));
        EXPECT_EQ(doMes, (Linha{std::string("Aviso Prévio ") + c.aviso, std::string(c.decimo) + " " + c.valorDoDecimo,
                                std::string(c.ferias) + " " + c.valorDasFerias,
                                std::string("1/3 Constitucional de Férias ") + c.terco}))
            << c.dias;
    }
}

// The other values: typed or inserted from the pop-up, their flags clicked,
// repaired when the grid is left; one dated before admission is marked by
// one blank, however often the page is passed.
TEST_F(Severance, OtherValues)
{
    ateAsVerbas();
    TForm_VResc& w = vresc();
    proximo(w);
    forms::StringGrid& g = w.SVResc;
    EXPECT_EQ(g.rowCells(0),
              (Linha{"Data", "Descrição", "Valor", "FGTS (sim/não)", "INSS (sim/não)", "IRFF (sim/não)"}));
    EXPECT_EQ(g.editMaskFor(0, 1), "!99/0000;1");
    g.setRow(1);
    click(w.NFeriasIndenizadas);
    click(w.BNovaLinha);
    ASSERT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.cell(1, 2), "Férias Indenizadas");
    // Each row added below the current one becomes current.
    EXPECT_EQ(g.row(), 3);
    app->run([&] {
        g.setFocus();
        g.userEdit(0, 2, "05/23");
        g.userEdit(2, 2, "500");
        g.userEdit(0, 3, "02/2021");
        g.userEdit(1, 3, "Prêmio");
        g.userEdit(2, 3, "10,5");
        // A blank flag is "Não": one click gives "Sim", two "Não" again.
        for (int col : {3, 4, 5, 5}) {
            g.userSelect(col, 2);
            g.click();
        }
        w.setActiveControl(nullptr);
    });
    EXPECT_EQ(g.rowCells(2), (Linha{"05/2023", "Férias Indenizadas", "500,00", "Sim", "Sim", "Não"}));
    EXPECT_EQ(g.rowCells(3), (Linha{"02/2021", "Prêmio", "10,50", "", "", ""}));
    EXPECT_EQ(g.rowCells(1), (Linha{"", "", "0,00", "", "", ""}));
    g.setRow(1);
    click(w.BExcluirLinha);  // the empty row
    ASSERT_EQ(g.rowCount(), 3);

    proximo(w);
    anterior(w);
    EXPECT_EQ(w.PageControl1.activePageIndex(), 0);
    EXPECT_EQ(w.PageControl2.activePageIndex(), 1);
    proximo(w);
    EXPECT_EQ(g.cell(1, 2), " Prêmio");
    const int premio = linhaDe(w.RescSvlpago, " Prêmio");
    const int ferias = linhaDe(w.RescSvlpago, "Férias Indenizadas");
    ASSERT_GT(premio, 0);
    ASSERT_GT(ferias, 0);
    EXPECT_EQ(w.RescSvlpago.cell(0, ferias), "05/2023");

    // The finalisation's pass: the FGTS of an other value marked for it, on
    // its Resultado (on its Total with the JAM update).
    app->run([&] { w.outravez(); });
    EXPECT_EQ(w.ST1.rowCells(ferias), (Linha{"05/2023", "Férias Indenizadas", "500,00", "0,00", "500,00",
                                             "1,000000000", "500,00", "40,00", "500,00", "0,00"}));
    auto& fim = app->get<TFFim>("FFim");
    fim.Epercentual.setText("2,00");
    fim.Cjam.setChecked(true);
    app->run([&] { w.outravez(); });
    EXPECT_EQ(w.ST1.cell(7, ferias), "10,00");
}

// The 13th and vacation rows come only with their claims ticked.
TEST_F(Severance, ItemsOfUnclaimedListsStayOut)
{
    novo({"01/03/2021", "30/09/2023", true, "36"});
    salarios([](int) { return "3.000,00"; });
    termina({2});
    TForm_VResc& w = vresc();
    ASSERT_TRUE(w.visible());
    proximo(w);
    proximo(w);
    EXPECT_EQ(coluna(w.ST1, 1), (Linha{"Aviso Prévio", "Saldo Salarial", "Multa do art. 477",
                                       "Multa do art. 467(50% parc. rescisórias)"}));
}

// A case date that does not read, or a salary history without months,
// stops the rebuild with a message naming it; nothing is written.
TEST_F(Severance, NothingWrittenOnAnError)
{
    ateAsVerbas();
    TForm_VResc& w = vresc();
    proximo(w);
    proximo(w);
    const Linha antes = coluna(w.ST1, 2);
    ev().dtaatual.setText("__/__/____");
    dialogs.shown.clear();
    w.PageControl1.setActivePageIndex(0);
    proximo(w);
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_NE(dialogs.texts()[0].find("data de atualização"), std::string::npos);
    EXPECT_EQ(coluna(w.ST1, 2), antes);
    EXPECT_EQ(w.PageControl1.activePageIndex(), 0);

    ev().dtaatual.setText("01/06/2024");
    ev().ST1.setRowCount(1);
    proximo(w);
    EXPECT_EQ(dialogs.texts().back(),
              "A Evolução Salarial não tem nenhum mês: digite as datas de admissão e demissão do cálculo.");
    EXPECT_EQ(coluna(w.ST1, 2), antes);
}

// The builders as the claims call them: an undue discount of 100,00 a month
// over the lists of the hand-checked dismissal, its notice of 36 days
// 120,00; the taken vacation owes its third only, its own row dropped.
TEST_F(Severance, ReflectionsOfAnUndueDiscount)
{
    ateAsVerbas();
    core::Grid entrada(2, 32, 0, 1), folha(3, 32, 0, 1);
    for (int r = 1; r <= 31; ++r) {
        const std::string mes = ev().ST1.cell(0, r);
        for (core::Grid* g : {&entrada, &folha}) {
            g->setCell(0, r, mes);
            g->setCell(1, r, "100,00");
        }
        folha.setCell(2, r, "1,000000000");
    }
    TForm_VResc& w = vresc();
    app->run([&] { w.VCom(w.STdescind, folha, entrada, true, true, true, true); });
    EXPECT_EQ(coluna(w.STdescind, 2),
              (Linha{"120,00", "83,33", "100,00", "83,33", "100,00", "66,67", "33,33", "33,33", "22,22"}));
    EXPECT_EQ(w.STdescind.cell(3, 1), "1,000000000");  // the notice, to the case's date
    EXPECT_EQ(w.PageControl1.activePageIndex(), 1);

    // A free rubric's entry grid, then its paid reflection sheet.
    core::Grid soutras(4, 1, 0, 1);
    app->run([&] {
        w.VComNVantx(soutras, folha, entrada, false, false, true, false, false, true, false, false, false, false,
                     false, false);
    });
    soutras.setCell(3, 2, "120,00");
    app->run([&] { w.VComNV2(w.SNV3, folha, entrada, soutras, false, false, false, false, false, true, false); });
    EXPECT_EQ(w.SNV3.rowCells(2), (Linha{"12/2022", "13o. Salário (12/12)", "100,00", "120,00", "0,00", "1,000000000",
                                         "0,00", "0,00", "0,00", "0,00"}));
    // Showing the window gives the paid reflection sheets their 8 columns again.
    w.hide();
    w.show();
    EXPECT_EQ(w.SNV3.colCount(), 8);
}

// Rubrics 0 to 2 with their typed values: saved as the user goes, closed,
// reopened, written again byte for byte, and walked again with every value
// in place.
TEST_F(Severance, SavedReopenedAndWalkedAgain)
{
    semJustaCausa();
    ev().Rsalvadurante.setChecked(true);
    TForm_DecTerc& d = Form_DecTerc(*app);
    d.Cfmedia.setChecked(true);
    proximo(d);
    TForm_Ferias& f = Form_Ferias(*app);
    app->run([&] {
        f.ST1.userSelect(3, 2);
        f.CB.userSelect(4);  // "Ind"
    });
    f.Cdf.setChecked(false);
    proximo(f);
    TForm_VResc& w = vresc();
    w.Cap467.setChecked(true);
    w.C467espc.setChecked(true);
    app->run([&] { w.E467.type("123456"); });
    proximo(w);
    app->run([&] {
        w.SVResc.setFocus();
        w.SVResc.userEdit(0, 1, "05/2023");
        w.SVResc.userEdit(1, 1, "Prêmio");
        w.SVResc.userEdit(2, 1, "500");
        w.setActiveControl(nullptr);
    });
    proximo(w);
    const int saldo = linhaDe(w.RescSvlpago, "Saldo Salarial");
    w.RescSvlpago.setCell(3, saldo, "300,00");
    proximo(w);
    ASSERT_TRUE(app->window("FFim").visible());
    const std::string bytes = salvarCalculo();

    reabrirCalculo();
    TForm_VResc& w2 = vresc();
    EXPECT_EQ(Form_Ferias(*app).ST1.cell(3, 2), "Ind");
    EXPECT_EQ(Form_Ferias(*app).ST1.cell(1, 2), "Férias Indenizadas");
    EXPECT_FALSE(Form_Ferias(*app).Cdf.checked());
    EXPECT_TRUE(Form_DecTerc(*app).Cfmedia.checked());
    EXPECT_EQ(w2.E467.text(), "1.234,56");
    EXPECT_EQ(w2.SVResc.rowCells(1), (Linha{"05/2023", "Prêmio", "500,00", "", "", ""}));
    EXPECT_EQ(w2.RescSvlpago.cell(3, saldo), "300,00");
    EXPECT_EQ(w2.ST1.cell(3, saldo), "300,00");
    EXPECT_EQ(salvarCalculo(), bytes);

    // Walked again from the dates: the lists are built anew, every typed
    // value is where it was.
    ev().PageControl1.setActivePageIndex(1);
    ev().PageControl2.setActivePageIndex(2);
    proximo(ev());
    proximo(ev());
    proximo(ev());
    proximo(ev());
    ASSERT_TRUE(Form_DecTerc(*app).visible());
    proximo(Form_DecTerc(*app));
    EXPECT_EQ(Form_Ferias(*app).ST1.cell(3, 2), "Ind");
    proximo(Form_Ferias(*app));
    TForm_VResc& w3 = vresc();
    ASSERT_TRUE(w3.visible());
    proximo(w3);
    proximo(w3);
    proximo(w3);
    EXPECT_EQ(w3.ST1.cell(3, saldo), "300,00");
    EXPECT_EQ(w3.ST1.cell(2, linhaDe(w3.ST1, "Prêmio")), "500,00");
    EXPECT_EQ(w3.ST1.cell(2, w3.ST1.rowCount() - 1), "1.234,56");
    EXPECT_EQ(w3.ST1.cell(2, linhaDe(w3.ST1, "Férias Indenizadas (12/12)")), "3.300,00");
    // The FGTS month marks' hidden snapshot is the grid as the finalisation
    // window last found it when shown: empty in a new calculation, the
    // months once the calculation was read. Everything else is as it was.
    auto semInstantaneo = [](const std::string& arquivo) {
        std::string out, secao;
        std::size_t i = 0;
        while (i < arquivo.size()) {
            const std::size_t fim = arquivo.find('\n', i);
            const std::string linha = arquivo.substr(i, fim == std::string::npos ? std::string::npos : fim - i + 1);
            i = fim == std::string::npos ? arquivo.size() : fim + 1;
            if (!linha.empty() && linha[0] == '[') secao = linha;
            if (secao.rfind("[Ffgts]", 0) == 0 && linha.rfind("Stemp", 0) == 0) continue;
            out += linha;
        }
        return out;
    };
    EXPECT_EQ(semInstantaneo(salvarCalculo()), semInstantaneo(bytes));
}

// An other value's month is read as typed or refused, naming its row: a
// month that does not exist is never emptied ("00/2023" once dropped the
// item from the termination items) nor moved ("13/2023" once became
// 12/2023), and "5/2023" no longer stops with a conversion message that
// names nothing. The page stays and nothing is rebuilt.
TEST_F(Severance, OtherValuesMonthsAreReadAsTheySay)
{
    ateAsVerbas();
    TForm_VResc& w = vresc();
    proximo(w);
    proximo(w);
    anterior(w);  // back to the other values, the paid values built once
    ASSERT_EQ(w.PageControl2.activePageIndex(), 1);
    struct Caso {
        std::string digitado;
        std::string fica;  // once the grid is left
        std::string mensagem;
    };
    const Caso casos[] = {
        {"00/2023", "00/2023", "'00/2023' não é um mês válido (Data de Prêmio da linha 1)"},
        {"13/2023", "13/2023", "'13/2023' não é um mês válido (Data de Prêmio da linha 1)"},
        {"5/2023", "5/2023", "'5/2023' não é um mês válido (Data de Prêmio da linha 1)"},
        {"05/1850", "05/1850", "'05/1850' não é um mês válido: o ano vai de 1900 a 2100 (Data de Prêmio da linha 1)"},
        {"05/23", "05/2023", ""},
    };
    for (const Caso& c : casos) {
        digita(w.SVResc, 1, 1, "Prêmio");
        digita(w.SVResc, 2, 1, "500");
        digita(w.SVResc, 0, 1, c.digitado);
        EXPECT_EQ(w.SVResc.cell(0, 1), c.fica);
        const std::vector<Linha> pagos = fixture::linhas(w.RescSvlpago), folha = fixture::linhas(w.ST1);
        EXPECT_EQ(mensagemDoProximo(w), c.mensagem);
        if (c.mensagem.empty()) break;
        EXPECT_EQ(w.PageControl1.activePageIndex(), 0);
        EXPECT_EQ(w.PageControl2.activePageIndex(), 1);
        EXPECT_EQ(fixture::linhas(w.RescSvlpago), pagos);
        EXPECT_EQ(fixture::linhas(w.ST1), folha);
    }
    ASSERT_EQ(w.PageControl1.activePageIndex(), 1);
    const int premio = linhaDe(w.RescSvlpago, "Prêmio");
    ASSERT_GT(premio, 0);
    EXPECT_EQ(w.RescSvlpago.rowCells(premio), (Linha{"05/2023", "Prêmio", "500,00", "0,00"}));
}

// Amounts are money read as they say: in the other values, the paid values
// and the art. 467 value, text that is no number, a sign or 40 nines is
// refused naming the item and left as typed (a paid "dez" was once 0,00).
TEST_F(Severance, AmountsAreReadAsTheySay)
{
    ateAsVerbas();
    TForm_VResc& w = vresc();
    // A paste into the art. 467 value: refused, the value as it was.
    app->run([&] { w.E467.setText("1-2"); });
    EXPECT_EQ(dialogs.texts().back(), "'1-2' não é um número válido (Multa do Art. 467)");
    EXPECT_EQ(w.E467.text(), "0,00");
    proximo(w);
    struct Caso {
        std::string digitado;
        std::string fica;
        std::string mensagem;
    };
    const std::string quarenta(40, '9');
    const Caso outros[] = {
        {"1-2", "1-2", "'1-2' não é um número válido (Valor de Prêmio de 05/2023)"},
        {"-500", "-500", "'-500' não pode ser negativo (Valor de Prêmio de 05/2023)"},
        {quarenta, quarenta, "'" + quarenta + "' passa do limite de 1.000.000.000.000,00 (Valor de Prêmio de 05/2023)"},
        {"500", "500,00", ""},
    };
    digita(w.SVResc, 0, 1, "05/2023");
    digita(w.SVResc, 1, 1, "Prêmio");
    for (const Caso& c : outros) {
        digita(w.SVResc, 2, 1, c.digitado);
        EXPECT_EQ(w.SVResc.cell(2, 1), c.fica);
        EXPECT_EQ(mensagemDoProximo(w), c.mensagem);
        EXPECT_EQ(w.PageControl1.activePageIndex(), c.mensagem.empty() ? 1 : 0);
    }
    const int saldo = linhaDe(w.RescSvlpago, "Saldo Salarial");
    const Caso pagos[] = {
        {"22O", "22O", "'22O' não é um número válido (Valor Pago de Saldo Salarial de 09/2023)"},
        {"dez", "dez", "'dez' não é um número válido (Valor Pago de Saldo Salarial de 09/2023)"},
        {"300", "300,00", ""},
    };
    for (const Caso& c : pagos) {
        const std::vector<Linha> folha = fixture::linhas(w.ST1);
        digita(w.RescSvlpago, 3, saldo, c.digitado);
        EXPECT_EQ(w.RescSvlpago.cell(3, saldo), c.fica);
        EXPECT_EQ(mensagemDoProximo(w), c.mensagem);
        if (c.mensagem.empty()) break;
        EXPECT_EQ(fixture::linhas(w.ST1), folha);
        EXPECT_TRUE(w.visible());
    }
    EXPECT_EQ(w.ST1.cell(3, saldo), "300,00");
    EXPECT_TRUE(app->window("FFim").visible());
}

namespace {

// The amounts of the termination items sheet, by description, in order.
std::vector<std::string> valores(const core::Grid& g, const std::string& d)
{
    std::vector<std::string> v;
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.cell(1, r) == d) v.push_back(g.cell(2, r));
    return v;
}

}  // namespace

// A notice worked is paid by the work of its days (CLT art. 487 § 1), which
// the months and the balance of salary already pay: the termination items
// owe it only when the user claims it (a notice held void, Súmula 230 TST),
// by ticking "Calcular Aviso Prévio" himself. Contract 01/03/2021 to
// 20/09/2023 at 3.000,00, the notice left as the window opens
// ("Trabalhado"): no notice row (it owed 3.000,00 before); "Indenizado",
// the law's 36 days: 3.600,00; "Trabalhado" with the box ticked by the
// user: 3.000,00. The balance of salary is 2.000,00 each time.
TEST_F(Severance, ANoticeWorkedIsOwedOnlyWhenTheUserClaimsIt)
{
    struct Caso {
        const char* nome;
        bool indenizado;
        bool reclamado;  // the box ticked by the user
        std::vector<std::string> aviso;
    };
    const Caso casos[] = {
        {"trabalhado, como a janela abre", false, false, {}},
        {"indenizado", true, false, {"3.600,00"}},
        {"trabalhado, reclamado", false, true, {"3.000,00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        start();
        caso::Contrato contrato{"01/03/2021", "20/09/2023", c.indenizado, ""};
        caso::abre(*app, contrato);
        EXPECT_EQ(ev().CAvisoPrev.checked(), c.indenizado);
        if (c.reclamado) click(ev().CAvisoPrev);
        salarios([](int) { return "3.000,00"; });
        termina({0, 2});
        proximo(Form_DecTerc(*app));
        proximo(vresc());
        proximo(vresc());
        EXPECT_EQ(valores(vresc().ST1, "Aviso Prévio"), c.aviso);
        EXPECT_EQ(valores(vresc().ST1, "Saldo Salarial"), Linha{"2.000,00"});
    }
}

// "Calcular Aviso Prévio" follows the notice until the user sets it: his
// box stays through every change of the notice, "Abrir" and "Refazer"; set
// back where the notice puts it, it follows again. A file saved before the
// box followed the notice opens with its box as saved, which the notice
// then does not move.
TEST_F(Severance, TheNoticesBoxFollowsTheNoticeUntilTheUserSetsIt)
{
    novo({"01/03/2021", "20/09/2023"});
    auto aviso = [&] { return ev().CAvisoPrev.checked(); };
    // The notice changed there and back: the box as each way leaves it.
    auto idaEVolta = [&] {
        click(ev().RAPind);
        const bool indenizado = aviso();
        click(ev().RAPt);
        return std::pair{indenizado, aviso()};
    };
    EXPECT_TRUE(ev().RAPt.checked());
    EXPECT_FALSE(aviso());
    EXPECT_EQ(idaEVolta(), std::pair(true, false));

    // The user claims the notice worked: his box stays.
    click(ev().CAvisoPrev);
    EXPECT_TRUE(aviso());
    EXPECT_EQ(idaEVolta(), std::pair(true, true));
    reabrirCalculo();
    EXPECT_TRUE(aviso());
    EXPECT_EQ(idaEVolta(), std::pair(true, true));
    click(ev().BFechar);
    click(Form1(*app).SpeedButton6);  // "Refazer"
    EXPECT_TRUE(aviso());
    EXPECT_EQ(idaEVolta(), std::pair(true, true));
    // Set back where the notice worked puts it, it follows again.
    click(ev().CAvisoPrev);
    EXPECT_EQ(idaEVolta(), std::pair(true, false));

    // A file saved before: no key, the box as saved (ticked on a notice
    // worked, the old default), and the notice does not move it.
    click(ev().BFechar);
    const std::string caminho = Form1(*app).workingFile();
    std::string salvo = testutil::readBytes(caminho);
    const std::size_t secao = salvo.find("[FormEV]");
    const std::size_t caixa = salvo.find("CAvisoPrev=false\r\n", secao);
    ASSERT_NE(caixa, std::string::npos);
    salvo.replace(caixa, 16, "CAvisoPrev=true");
    const std::size_t chave = salvo.find("Cavisotipo=true\r\n", secao);
    ASSERT_NE(chave, std::string::npos);
    salvo.erase(chave, 17);
    start();
    testutil::writeBytes(caminho, salvo);
    fileDialogs.answer(caminho);
    click(Form1(*app).SpeedButton4);
    ASSERT_EQ(Form1(*app).comeco, "0");
    EXPECT_TRUE(ev().RAPt.checked());
    EXPECT_TRUE(aviso());
    EXPECT_EQ(idaEVolta(), std::pair(true, true));
}

// A vacation not granted in its time is owed in double with its third (CLT
// art. 137; CF art. 7 XVII): "Férias Dobradas (12/12)" of 6.000,00 owes a
// third of 2.000,00 by default (it got 1.000,00 unless a box was ticked);
// the box stays for a judgment that doubles the vacation alone. Vacation
// owed at the dismissal is priced at the last pay (Súmula 7 TST; CLT art.
// 142): with a raise from 3.000,00 to 3.300,00 in 07/2023, the doubled
// period owes 6.600,00 (it got 6.000,00) and the one paid in money 3.300,00
// + 1.100,00 (it got 3.000,00 + 1.000,00).
TEST_F(Severance, DoubledAndIndemnifiedVacationAsTheLawOwesThem)
{
    auto ferias = [&](const std::function<std::string(int)>& salario, bool dobraNoTerco) {
        start();
        caso::abre(*app, {"01/03/2021", "30/09/2023", true, "36"});
        salarios(salario);
        termina({0, 1, 2});
        proximo(Form_DecTerc(*app));
        TForm_Ferias& f = Form_Ferias(*app);
        EXPECT_TRUE(f.Cdf.checked());
        app->run([&] {
            f.ST1.userSelect(3, 1);
            f.CB.userSelect(3);  // "Dob"
            f.ST1.userSelect(3, 2);
            f.CB.userSelect(4);  // "Ind"
        });
        if (!dobraNoTerco) f.Cdf.setChecked(false);
        proximo(f);
        proximo(vresc());
        proximo(vresc());
        const core::Grid& g = vresc().ST1;
        std::vector<std::string> v = valores(g, "Férias Dobradas (12/12)");
        for (const std::string& d : {"Férias Indenizadas (12/12)", "1/3 Constitucional de Férias"})
            for (const std::string& x : valores(g, d)) v.push_back(x);
        return v;
    };
    auto fixo = [](int) { return "3.000,00"; };
    // Doubled, paid in money, proportional (8/12 at 3.000,00), the thirds.
    EXPECT_EQ(ferias(fixo, true), (Linha{"6.000,00", "3.000,00", "2.000,00", "1.000,00", "666,67"}));
    EXPECT_EQ(ferias(fixo, false), (Linha{"6.000,00", "3.000,00", "1.000,00", "1.000,00", "666,67"}));
    auto aumento = [](int k) { return k >= 28 ? "3.300,00" : "3.000,00"; };
    EXPECT_EQ(ferias(aumento, true), (Linha{"6.600,00", "3.300,00", "2.200,00", "1.100,00", "733,33"}));
}

// Vacation owed at the dismissal falls due with the termination items (CLT
// art. 477 § 6): priced at the last pay, it is corrected from the month of
// dismissal, not from the month its period closed, which would count the
// months between twice. 01/03/2021 to 31/07/2024 at 3.000,00, the TR table,
// "Época própria", updated to 01/01/2025: the period of 03/2023 doubled,
// that of 03/2024 paid in money, 5/12 proportional. Every one of them, and
// its third, takes the factor of 07/2024, the TR of 08/2024 to 12/2024 from
// jt.tab: 1,000707 x 1,000675 x 1,000977 x 1,000649 x 1,000822 =
// 1,003835835. So 6.000,00 gives 6.023,02 (with the factor of 03/2023,
// 1,020464842, it gave 6.122,79), 3.000,00 gives 3.011,51 (with 03/2024's
// 1,006847595, 3.020,54), 1.250,00 gives 1.254,79, and the thirds 2.000,00,
// 1.000,00 and 416,67 give 2.007,67, 1.003,84 and 418,27. A mean chosen
// for the vacation keeps each period's own month.
TEST_F(Severance, VacationOwedAtTheDismissalFallsDueWithIt)
{
    auto folha = [&](bool media) -> core::Grid {
        start();
        caso::Contrato c;
        c.admissao = "01/03/2021";
        c.demissao = "31/07/2024";
        c.tr = true;
        c.atual = "01/01/2025";
        caso::abre(*app, c);
        salarios([](int) { return "3.000,00"; });
        termina({0, 1, 2});
        proximo(Form_DecTerc(*app));
        tiposDasFerias({{2, 3}, {3, 4}}, media);  // doubled, paid in money
        for (int i = 0; i < 3; ++i) proximo(vresc());  // to the paid values, and on
        return vresc().ST1;
    };
    auto linha = [](const core::Grid& g, const std::string& d, int n = 0) {
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(1, r) == d && n-- == 0) return Linha{g.cell(0, r), g.cell(2, r), g.cell(5, r), g.cell(6, r)};
        return Linha{};
    };
    const core::Grid g = folha(false);
    EXPECT_EQ(linha(g, "Férias Dobradas (12/12)"), (Linha{"03/2023", "6.000,00", "1,003835835", "6.023,02"}));
    EXPECT_EQ(linha(g, "Férias Indenizadas (12/12)"), (Linha{"03/2024", "3.000,00", "1,003835835", "3.011,51"}));
    EXPECT_EQ(linha(g, "Férias Proporcionais (5/12)"), (Linha{"07/2024", "1.250,00", "1,003835835", "1.254,79"}));
    const std::string terco = "1/3 Constitucional de Férias";
    EXPECT_EQ(linha(g, terco, 1), (Linha{"03/2023", "2.000,00", "1,003835835", "2.007,67"}));
    EXPECT_EQ(linha(g, terco, 2), (Linha{"03/2024", "1.000,00", "1,003835835", "1.003,84"}));
    EXPECT_EQ(linha(g, terco, 3), (Linha{"07/2024", "416,67", "1,003835835", "418,27"}));
    // The vacation taken in its time keeps its month; the balance of a whole
    // July is the month's salary.
    EXPECT_EQ(linha(g, "Férias Gozadas (12/12)")[0], "03/2022");
    EXPECT_EQ(linha(g, "Saldo Salarial"), (Linha{"07/2024", "3.000,00", "1,003835835", "3.011,51"}));

    const core::Grid m = folha(true);
    EXPECT_EQ(linha(m, "Férias Dobradas (12/12)")[2], "1,020464842");
    EXPECT_EQ(linha(m, terco, 2)[2], "1,006847595");
}

// The notice paid in lieu by the employer owes 30 days and 3 for each
// complete year of service, at most 90 (Lei 12.506/2011): 01/03/2013 to
// 30/09/2023 owes 60 days, the notice 6.000,00 and the 13th salary of 2023
// at 11/12, 2.750,00 (it owed 30 days, 3.000,00 and 10/12). The days follow
// the dates and the notice until the user types others; a worked notice
// keeps 30; a calculation saved before the days followed the law keeps its
// days. A file with the box ticked holds the law's days for its dates, and
// the user is told when those differ from the days the file held (a file
// written when the year of service was counted otherwise).
TEST_F(Severance, TheNoticesDaysByTheYearsOfService)
{
    start();
    caso::abre(*app, {"01/03/2013", "30/09/2023", true, ""});
    EXPECT_EQ(ev().EdiasAP.text(), "60");
    salarios([](int) { return "3.000,00"; });
    termina({0, 2});
    proximo(Form_DecTerc(*app));
    proximo(vresc());
    proximo(vresc());
    const core::Grid& g = vresc().ST1;
    EXPECT_EQ(valores(g, "Aviso Prévio"), Linha{"6.000,00"});
    EXPECT_EQ(valores(g, "13o. Salário (11/12)"), Linha{"2.750,00"});

    TFormEV& e = ev();
    auto digita = [&](forms::Edit& campo, const std::string& texto) {
        app->run([&] {
            campo.setFocus();
            campo.setText(texto);
            e.setActiveControl(nullptr);
        });
    };
    // The dates and the notice move the days; a worked notice is 30 days.
    digita(e.dtadmissao, "01/03/2020");
    EXPECT_EQ(e.EdiasAP.text(), "39");
    app->run([&] { e.RAPt.setChecked(true); });
    EXPECT_EQ(e.EdiasAP.text(), "30");
    app->run([&] { e.RAPind.setChecked(true); });
    EXPECT_EQ(e.EdiasAP.text(), "39");
    // Days typed are the user's, the law's days typed too: the box goes off
    // and the dates no longer move them. Ticked again, it gives back the
    // law's days, which follow the dates; unticked, the days typed.
    EXPECT_TRUE(e.Cavisolei.checked());
    EXPECT_EQ(e.Cavisolei.caption(), "Dias pela Lei 12.506/2011");
    digita(e.EdiasAP, "45");
    EXPECT_FALSE(e.Cavisolei.checked());
    digita(e.dtadmissao, "01/03/2013");
    EXPECT_EQ(e.EdiasAP.text(), "45");
    digita(e.EdiasAP, "60");  // the law's days for these dates
    EXPECT_FALSE(e.Cavisolei.checked());
    digita(e.dtadmissao, "01/03/2020");
    EXPECT_EQ(e.EdiasAP.text(), "60");
    click(e.Cavisolei);
    EXPECT_EQ(e.EdiasAP.text(), "39");
    digita(e.dtadmissao, "01/03/2017");
    EXPECT_EQ(e.EdiasAP.text(), "48");
    click(e.Cavisolei);
    EXPECT_EQ(e.EdiasAP.text(), "60");

    // A file reads the box from its key, its days as saved; a file written
    // before the key lacks it: unticked, its days stay.
    digita(e.dtadmissao, "01/03/2013");
    digita(e.EdiasAP, "30");
    const std::string caminho = Form1(*app).workingFile();
    for (forms::Form* w : app->windows())
        if (w->visible() && w->name() != "Form1")
            if (forms::Component* fechar = w->findComponent("BFechar")) click(*fechar);
    const std::string salvo = testutil::readBytes(caminho);
    const std::size_t chave = salvo.find("Cavisolei=false\r\n");
    ASSERT_NE(chave, std::string::npos);
    // Each file opened in the program started again.
    auto abre = [&](const std::string& bytes) {
        start();
        testutil::writeBytes(caminho, bytes);
        fileDialogs.answer(caminho);
        click(Form1(*app).SpeedButton4);
        ASSERT_EQ(Form1(*app).comeco, "0");
    };
    dialogs.shown.clear();
    abre(std::string(salvo).replace(chave, 15, "Cavisolei=true"));
    EXPECT_TRUE(ev().Cavisolei.checked());
    EXPECT_EQ(ev().EdiasAP.text(), "60");
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{
                  "O aviso prévio deste cálculo segue os \"Dias pela Lei 12.506/2011\": passa de 30 para 60 dias, os "
                  "da lei para as datas do contrato (o ano de serviço se completa na véspera do aniversário da "
                  "admissão, como nos períodos aquisitivos de férias). O aviso e os valores que dependem dele mudam "
                  "quando o cálculo for finalizado de novo."});
    dialogs.shown.clear();
    abre(std::string(salvo).erase(chave, 17));
    EXPECT_FALSE(ev().Cavisolei.checked());
    EXPECT_EQ(ev().EdiasAP.text(), "30");
    EXPECT_TRUE(dialogs.texts().empty());
    app->run([&] { ev().RAPt.setChecked(true); });
    app->run([&] { ev().RAPind.setChecked(true); });
    EXPECT_EQ(ev().EdiasAP.text(), "30");
}

// Days typed stay typed whatever their value: days that happen to be the
// law's are never read as "follow the law". In the sample case (01/03/2022
// to 29/02/2024, notice paid in lieu, the law's 36 days: two years, the
// second complete on its eve), 42 typed, the admission moved to 01/02/2021
// (the law's days become 39), 39 typed back and the admission moved back:
// the 39 typed stay, and the notice owes 39 days of 2.750,00, 3.575,00 (the
// law's 36 days owe 3.300,00).
TEST_F(Severance, DaysTypedBackStayTheUsers)
{
    start();
    auto digita = [&](forms::Edit& campo, const std::string& texto) {
        campo.setFocus();
        campo.setText(texto);
        campo.form().setActiveControl(nullptr);
    };
    SampleCase caso;
    caso.abrirOpcoes = false;
    caso.finalizar = false;
    bool feito = false;
    caso.emCadaPagina = [&] {
        // "Novo" made the window anew.
        TFormEV& e = ev();
        if (feito || e.PageControl1.activePageIndex() != 1 || e.PageControl2.activePageIndex() != 0) return;
        feito = true;
        EXPECT_EQ(e.EdiasAP.text(), "36");
        EXPECT_TRUE(e.Cavisolei.checked());
        digita(e.EdiasAP, "42");
        digita(e.dtadmissao, "01/02/2021");
        digita(e.EdiasAP, "39");
        digita(e.dtadmissao, "01/03/2022");
    };
    ASSERT_EQ(buildSampleCase(*app, caso), std::vector<std::string>{});
    ASSERT_TRUE(feito);
    EXPECT_EQ(ev().EdiasAP.text(), "39");
    EXPECT_FALSE(ev().Cavisolei.checked());
    EXPECT_EQ(valores(vresc().ST1, "Aviso Prévio"), Linha{"3.575,00"});
}

// "Dias pela Lei 12.506/2011" clicked and the days typed, one after the
// other in either order, from the law's days and from days typed; each
// change taken back as a user takes it back (the box clicked back; the
// days typed back, or the box ticked again where they were the law's), in
// the order made and in reverse: the box and the days are as they were,
// but where days typed over a tick are taken back first (below). Where the
// second change took the first back itself (the box ticked over days typed
// over the law's; days typed over a tick), the order made makes no pair.
TEST_F(Severance, TheLawsBoxAndTheDaysTakenBackInEitherOrder)
{
    // The box ticked, and the days.
    using Estado = std::pair<bool, std::string>;
    for (bool digitados : {false, true})
        for (bool caixaPrimeiro : {false, true})
            for (bool inversa : {false, true}) {
                if (!inversa && digitados == caixaPrimeiro) continue;
                start();
                caso::Contrato contrato;  // the law's 36 days
                contrato.admissao = "01/03/2022";
                contrato.demissao = "29/02/2024";
                contrato.indenizado = true;
                contrato.dias = digitados ? "45" : "";
                caso::abre(*app, contrato);
                TFormEV& e = ev();
                auto agora = [&] { return Estado{e.Cavisolei.checked(), e.EdiasAP.text()}; };
                auto digita = [&](const std::string& texto) {
                    app->run([&] {
                        e.EdiasAP.setFocus();
                        e.EdiasAP.setText(texto);
                        e.setActiveControl(nullptr);
                    });
                };
                const Estado inicio = agora();
                ASSERT_EQ(inicio, digitados ? (Estado{false, "45"}) : (Estado{true, "36"}));
                Estado antesDaCaixa, antesDosDias;
                const std::function<void()> caixa = [&] {
                    antesDaCaixa = agora();
                    click(e.Cavisolei);
                };
                const std::function<void()> dias = [&] {
                    antesDosDias = agora();
                    digita(std::to_string(std::stoi(e.EdiasAP.text()) + 3));
                };
                const std::function<void()> voltaDaCaixa = [&] {
                    if (e.Cavisolei.checked() != antesDaCaixa.first) click(e.Cavisolei);
                };
                const std::function<void()> voltaDosDias = [&] {
                    if (!antesDosDias.first)
                        digita(antesDosDias.second);
                    else if (!e.Cavisolei.checked())
                        click(e.Cavisolei);
                };
                (caixaPrimeiro ? caixa : dias)();
                (caixaPrimeiro ? dias : caixa)();
                const bool caixaAntes = inversa != caixaPrimeiro;
                (caixaAntes ? voltaDaCaixa : voltaDosDias)();
                (caixaAntes ? voltaDosDias : voltaDaCaixa)();
                // Days typed over a tick untick it, and the tick that takes
                // them back is a new one: unticked, it gives back the days
                // typed last.
                const Estado esperado = digitados && caixaPrimeiro ? Estado{false, "39"} : inicio;
                EXPECT_EQ(agora(), esperado) << (digitados ? "digitados" : "pela lei") << ", "
                                             << (caixaPrimeiro ? "caixa e dias" : "dias e caixa") << ", "
                                             << (inversa ? "desfeitos na ordem inversa" : "na ordem feita");
            }
}
