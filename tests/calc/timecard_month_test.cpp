/*
 * Checks the monthly step of the time card. A day's extra hours are cut into percentage bands, and
 * rest days and holidays go to their own percentage. The card's days are grouped into blocks that
 * start on the acquisition period day, each closed by a total row. The demonstration grids
 * SdemoHEd and SdemoHEn sum and weight each month. The tests build a CardFixture, write day
 * results straight into SCPonto with the helpers below, then call calculaMeses and read the grids
 * it returns. Marco2024 instead runs a real month through calculaDias first, once plain and once
 * with day and night extras joined.
 */
#include <gtest/gtest.h>

#include "calc/timecard_month.h"
#include "card_fixture.h"
#include "core/errors.h"
#include "core/typedvalue.h"

using namespace calc;
using calc::testing::CardFixture;

namespace {

// Column indices of the REIFS layout, shared by every helper and test in this file; TD is a plain
// field while TN, ED and EN are computed from the layout.
const CardLayout kReifs = cardLayout(Marcacao::REIFS);

// Writes the extra hours of a day straight into the card, as the per-day
// computation leaves them.
void extras(CardFixture& f, const std::string& dia, const std::string& ed, const std::string& en = "0,00")
{
    // Zeroing the worked-time columns TD and TN leaves ED and EN as the only hours the month step
    // finds on the day.
    const int r = f.linha(dia);
    f.SCPonto.setCell(kReifs.TD, r, "0,00");
    f.SCPonto.setCell(kReifs.TN(), r, "0,00");
    f.SCPonto.setCell(kReifs.ED(), r, ed);
    f.SCPonto.setCell(kReifs.EN(), r, en);
}

// Starts at row 1 to skip the title row, and passes each row's own date back to extras, so every
// day holds zero until a test sets it.
void zeraResultados(CardFixture& f)
{
    for (int r = 1; r < f.SCPonto.rowCount(); ++r) extras(f, f.SCPonto.cell(0, r), "0,00");
}

// Seven percentages: in these tests the first five are the ordinary-day bands, the sixth the rest
// day's and the seventh the holiday's, as RestDaysAndHolidaysGoWholeToTheirPercentage shows with
// 100 and 150.
MonthBands faixas(std::array<int, 7> p) { return MonthBands{p}; }

// One letter per row below the title: 'd' for a dated day, 'T' for the month total, 'b' for the
// percentage breakdown row under it (it has an ED cell), '_' for the blank row between blocks; so
// "Tb_" closes a block.
std::string linhasDoBloco(const core::Grid& g)
{
    std::string s;
    for (int r = 1; r < g.rowCount(); ++r) {
        if (!g.cell(0, r).empty())
            s += "d";
        else if (g.cell(1, r) == "Total do mês")
            s += "T";
        else
            s += g.cell(kReifs.ED(), r).empty() ? "_" : "b";
    }
    return s;
}

}  // namespace

TEST(TimecardMonth, BandCutOfAnOrdinaryDay)
{
    // Band 1 covers the first two hours, bands 2 to 4 one hour each, band 5 the rest; with
    // 50,50,60,70,80 the 6,50 case gives 2,00+1,00 at 50, 1,00 at 60, 1,00 at 70 and 1,50 at 80.
    const MonthBands f = faixas({50, 50, 60, 70, 80, 100, 100});
    struct Caso {
        const char* horas;
        std::map<int, std::string> esperado;
    };
    const Caso casos[] = {
        {"6,50", {{50, "3,00"}, {60, "1,00"}, {70, "1,00"}, {80, "1,50"}}},
        {"2,50", {{50, "2,50"}}},
        {"3,00", {{50, "3,00"}}},
        {"4,50", {{50, "3,00"}, {60, "1,00"}, {70, "0,50"}}},
        {"0,00", {}},
    };
    for (const Caso& c : casos) {
        // A fresh scratch per case, so no case adds to the totals of the one before; itens maps
        // each percentage to its hours, and zero hours on an ordinary day adds nothing.
        PercentScratch s;
        calpesc(s, c.horas, f);
        EXPECT_EQ(s.itens(), c.esperado) << c.horas;
    }
    // Bands 1 and 2 apart: 2,00 and 0,50.
    PercentScratch s;
    calpesc(s, "2,50", faixas({50, 60, 70, 80, 90, 100, 100}));
    EXPECT_EQ(s.itens(), (std::map<int, std::string>{{50, "2,00"}, {60, "0,50"}}));
}

