#pragma once
// The legal-table store "Tabelas": one grid per legal table, filled from the
// table files of the data folder, and the lookups (core/legal.h, here with
// the case window's options) that turn those tables into numbers: the correction factor between two months, the INSS rate and
// contribution ceiling, the IRRF rate and deduction, the minimum wage of a
// month and the accumulated FGTS (JAM) factors. Never shown; other windows
// also read its grids directly.
//
// A lookup never answers from a month or a period its table does not hold:
// it stops with a message naming the table and the month. A table file that
// cannot be used (empty, cut short, a cell that is not a number, months out
// of order) is refused with a message naming the file and the line, and its
// grid is left empty so that no stale rows are used.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/atualizacao.h"
#include "core/legal.h"
#include "shell/window.h"

namespace calvora {

class TForm12 : public Window {
public:
    explicit TForm12(App& app);

    forms::PageControl PageControl1{*this, "PageControl1"};
    forms::TabSheet TabSheet1{*this, "TabSheet1", PageControl1, "JT-TST"};
    forms::TabSheet TabSheet2{*this, "TabSheet2", PageControl1, "INPC"};
    forms::TabSheet TabSheet3{*this, "TabSheet3", PageControl1, "IPCA-E"};
    forms::TabSheet TabSheet4{*this, "TabSheet4", PageControl1, "INSS"};
    forms::TabSheet TabSheet5{*this, "TabSheet5", PageControl1, "IRRF"};
    forms::TabSheet TabSheet6{*this, "TabSheet6", PageControl1, "IRRF  IN 1127/11"};
    forms::TabSheet TabSheet7{*this, "TabSheet7", PageControl1, "Salário Mínimo"};
    forms::TabSheet TabSheet8{*this, "TabSheet8", PageControl1, "Seguro Desemprego"};
    forms::TabSheet TabSheet9{*this, "TabSheet9", PageControl1, "URV"};
    forms::TabSheet TabSheet10{*this, "TabSheet10", PageControl1, "Selic"};
    forms::TabSheet TabSheet11{*this, "TabSheet11", PageControl1, "FGTS"};
    forms::TabSheet TabSheet12{*this, "TabSheet12", PageControl1, "IPCA"};
    forms::TabSheet TabSheet13{*this, "TabSheet13", PageControl1, "Juros Fazenda Pública"};

    // Correction table ("jt.tab" or "Sem correção.tab"): title row, then one
    // row per month, oldest first: month key, rate in percent, currency name,
    // divisor of a currency change taking effect that month (no digit: 1).
    forms::StringGrid Stab1{*this, "Stab1", &TabSheet1, 4, 1, 1, 1};
    // INPC and IPCA-E rates, the same months in the same rows as "jt.tab".
    forms::StringGrid Sinpc{*this, "Sinpc", &TabSheet2, 4, 1, 1, 1};
    forms::StringGrid Sipcae{*this, "Sipcae", &TabSheet3, 4, 1, 1, 1};
    // INSS: no title row; one row per period, newest first: yyyymmdd of the
    // first day, then pairs (rate, upper limit); the last pair's limit is
    // 999999999999999999 and the limit before it is the ceiling.
    forms::StringGrid Sinss{*this, "Sinss", &TabSheet4, 3, 1, 1, 0};
    // IRRF: no title row; newest first: yyyymmdd, then groups of four (rate,
    // lower bound, upper bound, deduction). sirrfrfb: the same for income
    // received cumulatively.
    forms::StringGrid Sirrf{*this, "Sirrf", &TabSheet5, 5, 1, 1, 0};
    forms::StringGrid sirrfrfb{*this, "sirrfrfb", &TabSheet6, 5, 1, 1, 0};
    // Minimum wage: title row, then one row per change, oldest first: first
    // day of validity, amount.
    forms::StringGrid Ssalmin{*this, "Ssalmin", &TabSheet7, 2, 1, 1, 1};
    // Unemployment insurance bands: title row, then newest first.
    forms::StringGrid Ssegdes{*this, "Ssegdes", &TabSheet8, 10, 1, 1, 1};
    // URV: row d (1 to 31) holds the URV of day d of 03, 04, 05 and 06/1994.
    forms::StringGrid Sturv{*this, "Sturv", &TabSheet9, 5, 1, 1, 1};
    // SELIC: title row, then one row per month, oldest first.
    forms::StringGrid Sselic{*this, "Sselic", &TabSheet10, 2, 1, 1, 1};
    // FGTS (JAM) coefficients: title row, then one row per month, oldest
    // first; the two account kinds ("3% ao ano", "6% ao ano").
    forms::StringGrid Stfgts{*this, "Stfgts", &TabSheet11, 3, 1, 1, 1};
    // Accumulated FGTS factors built by montafgts.
    forms::StringGrid Sfgtstodaos{*this, "Sfgtstodaos", &TabSheet11, 3, 1, 1, 1};
    // The monthly IRRF reduction ("irrfreducao.tab"): no title row; newest
    // first: yyyymmdd, the exempt income, the reduction stated for it, the
    // income where the reduction ends, and the constant and factor of the
    // reduction between the two.
    forms::StringGrid Sirrfreducao{*this, "Sirrfreducao", &TabSheet5, 6, 1, 1, 0};
    // IPCA rates, the same months in the same rows as "jt.tab" ("Sipca.tab"):
    // the correction from 30/08/2024 (core/atualizacao.h).
    forms::StringGrid Sipca{*this, "Sipca", &TabSheet12, 4, 1, 1, 1};
    // The public debtor's interest ("JFpelkfp.tab"): two heading rows, then
    // one row per month, oldest first: month key, rate in percent. The
    // correction of a public debtor's debt reads it up to 08/12/2021
    // (core/atualizacao.h).
    forms::StringGrid Sjurosfp{*this, "Sjurosfp", &TabSheet13, 2, 1, 1, 2};

