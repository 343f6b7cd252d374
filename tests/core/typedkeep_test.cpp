// Typed-value keeping: the typed values kept before a grid is rebuilt come
// back after it by row key and column title (or the name the window gives
// a column), whether or not the rows changed; never by position.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/typedkeep.h"

using namespace core;

namespace {

// A month grid: titles "Valor", "Pago"; months from first, n rows.
Grid meses(int primeiro, int n, const std::string& segundo = "Pago")
{
    Grid g(3, n + 1);
    g.setCell(1, 0, "Valor");
    g.setCell(2, 0, segundo);
    for (int r = 1; r <= n; ++r) g.setCell(0, r, (primeiro + r - 1 < 10 ? "0" : "") + std::to_string(primeiro + r - 1) + "/2024");
    return g;
}

void digita(Grid& g)
{
    for (int r = 1; r < g.rowCount(); ++r) g.setCell(2, r, "pago " + g.cell(0, r));
}

}  // namespace

TEST(TypedKeeping, MonthGridsKeepTheirValuesByMonthAndTitle)
{
    struct Caso {
        const char* what;
        int primeiro, n;
        std::vector<std::string> titulos;  // of columns 1 and 2
        // Columns 1 and 2 of each row after the restore.
        std::vector<std::vector<std::string>> esperado;
    };
    const std::vector<Caso> casos = {
        {"unchanged period", 1, 3, {"Valor", "Pago"}, {{"", "pago 01"}, {"", "pago 02"}, {"", "pago 03"}}},
        {"one month more at the end", 1, 4, {"Valor", "Pago"}, {{"", "pago 01"}, {"", "pago 02"}, {"", "pago 03"}, {"", ""}}},
        {"first month dropped", 2, 2, {"Valor", "Pago"}, {{"", "pago 02"}, {"", "pago 03"}}},
        // The same months: the columns reordered follow their titles, as
        // they do when the months change.
        {"columns reordered, same rows", 1, 3, {"Pago", "Valor"}, {{"pago 01", ""}, {"pago 02", ""}, {"pago 03", ""}}},
        {"columns reordered, other rows", 2, 3, {"Pago", "Valor"}, {{"pago 02", ""}, {"pago 03", ""}, {"", ""}}},
        // A column of another title is another meaning: it starts empty,
        // the same rows or not.
        {"retitled, same rows", 1, 3, {"Valor", "Pago (R$)"}, {{"", ""}, {"", ""}, {"", ""}}},
        {"retitled, other rows", 1, 4, {"Valor", "Pago (R$)"}, {{"", ""}, {"", ""}, {"", ""}, {"", ""}}},
    };
    for (const Caso& c : casos) {
        Grid antes = meses(1, 3);
        for (int r = 1; r < antes.rowCount(); ++r) antes.setCell(2, r, "pago " + antes.cell(0, r).substr(0, 2));
        Digitados d;
        d.guarda(antes);
        Grid depois = meses(c.primeiro, c.n);
        depois.setCell(1, 0, c.titulos[0]);
        depois.setCell(2, 0, c.titulos[1]);
        d.restaura(depois, {}, "");
        std::vector<std::vector<std::string>> got;
        for (int r = 1; r < depois.rowCount(); ++r) got.push_back({depois.cell(1, r), depois.cell(2, r)});
        EXPECT_EQ(got, c.esperado) << c.what;
    }
}

TEST(TypedKeeping, TheCardRestoreNeedsASnapshotOfTheContract)
{
    Grid vazio(3, 3);
    EXPECT_FALSE(MdataGridposcpPode(vazio, Date::fromYMD(2024, 3, 1), Date::fromYMD(2024, 3, 31)));
    Grid snap(3, 3);
    snap.setCell(0, 1, "01/03/2024");
    snap.setCell(0, 2, "31/03/2024");
    EXPECT_TRUE(MdataGridposcpPode(snap, Date::fromYMD(2024, 3, 15), Date::fromYMD(2024, 4, 30)));
    EXPECT_FALSE(MdataGridposcpPode(snap, Date::fromYMD(2024, 4, 1), Date::fromYMD(2024, 4, 30)));
    EXPECT_FALSE(MdataGridposcpPode(snap, Date::fromYMD(2024, 1, 1), Date::fromYMD(2024, 2, 29)));
    snap.setCell(0, 2, "31/13/2024");
    EXPECT_THROW(MdataGridposcpPode(snap, Date::fromYMD(2024, 3, 15), Date::fromYMD(2024, 4, 30)), ConvertError);
}

