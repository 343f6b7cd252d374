// The hour-rubric engine's own steps: weighted hours, the hours of a month
// as typed, the percentage and night-period grids, the layout of a month
// grid, and the blank notice row of the day reflection sheet.
#include <gtest/gtest.h>

#include "calc/hour_rubric.h"
#include "calc/timecard_month.h"
#include "core/errors.h"
#include "grid_fixture.h"

using namespace calc;
using fixture::grade;
using fixture::Linha;

// Checks the hour-rubric engine's separate steps; each test builds its own grids with grade and
// compares cells as formatted text, so nothing is shared between tests. Weighted hours turn hour
// cells into hundredths times each column's percentage factor, and the night path first counts
// reduced hours, then adds the month's premium from a period grid. Normalisation, percentage
// defaults and night-period repair prepare grids the page edits before anything is computed. A
// month grid takes its defaults only on its first layout, and completaGradeDoMes fills what the
// restore leaves blank. The last test builds the day reflection sheet with and without a blank
// notice row.
TEST(HourRubric, WeightedHoursOfAMonth)
{
    struct Caso {
        const char* horas;
        const char* perc;
        bool soAdicional;
        const char* esperado;
    };
    // With soAdicional only the premium counts, so 10 hours at 50 give 5,00; without it the whole
    // 1,5 factor applies, 15,00. An empty cell reads as zero hours.
    const Caso casos[] = {
        {"010:00", "50", true, "5,00"},
        {"010:00", "50", false, "15,00"},
        // 20 minutes are 33 hundredths before the factor: 8,33 x 2.
        {"008:20", "100", false, "16,66"},
        {"000:00", "50", false, "0,00"},
        {"", "50", false, "0,00"},
    };
    for (const Caso& c : casos) {
        const core::Grid sh = grade({{"Data", c.perc}, {"01/2024", c.horas}});
        // The input columns stay as they are and the named weighted column is appended after them,
        // as the header check below shows.
        const core::Grid stc = horasPonderadas(sh, {c.soAdicional, "Horas Centesimais"});
        EXPECT_EQ(stc.rowCells(0), (Linha{"Data", c.perc, "Horas Centesimais"}));
        EXPECT_EQ(stc.cell(2, 1), c.esperado) << c.horas << " " << c.perc;
    }
    // Every percentage column adds: three rows of percentages, three columns.
    const core::Grid tres = grade({{"Data", "50", "100", "150"}, {"01/2024", "002:00", "001:00", "002:00"}});
    // Each percentage column adds its own factor: 2 x 1,5 = 3, 1 x 2 = 2 and 2 x 2,5 = 5, which
    // gives 10,00 in the appended column 4.
    const core::Grid stc = horasPonderadas(tres, {false, "Horas Centesimais"});
    EXPECT_EQ(stc.colCount(), 5);
    EXPECT_EQ(stc.cell(4, 1), "10,00");  // 3 + 2 + 5
}

TEST(HourRubric, NightHoursReducedAndWithTheirPremium)
{
    const core::Grid sh = grade({{"Data", "50"}, {"01/2024", "007:00"}});
    const core::Grid span = grade({{"Data", "Hora do Inicio", "Hora do Término", "Percentual"},
                                   {"01/2024", "22:00", "05:00", "20"}});
    // With the reduced night hour, 7 clock hours count as 8 hours of 52'30", and 8 x 1,5 gives
    // 12,00 instead of 10,50.
    core::Grid stcn = horasPonderadas(sh, {false, "Horas Centesimais Noturnas (Reduzidas)", kHoraNoturnaReduzida});
    EXPECT_EQ(stcn.cell(2, 1), "12,00");  // 10,50 at 52'30" an hour
    // Two columns are appended: the month's percentage from span, and the weighted hours raised by
    // it, 12,00 x 1,20 = 14,40.
    AdicionalHEN(stcn, span);
    EXPECT_EQ(stcn.rowCells(0), (Linha{"Data", "50", "Horas Centesimais Noturnas (Reduzidas)", "Adic. Noturno",
                                       "HE + Adic. Noturno"}));
    EXPECT_EQ(stcn.rowCells(1), (Linha{"01/2024", "007:00", "12,00", "20", "14,40"}));
    EXPECT_EQ(horasPonderadas(sh, {false, "Horas Centesimais"}).cell(2, 1), "10,50");
}

TEST(HourRubric, HoursOfAMonthAsTyped)
{
    // The normalisation of a column makes every hour text regular and leaves
    // what is no hours as typed, for the page's check to refuse.
    core::Grid g = grade({{"Data", "50", "100"}, {"01/2024", "20", "830"}, {"02/2024", "", "8:30"},
                          {"03/2024", "010:75", "1O:00"}});
    // Only the hour columns are normalised: "20" becomes 000:20, "830" becomes 008:30 and a blank
    // becomes 000:00, while "010:75" and "1O:00" stay as typed.
    for (int c = 1; c <= 2; ++c) normalizaHoras(g, c);
    EXPECT_EQ(fixture::linhas(g), (std::vector<Linha>{{"01/2024", "000:20", "008:30"},
                                                       {"02/2024", "000:00", "008:30"},
                                                       {"03/2024", "010:75", "1O:00"}}));
}

