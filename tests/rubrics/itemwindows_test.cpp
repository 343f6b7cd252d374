// The additional items and the user-defined items driven as a user does,
// on the hand-checked dismissal (01/03/2021 to 30/09/2023, 3.000,00 a month,
// 3.300,00 from 03/2023, without correction): the percentages, an
// operation, the sum of other items' results, the worked days of a card
// that is not there, a month that does not read, the reflections' paid
// values, and the overtime on free rubrics by the overtime input mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gridops.h"
#include "premiums/monthly_fixture.h"
#include "rubrics/itemwindows.h"
#include "rubrics/reflexhe.h"
#include "shell/app.h"
#include "shell/salaryoptions.h"
#include "shell/scratch.h"

using namespace calvora;

namespace {

constexpr int kAdicional = 14;
constexpr int kTransferencia = 15;
constexpr int kNovaVerba1 = 16;
constexpr int kNovaVerba9 = 24;

}  // namespace

class ItemWindows : public MonthlyClaims {
protected:
    // A value typed in row 1 of column col and repeated down every month.
    void digitaTodos(forms::StringGrid& g, forms::Button& repetir, int col, const std::string& texto)
    {
        digita(g, col, 1, texto);
        app->run([&] { g.userSelect(col, 1); });
        for (int r = 2; r < g.rowCount(); ++r) click(repetir);
    }
    // Outer page 0 walked to the input grid of a user-defined item.
    void opcoes(TFVNovasN& w, int paginas = 4)
    {
        for (int i = 0; i < paginas; ++i) proximo(w);
        ASSERT_EQ(w.PageControl1.activePageIndex(), 1) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
    }
    std::string semMensagem() { return dialogs.shown.empty() ? std::string() : dialogs.texts().back(); }
    // Back with "&Anterior" to the options of a user-defined item.
    void paraAsOpcoes(TFVNovasN& w)
    {
        for (int i = 0; i < 10 && !(w.PageControl1.activePageIndex() == 0 && w.PageControl2.activePageIndex() == 0);
             ++i)
            anterior(w);
        ASSERT_EQ(w.PageControl2.activePageIndex(), 0);
    }
    // "Digitar o valor" with the typed dates ("Acrescentar e digitar
    // datas") switched on or off, walked to the input grid.
    void datas(TFVNovasN& w, bool ligadas)
    {
        app->run([&] {
            w.RDigvalor.click();
            w.Cdigidata.setChecked(ligadas);
        });
        if (ligadas) dialogs.answer(plat::mrYes);  // the item's INSS and IRRF switched off
        opcoes(w);
    }
    // The calculation opened again walked from the case window's claimed
    // items to "Nova Verba 1".
    TFVNovasN& aNovaVerbaReaberta()
    {
        app->run([&] {
            ev().PageControl1.setActivePageIndex(1);
            ev().PageControl2.setActivePageIndex(2);
        });
        for (int i = 0; i < 4; ++i) proximo(ev());
        return novaVerba(*app, 1);
    }
};

