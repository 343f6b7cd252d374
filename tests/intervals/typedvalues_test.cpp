// What the user types into the interval claims, the night premium and the
// two fillers is read as what it says or refused, one table per kind: the
// refusal names the field and its month (or day), the page stays where it
// is and nothing the step would write is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "intervals/interval_fillers.h"
#include "intervals/intervalwindows.h"
#include "intervals/nightpremium.h"
#include "overtime/overtime.h"
#include "premiums/contract_fixture.h"
#include "premiums/premiumwindows.h"
#include "shell/salaryoptions.h"
#include "timecards/cartm.h"

using namespace calvora;
using Textos = std::vector<std::string>;

namespace {

// Every cell of some grids, to show that a refused step wrote none of them.
Textos celulas(std::initializer_list<const core::Grid*> grades)
{
    Textos out;
    for (const core::Grid* g : grades) {
        out.push_back(std::to_string(g->colCount()) + "x" + std::to_string(g->rowCount()));
        for (int r = 0; r < g->rowCount(); ++r)
            for (const std::string& c : g->rowCells(r)) out.push_back(c);
    }
    return out;
}

// A cell, what is typed there and what the step then says ("" for none).
struct Caso {
    int col;
    int row;
    const char* texto;
    const char* mensagem;
};

}  // namespace

class TypedValues : public Contrato {
protected:
    int pagina(ClaimWindow& w) { return w.PageControl1.activePageIndex(); }
    void ate(ClaimWindow& w, int alvo)
    {
        for (int i = 0; i < 10 && pagina(w) != alvo; ++i) proximo(w);
        ASSERT_EQ(pagina(w), alvo) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
    }
    void digita(forms::StringGrid& g, int col, int row, const std::string& texto)
    {
        app->run([&] {
            g.setFocus();
            g.userSelect(col, row);
            g.userOpenEditor(col, row);
            g.userEdit(col, row, texto);
        });
    }
    // Each case typed on page p of w and the step taken by botao: refused
    // cases keep the page and the grids of estado as they were; the last
    // case must be accepted and move on.
    void tabela(ClaimWindow& w, int p, forms::StringGrid& g, const std::vector<Caso>& casos,
                std::initializer_list<const core::Grid*> estado, forms::Component* botao = nullptr)
    {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(g.name()) + " '" + c.texto + "'");
            ASSERT_EQ(pagina(w), p);
            const std::string antes = g.cell(c.col, c.row);
            digita(g, c.col, c.row, c.texto);
            const Textos grades = celulas(estado);
            dialogs.shown.clear();
            click(botao ? *botao : *w.BProximo);
            if (*c.mensagem == '\0') {
                EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
                EXPECT_TRUE(pagina(w) != p || !w.visible());
                return;
            }
            EXPECT_EQ(dialogs.texts(), Textos{c.mensagem});
            EXPECT_EQ(pagina(w), p);
            EXPECT_EQ(g.cell(c.col, c.row), c.texto);  // never rewritten as another value
            EXPECT_EQ(celulas(estado), grades);
            app->run([&] { g.setCell(c.col, c.row, antes); });
        }
    }
};

// ---- The interval claims: January to March 2024 at 2.200,00.

class TypedIntervals : public TypedValues {
protected:
    void SetUp() override
    {
        TypedValues::SetUp();
        novo({"01/01/2024", "31/03/2024"});
        salarios([](int) { return "2.200,00"; });
    }
    TJanelaDeIntervalo& janela(const char* nome) { return janelaDeIntervalo(*app, nome); }
};

TEST_F(TypedIntervals, PercentagesAndDivisors)
{
    termina({26});
    TJanelaDeIntervalo& w = janela("F_IIJ");
    ate(w, 1);
    tabela(w, 1, w.Sphe,
           {{0, 1, "-50", "'-50' não pode ser negativo (Percentual da linha 1)"},
            {0, 1, "5O", "'5O' não é um número válido (Percentual da linha 1)"},
            {0, 2, "5,0,0", "'5,0,0' não é um número válido (Percentual da linha 2)"},
            {0, 2, "1001", "'1001' passa do limite de 1.000 (Percentual da linha 2)"},
            {0, 1, "50,5", ""}},
           {&w.Sdm});
    // The divisor page lays out the night period and every month grid:
    // none of it happens on a refusal.
    tabela(w, 2, w.Sdm,
           {{1, 2, "-220", "'-220' não pode ser negativo (Divisor Mensal de 02/2024)"},
            {1, 2, "22O", "'22O' não é um número válido (Divisor Mensal de 02/2024)"},
            {1, 2, "2,2,0", "'2,2,0' não é um número válido (Divisor Mensal de 02/2024)"},
            {1, 3, "1000001", "'1000001' passa do limite de 1.000.000 (Divisor Mensal de 03/2024)"},
            {1, 3, "180,5", ""}},
           {&w.Span, &w.Shemd, &w.Shep});
    EXPECT_EQ(w.Shemd.cell(1, 0), "50,5");
}

