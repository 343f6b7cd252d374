// Two changes at one place (two choices side by side of the window and
// page the user has on screen), made one after the other and taken back in the order
// they were made, and in the reverse order: each alone comes back right
// (round_trips_test.cpp), and so must the pair, whatever each forced.
#include <iostream>
#include <map>

#include <gtest/gtest.h>

#include "walk.h"

using namespace walk;

namespace {

// Each change with the next one listed at its place that changes another
// thing (the next box of its group, the next item of its list, the next
// radio group): the changes a window makes side by side, which are the
// ones that force each other.
std::vector<std::pair<const IdaEVolta*, const IdaEVolta*>> paresDe(const std::vector<IdaEVolta>& todas)
{
    std::map<std::string, std::vector<const IdaEVolta*>> porLugar;
    std::vector<std::string> lugares;
    for (const IdaEVolta& x : todas) {
        auto& l = porLugar[x.lugar];
        if (l.empty()) lugares.push_back(x.lugar);
        l.push_back(&x);
    }
    std::vector<std::pair<const IdaEVolta*, const IdaEVolta*>> out;
    for (const std::string& lugar : lugares) {
        const auto& l = porLugar[lugar];
        for (std::size_t a = 0; a < l.size(); ++a) {
            std::size_t b = a + 1;
            while (b < l.size() && l[b]->alvo == l[a]->alvo) ++b;
            if (b < l.size()) out.emplace_back(l[a], l[b]);
        }
    }
    return out;
}

}  // namespace

class Pares : public ::testing::TestWithParam<Parte> {
protected:
    const Referencia& referencia() const { return referencias()[GetParam().referencia]; }
    Programa programa;
};

TEST_P(Pares, DevolvemOQueHaviaEmQualquerOrdem)
{
    const Referencia& r = referencia();
    const Lista lista = listaDe(programa, r, false);
    const auto pares = paresDe(lista.todas);
    int feitos = 0, semPar = 0, respostas = 0;
    for (std::size_t i = static_cast<std::size_t>(GetParam().parte); i < pares.size(); i += kPartesDosPares) {
        const auto [a, b] = pares[i];
        for (bool inversa : {false, true}) {
            Caminho c;
            c.inversa = inversa;
            const Percurso par = vaiEVolta(programa, r, {a, b}, c, lista.inicial, lista.visitas);
            feitos += par.feito;
            semPar += par.desfeitaPelaSeguinte;
            if (par.desfeitaPelaSeguinte) std::cout << "sem par: " << b->nome << " desfez " << a->nome << "\n";
            if (!par.problemas.empty())
                ADD_FAILURE() << a->nome << " e " << b->nome << ", desfeitas "
                              << (inversa ? "na ordem inversa" : "na ordem em que foram feitas") << " (em "
                              << a->onde.texto() << "):" << juntas(par.problemas, "")
                              << juntas(programa.dialogos.textos, "mostrou: ");
            if (!par.feito) {
                if (par.desfeitaPelaSeguinte) continue;
                break;
            }
            // The questions the pair asked, each answered each other way.
            respostas += respondeDeOutroModo(programa, r, {a, b}, c, par, lista.inicial, lista.visitas);
        }
    }
    std::cout << r.nome << " parte " << GetParam().parte << ": " << feitos << " pares desfeitos, de "
              << 2 * pares.size() << " listados (" << semPar
              << " na ordem feita sem par: a segunda desfez a primeira), " << respostas
              << " respostas de outro modo\n";
}

INSTANTIATE_TEST_SUITE_P(Referencias, Pares, ::testing::ValuesIn(partes(kPartesDosPares)), nomeDaParte);
