// The four interval claim windows driven as a user does: the page flow of
// the wizard, the month grids with their defaults and the typed values
// they keep, the editing rules, the "Repetir" buttons, the fillers and what
// sets each member apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "intervals/interval_fillers.h"
#include "intervals/intervalwindows.h"
#include "overtime/overtime.h"
#include "premiums/contract_fixture.h"
#include "shell/mainwindow.h"
#include "shell/salaryoptions.h"
#include "shell/scratch.h"
#include "timecards/cartm.h"

using namespace calvora;

namespace {

// Starts at row 1, so the title row is left out and the expectations list only the data rows, one
// per month.
std::vector<std::string> coluna(const core::Grid& g, int col)
{
    std::vector<std::string> out;
    for (int r = 1; r < g.rowCount(); ++r) out.push_back(g.cell(col, r));
    return out;
}

// The page of PageControl1 that holds a component.
const forms::Component* paginaDe(const forms::Component& c)
{
    // Walks up the parents and stops at the first tab sheet of PageControl1. Tab sheets of other
    // page controls, such as the tabs inside the paid reflexes, are passed over, so a grid maps to
    // its wizard page. Gives nullptr when no such ancestor exists.
    for (const forms::Component* p = c.parent(); p; p = p->parent())
        if (auto* t = dynamic_cast<const forms::TabSheet*>(p); t && t->pageControl().name() == "PageControl1") return t;
    return nullptr;
}

// n copies of one text: for example, cada(12, "220") is the divisor of each of the twelve months
// of 2024.
std::vector<std::string> cada(int n, const std::string& texto) { return std::vector<std::string>(n, texto); }

}  // namespace

class IntervalClaims : public Contrato {
protected:
    // 2024 worked whole at 2.200,00, the four interval claims ticked: the
    // chain opens the intrajornada.
    void SetUp() override
    {
        Contrato::SetUp();
        // The whole of 2024 gives twelve months, 01/2024 to 12/2024, so every month grid has a
        // title row and twelve data rows; row 12 is 12/2024.
        novo({"01/01/2024", "31/12/2024"});
        // The lambda ignores its month argument, so every month gets the same salary.
        salarios([](int) { return "2.200,00"; });
        // 26 to 29 are the item indices the members report, from 26 for the intrajornada to 29 for
        // the sobreaviso.
        termina({26, 27, 28, 29});
    }
    TJanelaDeIntervalo& janela(const char* nome) { return janelaDeIntervalo(*app, nome); }
    // The wizard's page index; hidden pages are jumped over by the forward and back presses, so
    // indices go 2, 4, 6.
    int pagina(TJanelaDeIntervalo& w) { return w.PageControl1.activePageIndex(); }
    // Forward to page alvo.
    void ate(TJanelaDeIntervalo& w, int alvo)
    {
        // Bounded at ten presses, so a page that refuses to advance ends the loop. An ASSERT
        // inside a helper leaves only the helper, so the test body goes on after a failure here.
        for (int i = 0; i < 10 && pagina(w) != alvo; ++i) proximo(w);
        ASSERT_EQ(pagina(w), alvo);
    }
    // The cell editor opened on a cell and a text typed there.
    void digita(forms::StringGrid& g, int col, int row, const std::string& texto)
    {
        // Focus, select, open the editor and edit, in that order, as a user does. The cell is not
        // left here, so the regularizing done on leaving a cell has not happened yet.
        app->run([&] {
            g.setFocus();
            g.userSelect(col, row);
            g.userOpenEditor(col, row);
            g.userEdit(col, row, texto);
        });
    }
    void seleciona(forms::StringGrid& g, int col, int row)
    {
        // Moving the selection is what leaves the edited cell and makes its typed hours regular.
        app->run([&] { g.userSelect(col, row); });
    }
    // The windows before w in the chain walked through.
    void chegaA(const char* nome)
    {
        // Members in chain order up to the named one. Each earlier window is pressed forward until
        // it hides, at most ten times, which hands control to the next window.
        for (const MembroDeIntervalo& m : membrosDeIntervalo()) {
            if (std::string(m.nome) == nome) break;
            TJanelaDeIntervalo& w = janela(m.nome);
            for (int i = 0; i < 10 && w.visible(); ++i) proximo(w);
        }
        ASSERT_TRUE(janela(nome).visible()) << nome;
    }
};

