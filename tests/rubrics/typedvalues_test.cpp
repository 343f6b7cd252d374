// Typed values in the item windows, typed as a user does (the cell typed
// and left, "&Próximo" pressed) on the hand-checked dismissal (months
// 03/2021 to 09/2023): each kind refuses what does not read as what it says
// with a Portuguese message naming the column and the month or line, the
// page stays, the cell keeps what was typed and no result is written; the
// neighbours that read go on. One table per kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "premiums/monthly_fixture.h"
#include "report/reportwindows.h"
#include "rubrics/itemwindows.h"
#include "shell/app.h"
#include "shell/caseform.h"

using namespace calvora;

namespace {

constexpr int kAdicional = 14;
constexpr int kTransferencia = 15;
constexpr int kNovaVerba1 = 16;

// A typed text and the message its step shows; "" when it reads.
struct Caso {
    std::string texto;
    std::string mensagem;
};

const std::string kNoves(40, '9');
const std::string kLongo(6000, '7');

std::vector<std::vector<std::string>> celulas(const core::Grid& g)
{
    std::vector<std::vector<std::string>> out;
    for (int r = 0; r < g.rowCount(); ++r) out.push_back(g.rowCells(r));
    return out;
}

}  // namespace

class TypedValues : public MonthlyClaims {
protected:
    // "&Próximo" pressed: the message it showed, "" when none.
    std::string passo(forms::Form& w)
    {
        const std::size_t antes = dialogs.shown.size();
        proximo(w);
        return dialogs.shown.size() > antes ? dialogs.texts().back() : std::string();
    }

    static const core::Grid& grade(forms::Form& w, const char* nome)
    {
        return *dynamic_cast<forms::StringGrid*>(w.findComponent(nome));
    }

    // Each text typed in row 1 of column col of g and the step taken: a
    // refusal keeps the page, the text and the result grids; a text that
    // reads goes to the next page, and "&Anterior" comes back.
    void confere(ClaimWindow& w, forms::StringGrid& g, int col, const std::vector<Caso>& casos)
    {
        const int pagina = w.PageControl1.activePageIndex();
        for (const Caso& c : casos) {
            digita(g, col, 1, c.texto);
            const auto sprin = celulas(grade(w, "Sprin"));
            const auto outras = celulas(grade(w, "Soutras"));
            const std::string m = passo(w);
            EXPECT_EQ(m, c.mensagem) << c.texto.substr(0, 50);
            if (c.mensagem.empty()) {
                EXPECT_EQ(w.PageControl1.activePageIndex(), pagina + 1) << c.texto;
                anterior(w);
                ASSERT_EQ(w.PageControl1.activePageIndex(), pagina);
                continue;
            }
            EXPECT_EQ(w.PageControl1.activePageIndex(), pagina) << c.texto;
            EXPECT_EQ(g.cell(col, 1), c.texto);  // never rewritten as another number
            EXPECT_EQ(celulas(grade(w, "Sprin")), sprin) << c.texto;
            EXPECT_EQ(celulas(grade(w, "Soutras")), outras) << c.texto;
        }
    }

    // Nova Verba 1 walked to its input grid, with an operation box clicked.
    TFVNovasN& novaVerba1(forms::CheckBox* (*operacao)(TFVNovasN&) = nullptr)
    {
        semJustaCausa({kNovaVerba1});
        TFVNovasN& w = novaVerba(*app, 1);
        if (operacao) click(*operacao(w));
        for (int i = 0; i < 4; ++i) proximo(w);
        EXPECT_EQ(w.PageControl1.activePageIndex(), 1);
        return w;
    }
};

// Percentages: 0 to 1 000, number text only; a legal additional knows no
// negative, an item the user defines may deduct.
TEST_F(TypedValues, Percentages)
{
    const std::string em = " (Porcentagem de 03/2021)";
    semJustaCausa({kAdicional});
    TFVNovas& adicional = FVNovas(*app);
    proximo(adicional);
    confere(adicional, adicional.ST1, 1,
            {
                {kNoves, "'" + kNoves + "' passa do limite de 1.000" + em},
                {"1.000,01", "'1.000,01' passa do limite de 1.000" + em},
                {"22O", "'22O' não é um número válido" + em},
                {"2,2,0", "'2,2,0' não é um número válido" + em},
                {"1-2", "'1-2' não é um número válido" + em},
                {"dez", "'dez' não é um número válido" + em},
                {"1.5", "'1.5' não é um número válido" + em},
                {"-5", "'-5' não pode ser negativo" + em},
                {"1000", ""},
                {"5%", ""},
            });
    EXPECT_EQ(adicional.Sprin.cell(3, 1), "150,00");  // 5 % of 3.000,00

    TFVNovasN& nova = novaVerba1();
    confere(nova, nova.ST1, 1,
            {
                {kNoves, "'" + kNoves + "' passa do limite de 1.000" + em},
                {"dez", "'dez' não é um número válido" + em},
                {"-5", ""},
            });
}

