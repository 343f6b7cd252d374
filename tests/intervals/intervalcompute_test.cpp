// The interval claims computed as the user leaves the page of paid premium
// reflexes: the weighted hours, the result sheet, the premium reflex
// sheets, the weekly-rest reflex and the reflection sheet, on hand-checked
// cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "intervals/intervalwindows.h"
#include "premiums/contract_fixture.h"
#include "premiums/periodwindows.h"
#include "premiums/premiumwindows.h"
#include "report/reportwindows.h"
#include "shell/mainwindow.h"
#include "shell/salaryoptions.h"
#include "shell/scratch.h"

using namespace calvora;

namespace {

int linha(const core::Grid& g, const std::string& mes)
{
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.cell(0, r) == mes) return r;
    return -1;
}

}  // namespace

class IntervalComputation : public Contrato {
protected:
    TJanelaDeIntervalo& janela(const char* nome) { return janelaDeIntervalo(*app, nome); }
    int pagina(TJanelaDeIntervalo& w) { return w.PageControl1.activePageIndex(); }
    void ate(TJanelaDeIntervalo& w, int alvo)
    {
        for (int i = 0; i < 10 && pagina(w) != alvo; ++i) proximo(w);
        ASSERT_EQ(pagina(w), alvo);
    }
    void caso(const std::string& admissao, const std::string& demissao, const std::string& salario,
              std::vector<int> rubricas, bool indenizado = false)
    {
        novo({admissao, demissao, indenizado});
        salarios([salario](int) { return salario; });
        termina(rubricas);
    }
    // The hours of month mes under the percentage column col.
    void horas(TJanelaDeIntervalo& w, const std::string& mes, int col, const std::string& texto)
    {
        const int r = linha(w.Shemd, mes);
        ASSERT_GT(r, 0) << mes;
        w.Shemd.setCell(col, r, texto);
    }
    // From the hours page to the reflection sheet: the claim computed.
    void calcula(TJanelaDeIntervalo& w)
    {
        ate(w, 9);
        ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    }
    // Back to the page of paid premium reflexes and forward: computed again.
    void recalcula(TJanelaDeIntervalo& w)
    {
        anterior(w);
        proximo(w);
        ASSERT_EQ(pagina(w), 9);
    }
};

// Intrajornada, 2.200,00 a month over 220 hours, 30 minutes of the hour's
// break suppressed on 22 eight-hour days. In 10/2017 the whole hour was
// owed (Súmula 437 I): 022:00 at 50 % are 33,00 hours, 330,00 (110,00 with
// only the premium). From 12/2017 only the suppressed time is owed (art.
// 71 § 4 after Lei 13.467/2017): 011:00, 16,50 hours, 165,00 (55,00).
TEST_F(IntervalComputation, IntrajornadaCheckedByHand)
{
    caso("01/10/2017", "31/12/2017", "2.200,00", {26});
    TJanelaDeIntervalo& w = janela("F_IIJ");
    w.Ccaa.setChecked(false);
    ate(w, 4);
    horas(w, "10/2017", 1, "022:00");
    horas(w, "12/2017", 1, "011:00");
    // The national holiday of 12 October is a rest day of the case's day
    // grid.
    const int doze = linha(ev().Sdsr, "12/10/2017");
    ASSERT_GT(doze, 0);
    ASSERT_EQ(ev().Sdsr.cell(4, doze), "Sim");
    calcula(w);
    EXPECT_EQ(w.Stconvr.rowCells(0), (std::vector<std::string>{"Data", "50", "100", "Horas Normais"}));
    EXPECT_EQ(w.Stconvr.cell(3, 1), "33,00");
    EXPECT_EQ(w.Stconvr.cell(3, 3), "16,50");
    EXPECT_EQ(w.Srechn.rowCells(0),
              (std::vector<std::string>{"Data", "Salário", "Divisor", "Salário Hora Normal", "Total HE",
                                        "Valor Horas Extras", "Valor Pago", "Diferença", "Correção", "Resultado",
                                        "FGTS", "Valor Tributável ao INSS", "Valor Tributável IRRF"}));
    const std::vector<std::string> outubro = w.Srechn.rowCells(1);
    EXPECT_EQ(std::vector<std::string>(outubro.begin(), outubro.begin() + 8),
              (std::vector<std::string>{"10/2017", "2.200,00", "220", "10,00", "33,00", "330,00", "0,00", "330,00"}));
    EXPECT_EQ(w.Srechn.cell(5, 2), "0,00");
    EXPECT_EQ(w.Srechn.cell(5, 3), "165,00");
    // The weekly rest: 25 working days and 6 rest days (five Sundays and
    // the 12th) in 10/2017: 330,00 / 25 × 6.
    EXPECT_EQ(w.SHEnsalDSR.cell(0, 1), "01/10/2017");
    EXPECT_EQ(w.SHEnsalDSR.cell(5, 1), "79,20");

    for (int i = 0; i < 7; ++i) anterior(w);
    ASSERT_EQ(pagina(w), 0);
    w.Ccaa.setChecked(true);
    calcula(w);
    EXPECT_EQ(w.Srechn.cell(5, 1), "110,00");
    EXPECT_EQ(w.Srechn.cell(5, 3), "55,00");
}