TEST(TimecardMonth, RestDaysAndHolidaysGoWholeToTheirPercentage)
{
    CardDay dia;
    dia.faixas = faixas({50, 50, 50, 50, 50, 100, 150});
    PercentScratch s;
    dia.tipo = kDiaDescanso;
    calperc(s, "0,00", dia);  // a rest day without extra hours still opens its column
    calperc(s, "4,00", dia);
    dia.tipo = kDiaFeriado;
    calperc2(s, "2,50", dia);
    dia.tipo = kDiaUtil;
    dia.faixas.reset();  // no percentages for the month: nothing
    calperc(s, "3,00", dia);
    // The rest day's 0,00 and 4,00 share the 100 column, the holiday's 2,50 goes whole to 150, and
    // the ordinary day without bands leaves no entry.
    EXPECT_EQ(s.itens(), (std::map<int, std::string>{{100, "4,00"}, {150, "2,50"}}));
}

TEST(TimecardMonth, BlocksFollowThePeriodDay)
{
    // The card runs from 15/01 to 10/03 with the block day 1: 17 January days, total, breakdown,
    // blank; 29 February days (2024 is a leap year); 10 March days and a last total with no blank
    // after it.
    CardFixture f(Marcacao::REIFS, false, "15/01/2024", "10/03/2024");
    zeraResultados(f);
    const std::string esperado =
        std::string(17, 'd') + "Tb_" + std::string(29, 'd') + "Tb_" + std::string(10, 'd') + "Tb";
    // Each spelling reads as day 1, so every one must give the same blocks; row 18 is January's
    // total and row 21, past its breakdown and blank rows, is the first February day.
    for (const char* EPAq : {"01", "1", " 1", "001"}) {
        const MonthResult m = f.calculaMeses(EPAq);
        EXPECT_EQ(linhasDoBloco(m.Sprint), esperado) << EPAq;
        EXPECT_EQ(m.Sprint.cell(1, 18), "Total do mês");
        EXPECT_EQ(m.Sprint.cell(0, 17), "31/01/2024");
        EXPECT_EQ(m.Sprint.cell(0, 21), "01/02/2024");
        EXPECT_EQ(m.Sprint.cell(0, 0), "<b>Data</b>");
    }
    // Not a day the window offers: refused, not one block up to the
    // dismissal.
    const struct {
        const char* EPAq;
        const char* mensagem;
    } recusas[] = {
        {"xx", "'xx' não é um número inteiro válido (Período aquisitivo)"},
        {"1O", "'1O' não é um número inteiro válido (Período aquisitivo)"},
        {"0", "'0' não é um dia válido: vai de 1 a 28 (Período aquisitivo)"},
        {"29", "'29' passa do limite de 28 (Período aquisitivo)"},
        {"", "digite o valor (Período aquisitivo)."},
    };
    // Every refusal is a TypedValueError naming the field, and the accepted range is 1 to 28.
    for (const auto& r : recusas) {
        try {
            f.calculaMeses(r.EPAq);
            ADD_FAILURE() << r.EPAq;
        } catch (const core::TypedValueError& e) {
            EXPECT_STREQ(e.what(), r.mensagem);
        }
    }
}

