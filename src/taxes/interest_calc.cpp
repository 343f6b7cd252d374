/*
 * Reads a monthly interest table from a grid or file and turns spans of dates into interest
 * percentages, then writes regressive interest columns onto a rubric grid. Months travel as
 * integer counts (year × 12 + month − 1). lerTabelaDeJuros keeps them ascending, and taxa relies
 * on that order for its binary search. soma3 and soma4 add the whole months through meses, then a
 * pro-rata through proRata, which calls jurosN. Both refuse a reversed span first. jurosdec asks
 * for every row's percentage before it writes a cell.
 */
#include "taxes/interest_calc.h"

#include <algorithm>

#include "core/datetext.h"
#include "core/errors.h"
#include "core/gridfile.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"

namespace tributos {

namespace {

using core::Date;
using core::ft;
using core::RP;

// 03/1987 and 03/1991: the compounded period between them.
constexpr int kMarco1987 = 1987 * 12 + 2;
// Month counts whose month index is 2, that is March: 1987 × 12 + 2 and 1991 × 12 + 2 = 23894.
constexpr int kMarco1991 = 1991 * 12 + 2;

// A date of 15/03/1991 gives 23894, and so does any other day of that month.
int mesDe(Date d) { return d.year() * 12 + d.month() - 1; }

// The inverse of mesDe: 23894 % 12 + 1 = 3 and 23894 / 12 = 1991, so it writes "03/1991". A year
// under 1000 is zero-padded to four digits.
std::string textoMes(int mes)
{
    const int m = mes % 12 + 1;
    const std::string ano = std::to_string(mes / 12);
    return (m < 10 ? "0" : "") + std::to_string(m) + "/" + std::string(ano.size() < 4 ? 4 - ano.size() : 0, '0') + ano;
}

// Only a seven-character key with "/" in the third place, a month from 1 to 12 and a year of at
// least 1 is accepted. On failure mes is left untouched.
bool lerMes(std::string_view s, int& mes)
{
    if (s.size() != 7 || s[2] != '/') return false;
    int m = 0, a = 0;
    if (!core::TryStrToInt(s.substr(0, 2), m) || !core::TryStrToInt(s.substr(3, 4), a) || m < 1 || m > 12 || a < 1)
        return false;
    mes = a * 12 + m - 1;
    return true;
}

std::string aspas(const std::string& s) { return "\"" + s + "\""; }

// The rate of month mes; the table must hold it.
long double taxa(const TabelaDeJuros& t, int mes)
{
    // lower_bound finds the month only because the months are kept ascending. The empty-table test
    // comes next so that it can give its own message.
    const auto it = std::lower_bound(t.meses.begin(), t.meses.end(), mes);
    if (t.meses.empty())
        throw core::ComputeError("A tabela " + t.descricao + " não foi carregada: o arquivo " + aspas(t.arquivo) +
                                 " não tem nenhum mês.");
    if (it == t.meses.end() || *it != mes)
        throw core::ComputeError("A tabela " + t.descricao + " (" + aspas(t.arquivo) + ") não tem o mês " +
                                 textoMes(mes) + ".");
    const std::size_t i = static_cast<std::size_t>(it - t.meses.begin());
    // Table rows start at grid row 2 and stop at the first blank key, so entry i sits on file line
    // i + 3.
    const std::string linha = " (linha " + std::to_string(i + 3) + ")";
    if (!core::cck(t.taxas[i]))
        throw core::ComputeError("A tabela " + t.descricao + " (" + aspas(t.arquivo) + ") não tem a taxa do mês " +
                                 textoMes(mes) + linha + ".");
    // "1,O" would read as 1 and "-1" as a rate the law never had.
    return core::readNumber(core::field(core::ValueKind::Percentage), t.taxas[i],
                            "taxa do mês " + textoMes(mes) + " da tabela " + t.descricao + " " + aspas(t.arquivo) +
                                linha);
}

// The months after `depois` up to the end date's month, walked from the
// end back, as the periods count them.
long double meses(const TabelaDeJuros& t, int depois, Date fim)
{
    const int ultimo = mesDe(fim);
    long double anterior = 0, composto = 0, posterior = 0;
    for (int m = ultimo; m > depois; --m) {
        // 03/1987 to 02/1991 always compound. 03/1991 joins them only when the end date is a 1st.
        const bool compoe = m >= kMarco1987 && (m < kMarco1991 || (m == kMarco1991 && fim.day() == 1));
        if (compoe) {
            taxa(t, m);  // the month must be in the table all the same
            // Each compounded month multiplies by 1,01, so three of them give 1,030301 and then
            // 3,0301 %. The table rate is never used for these months.
            composto = (composto == 0 ? 1 : composto) * 1.01L;
        } else if (m < kMarco1987) {
            anterior += taxa(t, m);
        } else {
            posterior += taxa(t, m);
        }
    }
    if (composto > 0) composto = (composto - 1) * 100;
    return anterior + composto + posterior;
}

// The pro-rata from menor to maior at the rate of month mes, read only when
// it counts.
long double proRata(const TabelaDeJuros& t, int mes, Date menor, Date maior)
{
    // With no leftover days and no earlier end day, the pro-rata is zero and the table is not
    // read. The month after the start month may then be missing without stopping the count.
    if (jurosN(1, menor, maior, false) == 0 && maior.day() >= menor.day()) return 0;
    return jurosN(taxa(t, mes), menor, maior, true);
}

}  // namespace

// The rates stay as text here. A blank or malformed rate is refused only later, when taxa reads a
// month the count needs.
TabelaDeJuros lerTabelaDeJuros(const core::Grid& g, std::string descricao, std::string arquivo)
{
    TabelaDeJuros t;
    t.descricao = std::move(descricao);
    t.arquivo = std::move(arquivo);
    for (int r = 2; r < g.rowCount(); ++r) {
        const std::string chave = core::trim(g.cell(0, r));
        if (chave.empty()) break;
        int mes = 0;
        // The "later than the previous" test refuses duplicate months as well as months out of
        // order.
        if (!lerMes(chave, mes) || (!t.meses.empty() && mes <= t.meses.back()))
            throw core::FileFormatError("O arquivo " + aspas(t.arquivo) + " tem um erro na linha " +
                                        std::to_string(r + 1) + ": " + aspas(chave) +
                                        " não é um mês (mm/aaaa) depois do anterior.");
        t.meses.push_back(mes);
        t.taxas.push_back(g.cell(1, r));
    }
    return t;
}

TabelaDeJuros lerArquivoDeJuros(const std::string& path, core::Grid& g, std::string descricao, std::string arquivo)
{
    core::Grid lida(2, 1, 1, 1);
    core::LFFexact(path, lida);
    int linhas = lida.rowCount();
    // Rows blank in both columns are trimmed from the end, but the two heading rows always stay.
    while (linhas > 2 && core::trim(lida.cell(0, linhas - 1)).empty() && core::trim(lida.cell(1, linhas - 1)).empty())
        --linhas;
    lida.setRowCount(linhas);
    lida.setFixedRows(2);  // the two heading rows
    TabelaDeJuros t = lerTabelaDeJuros(lida, std::move(descricao), std::move(arquivo));
    // g takes the grid only after the table has parsed, so a throw while reading leaves the
    // caller's grid unchanged.
    g = std::move(lida);
    return t;
}

void conferirPeriodo(Date inicio, Date fim, const std::string& nomeInicio, const std::string& nomeFim)
{
    // Equal dates pass. Only an end strictly before the start is refused.
    if (!(fim < inicio)) return;
    auto data = [](Date d, const std::string& nome) { return core::DateToStr(d) + (nome.empty() ? "" : ", " + nome); };
    throw core::TypedValueError("A data final (" + data(fim, nomeFim) + ") vem antes da inicial (" +
                                data(inicio, nomeInicio) + ").");
}

long double jurosN(long double valor, Date datamenor, Date datamaior, bool pr)
{
    conferirPeriodo(datamenor, datamaior);
    int anos = 0, mesesInteiros = 0, dias = 0;
    core::EntreDatas(datamaior, datamenor, anos, mesesInteiros, dias);
    // With 15 days left, a rate of 1,5 gives 0,75.
    long double z = pr ? valor / 30 * dias : (dias >= 1 ? 1 : 0);
    if (datamaior.day() < datamenor.day()) z -= valor;
    return z;
}

long double soma3(const TabelaDeJuros& t, Date inicio, Date fim)
{
    conferirPeriodo(inicio, fim);
    const int mes = mesDe(inicio);
    const long double m = meses(t, mes, fim);
    // The pro-rata uses the rate of the month after the start month, the first month that meses
    // counts.
    return m + proRata(t, mes + 1, inicio, fim);
}

long double soma4(const TabelaDeJuros& t, Date inicio, Date fim, Date ajuizamento)
{
    // The filing date is checked against fim, not inicio. A start after the filing date simply
    // starts the month count later.
    conferirPeriodo(ajuizamento, fim);
    const int mesAjuizamento = mesDe(ajuizamento);
    const int mes = std::max(mesDe(inicio), mesAjuizamento);
    const long double m = meses(t, mes, fim);
    // With a start month of 05/2010 and a filing date of 10/03/2010, the count begins after
    // 05/2010 and no pro-rata is added.
    return m + (mesDe(inicio) <= mesAjuizamento ? proRata(t, mesAjuizamento + 1, ajuizamento, fim) : 0);
}

bool inicioDaLinha(std::string_view chave, Date& data)
{
    std::string s = core::limpadata(core::trim(chave));
    // A seven-character key such as "04/2015" becomes "01/04/2015".
    if (core::charCount(s) == 7) s = "01/" + s;
    const std::string reparada = core::validadata(s);
    return !reparada.empty() && core::TryStrToDate(reparada, data);
}

SomaDosJuros jurosdec(core::Grid& sprx, const IncidenciaDosJuros& inc,
                      const std::function<std::string(int linha)>& percentual)
{
    SomaDosJuros soma;
    const int linhas = sprx.rowCount();
    if (linhas <= 1) return soma;
    int f = -1;
    // Only the first column titled "FGTS" counts. The interest base is the column just before it.
    for (int c = 0; c < sprx.colCount() && f < 0; ++c)
        if (sprx.cell(c, 0) == "FGTS") f = c;
    if (f < 0) {
        sprx.setCell(sprx.colCount() - 2, linhas - 1, "0");
        return soma;
    }
    // The percentages first: a date that does not read stops here.
    std::vector<std::string> taxas(linhas);
    // The totals row (linhas − 1) and the title row are left out. A percentage callback that
    // throws stops the pass before anything is written.
    for (int r = linhas - 2; r >= 1; --r) {
        const std::string chave = core::trim(sprx.cell(0, r));
        taxas[r] = chave == "Férias" || !core::cck(chave) ? ft("r", 0) : percentual(r);
    }

    core::Grid::Batch batch(sprx);
    // A grid that already ends with "Juros FGTS" reuses its three interest columns, so running
    // this again does not append more.
    if (sprx.cell(sprx.colCount() - 1, 0) != "Juros FGTS") sprx.setColCount(sprx.colCount() + 3);
    const int c = sprx.colCount();
    sprx.setCell(c - 3, 0, "Juros %");
    sprx.setCell(c - 2, 0, "Juros " + sprx.cell(f - 1, 0));
    sprx.setCell(c - 1, 0, "Juros FGTS");
    for (int r = linhas - 2; r >= 1; --r) {
        sprx.setCell(c - 3, r, taxas[r] + "%");
        const long double p = RP(taxas[r]);
        sprx.setCell(c - 2, r, p > 0 && inc.valor ? ft("r", RP(sprx.cell(f - 1, r)) * p / 100) : "0,00");
        sprx.setCell(c - 1, r, p > 0 && inc.fgts ? ft("r", RP(sprx.cell(f, r)) * p / 100) : "0,00");
        // The sums add the rounded amounts just written, so the totals row equals the sum of its
        // cells.
        soma.valor += RP(sprx.cell(c - 2, r));
        soma.fgts += RP(sprx.cell(c - 1, r));
    }
    sprx.setCell(c - 2, linhas - 1, ft("r", soma.valor));
    sprx.setCell(c - 1, linhas - 1, ft("r", soma.fgts));
    return soma;
}

}  // namespace tributos
