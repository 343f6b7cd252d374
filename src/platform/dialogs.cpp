/*
 * Builds Portuguese message dialogs and sends them to the Dialogs that was installed, or to a
 * headless one that answers from a queue. mensagem turns a set of button flags into ordered,
 * captioned buttons and marks the default. mostra and ShowMessage call forms::noteMessage for
 * one-button messages. They also hold a UserTurn while the dialog waits, so the arrow shows and
 * the earlier cursor returns afterwards. escapeAnswer works out what Escape returns for any
 * MessageDialog.
 */
#include "platform/dialogs.h"

#include <stdexcept>

#include "forms/form.h"
#include "platform/cursor.h"

namespace plat {

namespace {
HeadlessDialogs& headless()
{
    static HeadlessDialogs d;
    return d;
}
Dialogs* current = nullptr;
}  // namespace

ModalResult HeadlessDialogs::show(const MessageDialog& dialog)
{
    shown.push_back(dialog);
    // Queued answers are used oldest first, one per dialog shown, whatever buttons the dialog has.
    if (!answers.empty()) {
        const ModalResult r = answers.front();
        answers.pop_front();
        return r;
    }
    // With no answer queued, a one-button dialog returns that button's result. Any other dialog
    // throws, after it has already been recorded in shown.
    if (dialog.buttons.size() == 1) return dialog.buttons.front().result;
    throw std::logic_error("unanswered dialog: " + dialog.text);
}

std::vector<std::string> HeadlessDialogs::texts() const
{
    std::vector<std::string> out;
    for (const auto& d : shown) out.push_back(d.text);
    return out;
}

Dialogs& dialogs() { return current ? *current : headless(); }

void setDialogs(Dialogs* d) { current = d; }

ModalResult escapeAnswer(const MessageDialog& dialog)
{
    // The order of preference is escapeResult, then Cancel, No and Abort, whatever their place
    // among the buttons. For example, Yes|No|Cancel gives mrCancel and Yes|No gives mrNo.
    if (dialog.escapeResult != mrNone) return dialog.escapeResult;
    for (const ModalResult r : {mrCancel, mrNo, mrAbort})
        for (const DialogButton& b : dialog.buttons)
            if (b.result == r) return r;
    // A lone button answers itself, so OK alone gives mrOk. Yes|Retry falls through to mrNone.
    if (dialog.buttons.size() == 1) return dialog.buttons.front().result;
    return mrNone;
}

namespace {

MessageDialog mensagem(const std::string& Msg, MsgType AType, MsgButtons AButtons, int IndiceHelp,
                       ModalResult DefButton)
{
    MessageDialog d;
    d.text = Msg;
    d.type = AType;
    d.helpContext = IndiceHelp;
    switch (AType) {
    case MsgType::Confirmation: d.caption = "Confirmação"; break;
    case MsgType::Warning: d.caption = "Atenção"; break;
    case MsgType::Error: d.caption = "Erro"; break;
    case MsgType::Information: d.caption = "Informação"; break;
    case MsgType::Custom: d.caption = kApplicationTitle; break;
    }
    // The buttons in a fixed order, with their Portuguese captions.
    static const struct {
        MsgButton flag;
        ModalResult result;
        const char* caption;
    } order[] = {
        {mbYes, mrYes, "&Sim"},          {mbNo, mrNo, "&Não"},
        {mbOK, mrOk, "OK"},              {mbCancel, mrCancel, "&Cancelar"},
        {mbAbort, mrAbort, "&Abortar"},  {mbRetry, mrRetry, "&Repetir"},
        {mbIgnore, mrIgnore, "&Ignorar"}, {mbAll, mrAll, "&Todos"},
        {mbNoToAll, mrNoToAll, "N&ão para Todos"}, {mbYesToAll, mrYesToAll, "Sim para &Todos"},
        {mbHelp, mrHelp, "A&juda"},
    };
    // Buttons follow the table's order, not the caller's. For example, mbNo|mbYes gives "&Sim"
    // then "&Não", and a DefButton of mrNo sets defaultButton to 1. A DefButton whose flag is
    // absent leaves -1.
    for (const auto& b : order) {
        if (!(AButtons & b.flag)) continue;
        d.buttons.push_back({b.result, b.caption});
        if (b.result == DefButton) d.defaultButton = static_cast<int>(d.buttons.size()) - 1;
    }
    // An empty flag set is refused, since such a dialog could not be answered.
    if (d.buttons.empty()) throw std::logic_error("a message dialog needs a button");
    return d;
}

ModalResult mostra(const MessageDialog& d)
{
    // Only messages with a single button go through forms::noteMessage.
    if (d.buttons.size() == 1) forms::noteMessage();
    const UserTurn vez;
    return dialogs().show(d);
}

}  // namespace

ModalResult MessageDlgDefault(const std::string& Msg, MsgType AType, MsgButtons AButtons, int IndiceHelp,
                              ModalResult DefButton)
{
    return mostra(mensagem(Msg, AType, AButtons, IndiceHelp, DefButton));
}

ModalResult PerguntaQueDescarta(const std::string& Msg)
{
    MessageDialog d = mensagem(Msg, MsgType::Confirmation, mbYes | mbNo, 0, mrYes);
    // Escape answers mrCancel instead of the mrNo that escapeAnswer would pick for Yes|No.
    d.escapeResult = mrCancel;
    return mostra(d);
}

void ShowMessage(const std::string& text)
{
    // Built directly rather than through mensagem, so the caption is the application title and the
    // only button is OK.
    MessageDialog d;
    d.caption = kApplicationTitle;
    d.text = text;
    d.type = MsgType::Custom;
    d.buttons.push_back({mrOk, "OK"});
    d.defaultButton = 0;
    forms::noteMessage();
    const UserTurn vez;
    dialogs().show(d);
}

}  // namespace plat
