// One calculation into the next: after each reference calculation, with the
// windows it opened still open (those the chain opens beside it, those of
// the menus), the next calculation is started each way a user can (a
// calculation file dropped on the main window among them) and walked; a
// fresh program started the same way and walked the same way ends in the
// same state. Nothing of one calculation reaches the next but what is
// saved for all of them. Each way is also taken with typing not yet
// written in the case window, and after a finalisation never saved
// elsewhere: what was typed or finalised is written somewhere, or the user
// was asked.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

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

// The ways a calculation ends and the next begins.
struct Maneira {
    std::string nome;
    // The calculation in hand is finalised first; else its window is
    // closed with "&Fechar".
    bool finalizada;
    // The command can be given with a calculation window open (the pop-up
    // menu, a file dropped, the window's own "&Fechar"); the toolbar's are
    // locked until it closes.
    bool comJanelaAberta;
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
        {"Novo", true, false,
         [](Programa&, const std::string&, bool& novo) {
             novo = true;
             return false;
         }},
        {"NovoDoMenu", true, true,
         [](Programa& p, const std::string&, bool& novo) {
             clica(p, calvora::Form1(p.app()).Aotrabalhista1);
             novo = false;
             return false;
         }},
        {"Abrir", true, false,
         [](Programa& p, const std::string& arquivo, bool&) {
             p.arquivos.answer(arquivo);
             clica(p, calvora::Form1(p.app()).SpeedButton18);
             return true;
         }},
        {"Backup", true, false,
         [](Programa& p, const std::string& arquivo, bool&) {
             const std::string copia = p.app().session().meusdocs + "copia de trabalho.pre";
             fs::copy_file(arquivo, copia, fs::copy_options::overwrite_existing);
             p.arquivos.answer(copia);
             clica(p, calvora::Form1(p.app()).SpeedButton4);
             return true;
         }},
        {"BackupAcaoTrabalhista", true, true,
         [](Programa& p, const std::string& arquivo, bool&) {
             fs::copy_file(arquivo, p.app().session().dataFile("pelk.back"), fs::copy_options::overwrite_existing);
             clica(p, calvora::Form1(p.app()).BackupAoTrabalhista1);
             return true;
         }},
        {"FecharENovo", false, true,
         [](Programa& p, const std::string&, bool& novo) {
             if (forms::Form* w = janelaDaCadeia(p.app()))
                 if (forms::Component* fechar = w->findComponent("BFechar")) clica(p, *fechar);
             novo = true;
             return false;
         }},
        // A calculation file dropped on the main window.
        {"Soltar", true, true,
         [](Programa& p, const std::string& arquivo, bool&) {
             p.executa([&] { calvora::Form1(p.app()).dropFiles({arquivo}); });
             return true;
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
    for (const std::string& item : menusDoCalculo())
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
// `perguntas`, when given, gets the questions the command asked.
Estado proximo(Programa& p, const Maneira& m, const Referencia& b, const std::string& arquivo,
               std::vector<Dialogos::Pergunta>* perguntas = nullptr)
{
    bool novo = true;
    p.dialogos.perguntas.clear();
    const bool doArquivo = m.comeca(p, arquivo, novo);
    if (perguntas) *perguntas = p.dialogos.perguntas;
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

// Each reference's file, as "Salvar" copies it out of the backup folder.
std::map<std::string, std::string> arquivosDasReferencias(Programa& programa)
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

class ProximoCalculo : public ::testing::TestWithParam<std::size_t> {
protected:
    const Maneira& maneira() const { return maneiras()[GetParam()]; }
    Programa programa;
};

TEST_P(ProximoCalculo, ComecaComoNumProgramaNovo)
{
    const std::map<std::string, std::string> arquivo = arquivosDasReferencias(programa);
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

INSTANTIATE_TEST_SUITE_P(Maneiras, ProximoCalculo, ::testing::Range<std::size_t>(0, maneiras().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return maneiras()[info.param].nome;
                         });

namespace {

// What the user typed in the case window, to be found again: a name of
// each calculation's own.
std::string marcaDe(const Referencia& a) { return "Reclamante do walk em " + a.nome; }

// The case window's first page, back through the chain.
bool noCaso(Programa& p)
{
    for (int passos = 0; passos < 600; ++passos) {
        forms::Form* w = janelaDaCadeia(p.app());
        if (w && w->name() == "FormEV" && calvora::FormEV(p.app()).PageControl1.activePageIndex() == 0) return true;
        if (!pressiona(p, "BAnterior")) return false;
    }
    return false;
}

// The claimant's name typed, the field left (`sai`) or not: typing not yet
// written anywhere.
void digitaAMarca(Programa& p, const std::string& marca, bool sai)
{
    calvora::TFormEV& ev = calvora::FormEV(p.app());
    p.executa([&] {
        ev.Edit_Reclamente.setFocus();
        ev.Edit_Reclamente.setText(marca);
        if (sai) ev.setActiveControl(nullptr);
    });
}

// Whether a file of the user's folders holds the mark.
bool marcaGuardada(Programa& p, const std::string& marca)
{
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(p.docs).parent_path(), ec)) {
        if (!e.is_regular_file(ec)) continue;
        std::ifstream in(e.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.find(marca) != std::string::npos) return true;
    }
    return false;
}

bool perguntouSeSalva(const std::vector<Dialogos::Pergunta>& perguntas)
{
    for (const Dialogos::Pergunta& q : perguntas)
        if (q.texto.find("salvar") != std::string::npos) return true;
    return false;
}

enum class Antes { Digitando, FinalizadoSemSalvar };

struct Variante {
    std::size_t maneira;
    Antes antes;
};

std::vector<Variante> variantes()
{
    std::vector<Variante> out;
    for (std::size_t m = 0; m < maneiras().size(); ++m) {
        if (maneiras()[m].comJanelaAberta) out.push_back({m, Antes::Digitando});
        out.push_back({m, Antes::FinalizadoSemSalvar});
    }
    return out;
}

}  // namespace

class ProximoCalculoSemPerder : public ::testing::TestWithParam<Variante> {
protected:
    const Maneira& maneira() const { return maneiras()[GetParam().maneira]; }
    Programa programa;
};

// The case window holds a claimant's name typed and not left, or the
// calculation was finalised with it and never saved elsewhere; then the
// next calculation begins: the name is in a file of the user's folders, or
// the user was asked whether to save. The next calculation still begins as
// in a fresh program.
TEST_P(ProximoCalculoSemPerder, NadaDoQueFoiDigitadoSePerdeSemPerguntar)
{
    const std::map<std::string, std::string> arquivo = arquivosDasReferencias(programa);
    const bool digitando = GetParam().antes == Antes::Digitando;
    const Referencia& b = referencias().front();
    int caminhos = 0;
    for (const Referencia& a : referencias()) {
        SCOPED_TRACE(a.nome + (digitando ? " digitando" : " finalizado") + " -> " + maneira().nome);
        programa.inicia();
        montaReferencia(programa, a);
        abreJanelasDaCadeia(programa);
        if (!noCaso(programa)) {
            const std::optional<Posicao> onde = ondeEsta(programa.app());
            ADD_FAILURE() << a.nome << ": a janela do caso não foi alcançada (parou em "
                          << (onde ? onde->texto() : "nenhuma janela") << ")"
                          << juntas(programa.dialogos.textos, "mostrou: ");
            continue;
        }
        digitaAMarca(programa, marcaDe(a), !digitando);
        if (!digitando) {
            EXPECT_TRUE(avancaAteOFim(programa));
            for (const std::string& s : finaliza(programa)) ADD_FAILURE() << a.nome << ": " << s;
        }
        std::vector<Dialogos::Pergunta> perguntas;
        const Estado depois = proximo(programa, maneira(), b, arquivo.at(b.nome), &perguntas);
        const std::string ida = maneira().nome + (digitando ? " com digitação não gravada" : " depois de finalizado");
        if (!perguntouSeSalva(perguntas) && !marcaGuardada(programa, marcaDe(a)) &&
            !deOutroRamo(Passagem::ProximoCalculo, ida, a.nome + ": nada se perde"))
            ADD_FAILURE() << a.nome
                          << (digitando ? ", com o nome do reclamante digitado e não gravado" : ", finalizado e não salvo")
                          << ", e então " << maneira().nome << ": o que foi digitado se perdeu sem pergunta";
        programa.inicia();
        const Estado sozinho = proximo(programa, maneira(), b, arquivo.at(b.nome));
        const std::vector<std::string> difs =
            diferencas(sozinho, depois, maneira().nome, excecoes(Passagem::ProximoCalculo));
        EXPECT_TRUE(difs.empty()) << a.nome << " e então " << maneira().nome << " com " << b.nome
                                  << " não começou como num programa novo:" << juntas(difs);
        ++caminhos;
    }
    std::cout << maneira().nome << (digitando ? " com digitação não gravada" : " depois de finalizado sem salvar")
              << ": " << caminhos << " passagens\n";
}

INSTANTIATE_TEST_SUITE_P(Maneiras, ProximoCalculoSemPerder, ::testing::ValuesIn(variantes()),
                         [](const ::testing::TestParamInfo<Variante>& info) {
                             return maneiras()[info.param.maneira].nome +
                                    (info.param.antes == Antes::Digitando ? "_Digitando" : "_FinalizadoSemSalvar");
                         });
