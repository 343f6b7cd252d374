// The windows the main window's menus open, once the calculation is
// finalised and the chain closed: the incidence table and its options, the
// severance parcels, the letterhead, the order of the summary's final
// items (the fees among them), "Meus Títulos", the user's summary layouts
// and the holidays. Each choice, each flag of a row the calculation names,
// each row added, removed and moved (the title row included), each text
// typed, made and applied (or saved); "Refazer", walked and finalised;
// taken back the same way: the calculation comes back as it was.
#include <iostream>
#include <set>

#include <gtest/gtest.h>

#include "core/text.h"
#include "forms/controls.h"
#include "shell/mainwindow.h"
#include "walk.h"

using namespace walk;

namespace {

// The user's summary layouts as the program ships them, restored and
// saved in both options: rows to add, remove and move.
void carregaOsResumos(Programa& p)
{
    forms::Component* item = calvora::Form1(p.app()).findComponent("MeuResumo1");
    p.executa([&] { item->click(); });
    forms::Form& w = p.app().window("Fmeuresumo");
    auto& paginas = dynamic_cast<forms::PageControl&>(*w.findComponent("PageControl1"));
    for (const auto& [pagina, restabelece, grava] : {std::tuple{0, "Button7", "Button5"}, {1, "Button16", "Button14"}}) {
        p.executa([&] { paginas.userSelect(pagina); });
        p.dialogos.respostas.push_back(plat::mrYes);
        p.executa([&] { w.findComponent(restabelece)->click(); });
        p.dialogos.respostas.clear();
        p.executa([&] { w.findComponent(grava)->click(); });
    }
    if (w.visible()) p.executa([&] { w.closeBox(); });
}

}  // namespace

class Menus : public ::testing::TestWithParam<Parte> {
protected:
    const Referencia& referencia() const { return referencias()[GetParam().referencia]; }
    Programa programa;
};

TEST_P(Menus, DevolvemOQueHavia)
{
    const Referencia& r = referencia();
    montaReferencia(programa, r);
    for (const std::string& s : finaliza(programa)) ADD_FAILURE() << r.nome << ": " << s;
    carregaOsResumos(programa);
    const Estado finalizado = estado(programa.app());
    const std::vector<Visita> visitas = visitasDosMenus(programa);
    const std::vector<IdaEVolta> todas = idasEVoltas(programa.app(), visitas, &finalizado);
    ASSERT_FALSE(todas.empty());
    Caminho c;
    c.preparo = carregaOsResumos;
    const Estado base = refeita(programa, r, carregaOsResumos);
    if (GetParam().parte == 0) {
        std::set<std::string> janelas;
        for (const Visita& v : visitas) janelas.insert(v.janela);
        int marcas = 0, linhas = 0, textos = 0;
        for (const IdaEVolta& x : todas) {
            marcas += x.nome.find("] trocada") != std::string::npos;
            linhas += x.nome.find(" movida para ") != std::string::npos ||
                      x.nome.find(" inserida abaixo de ") != std::string::npos ||
                      x.nome.find(" removida") != std::string::npos;
            textos += x.nome.find(" digitada") != std::string::npos;
        }
        std::cout << r.nome << ": " << janelas.size() << " janelas dos menus em " << visitas.size() << " lugares; "
                  << todas.size() - marcas - linhas - textos << " escolhas, " << marcas << " marcas Sim/Não, "
                  << linhas << " linhas inseridas, removidas e movidas, " << textos << " textos digitados\n";
    }
    int feitas = 0, respostas = 0;
    for (std::size_t i = static_cast<std::size_t>(GetParam().parte); i < todas.size(); i += kPartesDosMenus) {
        const IdaEVolta& x = todas[i];
        const Percurso ida = vaiEVolta(programa, r, {&x}, c, base, visitas);
        if (!ida.problemas.empty())
            ADD_FAILURE() << x.nome << " (pelo menu " << x.menu << "):" << juntas(ida.problemas, "")
                          << juntas(programa.dialogos.textos, "mostrou: ");
        if (!ida.feito) continue;
        ++feitas;
        respostas += respondeDeOutroModo(programa, r, {&x}, c, ida, base, visitas);
    }
    std::cout << r.nome << " parte " << GetParam().parte << ": " << feitas << " idas e voltas nos menus de "
              << todas.size() << " listadas, " << respostas << " respostas de outro modo\n";
}

// The menu windows act on the finalisation: the sample case, the one with
// every claimed item and the weekly card (whose days the holidays move)
// reach what they change.
INSTANTIATE_TEST_SUITE_P(Referencias, Menus,
                         ::testing::ValuesIn(partes(kPartesDosMenus, {"amostra", "completa", "semanal"})),
                         nomeDaParte);
