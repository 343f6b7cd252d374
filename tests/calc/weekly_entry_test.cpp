// Entry aids of the weekly card: its layout, the block paste, the repeats
// and the repeat-period filler.
#include <gtest/gtest.h>

#include "calc/weekly_entry.h"
#include "core/calendar.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "grid_fixture.h"

using namespace calc::semanal;
using V = std::vector<std::string>;

namespace {

core::Grid cartao(const char* inicio, int dias)
{
    const core::Date d0 = core::StrToDate(inicio);
    std::vector<std::string> semana;
    for (int i = 0; i < dias; ++i) semana.push_back(core::diaDaSemana(d0.addDays(i)));
    core::Grid g(6, 2, 2, 1);
    layCard(g, d0, semana);
    return g;
}

// Which day rows (from 1) hold the first mark "08:00".
std::vector<int> marcados(const core::Grid& g)
{
    std::vector<int> out;
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.cell(2, r) == "08:00") out.push_back(r);
    return out;
}

const std::array<std::string, 4> kMarcas{"08:00", "12:00", "13:00", "17:00"};

}  // namespace

TEST(WeeklyEntry, TheCardOfAMonth)
{
    const core::Grid g = cartao("01/03/2021", 31);
    EXPECT_EQ(g.rowCount(), 32);
    EXPECT_EQ(g.rowCells(0), (V{"Data", "Dia", "Entrada", "Saída", "Entrada", "Saída"}));
    EXPECT_EQ(g.rowCells(1), (V{"01/03/2021", "Seg", "00:00", "00:00", "00:00", "00:00"}));
    EXPECT_EQ(g.cell(0, 31), "31/03/2021");
}

TEST(WeeklyEntry, BlockPasteWritesOnlyRepairedMarks)
{
    core::Grid g = cartao("01/03/2021", 3);
    colaBloco(g, 1, 1, "X\t8:00\t12\t1300\t17:00\t99\r\n\t\r\n\n10:00\t11:00");
    EXPECT_EQ(g.rowCells(1), (V{"01/03/2021", "Seg", "08:00", "12:00", "13:00", "17:00"}));
    EXPECT_EQ(g.rowCells(2), (V{"02/03/2021", "Ter", "00:00", "00:00", "00:00", "00:00"}));
    // The text's last line falls outside the card.
    EXPECT_EQ(g.rowCells(3), (V{"03/03/2021", "Qua", "00:00", "00:00", "00:00", "00:00"}));
    colaBloco(g, 2, 3, "\n7:30");
    EXPECT_EQ(g.cell(2, 3), "00:00");
}

// A block that runs past the card's last day or its last mark column is
// pasted as far as it goes, and what was left out is counted in the message
// returned; a block that fits, or whose lines outside hold nothing, says
// nothing.
TEST(WeeklyEntry, ABlockThatDoesNotFitIsPastedAsFarAsItGoesAndSaysWhatWasLeftOut)
{
    const struct {
        int col, row;
        const char* texto;
        V ultimoDia;  // the card's last row after the paste
        const char* aviso;
    } casos[] = {
        // Three lines on the last day.
        {2, 3, "08:00\t12:00\r\n13:00\t17:00\r\n18:00\t19:00\r\n",
         {"03/03/2021", "Qua", "08:00", "12:00", "00:00", "00:00"},
         "O bloco colado não coube inteiro no cartão e só o que coube foi colado: 2 linhas ficaram de fora, depois "
         "do último dia do cartão (03/03/2021)."},
        // Four marks from the second entry.
        {4, 3, "08:00\t12:00\t13:00\t17:00", {"03/03/2021", "Qua", "00:00", "00:00", "08:00", "12:00"},
         "O bloco colado não coube inteiro no cartão e só o que coube foi colado: 2 marcações ficaram de fora, à "
         "direita da última coluna do cartão (2ª Saída)."},
        // Both, one of each.
        {5, 3, "08:00\t12:00\r\n13:00", {"03/03/2021", "Qua", "00:00", "00:00", "00:00", "08:00"},
         "O bloco colado não coube inteiro no cartão e só o que coube foi colado: 1 linha ficou de fora, depois do "
         "último dia do cartão (03/03/2021); 1 marcação ficou de fora, à direita da última coluna do cartão (2ª "
         "Saída)."},
        // Three lines from the first day fit; blanks outside carry nothing.
        {2, 1, "08:00\r\n08:00\r\n08:00", {"03/03/2021", "Qua", "08:00", "00:00", "00:00", "00:00"}, ""},
        {4, 3, "08:00\t12:00\t\t \r\n\t\r\n", {"03/03/2021", "Qua", "00:00", "00:00", "08:00", "12:00"}, ""},
    };
    for (const auto& c : casos) {
        core::Grid g = cartao("01/03/2021", 3);
        EXPECT_EQ(colaBloco(g, c.col, c.row, c.texto), c.aviso) << c.texto;
        EXPECT_EQ(g.rowCells(3), c.ultimoDia) << c.texto;
        EXPECT_EQ(g.rowCount(), 4) << c.texto;
    }
}

