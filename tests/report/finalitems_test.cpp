// The finalisation's interest and final items on the shipped tables,
// driven through the finalisation window: FGTS of a year of differences,
// the interest from the filing date, the regressive interest run twice,
// the unemployment insurance of 2024, and the stops that name a field or
// a table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "report/reportwindows.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/scratch.h"
#include "taxes/inss.h"
#include "taxes/irrf.h"
#include "taxes/juros.h"

using namespace calvora;

namespace {

std::string foto(const core::Grid& g)
{
    std::string s;
    for (int r = 0; r < g.rowCount(); ++r) {
        for (int c = 0; c < g.colCount(); ++c) s += g.cell(c, r) + "\t";
        s += "\n";
    }
    return s;
}

}  // namespace

class FinalItems : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        start();
        app->run([&] { Form1(*app).SpeedButton1.click(); });
        TFormEV& ev = FormEV(*app);
        ev.dtadmissao.setText("01/01/2020");
        ev.dtademissao.setText("30/06/2024");
        ev.dtapresc.setText("01/07/2023");
        ev.dtaatual.setText("10/03/2024");
        ev.Mdistribuicao.setText("10/03/2023");
        ev.Rsemcor.setChecked(true);
        ev.hide();
    }
    TFFim& fim() { return FFim(*app); }
    // A new summary with its first row, as the general summary starts.
    void resumo()
    {
        fim().iniciarResumo(fim().STresumo);
        fim().STresumo.setCell(0, 1, "Evolução Salarial");
        fim().linhaResumo = 1;
    }
    std::string linhaDoResumo(int r) const
    {
        const core::Grid& s = FFim(*app).STresumo;
        return s.cell(0, r) + " = " + s.cell(1, r) + "|" + s.cell(2, r);
    }
    std::string ultimaMensagem() const { return dialogs.texts().empty() ? "" : dialogs.texts().back(); }
};

TEST_F(FinalItems, AYearOfDifferencesGivesItsFgtsAndFine)
{
    // 12 months of 1.000,00 without correction: 8 % and the 40 % fine.
    core::Grid folha(9, 13);
    for (int m = 1; m <= 12; ++m) {
        const int mes = (6 + m - 1) % 12 + 1, ano = m <= 6 ? 2023 : 2024;
        folha.setCell(0, m, (mes < 10 ? "0" : "") + std::to_string(mes) + "/" + std::to_string(ano));
        folha.setCell(3, m, "1.000,00");
        folha.setCell(5, m, "1.000,00");
    }
    long double total = 0;
    app->run([&] {
        fim().reiniciarBases();
        fim().fii(folha, 3, 5, "Horas Extras");
        resumo();
        total = fim().fgtsHaveres(0);
    });
    EXPECT_EQ(ultimaMensagem(), "");
    EXPECT_EQ(linhaDoResumo(2), "<b>Subtotal</b> = |<b>0,00</b>");
    EXPECT_EQ(linhaDoResumo(3), "FGTS = |960,00");
    EXPECT_EQ(linhaDoResumo(4), "Multa do FGTS (40,00%) = |384,00");
    EXPECT_EQ(core::ft("r", total), "1.344,00");
}

TEST_F(FinalItems, InterestFromTheFilingDateOnTheShippedTable)
{
    long double total = 0;
    app->run([&] {
        fim().sbtnjuros();
        resumo();
        total = fim().jurosHaveres(1000);
    });
    EXPECT_EQ(fim().EJuros.text(), "12,00");
    EXPECT_EQ(linhaDoResumo(3), "Juros(12,00%) = |120,00");
    EXPECT_EQ(core::ft("r", total), "1.120,00");
    EXPECT_EQ(Fjuros(*app).Sselicemp.cell(0, 2), "11/1943");  // the table was read into its grid

    // No interest asked: no row, and a date that does not read stops nothing.
    fim().RNJuros.setChecked(true);
    FormEV(*app).Mdistribuicao.setText("");
    app->run([&] {
        fim().sbtnjuros();
        resumo();
        total = fim().jurosHaveres(1000);
    });
    EXPECT_EQ(fim().STresumo.rowCount(), 2);
    EXPECT_EQ(ultimaMensagem(), "");

    // Asked for, it never silently becomes 0.
    fim().RcalAut.setChecked(true);
    app->run([&] { fim().sbtnjuros(); });
    EXPECT_EQ(ultimaMensagem(), "Verifique a Data da Distribuição: \"\" não é uma data válida.");

    // The public treasury's table has no figure after 12/2021 (the SELIC
    // alone replaces its interest from 09/12/2021).
    FormEV(*app).Mdistribuicao.setText("10/03/2023");
    fim().Rfp.setChecked(true);
    app->run([&] { fim().sbtnjuros(); });
    EXPECT_EQ(ultimaMensagem(), "A tabela de juros da Fazenda Pública (\"JFpelkfp.tab\") não tem o mês 03/2024.");

    fim().Remp.setChecked(true);
    std::filesystem::remove(program + "JFpelk.tab");
    app->run([&] { fim().sbtnjuros(); });
    EXPECT_EQ(ultimaMensagem(), "A tabela de juros não foi carregada: o arquivo \"JFpelk.tab\" não existe na pasta de dados.");
}

