/*
 * Runs the IRRF window. The constructor ties the count fields to their checkboxes and to hidden
 * mirrors. sbtn7 lays the three month grids out anew with their correction factors. sbtn1 runs the
 * chosen regime over the INSS window's grids, through the table lookups from tabelas. limparBases
 * either rebuilds the grids or zeroes their base column, before new bases are posted.
 */
#include "taxes/irrf.h"

#include "core/gridops.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/legaltables.h"
#include "taxes/inss.h"
#include "taxes/months.h"
#include "taxes/posting_calc.h"

namespace calvora {

namespace {

// Titles are separated by "#". Their counts (10, 4 and 5) match the column counts that sbtn7 sets.
const char* const kTitulosComp =
    "Data#Base IRRF#INSS#Base Liquido#IRRF Aliquota#IRRF Dedução#IRRF Cobrado#Correção#IRRF Cobrado Corrigido#Redução";
const char* const kTitulosCaixa = "Data#Base IRRF#INSS#Base Líquido";
const char* const kTitulosRfb =
    "Data#Base IRRF#INSS#Base Líquido(art 12-A, Lei 7713/88)#Base Líquido(art 12-B, Lei 7713/88)";

// The whole part of a typed count, "0" when it has none; text that is no
// count (a slip the page's check refuses) or passes its ceiling leaves the
// mirror as it was, never read as another number.
void espelhar(const forms::Edit& contagem, forms::Edit& espelho)
{
    const std::string& texto = contagem.text();
    if (core::isBlank(texto)) {
        espelho.setText("0");
        return;
    }
    if (!core::numeroBemFormado(texto)) return;
    const long double v = core::RP(texto);
    if (v < 0 || v > core::kindCeiling(core::ValueKind::WholeCount)) return;
    espelho.setText(core::IntToStr(static_cast<long long>(v)));
}

}  // namespace

// Both count fields start disabled, and only their checkbox enables them. Each change to a count
// field is copied at once into its hidden mirror.
TFIRRF::TFIRRF(App& app) : ClaimWindow(app, "FIRRF", "Opção para Cálculo do Imposto de Renda", 12, 2)
{
    using core::ValueKind;
    Rxfrb.setKind(core::field(ValueKind::WholeCount, Label2.caption()));
    RxSmeses.setKind(core::field(ValueKind::WholeCount, Label3.caption()));
    dtaini.setKind(core::field(ValueKind::Date, Label4.caption()));
    comoData(dtaini);
    Edata.setEnabled(false);
    Rxfrb.setEnabled(false);
    RxSmeses.setEnabled(false);
    for (forms::Edit* e : {&Econti, &Econti13, &Edit1, &Edit2}) e->setVisible(false);
    Chirff.OnClick = [this] { Rxfrb.setEnabled(Chirff.checked()); };
    Cmeses.OnClick = [this] { RxSmeses.setEnabled(Cmeses.checked()); };
    Rxfrb.OnChange = [this] { espelhar(Rxfrb, Edit1); };
    RxSmeses.OnChange = [this] { espelhar(RxSmeses, Edit2); };
    criarBotoes();
}

void TFIRRF::FormCreate()
{
    core::enchegrid(kTitulosComp, STcomp, 0, 10);
    core::enchegrid(kTitulosCaixa, STcaixa, 0, 4);
    core::enchegrid(kTitulosRfb, STfrb1127, 0, 5);
    PageControl1.setActivePageIndex(0);
}

// The calculation date is copied from the case window each time the window opens. Blank counts
// become "0" so that later reads find a number.
void TFIRRF::FormShow()
{
    Edata.setText(FormEV(app()).dtapresc.text());
    Edata.setEnabled(false);
    for (forms::Edit* e : {&Edit1, &Edit2, &Rxfrb, &RxSmeses})
        if (e->text().empty()) e->setText("0");
    // The enabling rule is applied again here, because OnClick applies it only on a click.
    Rxfrb.setEnabled(Chirff.checked());
    RxSmeses.setEnabled(Cmeses.checked());
    PageControl1.setActivePageIndex(0);
}

void TFIRRF::BProximoClick()
{
    sbtn7();
    seguir();
}

void TFIRRF::BAnteriorClick()
{
    BProximo->setEnabled(true);
    FormEV(app()).vem(indice + 2, *this);
}

void TFIRRF::sbtn7()
{
    const TFormEV& ev = FormEV(app());
    // One row per month from the start date to the dismissal, plus a title row (linhas).
    const std::vector<std::string> meses = mesesAte(inicioDosMeses(dtaini, Edata, ev.admissao()), ev.demissao());
    const int linhas = static_cast<int>(meses.size()) + 1;
    const std::string atual = ev.dtaatual.text();
    TForm12& t = Form12(app());
    // Every factor first: a month the correction table lacks stops here.
    std::vector<std::string> fatores;
    fatores.reserve(meses.size());
    // Every factor is computed before any grid is cleared. A month missing from the correction
    // table therefore throws with all three grids left as they were.
    core::FatoresDeCorrecao fator = t.fatoresDeCorrecao();  // the walk shared between the months
    for (const std::string& mes : meses) fatores.push_back(core::ft("i", fator(mes, atual)));
    const std::pair<forms::StringGrid*, const char*> grades[] = {
        {&STfrb1127, kTitulosRfb}, {&STcomp, kTitulosComp}, {&STcaixa, kTitulosCaixa}};
    for (const auto& [g, titulos] : grades) {
        core::Grid::Batch batch(*g);
        g->clearAll();
        // The column count follows the grid, matching the number of titles in each list.
        const int colunas = g == &STfrb1127 ? 5 : g == &STcomp ? 10 : 4;
        g->setColCount(colunas);
        g->setRowCount(linhas);
        core::enchegrid(titulos, *g, 0, colunas);
        for (int r = 1; r < linhas; ++r) g->setCell(0, r, meses[r - 1]);
    }
    core::Grid::Batch batch(STcomp);
    // Only the competence grid keeps the factor, in column 7 ("Correção").
    for (int r = 1; r < linhas; ++r) STcomp.setCell(7, r, fatores[r - 1]);
}

tributos::TabelasIrrf TFIRRF::tabelas() const
{
    TForm12& t = Form12(app());
    tributos::TabelasIrrf tab;
    // Each lookup pairs the rate with t.fdif, read at the time of the call, not when tabelas runs.
    tab.mensal = [&t](const std::string& d, const std::string& v) {
        const long double a = t.retornairrf(d, v);
        return core::FaixaIrrf{a, t.fdif};
    };
    tab.acumulada = [&t](int meses, const std::string& d, const std::string& v) {
        const long double a = t.retornairrffrb(meses, d, v);
        return core::FaixaIrrf{a, t.fdif};
    };
    tab.reducao = [&t](const std::string& d) { return t.reducaoirrf(d); };
    return tab;
}

int TFIRRF::anoDoPagamento() const { return FormEV(app()).dataAtual().year(); }

bool TFIRRF::rendimentosAnteriores() const
{
    // Only the law's regime can give true here, and only when the accumulated base of STfrb1127 is
    // not zero.
    return Rrra.checked() && tributos::baseAcumulada(STfrb1127) != 0;
}

void TFIRRF::sbtn1()
{
    const TForm1_INSS& inss = Form1_INSS(app());
    const std::vector<const core::Grid*> grades = {&inss.Sprin_decterc, &inss.Sprin_ferias, &inss.Sprin};
    const bool lei = Rrra.checked();
    // Caixa, RFB and the law's regime all fill the Caixa and RFB grids. The counts of earlier
    // months and Decembers go to the hidden fields.
    if (Rcaixa.checked() || Rrfb.checked() || lei) {
        const TFormEV& ev = FormEV(app());
        const tributos::MesesAnteriores m = tributos::caixaRfb(
            STcaixa, STfrb1127, grades, anoDoPagamento(), core::qs(core::DateToStr(ev.admissao()), 4, 10), lei);
        Econti.setText(core::IntToStr(m.meses));
        Econti13.setText(core::IntToStr(m.dezembros));
    }
    // The 13th salary's INSS is deducted from the 13th salary alone.
    if (lei)
        tributos::competenciaDoAno(STcomp, {&inss.Sprin_ferias, &inss.Sprin}, tabelas(), &inss.Sprin_decterc,
                                   anoDoPagamento());
    else if (Rcomp.checked())
        tributos::competencia(STcomp, {&inss.Sprin_ferias, &inss.Sprin}, tabelas(), &inss.Sprin_decterc);
    tributos::zerosEscritos(STcomp, 3);
    tributos::zerosEscritos(STcaixa, 3);
    tributos::zerosEscritos(STfrb1127, 4);
}

void TFIRRF::limparBases()
{
    const TFormEV& ev = FormEV(app());
    // The checked-item test first makes sure the list has an entry at indice.
    if (ev.Chverbas.count() > indice && ev.Chverbas.checked(indice)) {
        Edata.setText(ev.dtapresc.text());
        sbtn7();
        return;
    }
    for (forms::StringGrid* g : {&STcomp, &STcaixa, &STfrb1127}) {
        tributos::limparSobras(*g);
        core::Grid::Batch batch(*g);
        // Column 1 of each data row is reset to "0,00", starting below the title row.
        for (int r = 1; r < g->rowCount(); ++r) g->setCell(1, r, "0,00");
    }
}

TFIRRF& FIRRF(const App& app) { return app.get<TFIRRF>("FIRRF"); }

}  // namespace calvora
