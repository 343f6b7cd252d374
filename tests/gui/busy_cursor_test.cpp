// The hourglass while a command of the main window runs, whatever it does on
// the way: the calculation's windows made again, the working file read under
// the progress window, a question asked in the middle (over which the user
// sees the arrow). Once the command is over the cursor is the user's again.
// Each command pressed on its own button on screen.
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "gui/onscreen.h"
#include "platform/filedialogs.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"
#include "ui/main_window.h"

using namespace calvora;

namespace {

bool ampulheta()
{
    const QCursor* c = QApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

// The messages answered, each noting whether the hourglass was up as it
// came.
struct Perguntas : plat::HeadlessDialogs {
    plat::ModalResult show(const plat::MessageDialog& d) override
    {
        comAmpulheta.push_back(ampulheta());
        return HeadlessDialogs::show(d);
    }
    std::vector<bool> comAmpulheta;
};

class Ampulheta : public ProgramaNaTela {
protected:
    Ampulheta() : ProgramaNaTela("gui_ampulheta") {}
    void SetUp() override
    {
        ProgramaNaTela::SetUp();
        plat::setDialogs(&perguntas);
        plat::setFileDialogs(&arquivos);
        // Looked at where the windows are made again, as the case window
        // comes up, and at each step under the progress window.
        for (const char* momento : {kMomentoAntesDeRecriar, kMomentoDepoisDeMostrar})
            app().addStep(momento, [this, momento](App&) { olhadas.emplace_back(momento, ampulheta()); });
        FDemoback(app()).OnStep = [this] { olhadas.emplace_back("FDemoback", ampulheta()); };
    }
    void TearDown() override
    {
        FDemoback(app()).OnStep = nullptr;
        plat::setFileDialogs(nullptr);
        ProgramaNaTela::TearDown();
    }
    // A click on the main window's toolbar button.
    void clica(const forms::Component& botao)
    {
        QWidget* w = program.mainWindow()->formWindow()->widgetFor(botao);
        ASSERT_NE(w, nullptr) << botao.name();
        ASSERT_TRUE(w->isEnabled()) << botao.name();
        QTest::mouseClick(w, Qt::LeftButton);
        espera();
    }

    Perguntas perguntas;
    plat::HeadlessFileDialogs arquivos;
    std::vector<std::pair<std::string, bool>> olhadas;
};

}  // namespace

TEST_F(Ampulheta, EveryLongCommandShowsTheHourglassWhileItRuns)
{
    TForm1& main = Form1(app());
    // A calculation in hand, written to its working file.
    app().run([&] { main.SpeedButton1.click(); });
    app().run([&] {
        TFormEV& ev = FormEV(app());
        ev.dtadmissao.setText("01/01/2023");
        ev.dtademissao.setText("31/12/2023");
        ev.dtapresc.setText("01/01/2023");
        ev.dtaatual.setText("01/06/2024");
        ev.BFechar.click();
    });
    espera();
    const std::string trabalho = main.workingFile();

    struct Comando {
        const char* nome;
        std::function<void()> pressiona;
        bool pergunta;  // asks about the calculation in hand first
    };
    const Comando comandos[] = {
        {"Refazer", [&] { clica(main.SpeedButton6); }, false},
        {"Abrir",
         [&] {
             main.isalvx = 0;  // nothing to ask about
             arquivos.answer(trabalho);
             clica(main.SpeedButton18);
         },
         false},
        {"Novo",
         [&] {
             main.isalvx = 1;  // changed since it was saved: asked about
             perguntas.answer(plat::mrNo);
             clica(main.SpeedButton1);
         },
         true},
    };
    for (const Comando& c : comandos) {
        SCOPED_TRACE(c.nome);
        // Each from the main window, the calculation's windows closed
        // (a command that opens a calculation makes them anew).
        app().run([&] { FormEV(app()).BFechar.click(); });
        espera();
        olhadas.clear();
        perguntas.comAmpulheta.clear();
        ASSERT_EQ(QApplication::overrideCursor(), nullptr);
        c.pressiona();
        EXPECT_TRUE(FormEV(app()).visible());
        ASSERT_FALSE(olhadas.empty());
        std::vector<std::string> semAmpulheta;
        for (const auto& [onde, vista] : olhadas)
            if (!vista && (semAmpulheta.empty() || semAmpulheta.back() != onde)) semAmpulheta.push_back(onde);
        EXPECT_EQ(semAmpulheta, std::vector<std::string>());
        EXPECT_EQ(perguntas.comAmpulheta, std::vector<bool>(c.pergunta ? 1 : 0, false));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}
