// The INSS and IRRF windows driven headless, and the finalisation's pass
// over them: the wizard pages and their checks, the month grids that keep
// the typed values by month, "Repetir", the help texts; then hand-made
// sheets through the fillers into the INSS, IRRF and JAM grids, the tax
// computations and the summary rows, twice with the same result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/ini.h"
#include "core/numtext.h"
#include "premiums/contract_fixture.h"
#include "report/reportwindows.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/legaltables.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"
#include "taxes/incidence.h"
#include "taxes/inss.h"
#include "taxes/irrf.h"

using namespace calvora;

namespace {

// A monthly sheet of 9 columns (month, value, paid, difference, factor,
// corrected, FGTS, INSS, IRRF), one row per month with the difference and
// the corrected value.
core::Grid folha(const std::vector<std::string>& meses, const std::string& diferenca, const std::string& corrigido)
{
    core::Grid g(9, static_cast<int>(meses.size()) + 1);
    const char* t[] = {"Data", "Valor", "Pago", "Diferença", "Correção", "Resultado", "FGTS", "INSS", "IRRF"};
    for (int c = 0; c < 9; ++c) g.setCell(c, 0, t[c]);
    for (std::size_t r = 0; r < meses.size(); ++r) {
        const int l = static_cast<int>(r) + 1;
        g.setCell(0, l, meses[r]);
        g.setCell(3, l, diferenca);
        g.setCell(5, l, corrigido);
        for (int c = 6; c <= 8; ++c) g.setCell(c, l, "0,00");
    }
    return g;
}

// A termination items sheet (10 columns: month, description, amount,
// paid, total, factor, result, FGTS, INSS, IRRF) with these items, nothing
// paid, uncorrected.
core::Grid rescisao(const std::vector<std::pair<std::string, std::string>>& itens)
{
    core::Grid g(10, static_cast<int>(itens.size()) + 1);
    const char* t[] = {"Data", "Descrição", "Salário", "Vl. Pago", "Total", "Correção", "Resultado", "FGTS",
                       "Valor Tributável ao INSS", "Valor Tributável ao IRFF"};
    for (int c = 0; c < 10; ++c) g.setCell(c, 0, t[c]);
    for (std::size_t r = 0; r < itens.size(); ++r) {
        const int l = static_cast<int>(r) + 1;
        const std::string& valor = itens[r].second;
        for (const auto& [c, texto] : std::vector<std::pair<int, std::string>>{
                 {0, "03/2024"}, {1, itens[r].first}, {2, valor}, {3, "0,00"}, {4, valor}, {5, "1,000000000"},
                 {6, valor}, {7, "0,00"}, {8, "0,00"}, {9, "0,00"}})
            g.setCell(c, l, texto);
    }
    return g;
}

}  // namespace

class TaxWindows : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        start();
        app->run([&] { Form1(*app).SpeedButton1.click(); });
        TFormEV& ev = FormEV(*app);
        ev.dtadmissao.setText("01/01/2020");
        ev.dtademissao.setText("30/06/2024");
        // A limitation date of its own: typed once the automatic one is
        // unticked, as the greyed field asks.
        ev.Cpresc.setChecked(false);
        ev.dtapresc.setText("01/01/2024");
        ev.dtaatual.setText("15/07/2024");
        ev.Mdistribuicao.setText("10/07/2024");
        ev.Rsemcor.setChecked(true);
        ev.Chverbas.setChecked(11, true);
        ev.Chverbas.setChecked(12, true);
        ev.hide();
    }
    TForm1_INSS& inss() { return Form1_INSS(*app); }
    TFIRRF& irrf() { return FIRRF(*app); }
    TFFim& fim() { return FFim(*app); }
    void clica(forms::Component& c) { app->run([&] { c.click(); }); }
    // Both windows shown and their month grids laid out, as the wizard does.
    void grades()
    {
        app->run([&] {
            inss().show();
            inss().sbtn7();
            irrf().show();
            irrf().sbtn7();
        });
    }
    // The finalisation's part on the taxes: a fresh start, the sheets
    // through the fillers with their totals, INSS and IRRF with theirs,
    // and the summary rows.
    void passar(core::Grid& horas, core::Grid& noturno, core::Grid* rescisao = nullptr)
    {
        app->run([&] {
            TFFim& f = fim();
            f.reiniciarBases();
            f.fii(horas, 3, 5, "Horas Extras");
            f.somagrid(horas, 5, 6, 1);
            f.fii(noturno, 3, 5, "Adicional Noturno");
            f.somagrid(noturno, 5, 6, 1);
            if (rescisao) {
                f.fii2vresc(*rescisao, 4, 6, "Verbas Rescisórias");
                f.somagrid(*rescisao, 6, 7, 1);
            }
            for (forms::StringGrid* g : {&inss().Sprin, &inss().Sprin_decterc, &inss().Sprin_ferias}) inss().aliquotax(*g);
            for (forms::StringGrid* g : {&inss().Sprin, &inss().Sprin_decterc, &inss().Sprin_ferias})
                f.somagrid(*g, 8, 1, 1);
            irrf().sbtn1();
            f.somagrid(irrf().STcomp, 8, -1, 1);
            f.somagrid(irrf().STcaixa, 3, -1, 1);
            f.somagrid(irrf().STfrb1127, 3, 4, 1);
            // The salary history's row comes first in the summary.
            f.iniciarResumo(f.STresumo);
            f.STresumo.setCell(0, 1, "Evolução Salarial");
            f.linhaResumo = 1;
            long double total = f.inssempregadoHaveres(1000, 0);
            total = f.irrfHaveres(total);
            total = f.inssempregadorHaveres(total);
            f.Memo1.setLines({core::ft("r", total)});
        });
    }
    const std::vector<std::string> meses{"01/2024", "02/2024", "03/2024", "04/2024", "05/2024", "06/2024"};
};

