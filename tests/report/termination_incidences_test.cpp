// The termination items bear, by default, the incidences the law gives
// them: a dismissal with notice paid in lieu, the vacation allowance sold
// and both fines, walked and finalised as a user does, with the figures of
// each item worked out by hand; the notice worked, owed only when the user
// claims it, keeps its taxes; the boxes the user sets, or the options of an
// older file, still decide.
//
// The case: 01/01/2024 to 20/03/2024, 3.000,00 a month, notice of 30 days
// on the last salary, no correction; claimed: the termination items, INSS
// and IRRF. The salary history bears nothing here (its incidence row is
// "Não"), so that the month 03/2024 holds the termination items alone:
// - "Aviso Prévio" 3.000,00; "Saldo Salarial" 3.000,00 / 30 x 20 =
//   2.000,00; "Multa do art. 477" one salary, 3.000,00;
// - an other value typed as "Abono de férias", 1.000,00 in 03/2024, its
//   flags FGTS, INSS and IRFF clicked to "Sim";
// - "Multa do art. 467(50% parc. rescisórias)" on the balance of salary:
//   50 % x 2.000,00 = 1.000,00.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "premiums/contract_fixture.h"
#include "premiums/severance.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "taxes/incidence.h"
#include "taxes/inss.h"
#include "taxes/irrf.h"
#include "testutil.h"

using namespace calvora;

namespace {

using Linhas = std::vector<std::string>;

// The cells of a report row whose description cell is `descricao` (HTML
// entities as the report writes them), "|"-joined; "" when it has none.
std::string linhaDoRelatorio(const std::string& html, const std::string& descricao)
{
    const std::size_t achado = html.find("<div align=Left>" + descricao + "</div>");
    if (achado == std::string::npos) return {};
    const std::size_t inicio = html.rfind("<tr>", achado);
    const std::size_t fim = html.find("</tbody>", achado);
    std::string out;
    const std::string abre = "<div align=";
    for (std::size_t p = html.find(abre, inicio); p != std::string::npos && p < fim; p = html.find(abre, p + 1)) {
        const std::size_t de = html.find('>', p) + 1;
        out += (out.empty() ? "" : "|") + html.substr(de, html.find("</div>", de) - de);
    }
    return out;
}

// Row of a month's grid by its key in column 0; -1 when none.
int linhaDoMes(const core::Grid& g, const std::string& mes)
{
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.cell(0, r) == mes) return r;
    return -1;
}

}  // namespace

class RescisaoDaLei : public Contrato {
protected:
    TForm_VResc& vresc() { return Form_VResc(*app); }

    // From a fresh program to the finalisation window; `opcoes` runs on the
    // incidence options once the case window is finished.
    void caminhar(bool indenizado, const std::function<void(TF_opcoes&)>& opcoes = {})
    {
        novo({"01/01/2024", "20/03/2024", indenizado, "30", "Último Salário", "01/01/2024"});
        if (avisoReclamado) click(ev().CAvisoPrev);
        salarios([](int) { return "3.000,00"; });
        termina({2, 11, 12});
        core::Grid& sinc = Finc(*app).Sinc;
        for (int r = 1; r < sinc.rowCount(); ++r)
            if (sinc.cell(0, r) == "Evolução Salarial")
                for (int c = 1; c <= 3; ++c) sinc.setCell(c, r, "Não");
        if (opcoes) app->run([&] { opcoes(F_opcoes(*app)); });
        for (int i = 0; i < 20 && !FFim(*app).visible(); ++i) {
            forms::Form* w = nullptr;
            for (const char* n : {"Form_VResc", "Form1_INSS", "FIRRF"})
                if (app->window(n).visible()) w = &app->window(n);
            ASSERT_NE(w, nullptr);
            if (w == &vresc()) rescisao();
            proximo(*w);
        }
        ASSERT_TRUE(FFim(*app).visible());
    }

    // "Calcular Aviso Prévio" ticked by the user on a notice worked: the
    // notice held void is claimed.
    bool avisoReclamado = false;

    // The 467 fine on the balance of salary; the vacation allowance typed.
    void rescisao()
    {
        TForm_VResc& w = vresc();
        if (w.PageControl1.activePageIndex() != 0) return;
        if (w.PageControl2.activePageIndex() == 0) click(w.Css467);
        if (w.PageControl2.activePageIndex() != 1) return;
        digita(w.SVResc, 0, 1, "03/2024");
        digita(w.SVResc, 1, 1, "Abono de férias");
        digita(w.SVResc, 2, 1, "1.000,00");
        for (int c = 3; c <= 5; ++c)  // a blank flag is "Não": one click, "Sim"
            app->run([&] {
                w.SVResc.userSelect(c, 1);
                w.SVResc.click();
            });
        ASSERT_EQ(w.SVResc.rowCells(1), (Linhas{"03/2024", "Abono de férias", "1.000,00", "Sim", "Sim", "Sim"}));
    }

