#include "ui/report_view.h"

#include "ui/editor_window.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextObjectInterface>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QProgressDialog>
#include <QScreen>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <array>
#include <memory>

#include "core/cp1252.h"
#include "core/fileio.h"
#include "platform/cursor.h"
#include "ui/guard.h"
#include "ui/report_pages.h"
#include "ui/top_window.h"

namespace ui {

QString readPage(const std::string& path) { return pageText(core::readFileBytes(path)); }

QString pageText(std::string_view bytes)
{
    const std::string_view head = bytes.substr(0, 1024);
    const bool utf8 = head.find("charset=utf-8") != std::string::npos ||
                      head.find("charset=UTF-8") != std::string::npos || head.compare(0, 3, "\xEF\xBB\xBF") == 0;
    if (utf8) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // A report is megabytes of windows-1252: each byte is one character,
    // the characters of the bytes taken once from the codec.
    static const std::array<char16_t, 256> caracteres = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const std::string um(1, static_cast<char>(b));
            t[static_cast<std::size_t>(b)] = QString::fromUtf8(core::cp1252ToUtf8(um)).at(0).unicode();
        }
        return t;
    }();
    QString texto(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t* saida = reinterpret_cast<char16_t*>(texto.data());
    for (unsigned char b : bytes) *saida++ = caracteres[b];
    return texto;
}

namespace {

// Rows of one table on screen: the rich-text layout slows down with the
// square of a table's rows, so a long table (a card of years) is shown as
// consecutive tables of this many rows, each with the head row.
constexpr int kLinhasPorTabela = 40;

// Draws a report's tables in the view: each is one object of the document,
// as wide as the view (or as its columns need) and as tall as its rows;
// only the rows in sight are drawn.
class TabelasNaTela : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    std::shared_ptr<const RelatorioParaQt> relatorio;

    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& f) override
    {
        const int parte = parteDe(f);
        if (parte < 0) return {};
        const qreal largura = doc->textWidth() > 0 ? doc->textWidth() : doc->pageSize().width();
        return relatorio->tamanhoNaTela(parte, largura - 2 * doc->documentMargin() - 2);
    }
    void drawObject(QPainter* p, const QRectF& onde, QTextDocument*, int, const QTextFormat& f) override
    {
        const int parte = parteDe(f);
        if (parte < 0) return;
        relatorio->desenharNaTela(*p, parte, onde, p->hasClipping() ? p->clipBoundingRect() : QRectF());
    }

private:
    int parteDe(const QTextFormat& f) const
    {
        const int parte = f.property(RelatorioParaQt::kParte).toInt();
        if (!relatorio || parte < 0 || parte >= static_cast<int>(relatorio->partes().size()) ||
            !relatorio->partes()[static_cast<std::size_t>(parte)].tabela)
            return -1;
        return parte;
    }
};

}  // namespace

