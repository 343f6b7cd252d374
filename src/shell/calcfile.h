#pragma once
// The calculation file: one INI section per window, one key per stored
// component, in component order (forms/persistence.h says what each kind
// stores).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/ini.h"
#include "forms/component.h"
#include "forms/form.h"

namespace calvora {

// All grids of a calculation together never hold more cells than this.
inline constexpr std::uint64_t kMaxCalculationCells = 8'000'000;

// Reads a calculation file into memory. Throws FileError / FileFormatError,
// and refuses a file whose grids, sized against the windows that will read
// them, are larger than any calculation can be.
core::IniFile loadCalculationFile(const std::string& path, const std::vector<forms::Form*>& windows);

// The header every calculation file starts with.
inline constexpr const char* kVersion = "Vers 2.2";

}  // namespace calvora
