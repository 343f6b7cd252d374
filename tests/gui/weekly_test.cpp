// The weekly overtime window on screen, in each of its modes: March and
// April 2021 typed into its card, a paid value, a paid reflection and a
// month hidden, walked to the end of the chain, saved, opened again and
// walked again, nothing typed lost and the window's section the same to the
// byte. With CALVORA_SHOTS set to a folder, the option pages passed, the
// paid pages, the reflexes page and the month display are saved there as
// pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <QAbstractButton>
#include <QApplication>

#include "settled.h"
#include "overtime/overtime.h"
#include "overtime/weekly.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "premiums/case_walk.h"
#include "programfolder.h"
#include "shots.h"
#include "testutil.h"
#include "report/reportwindows.h"
#include "shell/mainwindow.h"
#include "ui/form_window.h"
#include "ui/program.h"
#include "ui/qt_host.h"

using namespace calvora;
using V = std::vector<std::string>;

namespace {

// The first line where two texts differ, both sides; empty when none.
std::string diferenca(const std::string& a, const std::string& b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        const std::size_t fa = a.find("\r\n", i), fb = b.find("\r\n", j);
        const std::string la = a.substr(i, fa == std::string::npos ? std::string::npos : fa - i);
        const std::string lb = b.substr(j, fb == std::string::npos ? std::string::npos : fb - j);
        if (la != lb) return la + " | " + lb;
        if (fa == std::string::npos || fb == std::string::npos) break;
        i = fa + 2;
        j = fb + 2;
    }
    return {};
}

struct Modo {
    const char* nome;
    forms::RadioButton TFHEsemanal::*radio;
};

}  // namespace

class WeeklyOnScreen : public ::testing::TestWithParam<Modo> {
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
    TFHEsemanal& w() { return FHEsemanal(app()); }
    ui::FormWindow* janela(forms::Form& f)
    {
        assenta();
        return program.host().window(f);
    }
    void clica(forms::Form& f, forms::Component& c)
    {
        ui::FormWindow* j = janela(f);
        ASSERT_NE(j, nullptr) << f.name();
        auto* b = qobject_cast<QAbstractButton*>(j->widgetFor(c));
        ASSERT_NE(b, nullptr) << c.name();
        b->click();
        assenta();
    }
    void proximo() { clica(w(), *w().BProximo); }
    int pagina() { return w().PageControl1.activePageIndex(); }
    // From the overtime window, the weekly card chosen, to the weekly card.
    void aoCartao()
    {
        TF_HEs& he = F_HEs(app());
        ASSERT_TRUE(he.visible());
        clica(he, he.Rcart44);
        clica(he, *he.BProximo);
        ASSERT_TRUE(w().visible());
        for (int i = 0; i < 12 && pagina() == 0; ++i) {
            shot(janela(w()), nome("opcoes" + std::to_string(w().PageControl2.activePageIndex())));
            proximo();
        }
        ASSERT_EQ(pagina(), 1) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
    }
    std::string nome(const std::string& pagina) { return std::string("semanal_") + GetParam().nome + "_" + pagina; }

    ProgramFolder folder{"weekly_gui"};
    plat::HeadlessDialogs dialogs;
    ui::Program program;
};

TEST_P(WeeklyOnScreen, TypedPaidValuesAndTheSectionSurviveSaveOpenAndAWalk)
{
    App& a = app();
    caso::abre(a, {"01/03/2021", "30/04/2021", false, "30", "Último Salário", "01/01/2020"});
    caso::salarios(a, [](int) { return "2.200,00"; });
    caso::termina(a, {10});
    TFHEsemanal& s = w();
    app().run([&] {
        (s.*GetParam().radio).setChecked(true);
        s.Stbanco.setCell(0, 1, "01/03/2021");
        s.Stbanco.setCell(1, 1, "30/04/2021");
    });
    ASSERT_NO_FATAL_FAILURE(aoCartao());
    // Nine hours on weekdays.
    for (int r = 1; r < s.ST1.rowCount(); ++r) {
        const std::string& dia = s.ST1.cell(1, r);
        if (dia == "Sáb" || dia == "Dom" || dia == "Feriado") continue;
        for (int k = 0; k < 4; ++k) s.ST1.userEdit(2 + k, r, V{"08:00", "12:00", "13:00", "18:00"}[k]);
    }
    proximo();
    ASSERT_EQ(pagina(), 2) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
    s.SHEpagas.userEdit(1, 2, "50,00");
    shot(janela(s), nome("pagas"));
    proximo();
    shot(janela(s), nome("dsr_pagos"));
    proximo();
    proximo();
    ASSERT_EQ(pagina(), 5);
    ASSERT_GT(s.SHreflxs.rowCount(), 1);
    s.SHreflxs.userEdit(5, 1, "10,00");
    shot(janela(s), nome("reflexos"));
    proximo();
    ASSERT_EQ(pagina(), 6);
    s.Snexibir.setCell(1, 1, "Não");
    shot(janela(s), nome("meses"));
    proximo();
    ASSERT_FALSE(s.visible());
    const std::string reflexo = s.SHreflxs.cell(1, 1);

    // Saved, opened again: the same bytes.
    app().run([&] { FormEV(a).salvarx(); });
    const std::string arquivo = Form1(a).workingFile();
    const std::string primeiro = testutil::readBytes(arquivo);
    ASSERT_NE(primeiro.find("[FHEsemanal]\r\n"), std::string::npos);
    app().run([&] { Form1(a).abrirCalculo(arquivo); });
    app().run([&] { FormEV(a).salvarx(); });
    EXPECT_EQ(diferenca(testutil::readBytes(arquivo), primeiro), "");

    // Walked again from the case window through the weekly window.
    TFormEV& ev = FormEV(a);
    ASSERT_TRUE(ev.visible());
    for (int passos = 0; ev.visible() && passos < 12; ++passos) app().run([&] { ev.BProximo.click(); });
    ASSERT_NO_FATAL_FAILURE(aoCartao());
    TFHEsemanal& s2 = w();
    for (int i = 0; i < 8 && s2.visible(); ++i) proximo();
    ASSERT_FALSE(s2.visible()) << (dialogs.shown.empty() ? "" : dialogs.texts().back());
    EXPECT_EQ(s2.SHEpagas.cell(1, 2), "50,00");
    EXPECT_EQ(s2.Snexibir.cell(1, 1), "Não");
    EXPECT_EQ(s2.SHreflxs.cell(1, 1), reflexo);
    EXPECT_EQ(s2.SHreflxs.cell(5, 1), "10,00");
    app().run([&] { ev.salvarx(); });
    EXPECT_EQ(diferenca(testutil::secao(testutil::readBytes(arquivo), "FHEsemanal"),
                        testutil::secao(primeiro, "FHEsemanal")),
              "");
}

INSTANTIATE_TEST_SUITE_P(Modos, WeeklyOnScreen,
                         ::testing::Values(Modo{"44", &TFHEsemanal::Rdvm}, Modo{"26", &TFHEsemanal::R26},
                                           Modo{"banco", &TFHEsemanal::Cbanco}, Modo{"mensal", &TFHEsemanal::Rdvucp}),
                         [](const ::testing::TestParamInfo<Modo>& i) { return std::string(i.param.nome); });
