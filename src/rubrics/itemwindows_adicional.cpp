// "Adicional por Tempo de Serviço" and "Adicional de Transferência".
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/typedvalue.h"
#include "platform/dialogs.h"
#include "rubrics/itemwindows.h"
#include "rubrics/rubricengine.h"
#include "shell/app.h"
#include "shell/ftd.h"
#include "shell/repeatrows.h"
#include "shell/scratch.h"

namespace calvora {

// Drives the wizard window shared by two additionals, each described by a ConfiguracaoAdicional:
// window name, title, index, the repeat button's caption, and whether it is the complete variant.
// The complete variant ("FVNovas") gets seven pages, the overtime options, a second repeat button
// and three reflex grids. The other gets four pages and none of these. BProximoClick walks the
// pages in order: sbtn7 lays the months into ST1, calculaReflexos computes and writes the
// reflections into Soutras, and the last step prunes Soutras, recomputes and calls seguir.
const ConfiguracaoAdicional kAdicionalTempoDeServico{"FVNovas", "Adicional por Tempo de Serviço", 14,
                                                     "Repetir 1ª coluna", true};
const ConfiguracaoAdicional kAdicionalTransferencia{"FVNovas1", "Adicional de Transferência", 15, "Repetir", false};

namespace {

// Options, input grid, reflections, the holders; and the three pages of
// paid reflexes of "Adicional por Tempo de Serviço".
int paginas(const ConfiguracaoAdicional& c) { return c.completo ? 7 : 4; }

}  // namespace

TFVNovas::OpcoesDeHorasExtras::OpcoesDeHorasExtras(forms::Form& f, forms::Component* pagina)
    : GroupBox2(f, "GroupBox2", pagina, "Reflexos em Horas Extras "),
      CheckHE(f, "CheckHE", &GroupBox2, "Refletir em Horas Extras", true),
      CVisuAnexo(f, "CVisuAnexo", &GroupBox2, "Visualizar o Anexo", true),
      CIfgts(f, "CIfgts", &GroupBox2, "Incindir em FGTS", true),
      CIinss(f, "CIinss", &GroupBox2, "Incindir em INSS", true),
      CIirrf(f, "CIirrf", &GroupBox2, "Incindir em IRRF", true),
      CSomarResumo(f, "CSomarResumo", &GroupBox2, "Somar ao Resumo Geral (e visualizar)", true),
      CVisuResumo(f, "CVisuResumo", &GroupBox2, "Visualizar no Resumo Geral (s/ somar)")
{
    GroupBox2.setVisible(false);
}

TFVNovas::TFVNovas(App& app, const ConfiguracaoAdicional& c)
    : ClaimWindow(app, c.nome, c.titulo, c.indice, paginas(c)),
      configuracao(c),
      horasExtras(seHouver<OpcoesDeHorasExtras>(c.completo, *this, pagina(0))),
      Button6(seHouver<forms::Button>(c.completo, *this, "Button6", pagina(1), "Repetir 2ª coluna")),
      SdsrPago(seHouver<forms::StringGrid>(c.completo, *this, "SdsrPago", pagina(4), 2, 2, 1, 1)),
      SreflxHEPagas(seHouver<forms::StringGrid>(c.completo, *this, "SreflxHEPagas", pagina(5), 2, 2, 1, 1)),
      SReflxDSRsHE(seHouver<forms::StringGrid>(c.completo, *this, "SReflxDSRsHE", pagina(6), 2, 2, 1, 1))
{
    criarBotoes();
    Rmulti.setVisible(false);
    Rmultidsrs.setVisible(false);
    core::enchegrid("Data#Porcentagem#Valor Pago", ST1, 0, 3);
    core::enchegrid("Data#Descrição#Valor#Valor Pago", Soutras, 0, 4);
    // A legal additional: its percentage or value is never negative.
    declaraEntrada(ST1, false);
    declaraReflexos(Soutras, Cgravar, [this] { calculaReflexos(); });
    ST1.editing = true;
    Soutras.editing = true;
    ST1.colWidths = {80, 120, 120};
    Soutras.colWidths = {80, 300, 110, 110};
    CMedia.OnClick = [this] { CMediaClick(); };
    CMediaap.OnClick = [this] { CMediaapClick(); };
    Button4.OnClick = [this] { Button4Click(); };
    Button4.actsOnRows(ST1, forms::RowAction::Fills);
    if (Button6) {
        Button6->OnClick = [this] { Button6Click(); };
        Button6->actsOnRows(ST1, forms::RowAction::Fills);
    }
    Baj.OnClick = [this] { BajClick(); };
    ST1.OnExit = [this] { ST1Exit(); };
    Soutras.OnExit = [this] { SoutrasExit(); };
}

void TFVNovas::FormCreate()
{
    // With the tabs hidden, pages change only from code such as BProximoClick.
    for (forms::TabSheet* p : PageControl1.pages()) p->setTabVisible(false);
    PageControl1.setActivePageIndex(0);
}

void TFVNovas::FormShow()
{
    // Running both handlers once makes the dependent average boxes match the ticks as they stand
    // when the window is shown.
    CMediaClick();
    CMediaapClick();
}

void TFVNovas::CMediaClick() { habilitaMedia(CMedia, Catmedia); }
void TFVNovas::CMediaapClick() { habilitaMedia(CMediaap, Catmediaap); }

void TFVNovas::sbtn7()
{
    // The percentage and the typed value are told apart by their titles:
    // each keeps what was typed under it, and never takes the other's.
    dispoeNosMeses(app(), ST1, StempST1, Ftemp(app()).SSalInd,
                   Ropcomissao.checked() ? "Data#Porcentagem#Valor Pago" : "Data#Valor#Valor Pago");
    declaraEntrada(ST1, false);
}

void TFVNovas::sbtn1() { calculaadicional(app(), Sprin, ST1, Ropcomissao.checked(), Czerar.checked()); }

void TFVNovas::reflexos()
{
    refleteNasOutrasVerbas(*this, Soutras, Sprin, ST1);
}

void TFVNovas::limpaOutras()
{
    core::Grid::Batch lote(Soutras);
    // Walks upward from the last row but one to row 1, so a removal never shifts a row still to be
    // visited. The header and the last row are never removed. For example, with 5 rows only rows
    // 3, 2 and 1 are tested.
    for (int r = Soutras.rowCount() - 2; r >= 1; --r)
        if (!core::cck(Soutras.cell(0, r))) core::Remrow(Soutras, r);
    // Runs after the removals, over the rows that remain, so the money format covers each
    // surviving row.
    for (int r = 1; r < Soutras.rowCount(); ++r) {
        Soutras.setCell(3, r, core::dinheiroDigitado(Soutras.cell(3, r)));
    }
}

void TFVNovas::calculaReflexos()
{
    sbtn1();
    Ftd(app()).folhaCongelavel(Soutras, Cgravar.checked(), [this] { reflexos(); });
    // Only the complete variant computes again after reflexos has run, so its Sprin holds a result
    // taken after the reflections.
    if (configuracao.completo) sbtn1();
}

void TFVNovas::BProximoClick()
{
    // Taking the focus away lets a grid still being edited fire its OnExit before the page's step
    // runs.
    setActiveControl(nullptr);
    switch (PageControl1.activePageIndex()) {
    case 0:
        sbtn7();
        // Two fixed columns in Soutras keep date and description in view while scrolling.
        Soutras.setFixedCols(2);
        PageControl1.setActivePageIndex(1);
        break;
    case 1:
        calculaReflexos();
        PageControl1.setActivePageIndex(2);
        break;
    default:
        // On the last page, only the complete variant prunes Soutras before the final computation
        // and seguir.
        if (configuracao.completo) limpaOutras();
        sbtn1();
        seguir();
        break;
    }
}

void TFVNovas::BFecharClick()
{
    setActiveControl(nullptr);
    ClaimWindow::BFecharClick();
}

void TFVNovas::Button4Click()
{
    // "Repetir" of "Adicional de Transferência" copies the value and the paid value.
    repeteLinha(ST1, 1, configuracao.completo ? 1 : 2);
}

void TFVNovas::Button6Click() { repeteLinha(ST1, 2, 2); }

void TFVNovas::BajClick() { avisoGravarModificacoes(); }

void TFVNovas::ST1Exit() { valoresDigitados(ST1, 1, -1); }

void TFVNovas::SoutrasExit() { valoresDigitados(Soutras, 2, -1); }

// Each accessor looks up the window by the name its configuration gives it.
TFVNovas& FVNovas(const App& app) { return app.get<TFVNovas>("FVNovas"); }
TFVNovas& FVNovas1(const App& app) { return app.get<TFVNovas>("FVNovas1"); }

}  // namespace calvora
