/*
 * Fills and queries the legal-table store. The constructor binds each table id to its grid,
 * description, file name and first data row. The loading methods read table files from the data
 * folder into those grids, and the lookup methods hand a table to the core functions that turn it
 * into rates, ceilings, factors or amounts. Any load through carregar, and any accepted TR
 * overlay, drops the ADC 58 figures that dvein caches, so dvein builds them again on its next
 * call. The judicial lookups read the method, filing date and época própria from the case window,
 * and the public debtor choice from the finalisation window.
 */
#include "shell/legaltables.h"

#include <vector>

#include "calc/case_grids.h"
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

TForm12::TForm12(App& app) : Window(app, "Form12", "Tabelas")
{
    // primeira is the first data row: 1 after a title row, 0 for tables without one, and 2 for
    // Sjurosfp's two heading rows.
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
    def(REDUCAO, Sirrfreducao, "da redução do IRRF", "irrfreducao.tab", 0);
    def(IPCA, Sipca, "do IPCA", "Sipca.tab", 1);
    def(JUROSFP, Sjurosfp, "de juros da Fazenda Pública", "JFpelkfp.tab", 2);
    using K = core::LegalKind;
    // The list follows the Id enum order, since index i gets kinds[i]. So IPCA reads as an index
    // like INPC and IPCA-E, and JUROSFP reads with the Selic kind.
    const K kinds[kTabelas] = {K::Correcao, K::Indice, K::Indice, K::Inss,  K::Irrf,        K::Irrf,  K::SalarioMinimo,
                               K::SeguroDesemprego, K::Urv, K::Selic, K::Fgts, K::ReducaoIrrf, K::Indice, K::Selic};
    for (int i = 0; i < kTabelas; ++i) tabelas_[i].kind = kinds[i];
}


void TForm12::FormCreate() { carregarTabelas(); }

void TForm12::FormShow() { PageControl1.setActivePageIndex(0); }

// ---------------------------------------------------------------- loading

bool TForm12::carregar(Id id, const std::string& arquivo)
{
    // The cache is dropped before the file check, so even a missing file discards figures built
    // from the previous tables.
    judiciais_.reset();
    core::LegalTable& t = tabelas_[id];
    const std::string path = session().dataFile(arquivo);
    // A missing file leaves the grid and the recorded file name untouched.
    if (!core::fileExists(path)) return false;
    // The name is recorded before reading, so a file that carregarTabela refuses still leaves its
    // name on the table.
    t.arquivo = arquivo;
    core::carregarTabela(t, *const_cast<core::Grid*>(t.grid), path);
    return true;
}

void TForm12::carregarAvisando(Id id, const std::string& arquivo)
{
    // A missing file passes silently. Only core::Error is reported here; any other exception goes
    // on to the caller and stops the remaining loads.
    try {
        carregar(id, arquivo);
    } catch (const core::Error&) {
        app().handleException(std::current_exception());
    }
}

// FGTS and SEGDES are not read here: FGTS comes with each blank calculation or montafgts, and
// SEGDES through carregarSeguroDesemprego.
void TForm12::carregarTabelas()
{
    carregarAvisando(JT, "jt.tab");
    carregarAvisando(INPC, "Sinpc.tab");
    carregarAvisando(IPCAE, "Sipcae.tab");
    carregarAvisando(IPCA, "Sipca.tab");
    carregarAvisando(INSS, "inss2.tab");
    carregarAvisando(IRRF, "irrf2.tab");
    carregarAvisando(REDUCAO, "irrfreducao.tab");
    carregarAvisando(SALMIN, "salmin.tab");
    carregarAvisando(IRRFRRA, "irrffrb.tab");
    carregarAvisando(URV, "urv.tab");
    carregarAvisando(SELIC, "selic.tab");
    carregarAvisando(JUROSFP, "JFpelkfp.tab");
}

