#pragma once
// A window's section of the calculation file: one key per stored component,
// in component order. Edits, mask edits and combo boxes store their text,
// check boxes and radio buttons "true"/"false", grids their sizes and one
// comma text per row, check-list boxes their items and ticks; the other
// kinds store nothing. Each component kind writes and reads its own keys
// (Component::writeKeys / readKeys); these are the calls the file uses.
#include <string>
#include <utility>
#include <vector>

#include "forms/component.h"

namespace core {
class IniFile;
class GridStaging;
}  // namespace core

namespace forms {

// The key lines of one component; none for the kinds that are not stored.
void componentKeys(const Component& c, KeyLines& out);
// The same lines as a section's text, appended to out: "key=value" and
// CR LF for each. A grid's rows go straight from its cells to the text.
void appendKeyLines(const Component& c, std::string& out);
// Sets a component from its keys in the section. With staging, a grid is
// read into its working copy there and changes only when it commits.
void readComponent(const core::IniFile& ini, const std::string& section, Component& c,
                   core::GridStaging* staging = nullptr);

// A grid size as a file stores it (its row count under the grid's name, its
// column count under name + "@c"): 0 when the key is missing or holds no
// whole number.
int storedSize(const core::IniFile& ini, const std::string& section, const std::string& key);

}  // namespace forms
