// The hand-checked overtime case carried through to "Finali&zar": what the
// general summary takes of the overtime, its weekly-rest reflex and its
// reflections, and the FGTS the finalisation writes on each of their rows.
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "overtime/overtime_fixture.h"
#include "premiums/periodwindows.h"
#include "report/reportwindows.h"

using namespace calvora;

namespace {

class HorasExtrasFinalizadas : public HorasExtras {
protected:
    TFFim& fim() { return FFim(*app); }

    // The vacation claimed too, so that the vacation list is walked: the
    // period of 02/2023 taken ("Goz"), the one of 01/2024 indemnified
    // ("Ind"); the overtime window follows.
    void casoComFerias()
    {
        caso({1, 10}, false);
        TForm_Ferias& f = Form_Ferias(*app);
        ASSERT_TRUE(f.visible());
        app->run([&] {
            f.ST1.userSelect(3, 2);
            f.CB.userSelect(4);  // "Ind"
        });
        for (int i = 0; i < 6 && f.visible(); ++i) click(*f.BProximo);
        ASSERT_TRUE(he().visible());
    }

    // The overtime window left from its last page, and the finalisation
    // window walked from its first page to "Finali&zar".
    void finalizar()
    {
        ate(10);
        for (int i = 0; i < 3 && he().visible(); ++i) proximo();
        ASSERT_FALSE(he().visible()) << (dialogs.texts().empty() ? "" : dialogs.texts().back());
        TFFim& f = fim();
        if (!f.visible()) {
            f.PageControl1.setActivePageIndex(0);
            app->run([&] { f.show(); });
        }
        for (int i = 0; i < 6; ++i) click(f.BProximo);
        ASSERT_TRUE(f.Bfinalizar.visible());
        click(f.Bfinalizar);
    }

    // The value of the summary row whose first cell is verba.
    std::string resumo(const std::string& verba)
    {
        const core::Grid& g = fim().STresumo;
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r) == verba) return g.cell(2, r);
        return "(sem linha " + verba + ")";
    }

    // Column col summed over the data rows (the totals row left out).
    static long double fgts(const core::Grid& g, int col)
    {
        long double s = 0;
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r).rfind("<b>", 0) != 0) s += core::RP(g.cell(col, r));
        return s;
    }
};

}  // namespace

// The overtime (7.200,00), its weekly-rest reflex (1.412,94), the 13th
// salaries (684,10), the notice (349,50) and the vacation taken with its
// third (400,00) owe FGTS of 8 %, month by month; the indemnified vacation
// and its third owe none. The notice and the 13th salaries carry the
// weekly-rest reflex of work from 20/03/2023 (OJ 394 SDI-1 as restated by
// the TST's binding thesis of that day; the figures in overtime_test.cpp).
// And each month's deposit is rounded on its own: the weekly-rest reflex
// owes 113,08, not 8 % of its total (113,04). So 576,00 + 113,08 + 114,69
// = 803,77 in all; without the reflex in the notice and the 13th salaries
// it was 795,08.
TEST_F(HorasExtrasFinalizadas, FgtsMonthByMonthOnOvertimeAndItsReflections)
{
    casoComFerias();
    app->run([&] { he().Ccaa.setChecked(false); });
    ate(4);
    ASSERT_EQ(pagina(), 4);
    horas("020:00");
    finalizar();
    ASSERT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    EXPECT_EQ(resumo("Horas Extras"), "7.200,00");
    EXPECT_EQ(resumo("Reflexo das Horas Extras nos DSRs"), "1.412,94");
    EXPECT_EQ(resumo("Reflexo das Horas Extras nas demais verbas"), "1.945,33");

    const core::Grid& folha = temp().SrechnHEM;
    const core::Grid& dsr = temp().SHEnsalDSRHEM;
    const core::Grid& reflexos = he().SHreflxs;
    EXPECT_EQ(core::ft("r", fgts(folha, 10)), "576,00");
    EXPECT_EQ(dsr.cell(10, linha(dsr, "01/04/2023")), "7,30");  // 8 % of 91,30
    EXPECT_EQ(core::ft("r", fgts(dsr, 10)), "113,08");
    std::vector<std::string> linhas;
    for (int r = 1; r < reflexos.rowCount() - 1; ++r)
        linhas.push_back(reflexos.cell(1, r) + " " + reflexos.cell(8, r) + " " + reflexos.cell(9, r));
    EXPECT_EQ(linhas, (std::vector<std::string>{"Aviso Prévio 349,50 27,96", "13o. Salário (11/12) 275,00 22,00",
                                                "13o. Salário (12/12) 349,50 27,96",
                                                "13o. Salário (2/12) 59,60 4,77",
                                                "Férias Gozadas (12/12) 300,00 24,00",
                                                "1/3 Constitucional de Férias 100,00 8,00",
                                                "Férias Indenizadas (13/12) 383,80 0,00",
                                                "1/3 Constitucional de Férias 127,93 0,00"}));
    EXPECT_EQ(core::ft("r", fgts(folha, 10) + fgts(dsr, 10) + fgts(reflexos, 9)), "803,77");

    // The report names the rule under the reflections that carry the
    // weekly-rest reflex (the report writes accents as entities).
    const std::string relatorio = core::cp1252ToUtf8(testutil::readBytes(program + "calpelk.html"));
    const std::size_t demais = relatorio.find("<b>REFLEXO DAS HORAS EXTRAS NAS DEMAIS VERBAS</b>");
    ASSERT_NE(demais, std::string::npos);
    EXPECT_NE(relatorio.find("A m&eacute;dia de horas inclui os DSRs das horas extras trabalhadas a partir de "
                             "20/03/2023 (OJ 394 da SDI-1 do TST, tese vinculante de 20/03/2023)",
                             demais),
              std::string::npos);
}

