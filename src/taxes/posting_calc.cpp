/*
 * Posts the amounts of a pay sheet into the FGTS, INSS and IRRF month grids. preencher strips the
 * interest columns and totals rows left by an earlier pass. It opens an IndiceDoPasse so that
 * every linhaDoMes call in the pass uses cached per-grid key indexes, then writes the three
 * incidence columns row by row and adds them to the destination grids through devinss and devirrf.
 * Month rows are found by key, case-blind for keys with letters; 13th salary rows carry an
 * annotation suffix and are made below their month's rows. totais appends a bold totals row that
 * limparSobras later recognises, and finalfgts keeps only the positive FGTS rows plus a total.
 */
#include "taxes/posting_calc.h"

#include <unordered_set>
#include <vector>

#include "core/datetext.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/text.h"

namespace tributos {

namespace {

using core::cck;
using core::ft;
using core::Grid;
using core::RP;

constexpr const char* kTotal = "<b>Total</b>";

// Both texts are read as amounts and the sum is written back with kind "r".
std::string soma(std::string_view a, std::string_view b) { return ft("r", RP(a) + RP(b)); }

// Whether a text holds a letter, whose case a comparison may fold.
bool temLetra(const std::string& s)
{
    for (unsigned char c : s)
        if (c >= 0x80 || static_cast<unsigned>((c | 0x20) - 'a') < 26u) return true;
    return false;
}

int buscaLinear(const Grid& g, const std::string& mes)
{
    // Folding the case keeps a text's length and changes only letters: the
    // case-blind comparison is needed only for keys of the same length with
    // a letter in them. Row 0 is the grid's header, and a row without a
    // month (a totals row, an empty row) belongs to no month: the header of
    // the INSS grids is blank in column 0 and must not take its amounts.
    if (mes.empty()) return -1;
    for (int r = 1; r < g.rowCount(); ++r) {
        const std::string& chave = g.cell(0, r);
        if (chave.size() != mes.size()) continue;
        if (chave == mes || (temLetra(chave) && core::sameTextNoCase(chave, mes))) return r;
    }
    return -1;
}

// The month index of the posting pass open on this thread, if any.
thread_local IndiceDoPasse* passeAberto = nullptr;

int linhaDoMes(const Grid& g, const std::string& mes)
{
    // While a pass is open on this thread, every lookup goes through its index; otherwise each
    // lookup is linear.
    return passeAberto ? passeAberto->linha(g, mes) : buscaLinear(g, mes);
}

void somarNaLinha(Grid& g, int r, std::string_view valor)
{
    if (r >= 0) g.setCell(1, r, soma(g.cell(1, r), valor));
}

// The months marked "Sim" in the FGTS month marks.
std::unordered_set<std::string> mesesMarcados(const Grid* marcas)
{
    std::unordered_set<std::string> meses;
    if (!marcas) return meses;
    for (int r = 1; r < marcas->rowCount(); ++r)
        if (marcas->cell(1, r) == "Sim") meses.insert(mesDaChave(marcas->cell(0, r)));
    return meses;
}

}  // namespace

// The pass already open is saved and this one becomes the open pass; the destructor restores it,
// so passes nest like a stack and must end in reverse order of creation on the same thread.
IndiceDoPasse::IndiceDoPasse(const Grid& folha) : folha_(&folha), anterior_(passeAberto) { passeAberto = this; }

IndiceDoPasse::~IndiceDoPasse() { passeAberto = anterior_; }

int IndiceDoPasse::linha(const Grid& g, const std::string& mes)
{
    // The sheet being filled is written while it is read: never indexed.
    if (&g == folha_) return buscaLinear(g, mes);
    if (mes.empty()) return -1;
    Indice& i = indices_[&g];
    // The index is rebuilt only when the row count differs from the one it was built at, such as
    // after Insrow adds a 13th salary row.
    if (i.linhas != g.rowCount()) {
        i.linhas = g.rowCount();
        i.exata.clear();
        i.comLetra.clear();
        for (int r = 1; r < i.linhas; ++r) {
            const std::string& chave = g.cell(0, r);
            if (chave.empty()) continue;
            i.exata.emplace(chave, r);  // the first row of a key wins
            // Rows with a letter are kept in row order so that the loop below can stop at the
            // exact match.
            if (temLetra(chave)) i.comLetra.push_back(r);
        }
    }
    // The linear search's answer: the first exact key, unless a key with a
    // letter before it matches ignoring case.
    const auto e = i.exata.find(mes);
    const int exata = e == i.exata.end() ? -1 : e->second;
    for (int r : i.comLetra) {
        // A letter row at or after the exact row cannot come first, so the exact row wins, as in
        // buscaLinear.
        if (exata >= 0 && r >= exata) break;
        const std::string& chave = g.cell(0, r);
        if (chave.size() == mes.size() && core::sameTextNoCase(chave, mes)) return r;
    }
    return exata;
}

std::string mesDaChave(std::string_view chave)
{
    std::string mes = core::limpadata(chave);
    // A cleaned key of ten characters, a full date, is cut to its "mm/yyyy" part.
    if (core::charCount(mes) == 10) mes = core::qs(mes, 4, 10);
    return mes;
}

bool mesmoMes(const std::string& chave, const std::string& mes)
{
    if (chave == mes) return true;
    // Only a longer key, annotated or a full date, can match through its month part; a shorter key
    // never matches.
    return chave.size() > mes.size() && mesDaChave(chave) == mes;
}

int linhaPorTitulo(const Grid& sinc, std::string_view titulo)
{
    const std::string alvo = core::ToUpper(titulo);
    // The last matching row wins; no match gives row 1, not -1.
    int linha = 1;
    for (int r = 1; r < sinc.rowCount(); ++r)
        if (core::ToUpper(sinc.cell(0, r)) == alvo) linha = r;
    return linha;
}

int primeiraLinhaPorTitulo(const Grid& sinc, std::string_view titulo, int padrao)
{
    const std::string alvo = core::ToUpper(titulo);
    // Unlike linhaPorTitulo, this search starts at row 0, the first match wins, and no match gives
    // padrao.
    for (int r = 0; r < sinc.rowCount(); ++r)
        if (core::ToUpper(sinc.cell(0, r)) == alvo) return r;
    return padrao;
}

Regra regraDaTabela(const Grid& sinc, const Grid& chaves, int linha, bool rnaoRG, bool postar,
                    std::string_view titulo)
{
    Regra r;
    // Only an exact "Não" turns an incidence off; any other text, empty included, leaves it on.
    r.fgts = sinc.cell(1, linha) != "Não";
    r.filtroMeses = chaves.cell(1, linha) == "Sim";
    r.postarFgts = postar;
    r.evolucao = postar && titulo == kTituloDaEvolucao;
    r.inss = sinc.cell(2, linha) != "Não";
    const std::string& somar = sinc.cell(4, linha);
    // The employer's INSS needs column 2 exactly "Sim", and column 4 either "Sim", or "Não" with
    // rnaoRG.
    r.empregador = sinc.cell(2, linha) == "Sim" && (somar == "Sim" || (somar == "Não" && rnaoRG));
    r.irrf = sinc.cell(3, linha) != "Não";
    return r;
}

std::string ContaFgts::carregafgts(std::string_view data, std::string_view campo, std::string_view valor, Grid* tsg)
{
    // With jam off, the cell comes back unchanged and tsg is left untouched.
    if (!jam) return std::string(campo);
    const long double deposito = RP(valor) * RP(percentual) / 100;
    const bool positivo = RP(campo) > 0;
    if (tsg) {
        const int r = linhaDoMes(*tsg, mesDaChave(data));
        if (r >= 0) {
            // A positive cell adds the deposit to tsg's month; otherwise column 1 is only
            // rewritten in form "r". Columns 2 and 3 are then recomputed: 100,00 with factor 1,5
            // gives 150,00.
            if (positivo)
                tsg->setCell(1, r, ft("r", RP(tsg->cell(1, r)) + deposito));
            else
                tsg->setCell(1, r, ft("r", RP(tsg->cell(1, r))));
            tsg->setCell(2, r, fatorJam(tsg->cell(0, r), serie));
            tsg->setCell(3, r, ft("r", RP(tsg->cell(1, r)) * RP(tsg->cell(2, r))));
        }
    }
    return positivo ? ft("r", deposito) : std::string(campo);
}

void devinss(const Grid& plax, Grid& sprinx, int icol, int irow)
{
    // A month that sprinx lacks gives row -1, and somarNaLinha then adds nothing.
    somarNaLinha(sprinx, linhaDoMes(sprinx, mesDaChave(plax.cell(0, irow))), plax.cell(icol, irow));
}

std::string chaveDoDecimo(const std::string& mes) { return mes + kAnotacaoDoDecimo; }

bool linhaDoDecimo(const std::string& chave)
{
    const std::string_view a = kAnotacaoDoDecimo;
    // The key must be strictly longer than the annotation, so the annotation on its own is no 13th
    // salary row.
    return chave.size() > a.size() && chave.compare(chave.size() - a.size(), a.size(), a) == 0;
}

namespace {

// The competence grid's row of month mes's 13th salary, made below the
// month's last row, with the month's correction factor, the first time a
// 13th salary of the month is posted.
int linhaDoDecimoDoMes(Grid& stcomp, const std::string& mes, int linhaDoMes_)
{
    const std::string chave = chaveDoDecimo(mes);
    const int r = linhaDoMes(stcomp, chave);
    if (r >= 0) return r;
    int f = linhaDoMes_ + 1;
    while (f < stcomp.rowCount() && mesDaChave(stcomp.cell(0, f)) == mes) ++f;
    core::Insrow(stcomp, f);
    stcomp.setCell(0, f, chave);
    stcomp.setCell(1, f, "0,00");
    // The new row takes its month's correction factor from column 7, since competencia multiplies
    // by it.
    stcomp.setCell(7, f, stcomp.cell(7, linhaDoMes_));
    return f;
}

}  // namespace

void devirrf(const Grid& sprxx, Grid& stcomp, Grid& stcaixa, Grid& stfrb, int icol, int irow, bool decimoTerceiro)
{
    const std::string mes = mesDaChave(sprxx.cell(0, irow));
    int r = linhaDoMes(stcomp, mes);
    if (r < 0) return;
    // By competence the 13th salary is taxed apart, on its own row (Lei
    // 7.713/88 art. 26); all at once and as accumulated income it joins its
    // month.
    if (decimoTerceiro) r = linhaDoDecimoDoMes(stcomp, mes, r);
    const std::string& valor = sprxx.cell(icol, irow);
    somarNaLinha(stcomp, r, valor);
    // The other two grids' rows of the month, found by the month: the
    // competence grid may hold rows they do not.
    const int rc = linhaDoMes(stcaixa, mes);
    // When the caixa grid lacks the month, stfrb is skipped too.
    if (rc < 0) return;
    somarNaLinha(stcaixa, rc, valor);
    somarNaLinha(stfrb, linhaDoMes(stfrb, mes), valor);
}

int fimDasIncidencias(const Grid& sprx)
{
    auto titulo = [&](int c) { return core::ToUpper(core::trim(sprx.cell(c, 0))); };
    // The scan runs from the right for the titles FGTS, INSS and IRRF in adjacent columns; FGTS at
    // column 5 returns 8. With no match the column count is returned.
    for (int c = sprx.colCount() - 3; c >= 1; --c)
        if (titulo(c) == "FGTS" && titulo(c + 1).find("INSS") != std::string::npos &&
            titulo(c + 2).find("IRRF") != std::string::npos)
            return c + 3;
    return sprx.colCount();
}

void limparSobras(Grid& sprx)
{
    Grid::Batch batch(sprx);
    for (int c = 1; c < sprx.colCount(); ++c) {
        // The first "Juros %" column and every column after it are emptied and cut off.
        if (sprx.cell(c, 0) != "Juros %") continue;
        for (int r = 0; r < sprx.rowCount(); ++r)
            for (int k = c; k < sprx.colCount(); ++k) sprx.setCell(k, r, "");
        sprx.setColCount(c);
        break;
    }
    // Trailing totals rows are removed one by one, never below a single row.
    while (sprx.rowCount() > 1 && sprx.cell(0, sprx.rowCount() - 1) == kTotal) {
        sprx.clearRow(sprx.rowCount() - 1);
        sprx.setRowCount(sprx.rowCount() - 1);
    }
}

bool anoAnterior(const std::string& mes, int anoDoPagamento)
{
    const std::string m = mesDaChave(mes);
    int ano = 0;
    // Needs a payment year after 2010 and a seven-character month part; "03/2019" with payment
    // year 2021 gives true.
    return anoDoPagamento > 2010 && m.size() == 7 && core::TryStrToInt(m.substr(3), ano) && ano < anoDoPagamento;
}

int ColunaDoIrrf::coluna(const std::string& chave) const
{
    // With no payment year, every row reads the monthly column.
    if (anoDoPagamento <= 0) return mensal;
    return anoAnterior(chave, anoDoPagamento) ? corrigida : mensal;
}

void preencher(Grid& sprx, int iv, const ColunaDoIrrf& ivIrrf, const Regra& regra, Destinos& destinos,
               ContaFgts& conta)
{
    limparSobras(sprx);
    // The index opens after limparSobras, whose row removals would otherwise force a rebuild.
    IndiceDoPasse passe(sprx);
    Grid::Batch batch(sprx);
    const int n = fimDasIncidencias(sprx);
    // The three incidence columns are the last three before n; the corrected and plain values are
    // read at n-4 and n-6.
    const int cFgts = n - 3, cInss = n - 2, cIrrf = n - 1;
    const std::unordered_set<std::string> marcados =
        regra.filtroMeses ? mesesMarcados(destinos.marcas) : std::unordered_set<std::string>();

    // A month's share of indemnity bears none of the three: the pay's share
    // of a cell of row r ("r"), the cell itself when the month is all pay.
    std::vector<long double> partes(static_cast<std::size_t>(sprx.rowCount()), 0);
    if (regra.indenizada)
        for (int r = 1; r < sprx.rowCount(); ++r)
            if (cck(sprx.cell(0, r)))
                partes[static_cast<std::size_t>(r)] = regra.indenizada(mesDaChave(sprx.cell(0, r)));
    auto salarial = [&](int c, int r) -> std::string {
        const long double parte = partes[static_cast<std::size_t>(r)];
        // A share of 0.25 turns 1.000,00 into 750,00; a share of 1 or more gives "0,00".
        if (parte <= 0) return sprx.cell(c, r);
        return parte >= 1 ? "0,00" : ft("r", RP(sprx.cell(c, r)) * (1 - parte));
    };

    for (int r = 1; r < sprx.rowCount(); ++r) {
        const std::string& chave = sprx.cell(0, r);
        const bool mes = cck(chave);
        // FGTS is zero for a month left out by the marks filter, with FGTS off, on a non-month
        // row, or for a month that is all indemnity.
        if ((regra.filtroMeses && !(mes && marcados.count(mesDaChave(chave)))) || !regra.fgts || !mes ||
            partes[static_cast<std::size_t>(r)] >= 1) {
            sprx.setCell(cFgts, r, "0,00");
            continue;
        }
        const std::string corrigido = salarial(n - 4, r);
        const std::string valor = salarial(n - 6, r);
        std::string deposito = ft("r", RP(corrigido) * RP(conta.percentual) / 100);
        if (regra.postarFgts) {
            // The evolution grid gets the corrected amount as its cell; the returned text is not
            // used.
            if (regra.evolucao) conta.carregafgts(chave, corrigido, valor, conta.stevfgts);
            // The written deposit becomes carregafgts's answer: the recomputed deposit when the
            // cell is positive, else the cell unchanged.
            deposito = conta.carregafgts(chave, deposito, valor, conta.stfgts);
            conta.somafgts = soma(conta.somafgts, deposito);
            if (regra.evolucao) conta.juntafgts = soma(conta.juntafgts, deposito);
        }
        sprx.setCell(cFgts, r, deposito);
    }

    for (int r = 1; r < sprx.rowCount(); ++r) {
        const bool mes = cck(sprx.cell(0, r));
        // INSS is read from column iv on month rows and added to the worker's grid, and to the
        // employer's grid only when the rule allows it.
        sprx.setCell(cInss, r, regra.inss && mes ? ft("r", RP(salarial(iv, r))) : "0,00");
        if (destinos.sprin) devinss(sprx, *destinos.sprin, cInss, r);
        if (regra.empregador && destinos.sreclamada) devinss(sprx, *destinos.sreclamada, cInss, r);
    }

    for (int r = 1; r < sprx.rowCount(); ++r) {
        const bool mes = cck(sprx.cell(0, r));
        sprx.setCell(cIrrf, r,
                     regra.irrf && mes ? ft("r", RP(salarial(ivIrrf.coluna(sprx.cell(0, r)), r))) : "0,00");
        // IRRF is posted only when all three grids are given.
        if (destinos.stcomp && destinos.stcaixa && destinos.stfrb)
            devirrf(sprx, *destinos.stcomp, *destinos.stcaixa, *destinos.stfrb, cIrrf, r);
    }
}

void fiiNverbasomafgts(Grid& sprx, int num, ContaFgts& conta)
{
    Grid::Batch batch(sprx);
    IndiceDoPasse passe(sprx);
    for (int r = 1; r < sprx.rowCount(); ++r) {
        // Each row's cell is replaced by carregafgts's answer, with the cell three columns to the
        // left as the value, and the answer is added to somafgts.
        sprx.setCell(num, r, conta.carregafgts(sprx.cell(0, r), sprx.cell(num, r), sprx.cell(num - 3, r), conta.stfgts));
        conta.somafgts = soma(conta.somafgts, sprx.cell(num, r));
    }
}

namespace {

void totais(Grid& sprx, int vl, int fg, int rowini, ContaFgts* conta)
{
    Grid::Batch batch(sprx);
    IndiceDoPasse passe(sprx);
    long double valor = 0, fgts = 0;
    for (int r = rowini; r < sprx.rowCount(); ++r) {
        // Only cells with a digit are summed, so blank and title cells are skipped.
        if (cck(sprx.cell(vl, r))) valor += RP(sprx.cell(vl, r));
        if (fg < 0 || !cck(sprx.cell(fg, r))) continue;
        if (conta)
            sprx.setCell(fg, r,
                         conta->carregafgts(sprx.cell(0, r), sprx.cell(fg, r), sprx.cell(fg - 3, r), conta->stfgts));
        fgts += RP(sprx.cell(fg, r));
    }
    const int t = sprx.rowCount();
    // The totals row is appended with the bold kTotal key, which limparSobras removes before the
    // next pass.
    sprx.setRowCount(t + 1);
    sprx.clearRow(t);
    sprx.setCell(0, t, kTotal);
    sprx.setCell(vl, t, "<b>" + ft("r", valor) + "</b>");
    if (fg >= 0) sprx.setCell(fg, t, "<b>" + ft("r", fgts) + "</b>");
}

}  // namespace

void somagrid(Grid& sprx, int vl, int fg, int rowini) { totais(sprx, vl, fg, rowini, nullptr); }

void somagridx(Grid& sprx, int vl, int fg, int rowini, ContaFgts& conta) { totais(sprx, vl, fg, rowini, &conta); }

void finalfgts(Grid& Tsgx)
{
    std::vector<std::vector<std::string>> linhas;
    linhas.push_back(Tsgx.rowCells(0));
    long double valor = 0, total = 0;
    for (int r = 1; r < Tsgx.rowCount(); ++r) {
        // Rows whose column 1 is zero or negative are dropped; row 0, the header, is always kept.
        if (RP(Tsgx.cell(1, r)) <= 0) continue;
        linhas.push_back(Tsgx.rowCells(r));
        valor += RP(Tsgx.cell(1, r));
        total += RP(Tsgx.cell(3, r));
    }
    Grid::Batch batch(Tsgx);
    Tsgx.clearAll();
    // One row more than the kept rows, for the plain "Total" row at the end.
    Tsgx.setRowCount(static_cast<int>(linhas.size()) + 1);
    for (std::size_t r = 0; r < linhas.size(); ++r)
        for (std::size_t c = 0; c < linhas[r].size(); ++c) Tsgx.setCell(static_cast<int>(c), static_cast<int>(r), linhas[r][c]);
    const int t = static_cast<int>(linhas.size());
    Tsgx.setCell(0, t, "Total");
    Tsgx.setCell(1, t, ft("r", valor));
    Tsgx.setCell(3, t, ft("r", total));
}

}  // namespace tributos