QString reportForDisplay(const QString& html)
{
    static const QString quebra = QStringLiteral("<br class=\"quebrapagina\"><br>");
    static const QString tabela = QStringLiteral("<table id=\"para2\">");
    static const QString larga =
        QStringLiteral("<table id=\"para2\" width=\"99%\" cellspacing=\"0\" cellpadding=\"2\">");
    if (!html.contains(tabela)) return html;
    QString out;
    out.reserve(html.size() + html.size() / 8);
    auto linha = [&out](const QString& l) {
        out += l;
        out += QStringLiteral("\r\n");
    };
    bool cabecalhoVisto = false;  // the table in hand has its head row
    bool noCabecalho = false;     // the row in hand is that head row
    QString cabecalho;            // the head row of the table in hand
    int linhas = 0;               // rows of the table in hand shown since its head
    const QStringList texto = html.split(QStringLiteral("\r\n"));
    for (QString l : texto) {
        if (l.startsWith(quebra)) {
            l.remove(0, quebra.size());
            if (l.startsWith(tabela))
                l.replace(0, tabela.size(), QString(larga).replace(QStringLiteral(">"), QStringLiteral(" style=\"page-break-before: always\">")));
            else
                l.prepend(QStringLiteral("<p style=\"page-break-before: always; margin: 0\">"));
        }
        if (l.contains(tabela)) {
            l.replace(tabela, larga);
            cabecalhoVisto = false;
            cabecalho.clear();
            linhas = 0;
        }
        if (l == QLatin1String("<tbody></b></tbody>") || l == QLatin1String("<thead></thead>")) continue;
        if (l == QLatin1String("<thead><tr>")) {
            noCabecalho = !cabecalhoVisto;
            cabecalhoVisto = true;
            if (!noCabecalho) l = QStringLiteral("<tr>");
        } else if (l == QLatin1String("<tbody></b><tr>")) {
            l = QStringLiteral("<tr>");
        }
        if (l == QLatin1String("<tr>") && !cabecalho.isEmpty() && ++linhas > kLinhasPorTabela) {
            linha(QStringLiteral("</table>"));
            linha(larga);
            linha(QStringLiteral("<thead><tr>"));
            linha(cabecalho);
            linhas = 1;
        }
        if (l.startsWith(QLatin1String("<td><div"))) {
            if (l.endsWith(QLatin1String("</thead>"))) {
                l.chop(8);
                l += noCabecalho ? QStringLiteral("</tr></thead>") : QStringLiteral("</tr>");
                if (noCabecalho) cabecalho = l;
                noCabecalho = false;
            } else if (l.endsWith(QLatin1String("</tbody>"))) {
                l.chop(8);
                l += QStringLiteral("</tr>");
            }
        }
        linha(l);
    }
    return out;
}

ReportView::ReportView(forms::Browser& model, QWidget* parent) : QTextBrowser(parent), model_(&model)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // Files dropped on the report reach the main window's drop handler.
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    setObjectName(QString::fromStdString(model.name()));
    document()->setUndoRedoEnabled(false);
    tabelas_ = new TabelasNaTela(this);
    document()->documentLayout()->registerHandler(RelatorioParaQt::kTipoDeTabela, tabelas_);
    model_->setObserver(this);
    model_->commandHook = [this](forms::Browser::Command c) { command(c); };
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { guard([&] { onAnchor(url); }); });
    load();
}

ReportView::~ReportView() { releaseModel(true); }

void ReportView::releaseModel(bool alive)
{
    if (model_ && alive) {
        if (model_->observer() == this) model_->setObserver(nullptr);
        model_->commandHook = nullptr;
    }
    model_ = nullptr;
}

void ReportView::componentChanged()
{
    setEnabled(model_->enabled());
    setVisible(model_->visible());
    // Every navigation shows the file again, also to the path shown: a new
    // report is written over the old one under the same name.
    if (model_->location() != shown_ || model_->navigations() != navigations_) load();
}

void ReportView::load()
{
    shown_ = model_ ? model_->location() : std::string();
    navigations_ = model_ ? model_->navigations() : -1;
    relatorio_.reset();
    static_cast<TabelasNaTela*>(tabelas_)->relatorio.reset();
    paginas_.reset();
    if (shown_.empty() || shown_ == "about:blank" || !core::fileExists(shown_)) {
        clear();
        return;
    }
    guard([&] {
        // A report the program has just written comes with its bytes.
        const std::shared_ptr<const std::string> bytes = model_->bytes();
        const QString pagina = bytes ? pageText(*bytes) : readPage(shown_);
        relatorio_ = RelatorioParaQt::ler(pagina);
        document()->setMetaInformation(QTextDocument::DocumentUrl,
                                       QUrl::fromLocalFile(QString::fromStdString(shown_)).toString());
        if (!relatorio_) {
            document()->setDefaultFont(font());
            setHtml(reportForDisplay(pagina));
            return;
        }
        static_cast<TabelasNaTela*>(tabelas_)->relatorio = relatorio_;
        relatorio_->montar(*document());
        // The view starts at the top of the report, as after setHtml.
        setTextCursor(QTextCursor(document()));
    });
}

