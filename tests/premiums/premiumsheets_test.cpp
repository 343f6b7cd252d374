// The helper window's premium-base overtime sheets and money routines as
// the claims call them: the kind applies by the claimed items and the
// premium windows' "Refletir em Horas Extras", the overtime window's options
// take part, the shipped legal tables answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numtext.h"
#include "overtime/overtime.h"
#include "premiums/premiumwindows.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/legaltables.h"
#include "shell/scratch.h"
#include "taxes/incidence.h"

using namespace calvora;

namespace {

using Linha = std::vector<std::string>;

}  // namespace

// Two months, 03 and 04/2024, 10 weighted overtime hours in each.
class PremiumSheets : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        start();
        TFormEV& ev = FormEV(*app);
        TFtemp& t = Ftemp(*app);
        ev.ST1.setRowCount(3);
        ev.Sferias.setRowCount(3);
        t.SSalInd.setRowCount(3);
        t.Sprin.setColCount(11);  // the commissions' sheet
        for (int r = 1; r <= 2; ++r) {
            const std::string mes = r == 1 ? "03/2024" : "04/2024";
            ev.ST1.setCell(0, r, mes);
            ev.Sferias.setCell(1, r, r == 2 ? "Sim" : "Não");
            t.SSalInd.setCell(0, r, mes);
            t.SSalInd.setCell(2, r, "1,000000000");
            sdm.setCell(1, r, "220");
            horas.setCell(2, r, "10,00");
            noite.setCell(1, r, "2,00");
            pago.setCell(1, r, "0,00");
            for (core::Grid* g : {static_cast<core::Grid*>(&Form_Insal(*app).ST1),
                                  static_cast<core::Grid*>(&Form_Peric(*app).ST1)}) {
                g->setRowCount(3);
                g->setCell(1, r, "1.412,00");
                g->setCell(2, r, r == 1 ? "40" : "10");
            }
            Form_comissoes(*app).ST1.setRowCount(3);
            Form_comissoes(*app).ST1.setCell(1, r, "880,00");
            t.Sprin.setCell(3, r, "440,00");
        }
    }

    void sheet(const std::string& opcao, bool zerar = false)
    {
        app->run([&] {
            Ftd(*app).valInsal2(horas, noite, pago, folha, sdm, core::Grid(), 1, 13, 5, "Salário Hora", opcao, zerar);
        });
    }

    core::Grid sdm{2, 3}, horas{3, 3}, noite{2, 3}, pago{2, 3}, folha{2, 2};
};

