// The holidays are the program's, not the calculation's: the day grids of a
// calculation follow the holidays in force whenever it is read and walked,
// whatever holidays its file was written under. A holiday changed after a
// finalisation (from the menu), used by the calculation ("Refazer", walked,
// finalised), then taken back and saved with "Gravar", leaves no trace:
// "Refazer" in that program, and the file saved and opened with "Abrir" in
// a program started again on the same holidays, each walked to its end and
// finalised, give the calculation as it was before the change: the same
// file, summary and report, and every day grid of every window (found in
// the windows themselves: column 0 a day, column 1 its weekday or
// "Feriado") the same cells, its weekday column the holidays' in force.
#include <filesystem>
#include <iostream>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/date.h"
#include "core/fileio.h"
#include "core/text.h"
#include "forms/controls.h"
#include "shell/holidays.h"
#include "shell/mainwindow.h"
#include "walk.h"

using namespace walk;

namespace {

// A holiday changed in "Feriados" and taken back the same way.
struct Mudanca {
    const char* nome;
    std::function<void(calvora::TForm8&)> ida, volta;
};

// 15/03 falls on a day the sample card is typed (15/03/2023, a Wednesday):
// as a holiday, its hours are all overtime at the holiday's rate.
const Mudanca kMudancas[] = {
    {"15/03 digitado em Outros Feriados, depois apagado",
     [](calvora::TForm8& f) {
         f.OutFer.setFocus();
         f.OutFer.userEdit(0, 19, "15/03");
     },
     [](calvora::TForm8& f) {
         f.OutFer.setFocus();
         f.OutFer.userEdit(0, 19, "");
     }},
    {"07/09 desmarcado, depois marcado de novo", [](calvora::TForm8& f) { f.CheckBox12.click(); },
     [](calvora::TForm8& f) { f.CheckBox12.click(); }},
};

// The references whose chain lays out a day grid of a claim window, each
// with a value typed in the case's day grid: the time card and the
// transport voucher (in the calculation with everything; the card of March
// 2023 typed, 15/03/2023 included), the weekly card, the daily totals.
const char* const kReferencias[] = {"completa", "semanal", "diaria"};

const Referencia& referencia(const std::string& nome)
{
    for (const Referencia& r : referencias())
        if (r.nome == nome) return r;
    throw std::logic_error("no reference " + nome);
}

// "Feriados" from the main window's menu, changed and saved with "Gravar".
void grava(Programa& p, const std::function<void(calvora::TForm8&)>& muda)
{
    calvora::TForm1& m = calvora::Form1(p.app());
    ASSERT_TRUE(m.abelas1.enabled()) << "o menu \"Tabelas\" não está à mão";
    p.executa([&] { m.Feriados1.click(); });
    calvora::TForm8& f = calvora::Form8(p.app());
    ASSERT_TRUE(f.visible());
    p.executa([&] { muda(f); });
    p.executa([&] { f.Gravar.click(); });
    p.executa([&] { f.Button11.click(); });
}

// The snapshot twins hold a grid as it stood before its last rebuild, which
// nothing reads until the next one.
bool gemea(const std::string& nome) { return nome.rfind("Stemp", 0) == 0 || nome == "Sdrx"; }

// Every grid of every window that holds days: a data row whose column 0 is
// a day "dd/mm/yyyy" and column 1 a weekday text or "Feriado". Its cells by
// "Window.Grid".
using Grades = std::map<std::string, std::vector<std::vector<std::string>>>;

Grades gradesDeDias(calvora::App& app)
{
    static const std::set<std::string> semana = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Feriado"};
    Grades out;
    for (forms::Form* w : app.windows())
        for (forms::Component* c : w->components()) {
            const auto* g = dynamic_cast<const forms::StringGrid*>(c);
            if (!g || g->colCount() < 2 || gemea(g->name())) continue;
            bool dias = false;
            for (int r = 1; r < g->rowCount() && !dias; ++r) {
                core::Date d;
                dias = g->cell(0, r).size() == 10 && core::TryStrToDate(g->cell(0, r), d) &&
                       semana.count(g->cell(1, r));
            }
            if (!dias) continue;
            auto& linhas = out[w->name() + "." + g->name()];
            for (int r = 0; r < g->rowCount(); ++r) linhas.push_back(g->rowCells(r));
        }
    return out;
}

// The first rows of a grid that differ, at most three.
std::vector<std::string> linhasDiferentes(const std::vector<std::vector<std::string>>& a,
                                          const std::vector<std::vector<std::string>>& b)
{
    auto junta = [](const std::vector<std::string>& l) {
        std::string s;
        for (const std::string& x : l) s += (s.empty() ? "" : ";") + x;
        return s;
    };
    std::vector<std::string> out;
    const std::vector<std::string> vazia;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) && out.size() < 3; ++i) {
        const auto& x = i < a.size() ? a[i] : vazia;
        const auto& y = i < b.size() ? b[i] : vazia;
        if (x != y) out.push_back("linha " + std::to_string(i) + ": \"" + junta(x) + "\" -> \"" + junta(y) + "\"");
    }
    return out;
}

