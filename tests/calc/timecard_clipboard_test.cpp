// The card as spreadsheet text and back: the copy's exact bytes, the
// reading of any text, and a paste matched by date with the days and marks
// that needed attention listed.
#include <gtest/gtest.h>

#include "calc/timecard_clipboard.h"
#include "core/date.h"
#include "core/typedvalue.h"
#include "grid_fixture.h"

using namespace calc;
using fixture::grade;
using fixture::Linha;

namespace {

// March 2024 (31 days) on an entry card of `colunas` columns: the title row,
// then each day with marks from 08:00.
core::Grid marco(int colunas)
{
    core::Grid g(colunas, 32, 2, 1);
    g.setCell(0, 0, "Data");
    g.setCell(1, 0, "Dia da Sem.");
    for (int c = 2; c < colunas; ++c) g.setCell(c, 0, "M" + std::to_string(c));
    const core::Date primeiro = core::StrToDate("01/03/2024");
    for (int r = 1; r < 32; ++r) {
        g.setCell(0, r, core::DateToStr(primeiro.addDays(r - 1)));
        g.setCell(1, r, "Sex");
        for (int c = 2; c < colunas; ++c) g.setCell(c, r, (c < 4 ? "0" : "") + std::to_string(6 + c) + ":00");
    }
    return g;
}

}  // namespace

TEST(TimecardClipboard, ACardCopiesToOneTabEndedLinePerRowAndPastesBackClean)
{
    core::Grid cartao = marco(5);
    const std::string texto = textoDoCartao(cartao);
    EXPECT_TRUE(texto.starts_with("Data\tDia da Sem.\tM2\tM3\tM4\t\r\n01/03/2024\tSex\t08:00\t")) << texto;
    EXPECT_TRUE(texto.ends_with("\r\n31/03/2024\tSex\t08:00\t09:00\t10:00\t\r\n")) << texto;
    std::size_t linhas = 0, tabs = 0;
    for (char c : texto) {
        linhas += c == '\n';
        tabs += c == '\t';
    }
    EXPECT_EQ(linhas, 32u);
    EXPECT_EQ(tabs, 32u * 5);
    EXPECT_EQ(texto.find("\n"), texto.find("\r\n") + 1);  // every line ends CR LF

    core::Grid copia, buffer;
    copiaCartao(cartao, copia);
    EXPECT_EQ(copia.rowCells(31), cartao.rowCells(31));
    for (int r = 1; r < 32; ++r) cartao.setCell(2, r, "00:00");
    EXPECT_EQ(colaCartao(cartao, buffer, texto, Marcacao::RESI), std::vector<std::string>{});
    EXPECT_EQ(cartao.rowCells(5), copia.rowCells(5));
}

TEST(TimecardClipboard, AnyTextIsCutIntoLinesAndFields)
{
    const struct {
        const char* texto;
        std::vector<Linha> campos;
    } casos[] = {
        {"a\tb\t\r\nc\t\r\n", {{"a", "b"}, {"c"}}},
        {"a\tb\nc\rd", {{"a", "b"}, {"c"}, {"d"}}},
        {"a\t\tb", {{"a", "", "b"}}},
        {"a\t\t", {{"a", ""}}},
        {"a\r\n\r\nb", {{"a"}, {""}, {"b"}}},
        {"", {}},
    };
    for (const auto& c : casos) EXPECT_EQ(camposDoTexto(c.texto), c.campos) << c.texto;
}

