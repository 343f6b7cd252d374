// The progress window on a real display (on_xvfb.sh), the work made slow:
// "Executando ..." shows its label and its bar as it comes up and as the
// work goes, read from the screen itself (the X server's picture, not the
// program's), while the work is still going on. The work runs on the one
// thread of the windows and lets nothing but drawing happen meanwhile, so
// the screen holds only what the program drew before going on. Three
// commands: "Salvar Backup" (the whole working file written, window by
// window), "Finali&zar" (the run's stages) and "Refazer" (the working file
// read again), each started by a real click; the hourglass stays up while
// each runs, and the window the command came from takes the next key.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "display/dispositivos.h"
#include "gui/onscreen.h"
#include "report/reportwindows.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"
#include "subsystems/sample_case.h"
#include "ui/main_window.h"

using namespace calvora;

namespace {

// The picture on screen is the widget as it is now: the same pixels as a
// render of it, but for a few (the edge a window manager may shade).
bool mesmaFigura(const QImage& tela, const QImage& desenho)
{
    if (tela.isNull() || tela.size() != desenho.size()) return false;
    long diferentes = 0;
    for (int y = 0; y < tela.height(); ++y)
        for (int x = 0; x < tela.width(); ++x) {
            const QRgb a = tela.pixel(x, y), b = desenho.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 48)
                ++diferentes;
        }
    return diferentes * 100 <= static_cast<long>(tela.width()) * tela.height();
}

// Something is drawn there: not a single colour.
bool temTinta(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != img.pixel(0, 0)) return true;
    return false;
}

// What the screen showed at one moment of the work.
struct Olhada {
    std::string rotulo;
    int posicao = 0;
    bool rotuloNaTela = false, barraNaTela = false, ampulheta = false;
};

class ProgressoNaTelaReal : public ProgramaNaTela {
protected:
    ProgressoNaTelaReal() : ProgramaNaTela("progresso_real") {}
    void TearDown() override
    {
        FDemoback(app()).OnStep = nullptr;
        ProgramaNaTela::TearDown();
    }

    // The window's label and bar as the screen shows them, waited for a
    // moment (the server draws what it was sent in its own time), never
    // letting the program run meanwhile.
    Olhada olha()
    {
        TFDemoback& p = FDemoback(app());
        Olhada o;
        o.rotulo = p.Label1.caption();
        o.posicao = p.PB.position();
        const QCursor* c = QApplication::overrideCursor();
        o.ampulheta = c && c->shape() == Qt::WaitCursor;
        ui::FormWindow* w = program.host().window(p);
        if (!w) return o;
        QWidget* top = w->window();
        auto* rotulo = qobject_cast<QLabel*>(w->widgetFor(p.Label1));
        auto* barra = qobject_cast<QProgressBar*>(w->widgetFor(p.PB));
        if (!rotulo || !barra) return o;
        const QImage desenhoDoRotulo = rotulo->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage desenhoDaBarra = barra->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(temTinta(desenhoDoRotulo)) << o.rotulo;
        const QRect ondeRotulo(rotulo->mapTo(top, QPoint(0, 0)), rotulo->size());
        const QRect ondeBarra(barra->mapTo(top, QPoint(0, 0)), barra->size());
        const auto ate = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
        do {
            o.rotuloNaTela = mesmaFigura(olhos.naTela(top->winId(), ondeRotulo), desenhoDoRotulo);
            o.barraNaTela = mesmaFigura(olhos.naTela(top->winId(), ondeBarra), desenhoDaBarra);
            if (o.rotuloNaTela && o.barraNaTela) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } while (std::chrono::steady_clock::now() < ate);
        if (const char* pasta = std::getenv("CALVORA_SHOTS"); pasta && olhadas.size() < 40)
            olhos.naTela(top->winId(), QRect(QPoint(0, 0), top->size()))
                .save(QString("%1/progresso-%2.png").arg(pasta).arg(++fotos));
        return o;
    }

    // The work made slow: the window looked at as it comes up, and again
    // at the step after each pause (the bar is drawn at most every 50 ms:
    // the pause lets the next step draw). `pausa` says at which steps the
    // work pauses.
    void olhaDuranteOTrabalho(const std::function<bool(const TFDemoback&)>& pausa)
    {
        olhadas.clear();
        TFDemoback& p = FDemoback(app());
        bool olhar = true;
        p.OnStep = [this, &p, pausa, olhar]() mutable {
            if (olhar) olhadas.push_back(olha());
            olhar = pausa(p);
            if (olhar) std::this_thread::sleep_for(std::chrono::milliseconds(80));
        };
    }

