// One calculation into the next: after each reference calculation, with the
// windows it opened still open (those the chain opens beside it, those of
// the menus), the next calculation is started each way a
// user can and walked; a fresh program started the same way and walked the
// same way ends in the same state. Nothing of one calculation reaches the
// next but what is saved for all of them.
#include <filesystem>
#include <iostream>

#include <gtest/gtest.h>

#include "core/cp1252.h"
#include "core/fileio.h"
#include "forms/controls.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "walk.h"

using namespace walk;
namespace fs = std::filesystem;

namespace {

// The settings windows of the main window's menus, opened after the
// calculation is finalised and left open while the next one begins.
const char* const kMenus[] = {"Incidencias1", "CalcularFGTS1", "Parcelas1", "Personalizar1",
                              "ConfiguracoesResumo1", "MeusTitulos1", "MeuResumo1", "Feriados1"};

// The ways a calculation ends and the next begins.
struct Maneira {
    std::string nome;
    // The calculation in hand is finalised first; else its window is
    // closed with "&Fechar".
    bool finalizada;
    // Starts the next calculation; `arquivo` is its file, for the ways
    // that open one. True when the next calculation came from its file
    // (it is then walked from the case window), false when it is to be
    // built through the windows (begun with "Novo" when `novo`).
    std::function<bool(Programa&, const std::string& arquivo, bool& novo)> comeca;
};

void clica(Programa& p, forms::Component& c) { p.executa([&] { c.click(); }); }

const std::vector<Maneira>& maneiras()
{
    static const std::vector<Maneira> lista = {
        {"Novo", true,
         [](Programa&, const std::string&, bool& novo) {
             novo = true;
             return false;
         }},
        {"NovoDoMenu", true,
         [](Programa& p, const std::string&, bool& novo) {
             clica(p, calvora::Form1(p.app()).Aotrabalhista1);
             novo = false;
             return false;
         }},
        {"Abrir", true,
         [](Programa& p, const std::string& arquivo, bool&) {
             p.arquivos.answer(arquivo);
             clica(p, calvora::Form1(p.app()).SpeedButton18);
             return true;
         }},
        {"Backup", true,
         [](Programa& p, const std::string& arquivo, bool&) {
             const std::string copia = p.app().session().meusdocs + "copia de trabalho.pre";
             fs::copy_file(arquivo, copia, fs::copy_options::overwrite_existing);
             p.arquivos.answer(copia);
             clica(p, calvora::Form1(p.app()).SpeedButton4);
             return true;
         }},
        {"BackupAcaoTrabalhista", true,
         [](Programa& p, const std::string& arquivo, bool&) {
             fs::copy_file(arquivo, p.app().session().dataFile("pelk.back"), fs::copy_options::overwrite_existing);
             clica(p, calvora::Form1(p.app()).BackupAoTrabalhista1);
             return true;
         }},
        {"FecharENovo", false,
         [](Programa& p, const std::string&, bool& novo) {
             if (forms::Form* w = janelaDaCadeia(p.app()))
                 if (forms::Component* fechar = w->findComponent("BFechar")) clica(p, *fechar);
             novo = true;
             return false;
         }},
    };
    return lista;
}

// The windows the chain's buttons open beside it, opened where the chain
// opened them and left open, then back to the finalisation window.
void abreJanelasDaCadeia(Programa& p)
{
    const std::vector<Abridor> abridores = p.abridores;
    for (const Abridor& a : abridores) {
        if (!vaiPara(p, a.onde)) continue;
        forms::Form* w = janelaDaCadeia(p.app());
        forms::Component* b = w ? w->findComponent(a.botao) : nullptr;
        if (b && alcancavel(*b) && b->enabled()) clica(p, *b);
    }
    avancaAteOFim(p);
}

// The windows of the menus opened, as a user leaves them.
void abreMenus(Programa& p)
{
    for (const char* item : kMenus)
        if (forms::Component* c = calvora::Form1(p.app()).findComponent(item); c && c->enabled()) clica(p, *c);
}

// What the windows on screen show, beside the chain: a window left open
// shows the calculation in hand, as one opened now would.
void janelasAbertas(Programa& p, Estado& e)
{
    for (forms::Form* w : p.app().windows()) {
        if (!w->visible() || w->name() == "Form1" || janelaDaCadeia(p.app()) == w) continue;
        forms::KeyLines linhas;
        for (const forms::Component* c : w->components()) c->writeKeys(linhas);
        for (const auto& [chave, valor] : linhas) e["aberta|" + w->name() + "|" + chave] = valor;
    }
}

// The next calculation started and walked to its end, finalised: its state.
Estado proximo(Programa& p, const Maneira& m, const Referencia& b, const std::string& arquivo)
{
    bool novo = true;
    const bool doArquivo = m.comeca(p, arquivo, novo);
    std::vector<std::string> problemas;
    if (doArquivo) {
        if (!avancaAteOFim(p)) problemas.push_back("o cálculo aberto não chegou ao fim da cadeia");
    } else {
        problemas = b.monta(p, novo);
    }
    for (const std::string& s : finaliza(p)) problemas.push_back(s);
    for (const std::string& s : problemas) ADD_FAILURE() << m.nome << ", " << b.nome << ": " << s;
    abreMenus(p);
    Estado e = estado(p.app());
    janelasAbertas(p, e);
    return e;
}

std::string juntas(const std::vector<std::string>& linhas)
{
    std::string s;
    for (const std::string& l : linhas) s += "\n  " + l;
    return s;
}

}  // namespace