// "10:75" once gave 5,07 hours at 50 %: the minutes go to 59.
TEST_F(TypedIntervals, HoursOfEachPercentage)
{
    termina({26});
    TJanelaDeIntervalo& w = janela("F_IIJ");
    ate(w, 4);
    tabela(w, 4, w.Shemd,
           {{1, 3, "10:75", "'10:75' não é uma quantidade de horas válida: os minutos vão de 00 a 59 (Horas a 50% de "
                            "03/2024)"},
            {2, 1, "1O:00", "'1O:00' não é uma quantidade de horas válida (Horas a 100% de 01/2024)"},
            {2, 1, "10:5:0", "'10:5:0' não é uma quantidade de horas válida (Horas a 100% de 01/2024)"},
            {1, 2, "1000:00", "'1000:00' passa do limite de 999:59 (Horas a 50% de 02/2024)"},
            {1, 3, "10:59", ""}},
           {&w.Shep, &w.Sdsrpago});
    EXPECT_EQ(w.Shemd.cell(1, 3), "010:59");

    // Leaving a cell for another does not rewrite text that is no hours.
    anterior(w);
    ASSERT_EQ(pagina(w), 4);
    digita(w.Shemd, 1, 1, "10:75");
    app->run([&] { w.Shemd.userSelect(2, 2); });
    EXPECT_EQ(w.Shemd.cell(1, 1), "10:75");
}

// Paid values on every page that takes them, and the computation: the
// result sheet and the reflection sheet stay as they were.
TEST_F(TypedIntervals, PaidAmounts)
{
    termina({28});
    TJanelaDeIntervalo& w = janela("F_IIE");
    ate(w, 9);
    const std::initializer_list<const core::Grid*> resultados = {&w.Srechn, &w.Stconvr, &w.SHreflxs, &w.Spag};
    for (int i = 0; i < 3; ++i) anterior(w);
    ASSERT_EQ(pagina(w), 6);
    const std::initializer_list<const core::Grid*> estado = {&w.Srechn, &w.Stconvr, &w.SHreflxs, &w.Spag,
                                                             &w.Sdsrpago};
    tabela(w, 6, w.Shep,
           {{1, 2, "1O0,00", "'1O0,00' não é um número válido (Valor Pago de 02/2024)"},
            {1, 2, "-5,00", "'-5,00' não pode ser negativo (Valor Pago de 02/2024)"},
            {1, 3, "1,0,0", "'1,0,0' não é um número válido (Valor Pago de 03/2024)"},
            {1, 3, "12,50", ""}},
           estado);
    tabela(w, 7, w.Sdsrpago, {{1, 1, "dez", "'dez' não é um número válido (Valor Pago de 01/2024)"}, {1, 1, "3", ""}},
           estado);
    // The commissions tab of the paid premium reflexes: leaving the page computes.
    ReflexosPagos& r = w.reflexosPagos;
    tabela(w, 8, r.SreflxHEPagasc,
           {{1, 2, "12,5O", "'12,5O' não é um número válido (Valor Pago nos Reflexos das Comições de 02/2024)"},
            {1, 2, "", ""}},
           estado);
    // The paid values of the reflection sheet are read going back too (its
    // first row the 13th salary: a notice worked takes no reflection).
    const int aviso = 1;
    ASSERT_EQ(w.SHreflxs.cell(1, aviso), "13o. Salário (3/12)");
    tabela(w, 9, w.SHreflxs, {{5, aviso, "1.0,00", "'1.0,00' não é um número válido (Valor Pago de 13o. Salário (3/12) de 03/2024)"}},
           resultados, w.BAnterior.get());
    tabela(w, 9, w.SHreflxs,
           {{4, aviso, "9O,00", "'9O,00' não é um número válido (Valor de 13o. Salário (3/12) de 03/2024)"},
            {5, aviso, "-1,00", "'-1,00' não pode ser negativo (Valor Pago de 13o. Salário (3/12) de 03/2024)"},
            {5, aviso, "10,00", ""}},
           resultados);
    EXPECT_EQ(w.Spag.cell(5, aviso), "10,00");
}

