// The report in the Qt view, on the offscreen platform: the files as the
// writers make them are shown as text (no markup from the data takes
// effect), every navigation shows the file again, each paged section starts
// a page with its table head repeated, and a long time card is scaled to the
// page width when printed.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScreen>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

#include <filesystem>
#include <memory>

#include "core/fileio.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "report/htmlreport.h"
#include "ui/report_view.h"

namespace {

using calvora::Formato;
using calvora::RelatorioHtml;

struct Pasta {
    Pasta() : raiz(std::filesystem::temp_directory_path() / ("calvora_view_" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(raiz);
    }
    ~Pasta() { std::filesystem::remove_all(raiz); }
    std::string arquivo(const char* nome) const { return (raiz / nome).string(); }
    std::filesystem::path raiz;
};

class Janela : public forms::Form {
public:
    Janela() : Form("FTeste") {}
    forms::Browser ht{*this, "ht"};
};

core::Grid grade(int colunas, int linhas) { return core::Grid(colunas, linhas, 0, 1); }

// A daily time card of 14 columns with a total row each month, one period.
core::Grid cartaoDiario(int anos)
{
    core::Grid g = grade(14, 1);
    const char* titulos[] = {"Data", "Dia da Sem.", "Entrada 1", "Saída 1", "Entrada 2", "Saída 2", "Entrada 3",
                             "Saída 3", "Horas Normais", "Horas Noturnas", "Horas Extras 50%", "Horas Extras 100%",
                             "Horas Extras Noturnas", "Observação"};
    for (int c = 0; c < 14; ++c) g.setCell(c, 0, titulos[c]);
    int r = 1;
    for (int ano = 2014; ano < 2014 + anos; ++ano)
        for (int mes = 1; mes <= 12; ++mes) {
            for (int dia = 1; dia <= 30; ++dia, ++r) {
                g.setRowCount(r + 1);
                char data[16];
                std::snprintf(data, sizeof data, "%02d/%02d/%04d", dia, mes, ano);
                const char* linha[] = {data,    "Seg",   "08:00", "12:00", "13:00", "18:00", "19:00",
                                       "21:00", "08:00", "00:00", "02:00", "00:00", "00:00", "Sem ocorrência"};
                for (int c = 0; c < 14; ++c) g.setCell(c, r, linha[c]);
            }
            g.setRowCount(r + 1);
            g.setCell(0, r, "Total do mês");
            g.setCell(10, r++, "60:00");
        }
    return g;
}

// A paged report: the summary first, a month sheet and the long card.
std::string relatorioPaginado(const calvora::Cadastro& cadastro, int anos = 1)
{
    core::Grid resumo = grade(3, 3);
    resumo.setCell(0, 0, "<b>Verba</b>");
    resumo.setCell(2, 0, "<b>Valor</b>");
    resumo.setCell(0, 1, "Horas Extras");
    resumo.setCell(2, 1, "1.000,00");
    resumo.setCell(0, 2, "<b>Total</b>");
    resumo.setCell(2, 2, "<b>1.000,00</b>");
    core::Grid mensal = grade(3, 41);
    mensal.setCell(0, 0, "Mês");
    mensal.setCell(1, 0, "Valor");
    mensal.setCell(2, 0, "Resultado");
    for (int r = 1; r < 41; ++r) {
        mensal.setCell(0, r, std::to_string(r));
        mensal.setCell(1, r, "10,00");
        mensal.setCell(2, r, "10,00");
    }
    core::Grid periodos = grade(2, 2);
    periodos.setCell(1, 1, "Sim");
    RelatorioHtml r({"Arial", "9"}, nullptr, cadastro);
    r.inicioDoDocumento(calvora::folhaDeEstilo(r.fonte()), calvora::Timbre{}, true);
    r.secao(resumo, "RESUMO GERAL DOS HAVERES", true, false, Formato::Paginado);
    r.secao(mensal, "HORAS EXTRAS", true, false, Formato::Paginado);
    r.cartao(cartaoDiario(anos), "CARTÃO DE PONTO", true, periodos, "1", Formato::Paginado);
    r.fechamento();
    return r.bytes();
}

calvora::Cadastro cadastroHostil()
{
    calvora::Cadastro c;
    c.processo = "<script>alert(1)</script>";
    c.reclamada = "Silva & Filhos";
    c.reclamante = "Łukasz Nowak";
    c.admissao = "01/01/2014";
    c.demissao = "31/12/2023";
    c.prescricao = "01/01/2014";
    c.atualizado = "01/01/2024";
    return c;
}

void foto(QWidget* w, const char* nome)
{
    QApplication::processEvents();
    if (const char* pasta = std::getenv("CALVORA_SHOTS")) w->grab().save(QString(pasta) + "/" + nome + ".png");
}

}  // namespace

TEST(ReportView, TextFromTheDataShowsAsTextAndNothingIsFetched)
{
    Pasta pasta;
    const std::string arquivo = pasta.arquivo("calpelkq.html");
    core::writeFileAtomic(arquivo, relatorioPaginado(cadastroHostil()));
    Janela janela;
    ui::ReportView view(janela.ht);
    janela.ht.navigate(arquivo);
    const QString texto = view.toPlainText();
    EXPECT_TRUE(texto.contains(QStringLiteral("<script>alert(1)</script>")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Silva & Filhos")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Łukasz Nowak")));
    EXPECT_FALSE(view.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("http://exemplo.com/x.png"))).isValid());
    view.resize(900, 700);
    foto(&view, "relatorio_paginado");
}

