// What the user types is kept, and a column the program writes is never
// typed into. Typed into the "Salário" of the paid values of the
// termination items (a copy of the items' own column), "3000" showed and
// was gone at the next computation; so were the reflection sheets'
// "Diferença", "Correção" and "Resultado". Over every reference
// calculation, at every place the chain walk reaches, every column of
// every grid the user can type into gets a value of its kind in a data
// cell; the page is left and entered again, and the value is still there,
// in the row of its key, wherever the row now stands. Then the calculation
// is saved, opened in the program started again and walked to its end:
// every value typed is still there. The columns the grids declare written
// are skipped, and listed, so that what the program writes shows where a
// value typed would be lost. Walked again with every "Gravar modificações"
// ticked where the walk finds it: the columns a sheet computes only while
// the box is not ticked take typing then, and keep it, in the program and
// through the file, which gives the box back.
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "forms/controls.h"
#include "walk.h"

using namespace walk;

namespace {

// A cell typed: the grid, the column by its title, the row by its key (the
// cells of its key columns, and which row of that key it is), what the
// cell held once left, and where it was typed.
struct Digitado {
    std::string janela, grade, coluna;
    int indice = 0;  // the column's place, for a window that retitles it
    std::string chave;
    int ordem = 0;
    std::string valor;
    Posicao onde;
    std::string nome() const { return janela + "." + grade + " \"" + coluna + "\" [" + chave + "]"; }
};

// A row's key: the cells of the grid's key columns. A list the user keeps
// row by row (no key column) has its order for a key.
std::string chaveDe(const forms::StringGrid& g, int r)
{
    std::string chave;
    bool temChave = false;
    for (int c = 0; c < g.colCount(); ++c)
        if (g.keyColumn(c)) {
            chave += (temChave ? " | " : "") + core::trim(g.cell(c, r));
            temChave = true;
        }
    return temChave ? chave : "linha " + std::to_string(r);
}

int ordemDe(const forms::StringGrid& g, int r)
{
    const std::string chave = chaveDe(g, r);
    int ordem = 0;
    for (int k = g.fixedRows(); k < r; ++k) ordem += chaveDe(g, k) == chave;
    return ordem;
}

int linhaDe(const forms::StringGrid& g, const std::string& chave, int ordem)
{
    for (int r = g.fixedRows(); r < g.rowCount(); ++r)
        if (chaveDe(g, r) == chave && ordem-- == 0) return r;
    return -1;
}

// The column of a title; a window that titles a column one way on its
// page and another way when it computes from it (the undue discounts'
// "Valor Descontos" and "Valor do Desconto") keeps it where it was.
int colunaDe(const forms::StringGrid& g, const Digitado& d)
{
    for (int c = 0; c < g.colCount(); ++c)
        if (core::trim(g.cell(c, 0)) == d.coluna) return c;
    return d.indice < g.colCount() ? d.indice : -1;
}

// Number text, a difference's sign allowed.
bool numero(const std::string& t)
{
    core::TypedField f = core::field(core::ValueKind::Money);
    f.negative = true;
    f.ceiling = 1e15L;
    return !core::isBlank(t) && core::refusal(f, t).empty();
}

std::string doisDigitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A time of day, a date or a month moved by a minute, a day or a month
// within its hour, month or year, so that the order of the marks and the
// spans stays; none for a blank, which has no neighbour to stay near.
std::string deslocado(const core::TypedField& f, const std::string& tem)
{
    if (core::isBlank(tem) || !core::refusal(f, tem).empty()) return {};
    const auto vizinho = [](int n, int ultimo) { return n >= ultimo ? n - 1 : n + 1; };
    if (f.kind == core::ValueKind::TimeOfDay && tem.size() == 5)
        return tem.substr(0, 3) + doisDigitos(vizinho(std::stoi(tem.substr(3)), 59));
    if (f.kind == core::ValueKind::Date && tem.size() == 10)
        return doisDigitos(vizinho(std::stoi(tem.substr(0, 2)), 28)) + tem.substr(2);
    if (f.kind == core::ValueKind::Month && tem.size() == 7)
        return doisDigitos(vizinho(std::stoi(tem.substr(0, 2)), 12)) + tem.substr(2);
    return {};
}

// A value for a cell that differs from what it holds: of the column's kind,
// or, for a column without one, a text like those the column holds.
std::string outroValor(const forms::StringGrid& g, int col, int r)
{
    const std::string& tem = g.cell(col, r);
    const auto difere = [&](const std::string& v) {
        return !v.empty() && v != tem && !(numero(v) && numero(tem) && core::RP(v) == core::RP(tem));
    };
    if (const core::TypedField* f = g.columnKind(col)) {
        for (int k = 0; k < 3; ++k)
            if (const std::string v = valorDoTipo(*f, r + k, col, true); difere(v)) return v;
        const std::string v = deslocado(*f, tem);
        return difere(v) ? v : std::string{};
    }
    std::string modelo = tem;
    for (int k = g.fixedRows(); k < g.rowCount() && core::isBlank(modelo); ++k) modelo = g.cell(col, k);
    if (numero(modelo)) {
        const std::string v = core::ft("r", (numero(tem) ? core::RP(tem) : 0) + 1234.5L);
        return v;
    }
    return core::trim(tem) + " digitado";
}

// The same value: the same text, number or time (hours typed "007:30" in a
// day's column show "07:30").
bool mesmoValor(const core::TypedField* f, const std::string& a, const std::string& b)
{
    if (core::trim(a) == core::trim(b)) return true;
    if (f && (f->kind == core::ValueKind::Hours || f->kind == core::ValueKind::TimeOfDay)) {
        try {
            return core::readMinutes(*f, a) == core::readMinutes(*f, b);
        } catch (const core::TypedValueError&) {
            return false;
        }
    }
    return numero(a) && numero(b) && core::RP(a) == core::RP(b);
}

forms::StringGrid* gradeDe(Programa& p, const std::string& janela, const std::string& grade)
{
    return dynamic_cast<forms::StringGrid*>(p.app().window(janela).findComponent(grade));
}

// The grids the user can type into at the place: every grid of every window
// on screen, on a page shown, with a row of values.
std::vector<forms::StringGrid*> gradesDoLugar(Programa& p)
{
    std::vector<forms::StringGrid*> out;
    for (forms::Form* janela : p.app().windows()) {
        if (!janela->visible() || janela->name() == "Form1") continue;
        for (forms::Component* c : janela->components())
            if (auto* g = dynamic_cast<forms::StringGrid*>(c); g && alcancavel(*g) && g->enabled() && g->editing &&
                                                              g->declaredFixedRows() < g->rowCount())
                out.push_back(g);
    }
    return out;
}

constexpr const char* kGravar = "Gravar modificações";

// A reference walked with its boxes as they are, or with every "Gravar
// modificações" ticked.
struct Passada {
    std::size_t referencia;
    bool gravando;
};

std::vector<Passada> passadas()
{
    std::vector<Passada> out;
    for (std::size_t r = 0; r < referencias().size(); ++r)
        for (bool gravando : {false, true}) out.push_back({r, gravando});
    return out;
}

class ColunasDigitadas : public ::testing::TestWithParam<Passada> {
protected:
    const Referencia& referencia() const { return referencias()[GetParam().referencia]; }

