#pragma once
// Message dialogs on screen: the models' questions and messages as message
// boxes with their Portuguese captions and buttons.
#include <QMessageBox>
#include <QPointer>

#include "platform/dialogs.h"

namespace ui {

class QtDialogs : public plat::Dialogs {
public:
    // parent: the window the boxes are centred on; none for the topmost
    // window of the program (ui/top_window.h).
    explicit QtDialogs(QWidget* parent = nullptr);
    // The buttons keep the given order (Qt would reorder them by role for the
    // platform); Escape and the close box answer as plat::escapeAnswer
    // says: a question whose "Não" throws work away answers Cancel there,
    // with no button of its own for it.
    plat::ModalResult show(const plat::MessageDialog& dialog) override;

    static QMessageBox::Icon iconFor(plat::MsgType type);

private:
    QPointer<QWidget> parent_;
};

}  // namespace ui