// Time in itinere before 11/11/2017 is overtime, the hour and its premium
// (Súmula 90 V TST): 010:00 at 50 % and 10,00 an hour in 10/2017 are 15,00
// hours, 150,00, where the window owed 50,00 with only the premium. From
// the reform the window keeps only the premium by default (whether the
// time is owed at all after it the courts still dispute): 12/2017 50,00.
// 11/2017 splits at the 11th by its working days, 8 of 24 (Sundays and the
// national holidays 02/11 and 15/11 rest): 5,00 x 16/24 + 15,00 x 8/24 =
// 8,33 hours, 83,30. Unticked, the box gives back the
// premium alone in every month, as a calculation saved before it counts.
TEST_F(IntervalComputation, InItinereBeforeTheReformOwesTheHourAndItsPremium)
{
    caso("01/10/2017", "31/12/2017", "2.200,00", {27});
    TJanelaDeIntervalo& w = janela("F_III");
    ASSERT_TRUE(w.Csum90);
    EXPECT_TRUE(w.Csum90->checked());
    EXPECT_TRUE(w.Ccaa.checked());
    EXPECT_EQ(janela("F_IIJ").Csum90, nullptr);
    ate(w, 4);
    for (const char* m : {"10/2017", "11/2017", "12/2017"}) horas(w, m, 1, "010:00");
    calcula(w);
    EXPECT_EQ((std::vector<std::string>{w.Srechn.cell(5, 1), w.Srechn.cell(5, 2), w.Srechn.cell(5, 3)}),
              (std::vector<std::string>{"150,00", "83,30", "50,00"}));
    for (int i = 0; i < 7; ++i) anterior(w);
    ASSERT_EQ(pagina(w), 0);
    w.Csum90->setChecked(false);
    calcula(w);
    EXPECT_EQ((std::vector<std::string>{w.Srechn.cell(5, 1), w.Srechn.cell(5, 2), w.Srechn.cell(5, 3)}),
              (std::vector<std::string>{"50,00", "50,00", "50,00"}));
    // A calculation saved before the box was: no key, unticked.
    w.Csum90->setChecked(true);
    std::string bytes = salvarCalculo();
    const std::string marcada = "Csum90=true\r\n";
    ASSERT_NE(bytes.find(marcada), std::string::npos);
    bytes.erase(bytes.find(marcada), marcada.size());
    const std::string arquivo = calvora::Form1(*app).workingFile();
    testutil::writeBytes(arquivo, bytes);
    app->run([&] { calvora::Form1(*app).abrirCalculo(arquivo); });
    EXPECT_FALSE(janela("F_III").Csum90->checked());
}

