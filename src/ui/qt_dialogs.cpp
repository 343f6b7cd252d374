#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QPushButton>
#include <utility>
#include <vector>

#include "ui/top_window.h"

namespace ui {

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {}

QMessageBox::Icon QtDialogs::iconFor(plat::MsgType type)
{
    switch (type) {
    case plat::MsgType::Warning: return QMessageBox::Warning;
    case plat::MsgType::Error: return QMessageBox::Critical;
    case plat::MsgType::Information: return QMessageBox::Information;
    case plat::MsgType::Confirmation: return QMessageBox::Question;
    case plat::MsgType::Custom: break;
    }
    return QMessageBox::NoIcon;
}

plat::ModalResult QtDialogs::show(const plat::MessageDialog& dialog)
{
    // Over the window the question is about: the topmost of the program.
    QWidget* parent = parent_ ? parent_.data() : topWindow();
    // Texts may break their lines with a CR alone (the premiums' help texts).
    QString text = QString::fromUtf8(dialog.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(iconFor(dialog.type), QString::fromUtf8(dialog.caption), text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    keepAbove(box, parent);

    std::vector<std::pair<QAbstractButton*, plat::ModalResult>> buttons;
    for (const plat::DialogButton& b : dialog.buttons) {
        // One role for all: the box lays out roles in the platform's order,
        // and these buttons must stay in the order given.
        QPushButton* pb = box.addButton(QString::fromUtf8(b.caption), QMessageBox::ActionRole);
        buttons.emplace_back(pb, b.result);
    }
    if (dialog.defaultButton >= 0 && dialog.defaultButton < static_cast<int>(buttons.size()))
        box.setDefaultButton(static_cast<QPushButton*>(buttons[dialog.defaultButton].first));

    QAbstractButton* escape = nullptr;
    for (const plat::ModalResult r : {plat::mrCancel, plat::mrNo, plat::mrAbort}) {
        for (const auto& [button, result] : buttons)
            if (!escape && result == r) escape = button;
    }
    if (!escape && buttons.size() == 1) escape = buttons.front().first;
    if (escape) box.setEscapeButton(escape);

    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& [button, result] : buttons)
        if (button == clicked) return result;
    return plat::mrNone;
}

}  // namespace ui
