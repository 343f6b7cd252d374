// Typed values of the overtime window's monthly mode: each page refuses,
// named with its month or row, what it cannot read as typed, before the
// page moves or anything is written; so does the computation when a value
// reaches it without passing its page.
#include <string>
#include <vector>

#include "core/typedvalue.h"
#include "overtime/overtime_fixture.h"
#include "premiums/periodwindows.h"

using namespace calvora;

namespace {

// Every row of a grid, titles included.
std::vector<std::vector<std::string>> conteudo(const core::Grid& g)
{
    std::vector<std::vector<std::string>> v;
    for (int r = 0; r < g.rowCount(); ++r) v.push_back(g.rowCells(r));
    return v;
}

class HorasDigitadas : public HorasExtras {
protected:
    struct Recusa {
        forms::StringGrid& grade;
        int col;
        int row;
        const char* texto;
        std::string mensagem;
    };
    std::string ultima() { return dialogs.texts().empty() ? "" : dialogs.texts().back(); }
    // Each value typed alone on the page and "Próximo" pressed: the message
    // names the field, the page stays, the grid written by the step does not
    // change; the cell is put back afterwards.
    void recusa(const std::vector<Recusa>& casos, const core::Grid& escrita)
    {
        for (const Recusa& c : casos) {
            const int p = pagina();
            const std::string antes = c.grade.cell(c.col, c.row);
            const auto escritaAntes = conteudo(escrita);
            dialogs.shown.clear();
            digita(c.grade, c.col, c.row, c.texto);
            proximo();
            EXPECT_EQ(ultima(), c.mensagem) << c.texto;
            EXPECT_EQ(pagina(), p) << c.texto;
            EXPECT_EQ(c.grade.cell(c.col, c.row), c.texto);
            EXPECT_EQ(conteudo(escrita), escritaAntes) << c.texto;
            c.grade.setCell(c.col, c.row, antes);
        }
    }
};

constexpr int kAbril = 3;  // 04/2022, the third month of the case

}  // namespace

TEST_F(HorasDigitadas, PercentagesAndDivisorsAreReadAsTypedOrRefused)
{
    caso();
    proximo();
    ASSERT_EQ(pagina(), 1);
    TF_HEs& w = he();
    const std::string linha1 = " (Percentual de horas extras da linha 1)";
    recusa({{w.Sphe, 0, 1, "-50", "'-50' não pode ser negativo" + linha1},
            {w.Sphe, 0, 1, "5O", "'5O' não é um número válido" + linha1},
            {w.Sphe, 0, 1, "5,0,0", "'5,0,0' não é um número válido" + linha1},
            {w.Sphe, 0, 2, "1.0000", "'1.0000' não é um número válido (Percentual de horas extras da linha 2)"}},
           w.Sdm);

    proximo();
    ASSERT_EQ(pagina(), 2);
    const std::string abril = " (Divisor Mensal de 04/2022)";
    recusa({{w.Sdm, 1, kAbril, "-220", "'-220' não pode ser negativo" + abril},
            {w.Sdm, 1, kAbril, "22O", "'22O' não é um número válido" + abril},
            {w.Sdm, 1, kAbril, "2,2,0", "'2,2,0' não é um número válido" + abril},
            {w.Sdm, 1, kAbril, "1-2", "'1-2' não é um número válido" + abril}},
           w.Span);

    proximo();
    ASSERT_EQ(pagina(), 3);
    recusa({{w.Span, 1, 1, "25:00", "'25:00' não é um horário válido: vai de 00:00 a 23:59 (Hora do Inicio de 02/2022)"},
            {w.Span, 1, 1, "24:00", "'24:00' não é um horário válido: vai de 00:00 a 23:59 (Hora do Inicio de 02/2022)"},
            {w.Span, 2, 1, "24:30", "'24:30' não é um horário válido: vai de 00:00 a 24:00 (Hora do Término de 02/2022)"},
            {w.Span, 3, 1, "-20", "'-20' não pode ser negativo (Percentual do adicional noturno de 02/2022)"},
            // Bounded as the premium windows bound their premiums.
            {w.Span, 3, 1, "150", "'150' passa do limite de 100 (Percentual do adicional noturno de 02/2022)"}},
           w.Shemd);
    // A night that ends with the day is well-formed.
    digita(w.Span, 2, 1, "24:00");
    proximo();
    EXPECT_EQ(pagina(), 4) << ultima();
}

