// Every choice of every window the reference calculations reach, changed
// and taken back; every date and count of the case window slipped by a
// month and corrected; a row of every typed grid removed and typed again;
// the rows of a typed list exchanged: the calculation, its typed-value
// store, its summary and its report come back as they were. Each question
// a change asks is answered each way, each answer a change of its own.
#include <iostream>
#include <set>

#include <gtest/gtest.h>

#include "forms/controls.h"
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
        respostas += respondeDeOutroModo(programa, r, {&x}, {}, ida, lista.inicial, lista.visitas);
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
    int feitas = 0, respostas = 0;
    for (std::size_t i = static_cast<std::size_t>(GetParam().parte); i < lista.todas.size(); i += kPartes) {
        const IdaEVolta& x = lista.todas[i];
        const Percurso ida = vaiEVolta(programa, r, {&x}, c, base, lista.visitas);
        feitas += ida.feito;
        if (!ida.problemas.empty() &&
            !deOutroRamo(Passagem::IdaEVolta, nomeDoPercurso(r, {&x}, c), ida.problemas.front()))
            ADD_FAILURE() << x.nome << " (em " << x.onde.texto() << ", depois de finalizado):"
                          << juntas(ida.problemas, "") << juntas(programa.dialogos.textos, "mostrou: ");
        if (ida.feito) respostas += respondeDeOutroModo(programa, r, {&x}, c, ida, base, lista.visitas);
    }
    std::cout << r.nome << " parte " << GetParam().parte << ": " << feitas
              << " idas e voltas depois de finalizado, de " << lista.todas.size() << " listadas, " << respostas
              << " respostas de outro modo\n";
}

INSTANTIATE_TEST_SUITE_P(Referencias, IdasEVoltasFinalizadas, ::testing::ValuesIn(partes()), nomeDaParte);

// A change, the calculation saved with "Salvar", closed and opened with
// "Abrir" in the program started again, and the change taken back: what
// the change forced and what was typed under the other choice come back
// from the file as they do within a session. The first round trip listed
// at each place of the chain (the menu windows' settings are the
// program's, not the file's).
class IdasEVoltasPeloArquivo : public ::testing::TestWithParam<Parte> {
protected:
    const Referencia& referencia() const { return referencias()[GetParam().referencia]; }
    Programa programa;
};

TEST_P(IdasEVoltasPeloArquivo, DevolvemOQueHavia)
{
    const Referencia& r = referencia();
    const Lista lista = listaDe(programa, r, false);
    std::vector<const IdaEVolta*> amostra;
    for (const IdaEVolta* x : umPorLugar(lista.todas))
        if (x->menu.empty()) amostra.push_back(x);
    Caminho c;
    c.pelaGravacao = true;
    int feitas = 0;
    for (std::size_t i = static_cast<std::size_t>(GetParam().parte); i < amostra.size(); i += kPartesPeloArquivo) {
        const IdaEVolta& x = *amostra[i];
        const Percurso ida = vaiEVolta(programa, r, {&x}, c, lista.inicial, lista.visitas);
        feitas += ida.feito;
        if (!ida.problemas.empty())
            ADD_FAILURE() << x.nome << " (em " << x.onde.texto() << ", salvo e aberto no meio):"
                          << juntas(ida.problemas, "") << juntas(programa.dialogos.textos, "mostrou: ");
    }
    std::cout << r.nome << " parte " << GetParam().parte << ": " << feitas << " idas e voltas salvas e abertas no meio, de "
              << amostra.size() << " lugares\n";
}

INSTANTIATE_TEST_SUITE_P(Referencias, IdasEVoltasPeloArquivo, ::testing::ValuesIn(partes(kPartesPeloArquivo)),
                         nomeDaParte);

// A change, values typed under it in its window, the change taken back and
// made again: the typed values come back with it. The first choice listed
// at each place of the chain (a row cleared and typed again is no choice:
// made again, it clears what was typed; nor is a "Gravar modificações",
// whose sheet is the program's again once it is unticked, so that what was
// typed over it is gone for good: kept_sheets_test.cpp).
// Each place walks the chain four times: the places in four parts.
constexpr int kPartesDoDigitado = 4;

namespace {

bool gravaModificacoes(Programa& p, const IdaEVolta& x)
{
    const std::size_t ponto = x.nome.find('.');
    if (ponto == std::string::npos || !p.app().created(x.nome.substr(0, ponto))) return false;
    const auto* c =
        dynamic_cast<const forms::CheckBox*>(p.app().window(x.nome.substr(0, ponto)).findComponent(x.nome.substr(ponto + 1)));
    return c && c->caption() == "Gravar modificações";
}

}  // namespace

class DigitadoEntreIdaEVolta : public ::testing::TestWithParam<Parte> {
protected:
    const Referencia& referencia() const { return referencias()[GetParam().referencia]; }
    Programa programa;
};