    // Each item of the termination sheet: description, FGTS, INSS base,
    // IRRF base.
    Linhas itens()
    {
        const core::Grid& g = vresc().ST1;
        Linhas out;
        for (int r = 1; r < g.rowCount(); ++r)
            if (!g.cell(0, r).empty() && g.cell(0, r).find('<') == std::string::npos)
                out.push_back(g.cell(1, r) + "|" + g.cell(7, r) + "|" + g.cell(8, r) + "|" + g.cell(9, r));
        return out;
    }

    // What 03/2024 owes: the INSS base and deduction, the employer's base,
    // the IRRF base, the INSS it deducts and the tax.
    Linhas marco()
    {
        const core::Grid& inss = Form1_INSS(*app).Sprin;
        const core::Grid& empregador = Form1_INSS(*app).Sreclamada;
        const core::Grid& irrf = FIRRF(*app).STcomp;
        const int i = linhaDoMes(inss, "03/2024"), e = linhaDoMes(empregador, "03/2024"),
                  r = linhaDoMes(irrf, "03/2024");
        if (i < 0 || e < 0 || r < 0) return {"03/2024 missing"};
        return {"INSS " + inss.cell(1, i) + " -> " + inss.cell(3, i),
                "empregador " + empregador.cell(1, e),
                "IRRF " + irrf.cell(1, r) + " - " + irrf.cell(2, r) + " -> " + irrf.cell(6, r)};
    }

    // The summary's rows of the taxes.
    Linhas tributos()
    {
        const core::Grid& resumo = FFim(*app).STresumo;
        Linhas out;
        for (int r = 1; r < resumo.rowCount(); ++r) {
            const std::string& t = resumo.cell(0, r);
            if (t == "FGTS" || t == "Dedução INSS (empregado)" || t == "Dedução IR" ||
                t.rfind("INSS do Empregador", 0) == 0)
                out.push_back(t + "|" + resumo.cell(2, r));
        }
        return out;
    }

    std::string relatorio() { return core::cp1252ToUtf8(testutil::readBytes(program + "calpelk.html")); }
};

// Notice paid in lieu: FGTS 8 % (Súmula 305 TST), no INSS (STJ theme 478),
// no IRRF (Lei 7.713/88 art. 6 V). Balance of salary: all three. Fine of
// art. 477 and of art. 467: IRRF only. Vacation allowance: nothing (Lei
// 8.212/91 art. 28 §9 "e" 6), its flags "Sim" notwithstanding: the item is
// taxed by its boxes in the sheet, once.
// - FGTS: 3.000,00 x 8 % = 240,00 + 2.000,00 x 8 % = 160,00: 400,00;
// - INSS of 03/2024 (2024 progressive table) on the balance alone,
//   2.000,00: 1.412,00 x 7,5 % = 105,90 + 588,00 x 9 % = 52,92: 158,82;
//   the employer's base 2.000,00;
// - IRRF of 03/2024 on 2.000,00 + 3.000,00 + 1.000,00 = 6.000,00 less the
//   INSS 158,82 = 5.841,18 x 27,5 % - 896,00 = 710,32.
// Before (every box ticked but the vacation allowance's, which nothing
// read, and the allowance taxed by its flags): FGTS 800,00, INSS on
// 10.000,00 (the ceiling, 908,86), IRRF on 10.000,00.
TEST_F(RescisaoDaLei, NoticePaidInLieuVacationAllowanceAndFinesBearWhatTheLawGivesThem)
{
    caminhar(true);
    finalizar();
    EXPECT_EQ(itens(), (Linhas{
                           "Aviso Prévio|240,00|0,00|0,00",
                           "Saldo Salarial|160,00|2.000,00|2.000,00",
                           "Multa do art. 477|0,00|0,00|3.000,00",
                           "Abono de férias|0,00|0,00|0,00",
                           "Multa do art. 467(50% parc. rescisórias)|0,00|0,00|1.000,00",
                       }));
    EXPECT_EQ(FFim(*app).Esomafgts.text(), "400,00");
    EXPECT_EQ(marco(), (Linhas{"INSS 2.000,00 -> 158,82", "empregador 2.000,00",
                               "IRRF 6.000,00 - 158,82 -> 710,32"}));
    // The summary and the annex show them as they show the user's boxes.
    EXPECT_EQ(tributos(), (Linhas{"FGTS|400,00", "Dedução INSS (empregado)|158,82", "Dedução IR|710,32",
                                  "INSS do Empregador (2.000,00 x 20,00%):|400,00"}));
    const std::string html = relatorio();
    EXPECT_EQ(linhaDoRelatorio(html, "Aviso Pr&eacute;vio"),
              "03/2024|Aviso Pr&eacute;vio|3.000,00|0,00|3.000,00|1,000000000|3.000,00|240,00|0,00|0,00");
    EXPECT_EQ(linhaDoRelatorio(html, "Abono de f&eacute;rias"),
              "03/2024|Abono de f&eacute;rias|1.000,00|0,00|1.000,00|1,000000000|1.000,00|0,00|0,00|0,00");
    EXPECT_EQ(linhaDoRelatorio(html, "Multa do art. 477"),
              "03/2024|Multa do art. 477|3.000,00|0,00|3.000,00|1,000000000|3.000,00|0,00|0,00|3.000,00");
}

