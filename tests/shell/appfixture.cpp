#include "shell/appfixture.h"

#include "core/cp1252.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"

void AppFixture::dataFile(const std::string& name, const std::string& utf8)
{
    testutil::writeBytes(program + name, core::utf8ToCp1252(utf8));
}

std::string AppFixture::salvarCalculo()
{
    app->run([&] { calvora::FormEV(*app).salvarx(); });
    return testutil::readBytes(calvora::Form1(*app).workingFile());
}

void AppFixture::reabrirCalculo()
{
    // "Abrir" is locked while a calculation window is open: the user closes
    // it with "&Fechar" first, which writes the working file as it stands.
    for (forms::Form* w : app->windows())
        if (w->visible() && w->name() != "Form1")
            if (forms::Component* fechar = w->findComponent("BFechar")) click(*fechar);
    if (!calvora::Form1(*app).SpeedButton4.enabled()) {
        ADD_FAILURE() << "\"Abrir\" is locked: a calculation window is still open";
        return;
    }
    fileDialogs.answer(calvora::Form1(*app).workingFile());
    click(calvora::Form1(*app).SpeedButton4);
    EXPECT_EQ(calvora::Form1(*app).comeco, "0") << "the calculation was not opened again";
}
