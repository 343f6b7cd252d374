// What the user typed into the time card and its month grids follows its
// day, its month and its title for the life of the calculation, walked as
// a user walks it: a punch layout tried and taken back, the contract's
// dates moved and moved back, the calculation saved and opened again. The
// restores show the hourglass while they work.
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/timecard_options.h"
#include "core/ini.h"
#include "platform/cursor.h"
#include "shell/keptstate.h"
#include "timecards/card_walk.h"

using namespace calvora;
using calc::Marcacao;
using V = std::vector<std::string>;

namespace {

const V kResi{"08:00", "17:00", "01:00"};
const V kTresPares{"08:00", "12:00", "13:00", "17:00", "19:00", "22:00"};

}  // namespace

class CardKeeping : public CardWalk {
protected:
    TFormEV& ev() { return FormEV(*app); }
    forms::RadioButton& radio(Marcacao m)
    {
        TF_CartM& c = cartao();
        return m == Marcacao::RESI ? c.RESI : m == Marcacao::REIFS ? c.REIFS : c.RA3;
    }
    void voltaAoLayout()
    {
        for (int passos = 0; cartao().visible() && pagina() > 2 && passos < 20; ++passos) anterior();
    }
    // The layout chosen on its page and the card page reached.
    void escolhe(Marcacao m)
    {
        voltaAoLayout();
        ASSERT_EQ(pagina(), 2);
        radio(m).setChecked(true);
        ate(6);
        ASSERT_EQ(pagina(), 6);
    }
    V soMarcas(const std::string& chave)
    {
        const V linha = marcas(chave);
        return V(linha.begin() + 2, linha.end());
    }
    // From the card back to the case window's dates.
    void voltaAoCaso()
    {
        run([&] {
            cartao().hide();
            horasExtras().hide();
            ev().show();
            ev().PageControl1.setActivePageIndex(1);
            ev().PageControl2.setActivePageIndex(0);
        });
    }
    void digita(forms::Edit& e, const std::string& texto)
    {
        run([&] {
            e.setFocus();
            e.setText(texto);
            ev().setActiveControl(nullptr);
        });
    }
    // Forwards from the dates to the card's first page; a new month gets
    // its salary.
    void refazCaso()
    {
        ev().PageControl2.setActivePageIndex(2);
        click(ev().BProximo);
        ASSERT_EQ(ev().PageControl1.activePageIndex(), 2);
        for (int r = 1; r < ev().ST1.rowCount(); ++r)
            if (ev().ST1.cell(1, r) == "0,00") ev().ST1.setCell(1, r, "2.200,00");
        for (int i = 0; i < 3; ++i) click(ev().BProximo);
        ASSERT_TRUE(horasExtras().visible());
        paraOCartao();
        ASSERT_EQ(pagina(), 0);
    }
    // The card closed ("&Fechar" writes the working file) and the
    // calculation opened again.
    void fechaEReabre()
    {
        click(*cartao().BFechar);
        reabrirCalculo();
        ASSERT_EQ(app->session().comeco, "0");
        ASSERT_TRUE(ev().visible());
    }
    // The value of a month grid's cell, found by its month.
    std::string doMes(const core::Grid& g, const std::string& mes, int col = 1)
    {
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r) == mes) return g.cell(col, r);
        return "(sem o mês)";
    }
};

// A punch layout tried and chosen back gives back the marks typed under it,
// by their titles and days, also in a calculation opened again.
TEST_F(CardKeeping, ALayoutTakenBackGivesBackItsMarks)
{
    caso();
    paraOCartao();
    ateOCartao(cartao().RESI);
    marca("04/03/2024", kResi);
    marca("05/03/2024", {"07:00", "16:00", "00:30"});
    // One pair, two pairs, one pair again.
    escolhe(Marcacao::REIFS);
    EXPECT_EQ(soMarcas("04/03/2024"), V(4, "00:00"));
    escolhe(Marcacao::RESI);
    EXPECT_EQ(soMarcas("04/03/2024"), kResi);
    EXPECT_EQ(soMarcas("05/03/2024"), (V{"07:00", "16:00", "00:30"}));
    EXPECT_EQ(soMarcas("06/03/2024"), V(3, "00:00"));

    // Three pairs, two, three again: the third pair comes back.
    escolhe(Marcacao::RA3);
    marca("04/03/2024", kTresPares);
    escolhe(Marcacao::REIFS);
    EXPECT_EQ(soMarcas("04/03/2024"), V(kTresPares.begin(), kTresPares.begin() + 4));
    marca("04/03/2024", {"08:30", "12:00", "13:00", "17:00"});  // typed under two pairs
    escolhe(Marcacao::RA3);
    EXPECT_EQ(soMarcas("04/03/2024"), (V{"08:30", "12:00", "13:00", "17:00", "19:00", "22:00"}));
    // And the one-pair card still has its own.
    escolhe(Marcacao::RESI);
    EXPECT_EQ(soMarcas("04/03/2024"), kResi);
    ate(10);
    ASSERT_EQ(pagina(), 10);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];

    // Saved and opened again: what the file holds is kept from then on.
    fechaEReabre();
    run([&] {
        ev().PageControl1.setActivePageIndex(1);
        ev().PageControl2.setActivePageIndex(2);
    });
    for (int i = 0; i < 4; ++i) click(ev().BProximo);
    ASSERT_TRUE(horasExtras().visible());
    paraOCartao();
    ate(6);
    EXPECT_EQ(soMarcas("04/03/2024"), kResi);
    escolhe(Marcacao::REIFS);
    escolhe(Marcacao::RESI);
    EXPECT_EQ(soMarcas("04/03/2024"), kResi);
    EXPECT_EQ(soMarcas("05/03/2024"), (V{"07:00", "16:00", "00:30"}));
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
}

