// The automatic filler of the weekly card, on a card laid out by hand: the
// weekly window's "P. Automático" opens it over its card by name.
#include <gtest/gtest.h>

#include "core/datetext.h"
#include "overtime/fillers.h"
#include "shell/appfixture.h"

using namespace calvora;
using V = std::vector<std::string>;

namespace {

class WeeklyFiller : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        start();
        // 22/04/2024 (a Monday) to 05/05/2024, 01/05 a holiday, every mark
        // "09:09".
        forms::StringGrid& c = card();
        static const char* const kDias[7] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom"};
        c.setRowCount(15);
        const V titulos{"Data", "Dia", "Entrada", "Saída", "Entrada", "Saída"};
        for (int k = 0; k < 6; ++k) c.setCell(k, 0, titulos[k]);
        for (int r = 1; r <= 14; ++r) {
            const std::string dia = core::DateToStr(core::StrToDate("22/04/2024").addDays(r - 1));
            c.setCell(0, r, dia);
            c.setCell(1, r, dia == "01/05/2024" ? "Feriado" : kDias[(r - 1) % 7]);
            for (int k = 2; k <= 5; ++k) c.setCell(k, r, "09:09");
        }
    }
    forms::StringGrid& card() { return componente<forms::StringGrid>(*app, "FHEsemanal", "ST1"); }
    TF_preenSem& filler() { return F_preenSem(*app); }
    void run(const std::function<void()>& f) { app->run(f); }
    V marcas(const std::string& dia)
    {
        for (int r = 1; r < card().rowCount(); ++r)
            if (card().cell(0, r) == dia)
                return {card().cell(2, r), card().cell(3, r), card().cell(4, r), card().cell(5, r)};
        return {};
    }
    void flag(int semana, int linha)
    {
        run([&] {
            filler().Ssem.userSelect(semana, linha);
            filler().Ssem.click();
        });
    }
};

const V kIntocado{"09:09", "09:09", "09:09", "09:09"};
const V kZero{"00:00", "00:00", "00:00", "00:00"};
const V kSegunda{"08:00", "12:00", "13:00", "17:00"};

}  // namespace

TEST_F(WeeklyFiller, WeeksAreCountedAsTheCaptionsSay)
{
    TF_preenSem& f = filler();
    run([&] { f.abrir(card()); });
    ASSERT_TRUE(f.visible());
    EXPECT_EQ(f.Eini.text(), "22/04/2024");
    EXPECT_EQ(f.Efim.text(), "05/05/2024");
    EXPECT_EQ(f.Label1.caption(), "Data do inicio no cartão: 22/04/2024");
    EXPECT_EQ(f.Label2.caption(), "Data do fim no cartão: 05/05/2024");
    EXPECT_EQ(f.Button1.caption(), "Preencher Cartão");
    EXPECT_EQ(f.S2T.rowCells(0), (V{"", "Entrada", "Início Intervalo", "Fim Intervalo", "Saída"}));
    EXPECT_EQ(f.S2T.rowCells(8), (V{"Feriados", "00:00", "00:00", "00:00", "00:00"}));
    EXPECT_TRUE(f.Rsemana1.checked());

    // Monday typed; "Repetir" copies it into Tuesday, then Wednesday.
    run([&] {
        EXPECT_EQ(f.S2T.editMaskFor(2, 1), "!99:99;1");
        for (int k = 0; k < 4; ++k) f.S2T.userEdit(1 + k, 1, kSegunda[k]);
        f.Button2.click();
    });
    EXPECT_EQ(f.S2T.rowCells(2), (V{"Ter", "08:00", "12:00", "13:00", "17:00"}));
    EXPECT_EQ(f.S2T.cell(1, 3), "00:00");
    click(f.Button2);
    EXPECT_EQ(f.S2T.rowCells(3), (V{"Qua", "08:00", "12:00", "13:00", "17:00"}));
    EXPECT_EQ(f.S2T.cell(1, 4), "00:00");

    // Mondays of week 5 are not filled.
    flag(5, 1);
    EXPECT_EQ(f.Ssem.cell(5, 1), "Não");

    // From the 1st: Monday the 29th is week 5, Tuesday the 30th too.
    click(f.Button1);
    EXPECT_EQ(dialogs.texts().back(), "Dados enviados");
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(marcas("22/04/2024"), kSegunda);
    EXPECT_EQ(marcas("29/04/2024"), kIntocado);
    EXPECT_EQ(marcas("30/04/2024"), kSegunda);
    EXPECT_EQ(marcas("01/05/2024"), kZero);  // "Feriados", not "Qua"
    EXPECT_EQ(marcas("02/05/2024"), kZero);
    // From Monday: April ends on a Tuesday, so the 29th is week 1 of May.
    run([&] {
        f.Rsemanaseg.setChecked(true);
        f.Button1.click();
    });
    EXPECT_EQ(marcas("29/04/2024"), kSegunda);
}

TEST_F(WeeklyFiller, RangesEmptyCellsAndTheZeroedCard)
{
    TF_preenSem& f = filler();
    run([&] { f.abrir(card()); });
    // A template cell cleared after opening goes into the card empty.
    run([&] {
        f.S2T.userEdit(2, 2, "");
        f.Eini.setText("23/04/2024");
        f.Efim.setText("23/04/2024");
        f.Button1.click();
    });
    EXPECT_EQ(marcas("23/04/2024"), (V{"00:00", "", "00:00", "00:00"}));
    EXPECT_EQ(marcas("22/04/2024"), kIntocado);

    // A range that holds no day of the card is refused; nothing changes and
    // the filler stays open.
    const struct {
        const char* ini;
        const char* fim;
        const char* mensagem;
    } recusas[] = {
        {"30/04/2024", "24/04/2024", "A Data do Inicio é posterior à Data do Fim: nenhum dia foi preenchido"},
        {"01/06/2024", "30/06/2024",
         "Nenhum dia do cartão está entre a Data do Inicio e a Data do Fim: nenhum dia foi preenchido"},
    };
    for (const auto& r : recusas) {
        run([&] {
            f.Eini.setText(r.ini);
            f.Efim.setText(r.fim);
            f.Button1.click();
        });
        EXPECT_EQ(dialogs.texts().back(), r.mensagem);
        EXPECT_TRUE(f.visible());
        EXPECT_EQ(marcas("24/04/2024"), kIntocado);
    }
    run([&] {
        f.Efim.setText("");
        f.Button1.click();
    });
    EXPECT_EQ(dialogs.texts().back(), "Preencha a data do fim do preenchimento automático");

    // Closed and opened again: the dates typed are kept; unfilled template
    // cells show "00:00" again.
    run([&] {
        f.Button8.click();
        f.abrir(card());
    });
    EXPECT_EQ(f.Eini.text(), "01/06/2024");
    EXPECT_EQ(f.Efim.text(), "05/05/2024");
    EXPECT_EQ(f.S2T.cell(2, 2), "00:00");

    click(f.Zerar);
    EXPECT_EQ(marcas("24/04/2024"), kZero);
    EXPECT_EQ(card().rowCells(0), (V{"Data", "Dia", "Entrada", "Saída", "Entrada", "Saída"}));
}
