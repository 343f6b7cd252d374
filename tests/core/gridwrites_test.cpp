// What a run wrote to a grid, taken back before the next run: the grid
// found whole when nothing changed it since, else only the rows and columns
// the run added, by key and by title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gridwrites.h"

using core::Grid;

namespace {

using Linhas = std::vector<std::string>;

Grid grade(const std::vector<Linhas>& linhas)
{
    Grid g(static_cast<int>(linhas[0].size()), static_cast<int>(linhas.size()));
    for (std::size_t r = 0; r < linhas.size(); ++r)
        for (std::size_t c = 0; c < linhas[r].size(); ++c)
            g.setCell(static_cast<int>(c), static_cast<int>(r), linhas[r][c]);
    return g;
}

Linhas linhas(const Grid& g)
{
    Linhas out;
    for (int r = 0; r < g.rowCount(); ++r) {
        std::string s;
        for (int c = 0; c < g.colCount(); ++c) s += (c ? "|" : "") + g.cell(c, r);
        out.push_back(s);
    }
    return out;
}

// A claim's sheet as its window built it, and as a run left it: its FGTS
// posted, a reflection merged under its month, the totals row and the
// interest columns.
const std::vector<Linhas> kAntes = {{"Data", "Valor", "FGTS"}, {"02/2024", "100,00", "0,00"}, {"03/2024", "200,00", "0,00"}};
const std::vector<Linhas> kDepois = {{"Data", "Valor", "FGTS", "Juros %", "Juros Valor", "Juros FGTS"},
                                     {"02/2024", "100,00", "8,00", "2,00%", "2,00", "0,16"},
                                     {"03/2024", "200,00", "16,00", "1,00%", "2,00", "0,16"},
                                     {"03/2024(Aviso Prévio)", "50,00", "4,00", "1,00%", "0,50", "0,04"},
                                     {"<b>Total</b>", "<b>350,00</b>", "<b>28,00</b>", "", "4,50", "0,36"}};

}  // namespace

TEST(EscritaDaFinalizacao, AGridAsTheRunLeftItIsTheGridItFoundWhole)
{
    const core::GradeEscrita e{grade(kAntes), grade(kDepois)};
    Grid g = e.depois;
    g.setCell(9, 9, "");  // a cell never written reads "" all the same
    core::desfazerEscrita(g, e);
    EXPECT_EQ(linhas(g), linhas(e.antes));
    EXPECT_TRUE(g.sameCells(e.antes));
}

TEST(EscritaDaFinalizacao, AGridChangedSinceLosesOnlyWhatTheRunAdded)
{
    const core::GradeEscrita e{grade(kAntes), grade(kDepois)};
    // The window laid the sheet out again over what the run left: a new
    // month, a value typed again; the run's rows and columns still stand
    // where the layout did not reach.
    Grid g = e.depois;
    g.setCell(1, 2, "210,00");
    g.setRowCount(6);
    g.setCell(0, 5, "04/2024");
    g.setCell(1, 5, "300,00");
    core::desfazerEscrita(g, e);
    EXPECT_EQ(linhas(g), (Linhas{"Data|Valor|FGTS", "02/2024|100,00|8,00", "03/2024|210,00|16,00", "04/2024|300,00|"}));
}

TEST(EscritaDaFinalizacao, ARepeatedKeyLosesOnlyTheRowsBeyondThoseFound)
{
    // The run found one row of the month and left two: of a sheet laid out
    // since, the second row of the month goes, and a sheet with one row of
    // it keeps that row.
    const core::GradeEscrita e{grade({{"Data", "Valor"}, {"03/2024", "1"}}),
                               grade({{"Data", "Valor"}, {"03/2024", "1"}, {"03/2024", "2"}})};
    Grid duas = grade({{"Data", "Valor"}, {"03/2024", "5"}, {"03/2024", "6"}, {"04/2024", "7"}});
    core::desfazerEscrita(duas, e);
    EXPECT_EQ(linhas(duas), (Linhas{"Data|Valor", "03/2024|5", "04/2024|7"}));
    Grid uma = grade({{"Data", "Valor"}, {"03/2024", "5"}, {"04/2024", "7"}});
    core::desfazerEscrita(uma, e);
    EXPECT_EQ(linhas(uma), (Linhas{"Data|Valor", "03/2024|5", "04/2024|7"}));
}