TEST_F(PremiumSheets, TheKindAppliesWhenClaimedAndReflectedOnOvertime)
{
    sheet("Insalubridade");
    EXPECT_EQ(folha.cell(1, 1), "0");  // not claimed
    EXPECT_EQ(folha.cell(9, 1), "0,00");

    // The night overtime's 2 hours raise it too, shown apart or not.
    FormEV(*app).Chverbas.setChecked(7, true);
    sheet("Insalubridade");
    EXPECT_EQ(folha.rowCells(1), (Linha{"03/2024", "564,80", "220", "2,57", "12,00", "30,84", "0,00", "30,84",
                                        "1,000000000", "30,84", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(folha.cell(4, 0), "HE Normal+Noturna");
    EXPECT_EQ(folha.cell(1, 2), "141,20");
    Form_Insal(*app).CheckHE.setChecked(false);
    sheet("Insalubridade");
    EXPECT_EQ(folha.cell(1, 1), "0");

    FormEV(*app).Chverbas.setChecked(8, true);
    sheet("Periculosidade");
    EXPECT_EQ(folha.cell(1, 0), "Periculosidade");
    EXPECT_EQ(folha.cell(1, 1), "564,80");

    // Commissions: by percentage from the scratch sheet, typed from their own grid.
    FormEV(*app).Chverbas.setChecked(3, true);
    sheet("Comissões");
    EXPECT_EQ(folha.cell(1, 1), "440,00");
    EXPECT_EQ(folha.cell(3, 1), "2,00");
    Form_comissoes(*app).RDigvalor.setChecked(true);
    sheet("Comissões");
    EXPECT_EQ(folha.cell(1, 1), "880,00");
}

TEST_F(PremiumSheets, TheOvertimeWindowsOptionsTakePart)
{
    FormEV(*app).Chverbas.setChecked(7, true);
    TF_HEs& he = F_HEs(*app);
    he.CdemoHN.setChecked(true);
    he.Cmesferias.setChecked(true);
    sheet("Insalubridade");
    EXPECT_EQ(folha.cell(4, 0), "HE Normal+Noturna");
    EXPECT_EQ(folha.cell(4, 1), "12,00");
    EXPECT_EQ(folha.cell(0, 2), "Férias");
    EXPECT_EQ(folha.cell(7, 2), "0,00");
}

TEST_F(PremiumSheets, AMissingDivisorIsReportedAndTheOldSheetStays)
{
    FormEV(*app).Chverbas.setChecked(7, true);
    sdm.setCell(1, 2, "");
    folha.setCell(0, 1, "anterior");
    sheet("Insalubridade");
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"Horas extras sobre Insalubridade: digite o Divisor Mensal de 04/2024."});
    EXPECT_EQ(folha.cell(0, 1), "anterior");
    // The same divisor does not matter to a kind that does not apply.
    dialogs.shown.clear();
    sheet("Periculosidade");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(folha.cell(3, 2), "0,00");
}

TEST_F(PremiumSheets, NightPremiumColumns)
{
    core::Grid demo(3, 2), span(4, 2);
    demo.setCell(2, 1, "10,00");
    span.setCell(3, 1, "20");
    TFtd::AdicionalHEN(demo, span);
    EXPECT_EQ(demo.rowCells(0), (Linha{"", "", "", "Adic. Noturno", "HE + Adic. Noturno"}));
    EXPECT_EQ(demo.rowCells(1), (Linha{"", "", "10,00", "20", "12,00"}));
}

TEST_F(PremiumSheets, MoneyRoutinesOnTheShippedTables)
{
    TFtd& ftd = Ftd(*app);
    // The minimum wage changed on 01/01/2024 and on 01/05/2023.
    EXPECT_EQ(ftd.devvalor("", "01/2024"), "1.412,00");
    EXPECT_EQ(ftd.devvalor("2,00", "06/2023"), "2.640,00");
    // SELIC: February 2024 (0,80) + 1.
    EXPECT_EQ(ftd.somaselic("01/2024", "02/2024"), "0,00");
    EXPECT_EQ(ftd.somaselic("01/2024", "03/2024"), "1,80");
    // The FGTS month grid of the calculation.
    core::Grid& fgts = Ffgts(*app).SFGTS;
    fgts.setRowCount(2);
    fgts.setCell(0, 1, "03/2024");
    fgts.setCell(1, 1, "Sim");
    EXPECT_TRUE(ftd.devfgts("03/2024"));
    EXPECT_FALSE(ftd.devfgts("04/2024"));

    // An average corrected to the reference month with the case's table.
    TFormEV& ev = FormEV(*app);
    ev.REPnao.setChecked(true);
    ev.dtaatual.setText("01/06/2024");
    ev.Ctr.setChecked(true);
    core::Grid g(2, 3);
    g.setCell(0, 1, "01/2024");
    g.setCell(1, 1, "100,00");
    g.setCell(0, 2, "02/2024");
    g.setCell(1, 2, "100,00");
    const long double f1 = Form12(*app).dvein("01/01/2024", "01/02/2024");
    const long double f2 = Form12(*app).dvein("01/02/2024", "01/02/2024");
    EXPECT_EQ(ftd.dvMediavlcct("d", "02/2024", "2", g, 0, 1, true), core::ft("r", (100 * f1 + 100 * f2) / 2));
    // A row completed with the correction to the case's update date.
    core::Grid linha(6, 2);
    linha.setCell(0, 1, "01/2024");
    linha.setCell(1, 1, "100,00");
    ftd.vpdif(linha, core::Grid(6, 2), 1, 2, 1);
    EXPECT_EQ(linha.cell(4, 1), core::ft("i", Form12(*app).dvein("01/01/2024", "01/06/2024")));
}