TEST_F(IntervalClaims, TheWizardWalksTheShownPagesBothWaysAndAlongTheChain)
{
    TJanelaDeIntervalo& iij = janela("F_IIJ");
    ASSERT_TRUE(iij.visible());
    std::vector<int> adiante;
    for (int i = 0; i < 7; ++i) {
        proximo(iij);
        adiante.push_back(pagina(iij));
    }
    // Pages 3 and 5 are never shown in this setup, so seven presses go 1, 2, 4, 6, 7, 8, 9.
    EXPECT_EQ(adiante, (std::vector<int>{1, 2, 4, 6, 7, 8, 9}));
    EXPECT_EQ(iij.reflexosPagos.PageControl2.activePageIndex(), 0);
    // One press past page 9 leaves this claim and opens the next one on its page 0.
    proximo(iij);
    EXPECT_FALSE(iij.visible());
    TJanelaDeIntervalo& iii = janela("F_III");
    ASSERT_TRUE(iii.visible());
    EXPECT_EQ(pagina(iii), 0);

    // Back from the next claim: this one again, on the page it was left.
    anterior(iii);
    EXPECT_FALSE(iii.visible());
    ASSERT_TRUE(iij.visible());
    std::vector<int> atras;
    for (int i = 0; i < 7; ++i) {
        anterior(iij);
        atras.push_back(pagina(iij));
    }
    // The back path mirrors the forward path. One more press leaves the chain and shows the window
    // before it.
    EXPECT_EQ(atras, (std::vector<int>{8, 7, 6, 4, 2, 1, 0}));
    anterior(iij);
    EXPECT_FALSE(iij.visible());
    EXPECT_TRUE(ev().visible());
    // The streamed message is built only when the expectation fails, so front() is read only when
    // a dialog was shown.
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
}

TEST_F(IntervalClaims, ANewCalculationLaysOutItsMonthGridsWithDefaults)
{
    TJanelaDeIntervalo& w = janela("F_IIJ");
    ate(w, 1);
    EXPECT_EQ(coluna(w.Sphe, 0), (std::vector<std::string>{"50", "100"}));
    ate(w, 2);
    // The divisor default is 220 for each month.
    EXPECT_EQ(coluna(w.Sdm, 1), cada(12, "220"));
    EXPECT_EQ(w.Sdm.cell(0, 12), "12/2024");
    ate(w, 4);
    EXPECT_EQ(w.Shemd.rowCells(0), (std::vector<std::string>{"Data", "50", "100"}));
    EXPECT_EQ(coluna(w.Shemd, 1), cada(12, "000:00"));
    EXPECT_EQ(coluna(w.Shemd, 2), cada(12, "000:00"));
    EXPECT_EQ(coluna(w.Shep, 1), cada(12, "0,00"));
    EXPECT_EQ(coluna(w.Sdsrpago, 1), cada(12, "0,00"));
    EXPECT_EQ(w.reflexosPagos.SreflxHEPagasc.rowCells(0), (std::vector<std::string>{"Data", "Valor Pago"}));
    // The month column of the DSR reflex grid follows the salary list's month column.
    EXPECT_EQ(coluna(w.reflexosPagos.SReflxDSRsHEp, 0), coluna(Ftemp(*app).SSalInd, 0));
    // The night period, never shown, laid out with its defaults.
    EXPECT_EQ(w.Span.rowCells(1), (std::vector<std::string>{"01/2024", "22:00", "05:00", "20"}));
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
}