    // Every "Gravar modificações" the user can reach at the place, ticked.
    void gravaModificacoes()
    {
        for (forms::Form* janela : programa.app().windows()) {
            if (!janela->visible() || janela->name() == "Form1") continue;
            for (forms::Component* c : janela->components())
                if (auto* b = dynamic_cast<forms::CheckBox*>(c); b && b->caption() == kGravar && !b->checked() &&
                                                                alcancavel(*b) && b->enabled())
                    programa.executa([&] { b->click(); });
        }
    }

    // Every column of the place's grids that takes typing, typed once in
    // the first data row (with the row's keys, where its grid reads it by
    // them); each grid's column typed at the first place it shows.
    void digitaNoLugar(const Posicao& onde)
    {
        if (GetParam().gravando) gravaModificacoes();
        programa.executa([&] {
            for (forms::StringGrid* g : gradesDoLugar(programa)) {
                const std::string nomeDaGrade = g->form().name() + "." + g->name();
                for (int col = g->fixedCols(); col < g->colCount(); ++col) {
                    const std::string titulo = core::trim(g->cell(col, 0));
                    if (!vistas.insert(nomeDaGrade + "|" + titulo).second) continue;
                    if (g->writtenColumn(col)) {
                        escritas[nomeDaGrade].insert(titulo);
                        continue;
                    }
                    if (!g->takesTyping(col)) continue;
                    const int r = g->fixedRows();
                    const std::string valor = outroValor(*g, col, r);
                    if (valor.empty()) {
                        semValor[nomeDaGrade].insert(titulo);
                        continue;
                    }
                    g->setFocus();
                    daAChave(programa, *g, r);
                    g->userEdit(col, r, valor);
                    digitados.push_back({g->form().name(), g->name(), titulo, col, chaveDe(*g, r), ordemDe(*g, r),
                                         g->cell(col, r), onde});
                }
            }
        });
    }

    // The values typed at `onde` (all of them when none is given) as the
    // grids hold them now, each in a column the user still types into.
    void confere(const char* quando, const Posicao* onde = nullptr)
    {
        for (const Digitado& d : digitados) {
            if (onde && !(d.onde == *onde)) continue;
            const std::string qual = std::string(quando) + ", " + d.nome() + " (digitado em " + d.onde.texto() + ")";
            forms::StringGrid* g = gradeDe(programa, d.janela, d.grade);
            const int col = g ? colunaDe(*g, d) : -1;
            const int r = col >= 0 ? linhaDe(*g, d.chave, d.ordem) : -1;
            if (r < 0) {
                ADD_FAILURE() << qual << ": a linha ou a coluna sumiu";
                continue;
            }
            if (!mesmoValor(g->columnKind(col), g->cell(col, r), d.valor))
                ADD_FAILURE() << qual << ": \"" << d.valor << "\" virou \"" << g->cell(col, r) << "\"";
            if (!g->takesTyping(col)) ADD_FAILURE() << qual << ": a coluna deixou de ser digitável";
        }
    }