// Suppressed rest owes the hour and its premium by default: 10:00 at 50 %
// and 10,00 an hour are 15,00 hours, 150,00, for the intrajornada (CLT art.
// 71 § 4) and the interjornada (OJ 355 SDI-1 TST); "Calcular apenas o
// adicional" stays a choice, 50,00. Before, both windows opened with only
// the premium. Time in itinere keeps only the premium by default.
TEST_F(IntervalComputation, SuppressedRestOwesTheHourAndItsPremiumByDefault)
{
    struct Caso {
        const char* janela;
        int item;
        const char* devido;
        const char* outro;  // with "Calcular apenas o adicional" clicked
    };
    for (const Caso& k : {Caso{"F_IIJ", 26, "150,00", "50,00"}, Caso{"F_IIE", 28, "150,00", "50,00"},
                          Caso{"F_III", 27, "50,00", "150,00"}}) {
        SCOPED_TRACE(k.janela);
        caso("01/01/2024", "31/01/2024", "2.200,00", {k.item});
        TJanelaDeIntervalo& w = janela(k.janela);
        ASSERT_TRUE(w.visible());
        ate(w, 4);
        horas(w, "01/2024", 1, "010:00");
        calcula(w);
        EXPECT_EQ(w.Srechn.cell(5, 1), k.devido);
        // The intrajornada of 2024 is all indemnity: it reflects on nothing,
        // its reflection sheet holds only its titles.
        EXPECT_EQ(w.SHreflxs.rowCount() == 1, k.item == 26);
        for (int i = 0; i < 7; ++i) anterior(w);
        ASSERT_EQ(pagina(w), 0);
        app->run([&] { w.Ccaa.click(); });
        calcula(w);
        EXPECT_EQ(w.Srechn.cell(5, 1), k.outro);
    }
}