// The contract's dates moved and moved back: each month keeps its own
// divisor and its "Exibir?", a new month takes the defaults (never the
// values of the month that stood in its row), and a day that left the card
// finds its marks when it comes back. February's overtime is paid at
// 2.200,00 / 220, March's at 2.200,00 / 200.
TEST_F(CardKeeping, MonthsAndDaysKeepTheirValuesWhenTheDatesMove)
{
    caso();
    paraOCartao();
    TF_CartM& c = cartao();
    run([&] { c.Sdm.userEdit(1, 1, "200"); });
    run([&] { c.Snexibir.userSelect(1, 1); });
    click(c.Snexibir);
    ASSERT_EQ(c.Snexibir.rowCells(1), (V{"03/2024", "Não"}));
    ateOCartao(c.REIFS);
    marca("04/03/2024", {"08:00", "12:00", "13:00", "18:00"});
    marca("28/03/2024", {"08:00", "12:00", "13:00", "19:00"});
    ate(10);
    ASSERT_EQ(pagina(), 10);

    // A slip in the dismissal, then the admission a month earlier.
    voltaAoCaso();
    digita(ev().dtademissao, "15/03/2024");
    refazCaso();
    ate(6);
    ASSERT_EQ(dia("28/03/2024"), -1);
    voltaAoCaso();
    digita(ev().dtadmissao, "01/02/2024");
    digita(ev().dtademissao, "31/03/2024");
    refazCaso();
    EXPECT_EQ(c.Sdm.rowCells(1), (V{"02/2024", "220"}));
    EXPECT_EQ(c.Sdm.rowCells(2), (V{"03/2024", "200"}));
    EXPECT_EQ(c.Snexibir.rowCells(1), (V{"02/2024", "Sim"}));
    EXPECT_EQ(c.Snexibir.rowCells(2), (V{"03/2024", "Não"}));
    ate(6);
    EXPECT_EQ(soMarcas("04/03/2024"), (V{"08:00", "12:00", "13:00", "18:00"}));
    EXPECT_EQ(soMarcas("28/03/2024"), (V{"08:00", "12:00", "13:00", "19:00"}));
    EXPECT_EQ(soMarcas("05/02/2024"), V(4, "00:00"));
    marca("05/02/2024", {"08:00", "12:00", "13:00", "18:00"});
    ate(10);
    ASSERT_EQ(pagina(), 10);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    const core::Grid& he = temp().Srechn;
    EXPECT_EQ(doMes(he, "02/2024", 2), "220");
    EXPECT_EQ(doMes(he, "02/2024", 3), "10,00");
    EXPECT_EQ(doMes(he, "03/2024", 2), "200");
    EXPECT_EQ(doMes(he, "03/2024", 3), "11,00");
}

// The hourglass while a window restores what was typed, and the cursor as
// it was afterwards.
TEST_F(CardKeeping, TheHourglassShowsWhileTypedValuesComeBack)
{
    caso();
    paraOCartao();
    ateOCartao(cartao().RESI);
    marca("04/03/2024", kResi);
    std::vector<plat::Cursor> cursores;
    plat::setCursorHook([&](plat::Cursor c) { cursores.push_back(c); });
    struct Solta {
        ~Solta() { plat::setCursorHook({}); }
    } solta;
    escolhe(Marcacao::REIFS);  // the card laid out again: its day rows restored
    EXPECT_NE(std::find(cursores.begin(), cursores.end(), plat::Cursor::HourGlass), cursores.end());
    EXPECT_EQ(plat::cursor(), plat::Cursor::Default);
    cursores.clear();
    voltaAoLayout();
    for (int i = 0; i < 2; ++i) anterior();  // back to the first page
    ASSERT_EQ(pagina(), 0);
    anterior();  // the overtime window
    paraOCartao();  // the month grids laid out again
    EXPECT_NE(std::find(cursores.begin(), cursores.end(), plat::Cursor::HourGlass), cursores.end());
    EXPECT_EQ(plat::cursor(), plat::Cursor::Default);
}

// What was kept belongs to its calculation: a new one, or one opened,
// starts with nothing kept.
TEST_F(CardKeeping, NothingKeptReachesTheNextCalculation)
{
    caso();
    paraOCartao();
    run([&] { cartao().Sdm.userEdit(1, 1, "200"); });
    anterior();
    paraOCartao();
    ASSERT_EQ(cartao().Sdm.cell(1, 1), "200");
    ASSERT_FALSE(app->session().calculo.digitados.empty());
    fechaEReabre();
    // Opened, it keeps what its own file kept, and nothing else.
    const core::IniFile arquivo = core::IniFile::load(Form1(*app).workingFile(), false);
    std::size_t guardadas = 0, linhas = 0;
    for (const std::string& k : arquivo.keyNames(kSecaoGuardada)) guardadas += k.rfind("Digitado", 0) == 0;
    for (const auto& [grade, digitados] : app->session().calculo.digitados)
        for (const auto& l : digitados.linhasGuardadas()) linhas += l.size() > 2;
    EXPECT_EQ(linhas, guardadas);
    EXPECT_EQ(cartao().Sdm.cell(1, 1), "200");
    run([&] { cartao().encheSDM(); });
    ASSERT_FALSE(app->session().calculo.digitados.empty());
    click(ev().BFechar);
    dialogs.answer(plat::mrNo);  // "Deseja salvar o cálculo anterior?"
    click(Form1(*app).SpeedButton1);  // "Novo"
    ASSERT_EQ(app->session().comeco, "1");
    EXPECT_TRUE(app->session().calculo.digitados.empty());
    EXPECT_TRUE(app->session().calculo.gradesDispostas.empty());
}
