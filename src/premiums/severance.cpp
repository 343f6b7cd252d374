/*
 * Builds the termination items sheet (ST1) from the case window's dates and options, this window's
 * boxes and the other values grid (SVResc), then applies the typed paid values (RescSvlpago) with
 * the correction to the case's date. The wizard runs through the inner options page, the inner
 * other values page and the paid values page. Leaving the other values repairs their months and
 * rebuilds the sheet. Leaving the paid values rebuilds it again and applies the payments. The
 * reflection builders all go through reflexos, which pairs the case from casoDeReflexo with the
 * 13th salary and vacation period lists before handing off to calc::montaReflexos.
 */
#include "premiums/severance.h"

#include "calc/termination.h"
#include "core/datetext.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "premiums/monthlyclaims.h"
#include "premiums/parcels.h"
#include "premiums/periodwindows.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/legaltables.h"
#include "shell/repeatrows.h"
#include "shell/scratch.h"

namespace calvora {

namespace {

// PageControl1: the options and other values, the paid values, the sheet.
constexpr int kPaginaPagos = 1;
// Three outer pages: the options, the paid values (kPaginaPagos) and page 2, which the header
// takes as resultado_ for the hidden grids.
constexpr int kPaginas = 3;

// Six '#'-separated headers, one per SVResc column; the edit mask handler finds the month column
// by its header text "Data".
const char* const kTitulosOutros = "Data#Descrição#Valor#FGTS (sim/não)#INSS (sim/não)#IRFF (sim/não)";

// The correction factor between two months or days, from the legal tables.
core::CorrecaoEntre correcao(const App& app)
{
    TForm12& tabelas = Form12(app);
    // The lambda keeps a reference to the tables window, not a copy, so it reads the tables as
    // they stand at each call and must not outlive that window.
    return [&tabelas](const std::string& de, const std::string& ate) { return tabelas.dvein(de, ate); };
}

// A check box of another window that may not have it yet: unchecked then.
bool opcao(const App& app, const char* janela, const char* nome)
{
    // A missing component, or one that is neither a check box nor a radio button, reads as false.
    const auto* c = dynamic_cast<const forms::CheckBox*>(app.window(janela).findComponent(nome));
    if (c) return c->checked();
    const auto* r = dynamic_cast<const forms::RadioButton*>(app.window(janela).findComponent(nome));
    return r && r->checked();
}

bool rubrica(const App& app, int k)
{
    const forms::CheckListBox& itens = FormEV(app).Chverbas;
    // An index past the list's count reads as unchecked; sbtn7 asks index 0 for the 13th salary
    // and 1 for vacations.
    return k < itens.count() && itens.checked(k);
}

calc::OpcoesDaLista opcoesDaLista(const forms::CheckBox& media, const forms::CheckBox& atualiza,
                                  const forms::CheckBox* dobra)
{
    // A null dobra reads as false; the 13th salary list passes null because it has no such box.
    return {media.checked(), atualiza.checked(), dobra && dobra->checked()};
}

// An other value's month as the repair completes it ("05/23" is 05/2023);
// a blank is no month; anything that does not repair ("13/2023", "00/2023",
// "5/2023") stays exactly as typed, for the check to refuse it.
std::string mesDoOutro(const std::string& texto)
{
    if (core::isBlank(texto)) return {};
    std::string mes;
    // A ConvertError and an empty repair both fall back to the text as typed.
    try {
        mes = core::mesReparado(texto);
    } catch (const core::ConvertError&) {
        return texto;
    }
    return mes.empty() ? texto : mes;
}

}  // namespace

TForm_VResc::TForm_VResc(App& app) : ClaimWindow(app, "Form_VResc", "Verbas Rescisórias", 2, kPaginas)
{
    // The inner tabs are hidden, so only the wizard buttons switch between options and other
    // values.
    for (forms::TabSheet* t : PageControl2.pages()) t->setTabVisible(false);
    for (forms::Component* c : std::initializer_list<forms::Component*>{&CCAPrevio, &CAvisoPrev, &EdiasAP})
        c->setVisible(false);
    PageControl2.setActivePageIndex(0);
    E467.setKind(calc::campoDaMulta467());
    E467.setMoney(true);
    criarBotoes();
    SVResc.setColumnKind(0, calc::campoDoMesDoOutro());
    SVResc.setColumnKind(2, calc::campoDoValorDoOutro());
    // An other value is an item of the sheet only with its month.
    SVResc.setRowKeys({0}, [this] { return CinclOV.checked(); });
    RescSvlpago.setColumnKind(3, calc::campoDoPago());
    RescSvlpago.setKeyColumns({0, 1});  // a row is the month and the item
    // The amount due is the items sheet's own, copied at every rebuild.
    RescSvlpago.setWrittenColumns({"Salário"});

    core::enchegrid(kTitulosOutros, SVResc, 0, 6);
    SVResc.editing = true;
    // Columns 3 to 5 hold the FGTS, INSS and IRFF flags that SVRescClick toggles.
    SVResc.flagColumns = {3, 4, 5};
    SVResc.OnClick = [this] { SVRescClick(); };
    SVResc.OnExit = [this] { SVRescExit(); };
    SVResc.OnGetEditMask = [this](int col, int, std::string& mask) {
        // Only the column whose row 0 header is "Data" gets the month mask, so the other columns
        // stay free text.
        if (SVResc.cell(col, 0) == "Data") mask = "!99/0000;1";
    };
    BNovaLinha.OnClick = [this] { BNovaLinhaClick(); };
    BExcluirLinha.OnClick = [this] { BExcluirLinhaClick(); };
    BNovaLinha.actsOnRows(SVResc, forms::RowAction::Adds);
    BExcluirLinha.actsOnRows(SVResc, forms::RowAction::Removes);
    // The items of "Inserir (13o-Férias-1/3)" each add their row.
    for (forms::Component* item : PopupMenu1.children()) {
        // The caption is copied once here, so a caption changed later does not change the inserted
        // description.
        const std::string descricao = item->caption();
        item->OnClick = [this, descricao] { inserirItem(descricao); };
        item->actsOnRows(SVResc, forms::RowAction::Adds);
    }
    RescSvlpago.editing = true;
    RescSvlpago.OnExit = [this] { RescSvlpagoExit(); };
    BRepetir.OnClick = [this] { BRepetirClick(); };
    BRepetir.actsOnRows(RescSvlpago, forms::RowAction::Fills);
}

std::array<forms::StringGrid*, 11> TForm_VResc::SNV()
{
    return {&SNV0, &SNV1, &SNV2, &SNV3, &SNV4, &SNV5, &SNV6, &SNV7, &SNV8, &SNV9, &SNV10};
}

void TForm_VResc::FormShow()
{
    // Every show puts the eleven SNV grids back to 8 columns and SVResc to 6, then writes the
    // headers again.
    for (forms::StringGrid* g : SNV()) g->setColCount(8);
    SVResc.setColCount(6);
    core::enchegrid(kTitulosOutros, SVResc, 0, 6);
}

// ---- The termination items

void TForm_VResc::sbtn7(bool Bl)
{
    const App& a = app();
    TFormEV& ev = FormEV(a);
    const TForm_DecTerc& decTerc = Form_DecTerc(a);
    const TForm_Ferias& ferias = Form_Ferias(a);

    calc::EntradaRescisao e;
    // The dates are read first: one that does not read stops here.
    e.admissao = core::DateToStr(ev.admissao());
    e.demissao = core::DateToStr(ev.demissao());
    e.dataAtual = core::DateToStr(ev.dataAtual());
    e.correcao = correcao(a);
    e.salarios = &Ftemp(a).sprinEV;
    // Example: with Creflx checked and ST1 at 5 columns, coluna is 5; with 2 columns or Creflx
    // unchecked, it is 1.
    e.coluna = ev.Creflx.checked() && ev.ST1.colCount() >= 3 ? ev.ST1.colCount() : 1;
    // Row 0 is the header, so the last month is rowCount - 1.
    e.ultimoMes = ev.ST1.rowCount() - 1;
    e.aviso = ev.CAvisoPrev.checked();
    e.formaDoAviso = ev.CCAPrevio.text();
    e.diasAviso = ev.EdiasAP.text();
    e.saldo = CSaldoSal.checked();
    e.multa477 = CMulta477.checked();
    // The 13th salary is computed only when its "Não demonstrar" box is clear and the case
    // window's first item is checked.
    e.decTerc = !C13.checked() && rubrica(a, 0);
    e.ferias = !Cferias.checked() && rubrica(a, 1);
    e.outrosValores = CinclOV.checked();
    // Art. 467 is computed unless "Não calcular" is checked; the value and base boxes only matter
    // then.
    e.multa467 = !RMulta467_Nao.checked();
    e.especifica467 = C467espc.checked();
    e.valor467 = E467.text();
    e.base467 = {Cap467.checked(), Css467.checked(), Cm477467.checked(), C13467.checked(),
                 Cf467.checked(),  C13f467.checked(), Cov467.checked()};
    e.zerar = Czerar.checked();
    e.fgtsDosOutros = Bl;
    // The finalisation's FGTS percentage, "8,00" while it holds no digit.
    const std::string& percentual = componente<forms::Edit>(a, "FFim", "Epercentual").text();
    e.percentualFgts = core::isBlank(percentual) ? "8,00" : percentual;
    e.jam = marcado(a, "FFim", "Cjam");
    e.listaDecTerc = &decTerc.ST1;
    e.opcoesDecTerc = opcoesDaLista(decTerc.Cfmedia, decTerc.Catmedia, nullptr);
    e.listaFerias = &ferias.ST1;
    e.opcoesFerias = opcoesDaLista(ferias.Cfmedia, ferias.Catmedia, &ferias.Cdf);
    e.outros = &SVResc;
    // The typed paid values are passed alongside the grids, so the rebuild works from what the
    // user entered in RescSvlpago.
    calc::sbtn7(ST1, RescSvlpago, Sback, e, &Ftd(a).digitados(RescSvlpago));
}

void TForm_VResc::aplicarPagos()
{
    const TFormEV& ev = FormEV(app());
    const std::string atual = core::DateToStr(ev.dataAtual());
    // The last argument is the negation of the vacation window's Cfmedia box.
    calc::aplicaPagos(ST1, RescSvlpago, Czerar.checked(), atual, correcao(app()), core::DateToStr(ev.demissao()),
                      !Form_Ferias(app()).Cfmedia.checked());
}

void TForm_VResc::outravez()
{
    // The sheet is rebuilt with the other values' FGTS before the payments are applied, because
    // aplicarPagos works on the rebuilt ST1.
    sbtn7(true);
    aplicarPagos();
}

// ---- Wizard

void TForm_VResc::conferePagina()
{
    // On the paid values page only the payments are checked; the options and other values were
    // checked on the way out of page 0.
    if (PageControl1.activePageIndex() != 0) {
        calc::checaPagos(RescSvlpago);
        return;
    }
    forms::checkTyped(TabSheet6);
    // The other values are checked only when their inner page is the one being left.
    if (PageControl2.activePageIndex() != 1) return;
    {
        // The batch ends at the brace, so the repaired months are in place before checkTyped reads
        // the page.
        core::Grid::Batch batch(SVResc);
        for (int r = 1; r < SVResc.rowCount(); ++r) SVResc.setCell(0, r, mesDoOutro(SVResc.cell(0, r)));
    }
    forms::checkTyped(TabSheet7);
}

void TForm_VResc::BProximoClick()
{
    // Focus is taken off the current control before the pages are read.
    setActiveControl(nullptr);
    if (PageControl1.activePageIndex() == 0) {
        if (PageControl2.activePageIndex() == 0) {
            PageControl2.setActivePageIndex(1);
            return;
        }
        // The case's dates are read before anything changes.
        TFormEV& ev = FormEV(app());
        ev.demissao();
        ev.dataAtual();
        // The months are repaired before the rebuild, so sbtn7 reads "05/23" as 05/2023 and the
        // marked descriptions.
        repararOutros();
        sbtn7(false);
        {
            core::Grid::Batch batch(RescSvlpago);
            // A blank paid value becomes "0,00", so the paid values check finds a number in every
            // row.
            for (int r = 1; r < RescSvlpago.rowCount(); ++r)
                if (core::isBlank(RescSvlpago.cell(3, r))) RescSvlpago.setCell(3, r, "0,00");
        }
        PageControl1.setActivePageIndex(kPaginaPagos);
        return;
    }
    // Leaving the paid values rebuilds without the other values' FGTS (false), applies the
    // payments, then moves on.
    sbtn7(false);
    aplicarPagos();
    seguir();
}

void TForm_VResc::BAnteriorClick()
{
    setActiveControl(nullptr);
    // Going back always re-enables "Próximo".
    BProximo->setEnabled(true);
    if (PageControl1.activePageIndex() != 0) {
        PageControl1.setActivePageIndex(0);
        return;
    }
    if (PageControl2.activePageIndex() != 0) {
        PageControl2.setActivePageIndex(0);
        return;
    }
    // From the first inner page, the window hands control back to the case window.
    FormEV(app()).vem(indice + 2, *this);
}

void TForm_VResc::repararOutros()
{
    const core::Date admissao = FormEV(app()).admissao();
    core::Grid::Batch batch(SVResc);
    const core::TypedField mesDoItem = calc::campoDoMesDoOutro();
    for (int r = 1; r < SVResc.rowCount(); ++r) {
        // Example: admission in 03/2020 and month "01/2019" turn "Aviso" into " Aviso"; the next
        // pass finds the leading blank and leaves it.
        const std::string mes = mesDoOutro(SVResc.cell(0, r));
        SVResc.setCell(0, r, mes);
        // A value dated before the contract is marked by one blank before
        // its description (once: the mark is not added again on every pass).
        const std::optional<core::Date> dia = core::readDate(mesDoItem, mes);
        if (dia && *dia < admissao && !core::startsWith(SVResc.cell(1, r), " "))
            SVResc.setCell(1, r, " " + SVResc.cell(1, r));
    }
}

// ---- The grids' own handlers

void TForm_VResc::SVRescClick()
{
    const int col = SVResc.col();
    const int row = SVResc.row();
    // Only the three flag columns of data rows toggle; the header row and the other columns do
    // nothing.
    if (col >= 3 && col <= 5 && row >= 1) SVResc.toggleFlag(col, row);
}

void TForm_VResc::SVRescExit()
{
    core::Grid::Batch batch(SVResc);
    const core::TypedField valor = calc::campoDoValorDoOutro();
    for (int r = 1; r < SVResc.rowCount(); ++r) {
        // On leaving the grid, each value is normalised as money and each month is repaired, row
        // by row.
        SVResc.setCell(2, r, dinheiroNaSaida(valor, SVResc.cell(2, r)));
        SVResc.setCell(0, r, mesDoOutro(SVResc.cell(0, r)));
    }
}

void TForm_VResc::RescSvlpagoExit()
{
    core::Grid::Batch batch(RescSvlpago);
    const core::TypedField pago = calc::campoDoPago();
    for (int r = 1; r < RescSvlpago.rowCount(); ++r)
        RescSvlpago.setCell(3, r, dinheiroNaSaida(pago, RescSvlpago.cell(3, r)));
}

void TForm_VResc::BNovaLinhaClick() { inserirItem({}); }

void TForm_VResc::BExcluirLinhaClick()
{
    // The grid keeps at least one data row: with 2 rows (header plus one) nothing is removed.
    if (SVResc.rowCount() > 2 && SVResc.row() >= 1) core::Remrow(SVResc, SVResc.row());
}

void TForm_VResc::inserirItem(const std::string& descricao)
{
    // Example: with row 3 current, the new row is 4; with no current row (-1) or the header
    // current, it goes in at row 1.
    const int linha = std::max(SVResc.row(), 0) + 1;
    core::Insrowstr(SVResc, linha, 1, descricao);
    SVResc.setRow(linha);
}

void TForm_VResc::BRepetirClick() { repeteLinha(RescSvlpago, 3, 3); }

// ---- Reflection builders

calc::CasoDeReflexo casoDeReflexo(const App& app)
{
    const TFormEV& ev = FormEV(app);
    // The notice days are read from the case window's EdiasAP, not this window's hidden copy.
    return {core::DateToStr(ev.demissao()), core::DateToStr(ev.dataAtual()), ev.EdiasAP.text(), correcao(app),
            ev.contratoDasListas()};
}

void reflexos(const App& app, calc::Reflexo membro, core::Grid& gridrecebe, const core::Grid& gridenvia,
              const core::Grid* gridst1, const calc::CaixasDeReflexo& caixas, const calc::MediasDeReflexo& medias,
              bool porcentagem)
{
    calc::PedidoDeReflexo p;
    p.membro = membro;
    p.planilha = &gridenvia;
    p.entrada = gridst1;
    p.caixas = caixas;
    p.medias = medias;
    p.porcentagem = porcentagem;
    // An entry grid of the windows keeps its paid values by reflection for
    // the life of the calculation.
    if (auto* g = dynamic_cast<forms::StringGrid*>(&gridrecebe)) p.pagos = &Ftd(app).digitados(*g);
    // The 13th salary list comes before the vacation list.
    calc::montaReflexos(gridrecebe, p, {Form_DecTerc(app).ST1, Form_Ferias(app).ST1}, casoDeReflexo(app));
}

void TForm_VResc::VCom(core::Grid& gridrecebe, const core::Grid& gridenvia, const core::Grid& gridst1, bool ckap,
                       bool, bool ck13, bool ckfer)
{
    // ckss is dropped; only the notice, 13th salary and vacation boxes reach the builder.
    reflexos(app(), calc::Reflexo::VCom, gridrecebe, gridenvia, &gridst1, {ckap, ck13, ckfer});
    // VCom and VComNVantx switch this window to the paid values page; VComdsrs and VComIns do not.
    PageControl1.setActivePageIndex(kPaginaPagos);
}

void TForm_VResc::VComdsrs(core::Grid& gridrecebe, const core::Grid& gridenvia, bool ckap, bool, bool ck13,
                           bool ckfer)
{
    // No entry grid is given here (nullptr), unlike VCom.
    reflexos(app(), calc::Reflexo::VComdsrs, gridrecebe, gridenvia, nullptr, {ckap, ck13, ckfer});
}

void TForm_VResc::VComIns(core::Grid& gridrecebe, const core::Grid& gridenvia, const core::Grid& gridst1,
                          bool ckap, bool, bool ck13, bool ckfer)
{
    const App& a = app();
    // The four means come in the same order as VComNVantx's {cmediaap, catmediaap, cmedia,
    // catmedia}; any box missing from the commissions window reads as false.
    const calc::MediasDeReflexo medias{opcao(a, "Form_comissoes", "CMediaap"), opcao(a, "Form_comissoes", "Catmediaap"),
                                       opcao(a, "Form_comissoes", "CMedia"), opcao(a, "Form_comissoes", "Catmedia")};
    reflexos(a, calc::Reflexo::VComIns, gridrecebe, gridenvia, &gridst1, {ckap, ck13, ckfer}, medias,
             opcao(a, "Form_comissoes", "Ropcomissao"));
}

void TForm_VResc::VComNVantx(core::Grid& gridrecebe, const core::Grid& gridenvia, const core::Grid& gridst1,
                             bool ckap, bool, bool ck13, bool ckfer, bool opc, bool, bool mult, bool multdsr,
                             bool cmedia, bool catmedia, bool cmediaap, bool catmediaap)
{
    // The computed modes keep the value in column 3, the typed one in column 1.
    reflexos(app(), calc::Reflexo::VComNVantx, gridrecebe, gridenvia, &gridst1, {ckap, ck13, ckfer},
             {cmediaap, catmediaap, cmedia, catmedia}, opc || mult || multdsr);
    PageControl1.setActivePageIndex(kPaginaPagos);
}

void TForm_VResc::VComNV2(core::Grid& gridrecebe, const core::Grid&, const core::Grid&, core::Grid& gridpago, bool,
                          bool, bool, bool, bool, bool czerar, bool cmedia)
{
    // Of the boxes, only czerar and cmedia are read; cmedia selects the mean in the price of the
    // VComNVantx member.
    calc::VComNV2(gridrecebe, gridpago, czerar, casoDeReflexo(app()),
                  calc::precoDaRescisao(calc::Reflexo::VComNVantx, {.media = cmedia}));
}

// The name must match the one passed to registerWindow.
TForm_VResc& Form_VResc(const App& app) { return app.get<TForm_VResc>("Form_VResc"); }

}  // namespace calvora