// The intrajornada across Lei 13.467/2017 (CLT art. 71 § 4 from
// 11/11/2017), 2.200,00 over 220 hours and the whole hour with its 50 %:
// 022:00 in 10 and 11/2017 are 33,00 hours, 330,00; 011:00 in 12/2017,
// 165,00. What each month owes is the same; from the reform it is an
// indemnity. The rest days are the Sundays and the national holidays:
// 10/2017 has 25 working days and 6 rest days (12/10), 11/2017 24 and 6
// (02/11, 15/11), 8 of its working days before the 11th: 8/24 of it is
// pay. The weekly rest: 10/2017 330,00 / 25 x 6 = 79,20; 11/2017 on its
// pay, 330,00 x 8/24 = 110,00, / 24 x 6 = 27,50; 12/2017 nothing. The
// unhealthy-work premium at 20 % of 937,00 pays 0,85 an hour: 28,05 in 10
// and 11/2017 (14,03 in 12/2017), its weekly rest 28,05 / 25 x 6 = 6,73
// and, on 28,05 x 8/24 = 9,35, 2,34. The 13th salary of 2017 (3/12)
// averages the pay's hours, (33,00 + 11,00 + 0,00) / 3 x 3/12 = 3,67, at
// 10,00: 36,70. The FGTS is 8 % of the pay: 26,40, 8,80 (on 110,00) and
// 0,00; the INSS and IRRF bases 330,00, 110,00 and 0,00; the premium's
// FGTS 2,24, 0,75 (on 9,35) and 0,00. Before, every month was pay:
// 11/2017 reflected 82,50 and bore 26,40, 12/2017 (25 and 6, 25/12)
// reflected 39,60 and bore 13,20, and the 13th salary owed 6,88 hours,
// 68,80.
TEST_F(IntervalComputation, FromTheReformTheIntrajornadaIsAnIndemnity)
{
    caso("01/10/2017", "31/12/2017", "2.200,00", {7, 26});
    TForm_Insal& insal = Form_Insal(*app);
    ASSERT_TRUE(insal.visible());
    proximo(insal);
    for (int r = 1; r < insal.ST1.rowCount(); ++r) insal.ST1.setCell(2, r, "20");
    for (int i = 0; i < 6 && insal.visible(); ++i) proximo(insal);
    TJanelaDeIntervalo& w = janela("F_IIJ");
    ASSERT_TRUE(w.visible()) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
    w.CInsal.setChecked(true);
    ate(w, 4);
    horas(w, "10/2017", 1, "022:00");
    horas(w, "11/2017", 1, "022:00");
    horas(w, "12/2017", 1, "011:00");
    calcula(w);
    auto coluna = [](const core::Grid& g, int c) {
        std::vector<std::string> v;
        for (int r = 1; r <= 3; ++r) v.push_back(g.cell(c, r));
        return v;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(coluna(w.Srechn, 5), (V{"330,00", "330,00", "165,00"}));
    EXPECT_EQ(coluna(w.SHEnsalDSR, 5), (V{"79,20", "27,50", "0,00"}));
    EXPECT_EQ(coluna(w.Srechninsal, 5), (V{"28,05", "28,05", "14,03"}));
    EXPECT_EQ(coluna(Ftemp(*app).SHEnsalDSRInsalHEMiij, 5), (V{"6,73", "2,34", "0,00"}));
    int decimo = -1;
    for (int r = 1; r < w.SHreflxs.rowCount(); ++r)
        if (w.SHreflxs.cell(1, r).rfind("13", 0) == 0) decimo = r;
    ASSERT_GT(decimo, 0);
    EXPECT_EQ(w.SHreflxs.cell(2, decimo), "3,67");
    EXPECT_EQ(w.SHreflxs.cell(4, decimo), "36,70");

    proximo(w);
    TFFim& f = FFim(*app);
    ASSERT_TRUE(f.visible()) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
    for (int i = 0; i < 6; ++i) proximo(f);
    dialogs.shown.clear();
    click(f.Bfinalizar);
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    EXPECT_EQ(coluna(w.Srechn, 10), (V{"26,40", "8,80", "0,00"}));
    EXPECT_EQ(coluna(w.Srechn, 11), (V{"330,00", "110,00", "0,00"}));
    EXPECT_EQ(coluna(w.Srechn, 12), (V{"330,00", "110,00", "0,00"}));
    EXPECT_EQ(coluna(w.Srechninsal, 10), (V{"2,24", "0,75", "0,00"}));
    EXPECT_EQ(coluna(w.Srechninsal, 11), (V{"28,05", "9,35", "0,00"}));

    // Finalised again: the same.
    const std::vector<std::string> novembro = w.Srechn.rowCells(2);
    if (!f.visible()) {
        f.PageControl1.setActivePageIndex(0);
        app->run([&] { f.show(); });
    }
    for (int i = 0; i < 6; ++i) proximo(f);
    click(f.Bfinalizar);
    EXPECT_EQ(w.Srechn.rowCells(2), novembro);
}

// The figures of the computation on the interjornada: 1.100,00 over 220 is
// 5,00 an hour; 10:30 at 50 % and 5:00 at 100 % weigh 10,25 hours with
// only the premium (25,75 with the hour itself) and pay 51,25.
TEST_F(IntervalComputation, ResultSheetFigures)
{
    caso("01/01/2024", "31/03/2024", "1.100,00", {28});
    TJanelaDeIntervalo& w = janela("F_IIE");
    w.Ccaa.setChecked(true);
    ate(w, 4);
    for (int r = 1; r <= 3; ++r) {
        w.Shemd.setCell(1, r, "010:30");
        w.Shemd.setCell(2, r, "005:00");
    }
    ate(w, 6);
    for (int r = 1; r <= 3; ++r) w.Shep.setCell(1, r, "60,00");
    ate(w, 8);
    ev().Sferias.setCell(1, 2, "Sim");  // 02/2024 a vacation month
    opcaoDeSalario(*app, "Fopsaliie").ST1.setCell(1, 3, "");  // 03/2024 without salary
    calcula(w);
    EXPECT_EQ(w.Stconvr.cell(3, 1), "10,25");
    auto linhaDe = [&](int r) {
        const std::vector<std::string> c = w.Srechn.rowCells(r);
        return std::vector<std::string>(c.begin(), c.begin() + 10);
    };
    EXPECT_EQ(linhaDe(1), (std::vector<std::string>{"01/2024", "1.100,00", "220", "5,00", "10,25", "51,25", "60,00",
                                                    "-8,75", "1,000000000", "-8,75"}));
    // Vacation months stay in the sheet while they are not excluded.
    EXPECT_EQ(w.Srechn.cell(0, 2), "02/2024");
    EXPECT_EQ(linhaDe(3), (std::vector<std::string>{"03/2024", "", "220", "0,00", "10,25", "0,00", "60,00", "-60,00",
                                                    "1,000000000", "-60,00"}));

    anterior(w);
    w.Cmesferias.setChecked(true);
    w.Chnegativas.setChecked(true);
    proximo(w);
    EXPECT_EQ(linhaDe(1)[7], "0,00");
    EXPECT_EQ(linhaDe(1)[9], "0,00");
    EXPECT_EQ(linhaDe(2), (std::vector<std::string>{"Férias", "1.100,00", "220", "5,00", "10,25", "51,25", "60,00",
                                                    "0,00", "1,000000000", "0,00"}));
    // Its weekly-rest reflex row says so and owes nothing, beside the
    // month's own correction (before: a reflex of the month's value, a
    // factor of 0 and a result of 0,00).
    const std::vector<std::string> dsr = w.SHEnsalDSR.rowCells(2);
    EXPECT_EQ(std::vector<std::string>(dsr.begin(), dsr.begin() + 10),
              (std::vector<std::string>{"01/02/2024", "29/02/2024", "Férias", "25", "4", "0,00", "0,00", "0,00",
                                        "1,000000000", "0,00"}));

    for (int i = 0; i < 8; ++i) anterior(w);
    w.Ccaa.setChecked(false);
    calcula(w);
    EXPECT_EQ(w.Stconvr.cell(3, 1), "25,75");
}

// A premium reflex sheet and its weekly-rest grid are built only while the
// premium is claimed and the window's own box asks for it.
TEST_F(IntervalComputation, PremiumReflexesFollowTheClaimAndTheBox)
{
    caso("01/01/2024", "31/03/2024", "1.100,00", {28});
    TJanelaDeIntervalo& w = janela("F_IIE");
    core::Grid& dsr = Ftemp(*app).SHEnsalDSRInsalHEMiie;
    // The premium's own window states its rate for every month.
    TForm_Insal& insal = Form_Insal(*app);
    app->run([&] { insal.sbtn7(); });
    for (int r = 1; r < insal.ST1.rowCount(); ++r) insal.ST1.setCell(2, r, "20");
    ate(w, 8);
    struct Caso {
        bool item;
        bool caixa;
        bool monta;
    };
    for (const Caso& c : {Caso{false, true, false}, Caso{true, false, false}, Caso{true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.item) + std::to_string(c.caixa));
        w.Srechninsal.setCell(0, 1, "intocada");
        dsr.setCell(0, 1, "intocada");
        ev().Chverbas.setChecked(7, c.item);
        w.CInsal.setChecked(c.caixa);
        if (pagina(w) == 9) anterior(w);
        proximo(w);
        EXPECT_EQ(w.Srechninsal.cell(0, 1), c.monta ? "01/2024" : "intocada");
        EXPECT_EQ(dsr.cell(0, 1), c.monta ? "01/01/2024" : "intocada");
        EXPECT_EQ(w.Srechncom.cell(0, 1), "");
    }
    EXPECT_EQ(w.Srechninsal.cell(1, 0), "Insalubridade");
}

// On-call duty: hours always at the percentage alone, 080:00 at 33,33 %
// are 26,66 hours, 266,60 at 10,00 an hour; the month's commission joins
// the salary when commissions are claimed and reflect on overtime,
// whatever the window's own "Refletir em Comissões" says.
TEST_F(IntervalComputation, OnCallDuty)
{
    caso("01/01/2024", "31/01/2024", "2.200,00", {29});
    TJanelaDeIntervalo& w = janela("F_ISA");
    w.Ccaa.setChecked(false);
    ate(w, 4);
    EXPECT_EQ(w.Shemd.rowCells(0), (std::vector<std::string>{"Data", "33,33"}));
    w.Shemd.setCell(1, 1, "080:00");
    calcula(w);
    EXPECT_EQ(w.Srechn.rowCells(0)[4], "Horas Sobreaviso");
    EXPECT_EQ(w.Srechn.rowCells(0)[5], "Valor Sobreaviso");
    EXPECT_EQ(w.Srechn.cell(4, 1), "26,66");
    EXPECT_EQ(w.Srechn.cell(5, 1), "266,60");

    ev().Chverbas.setChecked(3, true);
    TForm_comissoes& comissoes = Form_comissoes(*app);
    comissoes.RDigvalor.setChecked(true);
    comissoes.ST1.setCell(1, 1, "300,00");
    opcaoDeSalario(*app, "Fopsalisa").ST1.setCell(1, 1, "1.000,00");
    recalcula(w);
    EXPECT_EQ(w.Srechn.cell(1, 1), "1.300,00");
    comissoes.CheckHE.setChecked(false);
    w.Ccom.setChecked(true);
    recalcula(w);
    EXPECT_EQ(w.Srechn.cell(1, 1), "1.000,00");
}

// The commission that joins a month's salary is the commission of that
// month, wherever it stands in the commissions' grid: a grid laid out from
// an earlier month (its window not walked again since the dates moved)
// gives no month a neighbour's commission.
TEST_F(IntervalComputation, TheCommissionOfAMonthIsFoundByItsMonth)
{
    caso("01/01/2024", "31/01/2024", "2.200,00", {29});
    TJanelaDeIntervalo& w = janela("F_ISA");
    w.Ccaa.setChecked(false);
    ate(w, 4);
    w.Shemd.setCell(1, 1, "080:00");
    ev().Chverbas.setChecked(3, true);
    TForm_comissoes& comissoes = Form_comissoes(*app);
    comissoes.RDigvalor.setChecked(true);
    comissoes.ST1.setRowCount(3);
    comissoes.ST1.setCell(0, 1, "12/2023");
    comissoes.ST1.setCell(1, 1, "999,00");
    comissoes.ST1.setCell(0, 2, "01/2024");
    comissoes.ST1.setCell(1, 2, "300,00");
    opcaoDeSalario(*app, "Fopsalisa").ST1.setCell(1, 1, "1.000,00");
    calcula(w);
    EXPECT_EQ(w.Srechn.cell(0, 1), "01/2024");
    EXPECT_EQ(w.Srechn.cell(1, 1), "1.300,00");
}

// A divisor that reads 0 (a file can hold it) stops the computation before
// it writes anything.
TEST_F(IntervalComputation, AZeroDivisorStopsBeforeAnythingIsWritten)
{
    caso("01/01/2024", "31/03/2024", "1.100,00", {26});
    TJanelaDeIntervalo& w = janela("F_IIJ");
    calcula(w);
    const std::vector<std::string> antes = w.Srechn.rowCells(2);
    anterior(w);
    w.Sdm.setCell(1, 2, "0");
    w.Shemd.setCell(1, 2, "010:00");
    proximo(w);
    EXPECT_EQ(pagina(w), 8);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"digite o Divisor Mensal de 02/2024."});
    EXPECT_EQ(w.Srechn.rowCells(2), antes);
    EXPECT_EQ(w.Stconvr.cell(3, 2), "0,00");
}

