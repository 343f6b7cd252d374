// The transport voucher window driven as a user does: the hand-checked
// month with a holiday, the whole-number entry rules, the copy-down buttons
// and typed values that follow their month when the dates change.
#include <gtest/gtest.h>

#include "core/gridfile.h"
#include "monthly_fixture.h"
#include "premiums/transportvoucher.h"
#include "report/reportwindows.h"
#include "shell/holidays.h"
#include "shell/scratch.h"
#include "taxes/incidence.h"

using namespace calvora;

class TransportVoucher : public MonthlyClaims {
protected:
    TForm_ValeT& vale() { return Form_ValeT(*app); }

    // 06/2021 at 1.500,00: 2 rides Monday to Friday at 4,50, 6 % deducted,
    // walked past the voucher's pages to the finalisation window.
    void junho(const caso::Contrato& c)
    {
        novo(c);
        salarios([](int) { return "1.500,00"; });
        termina({9});
        TForm_ValeT& w = vale();
        ASSERT_TRUE(w.visible());
        for (int d = 1; d <= 5; ++d) digita(w.ST1, d, 1, "2");
        digita(w.ST1, 9, 1, "4,50");
        digita(w.ST1, 10, 1, "6");
        proximo(w);
        proximo(w);
        ASSERT_FALSE(w.visible());
    }
    // The finalisation window, shown, from its first page to "Finali&zar".
    void finalizar()
    {
        TFFim& f = FFim(*app);
        ASSERT_TRUE(f.visible());
        for (int i = 0; i < 6; ++i) proximo(f);
        click(f.Bfinalizar);
    }

    // 4 rides Monday to Friday in month row r, fare 4,40, 6 %.
    void conducoes(int r)
    {
        TForm_ValeT& w = vale();
        for (int c = 1; c <= 5; ++c) digita(w.ST1, c, r, "4");
        digita(w.ST1, 9, r, "4,4");
        digita(w.ST1, 10, r, "6");
    }
};

// Hand-checked: 09/2023 with 07/09 a holiday has 20 working days, 80 rides
// at 4,40; 6 % of 3.300,00 deducted.
TEST_F(TransportVoucher, MonthWithAHoliday)
{
    start();
    Form8(*app).CheckBox12.setChecked(true);  // 07/09
    caso::semJustaCausa(*app, {9});
    TForm_ValeT& w = vale();
    ASSERT_TRUE(w.visible());
    EXPECT_EQ(w.PageControl1.activePageIndex(), 0);
    // The wizard laid the grids out on the month list.
    ASSERT_EQ(w.ST1.rowCount(), 32);
    EXPECT_EQ(w.ST1.rowCells(0), (Linha{"Data", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom", "Feriado",
                                        "Valor da Passagem", "Dedução"}));
    EXPECT_EQ(w.ST1.rowCells(1), (Linha{"03/2021", "0", "0", "0", "0", "0", "0", "0", "0", "0,00", "0"}));
    conducoes(31);
    w.Czerado.setChecked(true);
    proximo(w);
    EXPECT_FALSE(w.Czerado.checked());
    ASSERT_EQ(w.PageControl1.activePageIndex(), 1);
    EXPECT_EQ(w.Svtpago.rowCells(31), (Linha{"09/2023", "0,00"}));
    proximo(w);
    EXPECT_EQ(w.Sprin.rowCells(31),
              (Linha{"09/2023", "4,40", "80", "352,00", "198,00", "154,00", "0,00", "154,00", "1,000000000", "154,00",
                     "", "", ""}));
    EXPECT_EQ(w.Sprin.rowCells(1), (Linha{"03/2021", "0,00", "0", "0,00", "0,00", "0,00", "0,00", "0,00",
                                          "1,000000000", "0,00", "", "", ""}));
    EXPECT_EQ(w.Scont.rowCount(), 945);  // 944 days
    EXPECT_TRUE(app->window("FFim").visible());
}

