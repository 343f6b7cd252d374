#pragma once
// "Juros": the two monthly interest tables, one per kind of debtor ("e":
// companies, public companies and service providers, "JFpelk.tab"; "f": the
// public treasury, "JFpelkfp.tab"), and the interest percentage between two
// dates that the finalisation asks of them (taxes/interest_calc.h, where
// the pro-rata jurosN serves both counts).
//
// A table is read from the data folder once per finalisation run (the run
// calls novaLeitura first) and replaces its grid whole; a missing or broken
// file stops the computation that needs it with a message naming the file.
// Never part of the wizard; "Sair" closes it.
#include <array>
#include <optional>
#include <string>

#include "core/date.h"
#include "shell/window.h"
#include "taxes/interest_calc.h"

namespace calvora {

class TFjuros : public Window {
public:
    explicit TFjuros(App& app);
    forms::PageControl PageControl1{*this, "PageControl1"};
    forms::TabSheet TabSheet1{*this, "TabSheet1", PageControl1, "Devedor Empresas Públicas e Prestadores de Serviço"};
    forms::StringGrid Sselicemp{*this, "Sselicemp", &TabSheet1, 2, 2, 1, 1};
    forms::TabSheet TabSheet2{*this, "TabSheet2", PageControl1, "Devedor Fazenda Pública"};
    forms::StringGrid Sselic{*this, "Sselic", &TabSheet2, 2, 2, 1, 1};
    forms::Button Button1{*this, "Button1", nullptr, "Sair"};

    // Shown, the window reads both tables afresh.
    void FormShow() override;

    // The next use of each table reads its file again.
    void novaLeitura();
    // The table of debtor kind tabfe ('f': the public treasury; anything
    // else: companies), read into its grid on its first use since the last
    // novaLeitura.
    const tributos::TabelaDeJuros& tabela(char tabfe);

    // The interest between two dates, "#,##0.00"; "0" when either date does
    // not read; an end before the start is refused (taxes/interest_calc.h).
    std::string soma3(const std::string& dtaini, const std::string& dtafim, char tabfe);
    // The same counted from no earlier than the filing date dataajuiza;
    // dtaini may be a month key, annotated or not. "1" when a date does not
    // read; a filing date after dtafim is refused.
    std::string soma4(const std::string& dtaini, const std::string& dtafim, const std::string& dataajuiza,
                      char tabfe);
    // The pro-rata of the days left between two typed dates at rate valor
    // (taxes/interest_calc.h); 0 when a date does not read. soma3 counts
    // with the first, soma4 with the second: they are one rule.
    static long double jurosN(const std::string& valor, const std::string& datamenor, const std::string& datamaior,
                              bool pr);
    static long double jurosNx(const std::string& valor, const std::string& datamenor, const std::string& datamaior,
                               bool pr)
    {
        return jurosN(valor, datamenor, datamaior, pr);
    }
    // A typed date: repaired as the user would type it, then read.
    static std::optional<core::Date> lerData(const std::string& texto);

private:
    std::array<std::optional<tributos::TabelaDeJuros>, 2> lidas_;
};

// The window of that name.
TFjuros& Fjuros(const App& app);

}  // namespace calvora