TEST(ReportView, EveryNavigationShowsTheFileAgain)
{
    Pasta pasta;
    const std::string arquivo = pasta.arquivo("calpelk.html");
    core::writeFileAtomic(arquivo, "<html><body>primeiro</body></html>");
    Janela janela;
    ui::ReportView view(janela.ht);
    janela.ht.navigate(arquivo);
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("primeiro")));
    core::writeFileAtomic(arquivo, "<html><body>segundo</body></html>");
    janela.ht.navigate(arquivo);
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("segundo")));
}

TEST(ReportView, PagedSectionsStartAPageWithTheirHeadRepeated)
{
    Pasta pasta;
    const std::string arquivo = pasta.arquivo("calpelkq.html");
    core::writeFileAtomic(arquivo, relatorioPaginado(cadastroHostil()));
    Janela janela;
    ui::ReportView view(janela.ht);
    janela.ht.navigate(arquivo);
    QTextDocument* doc = view.document();
    // The page breaks: before the two sections after the summary.
    int quebras = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) ++quebras;
    for (QTextFrame* f : doc->rootFrame()->childFrames())
        if (f->frameFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) ++quebras;
    EXPECT_EQ(quebras, 2);
    // Every report table has one head row (the case header has none).
    std::vector<int> cabecalhos;
    for (QTextFrame* f : doc->rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) cabecalhos.push_back(t->format().headerRowCount());
    // A long card is shown as tables of a few rows, each with the head.
    ASSERT_GT(cabecalhos.size(), 4u);
    EXPECT_EQ(cabecalhos[0], 0);
    for (std::size_t i = 1; i < cabecalhos.size(); ++i) EXPECT_EQ(cabecalhos[i], 1) << "table " << i;

    // Printed: the card is wider than the page, so the page grows to the
    // card's width and the print is scaled down to the paper.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pasta.arquivo("relatorio.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The card is wider than the paper: it is laid out on a wider page and
    // scaled down; a report of narrow tables keeps the paper's width.
    const qreal papel = printer.pageLayout().paintRect(QPageLayout::Point).width();
    EXPECT_GT(ui::printPage(*doc, printer).width(), papel * 1.2);
    QTextDocument estreito;
    estreito.setHtml(QStringLiteral("<table width=\"99%\"><tr><td>1</td><td>2</td></tr></table>"));
    const QScreen* s = QGuiApplication::primaryScreen();
    EXPECT_NEAR(ui::printPage(estreito, printer).width(), papel / 72 * (s ? s->logicalDotsPerInchX() : 96), 0.5);
    view.printFitted(&printer);
    const std::string pdf = core::readFileBytes(pasta.arquivo("relatorio.pdf"));
    int paginas = 0;
    for (std::size_t p = pdf.find("/Type /Page\n"); p != std::string::npos; p = pdf.find("/Type /Page\n", p + 1))
        ++paginas;
    EXPECT_GE(paginas, 3);

    QPrinter tela(QPrinter::ScreenResolution);
    tela.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewWidget previa(&tela);
    QObject::connect(&previa, &QPrintPreviewWidget::paintRequested, &view,
                     [&view](QPrinter* p) { view.printFitted(p); });
    previa.setViewMode(QPrintPreviewWidget::FacingPagesView);
    previa.resize(1400, 1000);
    previa.show();
    previa.updatePreview();
    previa.fitInView();
    foto(&previa, "relatorio_impressao");
}
