#include "shell/legaltables.h"

#include <vector>

#include "core/date.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/gridfile.h"
#include "core/numtext.h"
#include "core/text.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/scratch.h"

namespace calvora {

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

int mesDe(core::Date d) { return d.year() * 12 + d.month() - 1; }

// The first day of a period written yyyymmdd, as that number.
bool chavePeriodo(std::string_view s, int& chave)
{
    if (s.size() != 8) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    core::Date d;
    if (!core::Date::tryFromYMD(v / 10000, v / 100 % 100, v % 100, d)) return false;
    chave = v;
    return true;
}

// Number text as the bracket tables hold it: at least one digit, readable by RP.
bool numeroTexto(std::string_view s, long double& v)
{
    if (!core::cck(s)) return false;
    try {
        v = core::RP(s);
    } catch (const core::ConvertError&) {
        return false;
    }
    return true;
}

std::string aspas(std::string_view s) { return "\"" + std::string(s) + "\""; }

[[noreturn]] void erroLinha(const std::string& arquivo, int row, const std::string& detalhe)
{
    throw core::FileFormatError("O arquivo " + aspas(arquivo) + " tem um erro na linha " + std::to_string(row + 1) +
                                ": " + detalhe + ".");
}

std::string naoNumero(const core::Grid& g, int col, int row)
{
    return "o valor " + aspas(g.cell(col, row)) + " da coluna " + std::to_string(col + 1) + " não é um número";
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

bool semValor(const std::string& s) { return core::trim(s).empty(); }

bool linhaEmBranco(const core::Grid& g, int row)
{
    for (int col = 0; col < g.colCount(); ++col)
        if (!semValor(g.cell(col, row))) return false;
    return true;
}

void validar(const core::Grid& g, const std::string& arquivo, const Regras& r)
{
    bool algum = false;
    for (int row = 0; row < g.rowCount() && !algum; ++row)
        for (int col = 0; col < g.colCount() && !algum; ++col) algum = !semValor(g.cell(col, row));
    if (!algum) throw core::FileFormatError("O arquivo " + aspas(arquivo) + " está vazio.");
    if (g.rowCount() <= r.primeira)
        throw core::FileFormatError("O arquivo " + aspas(arquivo) + " não tem nenhuma linha de dados.");

    int anterior = 0;
    for (int row = r.primeira; row < g.rowCount(); ++row) {
        if (linhaEmBranco(g, row)) erroLinha(arquivo, row, "a linha está em branco");

        const std::string& chave = g.cell(0, row);
        int k = 0;
        bool naURV = false;
        switch (r.chave) {
        case Regras::Chave::Mes:
            if (!chaveMes(chave, k)) erroLinha(arquivo, row, aspas(chave) + " não é um mês (mm/aaaa)");
            break;
        case Regras::Chave::Periodo:
            if (!chavePeriodo(core::trim(chave), k))
                erroLinha(arquivo, row, aspas(chave) + " não é uma data no formato aaaammdd");
            break;
        case Regras::Chave::Data: {
            core::Date d;
            if (!core::TryStrToDate(chave, d)) erroLinha(arquivo, row, aspas(chave) + " não é uma data válida");
            k = d.serial();
            naURV = mesEmURV(mesDe(d));
            break;
        }
        case Regras::Chave::Livre: break;
        }
        if (row > r.primeira && r.chave != Regras::Chave::Livre) {
            if (r.contiguo && k > anterior + 1)
                erroLinha(arquivo, row, "falta o mês " + textoMes(anterior + 1) + " antes de " + aspas(chave));
            if ((r.ordem > 0 && k <= anterior) || (r.ordem < 0 && k >= anterior))
                erroLinha(arquivo, row, aspas(chave) + " está fora de ordem");
        }
        anterior = k;

        long double v = 0;
        for (int col : r.estritas)
            if (!TForm12::lerTaxa(g.cell(col, row), v)) erroLinha(arquivo, row, naoNumero(g, col, row));
        for (int col : r.estritasOpc)
            if (!semValor(g.cell(col, row)) && !TForm12::lerTaxa(g.cell(col, row), v))
                erroLinha(arquivo, row, naoNumero(g, col, row));
        if (r.divisor >= 0 && !semValor(g.cell(r.divisor, row))) {
            if (!TForm12::lerTaxa(g.cell(r.divisor, row), v)) erroLinha(arquivo, row, naoNumero(g, r.divisor, row));
            if (v == 0) erroLinha(arquivo, row, "o divisor da coluna " + std::to_string(r.divisor + 1) + " é zero");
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

}  // namespace

TForm12::TForm12(App& app) : Window(app, "Form12", "Tabelas")
{
    auto def = [&](Id id, core::Grid& g, const char* descricao, const char* arquivo, int primeira) {
        tabelas_[id].grid = &g;
        tabelas_[id].descricao = descricao;
        tabelas_[id].arquivo = arquivo;
        tabelas_[id].primeira = primeira;
    };
    def(JT, Stab1, "de correção monetária", "jt.tab", 1);
    def(INPC, Sinpc, "do INPC", "Sinpc.tab", 1);
    def(IPCAE, Sipcae, "do IPCA-E", "Sipcae.tab", 1);
    def(INSS, Sinss, "do INSS", "inss2.tab", 0);
    def(IRRF, Sirrf, "do IRRF", "irrf2.tab", 0);
    def(IRRFRRA, sirrfrfb, "do IRRF de rendimentos recebidos acumuladamente", "irrffrb.tab", 0);
    def(SALMIN, Ssalmin, "do salário mínimo", "salmin.tab", 1);
    def(SEGDES, Ssegdes, "do seguro-desemprego", "sgdes.tab", 1);
    def(URV, Sturv, "da URV", "urv.tab", 1);
    def(SELIC, Sselic, "da Selic", "selic.tab", 1);
    def(FGTS, Stfgts, "do FGTS (JAM)", "fgtstodos.tab", 1);
}

TFtemp::TFtemp(App& app) : Window(app, "Ftemp") {}

void TForm12::FormCreate() { carregarTabelas(); }

void TForm12::FormShow() { PageControl1.setActivePageIndex(0); }

bool TForm12::lerTaxa(std::string_view texto, long double& valor) { return core::TryStrToFloat(texto, valor); }

// ---------------------------------------------------------------- loading

bool TForm12::carregar(Id id, const std::string& arquivo)
{
    Tabela& t = tabelas_[id];
    const std::string path = app().Form1().dataFile(arquivo);
    if (!core::fileExists(path)) return false;

    Regras r;
    switch (id) {
    case JT:
        r.ordem = 1;
        r.contiguo = true;
        r.estritas = {1};
        r.divisor = 3;
        break;
    case INPC:
    case IPCAE:
        // A month the index has no figure for keeps its row, without a rate.
        r.ordem = 1;
        r.contiguo = true;
        r.estritasOpc = {1};
        r.divisor = 3;
        break;
    case INSS:
        r.chave = Regras::Chave::Periodo;
        r.primeira = 0;
        r.ordem = -1;
        r.faixas = Regras::Faixas::Pares;
        break;
    case IRRF:
    case IRRFRRA:
        r.chave = Regras::Chave::Periodo;
        r.primeira = 0;
        r.ordem = -1;
        r.faixas = Regras::Faixas::Grupos;
        break;
    case SALMIN:
        // The wage in money; for the months of the URV, only its figure in
        // URV in the next column.
        r.chave = Regras::Chave::Data;
        r.ordem = 1;
        r.numeros = {1};
        r.vazioNaURV = true;
        r.numerosOpc = {2};
        break;
    case SEGDES:
        r.ordem = -1;
        r.numerosOpc = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        break;
    case URV:
        r.chave = Regras::Chave::Livre;
        r.numerosOpc = {1, 2, 3, 4};
        break;
    case SELIC:
        r.ordem = 1;
        r.numerosOpc = {1};
        break;
    case FGTS:
        r.ordem = 1;
        r.contiguo = true;
        r.numeros = {1, 2};
        break;
    case kTabelas: break;
    }

    core::Grid& destino = *t.grid;
    t.arquivo = arquivo;
    try {
        core::Grid lida(1, 1, 1, t.primeira);
        core::LFFexact(path, lida);
        // Line breaks after the last row (an editor's extra empty line) end
        // the file; they are not rows of the table. A blank line between
        // rows is still refused.
        int linhas = lida.rowCount();
        while (linhas > 1 && linhaEmBranco(lida, linhas - 1)) --linhas;
        lida.setRowCount(linhas);
        validar(lida, arquivo, r);
        destino = std::move(lida);
        t.problema.clear();
    } catch (const core::Error& e) {
        // Nothing of an earlier content may stand in for a table that failed.
        core::Grid::Batch batch(destino);
        destino.clearAll();
        destino.setRowCount(1);
        t.problema = e.what();
        throw;
    }
    return true;
}

void TForm12::carregarAvisando(Id id, const std::string& arquivo)
{
    try {
        carregar(id, arquivo);
    } catch (const core::Error&) {
        app().handleException(std::current_exception());
    }
}

void TForm12::carregarTabelas()
{
    carregarAvisando(JT, "jt.tab");
    carregarAvisando(INPC, "Sinpc.tab");
    carregarAvisando(IPCAE, "Sipcae.tab");
    carregarAvisando(INSS, "inss2.tab");
    carregarAvisando(IRRF, "irrf2.tab");
    carregarAvisando(SALMIN, "salmin.tab");
    carregarAvisando(IRRFRRA, "irrffrb.tab");
    carregarAvisando(URV, "urv.tab");
    carregarAvisando(SELIC, "selic.tab");
}

void TForm12::recarregarTabelasDoCalculo()
{
    carregarAvisando(JT, "jt.tab");
    carregarAvisando(INSS, "inss2.tab");
    carregarAvisando(IRRF, "irrf2.tab");
    carregarAvisando(SALMIN, "salmin.tab");
    carregarAvisando(FGTS, "fgtstodos.tab");
}

bool TForm12::carregarSeguroDesemprego() { return carregar(SEGDES, "sgdes.tab"); }

bool TForm12::carregarTabelaTR() { return carregar(JT, "jt.tab"); }

bool TForm12::carregarSemCorrecao() { return carregar(JT, "Sem correção.tab"); }

// ---------------------------------------------------------------- helpers of the lookups

bool TForm12::vazia(Id id) const
{
    const Tabela& t = tabelas_[id];
    for (int r = t.primeira; r < t.grid->rowCount(); ++r) {
        if (id == URV) {
            for (int c = 1; c <= 4; ++c)
                if (core::cck(t.grid->cell(c, r))) return false;
        } else if (!semValor(t.grid->cell(0, r))) {
            return false;
        }
    }
    return true;
}

void TForm12::naoCarregada(Id id) const
{
    const Tabela& t = tabelas_[id];
    if (!t.problema.empty())
        throw core::ComputeError("A tabela " + std::string(t.descricao) + " não foi carregada. " + t.problema);
    throw core::ComputeError("A tabela " + std::string(t.descricao) + " não foi carregada: o arquivo " +
                             aspas(t.arquivo) + " não existe na pasta de dados.");
}

void TForm12::semMes(Id id, int mes) const
{
    if (vazia(id)) naoCarregada(id);
    const Tabela& t = tabelas_[id];
    throw core::ComputeError("A tabela " + std::string(t.descricao) + " (" + aspas(t.arquivo) + ") não tem o mês " +
                             textoMes(mes) + ".");
}

int TForm12::mesDaLinha(Id id, int row) const
{
    const Tabela& t = tabelas_[id];
    int mes = 0;
    if (!chaveMes(t.grid->cell(0, row), mes))
        erroLinha(t.arquivo, row, aspas(t.grid->cell(0, row)) + " não é um mês (mm/aaaa)");
    return mes;
}

long double TForm12::numero(Id id, int col, int row) const
{
    const Tabela& t = tabelas_[id];
    long double v = 0;
    if (!numeroTexto(t.grid->cell(col, row), v)) erroLinha(t.arquivo, row, naoNumero(*t.grid, col, row));
    return v;
}

int TForm12::linhaDoPeriodo(Id id, const std::string& dta) const
{
    // The day as yyyymmdd, compared as a number with the periods; a month
    // stands for its first day.
    std::string dia = core::limpadata(dta);
    if (core::charCount(dia) == 7) dia = "01/" + dia;
    const int chave = core::StrToInt(core::qs(dia, 7, 10) + core::qs(dia, 4, 5) + core::qs(dia, 1, 2));
    const Tabela& t = tabelas_[id];
    const core::Grid& g = *t.grid;
    for (int r = 0; r < g.rowCount(); ++r) {
        const std::string k = core::trim(g.cell(0, r));
        if (k.empty()) continue;
        int inicio = 0;
        if (!core::TryStrToInt(k, inicio)) erroLinha(t.arquivo, r, aspas(k) + " não é uma data no formato aaaammdd");
        if (inicio <= chave) return r;
    }
    // A day before the first period: the table does not say what applied.
    semMes(id, (chave / 10000) * 12 + chave / 100 % 100 - 1);
}

// ---------------------------------------------------------------- lookups

long double TForm12::dvein(const std::string& dataini, const std::string& datafim)
{
    std::string ini = core::limpadata(dataini);
    std::string fim = core::limpadata(datafim);
    if (ini == "Férias") return 0;
    if (core::charCount(ini) == 7) ini = "01/" + ini;
    if (core::charCount(fim) == 7) fim = "01/" + fim;
    const int trabalhado = mesDe(core::StrToDate(ini));
    const int mf = mesDe(core::StrToDate(fim));
    if (trabalhado >= mf) return 1;
    // "Época própria": the correction starts in the month after the month worked.
    const bool epocaPropria = !app().FormEV().REPnao.checked();
    const int mi = epocaPropria ? trabalhado + 1 : trabalhado;

    const Tabela& t = tabelas_[JT];
    const core::Grid& g = *t.grid;
    const int n = g.rowCount();
    if (n < 2 || vazia(JT)) naoCarregada(JT);
    const int primeiro = mesDaLinha(JT, 1);
    const int ultimo = mesDaLinha(JT, n - 1);
    // Every month from the first one corrected must be in the table.
    if (mi < primeiro) semMes(JT, mi);
    // An end after the table counts as its last month.
    const int ate = mf < ultimo ? mf : ultimo;
    if (mi > ate) return 1;

    int r = 1 + (ate - primeiro);
    if (r >= n || mesDaLinha(JT, r) != ate) {
        r = -1;
        for (int i = 1; i < n && r < 0; ++i)
            if (mesDaLinha(JT, i) == ate) r = i;
        if (r < 0) semMes(JT, ate);
    }
    auto divisor = [&](int row) {
        long double d = 1;
        const std::string& cel = g.cell(3, row);
        if (core::cck(cel)) {
            if (!lerTaxa(cel, d)) erroLinha(t.arquivo, row, naoNumero(g, 3, row));
            if (d == 0) erroLinha(t.arquivo, row, "o divisor da coluna 4 é zero");
        }
        return d;
    };
    // Walk back from the end month: the rate of the month before, then the
    // divisor of a currency change in the later month.
    long double f = 1;
    for (int mes = ate; mes > mi; --mes, --r) {
        if (mesDaLinha(JT, r - 1) != mes - 1) semMes(JT, mes - 1);
        const std::string& celTaxa = g.cell(1, r - 1);
        if (!core::cck(celTaxa))
            throw core::ComputeError("A tabela " + std::string(t.descricao) + " (" + aspas(t.arquivo) +
                                     ") não tem a taxa do mês " + textoMes(mes - 1) + " (linha " + std::to_string(r) +
                                     ").");
        long double p = 0;
        if (!lerTaxa(celTaxa, p)) erroLinha(t.arquivo, r - 1, naoNumero(g, 1, r - 1));
        f = (f + f * p / 100) / divisor(r);
    }
    // The value is in the currency of the month worked: a currency change in
    // the month after it, where the correction starts, still divides it.
    if (epocaPropria) f = f / divisor(r);
    return f;
}

long double TForm12::retornainss(const std::string& dta, const std::string& valor)
{
    const long double v = core::RP(valor);
    if (v == 0) return 0;
    const int r = linhaDoPeriodo(INSS, dta);
    const core::Grid& g = Sinss;
    for (int c = 2; c < g.colCount(); c += 2)
        if (core::cck(g.cell(c, r)) && numero(INSS, c, r) >= v) return numero(INSS, c - 1, r);
    return 0;
}

long double TForm12::teto(const std::string& dta, const std::string& valor)
{
    const long double v = core::RP(valor);
    if (v == 0) return 0;
    const int r = linhaDoPeriodo(INSS, dta);
    const core::Grid& g = Sinss;
    for (int c = 1; c < g.colCount(); ++c) {
        if (!core::cck(g.cell(c, r)) || numero(INSS, c, r) < kMarcaFinal) continue;
        if (c < 3) return 0;
        const long double limite = numero(INSS, c - 2, r);
        return v <= limite ? v : limite;
    }
    return 0;
}

long double TForm12::irrf(Id id, long double divisor, const std::string& dta, const std::string& valor)
{
    const long double v = core::RP(valor);
    // No bracket matched: no rate and no deduction left from an earlier call.
    fdif = 0;
    if (v == 0) return 0;
    const long double montante = v / divisor;
    const int r = linhaDoPeriodo(id, dta);
    const core::Grid& g = *tabelas_[id].grid;
    for (int c = 2; c < g.colCount() - 1; c += 4) {
        if (!core::cck(g.cell(c, r))) continue;
        const long double inferior = numero(id, c, r);
        const long double superior = core::cck(g.cell(c + 1, r)) ? numero(id, c + 1, r) : 0;
        if (inferior <= montante && montante <= superior) {
            fdif = core::cck(g.cell(c + 2, r)) ? numero(id, c + 2, r) : 0;
            return core::cck(g.cell(c - 1, r)) ? numero(id, c - 1, r) : 0;
        }
    }
    return 0;
}

long double TForm12::retornairrf(const std::string& dta, const std::string& valor)
{
    return irrf(IRRF, 1, dta, valor);
}

long double TForm12::retornairrffrb(int meses, const std::string& dta, const std::string& valor)
{
    return irrf(IRRFRRA, meses == 0 ? 1 : meses, dta, valor);
}

std::string TForm12::devsalmin(const std::string& dta)
{
    const std::string mes = core::charCount(dta) == 10 ? core::qs(dta, 4, 10) : dta;
    const core::Date dia = core::StrToDate("01/" + mes);
    // Whatever a table holds for these months, it is not an amount in money;
    // converting it needs the URV of every day, which the URV table lacks.
    if (mesEmURV(mesDe(dia)))
        throw core::ComputeError("O salário mínimo de " + textoMes(mesDe(dia)) +
                                 " foi fixado em URV, não em cruzeiros reais, e a tabela da URV não tem os dias "
                                 "necessários para convertê-lo.");
    if (vazia(SALMIN)) naoCarregada(SALMIN);
    const Tabela& t = tabelas_[SALMIN];
    std::string valor = "0";
    int linha = 0;
    for (int r = 1; r < Ssalmin.rowCount(); ++r) {
        core::Date d;
        if (!core::TryStrToDate(Ssalmin.cell(0, r), d))
            erroLinha(t.arquivo, r, aspas(Ssalmin.cell(0, r)) + " não é uma data válida");
        if (d <= dia) {
            valor = Ssalmin.cell(1, r);
            linha = r;
        }
    }
    if (linha > 0 && !core::cck(valor)) erroLinha(t.arquivo, linha, naoNumero(Ssalmin, 1, linha));
    return valor;
}

void TForm12::montafgts(const std::string& data)
{
    const core::Date corte = core::StrToDate(data).addMonths(-1);
    {
        core::Grid::Batch batch(Sfgtstodaos);
        for (int r = 1; r < Sfgtstodaos.rowCount(); ++r) Sfgtstodaos.clearRow(r);
    }
    if (!carregar(FGTS, "fgtstodos.tab")) return;

    // Months whose first day is on or after the cutoff have earned nothing
    // yet; every earlier month the table holds needs its coefficient. When
    // the table ends before the cutoff, its months after the end add nothing.
    const int ultimoComCoeficiente = corte.day() == 1 ? mesDe(corte) - 1 : mesDe(corte);
    const int n = Stfgts.rowCount();
    int abaixo = mesDaLinha(FGTS, n - 1);

    std::vector<std::string> col1(n), col2(n);
    long double acum1 = 1, acum2 = 1;
    for (int r = n - 1; r >= 1; --r) {
        const int mes = mesDaLinha(FGTS, r);
        if (r < n - 1 && mes != abaixo - 1) semMes(FGTS, abaixo - 1);
        abaixo = mes;
        if (mes > ultimoComCoeficiente) {
            col1[r] = col2[r] = "1,000000000";
            acum1 = acum2 = 1;
            continue;
        }
        if (!core::cck(Stfgts.cell(1, r)) || !core::cck(Stfgts.cell(2, r))) semMes(FGTS, mes);
        // Each factor is written with nine decimals and read back for the next.
        col1[r] = core::formatFloat("0.000000000", (1 + numero(FGTS, 1, r)) * acum1);
        col2[r] = core::formatFloat("0.000000000", (1 + numero(FGTS, 2, r)) * acum2);
        acum1 = core::RP(col1[r]);
        acum2 = core::RP(col2[r]);
    }

    core::Grid novo(3, n, 1, 1);
    novo.setCell(1, 0, Sfgtstodaos.cell(1, 0));
    novo.setCell(2, 0, Sfgtstodaos.cell(2, 0));
    for (int r = 0; r < n; ++r) novo.setCell(0, r, Stfgts.cell(0, r));
    for (int r = 1; r < n; ++r) {
        novo.setCell(1, r, col1[r]);
        novo.setCell(2, r, col2[r]);
    }
    static_cast<core::Grid&>(Sfgtstodaos) = std::move(novo);
}

std::string TForm12::devolvefgtsacum(const std::string& data, int tipo)
{
    for (int r = 0; r < Sfgtstodaos.rowCount(); ++r)
        if (Sfgtstodaos.cell(0, r) == data) return Sfgtstodaos.cell(tipo, r);
    // A month without its factor would multiply its deposits by zero.
    bool montada = false;
    for (int r = 1; r < Sfgtstodaos.rowCount() && !montada; ++r) montada = !semValor(Sfgtstodaos.cell(0, r));
    if (!montada) {
        if (vazia(FGTS)) naoCarregada(FGTS);
        throw core::ComputeError("Os fatores acumulados do FGTS (JAM) não foram calculados.");
    }
    int mes = 0;
    if (chaveMes(data, mes)) {
        // Months after the table's end have earned nothing yet, as the months
        // from the update date on.
        int ultimo = 0;
        if (chaveMes(Sfgtstodaos.cell(0, Sfgtstodaos.rowCount() - 1), ultimo) && mes > ultimo)
            return "1,000000000";
        semMes(FGTS, mes);
    }
    throw core::ComputeError("A tabela " + std::string(tabelas_[FGTS].descricao) + " não tem o mês " + aspas(data) +
                             ".");
}

std::string TForm12::unidata(const std::string& data, int numprimeiro, int numfim)
{
    return core::qs(data, numprimeiro, numfim);
}

std::string TForm12::devolvemoeda(const std::string& data)
{
    const std::string mes = core::qs(core::validadata(data), 4, 10);
    std::string moeda;
    for (int r = 1; r < Stab1.rowCount(); ++r)
        if (Stab1.cell(0, r) == mes) moeda = Stab1.cell(2, r);
    return moeda;
}

long double TForm12::devolveurv(int dia, int mes)
{
    if (mes < 3 || mes > 6) throw core::ComputeError("A URV só existe de março a junho de 1994.");
    const std::string diaTexto = (dia < 10 ? "0" : "") + std::to_string(dia) + "/0" + std::to_string(mes) + "/1994";
    core::Date d;
    if (!core::Date::tryFromYMD(1994, mes, dia, d)) throw core::ComputeError("O dia " + diaTexto + " não existe.");
    if (!core::cck(Sturv.cell(mes - 2, dia))) {
        if (vazia(URV)) naoCarregada(URV);
        throw core::ComputeError("A tabela " + std::string(tabelas_[URV].descricao) + " (" +
                                 aspas(tabelas_[URV].arquivo) + ") não tem o dia " + diaTexto + ".");
    }
    return numero(URV, mes - 2, dia);
}

}  // namespace calvora
