// The pictures program's work: the sample calculation entered through the
// windows and finalised without a message, then a picture of every window
// with a view (each page of its page controls) taken with its data, none
// failing. With CALVORA_SHOTS set to a folder, the pictures are left there.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <cstdlib>
#include <filesystem>

#include "platform/system.h"
#include "programfolder.h"
#include "report/reportwindows.h"
#include "report/settingswindows.h"
#include "shell/caseform.h"
#include "timecards/cartm.h"
#include "ui/layout.h"
#include "ui/program.h"
#include "subsystems/sample_case.h"
#include "ui/window_pictures.h"

TEST(Retratos, TheSampleCaseIsEnteredFinalisedAndEveryWindowPictured)
{
    ProgramFolder folders("gui_retratos");
    ui::AnsweringDialogs dialogs;
    ui::Program program;
    plat::setSystem(&folders.system);
    plat::setDialogs(&dialogs);
    program.start({});
    calvora::App& app = program.app();

    EXPECT_EQ(calvora::buildSampleCase(app), std::vector<std::string>{});
    EXPECT_EQ(dialogs.texts, std::vector<std::string>{});
    // What the pictures are for: grids with data in them.
    const calvora::TFormEV& ev = calvora::FormEV(app);
    ASSERT_EQ(ev.ST1.rowCount(), 25);  // 03/2022 to 02/2024 under the titles
    EXPECT_EQ(ev.ST1.cell(1, 13), "2.750,00");
    int diasDigitados = 0;
    const calvora::TF_CartM& cartao = calvora::F_CartM(app);
    for (int r = 1; r < cartao.S2T.rowCount(); ++r) diasDigitados += cartao.S2T.cell(5, r) == "18:30";
    EXPECT_EQ(diasDigitados, 23);  // the weekdays of March 2023
    EXPECT_GT(calvora::Ftitulos2(app).Stitulos.rowCount(), 2);
    const calvora::TFFim& fim = calvora::FFim(app);
    bool horasExtras = false;
    for (int r = 1; r < fim.STresumo.rowCount(); ++r)
        horasExtras = horasExtras || fim.STresumo.cell(0, r) == "Horas Extras";
    EXPECT_TRUE(horasExtras);

    const char* shots = std::getenv("CALVORA_SHOTS");
    const std::string pasta = shots ? std::string(shots) : (folders.root / "telas").string();
    std::filesystem::create_directories(pasta);
    const ui::PictureRun run = ui::pictureWindows(program, QString::fromStdString(pasta));
    EXPECT_EQ(run.problems, std::vector<std::string>{});
    EXPECT_EQ(dialogs.texts, std::vector<std::string>{});
    EXPECT_GT(run.files.size(), ui::layoutNames().size());
    for (const char* f : {"Finc", "FormEV_TabSheet2", "F_CartM_TabSheet7", "FFim_TabSheet5", "Form1_INSS_TabSheet3"})
        EXPECT_GT(QFileInfo(QString::fromStdString(pasta + "/" + f + ".png")).size(), 0) << f;
    plat::setDialogs(nullptr);
    plat::setSystem(nullptr);
}
