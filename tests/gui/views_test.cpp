// Every window's view against its model: each component has its place (or
// is kept off screen), no view names a component the model lacks, and the
// windows fit the screens they are used on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "platform/dialogs.h"
#include "platform/system.h"
#include "programfolder.h"
#include "shell/app.h"
#include "subsystems/subsystems.h"
#include "ui/form_window.h"
#include "ui/layout.h"
#include "ui/views/views.h"

namespace {

class Views : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::registerViews();
        plat::setSystem(&folder.system);
        plat::setDialogs(&dialogs);
        calvora::registerSubsystems(app);
        app.createAll();
    }
    void TearDown() override
    {
        plat::setSystem(nullptr);
        plat::setDialogs(nullptr);
    }
    ProgramFolder folder{"views"};
    plat::HeadlessDialogs dialogs;
    calvora::App app;
};

}  // namespace

TEST_F(Views, EveryViewPlacesEveryComponentOfItsWindow)
{
    const std::vector<std::string> names = ui::layoutNames();
    ASSERT_GE(names.size(), 20u);
    for (const std::string& name : names) {
        ASSERT_TRUE(app.registered(name)) << "a view for no window: " << name;
        ui::FormWindow w(app.window(name));
        EXPECT_EQ(w.layoutErrors(), std::vector<std::string>{}) << name;
        // A label beside its field names it, so its accelerator reaches it.
        for (QLabel* label : w.findChildren<QLabel*>())
            if (label->text().contains(QLatin1Char('&')) && !label->text().contains(QStringLiteral("&&"))) {
                EXPECT_NE(label->buddy(), nullptr) << name << "." << label->objectName().toStdString();
            }
    }
}

TEST_F(Views, AMisnamedOrForgottenComponentIsNamed)
{
    ui::WindowLayout broken;
    broken.body = [](ui::Layout& l) { l.widget("CheckBoxErrado"); };
    ui::registerLayout("Fsalvar", broken);
    ui::FormWindow w(app.window("Fsalvar"));
    const std::vector<std::string> expected = {
        "Fsalvar: o componente CheckBoxErrado não existe",
        "Fsalvar: o componente CB1 não tem lugar na janela",
        "Fsalvar: o componente Button1 não tem lugar na janela",
        "Fsalvar: o componente Button2 não tem lugar na janela",
        "Fsalvar: o componente Memo1 não tem lugar na janela",
    };
    EXPECT_EQ(w.layoutErrors(), expected);
    ui::registerViews();  // the program's own view again
}

TEST_F(Views, TheCaseWindowFitsASmallScreenAndTabsInVisualOrder)
{
    ui::FormWindow w(app.window("FormEV"));
    EXPECT_LE(w.width(), 1024);
    EXPECT_LE(w.height(), 700);
    // The header's edits follow one another down the page.
    QWidget* proc = w.widgetFor("Edit_ProcN");
    QWidget* vara = w.widgetFor("Edit_Vara");
    ASSERT_TRUE(proc && vara);
    EXPECT_EQ(proc->nextInFocusChain(), vara);
}
