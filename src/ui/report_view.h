#pragma once
// The report view: shows the program's local HTML pages (windows-1252),
// follows links through the model, prints and previews. It runs no scripts
// and loads nothing from the network.
#include <QPrinter>
#include <QTextBrowser>

#include "forms/component.h"
#include "forms/controls.h"

namespace ui {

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
    // True while a report is still being added to the view.
    bool loading() const { return false; }
    // Prints the page shown: a table wider than the page (a long time card)
    // is scaled down to the page width, never cut or wrapped.
    void printFitted(QPrinter* printer) const;

private:
    void load();
    void onAnchor(const QUrl& url);
    void command(forms::Browser::Command c);

    forms::Browser* model_;
    std::string shown_;
    int navigations_ = -1;
    QPrinter printer_;
};

// The text of a local HTML file of the program, decoded from windows-1252
// (or UTF-8 when the page says so).
QString readPage(const std::string& path);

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