TEST_F(TaxWindows, InssWizardPagesAndTheirChecks)
{
    TForm1_INSS& w = inss();
    w.CBr1.setText("");
    w.C1997a1999.setText("");
    app->run([&] { w.show(); });
    EXPECT_EQ(w.Edata.text(), "01/01/2024");
    EXPECT_FALSE(w.Edata.enabled());
    EXPECT_EQ(w.CBr1.text(), "20");
    EXPECT_EQ(w.C1997a1999.text(), "Pagamento após vencimento, s/ notifcação fiscal");
    w.Crecvinculo.setChecked(true);
    clica(*w.BProximo);
    EXPECT_EQ(w.PageControl1.activePageIndex(), 1);
    EXPECT_TRUE(w.Emultave.enabled());
    // The Selic needs an update date after 01/04/1997.
    FormEV(*app).dtaatual.setText("15/03/1997");
    w.Cselic.setChecked(true);
    clica(*w.BProximo);
    EXPECT_EQ(dialogs.texts().back(),
              "Para aplicação de juros pela Selic a data de atualização do cálculo deve ser posterior a 01/04/1997.");
    EXPECT_EQ(w.PageControl1.activePageIndex(), 1);
    FormEV(*app).dtaatual.setText("15/07/2024");
    clica(*w.BProximo);
    EXPECT_EQ(w.PageControl1.activePageIndex(), 2);
    EXPECT_EQ(w.ST1.rowCount(), 7);  // 01/2024 to 06/2024
    EXPECT_EQ(w.Sprin.cell(0, 6), "06/2024");
    EXPECT_EQ(w.Sprin.cell(1, 6), "0,00");
    EXPECT_EQ(w.Sreclamada.cell(0, 1), "01/2024");
    clica(*w.BAnterior);
    EXPECT_EQ(w.PageControl1.activePageIndex(), 1);
    clica(*w.BProximo);
    clica(*w.BProximo);
    clica(*w.BProximo);  // on to the next claimed item, the IRRF
    EXPECT_FALSE(w.visible());
    EXPECT_TRUE(irrf().visible());
    EXPECT_EQ(irrf().Edata.text(), "01/01/2024");
}

TEST_F(TaxWindows, TypedRetainedInssStaysWithItsMonthWhenTheMonthsChange)
{
    TForm1_INSS& w = inss();
    grades();
    w.ST1.userEdit(1, 5, "123,45");  // 05/2024
    w.Sinssacrescimo.userEdit(2, 5, "1.000,00");
    // An earlier start adds months before; a later one than the
    // calculation's start is replaced by it.
    w.dtaini.setText("01/11/2023");
    app->run([&] { w.sbtn7(); });
    ASSERT_EQ(w.ST1.rowCount(), 9);
    EXPECT_EQ(w.ST1.cell(0, 1), "11/2023");
    EXPECT_EQ(w.ST1.cell(1, 7), "123,45");
    EXPECT_EQ(w.Sinssacrescimo.cell(2, 7), "1.000,00");
    EXPECT_EQ(w.Sinssacrescimo.cell(1, 7), "0,00");
    w.dtaini.setText("01/03/2024");
    app->run([&] { w.sbtn7(); });
    EXPECT_EQ(w.ST1.cell(0, 1), "01/2024");
    EXPECT_EQ(w.ST1.cell(1, 5), "123,45");
    EXPECT_EQ(w.ST1.rowCount(), 7);
}

// Leaving either typed grid writes what was typed there as money; before,
// leaving the declared bases formatted the retained amounts only.
TEST_F(TaxWindows, LeavingATypedInssGridWritesItsAmountsAsMoney)
{
    TForm1_INSS& w = inss();
    grades();
    for (forms::StringGrid* g : {&w.ST1, &w.Sinssacrescimo}) {
        SCOPED_TRACE(g->name());
        app->run([&] {
            g->setFocus();
            g->userEdit(2, 3, "1000");
            w.dtaini.setFocus();
        });
        EXPECT_EQ(g->cell(2, 3), "1.000,00");
    }
}

// "Acrescentar os valores lançados abaixo ..." stands on the page after the
// one that lays the month grids out: ticked there, and taken back, the
// grids' first column names what the run posts into it. Before, the title
// stayed the one of the layout, and a calculation finalised with the box
// ticked, "Refazer" and the box taken back kept "Base Original + Base
// Apurada" over bases with nothing declared in them.
TEST_F(TaxWindows, TheMonthGridsBaseTitleFollowsTheDeclaredBasesBox)
{
    TForm1_INSS& w = inss();
    grades();
    auto titulos = [&] {
        return std::vector<std::string>{w.Sprin.cell(1, 0), w.Sprin_decterc.cell(1, 0), w.Sprin_ferias.cell(1, 0)};
    };
    const std::vector<std::string> apurada(3, "Principal Tributável");
    const std::vector<std::string> somadas(3, "Base Original + Base Apurada");
    EXPECT_EQ(titulos(), apurada);
    clica(w.Cinssacrescimo);
    EXPECT_EQ(titulos(), somadas);
    // Laid out again under the box, then the box taken back.
    app->run([&] { w.sbtn7(); });
    EXPECT_EQ(titulos(), somadas);
    clica(w.Cinssacrescimo);
    EXPECT_EQ(titulos(), apurada);
    EXPECT_EQ(w.Sprin_ferias.cell(3, 0), "Parte das férias no INSS do mês (teto único)");
}