// The reflections of 10,00 hours a month at 10,00 an hour on notice, two
// 13th salaries and a vacation with its third; what the user types as
// paid stays with its row. The intrajornada of 2016 is pay and reflects
// (Súmula 437 III TST); from 11/11/2017 it reflects on nothing. The notice
// is paid in lieu: a notice worked takes no reflection.
class IntervalReflections : public IntervalComputation {
protected:
    void SetUp() override
    {
        IntervalComputation::SetUp();
        caso("01/01/2016", "31/12/2016", "2.200,00", {26}, true);
        TJanelaDeIntervalo& w = janela("F_IIJ");
        w.Ccaa.setChecked(true);  // only the premium: 10:00 at 100 % weigh 10,00 hours
        ate(w, 4);
        for (int r = 1; r < w.Shemd.rowCount(); ++r) w.Shemd.setCell(2, r, "010:00");  // 100 %: 10,00 hours
        ate(w, 8);
        periodos(componente<forms::StringGrid>(*app, "Form_DecTerc", "ST1"),
                 {{"06/2016", "13º Salário 2016", "6"}, {"12/2016", "13º Salário 2016", "12"}});
        periodos(componente<forms::StringGrid>(*app, "Form_Ferias", "ST1"), {{"12/2016", "Férias 2016", "12"}});
    }
    static void periodos(forms::StringGrid& g, const std::vector<std::vector<std::string>>& linhas)
    {
        g.setRowCount(static_cast<int>(linhas.size()) + 1);
        for (int r = 1; r <= static_cast<int>(linhas.size()); ++r)
            for (int c = 0; c < 3; ++c) g.setCell(c, r, linhas[r - 1][c]);
    }
    std::vector<std::string> linhaDe(int r)
    {
        const std::vector<std::string> c = janela("F_IIJ").SHreflxs.rowCells(r);
        return std::vector<std::string>(c.begin(), c.begin() + 7);
    }
};

