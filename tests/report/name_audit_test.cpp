// The finalisation and the report reach grids, boxes and windows by name
// ("Janela.Grade"), and a name the program lacks is silently skipped: a
// claim would vanish from the totals or the report without a word. This
// test starts the whole program, creates every window and checks that every
// name of the driver's passes, the summary's rows and the report's sections
// resolves to a component of the kind the reader expects.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "report/case_fixture.h"
#include "report/finalisation.h"
#include "report/report_sections.h"
#include "report/summary.h"
#include "shell/app.h"

using namespace calvora;

namespace {

enum class Tipo { Grade, Caixa, Origem, Janela };

struct Nome {
    std::string nome;
    Tipo tipo;
    // Orders by name and then by kind, so repeated reports of one name collapse into a single
    // entry, while the same name wanted as two kinds stays as two entries and each is checked.
    bool operator<(const Nome& o) const { return nome != o.nome ? nome < o.nome : tipo < o.tipo; }
};

// The driver run against a recorder: every item claimed, every box answered
// `marcados`, every name it asks for or passes on kept.
class Gravador : public PassosDaFinalizacao {
public:
    explicit Gravador(bool marcados) : marcados_(marcados) {}
    bool item(int) const override { return true; }
    // Keeps the box as "janela.componente" and gives every box the same answer, so one run follows
    // only the branches that lie on one side of the boxes.
    bool marcado(const std::string& janela, const std::string& componente) const override
    {
        nomes.insert({janela + "." + componente, Tipo::Caixa});
        return marcados_;
    }
    // Answers every grid request with null and only keeps the name it was asked for.
    core::Grid* grade(const std::string& nome) override
    {
        nomes.insert({nome, Tipo::Grade});
        return nullptr;
    }
    std::string legenda(const std::string& janela) const override
    {
        nomes.insert({janela, Tipo::Janela});
        return janela;
    }
    void progresso(int) override {}
    // Only the grid names the call passes on are kept; nothing of the call is run.
    void chamar(const Chamada& c) override
    {
        for (const std::string& g : c.grades) nomes.insert({g, Tipo::Grade});
    }
    // Mutable because marcado and legenda are const overrides that still have to record what they
    // were asked.
    mutable std::set<Nome> nomes;

private:
    bool marcados_;
};

// Runs the driver twice, once with every box ticked and once with none, and takes the union, so
// names reached only when a box is ticked and names reached only when it is not are both
// collected.
std::set<Nome> nomesDosPasses()
{
    std::set<Nome> nomes;
    for (bool marcados : {true, false}) {
        Gravador g(marcados);
        executarPasses(g, true);
        nomes.insert(g.nomes.begin(), g.nomes.end());
    }
    return nomes;
}

std::set<Nome> nomesDoResumo()
{
    std::set<Nome> nomes;
    for (const LinhaDoResumo& l : linhasDoResumo()) {
        if (!l.grade.empty()) nomes.insert({l.grade, Tipo::Grade});
        if (!l.reflexos.empty()) nomes.insert({l.reflexos, Tipo::Grade});
        if (!l.janela.empty()) {
            nomes.insert({l.janela, Tipo::Janela});
            // A summary row tied to a window also reads that window's Sprin and Sdsr grids, so
            // both are expected to exist there.
            for (const char* g : {".Sprin", ".Sdsr"}) nomes.insert({l.janela + g, Tipo::Grade});
        }
        for (const CondicaoDoResumo& c : l.condicoes)
            if (c.componente) {
                // A condition that names no window of its own falls back to the row's window.
                const std::string janela = c.janela ? c.janela : l.janela;
                nomes.insert({janela + "." + c.componente, Tipo::Caixa});
            }
    }
    for (const ModoDasHorasExtras& m : modosDasHorasExtras()) {
        nomes.insert({std::string("F_HEs.") + m.radio, Tipo::Caixa});
        for (const std::string& g : {m.dia, m.noite, m.dsr, m.dsrNoite, m.reflexos, m.reflexosNoite})
            if (!g.empty()) nomes.insert({g, Tipo::Grade});
        for (const auto& par : m.premios)
            for (const std::string& g : par)
                if (!g.empty()) nomes.insert({g, Tipo::Grade});
    }
    // Every premium reflex window is expected to hold a CheckHE box.
    for (const PremioReflexo& p : premiosReflexos()) nomes.insert({std::string(p.janela) + ".CheckHE", Tipo::Caixa});
    return nomes;
}

std::set<Nome> nomesDoRelatorio()
{
    std::set<Nome> nomes;
    auto condicoes = [&](const std::vector<calvora::Condicao>& cs) {
        for (const calvora::Condicao& c : cs)
            if (c.tipo == calvora::Condicao::Tipo::Marcado || c.tipo == calvora::Condicao::Tipo::Desmarcado)
                nomes.insert({std::string(c.nome), Tipo::Caixa});
    };
    for (const Bloco& b : blocosDoRelatorio()) {
        condicoes(b.condicao);
        for (const Secao& s : b.secoes) {
            condicoes(s.condicoes);
            // Item sections name a window, and the grids and boxes are derived from it; continue
            // skips the grade and zerado names, which only the other sections use.
            if (s.escritor == Escritor::Item) {
                const std::string j(s.janela);
                for (const char* g : {".Sprin", ".Sdsr"}) nomes.insert({j + g, Tipo::Grade});
                for (const char* c : {".CrefDV", ".ChDSR", ".Czerado", ".Cmesferias"}) nomes.insert({j + c, Tipo::Caixa});
                nomes.insert({std::string(s.reflexos), Tipo::Grade});
                if (!s.exibir.empty()) nomes.insert({std::string(s.exibir), Tipo::Caixa});
                continue;
            }
            nomes.insert({std::string(s.grade), Tipo::Grade});
            nomes.insert({std::string(s.zerado), Tipo::Caixa});
            // The origin is checked only when the section sets one.
            if (!s.origem.empty()) nomes.insert({std::string(s.origem), Tipo::Origem});
        }
    }
    // Five box names that the tables above do not list, added by hand.
    for (const char* c : {"F_HEs.Chdhn", "F_CartM.RESI", "F_CartM.REIFS", "F_CartM.RA3", "FormEV.Chcad"})
        nomes.insert({c, Tipo::Caixa});
    return nomes;
}

// Why the name does not resolve; empty when it does.
std::string falta(const App& app, const Nome& n)
{
    // Splits at the first dot: the window is before it and the component after, so "F_HEs.Chdhn"
    // gives window "F_HEs" and component "Chdhn". With no dot, find gives npos and the whole name
    // is taken as the window.
    const auto ponto = n.nome.find('.');
    const std::string janela = n.nome.substr(0, ponto);
    // The window must be both registered and created before its components can be looked up.
    if (!app.registered(janela)) return "no window " + janela;
    if (!app.created(janela)) return "window " + janela + " not created";
    // A bare window name passes only when a window or an origin is wanted.
    if (ponto == std::string::npos) return n.tipo == Tipo::Janela || n.tipo == Tipo::Origem ? "" : "no component";
    const forms::Component* c = app.window(janela).findComponent(n.nome.substr(ponto + 1));
    if (!c) return "no component";
    switch (n.tipo) {
    case Tipo::Grade:
        return dynamic_cast<const forms::StringGrid*>(c) ? "" : "not a grid";
    case Tipo::Caixa:
        return dynamic_cast<const forms::CheckBox*>(c) || dynamic_cast<const forms::RadioButton*>(c)
                   ? ""
                   : "not a box or radio button";
    case Tipo::Origem:
        return dynamic_cast<const forms::Edit*>(c) || dynamic_cast<const forms::ComboBox*>(c) ||
                       dynamic_cast<const forms::StringGrid*>(c)
                   ? ""
                   : "not an edit or grid";
    // A Janela name with a dot that still found a component is reported as the wrong kind.
    case Tipo::Janela:
        return "a component where a window is expected";
    }
    return {};
}

}  // namespace

