// What the user types into the time card and its fillers is read as what it
// says or refused, one table per kind of value, driven through the windows:
// the message names the field and its month or day, the page stays where it
// is, and nothing the step writes has changed.
#include <gtest/gtest.h>

#include "shell/smallwindows.h"
#include "timecards/card_walk.h"
#include "timecards/fillers.h"

using namespace calvora;
using V = std::vector<std::string>;

namespace {

// A cell typed, the message it gets ("" when the step goes on).
struct Digitado {
    int col;
    const char* texto;
    const char* mensagem;
};

}  // namespace

class CardTypedValues : public CardWalk {
protected:
    std::string onde() { return pagina() == 5 ? "5." + std::to_string(subpagina()) : std::to_string(pagina()); }

    // Each row typed into row `linha` of g on the page `em`, "&Próximo"
    // pressed: refused in place, or gone on (and brought back).
    void confere(forms::StringGrid& g, int linha, const std::string& em, const std::vector<Digitado>& casos,
                 const std::function<V()>& escrito)
    {
        for (const Digitado& d : casos) {
            SCOPED_TRACE(g.name() + " " + d.texto);
            ASSERT_EQ(onde(), em);
            const std::string antes = g.cell(d.col, linha);
            run([&] { g.userEdit(d.col, linha, d.texto); });
            const V resultado = escrito();
            dialogs.shown.clear();
            proximo();
            if (*d.mensagem) {
                EXPECT_EQ(dialogs.texts(), V{d.mensagem});
                EXPECT_EQ(onde(), em);
                EXPECT_EQ(g.cell(d.col, linha), d.texto);
                EXPECT_EQ(escrito(), resultado) << "nothing written";
                run([&] { g.userEdit(d.col, linha, antes); });
            } else {
                EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
                EXPECT_NE(onde(), em);
                anterior();
            }
        }
    }
};

TEST_F(CardTypedValues, Divisors)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    confere(c.Sdm, 1, "0",
            {{1, "22O", "'22O' não é um número válido (Divisor Mensal de 03/2024)"},
             {1, "2,2,0", "'2,2,0' não é um número válido (Divisor Mensal de 03/2024)"},
             {1, "-220", "'-220' não pode ser negativo (Divisor Mensal de 03/2024)"},
             {1, "0", "digite o Divisor Mensal de 03/2024."},
             {1, "  ", "digite o Divisor Mensal de 03/2024."},
             {1, "12345678901234567890",
              "'12345678901234567890' passa do limite de 1.000.000 (Divisor Mensal de 03/2024)"},
             {1, "220,5", ""}},
            [] { return V{}; });
}

TEST_F(CardTypedValues, NightPeriodTimesAndPercentages)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    ate(1);
    confere(c.Span, 1, "1",
            {{1, "25:00", "'25:00' não é um horário válido: vai de 00:00 a 23:59 (Hora do Inicio de 03/2024)"},
             {2, "05:75", "'05:75' não é um horário válido: vai de 00:00 a 24:00 (Hora do Término de 03/2024)"},
             {2, "  :  ", "digite o horário (Hora do Término de 03/2024)."},
             // An empty premium is no 0 %.
             {3, "", "digite o Percentual do adicional noturno de 03/2024."},
             {3, "-20", "'-20' não pode ser negativo (Percentual do adicional noturno de 03/2024)"},
             {3, "2O", "'2O' não é um número válido (Percentual do adicional noturno de 03/2024)"},
             {2, "24:00", ""},
             {3, "20%", ""}},
            [] { return V{}; });
}

TEST_F(CardTypedValues, ThePeriodDayIsOneTheListOffers)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    ate(2);
    for (const auto& [dia, mensagem] : std::vector<std::pair<std::string, std::string>>{
             {"xx", "'xx' não é um número inteiro válido (Período aquisitivo)"},
             {"0", "'0' não é um dia válido: vai de 1 a 28 (Período aquisitivo)"},
             {"29", "'29' passa do limite de 28 (Período aquisitivo)"}}) {
        run([&] { c.EPAq.userSetText(dia); });
        dialogs.shown.clear();
        proximo();
        EXPECT_EQ(dialogs.texts(), V{mensagem});
        EXPECT_EQ(pagina(), 2);
        EXPECT_EQ(c.SCPonto.rowCount(), 2) << "the card is not laid out";
    }
    run([&] { c.EPAq.userSetText("21"); });
    proximo();
    EXPECT_EQ(pagina(), 3);
}

