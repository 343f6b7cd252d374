#pragma once
// What the case says of the intrajornada's months (calc/intrajornada.h):
// the share of each that is an indemnity, for the period claimed, its
// working days counted on the case's day grid as it stands when asked.
// The interval window's computation and the finalisation's incidences ask
// the same question.
#include <functional>
#include <string>

namespace calvora {

class App;

std::function<long double(const std::string& mes)> intrajornadaIndenizada(const App& app);
// The same share read for any claim the reform changed: of each month, the
// part from 11/11/2017.
std::function<long double(const std::string& mes)> parteDoMesAposAReforma(const App& app);

}  // namespace calvora
