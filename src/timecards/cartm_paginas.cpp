// The time-card window's wizard: the step of each page forwards and back,
// the buttons of its pages, and the rules of its grids while the user types.
#include <string>

#include "calc/hour_rubric.h"
#include "calc/timecard_fillers.h"
#include "calc/timecard_month.h"
#include "calc/timecard_pages.h"
#include "calc/timecard_setup.h"
#include "core/datetext.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/repeatrows.h"
#include "shell/scratch.h"
#include "shell/smallwindows.h"
#include "timecards/cartm.h"
#include "timecards/fillers.h"

namespace calvora {

namespace {

constexpr const char* kHora = "!99:99;1";
constexpr const char* kData = "!99/99/9999;1";

// The pages of the wizard that have a step of their own.
enum Pagina {
    kDivisor = 0,
    kNoturno = 1,
    kOpcoes = 2,
    kPercentuais = 3,
    kExibir = 4,
    kJornada = 5,
    kCartao = 6,
    kPagas = 7,
    kPagasNoturnas = 8,
    kReflexoOpcoes = 9,
    kReflexos = 10,
    kReflexosNoturnos = 11,
};
// The sub-pages of the schedule page.
enum Subpagina { kHorario = 0, kPrevistos = 1, kProrrogacao = 2 };

// "&Próximo" stays disabled while a step runs, and comes back whatever
// happens to the step.
class Desabilitado {
public:
    explicit Desabilitado(forms::Button& b) : b_(b) { b_.setEnabled(false); }
    ~Desabilitado() { b_.setEnabled(true); }
    Desabilitado(const Desabilitado&) = delete;
    Desabilitado& operator=(const Desabilitado&) = delete;

private:
    forms::Button& b_;
};

const forms::CheckBox& opcaoHE(const App& app, const char* nome)
{
    return componente<forms::CheckBox>(app, "F_HEs", nome);
}

}  // namespace

// ---- Forwards

void TF_CartM::conferePagina()
{
    const int pagina = PageControl1.activePageIndex();
    switch (pagina) {
    case kNoturno:
        // A blank percentage keeps its own wording before the kinds read it.
        calc::checaPercentualNoturno(Span);
        break;
    case kOpcoes:
        // A day the list does not offer is typed into the combo box.
        calc::diaDoPeriodo(EPAq.text());
        break;
    case kJornada:
        // Each sub-page is checked as it is left; the scheduled marks, with
        // their dates repaired first, by their own step.
        if (PageControl2.activePageIndex() != kPrevistos) forms::checkTyped(*PageControl2.activePage());
        return;
    case kCartao:
        // The card's own wording first; the kinds then find nothing more.
        calc::checaMarcas(S2T, marcacao());
        break;
    default: break;
    }
    if (forms::TabSheet* p = PageControl1.activePage()) forms::checkTyped(*p);
}

void TF_CartM::calculaValores()
{
    {
        const Desabilitado enquanto(*BProximo);
        sbtn17();
    }
    PB.setPosition(0);
}

void TF_CartM::BProximoClick()
{
    setActiveControl(nullptr);
    const int pagina = PageControl1.activePageIndex();
    auto proxima = [this, pagina] { PageControl1.setActivePageIndex(pagina + 1); };
    switch (pagina) {
    case kDivisor:
        Cpnot.setChecked(true);
        // The card is computed anew from here: its earlier warnings go.
        Faviso(app()).avisar(Aviso::Cartao, {});
        proxima();
        return;
    case kNoturno:
        if (core::trim(EPAq.text()).empty()) EPAq.setText("01");
        proxima();
        return;
    case kOpcoes:
        // The card is laid out on the next page; when its days all moved the
        // layout ends there without a word.
        proxima();
        sbtn1();
        return;
    case kPercentuais: deixaPercentuais(); return;
    case kExibir:
        if (C5minutos.checked()) p5minutos();
        PageControl2.setActivePageIndex(kHorario);
        proxima();
        return;
    case kJornada: proximaSubpagina(); return;
    case kCartao: deixaCartao(); return;
    case kPagas:
        proxima();
        core::fmta(SHEpagas, -1);
        return;
    case kPagasNoturnas:
        BProximo->setEnabled(true);
        proxima();
        core::fmta(SHENpagas, -1);
        return;
    case kReflexoOpcoes:
        calculaValores();
        proxima();
        return;
    case kReflexos: {
        BProximo->setEnabled(true);
        const forms::CheckBox& crap = opcaoHE(app(), "Crap");
        VCom2(SHreflxs, Ftemp(app()).Srechn, 3, crap, crap, opcaoHE(app(), "Cr1s"), opcaoHE(app(), "Crf"),
              Chnegativasovd);
        proxima();
        return;
    }
    case kReflexosNoturnos: {
        const forms::CheckBox& crap = opcaoHE(app(), "Crap");
        VCom2n(SHreflxsn, Ftemp(app()).Srechnt, 3, crap, crap, opcaoHE(app(), "Cr1s"), opcaoHE(app(), "Crf"),
               Chnegativasovn);
        seguir();
        return;
    }
    default: ClaimWindow::BProximoClick();
    }
}

void TF_CartM::deixaPercentuais()
{
    // The bands are read as the computation reads them before anything
    // changes.
    const int n = calc::maiorPercentual(Sphe);
    calc::checaFaixas(Sphe, n);
    if (!Rsim.checked() && !Rnao.checked()) Rnao.setChecked(true);
    TFtemp& t = Ftemp(app());
    calc::percentuais(t.S100, n);
    calc::percentuais(t.s1002, n);
    Emax.setText(std::to_string(n));
    PageControl1.setActivePageIndex(kExibir);
}

void TF_CartM::proximaSubpagina()
{
    const int sub = PageControl2.activePageIndex();
    const bool previstos = C5minutos.checked(), prorrogacao = Cprorr.checked();
    auto paraAProrrogacao = [this] {
        PageControl2.setActivePageIndex(kProrrogacao);
        devprorrogacao();
    };
    if (previstos && sub == kHorario) {
        PageControl2.setActivePageIndex(kPrevistos);
    } else if (previstos && sub == kPrevistos) {
        if (!calc::checaPrevistos(S5minutos)) {
            plat::ShowMessage("Existe um campo na tabela sem data.");
            return;
        }
        // A range is named by its line: its first cell is one of the dates
        // being read.
        for (int r = 1; r < S5minutos.rowCount(); ++r)
            for (int c = 0; c < S5minutos.colCount(); ++c)
                if (const core::TypedField* f = S5minutos.columnKind(c))
                    core::check(*f, S5minutos, c, r, core::whereInRow(S5minutos.columnName(c), "", r));
        monta5minutos();
        if (prorrogacao)
            paraAProrrogacao();
        else
            paraOCartao();
    } else if (!previstos && prorrogacao && sub == kHorario) {
        paraAProrrogacao();
    } else {
        paraOCartao();
    }
}

void TF_CartM::paraOCartao()
{
    PageControl1.setActivePageIndex(kCartao);
    jornadax();
    preenchecartao();
}

void TF_CartM::deixaCartao()
{
    // The marks were read as the computed card will hold them (conferePagina).
    preenchecartao2();
    dvcerto();
    PageControl1.setActivePageIndex(kPagas);
    guardaCartao();
}

// ---- Back

void TF_CartM::BAnteriorClick()
{
    setActiveControl(nullptr);
    BProximo->setEnabled(true);
    const int pagina = PageControl1.activePageIndex();
    switch (pagina) {
    case kDivisor: {
        forms::Form& he = app().window("F_HEs");
        componente<forms::PageControl>(app(), "F_HEs", "PageControl1").setActivePageIndex(0);
        const forms::WindowState estado = windowState();
        close();
        he.show();
        he.setWindowState(estado);
        return;
    }
    case kCartao:
        preenchecartao2();
        PageControl1.setActivePageIndex(kJornada);
        return;
    case kJornada: anteriorSubpagina(); return;
    default: PageControl1.setActivePageIndex(pagina - 1);
    }
}

void TF_CartM::anteriorSubpagina()
{
    const int sub = PageControl2.activePageIndex();
    const bool previstos = C5minutos.checked(), prorrogacao = Cprorr.checked();
    if (sub == kProrrogacao && prorrogacao)
        PageControl2.setActivePageIndex(previstos ? kPrevistos : kHorario);
    else if (sub == kPrevistos && previstos)
        PageControl2.setActivePageIndex(kHorario);
    else
        PageControl1.setActivePageIndex(kExibir);
}

// ---- The bottom panel

void TF_CartM::BFecharClick()
{
    preenchecartao2();
    ClaimWindow::BFecharClick();
}

void TF_CartM::salvarBackup()
{
    preenchecartao2();
    ClaimWindow::salvarBackup();
}

// ---- The card page

void TF_CartM::Button12Click()
{
    TFormEV& ev = FormEV(app());
    if (!ev.Rsalvadurante.checked()) {
        plat::ShowMessage(
            "Não é possível realizar o backup do cartão, no início do cálculo foi escolhido a opção \"Salvar backup "
            "quando finalizar o cálculo\"");
        return;
    }
    preenchecartao2();
    ev.salp(*this);
}

void TF_CartM::Button5Click()
{
    preenchecartao2();
    F_preen(app()).abrir(SCPonto);
}

void TF_CartM::Button6Click()
{
    preenchecartao2();
    TFManual& manual = FManual(app());
    calc::preenchecartao(SCPonto, manual.S2T, marcacao());
    manual.leuCartao();
    manual.show();
}

// ---- The night extension and the scheduled marks

void TF_CartM::Button20Click()
{
    if (plat::MessageDlgDefault("Todos os campos abaixo serão mudados, deseja continuar?",
                                plat::MsgType::Confirmation, plat::mbYes | plat::mbNo, 0, plat::mrYes) != plat::mrYes)
        return;
    repeteAteOFim(Sprorrogacao, 1, 2);
}

void TF_CartM::Button15Click()
{
    S5minutos.setRowCount(S5minutos.rowCount() + 1);
    S5minutos.setRow(S5minutos.rowCount() - 1);
}

void TF_CartM::Button16Click()
{
    if (S5minutos.rowCount() <= 2) return;
    core::Remrow(S5minutos, S5minutos.rowCount() - 1);
    S5minutos.setRow(S5minutos.rowCount() - 1);
}

void TF_CartM::Button17Click()
{
    const core::Date inicio = FormEV(app()).inicioDoPeriodo();
    const int linhas = core::devolvedias(inicioDoCartao(), fimDoCartao());
    core::Grid::Batch lote(S5minutos);
    S5minutos.setRowCount(linhas);
    for (int r = 1; r < linhas; ++r) {
        const std::string dia = core::DateToStr(inicio.addDays(r - 1));
        S5minutos.setCell(0, r, dia);
        S5minutos.setCell(1, r, dia);
    }
}

void TF_CartM::Button18Click()
{
    if (S5minutos.rowCount() <= 2) return;
    core::Grid::Batch lote(S5minutos);
    for (int r = 2; r < S5minutos.rowCount(); ++r) S5minutos.clearRow(r);
    S5minutos.setRowCount(2);
}

// ---- The reflection pages

void TF_CartM::Button11Click()
{
    plat::ShowMessage(
        "Use a opção \"Gravar Modificações\" se desejar lançar outros valores\r\n"
        "na planilha abaixo. Enquanto a opção \"Gravar Modificações\" estiver selecionada\r\n"
        "a planilha conservará os mesmos valores, mesmo se o cálculo for refeito. Para\r\n"
        "que o programa volte a exibir o cálculo automático desmarque a opção, volte uma ou duas\r\n"
        "janelas e retorne, assim o conteúdo da planilha será modificado.");
}

void TF_CartM::BinserirClick()
{
    const int linha = SHreflxs.row() + 1;
    core::Insrow(SHreflxs, linha);
    SHreflxs.setRow(linha);
}

void TF_CartM::Button13Click()
{
    if (SHreflxs.rowCount() > 2) core::Remrow(SHreflxs, SHreflxs.row());
}

// ---- Grid rules

void TF_CartM::SnexibirClick()
{
    const int c = Snexibir.col(), r = Snexibir.row();
    if (c == 1 && r >= 1) Snexibir.toggleFlag(c, r);
}

void TF_CartM::ligarGrades()
{
    for (forms::StringGrid* g : {&Sdm, &Span, &Sprorrogacao, &Sphe, &SHEpagas, &SHENpagas, &Sdsrpago, &Sdsrpagon}) {
        g->OnGetEditMask = [this, g](int col, int row, std::string& m) {
            editado_ = row;
            m = mascara(*g, col);
        };
        g->OnSetEditText = [this](int, int row, const std::string&) { editado_ = row; };
        g->OnSelectCell = [this, g](int col, int row, bool&) { selecionaCelula(*g, col, row); };
    }
    for (forms::StringGrid* g : {&SJDia, &S5minutos})
        g->OnGetEditMask = [this, g](int col, int, std::string& m) { m = mascara(*g, col); };
    S2T.OnGetEditMask = [this](int col, int row, std::string& m) {
        abreCelula(S2T, col, row);
        m = mascara(S2T, col);
    };
}

std::string TF_CartM::mascara(const forms::StringGrid& g, int col) const
{
    if (&g == &S2T) return col >= 2 && col < 2 + calc::entryMarks(marcacao()) ? kHora : "";
    if (&g == &S5minutos) return col <= 1 ? kData : kHora;
    if (&g == &SJDia) return col != 0 ? kHora : "";
    if (&g == &Span || &g == &Sprorrogacao) return col == 1 || col == 2 ? kHora : "";
    return "";
}

void TF_CartM::abreCelula(forms::StringGrid& g, int col, int row)
{
    // The other marks of a day being typed read as no work until typed. A
    // mark the user cleared ("  :  ") is left for the card's check: next to
    // a mark of its pair it is no midnight.
    if (row < 1) return;
    core::Grid::Batch lote(g);
    for (int c = 2; c <= 6 && c < g.colCount(); ++c)
        if (c != col && core::trim(g.cell(c, row)).empty()) g.setCell(c, row, "00:00");
}

void TF_CartM::selecionaCelula(forms::StringGrid& g, int col, int row)
{
    const int e = editado_;
    if (row == e || e >= g.rowCount()) return;
    // A divisor or a percentage keeps its digits and its comma ("220,5",
    // "60%" is 60); text that is no number stays as typed for the page's
    // check to refuse ("22O" is never 22).
    auto numero = [](forms::StringGrid& x, int c, int r) {
        const std::string& t = x.cell(c, r);
        if (core::cck(t) && core::numeroBemFormado(t, true) && t.find('-') == std::string::npos)
            x.setCell(c, r, core::RemoveCharInt(t));
    };
    if (&g == &Sdm) {
        numero(Sdm, 1, e);
    } else if (&g == &Sphe) {
        if (e == 0) return;
        if (core::cck(Sphe.cell(1, e)))
            numero(Sphe, 1, e);
        else if (core::trim(Sphe.cell(1, e)).empty())
            Sphe.setCell(1, e, "0");
    } else if (&g == &Span || &g == &Sprorrogacao) {
        if (col == 3 && e < Span.rowCount()) numero(Span, 3, e);
    } else {
        const std::string& t = g.cell(1, e);
        if (core::cck(t)) g.setCell(1, e, core::dinheiroDigitado(t));
    }
}

}  // namespace calvora