// Amounts: 0 to 10^12, number text only; a paid value is never negative.
TEST_F(TypedValues, Amounts)
{
    semJustaCausa({kTransferencia});
    TFVNovas& w = FVNovas1(*app);
    app->run([&] { w.RDigvalor.setChecked(true); });
    proximo(w);
    ASSERT_EQ(w.ST1.cell(1, 0), "Valor");
    const std::string valor = " (Valor de 03/2021)", pago = " (Valor Pago de 03/2021)";
    confere(w, w.ST1, 1,
            {
                {kNoves, "'" + kNoves + "' passa do limite de 1.000.000.000.000,00" + valor},
                {"1.000.000.000.000,01", "'1.000.000.000.000,01' passa do limite de 1.000.000.000.000,00" + valor},
                {kLongo, "'" + std::string(40, '7') + "…' não é um número válido" + valor},
                {"22O", "'22O' não é um número válido" + valor},
                {"2,2,0", "'2,2,0' não é um número válido" + valor},
                {"1-2", "'1-2' não é um número válido" + valor},
                {"dez", "'dez' não é um número válido" + valor},
                {"-220", "'-220' não pode ser negativo" + valor},
                {"1.000.000.000.000", ""},
                {"100", ""},
            });
    confere(w, w.ST1, 2, {{"-220", "'-220' não pode ser negativo" + pago}, {"12,5", ""}});
    EXPECT_EQ(w.Sprin.cell(3, 1), "87,50");

    // The paid overtime reflexes and the paid reflections of a user item.
    TFVNovasN& nova = novaVerba1();
    digita(nova.ST1, 1, 1, "10");
    proximo(nova);
    confere(nova, nova.SValRHE, 1,
            {{"1-2", "'1-2' não é um número válido" + pago}, {"-12", "'-12' não pode ser negativo" + pago}, {"12", ""}});
    proximo(nova);
    ASSERT_EQ(nova.PageControl1.activePageIndex(), 3);
    const std::string linha1 = " (Valor Pago de " + nova.Soutras.cell(1, 1) + " de " + nova.Soutras.cell(0, 1) + ")";
    digita(nova.Soutras, 3, 1, "dez");
    EXPECT_EQ(passo(nova), "'dez' não é um número válido" + linha1);
    EXPECT_EQ(nova.PageControl1.activePageIndex(), 3);
    EXPECT_TRUE(nova.visible());
}

// Divisors and multipliers of an operation: 0 (the month is worth 0,00) to
// 10^6.
TEST_F(TypedValues, DivisorsAndMultipliers)
{
    TFVNovasN& w = novaVerba1([](TFVNovasN& n) { return &n.operacoes->Cdividir; });
    ASSERT_EQ(w.ST1.cell(1, 0), "Divisor");
    const std::string em = " (Divisor de 03/2021)";
    confere(w, w.ST1, 1,
            {
                {"1.000.001", "'1.000.001' passa do limite de 1.000.000" + em},
                {"1-2", "'1-2' não é um número válido" + em},
                {"dez", "'dez' não é um número válido" + em},
                {"0", ""},
                {"1.000.000", ""},
            });
}

// Months of "Verbas Diversas": blank, or "mm/yyyy" that reads; and its
// values, which may return what was paid.
TEST_F(TypedValues, MiscellaneousLines)
{
    start();
    TFormEV& ev = FormEV(*app);
    ev.Chverbas.setChecked(13, true);
    TFVDiv& w = FVDiv(*app);
    struct Linha {
        std::string data, valor, mensagem;
    };
    const Linha linhas[] = {
        {"aa/bbbb", "10", "'aa/bbbb' não é um mês válido (Data da linha 1)"},
        {"13/2023", "10", "'13/2023' não é um mês válido (Data da linha 1)"},
        {"1a/2023", "10", "'1a/2023' não é um mês válido (Data da linha 1)"},
        {"00/2023", "10", "'00/2023' não é um mês válido (Data da linha 1)"},
        {"03/1899", "10", "'03/1899' não é um mês válido: o ano vai de 1900 a 2100 (Data da linha 1)"},
        {"03/2019", "1-2", "'1-2' não é um número válido (Valor da linha 1)"},
        {"03/2019", "dez", "'dez' não é um número válido (Valor da linha 1)"},
        {"03/2019", kNoves, "'" + kNoves + "' passa do limite de 1.000.000.000.000,00 (Valor da linha 1)"},
        {"", "10", ""},
        {"03/19", "-1500", ""},
    };
    for (const Linha& l : linhas) {
        app->run([&] { ev.vai(13, ev); });
        ASSERT_TRUE(w.visible());
        digita(w.SVdiv, 0, 1, l.data);
        digita(w.SVdiv, 2, 1, l.valor);
        EXPECT_EQ(passo(w), l.mensagem) << l.data << " " << l.valor;
        EXPECT_EQ(w.visible(), !l.mensagem.empty()) << l.data;
        EXPECT_EQ(app->window("FFim").visible(), l.mensagem.empty()) << l.data;
        if (!l.mensagem.empty()) {
            EXPECT_EQ(w.SVdiv.cell(0, 1), l.data);
            EXPECT_EQ(w.SVdiv.cell(2, 1), l.valor == "10" ? "10,00" : l.valor);
        }
    }
    EXPECT_EQ(w.SVdiv.rowCells(1), (std::vector<std::string>{"03/2019", "", "-1.500,00", ""}));
}

// "Repetir" copies a value down every month: a slip is refused, not copied.
TEST_F(TypedValues, RepeatCopiesOnlyWhatReads)
{
    semJustaCausa({kAdicional});
    TFVNovas& w = FVNovas(*app);
    proximo(w);
    digita(w.ST1, 1, 1, "22O");
    app->run([&] { w.ST1.userSelect(1, 1); });
    click(w.Button4);
    EXPECT_EQ(dialogs.texts().back(), "'22O' não é um número válido (Porcentagem de 03/2021)");
    // A month left blank shows the zero of its column, a percentage's.
    EXPECT_EQ(w.ST1.cell(1, 2), "0");
    digita(w.ST1, 1, 1, "5");
    click(w.Button4);
    EXPECT_EQ(w.ST1.cell(1, 2), "5,00");
}
