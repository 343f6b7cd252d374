#include "core/freerubric.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/datetext.h"
#include "core/dsrreflex.h"
#include "core/errors.h"
#include "core/formula.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/sheetrows.h"
#include "core/text.h"

namespace core {

namespace {

constexpr const char* kCorrecao =
    "Índice de correção#Valor corrigido#FGTS#Valor tributável ao INSS#Valor tributável ao IRRF";

std::string aspas(std::string_view s) { return "\"" + echoed(s) + "\""; }

std::string naoNumero(std::string_view texto, const std::string& coluna)
{
    return "o valor " + aspas(trim(texto)) + " da coluna " + aspas(coluna) + " não é um número.";
}

// A computed cell's number, or the reason it is none.
long double numero(const std::string& texto, const std::string& coluna)
{
    try {
        return RP(texto);
    } catch (const ConvertError&) {
        throw ComputeError(naoNumero(texto, coluna));
    }
}

// A typed cell read through its kind: text that is no number keeps the
// engine's own words, a sign or a ceiling the kind's.
void confere(const TypedField& f, const std::string& texto)
{
    const std::string motivo = refusal(f, texto);
    if (motivo.empty()) return;
    if (!isBlank(texto) && !numeroBemFormado(texto, f.kind == ValueKind::Percentage))
        throw TypedValueError(naoNumero(texto, f.name));
    throw TypedValueError(motivo);
}

// The first and last day of a month key.
std::pair<Date, Date> diasDoMes(const std::string& mes)
{
    Date primeiro;
    if (!TryStrToDate("01/" + limpadata(mes), primeiro))
        throw ComputeError("o mês " + aspas(mes) + " não é um mês válido.");
    return {primeiro, primeiro.addMonths(1).addDays(-1)};
}

class Construtor {
public:
    Construtor(Grid& entrada, const VerbaLivre& v) : entrada_(entrada), v_(v)
    {
        if (v_.diasTrabalhados)
            for (int r = 1; r < v_.diasTrabalhados->rowCount(); ++r)
                porMes_.emplace(v_.diasTrabalhados->cell(0, r), v_.diasTrabalhados->cell(1, r));
    }

    // The new result grid; the input cells to be made zero are noted.
    Grid montar()
    {
        const bool digitado = v_.modo == ModoDaVerba::Digitado;
        const int linhas = entrada_.rowCount();
        Grid out(digitado ? 9 : 11, linhas);
        if (digitado)
            enchegrid("Data#Valor#Valor Pago#Total", out, 0, 4);
        else if (v_.modo == ModoDaVerba::Percentual)
            titulosPercentual(out);
        else
            enchegrid(v_.modo == ModoDaVerba::Dsrs ? "Data#Valor#DSRs#Total#Valor Pago#Total"
                                                   : "Data#Valor#Dias Úteis#Total#Valor Pago#Total",
                      out, 0, 6);
        const int dif = digitado ? 3 : 5;  // the difference
        enchegrid(kCorrecao, out, dif + 1, 5);
        if (v_.modo == ModoDaVerba::Percentual && !v_.formula.empty()) formula_.emplace(v_.formula);
        // The salary of each input row is the source's row of its month,
        // found by the month, never by where it stands.
        if (v_.modo == ModoDaVerba::Percentual) fonteDosMeses_ = alinhadaAosMeses(fonte(), entrada_, linhas);
        confereOPeriodo();
        for (int r = 1; r < linhas; ++r) {
            try {
                linha(out, r, dif);
            } catch (const TypedValueError& e) {
                throw TypedValueError(contexto(out, r) + e.what());
            } catch (const Error& e) {
                throw ComputeError(contexto(out, r) + e.what());
            }
        }
        return out;
    }

    // A cell of the input grid that becomes the zero of its column.
    struct Zero {
        int c;
        int r;
        std::string texto;
    };
    const std::vector<Zero>& zeros() const { return zeros_; }

private:
    // An input value cell as the result copies it: "0" for an empty one when
    // the rules zero first.
    std::string celula(int c, int r) const
    {
        const std::string& t = entrada_.cell(c, r);
        return v_.regras.zerosAntes && !cck(t) ? std::string("0") : t;
    }
    // An amount of the input grid as the result shows it: money text.
    std::string dinheiro(int c, int r) const { return dinheiroDaFolha(celula(c, r)); }

    std::string contexto(const Grid& out, int r) const
    {
        const std::string mes = trim(out.cell(0, r).empty() ? entrada_.cell(0, r) : out.cell(0, r));
        return inicioDaMensagem() + (mes.empty() ? " na linha " + std::to_string(r) : " no mês " + echoed(mes)) + ": ";
    }

    std::string inicioDaMensagem() const
    {
        std::string s = "Não foi possível calcular";
        if (!v_.nome.empty()) s += " " + aspas(v_.nome);
        return s;
    }