// Corrected by the TR table: 2 rides Monday to Friday in 06/2021 (22 days)
// at 4,50 are 198,00, less 6 % of 1.500,00 = 90,00, owe 108,00 in the
// month's money, corrected once by the month's factor, and the summary
// takes the corrected amount. Before, the deduction alone was corrected
// and the summary took the uncorrected Total as if corrected.
TEST_F(TransportVoucher, WhatIsOwedIsWorkedOutInTheMonthsMoneyAndCorrectedOnce)
{
    caso::Contrato c{"01/06/2021", "30/06/2021"};
    c.tr = true;
    junho(c);
    const TForm_ValeT& w = vale();
    const std::string fator = Ftemp(*app).SSalInd.cell(2, 1);
    ASSERT_NE(fator, "1,000000000");
    const std::string corrigido = core::ft("r", 108 * core::RP(fator));
    EXPECT_EQ(w.Sprin.rowCells(1), (Linha{"06/2021", "4,50", "44", "198,00", "90,00", "108,00", "0,00", "108,00", fator,
                                          corrigido, "", "", ""}));
    finalizar();
    const core::Grid& resumo = FFim(*app).STresumo;
    std::string vale;
    for (int r = 1; r < resumo.rowCount(); ++r)
        if (resumo.cell(0, r) == "Vale Transporte") vale = resumo.cell(2, r);
    EXPECT_EQ(vale, corrigido);
}

// The employer's part of the transport voucher has no salary nature (Lei
// 7.418/85 art. 2): the 108,00 owed in 06/2021 bears no FGTS and no INSS
// or IRRF base by default. Before, an FGTS of 8,64 and bases of 108,00. A
// table the user saved with "Sim" decides for itself; a calculation saved
// under it keeps its own table when opened after the user's table went
// back to the default.
TEST_F(TransportVoucher, TheVoucherBearsNoFgtsInssOrIrrfByDefault)
{
    // The result and its FGTS, INSS and IRRF bases.
    auto incidencias = [&]() -> Linha {
        const Linha l = vale().Sprin.rowCells(1);
        return Linha(l.begin() + 9, l.begin() + 13);
    };
    auto finalizado = [&]() -> Linha {
        junho({"01/06/2021", "30/06/2021"});
        finalizar();
        return incidencias();
    };
    EXPECT_EQ(finalizado(), (Linha{"108,00", "0,00", "0,00", "0,00"}));

    core::Grid usuario(7, kLinhasDaTabela);
    buildDefaultIncidenceTable(usuario);
    for (int r = 1; r < usuario.rowCount(); ++r)
        if (usuario.cell(0, r) == "Vale Transporte")
            for (int c = 1; c <= 3; ++c) usuario.setCell(c, r, "Sim");
    const std::string tabela = program + "opcoes.dat";
    const std::string padrao = testutil::readBytes(tabela);
    core::STF(tabela, usuario);
    EXPECT_EQ(finalizado(), (Linha{"108,00", "8,64", "108,00", "108,00"}));

    salvarCalculo();
    testutil::writeBytes(tabela, padrao);
    reabrirCalculo();
    // The case window walked again from its dates, the voucher's pages and
    // the finalisation.
    ev().PageControl1.setActivePageIndex(1);
    ev().PageControl2.setActivePageIndex(2);
    for (int i = 0; i < 4; ++i) proximo(ev());
    for (int i = 0; i < 4 && vale().visible(); ++i) proximo(vale());
    finalizar();
    EXPECT_EQ(incidencias(), (Linha{"108,00", "8,64", "108,00", "108,00"}));
}

// Counts and deductions are whole numbers; "Repetir Linha" copies a month's
// row into the next one, "Repetir" the paid value.
TEST_F(TransportVoucher, EntryRulesAndCopyDown)
{
    start();
    caso::semJustaCausa(*app, {9});
    TForm_ValeT& w = vale();
    digita(w.ST1, 1, 1, "2,7");
    digita(w.ST1, 10, 1, "6,5");
    digita(w.ST1, 9, 1, "");
    EXPECT_EQ(w.ST1.rowCells(1), (Linha{"03/2021", "2", "0", "0", "0", "0", "0", "0", "0", "0,00", "6"}));
    app->run([&] { w.ST1.userSelect(1, 1); });
    click(w.Button4);
    EXPECT_EQ(w.ST1.rowCells(2), (Linha{"04/2021", "2", "0", "0", "0", "0", "0", "0", "0", "0,00", "6"}));
    EXPECT_EQ(w.ST1.row(), 2);

    proximo(w);
    digita(w.Svtpago, 1, 1, "10");
    digita(w.Svtpago, 1, 2, "");
    EXPECT_EQ(w.Svtpago.cell(1, 1), "10,00");
    EXPECT_EQ(w.Svtpago.cell(1, 2), "0,00");
    app->run([&] { w.Svtpago.userSelect(1, 1); });
    click(w.Button5);
    EXPECT_EQ(w.Svtpago.cell(1, 2), "10,00");
}

