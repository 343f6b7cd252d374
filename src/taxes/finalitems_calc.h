#pragma once
// The final items of the general summary that are neither taxes nor the
// interest on the rubrics: the FGTS deposits and their fines, the
// unemployment insurance, the interest rows, a damages item, the fees and
// costs, and the total. Each takes the running total F of the summary as it
// stands at its place in the user's order and gives back its rows; the
// caller appends them and adds to F the amount of every row that counts.
//
// Amounts are written with kind "r" and each row's amount is read back from
// its text; a label keeps the text of the option it names. What the user
// typed (fines, percentages, fees, costs, a damages amount) is read through
// its kind (core/typedvalue.h): text that is no number, a negative, an
// amount above 10^12, a fine or a fee as a percentage above 100 (a share of
// the pay, never more than the whole) or another percentage above 1 000 is
// refused naming the field, before any row is made. The finalisation
// window's fields take their kinds from the declarations below, so that
// the page check and these readings refuse the same values. An amount shown
// but not added goes to column 1 of the summary, an added one to column 2;
// a subtracted fee is the negative amount, never a "-" put before a text.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/grid.h"
#include "core/typedvalue.h"

namespace tributos {

struct LinhaFinal {
    std::string verba;
    std::string valor;
    int coluna = 2;     // 1: shown only; 2: the added column
    bool soma = true;   // the amount counts in the running total
};

// "<b>Subtotal</b>" with the running total, shown in column 2 but not added.
LinhaFinal subtotal(long double F);

// ---- FGTS

struct OpcoesFgts {
    bool exibir = true;          // not "Não exibir FGTS no Resumo Geral"
    bool multa = true;           // "Calcular multa sobre o FGTS"
    std::string percentualMulta = "40,00";
    bool apenasMulta = false;    // "FGTS da Ev. Salarial apenas p/ multa "
    bool segunda = false;        // "Segunda opção multa sobre o FGTS"
    std::string segundaMulta = "0,00";  // a percentage, or an amount with valorLancado
    bool sobreMulta = false;     // "Calcular sobre a multa de 40%"
    bool valorLancado = false;   // "Lançar um valor"
    std::string somafgts = "0";  // the calculation's FGTS
    std::string juntafgts = "0"; // of it, the salary history's
};
// "Multa sobre o FGTS (%)": a share of the deposits, up to the whole.
core::TypedField campoDaMultaDoFgts();
// "Segunda opção multa sobre o FGTS": an amount with "Lançar um valor",
// else a share of the deposits.
core::TypedField campoDaSegundaMulta(bool valorLancado);
// Subtotal, "FGTS" (less the salary history's share with apenasMulta), the
// fine and the second fine, both on the whole FGTS.
std::vector<LinhaFinal> linhasFgts(long double F, const OpcoesFgts& o);

// ---- Unemployment insurance

// The average salary: the last three months of the month list (column 1,
// row 0 the title), never its first month unless it is the only one.
long double mediaSeguroDesemprego(const core::Grid& meses);

struct Beneficio {
    long double valor = 0;          // instalments x index x benefit
    long double multiplicador = 0;  // the first band's, when the benefit came from it
    // How the benefit of one instalment was reached, for the row's text.
    enum class Faixa {
        Nenhuma,        // no period or band: 0
        Primeira,       // V x the first band's multiplier
        SalarioMinimo,  // that product raised to the minimum wage
        Segunda,        // (V - subtraido) x fator + somado
        Teto,           // the third band's fixed benefit
    } faixa = Faixa::Nenhuma;
    long double parcela = 0;  // the benefit of one instalment
    long double subtraido = 0, fator = 0, somado = 0;
};
// The benefit of average V in the first period of the bands table (rows from
// 1, newest first) valid on day data ("01/mm/yyyy") whose bands hold V, x N
// instalments x index I. A first-band benefit is raised to the minimum wage
// of that month (salarioMinimo). No period or band: 0.
Beneficio SegDescal(const core::Grid& faixas, const std::string& data, long double I, long double N, long double V,
                    const std::function<long double(const std::string& data)>& salarioMinimo);
// The multiplier fragment of the row text: which 1 gives "0,80 x ", which 2
// " parcelas x 0,80"; nothing when m is 0.
std::string segdestexto(int which, long double m);
// The row's text, which shows the arithmetic of its amount: "Seguro
// desemprego (salário médio: V) x N parcelas x m" and " x I" when corrected
// for a benefit of the first band; otherwise the benefit of one instalment
// is named with how it was reached (the minimum wage it was raised to, the
// second band's formula, the ceiling) before " x N parcelas" (and " x I").
// parcelas is the instalments' text as chosen.
std::string textoDoSeguro(long double V, const std::string& parcelas, const Beneficio& b, bool corrigido,
                          long double I);

// ---- Interest rows

struct OpcoesJuros {
    // Judicial: the correction and interest of ADC 58 and Lei 14.905/2024
    // (core/atualizacao.h), row by row as the regressive interest.
    enum class Modo { Automatico, Usuario, Nenhum, Regressivo, Judicial } modo = Modo::Automatico;
    std::string percentual = "0";  // EJuros, or EPercenUso with Usuario
    // Regressive and judicial: the sums of the rubrics and of their FGTS and
    // the FGTS fine options; regressive: the total percentage from the filing
    // date, the fines' interest.
    std::string jurosRubricas = "0";
    std::string jurosFgts = "0";
    // Of jurosFgts, the interest on the salary history's FGTS.
    long double jurosFgtsDaEvolucao = 0;
    long double total = 0;
    OpcoesFgts fgts;
    // Judicial: the fines are a share of the FGTS updated, so their interest
    // is that share of the FGTS's interest; an amount typed as the second
    // fine, and the unemployment insurance when it is updated, bear the
    // interest of an amount due after the dismissal month (percentuais
    // written with up to six decimals).
    std::string percentualDemissao = "0";
    long double seguro = 0;
    std::string percentualSeguro = "0";
};
// Regressive and judicial: "Juros", "Juros do FGTS" on the FGTS the "FGTS"
// row adds (no row when it adds nothing, "Não exibir FGTS no Resumo Geral";
// less jurosFgtsDaEvolucao with "FGTS da Ev. Salarial apenas p/ multa"),
// the fines' interest; otherwise a percentage of the running total.
std::vector<LinhaFinal> linhasJuros(long double F, const OpcoesJuros& o);

// ---- Damages

struct Danos {
    std::string titulo;
    std::string valor;           // as typed
    bool correcao = false;
    std::string fator;           // the correction factor, kind "i"
    bool juros = false;
    std::string percentual;      // the interest percentage as its edit holds it
};
// One row, or none when the value is 0.
std::vector<LinhaFinal> linhasDanos(const Danos& d);

// ---- Fees and costs

struct Honorario {
    enum class Modo { Porcentagem, Valor, Nenhum } modo = Modo::Porcentagem;
    std::string valor = "0,00";  // the percentage or the amount
    enum class Exibicao { Somar, Subtrair, Demonstrar } exibicao = Exibicao::Somar;
};
struct Honorarios {
    Honorario advogado;
    Honorario perito;
    bool custas = true;
    std::string valorCustas = "0,00";
    // The base of both percentages when it is not the running total: the
    // amount owed before the worker's INSS and IRRF were deducted (OJ 348
    // SDI-1); a percentage's row then says its base, and that the deductions
    // are not in it when descontos.
    std::optional<long double> base;
    bool descontos = false;
};
// The lawyer's fee: "Honorários %", a share of what is owed up to the
// whole, or an amount, "Valor dos Honorários".
core::TypedField campoDosHonorarios(bool porcentagem);
// The expert's fee, "Honorários do Perito": a share or an amount.
core::TypedField campoDosHonorariosDoPerito(bool porcentagem);
// Both percentages on the running total as received, or on h.base.
std::vector<LinhaFinal> linhasHonorarios(long double F, const Honorarios& h);

}  // namespace tributos
