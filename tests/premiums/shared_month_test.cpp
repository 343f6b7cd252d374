// Rows of one month told apart by what they are: in a grid whose rows share
// a month (the termination items of the dismissal month, the reflections of
// a month, the other values and diverse items the user types under one
// month), a refusal names the row by its description beside its month, as
// the user sees it ("Valor Pago de Aviso Prévio de 02/2024"), never by the
// month alone, which fits them all.
#include <map>

#include "core/text.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "premiums/contract_fixture.h"
#include "premiums/severance.h"
#include "subsystems/sample_case.h"

using namespace calvora;

namespace {

class MesCompartilhado : public Contrato {
protected:
    // The step's refusal of what f does, "" when none.
    static std::string recusa(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const core::TypedValueError& e) {
            return e.what();
        }
        return {};
    }
    // The column titled "Descrição", -1 when none.
    static int descricao(const forms::StringGrid& g)
    {
        for (int c = 1; c < g.colCount(); ++c)
            if (core::trim(g.cell(c, 0)) == "Descrição") return c;
        return -1;
    }
};

// Whether text is a month or day that names a row.
bool chave(const std::string& texto)
{
    const core::TypedField mes = core::field(core::ValueKind::Month), dia = core::field(core::ValueKind::Date);
    return !core::isBlank(texto) && (core::refusal(mes, texto).empty() || core::refusal(dia, texto).empty());
}

}  // namespace

// The sample case (dismissed 29/02/2024, the notice paid) walked to the
// finalisation, two other values and two diverse items typed under 05/2023:
// in every grid of every window, every cell with a kind in a row whose month
// another row shares is refused naming the row's description and month,
// when the cell is left and by the page's check alike.
TEST_F(MesCompartilhado, ARefusalNamesARowOfASharedMonthByItsDescription)
{
    start();
    SampleCase caso;
    caso.abrirOpcoes = false;
    caso.finalizar = false;
    caso.verbas = {0, 1, 2, 10, 11, 12, 13};  // the diverse items too
    ASSERT_EQ(buildSampleCase(*app, caso), std::vector<std::string>{});

    // Where the user types the month and the description, two rows of one
    // month.
    for (forms::Form* w : app->windows())
        for (forms::Component* c : w->components()) {
            auto* g = dynamic_cast<forms::StringGrid*>(c);
            const int d = g ? descricao(*g) : -1;
            if (d < 0 || !g->takesTyping(0) || !g->takesTyping(d) || !g->columnKind(0) ||
                g->columnKind(0)->kind != core::ValueKind::Month)
                continue;
            if (g->rowCount() < g->fixedRows() + 2) g->setRowCount(g->fixedRows() + 2);
            const int r = g->fixedRows();
            digita(*g, 0, r, "05/2023");
            digita(*g, d, r, "Prêmio");
            digita(*g, 0, r + 1, "05/2023");
            digita(*g, d, r + 1, "Bônus");
        }

    std::vector<std::string> vistas;
    for (forms::Form* w : app->windows())
        for (forms::Component* c : w->components()) {
            auto* g = dynamic_cast<forms::StringGrid*>(c);
            if (!g) continue;
            std::map<std::string, std::vector<int>> porMes;
            for (int r = g->declaredFixedRows(); r < g->rowCount(); ++r)
                if (chave(g->cell(0, r))) porMes[core::trim(g->cell(0, r))].push_back(r);
            const std::string onde = w->name() + "." + g->name();
            const int d = descricao(*g);
            bool vista = false;
            for (const auto& [mes, linhas] : porMes) {
                if (linhas.size() < 2) continue;
                for (const int r : linhas) {
                    for (int col = 1; col < g->colCount(); ++col) {
                        if (!g->columnKind(col)) continue;
                        SCOPED_TRACE(onde + "[" + std::to_string(col) + "], linha " + std::to_string(r));
                        ASSERT_GE(d, 0) << "linhas do mesmo mês sem descrição";
                        const std::string descr = core::trim(g->cell(d, r));
                        if (descr.empty()) continue;
                        const std::string lugar = g->columnName(col) + " de " + descr + " de " + mes;
                        EXPECT_EQ(recusa([&] { forms::checkCell(*g, col, r, "22O"); }),
                                  core::refusal(*g->columnKind(col), "22O", lugar));
                        // The page's check, over the value left in the cell.
                        const std::string antes = g->cell(col, r);
                        g->setCell(col, r, "22O");
                        EXPECT_EQ(recusa([&] { forms::checkColumn(*g, col); }),
                                  core::refusal(*g->columnKind(col), "22O", lugar));
                        g->setCell(col, r, antes);
                        vista = true;
                    }
                }
            }
            if (vista) vistas.push_back(onde);
        }
    // The paid values of the termination items, the reflections of the
    // overtime, the other values and the diverse items among them.
    for (const char* onde : {"Form_VResc.RescSvlpago", "Form_VResc.SVResc", "FVDiv.SVdiv", "F_CartM.SHreflxs"})
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), onde), vistas.end()) << ::testing::PrintToString(vistas);

    // As the user reads it.
    const forms::StringGrid& pagos = Form_VResc(*app).RescSvlpago;
    int aviso = -1;
    for (int r = 1; r < pagos.rowCount(); ++r)
        if (pagos.cell(1, r) == "Aviso Prévio") aviso = r;
    ASSERT_GT(aviso, 0);
    EXPECT_EQ(recusa([&] { forms::checkCell(pagos, 3, aviso, "22O"); }),
              "'22O' não é um número válido (Valor Pago de Aviso Prévio de 02/2024)");
}
