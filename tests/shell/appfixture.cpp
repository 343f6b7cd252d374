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
    fileDialogs.answer(calvora::Form1(*app).workingFile());
    click(calvora::Form1(*app).SpeedButton4);
}
