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

private:
    void load();
    void onAnchor(const QUrl& url);
    void command(forms::Browser::Command c);

    forms::Browser* model_;
    std::string shown_;
    QPrinter printer_;
};

// The text of a local HTML file of the program, decoded from windows-1252
// (or UTF-8 when the page says so).
QString readPage(const std::string& path);

}  // namespace ui