// Going back to the divisor page and forward again keeps the typed hours
// (in a new calculation too), and when the month list changes they follow
// their months.
TEST_F(IntervalClaims, TypedHoursAndAmountsSurviveEveryLayout)
{
    TJanelaDeIntervalo& w = janela("F_IIJ");
    ate(w, 4);
    digita(w.Shemd, 1, 2, "010:30");
    digita(w.Shemd, 2, 12, "005:00");
    proximo(w);
    digita(w.Shep, 1, 3, "60,00");
    // From page 6, two back presses go 6 to 4 to 2, since page 5 is hidden.
    for (int i = 0; i < 2; ++i) anterior(w);
    ASSERT_EQ(pagina(w), 2);
    digita(w.Sdm, 1, 5, "180");
    proximo(w);
    EXPECT_EQ(w.Shemd.cell(1, 2), "010:30");
    EXPECT_EQ(w.Shemd.cell(2, 12), "005:00");
    EXPECT_EQ(w.Shep.cell(1, 3), "60,00");
    EXPECT_EQ(w.Sdm.cell(1, 5), "180");

    // The first month leaves the list: each value stays with its month.
    core::Grid& lista = Ftemp(*app).SSalInd;
    // Each row takes the next one, dropping 01/2024. Twelve rows then leave a title row and eleven
    // months, 02/2024 to 12/2024.
    for (int r = 1; r + 1 < lista.rowCount(); ++r)
        for (int c = 0; c < lista.colCount(); ++c) lista.setCell(c, r, lista.cell(c, r + 1));
    lista.setRowCount(12);
    // From page 4, two presses go back to page 1; the two forward presses then lay the grids out
    // again from the divisor page.
    for (int i = 0; i < 2; ++i) anterior(w);
    ASSERT_EQ(pagina(w), 1);
    proximo(w);
    proximo(w);
    EXPECT_EQ(w.Shemd.rowCount(), 12);
    // 010:30 was typed in row 2, the row of 02/2024, and now sits in row 1 with its month.
    EXPECT_EQ(w.Shemd.rowCells(1), (std::vector<std::string>{"02/2024", "010:30", "000:00"}));
    EXPECT_EQ(w.Shemd.rowCells(11), (std::vector<std::string>{"12/2024", "000:00", "005:00"}));
    EXPECT_EQ(w.Shep.rowCells(2), (std::vector<std::string>{"03/2024", "60,00"}));
    EXPECT_EQ(w.Sdm.rowCells(4), (std::vector<std::string>{"05/2024", "180"}));
}

// A month put before the first takes the defaults, never the values of the
// month that stood in its row; a month that left the list finds its values
// when it comes back.
TEST_F(IntervalClaims, ANewMonthTakesTheDefaultsAndAMonthBackItsValues)
{
    TJanelaDeIntervalo& w = janela("F_IIJ");
    ate(w, 2);
    digita(w.Sdm, 1, 1, "200");
    ate(w, 4);
    proximo(w);
    digita(w.Shep, 1, 1, "60,00");
    // A snapshot of the twelve-month list, so each call of meses rebuilds from the same rows.
    const core::Grid ano = Ftemp(*app).SSalInd;
    // The month list from the month `de` of 2024 (0: 12/2023) to 12/2024,
    // and the grids laid out again from the divisor page.
    auto meses = [&](int de) {
        core::Grid& lista = Ftemp(*app).SSalInd;
        // With de = 0 the list gets 14 rows: titles and 13 months. With de = 2 it gets 12 rows:
        // titles and 02/2024 to 12/2024.
        lista.setRowCount(ano.rowCount() - de + 1);
        for (int r = 1; r < lista.rowCount(); ++r)
            for (int c = 0; c < 4; ++c) lista.setCell(c, r, ano.cell(c, r + de - 1));
        // With de = 0, row 1 copied the title row, so its month cell becomes 12/2023. Only the
        // first four columns are copied.
        if (de == 0) lista.setCell(0, 1, "12/2023");
        while (pagina(w) > 1) anterior(w);
        ate(w, 4);
        // One press past page 4 reaches the amounts page, where Shep is checked.
        proximo(w);
    };
    meses(0);
    EXPECT_EQ(w.Sdm.rowCells(1), (std::vector<std::string>{"12/2023", "220"}));
    EXPECT_EQ(w.Sdm.rowCells(2), (std::vector<std::string>{"01/2024", "200"}));
    EXPECT_EQ(w.Shep.rowCells(1), (std::vector<std::string>{"12/2023", "0,00"}));
    EXPECT_EQ(w.Shep.rowCells(2), (std::vector<std::string>{"01/2024", "60,00"}));
    // 02/2024 moves into row 1, where 200 and 60,00 stood, yet shows the defaults 220 and 0,00.
    meses(2);
    EXPECT_EQ(w.Sdm.rowCells(1), (std::vector<std::string>{"02/2024", "220"}));
    EXPECT_EQ(w.Shep.rowCells(1), (std::vector<std::string>{"02/2024", "0,00"}));
    // 01/2024 was out of the list in the call before and comes back with 200 and 60,00.
    meses(1);
    EXPECT_EQ(w.Sdm.rowCells(1), (std::vector<std::string>{"01/2024", "200"}));
    EXPECT_EQ(w.Shep.rowCells(1), (std::vector<std::string>{"01/2024", "60,00"}));
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
}

