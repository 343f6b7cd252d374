// One calculation, one result: a value typed over a sheet that "Gravar
// modificações" keeps counts only while the box keeps it. Typed with the
// box ticked and the box unticked, a value stayed on the sheet, drawn as
// computed, until the next pass over it: finalised at once it was used,
// while the same calculation read again from its file computed the sheet
// and gave another total; and a value typed, unticked, walked past and the
// box ticked again came back after "Refazer", under a figure the session
// never used.
//
// For every sheet with the box, found at the places of each reference
// walk (a box whose ticking gives typing to columns of a grid of its
// window), two ways:
//   (a) ticked, a value typed, unticked, walked to the end and finalised;
//   (b) ticked, a value typed, unticked, "&Anterior" and back, ticked
//       again, walked to the end and finalised.
// Each finalisation is followed by "Refazer", a walk to the end and
// "Finali&zar", and by "Salvar", a program started again, "Abrir", a walk
// to the end and "Finali&zar": the report and the general summary of the
// three are one, and one with the reference finalised with nothing typed.
// Way (a) leaves the calculation as it was: its whole state is the
// reference's.
#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/numtext.h"
#include "core/text.h"
#include "forms/controls.h"
#include "walk.h"

using namespace walk;

namespace {

constexpr const char* kGravar = "Gravar modificações";

// A box and the sheet it keeps, where the user finds them.
struct Folha {
    Posicao onde;
    std::string janela, caixa, grade;
    std::string nome() const { return janela + "." + caixa + " (" + grade + ", em " + onde.texto() + ")"; }
};

forms::CheckBox* caixaDe(Programa& p, const Folha& f)
{
    return dynamic_cast<forms::CheckBox*>(p.app().window(f.janela).findComponent(f.caixa));
}

forms::StringGrid* gradeDe(Programa& p, const Folha& f)
{
    return dynamic_cast<forms::StringGrid*>(p.app().window(f.janela).findComponent(f.grade));
}

// The columns of a grid that take typing now.
std::vector<int> digitaveis(const forms::StringGrid& g)
{
    std::vector<int> out;
    for (int c = g.fixedCols(); c < g.colCount(); ++c)
        if (g.takesTyping(c)) out.push_back(c);
    return out;
}

// The boxes the user reaches at the places of the walk, each with the grid
// of its window whose columns its ticking gives to typing: ticked there and
// unticked again. A box that gives typing to no column keeps no computed
// sheet (a list the program builds from the contract keeps what is typed
// into it either way).
std::vector<Folha> folhas(Programa& p, const Referencia& r, const std::vector<Visita>& visitas)
{
    std::vector<Folha> out;
    std::set<std::string> vistas;
    for (const Visita& v : visitas) {
        if (!v.abridor.empty() || !v.menu.empty() || v.janela != v.onde.janela) continue;
        for (const std::string& nome : v.componentes) {
            forms::Form& w = p.app().window(v.janela);
            auto* b = dynamic_cast<forms::CheckBox*>(w.findComponent(nome));
            if (!b || b->caption() != kGravar || !vistas.insert(v.janela + "." + nome).second) continue;
            if (!vaiPara(p, v.onde)) {
                ADD_FAILURE() << r.nome << ": o lugar " << v.onde.texto() << " não foi alcançado";
                continue;
            }
            if (b->checked()) continue;
            std::vector<std::pair<forms::StringGrid*, std::vector<int>>> antes;
            for (forms::Component* c : w.components())
                if (auto* g = dynamic_cast<forms::StringGrid*>(c)) antes.emplace_back(g, digitaveis(*g));
            p.executa([&] { b->click(); });
            for (const auto& [g, colunas] : antes)
                if (digitaveis(*g).size() > colunas.size()) out.push_back({v.onde, v.janela, nome, g->name()});
            p.executa([&] { b->click(); });
        }
    }
    return out;
}

// The report and the general summary.
Estado figuras(const Estado& e)
{
    Estado out;
    for (const auto& [onde, valor] : e)
        if (onde.rfind("relatorio|", 0) == 0 || onde.rfind("arquivo|FFim|STresumo|", 0) == 0) out.emplace(onde, valor);
    return out;
}

// A value typed over the sheet, as a user types it, in the amount the box
// gave to typing ("Valor", else its first column): in its first row with a
// figure there, that figure plus 250,00; on a sheet of zeros (no night
// hours), 250,00 in its first row. False on a sheet with no row (a claim
// that reflects on nothing).
bool digitaSobre(Programa& p, const Folha& f, const std::vector<int>& novas)
{
    forms::StringGrid* g = gradeDe(p, f);
    if (!g || novas.empty() || g->rowCount() <= g->fixedRows()) return false;
    int col = novas.front();
    for (int c : novas)
        if (core::trim(g->cell(c, 0)) == "Valor") col = c;
    int linha = g->fixedRows();
    for (int r = g->fixedRows(); r < g->rowCount(); ++r)
        if (core::cck(g->cell(col, r)) && core::RP(g->cell(col, r)) != 0) {
            linha = r;
            break;
        }
    const std::string valor = core::ft("r", core::RP(g->cell(col, linha)) + 250);
    p.executa([&] {
        g->setFocus();
        g->userEdit(col, linha, valor);
    });
    return g->cell(col, linha) == valor;
}

// The sheets of a reference in parts, each a test of its own, so that
// ctest runs them side by side.
constexpr int kPartesDasFolhas = 4;

class FolhasGravadas : public ::testing::TestWithParam<Parte> {
protected:
    const Referencia& referencia() const { return referencias()[GetParam().referencia]; }

