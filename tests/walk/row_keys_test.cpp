// A row's key is never typed over: in every grid the user types into, a
// column that holds the rows' keys (the month or the day each row is for,
// written by the window, and the item a row of a reflection sheet is of) is
// never a cell the user can type into or make the current cell, as a fixed
// column is not. Typed over, "03/2022" read "0800", and the month's values
// belonged to no month. The columns are found from the windows of every
// reference calculation (a column without a kind whose cells all hold a
// month or a day), so that a grid added later is held to it too.
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "forms/controls.h"
#include "walk.h"

using namespace walk;

namespace {

bool chaveDeLinha(const std::string& t)
{
    static const std::regex mesOuDia(R"((\d\d/)?\d\d/\d{4})");
    return std::regex_match(t, mesOuDia);
}

// The key columns of g that the user could type into, each named by its
// window, grid and column.
void digitaveis(const forms::Form& janela, const forms::StringGrid& g, std::set<std::string>& achadas, int& vistas)
{
    if (!g.editing || g.rowCount() <= g.declaredFixedRows()) return;
    bool temChave = false;
    for (int col = 0; col < g.colCount(); ++col) {
        if (g.columnKind(col)) continue;  // a date or month the user types
        bool chaves = true;
        for (int r = g.declaredFixedRows(); r < g.rowCount() && chaves; ++r) chaves = chaveDeLinha(g.cell(col, r));
        const bool descricao = temChave && g.cell(col, 0) == "Descrição";
        if (!chaves && !descricao) continue;
        temChave = temChave || chaves;
        ++vistas;
        if (!g.keyColumn(col))
            achadas.insert(janela.name() + "." + g.name() + "[" + std::to_string(col) + " " + g.cell(col, 0) + "]");
    }
}

}  // namespace

TEST(ChavesDasLinhas, NenhumaChaveDeLinhaEDigitavel)
{
    std::set<std::string> achadas;
    int vistas = 0;
    for (const Referencia& r : referencias()) {
        SCOPED_TRACE(r.nome);
        Programa programa;
        montaReferencia(programa, r);
        for (const forms::Form* janela : programa.app().windows())
            for (const forms::Component* c : janela->components())
                if (const auto* g = dynamic_cast<const forms::StringGrid*>(c)) digitaveis(*janela, *g, achadas, vistas);
    }
    EXPECT_GE(vistas, 50);
    EXPECT_TRUE(achadas.empty()) << juntas({achadas.begin(), achadas.end()}, "");
}
