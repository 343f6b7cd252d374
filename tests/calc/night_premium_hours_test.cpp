// The night hours of each month from the time cards: the centesimal sum
// turned back into minutes rounding down, the month blocks of the printed
// card, the weekly card's days by their own month, and the placement of
// each month in the hours grid by its key.
#include <gtest/gtest.h>

#include "calc/night_premium_hours.h"
#include "core/datetext.h"
#include "core/typedvalue.h"
#include "grid_fixture.h"

using namespace calc;
using fixture::grade;
using fixture::Linha;

TEST(NightHours, CentesimalHoursBackToWholeMinutesRoundingDown)
{
    const std::pair<const char*, int> casos[] = {
        {"026,60", 26 * 60 + 36}, {"000,33", 19}, {"000,60", 36}, {"000,99", 59}, {"010,50", 630}, {"000,00", 0},
    };
    for (const auto& [t, m] : casos) EXPECT_EQ(HorcentToMin(t), m) << t;
    EXPECT_EQ(MinToHor3(1596), "026:36");
    EXPECT_EQ(MinToHor3(0), "000:00");
    EXPECT_EQ(MinToHor3(9240), "154:00");
    // 20 days of 1:20 are 20 x 1,33 = 26,60 hours: 026:36, not 026:40.
    EXPECT_EQ(horasNoturnasDoMes(20 * 1.33L), "026:36");
    EXPECT_EQ(horasNoturnasDoMes(0), "000:00");
    EXPECT_EQ(horasNoturnasDoMes(154), "154:00");
}

namespace {

// A printed card: day rows from `de` for `dias` days, then a "Total do mês"
// row and its breakdown row, as the card lays out each month block.
void bloco(std::vector<Linha>& l, const std::string& de, int dias, const std::string& entrada,
           const std::string& saida)
{
    const core::Date d0 = core::StrToDate(de);
    for (int i = 0; i < dias; ++i) l.push_back({core::DateToStr(d0.addDays(i)), "Seg", "", entrada, saida});
    l.push_back({"", "Total do mês"});
    l.push_back({""});
}

// The night time of a pair: the fixed length of the pairs the tests use.
std::string noite(const std::string& i, const std::string& f, const std::string&)
{
    if (i == "22:00" && f == "05:00") return "07:00";
    if (i == "22:00" && f == "23:20") return "01:20";
    return "00:00";
}

}  // namespace

TEST(NightHours, PrintedCardBlocksGoToTheMonthOfTheirLastDay)
{
    std::vector<Linha> l{{"<b>Data</b>"}};
    bloco(l, "01/07/2024", 20, "22:00", "23:20");
    bloco(l, "01/08/2024", 31, "08:00", "17:00");  // no night work: still its month
    bloco(l, "21/08/2024", 31, "22:00", "05:00");  // a block from the 21st to the 20th is September's
    l.push_back({"01/10/2024", "Ter", "", "22:00", "05:00"});  // never closed: nothing
    const core::Grid Sprint = grade(l);
    std::vector<std::string> datas;
    const auto meses = noturnasDoCartao(Sprint, 1, [&](const std::string& i, const std::string& f,
                                                       const std::string& d) {
        datas.push_back(d);
        return noite(i, f, d);
    });
    ASSERT_EQ(meses.size(), 3u);
    EXPECT_EQ(meses[0].mes, "07/2024");
    EXPECT_EQ(meses[0].horas, "026:36");
    EXPECT_EQ(meses[1].mes, "08/2024");
    EXPECT_EQ(meses[1].horas, "000:00");
    EXPECT_EQ(meses[2].mes, "09/2024");
    EXPECT_EQ(meses[2].horas, "217:00");
    EXPECT_EQ(datas.front(), "01/07/2024");

    // Two and three pairs add up on one clock.
    const core::Grid dois = grade({{"Data"},
                                   {"01/07/2024", "Seg", "", "22:00", "23:20", "22:00", "23:20", "22:00", "23:20"},
                                   {"", "Total do mês"}});
    // 02:40 a day is 2,67 hours, back to 002:40.
    EXPECT_EQ(noturnasDoCartao(dois, 2, noite)[0].horas, "002:40");
    EXPECT_EQ(noturnasDoCartao(dois, 3, noite)[0].horas, "004:00");  // 04:00 exactly
    // A card never computed has no "Total do mês": nothing is written.
    EXPECT_TRUE(noturnasDoCartao(grade({{"Data"}, {"01/07/2024", "Seg", "", "22:00", "05:00"}}), 1, noite).empty());
}

