// Every choice of every window the reference calculations reach, changed
// and taken back; every date and count of the case window slipped by a
// month and corrected; a row of every typed grid removed and typed again;
// the rows of a typed list exchanged: the calculation, its typed-value
// store, its summary and its report come back as they were. Each question
// a change asks is answered each way, each answer a change of its own.
#include <iostream>
#include <set>

#include <gtest/gtest.h>

#include "walk.h"

using namespace walk;

class IdasEVoltas : public ::testing::TestWithParam<Parte> {
protected:
    const Referencia& referencia() const { return referencias()[GetParam().referencia]; }
    Programa programa;
};

TEST_P(IdasEVoltas, DevolvemOQueHavia)
{
    const Referencia& r = referencia();
    Lista lista = listaDe(programa, r, GetParam().parte == 0);
    int feitas = 0, respostas = 0;
    for (std::size_t i = static_cast<std::size_t>(GetParam().parte); i < lista.todas.size(); i += kPartes) {
        const IdaEVolta& x = lista.todas[i];
        const Percurso ida = vaiEVolta(programa, r, {&x}, {}, lista.inicial, lista.visitas);
        if (!ida.problemas.empty())
            ADD_FAILURE() << x.nome << " (em " << x.onde.texto() << "):" << juntas(ida.problemas, "")
                          << juntas(programa.dialogos.textos, "mostrou: ");
        if (!ida.feito) continue;
        ++feitas;
        // The questions the change asked, each answered each other way.
        respostas += respondeDeOutroModo(programa, r, x, {}, ida, lista.inicial, lista.visitas);
    }
    std::cout << r.nome << " parte " << GetParam().parte << ": " << feitas << " idas e voltas de "
              << lista.todas.size() << " listadas, " << respostas << " respostas de outro modo\n";
}

INSTANTIATE_TEST_SUITE_P(Referencias, IdasEVoltas, ::testing::ValuesIn(partes()), nomeDaParte);

// The same round trips from the reference finalised: "Refazer" into the
// chain, the change, walked and finalised; "Refazer", the change taken
// back, walked and finalised: the calculation finalised once, read again
// from its file.
class IdasEVoltasFinalizadas : public ::testing::TestWithParam<Parte> {
protected:
    const Referencia& referencia() const { return referencias()[GetParam().referencia]; }
    Programa programa;
};

TEST_P(IdasEVoltasFinalizadas, DevolvemOQueHavia)
{
    const Referencia& r = referencia();
    const Lista lista = listaDe(programa, r, false);
    const Estado base = refeita(programa, r);
    Caminho c;
    c.daFinalizacao = true;
    int feitas = 0;
    for (std::size_t i = static_cast<std::size_t>(GetParam().parte); i < lista.todas.size(); i += kPartes) {
        const IdaEVolta& x = lista.todas[i];
        const Percurso ida = vaiEVolta(programa, r, {&x}, c, base, lista.visitas);
        feitas += ida.feito;
        if (!ida.problemas.empty() &&
            !deOutroRamo(Passagem::IdaEVolta, nomeDoPercurso(r, {&x}, c), ida.problemas.front()))
            ADD_FAILURE() << x.nome << " (em " << x.onde.texto() << ", depois de finalizado):"
                          << juntas(ida.problemas, "") << juntas(programa.dialogos.textos, "mostrou: ");
    }
    std::cout << r.nome << " parte " << GetParam().parte << ": " << feitas
              << " idas e voltas depois de finalizado, de " << lista.todas.size() << " listadas\n";
}

INSTANTIATE_TEST_SUITE_P(Referencias, IdasEVoltasFinalizadas, ::testing::ValuesIn(partes()), nomeDaParte);
