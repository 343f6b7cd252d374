// The card's copy, paste and redo over the clipboard, and its three
// fillers, driven from the card window as a user drives them.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/smallwindows.h"
#include "timecards/card_walk.h"
#include "timecards/fillers.h"

using namespace calvora;
using V = std::vector<std::string>;

class CardFillers : public CardWalk {};

TEST_F(CardFillers, CopyPasteAndRedoThroughTheClipboard)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    ateOCartao(c.RESI);
    click(c.Brefazer);
    EXPECT_EQ(dialogs.texts(), V{"Não existe cálculo carregado."});

    marca("04/03/2024", {"08:00", "17:00", "01:00"});
    click(c.Bcopiar);
    EXPECT_EQ(dialogs.texts().back(), "Copiado para a área de transferência.");
    EXPECT_TRUE(clipboard.content.starts_with("Data\tDia da Sem.\tEntrada\tSaída\tIntervalo\t\r\n01/03/2024\tSex\t"));
    EXPECT_EQ(std::count(clipboard.content.begin(), clipboard.content.end(), '\n'), 32);
    EXPECT_EQ(c.ST3.rowCells(4), c.S2T.rowCells(4));

    // The copy pasted back over changed marks: clean.
    marca("04/03/2024", {"00:00", "00:00", "00:00"});
    click(c.Bcolar);
    EXPECT_EQ(dialogs.texts().back(), "A transferência obteve sucesso.");
    EXPECT_EQ(marcas("04/03/2024"), (V{"04/03/2024", "Seg", "08:00", "17:00", "01:00"}));
    EXPECT_FALSE(Faviso(*app).visible());

    // A spreadsheet's single day: every other day is listed, and the mark
    // that needed repair.
    clipboard.content = "05/03/2024\tTer\t7:5\t17:00\t01:00\n";
    click(c.Bcolar);
    EXPECT_EQ(dialogs.texts().back(), "A transferência foi realizada com problemas.");
    const V linhas = Faviso(*app).Mex.lines();
    ASSERT_EQ(linhas.size(), 32u);
    EXPECT_EQ(linhas[0], "VERIFIQUE AS SEGUINTES DATAS ONDE A TRANSFERÊNCIA FALHOU:");
    EXPECT_EQ(linhas[4], "04/03/2024");
    EXPECT_EQ(linhas[5], "05/03/2024 coluna 3");
    EXPECT_TRUE(Faviso(*app).visible());
    EXPECT_EQ(marcas("05/03/2024"), (V{"05/03/2024", "Ter", "07:50", "17:00", "01:00"}));
    EXPECT_EQ(marcas("04/03/2024")[2], "08:00");  // missing from the text: kept

    click(c.Brefazer);
    EXPECT_EQ(marcas("05/03/2024"), (V{"05/03/2024", "Ter", "00:00", "00:00", "00:00"}));
    EXPECT_EQ(marcas("04/03/2024")[2], "08:00");
}

TEST_F(CardFillers, AutomaticFillerWritesItsTemplateIntoTheCard)
{
    caso("01/06/2024", "30/06/2024");
    paraOCartao();
    TF_CartM& c = cartao();
    ateOCartao(c.REIFS);
    click(c.Button5);
    TF_preen& f = F_preen(*app);
    ASSERT_TRUE(f.visible());
    EXPECT_EQ(f.Eini.text(), "01/06/2024");
    EXPECT_EQ(f.Efim.text(), "30/06/2024");
    EXPECT_EQ(f.Label1.caption(), "Data do inicio no cartão: 01/06/2024");
    EXPECT_EQ(f.Label2.caption(), "Data do fim no cartão: 30/06/2024");
    EXPECT_EQ(f.S2T.rowCells(0), (V{"", "Entrada", "Início Intervalo", "Fim Intervalo", "Saída"}));
    EXPECT_EQ(f.S2T.rowCells(8), (V{"Feriados", "00:00", "00:00", "00:00", "00:00"}));
    EXPECT_EQ(f.Ssem.rowCells(0), (V{"", "1ª semana", "2ª semana", "3ª semana", "4ª semana", "5ª semana"}));
    EXPECT_EQ(f.Ssem.rowCells(6), (V{"Sábados", "Sim", "Sim", "Sim", "Sim", "Sim"}));
    EXPECT_TRUE(f.Rsemana1.checked());

    // Monday typed, repeated down to Saturday; Saturdays only in week 1.
    run([&] {
        EXPECT_EQ(f.S2T.editMaskFor(1, 1), "!99:99;1");
        const V segunda{"08:00", "12:00", "13:00", "17:00"};
        for (int k = 0; k < 4; ++k) f.S2T.userEdit(1 + k, 1, segunda[k]);
        f.S2T.userSelect(4, 1);
        for (int i = 0; i < 5; ++i) f.Button2.click();
        for (int w = 2; w <= 5; ++w) {
            f.Ssem.userSelect(w, 6);
            f.Ssem.click();
        }
    });
    EXPECT_EQ(f.S2T.rowCells(6), (V{"Sábados", "08:00", "12:00", "13:00", "17:00"}));
    EXPECT_EQ(f.Ssem.rowCells(6), (V{"Sábados", "Sim", "Não", "Não", "Não", "Não"}));
    // Typed on the card while the filler is open, on a day it does not fill.
    marca("15/06/2024", {"09:00", "10:00", "00:00", "00:00"});

    // Weeks from the 1st: Saturday the 1st is week 1, the 8th week 2.
    click(f.Button1);
    EXPECT_EQ(dialogs.texts().back(), "Dados enviados");
    EXPECT_EQ(marcas("01/06/2024"), (V{"01/06/2024", "Sáb", "08:00", "12:00", "13:00", "17:00"}));
    EXPECT_EQ(marcas("08/06/2024")[2], "00:00");
    EXPECT_EQ(marcas("03/06/2024")[2], "08:00");
    EXPECT_EQ(marcas("15/06/2024")[2], "09:00");
    // Weeks from Monday: the 1st belongs to May's last week, the 8th is
    // week 1.
    run([&] {
        for (int r = 1; r < c.S2T.rowCount(); ++r)
            for (int k = 2; k <= 5; ++k) c.S2T.setCell(k, r, "00:00");
        f.Rsemanaseg.setChecked(true);
        f.Button1.click();
    });
    EXPECT_EQ(marcas("01/06/2024")[2], "00:00");
    EXPECT_EQ(marcas("08/06/2024")[2], "08:00");

    // Without a period the fill stops before it writes anything.
    run([&] {
        f.Eini.setFocus();
        f.Eini.setText("");
        f.setActiveControl(nullptr);
    });
    EXPECT_EQ(f.Eini.text(), "__/__/____");
    click(f.Button1);
    EXPECT_EQ(dialogs.texts().back(), "Preencha a data de inicio do preenchimento automático");
}

