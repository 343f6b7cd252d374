#include "core/legal.h"

#include <cmath>
#include <optional>

#include <vector>

#include "core/atualizacao.h"
#include "core/date.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/gridfile.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"

namespace core {

namespace {

// The limit that marks the last INSS bracket.
constexpr long double kMarcaFinal = 999999999999999999.0L;

// From 03/1994 to 06/1994 the minimum wage was fixed in URV, a unit of
// account whose value in cruzeiros reais changed every day; its figure is
// not an amount of money (months counted as year * 12 + month - 1).
constexpr int kPrimeiroMesURV = 1994 * 12 + 2;
constexpr int kUltimoMesURV = 1994 * 12 + 5;
bool mesEmURV(int mes) { return mes >= kPrimeiroMesURV && mes <= kUltimoMesURV; }

// A month key "mm/yyyy" as a month count (year * 12 + month - 1).
bool chaveMes(std::string_view s, int& mes)
{
    if (s.size() != 7 || s[2] != '/') return false;
    for (std::size_t i : {0u, 1u, 3u, 4u, 5u, 6u})
        if (s[i] < '0' || s[i] > '9') return false;
    const int m = (s[0] - '0') * 10 + (s[1] - '0');
    const int y = (s[3] - '0') * 1000 + (s[4] - '0') * 100 + (s[5] - '0') * 10 + (s[6] - '0');
    if (m < 1 || m > 12 || y < 1) return false;
    mes = y * 12 + m - 1;
    return true;
}

std::string textoMes(int mes)
{
    const int y = mes / 12;
    const int m = mes % 12 + 1;
    std::string s = (m < 10 ? "0" : "") + std::to_string(m) + "/";
    const std::string ys = std::to_string(y);
    return s + std::string(ys.size() < 4 ? 4 - ys.size() : 0, '0') + ys;
}

int mesDe(Date d) { return d.year() * 12 + d.month() - 1; }

// The first day of a period written yyyymmdd, as that number.
bool chavePeriodo(std::string_view s, int& chave)
{
    if (s.size() != 8) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    Date d;
    if (!Date::tryFromYMD(v / 10000, v / 100 % 100, v % 100, d)) return false;
    chave = v;
    return true;
}

// Number text as the bracket tables hold it: at least one digit, readable by RP.
bool numeroTexto(std::string_view s, long double& v)
{
    if (!cck(s)) return false;
    try {
        v = RP(s);
    } catch (const ConvertError&) {
        return false;
    }
    return true;
}

std::string aspas(std::string_view s) { return "\"" + std::string(s) + "\""; }
// A cell of a table file quoted in a message: a file may hold a cell of any
// length, the message shows its start.
std::string citado(std::string_view s) { return aspas(echoed(s)); }

[[noreturn]] void erroLinha(const std::string& arquivo, int row, const std::string& detalhe)
{
    throw FileFormatError("O arquivo " + aspas(arquivo) + " tem um erro na linha " + std::to_string(row + 1) +
                                ": " + detalhe + ".");
}

std::string naoNumero(const Grid& g, int col, int row)
{
    return "o valor " + citado(g.cell(col, row)) + " da coluna " + std::to_string(col + 1) + " não é um número";
}

// What a table file must hold for the lookups and the readers of its grid.
struct Regras {
    enum class Chave { Mes, Periodo, Data, Livre };
    Chave chave = Chave::Mes;
    int primeira = 1;     // first data row
    int ordem = 0;        // 1 oldest first, -1 newest first, 0 any
    bool contiguo = false;  // every month, none skipped
    std::vector<int> estritas;     // plain numbers, required
    std::vector<int> estritasOpc;  // plain numbers or no value
    int divisor = -1;              // plain number other than zero, or no value
    std::vector<int> numeros;      // number text, required
    std::vector<int> numerosOpc;   // number text or no value
    enum class Faixas { Nao, Pares, Grupos };
    Faixas faixas = Faixas::Nao;
    // Rows dated in the months of the URV may leave the required number
    // text empty (the minimum wage of that time is no amount of money).
    bool vazioNaURV = false;
};

bool semValor(const std::string& s) { return trim(s).empty(); }

bool linhaEmBranco(const Grid& g, int row)
{
    for (int col = 0; col < g.colCount(); ++col)
        if (!semValor(g.cell(col, row))) return false;
    return true;
}

void validar(const Grid& g, const std::string& arquivo, const Regras& r)
{
    bool algum = false;
    for (int row = 0; row < g.rowCount() && !algum; ++row)
        for (int col = 0; col < g.colCount() && !algum; ++col) algum = !semValor(g.cell(col, row));
    if (!algum) throw FileFormatError("O arquivo " + aspas(arquivo) + " está vazio.");
    if (g.rowCount() <= r.primeira)
        throw FileFormatError("O arquivo " + aspas(arquivo) + " não tem nenhuma linha de dados.");

    int anterior = 0;
    for (int row = r.primeira; row < g.rowCount(); ++row) {
        if (linhaEmBranco(g, row)) erroLinha(arquivo, row, "a linha está em branco");

        const std::string& chave = g.cell(0, row);
        int k = 0;
        bool naURV = false;
        switch (r.chave) {
        case Regras::Chave::Mes:
            if (!chaveMes(chave, k)) erroLinha(arquivo, row, citado(chave) + " não é um mês (mm/aaaa)");
            break;
        case Regras::Chave::Periodo:
            if (!chavePeriodo(trim(chave), k))
                erroLinha(arquivo, row, citado(chave) + " não é uma data no formato aaaammdd");
            break;
        case Regras::Chave::Data: {
            Date d;
            if (!TryStrToDate(chave, d)) erroLinha(arquivo, row, citado(chave) + " não é uma data válida");
            k = d.serial();
            naURV = mesEmURV(mesDe(d));
            break;
        }
        case Regras::Chave::Livre: break;
        }
        if (row > r.primeira && r.chave != Regras::Chave::Livre) {
            if (r.contiguo && k > anterior + 1)
                erroLinha(arquivo, row, "falta o mês " + textoMes(anterior + 1) + " antes de " + citado(chave));
            if ((r.ordem > 0 && k <= anterior) || (r.ordem < 0 && k >= anterior))
                erroLinha(arquivo, row, citado(chave) + " está fora de ordem");
        }
        anterior = k;

        long double v = 0;
        // A month's rate takes at most the whole value away: below -100%
        // the corrected value would change sign.
        const auto taxa = [&](int col) {
            if (!lerTaxa(g.cell(col, row), v)) erroLinha(arquivo, row, naoNumero(g, col, row));
            if (v <= -100)
                erroLinha(arquivo, row, "a taxa da coluna " + std::to_string(col + 1) + " não é maior que -100");
        };
        for (int col : r.estritas) taxa(col);
        for (int col : r.estritasOpc)
            if (!semValor(g.cell(col, row))) taxa(col);
        if (r.divisor >= 0 && !semValor(g.cell(r.divisor, row))) {
            if (!lerTaxa(g.cell(r.divisor, row), v)) erroLinha(arquivo, row, naoNumero(g, r.divisor, row));
            if (v == 0) erroLinha(arquivo, row, "o divisor da coluna " + std::to_string(r.divisor + 1) + " é zero");
            if (v < 0) erroLinha(arquivo, row, "o divisor da coluna " + std::to_string(r.divisor + 1) + " é negativo");
        }
        for (int col : r.numeros)
            if (!(r.vazioNaURV && naURV && semValor(g.cell(col, row))) && !numeroTexto(g.cell(col, row), v))
                erroLinha(arquivo, row, naoNumero(g, col, row));
        for (int col : r.numerosOpc)
            if (!semValor(g.cell(col, row)) && !numeroTexto(g.cell(col, row), v))
                erroLinha(arquivo, row, naoNumero(g, col, row));

        if (r.faixas == Regras::Faixas::Pares) {
            // (rate, upper limit) pairs up to the one whose limit marks the end.
            bool fim = false;
            long double limiteAnterior = 0;
            for (int col = 1; col < g.colCount() && !fim; col += 2) {
                const bool semTaxa = semValor(g.cell(col, row));
                const bool semLimite = semValor(g.cell(col + 1, row));
                if (semTaxa && semLimite) continue;
                long double taxa = 0, limite = 0;
                if (!numeroTexto(g.cell(col, row), taxa)) erroLinha(arquivo, row, naoNumero(g, col, row));
                if (!numeroTexto(g.cell(col + 1, row), limite)) erroLinha(arquivo, row, naoNumero(g, col + 1, row));
                if (col > 1 && limite <= limiteAnterior)
                    erroLinha(arquivo, row, "o limite da coluna " + std::to_string(col + 2) + " não é maior que o anterior");
                limiteAnterior = limite;
                fim = limite >= kMarcaFinal;
            }
            if (!fim) erroLinha(arquivo, row, "falta a última faixa, com o limite 999999999999999999");
        } else if (r.faixas == Regras::Faixas::Grupos) {
            // (rate, lower bound, upper bound, deduction) groups.
            int grupos = 0;
            for (int col = 1; col < g.colCount(); col += 4) {
                bool vazio = true;
                for (int i = 0; i < 4; ++i) vazio = vazio && semValor(g.cell(col + i, row));
                if (vazio) continue;
                for (int i = 0; i < 4; ++i)
                    if (!numeroTexto(g.cell(col + i, row), v)) erroLinha(arquivo, row, naoNumero(g, col + i, row));
                ++grupos;
            }
            if (grupos == 0) erroLinha(arquivo, row, "a linha não tem nenhuma faixa");
        }
    }
}

[[noreturn]] void naoCarregada(const LegalTable& t)
{
    if (!t.problema.empty()) throw ComputeError("A tabela " + t.descricao + " não foi carregada. " + t.problema);
    throw ComputeError("A tabela " + t.descricao + " não foi carregada: o arquivo " + aspas(t.arquivo) +
                       " não existe na pasta de dados.");
}

[[noreturn]] void semMes(const LegalTable& t, int mes)
{
    if (tabelaVazia(t)) naoCarregada(t);
    throw ComputeError("A tabela " + t.descricao + " (" + aspas(t.arquivo) + ") não tem o mês " + textoMes(mes) + ".");
}

int mesDaLinha(const LegalTable& t, int row)
{
    int mes = 0;
    if (!chaveMes(t.grid->cell(0, row), mes))
        erroLinha(t.arquivo, row, citado(t.grid->cell(0, row)) + " não é um mês (mm/aaaa)");
    return mes;
}

long double numero(const LegalTable& t, int col, int row)
{
    long double v = 0;
    if (!numeroTexto(t.grid->cell(col, row), v)) erroLinha(t.arquivo, row, naoNumero(*t.grid, col, row));
    return v;
}

int linhaDoPeriodo(const LegalTable& t, const std::string& dta)
{
    // The day as yyyymmdd, compared as a number with the periods; a month
    // stands for its first day.
    std::string dia = limpadata(dta);
    if (charCount(dia) == 7) dia = "01/" + dia;
    const int chave = StrToInt(qs(dia, 7, 10) + qs(dia, 4, 5) + qs(dia, 1, 2));
    const Grid& g = *t.grid;
    for (int r = 0; r < g.rowCount(); ++r) {
        const std::string k = trim(g.cell(0, r));
        if (k.empty()) continue;
        int inicio = 0;
        if (!TryStrToInt(k, inicio)) erroLinha(t.arquivo, r, citado(k) + " não é uma data no formato aaaammdd");
        if (inicio <= chave) return r;
    }
    // A day before the first period: the table does not say what applied.
    semMes(t, (chave / 10000) * 12 + chave / 100 % 100 - 1);
}

}  // namespace

bool lerTaxa(std::string_view texto, long double& valor)
{
    // A plain number: a power of ten written after it would carry a rate
    // past any a table publishes, and one too long for a number past the
    // range of the computation.
    if (texto.find_first_of("eE") != std::string_view::npos) return false;
    long double v = 0;
    if (!TryStrToFloat(texto, v) || !std::isfinite(v)) return false;
    valor = v;
    return true;
}

std::string fimDaTabela(const std::string& descricao, const std::string& ultimoMes)
{
    return "A tabela " + descricao + " termina em " + ultimoMes +
           ": use \"Atualizar Tabelas\" para obter os meses seguintes.";
}

void carregarTabela(LegalTable& t, Grid& destino, const std::string& path)
{
    Regras r;
    switch (t.kind) {
    case LegalKind::Correcao:
        r.ordem = 1;
        r.contiguo = true;
        r.estritas = {1};
        r.divisor = 3;
        break;
    case LegalKind::Indice:
        // A month the index has no figure for keeps its row, without a rate.
        r.ordem = 1;
        r.contiguo = true;
        r.estritasOpc = {1};
        r.divisor = 3;
        break;
    case LegalKind::Inss:
        r.chave = Regras::Chave::Periodo;
        r.primeira = 0;
        r.ordem = -1;
        r.faixas = Regras::Faixas::Pares;
        break;
    case LegalKind::Irrf:
        r.chave = Regras::Chave::Periodo;
        r.primeira = 0;
        r.ordem = -1;
        r.faixas = Regras::Faixas::Grupos;
        break;
    case LegalKind::SalarioMinimo:
        // The wage in money; for the months of the URV, only its figure in
        // URV in the next column.
        r.chave = Regras::Chave::Data;
        r.ordem = 1;
        r.numeros = {1};
        r.vazioNaURV = true;
        r.numerosOpc = {2};
        break;
    case LegalKind::SeguroDesemprego:
        r.ordem = -1;
        r.numerosOpc = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        break;
    case LegalKind::Urv:
        r.chave = Regras::Chave::Livre;
        r.numerosOpc = {1, 2, 3, 4};
        break;
    case LegalKind::Selic:
        // Monthly rates under one title row (the SELIC) or two (the
        // interest tables): the table says where its months begin.
        r.primeira = t.primeira;
        r.ordem = 1;
        r.numerosOpc = {1};
        break;
    case LegalKind::Fgts:
        r.ordem = 1;
        r.contiguo = true;
        r.numeros = {1, 2};
        break;
    case LegalKind::ReducaoIrrf:
        r.chave = Regras::Chave::Periodo;
        r.primeira = 0;
        r.ordem = -1;
        r.numeros = {1, 2, 3, 4, 5};
        break;
    }

    try {
        Grid lida(1, 1, 1, t.primeira);
        LFFexact(path, lida);
        // Line breaks after the last row (an editor's extra empty line) end
        // the file; they are not rows of the table. A blank line between
        // rows is still refused.
        int linhas = lida.rowCount();
        while (linhas > 1 && linhaEmBranco(lida, linhas - 1)) --linhas;
        lida.setRowCount(linhas);
        validar(lida, t.arquivo, r);
        destino = std::move(lida);
        t.problema.clear();
    } catch (const Error& e) {
        // Nothing of an earlier content may stand in for a table that failed.
        Grid::Batch batch(destino);
        destino.clearAll();
        destino.setRowCount(1);
        t.problema = e.what();
        throw;
    }
}

bool tabelaVazia(const LegalTable& t)
{
    for (int r = t.primeira; r < t.grid->rowCount(); ++r) {
        if (t.kind == LegalKind::Urv) {
            for (int c = 1; c <= 4; ++c)
                if (cck(t.grid->cell(c, r))) return false;
        } else if (!semValor(t.grid->cell(0, r))) {
            return false;
        }
    }
    return true;
}

namespace {

// Where the correction of one dvein call starts and ends: mi the first
// month corrected, ate the end month and r its row; valor, when set, is the
// whole answer (no walk is needed).
struct Percurso {
    std::optional<long double> valor;
    int mi = 0, ate = 0, r = 0;
};

Percurso percurso(const LegalTable& t, const std::string& dataini, const std::string& datafim, bool epocaPropria)
{
    std::string ini = limpadata(dataini);
    std::string fim = limpadata(datafim);
    if (ini == "Férias") return {0.0L};
    if (charCount(ini) == 7) ini = "01/" + ini;
    if (charCount(fim) == 7) fim = "01/" + fim;
    const int trabalhado = mesDe(StrToDate(ini));
    const int mf = mesDe(StrToDate(fim));
    if (trabalhado >= mf) return {1.0L};
    // "Época própria": the correction starts in the month after the month worked.
    const int mi = epocaPropria ? trabalhado + 1 : trabalhado;

    const Grid& g = *t.grid;
    const int n = g.rowCount();
    if (n < 2 || tabelaVazia(t)) naoCarregada(t);
    const int primeiro = mesDaLinha(t, 1);
    const int ultimo = mesDaLinha(t, n - 1);
    // Every month from the first one corrected must be in the table.
    if (mi < primeiro) semMes(t, mi);
    // An end after the table counts as its last month.
    const int ate = mf < ultimo ? mf : ultimo;
    if (mi > ate) return {1.0L};

    int r = 1 + (ate - primeiro);
    if (r >= n || mesDaLinha(t, r) != ate) {
        r = -1;
        for (int i = 1; i < n && r < 0; ++i)
            if (mesDaLinha(t, i) == ate) r = i;
        if (r < 0) semMes(t, ate);
    }
    return {std::nullopt, mi, ate, r};
}

long double divisorDaLinha(const LegalTable& t, int row)
{
    const Grid& g = *t.grid;
    long double d = 1;
    const std::string& cel = g.cell(3, row);
    if (cck(cel)) {
        if (!lerTaxa(cel, d)) erroLinha(t.arquivo, row, naoNumero(g, 3, row));
        if (d == 0) erroLinha(t.arquivo, row, "o divisor da coluna 4 é zero");
    }
    return d;
}

// One step of the walk back from the end month: month mes, row r, factor f
// so far; the rate of the month before, then the divisor of a currency
// change in the later month.
long double passo(const LegalTable& t, int mes, int r, long double f)
{
    if (mesDaLinha(t, r - 1) != mes - 1) semMes(t, mes - 1);
    const std::string& celTaxa = t.grid->cell(1, r - 1);
    if (!cck(celTaxa))
        throw ComputeError("A tabela " + t.descricao + " (" + aspas(t.arquivo) + ") não tem a taxa do mês " +
                           textoMes(mes - 1) + " (linha " + std::to_string(r) + ").");
    long double p = 0;
    if (!lerTaxa(celTaxa, p)) erroLinha(t.arquivo, r - 1, naoNumero(*t.grid, 1, r - 1));
    const long double passo = (f + f * p / 100) / divisorDaLinha(t, r);
    // Rates that read one by one may still compound past the numbers the
    // computation holds; no figure is written from such a factor.
    if (!std::isfinite(passo))
        throw ComputeError("A tabela " + t.descricao + " (" + aspas(t.arquivo) + ") leva o fator de correção além do " +
                           "que o cálculo comporta no mês " + textoMes(mes - 1) + " (linha " + std::to_string(r) + ").");
    return passo;
}

}  // namespace

namespace {

// The row of month mes, or -1: the tables hold one row a month from their
// first, so the row is found at once; a table with a gap is searched.
int linhaDoMes(const LegalTable& t, int mes)
{
    const Grid& g = *t.grid;
    const int n = g.rowCount();
    if (n <= t.primeira) return -1;
    const int direta = t.primeira + (mes - mesDaLinha(t, t.primeira));
    if (direta >= t.primeira && direta < n && mesDaLinha(t, direta) == mes) return direta;
    for (int r = t.primeira; r < n; ++r)
        if (!semValor(g.cell(0, r)) && mesDaLinha(t, r) == mes) return r;
    return -1;
}

// The last month of the table that holds a rate, or -1.
int ultimoMesComTaxa(const LegalTable& t)
{
    const Grid& g = *t.grid;
    for (int r = g.rowCount() - 1; r >= t.primeira; --r)
        if (cck(g.cell(1, r)) && !semValor(g.cell(0, r))) return mesDaLinha(t, r);
    return -1;
}

}  // namespace

long double taxaDoMes(const LegalTable& t, int mes, std::string_view serie)
{
    if (t.grid == nullptr || t.grid->rowCount() <= t.primeira || tabelaVazia(t)) naoCarregada(t);
    const int ultimo = ultimoMesComTaxa(t);
    if (ultimo >= 0 && mes > ultimo)
        throw ComputeError(fimDaTabela(serie.empty() ? t.descricao : std::string(serie), textoMes(ultimo)));
    const int r = linhaDoMes(t, mes);
    if (r < 0) semMes(t, mes);
    const std::string& cel = t.grid->cell(1, r);
    if (!cck(cel))
        throw ComputeError("A tabela " + t.descricao + " (" + aspas(t.arquivo) + ") não tem a taxa do mês " +
                           textoMes(mes) + " (linha " + std::to_string(r + 1) + ").");
    long double v = 0;
    // SELIC rates are number text; the correction and index tables hold plain numbers.
    const bool lido = t.kind == LegalKind::Selic ? numeroTexto(cel, v) : lerTaxa(cel, v);
    if (!lido) erroLinha(t.arquivo, r, naoNumero(*t.grid, 1, r));
    return v;
}

long double divisoresEntre(const LegalTable& jt, int mesTrabalhado, int mesFinal)
{
    long double d = 1;
    if (jt.grid == nullptr || mesFinal <= mesTrabalhado) return d;
    const Grid& g = *jt.grid;
    for (int r = jt.primeira; r < g.rowCount(); ++r) {
        // Only a row with a divisor matters: the month is read for those.
        if (semValor(g.cell(0, r)) || !cck(g.cell(3, r))) continue;
        const int mes = mesDaLinha(jt, r);
        if (mes > mesTrabalhado && mes <= mesFinal) d *= divisorDaLinha(jt, r);
    }
    return d;
}

long double dvein(const LegalTable& t, const std::string& dataini, const std::string& datafim, bool epocaPropria)
{
    const Percurso p = percurso(t, dataini, datafim, epocaPropria);
    if (p.valor) return *p.valor;
    long double f = 1;
    int r = p.r;
    for (int mes = p.ate; mes > p.mi; --mes, --r) f = passo(t, mes, r, f);
    // The value is in the currency of the month worked: a currency change in
    // the month after it, where the correction starts, still divides it.
    if (epocaPropria) f = f / divisorDaLinha(t, r);
    return f;
}

long double FatoresDeCorrecao::operator()(const std::string& dataini, const std::string& datafim)
{
    if (metodo_) return metodo_->correcao(dataini, datafim, epocaPropria_);
    const Percurso p = percurso(t_, dataini, datafim, epocaPropria_);
    if (p.valor) return *p.valor;
    if (p.ate != ate_ || p.r != linhaFinal_) {
        ate_ = p.ate;
        linhaFinal_ = p.r;
        passos_.assign(1, 1.0L);
    }
    // passos_[k]: the factor after k steps back from the end month, each
    // computed from the one before exactly as dvein's walk computes it.
    const std::size_t k = static_cast<std::size_t>(p.ate - p.mi);
    while (passos_.size() <= k) {
        const int feitos = static_cast<int>(passos_.size()) - 1;
        passos_.push_back(passo(t_, ate_ - feitos, linhaFinal_ - feitos, passos_.back()));
    }
    long double f = passos_[k];
    if (epocaPropria_) f = f / divisorDaLinha(t_, p.r - static_cast<int>(k));
    return f;
}

long double retornainss(const LegalTable& t, const std::string& dta, const std::string& valor)
{
    const long double v = RP(valor);
    if (v == 0) return 0;
    const int r = linhaDoPeriodo(t, dta);
    const Grid& g = *t.grid;
    for (int c = 2; c < g.colCount(); c += 2)
        if (cck(g.cell(c, r)) && numero(t, c, r) >= v) return numero(t, c - 1, r);
    return 0;
}

long double teto(const LegalTable& t, const std::string& dta, const std::string& valor)
{
    const long double v = RP(valor);
    if (v == 0) return 0;
    const int r = linhaDoPeriodo(t, dta);
    const Grid& g = *t.grid;
    for (int c = 1; c < g.colCount(); ++c) {
        if (!cck(g.cell(c, r)) || numero(t, c, r) < kMarcaFinal) continue;
        if (c < 3) return 0;
        const long double limite = numero(t, c - 2, r);
        return v <= limite ? v : limite;
    }
    return 0;
}

FaixaIrrf faixaIrrf(const LegalTable& t, long double divisor, const std::string& dta, const std::string& valor)
{
    const long double v = RP(valor);
    if (v == 0) return {};
    const long double montante = v / divisor;
    const int r = linhaDoPeriodo(t, dta);
    const Grid& g = *t.grid;
    for (int c = 2; c < g.colCount() - 1; c += 4) {
        if (!cck(g.cell(c, r))) continue;
        const long double inferior = numero(t, c, r);
        const long double superior = cck(g.cell(c + 1, r)) ? numero(t, c + 1, r) : 0;
        if (inferior <= montante && montante <= superior)
            return {cck(g.cell(c - 1, r)) ? numero(t, c - 1, r) : 0, cck(g.cell(c + 2, r)) ? numero(t, c + 2, r) : 0};
    }
    return {};
}

std::vector<FaixaInss> faixasInss(const LegalTable& t, const std::string& dta)
{
    const int r = linhaDoPeriodo(t, dta);
    const Grid& g = *t.grid;
    std::vector<FaixaInss> faixas;
    for (int c = 2; c < g.colCount(); c += 2) {
        if (!cck(g.cell(c, r))) continue;
        faixas.push_back({cck(g.cell(c - 1, r)) ? numero(t, c - 1, r) : 0, numero(t, c, r)});
        if (faixas.back().limite >= kMarcaFinal) break;
    }
    return faixas;
}

ReducaoIrrf reducaoIrrf(const LegalTable& t, const std::string& dta)
{
    if (tabelaVazia(t)) naoCarregada(t);
    std::string dia = limpadata(dta);
    if (charCount(dia) == 7) dia = "01/" + dia;
    const Date d = StrToDate(dia);
    const int chave = d.year() * 10000 + d.month() * 100 + d.day();
    const Grid& g = *t.grid;
    for (int r = 0; r < g.rowCount(); ++r) {
        int inicio = 0;
        if (!chavePeriodo(trim(g.cell(0, r)), inicio) || inicio > chave) continue;
        return {true, numero(t, 1, r), numero(t, 2, r), numero(t, 3, r), numero(t, 4, r), numero(t, 5, r)};
    }
    // A day before the first period: the reduction did not exist yet.
    return {};
}

std::string devsalmin(const LegalTable& t, const std::string& dta)
{
    const std::string mes = charCount(dta) == 10 ? qs(dta, 4, 10) : dta;
    const Date dia = StrToDate("01/" + mes);
    // Whatever a table holds for these months, it is not an amount in money;
    // converting it needs the URV of every day, which the URV table lacks.
    if (mesEmURV(mesDe(dia)))
        throw ComputeError("O salário mínimo de " + textoMes(mesDe(dia)) +
                           " foi fixado em URV, não em cruzeiros reais, e a tabela da URV não tem os dias "
                           "necessários para convertê-lo.");
    if (tabelaVazia(t)) naoCarregada(t);
    const Grid& g = *t.grid;
    std::string valor = "0";
    int linha = 0;
    for (int r = 1; r < g.rowCount(); ++r) {
        Date d;
        if (!TryStrToDate(g.cell(0, r), d)) erroLinha(t.arquivo, r, citado(g.cell(0, r)) + " não é uma data válida");
        if (d <= dia) {
            valor = g.cell(1, r);
            linha = r;
        }
    }
    if (linha > 0 && !cck(valor)) erroLinha(t.arquivo, linha, naoNumero(g, 1, linha));
    return valor;
}

void montafgts(const LegalTable& t, const std::string& data, Grid& acumulados)
{
    const Date corte = StrToDate(data).addMonths(-1);
    const Grid& g = *t.grid;
    // Months whose first day is on or after the cutoff have earned nothing
    // yet; every earlier month the table holds needs its coefficient. When
    // the table ends before the cutoff, its months after the end add nothing.
    const int ultimoComCoeficiente = corte.day() == 1 ? mesDe(corte) - 1 : mesDe(corte);
    const int n = g.rowCount();
    int abaixo = mesDaLinha(t, n - 1);

    std::vector<std::string> col1(n), col2(n);
    long double acum1 = 1, acum2 = 1;
    for (int r = n - 1; r >= 1; --r) {
        const int mes = mesDaLinha(t, r);
        if (r < n - 1 && mes != abaixo - 1) semMes(t, abaixo - 1);
        abaixo = mes;
        if (mes > ultimoComCoeficiente) {
            col1[r] = col2[r] = "1,000000000";
            acum1 = acum2 = 1;
            continue;
        }
        if (!cck(g.cell(1, r)) || !cck(g.cell(2, r))) semMes(t, mes);
        // Each factor is written with nine decimals and read back for the next.
        col1[r] = formatFloat("0.000000000", (1 + numero(t, 1, r)) * acum1);
        col2[r] = formatFloat("0.000000000", (1 + numero(t, 2, r)) * acum2);
        acum1 = RP(col1[r]);
        acum2 = RP(col2[r]);
    }

    Grid novo(3, n, 1, 1);
    novo.setCell(1, 0, acumulados.cell(1, 0));
    novo.setCell(2, 0, acumulados.cell(2, 0));
    for (int r = 0; r < n; ++r) novo.setCell(0, r, g.cell(0, r));
    for (int r = 1; r < n; ++r) {
        novo.setCell(1, r, col1[r]);
        novo.setCell(2, r, col2[r]);
    }
    acumulados.takeCells(std::move(novo));
}

std::string devolvefgtsacum(const LegalTable& t, const Grid& acumulados, const std::string& data, int tipo)
{
    for (int r = 0; r < acumulados.rowCount(); ++r)
        if (acumulados.cell(0, r) == data) return acumulados.cell(tipo, r);
    // A month without its factor would multiply its deposits by zero.
    bool montada = false;
    for (int r = 1; r < acumulados.rowCount() && !montada; ++r) montada = !semValor(acumulados.cell(0, r));
    if (!montada) {
        if (tabelaVazia(t)) naoCarregada(t);
        throw ComputeError("Os fatores acumulados do FGTS (JAM) não foram calculados.");
    }
    int mes = 0;
    if (chaveMes(data, mes)) {
        // Months after the table's end have earned nothing yet, as the months
        // from the update date on.
        int ultimo = 0;
        if (chaveMes(acumulados.cell(0, acumulados.rowCount() - 1), ultimo) && mes > ultimo) return "1,000000000";
        semMes(t, mes);
    }
    throw ComputeError("A tabela " + t.descricao + " não tem o mês " + aspas(data) + ".");
}

std::string devolvemoeda(const Grid& jt, const std::string& data)
{
    const std::string mes = qs(validadata(data), 4, 10);
    std::string moeda;
    for (int r = 1; r < jt.rowCount(); ++r)
        if (jt.cell(0, r) == mes) moeda = jt.cell(2, r);
    return moeda;
}

long double devolveurv(const LegalTable& t, int dia, int mes)
{
    if (mes < 3 || mes > 6) throw ComputeError("A URV só existe de março a junho de 1994.");
    const std::string diaTexto = (dia < 10 ? "0" : "") + std::to_string(dia) + "/0" + std::to_string(mes) + "/1994";
    Date d;
    if (!Date::tryFromYMD(1994, mes, dia, d)) throw ComputeError("O dia " + diaTexto + " não existe.");
    if (!cck(t.grid->cell(mes - 2, dia))) {
        if (tabelaVazia(t)) naoCarregada(t);
        throw ComputeError("A tabela " + t.descricao + " (" + aspas(t.arquivo) + ") não tem o dia " + diaTexto + ".");
    }
    return numero(t, mes - 2, dia);
}

}  // namespace core