// "Adicional por Tempo de Serviço" at 5 %: 150,00 a month, 165,00 from
// 03/2023.
TEST_F(ItemWindows, LengthOfServiceBonusByPercentage)
{
    semJustaCausa({kAdicional});
    TFVNovas& w = FVNovas(*app);
    ASSERT_TRUE(w.visible());
    proximo(w);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 1);
    EXPECT_EQ(w.ST1.rowCount(), 32);
    EXPECT_EQ(w.ST1.cell(1, 0), "Porcentagem");
    digitaTodos(w.ST1, w.Button4, 1, "5");
    digita(w.ST1, 2, 31, "15,00");
    proximo(w);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 2) << semMensagem();
    const core::Grid& s = w.Sprin;
    EXPECT_EQ(s.colCount(), 11);
    EXPECT_EQ(s.rowCells(0)[1], "Salário");
    EXPECT_EQ(s.rowCells(0)[2], "Porcentagem");
    EXPECT_EQ(s.cell(3, linha(s, "03/2021")), "150,00");
    EXPECT_EQ(s.cell(3, linha(s, "02/2023")), "150,00");
    EXPECT_EQ(s.cell(3, linha(s, "03/2023")), "165,00");
    EXPECT_EQ(soma(s, 3), "4.755,00");
    EXPECT_EQ(s.cell(5, 31), "150,00");  // 165,00 less what was paid
    EXPECT_EQ(soma(s, 7), "4.740,00");   // "Sem correção"
    // The reflections: notice, 13th salaries, vacations and thirds.
    ASSERT_GT(w.Soutras.rowCount(), 3);
    EXPECT_EQ(w.Soutras.fixedCols(), 2);
    EXPECT_EQ(w.Soutras.rowCells(0), (std::vector<std::string>{"Data", "Descrição", "Valor", "Valor Pago"}));

    // Leaving the reflections drops a row without a date, but not the last.
    const int linhas = w.Soutras.rowCount();
    core::Insrow(w.Soutras, 1);
    w.Soutras.setCell(1, 1, "sem data");
    proximo(w);
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(w.Soutras.rowCount(), linhas);
    EXPECT_NE(w.Soutras.cell(1, 1), "sem data");
    EXPECT_EQ(w.Soutras.cell(3, 1), "0,00");
}

// "Adicional de Transferência" typed: "Repetir" copies the value and the
// paid value; the result has the typed value's 9 columns.
TEST_F(ItemWindows, TransferBonusTyped)
{
    semJustaCausa({kTransferencia});
    TFVNovas& w = FVNovas1(*app);
    ASSERT_TRUE(w.visible());
    EXPECT_EQ(w.findComponent("Button6"), nullptr);
    EXPECT_EQ(w.findComponent("CheckHE"), nullptr);
    app->run([&] { w.RDigvalor.setChecked(true); });
    proximo(w);
    EXPECT_EQ(w.ST1.cell(1, 0), "Valor");
    digita(w.ST1, 1, 1, "100");
    digita(w.ST1, 2, 1, "120");
    app->run([&] { w.ST1.userSelect(1, 1); });
    click(w.Button4);
    EXPECT_EQ(w.ST1.rowCells(2), (std::vector<std::string>{"04/2021", "100,00", "120,00"}));
    proximo(w);
    const core::Grid& s = w.Sprin;
    EXPECT_EQ(s.colCount(), 9);
    EXPECT_EQ(s.cell(3, 1), "-20,00");
    EXPECT_EQ(s.cell(3, 3), "0,00");
}

