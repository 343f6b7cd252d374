// What the user waits for after each "Próximo", on the Qt front end
// (offscreen): the time from a click on the button to the next window or
// page shown, painted, with the keys in its first field, for every step of
// the chain: from the case window into the first claim window, each claim
// window's pages and windows, up to the finalisation window's last page.
// Two cases: the sample case (13th salary, vacation, termination items,
// overtime by time card, INSS, IRRF) and the case with every claimed item
// ticked, its required values (a premium's rate) typed where a user would
// type them. Each case is walked three times in one process; each step is
// the median of its three times. Counters: passos (steps), maior_ms (the
// heaviest step, target: under 100 ms), mediana_ms (the median step);
// with CALVORA_PASSOS set, every step is printed with its time.
// Run: build-rel/bench/proximo_bench (a Release build for the figures)
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/typedvalue.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "programfolder.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "subsystems/sample_case.h"
#include "ui/form_window.h"
#include "ui/program.h"
#include "ui/qt_host.h"

namespace {

using namespace calvora;

double ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

double mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs the event loop until nothing is left to do.
void ocioso()
{
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    for (int vazias = 0; vazias < 2;) {
        QCoreApplication::sendPostedEvents();
        vazias = d->processEvents(QEventLoop::AllEvents) ? 0 : vazias + 1;
    }
}

// Where the keys are typed: a field, a grid, a list or a choice (a page of
// check boxes), not a button.
bool campo(const QWidget* w)
{
    return w && (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
                 qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
                 qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w));
}

// A value of the kind a user types where a value is required and missing.
std::string valorDoTipo(const core::TypedField& f)
{
    switch (f.kind) {
    case core::ValueKind::Money: return "100,00";
    case core::ValueKind::Percentage: return "20";
    case core::ValueKind::Divisor: return "220";
    case core::ValueKind::Quantity:
    case core::ValueKind::WholeCount: return "1";
    case core::ValueKind::Hours: return "001:00";
    default: return {};
    }
}

bool alcancavel(const forms::Component& c)
{
    for (const forms::Component* p = &c; p; p = p->parent())
        if (!p->visible() || !p->enabled()) return false;
    return true;
}

// The required values the page left blank, typed as a user types them (the
// everything-ticked case leaves a premium's rate to the user).
void preencheObrigatorios(App& app, forms::Form& w)
{
    app.run([&] {
        for (forms::Component* c : w.components()) {
            auto* g = dynamic_cast<forms::StringGrid*>(c);
            if (!g || !g->editing || !alcancavel(*g)) continue;
            for (int k = g->fixedCols(); k < g->colCount(); ++k) {
                const core::TypedField* f = g->columnKind(k);
                if (!f || !(f->required || f->positive)) continue;
                for (int r = g->fixedRows(); r < g->rowCount(); ++r)
                    if (core::isBlank(g->cell(k, r))) g->userEdit(k, r, valorDoTipo(*f));
            }
        }
    });
}

struct Passo {
    std::string onde;
    double ms = 0;
    bool comCampo = true;  // a field took the keys (else the step shows none)
};

class NaTela {
public:
    explicit NaTela(const std::string& nome) : folder_(nome)
    {
        plat::setSystem(&folder_.system);
        plat::setDialogs(&dialogs_);
        program_.start({});
    }
    ~NaTela()
    {
        plat::setDialogs(nullptr);
        plat::setSystem(nullptr);
    }
    NaTela(const NaTela&) = delete;
    NaTela& operator=(const NaTela&) = delete;

