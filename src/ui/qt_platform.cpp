/*
 * Implements the platform interfaces on Qt: fonts from the font database, the clipboard, desktop
 * launching and file dialogs. Strings cross between std::string and QString as UTF-8 through two
 * local helpers. The dialogs open over the top window, with the "|"-separated filter turned into
 * Qt's form. installQtPlatform registers one static instance of each, plus a cursor hook, so it
 * must run once a QApplication exists.
 */
#include "ui/qt_platform.h"
#include "ui/qt_network.h"
#include "platform/network.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDatabase>
#include <QProcess>
#include <QUrl>

#include "platform/cursor.h"
#include "ui/top_window.h"

namespace ui {

namespace {
QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string s(const QString& q) { return q.toUtf8().toStdString(); }
}  // namespace

std::vector<std::string> QtSystem::screenFonts()
{
    std::vector<std::string> out;
    for (const QString& f : QFontDatabase::families()) out.push_back(s(f));
    return out;
}

std::string QtClipboard::text() { return s(QGuiApplication::clipboard()->text()); }

void QtClipboard::setText(const std::string& text) { QGuiApplication::clipboard()->setText(q(text)); }

bool QtDesktop::openDocument(const std::string& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(q(path))); }

bool QtDesktop::openUrl(const std::string& url) { return QDesktopServices::openUrl(QUrl(q(url))); }

bool QtDesktop::startProgram(const std::string& program, const std::vector<std::string>& parameters)
{
    QStringList args;
    for (const auto& p : parameters) args << q(p);
    return QProcess::startDetached(q(program), args);
}

// Example: "Images|*.png;*.jpg|All|*" splits into four parts and gives "Images (*.png *.jpg);;All
// (*)". A trailing description with no pattern is dropped, and an empty filter gives "".
std::string qtFilter(const std::string& filter)
{
    // "description|pattern|description|pattern": Qt wants the patterns inside
    // the description, blank-separated, and the entries joined by ";;".
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    std::string out;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string pattern = parts[i + 1];
        for (char& c : pattern)
            if (c == ';') c = ' ';
        if (!out.empty()) out += ";;";
        out += parts[i];
        // A description that already holds "(" is taken as already showing its patterns, so none
        // are appended.
        if (parts[i].find('(') == std::string::npos) out += " (" + pattern + ")";
    }
    return out;
}

std::optional<std::string> QtFileDialogs::open(const plat::FileDialogOptions& o)
{
    // Over the window it is about, as the questions are.
    QWidget* parent = topWindow();
    // The file name is joined to the directory with "/" only when a directory is given.
    QFileDialog dialog(parent, q(o.title), q(o.initialDir + (o.initialDir.empty() ? "" : "/") + o.fileName),
                       q(qtFilter(o.filter)));
    keepAbove(dialog, parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const plat::UserTurn vez;
    // A cancelled dialog or an empty selection gives no path; otherwise the first selected file is
    // returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return s(dialog.selectedFiles().front());
}

std::optional<std::string> QtFileDialogs::save(const plat::FileDialogOptions& o)
{
    QWidget* parent = topWindow();
    QFileDialog dialog(parent, q(o.title), q(o.initialDir), q(qtFilter(o.filter)));
    keepAbove(dialog, parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(q(o.defaultExt));
    if (!o.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Unlike open, the directory and the file name are passed separately, the name preselected
    // only when one is given.
    if (!o.fileName.empty()) dialog.selectFile(q(o.fileName));
    const plat::UserTurn vez;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return s(dialog.selectedFiles().front());
}

void installQtPlatform()
{
    // Function statics outlive every call, so the pointers handed to the platform setters stay
    // valid until exit.
    static QtSystem system;
    static QtClipboard clipboard;
    static QtDesktop desktop;
    static QtFileDialogs fileDialogs;
    plat::setSystem(&system);
    plat::setClipboard(&clipboard);
    plat::setDesktop(&desktop);
    plat::setFileDialogs(&fileDialogs);
    // On screen the update window asks Qt whether the computer is connected.
    static QtNetwork network;
    plat::setNetwork(&network);
    plat::setCursorHook([](plat::Cursor c) {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        if (c == plat::Cursor::HourGlass) QApplication::setOverrideCursor(Qt::WaitCursor);
    });
}

}  // namespace ui