// On-call duty: a month's commission joins the salary; commission text that
// is no number (it once read as 3,00) stops the computation.
TEST_F(TypedIntervals, TheCommissionsOfTheOnCallDuty)
{
    termina({29});
    TJanelaDeIntervalo& w = janela("F_ISA");
    ev().Chverbas.setChecked(3, true);
    TForm_comissoes& comissoes = Form_comissoes(*app);
    comissoes.RDigvalor.setChecked(true);
    ate(w, 8);
    const std::vector<std::string> antes = celulas({&w.Srechn, &w.SHreflxs});
    for (const char* texto : {"3OO,00", "3,0,0"}) {
        dialogs.shown.clear();
        comissoes.ST1.setCell(1, 1, texto);
        proximo(w);
        EXPECT_EQ(pagina(w), 8);
        EXPECT_EQ(dialogs.texts(), Textos{std::string("'") + texto +
                                          "' não é um número válido (Valor das Comissões de 01/2024)"});
        EXPECT_EQ(celulas({&w.Srechn, &w.SHreflxs}), antes);
    }
    comissoes.ST1.setCell(1, 1, "300,00");
    proximo(w);
    EXPECT_EQ(pagina(w), 9);
    EXPECT_EQ(w.Srechn.cell(1, 1), "2.500,00");
}

// ---- The night premium: July to December 2024 at 1.800,00.

class TypedNight : public TypedValues {
protected:
    void SetUp() override
    {
        TypedValues::SetUp();
        novo({"01/07/2024", "31/12/2024"});
        salarios([](int) { return "1.800,00"; });
        termina({25});
        ASSERT_TRUE(w().visible());
    }
    TFADnoturno& w() { return FADnoturno(*app); }
};

TEST_F(TypedNight, DivisorsThePeriodAndItsPremium)
{
    ate(w(), 2);
    tabela(w(), 2, w().Sdm,
           {{1, 1, "-220", "'-220' não pode ser negativo (Divisor Mensal de 07/2024)"},
            {1, 1, "22O", "'22O' não é um número válido (Divisor Mensal de 07/2024)"},
            {1, 6, "2,2,0", "'2,2,0' não é um número válido (Divisor Mensal de 12/2024)"},
            {1, 6, "220", ""}},
           {&w().Span});
    // A negative premium would value the night hour below the day hour.
    tabela(w(), 3, w().Span,
           {{3, 1, "-20", "'-20' não pode ser negativo (Percentual do adicional noturno de 07/2024)"},
            {3, 1, "2O", "'2O' não é um número válido (Percentual do adicional noturno de 07/2024)"},
            {3, 2, "2,0,0", "'2,0,0' não é um número válido (Percentual do adicional noturno de 08/2024)"},
            // A premium up to the hour itself, as the premium windows' premiums.
            {3, 2, "150", "'150' passa do limite de 100 (Percentual do adicional noturno de 08/2024)"},
            {1, 3, "24:00", "'24:00' não é um horário válido: vai de 00:00 a 23:59 (Hora do Inicio de 09/2024)"},
            {2, 3, "05:60", "'05:60' não é um horário válido: vai de 00:00 a 24:00 (Hora do Término de 09/2024)"},
            {2, 4, "", "digite o horário (Hora do Término de 10/2024)."},
            {2, 4, "24:00", ""}},
           {&w().Shemn, &w().Shenp});
}

