#pragma once
// The case window "Evolução Salarial": case header, contract and case dates,
// case options, remuneration items, correction table, salary history, the
// claimed items, the day grid and the vacation-month grid. Its components,
// in creation order, are the keys of its section of the calculation file.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "calc/case_grids.h"
#include "calc/period_lists.h"
#include "core/date.h"
#include "core/ini.h"
#include "shell/window.h"

namespace calvora {

class TFormEV : public Window {
public:
    explicit TFormEV(App& app);

    forms::PageControl PageControl1{*this, "PageControl1"};

    // Page 0: case header.
    forms::TabSheet TabSheet0{*this, "TabSheet0", PageControl1};
    forms::GroupBox Cadastro{*this, "Cadastro", &TabSheet0, "Cadastro "};
    forms::Label Label6{*this, "Label6", &Cadastro, "Proc. Nº:"};
    forms::Label Label7{*this, "Label7", &Cadastro, "Vara:"};
    forms::Label Label8{*this, "Label8", &Cadastro, "Reclamante:"};
    forms::Label Label9{*this, "Label9", &Cadastro, "Advogado do Reclamante:"};
    forms::Label Label10{*this, "Label10", &Cadastro, "Reclamada:"};
    forms::Label Label11{*this, "Label11", &Cadastro, "Advogado da Reclamada:"};
    forms::SpeedButton SpeedButton4{*this, "SpeedButton4", &Cadastro, "Personalizar Cabeçalho"};
    forms::SpeedButton SpeedButton1{*this, "SpeedButton1", &Cadastro, "M"};
    forms::SpeedButton SpeedButton2{*this, "SpeedButton2", &Cadastro, "M"};
    forms::SpeedButton SpeedButton3{*this, "SpeedButton3", &Cadastro, "M"};
    forms::SpeedButton SpeedButton5{*this, "SpeedButton5", &Cadastro, "M"};
    forms::Edit Edit_ProcN{*this, "Edit_ProcN", &Cadastro};
    forms::Edit Edit_Vara{*this, "Edit_Vara", &Cadastro};
    forms::Edit Edit_Reclamente{*this, "Edit_Reclamente", &Cadastro};
    forms::Edit Edit_AdvReclamente{*this, "Edit_AdvReclamente", &Cadastro};
    forms::Edit Edit_AdvReclamada{*this, "Edit_AdvReclamada", &Cadastro};
    forms::Edit Edit_Reclamada{*this, "Edit_Reclamada", &Cadastro};
    forms::RadioButton Rsalvadurante{*this, "Rsalvadurante", &TabSheet0, "Salvar backup durante o cálculo"};
    forms::RadioButton Rsalvaapos{*this, "Rsalvaapos", &TabSheet0, "Salvar backup quando finalizar o cálculo", true};
    forms::CheckBox Chcad{*this, "Chcad", &TabSheet0, "Cadastro apenas no primeiro formulário", true};
    forms::CheckBox Cprgeral{*this, "Cprgeral", &TabSheet0, "Exibir primeiro o Resumo Geral no formulário", true};
    forms::Edit Mrec{*this, "Mrec", &Cadastro};
    forms::Edit Mrec2{*this, "Mrec2", &Cadastro};
    forms::Edit Mrec3{*this, "Mrec3", &Cadastro};
    forms::Edit Mrec4{*this, "Mrec4", &Cadastro};