TEST_F(FinalItems, RegressiveInterestTwiceGivesTheSameGridsAndRows)
{
    // The salary history's sheet with its totals row, as the run leaves it.
    forms::StringGrid& ev = Ftemp(*app).ST1print;
    ev.setColCount(4);
    ev.setRowCount(4);
    const std::vector<std::vector<std::string>> linhas = {{"Data", "Diferença", "Corrigido", "FGTS"},
                                                          {"02/2023", "1.000,00", "1.000,00", "80,00"},
                                                          {"06/2023", "1.000,00", "1.000,00", "80,00"},
                                                          {"<b>Total</b>", "", "<b>2.000,00</b>", "<b>160,00</b>"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) ev.setCell(c, r, linhas[r][c]);
    fim().Rjurmensal.setChecked(true);
    fim().Esomafgts.setText("160,00");
    std::string primeira;
    for (int vez = 0; vez < 2; ++vez) {
        app->run([&] {
            fim().sbtnjuros();
            resumo();
            fim().jurosHaveres(2000);
        });
        const std::string agora = foto(ev) + foto(fim().STresumo) + fim().Ejdec.text() + "|" + fim().Ejfgts.text();
        if (vez == 0) primeira = agora;
        EXPECT_EQ(agora, primeira);
    }
    EXPECT_EQ(ultimaMensagem(), "");
    // 02/2023, before the filing: 12 months from 04/2023 to 03/2024; 06/2023:
    // the 9 months after it.
    EXPECT_EQ(ev.cell(4, 1) + "|" + ev.cell(5, 1) + "|" + ev.cell(6, 1), "12,00%|120,00|9,60");
    EXPECT_EQ(ev.cell(4, 2) + "|" + ev.cell(5, 2), "9,00%|90,00");
    EXPECT_EQ(ev.cell(5, 3) + "|" + ev.cell(6, 3), "210,00|16,80");
    EXPECT_EQ(linhaDoResumo(3), "Juros = |210,00");
    EXPECT_EQ(linhaDoResumo(4), "Juros do FGTS = |16,80");
    EXPECT_EQ(linhaDoResumo(5), "Juros da multa do FGTS (40,00%) = |7,68");  // 12 % of 40 % of 160,00

    // A title the incidence table lacks takes its row 1, as its taxes did.
    core::Grid inter = Ftemp(*app).ST1print;
    app->run([&] { fim().jurosdec(inter, true, "Interjornada"); });
    EXPECT_EQ(inter.cell(5, 3), "210,00");
}

// The row's text shows the arithmetic of its amount: the first band's
// multiplier, or the instalment with what gave it (the minimum wage it was
// raised to, the second band's formula, the ceiling), times the
// instalments. An average of 1.500,00 in 2023 pays 5 x 1.320,00 = 6.600,00
// (Lei 7.998/90 art. 5 § 2), where the text read "x 5 parcelas x 0,80",
// whose arithmetic gives 6.000,00.
TEST_F(FinalItems, UnemploymentInsuranceShowsTheArithmeticItUsed)
{
    TFtemp& t = Ftemp(*app);
    auto salarios = [&](const char* ano, const std::string& v) {
        t.SSalInd.setRowCount(4);
        t.sprinEV.setRowCount(4);
        for (int r = 1; r <= 3; ++r) {
            const std::string mes = "0" + std::to_string(r + 6) + "/" + ano;
            t.SSalInd.setCell(0, r, mes);
            t.SSalInd.setCell(1, r, v);
            t.sprinEV.setCell(0, r, mes);
        }
    };
    fim().Ccalsegdes.setChecked(true);
    fim().CparcelasSegdes.setText("5");
    fim().CAtualizarSegdes.setChecked(false);
    struct Caso {
        const char* ano;
        const char* media;
        const char* valor;
        const char* texto;
    };
    const Caso casos[] = {
        {"2023", "1.500,00", "6.600,00",
         "Seguro desemprego (salário médio: 1.500,00; parcela: 1.500,00 x 0,80 = 1.200,00, elevada ao salário "
         "mínimo de 1.320,00) x 5 parcelas"},
        {"2024", "2.000,00", "8.000,00", "Seguro desemprego (salário médio: 2.000,00) x 5 parcelas x 0,80"},
        {"2024", "2.500,00", "9.312,05",
         "Seguro desemprego (salário médio: 2.500,00; parcela: (2.500,00 - 2.041,39) x 0,50 + 1.633,10 = "
         "1.862,41) x 5 parcelas"},
        {"2024", "4.000,00", "11.568,70", "Seguro desemprego (salário médio: 4.000,00; parcela: teto de 2.313,74) x 5 parcelas"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.media);
        salarios(c.ano, c.media);
        long double total = 0;
        app->run([&] {
            fim().SegDescalc();
            resumo();
            total = fim().segdesHaveres(0, true);
        });
        EXPECT_EQ(ultimaMensagem(), "");
        EXPECT_EQ(linhaDoResumo(2), std::string(c.texto) + " = |" + c.valor);
        EXPECT_EQ(core::ft("r", total), c.valor);
    }
    // Corrected to the update date: the index last, after the instalments.
    salarios("2023", "1.500,00");
    fim().CAtualizarSegdes.setChecked(true);
    FormEV(*app).dtaatual.setText("15/07/2024");
    app->run([&] { fim().SegDescalc(); });
    const std::string inicio = "Seguro desemprego (salário médio: 1.500,00; parcela: 1.500,00 x 0,80 = 1.200,00, "
                               "elevada ao salário mínimo de 1.320,00) x 5 parcelas x ";
    ASSERT_EQ(fim().Esegdes.text().rfind(inicio, 0), 0u) << fim().Esegdes.text();
    const long double indice = core::RP(fim().Esegdes.text().substr(inicio.size()));
    EXPECT_EQ(core::ft("r", fim().valorSegdes), core::ft("r", 5 * indice * 1320));
}

TEST_F(FinalItems, FeesShownOrSubtractedAndDamagesOfZero)
{
    fim().Rhonoporc.setChecked(true);
    fim().Ehono.setText("15,00");
    fim().Rapdemoh.setChecked(true);
    fim().Rhonoporcperito.setChecked(true);
    fim().Ehonoperito.setText("10,00");
    fim().Rsubtot.setChecked(true);
    fim().Rhononccustas.setChecked(true);
    fim().morais.Edanos.setText("0,00");
    long double total = 0;
    app->run([&] {
        resumo();
        total = fim().dmoraisHaveres(1000, fim().morais);
        total = fim().honoHaveres(total);
        fim().finalHaveres(total);
    });
    EXPECT_EQ(linhaDoResumo(2), "<b>Subtotal</b> = |<b>1.000,00</b>");
    EXPECT_EQ(linhaDoResumo(3), "Honorários de 15,00% = 150,00|");
    EXPECT_EQ(linhaDoResumo(4), "Honorários do Perito de 10,00% = |-100,00");
    EXPECT_EQ(linhaDoResumo(5), "<b>Total</b> = |<b>900,00</b>");
    EXPECT_EQ(fim().STresumo.rowCount(), 6);
}

TEST_F(FinalItems, UserItemPassWithdrawsTheBasesOfTheMonthsItZeroes)
{
    FormEV(*app).Chverbas.setChecked(14, true);
    app->run([&] {
        Form1_INSS(*app).show();
        Form1_INSS(*app).sbtn7();
        FIRRF(*app).show();
        FIRRF(*app).sbtn7();
    });
    // A computed-mode result grid of 11 columns: value 5, corrected 7, FGTS 8.
    core::Grid sp(11, 3), sn(10, 2), sd(11, 2), st(5, 2), sx(5, 2);
    const char* meses[] = {"01/2024", "02/2024"};
    const char* corrigidos[] = {"1.000,00", "0,00"};
    for (int r = 1; r <= 2; ++r) {
        sp.setCell(0, r, meses[r - 1]);
        sp.setCell(5, r, "500,00");
        sp.setCell(7, r, corrigidos[r - 1]);
    }
    auto base = [&](const core::Grid& g, const std::string& mes) {
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r) == mes) return g.cell(1, r);
        return std::string("?");
    };
    for (int vez = 0; vez < 2; ++vez) {
        app->run([&] {
            fim().reiniciarBases();
            fim().calcV2(sp, sn, sd, st, sx, 14, false, false, true, false, false, false, false, false, false, false);
        });
        EXPECT_EQ(ultimaMensagem(), "");
        EXPECT_EQ(sp.cell(9, 1) + "|" + sp.cell(10, 1), "500,00|500,00");  // by competence
        // No corrected value: no INSS or IRRF, and the bases posted go back.
        EXPECT_EQ(sp.cell(9, 2) + "|" + sp.cell(10, 2), "0,00|0,00");
        EXPECT_EQ(base(Form1_INSS(*app).Sprin, "01/2024"), "500,00");
        EXPECT_EQ(base(Form1_INSS(*app).Sprin, "02/2024"), "0,00");
        EXPECT_EQ(base(FIRRF(*app).STcomp, "02/2024"), "0,00");
        EXPECT_EQ(sp.cell(0, 3), "<b>Total</b>");
        EXPECT_EQ(sd.cell(0, sd.rowCount() - 1), "<b>Total</b>");
        EXPECT_EQ(fim().Esomafgts.text(), "80,00");
    }
}
