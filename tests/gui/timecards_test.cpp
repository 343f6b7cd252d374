// The overtime by time card on screen: March 2024 typed into the card and
// pasted from a spreadsheet through the system clipboard, walked to the end
// of the chain, saved, opened again and walked both ways, nothing typed
// lost and the file the same to the byte. With CALVORA_SHOTS set to a
// folder, every page of the card, the fillers and the paste warning are
// saved there as pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "settled.h"
#include "core/fileio.h"
#include "overtime/overtime.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "premiums/case_walk.h"
#include "programfolder.h"
#include "shots.h"
#include "testutil.h"
#include "report/reportwindows.h"
#include "shell/mainwindow.h"
#include "shell/scratch.h"
#include "shell/smallwindows.h"
#include "timecards/cartm.h"
#include "timecards/fillers.h"
#include "ui/form_window.h"
#include "ui/program.h"
#include "ui/qt_host.h"

using namespace calvora;
using V = std::vector<std::string>;

class CardOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::setSystem(&folder.system);
        plat::setDialogs(&dialogs);
        program.start({});
    }
    void TearDown() override
    {
        plat::setDialogs(nullptr);
        plat::setSystem(nullptr);
    }
    App& app() { return program.app(); }
    TF_CartM& cartao() { return F_CartM(app()); }
    ui::FormWindow* janela(forms::Form& f)
    {
        assenta();
        return program.host().window(f);
    }
    // A button or a radio button clicked on screen.
    void clica(forms::Form& f, forms::Component& c)
    {
        ui::FormWindow* w = janela(f);
        ASSERT_NE(w, nullptr) << f.name();
        auto* b = qobject_cast<QAbstractButton*>(w->widgetFor(c));
        ASSERT_NE(b, nullptr) << c.name();
        ASSERT_TRUE(b->isVisible()) << c.name();
        b->click();
        assenta();
    }
    void proximo() { clica(cartao(), *cartao().BProximo); }
    void anterior() { clica(cartao(), *cartao().BAnterior); }
    int pagina() { return cartao().PageControl1.activePageIndex(); }
    std::string onde()
    {
        return pagina() == 5 ? "5_" + std::to_string(cartao().PageControl2.activePageIndex())
                             : std::to_string(pagina());
    }

    // A mark typed into the card's table: the cell opened, the digits typed
    // into its "00:00" editor, the editor left with Enter.
    void digita(int linha, int coluna, const QString& teclas)
    {
        auto* view = qobject_cast<QTableView*>(janela(cartao())->widgetFor(cartao().S2T));
        ASSERT_NE(view, nullptr);
        const QModelIndex i = view->model()->index(linha, coluna);
        view->scrollTo(i);
        view->setCurrentIndex(i);
        view->edit(i);
        assenta();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, teclas);
        QTest::keyClick(editor, Qt::Key_Return);
        assenta();
    }

    ProgramFolder folder{"timecards"};
    plat::HeadlessDialogs dialogs;
    ui::Program program;
};

