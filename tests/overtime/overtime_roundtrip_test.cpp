// The overtime window's monthly mode with typed values on every page: saved
// as the user goes, reopened, its section written again byte for byte, and
// walked again with every value in place and the same results.
#include <string>

#include "overtime/overtime_fixture.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"

using namespace calvora;

namespace {

// A value the user typed: page, grid, column, row, the text it shows.
struct Digitado {
    int pagina;
    const char* grade;
    int col;
    int row;
    const char* texto;
};

const Digitado kDigitados[] = {
    {1, "Sphe", 0, 2, "75"},          {2, "Sdm", 1, 2, "200"},          {3, "Span", 3, 3, "30"},
    {3, "Span", 1, 4, "21:00"},       {4, "Shemd", 1, 1, "020:00"},     {4, "Shemd", 2, 5, "004:30"},
    {4, "Shemd", 1, 24, "010:00"},    {5, "Shemn", 1, 2, "003:00"},     {6, "Shep", 1, 1, "200,00"},
    {6, "Sdsrpago", 1, 3, "10,00"},   {7, "Shenp", 1, 2, "50,00"},      {7, "Sdsrpagon", 1, 4, "5,00"},
    {9, "SHreflxs", 5, 3, "12,00"},
};

}  // namespace

class HorasExtrasIdaEVolta : public HorasExtras {
protected:
    forms::StringGrid& grade(const Digitado& d)
    {
        return *dynamic_cast<forms::StringGrid*>(he().findComponent(d.grade));
    }
    // The window walked from its first page to the next claimed item, each
    // value typed on its page when `digitar`.
    void percorre(bool digitar)
    {
        ASSERT_TRUE(he().visible());
        ASSERT_EQ(pagina(), 0);
        if (digitar) app->run([&] {
                he().Ccaa.setChecked(false);
                he().Chnegativas.setChecked(true);
            });
        for (int passo = 0; passo < 14 && he().visible(); ++passo) {
            if (digitar) {
                for (const Digitado& d : kDigitados)
                    if (d.pagina == pagina()) digita(grade(d), d.col, d.row, d.texto);
                if (pagina() == 8) app->run([&] { he().Rsim.setChecked(true); });
                if (pagina() == 9) app->run([&] { he().Cgravar.setChecked(true); });
            }
            proximo();
        }
        ASSERT_FALSE(he().visible()) << (dialogs.texts().empty() ? "" : dialogs.texts().back());
    }
    void confere()
    {
        for (const Digitado& d : kDigitados)
            EXPECT_EQ(grade(d).cell(d.col, d.row), d.texto) << d.grade << " " << d.col << "," << d.row;
        EXPECT_TRUE(he().Rsim.checked());
        EXPECT_TRUE(he().Cgravar.checked());
        EXPECT_TRUE(he().Chnegativas.checked());
        EXPECT_FALSE(he().Ccaa.checked());
    }
};

TEST_F(HorasExtrasIdaEVolta, SavedReopenedAndWalkedAgain)
{
    caso();
    ev().Rsalvadurante.setChecked(true);
    percorre(true);
    ASSERT_TRUE(app->window("FFim").visible());
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    confere();
    const std::string dsr = temp().SHEnsalDSRHEM.cell(5, 5);
    const std::string reflexos = soma(he().SHreflxs, 8);
    const std::string bytes = salvarCalculo();
    const std::string nossa = testutil::secao(bytes, "F_HEs");
    ASSERT_NE(nossa.find("Shemd"), std::string::npos);

    reabrirCalculo();
    confere();
    const std::string outra = salvarCalculo();
    EXPECT_EQ(testutil::secao(outra, "F_HEs"), nossa);
    EXPECT_EQ(outra, bytes);

    // Walked again from the case window: every value in place, the same
    // results, the section as it was.
    ev().PageControl1.setActivePageIndex(1);
    ev().PageControl2.setActivePageIndex(2);
    for (int i = 0; i < 4; ++i) click(ev().BProximo);
    percorre(false);
    ASSERT_TRUE(app->window("FFim").visible());
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    confere();
    EXPECT_EQ(temp().SHEnsalDSRHEM.cell(5, 5), dsr);
    EXPECT_EQ(soma(he().SHreflxs, 8), reflexos);
    EXPECT_EQ(testutil::secao(salvarCalculo(), "F_HEs"), nossa);
}