    // The case entered and walked to the finalisation window's last page,
    // every "Próximo" pressed on screen and timed. Returns what did not go
    // as a user would see it go.
    std::vector<std::string> percorre(const std::vector<int>& verbas, bool preencher)
    {
        App& app = program_.app();
        SampleCase caso;
        caso.verbas = verbas;
        caso.abrirOpcoes = false;
        caso.finalizar = false;
        caso.pressiona = [&](forms::Component& proximo) {
            if (preencher) preencheObrigatorios(app, proximo.form());
            pressiona(proximo);
        };
        std::vector<std::string> problemas = buildSampleCase(app, caso);
        TFFim& fim = FFim(app);
        for (int i = 0; i < 8 && fim.visible() && !fim.Bfinalizar.visible() && fim.BProximo.visible(); ++i)
            pressiona(fim.BProximo);
        if (!fim.Bfinalizar.visible()) problemas.push_back("\"Finalizar\" não apareceu");
        for (const auto& m : dialogs_.shown) problemas.push_back("mostrou: " + m.text);
        return problemas;
    }
    const std::vector<Passo>& passos() const { return passos_; }

private:
    // The click on the button, then the event loop until the window the step
    // shows is painted with a field holding the keys.
    void pressiona(forms::Component& proximo)
    {
        forms::Form& w = proximo.form();
        ui::FormWindow* janela = program_.host().window(w);
        QWidget* botao = janela ? janela->widgetFor(proximo) : nullptr;
        auto* pagina = dynamic_cast<forms::PageControl*>(w.findComponent("PageControl1"));
        Passo p;
        p.onde = w.name() + (pagina ? " " + std::to_string(pagina->activePageIndex()) : std::string());
        if (!botao || !botao->isVisible()) {
            program_.app().run([&] { proximo.click(); });
            return;
        }
        ocioso();
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(botao, Qt::LeftButton);
        // Until the event loop has nothing left to do: the window shown and
        // painted, the keys moved.
        ocioso();
        const double pronto = ms(t);
        QWidget* teclas = QApplication::focusWidget();
        if (!campo(teclas) || !teclas->window()->isVisible()) {
            // A step whose window shows no field: shown once the loop ran.
            if (std::getenv("CALVORA_DEPURA")) {
                QWidget* f = QApplication::focusWidget();
                QWidget* a = QApplication::activeWindow();
                std::printf("DEPURA %s foco=%s/%s janela=%s ativa=%s\n", p.onde.c_str(),
                            f ? f->metaObject()->className() : "-", f ? qPrintable(f->objectName()) : "-",
                            f ? qPrintable(f->window()->objectName()) : "-", a ? qPrintable(a->objectName()) : "-");
            }
            p.comCampo = false;
        }
        p.ms = pronto;
        passos_.push_back(p);
    }

    ProgramFolder folder_;
    plat::HeadlessDialogs dialogs_;
    ui::Program program_;
    std::vector<Passo> passos_;
};

void caminhar(benchmark::State& state, const std::vector<int>& verbas, bool preencher, const char* nome)
{
    std::map<std::string, std::vector<double>> porPasso;
    std::vector<std::string> ordem;
    int semCampo = 0;
    std::set<std::string> semCampoEm;
    for (auto _ : state) {
        for (int vez = 0; vez < 3; ++vez) {
            NaTela tela(std::string("proximo_bench_") + nome);
            const auto problemas = tela.percorre(verbas, preencher);
            if (!problemas.empty()) {
                state.SkipWithError(problemas.front().c_str());
                return;
            }
            std::map<std::string, int> vistos;
            semCampo = 0;
            for (const Passo& p : tela.passos()) {
                // The n-th time a window and page is left is one step.
                const std::string chave = p.onde + " #" + std::to_string(++vistos[p.onde]);
                if (!porPasso.count(chave)) ordem.push_back(chave);
                porPasso[chave].push_back(p.ms);
                if (!p.comCampo) {
                    ++semCampo;
                    semCampoEm.insert(chave);
                }
            }
        }
    }
    std::vector<double> medianas;
    double maior = 0;
    std::string ondeMaior;
    const bool listar = std::getenv("CALVORA_PASSOS") != nullptr;
    for (const std::string& chave : ordem) {
        const double m = mediana(porPasso[chave]);
        medianas.push_back(m);
        if (m > maior) {
            maior = m;
            ondeMaior = chave;
        }
        if (listar) std::printf("%s: %-28s %8.1f ms%s\n", nome, chave.c_str(), m, semCampoEm.count(chave) ? " (sem campo)" : "");
    }
    state.counters["passos"] = static_cast<double>(ordem.size());
    state.counters["maior_ms"] = maior;
    state.counters["mediana_ms"] = mediana(medianas);
    state.counters["sem_campo"] = semCampo;
    state.SetLabel("mais pesado: " + ondeMaior);
}

void BM_proximo_amostra(benchmark::State& state)
{
    caminhar(state, SampleCase{}.verbas, false, "amostra");
}

void BM_proximo_tudo_marcado(benchmark::State& state)
{
    std::vector<int> todas;
    for (int k = 0; k < 30; ++k) todas.push_back(k);
    caminhar(state, todas, true, "tudo");
}

}  // namespace

BENCHMARK(BM_proximo_amostra)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_proximo_tudo_marcado)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