    // The day modes count within the period; one that ends before it starts
    // is a slip in the case's dates, never an empty claim.
    void confereOPeriodo() const
    {
        const bool peloPeriodo =
            v_.modo == ModoDaVerba::Dsrs || (v_.modo == ModoDaVerba::DiasUteis && !v_.diasTrabalhados);
        if (peloPeriodo && v_.fim < v_.inicio)
            throw ComputeError(inicioDaMensagem() + ": a data de demissão (" + DateToStr(v_.fim) +
                               ") vem antes do início do período (" + DateToStr(v_.inicio) +
                               "), a admissão ou a prescrição.");
    }

    // The kinds of the input row's typed cells: the value (or y) by the
    // column's title in the percentage mode, else an amount; the paid value;
    // in the typed-value mode the row's own month, which the correction reads.
    void confereEntrada(int r) const
    {
        confere(campo(1), entrada_.cell(1, r));
        confere(campo(2), entrada_.cell(2, r));
        if (v_.modo == ModoDaVerba::Digitado) {
            const std::string& mes = entrada_.cell(0, r);
            if (!refusal(campoDaEntrada("Data", false), mes).empty())
                throw TypedValueError(aspas(trim(mes)) + " não é uma data válida para a correção monetária.");
        }
    }

    // The kind of input column 1 (the value, or y by its title) or 2 (the
    // paid value).
    TypedField campo(int c) const
    {
        if (c == 2) return campoDaEntrada("Valor Pago", false);
        const std::string titulo = trim(entrada_.cell(1, 0));
        return campoDaEntrada(
            v_.modo == ModoDaVerba::Percentual ? (titulo.empty() ? std::string("Porcentagem") : titulo) : "Valor",
            v_.regras.valorComSinal);
    }

    void titulosPercentual(Grid& out) const
    {
        if (v_.regras.titulosDasFontes) {
            // The titles of the salary source and of the input grid's operation.
            out.setCell(1, 0, fonte().cell(1, 0));
            out.setCell(2, 0, entrada_.cell(1, 0));
            out.setCell(0, 0, "Data");
            enchegrid("Valor#Valor Pago#Total", out, 3, 3);
        } else {
            enchegrid("Data#Salário#Percentual#Valor#Valor Pago#Total", out, 0, 6);
        }
    }

    const Grid& fonte() const { return v_.opcaoSalario ? *v_.opcaoSalario : *v_.meses; }

    void linha(Grid& out, int r, int dif)
    {
        confereEntrada(r);
        for (int c = 1; c <= 2; ++c)
            if (!cck(entrada_.cell(c, r))) zeros_.push_back({c, r, zeroDoTipo(campo(c).kind)});
        switch (v_.modo) {
        case ModoDaVerba::Digitado:
            for (int c = 0; c < 3; ++c) out.setCell(c, r, c == 0 ? entrada_.cell(0, r) : dinheiro(c, r));
            break;
        case ModoDaVerba::Percentual: percentual(out, r); break;
        default: porDias(out, r); break;
        }
        if (dif == 5) out.setCell(4, r, dinheiro(2, r));
        std::string total = ft("r", numero(out.cell(dif - 2, r), "Valor") - numero(out.cell(dif - 1, r), "Valor Pago"));
        if (v_.zerarNegativos && RP(total) < 0) total = "0,00";
        out.setCell(dif, r, total);

        std::string fator;
        try {
            fator = ft("i", v_.correcao(out.cell(0, r)));
        } catch (const ConvertError&) {
            throw ComputeError(aspas(out.cell(0, r)) + " não é uma data válida para a correção monetária.");
        }
        out.setCell(dif + 1, r, fator);
        out.setCell(dif + 2, r, ft("r", RP(out.cell(dif, r)) * RP(fator)));
        limpfir(out, dif + 3, dif + 4, dif + 5, r);
    }

    void percentual(Grid& out, int r)
    {
        const Grid& f = fonteDosMeses_;
        out.setCell(0, r, f.cell(0, r));
        out.setCell(1, r, dinheiroDaFolha(f.cell(1, r)));
        out.setCell(2, r, celula(1, r));
        const long double y = numero(out.cell(2, r), entrada_.cell(1, 0).empty() ? "Porcentagem" : entrada_.cell(1, 0));
        if (y == 0) {
            out.setCell(3, r, "0,00");
            return;
        }
        // The salary source may hold a computed sum, negative too.
        TypedField salario = field(ValueKind::Money, trim(f.cell(1, 0)).empty() ? "Salário" : trim(f.cell(1, 0)));
        salario.negative = true;
        confere(salario, out.cell(1, r));
        const long double x = numero(out.cell(1, r), salario.name);
        if (formula_) {
            const FormulaResult res = formula_->evaluate(x, y);
            if (!res.ok()) throw ComputeError(res.reason);
            out.setCell(3, r, ft("r", RP(res.text)));
        } else {
            out.setCell(3, r, ft("r", v_.regras.percentualPrimeiro ? y / 100 * x : x * y / 100));
        }
    }