class NomesDaFinalizacao : public NovoCalculo {};

TEST_F(NomesDaFinalizacao, EveryNameOfThePassesTheSummaryAndTheReportResolves)
{
    struct Tabela {
        const char* nome;
        std::set<Nome> nomes;
    };
    const Tabela tabelas[] = {
        {"passes", nomesDosPasses()}, {"summary", nomesDoResumo()}, {"report", nomesDoRelatorio()}};
    std::vector<std::string> faltas;
    std::size_t conferidos = 0;
    for (const Tabela& t : tabelas) {
        // Each table must hold more than 50 names, so a table that came out empty or nearly empty
        // cannot pass with nothing checked.
        EXPECT_GT(t.nomes.size(), 50u) << t.nome;
        for (const Nome& n : t.nomes) {
            ++conferidos;
            const std::string porque = falta(*app, n);
            // Failures are gathered instead of asserted one at a time, so a single run lists every
            // unresolved name with its table and the reason from falta.
            if (!porque.empty()) faltas.push_back(std::string(t.nome) + ": " + n.nome + " (" + porque + ")");
        }
    }
    std::string lista;
    for (const std::string& f : faltas) lista += f + "\n";
    EXPECT_TRUE(faltas.empty()) << faltas.size() << " of " << conferidos << " names do not resolve:\n" << lista;
}