TEST(WeeklyEntry, APasteThatIsNoTimeChangesNothing)
{
    core::Grid g = cartao("01/03/2021", 3);
    const core::Grid antes = g;
    const struct {
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {"08:00\t8h", "'8h' não é um horário válido: vai de 00:00 a 24:00 (1ª Saída de 01/03/2021)"},
        {"08:00\r\n25:00", "'25:00' não é um horário válido: vai de 00:00 a 24:00 (1ª Entrada de 02/03/2021)"},
        {"08:00\t12:75", "'12:75' não é um horário válido: vai de 00:00 a 24:00 (1ª Saída de 01/03/2021)"},
    };
    for (const auto& c : casos) {
        try {
            colaBloco(g, 2, 1, c.texto);
            ADD_FAILURE() << c.texto;
        } catch (const core::TypedValueError& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
        EXPECT_EQ(fixture::linhas(g), fixture::linhas(antes)) << c.texto;
    }
}

// The exit repairs of the weekly window's edits write what was typed
// plainly or leave it as typed; they never move it to another value.
TEST(WeeklyEntry, ExitRepairsNeverMisread)
{
    const core::TypedField marca = campoDaMarca(0);
    const struct {
        const char *digitado, *fica;
    } horas[] = {{"8", "08:00"},     {"12", "12:00"},   {"123", "12:30"},  {"0800", "08:00"}, {"8:5", "08:50"},
                 {"", "22:00"},      {"__:__", "22:00"}, {"24:00", "24:00"}, {"2500", "2500"},  {"830", "830"},
                 {"24:01", "24:01"}, {"8h", "8h"},       {"12:75", "12:75"}, {"1:2:3", "1:2:3"},
                 {"1_:3_", "10:30"}};
    for (const auto& h : horas) EXPECT_EQ(horaDigitada(h.digitado, "22:00", marca), h.fica) << h.digitado;
    const struct {
        const char *digitado, *fica;
    } numeros[] = {{"", "50"},      {"__", "50"},     {"50 %", "50"},      {"50,5", "50,5"},
                   {"5a0%", "5a0%"}, {"-50", "-50"},  {"5,0,0", "5,0,0"}, {"5O", "5O"}};
    for (const auto& n : numeros) EXPECT_EQ(numeroDigitado(n.digitado, "50"), n.fica) << n.digitado;
}

TEST(WeeklyEntry, ShiftPatterns)
{
    struct Caso {
        const char* nome;
        Escala e;
        const char *ini, *fim;
        std::vector<int> esperado;
    };
    const Caso casos[] = {
        {"4/2", Escala::E4x2, "01/03/2021", "12/03/2021", {1, 2, 3, 4, 7, 8, 9, 10}},
        {"5/2 from a Monday", Escala::E5x2, "01/03/2021", "14/03/2021", {1, 2, 3, 4, 5, 8, 9, 10, 11, 12}},
        {"6/2", Escala::E6x2, "01/03/2021", "10/03/2021", {1, 2, 3, 4, 5, 6, 9, 10}},
        {"12/36 over 5 days", Escala::E12x36, "03/03/2021", "07/03/2021", {3, 5, 7}},
        {"begins before the card", Escala::E5x1, "20/02/2021", "08/03/2021", {1, 2, 3, 4, 5, 7, 8}},
        {"starts at the row of Eini", Escala::E4x2, "05/03/2021", "12/03/2021", {5, 6, 7, 8, 11, 12}},
        {"after the card", Escala::E6x1, "20/03/2021", "25/03/2021", {}},
    };
    for (const Caso& c : casos) {
        core::Grid g = cartao("01/03/2021", 14);
        repetePeriodo(g, c.e, c.ini, c.fim, kMarcas);
        EXPECT_EQ(marcados(g), c.esperado) << c.nome;
    }
}

TEST(WeeklyEntry, TheFillerChecksItsDatesAndNeverWritesABlankMask)
{
    core::Grid g = cartao("01/03/2021", 7);
    g.setCell(2, 6, "09:00");
    repetePeriodo(g, Escala::E5x2, "01/03/2021", "07/03/2021", {"08:00", "__:__", "", "17:00"});
    EXPECT_EQ(g.rowCells(1), (V{"01/03/2021", "Seg", "08:00", "00:00", "00:00", "17:00"}));
    EXPECT_EQ(g.cell(2, 6), "09:00");  // days off keep their marks
    const core::Grid antes = g;
    try {
        repetePeriodo(g, Escala::E4x2, "01/03/2021", "__/__/____", kMarcas);
        FAIL();
    } catch (const core::ComputeError& e) {
        EXPECT_STREQ(e.what(), "Digite a Data do Fim");
    }
    EXPECT_THROW(repetePeriodo(g, Escala::E4x2, "", "07/03/2021", kMarcas), core::ComputeError);
    // What the filler does not read as typed is refused, named, before any
    // mark is written (a reversed period filled nothing; 25:00 was 24:00).
    const struct {
        const char *ini, *fim;
        std::array<std::string, 4> marcas;
        const char* mensagem;
    } recusas[] = {
        {"10/03/2021", "05/03/2021", kMarcas, "A Data do Fim (05/03/2021) vem antes da Data do Inicio (10/03/2021)"},
        {"31/02/2021", "07/03/2021", kMarcas, "'31/02/2021' não é uma data válida (Data do Inicio)"},
        {"01/03/2021", "07/03/2021", {"25:00", "12:00", "13:00", "17:00"},
         "'25:00' não é um horário válido: vai de 00:00 a 24:00 (Entrada)"},
        {"01/03/2021", "07/03/2021", {"08:00", "2500", "13:00", "17:00"},
         "'2500' não é um horário válido: vai de 00:00 a 24:00 (Saída Intervalo)"},
        {"01/03/2021", "07/03/2021", {"08:00", "12:00", "13:00", "17h"},
         "'17h' não é um horário válido: vai de 00:00 a 24:00 (Saída)"},
    };
    for (const auto& r : recusas) {
        try {
            repetePeriodo(g, Escala::E5x2, r.ini, r.fim, r.marcas);
            ADD_FAILURE() << r.mensagem;
        } catch (const core::TypedValueError& e) {
            EXPECT_STREQ(e.what(), r.mensagem);
        }
    }
    EXPECT_EQ(fixture::linhas(g), fixture::linhas(antes));
    zeraCartao(g);
    EXPECT_EQ(g.rowCells(6), (V{"06/03/2021", "Sáb", "00:00", "00:00", "00:00", "00:00"}));
}