TEST_F(TaxWindows, RepetirFillsTheRowsOneByOneDownwards)
{
    TForm1_INSS& w = inss();
    grades();
    w.ST1.setCell(1, 1, "10,00");
    w.ST1.setCell(2, 1, "20,00");
    w.ST1.userSelect(1, 1);
    clica(w.Button2);
    clica(w.Button2);
    EXPECT_EQ(w.ST1.cell(1, 2), "10,00");
    EXPECT_EQ(w.ST1.cell(1, 3), "10,00");
    // The grid is laid out as money: a cell not repeated into holds 0,00.
    EXPECT_EQ(w.ST1.cell(1, 4), "0,00");
    EXPECT_EQ(w.ST1.cell(2, 2), "0,00");  // only its column
    clica(w.Button5);
    EXPECT_EQ(w.ST1.cell(1, 4), "10,00");
    EXPECT_EQ(w.ST1.cell(2, 4), "0,00");
}

TEST_F(TaxWindows, HelpTextsOfTheDataFolder)
{
    TForm1_INSS& w = inss();
    clica(w.Bajudainss);
    EXPECT_TRUE(Fajuda(*app).visible());
    EXPECT_EQ(Fajuda(*app).RE.lines().at(0), "Atualização pela Selic e multas do INSS");
    clica(w.Button6);
    EXPECT_EQ(Fmensagem(*app).Memo1.lines().at(0), "Bases já declaradas");
    std::filesystem::remove(program + "baseinss1.txt");
    Fmensagem(*app).hide();
    clica(w.Button7);
    EXPECT_TRUE(Fmensagem(*app).visible());  // shown with what it had
    EXPECT_EQ(Fmensagem(*app).Memo1.lines().at(0), "Bases já declaradas");
}

TEST_F(TaxWindows, SheetsPostTheirBasesAndASecondRunGivesTheSameGrids)
{
    grades();
    core::Grid horas = folha(meses, "3.000,00", "3.300,00");
    core::Grid noturno = folha(meses, "1.000,00", "1.100,00");
    passar(horas, noturno);
    // The INSS base of each month is the two sheets' differences.
    EXPECT_EQ(inss().Sprin.cell(1, 1), "4.000,00");
    EXPECT_EQ(inss().Sreclamada.cell(1, 1), "4.000,00");
    EXPECT_EQ(inss().Sprin.cell(3, 1), "378,82");  // 2024, progressive
    // By competence the IRRF base is the uncorrected value too.
    EXPECT_EQ(irrf().STcomp.cell(1, 1), "4.000,00");
    EXPECT_EQ(irrf().STcomp.cell(2, 1), "378,82");
    EXPECT_EQ(fim().Esomafgts.text(), "2.112,00");  // 8 % of 4.400,00 for six months
    EXPECT_EQ(horas.cell(0, 7), "<b>Total</b>");

    auto foto = [&] {
        std::vector<core::Grid> grades = {horas,
                                          noturno,
                                          inss().Sprin,
                                          inss().Sprin_decterc,
                                          inss().Sprin_ferias,
                                          inss().Sreclamada,
                                          irrf().STcomp,
                                          irrf().STcaixa,
                                          irrf().STfrb1127,
                                          fim().STresumo};
        std::string texto;
        for (const core::Grid& g : grades) {
            texto += std::to_string(g.rowCount()) + "x" + std::to_string(g.colCount()) + "\n";
            for (int r = 0; r < g.rowCount(); ++r) {
                for (int c = 0; c < g.colCount(); ++c) texto += g.cell(c, r) + "\t";
                texto += "\n";
            }
        }
        return texto + fim().Esomafgts.text() + "|" + fim().Memo1.text();
    };
    const std::string primeira = foto();
    passar(horas, noturno);
    EXPECT_EQ(foto(), primeira);
}