    // Page 1: dates, options, remuneration items and correction table.
    forms::TabSheet TabSheet1{*this, "TabSheet1", PageControl1};
    forms::PageControl PageControl2{*this, "PageControl2", &TabSheet1};
    forms::TabSheet TabSheet5{*this, "TabSheet5", PageControl2, "Itens de remuneração "};
    forms::Label Label2{*this, "Label2", &TabSheet5, "Atualizar até"};
    forms::Label Label12{*this, "Label12", &TabSheet5, "Data da Distribuição"};
    forms::GroupBox GroupEpoca{*this, "GroupEpoca", &TabSheet5, "Época própria? "};
    forms::RadioButton REPsim{*this, "REPsim", &GroupEpoca, "Sim (data do pagamento)", true};
    forms::RadioButton REPnao{*this, "REPnao", &GroupEpoca, "Não (mês trabalhado - competência)"};
    forms::GroupBox GroupAviso{*this, "GroupAviso", &TabSheet5, "Aviso Prévio "};
    forms::Label Label3{*this, "Label3", &GroupAviso, "Forma de Cálculo do Aviso Prévio"};
    forms::Label Label4{*this, "Label4", &GroupAviso, "Digite a quantidade de dias para o cálculo do aviso"};
    // Unticked as the window opens: the notice opens worked, and a notice
    // worked is owed only when the user claims it (Cavisotipo).
    forms::CheckBox CAvisoPrev{*this, "CAvisoPrev", &GroupAviso, "Calcular Aviso Prévio"};
    forms::RadioButton RAPind{*this, "RAPind", &GroupAviso, "Indenizado"};
    forms::RadioButton RAPt{*this, "RAPt", &GroupAviso, "Trabalhado", true};
    forms::ComboBox CCAPrevio{*this, "CCAPrevio", &GroupAviso};
    forms::Edit EdiasAP{*this, "EdiasAP", &GroupAviso, "30"};
    // The notice's days are the law's (Lei 12.506/2011) while ticked: the
    // program writes them as the dates and the notice change. Typing days
    // unticks it, whatever the days typed; ticking it gives back the law's.
    // A file saved before the days followed the law lacks the key, which
    // reads as unticked: its days stay as saved.
    forms::CheckBox Cavisolei{*this, "Cavisolei", &GroupAviso, "Dias pela Lei 12.506/2011", true};
    // While ticked, "Calcular Aviso Prévio" follows the notice: a notice
    // worked is paid by the work of its days (CLT art. 487 § 1), already in
    // the months' salaries and the balance of salary, so the termination
    // items owe it only when the user claims it (a notice held void,
    // Súmula 230 TST); one paid in lieu is owed. The user's click that sets
    // the box away from the notice unticks it, and the box set back gives
    // back what it held. Never shown: the box itself is what the user sees.
    // A file saved before the box followed the notice lacks the key, which
    // reads as unticked: its box stays as saved.
    forms::CheckBox Cavisotipo{*this, "Cavisotipo", &GroupAviso, {}, true};
    forms::GroupBox GroupPresc{*this, "GroupPresc", &TabSheet5, "Prescrição "};
    forms::Label Label5{*this, "Label5", &GroupPresc, "Data da Prescrição:"};
    forms::Edit dtapresc{*this, "dtapresc", &GroupPresc, "__/__/____"};
    forms::CheckBox Cpresc{*this, "Cpresc", &GroupPresc, "Prescrição automática", true};
    forms::GroupBox GroupOpcoes{*this, "GroupOpcoes", &TabSheet5, "Opções para o formulário de Evolução Salarial "};
    forms::CheckBox Cmesferias{*this, "Cmesferias", &GroupOpcoes, "Excluir férias duplicadas da Evolução Salarial"};
    forms::CheckBox Czerado{*this, "Czerado", &GroupOpcoes, "Não exibir valores zerados na Evolução Salarial"};
    forms::CheckBox Cadm{*this, "Cadm", &TabSheet5, "Admissão"};
    forms::CheckBox Cdemi{*this, "Cdemi", &TabSheet5, "Demissão"};
    forms::Edit dtadmissao{*this, "dtadmissao", &TabSheet5, "__/__/____"};
    forms::Edit dtademissao{*this, "dtademissao", &TabSheet5, "__/__/____"};
    forms::Edit dtaatual{*this, "dtaatual", &TabSheet5, "__/__/____"};
    forms::Edit Mdistribuicao{*this, "Mdistribuicao", &TabSheet5, "__/__/____"};
    forms::Button Bmude{*this, "Bmude", &TabSheet5, "C"};
    forms::Edit Ead{*this, "Ead", &TabSheet5};
    forms::Edit Edem{*this, "Edem", &TabSheet5};

    forms::TabSheet TabSheet6{*this, "TabSheet6", PageControl2, "Época Própria"};
    forms::Label Label1{*this, "Label1", &TabSheet6, "Novo item de remuneração"};
    forms::SpeedButton SpeedButton8{*this, "SpeedButton8", &TabSheet6, "Inserir item"};
    forms::CheckListBox C1{*this, "C1", &TabSheet6};
    forms::Edit Edit1{*this, "Edit1", &TabSheet6};
    forms::Button Button5{*this, "Button5", &TabSheet6, "Remover Item"};
    forms::CheckBox Creflx{*this, "Creflx", &TabSheet6, "refletir em 13º, féria e V. rescisórias"};