    // The deduction of the bracket matched by the last IRRF lookup; zero
    // after a lookup that matched none.
    long double fdif = 0;

    void FormCreate() override;
    void FormShow() override;

    // ---- Loading. A file missing from the data folder leaves its grid as it
    // was. A file that is present but cannot be used empties its grid and is
    // reported.

    // Creation step: "jt.tab", "Sinpc.tab", "Sipcae.tab", "Sipca.tab",
    // "inss2.tab", "irrf2.tab", "irrfreducao.tab", "salmin.tab",
    // "irrffrb.tab", "urv.tab", "selic.tab", "JFpelkfp.tab".
    // Problems go to the application-wide handler, one message per file, and
    // the other files are still read.
    void carregarTabelas();
    // Each new blank calculation: "jt.tab", "inss2.tab", "irrf2.tab",
    // "irrfreducao.tab", "salmin.tab", "fgtstodos.tab"; problems reported as
    // above.
    void recarregarTabelasDoCalculo();
    // The main window's show step: "sgdes.tab". Returns false when the file
    // is missing; throws when it cannot be used.
    bool carregarSeguroDesemprego();
    // The correction chosen in the case window: "jt.tab" (TR) or
    // "Sem correção.tab" into Stab1, replacing its whole content. Return
    // false when the file is missing; throw when it cannot be used.
    bool carregarTabelaTR();
    bool carregarSemCorrecao();
    // "jt.tab" with the rates of an index (Sinpc or Sipcae, named as "do
    // INPC") laid over from month de to month ate ("mm/yyyy", see
    // calc::sobrepoeTaxas). Built aside and put in place whole: a file that
    // cannot be used or an overlay that is refused throws and leaves Stab1 as
    // it was. Without "jt.tab" the rates go over the table in hand.
    void carregarTabelaTR(const core::Grid& indice, const std::string& nome, const std::string& de,
                          const std::string& ate);

    // ---- Lookups. Dates and months are text.

