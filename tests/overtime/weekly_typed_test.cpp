// Typed values of the weekly overtime window and its fillers: each option
// page, the card, the paid pages, the paste and the fillers refuse, named,
// what they cannot read as typed, before the page moves or anything is
// written.
#include <gtest/gtest.h>

#include "calc/grid_fixture.h"
#include "overtime/fillers.h"
#include "overtime/weekly_fillers.h"
#include "weekly_fixture.h"

namespace {

class SemanalDigitado : public Semanal {
protected:
    std::string ultima() { return dialogs.texts().empty() ? "" : dialogs.texts().back(); }
    static std::vector<V> conteudo(const core::Grid& g)
    {
        std::vector<V> v;
        for (int r = 0; r < g.rowCount(); ++r) v.push_back(g.rowCells(r));
        return v;
    }
    struct Edicao {
        forms::Edit& campo;
        const char* texto;
        const char* mensagem;
    };
    // Each text typed alone into its edit and "Próximo" pressed on the option
    // page p: the message, the page kept, the card g as it was.
    void recusa(int p, const std::vector<Edicao>& casos, const core::Grid& g)
    {
        for (const Edicao& c : casos) {
            const std::string antes = c.campo.text();
            const auto escrita = conteudo(g);
            digita(c.campo, c.texto);
            proximo();
            EXPECT_EQ(ultima(), c.mensagem) << c.texto;
            EXPECT_EQ((std::pair{pagina(), opcao()}), (std::pair{0, p})) << c.texto;
            EXPECT_EQ(c.campo.text(), c.texto);
            EXPECT_EQ(conteudo(g), escrita) << c.texto;
            EXPECT_EQ(w().limiteSemanal, 44) << c.texto;
            c.campo.setText(antes);
        }
    }
};

}  // namespace

// Weekly hours of "-44" and "4O" made 88,00 and 40,00 overtime hours out of a
// 44-hour week; percentages "-50", "5O" and "5,0,0" passed.
TEST_F(SemanalDigitado, TheOptionPagesReadNumbersAndTimesAsTyped)
{
    caso();
    TFHEsemanal& s = w();
    proximo();
    ASSERT_EQ(opcao(), 1);
    s.Sdm.setCell(1, 1, "22O");
    proximo();
    EXPECT_EQ(ultima(), "'22O' não é um número válido (Divisor Mensal de 03/2021)");
    EXPECT_EQ(opcao(), 1);
    s.Sdm.setCell(1, 1, "220");
    proximo();
    ASSERT_EQ(opcao(), 2);
    const auto horario = [](const char* t, const char* campo) {
        return std::string("'") + t + "' não é um horário válido: vai de 00:00 a 24:00 (" + campo + ")";
    };
    const std::string ehcom = horario("25:00", "Início do horário noturno");
    const std::string eprorrogar = horario("9999", "Prorrogar a jornada noturna até as");
    recusa(2,
           {{s.Ehs, "-44", "'-44' não pode ser negativo (Total de horas semanais)"},
            {s.Ehs, "4O", "'4O' não é um número válido (Total de horas semanais)"},
            {s.Ehs, "200", "'200' passa do limite de 168 (Total de horas semanais)"},
            {s.Epnormais, "-50", "'-50' não pode ser negativo (Excedente das hs. diárias)"},
            {s.Epfolga, "5O", "'5O' não é um número válido (Folga)"},
            {s.Epexc44, "5,0,0", "'5,0,0' não é um número válido (Excedente das 44hs semanais)"},
            {s.EPorAdNot, "2O", "'2O' não é um número válido (Porcentagem do adicional noturno)"},
            {s.Ehcom, "25:00", ehcom.c_str()},
            {s.Eprorrogar, "9999", eprorrogar.c_str()}},
           s.ST1);

    for (int i = 0; i < 3; ++i) proximo();
    ASSERT_EQ(opcao(), 5) << ultima();
    recusa(5,
           {{s.Eseg, "25:00", "'25:00' passa do limite de 24:00 (Limite de jornada da Segunda-feira)"},
            {s.Esab, "8:75",
             "'8:75' não é uma quantidade de horas válida: os minutos vão de 00 a 59 (Limite de jornada do Sábado)"}},
           s.ST1);
}

