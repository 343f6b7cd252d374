// The fillers of the time card: the two ways of counting weeks, a weekly
// template written into a period, the "Repetir" of a template, and the
// shift filler's time texts.
#include <gtest/gtest.h>

#include "calc/timecard_fillers.h"
#include "core/calendar.h"
#include "core/errors.h"
#include "grid_fixture.h"

using namespace calc;
using fixture::grade;
using fixture::Linha;

TEST(TimecardFillers, WeeksOfTheMonth)
{
    const struct {
        const char* dia;
        int doDia1;
        int segunda;
    } casos[] = {
        // June 2024 begins on a Saturday: its 1st and 2nd belong to May's
        // last week, the 3rd (a Monday) opens week 1.
        {"01/06/2024", 1, 5}, {"02/06/2024", 1, 5}, {"03/06/2024", 1, 1}, {"09/06/2024", 2, 1},
        {"10/06/2024", 2, 2}, {"30/06/2024", 5, 4},
        // April 2024 ends on a Tuesday: its last Monday and Tuesday are
        // week 1 of May.
        {"28/04/2024", 4, 4}, {"29/04/2024", 5, 1}, {"30/04/2024", 5, 1},
        // A month beginning on a Thursday has it in week 1.
        {"01/02/2024", 1, 1}, {"31/01/2024", 5, 1}, {"29/01/2024", 5, 1},
        {"07/03/2024", 1, 1}, {"08/03/2024", 2, 1}, {"31/03/2024", 5, 4},
    };
    for (const auto& c : casos) {
        const core::Date d = core::StrToDate(c.dia);
        EXPECT_EQ(semanaDoDia1(d), c.doDia1) << c.dia;
        EXPECT_EQ(semanaDeSegunda(d), c.segunda) << c.dia;
    }
}

namespace {

// A computed card of RESI marks from 25/04/2022 to 15/11/2022's week, the
// holiday on a Tuesday, every mark "00:00".
struct Cartao {
    core::Grid SCPonto = grade({{"Data", "Dia", "Jornada", "Entrada", "Saída", "Intervalo"}});
    core::Grid modelo = grade({{"", "Entrada", "Saída", "Intervalo"},
                               {"Seg", "08:00", "17:00", "01:00"},
                               {"Ter", "08:00", "18:00", "01:00"},
                               {"Qua", "08:00", "17:00", "01:00"},
                               {"Qui", "08:00", "17:00", "01:00"},
                               {"Sex", "08:00", "16:00", "01:00"},
                               {"Sábados", "08:00", "12:00", "00:00"},
                               {"Domingos", "00:00", "00:00", "00:00"},
                               {"Feriados", "10:00", "14:00", ""}});
    core::Grid semanas = grade({{"", "1ª semana", "2ª semana", "3ª semana", "4ª semana", "5ª semana"}});

    explicit Cartao(const std::vector<Linha>& dias)
    {
        for (const Linha& d : dias) {
            const int r = SCPonto.rowCount();
            SCPonto.setRowCount(r + 1);
            SCPonto.setCell(0, r, d[0]);
            SCPonto.setCell(1, r, d[1]);
            SCPonto.setCell(2, r, "08:00");
            for (int c = 3; c <= 5; ++c) SCPonto.setCell(c, r, "00:00");
        }
        semanas.setRowCount(9);
        for (int r = 1; r <= 8; ++r)
            for (int w = 1; w <= 5; ++w) semanas.setCell(w, r, w == 5 ? "Não" : "Sim");
    }
    Linha marcas(int r) const { return {SCPonto.cell(3, r), SCPonto.cell(4, r), SCPonto.cell(5, r)}; }
    void preenche(const char* ini, const char* fim, bool segunda = false)
    {
        preencheAutomatico(SCPonto, modelo, semanas, core::StrToDate(ini), core::StrToDate(fim), segunda,
                           Marcacao::RESI);
    }
};

}  // namespace