TEST_F(IntervalClaims, APageWithAMissingValueStaysWithItsMessage)
{
    TJanelaDeIntervalo& w = janela("F_IIJ");
    ate(w, 1);
    // "Nova linha" gives an empty percentage: page 1 asks for it.
    click(w.Button1);
    EXPECT_EQ(w.Sphe.rowCount(), 4);
    proximo(w);
    EXPECT_EQ(pagina(w), 1);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"digite o Percentual da linha 3 de Percentuais de horas extras"});
    click(w.Button2);
    click(w.Button2);  // the two defaults stay
    EXPECT_EQ(coluna(w.Sphe, 0), (std::vector<std::string>{"50", "100"}));

    proximo(w);
    const std::vector<std::string> periodo = w.Span.rowCells(1);
    // An empty divisor and a zero are both refused with the same message. Row 7 is 07/2024.
    for (const char* divisor : {"", "0"}) {
        dialogs.shown.clear();
        digita(w.Sdm, 1, 7, divisor);
        proximo(w);
        EXPECT_EQ(pagina(w), 2) << divisor;
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"digite o Divisor Mensal de 07/2024."});
        // The refused press leaves the night period grid as it was.
        EXPECT_EQ(w.Span.rowCells(1), periodo);
    }
    digita(w.Sdm, 1, 7, "200");
    proximo(w);
    // A valid divisor lets page 2 go on to page 4.
    EXPECT_EQ(pagina(w), 4);
}

TEST_F(IntervalClaims, TypedHoursAndAmountsAreMadeRegular)
{
    TJanelaDeIntervalo& w = janela("F_IIJ");
    ate(w, 4);
    // Month hours take three hour digits; the night period takes a clock time. The month column,
    // the percentage column and the amounts have no mask.
    EXPECT_EQ(w.Shemd.editMaskFor(1, 1), "!999:99;1");
    EXPECT_EQ(w.Shemd.editMaskFor(0, 1), "");
    EXPECT_EQ(w.Span.editMaskFor(2, 1), "!99:99;1");
    EXPECT_EQ(w.Span.editMaskFor(3, 1), "");
    EXPECT_EQ(w.Shep.editMaskFor(1, 1), "");

    digita(w.Shemd, 1, 3, "  8:30");
    EXPECT_EQ(w.Shemd.cell(1, 3), "  8:30");
    seleciona(w.Shemd, 2, 3);  // any other cell, the same row too
    // Blanks in the hours become zeros: "  8:30" becomes "008:30".
    EXPECT_EQ(w.Shemd.cell(1, 3), "008:30");
    digita(w.Shemd, 2, 4, " 20:  ");
    seleciona(w.Shemd, 1, 1);
    EXPECT_EQ(w.Shemd.cell(2, 4), "020:00");
    // Typed and left by "&Próximo": every hours column is made regular.
    digita(w.Shemd, 2, 5, "5:3");
    digita(w.Shemd, 1, 6, "7:15");
    proximo(w);
    EXPECT_EQ(w.Shemd.cell(2, 5), "005:30");
    EXPECT_EQ(w.Shemd.cell(1, 6), "007:15");

    // An amount is money as soon as its cell is left.
    digita(w.Shep, 1, 2, "1500");
    // Checked before leaving the cell: "1500" becomes "1.500,00" at once, with a dot for thousands
    // and a comma for decimals.
    EXPECT_EQ(w.Shep.cell(1, 2), "1.500,00");
    seleciona(w.Shep, 1, 3);
    EXPECT_EQ(w.Shep.cell(1, 2), "1.500,00");

    ate(w, 8);
    // A cell emptied without the editor; clearing the active control leaves the grid and turns it
    // into 0,00.
    w.reflexosPagos.SreflxHEPagasp.setCell(1, 4, "");
    app->run([&] {
        w.reflexosPagos.SreflxHEPagasp.setFocus();
        w.reflexosPagos.SreflxHEPagasp.userEdit(1, 2, "35,5");
        w.setActiveControl(nullptr);
    });
    EXPECT_EQ(w.reflexosPagos.SreflxHEPagasp.cell(1, 2), "35,50");
    EXPECT_EQ(w.reflexosPagos.SreflxHEPagasp.cell(1, 4), "0,00");
}