QString ReportView::textOf(const QTextCursor& selecao) const
{
    const int de = selecao.selectionStart();
    const int ate = selecao.selectionEnd();
    QString texto;
    for (QTextBlock b = document()->findBlock(de); b.isValid() && b.position() < ate; b = b.next()) {
        if (b.position() > de) texto += QLatin1Char('\n');
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int inicio = std::max(f.position(), de);
            const int fim = std::min(f.position() + f.length(), ate);
            if (inicio >= fim) continue;
            if (f.charFormat().objectType() == RelatorioParaQt::kTipoDeTabela) {
                const int parte = f.charFormat().property(RelatorioParaQt::kParte).toInt();
                if (relatorio_ && parte >= 0 && parte < static_cast<int>(relatorio_->partes().size()))
                    texto += relatorio_->textoDaTabela(parte);
                continue;
            }
            texto += f.text().mid(inicio - f.position(), fim - inicio);
        }
    }
    texto.replace(QChar::Nbsp, QLatin1Char(' '));
    texto.replace(QChar::LineSeparator, QLatin1Char('\n'));
    texto.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return texto;
}

QString ReportView::shownText() const
{
    if (!relatorio_) return toPlainText();
    QTextCursor tudo(document());
    tudo.select(QTextCursor::Document);
    return textOf(tudo);
}

QMimeData* ReportView::createMimeDataFromSelection() const
{
    if (!relatorio_) return QTextBrowser::createMimeDataFromSelection();
    auto* dados = new QMimeData;
    dados->setText(textOf(textCursor()));
    return dados;
}

QVariant ReportView::loadResource(int type, const QUrl& name)
{
    // Pictures and style sheets of the program's pages come from their
    // folder; nothing is fetched from the network.
    if (!name.isRelative() && !name.isLocalFile()) return {};
    // Only from a regular file of sane size, as in the editor: a device or
    // a pipe would be read without end.
    QUrl full = name.isRelative() ? source().resolved(name) : name;
    if (full.isRelative()) full = QUrl::fromLocalFile(QFileInfo(name.path()).absoluteFilePath());
    (void)type;
    return EditorWidget::recurso(full);
}

void ReportView::onAnchor(const QUrl& url)
{
    if (!model_) return;
    // A link to a place in a page moves the view there; the model is asked
    // only for another page, without the place, which the view keeps.
    const QString place = url.fragment();
    const QUrl page = url.adjusted(QUrl::RemoveFragment);
    std::string target;
    if (page.isEmpty()) {
        target = shown_;
    } else if (page.isRelative()) {
        const QString base = QFileInfo(QString::fromStdString(shown_)).absolutePath();
        target = QFileInfo(base + "/" + page.path()).absoluteFilePath().toStdString();
    } else if (page.isLocalFile()) {
        target = page.toLocalFile().toStdString();
    } else {
        // Not a page of the program ("mailto:", web addresses): the model
        // decides, and the page shown stays unless it loads another.
        model_->navigate(url.toString().toStdString());
        return;
    }
    if (target != shown_) model_->navigate(target);
    if (!place.isEmpty() && shown_ == target) scrollToAnchor(place);
}

namespace {

// The width the document needs for no table to wrap a cell: its tables
// laid out at their natural width on a page without limit.
qreal larguraNatural(const QTextDocument& doc)
{
    std::unique_ptr<QTextDocument> medida(doc.clone());
    for (QTextFrame* f : medida->rootFrame()->childFrames()) {
        if (auto* t = qobject_cast<QTextTable*>(f)) {
            QTextTableFormat formato = t->format();
            formato.setWidth(QTextLength());
            t->setFormat(formato);
        }
    }
    medida->setTextWidth(1e6);
    return medida->idealWidth();
}

}  // namespace