    forms::TabSheet TabSheet7{*this, "TabSheet7", PageControl2, "Tabelas"};
    forms::GroupBox GroupTabela{*this, "GroupTabela", &TabSheet7, "Tabela de Correção monetária "};
    forms::Label Label15{*this, "Label15", &GroupTabela, "a"};
    forms::Edit EINPC{*this, "EINPC", &GroupTabela, "14/03/2013"};
    forms::RadioButton Cinpc{*this, "Cinpc", &GroupTabela, "Aplicar o INPC na tabela baseada em TR desde: "};
    forms::RadioButton Cipcae{*this, "Cipcae", &GroupTabela, "Aplicar IPCA-E na tabela baseada na TR a partir de:"};
    forms::RadioButton Ctr{*this, "Ctr", &GroupTabela, "Aplicar tabela baseada na TR"};
    forms::RadioButton Rsemcor{*this, "Rsemcor", &GroupTabela, "Sem correção"};
    // The correction and interest the courts order since ADC 58 and Lei
    // 14.905/2024 (core/atualizacao.h); the default of a new calculation. A
    // file saved without its key reads it unchosen, with the choice it holds.
    forms::RadioButton Radc58{*this, "Radc58", &GroupTabela,
                              "IPCA-E + TR / SELIC / IPCA + taxa legal (ADC 58 e Lei 14.905/2024)", true};
    forms::Edit Eipcae{*this, "Eipcae", &GroupTabela, "01/07/2009"};
    forms::Edit Epinpcini{*this, "Epinpcini", &GroupTabela, "14/03/2013"};
    forms::Edit Epinpcfim{*this, "Epinpcfim", &GroupTabela, "01/11/2017"};
    forms::CheckBox Cperiodo{*this, "Cperiodo", &GroupTabela,
                             "Aplicar o INPC ou IPCA-E na tabela baseada em TR no período de: "};
    forms::CheckBox Cttab{*this, "Cttab", &GroupTabela, "Exibir tipo de tabela no formulário"};

    // Page 2: salary history.
    forms::TabSheet TabSheet2{*this, "TabSheet2", PageControl1};
    forms::StringGrid ST1{*this, "ST1", &TabSheet2, 2, 2};
    forms::GroupBox GroupRepetir{*this, "GroupRepetir", &TabSheet2, "Repetir usando o salário mínimo"};
    forms::Label Label13{*this, "Label13", &GroupRepetir, "Q. de Salários"};
    forms::Edit Eq{*this, "Eq", &GroupRepetir};
    forms::Button Button1{*this, "Button1", &GroupRepetir, "Repetir SM"};
    forms::Button Brepetir{*this, "Brepetir", &TabSheet2, "Repetir"};
    forms::GroupBox GroupURV{*this, "GroupURV", &TabSheet2, "URV março a junho de 1994 "};
    forms::Label Label14{*this, "Label14", &GroupURV, "Dia do pagamento"};
    forms::Button Burv{*this, "Burv", &GroupURV, "Converter URV para CR$ "};
    forms::Button Button6{*this, "Button6", &GroupURV, "Desfazer converção"};
    forms::Edit Rxurv{*this, "Rxurv", &GroupURV, "1"};
    forms::UpDown UpDown1{*this, "UpDown1", &GroupURV, &Rxurv};
    forms::Button Button8{*this, "Button8", &TabSheet2, "Deflacionar"};

    // Page 3: claimed items.
    forms::TabSheet TabSheet4{*this, "TabSheet4", PageControl1};
    forms::CheckListBox Chverbas{*this, "Chverbas", &TabSheet4};
    forms::Button Button9{*this, "Button9", &TabSheet4, "Configurar títulos para esse cálculo"};
    forms::Button Button4{*this, "Button4", &TabSheet4, "Calcular FGTS/INSS/IRRF sobre ..."};
    forms::Button Button2{*this, "Button2", &TabSheet4, "Cadastrar Verba"};
    forms::Button Button3{*this, "Button3", &TabSheet4, "Incidências nos  anexos (FGTS/INSS/IRRF)"};