// The filler left open while the card takes another punch layout: the
// template laid out on the first layout's marks is not written into the
// second's. The fill refreshes the template, each typed column under its
// title, and is refused; pressed again, it fills on the new columns.
TEST_F(CardFillers, AFillerLeftOpenFollowsTheCardsLayoutBeforeItFills)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    ateOCartao(c.RESI);
    click(c.Button5);
    TF_preen& f = F_preen(*app);
    run([&] {
        const V segunda{"08:00", "17:00", "01:00"};
        for (int k = 0; k < 3; ++k) f.S2T.userEdit(1 + k, 1, segunda[k]);
    });
    for (int i = 0; i < 10 && pagina() > 2; ++i) anterior();
    ASSERT_EQ(pagina(), 2);
    c.RA3.setChecked(true);
    ate(6);
    ASSERT_TRUE(f.visible());
    const V antes = marcas("04/03/2024");  // a Monday
    click(f.Button1);
    EXPECT_EQ(dialogs.texts(), V{"As colunas do cartão mudaram depois que esta janela foi aberta, e ela foi "
                                 "atualizada: confira e clique de novo em \"Preencher Tabela\"."});
    EXPECT_EQ(marcas("04/03/2024"), antes);
    EXPECT_EQ(f.S2T.rowCells(0), (V{"", "Entrada", "Início Intervalo", "Fim Intervalo", "Saída", "Retorno", "Saída"}));
    EXPECT_EQ(f.S2T.rowCells(1), (V{"Seg", "08:00", "00:00", "00:00", "17:00", "00:00", "00:00"}));
    dialogs.shown.clear();
    click(f.Button1);
    EXPECT_EQ(dialogs.texts(), V{"Dados enviados"});
    EXPECT_EQ(marcas("04/03/2024"), (V{"04/03/2024", "Seg", "08:00", "00:00", "00:00", "17:00", "00:00", "00:00"}));
}

// The manual filler left open while a mark is typed into the card: the copy
// it holds is not sent back over that mark; it is made again and the press
// refused.
TEST_F(CardFillers, TheManualFillerLeftOpenIsMadeAgainFromTheCard)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    ateOCartao(c.RESI);
    run([&] { c.Button6Click(); });  // its button is hidden
    TFManual& m = FManual(*app);
    run([&] { m.S2T.userEdit(2, 5, "07:30"); });  // 05/03/2024
    marca("04/03/2024", {"08:00", "17:00", "01:00"});
    click(m.Button1);
    EXPECT_EQ(dialogs.texts(), V{"O cartão de ponto mudou depois que esta janela foi aberta, e ela foi atualizada: "
                                 "confira e clique de novo em \"Preencher\"."});
    EXPECT_EQ(marcas("04/03/2024"), (V{"04/03/2024", "Seg", "08:00", "17:00", "01:00"}));
    EXPECT_EQ(m.S2T.rowCells(4), (V{"04/03/2024", "Seg", "08:00", "17:00", "01:00"}));
    dialogs.shown.clear();
    run([&] {
        m.S2T.userEdit(2, 5, "07:30");
        m.Button1.click();
    });
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(marcas("05/03/2024")[2], "07:30");
    EXPECT_EQ(marcas("04/03/2024")[2], "08:00");
}