TEST_F(IntervalClaims, RepeatFillsTheMonthGridsAndThePaidReflexes)
{
    TJanelaDeIntervalo& w = janela("F_IIJ");
    ate(w, 2);
    digita(w.Sdm, 1, 1, "200");
    // Each press copies the selected row onto the next: three presses from row 1 fill rows 2 to 4,
    // and rows 5 to 12 keep 220.
    for (int i = 0; i < 3; ++i) click(w.Button3);
    EXPECT_EQ(coluna(w.Sdm, 1), (std::vector<std::string>{"200", "200", "200", "200", "220", "220", "220", "220",
                                                           "220", "220", "220", "220"}));
    // The keys on the row filled last, which the next press copies on.
    EXPECT_EQ(w.Sdm.row(), 4);

    proximo(w);
    digita(w.Shemd, 1, 5, "010:00");
    click(w.Button9);
    EXPECT_EQ(w.Shemd.cell(1, 6), "010:00");
    click(w.Button9);
    EXPECT_EQ(w.Shemd.cell(1, 7), "010:00");
    // Row 8 is beyond the two presses and keeps its default.
    EXPECT_EQ(w.Shemd.cell(1, 8), "000:00");
    EXPECT_EQ(w.Shemd.row(), 7);

    // The edit row outlives the window.
    app->run([&] { app->recreateCalculationWindows(); });
    // The kept edit position is the last typed cell, row 5 and column 1, not row 7 where the
    // repeats moved the selection.
    EXPECT_EQ(janela("F_IIJ").linhaEdicao(), 5);
    EXPECT_EQ(janela("F_IIJ").colunaEdicao(), 1);
}

TEST_F(IntervalClaims, EveryPaidReflexTabCopiesDown)
{
    // The "Comissões" tab of the interjornada too.
    chegaA("F_IIE");
    TJanelaDeIntervalo& w = janela("F_IIE");
    ate(w, 8);
    struct Aba {
        forms::StringGrid& grade;
        forms::Button& repetir;
    };
    ReflexosPagos& r = w.reflexosPagos;
    // Six paid-reflex tabs, each with its own Repetir button.
    const Aba abas[] = {{r.SreflxHEPagas, r.Button13},  {r.SReflxDSRsHE, r.Button14}, {r.SreflxHEPagasp, r.Button15},
                        {r.SReflxDSRsHEp, r.Button16}, {r.SReflxDSRsHEc, r.Button17}, {r.SreflxHEPagasc, r.Button18}};
    for (const Aba& a : abas) {
        // Set without the editor; setRow(3) makes row 3 the one the button copies down.
        a.grade.setCell(1, 3, "12,00");
        a.grade.setRow(3);
        click(a.repetir);
        EXPECT_EQ(a.grade.cell(1, 4), "12,00") << a.grade.name();
        EXPECT_EQ(a.grade.row(), 4) << a.grade.name();
    }
}

