#include "premiums/periodwindows.h"

#include "calc/period_lists.h"
#include "core/gridops.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/session.h"

namespace calvora {

namespace {

// The pages: 0 holds what has no use yet, 1 the list.
constexpr int kPaginaDaLista = 1;

calc::ContratoDasListas contrato(const App& app) { return FormEV(app).contratoDasListas(); }

// The days of notice the lists' ceilings read: those typed, or the 30 of
// every notice while they do not read (the case window asks for them).
int diasDoAviso(const App& app)
{
    try {
        return FormEV(app).diasDoAviso();
    } catch (const core::ComputeError&) {
        return 30;
    }
}

}  // namespace

TJanelaDeLista::TJanelaDeLista(App& app, std::string name, std::string caption, int indice)
    : ClaimWindow(app, std::move(name), std::move(caption), indice, 2)
{
}

void TJanelaDeLista::ligar(const Componentes& c)
{
    c_ = std::make_unique<Componentes>(c);
    criarBotoes();
    c.Cfmedia.OnClick = [this] { CfmediaClick(); };
    c.modificar.OnClick = [this] { ModificarClick(); };
    c.inserir.OnClick = [this] { InserirClick(); };
    c.excluir.OnClick = [this] { ExcluirClick(); };
    c.inserir.actsOnRows(c.ST1, forms::RowAction::Adds);
    c.excluir.actsOnRows(c.ST1, forms::RowAction::Removes);
    // The description is the list's own, written with every row: it takes
    // no typing, nor the keys, so that nothing typed there is dropped. The
    // month is typed as mm/yyyy.
    c.ST1.setWrittenColumns({"Descrição"});
    c.ST1.OnSetEditText = [this](int col, int row, const std::string&) {
        if (col == 1 && row >= 1) c_->ST1.setCell(1, row, c_->descricao);
    };
    c.ST1.OnGetEditMask = [](int col, int, std::string& mask) {
        if (col == 0) mask = "!99/9999;1";
    };
    c.ST1.editing = false;
    c.ST1.setColumnKind(0, calc::campoDoMesDaLista());
    c.ST1.setColumnKind(2, calc::campoDaProporcao(c.ferias));
    c.stx.setVisible(false);
    PageControl1.setActivePageIndex(kPaginaDaLista);
}

void TJanelaDeLista::FormShow()
{
    // A Proporção reaches what the list builds with the case's notice.
    c_->ST1.setColumnKind(2, calc::campoDaProporcao(c_->ferias, diasDoAviso(app())));
    CfmediaClick();
    c_->inserir.setEnabled(false);
    c_->excluir.setEnabled(false);
    c_->ST1.editing = false;
}

core::Digitados& TJanelaDeLista::correcoes() const
{
    return session().calculo.digitados[name() + ".ST1 corrigida"];
}

core::Digitados& TJanelaDeLista::correcoesAntes() const
{
    return session().calculo.digitados[name() + ".ST1 corrigida antes de Modificar"];
}

bool TJanelaDeLista::correcoesPorResponder() const
{
    return session().calculo.listasAntesDasCorrecoes.count(chaveAntes("ST1")) > 0;
}

void TJanelaDeLista::descartaCorrecoes()
{
    const std::map<std::string, core::Grid>& antes = session().calculo.listasAntesDasCorrecoes;
    calc::ListaAntesDasCorrecoes lista;
    lista.ST1 = antes.at(chaveAntes("ST1"));
    if (const auto stx = antes.find(chaveAntes("stx")); stx != antes.end()) lista.stx = stx->second;
    lista.guardadas = correcoesAntes();
    calc::semAsCorrecoes(c_->ST1, c_->stx, correcoes(), lista, contrato(app()), c_->ferias);
}

void TJanelaDeLista::respondidas()
{
    Session::Calculo& calculo = session().calculo;
    calculo.listasAntesDasCorrecoes.erase(chaveAntes("ST1"));
    calculo.listasAntesDasCorrecoes.erase(chaveAntes("stx"));
    calculo.digitados.erase(name() + ".ST1 corrigida antes de Modificar");
}

void TJanelaDeLista::CfmediaClick() { habilitaDependente(c_->Cfmedia, c_->Catmedia); }

void TJanelaDeLista::ModificarClick()
{
    // The list as it stands is what "Não" gives back; corrections still to
    // be answered keep the list they were made over.
    if (!correcoesPorResponder()) {
        Session::Calculo& calculo = session().calculo;
        calculo.listasAntesDasCorrecoes[chaveAntes("ST1")] = c_->ST1;
        calculo.listasAntesDasCorrecoes[chaveAntes("stx")] = c_->stx;
        correcoesAntes() = correcoes();
    }
    c_->inserir.setEnabled(true);
    c_->excluir.setEnabled(true);
    c_->ST1.editing = true;
    c_->ST1.changed();
    // The list takes the keys, so that what is typed next corrects it.
    daATeclaALista();
}

void TJanelaDeLista::daATeclaALista()
{
    // The cell the user was on when it corrects a period (its month or its
    // months that count), else the first such cell of its row, of the first
    // period when on the titles: never the description the list writes nor
    // the type chosen over its cell.
    forms::StringGrid& g = c_->ST1;
    if (g.rowCount() <= g.fixedRows()) return;
    const auto corrige = [&g](int col) { return g.columnKind(col) && g.takesTyping(col); };
    if (g.row() < g.fixedRows()) g.setRow(g.fixedRows());
    for (int col = 0; col < g.colCount() && !corrige(g.col()); ++col)
        if (corrige(col)) g.setCol(col);
    g.setFocus();
}

void TJanelaDeLista::InserirClick()
{
    forms::StringGrid& g = c_->ST1;
    const int linha = std::max(g.row(), 0) + 1;
    core::Insrow(g, linha);
    g.setCell(1, linha, c_->descricao);
    g.setRow(linha);
}

void TJanelaDeLista::ExcluirClick()
{
    forms::StringGrid& g = c_->ST1;
    if (g.rowCount() > 2 && g.row() >= 1) core::Remrow(g, g.row());
}

void TJanelaDeLista::BProximoClick()
{
    setActiveControl(nullptr);
    TFormEV& ev = FormEV(app());
    const calc::RecusaDaLista recusa = calc::recusaDaLista(c_->ST1, c_->ferias, ev.ST1, diasDoAviso(app()));
    if (!recusa.mensagem.empty()) {
        // In a list open to corrections the cell the message is about takes
        // the keys, so that what is typed next corrects it.
        if (c_->ST1.takesTyping(recusa.col))
            throw core::TypedValueError(recusa.mensagem, core::CellRef{&c_->ST1, recusa.col, recusa.row});
        plat::ShowMessage(recusa.mensagem);
        return;
    }
    // Corrections the box, ticked by the user, already keeps ask nothing.
    const bool pendentes = correcoesPorResponder();
    bool grava = false;
    if (pendentes && !c_->Cgravar.checked()) {
        // "Não" drops the corrections; Escape or the question's close
        // leaves them waiting, on this page.
        const plat::ModalResult r = plat::PerguntaQueDescarta("Deseja gravar as modificações?");
        if (r != plat::mrYes && r != plat::mrNo) return;
        grava = r == plat::mrYes;
        if (!grava) descartaCorrecoes();
    }
    // Left as the next entry would build it again: the rules a rebuild
    // applies to what the user corrected (the last vacation period of less
    // than a year is proportional unless its type was chosen) hold from
    // now on, so that walking back and forth, or reopening the
    // calculation, never changes what the run computes from the list. A
    // list kept by "Sim" is frozen so, and "Gravar modificações" unticked
    // and ticked again gives it back as it was.
    reconstroiLista();
    // A list kept as the user left it ("Gravar modificações") goes on in
    // date order too, as a rebuild leaves it.
    calc::emOrdemDeData(c_->ST1);
    if (grava) c_->Cgravar.setChecked(true);
    if (pendentes) respondidas();
    antesDeSeguir();
    seguir();
}

void TJanelaDeLista::BAnteriorClick()
{
    BProximo->setEnabled(true);
    FormEV(app()).vem(indice + 2, *this);
}

// ---- "13º Salário"

TForm_DecTerc::TForm_DecTerc(App& app) : TJanelaDeLista(app, "Form_DecTerc", "13º Salário", 0)
{
    ligar({ST1, stx, Cgravar, Cfmedia, Catmedia, BModificar, BInserir, BExcluir, "13o. Salário", false});
    core::enchegrid("Data#Descrição#Proporção", ST1, 0, 3);
}

void TForm_DecTerc::contadecter2()
{
    if (Cgravar.checked()) return;
    calc::contadecter2(ST1, stx, contrato(app()), &correcoes());
}

// ---- "Férias"

TForm_Ferias::TForm_Ferias(App& app) : TJanelaDeLista(app, "Form_Ferias", "Férias", 1)
{
    ligar({ST1, stx, Cgravar, Cfmedia, Catmedia, BModificar, BInserir, BExcluir, "Férias", true});
    core::enchegrid("Data#Descrição#Proporção#Tipo", ST1, 0, 4);
    CB.setItems({"Prop", "Goz", "Goz(+)", "Dob", "Ind"});
    CB.style = forms::ComboBox::Style::DropDownList;
    CB.setVisible(false);
    CB.OnSelect = [this] { CBSelect(); };
    CB.OnExit = [this] { CB.setVisible(false); };
    ST1.OnSelectCell = [this](int col, int row, bool& canSelect) { ST1SelectCell(col, row, canSelect); };
    // Leaving the grid for anything but the chooser puts the chooser away.
    ST1.OnExit = [this] {
        if (activeControl() != &CB) CB.setVisible(false);
    };
}

void TForm_Ferias::contaferias2()
{
    if (Cgravar.checked()) return;
    calc::contaferias2(ST1, stx, contrato(app()), &correcoes());
}

void TForm_Ferias::sbtn1() { calc::sbtn1(ST1); }

void TForm_Ferias::ST1TopLeftChanged() { CB.setVisible(false); }

void TForm_Ferias::FormShow()
{
    TJanelaDeLista::FormShow();
    CB.setVisible(false);
}

void TForm_Ferias::antesDeSeguir()
{
    sbtn1();
    CB.setVisible(false);
}

void TForm_Ferias::ST1SelectCell(int col, int row, bool&)
{
    if (col != 3 || row < 1 || !visible()) return;
    // The chooser stands over this cell from now on.
    ST1.setCol(col);
    ST1.setRow(row);
    CB.setText(ST1.cell(3, row));
    CB.setVisible(true);
    CB.setFocus();
}

void TForm_Ferias::CBSelect()
{
    if (ST1.row() >= 1) ST1.setCell(3, ST1.row(), CB.text());
    CB.setVisible(false);
}

TForm_DecTerc& Form_DecTerc(const App& app) { return app.get<TForm_DecTerc>("Form_DecTerc"); }
TForm_Ferias& Form_Ferias(const App& app) { return app.get<TForm_Ferias>("Form_Ferias"); }

}  // namespace calvora