// Nova Verba 1 named "Gratificação", 10 % and then "Dividir" by 10: 300,00
// a month, 330,00 from 03/2023; its name in the list of items and in its
// incidence rows.
TEST_F(ItemWindows, AUserDefinedItemByPercentageAndByDivision)
{
    semJustaCausa({kNovaVerba1});
    TFVNovasN& w = novaVerba(*app, 1);
    ASSERT_TRUE(w.visible());
    EXPECT_EQ(w.caption(), "Nova Verba 1");
    EXPECT_EQ(w.Eformula->text(), "x*(y/100)");
    app->run([&] { w.Ev1.userSetText("Gratificação"); });
    opcoes(w);
    EXPECT_EQ(w.caption(), "Gratificação");
    EXPECT_EQ(ev().Chverbas.items()[kNovaVerba1], "Gratificação");
    EXPECT_EQ(componente<forms::StringGrid>(*app, "Finc", "Sinc").cell(0, 35), "Gratificação");
    digitaTodos(w.ST1, w.Button4, 1, "10");
    EXPECT_EQ(w.ST1.cell(1, 31), "10,00");
    proximo(w);
    proximo(w);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 3) << semMensagem();
    EXPECT_EQ(w.Sprin.cell(3, linha(w.Sprin, "03/2021")), "300,00");
    EXPECT_EQ(w.Sprin.cell(3, linha(w.Sprin, "03/2023")), "330,00");
    EXPECT_EQ(soma(w.Sprin, 3), "9.510,00");

    // Back to the operation: the same values, divided.
    for (int i = 0; i < 6; ++i) anterior(w);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 0);
    ASSERT_EQ(w.PageControl2.activePageIndex(), 0);
    click(w.operacoes->Cdividir);
    EXPECT_FALSE(w.operacoes->Capo.checked());
    EXPECT_EQ(w.Eformula->text(), "x/y");
    EXPECT_EQ(w.Ropcomissao.caption(), "Dividir o salário por um valor");
    opcoes(w);
    EXPECT_EQ(w.ST1.cell(1, 0), "Divisor");
    // The 10 % typed is no divisor: the operation starts with its own column.
    EXPECT_EQ(w.ST1.cell(1, 31), "0,00");
    digitaTodos(w.ST1, w.Button4, 1, "10");
    proximo(w);
    proximo(w);
    EXPECT_EQ(w.Sprin.rowCells(0)[2], "Divisor");
    EXPECT_EQ(soma(w.Sprin, 3), "9.510,00");

    // Back to the percentage: its 10 % is there again, and 20 typed under
    // it never reaches the divisors.
    for (int i = 0; i < 6; ++i) anterior(w);
    click(w.operacoes->Capo);
    opcoes(w);
    EXPECT_EQ(w.ST1.cell(1, 31), "10,00");
    digitaTodos(w.ST1, w.Button4, 1, "20");
    for (int i = 0; i < 4; ++i) anterior(w);
    ASSERT_EQ(w.PageControl2.activePageIndex(), 0);
    click(w.operacoes->Cdividir);
    opcoes(w);
    EXPECT_EQ(w.ST1.cell(1, 31), "10,00");
    proximo(w);
    proximo(w);
    EXPECT_EQ(soma(w.Sprin, 3), "9.510,00");
    proximo(w);
    EXPECT_FALSE(w.visible());
    EXPECT_TRUE(app->window("FFim").visible());
}

// Nova Verba 1 at 10 % (300,00 in 03/2021), switched to "Digitar o valor"
// with 150,00 typed for 03/2021, and back: the 150,00 was read as 150 % and
// March owed 4.500,00 without a word. Each mode keeps its own column: the
// 10 % comes back under the percentage, the 150,00 under "Digitar o valor",
// and neither is a value per working day.
TEST_F(ItemWindows, AUserItemsModesKeepTheirOwnValues)
{
    semJustaCausa({kNovaVerba1});
    TFVNovasN& w = novaVerba(*app, 1);
    ASSERT_TRUE(w.visible());
    opcoes(w);
    digitaTodos(w.ST1, w.Button4, 1, "10");
    auto marco = [&] { return w.ST1.cell(1, linha(w.ST1, "03/2021")); };
    // Computed and back to the first option page, the mode chosen, and on
    // to the input grid again.
    auto modo = [&](forms::RadioButton& r) {
        proximo(w);
        proximo(w);
        ASSERT_EQ(w.PageControl1.activePageIndex(), 3) << semMensagem();
        for (int i = 0; i < 6; ++i) anterior(w);
        ASSERT_EQ(w.PageControl2.activePageIndex(), 0);
        click(r);
        opcoes(w);
    };
    modo(w.RDigvalor);
    EXPECT_EQ(w.ST1.cell(1, 0), "Valor");
    EXPECT_EQ(marco(), "0,00");
    digita(w.ST1, 1, linha(w.ST1, "03/2021"), "150,00");
    modo(w.Ropcomissao);
    EXPECT_EQ(w.ST1.cell(1, 0), "Porcentagem");
    EXPECT_EQ(marco(), "10,00");
    modo(w.Rmulti);
    EXPECT_EQ(marco(), "0,00");
    modo(w.RDigvalor);
    EXPECT_EQ(marco(), "150,00");
    modo(w.Ropcomissao);
    proximo(w);
    proximo(w);
    EXPECT_EQ(w.Sprin.cell(3, linha(w.Sprin, "03/2021")), "300,00");
    EXPECT_EQ(soma(w.Sprin, 3), "9.510,00");
    EXPECT_TRUE(dialogs.shown.empty()) << semMensagem();
}

