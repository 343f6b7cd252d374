#include "core/errors.h"

namespace core {

std::string invalidFloatMessage(const std::string& text)
{
    return "'" + text + "' is not a valid floating point value";
}

std::string invalidIntegerMessage(const std::string& text)
{
    return "''" + text + "'' is not a valid integer value";
}

std::string invalidDateMessage(const std::string& text)
{
    return "''" + text + "'' is not a valid date";
}

std::string invalidTimeMessage(const std::string& text)
{
    return "''" + text + "'' is not a valid time";
}

}  // namespace core