TEST_P(DigitadoEntreIdaEVolta, VoltaComAMudanca)
{
    const Referencia& r = referencia();
    const Lista lista = listaDe(programa, r, false);
    std::vector<const IdaEVolta*> amostra;
    std::vector<IdaEVolta> escolhas;
    for (const IdaEVolta& x : lista.todas)
        if (x.nome.find(" apagada e digitada de novo") == std::string::npos && !gravaModificacoes(programa, x))
            escolhas.push_back(x);
    for (const IdaEVolta* x : umPorLugar(escolhas))
        if (x->menu.empty()) amostra.push_back(x);
    int feitas = 0;
    for (std::size_t i = static_cast<std::size_t>(GetParam().parte); i < amostra.size(); i += kPartesDoDigitado) {
        const IdaEVolta& x = *amostra[i];
        const Percurso ida = digitaEntre(programa, r, x);
        feitas += ida.feito;
        if (!ida.problemas.empty())
            ADD_FAILURE() << x.nome << " (em " << x.onde.texto() << ", digitado entre a mudança e a volta):"
                          << juntas(ida.problemas, "") << juntas(programa.dialogos.textos, "mostrou: ");
    }
    std::cout << r.nome << " parte " << GetParam().parte << ": " << feitas
              << " idas e voltas com digitação entre elas, de " << amostra.size() << " lugares\n";
}

INSTANTIATE_TEST_SUITE_P(Referencias, DigitadoEntreIdaEVolta, ::testing::ValuesIn(partes(kPartesDoDigitado)),
                         nomeDaParte);

namespace {

// The weekly card, whose options ask and whose pages nest.
const Referencia* semanal()
{
    for (const Referencia& r : referencias())
        if (r.nome == "semanal") return &r;
    return nullptr;
}

}  // namespace

// A question is mostly asked by the "&Próximo" after a change, not by the
// change: the weekly card's "O limite semanal não ultrapassará as 44 hs"
// unticked, with daily limits of 47,50 hours a week, is asked about when
// the options page is left. It is the change's question, and each answer
// is a round trip that gives back what was there.
TEST(Respostas, APerguntaAoSeguirEDaMudanca)
{
    Programa programa;
    const Referencia* r = semanal();
    ASSERT_TRUE(r);
    montaReferencia(programa, *r);
    for (const std::string& s : finaliza(programa)) ADD_FAILURE() << s;
    const Estado base = estado(programa.app());
    // Ticked in the reference; ticked again, unless the answer did.
    auto marca = [](Programa& p, bool marcada) {
        auto& c = dynamic_cast<forms::CheckBox&>(*p.app().window("FHEsemanal").findComponent("Clim44"));
        if (c.checked() != marcada) p.executa([&] { c.click(); });
        return true;
    };
    const IdaEVolta x{{"FHEsemanal", {0, 6}}, "FHEsemanal.Clim44", [=](Programa& p) { return marca(p, false); },
                      [=](Programa& p) { marca(p, true); }};
    const Percurso ida = vaiEVolta(programa, *r, {&x}, {}, base, {});
    ASSERT_TRUE(ida.feito);
    EXPECT_TRUE(ida.problemas.empty()) << juntas(ida.problemas, "");
    ASSERT_EQ(ida.perguntas.size(), 1u);
    EXPECT_EQ(ida.perguntas[0].texto.rfind("O limite de jornada diária foi configurado para 47,50 hs", 0), 0u);
    EXPECT_EQ(respondeDeOutroModo(programa, *r, {&x}, {}, ida, base, {}), 1);
}

// The weekly card's options lie on a page control on the wizard's first
// page. Where it was left while the wizard shows its later pages is no
// place of the user's: built, its options were left on one page; after
// "Refazer" the wizard walks them all and leaves them on the last. The
// page "Opções de HE" is the same place both times, reached by "&Anterior".
TEST(Posicoes, UmaPaginaEscondidaNaoMudaOLugar)
{
    Programa programa;
    const Referencia* r = semanal();
    ASSERT_TRUE(r);
    montaReferencia(programa, *r);
    auto naPagina = [&](int pagina) {
        const auto aqui = ondeEsta(programa.app());
        return aqui && aqui->janela == "FHEsemanal" && aqui->paginas.front() == pagina;
    };
    for (int i = 0; i < 40 && !naPagina(4); ++i) pressiona(programa, "BAnterior");
    ASSERT_TRUE(naPagina(4));
    const Posicao opcoes = *ondeEsta(programa.app());
    EXPECT_EQ(opcoes.texto(), "FHEsemanal/4/-");
    avancaAteOFim(programa);
    for (const std::string& s : finaliza(programa)) ADD_FAILURE() << s;
    refaz(programa);
    EXPECT_TRUE(vaiPara(programa, opcoes)) << "depois de \"Refazer\", em "
                                           << (ondeEsta(programa.app()) ? ondeEsta(programa.app())->texto() : "");
}