// The note under the weekly-rest reflex of overtime says what its figures
// do: the thesis of 20/03/2023 decides whether the reflex reflects on the
// notice, the 13th salary and vacation, while the sheet charges FGTS on the
// reflex itself in every month, before that day too (the reflex is pay:
// Lei 8.036/90 art. 15, Súmula 63 TST). It said the reflex of work before
// that day reached neither those items nor the FGTS, under a sheet that
// charged FGTS on 01/2023 to 03/2023. Day and night reflexes alike.
TEST_F(HorasExtrasFinalizadas, TheWeeklyRestNoteSaysWhatItsFiguresDo)
{
    caso();
    ate(4);
    horas("020:00");
    for (int r = 1; r < he().Shemn.rowCount(); ++r) he().Shemn.setCell(1, r, "005:00");
    finalizar();
    ASSERT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    const std::string relatorio = core::cp1252ToUtf8(testutil::readBytes(program + "calpelk.html"));
    struct Secao {
        const char* titulo;
        const core::Grid& dsr;
    };
    for (const Secao& s : {Secao{"REFLEXO DAS HORAS EXTRAS NOS DSRS", temp().SHEnsalDSRHEM},
                           Secao{"REFLEXO DAS HORAS EXTRAS NOTURNAS NOS DSRS", temp().SHEnsalDSRnHEM}}) {
        SCOPED_TRACE(s.titulo);
        // FGTS on the reflex of a month before the thesis.
        long double antes = 0;
        for (int r = 1; r < s.dsr.rowCount(); ++r)
            if (core::cck(s.dsr.cell(0, r)) && s.dsr.cell(0, r).find("/2023") != std::string::npos &&
                s.dsr.cell(0, r).substr(3, 2) < "03")
                antes += core::RP(s.dsr.cell(10, r));
        EXPECT_GT(antes, 0);
        const std::size_t secao = relatorio.find(std::string("<b>") + s.titulo + "</b>");
        ASSERT_NE(secao, std::string::npos);
        const std::size_t proxima = relatorio.find("<b>REFLEXO DAS HORAS EXTRAS", secao + 1);
        const std::string nota = relatorio.substr(secao, proxima - secao);
        EXPECT_NE(nota.find("Os DSRs das horas extras trabalhadas a partir de 20/03/2023 repercutem no aviso "
                            "pr&eacute;vio, no 13&#176; sal&aacute;rio e nas f&eacute;rias (OJ 394 da SDI-1 do TST, "
                            "tese vinculante de 20/03/2023); os DSRs de antes n&atilde;o repercutem nessas verbas."),
                  std::string::npos);
        EXPECT_NE(nota.find("O FGTS, o INSS e o IRRF incidem sobre os pr&oacute;prios DSRs de todo o per&iacute;odo, "
                            "conforme a tabela de incid&ecirc;ncias."),
                  std::string::npos);
        EXPECT_EQ(nota.find("e no FGTS"), std::string::npos);
    }
}

// The vacation claim not walked, the vacation list keeps its rows described
// "Férias" alone, of the kinds the list gives them: a vacation row and its
// third bear the incidences of that kind (Lei 8.212/91 art. 28 §9 "d").
// The first period was taken ("Goz"): "Férias (12/12)" bears FGTS 8,00 and
// bases of 100,00 with its third's 2,67 and 33,33, where it bore nothing
// beside its third. The period of 01/2024 completes only at the dismissal
// (with the notice's projection), so it cannot have been taken: it is
// indemnified ("Ind") and bears none.
TEST_F(HorasExtrasFinalizadas, AVacationRowAndItsThirdBearTheIncidencesOfItsKind)
{
    caso();
    ate(4);
    horas("020:00");
    finalizar();
    ASSERT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    const core::Grid& lista = Form_Ferias(*app).ST1;
    std::vector<std::string> tipos;
    for (int r = 1; r < lista.rowCount(); ++r) tipos.push_back(lista.cell(1, r) + " " + lista.cell(3, r));
    EXPECT_EQ(tipos, (std::vector<std::string>{"Férias Goz", "Férias Ind"}));
    const core::Grid& reflexos = he().SHreflxs;
    std::vector<std::string> linhas;
    for (int r = 1; r < reflexos.rowCount(); ++r)
        if (reflexos.cell(1, r).rfind("F", 0) == 0 || reflexos.cell(1, r).rfind("1/3", 0) == 0)
            linhas.push_back(reflexos.cell(1, r) + " " + reflexos.cell(8, r) + " " + reflexos.cell(9, r) + " " +
                             reflexos.cell(10, r));
    EXPECT_EQ(linhas, (std::vector<std::string>{"Férias (12/12) 100,00 8,00 100,00",
                                                "1/3 Constitucional de Férias 33,33 2,67 33,33",
                                                "Férias (13/12) 127,90 0,00 0,00",
                                                "1/3 Constitucional de Férias 42,63 0,00 0,00"}));
}
