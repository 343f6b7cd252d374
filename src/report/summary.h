#pragma once
// The summaries of a finalisation: the general summary ("Resumo Geral dos
// Haveres") and the two user summaries, all in the one three-column layout:
// the label, an amount only shown, an amount added to the running total.
//
// A summary is built by one object, Resumo, handed to every writer: it owns
// no state of its own but works on the grid and on the row cursor and the
// running total that the finalisation window keeps for all three summaries
// and for the final-item routines, which append through the window.
// Amounts are written "#,##0.00" ("0,00" for a cell without a digit) and
// the running total grows by each amount as written.
//
// The rubric rows are data: one table lists every row the general summary
// can write, in its order, with the incidence title it is looked up under,
// its source grid ("Janela.Grade") and value column, and its gates. The
// general summary walks the whole table; a user summary writes the rows
// whose key is its layout key, in table order.
#include <string>
#include <vector>

#include "core/grid.h"

namespace calvora {

class App;
class TFFim;

class Resumo {
public:
    Resumo(TFFim& fim, core::Grid& grade);

    core::Grid& grade() const { return grade_; }
    // The header row and linhas - 1 empty rows; cursor and total at 0.
    void iniciar(int linhas);
    // The next row: the grid grows by one and the cursor moves to it.
    int novaLinha();
    // The next row without growing the grid (the first row of the general
    // summary sits in the empty row under the header); it grows only when
    // there is no row left.
    int proximaLinha();
    // Appends a row: the amount to column 2 and into the running total when
    // soma, else to column 1.
    void linha(const std::string& verba, const std::string& valor, bool soma);
    long double total() const;
    void setTotal(long double t);
    int cursor() const;
    // Rows whose label is empty after trimming removed from the end, at most
    // `maximo` of them and never the header.
    void cortarFinal(int maximo);

    // The amount of a rubric: column col of the grid's last row (its totals
    // row), "#,##0.00", or "0,00" when that cell holds no digit.
    static std::string valorFinal(const core::Grid& g, int col);

    // Titles of claimed items the incidence table lacks: their amounts are
    // in no summary, and the run says so.
    std::vector<std::string> ausentes;
    // What the fee and cost rows added to the running total since the last
    // "Total": a user summary reckons each fee on the running total without
    // them, the base the general summary reckons both fees on, so that both
    // summaries show the same fees and the same total.
    long double honorarios = 0;
    // The worker's INSS and IRRF deducted from the running total since the
    // last "Total" (negative amounts): a percentage fee is reckoned on the
    // amount owed before them (OJ 348 SDI-1), wherever the order puts it.
    long double descontos = 0;

private:
    TFFim& fim_;
    core::Grid& grade_;
};

// Options and grids of other windows by name: a window or a component that
// is not there reads as unchecked, or as no grid.
bool opcaoDoPrograma(const App& app, const std::string& janela, const std::string& componente);
core::Grid* gradeDoPrograma(const App& app, const std::string& nome);  // "Janela.Grade"
// Item k of the case's claimed-item list is ticked.
bool itemDoCaso(const App& app, int k);
// The window of miscellaneous or user-defined item k (14 to 24).
std::string janelaDoItem(int k);

// ---- The rubric rows.

enum class RegraDoResumo {
    Verba,        // looked up in the incidence table, item ticked, "Visualizar" "Sim"
    Sempre,       // always written and added (the rest-day indemnity)
    Evolucao,     // the salary history: looked up, no item
    ItemNovo,     // a miscellaneous or user-defined item: main, reflection, rest-day rows
    HorasDoItem,  // a user-defined item's overtime reflex
};

// A gate besides the rule's own: an item of the claimed-item list ticked,
// or a box or radio of a window checked (or not).
struct CondicaoDoResumo {
    int item = -1;
    const char* janela = nullptr;
    const char* componente = nullptr;
    bool marcado = true;
    bool noturnas = false;  // the night overtime reaches the summaries (horasNoturnasNoResumo)
};

struct LinhaDoResumo {
    std::string chave;    // the layout key of the user summaries
    RegraDoResumo regra = RegraDoResumo::Verba;
    std::string titulo;   // the incidence-table title
    std::string rotulo;   // the label, when it differs from the title
    std::string grade;    // "Janela.Grade"
    int coluna = 0;
    int item = -1;        // the item the rule tests
    std::vector<CondicaoDoResumo> condicoes;
    int modoHE = -1;      // the overtime input mode it belongs to (-1: any)
    // ItemNovo: the item window and its paid reflection sheet.
    std::string janela;
    std::string reflexos;
};

// The title row of a user summary's layout: the row keyed "RESUMO GERAL DOS
// HAVERES" (blanks trimmed), wherever the layout window moved it; when no
// row holds that key, row 1 if its key is none the summary writes (a
// layout whose title row holds another key, read as it always was), else
// none (-1): the title row was removed, and row 1 is an entry like any
// other. Its label titles the summary and it is none of the summary's
// entries.
int linhaDoTituloDoLayout(const core::Grid& layout);
// The title of a summary without a title row.
inline constexpr const char* kTituloDoMeuResumo = "Meu Resumo Geral dos Haveres";

// Every rubric row of the general summary, in its order.
const std::vector<LinhaDoResumo>& linhasDoResumo();

// The grids of one overtime input mode; an empty name: the mode has none.
struct ModoDasHorasExtras {
    const char* radio;  // of F_HEs
    std::string dia, noite, dsr, dsrNoite, reflexos, reflexosNoite;
    std::string premios[3][2];  // commissions, unhealthy, dangerous work: sheet, DSR grid
};
// The four modes in the order the summaries try them: typed monthly
// ("Rdvm"), the time card ("Rdvucp"), daily totals ("Rdqtd"), weekly 44
// hours ("Rcart44").
const std::vector<ModoDasHorasExtras>& modosDasHorasExtras();

// Whether the night overtime of the overtime input mode in use reaches the
// summaries, the interest and the report: always when "Demonstrar Horas
// Noturnas" is ticked, and whenever its night sheets hold an amount, so
// that computed night overtime is never left out of the total; the box only
// decides whether night sheets without an amount are shown too.
bool horasNoturnasNoResumo(const App& app);

// The premium reflexes on overtime-like claims: the item, the box of the
// premium window (overtime) and the titles' word for each premium.
struct PremioReflexo {
    int item;
    const char* janela;  // the premium window, whose CheckHE gates the overtime rows
    const char* caixa;   // the night-premium or interval window's box
    const char* nome;    // "Comissões", "Insalubridade", "Periculosidade"
    const char* artigo;  // "das", "da"
};
const PremioReflexo (&premiosReflexos())[3];

// The overtime input mode chosen in F_HEs: 0 typed monthly ("Rdvm"), 1 the
// time card ("Rdvucp"), 2 daily totals ("Rdqtd"), 3 the weekly 44 hours
// ("Rcart44"), tried in this order; -1 when none is checked.
int modoDasHorasExtras(const App& app);

// The general summary shows its deductions without their sign: every row
// from 1 whose label begins with "Dedução" and whose added amount is
// negative gets the amount's absolute value. No total changes.
void deducoesSemSinal(core::Grid& resumo);

// Writes one rubric row (or the up to three rows of an item) when its gates
// hold.
void escreverLinha(TFFim& fim, Resumo& r, const LinhaDoResumo& l, int modo);

}  // namespace calvora