TEST(TimecardClipboard, ASpreadsheetsCardPastesDayByDayAndListsWhatNeededRepair)
{
    core::Grid cartao = grade({{"Data", "Dia da Sem.", "Entrada", "Saída", "Intervalo"},
                               {"04/03/2024", "Seg", "00:00", "00:00", "00:00"},
                               {"05/03/2024", "Ter", "00:00", "00:00", "00:00"},
                               {"06/03/2024", "Qua", "07:00", "16:00", "01:00"},
                               {"09/03/2024", "Sáb", "00:00", "00:00", "00:00"},
                               {"10/03/2024", "Dom", "09:00", "10:00", "00:00"}});
    // Lines ended by LF, no TAB at their ends, the last line unended, the
    // seconds a spreadsheet writes, a minute and an hour in one digit, a
    // column beyond the marks, a day out of order, a day left blank.
    const std::string texto =
        "Data\tDia\tEntrada\tSaída\tIntervalo\n"
        "05/03/2024\tTer\t08:00:00\t17:00\t01:00\tobs\n"
        "04/03/2024\tSeg\t08:00\t17:00\t01:00\n"
        "10/03/2024\tDom\t\t  :  \n"
        "09/03/2024\tSáb\t7:5\t17:00\t1:00";
    core::Grid buffer = grade({{"antigo"}, {"06/03/2024", "", "09:00", "18:00", "01:00"}});
    const std::vector<std::string> falhas = colaCartao(cartao, buffer, texto, Marcacao::RESI);
    EXPECT_EQ(falhas, (std::vector<std::string>{"05/03/2024 coluna 3", "06/03/2024", "09/03/2024 coluna 3",
                                                "09/03/2024 coluna 5", "10/03/2024 coluna 3", "10/03/2024 coluna 4",
                                                "10/03/2024 coluna 5"}));
    EXPECT_EQ(fixture::linhas(cartao),
              (std::vector<Linha>{{"04/03/2024", "Seg", "08:00", "17:00", "01:00"},
                                  {"05/03/2024", "Ter", "08:00", "17:00", "01:00"},
                                  // An older, longer paste is gone: the day keeps its marks.
                                  {"06/03/2024", "Qua", "07:00", "16:00", "01:00"},
                                  {"09/03/2024", "Sáb", "07:50", "17:00", "01:00"},
                                  {"10/03/2024", "Dom", "00:00", "00:00", "00:00"}}));
    EXPECT_EQ(buffer.cell(0, 0), "Data");
    EXPECT_EQ(buffer.rowCount(), cartao.rowCount());
    EXPECT_EQ(buffer.cell(5, 2), "");  // beyond the card's columns

    // Three pairs take every mark column.
    core::Grid tres = grade({{"Data", "Dia", "1", "2", "3", "4", "5", "6"},
                             {"04/03/2024", "Seg", "", "", "", "", "", ""}});
    EXPECT_EQ(colaCartao(tres, buffer, "04/03/2024\tSeg\t08:00\t12:00\t13:00\t17:00\t18:00\t20:00\r\n", Marcacao::RA3),
              std::vector<std::string>{});
    EXPECT_EQ(tres.cell(7, 1), "20:00");
}

// A paste matched by date takes each day of the card from the line of that
// day wherever it stands in the text (a spreadsheet that starts before the
// card runs past the card's number of rows), and counts in its list the
// lines of days it left out: days the card lacks, a day given again. The
// title line and lines without a day are no days left out.
TEST(TimecardClipboard, TheLinesOfDaysAPasteLeavesOutAreCounted)
{
    const std::string marcas = "\tSeg\t08:00\t17:00\t01:00\r\n";
    auto dias = [&](std::initializer_list<const char*> ds) {
        std::string t = "Data\tDia\tEntrada\tSaída\tIntervalo\r\n";
        for (const char* d : ds) t += d + marcas;
        return t;
    };
    const struct {
        std::string texto;
        std::vector<std::string> falhas;
    } casos[] = {
        {dias({"04/03/2024", "05/03/2024", "06/03/2024"}), {}},
        {dias({"04/03/2024", "05/03/2024", "06/03/2024", "07/03/2024", "08/03/2024"}) + "\r\nTotal\t\t40:00\r\n",
         {"2 linhas do texto colado ficaram de fora: seus dias (07/03/2024 a 08/03/2024) não estão no cartão"}},
        {dias({"02/03/2024", "03/03/2024", "04/03/2024", "05/03/2024", "06/03/2024"}),
         {"2 linhas do texto colado ficaram de fora: seus dias (02/03/2024 a 03/03/2024) não estão no cartão"}},
        {dias({"04/03/2024", "05/03/2024", "05/03/2024", "06/03/2024", "01/04/2024"}),
         {"1 linha do texto colado ficou de fora: seu dia (01/04/2024) não está no cartão",
          "1 linha do texto colado ficou de fora: seu dia (05/03/2024) repete o de uma linha anterior"}},
    };
    for (const auto& c : casos) {
        core::Grid cartao = grade({{"Data", "Dia da Sem.", "Entrada", "Saída", "Intervalo"},
                                   {"04/03/2024", "Seg", "00:00", "00:00", "00:00"},
                                   {"05/03/2024", "Ter", "00:00", "00:00", "00:00"},
                                   {"06/03/2024", "Qua", "00:00", "00:00", "00:00"}});
        core::Grid buffer;
        EXPECT_EQ(colaCartao(cartao, buffer, c.texto, Marcacao::RESI), c.falhas) << c.texto;
        for (int r = 1; r < 4; ++r) EXPECT_EQ(cartao.cell(2, r), "08:00") << c.texto << " linha " << r;
        EXPECT_EQ(buffer.rowCount(), cartao.rowCount());
    }
}