TEST_F(IntervalReflections, SixRowsWithTheirMeansAndValues)
{
    TJanelaDeIntervalo& w = janela("F_IIJ");
    calcula(w);
    ASSERT_EQ(w.SHreflxs.rowCount(), 6);
    EXPECT_EQ(w.SHreflxs.rowCells(0),
              (std::vector<std::string>{"Data", "Descrição", "Média Horas", "S. Hora", "Valor", "Valor Pago",
                                        "Diferença", "Correção", "Resultado", "FGTS", "Valor Tributável ao INSS",
                                        "Valor Tributável ao IRFF"}));
    EXPECT_EQ(linhaDe(1), (std::vector<std::string>{"12/2016", "Aviso Prévio", "10,00", "10,00", "100,00", "0,00",
                                                    "100,00"}));
    EXPECT_EQ(linhaDe(2), (std::vector<std::string>{"06/2016", "13º Salário 2016 (6/12)", "5,00", "10,00", "50,00",
                                                    "0,00", "50,00"}));
    EXPECT_EQ(linhaDe(3)[2], "10,00");
    EXPECT_EQ(linhaDe(4), (std::vector<std::string>{"12/2016", "Férias 2016 (12/12)", "10,00", "10,00", "100,00",
                                                    "0,00", "100,00"}));
    EXPECT_EQ(linhaDe(5), (std::vector<std::string>{"12/2016", "1/3 Constitucional de Férias", "", "", "33,33",
                                                    "0,00", "33,33"}));

    // A doubled vacation counts twice; without the notice the periods
    // start at row 1; without any box only the titles are left.
    componente<forms::StringGrid>(*app, "Form_Ferias", "ST1").setCell(1, 1, "Férias Dobradas 2016");
    w.Crap.setChecked(false);
    recalcula(w);
    EXPECT_EQ(linhaDe(1)[1], "13º Salário 2016 (6/12)");
    EXPECT_EQ(linhaDe(3)[2], "20,00");
    w.Cr1s.setChecked(false);
    w.Crf.setChecked(false);
    recalcula(w);
    EXPECT_EQ(w.SHreflxs.rowCount(), 1);
}

