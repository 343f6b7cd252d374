#include "core/hourtext.h"

#include "core/datetext.h"
#include "core/numtext.h"

namespace core {

namespace {

int digitos(std::string_view t)
{
    int n = 0;
    for (char c : t)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return n;
}

}  // namespace

int minutosDaHora(std::string_view hora)
{
    if (!cck(hora)) return 0;
    const std::string t = RemoveChar00(hora);
    const std::size_t dois = t.find(':');
    if (dois == std::string::npos) return digitos(t) * 60;
    return digitos(std::string_view(t).substr(0, dois)) * 60 + digitos(std::string_view(t).substr(dois + 1));
}

std::string horaDosMinutos(int m, int digitos)
{
    std::string h = std::to_string(m / 60);
    if (static_cast<int>(h.size()) < digitos) h.insert(0, digitos - h.size(), '0');
    const int mm = m % 60;
    return h + (mm < 10 ? ":0" : ":") + std::to_string(mm);
}

std::string AdicionaHora(std::string_view Timesoma, std::string_view TimeAdd)
{
    return horaDosMinutos(minutosDaHora(Timesoma) + minutosDaHora(TimeAdd));
}

std::string SubtraiHora(std::string_view Timesoma, std::string_view TimeAdd)
{
    const int d = minutosDaHora(Timesoma) - minutosDaHora(TimeAdd);
    return horaDosMinutos(d > 0 ? d : 0);
}

}  // namespace core