// Shown without the overtime window's hand-over (its divisors never laid
// out), the window lays them out itself: the divisor page can be left.
TEST_F(SemanalDigitado, ShownAloneItsDivisorsAreLaidOutOnTheMonths)
{
    start();
    caso::abre(*app, {"07/03/2021", "13/04/2021", false, "30", "Último Salário", "01/01/2020"});
    caso::salarios(*app, [](int) { return "2.200,00"; });
    caso::termina(*app, {10});
    run([&] {
        app->window("F_HEs").close();
        w().show();
    });
    EXPECT_EQ(fixture::linhas(w().Sdm), (std::vector<V>{{"03/2021", "220"}, {"04/2021", "220"}}));
    proximo();
    proximo();
    EXPECT_EQ(opcao(), 2) << ultima();
}

// A bank period typed end first was taken as empty and its days paid as
// ordinary overtime.
TEST_F(SemanalDigitado, AReversedBankPeriodIsRefused)
{
    caso();
    TFHEsemanal& s = w();
    run([&] { s.Cbanco.setChecked(true); });
    for (int i = 0; i < 7 && opcao() < 7; ++i) proximo();
    ASSERT_EQ(opcao(), 7) << ultima();
    s.Stbanco.setCell(0, 1, "30/04/2021");
    s.Stbanco.setCell(1, 1, "01/03/2021");
    proximo();
    EXPECT_EQ(ultima(), "A data final (01/03/2021) vem antes da inicial (30/04/2021) na linha 1 do acordo do banco de horas");
    EXPECT_EQ((std::pair{pagina(), opcao()}), (std::pair{0, 7}));
    s.Stbanco.setCell(0, 1, "31/04/2021");
    proximo();
    EXPECT_EQ(ultima(), "'31/04/2021' não é uma data válida (Data inicial da linha 1)");
    EXPECT_EQ(opcao(), 7);
}

// A cleared mark counted as midnight; the card's computation reads the
// options again, whichever page they were typed on.
TEST_F(SemanalDigitado, TheCardReadsItsMarksAndOptionsAsTyped)
{
    caso();
    TFHEsemanal& s = w();
    aoCartao();
    const auto cartao = conteudo(s.SCPonto);
    const int seg = dia("08/03/2021");
    const struct {
        int col;
        const char* texto;
        const char* mensagem;
    } marcas[] = {
        {2, "25:00", "'25:00' não é um horário válido: vai de 00:00 a 24:00 (1ª Entrada de 08/03/2021)"},
        {3, "  :  ", "digite o horário (1ª Saída de 08/03/2021)."},
        {4, "", "digite o horário (2ª Entrada de 08/03/2021)."},
        {5, "17:75", "'17:75' não é um horário válido: vai de 00:00 a 24:00 (2ª Saída de 08/03/2021)"},
    };
    for (const auto& m : marcas) {
        run([&] { s.ST1.userEdit(m.col, seg, m.texto); });
        proximo();
        EXPECT_EQ(ultima(), m.mensagem);
        EXPECT_EQ(pagina(), 1);
        EXPECT_EQ(conteudo(s.SCPonto), cartao) << m.texto;
        s.ST1.setCell(m.col, seg, "00:00");
    }
    // Read from a calculation file, say: the option page was never left.
    s.Ehs.setText("4O");
    proximo();
    EXPECT_EQ(ultima(), "'4O' não é um número válido (Total de horas semanais)");
    EXPECT_EQ(pagina(), 1);
    EXPECT_EQ(conteudo(s.SCPonto), cartao);
    s.Ehs.setText("44");
    // A mark typed without the mask is written plainly, not refused.
    run([&] { s.ST1.userEdit(2, seg, "8:00"); });
    proximo();
    ASSERT_EQ(pagina(), 2) << ultima();
    EXPECT_EQ(s.ST1.cell(2, seg), "08:00");

    // The paid pages.
    run([&] { s.SHEpagas.userEdit(1, 1, "1-2"); });
    proximo();
    EXPECT_EQ(ultima(), "'1-2' não é um número válido (Horas Extras Pagas de 03/2021)");
    EXPECT_EQ(pagina(), 2);
    EXPECT_EQ(s.SHEpagas.cell(1, 1), "1-2");
    s.SHEpagas.setCell(1, 1, "10");
    proximo();
    ASSERT_EQ(pagina(), 3);
    EXPECT_EQ(s.SHEpagas.cell(1, 1), "10,00");
    run([&] { s.Sdsrpago.userEdit(1, 1, "dez"); });
    proximo();
    EXPECT_EQ(ultima(), "'dez' não é um número válido (Reflexos nos DSRs pagos de 03/2021)");
    EXPECT_EQ(pagina(), 3);
}