// The schedule: a cleared cell would make every hour of the day overtime,
// "25:00" none of them.
TEST_F(CardTypedValues, TheSchedulesHoursOfADay)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    ate(5);
    auto jornada = [&] { return V{c.SCPonto.cell(2, 4), c.S2T.cell(2, 4)}; };
    confere(c.SJDia, 1, "5.0",
            {{1, "25:00", "'25:00' passa do limite de 24:00 (Jornada Seg de 03/2024)"},
             {1, "  :  ", "digite as horas (Jornada Seg de 03/2024)."},
             {1, "08:75", "'08:75' não é uma quantidade de horas válida: os minutos vão de 00 a 59 (Jornada Seg de "
                          "03/2024)"},
             {7, "1O:00", "'1O:00' não é uma quantidade de horas válida (Jornada Dom de 03/2024)"}},
            jornada);
    run([&] { c.SJDia.userEdit(1, 1, "24:00"); });
    proximo();
    EXPECT_EQ(pagina(), 6);
    EXPECT_EQ(c.SCPonto.cell(2, 4), "24:00");  // Monday 04/03
}

// The ranges of the scheduled marks, and the night extension: a range read
// the wrong way round would turn the tolerance off without a word.
TEST_F(CardTypedValues, ScheduledMarksAndTheNightExtension)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    ate(2);
    c.C5minutos.setChecked(true);
    c.Cprorr.setChecked(true);
    ate(5);
    proximo();
    ASSERT_EQ(onde(), "5.1");
    auto previstos = [&] { return c.S5m.rowCells(1); };
    confere(c.S5minutos, 1, "5.1",
            {{1, "01/02/2024",
              "A data final (01/02/2024) vem antes da inicial (01/03/2024) (Horários previstos da linha 1)"},
             {0, "31/02/2024", "'31/02/2024' não é uma data válida (Data Inicial da linha 1)"},
             {2, "25:70", "'25:70' não é um horário válido: vai de 00:00 a 24:00 (Entrada da linha 1)"},
             {3, "24:00", ""}},
            previstos);
    ASSERT_EQ(onde(), "5.1");
    proximo();
    ASSERT_EQ(onde(), "5.2");
    confere(c.Sprorrogacao, 4, "5.2",
            {{2, "07:60", "'07:60' não é um horário válido: vai de 00:00 a 24:00 (Prorrogar até de 04/03/2024)"},
             {1, "  :  ", "digite o horário (Antecipar até de 04/03/2024)."},
             {2, "07:00", ""}},
            [&] { return V{c.S2T.cell(0, 1)}; });
}

// Values paid, on the pages before the computation: text that is no amount
// stops the step before the next page shows.
TEST_F(CardTypedValues, PaidValues)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    ateOCartao(c.REIFS);
    marcoAMao();
    ate(7);
    auto cartaoCalculado = [&] { return c.SCPonto.rowCells(5); };
    confere(c.SHEpagas, 1, "7",
            {{1, "1-2", "'1-2' não é um número válido (Horas Extras Pagas de 03/2024)"},
             {1, "dez", "'dez' não é um número válido (Horas Extras Pagas de 03/2024)"},
             {1, "-10,00", "'-10,00' não pode ser negativo (Horas Extras Pagas de 03/2024)"},
             {1, "10,00,00", "'10,00,00' não é um número válido (Horas Extras Pagas de 03/2024)"}},
            cartaoCalculado);
    confere(c.Sdsrpago, 1, "7",
            {{1, "1.5", "'1.5' não é um número válido (Reflexos nos DSRs pagos de 03/2024)"}}, cartaoCalculado);
    proximo();
    confere(c.SHENpagas, 1, "8",
            {{1, "dez", "'dez' não é um número válido (Horas Noturnas Extras Pagas de 03/2024)"}}, cartaoCalculado);
    confere(c.Sdsrpagon, 1, "8",
            {{1, "1-2", "'1-2' não é um número válido (Reflexos nos DSRs pagos das horas noturnas de 03/2024)"}},
            cartaoCalculado);
    EXPECT_EQ(temp().Srechn.cell(0, 0), "") << "not computed";
    proximo();
    proximo();
    ASSERT_EQ(pagina(), 10);
    // What was paid, typed over the reflections.
    const int aviso = 1;
    confere(c.SHreflxs, aviso, "10",
            {{5, "dez", "'dez' não é um número válido (Valor Pago de 13o. Salário (1/12) de 03/2024)"},
             {5, "-5", "'-5' não pode ser negativo (Valor Pago de 13o. Salário (1/12) de 03/2024)"}},
            [&] { return c.SHreflxs.rowCells(aviso); });
}

