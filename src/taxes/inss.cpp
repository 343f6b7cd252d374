#include "taxes/inss.h"

#include <memory>

#include "core/fileio.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/legaltables.h"
#include "shell/repeatrows.h"
#include "shell/smallwindows.h"
#include "taxes/months.h"
#include "taxes/posting_calc.h"

namespace calvora {

namespace {

const char* const kTitulosRetido = "#INSS Pago Mensal#INSS Pago (13º Sal.)#INSS Pago (Férias)";
const char* const kTitulosDeclarado = "#Base Original#Base Original 13º Sal.#Base Original Férias";
const char* const kTitulosMeses =
    "#Alíquota#INSS da ação trabalhista até o teto#INSS retido [hollerith]#INSS a recolher limitado ao teto#"
    "Correção#Multa#INSS a recolher corrigido";
// The first column of the three month grids: the bases the items post, or
// those plus the bases already declared when these are added.
const char* tituloDaBase(bool declaradas)
{
    return declaradas ? "Base Original + Base Apurada" : "Principal Tributável";
}
// The vacation grid's contribution is the vacation's part of the month's
// one contribution (taxes/inss_calc.h): its title says so.
const char* const kTituloParteDasFerias = "Parte das férias no INSS do mês (teto único)";

// The typed amounts of columns 1 to 3 written "#,##0.00", a blank "0,00";
// text the column refuses stays exactly as typed for the page's check to
// name ("22O" is never written 22,00, twenty digits never rounded).
void comoDinheiro(forms::StringGrid& g)
{
    core::Grid::Batch batch(g);
    for (int r = 1; r < g.rowCount(); ++r)
        for (int c = 1; c <= 3 && c < g.colCount(); ++c) {
            const std::string t = g.cell(c, r);
            const core::TypedField* f = g.columnKind(c);
            if (!f || core::refusal(*f, t).empty()) g.setCell(c, r, core::dinheiroDigitado(t));
        }
}

}  // namespace

TForm1_INSS::TForm1_INSS(App& app) : ClaimWindow(app, "Form1_INSS", "INSS", 11, 6)
{
    for (forms::Edit* e : {&EDetValor, &Ealiquota, &Eempregador, &Eterceiros, &ESAT, &Emultave}) e->setMoney(true);
    using core::ValueKind;
    EDetValor.setKind(core::field(ValueKind::Money, RDetValor.caption()));
    // The rates are shares of the pay they fall on, up to the whole; the
    // fine is not a share.
    Ealiquota.setKind(tributos::campoDaAliquota());
    Eempregador.setKind(core::percentualDoTodo(Label3.caption()));
    Eterceiros.setKind(core::percentualDoTodo(Label4.caption()));
    ESAT.setKind(core::percentualDoTodo(Label5.caption()));
    Emultave.setKind(tributos::campoDaMulta());
    dtaini.setKind(core::field(ValueKind::Date, Label1.caption()));
    // The retained INSS and the declared bases: amounts, named by their
    // column titles and months ("INSS Pago Mensal de 03/2024").
    ST1.setColumnKindsFrom(1, core::field(ValueKind::Money));
    Sinssacrescimo.setColumnKindsFrom(1, core::field(ValueKind::Money));
    comoData(dtaini);
    Edata.setEnabled(false);
    Cteto.setEnabled(false);
    Emultave.setEnabled(false);
    CBr1.setItems({"20", "15", "07"});
    CBr1.setText("20");
    C1991a1997.setItems({"10%", "20%", "30%", "60%"});
    C1991a1997.setText("10%");
    // The first item, the default, stays in the list so that it can be
    // chosen again.
    C1997a1999.setItems({tributos::kPagamentoAposVencimento, "12%", "15%", "20%", "25%", "30%", "35%", "40%", "50%"});
    C1997a1999.setText(tributos::kPagamentoAposVencimento);
    Cap1999.setItems({tributos::kDeclaradaEmGfip, tributos::kNaoDeclaradaEmGfip, "12%", "15%", "20%", "24%", "25%",
                      "30%", "35%", "40%", "50%", "60%", "70%", "80%", "100%"});
    Cap1999.setText(tributos::kDeclaradaEmGfip);
    // The day and the fines the law gives: only these are read. A day or a
    // first fine without a digit is no choice: the window shows its default.
    const auto semDigito = [](const std::string& t) { return !core::cck(t); };
    CBr1.setItemsOnly(core::trim(Label6.caption()), semDigito);
    C1991a1997.setItemsOnly(core::trim(Label7.caption()), semDigito);
    C1997a1999.setItemsOnly(core::trim(Label8.caption()));
    Cap1999.setItemsOnly(core::trim(Label9.caption()));

    for (forms::StringGrid* g : {&ST1, &Sinssacrescimo}) {
        g->editing = true;
        // Leaving a typed grid writes its amounts as money.
        g->OnExit = [g] { comoDinheiro(*g); };
    }
    Caliquota.OnClick = [this] { CaliquotaClick(); };
    Crecvinculo.OnClick = [this] { CrecvinculoClick(); };
    Cinssacrescimo.OnClick = [this] { CinssacrescimoClick(); };
    // "Repetir 1ª Linha", "2ª" and "3ª" repeat the first, second or third
    // column of amounts, "Repetir todas" the three.
    Button1.OnClick = [this] { repeteLinha(Sinssacrescimo, 1, 1); };
    Button2.OnClick = [this] { repeteLinha(ST1, 1, 1); };
    Button3.OnClick = [this] { repeteLinha(ST1, 2, 2); };
    Button4.OnClick = [this] { repeteLinha(ST1, 3, 3); };
    Button5.OnClick = [this] { repeteLinha(ST1, 1, 3); };
    Button1.actsOnRows(Sinssacrescimo, forms::RowAction::Fills);
    for (forms::Button* b : {&Button2, &Button3, &Button4, &Button5}) b->actsOnRows(ST1, forms::RowAction::Fills);
    Button6.OnClick = [this] { ajuda("baseinss.txt", false); };
    Button7.OnClick = [this] { ajuda("baseinss1.txt", false); };
    Button8.OnClick = [this] { ajuda("baseinss1.txt", false); };
    Bajudainss.OnClick = [this] { ajuda("ajudainss.rtf", true); };
    Button9.OnClick = [] {
        plat::ShowMessage(
            "São verbas usadas na confecção do cálculo apenas para demonstrar o valor devido ao INSS. São verbas "
            "usadas no cálculo mas que não foram marcadas para aparecer no Resumo Geral de Haveres.");
    };

    criarBotoes();
}

void TForm1_INSS::FormCreate()
{
    core::enchegrid(kTitulosRetido, ST1, 0, 4);
    core::enchegrid(kTitulosDeclarado, Sinssacrescimo, 0, 4);
    for (forms::StringGrid* g : {&Sprin, &Sprin_decterc, &Sprin_ferias})
        core::enchegrid(std::string("#") + tituloDaBase(false) + kTitulosMeses, *g, 0, 9);
    Sprin_ferias.setCell(3, 0, kTituloParteDasFerias);
    tributos::prepararReclamada(Sreclamada, Sprin);
    PageControl1.setActivePageIndex(0);
}

void TForm1_INSS::FormShow()
{
    Edata.setText(FormEV(app()).dtapresc.text());
    Edata.setEnabled(false);
    Cteto.setEnabled(Caliquota.checked());
    const std::pair<forms::Edit*, const char*> padroes[] = {
        {&Eempregador, "20,00"}, {&Eterceiros, "5,80"}, {&ESAT, "1,00"}};
    for (const auto& [edit, texto] : padroes)
        if (!core::cck(edit->text())) edit->setText(texto);
    if (!core::cck(CBr1.text())) CBr1.setText("20");
    if (!core::cck(C1991a1997.text())) C1991a1997.setText("10%");
    if (core::trim(C1997a1999.text()).empty()) C1997a1999.setText(tributos::kPagamentoAposVencimento);
    if (core::trim(Cap1999.text()).empty()) Cap1999.setText(tributos::kDeclaradaEmGfip);
    PageControl2.setActivePageIndex(0);
}

void TForm1_INSS::CaliquotaClick() { Cteto.setEnabled(Caliquota.checked()); }

void TForm1_INSS::CrecvinculoClick() { Emultave.setEnabled(Crecvinculo.checked()); }

void TForm1_INSS::CinssacrescimoClick()
{
    // The box is on the page after the one that lays the month grids out:
    // their first column takes the choice's title here, so that it names
    // what the run posts there whatever the order of the pages, and the
    // choice taken back gives the title back.
    for (forms::StringGrid* g : {&Sprin, &Sprin_ferias, &Sprin_decterc})
        g->setCell(1, 0, tituloDaBase(Cinssacrescimo.checked()));
}

void TForm1_INSS::BProximoClick()
{
    const int pagina = PageControl1.activePageIndex();
    TFormEV& ev = FormEV(app());
    switch (pagina) {
    case 0:
        Emultave.setEnabled(Crecvinculo.checked());
        PageControl1.setActivePageIndex(1);
        return;
    case 1:
        if (Cselic.checked() && ev.dataAtual() < core::Date::fromYMD(1997, 4, 1)) {
            plat::ShowMessage(
                "Para aplicação de juros pela Selic a data de atualização do cálculo deve ser posterior a 01/04/1997.");
            return;
        }
        // The month grids first: a date that does not read keeps the page.
        sbtn7();
        PageControl1.setActivePageIndex(2);
        return;
    case 2:
        PageControl1.setActivePageIndex(3);
        return;
    default:
        seguir();
    }
}

void TForm1_INSS::BAnteriorClick()
{
    BProximo->setEnabled(true);
    const int pagina = PageControl1.activePageIndex();
    if (pagina == 0 || pagina > 3) {
        FormEV(app()).vem(indice + 2, *this);
        return;
    }
    PageControl1.setActivePageIndex(pagina - 1);
}

void TForm1_INSS::ajuda(const char* arquivo, bool naJanelaDeAjuda)
{
    const std::string path = session().dataFile(arquivo);
    const bool existe = core::fileExists(path);
    if (naJanelaDeAjuda) {
        TFajuda& janela = Fajuda(app());
        if (existe) janela.RE.setLines(core::readTextLines(path, 1 << 20));
        janela.show();
        return;
    }
    TFmensagem& janela = Fmensagem(app());
    if (existe) janela.Memo1.setLines(core::readTextLines(path, 1 << 20));
    janela.show();
}

void TForm1_INSS::sbtn7()
{
    TFtd& ftd = Ftd(app());
    const TFormEV& ev = FormEV(app());
    const std::vector<std::string> meses = mesesAte(inicioDosMeses(dtaini, Edata, ev.admissao()), ev.demissao());
    const int linhas = static_cast<int>(meses.size()) + 1;
    ftd.MdataGrid(ST1, Stempinss);
    ftd.MdataGrid(Sinssacrescimo, Stemp2);
    const std::string base = tituloDaBase(Cinssacrescimo.checked());
    auto refazer = [&](forms::StringGrid& g, int colunas, const std::string& titulos) {
        core::Grid::Batch batch(g);
        g.clearAll();
        g.setColCount(colunas);
        g.setRowCount(linhas);
        core::enchegrid(titulos, g, 0, colunas);
        for (int r = 1; r < linhas; ++r) g.setCell(0, r, meses[r - 1]);
    };
    refazer(ST1, 4, kTitulosRetido);
    refazer(Sinssacrescimo, 4, kTitulosDeclarado);
    for (forms::StringGrid* g : {&Sprin, &Sprin_ferias, &Sprin_decterc}) refazer(*g, 9, "#" + base + kTitulosMeses);
    Sprin_ferias.setCell(3, 0, kTituloParteDasFerias);
    refazer(Sreclamada, 5, "Data#Valor#Índice de correção#Multa#Valor corrigido");
    ftd.MdataGridpos(ST1, Stempinss);
    ftd.MdataGridpos(Sinssacrescimo, Stemp2);
    // The bases are laid out empty: "0,00".
    for (forms::StringGrid* g : {&Sprin, &Sprin_ferias, &Sprin_decterc}) {
        core::Grid::Batch batch(*g);
        for (int r = 1; r < linhas; ++r) g->setCell(1, r, "0,00");
    }
    // Both typed grids show money from their layout on, not only once the
    // user has left one of them.
    comoDinheiro(ST1);
    comoDinheiro(Sinssacrescimo);
}

tributos::OpcoesMulta TForm1_INSS::opcoesMulta() const
{
    tributos::OpcoesMulta m;
    m.digitada = Crecvinculo.checked();
    m.percentual = Emultave.text();
    m.diaDoRecolhimento = CBr1.text();
    m.de1991a1997 = C1991a1997.text();
    m.de1997a1999 = C1997a1999.text();
    m.desde1999 = Cap1999.text();
    m.atualizacao = FormEV(app()).dataAtual();
    return m;
}

tributos::OpcoesInss TForm1_INSS::opcoes() const
{
    tributos::OpcoesInss o;
    o.aliquotaUnica = Caliquota.checked();
    o.aliquota = Ealiquota.text();
    o.semTeto = Cteto.checked();
    o.selic = Cselic.checked();
    o.multaEmpregado = Cmultaemp.checked();
    o.multa = opcoesMulta();
    return o;
}

tributos::TabelasInss TForm1_INSS::tabelas() const
{
    TForm12& t = Form12(app());
    TFtd& ftd = Ftd(app());
    const std::string atual = FormEV(app()).dtaatual.text();
    tributos::TabelasInss tab;
    tab.aliquota = [&t](const std::string& d, const std::string& v) { return t.retornainss(d, v); };
    tab.teto = [&t](const std::string& d, const std::string& v) { return t.teto(d, v); };
    tab.faixas = [&t](const std::string& d) { return t.faixasinss(d); };
    tab.selic = [&ftd, atual](const std::string& mes) { return ftd.somaselic(mes, atual); };
    // One month after another: the correction walk is shared between them.
    tab.correcao = [fatores = std::make_shared<core::FatoresDeCorrecao>(t.fatoresDeCorrecao()),
                    atual](const std::string& mes) { return (*fatores)(mes, atual); };
    return tab;
}

void TForm1_INSS::aliquotax(forms::StringGrid& Sprin_tipo)
{
    const int coluna = &Sprin_tipo == &Sprin_decterc ? 2 : &Sprin_tipo == &Sprin_ferias ? 3 : 1;
    // The vacation joins the monthly items' base of its month.
    const bool ferias = &Sprin_tipo == &Sprin_ferias;
    if (ferias) Sprin_ferias.setCell(3, 0, kTituloParteDasFerias);
    tributos::aliquotax(Sprin_tipo, ST1, coluna, opcoes(), tabelas(), ferias ? &Sprin : nullptr);
}

std::string TForm1_INSS::devolvemulta(const std::string& data, const std::string& vlr)
{
    const tributos::OpcoesMulta m = opcoesMulta();
    tributos::verificarMulta(m);
    return tributos::devolvemulta(data, vlr, m);
}

std::string TForm1_INSS::multa122008(const std::string& data, const std::string& valor)
{
    return tributos::multa122008(core::StrToDate(data), valor, FormEV(app()).dataAtual());
}

void TForm1_INSS::limparBases()
{
    for (forms::StringGrid* g : {&Sprin, &Sprin_decterc, &Sprin_ferias, &Sreclamada}) tributos::limparSobras(*g);
    tributos::prepararReclamada(Sreclamada, Sprin);
    for (forms::StringGrid* g : {&Sprin, &Sprin_decterc, &Sprin_ferias, &Sreclamada}) {
        core::Grid::Batch batch(*g);
        for (int r = 1; r < g->rowCount(); ++r) {
            if (g == &Sreclamada) g->setCell(0, r, Sprin.cell(0, r));
            g->setCell(1, r, "0,00");
            for (int c = 2; c < g->colCount(); ++c) g->setCell(c, r, "");
        }
    }
}

TForm1_INSS& Form1_INSS(const App& app) { return app.get<TForm1_INSS>("Form1_INSS"); }

}  // namespace calvora
