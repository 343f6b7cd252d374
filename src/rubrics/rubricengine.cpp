#include "rubrics/rubricengine.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "core/datetext.h"
#include "core/dsrreflex.h"
#include "core/errors.h"
#include "core/formula.h"
#include "core/freerubric.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/salaryoption.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/legaltables.h"
#include "shell/salaryoptions.h"
#include "shell/scratch.h"
#include "shell/writtencolumns.h"

namespace calvora {

// ---- Worked days

TFcontagem::TFcontagem(App& app) : Window(app, "Fcontagem") {}

void TFcontagem::contagem(const core::Grid& St1, const core::Grid& Sdm) { core::contaDiasTrabalhados(St1, Sdm, Scont); }

TFcontagem& Fcontagem(const App& app) { return app.get<TFcontagem>("Fcontagem"); }

const core::Grid* cartaoDaContagem(const App& app, bool semanal)
{
    if (semanal || marcado(app, "F_HEs", "Rcart44")) return &componente<forms::StringGrid>(app, "FHEsemanal", "ST1");
    if (marcado(app, "F_HEs", "Rdvucp")) return &componente<forms::StringGrid>(app, "F_CartM", "S2T");
    return nullptr;
}

const core::Grid* gradeSeHouver(const App& app, std::string_view janela, std::string_view nome)
{
    if (!app.created(janela)) return nullptr;
    return dynamic_cast<const forms::StringGrid*>(app.window(janela).findComponent(std::string(nome)));
}

bool marcadoSeHouver(const App& app, std::string_view janela, std::string_view nome)
{
    if (!app.created(janela)) return false;
    const forms::Component* c = app.window(janela).findComponent(std::string(nome));
    if (const auto* b = dynamic_cast<const forms::CheckBox*>(c)) return b->checked();
    if (const auto* b = dynamic_cast<const forms::RadioButton*>(c)) return b->checked();
    return false;
}

int linhaDaVerbaNaIncidencia(const App& app, int k)
{
    const core::Grid& sinc = componente<forms::StringGrid>(app, "Finc", "Sinc");
    for (int r = 0; r < sinc.rowCount(); ++r)
        if (core::sameTextNoCase(core::trim(sinc.cell(0, r)), "Vale Transporte")) return r + 7 + 3 * (k - 1);
    return 41 + 3 * (k - 1);
}

// ---- Result grid

namespace {

// A case date for the item's days, or a message naming the item and the date.
std::optional<core::Date> dataDoCaso(const std::string& item, const std::string& texto, const char* campo,
                                     bool obrigatoria)
{
    const std::string t = core::limpadata(core::trim(texto));
    if (!obrigatoria && !core::cck(t)) return std::nullopt;
    core::Date d;
    if (!core::TryStrToDate(t, d) || !core::refusal(core::field(core::ValueKind::Date), t).empty())
        throw core::ComputeError("Não foi possível calcular \"" + item + "\": a " + campo + " \"" +
                                 core::echoed(core::trim(texto)) + "\" não é uma data válida.");
    return d;
}

// Each month corrected to the case's update date, which must read.
void corrigeAte(App& app, core::VerbaLivre& v, const std::string& dtaatual)
{
    dataDoCaso(v.nome, dtaatual, "data de atualização (\"Atualizar até\")", true);
    TForm12& tabelas = Form12(app);
    v.correcao = [&tabelas, dtaatual](const std::string& mes) { return tabelas.dvein(mes, dtaatual); };
}

}  // namespace

void calculaverba(App& app, forms::StringGrid& Sprin, forms::StringGrid& ST1, const core::Grid& opcaoSalario,
                  const std::string& formula, const std::string& dtaatual, const std::string& dtademissao,
                  const std::string& dtapresc, const std::string& dtadmissao, const forms::CheckBox& Cusar,
                  const forms::CheckBox& Czerar, const forms::CheckBox& Chop1, const forms::RadioButton& RDigvalor,
                  const forms::RadioButton& Ropcomissao, const forms::RadioButton& Rmulti,
                  const forms::RadioButton& Rmultidsrs, const core::Grid& meses)
{
    core::VerbaLivre v;
    v.nome = Sprin.form().caption();
    if (Rmultidsrs.checked())
        v.modo = core::ModoDaVerba::Dsrs;
    else if (Rmulti.checked())
        v.modo = core::ModoDaVerba::DiasUteis;
    else if (Ropcomissao.checked())
        v.modo = core::ModoDaVerba::Percentual;
    else if (RDigvalor.checked())
        v.modo = core::ModoDaVerba::Digitado;
    else {
        // No mode: the result is emptied below its titles.
        core::Grid::Batch lote(Sprin);
        for (int r = 1; r < Sprin.rowCount(); ++r) Sprin.clearRow(r);
        return;
    }
    v.regras = core::kRegrasNovaVerba;
    v.meses = &meses;
    if (Chop1.checked()) v.opcaoSalario = &opcaoSalario;
    v.formula = formula;
    v.zerarNegativos = Czerar.checked();

    std::optional<core::DiasDoCaso> dias;
    const TFormEV& ev = FormEV(app);
    if (v.modo == core::ModoDaVerba::Dsrs || v.modo == core::ModoDaVerba::DiasUteis) {
        const core::Date admissao = *dataDoCaso(v.nome, dtadmissao, "data de admissão", true);
        const std::optional<core::Date> prescricao = dataDoCaso(v.nome, dtapresc, "data da prescrição", false);
        v.inicio = prescricao && *prescricao > admissao ? *prescricao : admissao;
        v.fim = *dataDoCaso(v.nome, dtademissao, "data de demissão", true);
        dias.emplace(ev.Sdsr);
        v.dias = &*dias;
        if (v.modo == core::ModoDaVerba::DiasUteis && Cusar.checked()) v.diasTrabalhados = &Fcontagem(app).Scont;
    }
    corrigeAte(app, v, dtaatual);
    core::calculaVerbaLivre(Sprin, ST1, v);
}

void calculaadicional(App& app, forms::StringGrid& Sprin, forms::StringGrid& ST1, bool porcentagem, bool zerar)
{
    core::VerbaLivre v;
    v.nome = Sprin.form().caption();
    v.modo = porcentagem ? core::ModoDaVerba::Percentual : core::ModoDaVerba::Digitado;
    v.regras = core::kRegrasAdicional;
    v.meses = &Ftemp(app).SSalInd;
    v.zerarNegativos = zerar;
    const std::string dtaatual = FormEV(app).dtaatual.text();
    corrigeAte(app, v, dtaatual);
    core::calculaVerbaLivre(Sprin, ST1, v);
}

std::string avaliaformula(const std::string& formula, long double x, long double y)
{
    const core::FormulaResult r = core::evaluateFormula(formula, x, y);
    return r.ok() ? r.text : r.reason;
}

// ---- Input grids

void montagrade(App& app, const std::string& digitadoComo, const ColunaDoValor& valor, bool datasDigitadas,
                core::Grid& StempST2, core::Grid& StempST1, const core::Grid& meses, forms::StringGrid& SValRHE,
                forms::StringGrid& ST1)
{
    const std::string titulos = "Data#" + valor.titulo + "#Valor Pago";
    if (datasDigitadas) {
        // The rows are the user's: only the titles.
        ST1.setColCount(3);
        core::enchegrid(titulos, ST1, 0, 3);
    } else {
        dispoeNosMeses(app, ST1, StempST1, meses, titulos, digitadoComo, valor.nome);
    }
    dispoeNosMeses(app, SValRHE, StempST2, meses, "Data#Valor Pago");
}

void dispoeNosMeses(App& app, forms::StringGrid& grade, core::Grid& copia, const core::Grid& meses,
                    const std::string& titulos, const std::string& valorAntes, const std::string& valorDepois)
{
    auto colunas = [](const std::string& nome) {
        core::Digitados::Colunas c;
        if (!nome.empty()) c.nomes[1] = nome;
        return c;
    };
    TFtd& ftd = Ftd(app);
    // Kept under the titles it was typed under, before they change.
    ftd.MdataGrid(grade, copia, colunas(valorAntes));
    {
        core::Grid::Batch lote(grade);
        const int n = static_cast<int>(std::count(titulos.begin(), titulos.end(), '#')) + 1;
        grade.setColCount(n);
        core::enchegrid(titulos, grade, 0, n);
        grade.setRowCount(meses.rowCount());
        for (int r = 1; r < meses.rowCount(); ++r) grade.setCell(0, r, meses.cell(0, r));
    }
    ftd.MdataGridpos0(grade, copia, colunas(valorDepois));
}

void montaopcaosalario(forms::CheckBox& CMedia, forms::CheckBox& Catmedia, forms::CheckBox& CMediaap, TFopsal& opcao,
                       forms::CheckBox& Catmediaap)
{
    habilitaMedia(CMedia, Catmedia);
    habilitaMedia(CMediaap, Catmediaap);
    // The refresh every owner of a salary-option window makes: the bases
    // typed come back by month for the life of the calculation (a slip in a
    // date corrected on the next press loses none), and a source that
    // computes the base gives one to the months now in the list.
    opcao.renovar();
}

void habilitaMedia(const forms::CheckBox& media, forms::CheckBox& atualiza) { habilitaDependente(media, atualiza); }

void avisoGravarModificacoes()
{
    plat::ShowMessage("Marque essa opção \"Gravar Modificações\" apenas se modificar a coluna \"Valor\"");
}

// ---- Typed cells

void declaraEntrada(forms::StringGrid& ST1, bool comSinal)
{
    for (int c = 0; c < 3; ++c) ST1.setColumnKind(c, core::campoDaEntrada(ST1.cell(c, 0), comSinal));
}

void declaraReflexos(forms::StringGrid& Soutras, forms::CheckBox& gravar, std::function<void()> refaz)
{
    core::TypedField valor = core::field(core::ValueKind::Money, "Valor");
    valor.negative = true;
    Soutras.setColumnKind(2, valor);
    Soutras.setColumnKind(3, core::field(core::ValueKind::Money, "Valor Pago"));
    escritasPelaCaixa(Soutras, gravar, {}, {"Valor"}, std::move(refaz));
}

void declaraPagosHE(forms::StringGrid& SValRHE)
{
    SValRHE.setColumnKind(1, core::field(core::ValueKind::Money, "Valor Pago"));
}

void valoresDigitados(forms::StringGrid& g, int primeira, int formato)
{
    core::Grid::Batch lote(g);
    for (int c = primeira; c < g.colCount(); ++c) {
        // Only what the column's kind reads is rewritten: an amount "5%", a
        // sign where none is allowed or forty nines (which would be written
        // as 10^40) stay as typed for the check to name.
        const core::TypedField* f = g.columnKind(c);
        const bool porCento = f && f->kind == core::ValueKind::Percentage;
        // A zero is written as the zero the computation fills a blank of the
        // column with ("0" for a percentage or a count, "0,00" for an
        // amount): a month left blank reads the same in the sheets and the
        // report whether or not its grid was left again after the
        // computation filled it (a walk back, "Refazer", "Abrir").
        const std::string zero = core::zeroDoTipo(f ? f->kind : core::ValueKind::Money);
        for (int r = 1; r < g.rowCount(); ++r) {
            const std::string& t = g.cell(c, r);
            if (core::isBlank(t)) {
                if (formato != 12) g.setCell(c, r, zero);
            } else if (core::numeroBemFormado(t, porCento) && (!f || core::refusal(*f, t).empty())) {
                const long double v = core::RP(t);
                if (v == 0)
                    g.setCell(c, r, zero);
                else
                    g.setCell(c, r, formato == 12 ? core::formatFloat("#,##0.00####", v) : core::ft("r", v));
            }
        }
    }
}

// ---- Operations

namespace {

enum Operacao { Porcentagem, Somar, Subtrair, Dividir, Multiplicar };

struct DadosDaOperacao {
    const char* formula;
    const char* legenda;  // caption of Ropcomissao
    const char* titulo;   // title of the input grid's column 1
};

constexpr std::array<DadosDaOperacao, 5> kOperacoes = {{
    {"x*(y/100)", "Calcular o valor por porcentagem sobre o salário", "Porcentagem"},
    {"x+y", "Somar um valor ao salário", "Adição"},
    {"x-y", "Subtrair um valor ao salário", "Subtração"},
    {"x/y", "Dividir o salário por um valor", "Divisor"},
    {"x*y", "Multiplicar o salário por um valor", "Multiplicador"},
}};

forms::CheckBox& caixa(const CaixasDeOperacao& op, Operacao o)
{
    switch (o) {
    case Porcentagem: return op.Capo;
    case Somar: return op.Csomar;
    case Subtrair: return op.Csub;
    case Dividir: return op.Cdividir;
    default: return op.Cmulti;
    }
}

void escreve(const CaixasDeOperacao& op, Operacao o, forms::Edit& Eformula)
{
    Eformula.setText(kOperacoes[o].formula);
    op.Ropcomissao.setCaption(kOperacoes[o].legenda);
}

// One operation at a time: ticking one unticks the others and writes its
// formula; unticked again, it gives back the operation and formula it
// replaced.
void marca(const CaixasDeOperacao& op, Operacao o, forms::Edit& Eformula)
{
    forms::CheckBox& esta = caixa(op, o);
    Window& janela = janelaDe(esta);
    const std::string escolha = escolhaDe(esta);
    if (!esta.checked()) {
        // Unticked by another operation that replaced it: nothing to give.
        if (!janela.forcados().busy()) janela.devolve(escolha);
        return;
    }
    for (int outra = Porcentagem; outra <= Multiplicar; ++outra)
        if (outra != o) janela.forcados().setChecked(escolha, caixa(op, static_cast<Operacao>(outra)), false);
    janela.forcados().setText(escolha, Eformula, kOperacoes[o].formula);
    op.Ropcomissao.setCaption(kOperacoes[o].legenda);
}

}  // namespace

void marcaporcentagem(const CaixasDeOperacao& op, forms::Edit& Eformula) { marca(op, Porcentagem, Eformula); }
void marcasomar(const CaixasDeOperacao& op, forms::Edit& Eformula) { marca(op, Somar, Eformula); }
void marcasubtrair(const CaixasDeOperacao& op, forms::Edit& Eformula) { marca(op, Subtrair, Eformula); }
void marcadividir(const CaixasDeOperacao& op, forms::Edit& Eformula) { marca(op, Dividir, Eformula); }
void marcamultiplicar(const CaixasDeOperacao& op, forms::Edit& Eformula) { marca(op, Multiplicar, Eformula); }

void formulapadrao(const CaixasDeOperacao& op, forms::Edit& Eformula)
{
    if (core::trim(Eformula.text()).empty()) Eformula.setText(kOperacoes[Porcentagem].formula);
    bool alguma = false;
    for (int o = Porcentagem; o <= Multiplicar; ++o) alguma = alguma || caixa(op, static_cast<Operacao>(o)).checked();
    if (!alguma) op.Capo.setChecked(true);
    // The last checked box in this order gives the formula.
    for (Operacao o : {Somar, Subtrair, Dividir, Multiplicar, Porcentagem})
        if (caixa(op, o).checked()) Eformula.setText(kOperacoes[o].formula);
}

void ajustaoperacao(const CaixasDeOperacao& op, forms::Edit& Eformula)
{
    // The first checked box in this order stays.
    for (Operacao o : {Multiplicar, Dividir, Somar, Subtrair, Porcentagem}) {
        if (!caixa(op, o).checked()) continue;
        for (int outra = Porcentagem; outra <= Multiplicar; ++outra)
            if (outra != o) caixa(op, static_cast<Operacao>(outra)).setChecked(false);
        escreve(op, o, Eformula);
        return;
    }
}

std::string cabecalhooperacao(const CaixasDeOperacao& op)
{
    std::string titulo = kOperacoes[Porcentagem].titulo;
    for (Operacao o : {Somar, Subtrair, Dividir, Multiplicar, Porcentagem})
        if (caixa(op, o).checked()) titulo = kOperacoes[o].titulo;
    return titulo;
}

// ---- Typed dates

namespace {

// The month rows kept aside under the grid's name and this.
constexpr const char* kLinhasDosMeses = "|meses";

// A row of the grid has a key: the grid holds rows of its own (a window
// made anew holds only its blank first row until its file's grid is read).
bool temLinhas(const core::Grid& g)
{
    for (int r = 1; r < g.rowCount(); ++r)
        if (!core::trim(g.cell(0, r)).empty()) return true;
    return false;
}

// The input grid's month rows and its dated rows are two layouts of it,
// each typed whole by the user: the one left waits aside, by grid and
// layout, for the life of the calculation (its file keeps it), and the one
// taken gives back its rows as they were left. So a value typed for a date
// is never read as a month's, nor a month's as a date's, and switching
// back gives every row what it held. Dated rows never laid out start from
// the months as they stand; months never kept leave no row at all (a cell
// of a dated row hidden beyond the extent neither), for the month layout
// to lay out every month from what was kept by key.
void trocaDeLinhas(Window& dona, forms::StringGrid& ST1, bool datas)
{
    std::map<std::string, core::Grid>& guardadas = dona.session().calculo.linhasDatadas;
    const std::string datadas = dona.name() + "." + ST1.name();
    const std::string meses = datadas + kLinhasDosMeses;
    const bool tinhaDatas = ST1.fixedCols() == 0;
    if (datas == tinhaDatas) return;
    auto devolve = [&](const std::string& chave) {
        const auto it = guardadas.find(chave);
        if (it == guardadas.end()) return false;
        ST1.takeCells(std::move(it->second));
        guardadas.erase(it);
        return true;
    };
    if (datas) {
        if (temLinhas(ST1)) guardadas.insert_or_assign(meses, core::Grid(ST1));
        devolve(datadas);
        return;
    }
    guardadas.insert_or_assign(datadas, core::Grid(ST1));
    if (devolve(meses)) return;
    core::Grid titulos(ST1.colCount(), 1, 0, 1);
    for (int c = 0; c < ST1.colCount(); ++c) titulos.setCell(c, 0, ST1.cell(c, 0));
    ST1.takeCells(std::move(titulos));
}

}  // namespace

void mudardata(forms::CheckBox& Cdigidata, forms::CheckBox& Cmesferias, forms::CheckBox& CheckBox1,
               forms::Button& Bacres, forms::StringGrid& SValRHE, forms::StringGrid& ST1,
               const forms::RadioButton& RDigvalor, forms::CheckBox& CheckHE, forms::CheckBox& Catmediaap,
               forms::CheckBox& CMediaap, forms::CheckBox& Catmedia, forms::CheckBox& CMedia,
               forms::CheckBox& CrefDV, forms::CheckBox& ChDSR, forms::CheckBox& CheckBox4, forms::CheckBox& CheckBox2)
{
    const std::array<forms::CheckBox*, 11> opcoes = {&Cmesferias, &CheckBox1, &CheckBox2, &CheckBox4,
                                                     &ChDSR,      &CrefDV,    &CMedia,    &Catmedia,
                                                     &CMediaap,   &Catmediaap, &CheckHE};
    if (Cdigidata.checked() && !RDigvalor.checked()) {
        plat::ShowMessage(
            "Mudar a Data e Acrescentar Linhas só está disponível se escolher a opção \"Digitar Valor\".");
        Cdigidata.setChecked(false);
    }
    const bool digitadas = Cdigidata.checked();
    trocaDeLinhas(janelaDe(Cdigidata), ST1, digitadas);
    ST1.setFixedCols(digitadas ? 0 : 1);
    Bacres.setVisible(digitadas);
    // The options the typed dates do without are unticked; the box
    // unticked again gives them back.
    Window& janela = janelaDe(Cdigidata);
    const std::string escolha = escolhaDe(Cdigidata);
    if (!digitadas) janela.devolve(escolha);
    for (forms::CheckBox* c : opcoes) {
        if (digitadas) janela.forcados().setChecked(escolha, *c, false);
        c->setEnabled(!digitadas);
    }
    SValRHE.setEnabled(!digitadas);
}

bool confirmaincidencia(App& app, const forms::CheckBox& Cdigidata, int linha)
{
    if (!Cdigidata.checked()) return true;
    forms::StringGrid& sinc = componente<forms::StringGrid>(app, "Finc", "Sinc");
    if (core::trim(sinc.cell(2, linha)) == "Não" && core::trim(sinc.cell(3, linha)) == "Não") return true;
    const std::string pergunta = std::string("As configurações de INSS/IRRF para ") + sinc.cell(0, linha) + " serão " +
                                 "desabilitadas para, deseja continuar?";
    if (plat::MessageDlgDefault(pergunta, plat::MsgType::Confirmation, plat::mbYes | plat::mbNo, 0, plat::mrYes) !=
        plat::mrYes)
        return false;
    // Switched off for the typed dates: recorded under the box, so that
    // unticking it (mudardata) gives the item's row its flags back, found
    // by the item's title wherever the row stands then.
    Window& janela = janelaDe(Cdigidata);
    const std::string escolha = escolhaDe(Cdigidata);
    janela.forcados().setValue(escolha, sinc, 2, linha, "Não");
    janela.forcados().setValue(escolha, sinc, 3, linha, "Não");
    return true;
}

}  // namespace calvora
