#include "taxes/finalitems_calc.h"

#include "core/date.h"
#include "core/numtext.h"
#include "core/typedvalue.h"

namespace tributos {

namespace {

using core::ft;
using core::RP;
using core::ValueKind;

std::string negrito(long double v) { return "<b>" + ft("r", v) + "</b>"; }

// A typed value read through its kind, named as its window names it.
long double lido(ValueKind kind, const std::string& nome, const std::string& texto)
{
    return core::readNumber(core::field(kind, nome), texto);
}

long double primeiraMulta(const OpcoesFgts& o) { return core::readNumber(campoDaMultaDoFgts(), o.percentualMulta); }

// A percentage, or an amount with "Lançar um valor".
long double segundaDigitada(const OpcoesFgts& o)
{
    return core::readNumber(campoDaSegundaMulta(o.valorLancado), o.segundaMulta);
}

// The second fine on the FGTS: a typed amount, or a percentage of the FGTS
// (and of the first fine too with sobreMulta).
long double segundaMulta(const OpcoesFgts& o, long double fgts)
{
    const long double s = segundaDigitada(o);
    if (o.valorLancado) return s;
    if (o.sobreMulta) return s / 100 * fgts * (1 + primeiraMulta(o) / 100);
    return s / 100 * fgts;
}

}  // namespace

core::TypedField campoDaMultaDoFgts() { return core::percentualDoTodo("Multa sobre o FGTS (%)"); }

core::TypedField campoDaSegundaMulta(bool valorLancado)
{
    const char* const nome = "Segunda opção multa sobre o FGTS";
    return valorLancado ? core::field(ValueKind::Money, nome) : core::percentualDoTodo(nome);
}

core::TypedField campoDosHonorarios(bool porcentagem)
{
    return porcentagem ? core::percentualDoTodo("Honorários %") : core::field(ValueKind::Money, "Valor dos Honorários");
}

core::TypedField campoDosHonorariosDoPerito(bool porcentagem)
{
    const char* const nome = "Honorários do Perito";
    return porcentagem ? core::percentualDoTodo(nome) : core::field(ValueKind::Money, nome);
}

LinhaFinal subtotal(long double F) { return {"<b>Subtotal</b>", negrito(F), 2, false}; }

std::vector<LinhaFinal> linhasFgts(long double F, const OpcoesFgts& o)
{
    std::vector<LinhaFinal> linhas{subtotal(F)};
    const long double fgts = RP(o.somafgts);
    if (o.exibir) linhas.push_back({"FGTS", ft("r", o.apenasMulta ? fgts - RP(o.juntafgts) : fgts)});
    if (o.multa) {
        const long double p = primeiraMulta(o);
        linhas.push_back({"Multa do FGTS (" + ft("r", p) + "%)", p != 0 ? ft("r", p / 100 * fgts) : "0,00"});
    }
    if (o.segunda) {
        const long double s = segundaDigitada(o);
        linhas.push_back({o.valorLancado ? "Multa do FGTS (art.22 Lei 8.036/90)" : "Multa do FGTS (" + ft("r", s) + "%)",
                          s != 0 ? ft("r", segundaMulta(o, fgts)) : "0,00"});
    }
    return linhas;
}

long double mediaSeguroDesemprego(const core::Grid& meses)
{
    const int ultima = meses.rowCount() - 1;
    if (ultima < 1) return 0;
    if (ultima == 1) return RP(meses.cell(1, 1));
    long double soma = 0;
    int lidas = 0;
    for (int r = ultima; r >= 2 && lidas < 3; --r, ++lidas) soma += RP(meses.cell(1, r));
    return soma / lidas;
}

Beneficio SegDescal(const core::Grid& faixas, const std::string& data, long double I, long double N, long double V,
                    const std::function<long double(const std::string& data)>& salarioMinimo)
{
    Beneficio b;
    const core::Date dia = core::StrToDate(data);
    long double beneficio = 0;
    for (int r = 1; r < faixas.rowCount(); ++r) {
        core::Date inicio;
        if (!core::TryStrToDate("01/" + faixas.cell(0, r), inicio) || inicio > dia) continue;
        auto c = [&](int col) { return RP(faixas.cell(col, r)); };
        if (V <= c(1)) {
            beneficio = V * c(2);
            b.faixa = Beneficio::Faixa::Primeira;
            // The benefit is never below the minimum wage (Lei 7.998/90, art. 5, § 2).
            const long double minimo = salarioMinimo(data);
            if (beneficio < minimo) {
                beneficio = minimo;
                b.faixa = Beneficio::Faixa::SalarioMinimo;
            }
            b.multiplicador = c(2);
            break;
        }
        if (c(3) <= V && V <= c(4)) {
            beneficio = (V - c(5)) * c(6) + c(7);
            b.faixa = Beneficio::Faixa::Segunda;
            b.subtraido = c(5);
            b.fator = c(6);
            b.somado = c(7);
            break;
        }
        if (V >= c(8)) {
            beneficio = c(9);
            b.faixa = Beneficio::Faixa::Teto;
            break;
        }
    }
    // One instalment is an amount in cents; the row's text multiplies it.
    beneficio = RP(ft("r", beneficio));
    b.parcela = beneficio;
    b.valor = N * I * beneficio;
    return b;
}

std::string segdestexto(int which, long double m)
{
    if (m == 0) return {};
    return which == 1 ? ft("r", m) + " x " : " parcelas x " + ft("r", m);
}

std::string textoDoSeguro(long double V, const std::string& parcelas, const Beneficio& b, bool corrigido,
                          long double I)
{
    using Faixa = Beneficio::Faixa;
    const std::string indice = corrigido ? " x " + ft("i", I) : std::string();
    std::string texto = "Seguro desemprego (salário médio: " + ft("r", V);
    if (b.faixa == Faixa::Primeira)
        return texto + ") x " + parcelas + " parcelas x " + ft("r", b.multiplicador) + indice;
    // The amount is the instalment times the instalments (and the index):
    // the instalment is said with the arithmetic or the limit that gave it.
    switch (b.faixa) {
    case Faixa::SalarioMinimo:
        texto += "; parcela: " + ft("r", V) + " x " + ft("r", b.multiplicador) + " = " +
                 ft("r", V * b.multiplicador) + ", elevada ao salário mínimo de " + ft("r", b.parcela);
        break;
    case Faixa::Segunda:
        texto += "; parcela: (" + ft("r", V) + " - " + ft("r", b.subtraido) + ") x " + ft("r", b.fator) + " + " +
                 ft("r", b.somado) + " = " + ft("r", b.parcela);
        break;
    case Faixa::Teto: texto += "; parcela: teto de " + ft("r", b.parcela); break;
    default: texto += "; parcela: " + ft("r", b.parcela); break;
    }
    return texto + ") x " + parcelas + " parcelas" + indice;
}

std::vector<LinhaFinal> linhasJuros(long double F, const OpcoesJuros& o)
{
    using Modo = OpcoesJuros::Modo;
    if (o.modo == Modo::Nenhum) return {};
    std::vector<LinhaFinal> linhas{subtotal(F)};
    if (o.modo == Modo::Regressivo || o.modo == Modo::Judicial) {
        const OpcoesFgts& f = o.fgts;
        const long double fgts = RP(f.somafgts);
        const long double pm = primeiraMulta(f), s = segundaDigitada(f);
        long double m1 = 0, m2 = 0;
        if (o.modo == Modo::Regressivo) {
            m1 = f.multa && pm > 0 && fgts > 0 ? o.total / 100 * (pm / 100 * fgts) : 0;
            m2 = f.segunda && s > 0 && fgts > 0 ? o.total / 100 * segundaMulta(f, fgts) : 0;
        } else {
            const long double jurosFgts = RP(o.jurosFgts);
            m1 = f.multa && pm > 0 && fgts > 0 ? pm / 100 * jurosFgts : 0;
            if (f.segunda && s > 0 && fgts > 0)
                m2 = f.valorLancado ? s * RP(o.percentualDemissao) / 100 : segundaMulta(f, jurosFgts);
        }
        linhas.push_back({"Juros", ft("r", RP(o.jurosRubricas))});
        // The interest on exactly the FGTS the summary's "FGTS" row adds:
        // none when the row adds nothing, and without the salary history's
        // share when that FGTS was deposited and counts only for the fines
        // (the fines, on the whole FGTS, bear the interest of the whole).
        if (f.exibir)
            linhas.push_back({"Juros do FGTS", ft("r", RP(o.jurosFgts) - (f.apenasMulta ? o.jurosFgtsDaEvolucao : 0))});
        if (f.multa) linhas.push_back({"Juros da multa do FGTS (" + f.percentualMulta + "%)", ft("r", m1)});
        if (f.segunda)
            linhas.push_back({f.valorLancado ? "Multa do FGTS (art.22 Lei 8.036/90)"
                                             : "Juros da multa do FGTS (" + f.segundaMulta + "%)",
                              ft("r", m2)});
        if (o.modo == Modo::Judicial && o.seguro != 0)
            linhas.push_back({"Juros do Seguro Desemprego (" + o.percentualSeguro + "%)",
                              ft("r", o.seguro * RP(o.percentualSeguro) / 100)});
        return linhas;
    }
    // The user's percentage is typed; the automatic one was worked out.
    const long double p = o.modo == Modo::Usuario
                              ? lido(ValueKind::Percentage, "Percentual de juros (%)", o.percentual)
                              : RP(o.percentual);
    linhas.push_back({"Juros(" + o.percentual + "%)", p != 0 ? ft("r", F * p / 100) : "0,00"});
    return linhas;
}

std::vector<LinhaFinal> linhasDanos(const Danos& d)
{
    const long double valor = lido(ValueKind::Money, "Valor de \"" + d.titulo + "\"", d.valor);
    if (valor == 0) return {};
    long double v = valor;
    if (d.correcao) v *= RP(d.fator);
    if (d.juros)
        v *= 1 + lido(ValueKind::Percentage, "Percentual de juros de \"" + d.titulo + "\"", d.percentual) / 100;
    std::string verba = "<b>" + d.titulo + "</b>";
    if (d.correcao && d.juros)
        verba = "<b>" + d.titulo + ": </b>(" + d.valor + " x " + d.fator + " x " + d.percentual + "%)";
    else if (d.correcao)
        verba = "<b>" + d.titulo + ": </b>(" + d.valor + " x " + d.fator + ")";
    else if (d.juros)
        verba = "<b>" + d.titulo + ": </b>(" + d.valor + " x " + d.percentual + "%)";
    return {{verba, negrito(v)}};
}

std::vector<LinhaFinal> linhasHonorarios(long double F, const Honorarios& h)
{
    using Modo = Honorario::Modo;
    std::vector<LinhaFinal> linhas;
    if (h.advogado.modo != Modo::Nenhum || h.perito.modo != Modo::Nenhum || h.custas) linhas.push_back(subtotal(F));
    // Each typed value read through its kind, as the window names it.
    auto honorario = [&](const Honorario& x, const std::string& porcentagem, const std::string& valor,
                         core::TypedField (*campo)(bool)) {
        if (x.modo == Modo::Nenhum) return;
        const bool p = x.modo == Modo::Porcentagem;
        long double v = core::readNumber(campo(p), x.valor);
        const long double base = h.base ? *h.base : F;
        if (p) v = base * v / 100;
        LinhaFinal l{p ? porcentagem + x.valor + "%" : valor, ""};
        if (p && h.base) {
            l.verba += " sobre " + ft("r", base);
            if (h.descontos) l.verba += " (sem os descontos de INSS e IRRF)";
        }
        if (x.exibicao == Honorario::Exibicao::Subtrair) v = -v;
        // A fee only shown goes to the column of amounts only shown: the
        // added column sums to the total, and an amount in it that the total
        // leaves out would make the summary not add up for whoever checks
        // it. A fee of 0 % is an amount like any other: "0,00".
        if (x.exibicao == Honorario::Exibicao::Demonstrar) {
            l.coluna = 1;
            l.soma = false;
        }
        l.valor = ft("r", v);
        linhas.push_back(l);
    };
    honorario(h.advogado, "Honorários de ", "Honorários", campoDosHonorarios);
    honorario(h.perito, "Honorários do Perito de ", "Honorários do Perito", campoDosHonorariosDoPerito);
    if (h.custas) linhas.push_back({"Custas", ft("r", lido(ValueKind::Money, "Custas", h.valorCustas))});
    return linhas;
}

}  // namespace tributos