    void porDias(Grid& out, int r)
    {
        const std::string mes = v_.meses->cell(0, r);
        out.setCell(0, r, mes);
        // The value of a day is an amount, shown as every amount is.
        out.setCell(1, r, dinheiro(1, r));
        std::string dias;
        if (v_.modo == ModoDaVerba::DiasUteis && v_.diasTrabalhados) {
            dias = trabalhados(limpadata(mes));
        } else {
            if (!v_.dias) throw std::logic_error("a day-mode rubric needs the case's days");
            const auto [de, ate] = periodo(mes, r);
            // A month of the list outside the period counts no day.
            int descanso = 0;
            const int uteis = de <= ate ? v_.dias->uteis(DateToStr(de), DateToStr(ate), descanso) : 0;
            dias = IntToStr(v_.modo == ModoDaVerba::Dsrs ? descanso : uteis);
        }
        out.setCell(2, r, dias);
        const long double n = numero(dias, "Dias Úteis");
        out.setCell(3, r, n == 0 ? std::string("0,00") : ft("r", numero(out.cell(1, r), "Valor") * n));
    }

    // The days of row r within the period.
    std::pair<Date, Date> periodo(const std::string& mes, int r) const
    {
        const auto [primeiro, ultimo] = diasDoMes(mes);
        if (v_.regras.diasDoMes) return {std::max(primeiro, v_.inicio), std::min(ultimo, v_.fim)};
        const int ultimaLinha = entrada_.rowCount() - 1;
        return {r == 1 ? v_.inicio : primeiro, r == ultimaLinha ? v_.fim : ultimo};
    }

    // The worked days of a month; "0" for a month the count lacks.
    std::string trabalhados(const std::string& mes) const
    {
        const auto it = porMes_.find(mes);
        return it == porMes_.end() || !cck(it->second) ? std::string("0") : it->second;
    }

    Grid& entrada_;
    const VerbaLivre& v_;
    Grid fonteDosMeses_;  // the salary source, row r the month of the input's row r
    std::optional<Formula> formula_;
    std::vector<Zero> zeros_;
    std::unordered_map<std::string, std::string> porMes_;
};

}  // namespace

TypedField campoDaEntrada(std::string_view titulo, bool comSinal)
{
    const std::string t = trim(titulo);
    if (t == "Data") return field(ValueKind::Month, t, true);
    if (t == "Valor Pago") return field(ValueKind::Money, t);
    TypedField f = t == "Porcentagem"                        ? field(ValueKind::Percentage, t)
                   : t == "Divisor" || t == "Multiplicador" ? field(ValueKind::Quantity, t)
                                                            : field(ValueKind::Money, t.empty() ? "Valor" : t);
    f.negative = comSinal;
    return f;
}

void calculaVerbaLivre(Grid& sprin, Grid& entrada, const VerbaLivre& v)
{
    Construtor construtor(entrada, v);
    Grid novo = construtor.montar();
    // Everything computed: now the grids change.
    Grid::Batch lote(entrada);
    for (const auto& [c, r, zero] : construtor.zeros()) entrada.setCell(c, r, zero);
    if (v.regras.titulosDasFontes && (v.modo == ModoDaVerba::Dsrs || v.modo == ModoDaVerba::DiasUteis))
        entrada.setCell(1, 0, "Valor");
    sprin.takeCells(std::move(novo));
}

void contaDiasTrabalhados(const Grid& cartao, const Grid& historico, Grid& scont)
{
    std::unordered_map<std::string, int> porMes;
    for (int r = 1; r < cartao.rowCount(); ++r) {
        const std::string& dia = cartao.cell(0, r);
        if (charCount(dia) < 10) continue;
        bool trabalhado = false;
        for (int c = 2; c < cartao.colCount() && !trabalhado; ++c)
            trabalhado = cartao.cell(c, r).find_first_of("123456789") != std::string::npos;
        if (trabalhado) ++porMes[qs(dia, 4, 10)];
    }
    Grid novo(2, historico.rowCount());
    novo.setCell(0, 0, historico.cell(0, 0));
    for (int r = 1; r < historico.rowCount(); ++r) {
        const std::string& mes = historico.cell(0, r);
        const auto it = porMes.find(limpadata(mes));
        novo.setCell(0, r, mes);
        novo.setCell(1, r, IntToStr(it == porMes.end() ? 0 : it->second));
    }
    scont.takeCells(std::move(novo));
}

int colunaDoValorCorrigido(const Grid& sprin)
{
    // From the difference on: the columns before it take their titles from
    // the item's sources.
    for (int c = 3; c < sprin.colCount(); ++c)
        if (sprin.cell(c, 0) == "Valor corrigido") return c;
    // A grid without titles: the computed modes are 11 columns wide.
    return sprin.colCount() == 11 ? 7 : 5;
}

}  // namespace core
