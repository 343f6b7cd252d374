// Settings changed while a day grid is shown: "Feriados" (opened from the
// menu before the calculation and left open beside the chain, as the menu
// is locked while the chain shows) and "Atualizar Tabelas" (its button
// stays at hand), at the first place of each window that shows a day grid
// (the case's, the time card, the weekly card, the daily totals). Each
// change made there is walked to the end and finalised; the calculation
// read again with "Refazer" and finalised gives the same figures (nothing
// the grid showed was stale); the change taken back at the same place,
// walked and finalised, gives back what was there. Leaving the place and
// coming back shows the grid as it was shown right after the change (the
// grid on screen is what a layout made then gives).
#include <chrono>
#include <iostream>
#include <set>

#include <gtest/gtest.h>

#include "core/text.h"
#include "forms/controls.h"
#include "platform/http.h"
#include "platform/network.h"
#include "shell/holidays.h"
#include "shell/mainwindow.h"
#include "update/fatualizacao.h"
#include "update/update_server.h"
#include "walk.h"

using namespace walk;

namespace {

// The day grids, by window; the first reachable one of a window is its place.
const std::pair<const char*, const char*> kGradesDeDias[] = {
    {"FormEV", "Sdsr"}, {"F_CartM", "SCPonto"}, {"F_CartM", "S2T"}, {"FHEsemanal", "ST1"}, {"FTotDir", "Shemd"}};

struct Lugar {
    Posicao onde;
    std::string grade;
};

const forms::StringGrid* gradeAMostra(calvora::App& app)
{
    forms::Form* w = janelaDaCadeia(app);
    if (!w) return nullptr;
    for (const auto& [janela, grade] : kGradesDeDias) {
        if (w->name() != janela) continue;
        const auto* g = dynamic_cast<const forms::StringGrid*>(w->findComponent(grade));
        if (g && alcancavel(*g) && g->rowCount() > g->fixedRows()) return g;
    }
    return nullptr;
}

// Walked back from the finalisation window: the first place found of each
// window showing a day grid.
std::vector<Lugar> lugaresComGrade(Programa& p)
{
    std::vector<Lugar> out;
    std::set<std::string> janelas;
    auto anota = [&] {
        const forms::StringGrid* g = gradeAMostra(p.app());
        if (g && janelas.insert(g->form().name()).second) out.push_back({posicaoDe(g->form()), g->name()});
    };
    anota();
    for (int passos = 0; passos < 600 && pressiona(p, "BAnterior"); ++passos) anota();
    return out;
}

std::string junta(const std::vector<std::string>& v)
{
    std::string s;
    for (const std::string& x : v) s += (s.empty() ? "" : ";") + x;
    return s;
}

std::vector<std::vector<std::string>> celulas(const forms::StringGrid& g)
{
    std::vector<std::vector<std::string>> out;
    for (int r = 0; r < g.rowCount(); ++r) out.push_back(g.rowCells(r));
    return out;
}

// A program whose table updates are answered by a server of the test's own,
// which serves the tables the program ships.
class ComServidor {
public:
    explicit ComServidor(Programa& p)
    {
        plat::setHttp(&http_);
        plat::setNetwork(&rede_);
        updatetest::servirAtualizacao(http_, p.programa,
                                      {{"versao.ver", "1.0.0.1\r\n"},
                                       {"package.pk", "Calvora - tabelas\r\njt.tab\r\n" +
                                                          testutil::readBytes(p.programa + "jt.tab") + "*\r\n"}});
    }
    ~ComServidor()
    {
        plat::setHttp(nullptr);
        plat::setNetwork(nullptr);
    }

private:
    plat::RecordingHttp http_;
    plat::HeadlessNetwork rede_;
};

// A change of the settings made while the grid is shown, and its take-back.
struct Mudanca {
    std::string nome;
    std::function<bool(Programa&)> ida;
    std::function<void(Programa&)> volta;
};

bool gravaFeriados(Programa& p, const std::function<void(calvora::TForm8&)>& muda)
{
    calvora::TForm8& f = calvora::Form8(p.app());
    if (!f.visible()) return false;
    p.executa([&] { muda(f); });
    p.executa([&] { f.Gravar.click(); });
    return true;
}

// The first other holiday's row left empty.
int linhaVazia(const calvora::TForm8& f)
{
    for (int r = 0; r < f.OutFer.rowCount(); ++r)
        if (core::trim(f.OutFer.cell(0, r)).empty()) return r;
    return -1;
}

bool atualizaTabelas(Programa& p)
{
    calvora::TForm1& m = calvora::Form1(p.app());
    if (!m.SpeedButton7.enabled()) return false;
    p.executa([&] { m.SpeedButton7.click(); });
    calvora::TFatualizacao& u = calvora::Fatualizacao(p.app());
    if (!u.visible()) return false;
    p.dialogos.textos.clear();
    p.executa([&] { u.Button1.click(); });
    const bool instalou = !p.dialogos.textos.empty() && p.dialogos.textos.back() == "Download das tabelas Concluído";
    if (u.visible()) p.executa([&] { u.Button2.click(); });
    return instalou;
}

std::vector<Mudanca> mudancas()
{
    auto linha = std::make_shared<int>(-1);
    return {
        {"Feriados: 07/09 desmarcado",
         [](Programa& p) { return gravaFeriados(p, [](calvora::TForm8& f) { f.CheckBox12.click(); }); },
         [](Programa& p) { gravaFeriados(p, [](calvora::TForm8& f) { f.CheckBox12.click(); }); }},
        {"Feriados: 15/03 digitado",
         [linha](Programa& p) {
             return gravaFeriados(p, [linha](calvora::TForm8& f) {
                 *linha = linhaVazia(f);
                 if (*linha < 0) return;
                 f.OutFer.setFocus();
                 f.OutFer.userEdit(0, *linha, "15/03");
             }) && *linha >= 0;
         },
         [linha](Programa& p) {
             gravaFeriados(p, [linha](calvora::TForm8& f) {
                 f.OutFer.setFocus();
                 f.OutFer.userEdit(0, *linha, "");
             });
         }},
        // The shipped tables served again: no figure of the calculation may
        // move, its choice of correction included; nothing to take back.
        {"Atualizar Tabelas", atualizaTabelas, [](Programa&) {}},
    };
}

// The reference built with "Feriados" opened from the menu first and left
// open beside the chain.
void monta(Programa& p, const Referencia& r)
{
    p.inicia();
    forms::Component& item = calvora::Form1(p.app()).Feriados1;
    p.executa([&] { item.click(); });
    if (!calvora::Form8(p.app()).visible()) ADD_FAILURE() << "\"Feriados\" não abriu";
    p.dialogos.textos.clear();
    for (const std::string& s : r.monta(p, true)) ADD_FAILURE() << r.nome << ": " << s;
    for (const std::string& s : p.dialogos.textos) ADD_FAILURE() << r.nome << " mostrou: " << s;
}

void problemasDe(std::vector<std::string>& out, const char* quando, const std::vector<std::string>& linhas)
{
    for (const std::string& l : linhas) out.push_back(std::string(quando) + l);
}

std::vector<std::string> percurso(Programa& p, const Referencia& r, const Lugar& l, const Mudanca& m,
                                  const Estado& base)
{
    std::vector<std::string> out;
    const std::string nome = r.nome + ": " + m.nome + " com " + l.onde.texto() + " à mostra";
    const std::vector<Excecao> x = excecoes(Passagem::IdaEVolta);
    monta(p, r);
    if (!vaiPara(p, l.onde)) return {"o lugar não foi alcançado"};
    if (!m.ida(p)) return {"a mudança não se fez" + juntas(p.dialogos.textos, "mostrou: ")};
    // What the grid shows right after the change is what a layout shows.
    if (const forms::StringGrid* g = gradeAMostra(p.app())) {
        const auto logo = celulas(*g);
        pressiona(p, "BProximo");
        if (!vaiPara(p, l.onde)) return {"depois da mudança, o lugar não foi alcançado"};
        const forms::StringGrid* de_novo = gradeAMostra(p.app());
        const auto depois = de_novo ? celulas(*de_novo) : decltype(logo){};
        for (std::size_t i = 0, n = 0; i < std::max(logo.size(), depois.size()) && n < 4; ++i) {
            const auto vazia = std::vector<std::string>{};
            const auto& a = i < logo.size() ? logo[i] : vazia;
            const auto& b = i < depois.size() ? depois[i] : vazia;
            if (a == b) continue;
            ++n;
            out.push_back("a grade mostrou, linha " + std::to_string(i) + ": \"" + junta(a) +
                          "\", e depois de deixada e refeita: \"" + junta(b) + "\"");
        }
    }
    if (!avancaAteOFim(p)) out.push_back("sob a mudança, a cadeia não chegou ao fim");
    problemasDe(out, "sob a mudança: ", finaliza(p));
    const Estado mudado = semDigitados(estado(p.app()));
    // Read again from its file, it gives the same: nothing stood stale.
    refaz(p);
    if (!avancaAteOFim(p)) out.push_back("refeito sob a mudança, a cadeia não chegou ao fim");
    problemasDe(out, "refeito sob a mudança: ", finaliza(p));
    problemasDe(out, "refeito sob a mudança, ",
                diferencas(mudado, semDigitados(estado(p.app())), nome + " (refeito)", x));
    // Taken back where it was made.
    refaz(p);
    if (!vaiPara(p, l.onde)) {
        out.push_back("para desfazer, o lugar não foi alcançado");
        return out;
    }
    m.volta(p);
    if (!avancaAteOFim(p)) out.push_back("desfeita, a cadeia não chegou ao fim");
    problemasDe(out, "desfeita: ", finaliza(p));
    problemasDe(out, "desfeita, ", diferencas(base, estado(p.app()), nome, x));
    return out;
}

}  // namespace

