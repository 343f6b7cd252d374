#include "premiums/premiumwindows.h"

#include <string>

#include "calc/month_entry.h"
#include "calc/premium_sheets.h"
#include "core/grid.h"
#include "core/gridops.h"
#include "core/salaryoption.h"
#include "platform/dialogs.h"
#include "premiums/monthlyclaims.h"
#include "premiums/salarydifferences.h"
#include "premiums/severance.h"
#include "shell/app.h"
#include "shell/ftd.h"
#include "shell/legaltables.h"
#include "shell/salaryoptions.h"
#include "shell/repeatrows.h"
#include "shell/scratch.h"

namespace calvora {

namespace {

// The pages: options, entry grid, paid reflections, the three paid-value
// pages, and four that are never shown (the sheet, its DSR reflex, the
// snapshots, the paid reflection sheet).
constexpr int kPaginasDoPremio = 10;
constexpr int kUltimaPaginaVisivel = 5;
// "Perdas Salariais" among the claimed items.
constexpr int kPerdasSalariais = 6;

const ConfiguracaoDoPremio kInsalubridade{
    "Form_Insal",
    "Insalubridade",
    7,
    "Csalinsal",
    // The unhealthy-work premium is a share of the minimum wage (CLT art.
    // 192): STF Súmula Vinculante 4 forbids a judge to set another base, and
    // the STF suspended the base-salary reading of Súmula 228 TST (Rcl 6.266,
    // 07/2008), so the minimum wage stays the base until a law or a
    // collective agreement gives another. The base salary stays a choice.
    core::kSalarioMinimo,
    "STinsal",
    {"Button4", "Button6", "Button7", "Button3", "Button9"},
    {"Button2", "Button5", "Button8"},
    "Usar para cálculo dos DSRs o valor da diferença entre Insalubridade devida e paga",
    "De acordo com a Súmula Vinculante nº 4 do STF que alterou a Súmula 228 do TST, \ra partir de 9 de maio de "
    "2008 o Adicional de Insalubridade deve ser calculado \rsobre o salário básico, salvo critério mais vantajoso "
    "fixado em instrumento coletivo.\rPortanto, a indexação do salário-mínimo do art. 192 da CLT como base de "
    "cálculo \rtornou-se inconstitucional.\rConforme determina a nova redação da Súmula 228 do TST, alterada pela "
    "Resolução \rnº 148/2008 do TST, a base de cálculo do adicional de insalubridade é sempre o \rsalário base do "
    "empregado, salvo se houver critério mais vantajoso estabelecido \rem acordo ou convenção coletiva.",
    true,
};

const ConfiguracaoDoPremio kPericulosidade{
    "Form_Peric",
    "Periculosidade",
    8,
    "Cpersal",
    // The dangerous-work premium is 30 % of the base salary (CLT art. 193 § 1).
    core::kSalarioBase,
    "STperic",
    {"Button2", "Button4", "Button6", "Button7", "Button8"},
    {"Button3", "Button5", "Button9"},
    "Usar para cálculo dos DSRs o valor da diferença entre Periculosidade devida e paga",
    "O valor do adicional de periculosidade será o salário base do empregado \racrescido de 30%, sem os "
    "acréscimos resultantes de gratificações, prêmios ou \rparticipações nos lucros da empresa.\rEntretanto, o TST "
    "editou a Súmula 191, em que os eletricitários terão o adicional \rcalculado sobre o total dos salários. Eis a "
    "Súmula:\r\"O adicional de periculosidade incide apenas sobre o salário básico e não sobre \reste acrescido de "
    "outros adicionais. Em relação aos eletricitários, o cálculo do \radicional de periculosidade deverá ser "
    "efetuado sobre a totalidade das parcelas \rde natureza salarial.\" (Nova redação - Res. 121/2003, DJ "
    "21.11.2003)",
    false,
};

}  // namespace

forms::TabSheet* paginaDoPremio(forms::Form& janela, int i)
{
    return dynamic_cast<forms::TabSheet*>(janela.findComponent("TabSheet" + std::to_string(i + 1)));
}

// ---- The shared page flow

TJanelaComPagos::TJanelaComPagos(App& app, std::string name, std::string caption, int indice, int paginas)
    : ClaimWindow(app, std::move(name), std::move(caption), indice, paginas)
{
}

void TJanelaComPagos::ligarPagos(const std::array<Pagos, 3>& pagos, const Medias& medias)
{
    medias_ = medias;
    medias.CMedia->OnClick = [this] { CMediaClick(); };
    medias.CMediaap->OnClick = [this] { CMediaapClick(); };
    for (const Pagos& p : pagos) {
        forms::StringGrid& g = *p.grade;
        g.editing = true;
        tiposDosPagos(g);
        g.OnExit = [&g] { formataPagos(g); };
        // The paid value: the grid's last column.
        p.repetir->OnClick = [&g] { repeteLinha(g, g.colCount() - 1, g.colCount() - 1); };
        p.repetir->actsOnRows(g, forms::RowAction::Fills);
    }
    CMediaClick();
    CMediaapClick();
}

void TJanelaComPagos::FormShow()
{
    CMediaClick();
    CMediaapClick();
}

void TJanelaComPagos::CMediaClick() { habilitaDependente(*medias_.CMedia, *medias_.Catmedia); }

void TJanelaComPagos::CMediaapClick() { habilitaDependente(*medias_.CMediaap, *medias_.Catmediaap); }

// ---- The premium windows

TJanelaDePremio::TJanelaDePremio(App& app, const ConfiguracaoDoPremio& c)
    : TJanelaComPagos(app, c.nome, c.titulo, c.indice, kPaginasDoPremio), configuracao(c)
{
    criarBotoes();
    fonte.setItems({core::kSalario, core::kSalarioBase, core::kSalarioMinimo, core::kDigitarei});
    fonte.setText(c.fontePadrao);
    // As in the salary-option windows: a base typed by the user is
    // "Digitarei o valor", never a text typed over the list.
    fonte.setItemsOnly(Label1.caption());
    fonteDaBase_ = fonte.text();
    for (forms::CheckBox* oculta : {&CheckBox5, &CheckBox6}) oculta->setVisible(false);
    // Titled from the start: an empty window shows what goes where.
    core::enchegrid(calc::kEntradaDoPremio, ST1, 0, 4);
    core::enchegrid(calc::kEntradaDeReflexos, STreflexos, 0, 4);
    for (forms::StringGrid* g : {&SdsrPago, &SreflxHEPagas, &SReflxDSRsHE}) core::enchegrid(calc::kEntradaDePagos, *g, 0, 2);
    ST1.editing = true;
    STreflexos.editing = true;
    // The base and what was paid are money; the premium is a share of the
    // base that every month must state.
    ST1.setColumnKind(1, core::field(core::ValueKind::Money));
    ST1.setColumnKind(2, calc::campoDoPercentualDoPremio());
    ST1.setColumnKind(3, core::field(core::ValueKind::Money));
    tiposDosReflexos(STreflexos, &Cgravar, [this] { calculaReflexos(); });
    ligarPagos({Pagos{&SdsrPago, &repetirDsr}, Pagos{&SreflxHEPagas, &repetirHE}, Pagos{&SReflxDSRsHE, &repetirDsrHE}},
               {&CMedia, &Catmedia, &CMediaap, &Catmediaap});
    Button1.OnClick = [this] { Button1Click(); };
    escolherItens.OnClick = [this] { escolherItensClick(); };
    repetirSalario.OnClick = [this] { repeteLinha(ST1, 1, 1); };
    repetirPercentual.OnClick = [this] { repeteLinha(ST1, 2, 2); };
    repetirPago.OnClick = [this] { repeteLinha(ST1, 3, 3); };
    repetirTodas.OnClick = [this] { repeteLinha(ST1, baseDigitada() ? 1 : 2, 3); };
    for (forms::Button* b : {&repetirSalario, &repetirPercentual, &repetirPago, &repetirTodas})
        b->actsOnRows(ST1, forms::RowAction::Fills);
}

bool TJanelaDePremio::baseDigitada() const { return !core::fonteCalculada(fonte.text()); }

void TJanelaDePremio::sbtn7()
{
    const App& a = app();
    const TFtemp& t = Ftemp(a);
    MdataGrid(ST1, Stemp);
    MdataGrid(SdsrPago, Stemp1);
    MdataGrid(SreflxHEPagas, Stemp2);
    MdataGrid(SReflxDSRsHE, Stemp3);
    calc::FontesDoPremio f;
    f.meses = &t.SSalInd;
    f.sprinEV = &t.sprinEV;
    f.colunaDoSalario = colunaDoSalario(a);
    f.salarioMinimo = [&a](const std::string& mes) { return Form12(a).devsalmin(mes); };
    try {
        calc::entradaDoPremio(ST1, fonte.text(), f);
    } catch (...) {
        // A source that cannot give every month is refused: the box goes
        // back to the source the grid holds, which is what the file saves.
        fonte.setText(fonteDaBase_);
        throw;
    }
    for (forms::StringGrid* g : {&SdsrPago, &SreflxHEPagas, &SReflxDSRsHE}) dispoePagos(*g, t.SSalInd);
    MdataGridpos(ST1, Stemp);
    MdataGridpos(SdsrPago, Stemp1);
    MdataGridpos(SreflxHEPagas, Stemp2);
    MdataGridpos(SReflxDSRsHE, Stemp3);
    fonteDaBase_ = fonte.text();
}

void TJanelaDePremio::MdataGrid(forms::StringGrid& vb, core::Grid& recebe)
{
    // A base computed from a source is no typed value: it is not kept.
    const int de = &vb == &ST1 && core::fonteCalculada(fonteDaBase_) ? 2 : 1;
    guardaDigitados(app(), vb, recebe, {.de = de, .ate = 4}, 5);
}

void TJanelaDePremio::readSection(const core::IniFile& ini, const std::function<void(int)>& step,
                                  core::GridStaging* staging)
{
    TJanelaComPagos::readSection(ini, step, staging);
    fonteDaBase_ = fonte.text();
}

void TJanelaDePremio::MdataGridpos(forms::StringGrid& vb, const core::Grid&)
{
    // A typed base, the percentage and the paid value come back under their
    // month; a base from the salary history was just written.
    const int de = &vb == &ST1 && !baseDigitada() ? 2 : 1;
    restauraDigitados(app(), vb, {.de = de});
}

void TJanelaDePremio::sbtn1()
{
    const App& a = app();
    const calc::CasoMensal caso = casoMensal(a);
    const core::Grid& meses = Ftemp(a).SSalInd;
    core::GridStaging s;
    core::Grid& entrada = s.stage(ST1);
    calc::dispoeMeses(entrada, meses);
    calc::planilhaDoPremio(s.stage(Sprin), entrada, caso, Czerar.checked());
    s.commit();
    for (forms::StringGrid* g : {&SdsrPago, &SreflxHEPagas, &SReflxDSRsHE}) dispoePagos(*g, meses);
    if (configuracao.perdas && rubricaMarcada(a, kPerdasSalariais)) Form_PerdasSal(a).insalpdas();
}

void TJanelaDePremio::VComIns(core::Grid& gridrecebe, const core::Grid& gridenvia, const core::Grid& gridst1,
                              bool ckap, bool, bool ck13, bool ckfer)
{
    reflexos(app(), calc::Reflexo::Premio, gridrecebe, gridenvia, &gridst1, {ckap, ck13, ckfer},
             mediasDosReflexos());
}

calc::MediasDeReflexo TJanelaDePremio::mediasDosReflexos() const
{
    return {CMediaap.checked(), Catmediaap.checked(), CMedia.checked(), Catmedia.checked()};
}

void TJanelaDePremio::calculaReflexos()
{
    sbtn1();
    Ftd(app()).folhaCongelavel(STreflexos, Cgravar.checked(), [this] {
        VComIns(STreflexos, Sprin, ST1, CheckBox4.checked(), CheckBox4.checked(), CheckBox1.checked(),
                CheckBox2.checked());
    });
}

void TJanelaDePremio::BProximoClick()
{
    setActiveControl(nullptr);
    const int pagina = PageControl1.activePageIndex();
    switch (pagina) {
    case 0: {
        // A typed base is a column of its own; a base from the salary
        // history stands fixed beside the month.
        const bool digitada = baseDigitada();
        escolherItens.setVisible(digitada);
        repetirSalario.setVisible(digitada);
        ST1.setFixedCols(digitada ? 1 : 2);
        sbtn7();
        break;
    }
    case 1: calculaReflexos(); break;
    case 2:
        calc::reflexosPagos(STvresc, STreflexos, Czeraroutras.checked(), casoDeReflexo(app()),
                            calc::precoDaRescisao(calc::Reflexo::Premio, mediasDosReflexos()));
        break;
    case 3: formataPagos(SdsrPago); break;
    case 4: formataPagos(SreflxHEPagas); break;
    default:
        formataPagos(SReflxDSRsHE);
        seguir();
        return;
    }
    if (pagina < kUltimaPaginaVisivel) PageControl1.setActivePageIndex(pagina + 1);
}

void TJanelaDePremio::Button1Click() { plat::ShowMessage(configuracao.ajuda); }

void TJanelaDePremio::escolherItensClick()
{
    TFremuneracao& dialogo = Fremuneracao(app());
    dialogo.nomex = configuracao.nome;
    dialogo.show();
}

TForm_Insal::TForm_Insal(App& app) : TJanelaDePremio(app, kInsalubridade) {}

TForm_Peric::TForm_Peric(App& app) : TJanelaDePremio(app, kPericulosidade) {}

TForm_Insal& Form_Insal(const App& app) { return app.get<TForm_Insal>("Form_Insal"); }
TForm_Peric& Form_Peric(const App& app) { return app.get<TForm_Peric>("Form_Peric"); }
TForm_comissoes& Form_comissoes(const App& app) { return app.get<TForm_comissoes>("Form_comissoes"); }

}  // namespace calvora