class ProximoCalculo : public ::testing::TestWithParam<std::size_t> {
protected:
    const Maneira& maneira() const { return maneiras()[GetParam()]; }

    // Each reference's file, as "Salvar" copies it out of the backup folder.
    std::map<std::string, std::string> arquivos()
    {
        std::map<std::string, std::string> out;
        for (const Referencia& r : referencias()) {
            montaReferencia(programa, r);
            for (const std::string& s : finaliza(programa)) ADD_FAILURE() << r.nome << ": " << s;
            const std::string caminho = programa.docs + "/" + r.nome + ".pre";
            core::writeFileAtomic(caminho, core::utf8ToCp1252(calvora::FormEV(programa.app()).textoDoCalculo()));
            out[r.nome] = caminho;
        }
        return out;
    }

    Programa programa;
};

TEST_P(ProximoCalculo, ComecaComoNumProgramaNovo)
{
    const std::map<std::string, std::string> arquivo = arquivos();
    int caminhos = 0;
    for (const Referencia& a : referencias()) {
        for (const Referencia& b : referencias()) {
            SCOPED_TRACE(a.nome + " -> " + maneira().nome + " -> " + b.nome);
            // The calculation a, its windows left open, then b.
            montaReferencia(programa, a);
            abreJanelasDaCadeia(programa);
            if (maneira().finalizada) {
                for (const std::string& s : finaliza(programa)) ADD_FAILURE() << a.nome << ": " << s;
                abreMenus(programa);
            }
            const Estado depois = proximo(programa, maneira(), b, arquivo.at(b.nome));
            // b alone, in a fresh program.
            programa.inicia();
            const Estado sozinho = proximo(programa, maneira(), b, arquivo.at(b.nome));
            const std::vector<std::string> difs = diferencas(sozinho, depois, maneira().nome, excecoes(Passagem::ProximoCalculo));
            EXPECT_TRUE(difs.empty()) << a.nome << " e então " << maneira().nome << " com " << b.nome
                                      << " não começou como num programa novo:" << juntas(difs);
            ++caminhos;
        }
    }
    std::cout << maneira().nome << ": " << caminhos << " passagens de um cálculo ao próximo\n";
}

INSTANTIATE_TEST_SUITE_P(Maneiras, ProximoCalculo, ::testing::Range<std::size_t>(0, 6),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return maneiras()[info.param].nome;
                         });