TEST_F(TaxWindows, SummaryRowsOfTheEmployeeTheEmployerAndTheIncomeTax)
{
    grades();
    core::Grid horas = folha(meses, "3.000,00", "3.000,00");
    core::Grid noturno = folha(meses, "0,00", "0,00");
    passar(horas, noturno);
    const core::Grid& s = fim().STresumo;
    ASSERT_GE(s.rowCount(), 10);
    EXPECT_EQ(s.cell(0, 2), "<b>Subtotal</b>");
    EXPECT_EQ(s.cell(2, 2), "<b>1.000,00</b>");
    EXPECT_EQ(s.cell(0, 3), "Dedução INSS (empregado)");
    // Six months of 258,82, each corrected to 15/07/2024.
    const long double inssTotal = -core::RP(s.cell(2, 3));
    EXPECT_GT(inssTotal, 6 * 258.82L - 0.01L);
    EXPECT_EQ(s.cell(0, 5), "Dedução IR");
    EXPECT_EQ(s.cell(2, 5), core::ft("r", -core::RP(irrf().STcomp.cell(8, 7))));
    EXPECT_EQ(irrf().STcomp.cell(6, 2), "36,15");  // 02/2024: 2.741,18 x 7,5 % - 169,44
    // The employer's base: the corrected bases of the six months.
    const std::string total = inss().Sreclamada.cell(4, inss().Sreclamada.rowCount() - 1);
    ASSERT_EQ(total.rfind("<b>", 0), 0u);
    const std::string base = total.substr(3, total.size() - 7);
    const long double b = core::RP(base);
    EXPECT_GT(b, 18000);
    EXPECT_EQ(s.cell(0, 7), "INSS do Empregador (" + base + " x 20,00%):");
    EXPECT_EQ(s.cell(2, 7), core::ft("r", b * 20 / 100));
    EXPECT_EQ(s.cell(0, 8), "INSS de Terceiros (" + base + " x 5,80%):");
    EXPECT_EQ(s.cell(0, 9), "INSS do referente ao S.A.T. (" + base + " x 1,00%):");
    EXPECT_EQ(s.cell(2, 9), core::ft("r", b / 100));

    // The employer's rows need "Calcular INSS da Reclamada"; a zero rate
    // still has its row.
    inss().ESAT.setText("0,00");
    passar(horas, noturno);
    EXPECT_EQ(s.cell(2, 9), "0,00");
    inss().CheckBox2.setChecked(false);
    passar(horas, noturno);
    EXPECT_EQ(s.rowCount(), 6);
    // A typed amount replaces the grids' totals: negative in the deduction,
    // positive in the total due to the INSS.
    inss().RDetValor.setChecked(true);
    inss().EDetValor.setText("500,00");
    passar(horas, noturno);
    EXPECT_EQ(s.cell(2, 3), "-500,00");
    inss().CheckBox2.setChecked(true);
    app->run([&] {
        core::Grid& meu = fim().Stmeuresumo1;
        fim().iniciarResumo(meu);
        const long double t = fim().MeuinssempregadoempregadorHaveres(0, 0, meu);
        const std::string empregador = core::ft("r", b * 20 / 100), terceiros = core::ft("r", b * 5.8L / 100);
        EXPECT_EQ(meu.cell(0, 5), "INSS (empregado)");
        EXPECT_EQ(meu.cell(2, 5), "500,00");
        EXPECT_EQ(meu.cell(0, 6), "Total devido ao INSS");
        const std::string devido = core::ft("r", core::RP(empregador) + core::RP(terceiros) + 500);
        EXPECT_EQ(meu.cell(2, 6), devido);
        EXPECT_EQ(core::ft("r", t), devido);
        EXPECT_EQ(inss().Sreclamada.cell(3, 1), "0,00%");  // no fine in this summary
    });
}

TEST_F(TaxWindows, IncomeTaxAllAtOnceDoesNotDependOnTheInterest)
{
    grades();
    irrf().Rcaixa.setChecked(true);
    fim().EJuros.setText("0");
    core::Grid horas = folha(meses, "3.000,00", "3.300,00");
    core::Grid noturno = folha(meses, "0,00", "0,00");
    passar(horas, noturno);
    const core::Grid& s = fim().STresumo;
    EXPECT_EQ(s.cell(0, 5).rfind("Dedução IR Caixa (", 0), 0u);
    EXPECT_LT(core::RP(s.cell(2, 5)), 0);
    // Accumulated income with interest from the filing date: the date must read.
    irrf().Rrfb.setChecked(true);
    irrf().Cjurirrf.setChecked(true);
    FormEV(*app).Mdistribuicao.setText("31/02/2024");
    app->run([&] { fim().irrfHaveres(0); });
    EXPECT_EQ(dialogs.texts().back(), "Verifique a Data da Distribuição: \"31/02/2024\" não é uma data válida.");
}

TEST_F(TaxWindows, WithJamTheDepositsGoToTheJamTableOfTheirMonth)
{
    grades();
    fim().Cjam.setChecked(true);
    core::Grid horas = folha(meses, "1.000,00", "1.500,00");
    core::Grid noturno = folha(meses, "0,00", "0,00");
    passar(horas, noturno);
    const core::Grid& jam = fim().Stfgts;
    int linha = -1;
    for (int r = 1; r < jam.rowCount(); ++r)
        if (jam.cell(0, r) == "03/2024") linha = r;
    ASSERT_GT(linha, 0);
    EXPECT_EQ(jam.cell(1, linha), "80,00");
    EXPECT_EQ(horas.cell(6, 3), "80,00");
    EXPECT_EQ(fim().Esomafgts.text(), "480,00");
    EXPECT_EQ(jam.cell(3, linha), core::ft("r", 80 * core::RP(jam.cell(2, linha))));
    app->run([&] { fim().finalfgts(fim().Stfgts); });
    EXPECT_EQ(jam.cell(0, jam.rowCount() - 1), "Total");
    EXPECT_EQ(jam.cell(1, jam.rowCount() - 1), "480,00");
}

