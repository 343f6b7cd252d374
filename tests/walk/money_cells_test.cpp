// Every amount in a money column of a grid the user sees reads as money,
// whoever wrote it: the zero the program fills a month with nothing paid
// with is "0,00", as an amount typed there shows once its cell is left. The
// columns are found from the windows themselves (every grid, every column
// whose kind is money), so that a grid added later is held to it too.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/typedvalue.h"
#include "forms/controls.h"
#include "walk.h"

using namespace walk;

namespace {

// The cells of the money columns of a window's grids that hold something
// other than money text, each named by its window, grid, column and row;
// the number of money columns looked at.
int foraDoFormato(const forms::Form& janela, std::set<std::string>& achadas)
{
    int colunas = 0;
    for (const forms::Component* c : janela.components()) {
        const auto* g = dynamic_cast<const forms::StringGrid*>(c);
        if (!g) continue;
        for (int col = g->fixedCols(); col < g->colCount(); ++col) {
            const core::TypedField* k = g->columnKind(col);
            if (!k || k->kind != core::ValueKind::Money) continue;
            ++colunas;
            for (int r = g->declaredFixedRows(); r < g->rowCount(); ++r) {
                const std::string& t = g->cell(col, r);
                if (core::isBlank(t) || (core::refusal(*k, t).empty() && core::dinheiroDaCelula(*k, t) == t)) continue;
                achadas.insert(janela.name() + "." + g->name() + "[" + std::to_string(col) + " " + g->cell(col, 0) +
                               "] linha " + std::to_string(r) + " " + g->cell(0, r) + ": \"" + t + "\"");
            }
        }
    }
    return colunas;
}

}  // namespace

// The calculation with every claimed item, a month of every money column
// left blank, walked through every claim window and finalised: the windows
// on screen as each page shows, and every window once it is finalised.
TEST(DinheiroNasGrades, CadaValorNumaColunaDeDinheiroEDinheiro)
{
    Programa programa;
    programa.inicia();
    programa.dialogos.textos.clear();
    std::set<std::string> achadas;
    const std::vector<std::string> problemas = completaComUmMesEmBranco(programa, [&] {
        for (const forms::Form* janela : programa.app().windows())
            if (janela->visible()) foraDoFormato(*janela, achadas);
    });
    for (const std::string& s : problemas) ADD_FAILURE() << s;
    for (const std::string& s : finaliza(programa)) ADD_FAILURE() << s;
    for (const std::string& s : programa.dialogos.textos) ADD_FAILURE() << "mostrou: " << s;

    int colunas = 0;
    for (const forms::Form* janela : programa.app().windows()) colunas += foraDoFormato(*janela, achadas);
    EXPECT_GE(colunas, 150);
    EXPECT_TRUE(achadas.empty()) << juntas({achadas.begin(), achadas.end()}, "");
}