// "10:75" once counted 10,13 hours, and a stored "12,75" (hours with a
// comma) 12,13.
TEST_F(TypedNight, NightHoursTypedOrStored)
{
    ate(w(), 4);
    tabela(w(), 4, w().Shemn,
           {{1, 1, "10:75", "'10:75' não é uma quantidade de horas válida: os minutos vão de 00 a 59 (Horas Noturnas "
                            "de 07/2024)"},
            {1, 2, "1O:00", "'1O:00' não é uma quantidade de horas válida (Horas Noturnas de 08/2024)"}},
           {&w().Shenp, &w().Sdsrpago});

    // Hours with a decimal comma, typed or as a file holds them: refused on
    // the hours page, and still as typed (never 012:50) after the options
    // page was left again.
    const std::string comVirgula = "'12,5' não é uma quantidade de horas válida (Horas Noturnas de 08/2024)";
    for (bool digitado : {true, false}) {
        SCOPED_TRACE(digitado ? "typed" : "stored");
        if (digitado) {
            tabela(w(), 4, w().Shemn, {{1, 2, "12,5", comVirgula.c_str()}}, {&w().Shenp});
            digita(w().Shemn, 1, 2, "12,5");
        }
        for (int i = 0; i < 3; ++i) anterior(w());
        ASSERT_EQ(pagina(w()), 0);
        if (!digitado) w().Shemn.setCell(1, 2, "12,5");
        proximo(w());
        EXPECT_EQ(w().Shemn.cell(1, 2), "12,5");
        ate(w(), 4);
        EXPECT_EQ(w().Shemn.cell(1, 2), "12,5");
        tabela(w(), 4, w().Shemn, {{1, 2, "12,5", comVirgula.c_str()}}, {&w().Shenp});
    }
    tabela(w(), 4, w().Shemn,
           {{1, 1, "12,75", "'12,75' não é uma quantidade de horas válida (Horas Noturnas de 07/2024)"},
            {1, 2, "012:30", ""}},
           {&w().Shenp});

    // The computation reads every month again, whatever page it starts from.
    ate(w(), 7);
    anterior(w());
    const Textos antes = celulas({&w().Srechnt, &w().Stconvrn, &w().SHreflxsn});
    w().Shemn.setCell(1, 3, "10:75");
    dialogs.shown.clear();
    proximo(w());
    EXPECT_EQ(pagina(w()), 6);
    EXPECT_EQ(dialogs.texts(), Textos{"'10:75' não é uma quantidade de horas válida: os minutos vão de 00 a 59 "
                                      "(Horas Noturnas de 09/2024)"});
    EXPECT_EQ(celulas({&w().Srechnt, &w().Stconvrn, &w().SHreflxsn}), antes);
}

TEST_F(TypedNight, PaidAmounts)
{
    ate(w(), 7);
    const std::initializer_list<const core::Grid*> resultados = {&w().Srechnt, &w().Stconvrn, &w().SHreflxsn,
                                                                 &w().Spag};
    anterior(w());
    anterior(w());
    tabela(w(), 5, w().Shenp,
           {{1, 1, "1,2,3", "'1,2,3' não é um número válido (Valor Pago (HE Noturna) de 07/2024)"},
            {1, 1, "1,23", ""}},
           resultados);
    anterior(w());
    tabela(w(), 5, w().Sdsrpago, {{1, 6, "-1,00", "'-1,00' não pode ser negativo (Valor Pago de 12/2024)"}},
           resultados);
    tabela(w(), 5, w().Sdsrpago, {{1, 6, "1,00", ""}}, resultados);
    tabela(w(), 6, w().reflexosPagos.SReflxDSRsHEp,
           {{1, 4, "0,5O",
             "'0,5O' não é um número válido (Valor Pago nos Reflexos dos DSRs da Periculosidade de 10/2024)"},
            {1, 4, "0,50", ""}},
           resultados);
    // The reflection sheet's paid value: refused going back and forth.
    tabela(w(), 7, w().SHreflxsn, {{5, 1, "dez", "'dez' não é um número válido (Valor Pago de 13o. Salário (6/12) de 12/2024)"}}, resultados,
           w().BAnterior.get());
    tabela(w(), 7, w().SHreflxsn, {{5, 1, "dez", "'dez' não é um número válido (Valor Pago de 13o. Salário (6/12) de 12/2024)"}},
           resultados);
    // Left on the sheet and read from the last page.
    tabela(w(), 7, w().SHreflxsn, {{5, 1, "1,00", ""}}, resultados);
    w().SHreflxsn.setCell(5, 1, "1,0,0");
    tabela(w(), 8, w().SHreflxsn, {{5, 1, "1,0,0", "'1,0,0' não é um número válido (Valor Pago de 13o. Salário (6/12) de 12/2024)"}},
           resultados);
}

// ---- The fillers of the interval hours grids.

