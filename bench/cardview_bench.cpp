// The time card of a five-year contract on the Qt front end (offscreen):
// 01/01/2019 to 31/12/2023, 1 826 days, two pairs of marks on weekdays, the
// card page shown as the user works on it. Each step is timed from the
// user's gesture to the window painted again (the event loop left with
// nothing to do):
//   rolagem_vertical: the card's grid taken down and back up, by the wheel
//     (a notch at a time), by the scroll bar's arrows (a click at a time)
//     and by its handle dragged (6 pixels a move); passo_ms: one step;
//   rolagem_horizontal: the grid, narrowed to half its width, taken right
//     to its end and back by the scroll bar's arrows, 25 times; passo_ms:
//     one click, passos: the clicks of an iteration;
//   digitacao: a mark typed into a cell as the user types it (the first
//     digit opens the editor, "0815", Enter), a row further down each time;
//     passo_ms: one cell;
//   proximo: "Próximo" of the card page (every mark read, the card kept) to
//     the next page painted; "Anterior" back to the card is not timed.
// Run: build-rel/bench/cardview_bench (a Release build for the figures)
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/date.h"
#include "dailycard.h"
#include "overtime/overtime.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "premiums/case_walk.h"
#include "programfolder.h"
#include "shell/app.h"
#include "timecards/cartm.h"
#include "ui/form_window.h"
#include "ui/program.h"
#include "ui/qt_host.h"

namespace {

using namespace calvora;

double ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// Runs the event loop until nothing is left to do (the window painted).
void ocioso()
{
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    for (int vazias = 0; vazias < 2;) {
        QCoreApplication::sendPostedEvents();
        vazias = d->processEvents(QEventLoop::AllEvents) ? 0 : vazias + 1;
    }
}

class Cartao {
public:
    Cartao() : folder_("cardview_bench")
    {
        plat::setSystem(&folder_.system);
        plat::setDialogs(&dialogs_);
        program_.start({});
        App& app = program_.app();
        caso::abre(app, {"01/01/2019", "31/12/2023", false, "30", "Último Salário", "01/01/2015", "01/06/2024", false,
                          false, ""});
        caso::salarios(app, [](int) { return "2.000,00"; });
        caso::termina(app, {10});
        TF_CartM& c = caso::ateAsMarcas(app);
        app.run([&] {
            // Two pairs of marks on weekdays, as typed or pasted.
            core::Grid::Batch lote(c.S2T);
            for (int r = 1; r < c.S2T.rowCount(); ++r) {
                const std::string& dia = c.S2T.cell(1, r);
                const bool util = dia != "Sáb" && dia != "Dom" && dia != "Feriado";
                const char* marcas[] = {"08:00", "12:00", "13:00", "18:00"};
                for (int k = 0; k < 4; ++k) c.S2T.setCell(2 + k, r, util ? marcas[k] : "00:00");
            }
        });
        ocioso();
        janela_ = program_.host().window(c);
        grade_ = janela_ ? qobject_cast<QTableView*>(janela_->widgetFor(c.S2T)) : nullptr;
    }
    ~Cartao()
    {
        plat::setDialogs(nullptr);
        plat::setSystem(nullptr);
    }
    Cartao(const Cartao&) = delete;
    Cartao& operator=(const Cartao&) = delete;

    // What keeps the card page from being timed, or "".
    std::string problema() const
    {
        if (!grade_ || !grade_->isVisible()) return "a grade do cartão não está na tela";
        if (F_CartM(const_cast<ui::Program&>(program_).app()).PageControl1.activePageIndex() != 6)
            return "o cartão não está na página das marcações";
        if (!dialogs_.shown.empty()) return "mostrou: " + dialogs_.shown.front().text;
        return {};
    }
    App& app() { return program_.app(); }
    QTableView* grade() const { return grade_; }
    ui::FormWindow* janela() const { return janela_; }
    void clica(forms::Component& botao)
    {
        QWidget* w = janela_->widgetFor(botao);
        QTest::mouseClick(w, Qt::LeftButton);
    }

private:
    ProgramFolder folder_;
    plat::HeadlessDialogs dialogs_;
    ui::Program program_;
    ui::FormWindow* janela_ = nullptr;
    QTableView* grade_ = nullptr;
};

// One card for every benchmark, gone before the Qt application.
std::unique_ptr<Cartao> umCartao;

Cartao& cartao()
{
    if (!umCartao) umCartao = std::make_unique<Cartao>();
    return *umCartao;
}

// Each step, timed with the window painted after it.
template <typename Passo>
double passos(int n, Passo passo)
{
    ocioso();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i) {
        passo(i);
        ocioso();
    }
    return ms(t) / n;
}

void roda(QTableView* grade, int notches)
{
    QWidget* v = grade->viewport();
    const QPointF onde(v->width() / 2.0, v->height() / 2.0);
    QWheelEvent e(onde, v->mapToGlobal(onde), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(v, &e);
}

// The scroll bar's handle, where the mouse takes it.
QPoint pega(QScrollBar* barra)
{
    QStyleOptionSlider o;
    o.initFrom(barra);
    o.orientation = barra->orientation();
    if (o.orientation == Qt::Horizontal) o.state |= QStyle::State_Horizontal;
    o.minimum = barra->minimum();
    o.maximum = barra->maximum();
    o.sliderPosition = o.sliderValue = barra->value();
    o.singleStep = barra->singleStep();
    o.pageStep = barra->pageStep();
    o.subControls = QStyle::SC_All;
    return barra->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, barra).center();
}