TEST_F(IntervalClaims, EachMemberHasItsOwnTraits)
{
    struct Membro {
        const char* nome;
        const char* caption;
        int indice;
        const char* backup;
        const char* ajuda;
        bool ccaaVisivel;
        bool ocultas;
        bool spagn;
        bool dsrInsal;
        const char* preenchimento;
        bool cartao;
        const char* pagoNoturno;
        std::vector<std::string> percentuais;
    };
    const Membro membros[] = {
        {"F_IIJ", "Intervalo Intrajornada", 26, "Button19", "Button7", true, true, true, false, "Bcartao", false,
         "Valor Pago (HE Noturna)", {"50", "100"}},
        {"F_III", "Horas In Itineri", 27, "Button19", "Button7", true, true, false, false, "Bpreenchimento", false,
         "Valor Pago (HE Noturna)", {"50", "100"}},
        {"F_IIE", "Interjornada", 28, "Button20", "Button6", true, true, true, false, "Bpreenchimento", true,
         "Valor Pago (HE Noturna)", {"50", "100"}},
        {"F_ISA", "Sobreaviso", 29, "Button19", "Button6", false, false, true, true, nullptr, false,
         "Valor Pago (H. Noturna)", {"33,33"}},
    };
    for (const Membro& m : membros) {
        SCOPED_TRACE(m.nome);
        chegaA(m.nome);
        TJanelaDeIntervalo& w = janela(m.nome);
        EXPECT_EQ(w.caption(), m.caption);
        EXPECT_EQ(w.indice, m.indice);
        EXPECT_EQ(w.BSalvarBackup->name(), m.backup);
        EXPECT_EQ(w.BAjuda.name(), m.ajuda);
        EXPECT_EQ(w.Ccaa.visible(), m.ccaaVisivel);
        EXPECT_EQ(w.findComponent("Crdsr") != nullptr, m.ocultas);
        EXPECT_EQ(w.findComponent("Crvfgts") != nullptr, m.ocultas);
        EXPECT_EQ(w.findComponent("Spagn") != nullptr, m.spagn);
        EXPECT_EQ(w.findComponent("SHEnsalDSRInsal") != nullptr, m.dsrInsal);
        // F_ISA has no filler button, so the pointer can be null and is compared by name only when
        // present.
        EXPECT_EQ(w.Bpreenchimento ? w.Bpreenchimento->name() : "", m.preenchimento ? m.preenchimento : "");
        EXPECT_EQ(w.Button19 != nullptr, m.cartao);
        EXPECT_EQ(w.Shenp.cell(1, 0), m.pagoNoturno);
        // rfind at position 0 tests that the caption starts with the banner. The index m.indice -
        // 26 assumes the members are listed from item 26 upward.
        EXPECT_EQ(w.Panel19.caption().rfind(membrosDeIntervalo()[m.indice - 26].banner, 0), 0u);

        // A file may hold another input mode and no "only the premium":
        // the first "&Próximo" puts the window back on typing month by month.
        w.Rdqtd.setChecked(true);
        w.CdemoHN.setChecked(true);
        w.Ccaa.setChecked(false);
        proximo(w);
        EXPECT_TRUE(w.Rdvm.checked());
        EXPECT_FALSE(w.Rdqtd.checked());
        EXPECT_FALSE(w.Rdvucp.checked());
        EXPECT_FALSE(w.CdemoHN.checked());
        // Where Ccaa is shown it stays cleared; for F_ISA, where it is hidden, it comes back
        // checked.
        EXPECT_EQ(w.Ccaa.checked(), !m.ccaaVisivel);
        // The sobreaviso defaults to 33,33; the other members default to 50 and 100.
        EXPECT_EQ(coluna(w.Sphe, 0), m.percentuais);
    }
}

TEST_F(IntervalClaims, TheFillerButtonsPrepareTheirWindows)
{
    chegaA("F_IIE");
    TJanelaDeIntervalo& w = janela("F_IIE");
    ate(w, 4);
    click(*w.Bpreenchimento);
    TF_IIIpree& diarias = F_IIIpree(*app);
    EXPECT_TRUE(diarias.visible());
    EXPECT_EQ(diarias.estado, "F_IIE");
    EXPECT_EQ(diarias.Digite.caption(),
              "Digite as horas diárias da Interjornada para serem multiplicadas pelos dias úteis mensais");

    // Typing month by month, the overtime has no card: nothing happens.
    TFpreencp& cartao = Fpreencp(*app);
    // The overtime is typed month by month and no card is chosen, so this press opens nothing.
    click(*w.Button19);
    EXPECT_FALSE(cartao.visible());
    F_HEs(*app).Rdvucp.setChecked(true);
    F_CartM(*app).RA3.setChecked(true);
    click(*w.Button19);
    EXPECT_TRUE(cartao.visible());
    // The card filler offers the claim's percentages, with the first one chosen.
    EXPECT_EQ(cartao.CB1.items(), (std::vector<std::string>{"50", "100"}));
    EXPECT_EQ(cartao.CB1.text(), "50");
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
}

TEST_F(IntervalClaims, TheHelpOfTheReflectionSheet)
{
    TJanelaDeIntervalo& w = janela("F_IIJ");
    click(w.BAjuda);
    click(w.BAjudaNoturna);
    const std::string texto =
        "Use a opção \"Gravar Modificações\" se desejar lançar outros valores\r\n"
        "na planilha abaixo. Enquanto a opção \"Gravar Modificações\" estiver selecionada\r\n"
        "a planilha conservará os mesmos valores, mesmo se o cálculo for refeito. Para\r\n"
        "que o programa volte a exibir o cálculo automático desmarque a opção, volte uma ou duas\r\n"
        "janelas e retorne, assim o conteúdo da planilha será modificado.";
    // Both help buttons show the same text, with its lines split by \r\n.
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{texto, texto}));
}