void TForm12::recarregarTabelasDoCalculo()
{
    carregarAvisando(JT, "jt.tab");
    carregarAvisando(INSS, "inss2.tab");
    carregarAvisando(IRRF, "irrf2.tab");
    carregarAvisando(REDUCAO, "irrfreducao.tab");
    carregarAvisando(SALMIN, "salmin.tab");
    carregarAvisando(FGTS, "fgtstodos.tab");
}

bool TForm12::carregarSeguroDesemprego() { return carregar(SEGDES, "sgdes.tab"); }

bool TForm12::carregarTabelaTR() { return carregar(JT, "jt.tab"); }

bool TForm12::carregarSemCorrecao() { return carregar(JT, "Sem correção.tab"); }

void TForm12::carregarTabelaTR(const core::Grid& indice, const std::string& nome, const std::string& de,
                               const std::string& ate)
{
    // The table record and the grid are copied, so a throw from carregarTabela or sobrepoeTaxas
    // leaves Stab1 and tabelas_[JT] as they were.
    core::LegalTable t = tabelas_[JT];
    core::Grid nova(static_cast<const core::Grid&>(Stab1));
    const std::string path = session().dataFile("jt.tab");
    if (core::fileExists(path)) {
        t.arquivo = "jt.tab";
        core::carregarTabela(t, nova, path);
    }
    calc::sobrepoeTaxas(nova, indice, nome, de, ate);
    // The cache is dropped only once the overlay succeeded, just before Stab1 changes.
    judiciais_.reset();
    Stab1.takeCells(std::move(nova));
    // Only the file name and the problem text are copied back from the working record.
    tabelas_[JT].arquivo = t.arquivo;
    tabelas_[JT].problema = t.problema;
}

// ---------------------------------------------------------------- lookups

long double TForm12::dvein(const std::string& dataini, const std::string& datafim)
{
    const TFormEV& ev = FormEV(app());
    if (ev.metodoJudicial()) {
        // Each due date and end worked out once while the tables and the
        // filing date stay: a month list asks for the same ones again and
        // again.
        const core::Date distribuicao = ev.distribuicao();
        const bool fazenda = devedorFazenda();
        // The figures are rebuilt when none exist, the filing date changed or the debtor rule
        // flipped. The lambda copies the date, so the cached object keeps answering for the date
        // it was built with.
        if (!judiciais_ || distribuicao != distribuicaoDosJudiciais_ || fazenda != judiciais_->fazenda()) {
            judiciais_ = std::make_shared<core::AtualizacoesJudiciais>(
                tabelasJudiciais(), [distribuicao] { return distribuicao; }, fazenda);
            distribuicaoDosJudiciais_ = distribuicao;
        }
        return judiciais_->correcao(dataini, datafim, ev.epocaPropria());
    }
    return core::dvein(tabelas_[JT], dataini, datafim, ev.epocaPropria());
}

core::FatoresDeCorrecao TForm12::fatoresDeCorrecao() const
{
    const TFormEV& ev = FormEV(app());
    // Each call builds fresh judicial figures and never reuses dvein's cache.
    if (ev.metodoJudicial()) return core::FatoresDeCorrecao(tabelas_[JT], ev.epocaPropria(), atualizacoesJudiciais());
    return core::FatoresDeCorrecao(tabelas_[JT], ev.epocaPropria());
}

core::TabelasJudiciais TForm12::tabelasJudiciais() const
{
    // The pointers go into tabelas_, in the order TR, IPCA-E, Selic, IPCA, public debtor's
    // interest.
    return {&tabelas_[JT], &tabelas_[IPCAE], &tabelas_[SELIC], &tabelas_[IPCA], &tabelas_[JUROSFP]};
}

std::shared_ptr<core::AtualizacoesJudiciais> TForm12::atualizacoesJudiciais() const
{
    return atualizacoesJudiciais(devedorFazenda());
}

