#pragma once
// The calculation file: one INI section per window, one key per stored
// component, in component order. Edits, mask edits and combo boxes store
// their text, check boxes and radio buttons "true"/"false", grids their
// sizes and one comma text per row, check-list boxes their items and ticks.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/ini.h"
#include "forms/component.h"
#include "forms/form.h"

namespace calvora {

using KeyLines = std::vector<std::pair<std::string, std::string>>;

// The key lines of one component; none for the kinds that are not stored.
void componentKeys(const forms::Component& c, KeyLines& out);
// Sets a component from its keys in the section.
void readComponent(const core::IniFile& ini, const std::string& section, forms::Component& c);
// All grids of a calculation together never hold more cells than this.
inline constexpr std::uint64_t kMaxCalculationCells = 8'000'000;

// Reads a calculation file into memory. Throws FileError / FileFormatError,
// and refuses a file whose grids, sized against the windows that will read
// them, are larger than any calculation can be.
core::IniFile loadCalculationFile(const std::string& path, const std::vector<forms::Form*>& windows);

// The header every calculation file starts with.
inline constexpr const char* kVersion = "Vers 2.2";

}  // namespace calvora
