/*
 * Tests the message dialogs through HeadlessDialogs, which setDialogs installs, whose shown list
 * records each dialog and whose answer queues the result of the next question. MessageDlgDefault
 * builds Portuguese captions and buttons and sets defaultButton to the index of the button
 * matching its last argument, or -1 when none matches. escapeAnswer works out, from a recorded
 * dialog, what Escape would return.
 */
#include <gtest/gtest.h>

#include "platform/dialogs.h"

using namespace plat;

TEST(MessageDlgDefault, PortugueseCaptionsButtonsAndDefault)
{
    HeadlessDialogs d;
    // d is local, so setDialogs(nullptr) at the end keeps later tests from reaching a destroyed
    // object.
    setDialogs(&d);
    d.answer(mrNo);
    EXPECT_EQ(MessageDlgDefault("Deseja salvar o cálculo anterior?", MsgType::Confirmation,
                                mbYes | mbNo | mbCancel | mbHelp, 7, mrNo),
              mrNo);
    const MessageDialog& shown = d.shown.back();
    EXPECT_EQ(shown.caption, "Confirmação");
    ASSERT_EQ(shown.buttons.size(), 4u);
    EXPECT_EQ(shown.buttons[0].caption, "&Sim");
    EXPECT_EQ(shown.buttons[1].caption, "&Não");
    EXPECT_EQ(shown.buttons[2].caption, "&Cancelar");
    EXPECT_EQ(shown.buttons[3].caption, "A&juda");
    // mrNo is the second of Sim, Não, Cancelar, Ajuda, so the default index is 1.
    EXPECT_EQ(shown.defaultButton, 1);
    EXPECT_EQ(shown.helpContext, 7);

    const std::pair<MsgType, const char*> captions[] = {
        {MsgType::Warning, "Atenção"}, {MsgType::Error, "Erro"}, {MsgType::Information, "Informação"}};
    for (const auto& [type, caption] : captions) {
        MessageDlgDefault("x", type, mbOK, 0, mrYes);  // no button matches: no default
        EXPECT_EQ(d.shown.back().caption, caption);
        EXPECT_EQ(d.shown.back().defaultButton, -1);
    }
    d.answer(mrRetry);
    EXPECT_EQ(MessageDlgDefault("x", MsgType::Warning, mbAbort | mbRetry | mbIgnore | mbAll, 0, mrAll), mrRetry);
    const auto& b = d.shown.back().buttons;
    EXPECT_EQ(b[0].caption, "&Abortar");
    EXPECT_EQ(b[1].caption, "&Repetir");
    EXPECT_EQ(b[2].caption, "&Ignorar");
    EXPECT_EQ(b[3].caption, "&Todos");
    EXPECT_EQ(d.shown.back().defaultButton, 3);

    // A question nobody answered is a fault of the test script.
    EXPECT_THROW(MessageDlgDefault("?", MsgType::Confirmation, mbYes | mbNo, 0, mrYes), std::logic_error);
    ShowMessage("Não existe cálculo carregado");
    EXPECT_EQ(d.shown.back().caption, "Calvora Trabalhista");
    setDialogs(nullptr);
}

// What Escape and a dialog's own close answer: its "Cancelar", else its
// "Não", else "Abortar", else its only button; a question whose "Não"
// throws work away answers Cancel, which it shows no button for.
TEST(MessageDlgDefault, EscapeAnswers)
{
    HeadlessDialogs d;
    setDialogs(&d);
    const struct {
        MsgButtons botoes;
        ModalResult escape;
    } casos[] = {
        {mbYes | mbNo, mrNo},       {mbYes | mbNo | mbCancel, mrCancel}, {mbOK, mrOk},
        {mbAbort | mbRetry | mbIgnore, mrAbort}, {mbYes | mbAll, mrNone},
    };
    // Yes plus All has no Cancelar, Não or Abortar and more than one button, so Escape answers
    // mrNone.
    for (const auto& c : casos) {
        d.answer(mrYes);
        MessageDlgDefault("?", MsgType::Confirmation, c.botoes, 0, mrYes);
        EXPECT_EQ(escapeAnswer(d.shown.back()), c.escape) << c.botoes;
    }
    d.answer(mrCancel);
    // Sim is the default button here, and Escape answers mrCancel although no Cancelar button is
    // shown.
    EXPECT_EQ(PerguntaQueDescarta("Deseja salvar o cálculo anterior?"), mrCancel);
    const MessageDialog& q = d.shown.back();
    EXPECT_EQ(q.caption, "Confirmação");
    ASSERT_EQ(q.buttons.size(), 2u);
    EXPECT_EQ(q.buttons[0].caption, "&Sim");
    EXPECT_EQ(q.buttons[1].caption, "&Não");
    EXPECT_EQ(q.defaultButton, 0);
    EXPECT_EQ(escapeAnswer(q), mrCancel);
    setDialogs(nullptr);
}
