// The weekly overtime window: its components, its show step and the rules
// between its options.
#include "overtime/weekly.h"

#include <initializer_list>

#include "calc/weekly_entry.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "overtime/overtime.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "timecards/hour_rubric_case.h"

namespace calvora {

const char* const TFHEsemanal::kLimiteSemanalPerguntado = "FHEsemanal.limite semanal perguntado";

namespace {

// The pages of PageControl1: 0 to 6 walked by the wizard, 7 to 19 storage.
constexpr int kPaginas = 20;

const char* const kTitulosDasPaginas[kPaginas] = {
    "Inicio",         "Cartão",          "H E pagas",  "Reflexos nos DSRs pagos",
    "Opções de HE",   "Reflexos",        "STemp",      "SdemoHEd",
    "TabSheet3",      "TabSheet10",      "TabSheet11", "TabSheet12",
    "Cartão de Ponto", "TabSheet14",     "Insalubridade", "Periculosidade",
    "Comissões",      "STemp",           "TabSheet18", "TabSheet25"};

bool vazio(const forms::Edit& e) { return core::trim(e.text()).empty(); }

// An edit that shows its blank mask empties when clicked or entered; left
// blank it takes the default, a number or a time is written plainly, and
// text that is none stays as typed for the page's check to refuse.
void reparo(forms::Edit& e, const char* mascara, bool hora, const char* padrao)
{
    auto entrar = [&e, mascara] {
        if (e.text() == mascara) e.setText("");
    };
    e.OnClick = entrar;
    e.OnEnter = entrar;
    e.OnExit = [&e, hora, padrao] {
        e.setText(hora ? calc::semanal::horaDigitada(e.text(), padrao, *e.valueKind())
                       : calc::semanal::numeroDigitado(e.text(), padrao));
    };
}

// A label's caption as a field's name: without the blanks and the colon
// after it.
std::string nomeDe(const forms::Label& l)
{
    std::string n = core::trim(l.caption());
    while (!n.empty() && (n.back() == ':' || n.back() == ' ')) n.pop_back();
    return n;
}

core::TypedField campo(core::ValueKind k, std::string nome, long double teto = 0, bool fimDoDia = false)
{
    core::TypedField f = core::field(k, std::move(nome));
    f.ceiling = teto;
    f.endOfDay = fimDoDia;
    return f;
}

void habilita(std::initializer_list<forms::Component*> cs, bool sim)
{
    for (forms::Component* c : cs) c->setEnabled(sim);
}

void mostra(std::initializer_list<forms::Component*> cs, bool sim)
{
    for (forms::Component* c : cs) c->setVisible(sim);
}

// Disabled and unchecked by the choice `escolha`, which gives each box back
// as it was when it is taken back.
void desliga(const std::string& escolha, std::initializer_list<forms::CheckBox*> cs)
{
    for (forms::CheckBox* c : cs) {
        c->setEnabled(false);
        janelaDe(*c).forcados().setChecked(escolha, *c, false);
    }
}

// A box that goes with its rule: enabled while the rule is chosen; another
// rule unticks it, and the rule chosen again gives it back as it was. The
// rule's radio is unchecked by another's click, so the record goes under
// the box.
void vaiComARegra(const forms::RadioButton& regra, forms::CheckBox& caixa)
{
    habilitaDependente(regra.checked(), escolhaDe(caixa), caixa);
}

}  // namespace

TFHEsemanal::TFHEsemanal(App& app) : ClaimWindow(app, "FHEsemanal", "Horas Extras Semanais 44hs", 10, kPaginas)
{
    for (int i = 0; i < kPaginas; ++i) pagina(i)->setCaption(kTitulosDasPaginas[i]);
    criarBotoes("Button19");
    stayOnTop = true;
    sizeable = false;
    // What the window shows only in some modes or never.
    mostra({&Label20, &Edig26, &Cnexd, &Clim44, &Cprop, &GroupBox8, &Rdomingo, &Rsegunda, &Label19, &Ebancof, &Cprorrlei},
           false);
    habilita({&Ccomp844, &Ccomp8, &C8ou44}, false);
    Cfer.checkedWithoutKey = true;
    for (forms::Edit* e : {&Epnormais, &Epfolga, &Epexc44, &Ebanco1, &Ebancof}) e->maxLength = 3;
    EPorAdNot.maxLength = 2;
    for (forms::Edit* e : {&Ehcom, &Ehfim, &Eprorrogar, &Ehd, &Eseg, &Eter, &Equar, &Equin, &Esex, &Esab, &Edom, &Efer})
        e->maxLength = 5;
    for (forms::StringGrid* g : {&ST1, &SHEpagas, &Sdsrpago, &SHreflxs, &Sdm, &S5minutos, &Stbanco}) g->editing = true;
    tipos();
    Snexibir.flagColumns = {1};
    Bcopiar.setHint("Copiar para colar no Excel.");
    Button5.setHint("Colar da área de transferência, tabela do Excel.");
    ligar();
    // The option pages share page 0: only the one in view is read as it is
    // left (a value refused on another one could not be reached to be put
    // right); the card's computation reads them all.
    BProximo->OnClick = [this] {
        const int p = PageControl1.activePageIndex();
        // Marks typed without the mask ("8:00") are written plainly first.
        if (p == 1) calc::semanal::normalizaMarcas(ST1);
        if (forms::TabSheet* pagina = p == 0 ? PageControl2.activePage() : PageControl1.activePage())
            forms::checkTyped(*pagina);
        BProximoClick();
    };
}

void TFHEsemanal::tipos()
{
    using core::ValueKind;
    Edig26.setKind(campo(ValueKind::Quantity, "Acordo de horas"));
    nomeiaPercentuais();
    Ehcom.setKind(campo(ValueKind::TimeOfDay, "Início do horário noturno", 0, true));
    Ehfim.setKind(campo(ValueKind::TimeOfDay, "Término do horário noturno", 0, true));
    Eprorrogar.setKind(campo(ValueKind::TimeOfDay, nomeDe(Label8), 0, true));
    EPorAdNot.setKind(calc::semanal::campoDoAdicionalNoturno());
    // A week has 168 hours.
    Ehs.setKind(campo(ValueKind::Quantity, core::trim(GroupBox10.caption()), 7 * 24));
    // The day's hours of a scale and the day limits are hours of one day.
    Ehd.setKind(campo(ValueKind::Hours, "Horas diárias", 24));
    forms::Edit* const limites[] = {&Eseg, &Eter, &Equar, &Equin, &Esex, &Esab, &Edom, &Efer};
    for (int i = 0; i < 8; ++i) limites[i]->setKind(campo(ValueKind::Hours, calc::semanal::nomeDoLimite(i), 24));
    Ebanco1.setKind(campo(ValueKind::Percentage, "Percentual do banco de horas"));
    Ebancof.setKind(campo(ValueKind::Percentage, "Percentual do banco de horas nas folgas e feriados"));

    declaraDivisor(Sdm);
    // The tolerance schedule: its date range, then the scheduled marks
    // ("00:00" or a blank for none), each named by its title.
    S5minutos.setColumnKind(0, core::field(ValueKind::Date));
    S5minutos.setColumnKind(1, core::field(ValueKind::Date));
    S5minutos.setColumnKindsFrom(2, campo(ValueKind::TimeOfDay, "", 0, true));
    // A period's schedule counts only for the days between its two dates.
    S5minutos.setRowKeys({0, 1}, [this] { return C5minutos.checked() && marcado(app(), "F_HEs", "Rcart44"); });
    Stbanco.setColumnKind(0, core::field(ValueKind::Date, "Data inicial"));
    Stbanco.setColumnKind(1, core::field(ValueKind::Date, "Data final"));
    for (int k = 0; k < 4; ++k) ST1.setColumnKind(2 + k, calc::semanal::campoDaMarca(k));
    declaraPago(SHEpagas, "Horas Extras Pagas");
    declaraPago(Sdsrpago, "Reflexos nos DSRs pagos");
    declaraFolhaDeReflexos(SHreflxs, Cgravar, [this] { passoDosValores(); });
}

void TFHEsemanal::nomeiaPercentuais()
{
    using core::ValueKind;
    Epnormais.setKind(campo(ValueKind::Percentage, nomeDe(Label4)));
    Epfolga.setKind(campo(ValueKind::Percentage, nomeDe(Label5)));
    Epexc44.setKind(campo(ValueKind::Percentage, nomeDe(Label15)));
}

void TFHEsemanal::ligar()
{
    for (forms::RadioButton* r : {&Rdvm, &R30, &R26, &Cbanco, &Rdvucp}) r->OnClick = [this] { modoClick(); };
    for (forms::RadioButton* r : {&R4x2, &R5x1, &R5x2, &R6x1, &R12x36, &Routro}) r->OnClick = [this] { escalaClick(); };
    for (forms::RadioButton* r : {&R733, &R44, &R844, &R8, &R8ou44}) r->OnClick = [this] { marcazerar(); };
    Cndom.OnClick = [this] { CndomClick(); };
    Cdsrtab.OnClick = [this] { CdsrtabClick(); };
    // The weekly cap set by the user's own hand is his: the answer to the
    // question of the daily limits no longer holds it.
    Clim44.OnClick = [this] {
        if (!forcados().busy()) forcados().drop(kLimiteSemanalPerguntado);
    };
    b8hs.OnClick = [this] { b8hsClick(); };
    Button8.OnClick = [this] { Button8Click(); };
    juntadff.OnClick = [this] { juntadffClick(); };
    Button4.OnClick = [this] { Button4Click(); };
    Button3.OnClick = [this] { Button3Click(); };

    reparo(Epnormais, "__", false, "50");
    reparo(Epexc44, "__", false, "50");
    reparo(Epfolga, "__", false, "100");
    reparo(EPorAdNot, "__", false, "20");
    reparo(Edig26, "__", false, "26");
    reparo(Ebanco1, "__", false, "50");
    reparo(Ebancof, "__", false, "50");
    reparo(Ehcom, "__:__", true, "22:00");
    reparo(Ehfim, "__:__", true, "05:00");
    reparo(Eprorrogar, "__:__", true, "05:00");
    reparo(Ehd, "__:__", true, "08:00");
    for (forms::Edit* e : {&Eseg, &Eter, &Equar, &Equin, &Esex}) reparo(*e, "__:__", true, "08:00");
    reparo(Esab, "__:__", true, "04:00");
    reparo(Edom, "__:__", true, "00:00");
    reparo(Efer, "__:__", true, "00:00");

    ST1.OnKeyDown = [this](int& key, bool shift, bool ctrl) { ST1KeyDown(key, shift, ctrl); };
    auto mascaraDeHora = [](int col, int, std::string& mask) { mask = col >= 2 ? "!99:99;1" : ""; };
    ST1.OnGetEditMask = mascaraDeHora;
    S5minutos.OnGetEditMask = [](int col, int, std::string& mask) { mask = col >= 2 ? "!99:99;1" : "!99/99/9999;1"; };
    Stbanco.OnGetEditMask = [](int, int, std::string& mask) { mask = "!99/99/9999;1"; };
    Stbanco.OnExit = [this] { StbancoExit(); };
    Snexibir.OnClick = [this] { SnexibirClick(); };
    Repetir.OnClick = [this] { RepetirClick(); };
    Brepetir.OnClick = [this] { BrepetirClick(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button9.OnClick = [this] { Button9Click(); };
    Bcopiar.OnClick = [this] { BcopiarClick(); };
    Button5.OnClick = [this] { Button5Click(); };
    Button6.OnClick = [this] { Button6Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button7.OnClick = [this] { Button7Click(); };
    Bbanco1.OnClick = [this] { Bbanco1Click(); };
    Bbanco2.OnClick = [this] { Bbanco2Click(); };
    Button15.OnClick = [this] { Button15Click(); };
    Button16.OnClick = [this] { Button16Click(); };
    using forms::RowAction;
    Repetir.actsOnRows(ST1, RowAction::Fills);
    Brepetir.actsOnRows(Sdm, RowAction::Fills);
    Button2.actsOnRows(SHEpagas, RowAction::Fills);
    Button9.actsOnRows(Sdsrpago, RowAction::Fills);
    Bbanco1.actsOnRows(Stbanco, RowAction::Adds);
    Bbanco2.actsOnRows(Stbanco, RowAction::Removes);
    Button15.actsOnRows(S5minutos, RowAction::Adds);
    Button16.actsOnRows(S5minutos, RowAction::Removes);
}

void TFHEsemanal::FormCreate()
{
    for (forms::PageControl* pc : {&PageControl1, &PageControl2})
        for (forms::TabSheet* t : pc->pages()) t->setTabVisible(false);
}

void TFHEsemanal::FormShow()
{
    // Shown without the overtime window's hand-over, the divisors are laid
    // out on the months of the case as it lays them out: a grid that holds
    // no month has no divisor the option page could accept.
    if (!core::cck(Sdm.cell(0, 1))) F_HEs(app()).sbtnsemanais();
    mostra({&Edig26, &Label20}, R26.checked());
    if (vazio(Edig26)) Edig26.setText("26");
    limiteSemanal = 44;
    if (vazio(Ebanco1)) Ebanco1.setText("50");
    if (modoSemanal()) {
        setCaption("Horas Extras Semanais " + Ehs.text() + "hs");
    } else {
        setCaption("Horas Extras Mensais");
        Cdsrtab.setEnabled(true);
    }
    auto titulos = [](core::Grid& g, std::initializer_list<const char*> ts) {
        int c = 0;
        for (const char* t : ts) g.setCell(c++, 0, t);
    };
    titulos(Snexibir, {"Data", "Exibir?"});
    ST1.setColCount(6);
    titulos(ST1, {"Data", "Dia", "Entrada", "Saída", "Entrada", "Saída"});
    titulos(Stbanco, {"Data inicial", "Data final"});
    Sdm.setColCount(2);
    titulos(Sdm, {"Data", "Divisor"});
    titulos(SHEpagas, {"Data", "Valor"});
    titulos(Sdsrpago, {"Data", "Valor Pago"});
    // The provisional titles of a card not yet computed; a computed card
    // keeps its own.
    if (!core::cck(SCPonto.cell(0, 1))) {
        const std::string n = Epnormais.text(), f = Epfolga.text();
        const std::vector<std::string> t = {"Data", "Dia", "Entrada", "Saída", "Entrada", "Saída", "H. Diurnas",
                                            "H. Noturnas", "Ad. Not.", "Horas Noturnas", "Total Semanal",
                                            "Normal Semanal", "Ext. " + n + "%", "Ext. " + f + "%",
                                            "Ext. Not. " + f + "%", "Ad. Not.", "Ext. Not. " + f + "%" + " Ad. Not.",
                                            "HE Mensal " + n + "%", "HE Mensal " + f + "%"};
        core::Grid::Batch lote(SCPonto);
        SCPonto.setColCount(static_cast<int>(t.size()));
        for (std::size_t c = 0; c < t.size(); ++c) SCPonto.setCell(static_cast<int>(c), 0, t[c]);
    }
    // The night is prolonged by the law, for a day that worked it through,
    // and not by default for every day that touches it: an extension to a
    // later hour (an agreement's) is typed.
    for (auto [e, padrao] : {std::pair{&Ehcom, "22:00"}, {&Ehfim, "05:00"}, {&Eprorrogar, "05:00"}})
        if (vazio(*e) || e->text() == "__:__") e->setText(padrao);
    if (vazio(EPorAdNot) || EPorAdNot.text() == "__") EPorAdNot.setText("20");
    if (Rdvm.checked() && !Cseg.checked() && !Cter.checked() && !Cqua.checked() && !Cqui.checked() &&
        !Csex.checked() && !Csab.checked() && !Cdom.checked() && !Cndom.checked())
        Cdom.setChecked(true);
}

std::string TFHEsemanal::escolhaDoModo() const
{
    for (const forms::RadioButton* r : {&R30, &R26, &Cbanco, &Rdvucp})
        if (r->checked()) return escolhaDe(*r);
    return escolhaDe(Rdvm);
}

void TFHEsemanal::modoClick()
{
    // What the mode left forced on the shared options (the weekly hours,
    // the captions, the rule and the boxes of the weekly settings) comes
    // back before this one forces its own.
    for (forms::RadioButton* r : {&Rdvm, &R30, &R26, &Cbanco, &Rdvucp})
        if (!r->checked()) devolve(escolhaDe(*r));
    nomeiaPercentuais();
    if (Rdvm.checked()) setCaption("Horas Extras Semanais 44hs e 8ª diária");
    if (R30.checked()) setCaption("Horas Extras Semanais 30hs");
    if (R26.checked()) setCaption("Horas Extras Semanais 26hs");
    if (Cbanco.checked()) setCaption("Horas Extras Semanais (8ª diária com banco de horas)");
    if (Rdvucp.checked()) {
        setCaption("Horas Extras Mensais");
        Cdsrtab.setEnabled(true);
    }
    mostra({&Edig26, &Label20}, R26.checked());
}

void TFHEsemanal::escalaClick() { mostra({&Ehd, &Label21}, Routro.checked()); }

void TFHEsemanal::marcazerar()
{
    const bool regra = R733.checked() || R44.checked() || R844.checked() || R8.checked() || R8ou44.checked();
    habilita({&Clim44, &Cprop, &Cznegativos}, true);
    mostra({&Clim44, &Cprop, &GroupBox8, &Rdomingo, &Rsegunda}, regra);

    forms::ForcedValues& f = forcados();
    const std::pair<forms::CheckBox*, forms::RadioButton*> zerar[] = {
        {&Ccomp844, &R844}, {&C8ou44, &R8ou44}, {&Ccomp8, &R8}};
    forms::Edit* const limites[] = {&Eseg, &Eter, &Equar, &Equin, &Esex, &Esab, &Edom, &Efer};
    if (!Cbanco.checked()) {
        for (auto [caixa, r] : zerar) vaiComARegra(*r, *caixa);
        vaiComARegra(R733, Cfaltas);
        // 7,33 hours a day fills the daily limits and does without the
        // negative weekly results; another rule gives back what they were.
        const std::string e733 = escolhaDe(R733);
        if (R733.checked()) {
            for (forms::Edit* e : {&Eseg, &Eter, &Equar, &Equin, &Esex, &Esab}) f.setText(e733, *e, "07:20");
            f.setText(e733, Edom, "00:00");
            f.setText(e733, Efer, "00:00");
            for (forms::Edit* e : limites) e->setEnabled(false);
            desliga(e733, {&Cznegativos});
        } else {
            devolve(e733);
            for (forms::Edit* e : limites) e->setEnabled(true);
            Cznegativos.setEnabled(true);
        }
    }
    // What the modes force below is recorded under the mode, and given back
    // when another mode is chosen (modoClick).
    const std::string modo = escolhaDoModo();
    if (Rdvm.checked()) {
        habilita({&R733, &R44, &R844, &R8, &R8ou44}, true);
        for (auto [caixa, r] : zerar) caixa->setEnabled(r->checked());
        habilita({&Clim44, &Cprop, &Cznegativos}, true);
        // The rest-day table, which the other weekly modes do without.
        Cdsrtab.setEnabled(true);
    }
    if (R30.checked() || R26.checked()) {
        desliga(modo, {&Cdsrtab});
        f.setChecked(modo, R44);
        habilita({&R733, &R8ou44, &C8ou44, &R844, &Ccomp844, &R8, &Ccomp8, &Clim44}, false);
        f.setChecked(modo, Clim44, true);
        f.setChecked(modo, Cprop, true);
        Cprop.setEnabled(false);
        if (R30.checked()) {
            Cznegativos.setEnabled(true);
        } else {
            f.setChecked(modo, Cznegativos, true);
            Cznegativos.setEnabled(false);
        }
    }
    if (Cbanco.checked()) {
        desliga(modo, {&Cdsrtab});
        habilita({&R733, &R44, &R8ou44, &R844}, false);
        f.setChecked(modo, R8);
        R8.setEnabled(true);
        desliga(modo, {&Ccomp8, &Cprop});
        f.setChecked(modo, Cznegativos, true);
        Cznegativos.setEnabled(false);
        desliga(modo, {&C8ou44, &Ccomp844});
    }
}

void TFHEsemanal::CndomClick()
{
    // No weekly rest day unticks the weekday boxes; unticked again, it
    // gives them back as they were.
    const std::string e = escolhaDe(Cndom);
    if (Cndom.checked()) {
        desliga(e, {&Cseg, &Cter, &Cqua, &Cqui, &Csex, &Csab, &Cdom});
        return;
    }
    devolve(e);
    habilita({&Cseg, &Cter, &Cqua, &Cqui, &Csex, &Csab, &Cdom}, true);
}

void TFHEsemanal::CdsrtabClick()
{
    // The rest days of the table untick the boxes; unticked again, it gives
    // them back as they were (a table ticked when the calculation was
    // opened has nothing to give back: Saturday, Sunday and holidays).
    // "Desconsiderar dia de folga semanal" goes first, so that the days it
    // holds are back in the boxes before they are recorded.
    const std::string e = escolhaDe(Cdsrtab);
    if (Cdsrtab.checked()) {
        desliga(e, {&Cndom, &Cseg, &Cter, &Cqua, &Cqui, &Csex, &Csab, &Cdom, &Cfer});
        return;
    }
    const bool guardados = forcados().holds(e);
    devolve(e);
    if (!guardados) {
        for (forms::CheckBox* c : {&Cseg, &Cter, &Cqua, &Cqui, &Csex}) c->setChecked(false);
        for (forms::CheckBox* c : {&Csab, &Cdom, &Cfer}) c->setChecked(true);
    }
    habilita({&Cseg, &Cter, &Cqua, &Cqui, &Csex, &Csab, &Cdom, &Cfer, &Cndom}, true);
    // Boxes given back under "Desconsiderar dia de folga semanal" stay off.
    if (Cndom.checked()) habilita({&Cseg, &Cter, &Cqua, &Cqui, &Csex, &Csab, &Cdom}, false);
}

void TFHEsemanal::b8hsClick()
{
    if (R733.checked()) return;
    for (forms::Edit* e : {&Eseg, &Eter, &Equar, &Equin, &Esex}) e->setText("08:00");
    Esab.setText("04:00");
}

void TFHEsemanal::Button8Click()
{
    for (forms::Edit* e : {&Eseg, &Eter, &Equar, &Equin, &Esex, &Esab}) e->setText("07:20");
}

void TFHEsemanal::juntadffClick()
{
    mostra({&Ebancof, &Label19}, juntadff.checked());
    Label18.setCaption(juntadff.checked() ? "Dias úteis" : "Dias úteis, folgas e feriados");
}

void TFHEsemanal::Button4Click()
{
    TFormEV& ev = FormEV(app());
    ev.PageControl1.setActivePageIndex(4);
    ev.show();
    ev.escalasx = true;
    close();
    ev.setWindowState(windowState());
}

void TFHEsemanal::Button3Click()
{
    const std::string opcao = "\"Gravar Modificações\"";
    plat::ShowMessage("Use a opção " + opcao + " se desejar lançar outros valores\r\n" +
                      "na planilha abaixo. Enquanto a opção " + opcao + " estiver selecionada\r\n" +
                      "a planilha conservará os mesmos valores, mesmo se o cálculo for refeito. Para\r\n" +
                      "que o programa volte a exibir o cálculo automático desmarque a opção, volte uma ou duas\r\n" +
                      "janelas e retorne, assim o conteúdo da planilha será modificado.");
}

// ---- What the computations read.

calc::semanal::Regra TFHEsemanal::regra() const
{
    using calc::semanal::Regra;
    if (R8ou44.checked()) return Regra::R8ou44;
    if (R8.checked()) return Regra::R8;
    if (R44.checked()) return Regra::R44;
    if (R733.checked()) return Regra::R733;
    return Regra::R844;
}

calc::semanal::PeriodoNoturno TFHEsemanal::periodoNoturno() const
{
    auto hora = [](const forms::Edit& e, const forms::Label& rotulo) {
        calc::Minutes m;
        if (!calc::lerHorario(e.text(), m))
            throw core::TypedValueError("O horário noturno: " + e.text() + " não é válido (" + nomeDe(rotulo) + ")");
        return m;
    };
    return {hora(Ehcom, Label6), hora(Ehfim, Label7), hora(Eprorrogar, Label8), Cprorrlei.checked()};
}

calc::semanal::OpcoesSemanais TFHEsemanal::opcoes(std::unordered_set<std::string>& escalas)
{
    calc::semanal::OpcoesSemanais o;
    o.regra = regra();
    o.R26 = R26.checked();
    o.Cbanco = Cbanco.checked();
    o.Rsegunda = Rsegunda.checked();
    o.Cprop = Cprop.checked();
    o.Clim44 = Clim44.checked();
    o.Cznegativos = Cznegativos.checked();
    o.Ccomp844 = Ccomp844.checked();
    o.C8ou44 = C8ou44.checked();
    o.Ccomp8 = Ccomp8.checked();
    o.Cfaltas = Cfaltas.checked();
    o.Cndom = Cndom.checked();
    const forms::CheckBox* folgas[] = {&Cseg, &Cter, &Cqua, &Cqui, &Csex, &Csab, &Cdom, &Cfer};
    for (int i = 0; i < 8; ++i) o.folgas.dias[i] = folgas[i]->checked();
    o.folgas.Cdsrtab = Cdsrtab.checked();
    escalas.clear();
    if (o.folgas.Cdsrtab) {
        const forms::StringGrid& dsr = FormEV(app()).Sdsr;
        for (int r = 1; r < dsr.rowCount(); ++r)
            if (dsr.cell(5, r) == "Sim") escalas.insert(dsr.cell(0, r));
    }
    o.folgas.escalas = &escalas;
    o.Cadnoturno = Cadnoturno.checked();
    o.CHReduzida = CHReduzida.checked();
    if (!core::cck(EPorAdNot.text())) EPorAdNot.setText("20");
    o.EPorAdNot = EPorAdNot.text();
    o.Ehs = Ehs.text();
    o.Epexc44 = Epexc44.text();
    o.Epnormais = Epnormais.text();
    o.Epfolga = Epfolga.text();
    const forms::Edit* limites[] = {&Eseg, &Eter, &Equar, &Equin, &Esex, &Esab, &Edom, &Efer};
    for (int i = 0; i < 8; ++i) o.limites[i] = limites[i]->text();
    o.limiteSemanal = limiteSemanal;
    o.fimDaSemana = fimDaSemana;
    o.noite = periodoNoturno();
    o.tolerancia = C5minutos.checked() ? &S5minutos : nullptr;
    o.Ccaa = marcado(app(), "F_HEs", "Ccaa");
    return o;
}

// ---- The rule routines.

void TFHEsemanal::rotina(calc::semanal::Rotina r)
{
    using calc::semanal::Regra;
    using calc::semanal::Rotina;
    std::unordered_set<std::string> escalas;
    calc::semanal::OpcoesSemanais o = opcoes(escalas);
    // Each routine computes its own rule, whichever radio is checked;
    // "7,33 horas por dia útil" and "Excedente da 8ª hora diária" share one.
    switch (r) {
    case Rotina::sbtn3x: o.regra = Regra::R844; break;
    case Rotina::sbtn3: o.regra = Regra::R8ou44; break;
    case Rotina::sbtn44: o.regra = Regra::R44, o.R26 = false; break;
    case Rotina::sbtn26: o.regra = Regra::R44, o.R26 = true; break;
    case Rotina::sbtn3733: o.regra = R733.checked() ? Regra::R733 : Regra::R8, o.Cbanco = false; break;
    case Rotina::sbtn3733x: o.regra = Regra::R8, o.Cbanco = true; break;
    }
    core::Grid card = calc::semanal::cartaoCalculado(ST1, o);
    SCPonto.takeCells(std::move(card));
    somaMensal(r);
}

void TFHEsemanal::sbtn3x() { rotina(calc::semanal::Rotina::sbtn3x); }
void TFHEsemanal::sbtn3() { rotina(calc::semanal::Rotina::sbtn3); }
void TFHEsemanal::sbtn44() { rotina(calc::semanal::Rotina::sbtn44); }
void TFHEsemanal::sbtn26() { rotina(calc::semanal::Rotina::sbtn26); }
void TFHEsemanal::sbtn3733() { rotina(calc::semanal::Rotina::sbtn3733); }
void TFHEsemanal::sbtn3733x() { rotina(calc::semanal::Rotina::sbtn3733x); }

void TFHEsemanal::cabecalho()
{
    std::unordered_set<std::string> escalas;
    SCPonto.setColCount(21);
    calc::semanal::cabecalho(SCPonto, opcoes(escalas));
}

void TFHEsemanal::clearx() { SCPonto.clearAll(); }

void TFHEsemanal::risco() { calc::semanal::risco(SCPonto); }

std::string TFHEsemanal::AdicionaHoraxADicNot(const std::string& T1, const std::string& T2, const std::string& T3,
                                              const std::string& T4, const std::string& data) const
{
    calc::Schedule s;
    const calc::Schedule* previsto = nullptr;
    if (C5minutos.checked()) {
        s = calc::semanal::ToleranciaSemanal(S5minutos).previsto(core::StrToDate(data), data);
        previsto = &s;
    }
    return calc::semanal::AdicionaHoraxADicNot(T1, T2, T3, T4, periodoNoturno(), previsto);
}

TFHEsemanal& FHEsemanal(const App& app) { return app.get<TFHEsemanal>("FHEsemanal"); }

}  // namespace calvora