TEST_F(CardOnScreen, MarchByCardTypedPastedSavedOpenedAndWalkedBothWays)
{
    App& a = app();
    caso::abre(a, {"01/03/2024", "31/03/2024", false, "30", "Último Salário", "01/01/2020"});
    caso::salarios(a, [](int) { return "2.200,00"; });
    caso::termina(a, {10});
    TF_HEs& he = F_HEs(a);
    ASSERT_TRUE(he.visible());
    clica(he, he.Ccaa);  // the figures were checked with only the premium claimed
    clica(he, he.Rdvucp);
    shot(janela(he)->window(), "horas_extras");
    ASSERT_TRUE(he.Rdvucp.checked());
    clica(he, *he.BProximo);
    TF_CartM& c = cartao();
    ASSERT_TRUE(c.visible());

    // The pages up to the card, two pairs of marks a day, every schedule
    // sub-page on the way (the scheduled marks and the night extension
    // change nothing here).
    while (pagina() < 6) {
        if (pagina() == 2) {
            clica(c, c.REIFS);
            clica(c, c.C5minutos);
            clica(c, c.Cprorr);
        }
        shot(janela(c)->window(), "cartao_" + onde());
        proximo();
    }
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    // Monday and Tuesday typed; an hour of one digit is the hour, not ten.
    for (int k = 0; k < 4; ++k) digita(4, 2 + k, QStringList{"0800", "1200", "1300", "1830"}[k]);
    digita(5, 2, "0800");
    digita(5, 3, "1200");
    digita(5, 4, "13");
    digita(5, 5, "1830");
    EXPECT_EQ(c.S2T.rowCells(4), (V{"04/03/2024", "Seg", "08:00", "12:00", "13:00", "18:30"}));
    EXPECT_EQ(c.S2T.cell(4, 5), "13:00");
    {
        auto* view = qobject_cast<QTableView*>(janela(c)->widgetFor(c.S2T));
        const QModelIndex i = view->model()->index(6, 2);
        view->setCurrentIndex(i);
        view->edit(i);
        assenta();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, "7");
        editor->setCursorPosition(3);
        QTest::keyClicks(editor, "30");
        EXPECT_EQ(editor->displayText(), "7_:30");
        QTest::keyClick(editor, Qt::Key_Return);
        assenta();
        EXPECT_EQ(c.S2T.cell(2, 6), "07:30");
        c.S2T.setCell(2, 6, "00:00");
    }

    // The rest of the week and the weekend from a spreadsheet.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Data\tDia\tE1\tS1\tE2\tS2\n"
                                                            "06/03/2024\tQua\t08:00\t12:00\t13:00\t18:30\n"
                                                            "07/03/2024\tQui\t08:00\t12:00\t13:00\t18:30\n"
                                                            "08/03/2024\tSex\t08:00:00\t12:00\t13:00\t18:30\n"
                                                            "09/03/2024\tSáb\t22:00\t02:00\n"
                                                            "10/03/2024\tDom\t08:00\t12:00\t00:00\t00:00"));
    ASSERT_NO_FATAL_FAILURE(clica(c, c.Bcolar));
    EXPECT_EQ(dialogs.texts().back(), "A transferência foi realizada com problemas.");
    TFaviso& aviso = Faviso(a);
    ASSERT_TRUE(aviso.visible());
    shot(janela(aviso)->window(), "cartao_aviso_colagem");
    EXPECT_EQ(aviso.Mex.lines()[4], "04/03/2024");
    EXPECT_EQ(c.S2T.rowCells(8), (V{"08/03/2024", "Sex", "08:00", "12:00", "13:00", "18:30"}));
    EXPECT_EQ(c.S2T.rowCells(9), (V{"09/03/2024", "Sáb", "22:00", "02:00", "00:00", "00:00"}));
    // The typed days were not in the text: they keep their marks.
    EXPECT_EQ(c.S2T.cell(5, 5), "18:30");
    app().run([&] { aviso.close(); });
    // The card copied to the system clipboard pastes back clean.
    clica(c, c.Bcopiar);
    EXPECT_EQ(dialogs.texts().back(), "Copiado para a área de transferência.");
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(
        QString::fromUtf8("Data\tDia da Sem.\t1º T. Entrada\t1º T. Saída\t2º T. Entrada\t2º T. Saída\t\r\n")));
    clica(c, c.Bcolar);
    EXPECT_EQ(dialogs.texts().back(), "A transferência obteve sucesso.");
    EXPECT_EQ(c.S2T.rowCells(9), (V{"09/03/2024", "Sáb", "22:00", "02:00", "00:00", "00:00"}));
    c.SHEpagas.setCell(1, 1, "10,00");
    shot(janela(c)->window(), "cartao_6");

    // The fillers, as they look with this card.
    app().run([&] { c.Button5.click(); });
    shot(janela(F_preen(a))->window(), "preenchimento_automatico");
    app().run([&] { F_preen(a).close(); });
    app().run([&] { c.Button6Click(); });
    shot(janela(FManual(a))->window(), "preencher_manual");
    app().run([&] { FManual(a).close(); });

    // On to the end of the chain.
    while (c.visible()) {
        if (pagina() == 8) c.SHEpagas.setCell(1, 1, "10,00");
        proximo();
        if (c.visible()) shot(janela(c)->window(), "cartao_" + onde());
    }
    ASSERT_TRUE(FFim(a).visible());
    ASSERT_EQ(dialogs.texts().size(), 3u) << dialogs.texts().back();
    EXPECT_EQ(Ftemp(a).Srechn.cell(5, 1), "77,50");
    EXPECT_EQ(Ftemp(a).Srechn.cell(7, 1), "67,50");
    EXPECT_EQ(Ftemp(a).Srechnt.cell(5, 1), "3,50");

    // Saved, opened again: the same bytes.
    app().run([&] { FormEV(a).salvarx(); });
    const std::string arquivo = Form1(a).workingFile();
    const std::string primeiro = testutil::readBytes(arquivo);
    ASSERT_NE(primeiro.find("[F_CartM]\r\n"), std::string::npos);
    app().run([&] { Form1(a).abrirCalculo(arquivo); });
    app().run([&] { FormEV(a).salvarx(); });
    EXPECT_EQ(testutil::readBytes(arquivo), primeiro);

    // The opened calculation walked from the case window to the card's end,
    // and back to the overtime window.
    TFormEV& ev = FormEV(a);
    ASSERT_TRUE(ev.visible());
    for (int passos = 0; ev.visible() && passos < 12; ++passos) app().run([&] { ev.BProximo.click(); });
    TF_HEs& he2 = F_HEs(a);
    ASSERT_TRUE(he2.visible());
    EXPECT_TRUE(he2.Rdvucp.checked());
    clica(he2, *he2.BProximo);
    TF_CartM& c2 = cartao();
    ASSERT_TRUE(c2.visible());
    EXPECT_TRUE(c2.REIFS.checked());
    while (c2.visible()) proximo();
    ASSERT_TRUE(FFim(a).visible());
    app().run([&] { ev.vem(32, FFim(a)); });
    while (c2.visible()) anterior();
    EXPECT_TRUE(he2.visible());
    EXPECT_EQ(c2.S2T.rowCells(5), (V{"05/03/2024", "Ter", "08:00", "12:00", "13:00", "18:30"}));
    EXPECT_EQ(c2.S2T.rowCells(9), (V{"09/03/2024", "Sáb", "22:00", "02:00", "00:00", "00:00"}));
    EXPECT_EQ(c2.SHEpagas.cell(1, 1), "10,00");
    EXPECT_EQ(Ftemp(a).Srechn.cell(7, 1), "67,50");
    // Saved again, the card's section is the same to the byte (the
    // salary-option window keeps a snapshot of its own meanwhile).
    app().run([&] { ev.salvarx(); });
    EXPECT_EQ(testutil::secao(testutil::readBytes(arquivo), "F_CartM"), testutil::secao(primeiro, "F_CartM"));
    EXPECT_EQ(testutil::secao(testutil::readBytes(arquivo), "F_HEs"), testutil::secao(primeiro, "F_HEs"));
}

