#include "shell/appfixture.h"

#include "core/cp1252.h"

void AppFixture::dataFile(const std::string& name, const std::string& utf8)
{
    testutil::writeBytes(program + name, core::utf8ToCp1252(utf8));
}