    // Page 4: day grid and the rest-day indemnity.
    forms::TabSheet TabSheet8{*this, "TabSheet8", PageControl1};
    forms::StringGrid Sdsr{*this, "Sdsr", &TabSheet8, 6, 2, 2, 1};
    forms::Label Label16{*this, "Label16", &TabSheet8, "MARQUE OS DIAS DO DSR E OS DSRS TRABALHADOS PARA INDENIZAÇÃO"};
    forms::CheckBox Cminha{*this, "Cminha", &TabSheet8, "Gravar modificações"};
    forms::Button Button7{*this, "Button7", &TabSheet8, "Preenchimento automático"};
    forms::GroupBox GroupIndenizacao{*this, "GroupIndenizacao", &TabSheet8,
                                     "Indenização por trabalho em dia de repouso "};
    forms::CheckBox Cdsrcalc{*this, "Cdsrcalc", &GroupIndenizacao, "Calcular"};
    forms::CheckBox Cfgts{*this, "Cfgts", &GroupIndenizacao, "Calcular FGTS sobre a indenização"};
    forms::CheckBox Cinss{*this, "Cinss", &GroupIndenizacao, "Calcular INSS sobre a indenização"};
    forms::CheckBox Cirrf{*this, "Cirrf", &GroupIndenizacao, "Calcular IRRF sobre a indenização"};
    forms::CheckBox CdsrsDV{*this, "CdsrsDV", &GroupIndenizacao, "Refletir nas demais verbas"};
    forms::CheckBox Cdsr13{*this, "Cdsr13", &GroupIndenizacao, "Refletir em 13o. salário", true};
    forms::CheckBox Cdsrfer{*this, "Cdsrfer", &GroupIndenizacao, "Refletir em férias", true};
    forms::CheckBox Cdsrap{*this, "Cdsrap", &GroupIndenizacao, "Refletir em Aviso Prévio", true};
    forms::CheckBox Cndobro{*this, "Cndobro", &GroupIndenizacao, "Apenas DSRs (não em dobro)"};

    // Page 5: vacation-month grid; the wizard never shows it.
    forms::TabSheet TabSheet3{*this, "TabSheet3", PageControl1};
    forms::StringGrid Sferias{*this, "Sferias", &TabSheet3, 4, 2, 0, 1};
    forms::RichEdit REap{*this, "REap", &TabSheet3};
    forms::RichEdit RVerb{*this, "RVerb", &TabSheet3};

    // Bottom panel.
    forms::Panel PanelBotoes{*this, "PanelBotoes"};
    forms::Button BFechar{*this, "BFechar", &PanelBotoes, "&Fechar"};
    forms::Button Button19{*this, "Button19", &PanelBotoes, "Salvar Backup"};
    forms::Button BAnterior{*this, "BAnterior", &PanelBotoes, "&Anterior"};
    forms::Button BProximo{*this, "BProximo", &PanelBotoes, "&Próximo"};

    bool escalasx = false;

    // ---- What the claim windows ask of the case, read once per question:
    // the dates as dates (a date that does not read stops the command with a
    // message naming the field) and the options.
    core::Date admissao() const;
    core::Date demissao() const;
    core::Date dataAtual() const;
    // The limitation date: with "Prescrição automática" five years before
    // the filing, else the one typed (none while it is blank).
    std::optional<core::Date> prescricao() const;
    // The first day claimed: the later of admission and limitation. The
    // salary history, the day grid and every claim window start there.
    core::Date inicioDoPeriodo() const;
    // The days of notice typed, read through their kind.
    int diasDoAviso() const;
    // The contract as the period lists and the reflections count its
    // months: the start, the dismissal, the admission day the vacation
    // periods run from, the notice paid in lieu and its days.
    calc::ContratoDasListas contratoDasListas() const;
    // The last month ("mm/aaaa") the chosen index (INPC or IPCA-E, not over a
    // period of the user's) is laid over to when its table ends before the
    // month of "Atualizar até": the later months keep the TR table's rates.
    // "" when the index reaches that month, or no index is chosen.
    std::string indiceTerminaEm() const;
    // "Época própria": a month's correction starts in the month after it.
    bool epocaPropria() const { return !REPnao.checked(); }
    // The correction and interest of ADC 58 and Lei 14.905/2024 are chosen.
    bool metodoJudicial() const { return Radc58.checked(); }
    core::Date distribuicao() const;