// Rides, fares, deductions and paid values follow their month when the
// months of the contract change.
TEST_F(TransportVoucher, TypedValuesFollowTheirMonth)
{
    semJustaCausa({9});
    TForm_ValeT& w = vale();
    ASSERT_TRUE(w.visible());
    const int r = linha(w.ST1, "05/2022");
    conducoes(r);
    proximo(w);
    digita(w.Svtpago, 1, r, "25");
    proximo(w);

    novaAdmissao("01/01/2021");
    proximo(Form_Ferias(*app));
    ASSERT_TRUE(w.visible());
    EXPECT_EQ(w.ST1.rowCells(r + 2), (Linha{"05/2022", "4", "4", "4", "4", "4", "0", "0", "0", "4,40", "6"}));
    EXPECT_EQ(w.ST1.rowCells(r), (Linha{"03/2022", "0", "0", "0", "0", "0", "0", "0", "0", "0,00", "0"}));
    EXPECT_EQ(w.ST1.rowCells(1), (Linha{"01/2021", "0", "0", "0", "0", "0", "0", "0", "0", "0,00", "0"}));
    EXPECT_EQ(w.Svtpago.cell(1, r + 2), "25,00");
}

// Every typed cell is read as it says or refused when its page is left: the
// message names the column and month, the page stays and the sheet is not
// built. A ride count of 20 digits once wrapped into a negative count and a
// claim in the quintillions; "dez" became 0. One table per kind, each with
// neighbours that pass (cut to their whole part as always).
TEST_F(TransportVoucher, TypedCellsAreReadAsTheySay)
{
    start();
    caso::semJustaCausa(*app, {9});
    TForm_ValeT& w = vale();
    ASSERT_TRUE(w.visible());
    struct Caso {
        int col;
        std::string digitado;
        std::string fica;  // once the grid is left
        std::string mensagem;
    };
    const std::string vinte(20, '9'), quarenta(40, '9');
    const std::vector<std::vector<Caso>> tabelas = {
        // Rides: quantities up to 1 000 000.
        {{1, vinte, vinte, "'" + vinte + "' passa do limite de 1.000.000 (Seg de 09/2023)"},
         {8, "-1", "-1", "'-1' não pode ser negativo (Feriado de 09/2023)"},
         {2, "dez", "dez", "'dez' não é um número válido (Ter de 09/2023)"},
         {3, "2,2,0", "2,2,0", "'2,2,0' não é um número válido (Qua de 09/2023)"},
         {1, "1000000", "1000000", ""},
         {1, "2,7", "2", ""}},
        // The deduction: a percentage of the pay, up to 100.
        {{10, vinte, vinte, "'" + vinte + "' passa do limite de 100 (Dedução de 09/2023)"},
         {10, "100,5", "100,5", "'100,5' passa do limite de 100 (Dedução de 09/2023)"},
         {10, "6,5", "6", ""}},
        // The fare: money.
        {{9, "4,4O", "4,4O", "'4,4O' não é um número válido (Valor da Passagem de 09/2023)"},
         {9, quarenta, quarenta,
          "'" + quarenta + "' passa do limite de 1.000.000.000.000,00 (Valor da Passagem de 09/2023)"},
         {9, "4,4", "4,40", ""}},
    };
    for (const auto& tabela : tabelas)
        for (const Caso& c : tabela) {
            digita(w.ST1, c.col, 31, c.digitado);
            EXPECT_EQ(w.ST1.cell(c.col, 31), c.fica) << c.digitado;
            EXPECT_EQ(mensagemDoProximo(w), c.mensagem);
            EXPECT_EQ(w.PageControl1.activePageIndex(), c.mensagem.empty() ? 1 : 0) << c.digitado;
            if (c.mensagem.empty()) anterior(w);
            digita(w.ST1, c.col, 31, "");
        }

    // What was paid, read when the sheet is built; and a dismissal before
    // the first day claimed, once counted as a single day.
    proximo(w);
    digita(w.Svtpago, 1, 31, "dez");
    EXPECT_EQ(w.Svtpago.cell(1, 31), "dez");
    EXPECT_EQ(mensagemDoProximo(w), "'dez' não é um número válido (Valor Pago de 09/2023)");
    digita(w.Svtpago, 1, 31, "10");
    ev().dtademissao.setText("28/02/2021");
    EXPECT_EQ(mensagemDoProximo(w), "A data de demissão (28/02/2021) vem antes do início do período (01/03/2021).");
    EXPECT_EQ(w.PageControl1.activePageIndex(), 1);
    EXPECT_EQ(w.Sprin.cell(0, 1), "");
    EXPECT_EQ(w.Scont.cell(0, 1), "");
    EXPECT_FALSE(app->window("FFim").visible());
}
