#include <gtest/gtest.h>

#include "platform/dialogs.h"

using namespace plat;

TEST(MessageDlgDefault, PortugueseCaptionsButtonsAndDefault)
{
    HeadlessDialogs d;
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