// The retained INSS typed month by month: an amount, or refused where it is
// typed, naming its column and month; leaving the grid writes a typed
// amount as money and leaves a slip as typed ("22O" once became 22,00).
TEST_F(TaxWindows, TypedInssAmountsAreReadAsTheyAreOrRefusedOnThePage)
{
    TForm1_INSS& w = inss();
    app->run([&] { w.show(); });
    clica(*w.BProximo);
    clica(*w.BProximo);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 2);
    struct Caso {
        const char* texto;
        const char* escrito;  // after leaving the grid
        const char* recusa;   // nullptr when it reads
    };
    const Caso casos[] = {
        {"22O", "22O", "'22O' não é um número válido (INSS Pago Mensal de 03/2024)"},
        {"2,2,0", "2,2,0", "'2,2,0' não é um número válido (INSS Pago Mensal de 03/2024)"},
        {"1-2", "1-2", "'1-2' não é um número válido (INSS Pago Mensal de 03/2024)"},
        {"dez", "dez", "'dez' não é um número válido (INSS Pago Mensal de 03/2024)"},
        {"-220", "-220", "'-220' não pode ser negativo (INSS Pago Mensal de 03/2024)"},
        {"12345678901234567890", "12345678901234567890",
         "'12345678901234567890' passa do limite de 1.000.000.000.000,00 (INSS Pago Mensal de 03/2024)"},
        {"220", "220,00", nullptr},
        {"1500", "1.500,00", nullptr},
        {"", "0,00", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        dialogs.shown.clear();
        app->run([&] {
            w.setActiveControl(&w.ST1);
            w.ST1.userEdit(1, 3, c.texto);
            w.setActiveControl(nullptr);
        });
        EXPECT_EQ(w.ST1.cell(1, 3), c.escrito);
        clica(*w.BProximo);
        EXPECT_EQ(dialogs.texts().empty() ? "" : dialogs.texts().back(), c.recusa ? c.recusa : "");
        EXPECT_EQ(w.PageControl1.activePageIndex(), c.recusa ? 2 : 3);
        w.PageControl1.setActivePageIndex(2);
    }
    // A slip is not copied down the months by "Repetir".
    w.ST1.setCell(1, 1, "22O");
    w.ST1.userSelect(1, 1);
    const std::string segunda = w.ST1.cell(1, 2);
    dialogs.shown.clear();
    clica(w.Button2);
    EXPECT_EQ(dialogs.texts().back(), "'22O' não é um número válido (INSS Pago Mensal de 01/2024)");
    EXPECT_EQ(w.ST1.cell(1, 2), segunda);
    // The declared bases of the last page the same way.
    w.ST1.setCell(1, 1, "0,00");
    w.PageControl1.setActivePageIndex(3);
    w.Sinssacrescimo.userEdit(2, 4, "1.000,0O");
    clica(*w.BProximo);
    EXPECT_EQ(dialogs.texts().back(), "'1.000,0O' não é um número válido (Base Original 13º Sal. de 04/2024)");
    EXPECT_TRUE(w.visible());
}

// The options of the INSS and IRRF windows: percentages, a date, whole
// counts; a slip keeps the page and writes no month grid.
TEST_F(TaxWindows, TypedOptionsOfTheInssAndIrrfWindowsAreRefusedNamingTheField)
{
    TForm1_INSS& w = inss();
    app->run([&] { w.show(); });
    const struct {
        const char* data;
        const char* recusa;
    } datas[] = {
        {"31/02/2024", "'31/02/2024' não é uma data válida (Digite a nova data)"},
        {"1234567", "'1234567' não é uma data válida (Digite a nova data)"},
        {"29/02/2024", nullptr},
    };
    for (const auto& c : datas) {
        SCOPED_TRACE(c.data);
        dialogs.shown.clear();
        w.PageControl1.setActivePageIndex(0);
        w.dtaini.setText(c.data);
        clica(*w.BProximo);
        EXPECT_EQ(dialogs.texts().empty() ? "" : dialogs.texts().back(), c.recusa ? c.recusa : "");
        EXPECT_EQ(w.PageControl1.activePageIndex(), c.recusa ? 0 : 1);
    }
    // A percentage pasted into a rate: refused, the rate stays.
    dialogs.shown.clear();
    app->run([&] { w.Eterceiros.setText("1.000,01"); });
    EXPECT_EQ(dialogs.texts().back(), "'1.000,01' passa do limite de 1.000 (% de Terceiros)");
    EXPECT_EQ(w.Eterceiros.text(), "5,80");

    TFIRRF& i = irrf();
    app->run([&] { i.show(); });
    i.Chirff.setChecked(true);
    struct Contagem {
        const char* texto;
        const char* recusa;
        const char* espelho;  // the hidden mirror: a whole count, never a wrapped one
    };
    const Contagem contagens[] = {
        {"1O", "'1O' não é um número inteiro válido (Nº de 13º salário)", "0"},
        {"2,5", "'2,5' não é um número inteiro válido (Nº de 13º salário)", "2"},
        {"-2", "'-2' não pode ser negativo (Nº de 13º salário)", "0"},
        {"99999999999999999999", "'99999999999999999999' passa do limite de 1.000.000 (Nº de 13º salário)", "0"},
        {"2", nullptr, "2"},
    };
    for (const Contagem& c : contagens) {
        SCOPED_TRACE(c.texto);
        dialogs.shown.clear();
        app->run([&] { i.show(); });
        i.Rxfrb.setText("0");
        i.Rxfrb.setText(c.texto);
        clica(*i.BProximo);
        EXPECT_EQ(dialogs.texts().empty() ? "" : dialogs.texts().back(), c.recusa ? c.recusa : "");
        EXPECT_EQ(i.visible(), c.recusa != nullptr);
        EXPECT_EQ(i.Edit1.text(), c.espelho);
    }
}

