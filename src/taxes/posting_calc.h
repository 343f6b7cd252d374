#pragma once
// The monthly incidence fillers and the posting of bases, on plain grids.
//
// A monthly result sheet has, counted from its last column n - 1: the IRRF
// base taken (n - 1), the INSS base taken (n - 2), the FGTS deposit
// (n - 3), the corrected value (n - 4) and, at n - 6, the uncorrected
// difference. A filler writes the three incidence cells of every month row
// and posts each month's bases into the INSS grid, the employer's INSS grid
// and the three IRRF grids, and each FGTS deposit into the running totals
// and, with the JAM update, into a JAM table. Every value is number text
// written with kind "r" and read back with RP before the next step uses it.
//
// A month is the row's key with its annotation cut ("05/2010(13º)" is
// 05/2010) and a day date reduced to its month; a month that a target grid
// does not hold is silently not posted there. A filler first removes the
// totals row and the interest columns that an earlier run left on its
// sheet, so that running the finalisation again gives the same sheets.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/grid.h"

namespace tributos {

// The month "mm/yyyy" of a row key, or the key unchanged when it is neither
// a month nor a day date.
std::string mesDaChave(std::string_view chave);
// Row key chave is of month mes ("mm/yyyy").
bool mesmoMes(const std::string& chave, const std::string& mes);

// The month lookups of one posting pass over a sheet. A pass posts every
// row of the sheet into the same few target grids and writes only amounts
// there, never a key (column 0) nor a row: so each target's rows are
// indexed once, on first use, instead of searched row by row (a search per
// posted row made a ten-year pass quadratic). While one is open on the
// thread, every month lookup of the functions below goes through it and
// gives the row the search would; the sheet itself is always searched. A
// target whose row count changes is indexed anew.
class IndiceDoPasse {
public:
    explicit IndiceDoPasse(const core::Grid& folha);
    ~IndiceDoPasse();
    IndiceDoPasse(const IndiceDoPasse&) = delete;
    IndiceDoPasse& operator=(const IndiceDoPasse&) = delete;
    // The first row from 1 whose key is month mes (letter case ignored), or -1.
    int linha(const core::Grid& g, const std::string& mes);

private:
    struct Indice {
        int linhas = -1;
        std::unordered_map<std::string, int> exata;  // key -> its first row
        std::vector<int> comLetra;                   // rows whose key has a letter
    };
    const core::Grid* folha_;
    IndiceDoPasse* anterior_;
    std::unordered_map<const core::Grid*, Indice> indices_;
};

// ---- The incidence table ("Anexos", FGTS, INSS, IRRF, "Somar ao Resumo
// Geral", ...), titles compared without regard to letter case.

// The last row from 1 whose title is titulo; 1 when none is.
int linhaPorTitulo(const core::Grid& sinc, std::string_view titulo);
// The first row from 0 whose title is titulo; padrao when none is.
int primeiraLinhaPorTitulo(const core::Grid& sinc, std::string_view titulo, int padrao);

// What a filler does with each of the three incidence cells.
struct Regra {
    bool fgts = true;          // the FGTS deposit is computed
    bool filtroMeses = false;  // only in the months marked "Sim" in the FGTS month marks
    bool postarFgts = true;    // the deposit goes to the running total and the JAM table
    bool evolucao = false;     // and to the salary history's own total and JAM table
    bool inss = true;
    bool empregador = false;   // the INSS base goes to the employer's grid too
    bool irrf = true;
    // The share (0 to 1) of a month ("mm/yyyy") that is an indemnity and
    // bears none of the three (the intrajornada from 11/11/2017,
    // calc/intrajornada.h): the month's bases are the rest. Empty: none.
    std::function<long double(const std::string& mes)> indenizada;
};

// The salary history's title: its FGTS is the calculation's share that
// "FGTS da Ev. Salarial apenas p/ multa" leaves out of the FGTS owed.
inline constexpr std::string_view kTituloDaEvolucao = "Evolução Salarial";

// The rule of row `linha` of the incidence table: a flag cell other than
// "Não" counts as "Sim"; the month marks apply when row `linha` of the
// switch grid `chaves` holds "Sim"; the employer's grid takes the INSS base
// under an exact "Sim" in the INSS column and a "Sim" in "Somar ao Resumo
// Geral", or a "Não" there with rnaoRG. The deposits are posted (postar)
// and, for the exact title "Evolução Salarial", also to the salary history's
// own total.
Regra regraDaTabela(const core::Grid& sinc, const core::Grid& chaves, int linha, bool rnaoRG, bool postar,
                    std::string_view titulo);

// ---- FGTS deposits.

// The FGTS percentage and where the deposits go: the running totals (number
// text) and, with the JAM update, the JAM tables (4 columns: month, sum of
// the deposits, accumulated JAM factor, sum x factor).
struct ContaFgts {
    std::string percentual = "8,00";
    bool jam = false;
    int serie = 1;  // 1: "3% ao ano", 2: "6% ao ano"
    core::Grid* stfgts = nullptr;    // every deposit
    core::Grid* stevfgts = nullptr;  // the salary history's deposits
    // The accumulated JAM factor of a month for a series.
    std::function<std::string(const std::string& mes, int serie)> fatorJam;
    std::string somafgts = "0";
    std::string juntafgts = "0";

