// "Finali&zar" on the offscreen platform: the progress window shows
// "Finalizando..." and its bar while the run goes on, blocks every other
// window (application-modal) and is gone at the end, with the report shown.
#include <cstdlib>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

#include <gtest/gtest.h>

#include "settled.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "programfolder.h"
#include "report/reportwindows.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"
#include "ui/form_window.h"
#include "ui/program.h"

TEST(Finalizacao, TheProgressWindowShowsTheRunAndBlocksTheProgram)
{
    ProgramFolder folders("gui_finalizacao");
    plat::HeadlessDialogs dialogs;
    ui::Program program;
    plat::setSystem(&folders.system);
    plat::setDialogs(&dialogs);
    program.start({});
    calvora::App& app = program.app();
    app.run([&] { calvora::Form1(app).SpeedButton1.click(); });
    calvora::TFormEV& ev = calvora::FormEV(app);
    ev.dtadmissao.setText("01/01/2024");
    ev.dtademissao.setText("31/03/2024");
    ev.dtapresc.setText("01/01/2024");
    ev.dtaatual.setText("01/06/2024");
    ev.Mdistribuicao.setText("01/04/2024");
    app.run([&] { ev.hide(); });
    calvora::TFFim& fim = calvora::FFim(app);
    app.run([&] { fim.show(); });
    assenta();

    // Looks at the progress window at the steps of the passes (the run
    // lets nothing else happen meanwhile), and keeps a picture of it.
    calvora::TFDemoback& progresso = calvora::FDemoback(app);
    bool visto = false;
    Qt::WindowModality modalidade = Qt::NonModal;
    QString rotulo;
    int barra = -1, naBarra = -2;
    bool desenhado = false;
    progresso.OnStep = [&] {
        QWidget* w = program.host().window(progresso);
        // The working file is saved first under the same window ("Anexo: ...").
        if (visto || !w || !w->isVisible() || progresso.Label1.caption() != "Finalizando...") return;
        visto = true;
        QWidget* janela = w->window();
        modalidade = janela->windowModality();
        if (auto* l = w->findChild<QLabel*>("Label1")) rotulo = l->text();
        if (auto* b = w->findChild<QProgressBar*>("PB")) naBarra = b->value();
        barra = progresso.PB.position();
        // What the window holds was drawn: the picture the platform keeps of
        // it is a render of it.
        const QImage tela = QGuiApplication::primaryScreen()->grabWindow(janela->winId()).toImage();
        desenhado = tela.convertToFormat(QImage::Format_RGB32) ==
                    janela->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (const char* pasta = std::getenv("CALVORA_SHOTS")) tela.save(QString(pasta) + "/finalizando.png");
    };
    fim.PageControl1.setActivePageIndex(6);
    app.run([&] {
        fim.Bfinalizar.setVisible(true);
        fim.Bfinalizar.click();
    });
    progresso.OnStep = nullptr;
    assenta();

    EXPECT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    EXPECT_TRUE(visto);
    EXPECT_EQ(modalidade, Qt::ApplicationModal);
    EXPECT_EQ(rotulo, QStringLiteral("Finalizando..."));
    EXPECT_EQ(naBarra, barra);
    EXPECT_TRUE(desenhado);
    EXPECT_FALSE(program.host().window(progresso)->isVisible());
    EXPECT_FALSE(calvora::Form1(app).Earq.text().empty());
    plat::setDialogs(nullptr);
    plat::setSystem(nullptr);
}
