/*
 * Hour texts from minute counts and from two times' minute difference.
 */
#include "core/hourtext.h"

#include "core/calendar.h"

namespace core {

std::string horaDosMinutos(long long m, int digitos)
{
    std::string t = horasDoDia(m);
    // Hour digits are the length less ':MM': '33:00' with digitos 3 gives '033:00'.
    const int horas = static_cast<int>(t.size()) - 3;
    if (horas < digitos) t.insert(0, digitos - horas, '0');
    return t;
}

std::string SubtraiHora(std::string_view Timesoma, std::string_view TimeAdd)
{
    const long long d = minutosDoDia(Timesoma) - minutosDoDia(TimeAdd);
    return horasDoDia(d > 0 ? d : 0);
}

}  // namespace core