TEST(TimecardMonth, EveryBlockEndingInAMonthAddsToIt)
{
    // With block day 21 the block 21/02-20/03 ends in March, and the short block 21/03-25/03 ends
    // at the card's last day, also in March; February closes none.
    CardFixture f(Marcacao::REIFS, false, "21/02/2024", "25/03/2024");
    zeraResultados(f);
    extras(f, "26/02/2024", "1,50");  // block 21/02-20/03
    extras(f, "11/03/2024", "2,00");  // same block, another month's bands
    extras(f, "22/03/2024", "1,00");  // block 21/03-25/03
    f.Sphe.setCell(1, 2, "60");        // March: "Até 2hs" at 60 %
    // Each day is cut by its own month's bands: 26/02 gives 1,50 at 50, while 11/03 (2,00) and
    // 22/03 (1,00) both fall in March's 60 band, summing 3,00.
    const MonthResult m = f.calculaMeses("21");
    // Title row plus one row per month; a column is added for each percentage met, here 50 and 60.
    ASSERT_EQ(m.SdemoHEd.rowCount(), 3);
    EXPECT_EQ(m.SdemoHEd.cell(1, 0), "50%");
    EXPECT_EQ(m.SdemoHEd.cell(2, 0), "60%");
    EXPECT_EQ(m.SdemoHEd.cell(0, 2), "03/2024");
    EXPECT_EQ(m.SdemoHEd.cell(1, 2), "1,50");
    EXPECT_EQ(m.SdemoHEd.cell(2, 2), "3,00");
    EXPECT_EQ(m.SdemoHEd.cell(1, 1), "00:00");  // February closes no block
    EXPECT_EQ(m.SdemoHEd.cell(2, 1), "00:00");
}

TEST(TimecardMonth, WeightedTotals)
{
    CardFixture f(Marcacao::REIFS, false, "04/03/2024", "10/03/2024");
    zeraResultados(f);
    for (const char* dia : {"04/03/2024", "05/03/2024", "06/03/2024", "07/03/2024", "08/03/2024"})
        extras(f, dia, "2,00", dia[1] == '4' ? "7,00" : "0,00");
    extras(f, "10/03/2024", "2,00");  // Sunday
    f.o.Cpnot = false;

    // The weighted total is hours times (1 + p/100): ten hours at 50 and the Sunday's two at 100
    // give 15,00 + 4,00 = 19,00.
    MonthResult m = f.calculaMeses();
    EXPECT_EQ(m.SdemoHEd.cell(3, 0), "Horas Centesimais");
    EXPECT_EQ(m.SdemoHEd.cell(3, 1), "19,00");
    f.o.Ccaa = true;
    // With Ccaa only the premium part counts: 10,00 × 0,5 + 2,00 × 1,0 = 7,00.
    EXPECT_EQ(f.calculaMeses().SdemoHEd.cell(3, 1), "7,00");

    f.o.Ccaa = false;
    f.o.Chredap = true;
    m = f.calculaMeses();
    // The Sunday's zero night hours keep a 100 % column.
    EXPECT_EQ(m.SdemoHEn.rowCells(0), (std::vector<std::string>{"Data", "50%", "100%", "Horas Centesimais"}));
    // The 12,00 matches the 7,00 night hours taken as 8,00 reduced hours (7 × 60/52,5) weighted at
    // 1,5, while the 50% column keeps 7,00.
    EXPECT_EQ(m.SdemoHEn.rowCells(1), (std::vector<std::string>{"03/2024", "7,00", "0,00", "12,00"}));
    f.o.Hered = true;
    EXPECT_EQ(f.calculaMeses().SdemoHEn.cell(3, 0), "Horas Centesimais Noturnas Reduzidas");
}

TEST(TimecardMonth, PercentagesAreWholeNumbersWithinTheHighest)
{
    struct Caso {
        const char* texto;
        bool aceito;
    };
    // Spaces are trimmed and 50,00 passes as whole; 150 is refused because, without Emax set, it
    // lies above the highest percentage.
    const Caso casos[] = {{" 50 ", true}, {"50,00", true}, {"50,5", false}, {"0", false},
                          {"150", false}, {"", false},     {"5O", false}};
    for (const Caso& c : casos) {
        CardFixture f(Marcacao::REIFS, false, "04/03/2024", "04/03/2024");
        f.Sphe.setCell(3, 1, c.texto);
        if (c.aceito) {
            EXPECT_NO_THROW(f.tabela()) << c.texto;
            continue;
        }
        try {
            f.tabela();
            ADD_FAILURE() << c.texto;
        } catch (const core::ComputeError& e) {
            // Sphe column 3 is the "De 3hs-4hs" band, and row 1 is March, so the message names
            // both.
            EXPECT_EQ(std::string(e.what()), std::string("O percentual de horas extras: ") + c.texto +
                                                 " da coluna De 3hs-4hs lançado no mês: 03/2024 não é válido");
        }
    }
    CardFixture f(Marcacao::REIFS, false, "04/03/2024", "04/03/2024");
    // Once Emax allows 150, the holiday column may hold it.
    f.Sphe.setCell(7, 1, "150");
    f.Emax = "150";
    EXPECT_NO_THROW(f.tabela());
}