    // A real click on a widget, the command it starts over once its
    // progress window came and went.
    void clicaEEspera(QWidget* botao)
    {
        ASSERT_NE(botao, nullptr);
        QWidget* janela = botao->window();
        janela->raise();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela, 5000));
        olhos.clica(botao);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !olhadas.empty() && !FDemoback(app()).visible(); }, 120000));
        FDemoback(app()).OnStep = nullptr;
        EXPECT_TRUE(assenta());
    }

    // Every look found the label and the bar on screen, as the program
    // held them, under the hourglass; the bar grew under one label.
    void conferir(const char* comando)
    {
        SCOPED_TRACE(comando);
        ASSERT_GE(olhadas.size(), 2u);
        bool cresceu = false;
        for (std::size_t i = 0; i < olhadas.size(); ++i) {
            const Olhada& o = olhadas[i];
            EXPECT_TRUE(o.rotuloNaTela) << "olhada " << i << ": \"" << o.rotulo << "\" não está na tela";
            EXPECT_TRUE(o.barraNaTela) << "olhada " << i << ": a barra em " << o.posicao << " não está na tela";
            EXPECT_TRUE(o.ampulheta) << "olhada " << i;
            if (i > 0 && o.rotulo == olhadas[i - 1].rotulo && o.posicao > olhadas[i - 1].posicao && o.barraNaTela &&
                olhadas[i - 1].barraNaTela)
                cresceu = true;
        }
        EXPECT_TRUE(cresceu);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    ui::FormWindow* janela(forms::Form& f) { return program.host().window(f); }

    Dispositivos olhos;
    std::vector<Olhada> olhadas;
    int fotos = 0;
};

// The steps of a file written or read window by window: a pause at the
// first step of each window's section and past half of its bar.
std::function<bool(const TFDemoback&)> porJanela()
{
    return [rotulo = std::string(), metade = false](const TFDemoback& p) mutable {
        if (p.Label1.caption() != rotulo) {
            rotulo = p.Label1.caption();
            metade = false;
            return true;
        }
        if (!metade && p.PB.max() > 8 && p.PB.position() * 2 > p.PB.max()) {
            metade = true;
            return true;
        }
        return false;
    };
}

}  // namespace

TEST_F(ProgressoNaTelaReal, TheLabelAndTheBarAreOnScreenWhileTheWorkGoesOn)
{
    ASSERT_TRUE(olhos.pronto()) << "no X server with the XTEST extension at DISPLAY";
    SampleCase caso;
    caso.finalizar = false;
    caso.abrirOpcoes = false;
    ASSERT_EQ(buildSampleCase(app(), caso), std::vector<std::string>());
    TFFim& fim = FFim(app());
    ASSERT_TRUE(fim.visible());

    olhaDuranteOTrabalho(porJanela());
    ASSERT_NO_FATAL_FAILURE(clicaEEspera(janela(fim)->widgetFor(fim.Button19)));
    conferir("Salvar Backup");
    // The window the command was started from takes the next key and the
    // next click.
    QWidget* antes = QApplication::focusWidget();
    ASSERT_NE(antes, nullptr);
    olhos.tecla("Tab");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != antes; }, 5000));
    const int pagina = fim.PageControl1.activePageIndex();
    QWidget* proximo = janela(fim)->widgetFor(fim.BProximo);
    olhos.clica(proximo);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fim.PageControl1.activePageIndex() == pagina + 1; }, 5000));

    ASSERT_EQ(finalizeSampleCase(app(), false), std::vector<std::string>());
    // The working file is written first, window by window; then each
    // stage of the run pauses.
    olhaDuranteOTrabalho([janelas = porJanela()](const TFDemoback& p) mutable {
        return janelas(p) || p.Label1.caption() == "Finalizando...";
    });
    ASSERT_NO_FATAL_FAILURE(clicaEEspera(janela(fim)->widgetFor(fim.Bfinalizar)));
    conferir("Finalizar");
    EXPECT_TRUE(
        std::any_of(olhadas.begin(), olhadas.end(), [](const Olhada& o) { return o.rotulo == "Finalizando..."; }));
    EXPECT_FALSE(Form1(app()).Earq.text().empty());

    olhaDuranteOTrabalho(porJanela());
    ASSERT_NO_FATAL_FAILURE(clicaEEspera(program.mainWindow()->formWindow()->widgetFor(Form1(app()).SpeedButton6)));
    conferir("Refazer");
    EXPECT_TRUE(FormEV(app()).visible());
}