// The claim of the hand-checked case without the premium: 3.000,00 in
// January and February; in March the balance of salary, the notice, the
// fine of art. 477 and the salary, 12.100,00, and the 13th salary 4/12,
// 1.000,00. By competence the 13th salary is taxed apart (Lei 7.713/88 art.
// 26), on its own row under its month:
// - 01/2024: 3.000,00 - INSS 258,82 = 2.741,18 x 7,5 % - 158,40 = 47,19;
// - 02/2024: 2.741,18 x 7,5 % - 169,44 (the table of 02/2024) = 36,15;
// - 03/2024: 12.100,00 - the ceiling's 908,86 = 11.191,14 x 27,5 % - 896,00
//   = 2.181,56;
// - 03/2024(13º): 1.000,00 - 75,00 (7,5 %, computed apart) = 925,00, under
//   the first bracket (2.259,20): 0,00;
// 2.264,90 in all. The 13th salary joined to March made 13.100,00 - 983,86
// = 12.116,14 x 27,5 % - 896,00 = 2.435,94, and 2.519,28 in all.
TEST_F(TaxWindows, TheThirteenthSalaryIsTaxedApartFromItsMonth)
{
    F_opcoes(*app).Cdtinss.setChecked(true);
    F_opcoes(*app).Cdtirrf.setChecked(true);
    grades();
    core::Grid horas = folha({"01/2024", "02/2024", "03/2024"}, "3.000,00", "3.000,00");
    horas.setCell(3, 3, "12.100,00");
    horas.setCell(5, 3, "12.100,00");
    core::Grid noturno = folha({}, "0,00", "0,00");
    core::Grid itens = rescisao({{"13o. Salário (4/12)", "1.000,00"}});
    auto linhas = [&] {
        std::vector<std::string> out;
        const core::Grid& g = irrf().STcomp;
        for (int r = 1; r <= 4; ++r) {
            std::string l;
            for (int c = 0; c <= 6; ++c) l += (c ? "|" : "") + g.cell(c, r);
            out.push_back(l);
        }
        return out;
    };
    const std::vector<std::string> esperadas = {
        "01/2024|3.000,00|258,82|2.741,18|7,50|158,40|47,19",
        "02/2024|3.000,00|258,82|2.741,18|7,50|169,44|36,15",
        "03/2024|12.100,00|908,86|11.191,14|27,50|896,00|2.181,56",
        "03/2024(13º)|1.000,00|75,00|925,00|0,00|0,00|0,00",
    };
    for (int vez = 0; vez < 2; ++vez) {
        passar(horas, noturno, &itens);
        EXPECT_EQ(linhas(), esperadas);
        // The month's correction factor on the 13th salary's row.
        EXPECT_EQ(irrf().STcomp.cell(7, 4), irrf().STcomp.cell(7, 3));
        EXPECT_EQ(irrf().STcomp.cell(0, 5), "04/2024");
        long double imposto = 0;
        for (int r = 1; r < irrf().STcomp.rowCount() - 1; ++r) imposto += core::RP(irrf().STcomp.cell(6, r));
        EXPECT_EQ(core::ft("r", imposto), "2.264,90");
        // All at once and as accumulated income the 13th salary joins its
        // month: the three grids keep their months.
        EXPECT_EQ(irrf().STcaixa.cell(1, 3), "13.100,00");
        EXPECT_EQ(irrf().STcaixa.cell(0, 4), "04/2024");
    }
}

// Taken vacation joins the month's pay under the month's one ceiling (Lei
// 8.212/91 art. 28): 12.100,00 in March already owes the maximum, 908,86,
// and 1.000,00 of vacation taken adds nothing to it (it owed 1.000,00 x
// 7,5 % = 75,00 on a ceiling of its own, 983,86 in the month). The IRRF of
// the month deducts the one contribution: 13.100,00 - 908,86 = 12.191,14 x
// 27,5 % - 896,00 = 2.456,56 (was 12.116,14, 2.435,94).
TEST_F(TaxWindows, TakenVacationJoinsTheMonthsInssUnderOneCeiling)
{
    F_opcoes(*app).Cfginss.setChecked(true);
    F_opcoes(*app).Cfgirrf.setChecked(true);
    grades();
    core::Grid horas = folha({"03/2024"}, "12.100,00", "12.100,00");
    core::Grid noturno = folha({}, "0,00", "0,00");
    core::Grid itens = rescisao({{"Férias Gozadas (12/12)", "1.000,00"}});
    passar(horas, noturno, &itens);
    const core::Grid& mensal = inss().Sprin;
    const core::Grid& ferias = inss().Sprin_ferias;
    ASSERT_EQ(mensal.cell(0, 3), "03/2024");
    ASSERT_EQ(ferias.cell(0, 3), "03/2024");
    EXPECT_EQ(mensal.cell(3, 3), "908,86");
    EXPECT_EQ(ferias.cell(1, 3), "1.000,00");
    EXPECT_EQ(ferias.cell(2, 3), "0,00");
    EXPECT_EQ(ferias.cell(3, 3), "0,00");
    EXPECT_EQ(ferias.cell(3, 0), "Parte das férias no INSS do mês (teto único)");
    EXPECT_EQ(irrf().STcomp.cell(2, 3), "908,86");
    EXPECT_EQ(irrf().STcomp.cell(6, 3), "2.456,56");
}

// Accumulated income counts the months of the contract (Lei 7.713/88 art.
// 12-A): admitted 01/01/2023, dismissed 31/12/2024, limitation from
// 01/01/2020, updated in 2025: the income refers to 24 months and two 13th
// salaries (it counted 60 and 5), and the IRRF grids run from the
// admission's month, not from the limitation date.
TEST_F(TaxWindows, AccumulatedIncomeCountsTheMonthsFromTheAdmission)
{
    TFormEV& ev = FormEV(*app);
    ev.dtadmissao.setText("01/01/2023");
    ev.dtademissao.setText("31/12/2024");
    ev.dtapresc.setText("01/01/2020");
    ev.dtaatual.setText("15/03/2025");
    ev.Mdistribuicao.setText("10/03/2025");
    irrf().Rrfb.setChecked(true);
    grades();
    ASSERT_EQ(irrf().STfrb1127.cell(0, 1), "01/2023");
    app->run([&] { irrf().sbtn1(); });
    EXPECT_EQ(irrf().Econti.text(), "24");
    EXPECT_EQ(irrf().Econti13.text(), "2");
}