// Saving during the calculation: every member, the intrajornada too,
// writes its salary option on leaving page 0.
TEST_F(IntervalClaims, LeavingTheOptionsSavesTheSalaryOption)
{
    ev().Rsalvadurante.setChecked(true);
    const std::string working = Form1(*app).workingFile();
    for (const MembroDeIntervalo& m : membrosDeIntervalo()) {
        SCOPED_TRACE(m.nome);
        chegaA(m.nome);
        TFopsal& opcao = opcaoDeSalario(*app, m.opcaoDeSalario);
        opcao.ST1.setCell(1, 1, "1.234,56");
        proximo(janela(m.nome));
        const std::string bytes = testutil::readBytes(working);
        // The value is searched only after the member's section header, so a match elsewhere in
        // the file does not count.
        const std::size_t secao = bytes.find(std::string("[") + m.opcaoDeSalario + "]");
        ASSERT_NE(secao, std::string::npos);
        EXPECT_NE(bytes.find("1.234,56", secao), std::string::npos);
    }
}

// Items 26 to 29 walked with typed values, saved, reopened: the same
// bytes, and walked again every typed value is where it was.
TEST_F(IntervalClaims, SavedReopenedAndWalkedAgain)
{
    struct Digitado {
        const char* janela;
        const char* grade;
        int col;
        int row;
        const char* texto;
    };
    const Digitado digitados[] = {
        {"F_IIJ", "Sdm", 1, 2, "200"},          {"F_IIJ", "Shemd", 1, 3, "022:00"},
        {"F_IIJ", "Shep", 1, 4, "10,00"},       {"F_III", "Shemd", 2, 5, "004:30"},
        {"F_III", "Sdsrpago", 1, 6, "3,00"},    {"F_IIE", "Shemd", 1, 12, "011:00"},
        {"F_IIE", "SreflxHEPagasc", 1, 2, "1,50"}, {"F_ISA", "Shemd", 1, 1, "080:00"},
    };
    // The grid is looked up by window and component name each time, since the windows may differ
    // after the reopen.
    auto grade = [&](const Digitado& d) -> forms::StringGrid& {
        return *dynamic_cast<forms::StringGrid*>(app->window(d.janela).findComponent(d.grade));
    };
    auto percorre = [&](bool digitando) {
        for (const MembroDeIntervalo& m : membrosDeIntervalo()) {
            TJanelaDeIntervalo& w = janela(m.nome);
            ASSERT_TRUE(w.visible()) << m.nome;
            for (int i = 0; i < 10 && w.visible(); ++i) {
                if (digitando)
                    for (const Digitado& d : digitados) {
                        forms::StringGrid& g = grade(d);
                        // A value is typed only when its window is active and its grid lies on the
                        // current wizard page, so every typed value goes through the page's own
                        // checks before the press.
                        if (d.janela == w.name() && paginaDe(g) == w.PageControl1.activePage())
                            digita(g, d.col, d.row, d.texto);
                    }
                proximo(w);
            }
            ASSERT_FALSE(w.visible()) << m.nome;
        }
    };
    auto confere = [&] {
        for (const Digitado& d : digitados)
            EXPECT_EQ(grade(d).cell(d.col, d.row), d.texto) << d.janela << "." << d.grade << " " << d.row;
    };
    ev().Rsalvadurante.setChecked(true);
    percorre(true);
    // After item 29 the chain ends on FFim.
    ASSERT_TRUE(app->window("FFim").visible());
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    confere();
    const std::string bytes = salvarCalculo();

    reabrirCalculo();
    confere();
    // Saving again after the reopen must give the same bytes.
    EXPECT_EQ(salvarCalculo(), bytes);

    ev().PageControl1.setActivePageIndex(1);
    ev().PageControl2.setActivePageIndex(2);
    // These tabs and four presses lead back into the chain, which percorre checks by asserting
    // that each member's window is visible.
    for (int i = 0; i < 4; ++i) proximo(ev());
    percorre(false);
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    confere();
}
