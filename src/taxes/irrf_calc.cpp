#include "taxes/irrf_calc.h"

#include <algorithm>

#include "core/datetext.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "taxes/posting_calc.h"

namespace tributos {

namespace {

using core::cck;
using core::ft;
using core::Grid;
using core::RP;

// Read back as it is written.
long double r2(long double v) { return RP(ft("r", v)); }

// A typed count: a whole number up to 10^6, read through its kind so that a
// slip ("1O", "-2", twenty digits) is refused naming the field, never read
// as another count nor wrapped by a cast.
int inteiro(const std::string& texto, const char* nome)
{
    return static_cast<int>(core::readNumber(core::field(core::ValueKind::WholeCount, nome), texto));
}

// The reduction of the monthly tax from 01/2026, named by its law.
constexpr const char* kReducao = "redução (Lei 15.270/2025) ";

// " - redução (Lei 15.270/2025) x" after a label, when there is a reduction.
std::string comReducao(const std::string& rotulo, long double reducao)
{
    return reducao == 0 ? rotulo : rotulo + " - " + kReducao + ft("r", reducao);
}

}  // namespace

long double reducaoDoImposto(const core::ReducaoIrrf& regra, long double renda, long double imposto)
{
    if (!regra.vigente || imposto <= 0 || renda > regra.limite) return 0;
    if (renda <= regra.isencao) return imposto;
    const long double reducao = regra.constante - regra.fator * renda;
    return std::clamp<long double>(reducao, 0, imposto);
}

long double inssDoMes(const std::vector<const Grid*>& inss, const std::string& mes, int col)
{
    long double soma = 0;
    for (const Grid* g : inss) {
        for (int r = 1; r < g->rowCount(); ++r) {
            if (!mesmoMes(g->cell(0, r), mes)) continue;
            soma += RP(g->cell(col, r));
            break;
        }
    }
    return soma;
}

void competencia(Grid& stcomp, const std::vector<const Grid*>& inss, const TabelasIrrf& tabelas,
                 const Grid* inssDoDecimo)
{
    Grid::Batch batch(stcomp);
    for (int r = 1; r < stcomp.rowCount(); ++r) {
        const std::string chave = stcomp.cell(0, r);
        const std::string mes = mesDaChave(chave);
        const std::string dia = "01/" + mes;
        // The 13th salary's row deducts the 13th salary's INSS, the month's
        // row the INSS of the month's pay (Lei 7.713/88 art. 26).
        const bool decimo = linhaDoDecimo(chave);
        const long double deduzido =
            decimo ? (inssDoDecimo ? inssDoMes({inssDoDecimo}, mes, 5) : 0) : inssDoMes(inss, mes, 5);
        stcomp.setCell(2, r, ft("r", deduzido));
        stcomp.setCell(3, r, ft("r", RP(stcomp.cell(1, r)) - RP(stcomp.cell(2, r))));
        const core::FaixaIrrf faixa = tabelas.mensal(dia, stcomp.cell(3, r));
        stcomp.setCell(4, r, ft("r", faixa.aliquota));
        stcomp.setCell(5, r, RP(stcomp.cell(4, r)) > 0 ? ft("r", faixa.deducao) : "0,00");
        const long double imposto =
            r2(RP(stcomp.cell(3, r)) * RP(stcomp.cell(4, r)) / 100 - RP(stcomp.cell(5, r)));
        stcomp.setCell(9, r, ft("r", reducaoDoImposto(tabelas.reducao(dia), RP(stcomp.cell(1, r)), imposto)));
        stcomp.setCell(6, r, ft("r", imposto - RP(stcomp.cell(9, r))));
        stcomp.setCell(8, r, ft("r", RP(stcomp.cell(6, r)) * RP(stcomp.cell(7, r))));
    }
}

void competenciaDoAno(Grid& stcomp, const std::vector<const Grid*>& inss, const TabelasIrrf& tabelas,
                      const Grid* inssDoDecimo, int anoDoPagamento)
{
    competencia(stcomp, inss, tabelas, inssDoDecimo);
    Grid::Batch batch(stcomp);
    for (int r = 1; r < stcomp.rowCount(); ++r) {
        if (!anoAnterior(stcomp.cell(0, r), anoDoPagamento)) continue;
        for (int c = 1; c < stcomp.colCount(); ++c)
            if (c != 7) stcomp.setCell(c, r, "0,00");
    }
}

MesesAnteriores caixaRfb(Grid& stcaixa, Grid& stfrb, const std::vector<const Grid*>& inss, int anoDaAtualizacao,
                         const std::string& mesDaAdmissao, bool anoMesAMes)
{
    MesesAnteriores m;
    // "yyyymm" compares as the months do.
    const std::string admissao = core::dttroca(mesDaAdmissao);
    Grid::Batch b1(stcaixa), b2(stfrb);
    for (int r = 1; r < stcaixa.rowCount(); ++r) {
        const std::string mes = stcaixa.cell(0, r);
        const std::string deduzido = ft("r", inssDoMes(inss, mesDaChave(mes), 8));
        stcaixa.setCell(2, r, deduzido);
        stcaixa.setCell(3, r, ft("r", RP(stcaixa.cell(1, r)) - RP(deduzido)));
        stfrb.setCell(2, r, deduzido);
        const std::string liquido = ft("r", RP(stfrb.cell(1, r)) - RP(deduzido));
        if (core::StrToInt(core::qs(mes, 4, 7)) < anoDaAtualizacao && anoDaAtualizacao > 2010) {
            stfrb.setCell(3, r, liquido);
            // The accumulated income is divided over the months it refers
            // to (Lei 7.713/88 art. 12-A): months of the contract, never the
            // months between the limitation start and the admission; its
            // 13th salaries count as the Decembers among them.
            if (!admissao.empty() && core::dttroca(mesDaChave(mes)) < admissao) continue;
            ++m.meses;
            if (core::startsWith(mes, "12")) ++m.dezembros;
        } else {
            // The payment's own year, in the law's regime, is taxed by
            // competence (the competence grid), not here.
            stfrb.setCell(4, r, anoMesAMes ? "0,00" : liquido);
        }
    }
    return m;
}

long double somaDosMeses(const Grid& g, int col, const std::function<bool(const std::string& chave)>& conta)
{
    long double soma = 0;
    for (int r = 1; r < g.rowCount(); ++r) {
        const std::string& chave = g.cell(0, r);
        if (cck(chave) && (!conta || conta(chave))) soma += RP(g.cell(col, r));
    }
    return soma;
}

long double baseAcumulada(const Grid& stfrb) { return somaDosMeses(stfrb, 3); }

void zerosEscritos(Grid& g, int ate)
{
    Grid::Batch batch(g);
    for (int r = 1; r < g.rowCount(); ++r)
        for (int c = 1; c <= ate; ++c)
            if (RP(g.cell(c, r)) == 0) g.setCell(c, r, "0,00");
}

std::vector<LinhaSir> irrffrb(const Grid& stfrb, const OpcoesRra& o, const TabelasIrrf& tabelas)
{
    // The typed counts first: a refusal leaves nothing half-done.
    const int mesesDigitados = o.mesesDigitados ? inteiro(o.meses, "Nº de meses") : 0;
    const int decimosDigitados = o.decimosDigitados ? inteiro(o.decimos, "Nº de 13º salário") : 0;
    int n = o.mesesDigitados ? mesesDigitados : o.mesesAnteriores;
    if (n <= 0) n = 1;
    const int total = stfrb.rowCount() - 1;
    const long double a0 = RP(stfrb.cell(3, total));
    const long double a = o.juros ? a0 * (1 + o.percentualJuros / 100) : a0;
    const long double b = RP(stfrb.cell(4, total));
    int decimos = o.decimosDigitados ? decimosDigitados : o.dezembros;
    const std::string ultimo = stfrb.cell(0, total - 1);
    // The 13th salary of the last month, when that month is no December:
    // counted when every month is of an earlier year (no art. 12-B income;
    // in the law's regime, a last month of an earlier year).
    int anoDoPagamento = 0;
    core::TryStrToInt(core::qs(o.atualizacao, 7, 10), anoDoPagamento);
    const bool tudoAnterior = o.anoMesAMes ? anoAnterior(ultimo, anoDoPagamento) : b == 0;
    if (tudoAnterior && core::charCount(ultimo) > 1 && !core::startsWith(ultimo, "12")) ++decimos;
    n += decimos;

    // The 2026 reduction is measured on the taxable income (Lei 15.270/2025,
    // Lei 9.250/95 art. 3-A), before the INSS is deducted, as by competence;
    // the interest added to the art. 12-A base is added to its income too.
    auto doArtigo12A = [&](const std::string& chave) { return anoAnterior(chave, anoDoPagamento); };
    const long double rendaA = somaDosMeses(stfrb, 1, doArtigo12A) * (o.juros ? 1 + o.percentualJuros / 100 : 1);
    const long double rendaB = somaDosMeses(stfrb, 1, [&](const std::string& c) { return !doArtigo12A(c); });
    const core::ReducaoIrrf regra = tabelas.reducao(o.atualizacao);
    const core::FaixaIrrf fa = tabelas.acumulada(n, o.atualizacao, ft("r", a));
    const long double impostoA = a == 0 ? 0 : r2(fa.aliquota / 100 * a - n * fa.deducao);
    const long double reducaoA =
        std::min(impostoA, r2(n * reducaoDoImposto(regra, rendaA / n, impostoA / n)));
    const core::FaixaIrrf fb = tabelas.mensal(o.atualizacao, ft("r", b));
    const long double impostoB = b == 0 ? 0 : r2(fb.aliquota / 100 * b - fb.deducao);
    const long double reducaoB = r2(reducaoDoImposto(regra, rendaB, impostoB));

    const std::string sn = std::to_string(n);
    const std::string taxaA = ft("r", fa.aliquota), taxaB = ft("r", fb.aliquota);
    const std::string devidoA = ft("r", impostoA - reducaoA);
    const std::string devidoB = ft("r", o.anoMesAMes ? o.impostoDoAno : impostoB - reducaoB);
    const LinhaSir itemG =
        o.anoMesAMes
            ? LinhaSir{"g) IR dos rendimentos do ano do pagamento, mês a mês (competência):", devidoB}
            : LinhaSir{comReducao("g) IR - art 12-B, Lei 7713/88(IN RFB 1.500/14): [(" + ft("r", b) + " x " + taxaB +
                                      "%" + ") - " + ft("r", fb.deducao) + "]",
                                  reducaoB),
                       devidoB};
    return {
        {"a) Base de cálculos", "Valores"},
        {"b) Nº de meses + 13º salários: ", sn},
        {o.juros ? "c) Base IR total (" + ft("r", a0) + ") + juros de " + ft("r", o.percentualJuros) + "%:"
                 : "c) Base IR total:",
         ft("r", a)},
        {"d) Alíquota a ser utilizada: ", taxaA},
        {"e) Parcela a deduzir: ", ft("5", fa.deducao)},
        {comReducao("f) IR - art 12-A, Lei 7713/88(IN RFB 1.500/14): [(" + ft("r", a) + " x " + taxaA + "%" + ") - " +
                        ft("5", fa.deducao) + " x " + sn + "]",
                    reducaoA),
         devidoA},
        itemG,
        {"Total (itens: f + g)", ft("r", RP(devidoA) + RP(devidoB))},
    };
}

ImpostoCaixa impostoCaixa(long double c, long double renda, const std::string& atualizacao,
                          const TabelasIrrf& tabelas)
{
    const core::FaixaIrrf f = tabelas.mensal(atualizacao, ft("r", c));
    const long double imposto = r2(c * f.aliquota / 100 - f.deducao);
    const long double reducao = r2(reducaoDoImposto(tabelas.reducao(atualizacao), renda, imposto));
    std::string rotulo = "Dedução IR Caixa (" + ft("r", c) + "x" + ft("r", f.aliquota) + "%" + "-" + ft("r", f.deducao);
    if (reducao != 0) rotulo += std::string("-") + kReducao + ft("r", reducao);
    return {rotulo + ")", imposto - reducao};
}

}  // namespace tributos