// Income of calendar years before the payment's is withheld apart in the
// month of payment as accumulated income, the table multiplied by its
// months (Lei 7.713/88 art. 12-A; Súmula 368 VI TST), by default: 2024 at
// 9.000,00 a month and its 13th salary, paid 12/2026, owes 117.000,00 less
// the INSS of 13 x 908,86 = 105.184,82 x 27,5 % - 13 x 908,73 = 17.112,34,
// where month by month, each month with its own table, it owed 17.288,82.
// At 4.000,00 a month the income of 4.000,00 a month is within the 2026
// reduction's exemption (Lei 15.270/2025, measured on the taxable income):
// 0,00, where month by month it owed 2.113,66. The 2026 reduction is
// measured on the taxable income in every mode: at 8.000,00 a month
// (7.091,14 after the INSS) it reduces nothing, 13.537,34, also by the RFB
// rule, which measured the income after the INSS and reduced 448,11.
TEST_F(TaxWindows, IncomeOfEarlierYearsIsAccumulatedIncomeInTheMonthOfPayment)
{
    TFormEV& ev = FormEV(*app);
    ev.dtadmissao.setText("01/01/2024");
    ev.dtademissao.setText("31/12/2024");
    ev.dtapresc.setText("01/01/2024");
    ev.dtaatual.setText("15/12/2026");
    ev.Mdistribuicao.setText("10/12/2026");
    F_opcoes(*app).Cdtinss.setChecked(true);
    F_opcoes(*app).Cdtirrf.setChecked(true);
    app->run([&] { Form12(*app).carregarSemCorrecao(); });  // "Sem correção"
    ASSERT_TRUE(irrf().Rrra.checked());
    std::vector<std::string> ano;
    for (int m = 1; m <= 12; ++m) ano.push_back((m < 10 ? "0" : "") + std::to_string(m) + "/2024");
    auto deducao = [&](const std::string& salario) {
        grades();
        core::Grid horas = folha(ano, salario, salario);
        core::Grid noturno = folha({}, "0,00", "0,00");
        core::Grid itens = rescisao({{"13o. Salário (12/12)", salario}});
        itens.setCell(0, 1, "12/2024");
        passar(horas, noturno, &itens);
        const core::Grid& s = fim().STresumo;
        for (int r = 1; r < s.rowCount(); ++r)
            if (s.cell(0, r).rfind("Dedução IR", 0) == 0) return s.cell(0, r) + " " + s.cell(2, r);
        return std::string("?");
    };
    const std::string acumulados = "Dedução IR (LEI 7713/88, IN/RFB Nº 1.500, 29/10/2014): ";
    EXPECT_EQ(deducao("9.000,00"), acumulados + "-17.112,34");
    EXPECT_EQ(fim().Sir.cell(1, 1), "13");
    EXPECT_EQ(fim().Sir.cell(1, 2), "105.184,82");
    EXPECT_EQ(fim().Sir.cell(1, 3), "27,50");
    EXPECT_EQ(fim().Sir.cell(0, 6), "g) IR dos rendimentos do ano do pagamento, mês a mês (competência):");
    EXPECT_EQ(fim().Sir.cell(1, 6), "0,00");
    // The competence grid keeps the months of 2024 out: they are in the
    // statement.
    EXPECT_EQ(irrf().STcomp.cell(1, 1), "0,00");
    EXPECT_EQ(deducao("4.000,00"), acumulados + "0,00");
    EXPECT_EQ(deducao("8.000,00"), acumulados + "-13.537,34");
    irrf().Rrfb.setChecked(true);
    EXPECT_EQ(deducao("8.000,00"), acumulados + "-13.537,34");

    // Month by month, the choice that stays.
    irrf().Rcomp.setChecked(true);
    EXPECT_EQ(deducao("9.000,00"), "Dedução IR -17.288,82");
    EXPECT_EQ(deducao("4.000,00"), "Dedução IR -2.113,66");
}

