// Every window's view against its model: each component has its place (or
// is kept off screen), no view names a component the model lacks, and the
// windows fit the screens they are used on.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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

// In every grid of labels and fields, Tab goes from each field to the next
// one as they are read, row by row: a check box standing as a label (the
// case window's "Demissão") or a button beside a field comes after them,
// so that a date typed after a Tab never lands in a box.
TEST_F(Views, TabGoesDownTheFieldsOfEveryLabelGridInReadingOrder)
{
    const auto digitavel = [](const QWidget* x) {
        return qobject_cast<const QLineEdit*>(x) || qobject_cast<const QComboBox*>(x) ||
               qobject_cast<const QAbstractSpinBox*>(x) || qobject_cast<const QPlainTextEdit*>(x);
    };
    int pares = 0;
    for (const std::string& name : ui::layoutNames()) {
        ui::FormWindow w(app.window(name));
        for (QGridLayout* grade : w.findChildren<QGridLayout*>()) {
            QWidget* pagina = grade->parentWidget();
            if (!pagina) continue;
            // A widget Tab stops at: the ones of this page as they are shown,
            // any other as it may be.
            const auto para = [&](const QWidget* x) {
                return (x->focusPolicy() & Qt::TabFocus) && x->isEnabled() &&
                       (!pagina->isAncestorOf(x) || x->isVisibleTo(pagina));
            };
            std::vector<QWidget*> campos;
            const auto junta = [&](QLayoutItem* item) {
                if (!item) return;
                if (QWidget* x = item->widget()) {
                    if (digitavel(x) && para(x)) campos.push_back(x);
                } else if (QLayout* linha = item->layout()) {
                    for (int i = 0; i < linha->count(); ++i)
                        if (QWidget* x = linha->itemAt(i)->widget(); x && digitavel(x) && para(x)) campos.push_back(x);
                }
            };
            for (int r = 0; r < grade->rowCount(); ++r)
                for (int c = 0; c < grade->columnCount(); ++c) junta(grade->itemAtPosition(r, c));
            for (std::size_t i = 0; i + 1 < campos.size(); ++i) {
                QWidget* proximo = campos[i]->nextInFocusChain();
                while (proximo && proximo != campos[i] && !para(proximo)) proximo = proximo->nextInFocusChain();
                EXPECT_EQ(proximo, campos[i + 1]) << name << ": " << campos[i]->objectName().toStdString() << " -> "
                                                  << (proximo ? proximo->objectName().toStdString() : "")
                                                  << ", not " << campos[i + 1]->objectName().toStdString();
                ++pares;
            }
        }
    }
    EXPECT_GT(pares, 20);
    // The case window's dates, as the user reads them.
    ui::FormWindow w(app.window("FormEV"));
    QWidget* admissao = w.widgetFor("dtadmissao");
    ASSERT_NE(admissao, nullptr);
    EXPECT_EQ(admissao->nextInFocusChain(), w.widgetFor("dtademissao"));
}