// The same of "Adicional por Tempo de Serviço": 5 % of 3.000,00 is 150,00
// in 03/2021, not the 4.500,00 of an amount of 150,00 read as 150 %.
TEST_F(ItemWindows, AnAdditionalItemsModesKeepTheirOwnValues)
{
    semJustaCausa({kAdicional});
    TFVNovas& w = FVNovas(*app);
    ASSERT_TRUE(w.visible());
    proximo(w);
    digitaTodos(w.ST1, w.Button4, 1, "5");
    anterior(w);
    click(w.RDigvalor);
    proximo(w);
    EXPECT_EQ(w.ST1.rowCells(1), (std::vector<std::string>{"03/2021", "0,00", "0,00"}));
    digita(w.ST1, 1, 1, "150,00");
    anterior(w);
    click(w.Ropcomissao);
    proximo(w);
    EXPECT_EQ(w.ST1.cell(1, 1), "5,00");
    proximo(w);
    EXPECT_EQ(w.Sprin.cell(3, linha(w.Sprin, "03/2021")), "150,00");
    anterior(w);
    anterior(w);
    click(w.RDigvalor);
    proximo(w);
    EXPECT_EQ(w.ST1.cell(1, 1), "150,00");
}

// Nova Verba 9 at 50 % of the sum of the length-of-service bonus (5 %) and
// Nova Verba 1 (10 %): 225,00 a month, 247,50 from 03/2023.
TEST_F(ItemWindows, NovaVerba9SumsOtherItemsResults)
{
    semJustaCausa({kAdicional, kNovaVerba1, kNovaVerba9});
    TFVNovas& adicional = FVNovas(*app);
    proximo(adicional);
    digitaTodos(adicional.ST1, adicional.Button4, 1, "5");
    proximo(adicional);
    proximo(adicional);
    TFVNovasN& nv1 = novaVerba(*app, 1);
    ASSERT_TRUE(nv1.visible());
    app->run([&] { nv1.Ev1.userSetText("Gratificação"); });
    opcoes(nv1);
    digitaTodos(nv1.ST1, nv1.Button4, 1, "10");
    for (int i = 0; i < 3; ++i) proximo(nv1);

    TFVNovasN& w = novaVerba(*app, 9);
    ASSERT_TRUE(w.visible());
    EXPECT_FALSE(w.Eformula);
    EXPECT_FALSE(w.operacoes);
    // "Somar Resultados" only with the percentage mode.
    app->run([&] { w.RDigvalor.setChecked(true); });
    EXPECT_FALSE(w.Rsomar->enabled());
    app->run([&] { w.Ropcomissao.setChecked(true); });
    ASSERT_TRUE(w.Rsomar->enabled());
    click(*w.Rsomar);
    for (int i = 0; i < 4; ++i) proximo(w);
    ASSERT_EQ(w.PageControl2.activePageIndex(), 4) << semMensagem();
    TFVNovasN::FontesDaSoma& f = *w.fontes;
    EXPECT_EQ(f.CNV1.caption(), "Gratificação");
    EXPECT_EQ(f.CNV2.caption(), "Nova Verba 2");
    click(f.CNVadicional);
    click(f.CNV1);
    proximo(w);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 1) << semMensagem();
    const core::Grid& soma9 = *w.Ssomar;
    EXPECT_EQ(soma9.rowCells(0),
              (std::vector<std::string>{"Data", "Adicional por Tempo de Serviço", "Gratificação", "Total da Soma"}));
    EXPECT_EQ(soma9.cell(3, linha(soma9, "03/2023")), "495,00");
    const TFopsal& opcao = w.opcaoDeSalario();
    EXPECT_TRUE(opcao.Chop1->checked());
    EXPECT_EQ(opcao.Csalinsal.text(), "Digitarei o valor");
    EXPECT_EQ(opcao.ST1.cell(1, 0), "Total da Soma");
    EXPECT_EQ(opcao.ST1.cell(1, 1), "450,00");

    digitaTodos(w.ST1, w.Button4, 1, "50");
    EXPECT_EQ(w.ST1.cell(1, 2), "50,00");  // "#,##0.00" when left
    proximo(w);
    proximo(w);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 3) << semMensagem();
    const core::Grid& s = w.Sprin;
    EXPECT_EQ(s.rowCells(0)[1], "Total da Soma");
    EXPECT_EQ(s.cell(3, linha(s, "03/2021")), "225,00");
    EXPECT_EQ(s.cell(3, linha(s, "03/2023")), "247,50");
    EXPECT_EQ(soma(s, 3), "7.132,50");

    // Unticked, the item's salary base is again what it was before the
    // sum: the salary, the option unticked.
    for (int i = 0; i < 4; ++i) anterior(w);
    ASSERT_EQ(w.PageControl2.activePageIndex(), 3);
    for (int i = 0; i < 3; ++i) anterior(w);
    click(*w.Rsomar);
    EXPECT_NE(opcao.ST1.cell(1, 0), "Total da Soma");
    EXPECT_EQ(opcao.ST1.cell(1, 1), "3.000,00");
    EXPECT_FALSE(opcao.Chop1->checked());
    EXPECT_EQ(opcao.Csalinsal.text(), "Salário");
}