// A notice worked is paid by the work of its days: left as the case window
// opens it owes no row, and the balance of salary bears INSS and IRRF
// alone, as with the notice paid in lieu: INSS 158,82 on 2.000,00, IRRF on
// 6.000,00 less 158,82, 710,32 (it owed the notice's 3.000,00 and the
// figures below). Claimed by the user (a notice held void), it is pay:
// FGTS, INSS and IRRF, by default.
// - FGTS 240,00 + 160,00 = 400,00;
// - INSS of 03/2024 on 3.000,00 + 2.000,00 = 5.000,00: 105,90 +
//   (2.666,68 - 1.412,00) x 9 % = 112,92 + (4.000,03 - 2.666,68) x 12 %
//   = 160,00 + (5.000,00 - 4.000,03) x 14 % = 140,00: 518,82; the
//   employer's base 5.000,00;
// - IRRF on 3.000,00 + 2.000,00 + 3.000,00 + 1.000,00 = 9.000,00 less
//   518,82 = 8.481,18 x 27,5 % - 896,00 = 1.436,32.
TEST_F(RescisaoDaLei, ANoticeWorkedKeepsItsInssAndIrrf)
{
    caminhar(false);
    finalizar();
    EXPECT_EQ(itens().at(0), "Saldo Salarial|160,00|2.000,00|2.000,00");
    EXPECT_EQ(FFim(*app).Esomafgts.text(), "160,00");
    EXPECT_EQ(marco(), (Linhas{"INSS 2.000,00 -> 158,82", "empregador 2.000,00",
                               "IRRF 6.000,00 - 158,82 -> 710,32"}));

    avisoReclamado = true;
    caminhar(false);
    finalizar();
    EXPECT_EQ(itens().at(0), "Aviso Prévio|240,00|3.000,00|3.000,00");
    EXPECT_EQ(marco(), (Linhas{"INSS 5.000,00 -> 518,82", "empregador 5.000,00",
                               "IRRF 9.000,00 - 518,82 -> 1.436,32"}));
}

// The user's boxes decide: the notice's INSS and the allowance's FGTS and
// INSS ticked, the 477 fine's IRRF unticked, for this calculation.
// - FGTS 400,00 + the allowance 1.000,00 x 8 % = 80,00: 480,00;
// - INSS of 03/2024 on 2.000,00 + 3.000,00 + the allowance 1.000,00 (into
//   the vacation's grid, the same month) = 6.000,00;
// - IRRF on 2.000,00 + 1.000,00 (the 467 fine) = 3.000,00 less the INSS.
TEST_F(RescisaoDaLei, TheUsersBoxesStillDecide)
{
    caminhar(true, [](TF_opcoes& o) {
        o.Capinss.click();
        o.Caffgts.click();
        o.Cafinss.click();
        o.Cm477irrf.click();
    });
    ASSERT_FALSE(F_opcoes(*app).Caplei.checked());
    finalizar();
    EXPECT_EQ(itens(), (Linhas{
                           "Aviso Prévio|240,00|3.000,00|0,00",
                           "Saldo Salarial|160,00|2.000,00|2.000,00",
                           "Multa do art. 477|0,00|0,00|0,00",
                           "Abono de férias|80,00|1.000,00|0,00",
                           "Multa do art. 467(50% parc. rescisórias)|0,00|0,00|1.000,00",
                       }));
    EXPECT_EQ(FFim(*app).Esomafgts.text(), "480,00");
    EXPECT_EQ(Form1_INSS(*app).Sreclamada.cell(1, linhaDoMes(Form1_INSS(*app).Sreclamada, "03/2024")), "6.000,00");
    const core::Grid& irrf = FIRRF(*app).STcomp;
    EXPECT_EQ(irrf.cell(1, linhaDoMes(irrf, "03/2024")), "3.000,00");
}