class MenusComGradeDeDias : public ::testing::TestWithParam<std::size_t> {
protected:
    const Referencia& referencia() const { return referencias()[GetParam()]; }
    Programa programa;
};

TEST_P(MenusComGradeDeDias, DevolvemOQueHavia)
{
    const auto comeco = std::chrono::steady_clock::now();
    const Referencia& r = referencia();
    ComServidor servidor(programa);
    monta(programa, r);
    std::vector<Lugar> lugares = lugaresComGrade(programa);
    // The case's day grid is in every reference: its place is taken in the
    // sample case only.
    if (r.nome != "amostra")
        lugares.erase(std::remove_if(lugares.begin(), lugares.end(),
                                     [](const Lugar& l) { return l.onde.janela == "FormEV"; }),
                      lugares.end());
    ASSERT_FALSE(lugares.empty()) << r.nome << ": nenhuma grade de dias à mostra na cadeia";
    // The base: finalised, "Refazer", walked and finalised, as each round
    // trip ends.
    monta(programa, r);
    for (const std::string& s : finaliza(programa)) ADD_FAILURE() << r.nome << ": " << s;
    refaz(programa);
    EXPECT_TRUE(avancaAteOFim(programa));
    for (const std::string& s : finaliza(programa)) ADD_FAILURE() << r.nome << ", refeito: " << s;
    const Estado base = estado(programa.app());
    int feitas = 0;
    for (const Lugar& l : lugares)
        for (const Mudanca& m : mudancas()) {
            const std::vector<std::string> problemas = percurso(programa, r, l, m, base);
            ++feitas;
            if (!problemas.empty())
                ADD_FAILURE() << m.nome << " (em " << l.onde.texto() << ", grade " << l.grade
                              << "):" << juntas(problemas, "") << juntas(programa.dialogos.textos, "mostrou: ");
        }
    const auto segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - comeco).count();
    std::cout << r.nome << ": " << lugares.size() << " lugares com grade de dias, " << feitas
              << " idas e voltas pelos menus à mostra, " << segundos << " s\n";
}

INSTANTIATE_TEST_SUITE_P(Referencias, MenusComGradeDeDias,
                         ::testing::Values(std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{4}),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return referencias()[info.param].nome;
                         });
