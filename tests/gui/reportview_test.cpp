// The report in the Qt view, on the offscreen platform: the files as the
// writers make them are shown as text (no markup from the data takes
// effect) with every table row and cell Qt itself reads in them, copying
// gives the tables as lines of cells, every navigation shows the file again,
// each paged section starts a printed page, a table that goes on to another
// page repeats its head row there, nothing is printed twice or left out, a
// long time card is scaled to the page width, and the pages are laid out
// once for the preview, "Imprimir" and a PDF. A cell's lines stay lines in
// the copy, on screen and on paper, and the letterhead is whole on paper.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QPrinter>
#include <QClipboard>
#include <QDir>
#include <QProgressDialog>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "settled.h"
#include "core/cp1252.h"
#include "core/fileio.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "report/htmlreport.h"
#include "ui/report_pages.h"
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
    assenta();
    if (const char* pasta = std::getenv("CALVORA_SHOTS")) w->grab().save(QString(pasta) + "/" + nome + ".png");
}

// The number of pages a PDF file holds.
int paginasDoPdf(const std::string& arquivo)
{
    const std::string pdf = core::readFileBytes(arquivo);
    int paginas = 0;
    for (std::size_t p = pdf.find("/Type /Page\n"); p != std::string::npos; p = pdf.find("/Type /Page\n", p + 1))
        ++paginas;
    return paginas;
}

