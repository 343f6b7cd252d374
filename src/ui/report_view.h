#pragma once
// The report view: shows the program's local HTML pages (windows-1252),
// follows links through the model, prints and previews. It runs no scripts
// and loads nothing from the network.
#include <QPrinter>
#include <QTextBrowser>

#include <memory>
#include <string_view>

#include "forms/component.h"
#include "forms/controls.h"

namespace ui {

class RelatorioParaQt;
struct PaginasDoRelatorio;

class ReportView : public QTextBrowser, public forms::ComponentObserver {
    Q_OBJECT
public:
    explicit ReportView(forms::Browser& model, QWidget* parent = nullptr);
    ~ReportView() override;

    void componentChanged() override;
    QVariant loadResource(int type, const QUrl& name) override;
    QPrinter& printer() { return printer_; }
    // Stops using the model (it may be gone already when it is not alive).
    void releaseModel(bool alive);
    // The text of the page shown as copying it all gives it: a report's
    // tables as lines of cells separated by tabs.
    QString shownText() const;
    // Prints the page shown: a table wider than the page (a long time card)
    // is scaled down to the page width, never cut or wrapped. A report's
    // pages are laid out once for a page size and drawn again for the
    // preview, "Imprimir" and a PDF; a long job shows its progress and can
    // be cancelled.
    void printFitted(QPrinter* printer) const;
    // How many times the pages of the report shown were laid out.
    int paginations() const { return paginacoes_; }
    // How long a print runs, its layout included, before its progress bar
    // shows: at most 0,3 s, the longest wait a user takes without a sign.
    void setProgressDelay(int ms) { esperaDoProgresso_ = ms; }

private:
    void load();
    void onAnchor(const QUrl& url);
    void command(forms::Browser::Command c);
    QString textOf(const QTextCursor& selection) const;
    QMimeData* createMimeDataFromSelection() const override;

    forms::Browser* model_;
    std::string shown_;
    int navigations_ = -1;
    QPrinter printer_;
    std::shared_ptr<const RelatorioParaQt> relatorio_;
    QObject* tabelas_;  // draws the report's tables in the view
    mutable std::shared_ptr<const PaginasDoRelatorio> paginas_;
    mutable QSizeF papel_;
    mutable int paginacoes_ = 0;
    int esperaDoProgresso_ = 300;
};

// The text of a local HTML file of the program, decoded from windows-1252
// (or UTF-8 when the page says so).
QString readPage(const std::string& path);
// The same, of the file's bytes.
QString pageText(std::string_view bytes);

// The report as the screen and the printer show it; the file is never
// changed. The page break of the paged report is a class on a <br>, which
// no layout honours on an inline element: it moves to the block or table
// that opens the section. Report tables take 99 % of the width (a width the
// style sheet gives in a rule the rich-text layout does not read) and their
// cells do not wrap; each table keeps its first head row as the head that
// printing repeats on every page, and the other head rows of a continuous
// time card become ordinary rows.
QString reportForDisplay(const QString& html);

// The page a document is printed on, in the layout's units (pixels of the
// screen's logical dpi, so that the report font keeps its size on paper): the
// printer's page, or a page of the same shape as wide as the document's
// widest table, which the print then scales down to the paper.
QSizeF printPage(const QTextDocument& doc, const QPrinter& printer);

}  // namespace ui
