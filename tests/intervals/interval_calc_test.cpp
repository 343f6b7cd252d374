// The input rules of the interval claims on plain grids: hours and amounts
// made regular, default percentages, the page checks and the fill-down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/grid.h"
#include "intervals/interval_calc.h"

namespace {

core::Grid coluna(const std::vector<std::string>& linhas, int cols = 1)
{
    core::Grid g(cols, static_cast<int>(linhas.size()) + 1, 0, 1);
    for (int r = 0; r < static_cast<int>(linhas.size()); ++r) g.setCell(cols - 1, r + 1, linhas[r]);
    return g;
}

std::vector<std::string> celulas(const core::Grid& g, int col)
{
    std::vector<std::string> out;
    for (int r = 1; r < g.rowCount(); ++r) out.push_back(g.cell(col, r));
    return out;
}

}  // namespace

TEST(IntervalInput, HoursAreReadAtTheirColon)
{
    struct Caso {
        const char* digitado;
        const char* esperado;
    };
    const Caso casos[] = {
        {"8:30", "008:30"},   {"12:05", "012:05"},  {"012:05", "012:05"}, {" 20:  ", "020:00"},
        {"20:", "020:00"},    {"__8:3_", "008:30"}, {"12:3", "012:30"},   {"1234:15", "1234:15"},
        {"830", "008:30"},    {"5", "000:05"},      {"", ""},             {"   :  ", "   :  "},
    };
    for (const Caso& c : casos) EXPECT_EQ(calc::horasNormalizadas(c.digitado), c.esperado) << c.digitado;
}

TEST(IntervalInput, AmountsAreMoneyText)
{
    EXPECT_EQ(calc::valorFormatado("1500"), "1.500,00");
    EXPECT_EQ(calc::valorFormatado("60,5"), "60,50");
    EXPECT_EQ(calc::valorFormatado(""), "0,00");
}

TEST(IntervalInput, DefaultPercentagesFillEmptyRowsAndKeepTheOthers)
{
    core::Grid novo = coluna({"", ""});
    calc::percentuaisPadrao(novo, {"50", "100"});
    EXPECT_EQ(celulas(novo, 0), (std::vector<std::string>{"50", "100"}));

    core::Grid vazio(1, 1, 0, 1);
    calc::percentuaisPadrao(vazio, {"33,33"});
    EXPECT_EQ(celulas(vazio, 0), std::vector<std::string>{"33,33"});

    // An emptied first row in a list of four: its default comes back and
    // the other percentages stay.
    core::Grid quatro = coluna({"", "100", "70", "120"});
    calc::percentuaisPadrao(quatro, {"50", "100"});
    EXPECT_EQ(celulas(quatro, 0), (std::vector<std::string>{"50", "100", "70", "120"}));

    core::Grid digitados = coluna({"60", "80"});
    calc::percentuaisPadrao(digitados, {"50", "100"});
    EXPECT_EQ(celulas(digitados, 0), (std::vector<std::string>{"60", "80"}));
}

TEST(IntervalInput, ChecksNameTheFirstRowThatFails)
{
    EXPECT_EQ(calc::linhaSemNumero(coluna({"50", "100"}), 0), 0);
    EXPECT_EQ(calc::linhaSemNumero(coluna({"50", "100", ""}), 0), 3);
    EXPECT_EQ(calc::linhaSemNumero(coluna({"50", "%"}), 0), 2);

    EXPECT_EQ(calc::linhaSemDivisor(coluna({"220", "180"}, 2)), 0);
    EXPECT_EQ(calc::linhaSemDivisor(coluna({"220", ""}, 2)), 2);
    // A file can hold "0": the hourly wage would divide by it.
    EXPECT_EQ(calc::linhaSemDivisor(coluna({"0", "220"}, 2)), 1);
    EXPECT_EQ(calc::linhaSemDivisor(coluna({"220", "0,00"}, 2)), 2);
}

TEST(IntervalInput, RepeatFillsDownFromTheCurrentRowOrTheRepeatRow)
{
    // Cursor on row 1, three clicks: rows 2, 3 and 4 take row 1; the cursor
    // ends on row 4.
    core::Grid sdm = coluna({"180", "220", "220", "220", "220"}, 2);
    sdm.setRow(1);
    int repetir = 0;
    for (int i = 0; i < 3; ++i) calc::repeteMes(sdm, repetir);
    EXPECT_EQ(celulas(sdm, 1), (std::vector<std::string>{"180", "180", "180", "180", "220"}));
    EXPECT_EQ(sdm.row(), 4);
    EXPECT_EQ(repetir, 5);

    // A value typed in row 5, the editor opened on row 6 (the repeat row):
    // row 5 goes into row 6, then row 6 into row 7; the month keys stay.
    core::Grid horas(3, 9, 1, 1);
    for (int r = 1; r < 9; ++r) horas.setCell(0, r, "0" + std::to_string(r) + "/2024");
    horas.setCell(1, 5, "010:00");
    horas.setCell(2, 5, "002:30");
    horas.setRow(6);
    repetir = 6;
    calc::repeteMes(horas, repetir);
    EXPECT_EQ(horas.rowCells(6), (std::vector<std::string>{"06/2024", "010:00", "002:30"}));
    calc::repeteMes(horas, repetir);
    EXPECT_EQ(horas.rowCells(7), (std::vector<std::string>{"07/2024", "010:00", "002:30"}));
    EXPECT_EQ(horas.row(), 7);

    // The filling stops at the last row; a repeat row of 0 away from row 1
    // copies nothing.
    calc::repeteMes(horas, repetir);
    calc::repeteMes(horas, repetir);
    EXPECT_EQ(repetir, 9);
    EXPECT_EQ(horas.row(), 8);
    core::Grid parado = coluna({"1", "2", "3"}, 2);
    parado.setRow(2);
    repetir = 0;
    calc::repeteMes(parado, repetir);
    EXPECT_EQ(celulas(parado, 1), (std::vector<std::string>{"1", "2", "3"}));
}
