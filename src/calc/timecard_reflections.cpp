/*
 * Builds and recomputes the overtime reflection sheet. VCom gathers the notice, 13th-salary and
 * vacation rows into Linha records. It matches each record to paid values by a Data plus Descrição
 * key, fills a new grid and hands its cells to gridrecebe. VCom2 recomputes an existing sheet from
 * its own values and copies its paid values into pagos. Both finish each row through completa,
 * which reads the Valor already in column 4 and fills columns 5 to 8. Meses finds a month's row in
 * the salary history, and that row number also indexes the value sheet.
 */
#include "calc/timecard_reflections.h"

#include <optional>
#include <vector>

#include "calc/keyed_values.h"
#include "core/datetext.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/text.h"

namespace calc {

namespace {

using core::Grid;
using core::RP;

// The twelve titles, separated by '#', that core::enchegrid writes into row 0; their count must
// stay equal to kColunas.
const char* const kTitulos =
    "Data#Descrição#Média Horas#S. Hora#Valor#Valor Pago#Diferença#Correção#Resultado#FGTS#"
    "Valor Tributável ao INSS#Valor Tributável ao IRFF";
constexpr int kColunas = 12;
constexpr int kPago = 5;

std::string money(long double v) { return core::ft("r", v); }

// The row key joins Data and Descrição with the unit separator '\x1f', the same form built for
// each Linha, so an old row and a new record match only when both cells are equal.
std::string chave(const Grid& g, int r) { return g.cell(0, r) + '\x1f' + g.cell(1, r); }

// A row of the sheet before its completion; a third has no hours.
struct Linha {
    std::string data;
    std::string descricao;
    std::string media;
    std::string hora;
    bool terco = false;
};

// Rows 1 on of column 0 of the salary history: the month rows of the value
// sheet, found by month.
class Meses {
public:
    explicit Meses(const Grid* historico) : historico_(historico) {}
    // A linear search from row 1, past the title row. The first row holding the month wins, and -1
    // means no history or no such month.
    int linha(const std::string& mes) const
    {
        if (!historico_) return -1;
        for (int r = 1; r < historico_->rowCount(); ++r)
            if (historico_->cell(0, r) == mes) return r;
        return -1;
    }

private:
    const Grid* historico_;
};

// Row completion from Valor Pago on; the value is written first.
void completa(Grid& g, int r, const std::string& pagoAnterior, const std::string& pagoGuardado, bool zerar,
              const core::CorrecaoAte& correcao)
{
    // A paid text without a digit counts as "0,00". Example: typed "0,00" with "150,00" kept aside
    // gives pago "150,00"; a typed positive value always stands.
    std::string pago = core::cck(pagoAnterior) ? pagoAnterior : "0,00";
    if (RP(pago) == 0 && RP(pagoGuardado) > 0) pago = money(RP(pagoGuardado));
    g.setCell(kPago, r, pago);
    // Valor minus Valor Pago, both read back from their texts: 200,00 paid 150,00 gives 50,00.
    // With zerar, a negative difference such as -30,00 becomes "0,00".
    std::string diferenca = money(RP(g.cell(4, r)) - RP(pago));
    if (zerar && RP(diferenca) < 0) diferenca = "0,00";
    g.setCell(6, r, diferenca);
    const std::string& data = g.cell(0, r);
    // The correction date is the first of the row's month: Data "03/2020" is passed as
    // "01/03/2020". The cell stays empty when Data holds no digit.
    g.setCell(7, r, core::cck(data) ? core::ft("i", correcao("01/" + data)) : std::string());
    // Resultado multiplies the already written Diferença and Correção texts, so it carries the
    // rounding of both.
    g.setCell(8, r, money(RP(g.cell(6, r)) * RP(g.cell(7, r))));
    core::limpfir(g, 9, 10, 11, r);
}

}  // namespace

long double devmedia(const Grid& gridenvia, std::string_view dfim, int nmx)
{
    if (dfim.empty()) return 0;
    int inicio = -1;
    // Tries the months k - 12 from dfim, from twelve before up to dfim itself (k = 12), and keeps
    // the first the sheet holds. The inner break leaves only the row scan; the outer condition
    // ends the month search.
    for (int k = 0; k <= 12 && inicio < 0; ++k) {
        const std::string mes = core::fdtm(dfim, k - 12);
        for (int r = 0; r < gridenvia.rowCount(); ++r)
            if (gridenvia.cell(0, r) == mes) {
                inicio = r;
                break;
            }
    }
    if (inicio < 0) return 0;
    long double soma = 0;
    int linhas = 0;
    for (int r = inicio; r < gridenvia.rowCount(); ++r) {
        // A dfim row stops the scan only after the first row, so a start found at dfim itself
        // counts that row and runs on to the next dfim row or the end.
        if (r > inicio && gridenvia.cell(0, r) == dfim) break;
        const std::string& t = gridenvia.cell(nmx, r);
        if (core::cck(t)) soma += RP(t);
        ++linhas;
    }
    // At least one row is always counted, so linhas is never zero. Example: values 10, blank and
    // 20 give 30 / 3 = 10.
    return soma / linhas;
}

void VCom(Grid& gridrecebe, const Grid& gridenvia, int nmx, const ReflexoHE& o, const ListasDePeriodos& listas,
          const CasoReflexoHE& caso, const Grid& pagos)
{
    const Meses meses(caso.historico);
    // The hourly wage of a month; "0,00" for a month the history lacks or,
    // when the hours must hold a digit, one without hours.
    auto hora = [&](const std::string& mes, int colunaComDigito) -> std::string {
        const int r = meses.linha(mes);
        if (r < 0 || !core::cck(gridenvia.cell(colunaComDigito, r))) return "0,00";
        return money(RP(gridenvia.cell(nmx, r)));
    };

    std::vector<Linha> linhas;
    // The month part of the dismissal date becomes the notice row's Data; a blank date gives no
    // notice row.
    const std::string mesDaDemissao = core::trim(core::qs(caso.demissao, 4, 10));
    if (o.aviso && !mesDaDemissao.empty())
        linhas.push_back({mesDaDemissao, "Aviso Prévio", money(devmedia(gridenvia, mesDaDemissao, nmx + 1)),
                          hora(mesDaDemissao, nmx)});
    auto periodo = [&](const Grid& lista, int r, bool ferias) {
        const std::string data = lista.cell(0, r);
        const std::string n = lista.cell(2, r);
        const std::string& descricao = lista.cell(1, r);
        // The mean monthly hours are scaled to the period's twelfths. Example: a mean of 24 and n
        // "6" give 24 / 12 * 6 = 12; a "Férias Dobradas" row gives 24.
        long double media = RP(core::dvMediavl(data, n, gridenvia, 0, nmx + 1)) / 12 * RP(n);
        if (ferias && core::startsWith(descricao, "Férias Dobradas")) media *= 2;
        linhas.push_back({data, descricao + " (" + n + "/12)", money(media), hora(data, nmx + 1)});
        // The third is pushed right after its vacation row, because its Valor is taken from the
        // row above (one third of it).
        if (ferias && o.terco) linhas.push_back({data, "1/3 Constitucional de Férias", "", "", true});
    };
    if (o.decTerc)
        for (int r = 1; r < listas.decTerc.rowCount(); ++r) periodo(listas.decTerc, r, false);
    if (o.ferias)
        for (int r = 1; r < listas.ferias.rowCount(); ++r) periodo(listas.ferias, r, true);

    // The paid values follow their rows' keys.
    std::vector<std::string> chaves;
    for (const Linha& l : linhas) chaves.push_back(l.data + '\x1f' + l.descricao);
    auto porChave = [&](const Grid& g, int coluna) {
        std::vector<ValorComChave> antigos;
        for (int r = 1; r < g.rowCount(); ++r) antigos.push_back({chave(g, r), g.cell(coluna, r)});
        return valoresPorChave(antigos, chaves, "");
    };
    const std::vector<std::string> digitados = porChave(gridrecebe, kPago);
    // Paid values typed in the current sheet (column 5) and those kept aside in pagos (column nmx
    // + 2), each lined up with the new rows' keys.
    const std::vector<std::string> guardados = porChave(pagos, nmx + 2);

    Grid folha(kColunas, static_cast<int>(linhas.size()) + 1, 1, 1);
    core::enchegrid(kTitulos, folha, 0, kColunas);
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const Linha& l = linhas[i];
        folha.setCell(0, r, l.data);
        folha.setCell(1, r, l.descricao);
        folha.setCell(2, r, l.media);
        folha.setCell(3, r, l.hora);
        folha.setCell(4, r, l.terco ? money(RP(folha.cell(4, r - 1)) / 3)
                                    : money(RP(folha.cell(2, r)) * RP(folha.cell(3, r))));
        completa(folha, r, digitados[i], guardados[i], o.zerar, caso.correcao);
    }
    // The sheet is built apart and handed over only at the end, so a conversion that throws leaves
    // gridrecebe as it was.
    gridrecebe.takeCells(std::move(folha));
}

void VCom2(Grid& gridrecebe, int nmx, bool zerar, const core::CorrecaoAte& correcao, Grid& pagos)
{
    // Column nmx + 2 is read as each row's paid value, and pagos keeps it in the same column.
    const int col = nmx + 2;
    Grid folha(gridrecebe);
    // At least six columns, and enough to hold col; row 0 of pagos is left unwritten.
    Grid guardados(std::max(col + 1, 6), gridrecebe.rowCount(), 0, 1);
    for (int r = 1; r < folha.rowCount(); ++r) {
        guardados.setCell(0, r, folha.cell(0, r));
        guardados.setCell(1, r, folha.cell(1, r));
        guardados.setCell(col, r, money(RP(folha.cell(col, r))));
        const std::string& pago = folha.cell(col, r);
        // An empty kept value makes completa use the sheet's own paid value, or "0,00" when it
        // holds no digit.
        completa(folha, r, core::cck(pago) ? money(RP(pago)) : "0,00", "", zerar, correcao);
    }
    gridrecebe.takeCells(std::move(folha));
    pagos.takeCells(std::move(guardados));
}

}  // namespace calc