TEST(TimecardMonth, PercentageOfADaysHours)
{
    core::Grid Sphe(8, 2);
    const char* linha[8] = {"03/2024", "51", "52", "53", "54", "55", "100", "150"};
    for (int c = 0; c < 8; ++c) Sphe.setCell(c, 1, linha[c]);
    struct Caso {
        const char *horas, *perc;
    };
    // Folga reads column 6 and Feriado column 7; other values pick a band by hours, taken either
    // as hh:mm or with a decimal comma, as 3,50 shows.
    const Caso casos[] = {{"Folga", "100"}, {"Feriado", "150"}, {"01:30", "51"}, {"02:30", "52"}, {"3,50", "53"},
                          {"04:30", "54"},  {"06:00", "55"},    {"03:00", "50"}, {"", "50"}};
    for (const Caso& c : casos) EXPECT_EQ(dvphe(Sphe, c.horas, 1), c.perc) << c.horas;
}

TEST(TimecardMonth, NightPremiumColumns)
{
    core::Grid demo(3, 2);
    demo.setCell(2, 1, "10,00");
    core::Grid Span(4, 2);
    Span.setCell(3, 1, "20");
    // Span column 3 of row 1 is the night premium; the second new column is the extra times (1 +
    // 20/100): 10,00 × 1,2 = 12,00.
    AdicionalHEN(demo, Span);
    ASSERT_EQ(demo.colCount(), 5);
    EXPECT_EQ(demo.cell(3, 0), "Adic. Noturno");
    EXPECT_EQ(demo.cell(4, 0), "HE + Adic. Noturno");
    EXPECT_EQ(demo.cell(3, 1), "20");
    EXPECT_EQ(demo.cell(4, 1), "12,00");

    // A percentage that is none stops before a column is added.
    Span.setCell(0, 1, "03/2024");
    for (const char* p : {"2O", "-20", ""}) {
        Span.setCell(3, 1, p);
        core::Grid outra(3, 2);
        // The bad percentage is read before the grid is touched, so the failed call leaves three
        // columns.
        EXPECT_THROW(AdicionalHEN(outra, Span), core::TypedValueError) << p;
        EXPECT_EQ(outra.colCount(), 3);
    }
}

// March 2024 on an REIFS card with the default parameters: a week of
// 08:00-12:00 / 13:00-18:30, a Saturday night and a Sunday morning.
class Marco2024 : public ::testing::TestWithParam<bool> {
protected:
    // The parameter picks the joined layout, and Cpnot is set opposite to it in SetUp.
    CardFixture f{Marcacao::REIFS, GetParam(), "01/03/2024", "31/03/2024"};

    void SetUp() override
    {
        f.o.Hered = true;
        f.o.Ccaa = true;
        f.o.Cpnot = !GetParam();
        for (const char* dia : {"04/03/2024", "05/03/2024", "06/03/2024", "07/03/2024", "08/03/2024"})
            f.marca(dia, {"08:00", "12:00", "13:00", "18:30"});
        f.marca("09/03/2024", {"22:00", "02:00"});
        f.marca("10/03/2024", {"08:00", "12:00"});
        f.calculaDias();
    }
    // Reads n result columns of a day starting at TD, in the order TD, TN, ED, EN.
    std::vector<std::string> dia(const char* d, int n) const
    {
        std::vector<std::string> v;
        for (int k = 0; k < n; ++k) v.push_back(f.resultado(d, kReifs.TD + k));
        return v;
    }
};

