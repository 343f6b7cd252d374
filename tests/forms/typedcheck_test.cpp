// The checks of typed values over a window: what the user can reach on a
// page is read through its kind; the first refusal names the field and its
// month or row.
#include <gtest/gtest.h>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/typedcheck.h"

using namespace forms;
using core::ValueKind;

namespace {

// A window of two pages: the divisor field and the month grid on pagina1, the hours and percentage
// grids on pagina2, so each check can be aimed at one page or the whole window.
class Janela : public Form {
public:
    Janela() : Form("Janela")
    {
        divisor.setKind(core::field(ValueKind::Divisor, "Divisor"));
        // Every column from 1 on is hours, its name filled from the title row: column 2's title
        // "100" gives "Horas a 100%".
        horas.setColumnKindsFrom(1, core::field(ValueKind::Hours, "Horas a {}%"));
        // Left unnamed, this column is named by its title cell, "Divisor Mensal", in a refusal.
        meses.setColumnKind(1, core::field(ValueKind::Divisor));
        percentuais.setColumnKind(0, core::field(ValueKind::Percentage, "Percentual"));
        meses.setCell(0, 0, "Data");
        meses.setCell(1, 0, "Divisor Mensal");
        horas.setCell(1, 0, "50");
        horas.setCell(2, 0, "100");
        // Row r gets month "0" + (r + 2): row 1 is 03/2024 and row 2 is 04/2024, the month named
        // in the refusals below.
        for (int r = 1; r <= 2; ++r) {
            const std::string mes = "0" + std::to_string(r + 2) + "/2024";
            meses.setCell(0, r, mes);
            meses.setCell(1, r, "220");
            horas.setCell(0, r, mes);
        }
    }
    PageControl paginas{*this, "paginas"};
    TabSheet pagina1{*this, "pagina1", paginas};
    TabSheet pagina2{*this, "pagina2", paginas};
    Edit divisor{*this, "divisor", &pagina1, "220"};
    StringGrid meses{*this, "meses", &pagina1, 2, 3};
    StringGrid horas{*this, "horas", &pagina2, 3, 3};
    StringGrid percentuais{*this, "percentuais", &pagina2, 1, 3, 0, 1};
};

// Returns the refusal's message, or an empty string when the check passes; any other exception
// goes on to the test.
std::string recusa(const std::function<void()>& f)
{
    try {
        f();
    } catch (const core::TypedValueError& e) {
        return e.what();
    }
    return {};
}

}  // namespace

TEST(TypedCheck, NamesTheFieldAndItsMonthOrRow)
{
    Janela j;
    EXPECT_EQ(recusa([&] { checkTyped(j); }), "");
    // The letter O in place of a zero.
    j.meses.setCell(1, 2, "22O");
    EXPECT_EQ(recusa([&] { checkTyped(j.pagina1); }), "'22O' não é um número válido (Divisor Mensal de 04/2024)");
    // The other page is not read.
    EXPECT_EQ(recusa([&] { checkTyped(j.pagina2); }), "");
    // Put back first, so the next refusal can only come from the hours grid.
    j.meses.setCell(1, 2, "220");
    j.horas.setCell(2, 1, "010:75");
    EXPECT_EQ(recusa([&] { checkTyped(j.pagina2); }),
              "'010:75' não é uma quantidade de horas válida: os minutos vão de 00 a 59 (Horas a 100% de 03/2024)");
    // An empty hours cell is let through, or the whole-window check below would stop here.
    j.horas.setCell(2, 1, "");
    j.percentuais.setCell(0, 2, "-50");
    EXPECT_EQ(recusa([&] { checkTyped(j); }), "'-50' não pode ser negativo (Percentual da linha 2)");
}

TEST(TypedCheck, AListWithOnlyItsTitleRowHasNothingToCheck)
{
    Janela j;
    j.percentuais.setRowCount(1);
    j.percentuais.setCell(0, 0, "Percentual");
    EXPECT_EQ(recusa([&] { checkGrid(j.percentuais); }), "");
    // A refused key in column 0 is named by its row.
    j.meses.setColumnKind(0, core::field(ValueKind::Month, "Data"));
    j.meses.setCell(0, 2, "13/2024");
    EXPECT_EQ(recusa([&] { checkGrid(j.meses); }), "'13/2024' não é um mês válido (Data da linha 2)");
}

TEST(TypedCheck, OnlyWhatTheUserCanReach)
{
    Janela j;
    // A zero divisor is refused as if nothing were typed.
    j.divisor.setText("0");
    EXPECT_EQ(recusa([&] { checkTyped(j); }), "digite o Divisor.");
    j.divisor.setEnabled(false);
    EXPECT_EQ(recusa([&] { checkTyped(j); }), "");
    j.divisor.setEnabled(true);
    j.pagina1.setVisible(false);
    EXPECT_EQ(recusa([&] { checkTyped(j); }), "");
}

TEST(TypedCheck, AKindedEditRefusesKeysItCanNeverTake)
{
    Janela j;
    j.divisor.setText("");
    // The letter and the second comma are dropped as typed.
    j.divisor.type("22O,5,0");
    EXPECT_EQ(j.divisor.text(), "22,50");
}