std::shared_ptr<core::AtualizacoesJudiciais> TForm12::atualizacoesJudiciais(bool fazenda) const
{
    const App& a = app();
    // Unlike dvein's copy, this lambda holds the App and reads the filing date anew on each call.
    return std::make_shared<core::AtualizacoesJudiciais>(
        tabelasJudiciais(), [&a] { return FormEV(a).distribuicao(); }, fazenda);
}

bool TForm12::devedorFazenda() const
{
    // The choice lives on the finalisation window, above this store: read
    // by name, as the claim windows read each other's options.
    const App& a = app();
    // A finalisation window not registered or not yet created means false; the query never creates
    // it.
    if (!a.registered("FFim") || !a.created("FFim")) return false;
    // A missing "Rfp", or a component of another type, also gives false.
    const auto* sim = dynamic_cast<const forms::RadioButton*>(a.window("FFim").findComponent("Rfp"));
    return sim && sim->checked();
}

long double TForm12::retornainss(const std::string& dta, const std::string& valor)
{
    return core::retornainss(tabelas_[INSS], dta, valor);
}

long double TForm12::teto(const std::string& dta, const std::string& valor)
{
    return core::teto(tabelas_[INSS], dta, valor);
}

std::vector<core::FaixaInss> TForm12::faixasinss(const std::string& dta)
{
    return core::faixasInss(tabelas_[INSS], dta);
}

core::ReducaoIrrf TForm12::reducaoirrf(const std::string& dta) { return core::reducaoIrrf(tabelas_[REDUCAO], dta); }

long double TForm12::irrf(Id id, long double divisor, const std::string& dta, const std::string& valor)
{
    // No bracket matched: no rate and no deduction left from an earlier call.
    fdif = 0;
    // If faixaIrrf throws, fdif stays zero instead of keeping the previous lookup's deduction.
    const core::FaixaIrrf f = core::faixaIrrf(tabelas_[id], divisor, dta, valor);
    fdif = f.deducao;
    return f.aliquota;
}

long double TForm12::retornairrf(const std::string& dta, const std::string& valor)
{
    return irrf(IRRF, 1, dta, valor);
}

long double TForm12::retornairrffrb(int meses, const std::string& dta, const std::string& valor)
{
    // A count of 0 becomes divisor 1, so zero never reaches the lookup as a divisor.
    return irrf(IRRFRRA, meses == 0 ? 1 : meses, dta, valor);
}

std::string TForm12::devsalmin(const std::string& dta) { return core::devsalmin(tabelas_[SALMIN], dta); }

void TForm12::montafgts(const std::string& data)
{
    core::StrToDate(data);  // a date that does not read stops before anything changes
    {
        // Row 0, the title row, is kept. The batch groups the row clears into one update of the
        // grid.
        core::Grid::Batch batch(Sfgtstodaos);
        for (int r = 1; r < Sfgtstodaos.rowCount(); ++r) Sfgtstodaos.clearRow(r);
    }
    // The grid is already cleared, so a missing "fgtstodos.tab" leaves Sfgtstodaos with only its
    // title row.
    if (!carregar(FGTS, "fgtstodos.tab")) return;
    core::montafgts(tabelas_[FGTS], data, Sfgtstodaos);
}

std::string TForm12::devolvefgtsacum(const std::string& data, int tipo)
{
    return core::devolvefgtsacum(tabelas_[FGTS], Sfgtstodaos, data, tipo);
}

std::string TForm12::unidata(const std::string& data, int numprimeiro, int numfim)
{
    return core::qs(data, numprimeiro, numfim);
}

// The currency name comes from Stab1 directly, so it follows whichever correction table is loaded
// there.
std::string TForm12::devolvemoeda(const std::string& data) { return core::devolvemoeda(Stab1, data); }

long double TForm12::devolveurv(int dia, int mes) { return core::devolveurv(tabelas_[URV], dia, mes); }

// The lookup name matches the "Form12" given to Window in the constructor.
TForm12& Form12(const App& app) { return app.get<TForm12>("Form12"); }

}  // namespace calvora