TEST_P(Marco2024, DaysAndMonth)
{
    const bool juntar = GetParam();
    using V = std::vector<std::string>;
    EXPECT_EQ(dia("05/03/2024", 4), (V{"9,50", "0,00", "1,50", "0,00"}));
    // Four night hours from 22:00 to 02:00 show as 4,57 reduced hours (4 × 60/52,5), of which 0,57
    // are night extras.
    EXPECT_EQ(dia("09/03/2024", 4), (V{"0,00", "4,57", "0,00", "0,57"}));
    EXPECT_EQ(dia("10/03/2024", 4), (V{"4,00", "0,00", "4,00", "0,00"}));

    const MonthResult m = f.calculaMeses();
    // Rows 1 to 31 are the days, so the total is row 32 and its breakdown row 33, giving 34 rows
    // with no blank after the last block.
    const int total = 32;  // 31 days, then the total row
    EXPECT_EQ(m.Sprint.cell(1, total), "Total do mês");
    EXPECT_EQ(m.Sprint.rowCount(), 34);
    if (!juntar) {
        // Five days of 9,50 plus the Sunday's 4,00 make 51,50; their extras of 1,50 each plus 4,00
        // give 11,50, split as 7,50 at 50 and 4,00 at 100.
        EXPECT_EQ((V{m.Sprint.cell(kReifs.TD, total), m.Sprint.cell(kReifs.TN(), total),
                     m.Sprint.cell(kReifs.ED(), total), m.Sprint.cell(kReifs.EN(), total)}),
                  (V{"51,50", "4,57", "11,50", "0,57"}));
        EXPECT_EQ(m.Sprint.cell(kReifs.ED(), total + 1),
                  "<br><b>Com 50% :7,50</b></br><br><b>Com 100% :4,00</b></br>");
        // Sundays without night hours still open the "Folga" percentage.
        EXPECT_EQ(m.Sprint.cell(kReifs.EN(), total + 1),
                  "<br><b>Com 50% :0,57</b></br><br><b>Com 100% :0,00</b></br>");
        EXPECT_EQ(m.SdemoHEd.rowCells(0), (V{"Data", "50%", "100%", "Horas Centesimais"}));
        EXPECT_EQ(m.SdemoHEd.rowCells(1), (V{"03/2024", "7,50", "4,00", "7,75"}));
        EXPECT_EQ(m.SdemoHEn.rowCells(0),
                  (V{"Data", "50%", "100%", "Horas Centesimais Noturnas", "Adic. Noturno", "HE + Adic. Noturno"}));
        // With Ccaa, 0,57 × 0,5 = 0,29, and 0,29 × 1,2 = 0,35 once the 20 % premium is added.
        EXPECT_EQ(m.SdemoHEn.rowCells(1), (V{"03/2024", "0,57", "0,00", "0,29", "20", "0,35"}));
        f.o.Ccaa = false;
        EXPECT_EQ(f.calculaMeses().SdemoHEd.cell(3, 1), "19,25");
    } else {
        // Joined, the night extra carries its premium: 0,57 × 1,2 = 0,68, and it joins the day
        // extras.
        EXPECT_EQ(f.resultado("09/03/2024", kReifs.ENAdicional()), "0,68");
        EXPECT_EQ(f.resultado("09/03/2024", kReifs.Juntas()), "0,68");
        // 7,50 + 4,00 + 0,68 = 12,18; the weighted 50 share becomes 8,18 × 0,5 + 4,00 = 8,09, and
        // the night grid is left with a single zero total.
        EXPECT_EQ(m.Sprint.cell(kReifs.Juntas(), total), "12,18");
        EXPECT_EQ(m.Sprint.cell(kReifs.ED(), total), "");
        EXPECT_EQ(m.Sprint.cell(kReifs.Juntas(), total + 1),
                  "<br><b>Com 50% :8,18</b></br><br><b>Com 100% :4,00</b></br>");
        EXPECT_EQ(m.SdemoHEd.rowCells(1), (V{"03/2024", "8,18", "4,00", "8,09"}));
        EXPECT_EQ(m.SdemoHEn.rowCells(0), (V{"Data", "Horas Centesimais Noturnas"}));
        EXPECT_EQ(m.SdemoHEn.rowCells(1), (V{"03/2024", "0,00"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, Marco2024, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "joined" : "plain"; });