// What was typed is kept by key for the life of the calculation: a month or
// a column that leaves the grid under one layout and comes back under a
// later one finds its values, whatever layouts came between.
TEST(TypedKeeping, KeptValuesComeBackWhenTheirMonthOrTitleDoes)
{
    Digitados d;
    Grid g = meses(1, 3);
    digita(g);
    d.guarda(g);
    // Two layouts later: February and the column "Pago" were away, the
    // first month was retitled in between.
    Grid curto = meses(3, 1, "Outro");
    curto.setCell(2, 1, "outro 03");
    d.guarda(curto);
    Grid volta = meses(1, 4);
    d.restaura(volta);
    EXPECT_EQ(volta.cell(2, 1), "pago 01/2024");
    EXPECT_EQ(volta.cell(2, 2), "pago 02/2024");
    EXPECT_EQ(volta.cell(2, 3), "pago 03/2024");
    EXPECT_EQ(volta.cell(2, 4), "");  // never typed: as laid out
    Grid outro = meses(3, 1, "Outro");
    d.restaura(outro);
    EXPECT_EQ(outro.cell(2, 1), "outro 03");
    EXPECT_TRUE(d.conhece(outro));
    EXPECT_FALSE(d.conhece(meses(6, 2)));

    // A column named by the window where its title is a label that changes
    // while it means the same; a restore that empties what it does not know.
    Digitados p;
    p.guarda(g, {.de = 2, .ate = 2, .nomes = {{2, "Pago"}}});
    Grid renomeada = meses(2, 3, "Pago (R$)");
    renomeada.setCell(1, 3, "x");
    p.restaura(renomeada, {.de = 1, .ate = 2, .nomes = {{2, "Pago"}}}, "");
    EXPECT_EQ(renomeada.rowCells(1), (std::vector<std::string>{"02/2024", "", "pago 02/2024"}));
    EXPECT_EQ(renomeada.rowCells(3), (std::vector<std::string>{"04/2024", "", ""}));
}

// A key or a title that repeats: the n-th follows the n-th.
TEST(TypedKeeping, RepeatedKeysAndTitlesFollowTheirOrder)
{
    Grid g(3, 4);
    for (int r = 1; r <= 3; ++r) g.setCell(0, r, r < 3 ? "01/2024" : "02/2024");
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 2; ++c) g.setCell(c, r, std::to_string(r) + "." + std::to_string(c));
    Digitados d;
    d.guarda(g);
    Grid h(3, 3);
    h.setCell(0, 1, "01/2024");
    h.setCell(0, 2, "01/2024");
    d.restaura(h);
    EXPECT_EQ(h.rowCells(1), (std::vector<std::string>{"01/2024", "1.1", "1.2"}));
    EXPECT_EQ(h.rowCells(2), (std::vector<std::string>{"01/2024", "2.1", "2.2"}));
}

// A column whose meaning follows a choice its title does not tell apart
// ("Valor" typed for the month, or for each working day) is kept under the
// name the window gives it: one choice's values never come back under the
// other, the other columns still by title.
TEST(TypedKeeping, AColumnNamedByItsChoiceKeepsItsValuesApart)
{
    Grid g = meses(1, 2);
    g.setCell(1, 1, "150,00");
    digita(g);
    Digitados d;
    d.guarda(g, {.de = 1, .ate = -1, .nomes = {{1, "Valor do mês"}}});
    Grid dias = meses(1, 2);
    d.restaura(dias, {.de = 1, .ate = -1, .nomes = {{1, "Valor por dia útil"}}}, "0,00");
    EXPECT_EQ(dias.rowCells(1), (std::vector<std::string>{"01/2024", "0,00", "pago 01/2024"}));
    dias.setCell(1, 1, "7,50");
    d.guarda(dias, {.de = 1, .ate = -1, .nomes = {{1, "Valor por dia útil"}}});
    Grid mes = meses(1, 2);
    d.restaura(mes, {.de = 1, .ate = -1, .nomes = {{1, "Valor do mês"}}}, "0,00");
    EXPECT_EQ(mes.rowCells(1), (std::vector<std::string>{"01/2024", "150,00", "pago 01/2024"}));
    // The name of a choice never meets a title.
    Grid titulo = meses(1, 2, "Valor do mês");
    d.restaura(titulo, {}, "0,00");
    EXPECT_EQ(titulo.cell(2, 1), "0,00");
}