    // Posts one deposit: without JAM nothing is posted and campo comes back.
    // With JAM, when campo is above 0 the month's row of tsg gains valor x
    // percentage and valor x percentage comes back; otherwise the row is
    // only rewritten and campo comes back. A month tsg lacks is not posted.
    std::string carregafgts(std::string_view data, std::string_view campo, std::string_view valor, core::Grid* tsg);
};

// ---- The grids that take the bases.

struct Destinos {
    core::Grid* sprin = nullptr;       // INSS of the monthly items
    core::Grid* sreclamada = nullptr;  // the employer's INSS base
    core::Grid* stcomp = nullptr;      // the three IRRF grids (same rows)
    core::Grid* stcaixa = nullptr;
    core::Grid* stfrb = nullptr;
    const core::Grid* marcas = nullptr;  // FGTS month marks (month, "Sim"/"Não")
};

// A month of a year before the year of payment anoDoPagamento, whose income
// is accumulated income (art. 12-A, applied from 2011 on).
bool anoAnterior(const std::string& mes, int anoDoPagamento);

// Which value of a sheet's row is its IRRF base: the value of the month by
// competence (whose tax is then corrected), the corrected value all at once
// and as accumulated income; in the law's regime, the corrected value for
// the months of years before the payment's (anoDoPagamento > 0) and the
// value of the month for the rest.
struct ColunaDoIrrf {
    ColunaDoIrrf(int c) : mensal(c), corrigida(c) {}  // one column for every row
    ColunaDoIrrf(int mensal_, int corrigida_, int anoDoPagamento_)
        : mensal(mensal_), corrigida(corrigida_), anoDoPagamento(anoDoPagamento_)
    {
    }
    int coluna(const std::string& chave) const;
    int mensal;
    int corrigida;
    int anoDoPagamento = 0;
};

// Adds cell (icol, irow) of plax to column 1 of the row of sprinx that holds
// the row's month (the first such row).
void devinss(const core::Grid& plax, core::Grid& sprinx, int icol, int irow);
// The same into the three IRRF grids: the row of the month in each, in
// stcaixa and stfrb only when stcaixa holds the month. A 13th salary
// (decimoTerceiro) is taxed apart by competence (Lei 7.713/88 art. 26): in
// stcomp it goes to the row keyed chaveDoDecimo(month), made below the
// month's rows on its first posting with the month's correction factor; in
// the other two it joins its month.
void devirrf(const core::Grid& sprxx, core::Grid& stcomp, core::Grid& stcaixa, core::Grid& stfrb, int icol, int irow,
             bool decimoTerceiro = false);
// The competence grid's row of a month's 13th salary: "03/2024(13º)".
inline constexpr const char* kAnotacaoDoDecimo = "(13º)";
std::string chaveDoDecimo(const std::string& mes);
bool linhaDoDecimo(const std::string& chave);

// Removes the totals row and the interest columns ("Juros %" on) that an
// earlier run left on a sheet.
void limparSobras(core::Grid& sprx);

// The n the fillers count a sheet's columns back from (the FGTS deposit at
// n - 3, the INSS and IRRF bases at n - 2 and n - 1): found by the titles of
// row 0, "FGTS" followed by the INSS and the IRRF bases, so that a grid
// wider than its titles never has its incidences written over its values;
// the grid's column count when the titles do not say.
int fimDasIncidencias(const core::Grid& sprx);

// Fills the three incidence columns of a monthly sheet by the rule, column
// after column (FGTS, INSS, IRRF), and posts the bases: INSS from column
// iv, IRRF from column ivIrrf, each less the month's share of indemnity
// ("r"). A row without a digit in column 0 is no month: its cells are
// "0,00" (its zero bases are still posted).
void preencher(core::Grid& sprx, int iv, const ColunaDoIrrf& ivIrrf, const Regra& regra, Destinos& destinos,
               ContaFgts& conta);

// The FGTS column num of a sheet filled without posting, posted now: each
// cell through carregafgts (base column num - 3) into stfgts and added to
// the running total.
void fiiNverbasomafgts(core::Grid& sprx, int num, ContaFgts& conta);

// Appends the totals row: "<b>Total</b>" and the bold sums of the cells of
// column vl (and of column fg when fg >= 0) that hold a digit, from rowini.
void somagrid(core::Grid& sprx, int vl, int fg, int rowini);
// As somagrid, each filled cell of column fg first posted through
// carregafgts into stfgts (base column fg - 3); the running total is not
// touched.
void somagridx(core::Grid& sprx, int vl, int fg, int rowini, ContaFgts& conta);

// Compacts a JAM table: the title row, the rows whose "Valor" is above 0,
// and a row "Total" with the sums of "Valor" and of the last column.
void finalfgts(core::Grid& Tsgx);

}  // namespace tributos
