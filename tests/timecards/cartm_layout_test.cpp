// The punch layout of the time card changed after the card was typed and
// computed, walked through the window as a user walks it: each mark comes
// back under its own title, a result never comes back as a mark, and the
// card goes on without a day typed again.
#include <gtest/gtest.h>

#include "calc/timecard_options.h"
#include "timecards/card_walk.h"

using namespace calvora;
using calc::Marcacao;
using V = std::vector<std::string>;

namespace {

const V kResi{"08:00", "17:00", "01:00"};
const V kDoisPares{"08:00", "12:00", "13:00", "17:00"};
const V kTresPares{"08:00", "12:00", "13:00", "17:00", "19:00", "22:00"};

V zeros(Marcacao m) { return V(static_cast<std::size_t>(calc::cardLayout(m).marcas), "00:00"); }

const char* nome(Marcacao m)
{
    switch (m) {
    case Marcacao::RESI: return "RESI";
    case Marcacao::REIFS: return "REIFS";
    case Marcacao::RA3: break;
    }
    return "RA3";
}

}  // namespace

class CardLayoutChange : public CardWalk {
protected:
    forms::RadioButton& radio(Marcacao m)
    {
        TF_CartM& c = cartao();
        return m == Marcacao::RESI ? c.RESI : m == Marcacao::REIFS ? c.REIFS : c.RA3;
    }
    // Back from the page shown to the punch-layout page.
    void voltaAoLayout()
    {
        for (int passos = 0; cartao().visible() && pagina() > 2 && passos < 20; ++passos) anterior();
    }
    // The marks of a day in the entry card, without its key and weekday.
    V soMarcas(const std::string& chave)
    {
        const V linha = marcas(chave);
        return V(linha.begin() + 2, linha.end());
    }
    // The day's "Total Diurno" in the computed card.
    std::string totalDiurno(const std::string& chave)
    {
        return cartao().SCPonto.cell(calc::cardLayout(cartao().marcacao()).TD, dia(chave));
    }
};

TEST_F(CardLayoutChange, EveryChangeKeepsTheMarksOfItsTitlesAndNoResult)
{
    const struct {
        Marcacao de, para;
        V digitadas, ficam;
        const char* totalDiurno;
    } casos[] = {
        // The layout kept: every mark as typed.
        {Marcacao::RESI, Marcacao::RESI, kResi, kResi, "8,00"},
        {Marcacao::REIFS, Marcacao::REIFS, kDoisPares, kDoisPares, "8,00"},
        {Marcacao::RA3, Marcacao::RA3, kTresPares, kTresPares, "11,00"},
        // The one-pair card shares no title with the others: a new card.
        {Marcacao::RESI, Marcacao::REIFS, kResi, zeros(Marcacao::REIFS), "0,00"},
        {Marcacao::RESI, Marcacao::RA3, kResi, zeros(Marcacao::RA3), "0,00"},
        {Marcacao::REIFS, Marcacao::RESI, kDoisPares, zeros(Marcacao::RESI), "0,00"},
        {Marcacao::RA3, Marcacao::RESI, kTresPares, zeros(Marcacao::RESI), "0,00"},
        // Two pairs and three: the pairs both have stay, a new pair is none.
        {Marcacao::REIFS, Marcacao::RA3, kDoisPares, {"08:00", "12:00", "13:00", "17:00", "00:00", "00:00"}, "8,00"},
        {Marcacao::RA3, Marcacao::REIFS, kTresPares, kDoisPares, "8,00"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(nome(k.de)) + " -> " + nome(k.para));
        caso();
        paraOCartao();
        ateOCartao(radio(k.de));
        marca("04/03/2024", k.digitadas);
        ate(10);
        ASSERT_EQ(pagina(), 10);
        ASSERT_EQ(soMarcas("04/03/2024"), k.digitadas);

        voltaAoLayout();
        ASSERT_EQ(pagina(), 2);
        radio(k.para).setChecked(true);
        ate(6);
        ASSERT_EQ(pagina(), 6);
        EXPECT_EQ(soMarcas("04/03/2024"), k.ficam);
        EXPECT_EQ(soMarcas("05/03/2024"), zeros(k.para));

        // Nothing to type again: the card is taken and computed anew.
        ate(10);
        EXPECT_EQ(pagina(), 10);
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
        EXPECT_EQ(totalDiurno("04/03/2024"), k.totalDiurno);
    }
}

TEST_F(CardLayoutChange, AnOpenedCalculationChangesItsLayoutTheSameWay)
{
    caso();
    paraOCartao();
    ateOCartao(cartao().REIFS);
    marca("04/03/2024", kDoisPares);
    ate(10);
    ASSERT_EQ(pagina(), 10);
    salvarCalculo();
    reabrirCalculo();

    // Walked again from the case window to the card, now on three pairs.
    run([&] {
        FormEV(*app).PageControl1.setActivePageIndex(1);
        FormEV(*app).PageControl2.setActivePageIndex(2);
    });
    for (int i = 0; i < 4; ++i) click(FormEV(*app).BProximo);
    ASSERT_TRUE(horasExtras().visible());
    paraOCartao();
    ateOCartao(cartao().RA3);
    ASSERT_EQ(pagina(), 6);
    EXPECT_EQ(soMarcas("04/03/2024"), (V{"08:00", "12:00", "13:00", "17:00", "00:00", "00:00"}));
    EXPECT_EQ(soMarcas("05/03/2024"), zeros(Marcacao::RA3));
    ate(10);
    EXPECT_EQ(pagina(), 10);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
}

// "Refazer original" after the layout changed: the copy's marks go under
// their titles; a mark the copy has no column for keeps what was typed.
TEST_F(CardLayoutChange, TheCopyComesBackUnderItsTitles)
{
    const struct {
        Marcacao de, para;
        V copiadas, digitadas, refeitas;
    } casos[] = {
        {Marcacao::RESI, Marcacao::REIFS, kResi, {"07:00", "11:00", "12:00", "16:00"},
         {"07:00", "11:00", "12:00", "16:00"}},
        {Marcacao::REIFS, Marcacao::RA3, kDoisPares, {"07:00", "11:00", "12:00", "16:00", "18:00", "20:00"},
         {"08:00", "12:00", "13:00", "17:00", "18:00", "20:00"}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(nome(k.de)) + " -> " + nome(k.para));
        caso();
        paraOCartao();
        TF_CartM& c = cartao();
        ateOCartao(radio(k.de));
        marca("04/03/2024", k.copiadas);
        click(c.Bcopiar);
        voltaAoLayout();
        radio(k.para).setChecked(true);
        ate(6);
        marca("04/03/2024", k.digitadas);
        dialogs.shown.clear();
        click(c.Brefazer);
        EXPECT_EQ(soMarcas("04/03/2024"), k.refeitas);
        proximo();
        EXPECT_EQ(pagina(), 7);
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    }
}
