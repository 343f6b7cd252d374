#pragma once
// Message dialogs. Windows models ask and tell through this interface; the
// Qt front end shows real dialogs, tests script the answers.
#include <deque>
#include <string>
#include <vector>

namespace plat {

enum class MsgType { Warning, Error, Information, Confirmation, Custom };

// Results of a modal dialog; the values are those stored as a window's
// modal result.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
    mrHelp = 11,
};

// Buttons a dialog may have (a set of flags).
enum MsgButton : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
    mbHelp = 1u << 10,
};
using MsgButtons = unsigned;

struct DialogButton {
    ModalResult result;
    std::string caption;
};

struct MessageDialog {
    std::string caption;
    std::string text;
    MsgType type = MsgType::Information;
    std::vector<DialogButton> buttons;
    int defaultButton = -1;  // index into buttons, -1 for none
    int helpContext = 0;
    // What Escape and the dialog's own close (its title bar, Alt+F4)
    // answer; mrNone for the usual rule (escapeAnswer).
    ModalResult escapeResult = mrNone;
};

// What Escape and the dialog's own close answer: its escapeResult when it
// has one, else its "Cancelar", else its "Não", else its "Abortar", else
// its only button; mrNone (nothing happens) when none of these is there.
ModalResult escapeAnswer(const MessageDialog& dialog);

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual ModalResult show(const MessageDialog& dialog) = 0;
};

// Answers from a queue and records every dialog shown. A dialog whose only
// button is OK needs no answer; any other dialog without a queued answer is a
// test fault and throws std::logic_error.
class HeadlessDialogs : public Dialogs {
public:
    ModalResult show(const MessageDialog& dialog) override;
    void answer(ModalResult r) { answers.push_back(r); }
    // The texts shown, in order.
    std::vector<std::string> texts() const;

    std::deque<ModalResult> answers;
    std::vector<MessageDialog> shown;
};

// The dialogs in use; headless until the front end installs its own.
Dialogs& dialogs();
void setDialogs(Dialogs* d);

// The application's title, the caption of plain messages.
inline constexpr const char* kApplicationTitle = "Calvora Trabalhista";

// A Portuguese message dialog: captions "Confirmação", "Atenção", "Erro",
// "Informação"; buttons "&Sim", "&Não", "&Cancelar", "&Abortar", "&Repetir",
// "&Ignorar", "&Todos", "A&juda"; the button whose result is DefButton has
// the focus. Returns the modal result.
ModalResult MessageDlgDefault(const std::string& Msg, MsgType AType, MsgButtons AButtons, int IndiceHelp,
                              ModalResult DefButton);

// A question whose "Não" throws work away (the calculation in hand, the
// editor's page, corrections not yet kept): "&Sim" and "&Não" as
// MessageDlgDefault asks them, "&Sim" the default, and Escape or the
// question's own close answer mrCancel, never "Não", so that a key meant to
// put the question away loses nothing. The caller takes mrCancel as "leave
// everything as it was": the command stops, the window stays open.
ModalResult PerguntaQueDescarta(const std::string& Msg);

// A plain message with an OK button, captioned with the application title.
void ShowMessage(const std::string& text);

}  // namespace plat