// The card's daily schedule by month: its month column is the rows' key,
// drawn and kept as a title. The keys start in the first day's column, a
// schedule typed there goes in under its month, and a click on a month does
// not take the current cell there, so nothing typed next replaces it.
TEST_F(CardOnScreen, TheMonthOfAScheduleIsNeverTypedOver)
{
    App& a = app();
    caso::abre(a, {"01/03/2024", "31/03/2024", false, "30", "Último Salário", "01/01/2020"});
    caso::salarios(a, [](int) { return "2.200,00"; });
    caso::termina(a, {10});
    TF_HEs& he = F_HEs(a);
    clica(he, he.Rdvucp);
    clica(he, *he.BProximo);
    TF_CartM& c = cartao();
    ASSERT_TRUE(c.visible());
    auto* view = qobject_cast<QTableView*>(janela(c)->widgetFor(c.SJDia));
    ASSERT_NE(view, nullptr);
    while (!view->isVisible() && pagina() < 6) proximo();
    ASSERT_TRUE(view->isVisible());
    ASSERT_EQ(c.SJDia.cell(0, 1), "03/2024");
    view->setFocus();
    EXPECT_EQ(view->currentIndex(), view->model()->index(1, 1));
    EXPECT_FALSE(view->model()->flags(view->model()->index(1, 0)) & Qt::ItemIsEditable);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
    assenta();
    EXPECT_EQ(view->currentIndex(), view->model()->index(1, 1));
    // The first key opens the cell's editor, the others go to it.
    QTest::keyClick(view, Qt::Key_0);
    assenta();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "900");
    QTest::keyClick(editor, Qt::Key_Return);
    assenta();
    EXPECT_EQ(c.SJDia.rowCells(1)[0], "03/2024");
    EXPECT_EQ(c.SJDia.cell(1, 1), "09:00");

    // A letter in the hours stays where it was typed and is refused when the
    // cell is left; typed again over it, the hours go in with their ":"
    // typed where the mask shows it.
    view->setCurrentIndex(view->model()->index(1, 2));
    QTest::keyClick(view, Qt::Key_1);
    assenta();
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "O:30");
    EXPECT_EQ(editor->text(), "1O:30");
    dialogs.shown.clear();
    QTest::keyClick(editor, Qt::Key_Tab);
    assenta();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "'1O:30' não é uma quantidade de horas válida (Jornada Ter de 03/2024)");
    EXPECT_EQ(QApplication::focusWidget(), editor);
    QTest::keyClicks(editor, "10:30");
    EXPECT_EQ(editor->displayText(), "10:30");
    QTest::keyClick(editor, Qt::Key_Return);
    assenta();
    EXPECT_EQ(c.SJDia.cell(2, 1), "10:30");
    EXPECT_EQ(dialogs.shown.size(), 1u);

    // Typed without its ":", as one types into the mask: the editor shows
    // the pattern's rest after it, and the refusal quotes what was typed.
    view->setCurrentIndex(view->model()->index(1, 3));
    QTest::keyClick(view, Qt::Key_1);
    assenta();
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "O30");
    dialogs.shown.clear();
    QTest::keyClick(editor, Qt::Key_Tab);
    assenta();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "'1O30' não é uma quantidade de horas válida (Jornada Qua de 03/2024)");
}