// The rows of a day grid whose weekday text is not the one the holidays in
// force give its day.
std::vector<std::string> foraDoCalendario(calvora::App& app, const std::vector<std::vector<std::string>>& linhas)
{
    const core::HolidaySettings feriados = calvora::Form8(app).ajustes();
    std::vector<std::string> out;
    for (std::size_t r = 1; r < linhas.size() && out.size() < 3; ++r) {
        if (linhas[r].size() < 2) continue;
        core::Date d;
        const std::string& dia = linhas[r][0];
        if (dia.size() != 10 || !core::TryStrToDate(dia, d)) continue;
        const std::string devido = core::feriados(feriados, core::diaDaSemana(d), dia);
        if (linhas[r][1] != devido) out.push_back(dia + " mostra \"" + linhas[r][1] + "\", não \"" + devido + "\"");
    }
    return out;
}

struct Fim {
    Estado estado;
    Grades grades;
};

// Walked to its end and finalised.
Fim finalizado(Programa& p, const std::string& quando)
{
    EXPECT_TRUE(avancaAteOFim(p)) << quando << ": a cadeia não chegou ao fim";
    for (const std::string& s : finaliza(p)) ADD_FAILURE() << quando << ": " << s;
    return {semDigitados(estado(p.app())), gradesDeDias(p.app())};
}

using Caso = std::pair<std::size_t, std::size_t>;  // reference, change

class FeriadosEmVigor : public ::testing::TestWithParam<Caso> {
protected:
    Programa p;
};

TEST_P(FeriadosEmVigor, MudadosEDesfeitosNaoDeixamRastro)
{
    const Referencia& r = referencia(kReferencias[GetParam().first]);
    const Mudanca& m = kMudancas[GetParam().second];
    const std::vector<Excecao> x = excecoes(Passagem::IdaEVolta);
    montaReferencia(p, r);
    for (const std::string& s : finaliza(p)) ADD_FAILURE() << r.nome << ": " << s;
    const Fim antes{semDigitados(estado(p.app())), gradesDeDias(p.app())};
    ASSERT_TRUE(antes.grades.count("FormEV.Sdsr")) << "a grade de dias do caso não foi achada";

    // Changed and used: the calculation walked and finalised under it.
    grava(p, m.ida);
    refaz(p);
    const Fim usado = finalizado(p, "sob a mudança");
    EXPECT_NE(antes.grades.at("FormEV.Sdsr"), usado.grades.at("FormEV.Sdsr")) << "a mudança não chegou aos dias";

    // Taken back and saved: "Refazer" in the program that made it.
    grava(p, m.volta);
    refaz(p);
    const Fim refeito = finalizado(p, "refeito");

    // The file saved, opened in a program started again on the same
    // holidays.
    const std::string salvo = p.docs + "/feriados.pre";
    p.arquivos.answer(salvo);
    p.executa([&] { calvora::Form1(p.app()).SpeedButton17.click(); });
    ASSERT_TRUE(core::fileExists(salvo)) << "\"Salvar\" não gravou o cálculo";
    p.inicia();
    p.arquivos.answer(salvo);
    p.executa([&] { calvora::Form1(p.app()).SpeedButton18.click(); });
    const Fim aberto = finalizado(p, "aberto");

    const std::string nome = r.nome + ": " + m.nome;
    const std::vector<std::string> refeitoEAberto = diferencas(refeito.estado, aberto.estado, nome, x);
    EXPECT_TRUE(refeitoEAberto.empty()) << nome << ", refeito e aberto num programa novo:"
                                        << juntas(refeitoEAberto, "");
    const std::vector<std::string> comoAntes = diferencas(antes.estado, aberto.estado, nome, x);
    EXPECT_TRUE(comoAntes.empty()) << nome << ", aberto num programa novo, e antes da mudança:"
                                   << juntas(comoAntes, "");

    // Every day grid, in each program.
    std::set<std::string> nomes;
    for (const Grades* g : {&antes.grades, &refeito.grades, &aberto.grades})
        for (const auto& [grade, linhas] : *g) nomes.insert(grade);
    for (const std::string& grade : nomes) {
        const auto vazia = std::vector<std::vector<std::string>>{};
        auto de = [&](const Grades& g) -> const auto& {
            const auto it = g.find(grade);
            return it == g.end() ? vazia : it->second;
        };
        for (const std::string& l : foraDoCalendario(p.app(), de(aberto.grades)))
            ADD_FAILURE() << nome << ", " << grade << " aberto: " << l;
        for (const std::string& l : linhasDiferentes(de(refeito.grades), de(aberto.grades)))
            ADD_FAILURE() << nome << ", " << grade << ", refeito e aberto: " << l;
        for (const std::string& l : linhasDiferentes(de(antes.grades), de(aberto.grades)))
            ADD_FAILURE() << nome << ", " << grade << ", antes e aberto: " << l;
    }
    std::string lista;
    for (const std::string& g : nomes) lista += " " + g;
    std::cout << nome << ": grades de dias" << lista << "\n";
}

std::vector<Caso> casos()
{
    std::vector<Caso> out;
    for (std::size_t r = 0; r < std::size(kReferencias); ++r)
        for (std::size_t m = 0; m < std::size(kMudancas); ++m) out.emplace_back(r, m);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Referencias, FeriadosEmVigor, ::testing::ValuesIn(casos()),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                             return std::string(kReferencias[info.param.first]) +
                                    (info.param.second == 0 ? "_FeriadoDigitado" : "_FeriadoDesmarcado");
                         });

}  // namespace