TEST_F(CardFillers, ManualFillerSendsTheMarksBackByTheLayoutsRule)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    ateOCartao(c.RESI);
    marca("04/03/2024", {"08:00", "17:00", "01:00"});
    // The button is hidden; its handler opens the window.
    run([&] { c.Button6Click(); });
    TFManual& m = FManual(*app);
    ASSERT_TRUE(m.visible());
    ASSERT_EQ(m.S2T.rowCount(), c.SCPonto.rowCount());
    EXPECT_EQ(m.S2T.rowCells(0), (V{"Data", "Dia da Sem.", "Entrada", "Saída", "Intervalo"}));
    EXPECT_EQ(m.S2T.rowCells(4), (V{"04/03/2024", "Seg", "08:00", "17:00", "01:00"}));
    run([&] {
        EXPECT_EQ(m.S2T.editMaskFor(2, 5), "!99:99;1");
        m.S2T.userEdit(2, 5, "07:30");
        m.S2T.userSelect(2, 5);
        m.Button2.click();  // the row copied one row further
        m.Button1.click();
    });
    EXPECT_EQ(m.S2T.cell(2, 6), "07:30");
    // One entry, exit and break: the marks go as typed.
    EXPECT_EQ(c.SCPonto.cell(3, 5), "07:30");
    EXPECT_EQ(c.SCPonto.cell(2, 5), "08:00");  // the schedule stays
    EXPECT_EQ(marcas("06/03/2024")[2], "07:30");
    EXPECT_TRUE(dialogs.shown.empty());

    // What the card's page would refuse is refused before the card changes:
    // "7 :30" is 70:30 once its mask is filled, and a cleared exit beside
    // an entry is no midnight.
    const struct {
        int col;
        const char *marca, *mensagem;
    } recusas[] = {
        {2, "7 :30", "O horário do cartão de ponto: 7 :30 lançado no dia: 07/03/2024 não é válido"},
        {3, "  :  ", "digite o horário (Saída de 07/03/2024)."},
        {4, "25:00", "O horário do cartão de ponto: 25:00 lançado no dia: 07/03/2024 não é válido"},
    };
    for (const auto& r : recusas) {
        const V antes = c.SCPonto.rowCells(7);
        run([&] {
            m.S2T.userEdit(r.col, 7, r.marca);
            m.Button1.click();
        });
        EXPECT_EQ(dialogs.texts().back(), r.mensagem);
        EXPECT_EQ(c.SCPonto.rowCells(7), antes);
        run([&] { m.S2T.userEdit(r.col, 7, r.col == 4 ? "01:00" : r.col == 2 ? "08:00" : "17:00"); });
    }

    // Three pairs: every mark through the time mask fill.
    caso();
    paraOCartao();
    ateOCartao(cartao().RA3);
    run([&] { cartao().Button6Click(); });
    TFManual& m3 = FManual(*app);
    EXPECT_EQ(m3.S2T.rowCells(0), (V{"Data", "Dia da Sem.", "Entrada", "Início Intervalo", "Fim Intervalo", "Saída",
                                     "Retorno", "Saída"}));
    run([&] {
        m3.S2T.userEdit(7, 5, "2 :15");
        m3.Button1.click();
    });
    EXPECT_EQ(cartao().SCPonto.cell(8, 5), "20:15");
}

TEST_F(CardFillers, ShiftFillerIsThereThoughNoWindowOpensIt)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    ateOCartao(c.RESI);
    TFturnos& t = Fturnos(*app);
    EXPECT_FALSE(t.visible());
    const V turnos{"04/03/2024", "Seg", "00:00", "06:00", "10:00", "11:00", "15:00", "00:00", "00:00", "00:00"};
    for (int k = 0; k < 10; ++k) t.S2T.setCell(k, 1, turnos[k]);
    click(t.Button1);
    EXPECT_EQ(dialogs.texts(), V{"Dados enviados para a tabela"});
    EXPECT_EQ((V{c.SCPonto.cell(3, 1), c.SCPonto.cell(4, 1), c.SCPonto.cell(5, 1)}), (V{"06:00", "15:00", "08:00"}));
    EXPECT_EQ(c.S2T.cell(2, 1), "00:00");  // the entry card is not given the marks
    EXPECT_EQ(t.Stemp.rowCells(1), (V{"04:00", "04:00", "00:00", "08:00", "08:00"}));

    t.S2T.setRow(1);
    click(t.Button2);
    EXPECT_EQ(t.S2T.cell(3, 2), "06:00");
    EXPECT_EQ(t.S2T.row(), 2);
    t.S2T.setRow(8);
    click(t.Button2);
    EXPECT_EQ(t.S2T.row(), 8);
    EXPECT_EQ(TFturnos::AdicionaHora("100:30", "02:45"), "103:15");
    EXPECT_EQ(TFturnos::SubtraiHora("12:00", "08:00"), "04:00");
    EXPECT_EQ(TFturnos::SubtraiHora("08:00", "12:00"), "00:00");
}
