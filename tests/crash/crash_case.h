#pragma once
// The case the crash sweep works on, entered through the windows as a user
// enters it: a contract of four years, 01/03/2020 to 29/02/2024, dismissed
// without cause with the notice paid; 2.500,00 a month, 2.750,00 from
// 03/2023; the 13th salary, vacation, termination items, overtime by time
// card (the card of March 2023 typed: 08:00-12:00 and 13:00-18:30 on
// weekdays, to 23:30 on Fridays), the night premium taken from that card,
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