// The working days from the time card need a card: with the overtime typed
// month by month there is none, and the step stops saying so.
TEST_F(ItemWindows, WorkedDaysNeedTheCardOfTheOvertimeInputMode)
{
    semJustaCausa({kNovaVerba1});
    TFVNovasN& w = novaVerba(*app, 1);
    app->run([&] { w.Rmulti.setChecked(true); });
    click(w.Cusar);
    opcoes(w);
    EXPECT_EQ(w.ST1.cell(1, 0), "Valor");
    digita(w.ST1, 1, 1, "50");
    proximo(w);
    proximo(w);
    EXPECT_EQ(w.PageControl1.activePageIndex(), 2);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_NE(dialogs.texts().back().find("Usar do Cartão de Ponto"), std::string::npos) << dialogs.texts().back();

    // With the overtime entered by time card, its worked days of each month.
    app->run([&] {
        componente<forms::RadioButton>(*app, "F_HEs", "Rdvucp").setChecked(true);
        core::Grid& cartao = componente<forms::StringGrid>(*app, "F_CartM", "S2T");
        cartao.setRowCount(4);
        const char* const dias[3][4] = {{"01/03/2021", "Seg", "08:00", "12:00"},
                                        {"02/03/2021", "Ter", "00:00", "13:00"},
                                        {"03/03/2021", "Qua", "00:00", "00:00"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) cartao.setCell(c, r + 1, dias[r][c]);
    });
    proximo(w);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 3) << semMensagem();
    EXPECT_EQ(w.Sprin.rowCells(0)[2], "Dias Úteis");
    EXPECT_EQ(w.Sprin.rowCells(1)[2], "2");
    EXPECT_EQ(w.Sprin.rowCells(1)[3], "100,00");
    EXPECT_EQ(w.Sprin.rowCells(2)[2], "0");
}

// A month key that is no month, or too short, keeps the input page and
// selects its row.
TEST_F(ItemWindows, AMonthThatDoesNotReadKeepsTheInputPage)
{
    semJustaCausa({kNovaVerba1});
    TFVNovasN& w = novaVerba(*app, 1);
    opcoes(w);
    for (const char* errada : {"13/2023", "05/23", "  ", "00/2023", "aa/bbbb", "03/1899"}) {
        const std::string antes = w.ST1.cell(0, 3);
        w.ST1.setCell(0, 3, errada);
        proximo(w);
        EXPECT_EQ(w.PageControl1.activePageIndex(), 1) << errada;
        EXPECT_EQ(semMensagem(), "Verifique a data digitada.") << errada;
        EXPECT_EQ(w.ST1.row(), 3) << errada;
        w.ST1.setCell(0, 3, antes);
    }
    proximo(w);
    EXPECT_EQ(w.PageControl1.activePageIndex(), 2);
}