class TypedFillers : public TypedNight {
protected:
    TJanelaDeIntervalo& iie() { return F_IIE(*app); }
    void SetUp() override
    {
        TypedNight::SetUp();
        iie().Shemd.setColCount(3);
        iie().Shemd.setRowCount(3);
        for (int r = 1; r <= 2; ++r) iie().Shemd.setCell(0, r, r == 1 ? "07/2024" : "08/2024");
    }
    // "Calcular" or "Enviar" with one value typed: refused, nothing written.
    void recusa(forms::Component& botao, forms::Edit* e, forms::StringGrid* g, int col, int row,
                const std::string& texto, const std::string& mensagem)
    {
        SCOPED_TRACE(texto);
        const std::string antes = e ? e->text() : g->cell(col, row);
        app->run([&] { e ? e->setText(texto) : g->userEdit(col, row, texto); });
        const Textos grades = celulas({&Fpreencp(*app).ST1, &iie().Shemd});
        dialogs.shown.clear();
        click(botao);
        EXPECT_EQ(dialogs.texts(), Textos{mensagem});
        EXPECT_EQ(celulas({&Fpreencp(*app).ST1, &iie().Shemd}), grades);
        app->run([&] { e ? e->setText(antes) : g->setCell(col, row, antes); });
    }
};

TEST_F(TypedFillers, TheCardFillersTimes)
{
    app->run([&] {
        F_HEs(*app).Rdvucp.setChecked(true);
        F_CartM(*app).RESI.setChecked(true);
    });
    TF_CartM& cartao = F_CartM(*app);
    cartao.S2T.setRowCount(3);
    const std::vector<Textos> dias{{"31/07/2024", "Qua", "14:00", "23:00"}, {"01/08/2024", "Qui", "08:00", "17:00"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) cartao.S2T.setCell(c, r + 1, dias[r][c]);
    TFpreencp& f = Fpreencp(*app);
    app->run([&] { f.limpa2(); });

    const char* const horas = "não é uma quantidade de horas válida";
    const struct {
        forms::Edit* edit;
        int col, row;
        const char* texto;
        std::string mensagem;
    } casos[] = {
        {&f.Eperiodo, 0, 0, "10:75", std::string("'10:75' ") + horas + ": os minutos vão de 00 a 59 (Período de descanso)"},
        {&f.Eperiodo, 0, 0, "25:00", "'25:00' passa do limite de 24:00 (Período de descanso)"},
        {nullptr, 3, 1, "", "digite o horário (Saída de 31/07/2024)."},
        {nullptr, 2, 2, "08:75", "'08:75' não é um horário válido: vai de 00:00 a 24:00 (Entrada de 01/08/2024)"},
    };
    for (const auto& c : casos) recusa(f.Button1, c.edit, &f.ST1, c.col, c.row, c.texto, c.mensagem);

    click(f.Button1);
    ASSERT_EQ(f.ST1.cell(5, 2), "02:00");
    recusa(f.Button2, nullptr, &f.ST1, 5, 2, "O2:00", std::string("'O2:00' ") + horas + " (Interjornada de 01/08/2024)");

    // The period as its edit leaves it: read as hours, or left as typed.
    const std::pair<const char*, const char*> saidas[] = {
        {"1275", "1275"}, {"1100", "11:00"}, {"9:3", "09:30"}, {"", "11:00"}, {"00:00", "11:00"}, {"24:00", "24:00"}};
    for (const auto& [texto, fica] : saidas) {
        app->run([&] {
            f.Eperiodo.setFocus();
            f.Eperiodo.setText(texto);
            f.setActiveControl(nullptr);
        });
        EXPECT_EQ(f.Eperiodo.text(), fica) << texto;
    }
}

TEST_F(TypedFillers, TheDailyFillersHours)
{
    TF_IIIpree& f = F_IIIpree(*app);
    f.estado = "F_IIE";
    app->run([&] { f.show(); });
    const std::string antes = iie().Shemd.cell(1, 2);
    const struct {
        forms::MaskEdit& edit;
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {f.M50, "10:75", "'10:75' não é uma quantidade de horas válida: os minutos vão de 00 a 59 (Horas diárias a 50%)"},
        {f.M100, "25:00", "'25:00' passa do limite de 24:00 (Horas diárias a 100%)"},
    };
    for (const auto& c : casos) {
        dialogs.shown.clear();
        c.edit.setText(c.texto);
        click(f.Button1);
        EXPECT_EQ(dialogs.texts(), Textos{c.mensagem});
        EXPECT_TRUE(f.visible());
        EXPECT_EQ(iie().Shemd.cell(1, 2), antes);
        c.edit.setText("  :  ");
    }
}
