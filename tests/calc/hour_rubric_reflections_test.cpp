// The overtime reflection sheets: the notice average, the 13th-salary and
// vacation rows with their thirds, and the paid values that stay with their
// rows when the sheet is rebuilt.
#include <gtest/gtest.h>

#include <functional>

#include "calc/hour_rubric.h"
#include "core/typedvalue.h"
#include "grid_fixture.h"

using namespace calc;
using fixture::grade;
using fixture::Linha;

namespace {

// "Total HE" of a month-keyed sheet (column 4), months from `primeiro`.
core::Grid totais(const std::string& primeiro, const std::vector<std::string>& horas)
{
    return fixture::mensal({"Data", "Salário", "Divisor", "Salário Hora Normal", "Total HE"}, primeiro,
                           static_cast<int>(horas.size()),
                           [&](int k) { return Linha{"2.200,00", "220", "10,00", horas[k]}; });
}

}  // namespace

TEST(HourRubricReflections, NoticeAverageCountsTheRowsBeforeTheDismissalMonth)
{
    struct Caso {
        const char* nome;
        std::string primeiro;
        std::vector<std::string> horas;
        std::string dfim;
        long double media;
    };
    std::vector<std::string> ano(12, "10,00");
    std::vector<std::string> anoEMeio{"99,00", "99,00"};  // 03 and 04/2019, before the twelve months
    anoEMeio.insert(anoEMeio.end(), ano.begin(), ano.end());
    anoEMeio.push_back("20,00");
    const Caso casos[] = {
        {"twelve months before", "03/2019", anoEMeio, "05/2020", 10},
        {"a short contract", "02/2020", {"6,00", "9,00", "12,00", "30,00"}, "05/2020", 9},
        {"an empty month still divides", "02/2020", {"6,00", "", "12,00", "30,00"}, "05/2020", 6},
        {"the dismissal month alone", "05/2020", {"7,00"}, "05/2020", 7},
        {"none of the thirteen months", "01/2018", {"7,00"}, "05/2020", 0},
        {"no dismissal", "05/2020", {"7,00"}, "", 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(devmedia(totais(c.primeiro, c.horas), c.dfim, 4), c.media) << c.nome;
}

class Reflexos : public ::testing::Test {
protected:
    // 01/2019 to 05/2020: 12 hours a month up to 05/2019, 6 after; an hour
    // is worth 10,00.
    core::Grid folha = totais("01/2019", {"12,00", "12,00", "12,00", "12,00", "12,00", "6,00", "6,00", "6,00", "6,00",
                                          "6,00", "6,00", "6,00", "6,00", "6,00", "6,00", "6,00", "6,00"});
    core::Grid decTerc = grade({{"Data", "Descrição", "Proporção"}, {"05/2019", "13o. Salário", "5"}});
    core::Grid ferias =
        grade({{"Data", "Descrição", "Proporção", "Tipo"}, {"05/2020", "Férias Dobradas", "12", "Dob"}});
    core::Grid reflexos;
    core::Grid pagos;
    ReflexoHE o{true, true, true, true, false};

    void monta()
    {
        CasoReflexoHE caso;
        caso.demissao = "15/05/2020";
        caso.historico = &folha;
        caso.correcao = [](const std::string& mes) { return mes == "01/05/2020" ? 1.5L : 2.0L; };
        VCom(reflexos, folha, 3, o, ListasDePeriodos{decTerc, ferias}, caso, pagos);
    }
    void recalcula(bool zerar = false)
    {
        VCom2(reflexos, zerar, [](const std::string&) { return 1.0L; }, pagos);
    }
    std::string pago(const std::string& descricao) const
    {
        for (int r = 1; r < reflexos.rowCount(); ++r)
            if (reflexos.cell(1, r) == descricao) return reflexos.cell(5, r);
        return "?";
    }
};

TEST_F(Reflexos, OneRowPerReflectedItem)
{
    monta();
    EXPECT_EQ(reflexos.rowCells(0),
              (Linha{"Data", "Descrição", "Média Horas", "S. Hora", "Valor", "Valor Pago", "Diferença", "Correção",
                     "Resultado", "FGTS", "Valor Tributável ao INSS", "Valor Tributável ao IRFF"}));
    EXPECT_EQ(fixture::linhas(reflexos),
              (std::vector<Linha>{
                  // Twelve months before 05/2020: 12 + 11 x 6 over 12.
                  {"05/2020", "Aviso Prévio", "6,50", "10,00", "65,00", "0,00", "65,00", "1,500000000", "97,50",
                   "0,00", "0,00", "0,00"},
                  {"05/2019", "13o. Salário (5/12)", "5,00", "10,00", "50,00", "0,00", "50,00", "2,000000000",
                   "100,00", "0,00", "0,00", "0,00"},
                  // Owed twice.
                  {"05/2020", "Férias Dobradas (12/12)", "12,00", "10,00", "120,00", "0,00", "120,00",
                   "1,500000000", "180,00", "0,00", "0,00", "0,00"},
                  {"05/2020", "1/3 Constitucional de Férias", "", "", "40,00", "0,00", "40,00", "1,500000000",
                   "60,00", "0,00", "0,00", "0,00"},
              }));
    o.aviso = false;
    o.terco = false;
    monta();
    EXPECT_EQ(fixture::coluna(reflexos, 1), (Linha{"13o. Salário (5/12)", "Férias Dobradas (12/12)"}));
}

TEST_F(Reflexos, AMonthTheHistoryLacksHasNoHourlyWage)
{
    decTerc = grade({{"Data", "Descrição", "Proporção"}, {"12/2018", "13o. Salário", "12"}});
    o.aviso = o.ferias = false;
    reflexos = grade({{"x"}, {"12/2018", "13o. Salário (12/12)", "1,00", "99,00"}});
    monta();
    EXPECT_EQ(fixture::linhas(reflexos)[0][3], "0,00");
    EXPECT_EQ(fixture::linhas(reflexos)[0][4], "0,00");
}

TEST_F(Reflexos, PaidValuesStayWithTheirRows)
{
    monta();
    reflexos.setCell(5, 2, "50,00");
    reflexos.setCell(5, 4, "80");
    monta();
    EXPECT_EQ(pago("13o. Salário (5/12)"), "50,00");
    EXPECT_EQ(reflexos.cell(6, 2), "0,00");
    EXPECT_EQ(reflexos.cell(6, 4), "-40,00");
    // Without the notice every row moves up a place; each paid value goes
    // with its own row.
    o.aviso = false;
    monta();
    EXPECT_EQ(pago("13o. Salário (5/12)"), "50,00");
    EXPECT_EQ(pago("Férias Dobradas (12/12)"), "0,00");
    EXPECT_EQ(pago("1/3 Constitucional de Férias"), "80,00");  // typed "80", shown as money
    o.zerar = true;
    monta();
    EXPECT_EQ(reflexos.cell(6, 3), "0,00");

    // A period whose month moved keeps the value of the period it replaces.
    decTerc.setCell(0, 1, "04/2019");
    monta();
    EXPECT_EQ(pago("13o. Salário (5/12)"), "50,00");
}

TEST_F(Reflexos, LeavingThePageKeepsThePaidValuesAside)
{
    monta();
    reflexos.setCell(4, 2, "100,00");  // a value typed over the computed one
    reflexos.setCell(5, 2, "30");
    recalcula();
    EXPECT_EQ(fixture::linhas(reflexos)[1], (Linha{"05/2019", "13o. Salário (5/12)", "5,00", "10,00", "100,00",
                                                   "30,00", "70,00", "1,000000000", "70,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(pagos.cell(1, 2), "13o. Salário (5/12)");
    EXPECT_EQ(pagos.cell(5, 2), "30,00");
    EXPECT_EQ(pagos.cell(5, 1), "0,00");
    // A rebuild whose row reads zero takes the value kept aside.
    reflexos.setCell(5, 2, "0,00");
    o.aviso = false;
    monta();
    EXPECT_EQ(pago("13o. Salário (5/12)"), "30,00");
}

// What is typed over a reflection sheet is read as an amount before the
// sheet is recomputed or rebuilt: "1-2", "dez" and "-30" leave it, and the
// values kept aside, as they were.
TEST_F(Reflexos, TypedValuesThatAreNoAmountChangeNothing)
{
    monta();
    const struct {
        int col;
        const char* texto;
        const char* mensagem;
        bool reconstrucaoLe;  // the rebuild reads the column too
    } casos[] = {
        {5, "1-2", "'1-2' não é um número válido (Valor Pago de 13o. Salário (5/12) de 05/2019)", true},
        {5, "-30", "'-30' não pode ser negativo (Valor Pago de 13o. Salário (5/12) de 05/2019)", true},
        {4, "dez", "'dez' não é um número válido (Valor de 13o. Salário (5/12) de 05/2019)", false},
    };
    auto recusa = [](const std::function<void()>& passo, const char* mensagem) {
        try {
            passo();
            ADD_FAILURE() << mensagem;
        } catch (const core::TypedValueError& e) {
            EXPECT_STREQ(e.what(), mensagem);
        }
    };
    for (const auto& c : casos) {
        const std::string antes = reflexos.cell(c.col, 2);
        reflexos.setCell(c.col, 2, c.texto);
        const std::vector<Linha> linhas = fixture::linhas(reflexos), guardados = fixture::linhas(pagos);
        recusa([&] { recalcula(); }, c.mensagem);
        if (c.reconstrucaoLe) recusa([&] { monta(); }, c.mensagem);
        EXPECT_EQ(fixture::linhas(reflexos), linhas) << c.texto;
        EXPECT_EQ(fixture::linhas(pagos), guardados) << c.texto;
        reflexos.setCell(c.col, 2, antes);
    }
}