// With the months typed ("Acrescentar e digitar datas"), a row added with
// its value and no month is refused with the window's own message, its row
// selected and the keys on its month: the month typed next is the row's,
// and the step goes on.
TEST_F(ItemWindows, ATypedRowWithoutAMonthHasTheKeysOnItsMonth)
{
    semJustaCausa({kNovaVerba1});
    TFVNovasN& w = novaVerba(*app, 1);
    app->run([&] {
        w.RDigvalor.click();
        w.Cdigidata.setChecked(true);
    });
    dialogs.answer(plat::mrYes);  // the item's INSS and IRRF switched off
    opcoes(w);
    ASSERT_TRUE(w.Bacres.visible());
    digita(w.ST1, 0, 1, "03/2021");
    digita(w.ST1, 1, 1, "100");
    click(w.Bacres);
    const int linha = w.ST1.rowCount() - 1;
    ASSERT_EQ(linha, 2);
    digita(w.ST1, 1, linha, "500");
    app->run([&] { w.ST1.setFocus(); });
    app->run([&] { w.BProximo->setFocus(); });
    const long pedidos = w.focusRequests();
    dialogs.shown.clear();
    proximo(w);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Verifique a data digitada."});
    EXPECT_EQ(w.PageControl1.activePageIndex(), 1);
    EXPECT_GT(w.focusRequests(), pedidos);
    EXPECT_EQ(w.focusRequested(), &w.ST1);
    EXPECT_EQ(w.activeControl(), &w.ST1);
    EXPECT_EQ(w.ST1.col(), 0);
    EXPECT_EQ(w.ST1.row(), linha);

    digita(w.ST1, 0, linha, "10/2023");
    dialogs.shown.clear();
    proximo(w);
    EXPECT_TRUE(dialogs.shown.empty()) << semMensagem();
    EXPECT_EQ(w.PageControl1.activePageIndex(), 2);
    EXPECT_EQ(w.ST1.rowCells(linha), (std::vector<std::string>{"10/2023", "500,00", ""}));
}

// The percentage mode needs an operation.
TEST_F(ItemWindows, ThePercentageModeNeedsAnOperation)
{
    semJustaCausa({kNovaVerba1});
    TFVNovasN& w = novaVerba(*app, 1);
    click(w.operacoes->Capo);
    proximo(w);
    EXPECT_EQ(w.PageControl2.activePageIndex(), 0);
    EXPECT_EQ(semMensagem(), "Marque uma das opções: Porcentagem, Somar, Subtrair, Dividir ou Multiplicar.");
}

// Paid values typed in the reflections stay with their row (Data and
// Descrição) when the reflections are built again, unless frozen.
TEST_F(ItemWindows, PaidReflectionsFollowTheirRow)
{
    semJustaCausa({kNovaVerba1});
    TFVNovasN& w = novaVerba(*app, 1);
    opcoes(w);
    digitaTodos(w.ST1, w.Button4, 1, "10");
    proximo(w);
    proximo(w);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 3);
    ASSERT_GT(w.Soutras.rowCount(), 4);
    const std::string data = w.Soutras.cell(0, 3), descricao = w.Soutras.cell(1, 3);
    digita(w.Soutras, 3, 3, "12");
    EXPECT_EQ(w.Soutras.cell(3, 3), "12,00");
    // Built again: the paid value stays with its row.
    anterior(w);
    proximo(w);
    int r = 1;
    while (r < w.Soutras.rowCount() && !(w.Soutras.cell(0, r) == data && w.Soutras.cell(1, r) == descricao)) ++r;
    ASSERT_LT(r, w.Soutras.rowCount());
    EXPECT_EQ(w.Soutras.cell(3, r), "12,00");
}

