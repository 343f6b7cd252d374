/*
 * Runs the overtime window's wizard and computation. On page 0, "&Próximo" hands the case to the
 * window of the chosen input mode; in the monthly mode it goes on to page 1. On later pages,
 * proximaPagina checks each grid and lays it out on the case's months through dispoe, which keeps
 * typed values in an Ftemp copy. sbtn17 checks every grid, weights the day and night hours, fills
 * a calc::CalculoHR and runs calculaHR into the reflection sheets and Ftemp. The edit events of
 * the hours and paid grids share linhaEditada_ and colunaEditada_ with the select handlers that
 * normalize the cell just left.
 */
#include "overtime/overtime.h"

#include <utility>

#include "calc/timecard_month.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "overtime/totdir.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/repeatrows.h"
#include "shell/ftd.h"
#include "shell/salaryoptions.h"
#include "shell/scratch.h"
#include "timecards/cartm.h"
#include "timecards/hour_rubric_case.h"

namespace calvora {

namespace {

// The pages of the window (the last one never shown).
constexpr int kPaginas = 12;
// Page 10, the night reflection sheet, is the last page the user reaches: leaving it recomputes
// that sheet and moves to the next claimed item, and page 11 holds hidden sheets.
constexpr int kUltimaPagina = 10;

// Edit masks: hours of a month take three hour digits, the night period's times of day two.
const char* const kHoraDoMes = "!999:99;1";
const char* const kHora = "!99:99;1";

const char* const kAjudaGravar =
    "Use a opção \"Gravar Modificações\" se desejar lançar outros valores\r\nna planilha abaixo. Enquanto a opção "
    "\"Gravar Modificações\" estiver selecionada\r\na planilha conservará os mesmos valores, mesmo se o cálculo for "
    "refeito. Para\r\nque o programa volte a exibir o cálculo automático desmarque a opção, volte uma ou duas\r\n"
    "janelas e retorne, assim o conteúdo da planilha será modificado.";

}  // namespace

TF_HEs::TF_HEs(App& app) : ClaimWindow(app, "F_HEs", "Horas Extras", 10, kPaginas)
{
    criarBotoes("Button19");
    Crdsr.setVisible(false);
    Ckss.setVisible(false);
    // Row 0 holds the title, and rows 1 and 2 hold the default 50 and 100 percentages;
    // Button2Click never goes below these three rows.
    Sphe.setCell(0, 0, "Percentuais");
    Sphe.setCell(0, 1, "50");
    Sphe.setCell(0, 2, "100");
    for (forms::StringGrid* g : {&Sphe, &Sdm, &Span, &Shemd, &Shemn, &Shep, &Shenp, &Sdsrpago, &Sdsrpagon, &SHreflxs,
                                 &SHreflxsn})
        g->editing = true;
    // An empty row keeps the window's own request for it.
    Sphe.setColumnKind(0, core::field(core::ValueKind::Percentage, "Percentual de horas extras"));
    // Each declaration gives the grid's columns the kind that the page's check and sbtn17's
    // checkGrid read.
    declaraDivisor(Sdm);
    declaraPeriodoNoturno(Span, false);
    // One column of hours per percentage, named by it.
    Shemd.setColumnKindsFrom(1, core::field(core::ValueKind::Hours, "Horas a {}%"));
    Shemn.setColumnKindsFrom(1, core::field(core::ValueKind::Hours, "Horas noturnas a {}%"));
    declaraPago(Shep, "Valor Pago");
    declaraPago(Shenp, "Valor Pago (HE Noturna)");
    declaraPago(Sdsrpago, "Reflexos nos DSRs pagos");
    declaraPago(Sdsrpagon, "Reflexos nos DSRs pagos");
    // Both reflection sheets get sbtn17 as their recompute step, each with its own "Gravar
    // modificações" box.
    declaraFolhaDeReflexos(SHreflxs, Cgravar, [this] { sbtn17(); });
    declaraFolhaDeReflexos(SHreflxsn, Cgravarn, [this] { sbtn17(); });
    Button8.OnClick = [this] { Button8Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button7.OnClick = [this] { Button7Click(); };
    Button6.OnClick = [this] { Button7Click(); };
    Chdhn.OnClick = [this] { ChdhnClick(); };
    CdemoHN.OnClick = [this] { CdemoHNClick(); };
    for (forms::RadioButton* r : {&Rdvm, &Rdvucp, &Rdqtd, &Rcart44}) r->OnClick = [this] { modoClick(); };
    // "Repetir": the value of the keys' row (or the whole row, or the
    // keys' cell) into the row after it.
    auto coluna1 = [](forms::StringGrid& g) { return [&g] { repeteLinha(g, 1, 1); }; };
    Button3.OnClick = coluna1(Sdm);
    Button11.OnClick = coluna1(Shep);
    Button12.OnClick = coluna1(Shenp);
    Button14.OnClick = coluna1(Sdsrpago);
    Button5.OnClick = coluna1(Sdsrpagon);
    Button4.OnClick = [this] { repeteLinha(Span, 1, Span.colCount() - 1); };
    Button9.OnClick = [this] { repeteCelula(Shemd); };
    Button10.OnClick = [this] { repeteCelula(Shemn); };
    using forms::RowAction;
    for (auto [b, g] : {std::pair{&Button3, &Sdm}, {&Button11, &Shep}, {&Button12, &Shenp}, {&Button14, &Sdsrpago},
                        {&Button5, &Sdsrpagon}, {&Button4, &Span}, {&Button9, &Shemd}, {&Button10, &Shemn}})
        b->actsOnRows(*g, RowAction::Fills);
    Button1.actsOnRows(Sphe, RowAction::Adds);
    Button2.actsOnRows(Sphe, RowAction::Removes);
    ligarGrades();
}

// ---- The wizard.

void TF_HEs::FormShow()
{
    // The joined-columns rule runs before the input-mode rule; in every mode but the card, the
    // mode rule then unchecks and disables the joined box.
    ChdhnClick();
    modoClick();
    TFopsal& opcao = Fopsal(app());
    opcao.renovar();
    Sphe.setCell(0, 0, "Percentuais");
    core::enchegrid("Data#Divisor Mensal", Sdm, 0, 2);
    core::enchegrid("Data#Hora do Inicio#Hora do Término#Percentual", Span, 0, 4);
    Shemd.setCell(0, 0, "Data");
    Shemn.setCell(0, 0, "Data");
    core::enchegrid("Data#Valor Pago", Shep, 0, 2);
    core::enchegrid("Data#Valor Pago (HE Noturna)", Shenp, 0, 2);
    core::enchegrid("Data#Valor Pago", Sdsrpago, 0, 2);
    core::enchegrid("Data#Valor Pago", Sdsrpagon, 0, 2);
    opcao.fazer();
}

void TF_HEs::BProximoClick()
{
    setActiveControl(nullptr);
    const int pagina = PageControl1.activePageIndex();
    if (pagina > 0) {
        proximaPagina(pagina);
        return;
    }
    TFormEV& ev = FormEV(app());
    // Saves the salary options, and also this window when comEsta is set, only while the
    // save-during option is checked; Próximo is disabled around the save.
    auto salvar = [&](bool comEsta) {
        if (!ev.Rsalvadurante.checked()) return;
        BProximo->setEnabled(false);
        ev.salp(Fopsal(app()));
        if (comEsta) ev.salp(*this);
        BProximo->setEnabled(true);
    };
    // Card mode hands over to the time card and then runs the card's encheSDM; this window is
    // saved along with the options.
    if (Rdvucp.checked()) {
        entregar(F_CartM(app()));
        salvar(true);
        sbtn7();
    } else if (Rdqtd.checked()) {
        // Daily-totals mode puts the default percentages into FTotDir's grid before showing it on
        // its first page.
        sbtn7();
        TFTotDir& totais = FTotDir(app());
        entregar(totais);
        totais.PageControl1.setActivePageIndex(0);
        salvar(true);
    } else if (Rcart44.checked()) {
        // Weekly mode fills the weekly window's defaults and divisor grid before showing it, then
        // resets both its page controls; a control it lacks is skipped.
        sbtnsemanais();
        forms::Form& semanal = app().window("FHEsemanal");
        entregar(semanal);
        for (const char* nome : {"PageControl1", "PageControl2"})
            if (auto* p = dynamic_cast<forms::PageControl*>(semanal.findComponent(nome))) p->setActivePageIndex(0);
        salvar(true);
    } else {
        // Monthly mode stays here on page 1, saves only the salary options, lays out the hours and
        // paid grids and puts in the default percentages.
        PageControl1.setActivePageIndex(1);
        salvar(false);
        sbtn5();
        sbtn7();
    }
}

void TF_HEs::entregar(forms::Form& janela)
{
    janela.show();
    janela.setWindowState(windowState());
    close();
}

void TF_HEs::proximaPagina(int pagina)
{
    auto segue = [&] { PageControl1.setActivePageIndex(pagina + 1); };
    switch (pagina) {
    case 1:
        // The percentages are checked before moving on, and the divisor grid is then laid out on
        // the months.
        calc::checaPercentuais(Sphe);
        segue();
        sbtn1();
        return;
    case 2:
        // sbtn3 checks the divisors and lays out the night period before page 3 shows.
        sbtn3();
        segue();
        return;
    case 3:
        calc::checaPercentualNoturno(Span);
        // Page 8's question defaults to "Não" when neither answer was ever chosen.
        if (!Rsim.checked() && !Rnao.checked()) Rnao.setChecked(true);
        // sbtn5 repairs the night period and lays out the hours grids with one column per
        // percentage in Sphe.
        sbtn5();
        segue();
        return;
    case 4:
        segue();
        sbtn9();
        return;
    case 5:
        segue();
        for (int c = 1; c < Shemn.colCount(); ++c) calc::normalizaHoras(Shemn, c);
        return;
    case 6:
        segue();
        sbtn13();
        return;
    case 7:
        segue();
        sbtn15();
        return;
    case 8:
        // The computation runs before page 9 shows, so both reflection sheets are already filled
        // when the user reaches them.
        sbtn17();
        segue();
        return;
    case 9:
        // Leaving a reflection sheet recomputes its money columns from the user's edits, using the
        // kept paid values.
        VCom2(SHreflxs, Ftemp(app()).SrechnHEM, 3, Crap, Crap, Cr1s, Crf, Chnegativasovd);
        segue();
        return;
    case kUltimaPagina:
        VCom2n(SHreflxsn, Ftemp(app()).SrechntHEM, 3, Crap, Crap, Cr1s, Crf, Chnegativasovn);
        seguir();
        return;
    default:
        return;
    }
}

void TF_HEs::Button8Click() { Fopsal(app()).mostrar(); }

void TF_HEs::Button1Click()
{
    Sphe.setRowCount(Sphe.rowCount() + 1);
    Sphe.setRow(Sphe.rowCount() - 1);
}

void TF_HEs::Button2Click()
{
    // With four rows (the title and three percentages), one row goes and three are left; at three
    // rows nothing is removed.
    if (Sphe.rowCount() > 3) Sphe.setRowCount(Sphe.rowCount() - 1);
}

void TF_HEs::Button7Click() { plat::ShowMessage(kAjudaGravar); }

void TF_HEs::ChdhnClick()
{
    TF_CartM& cartao = F_CartM(app());
    const bool juntas = Chdhn.checked();
    // escolha is the key under which forcados records the boxes, so devolve gives back only the
    // boxes forced by this same box.
    const std::string escolha = escolhaDe(Chdhn);
    // The night options the joined columns switch off come back as they
    // were when the columns are parted again.
    if (juntas)
        for (forms::CheckBox* c : {&CdemoHN, &cartao.Cpnot, &cartao.Chredap}) forcados().setChecked(escolha, *c, false);
    else
        devolve(escolha);
    for (forms::CheckBox* c : {&CdemoHN, &cartao.Cpnot, &cartao.Chredap}) c->setEnabled(!juntas);
}

void TF_HEs::CdemoHNClick()
{
    // Acts only when the user checks CdemoHN while the columns are joined, which the card mode's
    // enabling makes possible.
    if (!CdemoHN.checked() || !Chdhn.checked()) return;
    Chdhn.setChecked(false);
    // Parting the columns gave back what joining them switched off; the
    // night hours shown apart stay as just chosen.
    CdemoHN.setChecked(true);
}

void TF_HEs::modoClick()
{
    // Card mode shows the reduced-hours box and enables both night display boxes.
    if (Rdvucp.checked()) {
        Hered.setVisible(true);
        CdemoHN.setEnabled(true);
        Chdhn.setEnabled(true);
        return;
    }
    // In the other modes the reduced-hours box is hidden only for the weekly card, and the columns
    // are unjoined.
    Hered.setVisible(!Rcart44.checked());
    Chdhn.setEnabled(false);
    Chdhn.setChecked(false);
}

void TF_HEs::sbtnsemanais()
{
    // The weekly window's own components, when it has them.
    forms::Form& semanal = app().window("FHEsemanal");
    // Edits whose text cck does not accept get these defaults; accepted values stay as they are.
    const std::pair<const char*, const char*> padroes[] = {{"Epnormais", "50"}, {"Epfolga", "100"},
                                                           {"Epexc44", "50"}};
    for (const auto& [nome, padrao] : padroes)
        if (auto* e = dynamic_cast<forms::Edit*>(semanal.findComponent(nome)); e && !core::cck(e->text()))
            e->setText(padrao);
    // Laid out under the title the weekly window shows ("Divisor", not this
    // window's "Divisor Mensal"): the restore finds a typed divisor by its
    // column's title, and under another title every month went back to
    // "220".
    static const calc::GradeDoMes divisorSemanal{{"Data", "Divisor"}, calc::gradeDivisor().padroes, false};
    // The weekly divisor grid shares Ftemp's StempDM copy with this window's Sdm (see sbtn1).
    if (auto* sdm = dynamic_cast<forms::StringGrid*>(semanal.findComponent("Sdm")))
        dispoe(*sdm, Ftemp(app()).StempDM, divisorSemanal);
}

// ---- Layout steps.

std::vector<std::string> TF_HEs::meses() const
{
    const TFtemp& t = Ftemp(app());
    return calc::mesesDaLista(t.SSalInd, t.SSalInd.rowCount());
}

void TF_HEs::dispoe(forms::StringGrid& g, core::Grid& copia, const calc::GradeDoMes& modelo)
{
    // Defaults go over the cells only at the grid's first layout in a new
    // calculation; after it the typed values come back.
    TFtd& ftd = Ftd(app());
    // guarda is asked before MdataGrid, and its answer decides whether the layout defaults
    // overwrite the cells.
    const bool primeira = !ftd.guarda(g);
    const std::vector<std::string> m = meses();
    // The copy is taken before the layout and put back after it, so completaGradeDoMes works on
    // the restored cells.
    ftd.MdataGrid(g, copia);
    calc::dispoeGradeDoMes(g, modelo, m, primeira);
    ftd.MdataGridpos(g, copia);
    calc::completaGradeDoMes(g, modelo, m);
}

void TF_HEs::sbtn1() { dispoe(Sdm, Ftemp(app()).StempDM, calc::gradeDivisor()); }

void TF_HEs::sbtn3()
{
    calc::MesesDaFolha divisores;
    divisores.linhas = Sdm.rowCount();
    divisores.meses = &Sdm;
    calc::checaDivisores(Sdm, divisores);
    dispoe(Span, Ftemp(app()).StempPAN, calc::gradePeriodoNoturno());
}

void TF_HEs::sbtn5()
{
    TFtemp& t = Ftemp(app());
    calc::reparaPeriodoNoturno(Span);
    const calc::GradeDoMes horas = calc::gradeDeHoras(Sphe);
    dispoe(Shemd, t.StempHD, horas);
    dispoe(Shemn, t.StempHN, horas);
    dispoe(Shep, t.StempHDp, calc::gradePaga("Valor Pago", false));
    dispoe(Shenp, t.StempHNp, calc::gradePaga("Valor Pago (HE Noturna)", false));
    dispoe(Sdsrpago, t.StempdsrpagoHEM, calc::gradePaga("Valor Pago", true));
    dispoe(Sdsrpagon, t.StempdsrpagoHEMn, calc::gradePaga("Valor Pago", true));
}

void TF_HEs::sbtn7()
{
    // Defaults go where the chosen mode computes: the card runs encheSDM, daily totals get
    // FTotDir's percentages, and every other mode gets this window's.
    if (Rdvucp.checked())
        F_CartM(app()).encheSDM();
    else if (Rdqtd.checked())
        calc::padroesDePercentuais(FTotDir(app()).Sphe);
    else
        calc::padroesDePercentuais(Sphe);
}

void TF_HEs::sbtn9()
{
    for (int c = 1; c < Shemd.colCount(); ++c) calc::normalizaHoras(Shemd, c);
}

void TF_HEs::sbtn13() { calc::normalizaDinheiro(Shep, 1); }

void TF_HEs::sbtn15() { calc::normalizaDinheiro(Shenp, 1); }

// ---- The computation.

void TF_HEs::hEhD(core::Grid& stc, const core::Grid& sh) const
{
    stc.takeCells(calc::horasPonderadas(sh, {Ccaa.checked(), "Horas Centesimais"}));
}

void TF_HEs::hEhN(core::Grid& stc, const core::Grid& sh) const
{
    // Hered picks the reduced night-hour factor and its title; otherwise the hours get factor 1
    // and the plain hundredths title, as day hours do.
    const bool reduzida = Hered.checked();
    stc.takeCells(calc::horasPonderadas(
        sh, {Ccaa.checked(), reduzida ? "Horas Centesimais Noturnas (Reduzidas)" : "Horas Centesimais",
             reduzida ? calc::kHoraNoturnaReduzida : 1}));
}

void TF_HEs::sbtn17()
{
    TFtemp& t = Ftemp(app());
    // Everything is read and checked before anything is written: every
    // grid the computation reads, whichever page the user typed it on.
    for (const forms::StringGrid* g : {&Sphe, &Sdm, &Span, &Shemd, &Shemn, &Shep, &Sdsrpago, &Shenp, &Sdsrpagon,
                                       &SHreflxs, &SHreflxsn})
        forms::checkGrid(*g);
    calc::checaPercentuais(Sphe);
    calc::checaPercentualNoturno(Span);
    core::Grid horas, horasNoite;
    // The hours are weighted into local grids, and the night ones then take the night premium from
    // Span.
    hEhD(horas, Shemd);
    hEhN(horasNoite, Shemn);
    calc::AdicionalHEN(horasNoite, Span);

    calc::CalculoHR c;
    // Two groups of three Ftemp sheets are handed to the preparation, together with the divisors
    // and the night period.
    preparaCalculoHE(app(), c, Sdm, Span,
                     {{&t.SrechninsalHEM, &t.SrechnpericHEM, &t.SrechncomHEM},
                      {&t.SHEnsalDSRInsalHEM, &t.SHEnsalDSRPericHEM, &t.SHEnsalDSRComHEM}});
    c.diferencas = Rsim.checked();
    refleteDsrDasHorasExtras(app(), c);
    // The day reflection sheet keeps a blank row 1 when the notice is not
    // reflected; the night one does not.
    c.dia = {&horas, &Shep, &Sdsrpago, Chnegativas.checked(), Chnegativasdsr.checked(), Chnegativasovd.checked(),
             Cgravar.checked(), true, "Salário Hora Normal",
             &t.SrechnHEM, &Srechn2, &Srechn3, &t.SHEnsalDSRHEM, &SHreflxs, &pagosGuardados(app(), SHreflxs)};
    c.noite = {&horasNoite, &Shenp, &Sdsrpagon, Chnegativasn.checked(), Chnegativasdsrn.checked(),
               Chnegativasovn.checked(), Cgravarn.checked(), false, "Salário Hora Normal",
               &t.SrechntHEM, &Srechnt2, &Srechnt3, &t.SHEnsalDSRnHEM, &SHreflxsn, &pagosGuardados(app(), SHreflxsn)};
    calculaHR(app(), c);
    // horas and horasNoite are moved out only after calculaHR, because c.dia and c.noite point at
    // them.
    t.Stconvr.takeCells(std::move(horas));
    t.Stconvrn.takeCells(std::move(horasNoite));
}

void TF_HEs::val(const core::Grid& stenvia, const core::Grid& sdmx, const core::Grid& shempx, core::Grid& strecebe,
                 int cowcontx, int /*colvl*/, const std::string& nome, bool Chnegativas) const
{
    calc::CalculoHR c;
    preparaCalculoHE(app(), c, sdmx, Span, {});
    calc::val(stenvia, sdmx, shempx, strecebe, cowcontx, nome, Chnegativas, c.meses, &Span);
}

void TF_HEs::criadif(core::Grid& strecebe, core::Grid& strecebe2, const core::Grid& stenvia) const
{
    calc::criadif(strecebe, strecebe2, stenvia);
}

namespace {


}  // namespace

void TF_HEs::VCom(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
                  const forms::CheckBox&, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
                  const forms::CheckBox& Chnegativas)
{
    // The day sheet passes true to reflexoHE and the night sheet does not; each uses the paid
    // values kept for its own sheet.
    refleteHE(app(), gridrecebe, gridenvia, nmx, reflexoHE(app(), ckap, ck13, ckfer, Chnegativas, true),
              pagosGuardados(app(), SHreflxs));
}

void TF_HEs::VComn(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
                   const forms::CheckBox&, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
                   const forms::CheckBox& Chnegativas)
{
    refleteHE(app(), gridrecebe, gridenvia, nmx, reflexoHE(app(), ckap, ck13, ckfer, Chnegativas),
              pagosGuardados(app(), SHreflxsn));
}

void TF_HEs::VCom2(core::Grid& gridrecebe, const core::Grid&, int, const forms::CheckBox&, const forms::CheckBox&,
                   const forms::CheckBox&, const forms::CheckBox&, const forms::CheckBox& Chnegativas)
{
    // Of the checkboxes only Chnegativas is read; correcaoHE and the day sheet's kept paid values
    // supply the rest.
    calc::VCom2(gridrecebe, Chnegativas.checked(), correcaoHE(app()), pagosGuardados(app(), SHreflxs));
}

void TF_HEs::VCom2n(core::Grid& gridrecebe, const core::Grid&, int, const forms::CheckBox&, const forms::CheckBox&,
                    const forms::CheckBox&, const forms::CheckBox&, const forms::CheckBox& Chnegativas)
{
    calc::VCom2(gridrecebe, Chnegativas.checked(), correcaoHE(app()), pagosGuardados(app(), SHreflxsn));
}

// ---- Grid editing.

void TF_HEs::ligarGrades()
{
    for (forms::StringGrid* g : {&Shemd, &Shemn}) {
        // The hours grids record the cell that was opened or typed in; when another cell is
        // selected, the recorded one is normalized.
        g->OnGetEditMask = [this, g](int col, int row, std::string& m) {
            linhaEditada_ = row;
            colunaEditada_ = col;
            m = mascara(*g, col);
        };
        g->OnSetEditText = [this](int col, int row, const std::string&) {
            linhaEditada_ = row;
            colunaEditada_ = col;
        };
        g->OnSelectCell = [this, g](int, int, bool&) { selecionaHoras(*g); };
    }
    for (forms::StringGrid* g : {&Shep, &Shenp, &Sdsrpago, &Sdsrpagon}) {
        g->OnGetEditMask = [this](int, int row, std::string&) { linhaEditada_ = row; };
        g->OnSetEditText = [this](int, int row, const std::string&) { linhaEditada_ = row; };
        g->OnSelectCell = [this, g](int, int row, bool&) { selecionaPago(*g, row); };
    }
    // Opening a night-period cell first fills an empty end time, then picks the mask.
    Span.OnGetEditMask = [this](int col, int row, std::string& m) {
        abreSpan(col, row);
        m = mascara(Span, col);
    };
}

std::string TF_HEs::mascara(const forms::StringGrid& g, int col) const
{
    const std::string& titulo = g.cell(col, 0);
    // In Span only the two time columns are masked and the percentage is left free; elsewhere
    // every column but Data takes the month-hours mask.
    if (&g == &Span) return titulo == "Hora do Inicio" || titulo == "Hora do Término" ? kHora : "";
    return titulo == "Data" ? "" : kHoraDoMes;
}

void TF_HEs::selecionaHoras(forms::StringGrid& g)
{
    const int c = colunaEditada_, r = linhaEditada_;
    // The recorded cell is checked against the grid's current size; the title row and the Data
    // column are never rewritten.
    if (c < 1 || r < 1 || c >= g.colCount() || r >= g.rowCount()) return;
    if (core::cck(g.cell(c, r))) g.setCell(c, r, core::horasNormalizadas(g.cell(c, r)));
}

void TF_HEs::selecionaPago(forms::StringGrid& g, int row)
{
    const int r = linhaEditada_;
    // Normalizes only when the user leaves the recorded row; clicking within that row leaves the
    // amount as typed for now.
    if (row == r || r < 1 || r >= g.rowCount()) return;
    // Text that is no amount stays as typed for the page's check.
    const std::string& t = g.cell(1, r);
    if (core::cck(t)) g.setCell(1, r, core::dinheiroDigitado(t));
}

void TF_HEs::abreSpan(int col, int row)
{
    // Only the end of the night period is taken as midnight until typed; an
    // emptied percentage stays empty, and leaving the page asks for it.
    if (row < 1 || col == 2) return;
    if (!core::cck(Span.cell(2, row))) Span.setCell(2, row, "00:00");
}

TF_HEs& F_HEs(const App& app) { return app.get<TF_HEs>("F_HEs"); }

}  // namespace calvora