    // Factor that brings a value of month dataini to month datafim ("mm/yyyy"
    // or "dd/mm/yyyy", a date annotation allowed). 0 for "Férias". Unless
    // FormEV.REPnao is chosen, the correction starts in the month after
    // dataini; either way every currency change after dataini's month, up to
    // datafim, divides the factor. A datafim after the table's last month
    // counts as that month.
    // With the case's correction by ADC 58 and Lei 14.905/2024 chosen, the
    // factor is that method's (core::correcaoJudicial), from the filing date
    // the case window holds, by the public debtor's rule when the
    // finalisation's "Devedor Fazenda Pública?" is "Sim" (devedorFazenda).
    long double dvein(const std::string& dataini, const std::string& datafim);
    // INSS rate in percent for valor in the period of day dta (a month
    // "mm/yyyy" stands for its first day, here and in the IRRF lookups).
    long double retornainss(const std::string& dta, const std::string& valor);
    // valor limited to the INSS contribution ceiling of the period of day dta.
    long double teto(const std::string& dta, const std::string& valor);
    // IRRF rate in percent for valor in the period of day dta; sets fdif.
    long double retornairrf(const std::string& dta, const std::string& valor);
    // The INSS brackets of the period of day dta (core/legal.h).
    std::vector<core::FaixaInss> faixasinss(const std::string& dta);
    // The monthly IRRF reduction in force on day dta (core/legal.h).
    core::ReducaoIrrf reducaoirrf(const std::string& dta);
    // As retornairrf for an amount received over meses months (0 counts as 1),
    // from the table for income received cumulatively; sets fdif.
    long double retornairrffrb(int meses, const std::string& dta, const std::string& valor);
    // The minimum wage of month dta as the table writes it; "0" before the
    // first minimum wage. 03/1994 to 06/1994, when it was fixed in URV, are
    // refused with a message.
    std::string devsalmin(const std::string& dta);
    // Rebuilds Sfgtstodaos for the update date data ("dd/mm/yyyy") from
    // "fgtstodos.tab", read again into Stfgts.
    void montafgts(const std::string& data);
    // Accumulated factor of month data for account kind tipo (1: "3% ao
    // ano", 2: "6% ao ano"); "1,000000000" for a month after the table's last.
    std::string devolvefgtsacum(const std::string& data, int tipo);
    // Characters numprimeiro to numfim of data: with 4 and 10, the month key
    // of a "dd/mm/yyyy" date.
    static std::string unidata(const std::string& data, int numprimeiro, int numfim);
    // Currency name of the month of the date data (the last matching row),
    // "" when no row matches.
    std::string devolvemoeda(const std::string& data);
    // URV of day dia of month mes (3 to 6) of 1994; a day the table has no
    // figure for is refused with a message.
    long double devolveurv(int dia, int mes);

    // Reads a rate or divisor of the correction tables: a plain number with a
    // decimal comma and no thousands point, blanks around it allowed.
    static bool lerTaxa(std::string_view texto, long double& valor) { return core::lerTaxa(texto, valor); }
    // dvein for the many months of one computation (core::FatoresDeCorrecao):
    // the same values, the correction table's walk shared between months.
    // Use it only while the tables are not loaded again.
    core::FatoresDeCorrecao fatoresDeCorrecao() const;
    // The tables of the correction and interest of ADC 58 and Lei
    // 14.905/2024 (the TR of the correction table in hand, the IPCA-E, the
    // SELIC and the IPCA), and those figures for the many amounts of one
    // computation, from the filing date the case window holds. Use them only
    // while the tables are not loaded again.
    core::TabelasJudiciais tabelasJudiciais() const;
    // fazenda: the public debtor's rule; by default the one the
    // finalisation's choice gives (devedorFazenda).
    std::shared_ptr<core::AtualizacoesJudiciais> atualizacoesJudiciais() const;
    std::shared_ptr<core::AtualizacoesJudiciais> atualizacoesJudiciais(bool fazenda) const;
    // The finalisation's "Devedor Fazenda Pública?" is "Sim": the debts are
    // the public treasury's.
    bool devedorFazenda() const;

private:
    enum Id {
        JT, INPC, IPCAE, INSS, IRRF, IRRFRRA, SALMIN, SEGDES, URV, SELIC, FGTS, REDUCAO, IPCA, JUROSFP, kTabelas
    };

    // Reads a table file into its grid, replacing all its content. Returns
    // false when the file is missing. On any problem the grid is emptied and
    // the error thrown.
    bool carregar(Id id, const std::string& arquivo);
    void carregarAvisando(Id id, const std::string& arquivo);
    long double irrf(Id id, long double divisor, const std::string& dta, const std::string& valor);

    std::array<core::LegalTable, kTabelas> tabelas_;
    // The figures of the ADC 58 method that dvein has worked out, for the
    // filing date and the debtor they were worked for; any table loaded
    // drops them.
    mutable std::shared_ptr<core::AtualizacoesJudiciais> judiciais_;
    mutable core::Date distribuicaoDosJudiciais_;
};

// The window of that name.
TForm12& Form12(const App& app);

}  // namespace calvora