    // The legal tables were loaded again (a table update): the correction
    // the case chose is laid over them again, so that an update never
    // changes the calculation's choice ("Sem correção" stays without
    // correction, an index stays laid over the TR). Nothing before the case
    // applied one: the store then holds the TR table a new calculation
    // starts from.
    void reaplicarCorrecao();

    // The calculation file.
    void salvarx();
    // The whole calculation file as salvarx writes it (UTF-8 text), without
    // writing it; step counts the writer's steps for its message.
    std::string textoDoCalculo();
    std::string textoDoCalculo(int& step);
    void gravar_edit(forms::Form& fmx);
    void salp(forms::Form& F);
    void gravar_editx(forms::Form& fmx);
    void salpx();
    // `guardadas`, when given, holds sections the calculation kept beyond
    // its file (textoDasJanelas): a window of it whose section the file
    // does not hold (a claim unticked, another overtime mode) reads its own
    // from there, so that it comes back as it stood.
    void novox(const std::string& s, const core::IniFile* guardadas = nullptr);
    // The same on a file already read (and checked) by loadCalculationFile;
    // nullptr stands for a file that does not exist.
    void novoxLoaded(const core::IniFile* file, const core::IniFile* guardadas = nullptr);
    // The sections of the windows of secoesDoArquivo() that the
    // calculation file leaves out as the windows stand (a claim unticked,
    // another overtime mode), as they hold them now.
    std::string textoDasJanelas();
    void abrir_edit(forms::Form& fmx);
    // Every window whose section the calculation file may hold.
    static std::vector<std::string> secoesDoArquivo();
    // The windows whose sections the calculation file holds as they stand:
    // those the calculation uses, and those it no longer uses that the
    // user typed, chose or ticked something in.
    std::set<std::string> secoesGravadas() const;
    // The closed lists the calculation reads (of the windows it uses, within
    // the user's reach) whose text is none of their items, which only a
    // file gives them: each is refused by name (forms::ComboBox::refusal)
    // at its window's step and at the finalisation, and named when the
    // file is read (avisoDasListas).
    struct ListaForaDosItens {
        const forms::Form* janela;
        const forms::ComboBox* lista;
    };
    std::vector<ListaForaDosItens> listasForaDosItens() const;
    // What to tell the user of them once the calculation is read, "" when
    // there is none. The list keeps and shows the text read until an item
    // is chosen, so that nothing is taken for what the file did not say.
    std::string avisoDasListas() const;
    // A change that a window of the menus made to the calculation in hand
    // (its incidence table and options, its titles, its summary layouts:
    // they belong to the calculation) reaches the working file: when the
    // working file does not hold the sections of these windows as they are
    // now, it is written whole (salvarx), as a claim window's "&Fechar"
    // writes it. "Salvar" then copies the change, the close question asks
    // about it and "Refazer" reads it back. Nothing happens while the
    // windows hold no working file.
    void gravarMudancaDoMenu(const std::vector<std::string>& secoes);
    // Whether the working file holds the sections of these windows as they
    // are now (a value as the file reads it back: blanks at its ends do not
    // count).
    bool arquivoEmDia(const std::vector<std::string>& secoes) const;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void closeBox() override { BFechar.click(); }

    // ---- Handlers of the window's own editors and buttons.
    void dataEnter(forms::Edit& e);
    void dataExit(forms::Edit& e);
    void MrecExit(forms::Edit& edit, forms::Label& label, const char* padrao);
    void CadmClick();
    void CdemiClick();
    // "Dias pela Lei 12.506/2011" ticked: the law's days over those typed,
    // which unticking it gives back.
    void CavisoleiClick();
    // A calculation read from its file with "Dias pela Lei 12.506/2011"
    // ticked holds the law's days as the program counts them now (a file
    // written when the year of service was counted otherwise held fewer):
    // what to tell the user when they changed, "" when they did not.
    std::string avisoDaLeiEmVigor();
    void BmudeClick();
    void CprescClick();
    // With "Prescrição automática" ticked, "Data da Prescrição" shows at
    // once the date five years before the filing date as it stands (blank
    // while the filing date does not read).
    void prescricaoSegueADistribuicao();
    void CperiodoClick();
    void ChverbasClick();
    void SpeedButton8Click();
    void Button5Click();
    void C1KeyDown(int& key);
    void BrepetirClick();
    void Button1Click();
    void Button9Click();
    void Button7Click();
    void SdsrClick();
    void SdsrSelectCell(int col, int row, bool& canSelect);
    void SferiasClick();
    void SferiasSelectCell(int col, int row, bool& canSelect);
    // Saves "itemsev.ini" with the items of C1.
    void gravarItens();

