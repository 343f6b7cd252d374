#include "intervals/interval_calc.h"

#include "core/numtext.h"
#include "core/text.h"

namespace calc {

namespace {

std::string digitos(std::string_view t)
{
    std::string d;
    for (char c : t)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

// Leading zeros dropped, at least `minimo` digits.
std::string comZeros(std::string d, std::size_t minimo)
{
    const std::size_t primeiro = d.find_first_not_of('0');
    d = primeiro == std::string::npos ? std::string() : d.substr(primeiro);
    if (d.size() < minimo) d.insert(0, minimo - d.size(), '0');
    return d;
}

}  // namespace

std::string horasNormalizadas(std::string_view texto)
{
    if (!core::cck(texto)) return std::string(texto);
    const std::size_t colon = texto.find(':');
    std::string horas, minutos;
    if (colon == std::string_view::npos) {
        const std::string d = digitos(texto);
        horas = d.size() > 2 ? d.substr(0, d.size() - 2) : "";
        minutos = d.size() > 2 ? d.substr(d.size() - 2) : d;
        if (minutos.size() == 1) minutos.insert(0, "0");
    } else {
        horas = digitos(texto.substr(0, colon));
        minutos = digitos(texto.substr(colon + 1)).substr(0, 2);
        if (minutos.size() == 1) minutos += '0';
    }
    return comZeros(horas, 3) + ":" + (minutos.empty() ? "00" : minutos);
}

std::string valorFormatado(std::string_view texto) { return core::ft("r", core::RP(texto)); }

void percentuaisPadrao(core::Grid& Sphe, const std::vector<std::string>& padroes)
{
    const int n = static_cast<int>(padroes.size());
    for (int i = 0; i < n; ++i) {
        const int r = i + 1;
        if (r < Sphe.rowCount() && !core::trim(Sphe.cell(0, r)).empty()) continue;
        if (Sphe.rowCount() < n + 1) Sphe.setRowCount(n + 1);
        Sphe.setCell(0, r, padroes[i]);
    }
}

}  // namespace calc