// The automatic filler reads its template and its period before it writes
// the card.
TEST_F(CardTypedValues, AutomaticFillersTemplateAndPeriod)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    ateOCartao(c.RESI);
    click(c.Button5);
    TF_preen& f = F_preen(*app);
    const std::vector<std::pair<std::function<void()>, std::string>> casos{
        {[&] { f.S2T.userEdit(2, 1, "25:70"); },
         "'25:70' não é um horário válido: vai de 00:00 a 23:59 (Saída de Seg)"},
        {[&] { f.S2T.userEdit(1, 8, "8:O0"); },
         "'8:O0' não é um horário válido: vai de 00:00 a 23:59 (Entrada de Feriados)"},
        {[&] {
             f.Eini.setFocus();
             f.Eini.setText("31/02/2024");
             f.setActiveControl(nullptr);
         },
         "'31/02/2024' não é uma data válida (Data do Inicio)"},
    };
    const V antes = c.S2T.rowCells(4);
    for (const auto& [digita, mensagem] : casos) {
        run([&] {
            f.S2T.userEdit(1, 1, "08:00");
            f.S2T.userEdit(2, 1, "17:00");
            f.S2T.userEdit(1, 8, "00:00");
            f.Eini.setText("01/03/2024");
            digita();
        });
        click(f.Button1);
        EXPECT_EQ(dialogs.texts().back(), mensagem);
        EXPECT_EQ(c.S2T.rowCells(4), antes);
    }
}

TEST_F(CardTypedValues, ShiftFillersTurns)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    ateOCartao(c.RESI);
    TFturnos& t = Fturnos(*app);
    const V dia{"04/03/2024", "Seg", "00:00", "06:00", "10:00", "11:00", "15:00", "00:00", "00:00", "00:00"};
    const struct {
        int col;
        const char *texto, *mensagem;
    } casos[] = {
        {4, "25:70", "'25:70' não é um horário válido: vai de 00:00 a 23:59 (Saída do 1º turno de 04/03/2024)"},
        {5, "1I:00", "'1I:00' não é um horário válido: vai de 00:00 a 23:59 (Entrada do 2º turno de 04/03/2024)"},
        // An exit without its entry is no turn from midnight.
        {5, "  :  ", "digite o horário (Entrada do 2º turno de 04/03/2024)."},
    };
    const V antes = c.SCPonto.rowCells(1);
    for (const auto& k : casos) {
        for (int col = 0; col < 10; ++col) t.S2T.setCell(col, 1, dia[col]);
        run([&] { t.S2T.userEdit(k.col, 1, k.texto); });
        click(t.Button1);
        EXPECT_EQ(dialogs.texts().back(), k.mensagem);
        EXPECT_EQ(c.SCPonto.rowCells(1), antes);
    }
}

// A spreadsheet's card is read whole before a day is written.
TEST_F(CardTypedValues, ASpreadsheetsMarkThatDoesNotReadRefusesThePaste)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    ateOCartao(c.RESI);
    const V antes = c.S2T.rowCells(4);
    const struct {
        const char *texto, *mensagem;
    } casos[] = {
        {"04/03/2024\tSeg\t08:00\t17:00\t01:00\n05/03/2024\tTer\t25:70\t17:00\t01:00\n",
         "'25:70' não é um horário válido: vai de 00:00 a 23:59 (Entrada de 05/03/2024)"},
        {"04/03/2024\tSeg\t08:00\t17:00\t01:00\n05/03/2024\tTer\t08:00\t\t01:00\n",
         "digite o horário (Saída de 05/03/2024)."},
    };
    for (const auto& k : casos) {
        clipboard.content = k.texto;
        click(c.Bcolar);
        EXPECT_EQ(dialogs.texts().back(), k.mensagem);
        EXPECT_EQ(c.S2T.rowCells(4), antes);
        EXPECT_FALSE(Faviso(*app).visible());
    }
    // A NUL or another control character quoted from the text neither cuts
    // the message short of its day nor reaches the dialog.
    clipboard.content = std::string("05/03/2024\tTer\t8\0:0\x1a\t17:00\t01:00\n", 33);
    click(c.Bcolar);
    EXPECT_EQ(dialogs.texts().back(), "'8?:0?' não é um horário válido: vai de 00:00 a 23:59 (Entrada de 05/03/2024)");
    EXPECT_EQ(c.S2T.rowCells(4), antes);
}