// The overtime on free rubrics reads the sheet and the reflect-the-
// difference option of the overtime input mode in use.
TEST_F(ItemWindows, OvertimeOnFreeRubricsByTheInputMode)
{
    start();
    auto folha = [](core::Grid& g) {
        g.setColCount(13);
        core::enchegrid("Data#Salário#Divisor#Salário Hora#Total HE#Valor Horas Extras#Valor Pago#Diferença#"
                        "Correção#Resultado#FGTS#Valor Tributável ao INSS#Valor Tributável IRRF",
                        g, 0, 13);
        g.setRowCount(3);
        g.setCell(0, 1, "03/2023");
        g.setCell(2, 1, "220");
        g.setCell(4, 1, "10,00");
        g.setCell(8, 1, "1,000000000");
        g.setCell(0, 2, "<b>Total</b>");
    };
    TFtemp& t = Ftemp(*app);
    folha(t.SrechnHEM);
    folha(t.Srechn);
    core::Grid sprin(11, 2, 0, 1);
    core::enchegrid("Data#Valor#Dias Úteis#Total#Valor Pago#Total", sprin, 0, 6);
    // A working-day item: 50,00 x 22 days, 100,00 paid.
    const char* const valores[] = {"03/2023", "50,00", "22", "1.100,00", "100,00", "1.000,00"};
    for (int c = 0; c < 6; ++c) sprin.setCell(c, 1, valores[c]);
    core::Grid pagos(2, 2, 0, 1);
    core::enchegrid("Data#Valor Pago", pagos, 0, 2);
    TFReflexHE& r = FReflexHE(*app);
    core::Grid& destino = r.folhaDaVerba(1);

    // Typed month by month (the design's mode): "Não - reflete o valor total".
    app->run([&] { r.reflexos(sprin, pagos, destino, true, false, false); });
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    EXPECT_EQ(r.Stx.rowCount(), 2);
    EXPECT_EQ(destino.cell(5, 1), "50,00");
    // By time card with "Sim - reflete subtraindo o valor pago".
    app->run([&] {
        componente<forms::RadioButton>(*app, "F_HEs", "Rdvucp").setChecked(true);
        componente<forms::RadioButton>(*app, "F_CartM", "Rsim").setChecked(true);
        r.reflexos(sprin, pagos, destino, true, false, false);
    });
    EXPECT_EQ(destino.cell(5, 1), "45,50");
    // Not reflected: the sheet stays as it was.
    app->run([&] { componente<forms::RadioButton>(*app, "F_CartM", "Rnao").setChecked(true); });
    app->run([&] { r.reflexos(sprin, pagos, destino, false, false, false); });
    EXPECT_EQ(destino.cell(5, 1), "45,50");
}

// The bases typed in a user item's salary option follow their month: a slip
// in the admission corrected on the next press gives them back.
TEST_F(ItemWindows, TypedSalaryBasesOfAnItemComeBackAfterASlip)
{
    semJustaCausa({kNovaVerba1});
    ASSERT_TRUE(novaVerba(*app, 1).visible());
    TFopsal& opcao = app->get<TFopsal>("FopsalNV2");
    app->run([&] { opcao.recebeValores(); });
    ASSERT_EQ(opcao.ST1.cell(0, 1), "03/2021");
    opcao.ST1.setCell(1, 1, "1.111,11");
    opcao.ST1.setCell(1, 2, "2.222,22");
    for (const char* admissao : {"01/04/2021", "01/03/2021"}) {
        app->run([&] { novaVerba(*app, 1).close(); });
        novaAdmissao(admissao);
        ASSERT_TRUE(novaVerba(*app, 1).visible()) << admissao;
    }
    EXPECT_EQ(opcao.ST1.cell(0, 1), "03/2021");
    EXPECT_EQ(opcao.ST1.cell(1, 1), "1.111,11");
    EXPECT_EQ(opcao.ST1.cell(1, 2), "2.222,22");
}

