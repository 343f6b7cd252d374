#pragma once
// Values typed into a grid's rows by the tests that press its buttons: a
// value of each column's kind, another on each row, so that a button that
// copies or moves a row is seen by what changed.

#include <cstdio>
#include <string>

#include "core/typedvalue.h"
#include "forms/controls.h"

namespace testes {

// A value of column col's kind for row r. A divisor starts at divisorBase:
// a test that tells a typed divisor from the default the program writes
// (220) picks a base whose rows never reach it.
inline std::string valorDaLinha(const forms::StringGrid& g, int col, int r, int divisorBase = 200)
{
    using core::ValueKind;
    char s[32];
    const core::TypedField* tipo = g.columnKind(col);
    if (!tipo) {
        std::snprintf(s, sizeof s, "t%d", r);
        return s;
    }
    switch (tipo->kind) {
    case ValueKind::Money: std::snprintf(s, sizeof s, "%d,00", 10 + r); break;
    case ValueKind::Percentage: std::snprintf(s, sizeof s, "%d", 10 + r); break;
    case ValueKind::Divisor: std::snprintf(s, sizeof s, "%d", divisorBase + r); break;
    case ValueKind::Quantity:
    case ValueKind::WholeCount: std::snprintf(s, sizeof s, "%d", 1 + r % 9); break;
    case ValueKind::Hours: std::snprintf(s, sizeof s, "%03d:%02d", 1 + r % 9, r % 60); break;
    case ValueKind::TimeOfDay: std::snprintf(s, sizeof s, "%02d:%02d", 6 + r % 12, r % 60); break;
    case ValueKind::Date: std::snprintf(s, sizeof s, "%02d/03/2022", 1 + r % 28); break;
    case ValueKind::Month: std::snprintf(s, sizeof s, "%02d/2022", 1 + r % 12); break;
    case ValueKind::DayOfYear: std::snprintf(s, sizeof s, "%02d/03", 1 + r % 28); break;
    }
    return s;
}

}  // namespace testes