TEST(HourRubric, PercentageDefaultsKeepTheRowsBelow)
{
    struct Caso {
        std::vector<Linha> antes;
        Linha depois;
    };
    // A blank row takes its position's default, 50 first and then 100, and the filled rows below
    // it are kept; a grid with only its header gets both defaults.
    const Caso casos[] = {
        {{{"Percentuais"}}, {"50", "100"}},
        {{{"Percentuais"}, {""}, {"70"}, {"150"}, {"200"}}, {"50", "70", "150", "200"}},
        {{{"Percentuais"}, {"60"}, {""}}, {"60", "100"}},
        {{{"Percentuais"}, {"60"}, {"80"}, {"90"}}, {"60", "80", "90"}},
    };
    for (const Caso& c : casos) {
        core::Grid sphe = grade(c.antes);
        padroesDePercentuais(sphe);
        EXPECT_EQ(fixture::coluna(sphe, 0), c.depois);
    }
    core::Grid sphe = grade({{"Percentuais"}, {"50"}, {"x"}});
    try {
        checaPercentuais(sphe);
        ADD_FAILURE();
    } catch (const core::ComputeError& e) {
        EXPECT_STREQ(e.what(), "digite o Percentual da linha 2 de Percentuais de horas extras");
    }
}

TEST(HourRubric, NightPeriodRepairAndItsPercentage)
{
    core::Grid span = grade({{"Data", "Hora do Inicio", "Hora do Término", "Percentual"},
                             {"01/2024", "", "", ""},
                             {"02/2024", "21:00", "06:00", "25"}});
    // The check refuses the empty row first; the repair then fills the empty times with 00:00 and
    // the percentage with 20, leaving the filled month alone.
    try {
        checaPercentualNoturno(span);
        ADD_FAILURE();
    } catch (const core::ComputeError& e) {
        EXPECT_STREQ(e.what(), "digite o Percentual do adicional noturno de 01/2024.");
    }
    reparaPeriodoNoturno(span);
    EXPECT_EQ(fixture::linhas(span),
              (std::vector<Linha>{{"01/2024", "00:00", "00:00", "20"}, {"02/2024", "21:00", "06:00", "25"}}));
}

TEST(HourRubric, AMonthGridTakesItsDefaultsOnlyAtItsFirstLayout)
{
    const std::vector<std::string> meses{"01/2024", "02/2024"};
    core::Grid sdm(1, 1);
    // The first layout writes the divisor default, 220, in every month.
    dispoeGradeDoMes(sdm, gradeDivisor(), meses, true);
    EXPECT_EQ(fixture::linhas(sdm), (std::vector<Linha>{{"01/2024", "220"}, {"02/2024", "220"}}));
    // Later layouts leave the data cells to the restore; what it leaves
    // without a digit takes the default.
    sdm.setCell(1, 1, "200");
    // A later layout clears the data cells instead of writing the default.
    dispoeGradeDoMes(sdm, gradeDivisor(), meses, false);
    EXPECT_EQ(sdm.cell(1, 1), "");
    sdm.setCell(1, 1, "200");  // the restore
    // Only the cells without a digit take the default, so the restored 200 stays.
    completaGradeDoMes(sdm, gradeDivisor(), meses);
    EXPECT_EQ(fixture::linhas(sdm), (std::vector<Linha>{{"01/2024", "200"}, {"02/2024", "220"}}));

    const core::Grid sphe = grade({{"Percentuais"}, {"50"}, {"100"}});
    core::Grid shemd(1, 1);
    dispoeGradeDoMes(shemd, gradeDeHoras(sphe), meses, true);
    EXPECT_EQ(shemd.rowCells(0), (Linha{"Data", "50", "100"}));
    EXPECT_EQ(shemd.rowCells(2), (Linha{"02/2024", "000:00", "000:00"}));
    core::Grid pago(1, 1);
    // The paid grid keeps Data as its one fixed column and starts each month at 0,00.
    dispoeGradeDoMes(pago, gradePaga("Valor Pago", true), meses, true);
    EXPECT_EQ(pago.fixedCols(), 1);
    EXPECT_EQ(pago.rowCells(1), (Linha{"01/2024", "0,00"}));
}

TEST(HourRubric, TheDaySheetKeepsABlankNoticeRow)
{
    const core::Grid folha = grade({{"Data", "Salário", "Divisor", "Salário Hora Normal", "Total HE"},
                                    {"12/2023", "2.200,00", "220", "10,00", "12,00"}});
    const core::Grid decTerc = grade({{"Data", "Descrição", "Proporção"}, {"12/2023", "13o. Salário", "12"}});
    const core::Grid ferias = grade({{"Data", "Descrição", "Proporção"}});
    CasoReflexoHE caso;
    caso.historico = &folha;
    caso.correcao = [](const std::string&) { return 1.0L; };
    for (bool branca : {true, false}) {
        core::Grid pagos;
        // The notice is off here; branca decides whether row 1 stays blank for it, keeping only
        // the paid value typed there.
        ReflexoHE o{false, true, true, true, false, branca};
        core::Grid reflexos = grade({{"x"}, {"", "", "", "", "", "7,00"}});
        VCom(reflexos, folha, 3, o, ListasDePeriodos{decTerc, ferias}, caso, pagos);
        if (branca) {
            // Blank but for the paid value it held; the 13th in row 2.
            EXPECT_EQ(reflexos.rowCells(1), (Linha{"", "", "", "", "", "7,00", "", "", "", "", "", ""}));
            EXPECT_EQ(reflexos.cell(1, 2), "13o. Salário (12/12)");
        } else {
            EXPECT_EQ(reflexos.rowCount(), 2);
            EXPECT_EQ(reflexos.cell(4, 1), "120,00");  // 12 hours at 10,00
        }
    }
}