QSizeF printPage(const QTextDocument& doc, const QPrinter& printer)
{
    const QScreen* tela = QGuiApplication::primaryScreen();
    const qreal dpi = tela ? tela->logicalDotsPerInchX() : 96;
    const QRectF pontos = printer.pageLayout().paintRect(QPageLayout::Point);
    QSizeF pagina(pontos.width() / 72 * dpi, pontos.height() / 72 * dpi);
    const qreal largura = larguraNatural(doc);
    if (largura > pagina.width()) pagina *= largura / pagina.width();
    return pagina;
}

void ReportView::printFitted(QPrinter* printer) const
{
    if (!relatorio_) {
        std::unique_ptr<QTextDocument> doc(document()->clone());
        doc->setPageSize(printPage(*document(), *printer));
        doc->print(printer);
        return;
    }
    // The paper in layout units (pixels of 96 per inch).
    const QRectF pontos = printer->pageLayout().paintRect(QPageLayout::Point);
    const QSizeF papel(pontos.width() / 72 * 96, pontos.height() / 72 * 96);
    // The progress bar lets the window run meanwhile: what is printed is
    // held here even if another page is shown before the job ends. Its
    // clock runs from the start: laying the pages out is part of the wait.
    const std::shared_ptr<const RelatorioParaQt> relatorio = relatorio_;
    QProgressDialog progresso(QStringLiteral("Imprimindo o relatório..."), QStringLiteral("Cancelar"), 0, 1,
                              const_cast<ReportView*>(this));
    progresso.setWindowTitle(QStringLiteral("Imprimir"));
    progresso.setWindowModality(Qt::WindowModal);
    progresso.setMinimumDuration(esperaDoProgresso_);
    progresso.setValue(0);
    if (!paginas_ || papel_ != papel) {
        paginas_ = std::make_shared<PaginasDoRelatorio>(relatorio->paginar(papel));
        papel_ = papel;
        ++paginacoes_;
    }
    const std::shared_ptr<const PaginasDoRelatorio> paginas = paginas_;
    const int total = static_cast<int>(paginas->paginas.size());
    int de = 1, ate = total;
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        de = std::max(1, printer->fromPage());
        ate = std::min(total, printer->toPage() > 0 ? printer->toPage() : total);
    }
    // One step for the layout, one for each page drawn.
    progresso.setMaximum(ate - de + 2);
    progresso.setValue(1);
    QPainter p(printer);
    if (!p.isActive()) return;
    // Layout units to the printer's pixels, scaled down to the paper when
    // the page is wider than it.
    const qreal escala = printer->resolution() / 96.0 * papel.width() / paginas->pagina.width();
    for (int n = de; n <= ate; ++n) {
        if (n > de) printer->newPage();
        p.save();
        p.scale(escala, escala);
        relatorio->desenhar(p, *paginas, n - 1);
        p.restore();
        progresso.setValue(n - de + 2);
        if (progresso.wasCanceled()) {
            printer->abort();
            p.end();
            // A PDF of some of the pages would pass for the report.
            if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
                QFile::remove(printer->outputFileName());
            break;
        }
    }
}

void ReportView::command(forms::Browser::Command c)
{
    switch (c) {
    case forms::Browser::Command::PrintPreview: {
        QPrintPreviewDialog preview(&printer_, this);
        preview.setWindowTitle(QStringLiteral("Visualizar Impressão"));
        connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { printFitted(p); });
        openLarge(preview);
        const plat::UserTurn vez;
        preview.exec();
        break;
    }
    case forms::Browser::Command::PageSetup: {
        QPageSetupDialog dialog(&printer_, this);
        dialog.setWindowTitle(QStringLiteral("Configurar Impressão"));
        const plat::UserTurn vez;
        dialog.exec();
        break;
    }
    case forms::Browser::Command::Copy: copy(); break;
    case forms::Browser::Command::SelectAll: selectAll(); break;
    }
}

}  // namespace ui

#include "report_view.moc"
