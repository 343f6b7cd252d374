#include "ui/report_view.h"

#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QTextDocument>
#include <QUrl>

#include "core/cp1252.h"
#include "core/fileio.h"
#include "ui/guard.h"

namespace ui {

QString readPage(const std::string& path)
{
    const std::string bytes = core::readFileBytes(path);
    const std::string head = bytes.substr(0, 1024);
    const bool utf8 = head.find("charset=utf-8") != std::string::npos ||
                      head.find("charset=UTF-8") != std::string::npos || head.compare(0, 3, "\xEF\xBB\xBF") == 0;
    const std::string text = utf8 ? bytes : core::cp1252ToUtf8(bytes);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

ReportView::ReportView(forms::Browser& model, QWidget* parent) : QTextBrowser(parent), model_(&model)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // Files dropped on the report reach the main window's drop handler.
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    setObjectName(QString::fromStdString(model.name()));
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
    if (model_->location() != shown_) load();
}

void ReportView::load()
{
    shown_ = model_ ? model_->location() : std::string();
    if (shown_.empty() || shown_ == "about:blank" || !core::fileExists(shown_)) {
        clear();
        return;
    }
    guard([&] {
        const QString html = readPage(shown_);
        document()->setMetaInformation(QTextDocument::DocumentUrl,
                                       QUrl::fromLocalFile(QString::fromStdString(shown_)).toString());
        setHtml(html);
    });
}

QVariant ReportView::loadResource(int type, const QUrl& name)
{
    // Pictures and style sheets of the program's pages come from their
    // folder; nothing is fetched from the network.
    if (!name.isRelative() && !name.isLocalFile()) return {};
    return QTextBrowser::loadResource(type, name);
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

void ReportView::command(forms::Browser::Command c)
{
    switch (c) {
    case forms::Browser::Command::PrintPreview: {
        QPrintPreviewDialog preview(&printer_, this);
        preview.setWindowTitle(QStringLiteral("Visualizar Impressão"));
        connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { document()->print(p); });
        preview.exec();
        break;
    }
    case forms::Browser::Command::PageSetup: {
        QPageSetupDialog dialog(&printer_, this);
        dialog.setWindowTitle(QStringLiteral("Configurar Impressão"));
        dialog.exec();
        break;
    }
    case forms::Browser::Command::Copy: copy(); break;
    case forms::Browser::Command::SelectAll: selectAll(); break;
    }
}

}  // namespace ui