// A paste and the two fillers read what they would write first: a slip
// refuses it all, named, and the card stays as it was.
TEST_F(SemanalDigitado, ThePasteAndTheFillersWriteNothingTheyCannotRead)
{
    caso();
    TFHEsemanal& s = w();
    aoCartao();
    const auto cartao = conteudo(s.ST1);

    clipboard.setText("08:00\t12:00\r\n8h\t12:00");
    s.ST1.setCol(2);
    s.ST1.setRow(2);
    run([&] { s.ST1.keyDown('V', false, true); });
    EXPECT_EQ(ultima(), "'8h' não é um horário válido: vai de 00:00 a 24:00 (1ª Entrada de 09/03/2021)");
    EXPECT_EQ(conteudo(s.ST1), cartao);
    // Control characters of the text are shown, not let cut the message.
    clipboard.setText(std::string("08:00\t1\0002:00", 12));
    run([&] { s.ST1.keyDown('V', false, true); });
    EXPECT_EQ(ultima(), "'1?2:00' não é um horário válido: vai de 00:00 a 24:00 (1ª Saída de 08/03/2021)");
    EXPECT_EQ(conteudo(s.ST1), cartao);

    click(s.Button7);
    TFrepetir& r = Frepetir(*app);
    ASSERT_TRUE(r.visible());
    const struct {
        forms::Edit& campo;
        const char* texto;
        const char* mensagem;
    } repetir[] = {
        {r.Efim, "08/03/2021", "A Data do Fim (08/03/2021) vem antes da Data do Inicio (10/03/2021)"},
        {r.Eini, "31/02/2021", "'31/02/2021' não é uma data válida (Data do Inicio)"},
        {r.E1, "25:00", "'25:00' não é um horário válido: vai de 00:00 a 24:00 (Entrada)"},
        {r.S2, "9999", "'9999' não é um horário válido: vai de 00:00 a 24:00 (Saída)"},
    };
    for (const auto& c : repetir) {
        digita(r.Eini, "10/03/2021");
        digita(r.Efim, "13/03/2021");
        for (forms::Edit* e : {&r.E1, &r.S1, &r.E2, &r.S2}) digita(*e, "08:00");
        digita(c.campo, c.texto);
        click(r.Button6);
        EXPECT_EQ(ultima(), c.mensagem);
        EXPECT_EQ(conteudo(s.ST1), cartao) << c.texto;
    }
    click(r.Button4);

    click(s.Button1);
    TF_preenSem& f = F_preenSem(*app);
    ASSERT_TRUE(f.visible());
    run([&] {
        f.S2T.userEdit(1, 1, "08:00");
        f.S2T.userEdit(4, 1, "24:30");
        f.Button1.click();
    });
    EXPECT_EQ(ultima(), "'24:30' não é um horário válido: vai de 00:00 a 24:00 (Saída de Seg)");
    EXPECT_EQ(conteudo(s.ST1), cartao);
    EXPECT_TRUE(f.visible());
}