    // The page left ("&Próximo", or "&Anterior" where it is refused) and
    // entered again.
    bool saiEVolta(const Posicao& onde)
    {
        if (pressiona(programa, "BProximo")) return vaiPara(programa, onde);
        if (!pressiona(programa, "BAnterior")) return false;
        pressiona(programa, "BProximo");
        return vaiPara(programa, onde);
    }

    // Forward to a place further on ("&Próximo" until its window and page
    // show), or by vaiPara's way when it is not ahead.
    bool avancaPara(const Posicao& onde)
    {
        for (int passos = 0; passos < 600; ++passos) {
            const std::optional<Posicao> aqui = ondeEsta(programa.app());
            if (aqui && aqui->janela == onde.janela && aqui->paginas.size() == onde.paginas.size() &&
                (aqui->paginas.empty() || aqui->paginas.front() == onde.paginas.front()))
                break;
            if (noFim(programa.app()) || !pressiona(programa, "BProximo")) break;
        }
        return vaiPara(programa, onde);
    }

    void mostrou(const std::string& onde)
    {
        for (const std::string& t : programa.dialogos.textos) ADD_FAILURE() << onde << " mostrou: " << t;
        programa.dialogos.textos.clear();
    }

    void lista(const char* nome, const std::map<std::string, std::set<std::string>>& colunas) const
    {
        for (const auto& [grade, titulos] : colunas) {
            std::string linha;
            for (const std::string& t : titulos) linha += " \"" + t + "\"";
            std::cout << referencia().nome << (GetParam().gravando ? " (gravando)" : "") << ": " << grade << " "
                      << nome << linha << "\n";
        }
    }

    Programa programa;
    std::vector<Digitado> digitados;
    std::set<std::string> vistas;
    std::map<std::string, std::set<std::string>> escritas, semValor;
};

TEST_P(ColunasDigitadas, FicamOndeForamDigitadas)
{
    const Referencia& r = referencia();
    montaReferencia(programa, r);
    std::set<std::string> lugares;
    for (const Visita& v : percorre(programa))
        if (v.janela == v.onde.janela && v.abridor.empty()) lugares.insert(v.onde.texto());
    programa.dialogos.textos.clear();

    // From the first page forward, each place typed, left and entered again.
    for (int passos = 0; passos < 600 && pressiona(programa, "BAnterior"); ++passos) {
    }
    std::vector<Posicao> feitos;
    for (int passos = 0; passos < 600; ++passos) {
        const std::optional<Posicao> aqui = ondeEsta(programa.app());
        ASSERT_TRUE(aqui) << "a cadeia fechou";
        if (lugares.erase(aqui->texto())) {
            digitaNoLugar(*aqui);
            mostrou(aqui->texto() + ", digitado");
            if (!saiEVolta(*aqui)) ADD_FAILURE() << "saído de " << aqui->texto() << ", não se voltou a ele";
            mostrou(aqui->texto() + ", saído e de volta");
            confere("saído e de volta", &*aqui);
            feitos.push_back(*aqui);
        }
        if (noFim(programa.app()) || !pressiona(programa, "BProximo")) break;
    }
    EXPECT_TRUE(noFim(programa.app())) << "a cadeia parou em " << ondeEsta(programa.app())->texto();
    EXPECT_TRUE(lugares.empty()) << "lugares não alcançados:" << juntas({lugares.begin(), lugares.end()}, "");

    // Saved, opened in the program started again, walked to the end: each
    // place's values where it shows, and all of them at the end.
    for (const std::string& s : salvaFechaEAbre(programa)) ADD_FAILURE() << s;
    for (const Posicao& onde : feitos) {
        if (!avancaPara(onde)) {
            ADD_FAILURE() << "salvo e aberto, o lugar " << onde.texto() << " não foi alcançado";
            continue;
        }
        confere("salvo e aberto", &onde);
    }
    mostrou("salvo e aberto");
    EXPECT_TRUE(avancaAteOFim(programa));
    confere("salvo, aberto e percorrido até o fim");
    mostrou("salvo, aberto e percorrido até o fim");

    EXPECT_FALSE(digitados.empty());
    std::cout << r.nome << (GetParam().gravando ? " (gravando)" : "") << ": " << digitados.size()
              << " colunas digitadas em " << feitos.size() << " lugares\n";
    lista("escreve", escritas);
    lista("sem valor a digitar em", semValor);
}

INSTANTIATE_TEST_SUITE_P(Referencias, ColunasDigitadas, ::testing::ValuesIn(passadas()),
                         [](const ::testing::TestParamInfo<Passada>& info) {
                             return referencias()[info.param.referencia].nome +
                                    (info.param.gravando ? "_gravando" : "");
                         });

}  // namespace