TEST(TimecardFillers, TheTemplateFillsTheDaysOfItsWeeks)
{
    Cartao c({{"14/11/2022", "Seg"}, {"15/11/2022", "Feriado"}, {"16/11/2022", "Qua"}, {"29/11/2022", "Ter"},
              {"30/11/2022", "Qua"}, {"20/11/2022", "Dom"}, {"21/11/2022", "outro"}});
    c.semanas.setCell(3, 3, "sim");  // the third Wednesday: not "Sim"
    c.preenche("14/11/2022", "30/11/2022");
    EXPECT_EQ(c.marcas(1), (Linha{"08:00", "17:00", "01:00"}));
    EXPECT_EQ(c.marcas(2), (Linha{"10:00", "14:00", ""}));  // the holiday's row, as it stands
    EXPECT_EQ(c.marcas(3), (Linha{"00:00", "00:00", "00:00"}));
    EXPECT_EQ(c.marcas(4), (Linha{"00:00", "00:00", "00:00"}));  // the 29th is week 5
    EXPECT_EQ(c.marcas(6), (Linha{"00:00", "00:00", "00:00"}));
    EXPECT_EQ(c.marcas(7), (Linha{"00:00", "00:00", "00:00"}));  // no template row
    c.semanas.setCell(5, 2, "Sim");
    c.preenche("14/11/2022", "30/11/2022");
    EXPECT_EQ(c.marcas(4), (Linha{"08:00", "18:00", "01:00"}));
    EXPECT_EQ(c.marcas(5), (Linha{"00:00", "00:00", "00:00"}));  // Wednesdays' 5th week still "Não"
    // By Monday weeks the 29th and 30th are week 5 too (November 2022 ends
    // on a Wednesday: L = 3, and 30 - 29 < 3).
    c.semanas.setCell(1, 3, "Sim");
    c.preenche("30/11/2022", "30/11/2022", true);
    EXPECT_EQ(c.marcas(5), (Linha{"08:00", "17:00", "01:00"}));

    // A period that ends before it begins writes nothing.
    Cartao vazio(std::vector<Linha>{{"14/11/2022", "Seg"}});
    vazio.preenche("20/11/2022", "01/11/2022");
    EXPECT_EQ(vazio.marcas(1), (Linha{"00:00", "00:00", "00:00"}));
}

TEST(TimecardFillers, ShiftTimes)
{
    const struct {
        const char* a;
        const char* b;
        const char* menos;
        const char* mais;
    } casos[] = {
        {"08:00", "12:00", "00:00", "20:00"}, {"12:00", "08:00", "04:00", "20:00"},
        {"12:00", "12:00", "00:00", "24:00"}, {"100:30", "02:45", "97:45", "103:15"},
        {"", "", "00:00", "00:00"},           {"00:00", "00:00", "00:00", "00:00"},
        {"10:00", "", "10:00", "10:00"},      {"01:00", "7 :30", "00:00", "71:30"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(turnos::SubtraiHora(c.a, c.b), c.menos) << c.a << " - " << c.b;
        EXPECT_EQ(core::AdicionaHora(c.a, c.b), c.mais) << c.a << " + " << c.b;
    }
    // A time whose hours are not a number stops with the conversion error;
    // the sum reads its running total by its fields.
    EXPECT_THROW(turnos::SubtraiHora("0800", "01:00"), core::ConvertError);
    EXPECT_EQ(core::AdicionaHora("7 :30", "01:00"), "08:30");
}

TEST(TimecardFillers, ShiftsBecomeTheFirstAndLastMarkAndTheDaysTotal)
{
    core::Grid turnosDoDia(10, 4, 2, 1);
    const Linha dia1{"04/03/2024", "Seg", "00:00", "06:00", "10:00", "11:00", "15:00", "18:00", "22:00", "00:00"};
    const Linha dia2{"05/03/2024", "Ter", "00:00", "00:00", "00:00", "00:00", "00:00", "00:00", "00:00", "00:00"};
    for (int c = 0; c < 10; ++c) {
        turnosDoDia.setCell(c, 1, dia1[c]);
        turnosDoDia.setCell(c, 2, dia2[c]);
    }
    core::Grid stemp, cartao(6, 4);
    turnos::preenche(turnosDoDia, stemp, cartao);
    EXPECT_EQ(stemp.rowCells(1), (Linha{"04:00", "04:00", "04:00", "08:00", "12:00"}));
    EXPECT_EQ(stemp.rowCells(0), (Linha{"", "", "", "", ""}));
    EXPECT_EQ((Linha{cartao.cell(3, 1), cartao.cell(4, 1), cartao.cell(5, 1)}), (Linha{"06:00", "22:00", "12:00"}));
    EXPECT_EQ((Linha{cartao.cell(3, 2), cartao.cell(4, 2), cartao.cell(5, 2)}), (Linha{"00:00", "00:00", "00:00"}));
    // A row never typed: its first and last cells are empty.
    EXPECT_EQ((Linha{cartao.cell(3, 3), cartao.cell(4, 3), cartao.cell(5, 3)}), (Linha{"", "", "00:00"}));
}
