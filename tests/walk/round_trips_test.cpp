// Every choice of every window the reference calculations reach, changed
// and taken back; every date and count of the case window slipped by a
// month and corrected; a row of every typed grid removed and typed again:
// the calculation, its typed-value store, its summary and its report come
// back as they were.
#include <iostream>
#include <set>

#include <gtest/gtest.h>

#include "walk.h"

using namespace walk;

namespace {

// The round trips are split into this many parts, each a test of its own,
// so that ctest runs them side by side.
constexpr int kPartes = 6;

struct Parte {
    std::size_t referencia;
    int parte;
};

std::string nomeDaParte(const ::testing::TestParamInfo<Parte>& info)
{
    return referencias()[info.param.referencia].nome + "_" + std::to_string(info.param.parte);
}

std::vector<Parte> partes()
{
    std::vector<Parte> out;
    for (std::size_t r = 0; r < referencias().size(); ++r)
        for (int k = 0; k < kPartes; ++k) out.push_back({r, k});
    return out;
}

std::string juntas(const std::vector<std::string>& linhas, const char* antes)
{
    std::string s;
    for (const std::string& l : linhas) s += "\n  " + (antes + l);
    return s;
}

}  // namespace

class IdasEVoltas : public ::testing::TestWithParam<Parte> {
protected:
    const Referencia& referencia() const { return referencias()[GetParam().referencia]; }

    // The reference finalised as built: the state every round trip must
    // come back to.
    Estado finalizada()
    {
        for (const std::string& s : finaliza(programa)) ADD_FAILURE() << referencia().nome << ": " << s;
        return estado(programa.app());
    }

    Programa programa;
};

TEST_P(IdasEVoltas, DevolvemOQueHavia)
{
    montaReferencia(programa, referencia());
    const Estado inicial = finalizada();
    // Walked back to the first page and forward again, nothing changes: the
    // places it went through are where the round trips go.
    montaReferencia(programa, referencia());
    const std::vector<Visita> visitas = percorre(programa);
    const std::vector<std::string> andando = diferencas(inicial, finalizada(), "percorrer", excecoes(Passagem::IdaEVolta));
    ASSERT_TRUE(andando.empty()) << "percorrer a cadeia de volta e de novo mudou o cálculo:" << juntas(andando, "");
    const std::vector<IdaEVolta> todas = idasEVoltas(programa.app(), visitas);
    ASSERT_FALSE(todas.empty());
    if (GetParam().parte == 0) {
        std::set<std::string> janelas, lugares;
        for (const Visita& v : visitas) {
            janelas.insert(v.janela);
            lugares.insert(v.onde.texto() + "|" + v.janela);
        }
        int datas = 0, linhas = 0;
        for (const IdaEVolta& x : todas) {
            datas += x.nome.find(" um mês ") != std::string::npos;
            linhas += x.nome.find(" apagada e digitada de novo") != std::string::npos;
        }
        std::cout << referencia().nome << ": " << janelas.size() << " janelas em " << lugares.size()
                  << " lugares; " << todas.size() - datas - linhas << " escolhas, " << datas
                  << " datas e contagens movidas, " << linhas << " linhas apagadas e digitadas de novo\n";
    }

    int feitas = 0;
    for (std::size_t i = static_cast<std::size_t>(GetParam().parte); i < todas.size(); i += kPartes) {
        const IdaEVolta& x = todas[i];
        montaReferencia(programa, referencia());
        programa.dialogos.textos.clear();
        if (!vaiPara(programa, x.onde)) {
            ADD_FAILURE() << x.nome << ": o lugar " << x.onde.texto() << " não foi alcançado";
            continue;
        }
        // The columns of the choice's window as the reference walk showed
        // them at each place: one the choice gives another meaning gets
        // values typed under it.
        std::pair<std::string, TitulosPorLugar> antes{x.onde.janela, {}};
        for (const Visita& v : visitas)
            if (v.janela == x.onde.janela && v.abridor.empty()) antes.second[v.onde.texto()] = v.titulos;
        bool mudou = false;
        programa.executa([&] { mudou = x.ida(programa); });
        if (!mudou) continue;
        ++feitas;
        avancaAteOFim(programa, referencia().digitaDepois ? &antes : nullptr);
        if (!vaiPara(programa, x.onde)) {
            ADD_FAILURE() << x.nome << ": depois da mudança, o lugar " << x.onde.texto() << " não foi alcançado"
                          << juntas(programa.dialogos.textos, "mostrou: ");
            continue;
        }
        x.volta(programa);
        std::vector<std::string> problemas;
        if (!avancaAteOFim(programa)) problemas.push_back("depois de desfeita, a cadeia não chegou ao fim");
        for (const std::string& s : finaliza(programa)) problemas.push_back(s);
        const std::vector<std::string> difs = diferencas(inicial, estado(programa.app()), x.nome, excecoes(Passagem::IdaEVolta));
        problemas.insert(problemas.end(), difs.begin(), difs.end());
        if (!problemas.empty())
            ADD_FAILURE() << x.nome << " (em " << x.onde.texto() << "):" << juntas(problemas, "")
                          << juntas(programa.dialogos.textos, "mostrou: ");
    }
    std::cout << referencia().nome << " parte " << GetParam().parte << ": " << feitas << " idas e voltas de "
              << todas.size() << " listadas\n";
}

INSTANTIATE_TEST_SUITE_P(Referencias, IdasEVoltas, ::testing::ValuesIn(partes()), nomeDaParte);
