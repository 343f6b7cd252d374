#pragma once
// The case the crash sweep works on, entered through the windows as a user
// enters it: a contract of two years, 01/03/2022 to 29/02/2024, dismissed
// without cause with the notice paid; 2.500,00 a month, 2.750,00 from
// 03/2023; the 13th salary, vacation, termination items, overtime by time
// card (the card of March 2023 typed, 13:00-17:00 and 18:00-23:00 on
// weekdays, so that an hour a day falls in the night), the night premium,
// INSS and IRRF; and the finalisation, which fills the summary and writes
// the report files.
#include <string>
#include <vector>

namespace calvora {
class App;
}

namespace crashcase {

// Builds the calculation on a started program. Returns what did not go as a
// user would see it go, empty when the calculation is whole.
std::vector<std::string> entrar(calvora::App& app);

// "Finalizar" walked to its last page (the window shown on its first page
// when it is hidden); then "Finali&zar" pressed when `pressionar`.
std::vector<std::string> finalizar(calvora::App& app, bool pressionar = true);

}  // namespace crashcase