    // Finalised, then after "Refazer" and after "Salvar" and "Abrir" in
    // the program started again, each walked to the end: the three
    // figures are one. The first one's state.
    Estado tresVezes(const std::string& nome)
    {
        auto finalizada = [&](const char* como) {
            if (!avancaAteOFim(programa)) ADD_FAILURE() << nome << ", " << como << ": a cadeia não chegou ao fim";
            for (const std::string& s : finaliza(programa)) ADD_FAILURE() << nome << ", " << como << ": " << s;
            return estado(programa.app());
        };
        const Estado sessao = finalizada("na sessão");
        refaz(programa);
        const Estado refeita = finalizada("depois de \"Refazer\"");
        for (const std::string& s : salvaFechaEAbre(programa)) ADD_FAILURE() << nome << ": " << s;
        const Estado aberta = finalizada("salvo e aberto");
        for (const std::string& d : diferencas(figuras(sessao), figuras(refeita), nome, {}))
            ADD_FAILURE() << nome << ", na sessão e depois de \"Refazer\": " << d;
        for (const std::string& d : diferencas(figuras(sessao), figuras(aberta), nome, {}))
            ADD_FAILURE() << nome << ", na sessão e salvo e aberto: " << d;
        return sessao;
    }

    Programa programa;
};

TEST_P(FolhasGravadas, UmCalculoUmResultado)
{
    const Referencia& r = referencia();
    montaReferencia(programa, r);
    for (const std::string& s : finaliza(programa)) ADD_FAILURE() << r.nome << ": " << s;
    const Estado base = estado(programa.app());
    montaReferencia(programa, r);
    const std::vector<Visita> visitas = percorre(programa);
    const std::vector<Folha> achadas = folhas(programa, r, visitas);

    int feitas = 0;
    for (std::size_t i = static_cast<std::size_t>(GetParam().parte); i < achadas.size(); i += kPartesDasFolhas) {
        const Folha& f = achadas[i];
        for (const bool voltaEMarca : {false, true}) {
            const std::string nome =
                r.nome + ": " + f.nome() + (voltaEMarca ? ", desmarcada, ida e volta e marcada de novo" : ", desmarcada");
            montaReferencia(programa, r);
            programa.dialogos.textos.clear();
            if (!vaiPara(programa, f.onde)) {
                ADD_FAILURE() << nome << ": o lugar não foi alcançado";
                continue;
            }
            forms::CheckBox* b = caixaDe(programa, f);
            const std::vector<int> antes = digitaveis(*gradeDe(programa, f));
            programa.executa([&] { b->click(); });
            std::vector<int> novas;
            for (int c : digitaveis(*gradeDe(programa, f)))
                if (std::find(antes.begin(), antes.end(), c) == antes.end()) novas.push_back(c);
            if (!digitaSobre(programa, f, novas)) {
                std::cout << nome << ": folha sem linhas\n";
                continue;
            }
            programa.executa([&] { b->click(); });
            if (voltaEMarca) {
                if (!pressiona(programa, "BAnterior") || !vaiPara(programa, f.onde)) {
                    ADD_FAILURE() << nome << ": a ida e volta não voltou ao lugar";
                    continue;
                }
                programa.executa([&] { b->click(); });
            }
            const Estado feito = tresVezes(nome);
            const std::vector<std::string> difs =
                voltaEMarca ? diferencas(figuras(base), figuras(feito), nome, {})
                            : diferencas(base, feito, nome, excecoes(Passagem::IdaEVolta));
            for (const std::string& d : difs) ADD_FAILURE() << nome << ", e a referência sem nada digitado: " << d;
            for (const std::string& t : programa.dialogos.textos) ADD_FAILURE() << nome << " mostrou: " << t;
            ++feitas;
        }
    }
    std::cout << r.nome << " parte " << GetParam().parte << ": " << achadas.size() << " folhas com \"" << kGravar
              << "\", " << feitas << " percursos\n";
    if (GetParam().parte == 0)
        for (const Folha& f : achadas) std::cout << "  " << f.nome() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Referencias, FolhasGravadas, ::testing::ValuesIn(partes(kPartesDasFolhas)), nomeDaParte);

}  // namespace