// Every table of a document as Qt's own HTML reading gives it: one text per
// row, its cells' texts joined by "|".
std::vector<std::vector<QString>> tabelasDoQt(const QString& html)
{
    QTextDocument doc;
    doc.setHtml(html);
    std::vector<std::vector<QString>> tabelas;
    std::function<void(QTextFrame*)> visita = [&](QTextFrame* frame) {
        for (QTextFrame* f : frame->childFrames()) {
            auto* t = qobject_cast<QTextTable*>(f);
            if (!t || t->rows() == 0) continue;
            std::vector<QString> linhas;
            for (int r = 0; r < t->rows(); ++r) {
                QStringList celulas;
                for (int c = 0; c < t->columns(); ++c) {
                    QTextCursor a = t->cellAt(r, c).firstCursorPosition();
                    a.setPosition(t->cellAt(r, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
                    celulas << a.selectedText().replace(QChar::Nbsp, QLatin1Char(' ')).trimmed();
                }
                linhas.push_back(celulas.join(QLatin1Char('|')));
            }
            tabelas.push_back(std::move(linhas));
        }
    };
    visita(doc.rootFrame());
    return tabelas;
}

std::vector<std::vector<QString>> tabelasLidas(const ui::RelatorioParaQt& r)
{
    std::vector<std::vector<QString>> tabelas;
    for (const ui::ParteDoRelatorio& p : r.partes()) {
        if (!p.tabela) continue;
        std::vector<QString> linhas;
        for (const ui::LinhaDoRelatorio& l : p.linhas) {
            QStringList celulas;
            for (const ui::CelulaDoRelatorio& c : l.celulas) celulas << QString(c.texto).replace(QChar::Nbsp, QLatin1Char(' ')).trimmed();
            linhas.push_back(celulas.join(QLatin1Char('|')));
        }
        tabelas.push_back(std::move(linhas));
    }
    return tabelas;
}


// The time card's cell of hours per percentage: a line for each.
std::string horasPorPercentual(std::initializer_list<const char*> linhas)
{
    std::string out;
    for (const char* l : linhas) out += std::string("<br><b>") + l + "</b></br>";
    return out;
}

// A continuous report of a card whose first day has three percentages and
// whose second has one, after the letterhead `t`.
std::string relatorioComPercentuais(const calvora::Timbre& t = {})
{
    const std::vector<std::vector<std::string>> linhas = {
        {"Data", "Dia da Sem.", "Horas Extras"},
        {"01/03/2024", "Sex", horasPorPercentual({"Com 50% :08:00", "Com 100% :02:00", "Com 150% :01:00"})},
        {"02/03/2024", "Sáb", horasPorPercentual({"Com 50% :01:00"})},
        {"03/03/2024", "Dom", ""}};
    core::Grid g = grade(3, 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) g.setCell(c, r, linhas[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    RelatorioHtml r({"Arial", "9"}, nullptr, cadastroHostil());
    r.inicioDoDocumento(calvora::folhaDeEstilo(r.fonte()), t, true);
    r.secao(g, "CARTÃO DE PONTO", true, false, Formato::Continuo);
    r.fechamento();
    return r.bytes();
}

// The first section table of a report (not the case header).
int tabelaDaSecao(const ui::RelatorioParaQt& r)
{
    for (int i = 0; i < static_cast<int>(r.partes().size()); ++i)
        if (r.partes()[static_cast<std::size_t>(i)].tabela && !r.partes()[static_cast<std::size_t>(i)].cadastro)
            return i;
    return -1;
}

// A white image of `tamanho` layout units (pixels of 96 per inch).
QImage folha(QSizeF tamanho)
{
    QImage i(tamanho.toSize(), QImage::Format_RGB32);
    i.setDotsPerMeterX(3780);
    i.setDotsPerMeterY(3780);
    i.fill(Qt::white);
    return i;
}

bool escuro(QRgb c) { return qGray(c) < 128; }

// The dark pixels of `i` within `r`, and the runs of pixel rows that hold
// any (the lines of text drawn there).
int tinta(const QImage& i, QRect r)
{
    int n = 0;
    r &= i.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += escuro(i.pixel(x, y));
    return n;
}
int faixasDeTinta(const QImage& i, QRect r)
{
    int faixas = 0;
    bool antes = false;
    r &= i.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        bool agora = false;
        for (int x = r.left(); x <= r.right() && !agora; ++x) agora = escuro(i.pixel(x, y));
        faixas += agora && !antes;
        antes = agora;
    }
    return faixas;
}

// A continuous report whose headings and title rows come to every place of
// a page's foot as its first sheet grows a month at a time: the summary,
// "HORAS EXTRAS" of `meses` months, "IRRF", and a time card whose months
// are each headed by a row of their own, the case header under every title.
std::string relatorioComTitulos(int meses)
{
    core::Grid resumo = grade(2, 3);
    const char* linhasDoResumo[][2] = {{"Verba", "Valor"}, {"Horas Extras", "1.000,00"}, {"Total", "1.000,00"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) resumo.setCell(c, r, linhasDoResumo[r][c]);
    core::Grid mensal = grade(3, meses + 1);
    mensal.setCell(0, 0, "Mês");
    mensal.setCell(1, 0, "Valor");
    mensal.setCell(2, 0, "Resultado");
    for (int r = 1; r <= meses; ++r) {
        mensal.setCell(0, r, std::to_string(r));
        mensal.setCell(1, r, "10,00");
        mensal.setCell(2, r, "10,00");
    }
    core::Grid irrf = grade(3, 4);
    irrf.setCell(0, 0, "Mês");
    irrf.setCell(1, 0, "Base IRRF");
    irrf.setCell(2, 0, "IRRF");
    for (int r = 1; r < 4; ++r) {
        irrf.setCell(0, r, "0" + std::to_string(r) + "/2023");
        irrf.setCell(1, r, "5.000,00");
        irrf.setCell(2, r, "100,00");
    }
    core::Grid cartao = grade(4, 1);
    const char* titulos[] = {"Data", "Dia", "Entrada", "Saída"};
    for (int c = 0; c < 4; ++c) cartao.setCell(c, 0, titulos[c]);
    for (int mes = 1; mes <= 4; ++mes) {
        // A month's heading row, which holds no figure, then its days.
        int r = cartao.rowCount();
        cartao.setRowCount(r + 31);
        cartao.setCell(0, r, "Mês seguinte");
        for (int dia = 1; dia <= 30; ++dia) {
            char data[16];
            std::snprintf(data, sizeof data, "%02d/%02d/2023", dia, mes);
            cartao.setCell(0, r + dia, data);
            cartao.setCell(1, r + dia, "Seg");
            cartao.setCell(2, r + dia, "08:00");
            cartao.setCell(3, r + dia, "17:00");
        }
    }
    calvora::Cadastro cadastro;
    cadastro.processo = "0001234-56.2024.5.02.0001";
    cadastro.admissao = "01/01/2023";
    cadastro.demissao = "30/04/2023";
    cadastro.prescricao = "01/01/2023";
    cadastro.atualizado = "01/01/2024";
    RelatorioHtml r({"Arial", "9"}, nullptr, cadastro);
    r.inicioDoDocumento(calvora::folhaDeEstilo(r.fonte()), calvora::Timbre{}, false);
    r.secao(resumo, "RESUMO GERAL DOS HAVERES", false, false, Formato::Continuo);
    r.secao(mensal, "HORAS EXTRAS", false, false, Formato::Continuo);
    r.secao(irrf, "IRRF", false, false, Formato::Continuo);
    r.secao(cartao, "CARTÃO DE PONTO", false, false, Formato::Continuo);
    r.fechamento();
    return r.bytes();
}

// Page 1 of a report drawn as on paper of `papel`, and the place of its
// first line (the letterhead's first line) on it.
std::pair<QImage, QRect> primeiraPagina(const std::string& relatorio, QSizeF papel)
{
    const auto r = ui::RelatorioParaQt::ler(QString::fromUtf8(core::cp1252ToUtf8(relatorio)));
    if (!r || r->partes().empty() || r->partes().front().tabela) return {};
    const ui::PaginasDoRelatorio p = r->paginar(papel);
    QImage pagina = folha(p.pagina);
    QPainter pintor(&pagina);
    r->desenhar(pintor, p, 0);
    return {pagina, QRectF(0, 0, p.pagina.width(), r->alturaDoTexto(0, 0, p.pagina)).toAlignedRect()};
}

void guardar(const QImage& i, const char* nome)
{
    if (const char* pasta = std::getenv("CALVORA_SHOTS")) i.save(QString(pasta) + "/" + nome + ".png");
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
    // What "Selecionar tudo" and "Copiar" put on the clipboard: the data as
    // typed, and each table row as its cells separated by tabs.
    janela.ht.exec(forms::Browser::Command::SelectAll);
    janela.ht.exec(forms::Browser::Command::Copy);
    const QString texto = QGuiApplication::clipboard()->text();
    EXPECT_EQ(texto, view.shownText());
    EXPECT_TRUE(texto.contains(QStringLiteral("Número do Processo:\t<script>alert(1)</script>\tVara:\t\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Silva & Filhos")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Łukasz Nowak")));
    EXPECT_TRUE(texto.contains(QStringLiteral("RESUMO GERAL DOS HAVERES")));
    EXPECT_TRUE(texto.contains(QStringLiteral("\nVerba\t\tValor\nHoras Extras\t\t1.000,00\nTotal\t\t1.000,00\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("30/12/2014\tSeg\t08:00")));
    EXPECT_FALSE(view.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("http://exemplo.com/x.png"))).isValid());
    // A system file that reports 0 bytes and runs to terabytes is read up
    // to the ceiling and shown empty, not read until memory runs out.
    EXPECT_TRUE(view.loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(QStringLiteral("/proc/self/pagemap")))
                    .toByteArray()
                    .isEmpty());
    view.resize(900, 700);
    foto(&view, "relatorio_paginado");
}

TEST(ReportView, EveryTableRowAndCellQtReadsInTheReportFilesIsShown)
{
    // The report files of the finalisation's tests and a hostile case, read
    // by the view's reader and by Qt's own HTML reader.
    std::vector<QString> paginas;
    const QDir golden(QStringLiteral(CALVORA_FIXTURES "/../report/golden"));
    for (const QString& nome : golden.entryList({QStringLiteral("*.html")}))
        paginas.push_back(ui::readPage(golden.filePath(nome).toStdString()));
    ASSERT_GE(paginas.size(), 6u);
    paginas.push_back(QString::fromUtf8(core::cp1252ToUtf8(relatorioPaginado(cadastroHostil()))));
    for (const QString& html : paginas) {
        const auto r = ui::RelatorioParaQt::ler(html);
        ASSERT_TRUE(r) << html.left(200).toStdString();
        EXPECT_EQ(tabelasLidas(*r), tabelasDoQt(html));
    }
    // A page that is no report, or has lines no report writer makes, is
    // left to the rich-text view as it is.
    EXPECT_FALSE(ui::RelatorioParaQt::ler(QStringLiteral("<html><body><p>anexo</p></body></html>")));
    QString estranho = paginas.back();
    estranho.replace(QStringLiteral("<tbody></b><tr>"), QStringLiteral("<tbody><tr class=\"x\">"));
    EXPECT_FALSE(ui::RelatorioParaQt::ler(estranho));
}

TEST(ReportView, EveryNavigationShowsTheFileAgain)
{
    Pasta pasta;
    const std::string arquivo = pasta.arquivo("calpelk.html");
    core::writeFileAtomic(arquivo, "<html><body>primeiro</body></html>");
    Janela janela;
    ui::ReportView view(janela.ht);
    janela.ht.navigate(arquivo);
    EXPECT_TRUE(view.shownText().contains(QStringLiteral("primeiro")));
    core::writeFileAtomic(arquivo, relatorioPaginado(cadastroHostil()));
    janela.ht.navigate(arquivo);
    EXPECT_TRUE(view.shownText().contains(QStringLiteral("Horas Extras\t\t1.000,00")));
    core::writeFileAtomic(arquivo, "<html><body>segundo</body></html>");
    janela.ht.navigate(arquivo);
    EXPECT_EQ(view.shownText(), QStringLiteral("segundo"));
}

TEST(ReportView, PagesBreakAtSectionsRepeatTheHeadAndHoldEveryRowOnce)
{
    const auto r = ui::RelatorioParaQt::ler(QString::fromUtf8(core::cp1252ToUtf8(relatorioPaginado(cadastroHostil(), 2))));
    ASSERT_TRUE(r);
    const QSizeF a4(793.7, 1122.5);  // 210 x 297 mm in pixels of 96 per inch
    const ui::PaginasDoRelatorio p = r->paginar(a4);
    // The card is wider than the paper: the page grows, with the paper's
    // shape, to the card's width, and the print is scaled down to the paper.
    EXPECT_GT(p.pagina.width(), a4.width() * 1.2);
    EXPECT_NEAR(p.pagina.height() / p.pagina.width(), a4.height() / a4.width(), 1e-9);
    EXPECT_NEAR(r->paginar(a4 * 3).pagina.width(), a4.width() * 3, 1e-9);  // wide paper: kept

    // Every line and row once, in order; the head row again on top of a page
    // a table goes on to; every section after the summary on a page of its
    // own; nothing below the page's foot.
    std::vector<std::pair<int, int>> vistos;
    std::set<int> quebras;
    for (std::size_t n = 0; n < p.paginas.size(); ++n) {
        const auto& fatias = p.paginas[n];
        ASSERT_FALSE(fatias.empty()) << "page " << n;
        for (std::size_t k = 0; k < fatias.size(); ++k) {
            const ui::FatiaDaPagina& f = fatias[k];
            const ui::ParteDoRelatorio& parte = r->partes()[static_cast<std::size_t>(f.parte)];
            if (parte.tabela && k == 0 && f.primeira > 0) {
                EXPECT_TRUE(f.repeteCabecalho) << "page " << n;
            }
            if (k == 0 && f.primeira == 0) quebras.insert(f.parte);
            for (int i = f.primeira; i < f.ultima; ++i) vistos.emplace_back(f.parte, i);
            EXPECT_LE(f.y, p.pagina.height());
        }
    }
    std::vector<std::pair<int, int>> todos;
    int secoes = 0;
    for (int i = 0; i < static_cast<int>(r->partes().size()); ++i) {
        const ui::ParteDoRelatorio& parte = r->partes()[static_cast<std::size_t>(i)];
        if (parte.quebraAntes) {
            ++secoes;
            EXPECT_TRUE(quebras.count(i)) << "part " << i << " does not start a page";
        }
        if (parte.tabela)
            for (int k = 0; k < static_cast<int>(parte.linhas.size()); ++k) todos.emplace_back(i, k);
    }
    EXPECT_EQ(secoes, 2);  // the month sheet and the card; the summary is on the first page
    std::vector<std::pair<int, int>> linhasVistas;
    for (const auto& v : vistos)
        if (r->partes()[static_cast<std::size_t>(v.first)].tabela) linhasVistas.push_back(v);
    EXPECT_EQ(linhasVistas, todos);
    EXPECT_GT(p.paginas.size(), 5u);
}

TEST(ReportView, PreviewPrintAndPdfShareOnePagination)
{
    Pasta pasta;
    const std::string arquivo = pasta.arquivo("calpelkq.html");
    core::writeFileAtomic(arquivo, relatorioPaginado(cadastroHostil()));
    Janela janela;
    ui::ReportView view(janela.ht);
    janela.ht.navigate(arquivo);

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
    const int paginas = previa.pageCount();
    EXPECT_GE(paginas, 3);
    // "Imprimir" in the preview, to a PDF on the same paper: the same pages,
    // not laid out again.
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setOutputFileName(QString::fromStdString(pasta.arquivo("relatorio.pdf")));
    view.printFitted(&pdf);
    EXPECT_EQ(paginasDoPdf(pasta.arquivo("relatorio.pdf")), paginas);
    EXPECT_EQ(view.paginations(), 1);
    // Another paper is another layout; a new report is laid out anew.
    pdf.setPageSize(QPageSize(QPageSize::A3));
    view.printFitted(&pdf);
    EXPECT_EQ(view.paginations(), 2);
    janela.ht.navigate(arquivo);
    previa.updatePreview();
    EXPECT_EQ(view.paginations(), 3);
    EXPECT_EQ(previa.pageCount(), paginas);
}

TEST(ReportView, CancelStopsALongPrint)
{
    Pasta pasta;
    const std::string arquivo = pasta.arquivo("calpelkq.html");
    core::writeFileAtomic(arquivo, relatorioPaginado(cadastroHostil(), 3));
    Janela janela;
    ui::ReportView view(janela.ht);
    janela.ht.navigate(arquivo);
    view.setProgressDelay(0);
    // The user presses "Cancelar" as soon as the progress bar shows.
    QString rotulo;
    int paginasAoCancelar = -1;
    QTimer cancela;
    QObject::connect(&cancela, &QTimer::timeout, [&] {
        auto* progresso = view.findChild<QProgressDialog*>();
        if (!progresso || !progresso->isVisible() || progresso->value() < 2) return;
        auto* botao = progresso->findChild<QPushButton*>();
        ASSERT_NE(botao, nullptr);
        rotulo = botao->text();
        paginasAoCancelar = progresso->value();
        botao->click();
        cancela.stop();
    });
    cancela.start(0);
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setOutputFileName(QString::fromStdString(pasta.arquivo("relatorio.pdf")));
    view.printFitted(&pdf);
    EXPECT_EQ(rotulo, QStringLiteral("Cancelar"));
    EXPECT_GE(paginasAoCancelar, 2);
    // No PDF of some of the pages is left to pass for the report.
    EXPECT_FALSE(std::filesystem::exists(pasta.arquivo("relatorio.pdf")));
    // Printed again, the whole report.
    cancela.disconnect();
    view.printFitted(&pdf);
    EXPECT_GT(paginasDoPdf(pasta.arquivo("relatorio.pdf")), paginasAoCancelar + 2);
}

TEST(ReportView, ACellsLinesStayApartInTheCopyOnScreenAndOnPaper)
{
    Pasta pasta;
    const std::string arquivo = pasta.arquivo("calpelk.html");
    core::writeFileAtomic(arquivo, relatorioComPercentuais());
    Janela janela;
    ui::ReportView view(janela.ht);
    janela.ht.navigate(arquivo);
    // The copy: a line break inside the cell's text.
    janela.ht.exec(forms::Browser::Command::SelectAll);
    janela.ht.exec(forms::Browser::Command::Copy);
    const QString copia = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copia.contains(QStringLiteral("Data\tDia da Sem.\tHoras Extras\n"
                                              "01/03/2024\tSex\tCom 50% :08:00\nCom 100% :02:00\nCom 150% :01:00\n"
                                              "02/03/2024\tSáb\tCom 50% :01:00\n03/03/2024\tDom\t\n")))
        << copia.toStdString();
    view.resize(700, 500);
    foto(&view, "relatorio_percentuais");

    const auto r = ui::RelatorioParaQt::ler(QString::fromUtf8(core::cp1252ToUtf8(relatorioComPercentuais())));
    ASSERT_TRUE(r);
    const int t = tabelaDaSecao(*r);
    ASSERT_GE(t, 0);
    // The lines of text drawn at each row's right-hand end, where the hours
    // stand: one in the head, three, one and none in the days.
    auto linhasDesenhadas = [&](const QImage& img, qreal topo, qreal direita) {
        std::vector<int> n;
        for (int k = 0; k < 4; ++k) {
            const qreal de = topo + r->topoDaLinha(t, k), ate = topo + r->topoDaLinha(t, k + 1);
            n.push_back(faixasDeTinta(img, QRectF(direita - 40, de + 2, 36, ate - de - 4).toRect()));
        }
        return n;
    };
    const std::vector<int> esperado{1, 3, 1, 0};
    // On screen, as the view draws the table in a document 700 units wide.
    const QSizeF tela = r->tamanhoNaTela(t, 700);
    QImage imagem = folha(tela);
    {
        QPainter p(&imagem);
        r->desenharNaTela(p, t, QRectF(QPointF(0, 0), tela), QRectF());
    }
    EXPECT_EQ(linhasDesenhadas(imagem, 0, tela.width()), esperado);
    // On paper: the page the preview, "Imprimir" and the PDF draw.
    const QSizeF a4(793.7, 1122.5);
    const ui::PaginasDoRelatorio paginas = r->paginar(a4);
    ASSERT_EQ(paginas.paginas.size(), 1u);
    QImage pagina = folha(paginas.pagina);
    {
        QPainter p(&pagina);
        r->desenhar(p, paginas, 0);
    }
    qreal topo = -1;
    for (const ui::FatiaDaPagina& f : paginas.paginas[0])
        if (f.parte == t) topo = f.y;
    ASSERT_GE(topo, 0);
    EXPECT_EQ(linhasDesenhadas(pagina, topo, paginas.pagina.width() * 0.99), esperado);
    guardar(pagina, "relatorio_percentuais_papel");
}

// No printed page ends with a heading or a table's title row over
// nothing: as the first sheet grows a month at a time, each section's
// title, the case header under it, the head row of each table and the
// month rows heading the time card's days come to a page's foot, and each
// goes to the page of the first row it heads, every line and row still
// printed once, in order.
TEST(ReportView, NoPageEndsWithAHeadingOrATitleRowOverNothing)
{
    const QSizeF a4(793.7, 1122.5);
    for (int meses = 1; meses <= 72; ++meses) {
        const auto r = ui::RelatorioParaQt::ler(QString::fromUtf8(core::cp1252ToUtf8(relatorioComTitulos(meses))));
        ASSERT_TRUE(r);
        const ui::PaginasDoRelatorio p = r->paginar(a4);
        const auto& partes = r->partes();
        // Whether row k of table t heads a row of that table after it.
        auto encabeca = [&](int t, int k) {
            const auto& linhas = partes[static_cast<std::size_t>(t)].linhas;
            for (std::size_t j = static_cast<std::size_t>(k) + 1; j < linhas.size(); ++j)
                if (!linhas[j].cabecalho) return true;
            return false;
        };
        std::vector<std::pair<int, int>> emOrdem;
        for (std::size_t n = 0; n < p.paginas.size(); ++n) {
            // What on this page still waits for the row it heads.
            std::string espera;
            for (const ui::FatiaDaPagina& f : p.paginas[n]) {
                const ui::ParteDoRelatorio& parte = partes[static_cast<std::size_t>(f.parte)];
                // The head row drawn again over the rows of the slice.
                if (f.repeteCabecalho) espera = "cabeçalho repetido";
                for (int k = f.primeira; k < f.ultima; ++k) {
                    emOrdem.emplace_back(f.parte, k);
                    if (!parte.tabela) {
                        if (r->linhaEmNegrito(f.parte, k))
                            espera = "título " + std::to_string(f.parte) + "/" + std::to_string(k);
                    } else if (parte.cadastro) {
                    } else if (parte.linhas[static_cast<std::size_t>(k)].cabecalho) {
                        if (encabeca(f.parte, k))
                            espera = (k == 0 ? "cabeçalho " : "linha de título ") + std::to_string(f.parte) + "/" +
                                     std::to_string(k);
                    } else {
                        espera.clear();
                    }
                }
            }
            if (n + 1 < p.paginas.size())
                EXPECT_TRUE(espera.empty()) << meses << " meses: a página " << n + 1 << " termina com " << espera;
        }
        // Every line and row once, in order.
        std::vector<std::pair<int, int>> todos;
        for (int i = 0; i < static_cast<int>(partes.size()); ++i)
            if (partes[static_cast<std::size_t>(i)].tabela)
                for (int k = 0; k < static_cast<int>(partes[static_cast<std::size_t>(i)].linhas.size()); ++k)
                    todos.emplace_back(i, k);
        std::vector<std::pair<int, int>> tabelas;
        for (const auto& e : emOrdem)
            if (partes[static_cast<std::size_t>(e.first)].tabela) tabelas.push_back(e);
        EXPECT_EQ(tabelas, todos) << meses << " meses";
        EXPECT_TRUE(std::is_sorted(emOrdem.begin(), emOrdem.end())) << meses << " meses";
        EXPECT_EQ(std::adjacent_find(emOrdem.begin(), emOrdem.end()), emOrdem.end()) << meses << " meses";
    }
}

TEST(ReportView, TheLetterheadIsWholeOnPaper)
{
    Pasta pasta;
    const QSizeF a4(793.7, 1122.5);

    // A text line of 200 characters wraps within the page with every letter
    // drawn: as much ink as on a page wide enough for it on one line.
    calvora::Timbre texto;
    std::string linha;
    while (linha.size() < 200) linha += "Escritorio Modelo de Advocacia Trabalhista e Pericias Contabeis ";
    texto.linha1 = linha.substr(0, 200);
    texto.negrito1 = true;
    const auto [estreita, timbre] = primeiraPagina(relatorioComPercentuais(texto), a4);
    const auto [larga, timbreLargo] = primeiraPagina(relatorioComPercentuais(texto), a4 * 3);
    ASSERT_FALSE(estreita.isNull());
    EXPECT_EQ(faixasDeTinta(larga, timbreLargo), 1);
    EXPECT_EQ(faixasDeTinta(estreita, timbre), 2);
    EXPECT_NEAR(tinta(estreita, timbre), tinta(larga, timbreLargo), tinta(larga, timbreLargo) * 0.05);
    guardar(estreita, "timbre_texto");

    // A picture of 1 600 pixels whose right-hand end is red is scaled to the
    // page's width, its proportions kept; in a folder whose name the report
    // writes with entities ("&amp;", "&oacute;").
    QImage figura(1600, 200, QImage::Format_RGB32);
    figura.fill(Qt::white);
    QPainter(&figura).fillRect(1500, 0, 100, 200, Qt::red);
    calvora::Timbre imagem;
    imagem.imagem = true;
    std::filesystem::create_directories(pasta.raiz / "Escritório & Cia");
    imagem.caminho = pasta.arquivo("Escritório & Cia/timbre.png");
    ASSERT_TRUE(figura.save(QString::fromStdString(imagem.caminho)));
    const QImage pagina = primeiraPagina(relatorioComPercentuais(imagem), a4).first;
    QRect vermelho;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x)
            if (pagina.pixel(x, y) == qRgb(255, 0, 0)) vermelho |= QRect(x, y, 1, 1);
    ASSERT_FALSE(vermelho.isEmpty());
    const qreal escala = a4.width() / 1600;
    EXPECT_NEAR(vermelho.right() + 1, a4.width(), 2);
    EXPECT_NEAR(vermelho.width(), 100 * escala, 2);
    EXPECT_NEAR(vermelho.height(), 200 * escala, 2);
    guardar(pagina, "timbre_imagem");
}

// "Visualizar Impressão" opens as large as the screen lets it, its page at
// the window's width, where the report's font is read.
TEST(ReportView, ThePreviewOpensLargeEnoughToReadAPage)
{
    Pasta pasta;
    const std::string arquivo = pasta.arquivo("calpelkq.html");
    core::writeFileAtomic(arquivo, relatorioPaginado(cadastroHostil()));
    Janela janela;
    ui::ReportView view(janela.ht);
    view.resize(500, 400);
    view.show();
    janela.ht.navigate(arquivo);
    QSize tamanho;
    QRect naTela;
    qreal zoom = 0;
    QTimer procura;
    QObject::connect(&procura, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        tamanho = d->size();
        naTela = d->frameGeometry();
        if (auto* previa = d->findChild<QPrintPreviewWidget*>()) zoom = previa->zoomFactor();
        d->reject();
    });
    procura.start(0);
    janela.ht.exec(forms::Browser::Command::PrintPreview);
    procura.stop();
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(tela.contains(naTela)) << naTela.width() << "x" << naTela.height();
    EXPECT_GE(tamanho.width(), tela.width() * 9 / 10);
    EXPECT_GE(tamanho.height(), tela.height() * 9 / 10);
    // The page's width takes the window's: a 9-point font drawn at no less
    // than 70 % (707x512 opened the page at 38 %).
    EXPECT_GE(zoom, 0.7);
}
