#include "core/miscitems.h"

#include <utility>

#include "core/datetext.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"

namespace core {

namespace {

std::string naLinha(int linha, const char* coluna)
{
    return "\"Verbas Diversas\", linha " + std::to_string(linha) + ", \"" + coluna + "\": ";
}

// A typed cell of the line refused.
[[noreturn]] void recusa(int linha, const char* coluna, const std::string& motivo)
{
    throw TypedValueError(naLinha(linha, coluna) + motivo);
}

std::string aspas(std::string_view texto) { return "\"" + echoed(trim(texto)) + "\""; }

// A line's month: blank, or "mm/yyyy" that reads.
const TypedField& campoDoMes()
{
    static const TypedField f = field(ValueKind::Month);
    return f;
}

// The month repair of a typed cell; text that does not repair stays as
// typed (a letter among the digits included) for the check to refuse.
std::string mesDigitado(const std::string& mes)
{
    if (!cck(mes)) return mes;
    try {
        return mesReparado(mes);
    } catch (const ConvertError&) {
        return mes;
    }
}

long double valorDaLinha(const Grid& g, int r)
{
    const std::string& texto = g.cell(2, r);
    // The message names the line and the column already.
    TypedField valor = campoDoValorDiverso();
    valor.name.clear();
    const std::string motivo = refusal(valor, texto);
    if (!motivo.empty()) recusa(r, "Valor", motivo);
    return isBlank(texto) ? 0.0L : RP(texto);
}

void confereMes(const Grid& g, int r, bool obrigatorio)
{
    const std::string& mes = g.cell(0, r);
    if ((obrigatorio && isBlank(mes)) || !refusal(campoDoMes(), mes).empty())
        recusa(r, "Data", aspas(mes) + " não é um mês válido.");
}

}  // namespace

const TypedField& campoDoValorDiverso()
{
    static const TypedField f = [] {
        TypedField v = field(ValueKind::Money, "Valor");
        v.negative = true;
        return v;
    }();
    return f;
}

void repararDiversas(Grid& SVdiv)
{
    std::vector<std::pair<std::string, std::string>> novas;  // month, value of each data row
    for (int r = 1; r < SVdiv.rowCount(); ++r) {
        // A value the line refuses (forty nines would be written 10^40)
        // stays as typed too.
        const std::string& valor = SVdiv.cell(2, r);
        novas.emplace_back(mesDigitado(SVdiv.cell(0, r)),
                           refusal(campoDoValorDiverso(), valor).empty() ? dinheiroDigitado(valor) : valor);
    }
    Grid::Batch lote(SVdiv);
    for (int r = 1; r < SVdiv.rowCount(); ++r) {
        SVdiv.setCell(0, r, novas[r - 1].first);
        SVdiv.setCell(2, r, novas[r - 1].second);
    }
}

bool linhaCorrigida(const Grid& Fdiv, int r) { return trim(Fdiv.cell(3, r)) == "Sim"; }

std::vector<LinhaDeResumoDiversa> linhasDiversas(const Grid& Fdiv,
                                                 const std::function<long double(const std::string& mes)>& correcao)
{
    // Every line is read before the first factor is looked up.
    std::vector<long double> valores;
    for (int r = 1; r < Fdiv.rowCount(); ++r) {
        valores.push_back(valorDaLinha(Fdiv, r));
        confereMes(Fdiv, r, linhaCorrigida(Fdiv, r));
    }
    std::vector<LinhaDeResumoDiversa> linhas;
    for (int r = 1; r < Fdiv.rowCount(); ++r) {
        const std::string& mes = Fdiv.cell(0, r);
        const std::string& descricao = Fdiv.cell(1, r);
        const std::string& valor = Fdiv.cell(2, r);
        const long double v = valores[r - 1];
        if (!linhaCorrigida(Fdiv, r)) {
            linhas.push_back({descricao + "(" + mes + ")", ft("r", v)});
            continue;
        }
        std::string indice;
        try {
            indice = ft("i", correcao(mes));
        } catch (const ConvertError&) {
            recusa(r, "Data", aspas(mes) + " não é um mês válido.");
        } catch (const Error& e) {
            throw ComputeError(naLinha(r, "Data") + e.what());
        }
        linhas.push_back({descricao + "(" + mes + " [" + valor + " x " + indice + "])", ft("r", v * RP(indice))});
    }
    return linhas;
}

}  // namespace core
