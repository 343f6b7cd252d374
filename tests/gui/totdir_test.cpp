// The overtime typed as daily totals on screen: the card laid out over three
// months with its Sundays and holidays standing out, filled by its filler,
// walked to the end of the chain, saved and opened again to the same bytes.
// With CALVORA_SHOTS set to a folder, every page, the card with a holiday
// and both fillers are saved there as pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTableView>

#include "core/datetext.h"
#include "overtime/fillers.h"
#include "overtime/overtime.h"
#include "overtime/totdir.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "premiums/case_walk.h"
#include "onscreen.h"
#include "programfolder.h"
#include "testutil.h"
#include "report/reportwindows.h"
#include "shell/holidays.h"
#include "shell/mainwindow.h"
#include "ui/form_window.h"
#include "ui/program.h"
#include "ui/qt_host.h"

using namespace calvora;

namespace {

class DailyOnScreen : public ProgramaNaTela {
protected:
    DailyOnScreen() : ProgramaNaTela("totdir") {}
    ui::FormWindow* janela(forms::Form& f)
    {
        assenta();
        return program.host().window(f);
    }
    void shot(forms::Form& f, const std::string& name)
    {
        const char* folder = std::getenv("CALVORA_SHOTS");
        if (!folder || !janela(f)) return;
        janela(f)->window()->grab().save(QString(folder) + "/" + QString::fromStdString(name) + ".png");
    }
    void clica(forms::Form& f, forms::Component& c)
    {
        ui::FormWindow* w = janela(f);
        ASSERT_NE(w, nullptr) << f.name();
        auto* b = qobject_cast<QAbstractButton*>(w->widgetFor(c));
        ASSERT_NE(b, nullptr) << c.name();
        b->click();
        assenta();
    }
    // The colour the card's view paints at the right end of a cell.
    QColor cor(QTableView* view, int linha, int coluna)
    {
        const QModelIndex i = view->model()->index(linha, coluna);
        view->scrollTo(i);
        assenta();
        const QRect r = view->visualRect(i);
        return view->viewport()->grab().toImage().pixelColor(r.right() - 3, r.center().y());
    }

};

}  // namespace

TEST_F(DailyOnScreen, TheCardFilledWalkedSavedAndOpened)
{
    App& a = app();
    TForm8& feriados = Form8(a);
    for (forms::CheckBox* c : feriados.chaves())
        c->setChecked(c == &feriados.CheckBox1 || c->caption().find('/') != std::string::npos);
    a.run([&] { feriados.Gravar.click(); });  // saved: "Novo" reads them again
    caso::abre(a, {"01/03/2023", "31/05/2023", false, "30", "Último Salário", "01/01/2020"});
    caso::salarios(a, [](int) { return "2.200,00"; });
    caso::termina(a, {10});
    TF_HEs& he = F_HEs(a);
    ASSERT_TRUE(he.visible());
    clica(he, he.Ccaa);  // the figures were checked with only the premium claimed
    clica(he, he.Rdqtd);
    clica(he, *he.BProximo);
    TFTotDir& w = FTotDir(a);
    ASSERT_TRUE(w.visible());
    for (int p = 0; p < 3; ++p) {
        shot(w, "total_diario_" + std::to_string(p));
        clica(w, *w.BProximo);
    }
    ASSERT_EQ(w.PageControl1.activePageIndex(), 3);

    // Sundays and holidays stand out in their weekday cell; a weekday does
    // not.
    auto* card = qobject_cast<QTableView*>(janela(w)->widgetFor(w.Shemd));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->model()->index(5, 1).data().toString(), QStringLiteral("Dom"));
    EXPECT_EQ(cor(card, 5, 1), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_NE(cor(card, 6, 1), QColor(0xA6, 0xCA, 0xF0));
    const int tiradentes = 52;  // 21/04/2023
    EXPECT_EQ(card->model()->index(tiradentes, 1).data().toString(), QStringLiteral("Feriado"));
    EXPECT_EQ(cor(card, tiradentes, 1), QColor(0xA6, 0xCA, 0xF0));
    shot(w, "total_diario_3_feriado");

    // Monday to Friday 01:00 at 50 % by day, from the filler.
    clica(w, w.Button1);
    TF_PreenDir& f = F_PreenDir(a);
    ASSERT_TRUE(f.visible());
    a.run([&] {
        f.S2T.userEdit(1, 1, "01:00");
        for (int i = 0; i < 4; ++i) f.Button2.click();
    });
    shot(f, "preenchimento_diario");
    clica(f, f.Button1);
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(w.Shemd.cell(2, 1), "01:00");
    shot(w, "total_diario_3");

    // On to the end of the chain.
    while (w.visible()) {
        clica(w, *w.BProximo);
        if (w.visible()) shot(w, "total_diario_" + std::to_string(w.PageControl1.activePageIndex()));
    }
    ASSERT_TRUE(FFim(a).visible());
    EXPECT_EQ(w.Srechn.cell(5, 1), "115,00");  // only the premium: 23 × 0,5 × 10,00

    // Saved, opened again: the same bytes.
    a.run([&] { FormEV(a).salvarx(); });
    const std::string arquivo = Form1(a).workingFile();
    const std::string primeiro = testutil::readBytes(arquivo);
    ASSERT_NE(primeiro.find("[FTotDir]\r\n"), std::string::npos);
    ASSERT_NE(primeiro.find("\r\nShemd="), std::string::npos);
    a.run([&] { Form1(a).abrirCalculo(arquivo); });
    a.run([&] { FormEV(a).salvarx(); });
    EXPECT_EQ(testutil::readBytes(arquivo), primeiro);
    EXPECT_EQ(FTotDir(a).Shemd.cell(2, 1), "01:00");
    EXPECT_EQ(FTotDir(a).Srechn.cell(5, 1), "115,00");

    // The weekly card's filler, over a card of a week.
    a.run([&] {
        auto& st1 = componente<forms::StringGrid>(a, "FHEsemanal", "ST1");
        st1.setRowCount(8);
        for (int r = 1; r <= 7; ++r) {
            const core::Date d = core::StrToDate("03/04/2023").addDays(r - 1);
            st1.setCell(0, r, core::DateToStr(d));
            st1.setCell(1, r, r == 5 ? "Feriado" : core::diaDaSemana(d));
        }
        F_preenSem(a).abrir(st1);
    });
    shot(F_preenSem(a), "preenchimento_semanal");
    EXPECT_TRUE(F_preenSem(a).visible());
}