// The handle dragged by passo pixels n times, each move painted.
double arrasta(QScrollBar* barra, QPoint passo, int n)
{
    QPoint onde = pega(barra);
    QTest::mousePress(barra, Qt::LeftButton, {}, onde);
    const double t = passos(n, [&](int) {
        onde += passo;
        QTest::mouseMove(barra, onde);
    });
    QTest::mouseRelease(barra, Qt::LeftButton, {}, onde);
    return t;
}

// The scroll bar's arrow clicked until the grid reaches its end and back to
// its start, each click painted; the number of clicks.
int idaEVolta(QScrollBar* barra, double& total)
{
    int n = 0;
    for (const auto acao : {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub}) {
        const int fim = acao == QAbstractSlider::SliderSingleStepAdd ? barra->maximum() : barra->minimum();
        while (barra->value() != fim) {
            total += passos(1, [&](int) { barra->triggerAction(acao); });
            ++n;
        }
    }
    return n;
}

void BM_rolagem_vertical(benchmark::State& state)
{
    Cartao& c = cartao();
    if (const std::string p = c.problema(); !p.empty()) return state.SkipWithError(p.c_str());
    QScrollBar* barra = c.grade()->verticalScrollBar();
    double total = 0;
    int n = 0;
    for (auto _ : state) {
        barra->setValue(0);
        total += 100 * passos(100, [&](int) { roda(c.grade(), 1); });
        total += 100 * passos(100, [&](int) { roda(c.grade(), -1); });
        total += 100 * passos(100, [&](int) { barra->triggerAction(QAbstractSlider::SliderSingleStepAdd); });
        total += 100 * passos(100, [&](int) { barra->triggerAction(QAbstractSlider::SliderSingleStepSub); });
        total += 40 * arrasta(barra, {0, 6}, 40);
        total += 40 * arrasta(barra, {0, -6}, 40);
        n += 480;
    }
    state.counters["passo_ms"] = total / n;
}
BENCHMARK(BM_rolagem_vertical)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_rolagem_horizontal(benchmark::State& state)
{
    Cartao& c = cartao();
    if (const std::string p = c.problema(); !p.empty()) return state.SkipWithError(p.c_str());
    QTableView* grade = c.grade();
    grade->setFixedWidth(grade->width() / 2);
    ocioso();
    QScrollBar* barra = grade->horizontalScrollBar();
    QScrollBar* vertical = grade->verticalScrollBar();
    vertical->setValue(vertical->maximum() / 2);
    barra->setValue(0);
    ocioso();
    double total = 0;
    int n = 0;
    for (auto _ : state)
        for (int vez = 0; vez < 25; ++vez) n += idaEVolta(barra, total);
    state.counters["passo_ms"] = n ? total / n : 0;
    state.counters["passos"] = n / 5.0;
    grade->setMinimumWidth(0);
    grade->setMaximumWidth(QWIDGETSIZE_MAX);
    ocioso();
}
BENCHMARK(BM_rolagem_horizontal)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_digitacao(benchmark::State& state)
{
    Cartao& c = cartao();
    if (const std::string p = c.problema(); !p.empty()) return state.SkipWithError(p.c_str());
    QTableView* grade = c.grade();
    const TF_CartM& cm = F_CartM(c.app());
    int linha = 1;
    double passo = 0;
    int n = 0;
    for (auto _ : state) {
        passo += passos(40, [&](int i) {
            linha = linha + 7 < cm.S2T.rowCount() ? linha + 7 : 1;
            grade->setFocus();
            grade->setCurrentIndex(grade->model()->index(linha, 2));
            QTest::keyClicks(grade, QStringLiteral("0"));
            if (QWidget* e = QApplication::focusWidget(); e && e != grade) {
                QTest::keyClicks(e, i % 2 ? QStringLiteral("815") : QStringLiteral("830"));
                QTest::keyClick(e, Qt::Key_Return);
            }
        });
        ++n;
    }
    state.counters["passo_ms"] = passo / n;
}
BENCHMARK(BM_digitacao)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_proximo(benchmark::State& state)
{
    Cartao& c = cartao();
    if (const std::string p = c.problema(); !p.empty()) return state.SkipWithError(p.c_str());
    TF_CartM& cm = F_CartM(c.app());
    for (auto _ : state) {
        ocioso();
        QElapsedTimer t;
        t.start();
        c.clica(*cm.BProximo);
        ocioso();
        state.SetIterationTime(ms(t) / 1000);
        if (cm.PageControl1.activePageIndex() != 7) return state.SkipWithError("o cartão não seguiu à página 7");
        c.clica(*cm.BAnterior);
        ocioso();
    }
}
BENCHMARK(BM_proximo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    umCartao.reset();
    benchmark::Shutdown();
    return 0;
}
