#pragma once
// A calculation to look at: the windows with their grids full, as a
// reviewer needs them to judge whether a reader can read them. It is
// entered through the windows as a user enters it (nothing is written into
// a grid that a window would not write itself): a contract of two years,
// 01/03/2022 to 29/02/2024, dismissed without cause with the notice paid;
// a salary history of 2.500,00 a month, 2.750,00 from 03/2023; the 13th
// salary, vacation, termination items, overtime by time card (the card of
// March 2023 typed, 08:00-12:00 and 13:00-18:30 on weekdays), INSS and
// IRRF; the list of this calculation's titles opened from the case window;
// and the finalisation run, which fills the summary and the report.
#include <string>
#include <vector>

namespace calvora {
class App;
}

namespace ui {

// Builds the calculation on a started program whose dialogs answer by
// themselves. Returns what did not go as a user would see it go (a window
// the chain did not reach, a step that left its window), in Portuguese;
// empty when the calculation is whole and finalised.
std::vector<std::string> buildSampleCase(calvora::App& app);

}  // namespace ui