TEST_F(IntervalReflections, PaidValuesStayWithTheirRows)
{
    TJanelaDeIntervalo& w = janela("F_IIJ");
    calcula(w);
    w.SHreflxs.setCell(5, 3, "50,00");
    w.SHreflxs.setCell(5, 4, "");
    recalcula(w);
    EXPECT_EQ(linhaDe(3)[5], "50,00");
    EXPECT_EQ(linhaDe(3)[6], "50,00");
    EXPECT_EQ(linhaDe(4)[5], "0,00");

    // Leaving the sheet keeps the paid values aside; a 0,00 typed after
    // that stays 0,00 through the next computation.
    proximo(w);
    ASSERT_FALSE(w.visible());
    EXPECT_EQ(w.Spag.cell(5, 3), "50,00");
    // Back from the finalisation window.
    app->run([&] { ev().vem(32, app->window("FFim")); });
    ASSERT_TRUE(w.visible());
    ASSERT_EQ(pagina(w), 9);
    w.SHreflxs.setCell(5, 3, "0,00");
    recalcula(w);
    EXPECT_EQ(linhaDe(3)[5], "0,00");
}

TEST_F(IntervalReflections, KeptAsTypedWhileGravarIsTicked)
{
    TJanelaDeIntervalo& w = janela("F_IIJ");
    calcula(w);
    w.Cgravar.setChecked(true);
    w.SHreflxs.setCell(4, 2, "90,00");
    w.SHreflxs.setCell(5, 2, "30,00");
    recalcula(w);
    EXPECT_EQ(linhaDe(2), (std::vector<std::string>{"06/2016", "13º Salário 2016 (6/12)", "5,00", "10,00", "90,00",
                                                    "30,00", "60,00"}));
    // Leaving the page recomputes the difference from the typed value.
    w.SHreflxs.setCell(5, 2, "10,00");
    proximo(w);
    EXPECT_EQ(linhaDe(2)[6], "80,00");
}
