#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <utility>
#include <vector>

#include "ui/top_window.h"

namespace ui {

namespace {

// A box that Escape and its own close put away without a button of its
// own to stand for them (a question whose "Não" throws work away): the
// answer is then the dialog's escape answer, no button clicked.
class Caixa : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool semBotaoDeEscape = false;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (semBotaoDeEscape && e->matches(QKeySequence::Cancel)) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override
    {
        // The box refuses its close when it has no escape button.
        if (semBotaoDeEscape) {
            QDialog::closeEvent(e);
            return;
        }
        QMessageBox::closeEvent(e);
    }
};

}  // namespace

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
    Caixa box(iconFor(dialog.type), QString::fromUtf8(dialog.caption), text, QMessageBox::NoButton, parent);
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

    const plat::ModalResult aoEscape = plat::escapeAnswer(dialog);
    QAbstractButton* escape = nullptr;
    for (const auto& [button, result] : buttons)
        if (!escape && result == aoEscape) escape = button;
    if (escape) box.setEscapeButton(escape);
    box.semBotaoDeEscape = !escape && aoEscape != plat::mrNone;

    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& [button, result] : buttons)
        if (button == clicked) return result;
    return box.semBotaoDeEscape ? aoEscape : plat::mrNone;
}

}  // namespace ui