    // ---- Salary history and the month list.
    void sbtn1();
    void sbtn3();
    void PST1print();
    // The URV conversion, refused while one stands; its undo gives back the
    // salaries typed before it.
    void urvx();
    void urvxd();
    // The case window's section holds, beyond its components, the URV
    // conversion that stands (under kChaveURV: each salary it changed, as
    // month, text typed and text written), so that it is refused again and
    // can be undone after "Fechar" and "Abrir" or "Refazer" (ruling 18). The
    // key is written only while a conversion stands: an older file lacks
    // it, and an older reader ignores it.
    static constexpr const char* kChaveURV = "ConversaoURV";
    void readSection(const core::IniFile& ini, const std::function<void(int)>& step,
                     core::GridStaging* staging) override;

    // ---- Rest days and vacation months.
    void dsrcalcx();
    // The holidays changed: the day grid, once laid out, shows each day's
    // weekday or "Feriado" as the calendar gives it now, and a day that
    // became a rest day by default or stopped being one takes its marks as a
    // new layout would (calc::diasSeguemOCalendario).
    void feriadosMudaram();
    // calc::diasSeguemOCalendario over the day grid, the values kept for it
    // following the marks it changed.
    void diasSeguemOCalendario(const std::map<std::string, std::string>& semanaAntes);
    void preencheferias();
    void dsrcalcxpos();
    void marcaferias();
    void BdtudoClick();