// 010:75 at 50 % gave 15,20 weighted hours and R$ 152,00; 000:90 at 100 %
// gave 0,30.
TEST_F(HorasDigitadas, HoursAndPaidValuesAreReadAsTypedOrRefused)
{
    caso();
    ate(4);
    ASSERT_EQ(pagina(), 4);
    TF_HEs& w = he();
    const std::string minutos = "não é uma quantidade de horas válida: os minutos vão de 00 a 59";
    recusa({{w.Shemd, 1, kAbril, "010:75", "'010:75' " + minutos + " (Horas a 50% de 04/2022)"},
            {w.Shemd, 2, kAbril, "000:90", "'000:90' " + minutos + " (Horas a 100% de 04/2022)"},
            {w.Shemd, 1, kAbril, "1O:00", "'1O:00' não é uma quantidade de horas válida (Horas a 50% de 04/2022)"},
            {w.Shemd, 1, kAbril, "1000:00", "'1000:00' passa do limite de 999:59 (Horas a 50% de 04/2022)"}},
           w.Shemn);
    proximo();
    ASSERT_EQ(pagina(), 5);
    recusa({{w.Shemn, 1, kAbril, "-010:00",
             "'-010:00' não é uma quantidade de horas válida (Horas noturnas a 50% de 04/2022)"}},
           w.Shep);

    proximo();
    ASSERT_EQ(pagina(), 6);
    const std::string abril = " de 04/2022)";
    recusa({{w.Shep, 1, kAbril, "1-2", "'1-2' não é um número válido (Valor Pago" + abril},
            {w.Shep, 1, kAbril, "dez", "'dez' não é um número válido (Valor Pago" + abril},
            {w.Shep, 1, kAbril, "-5", "'-5' não pode ser negativo (Valor Pago" + abril},
            {w.Sdsrpago, 1, kAbril, "1,2,3", "'1,2,3' não é um número válido (Reflexos nos DSRs pagos" + abril}},
           w.Shenp);
    // Leaving a paid row writes a well-formed amount as money, and never
    // reads a slip as one.
    for (auto [digitado, fica] : {std::pair{"1500", "1.500,00"}, {"22O", "22O"}}) {
        app->run([&] {
            w.Shep.userSelect(1, kAbril);
            w.Shep.userEdit(1, kAbril, digitado);
            w.Shep.userSelect(1, kAbril + 1);
        });
        EXPECT_EQ(w.Shep.cell(1, kAbril), fica);
    }
    w.Shep.setCell(1, kAbril, "0,00");
    proximo();
    ASSERT_EQ(pagina(), 7);
    recusa({{w.Shenp, 1, kAbril, "dez", "'dez' não é um número válido (Valor Pago (HE Noturna)" + abril},
            {w.Sdsrpagon, 1, kAbril, "1-2", "'1-2' não é um número válido (Reflexos nos DSRs pagos" + abril}},
           temp().SrechnHEM);
}

// A value that reaches the computation without passing its page (a
// calculation opened, a cell written by another window) stops it with
// nothing written.
TEST_F(HorasDigitadas, TheComputationReadsEveryGridAgain)
{
    caso();
    ate(9);
    ASSERT_EQ(pagina(), 9);
    anterior();
    ASSERT_EQ(pagina(), 8);
    TF_HEs& w = he();
    const int r = 2;  // the reflection sheet's second row
    struct Caso {
        forms::StringGrid& grade;
        int col, row;
        const char* texto;
        std::string mensagem;
    };
    const Caso casos[] = {
        {w.Shemd, 1, kAbril, "010:75",
         "'010:75' não é uma quantidade de horas válida: os minutos vão de 00 a 59 (Horas a 50% de 04/2022)"},
        {w.Sdm, 1, kAbril, "22O", "'22O' não é um número válido (Divisor Mensal de 04/2022)"},
        {w.Shep, 1, kAbril, "1-2", "'1-2' não é um número válido (Valor Pago de 04/2022)"},
        {w.SHreflxs, 5, r, "dez",
         "'dez' não é um número válido (" + core::whereInRow("Valor Pago", w.SHreflxs.cell(0, r), r, w.SHreflxs.cell(1, r)) + ")"},
        // The reflections read the months of each 13th salary.
        {Form_DecTerc(*app).ST1, 2, 1, "999", "'999' passa do limite de 13 (Proporção do 13º Salário de 12/2022)"},
    };
    const auto folha = conteudo(temp().SrechnHEM), reflexos = conteudo(w.SHreflxs);
    for (const Caso& c : casos) {
        const std::string antes = c.grade.cell(c.col, c.row);
        c.grade.setCell(c.col, c.row, c.texto);
        dialogs.shown.clear();
        proximo();
        EXPECT_EQ(ultima(), c.mensagem);
        EXPECT_EQ(pagina(), 8);
        EXPECT_EQ(conteudo(temp().SrechnHEM), folha) << c.texto;
        c.grade.setCell(c.col, c.row, antes);
    }
    EXPECT_EQ(conteudo(w.SHreflxs), reflexos);
    proximo();
    EXPECT_EQ(pagina(), 9) << ultima();
}
