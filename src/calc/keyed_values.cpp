#include "calc/keyed_values.h"

#include <map>
#include <set>

namespace calc {

std::vector<std::string> valoresPorChave(const std::vector<ValorComChave>& antigos,
                                         const std::vector<std::string>& chavesNovas, const std::string& padrao)
{
    std::map<std::string, std::string> porChave;
    for (const ValorComChave& a : antigos) porChave[a.chave] = a.valor;  // the last row of a key wins
    const std::set<std::string> novas(chavesNovas.begin(), chavesNovas.end());

    std::vector<std::string> valores;
    valores.reserve(chavesNovas.size());
    for (std::size_t i = 0; i < chavesNovas.size(); ++i) {
        if (const auto it = porChave.find(chavesNovas[i]); it != porChave.end()) {
            valores.push_back(it->second);
        } else if (i < antigos.size() && !antigos[i].valor.empty() && !novas.contains(antigos[i].chave)) {
            valores.push_back(antigos[i].valor);
        } else {
            valores.push_back(padrao);
        }
    }
    return valores;
}

}  // namespace calc