    // ---- Wizard: the chain of claim windows.
    // Shows the window of the first ticked item at or after i (the
    // finalisation window when none is left) and closes fx.
    void vai(int i, forms::Form& fx);
    // Shows the window of the last ticked item at or before i - 3 (the case
    // window when none is left) and closes fx.
    void vem(int i, forms::Form& fx);
    void BProximoClick();
    void BAnteriorClick();
    void BFecharClick();
    // The return to the weekly-overtime window's special scales; true when it
    // took the action over.
    bool escala();
    void sbtn7();
    void sbtn5();
    void primpag();
    void encher();
    // The user-defined items ticked take, in the list of claimed items, the
    // names their windows hold.
    void nomearItens();
    // The name a claimed item's tick is recorded under, for what it forces
    // (the severance items tick the 13th salary and the vacation, a
    // user-defined item names its incidence rows).
    static std::string escolhaDoItem(int k) { return "FormEV.Chverbas[" + std::to_string(k) + "]"; }
    // Everything claimed reaches the total: the 13th salary and the vacation
    // are computed in the termination items' sheet, so either of them
    // ticked without "Verbas Rescisórias" and without another claim that
    // reflects on them reaches nothing, and is refused, naming what to
    // tick, rather than left out of the total unseen. Leaving the claimed
    // items and finalising both ask.
    void checaItensDoTotal() const;

private:
    // The kind of every field and grid column the user types into.
    void declararTipos();
    // Every value the press is about to read, read through its kind: the
    // first one refused stops the press before anything changes.
    void verificaPagina();
    // The case's dates against each other and the span the grids lay out
    // (the dismissal before the admission or before the limitation,
    // "Atualizar até" before the filing): refused by name, the keys on the
    // date, by the press of the page they are typed on and again by the
    // press on "Tabelas", before any grid is laid out.
    void checaDatasDoCaso();
    // "Dia do pagamento" of the URV conversion, 1 to 31.
    int diaDoPagamento() const;
    void paginaOpcoes();     // the press on page 1
    // A notice of more than the law's 90 days asked about as the page that
    // holds it is left: "Não" stops the press, nothing changed.
    void confirmaDiasDoAviso();
    // The notice's days by the law: 30 and 3 a year of service for a notice
    // paid in lieu (calc::diasDoAvisoDaLei), 30 for a notice worked;
    // nothing while the dates do not read or the dismissal comes before
    // the admission.
    std::optional<int> diasDaLei() const;
    // The law's days written while Cavisolei holds.
    void avisoDaLei();
    // "Calcular Aviso Prévio" as the notice owes it while Cavisotipo holds:
    // ticked for a notice paid in lieu, unticked for one worked.
    void avisoPeloTipo();
    // "Calcular Aviso Prévio" clicked by the user: set away from the
    // notice it is his (Cavisotipo unticked, recorded with the calculation);
    // set back where the notice puts it, the Cavisotipo it had comes back.
    void CAvisoPrevClick();
    // The days typed by the user: his from then on, Cavisolei unticked. A
    // value is never read as the box: the law's days typed are typed days.
    void diasDigitados();
    int porCodigo_ = 0;  // the program sets the notice's days or box, or reads a file
    // The correction table chosen on "Tabelas": the file it starts from and
    // the index laid over it from month de to month ate ("mm/aaaa").
    struct EscolhaDeCorrecao {
        bool semCorrecao = false;            // "Sem correção.tab", else "jt.tab"
        const core::Grid* indice = nullptr;  // Sinpc or Sipcae; nullptr: none
        std::string nome, de, ate;           // "do INPC", months
        // The index goes as far as it has rates up to this month ("mm/yyyy",
        // "" for as far as it has any): ate follows the index's table.
        std::optional<std::string> ateOMes;
    };
    // The correction the case applied last in this calculation: a table
    // update lays the same choice over the tables it reloads.
    std::optional<EscolhaDeCorrecao> correcaoAplicada_;
    // The choice, its start refused with the page's messages.
    EscolhaDeCorrecao escolhaDeCorrecao();
    void aplicarCorrecao(const EscolhaDeCorrecao& escolha);
    // With the correction of ADC 58 and Lei 14.905/2024: every figure the
    // first month of the period needs up to "Atualizar até" is in the tables
    // (the later months need fewer), or the press stops naming the table.
    void conferirMetodoJudicial();
    // The four dates the month layout needs: a blank one is asked for on the
    // page where it is typed.
    void checaDatasExigidas();
    // A date of the case refused: the page that holds it in view, the date
    // with the focus, so that what is typed next goes into it.
    void focoNaData(forms::Edit& data);
    // A dismissal before the first day of the period claimed, refused with
    // the keys on it.
    void recusaDemissaoAntesDe(core::Date dem, core::Date inicio);
    // The refusal of a date: its message, the keys back on it, and the
    // press ends there.
    [[noreturn]] void recusaNaData(forms::Edit& data, const std::string& mensagem);
    // The span of the salary history and the day grid, from the first day
    // claimed to dismissal, every date read and checked.
    std::pair<core::Date, core::Date> periodoDoCalculo();
    void atualizarIncidencias();  // page 2: the user's incidence table with this calculation's rows
    // The items of C1 that are ticked, in list order.
    std::vector<std::string> itensMarcados() const;
    // A date edit's date, or a message naming the field.
    static core::Date lerData(const forms::Edit& campo, const char* nome);
    // Every key line of a window's section, in component order, with the
    // progress window following.
    void eachKey(forms::Form& fmx, const std::function<void(const std::string&, const std::string&)>& write);
    // Each component of a window in component order, the progress window
    // following; the section's own keys come after them (eachKey).
    void cadaComponente(forms::Form& fmx, const std::function<void(const forms::Component&)>& f);
    // The salaries the standing URV conversion changed; none while no
    // conversion stands.
    std::optional<std::vector<calc::SalarioConvertido>> urvConvertidos_;
    // The keys of the section beyond the components (kChaveURV).
    forms::KeyLines chavesProprias() const;
    // The buttons of the URV conversion as the conversion stands.
    void botoesDaURV();
    const core::IniFile* reader_ = nullptr;   // the reader of novox while it runs
    core::GridStaging* staging_ = nullptr;    // the working copies of its grids
    core::IniFile* writer_ = nullptr;  // the key writer of salp while it runs
};

// The window of that name.
TFormEV& FormEV(const App& app);

}  // namespace calvora