// A pasted mark is read as a time of day (the break as hours up to 23:59)
// or the whole paste is refused naming the cell: neither the card nor the
// buffer changes, not even for the days before it.
TEST(TimecardClipboard, AMarkThatDoesNotReadRefusesThePaste)
{
    const struct {
        const char* marcas;
        const char* mensagem;
    } casos[] = {
        {"25:70\t17:00\t01:00", "'25:70' não é um horário válido: vai de 00:00 a 23:59 (Entrada de 05/03/2024)"},
        {"24:00\t17:00\t01:00", "'24:00' não é um horário válido: vai de 00:00 a 23:59 (Entrada de 05/03/2024)"},
        {"8\t17:00\t01:00", "'8' não é um horário válido: vai de 00:00 a 23:59 (Entrada de 05/03/2024)"},
        {"O8:00\t17:00\t01:00", "'O8:00' não é um horário válido: vai de 00:00 a 23:59 (Entrada de 05/03/2024)"},
        {"08:00:30\t17:00\t01:00",
         "'08:00:30' não é um horário válido: vai de 00:00 a 23:59 (Entrada de 05/03/2024)"},
        {"08:00\t\t01:00", "digite o horário (Saída de 05/03/2024)."},
        {"08:00\t17:00\t", "digite as horas (Intervalo de 05/03/2024)."},
        {"08:00\t17:00\t25:00", "'25:00' passa do limite de 23:59 (Intervalo de 05/03/2024)"},
        {"08:00\t17:00\t1-2", "'1-2' não é uma quantidade de horas válida (Intervalo de 05/03/2024)"},
        {"08:00\t17:00\t1", "'1' não é uma quantidade de horas válida (Intervalo de 05/03/2024)"},
    };
    for (const auto& c : casos) {
        core::Grid cartao = grade({{"Data", "Dia da Sem.", "Entrada", "Saída", "Intervalo"},
                                   {"04/03/2024", "Seg", "00:00", "00:00", "00:00"},
                                   {"05/03/2024", "Ter", "00:00", "00:00", "00:00"}});
        const core::Grid antes = cartao;
        core::Grid buffer = grade({{"antigo"}});
        const std::string texto =
            std::string("04/03/2024\tSeg\t08:00\t17:00\t01:00\n05/03/2024\tTer\t") + c.marcas + "\n";
        try {
            colaCartao(cartao, buffer, texto, Marcacao::RESI);
            ADD_FAILURE() << c.marcas;
        } catch (const core::TypedValueError& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
        EXPECT_EQ(fixture::linhas(cartao), fixture::linhas(antes)) << c.marcas;
        EXPECT_EQ(buffer.cell(0, 0), "antigo");
    }
}

TEST(TimecardClipboard, RedoPutsBackTheCopiedDays)
{
    core::Grid cartao = marco(6);
    core::Grid copia;
    EXPECT_FALSE(refazCartao(cartao, copia));
    copiaCartao(cartao, copia);
    cartao.setCell(3, 4, "12:34");
    cartao.setCell(0, 5, " 05/03/2024 ");
    cartao.setCell(4, 5, "23:00");
    copia.setCell(0, 6, "outro dia");
    cartao.setCell(4, 6, "22:00");
    EXPECT_TRUE(refazCartao(cartao, copia));
    EXPECT_EQ(cartao.cell(3, 4), "09:00");
    EXPECT_EQ(cartao.rowCells(5), copia.rowCells(5));  // found by its trimmed key
    EXPECT_EQ(cartao.cell(4, 6), "22:00");             // the copy lacks it
}