// Income of the payment's own year keeps the month-by-month computation:
// paid in 2024 with months of 2023 and 2024, the months of 2024 are taxed by
// competence (the competence grid, at the value of each month) and added to
// the statement as its item g; the months of 2023 are accumulated income.
// Without income of an earlier year the regime is the competence one, its
// summary row and annex unchanged.
TEST_F(TaxWindows, TheLawsRegimeTaxesThePaymentsYearMonthByMonth)
{
    TFormEV& ev = FormEV(*app);
    ev.dtadmissao.setText("01/07/2023");
    ev.dtademissao.setText("30/06/2024");
    ev.dtapresc.setText("01/07/2023");
    grades();
    const std::vector<std::string> m{"07/2023", "08/2023", "09/2023", "10/2023", "11/2023", "12/2023",
                                     "01/2024", "02/2024", "03/2024", "04/2024", "05/2024", "06/2024"};
    core::Grid horas = folha(m, "6.000,00", "6.600,00");
    core::Grid noturno = folha({}, "0,00", "0,00");
    passar(horas, noturno);
    const core::Grid& comp = irrf().STcomp;
    const core::Grid& frb = irrf().STfrb1127;
    // 2023: its corrected value in the accumulated-income grid, nothing by
    // competence; 2024: its value of the month by competence.
    EXPECT_EQ(frb.cell(1, 1), "6.600,00");
    EXPECT_EQ(comp.cell(1, 1), "0,00");
    EXPECT_EQ(comp.cell(6, 1), "0,00");
    EXPECT_EQ(comp.cell(1, 7), "6.000,00");
    EXPECT_EQ(frb.cell(4, 7), "0,00");
    EXPECT_EQ(irrf().Econti.text(), "6");
    long double doAno = 0;
    for (int r = 7; r <= 12; ++r) doAno += core::RP(comp.cell(8, r));
    ASSERT_GT(doAno, 0);
    EXPECT_EQ(fim().Sir.cell(1, 6), core::ft("r", doAno));
    EXPECT_EQ(core::RP(fim().Sir.cell(1, 7)), core::RP(fim().Sir.cell(1, 5)) + core::RP(fim().Sir.cell(1, 6)));
    // N: six months of 2023 and the 13th salary of 2023.
    EXPECT_EQ(fim().Sir.cell(1, 1), "7");

    // All of it in the payment's year: the competence regime's figures.
    ev.dtadmissao.setText("01/01/2024");
    ev.dtapresc.setText("01/01/2024");
    grades();
    core::Grid seis = folha({"01/2024", "02/2024", "03/2024", "04/2024", "05/2024", "06/2024"}, "6.000,00",
                            "6.600,00");
    passar(seis, noturno);
    const std::string lei = fim().STresumo.cell(0, 5) + " " + fim().STresumo.cell(2, 5);
    irrf().Rcomp.setChecked(true);
    grades();
    passar(seis, noturno);
    EXPECT_EQ(fim().STresumo.cell(0, 5) + " " + fim().STresumo.cell(2, 5), lei);
    EXPECT_EQ(lei.rfind("Dedução IR -", 0), 0u) << lei;
}

// The law's regime is the default of a new calculation; a calculation saved
// before it was offered has no key for it and keeps the regime it was saved
// with, whichever it was.
TEST_F(TaxWindows, ACalculationSavedBeforeKeepsItsRegime)
{
    EXPECT_TRUE(irrf().Rrra.checked());
    EXPECT_FALSE(irrf().Rcomp.checked());
    for (const char* regime : {"Rcomp", "Rcaixa", "Rrfb"}) {
        SCOPED_TRACE(regime);
        irrf().Rrra.setChecked(true);
        std::string texto = "[FIRRF]\r\n";
        for (const char* r : {"Rcomp", "Rcaixa", "Rrfb"})
            texto += std::string(r) + "=" + (std::string(r) == regime ? "true" : "false") + "\r\n";
        const core::IniFile ini = core::IniFile::fromText(texto);
        app->run([&] { irrf().readSection(ini, {}, nullptr); });
        EXPECT_FALSE(irrf().Rrra.checked());
        auto* radio = dynamic_cast<forms::RadioButton*>(irrf().findComponent(regime));
        ASSERT_NE(radio, nullptr);
        EXPECT_TRUE(radio->checked());
    }
}

// Admitted 05/08/2020 and filed 10/07/2025 with "Prescrição automática":
// the limitation date, 10/07/2020, comes before the admission. Every INSS
// and IRRF grid and their annexes in the report began at 07/2020, a month
// of zeros before the contract; they begin at the admission's month, also
// when an earlier start is typed in "Digite a nova data".
class MesesDoContrato : public Contrato {};

TEST_F(MesesDoContrato, NoInssOrIrrfGridNorAnnexHoldsAMonthBeforeTheAdmission)
{
    const std::pair<const char*, const char*> grades[] = {
        {"Form1_INSS", "ST1"},          {"Form1_INSS", "Sinssacrescimo"}, {"Form1_INSS", "Sprin"},
        {"Form1_INSS", "Sprin_decterc"}, {"Form1_INSS", "Sprin_ferias"},  {"Form1_INSS", "Sreclamada"},
        {"FIRRF", "STcomp"},            {"FIRRF", "STcaixa"},            {"FIRRF", "STfrb1127"}};
    for (const char* novaData : {"", "01/01/2020"}) {
        SCOPED_TRACE(std::string("nova data: ") + novaData);
        start();
        caso::abre(*app, {"05/08/2020", "30/06/2025", true, "", "Último Salário", "01/01/2000", "10/07/2025", false,
                          false, ""});
        TFormEV& e = ev();
        anterior(e);
        click(e.Cpresc);
        ASSERT_TRUE(e.Cpresc.checked());
        e.PageControl2.setActivePageIndex(2);
        proximo(e);
        ASSERT_EQ(e.dtapresc.text(), "10/07/2020");
        ASSERT_EQ(e.ST1.cell(0, 1), "08/2020");
        salarios([](int) { return "3.000,00"; });
        termina({2, 11, 12});
        percorre([&](forms::Form& w, int pagina) {
            if ((w.name() == "Form1_INSS" && pagina <= 1) || w.name() == "FIRRF")
                dynamic_cast<forms::Edit&>(*w.findComponent("dtaini")).setText(novaData);
        });
        auto confere = [&](const char* quando) {
            for (const auto& [janela, nome] : grades) {
                const core::Grid& g = componente<forms::StringGrid>(*app, janela, nome);
                ASSERT_GT(g.rowCount(), 1) << quando << " " << janela << "." << nome;
                EXPECT_EQ(g.cell(0, 1), "08/2020") << quando << " " << janela << "." << nome;
            }
        };
        confere("no passo");
        finalizar();
        confere("finalizado");
        const std::string relatorio = testutil::readBytes(program + "calpelk.html");
        EXPECT_NE(relatorio.find(">08/2020<"), std::string::npos);
        EXPECT_EQ(relatorio.find(">07/2020<"), std::string::npos);
    }
}
