/*
 * Carries the values of a rebuilt list over to its new rows by key, matching the n-th row with a
 * key to the n-th old row with it. semDozeavos strips the twelfths count from a description so
 * that the count never enters a key.
 */
#include "calc/keyed_values.h"

namespace calc {

std::vector<std::string> valoresPorChave(const std::vector<ValorComChave>& antigos,
                                         const std::vector<std::string>& chavesNovas, const std::string& padrao)
{
    std::vector<std::string> chavesAntigas;
    chavesAntigas.reserve(antigos.size());
    for (const ValorComChave& a : antigos) chavesAntigas.push_back(a.chave);
    const std::vector<int> seguidas = linhasPorChave(chavesAntigas, chavesNovas);
    // Marks the old rows already claimed by key, so the positional fallback below never hands any
    // of them out a second time.
    std::vector<bool> seguida(antigos.size(), false);
    for (int i : seguidas)
        if (i >= 0) seguida[i] = true;

    std::vector<std::string> valores;
    valores.reserve(chavesNovas.size());
    for (std::size_t i = 0; i < chavesNovas.size(); ++i) {
        if (seguidas[i] >= 0) {
            valores.push_back(antigos[seguidas[i]].valor);
        } else if (i < antigos.size() && !antigos[i].valor.empty() && !seguida[i]) {
            valores.push_back(antigos[i].valor);
        } else {
            valores.push_back(padrao);
        }
    }
    return valores;
}

std::string semDozeavos(const std::string& descricao)
{
    const std::string fim = "/12)";
    if (descricao.size() < fim.size() || descricao.compare(descricao.size() - fim.size(), fim.size(), fim) != 0)
        return descricao;
    const std::size_t abre = descricao.rfind(" (");
    return abre == std::string::npos ? descricao : descricao.substr(0, abre);
}

}  // namespace calc
