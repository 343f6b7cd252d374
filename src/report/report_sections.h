#pragma once
// The sections of the calculation report, in the order both report files
// print them, as one table: 24 blocks, each with a condition of its own and
// its sections, each section with its title, its grid, its zero-values box,
// its further conditions and the writer that prints it.
//
// Policy. The table names windows and components as "Window.Component"
// (a window alone where the title takes its caption) and is read by name at
// the time of the report; nothing here reads a window. A condition is a
// list of atoms that must all hold: a box or radio button checked or not, an
// item of the claimed-item list ticked, or the annex gate (the section's
// item in the incidence table with "Sim" in the given column). Which
// sections a report prints is worked out by `secoesDoRelatorio` over a
// reader of those atoms, so the choice can be tested without the program.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/grid.h"

namespace calvora {

struct Condicao {
    enum class Tipo { Marcado, Desmarcado, Item, Anexo, Noturnas, Irrf };
    Tipo tipo;
    std::string_view nome;  // "Window.Component" of a box, or the gate's title
    int numero = 0;         // the item index, or the gate's column
};

// The atoms, named as the tables of the report read them.
constexpr Condicao se(std::string_view caixa) { return {Condicao::Tipo::Marcado, caixa, 0}; }
constexpr Condicao nao(std::string_view caixa) { return {Condicao::Tipo::Desmarcado, caixa, 0}; }
constexpr Condicao item(int k) { return {Condicao::Tipo::Item, {}, k}; }
constexpr Condicao anexo(std::string_view titulo, int coluna) { return {Condicao::Tipo::Anexo, titulo, coluna}; }
// The night overtime reaches the summaries (horasNoturnasNoResumo): its
// sheets are printed whenever it adds to the total.
constexpr Condicao noturnas() { return {Condicao::Tipo::Noturnas, {}, 0}; }
// The IRRF's grid of a regime is printed: 0 the competence grid (by
// competence, and the law's regime), 1 the accumulated-income grid and
// statement (RFB 1127, and the law's regime with income of years before the
// payment's), 2 the cash grid (Caixa).
enum class AnexoDoIrrf { Competencia = 0, Acumulados = 1, Caixa = 2 };
constexpr Condicao gradeDoIrrf(AnexoDoIrrf a) { return {Condicao::Tipo::Irrf, {}, static_cast<int>(a)}; }

// Column 6 of the incidence table: "Visualizar Anexo"; column 4: "Somar ao
// Resumo Geral", which several sections read as their gate.
inline constexpr int kVisualizarAnexo = 6;
inline constexpr int kSomarAoResumo = 4;

enum class Escritor {
    Geral,          // one grid as a table
    Cartao,         // the printable time card, period by period
    CartaoSemanal,  // the weekly card, hidden months left out
    Item,           // a miscellaneous or user-defined item: up to three sections
};

struct Secao {
    Secao() = default;
    Secao(int n, std::string_view t, std::string_view g, std::string_view z, std::vector<Condicao> c)
        : numero(n), titulo(t), grade(g), zerado(z), condicoes(std::move(c))
    {
    }
    int numero = 0;  // the section's number in the order (items: the rubric index)
    // The title; a "%" in it stands for the text of `origem`: an edit's text,
    // the label (column 1) of row 1 of a grid, or a window's caption.
    std::string_view titulo;
    std::string_view grade;   // "Window.Grid"
    std::string_view zerado;  // "Window.Czerado": rows worth nothing left out
    std::vector<Condicao> condicoes;
    Escritor escritor = Escritor::Geral;
    std::string_view origem;
    // The item writer: the window of the item and its reflection grid; its
    // own grids and options are the window's Sprin, Sdsr, CrefDV, ChDSR,
    // Czerado and Cmesferias. exibir: the box "Exibir apenas os
    // formulários de reflexos", empty for the two items without it.
    std::string_view janela;
    std::string_view reflexos;
    std::string_view exibir;
    // A note printed under the section's table: the rule of law that
    // decides its figures.
    std::string_view nota;
};

struct Bloco {
    std::string_view nome;
    std::vector<Condicao> condicao;
    std::vector<Secao> secoes;
};

// The 24 blocks in the order of the report.
const std::vector<Bloco>& blocosDoRelatorio();

// Reads the atoms of a condition from the calculation in hand.
struct LeitorDeCondicoes {
    std::function<bool(std::string_view caixa)> marcado;
    std::function<bool(int item)> item;
    std::function<bool(std::string_view titulo, int coluna)> anexo;
    std::function<bool()> noturnas;
    // The law's IRRF regime found income of years before the payment's;
    // none: it found none.
    std::function<bool()> rendimentosAnteriores;
};

bool vale(const std::vector<Condicao>& condicoes, const LeitorDeCondicoes& leitor);

// The sections a report prints, in order.
std::vector<const Secao*> secoesDoRelatorio(const LeitorDeCondicoes& leitor);

// The annex gate: title found in column 0 of the incidence table (the first
// row whose text equals it, case ignored) with exactly "Sim" in column
// coluna; a title not in the table gives false.
bool veranexo(const core::Grid& incidencias, std::string_view titulo, int coluna);

// The printable time card as the report prints it when day and night
// overtime are shown joined: a copy without the last column, with "Horas
// Extras" over column colunaHorasExtras (none when negative).
core::Grid cartaoJunto(const core::Grid& cartao, int colunaHorasExtras);

}  // namespace calvora
