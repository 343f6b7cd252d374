// "Nova Verba 1" ... "Nova Verba 9": one window, configured by the member
// table.
#include <array>
#include <stdexcept>
#include <vector>

#include "core/datetext.h"
#include "core/errors.h"
#include "core/freerubric.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/rubricsheets.h"
#include "core/salaryoption.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "platform/dialogs.h"
#include "rubrics/itemwindows.h"
#include "rubrics/nverba.h"
#include "rubrics/rubricengine.h"
#include "shell/app.h"
#include "shell/ftd.h"
#include "shell/caseform.h"
#include "shell/salaryoptions.h"
#include "shell/repeatrows.h"
#include "shell/scratch.h"

namespace calvora {

namespace {

// Drives the nine user-defined item windows, "Nova Verba 1" to "9", all instances of TFVNovasN.
// Each instance takes its layout from the kMembros row picked by window number: numbers 2 to 10
// map to rows 0 to 8. Members 1 to 8 get an operation group and a formula edit. Member 9 (soma)
// instead sums other items' results into Ssomar and forces that sum into its salary option grid.
// BProximoClick first walks the inner PageControl2 pages, then the outer input, paid overtime and
// reflection pages, and finally saves and hands over to FormEV for the next window.
constexpr std::array<MembroNovaVerba, 9> kMembros = {{
    {1, "FVNovas2", 16, "Nova Verba 1", "FopsalNV2", "SNV2", "SreflexHE", 12, false},
    {2, "FVNovas3", 17, "Nova Verba 2", "FopsalNV3", "SNV3", "SreflexHE1", 12, false},
    {3, "FVNovas4", 18, "Nova Verba 3", "FopsalNV4", "SNV4", "SreflexHE2", 12, false},
    {4, "FVNovas5", 19, "Nova Verba 4", "FopsalNV5", "SNV5", "SreflexHE3", 12, false},
    {5, "FVNovas6", 20, "Nova Verba 5", "FopsalNV6", "SNV6", "SreflexHE4", 12, false},
    {6, "FVNovas7", 21, "Nova Verba 6", "FopsalNV7", "SNV7", "SreflexHE5", 12, false},
    {7, "FVNovas8", 22, "Nova Verba 7", "FopsalNV8", "SNV8", "SreflexHE6", 12, false},
    {8, "FVNovas9", 23, "Nova Verba 8", "FopsalNV9", "SNV9", "SreflexHE7", 12, false},
    {9, "FVNovas10", 24, "Nova Verba 9", "FopsalNV10", "SNV10", "SreflexHE8", -1, true},
}};

// Options (with the inner pages), input grid, paid overtime reflexes,
// reflections, and the holders no one sees.
constexpr int kPaginas = 5;
// These are page indices of PageControl1; page 0 holds the options and PageControl2.
constexpr int kEntrada = 1;
constexpr int kPagosHE = 2;
constexpr int kReflexos = 3;
// The inner pages.
constexpr int kNome = 0;
constexpr int kHorasExtras = 3;
constexpr int kSoma = 4;

// ST1GetEditMask applies this edit mask to the month column.
constexpr const char* kMascaraDoMes = "!99/0000;1";

}  // namespace

const MembroNovaVerba& membroNovaVerba(int janela)
{
    // For example, janela 5 gives kMembros[3]: "FVNovas5", "Nova Verba 4". Numbers outside 2 to 10
    // throw instead of indexing past the table.
    if (janela < 2 || janela > 10) throw std::logic_error("no user-defined item window FVNovas" + std::to_string(janela));
    return kMembros[janela - 2];
}

TFVNovasN::Operacoes::Operacoes(forms::Form& f, forms::Component* pagina)
    : GroupBox2(f, "GroupBox2", pagina, "Operação "),
      Capo(f, "Capo", &GroupBox2, "Porcentagem", true),
      Csomar(f, "Csomar", &GroupBox2, "Somar"),
      Csub(f, "Csub", &GroupBox2, "Subtrair"),
      Cdividir(f, "Cdividir", &GroupBox2, "Dividir"),
      Cmulti(f, "Cmulti", &GroupBox2, "Multiplicar")
{
}

TFVNovasN::FontesDaSoma::FontesDaSoma(forms::Form& f, forms::Component* pagina)
    : GroupBox6(f, "GroupBox6", pagina, "MARQUE AS VERBAS QUE DESEJA SOMAR"),
      CNVcomissoes(f, "CNVcomissoes", &GroupBox6, "Comissões"),
      CNVdescontos(f, "CNVdescontos", &GroupBox6, "Descontos Indevidos"),
      CNVequiparacao(f, "CNVequiparacao", &GroupBox6, "Equiparação Salarial"),
      CNVperdas(f, "CNVperdas", &GroupBox6, "Perdas Salariais"),
      CNVinsalubridade(f, "CNVinsalubridade", &GroupBox6, "Insalubridade"),
      CNVpericulosidade(f, "CNVpericulosidade", &GroupBox6, "Periculosidade"),
      CNVadicional(f, "CNVadicional", &GroupBox6, "Adicional por Tempo de Serviço"),
      CNVadicionaltrans(f, "CNVadicionaltrans", &GroupBox6, "Adicional de Transferência"),
      CNV1(f, "CNV1", &GroupBox6, "Nova Verba 1"),
      CNV2(f, "CNV2", &GroupBox6, "Nova Verba 2"),
      CNV3(f, "CNV3", &GroupBox6, "Nova Verba 3"),
      CNV4(f, "CNV4", &GroupBox6, "Nova Verba 4"),
      CNV5(f, "CNV5", &GroupBox6, "Nova Verba 5"),
      CNV6(f, "CNV6", &GroupBox6, "Nova Verba 6"),
      CNV7(f, "CNV7", &GroupBox6, "Nova Verba 7"),
      CNV8(f, "CNV8", &GroupBox6, "Nova Verba 8")
{
}

forms::CheckBox& TFVNovasN::FontesDaSoma::CNV(int k)
{
    std::array<forms::CheckBox*, 8> caixas = {&CNV1, &CNV2, &CNV3, &CNV4, &CNV5, &CNV6, &CNV7, &CNV8};
    // k runs from 1 to 8; at() throws std::out_of_range for any other k instead of reading past
    // the array.
    return *caixas.at(k - 1);
}

TFVNovasN::TFVNovasN(App& app, int janela)
    : ClaimWindow(app, membroNovaVerba(janela).janela, membroNovaVerba(janela).nome, membroNovaVerba(janela).indice,
                  kPaginas),
      membro(membroNovaVerba(janela)),
      TabSheet25(seHouver<forms::TabSheet>(membro.soma, *this, "TabSheet25", PageControl2)),
      operacoes(seHouver<Operacoes>(!membro.soma, *this, &TabSheet21)),
      Rsomar(seHouver<forms::CheckBox>(membro.soma, *this, "Rsomar", &TabSheet21, "Somar Resultados")),
      Eformula(seHouver<forms::Edit>(!membro.soma, *this, "Eformula", &TabSheet21)),
      fontes(seHouver<FontesDaSoma>(membro.soma, *this, TabSheet25.get())),
      Ssomar(seHouver<forms::StringGrid>(membro.soma, *this, "Ssomar", pagina(4), 2, 2, 0, 1))
{
    criarBotoes();
    Ev1.setText(membro.nome);
    if (Eformula) Eformula->setVisible(false);
    Bacres.setVisible(false);
    core::enchegrid("Data#Porcentagem#Valor Pago", ST1, 0, 3);
    core::enchegrid("Data#Valor Pago", SValRHE, 0, 2);
    core::enchegrid("Data#Descrição#Valor#Valor Pago", Soutras, 0, 4);
    // An item the user defines may be a deduction: its value may be negative.
    declaraEntrada(ST1, true);
    declaraPagosHE(SValRHE);
    declaraReflexos(Soutras, Cgravar, [this] { calculaReflexos(); });
    for (forms::StringGrid* g : {&ST1, &SValRHE, &Soutras}) g->editing = true;
    ST1.colWidths = {80, 120, 120};
    SValRHE.colWidths = {80, 120};
    Soutras.colWidths = {80, 300, 110, 110};

    // Eformula is built under the same condition as operacoes, so it exists whenever operacoes
    // does.
    if (operacoes) {
        const CaixasDeOperacao op{operacoes->Capo, operacoes->Csomar, operacoes->Csub, operacoes->Cdividir,
                                  operacoes->Cmulti, Ropcomissao};
        forms::Edit& formula = *Eformula;
        operacoes->Capo.OnClick = [op, &formula] { marcaporcentagem(op, formula); };
        operacoes->Csomar.OnClick = [op, &formula] { marcasomar(op, formula); };
        operacoes->Csub.OnClick = [op, &formula] { marcasubtrair(op, formula); };
        operacoes->Cdividir.OnClick = [op, &formula] { marcadividir(op, formula); };
        operacoes->Cmulti.OnClick = [op, &formula] { marcamultiplicar(op, formula); };
    } else {
        // For member 9 only, any change of value mode rechecks whether Rsomar may stay ticked.
        for (forms::RadioButton* r : {&Ropcomissao, &RDigvalor, &Rmulti, &Rmultidsrs})
            r->OnClick = [this] { habilitaSoma(); };
    }
    Cdigidata.OnClick = [this] { CdigidataClick(); };
    if (Rsomar) Rsomar->OnClick = [this] { RsomarClick(); };
    CMedia.OnClick = [this] { CMediaClick(); };
    CMediaap.OnClick = [this] { CMediaapClick(); };
    Button8.OnClick = [this] { opcaoDeSalario().mostrar(); };
    Button4.OnClick = [this] { Button4Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    Bacres.OnClick = [this] { BacresClick(); };
    Bacresm.OnClick = [this] { BacresmClick(); };
    Button4.actsOnRows(ST1, forms::RowAction::Fills);
    Button1.actsOnRows(SValRHE, forms::RowAction::Fills);
    Bacres.actsOnRows(ST1, forms::RowAction::Adds);
    Bacresm.actsOnRows(ST1, forms::RowAction::Removes);
    Baj.OnClick = [this] { BajClick(); };
    ST1.OnExit = [this] { ST1Exit(); };
    SValRHE.OnExit = [this] { SValRHEExit(); };
    Soutras.OnExit = [this] { SoutrasExit(); };
    ST1.OnGetEditMask = [this](int c, int r, std::string& m) { ST1GetEditMask(c, r, m); };
}

// Each member works with its own salary option window, selected by membro.opcao.
TFopsal& TFVNovasN::opcaoDeSalario() const { return calvora::opcaoDeSalario(app(), membro.opcao); }

int TFVNovasN::linhaDoTitulo() const { return linhaDaVerbaNaIncidencia(app(), membro.k); }

void TFVNovasN::FormCreate()
{
    for (forms::TabSheet* p : PageControl1.pages()) p->setTabVisible(false);
    for (forms::TabSheet* p : PageControl2.pages()) p->setTabVisible(false);
    PageControl2.setActivePageIndex(kNome);
}

void TFVNovasN::FormShow()
{
    if (operacoes) {
        const CaixasDeOperacao op{operacoes->Capo, operacoes->Csomar, operacoes->Csub, operacoes->Cdividir,
                                  operacoes->Cmulti, Ropcomissao};
        formulapadrao(op, *Eformula);
        ajustaoperacao(op, *Eformula);
    } else {
        habilitaSoma();
    }
    TFopsal& opcao = opcaoDeSalario();
    montaopcaosalario(CMedia, Catmedia, CMediaap, opcao, Catmediaap);
}

void TFVNovasN::habilitaSoma()
{
    if (!Rsomar) return;
    // The sum goes with the percentage: another mode unticks it, and the
    // percentage chosen again gives it back.
    habilitaDependente(Ropcomissao.checked(), escolhaDe(Ropcomissao), *Rsomar);
}

void TFVNovasN::RsomarClick()
{
    if (!Rsomar->checked()) devolve(escolhaDe(*Rsomar));
}

void TFVNovasN::CdigidataClick()
{
    mudardata(Cdigidata, Cmesferias, CheckBox1, Bacres, SValRHE, ST1, RDigvalor, CheckHE, Catmediaap, CMediaap,
              Catmedia, CMedia, CrefDV, ChDSR, CheckBox4, CheckBox2);
}

void TFVNovasN::CMediaClick() { habilitaMedia(CMedia, Catmedia); }
void TFVNovasN::CMediaapClick() { habilitaMedia(CMediaap, Catmediaap); }

void TFVNovasN::Button4Click() { repeteCelula(ST1); }

void TFVNovasN::Button1Click() { repeteCelula(SValRHE); }

void TFVNovasN::BacresClick()
{
    ST1.setRowCount(ST1.rowCount() + 1);
    ST1.setRow(ST1.rowCount() - 1);
}

void TFVNovasN::BacresmClick()
{
    // The grid never drops below two rows: the header plus one input row.
    if (ST1.rowCount() > 2) ST1.setRowCount(ST1.rowCount() - 1);
}

void TFVNovasN::BajClick() { avisoGravarModificacoes(); }

void TFVNovasN::ST1Exit() { valoresDigitados(ST1, 1, membro.formatoST1); }
void TFVNovasN::SValRHEExit() { valoresDigitados(SValRHE, 1, -1); }
void TFVNovasN::SoutrasExit() { valoresDigitados(Soutras, 2, -1); }

void TFVNovasN::ST1GetEditMask(int col, int /*row*/, std::string& mask)
{
    // The month column is found by its header text, so the mask follows it whatever its position.
    if (ST1.cell(col, 0) == "Data") mask = kMascaraDoMes;
}

// ---- The grids

std::string TFVNovasN::modoDoValor() const
{
    // Falls back to RDigvalor when neither multiplier mode is ticked, which includes the
    // percentage mode.
    if (Rmulti.checked()) return Rmulti.name();
    if (Rmultidsrs.checked()) return Rmultidsrs.name();
    return RDigvalor.name();
}

std::string TFVNovasN::nomeDoValor(const std::string& titulo, const std::string& modo) const
{
    // Each operation of the percentage mode keeps its own operand: a
    // divisor typed is never read as a percentage, nor the other way.
    if (titulo != "Valor") return titulo;
    // For example, "Valor" under Rmulti becomes "Valor|" plus Rmulti's name, while under RDigvalor
    // it stays "Valor". Any other title passes through unchanged.
    return modo == RDigvalor.name() ? titulo : titulo + "|" + modo;
}

ColunaDoValor TFVNovasN::colunaDoValor()
{
    // Outside percentage mode the header is always "Valor", and the columns are told apart only by
    // the mode key.
    if (!Ropcomissao.checked()) return {"Valor", nomeDoValor("Valor", modoDoValor())};
    const std::string titulo =
        operacoes ? cabecalhooperacao({operacoes->Capo, operacoes->Csomar, operacoes->Csub, operacoes->Cdividir,
                                       operacoes->Cmulti, Ropcomissao})
                  : std::string("Porcentagem");
    return {titulo, nomeDoValor(titulo, Ropcomissao.name())};
}

void TFVNovasN::readSection(const core::IniFile& ini, const std::function<void(int)>& step,
                            core::GridStaging* staging)
{
    ClaimWindow::readSection(ini, step, staging);
    // Records the mode the loaded values were typed under, which sbtn7 needs in order to find them
    // again.
    valorSob_ = modoDoValor();
}

void TFVNovasN::sbtn7()
{
    // The old column is named from its current header plus the mode recorded at the last layout or
    // load, so montagrade can match the typed values to the new column. valorSob_ is updated only
    // after that.
    montagrade(app(), nomeDoValor(ST1.cell(1, 0), valorSob_), colunaDoValor(), Cdigidata.checked(), StempST2,
               StempST1, Ftemp(app()).SSalInd, SValRHE, ST1);
    valorSob_ = modoDoValor();
    // The value column's kind follows its title: a percentage, a divisor or
    // multiplier, an amount.
    declaraEntrada(ST1, true);
}

void TFVNovasN::contaDias()
{
    // Only the multiplier mode with Cusar ticked takes a day count from the time card; without a
    // card it stops with a message naming both ways to enter overtime.
    if (!Rmulti.checked() || !Cusar.checked()) return;
    const core::Grid* cartao = cartaoDaContagem(app(), false);
    if (!cartao)
        throw core::ComputeError(
            "\"" + caption() +
            "\": para \"Usar do Cartão de Ponto\" as Horas Extras devem ser digitadas pelo cartão de ponto "
            "(\"Digitar os valores utilizando cartão de ponto\") ou pelas Horas Extras Semanais; desmarque a opção "
            "ou escolha uma dessas formas.");
    Fcontagem(app()).contagem(*cartao, FormEV(app()).ST1);
}

void TFVNovasN::sbtn1()
{
    // Nothing is counted or computed from an input grid that does not read.
    forms::checkGrid(ST1);
    // contaDias runs before calculaverba, so a missing time card stops the computation before
    // anything is calculated.
    contaDias();
    const TFormEV& ev = FormEV(app());
    TFopsal& opcao = opcaoDeSalario();
    // Member 9 has no Eformula and passes an empty formula.
    calculaverba(app(), Sprin, ST1, opcao.ST1, Eformula ? Eformula->text() : std::string(), ev.dtaatual.text(),
                 ev.dtademissao.text(), ev.dtapresc.text(), ev.dtadmissao.text(), Cusar, Czerar, *opcao.Chop1,
                 RDigvalor, Ropcomissao, Rmulti, Rmultidsrs, Ftemp(app()).SSalInd);
}

void TFVNovasN::reflexos()
{
    refleteNasOutrasVerbas(*this, Soutras, Sprin, ST1);
}

// ---- Nova Verba 9: the sum of other items' results

void TFVNovasN::marcax()
{
    if (!fontes) return;
    const TFormEV& ev = FormEV(app());
    for (int k = 1; k <= 8; ++k) {
        forms::CheckBox& caixa = fontes->CNV(k);
        const int indice = 15 + k;
        // Chverbas entries 16 to 23 stand for Nova Verba 1 to 8, matching those members' indice.
        // The bound check keeps a shorter list from being read past its end.
        const bool marcada = indice < ev.Chverbas.count() && ev.Chverbas.checked(indice);
        const std::string nome = marcada ? core::trim(novaVerba(app(), k).Ev1.text()) : std::string();
        // An unticked source, or one whose name is blank, shows its default caption; only the
        // unticked one also loses its tick.
        if (nome.empty()) {
            caixa.setCaption(kMembros[k - 1].nome);
            if (!marcada) caixa.setChecked(false);
        } else {
            caixa.setCaption(nome);
        }
    }
}

namespace {

// The "Total" column of a free rubric result grid: 3 of the typed value's 9
// columns, else 5.
core::ParcelaDaSoma verbaLivre(const App& app, const std::string& titulo, const char* janela)
{
    return {titulo, gradeSeHouver(app, janela, "Sprin"), marcadoSeHouver(app, janela, "RDigvalor") ? 3 : 5};
}

}  // namespace

void TFVNovasN::somarx()
{
    if (!fontes || !Ssomar) return;
    const App& a = app();
    std::vector<core::ParcelaDaSoma> parcelas;
    // Each ticked box adds its parcel, titled with the box's caption as marcax left it. Unticked
    // boxes add nothing.
    auto soma = [&](const forms::CheckBox& caixa, core::ParcelaDaSoma p) {
        if (!caixa.checked()) return;
        p.titulo = caixa.caption();
        parcelas.push_back(std::move(p));
    };
    FontesDaSoma& f = *fontes;
    // The third value is the result column read from each source grid. Commissions choose 3 or 5
    // the same way verbaLivre does.
    soma(f.CNVcomissoes, {"", gradeSeHouver(a, "Ftemp", "Sprin"), marcadoSeHouver(a, "Form_comissoes", "RDigvalor") ? 3 : 5});
    soma(f.CNVdescontos, {"", gradeSeHouver(a, "Form_DescInd", "Sprin"), 1});
    soma(f.CNVequiparacao, {"", gradeSeHouver(a, "Form_EquipSal", "Sprin"), 3});
    soma(f.CNVperdas, {"", gradeSeHouver(a, "Form_PerdasSal", "Sprin"), 1});
    soma(f.CNVinsalubridade, {"", gradeSeHouver(a, "Form_Insal", "Sprin"), 5});
    soma(f.CNVpericulosidade, {"", gradeSeHouver(a, "Form_Peric", "Sprin"), 5});
    soma(f.CNVadicional, verbaLivre(a, "", "FVNovas"));
    soma(f.CNVadicionaltrans, verbaLivre(a, "", "FVNovas1"));
    for (int k = 1; k <= 8; ++k) soma(f.CNV(k), verbaLivre(a, "", kMembros[k - 1].janela));

    core::Grid nova;
    // The parcels are summed month by month into a fresh grid, whose cells Ssomar then takes
    // whole.
    core::somaPorMes(nova, Ftemp(a).SSalInd, parcelas);
    Ssomar->takeCells(std::move(nova));

    // The sum becomes the item's salary base, month by month; "Somar
    // Resultados" unticked gives the salary option back as it was.
    TFopsal& opcao = opcaoDeSalario();
    forms::ForcedValues& forcados = this->forcados();
    // Every forced value is keyed by Rsomar's choice, which is what RsomarClick gives back when
    // the box is unticked.
    const std::string escolha = escolhaDe(*Rsomar);
    forcados.setChecked(escolha, *opcao.Chop1, true);
    forcados.setText(escolha, opcao.Csalinsal, core::kDigitarei);
    // The last column of Ssomar holds the total.
    const int total = Ssomar->colCount() - 1;
    core::Grid::Batch lote(opcao.ST1);
    for (int r = 1; r < opcao.ST1.rowCount(); ++r) {
        std::string valor = "0,00";
        for (int s = 1; s < Ssomar->rowCount(); ++s)
            if (core::limpadata(Ssomar->cell(0, s)) == core::limpadata(opcao.ST1.cell(0, r))) valor = Ssomar->cell(total, s);
        forcados.setValue(escolha, opcao.ST1, 1, r, valor);
    }
    forcados.setCell(escolha, opcao.ST1, 1, 0, "Total da Soma");
}

// ---- The wizard

void TFVNovasN::confereDatas()
{
    const core::TypedField mes = core::campoDaEntrada("Data", false);
    for (int r = 1; r < ST1.rowCount(); ++r) {
        // An empty refusal means the cell reads as a month, so the row is skipped.
        if (core::refusal(mes, ST1.cell(0, r)).empty()) continue;
        ST1.setRow(r);
        // A refusal of the cell: what the user types once the message is
        // closed goes into the month, not to the button pressed. Months the
        // window writes (not typed) are only named by the row selected.
        if (!ST1.takesTyping(0)) throw core::TypedValueError("Verifique a data digitada.");
        throw core::TypedValueError("Verifique a data digitada.", core::CellRef{&ST1, 0, r});
    }
}

bool TFVNovasN::deixaOpcoes()
{
    // A ticked operation is required only for members that have operations, and only in percentage
    // mode.
    if (operacoes && Ropcomissao.checked() &&
        !(operacoes->Capo.checked() || operacoes->Csomar.checked() || operacoes->Csub.checked() ||
          operacoes->Cdividir.checked() || operacoes->Cmulti.checked())) {
        plat::ShowMessage("Marque uma das opções: Porcentagem, Somar, Subtrair, Dividir ou Multiplicar.");
        return false;
    }
    // A blank name falls back to the member's default name.
    if (core::trim(Ev1.text()).empty()) Ev1.setText(membro.nome);
    // Running the date handler again makes the controls it sets follow Cdigidata's current tick
    // before the incidence is confirmed.
    CdigidataClick();
    if (!confirmaincidencia(app(), Cdigidata, linhaDoTitulo())) return false;
    // The item takes its name; a name refused stops here (SilentAbort).
    TFNVerba& renomear = FNVerba(app());
    renomear.ENVerba.setText(Ev1.text());
    renomear.refaz(membro.indice, linhaDoTitulo());
    // The caption takes the name as FNVerba left it, which may differ from what was typed.
    setCaption(renomear.ENVerba.text());
    return true;
}

void TFVNovasN::avanca()
{
    TFormEV& ev = FormEV(app());
    if (ev.Rsalvadurante.checked()) {
        // The item's section and its salary option's, before the next window.
        BProximo->setEnabled(false);
        ev.salp(*this);
        ev.salp(opcaoDeSalario());
        BProximo->setEnabled(true);
    }
    // Hands control to FormEV with the index after this window's.
    ev.vai(indice + 1, *this);
}

void TFVNovasN::conferePagina()
{
    // On the input page, the months are checked before the base page check runs.
    if (PageControl1.activePageIndex() == kEntrada) confereDatas();
    ClaimWindow::conferePagina();
}

void TFVNovasN::calculaReflexos()
{
    sbtn1();
    // Unlike the adicional window, no recomputation follows the reflections.
    Ftd(app()).folhaCongelavel(Soutras, Cgravar.checked(), [this] { reflexos(); });
}

void TFVNovasN::BProximoClick()
{
    // Taking the focus away lets a grid still being edited fire its OnExit before the step runs.
    setActiveControl(nullptr);
    const int externa = PageControl1.activePageIndex();
    const int interna = PageControl2.activePageIndex();
    if (externa == 0) {
        // Inner flow: page 0 (after marcax and deixaOpcoes), page 1 and page 2 each step one page.
        // Page 3 goes to kSoma only when Rsomar is ticked, otherwise to the input page. kSoma runs
        // somarx and then also leaves for the input page.
        if (interna == kNome) marcax();
        const bool somando = Rsomar && Rsomar->checked();
        if (interna == kHorasExtras && somando) {
            PageControl2.setActivePageIndex(kSoma);
            return;
        }
        if (interna == kSoma && somando) somarx();
        // marcax has already run, so the source captions are refreshed even when leaving the page
        // is refused.
        if (interna == kNome && !deixaOpcoes()) return;
        if (interna < kHorasExtras) {
            PageControl2.setActivePageIndex(interna + 1);
            return;
        }
        PageControl1.setActivePageIndex(kEntrada);
        Soutras.setFixedCols(2);
        // sbtn7 lays out the input grid as the outer input page opens.
        sbtn7();
        return;
    }
    switch (externa) {
    case kEntrada:
        // A bad month throws, and the page does not change.
        confereDatas();
        PageControl1.setActivePageIndex(kPagosHE);
        break;
    case kPagosHE:
        calculaReflexos();
        PageControl1.setActivePageIndex(kReflexos);
        break;
    default:
        // On the last page the result is computed afresh, then saved, and the wizard moves on.
        sbtn1();
        avanca();
        break;
    }
}

void TFVNovasN::BAnteriorClick()
{
    setActiveControl(nullptr);
    // Going back re-enables BProximo, which a failed save in avanca would have left disabled.
    BProximo->setEnabled(true);
    const int externa = PageControl1.activePageIndex();
    const int interna = PageControl2.activePageIndex();
    // Outer pages step back first, and inner pages only from outer page 0. From the first page of
    // both, FormEV takes back control.
    if (externa > 0)
        PageControl1.setActivePageIndex(externa - 1);
    else if (interna > 0)
        PageControl2.setActivePageIndex(interna - 1);
    else
        FormEV(app()).vem(indice + 2, *this);
}

void TFVNovasN::BFecharClick()
{
    setActiveControl(nullptr);
    ClaimWindow::BFecharClick();
}

// k is the Nova Verba number, 1 to 9, and k+1 is the window number, so k=1 finds "FVNovas2".
TFVNovasN& novaVerba(const App& app, int k) { return app.get<TFVNovasN>(membroNovaVerba(k + 1).janela); }

}  // namespace calvora
