#pragma once
// The refusals of typed values (core::TypedValueError) as the tests read
// them: the message a command throws.
#include <functional>
#include <string>

#include "core/typedvalue.h"

namespace fixture {

// The message of the refusal f throws; "" when it throws none.
inline std::string recusa(const std::function<void()>& f)
{
    try {
        f();
    } catch (const core::TypedValueError& e) {
        return e.what();
    }
    return {};
}

}  // namespace fixture
