// What the user waits for after "Finali&zar" on the heaviest case (see
// heaviest_case.h), in the Qt report view on the offscreen platform, each
// step a median of three runs in one process:
// - finalizar_ms: the finalisation and both report files, no view;
// - primeira_pagina_ms: "Finali&zar" to the first page of the continuous
//   report painted in the view, the finalisation included (target: under
//   200 ms);
// - tudo_na_tela_ms: "Finali&zar" to the whole report laid out in the view;
// - congelamento_ms: the longest time the event loop did not run between the
//   first page and the whole report laid out (target: under 50 ms);
// - previa_ms: the print preview of the shown report ready, pages laid out
//   and drawn (target: under 500 ms); imprimir_ms: "Imprimir" from that
//   preview to a PDF file (target: under 500 ms); pdf_ms: a PDF printed
//   straight from the view, its pages laid out first (target: under
//   500 ms); paginas: the pages of the preview.
// Run: build-rel/bench/reportview_bench (a Release build for the figures)
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "heaviest_case.h"
#include "ui/report_view.h"

namespace {

using namespace calvora;

double mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

struct Medidas {
    std::vector<double> finalizar, primeira, tudo, congelamento, previa, imprimir, pdf;
    int paginas = 0;
};

// Runs the event loop until the view has shown the whole report and its
// layout has not changed for a while; returns the time of the last change
// (from `relogio`) and the longest gap between two turns of the loop.
std::pair<double, double> esperaTudo(ui::ReportView& view, const QElapsedTimer& relogio)
{
    double ultimaMudanca = ms(relogio);
    double ultimoTique = ms(relogio);
    double maiorIntervalo = 0;
    QObject::connect(view.document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, &view,
                     [&] { ultimaMudanca = ms(relogio); });
    QTimer tique;
    tique.setInterval(5);
    QObject::connect(&tique, &QTimer::timeout, [&] {
        const double agora = ms(relogio);
        maiorIntervalo = std::max(maiorIntervalo, agora - ultimoTique);
        ultimoTique = agora;
    });
    tique.start();
    const double limite = ms(relogio) + 60000;
    while (ms(relogio) < limite) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (ms(relogio) - ultimaMudanca > 300) break;
    }
    QObject::disconnect(view.document()->documentLayout(), nullptr, &view, nullptr);
    return {ultimaMudanca, maiorIntervalo};
}

void BM_relatorio_na_tela(benchmark::State& state)
{
    CasoMaisPesado p("reportview_bench");
    if (!p.pronto()) {
        state.SkipWithError("the claim windows could not be walked to the finalisation window");
        return;
    }
    Medidas m;
    // The finalisation alone, no view observing the browser.
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        p.finalizar();
        m.finalizar.push_back(ms(t));
    }
    ui::ReportView view(Form1(p.app).ht);
    view.resize(1000, 750);
    view.show();
    QCoreApplication::processEvents();
    const std::string pdf = (p.folder.root / "relatorio.pdf").string();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        p.finalizar();
        view.viewport()->repaint();
        m.primeira.push_back(ms(t));
        const auto [tudo, congelamento] = esperaTudo(view, t);
        m.tudo.push_back(tudo);
        m.congelamento.push_back(congelamento);

        QPrinter tela(QPrinter::ScreenResolution);
        tela.setPageSize(QPageSize(QPageSize::A4));
        QPrintPreviewWidget previa(&tela);
        QObject::connect(&previa, &QPrintPreviewWidget::paintRequested, &view,
                         [&view](QPrinter* pr) { view.printFitted(pr); });
        t.restart();
        previa.updatePreview();
        m.previa.push_back(ms(t));
        m.paginas = previa.pageCount();
        // "Imprimir" in the preview prints the same report to the printer.
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setPageSize(QPageSize(QPageSize::A4));
        impressora.setOutputFileName(QString::fromStdString(pdf));
        t.restart();
        view.printFitted(&impressora);
        m.imprimir.push_back(ms(t));
        std::filesystem::remove(pdf);

        QPrinter direto(QPrinter::HighResolution);
        direto.setOutputFormat(QPrinter::PdfFormat);
        direto.setPageSize(QPageSize(QPageSize::A4));
        direto.setOutputFileName(QString::fromStdString(pdf));
        // A new report: nothing laid out for printing yet.
        p.finalizar();
        esperaTudo(view, t);
        t.restart();
        view.printFitted(&direto);
        m.pdf.push_back(ms(t));
        std::filesystem::remove(pdf);
    }
    state.counters["finalizar_ms"] = mediana(m.finalizar);
    state.counters["primeira_pagina_ms"] = mediana(m.primeira);
    state.counters["tudo_na_tela_ms"] = mediana(m.tudo);
    state.counters["congelamento_ms"] = mediana(m.congelamento);
    state.counters["previa_ms"] = mediana(m.previa);
    state.counters["imprimir_ms"] = mediana(m.imprimir);
    state.counters["pdf_ms"] = mediana(m.pdf);
    state.counters["paginas"] = m.paginas;
    state.counters["erros"] = static_cast<double>(p.dialogs.shown.size());
    if (!p.dialogs.texts().empty()) state.SetLabel(p.dialogs.texts().back());
    // CALVORA_RELATORIO=folder keeps the report files of the case there.
    if (const char* pasta = std::getenv("CALVORA_RELATORIO")) {
        const std::filesystem::path continuo = Form1(p.app).ht.location();
        for (const char* nome : {"calpelk.html", "calpelkq.html"})
            std::filesystem::copy_file(continuo.parent_path() / nome, std::filesystem::path(pasta) / nome,
                                       std::filesystem::copy_options::overwrite_existing);
    }
}
BENCHMARK(BM_relatorio_na_tela)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