TEST(NightHours, WeeklyCardDaysGoToTheirOwnMonth)
{
    // The card begins on the 31st: that day is July's, not August's.
    core::Grid ST1 = grade({{"Data", "Dia", "Entrada", "Saída", "Entrada", "Saída"},
                            {"31/07/2024", "Qua", "2200", "23:00", "", ""},
                            {"01/08/2024", "Qui", "22:00", "23:00", "00:00", "00:00"},
                            {"02/08/2024", "Sex", "22:00", "23:30", "00:00", "00:00"}});
    auto umaHora = [](const std::string& t1, const std::string& t2, const std::string&, const std::string&,
                      const std::string&) { return t1 == "22:00" && t2 == "23:30" ? "01:30" : "01:00"; };
    const ResultadoSemanal r = noturnasDaSemana(ST1, umaHora);
    EXPECT_TRUE(r.erro.empty());
    ASSERT_EQ(r.meses.size(), 2u);
    EXPECT_EQ(r.meses[0].mes, "07/2024");
    EXPECT_EQ(r.meses[0].horas, "001:00");
    EXPECT_EQ(r.meses[1].horas, "002:30");
    // Short marks are repaired in the card itself before they are read.
    EXPECT_EQ(fixture::linhas(ST1)[0], (Linha{"31/07/2024", "Qua", "22:00", "23:00", "00:00", "00:00"}));

    // A day key that cannot be a date stops the reading: the months closed
    // before stay, the month in progress is dropped.
    ST1.setCell(0, 3, "2/08/2024");
    const ResultadoSemanal parado = noturnasDaSemana(ST1, umaHora);
    EXPECT_EQ(parado.erro, "2/08/2024");
    ASSERT_EQ(parado.meses.size(), 1u);
    EXPECT_EQ(parado.meses[0].mes, "07/2024");
}

// A mark that is no time of day, or a pair with one blank mark, stops the
// reading before the card is repaired: the repair would have moved "2560"
// to 24:59, and a blank exit counted as midnight.
TEST(NightHours, WeeklyCardMarksAreReadAsTheyAre)
{
    const struct {
        int col;
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {3, "2560", "'2560' não é um horário válido: vai de 00:00 a 24:00 (Saída de 01/08/2024)"},
        {3, "23:75", "'23:75' não é um horário válido: vai de 00:00 a 24:00 (Saída de 01/08/2024)"},
        {2, "2h", "'2h' não é um horário válido: vai de 00:00 a 24:00 (Entrada de 01/08/2024)"},
        {3, "", "digite o horário (Saída de 01/08/2024)."},
        {5, "06:00", "digite o horário (Entrada de 01/08/2024)."},
    };
    auto umaHora = [](const std::string&, const std::string&, const std::string&, const std::string&,
                      const std::string&) { return "01:00"; };
    for (const auto& c : casos) {
        core::Grid ST1 = grade({{"Data", "Dia", "Entrada", "Saída", "Entrada", "Saída"},
                                {"31/07/2024", "Qua", "2200", "23:00", "", ""},
                                {"01/08/2024", "Qui", "22:00", "23:00", "", ""}});
        ST1.setCell(c.col, 2, c.texto);
        const core::Grid antes = ST1;
        try {
            noturnasDaSemana(ST1, umaHora);
            ADD_FAILURE() << c.texto;
        } catch (const core::TypedValueError& e) {
            EXPECT_EQ(std::string(e.what()), c.mensagem);
        }
        EXPECT_EQ(fixture::linhas(ST1), fixture::linhas(antes)) << c.texto;
    }
}

TEST(NightHours, EachMonthLandsInTheRowOfItsKey)
{
    core::Grid Shemn = grade({{"Data", "Horas Noturnas"},
                              {"06/2024", "010:00"},
                              {"07/2024", "000:00"},
                              {"08/2024", "000:00"},
                              {"09/2024", "005:00"}});
    lancaHorasNoturnas(Shemn, {{"07/2024", "026:36"}, {"08/2024", "000:00"}, {"11/2024", "099:00"}});
    EXPECT_EQ(fixture::coluna(Shemn, 1), (Linha{"010:00", "026:36", "000:00", "005:00"}));
}