// Two rows dated by the user, "Acrescentar e digitar datas" switched off
// (the month rows) and on again: the
// two rows come back; before, the month rows stayed.
TEST_F(ItemWindows, DatedRowsComeBackWhenTheirBoxIsTickedAgain)
{
    semJustaCausa({kNovaVerba1});
    TFVNovasN& w = novaVerba(*app, 1);
    auto paraAsOpcoes = [&] {
        for (int i = 0; i < 10 && !(w.PageControl1.activePageIndex() == 0 && w.PageControl2.activePageIndex() == 0);
             ++i)
            anterior(w);
        ASSERT_EQ(w.PageControl2.activePageIndex(), 0);
    };
    auto datas = [&](bool ligadas) {
        app->run([&] {
            w.RDigvalor.click();
            w.Cdigidata.setChecked(ligadas);
        });
        dialogs.answer(plat::mrYes);  // the item's INSS and IRRF switched off
        opcoes(w);
    };
    datas(true);
    app->run([&] { w.ST1.setRowCount(3); });
    for (const auto& [r, data, valor] : {std::tuple{1, "03/2021", "100,00"}, {2, "10/2023", "500,00"}}) {
        digita(w.ST1, 0, r, data);
        digita(w.ST1, 1, r, valor);
    }
    paraAsOpcoes();
    datas(false);
    ASSERT_GT(w.ST1.rowCount(), 30);
    paraAsOpcoes();
    datas(true);
    ASSERT_EQ(w.ST1.rowCount(), 3);
    for (const auto& [r, data, valor] : {std::tuple{1, "03/2021", "100,00"}, {2, "10/2023", "500,00"}}) {
        EXPECT_EQ(w.ST1.cell(0, r), data);
        EXPECT_EQ(w.ST1.cell(1, r), valor);
    }
}

// The dated rows put aside belong to the calculation: with the box
// switched off, the calculation closed and opened again ("Abrir"), the box
// switched on gives them back, as it does within a session and after
// "Refazer".
TEST_F(ItemWindows, DatedRowsPutAsideComeBackAfterTheCalculationIsOpenedAgain)
{
    semJustaCausa({kNovaVerba1});
    const std::tuple<int, const char*, const char*> linhas[] = {{1, "03/2021", "100,00"}, {2, "10/2023", "500,00"}};
    {
        TFVNovasN& w = novaVerba(*app, 1);
        datas(w, true);
        app->run([&] { w.ST1.setRowCount(3); });
        for (const auto& [r, data, valor] : linhas) {
            digita(w.ST1, 0, r, data);
            digita(w.ST1, 1, r, valor);
        }
        paraAsOpcoes(w);
        datas(w, false);
        ASSERT_GT(w.ST1.rowCount(), 30);
    }
    reabrirCalculo();
    TFVNovasN& w = aNovaVerbaReaberta();
    ASSERT_TRUE(w.visible());
    paraAsOpcoes(w);
    datas(w, true);
    ASSERT_EQ(w.ST1.rowCount(), 3);
    for (const auto& [r, data, valor] : linhas) {
        EXPECT_EQ(w.ST1.cell(0, r), data);
        EXPECT_EQ(w.ST1.cell(1, r), valor);
    }
}

// The month rows are put aside while the dates are typed, in the
// calculation's file too: a month's value, its row dated elsewhere under
// the typed dates, the calculation opened again and the box switched off:
// the month holds its value, and the date it was moved to holds none.
TEST_F(ItemWindows, MonthRowsPutAsideComeBackAfterTheCalculationIsOpenedAgain)
{
    semJustaCausa({kNovaVerba1});
    {
        TFVNovasN& w = novaVerba(*app, 1);
        datas(w, false);
        digita(w.ST1, 1, linha(w.ST1, "05/2021"), "50,00");
        paraAsOpcoes(w);
        datas(w, true);
        const int r = linha(w.ST1, "05/2021");
        ASSERT_GT(r, 1);
        digita(w.ST1, 0, r, "05/2023");
        paraAsOpcoes(w);
    }
    reabrirCalculo();
    TFVNovasN& w = aNovaVerbaReaberta();
    ASSERT_TRUE(w.visible());
    ASSERT_TRUE(w.Cdigidata.checked());
    paraAsOpcoes(w);
    datas(w, false);
    EXPECT_EQ(w.ST1.cell(1, linha(w.ST1, "05/2021")), "50,00");
    EXPECT_TRUE(core::RP(w.ST1.cell(1, linha(w.ST1, "05/2023"))) == 0) << w.ST1.cell(1, linha(w.ST1, "05/2023"));
}
