#pragma once
// The finalisation window and the user's summary and title layouts.
#include <functional>
#include <memory>
#include <array>
#include <optional>
#include <string>

#include "core/atualizacao.h"
#include "core/dsrreflex.h"
#include "core/typedvalue.h"
#include "report/htmlreport.h"
#include "shell/window.h"
#include "taxes/finalitems_calc.h"

namespace calvora {

// The damages of one kind (moral, material, aesthetic): one page of the
// finalisation window, its component names the kind's suffix ("", "m", "e")
// after the moral-damages names.
struct TDanos {
    TDanos(forms::Form& fim, forms::TabSheet& pagina, const std::string& sufixo, const std::string& grupo,
           const std::string& botao, const std::string& titulo, const std::string& nome);
    forms::Label LabelValor;
    forms::Edit Edanos;         // the amount
    forms::Label LabelCorrecao;
    forms::Edit dtadanoscorr;   // start of the monetary correction
    forms::CheckBox Cdanoscorrecao;
    forms::GroupBox GroupJuros;  // "Juros nos Danos ... "
    forms::RadioButton RPercenUsudanos;
    forms::RadioButton RcalAutdanos;
    forms::RadioButton Rnjurosdanos;
    forms::Label LabelPercentual;
    forms::Edit EPercenUsodanos;
    forms::Edit EJurosdanos;   // hidden: the interest percentage worked out
    forms::Label LabelJuros;
    forms::Edit Edanosjuros;   // start of the interest
    forms::GroupBox GroupFazenda;  // "Devedor Fazenda Pública? "
    forms::RadioButton Rpfd;
    forms::RadioButton Rempd;
    forms::Button Button;      // "?"
    forms::Label LabelTitulo;
    forms::Edit EIndnome;      // the item's title in the summary
};

// "Finalizar": the options of the final items (FGTS and its fine, interest,
// fees, costs, unemployment insurance, damages), the choice of summaries,
// and hidden components that carry the working values and result grids of
// the finalisation run. Every stored component is a key of the calculation
// file, so names, captions and design states are fixed.
class TFFim : public Window {
public:
    explicit TFFim(App& app);
    forms::PageControl PageControl1{*this, "PageControl1"};
    forms::TabSheet TabSheet11{*this, "TabSheet11", PageControl1};  // FGTS
    forms::TabSheet TabSheet1{*this, "TabSheet1", PageControl1};    // interest
    forms::TabSheet TabSheet5{*this, "TabSheet5", PageControl1};    // fees, costs, unemployment insurance
    forms::TabSheet TabSheet2{*this, "TabSheet2", PageControl1};    // moral damages
    forms::TabSheet TabSheet3{*this, "TabSheet3", PageControl1};    // material damages
    forms::TabSheet TabSheet4{*this, "TabSheet4", PageControl1};    // aesthetic damages
    forms::TabSheet TabSheet6{*this, "TabSheet6", PageControl1};    // summaries
    forms::TabSheet TabSheet7{*this, "TabSheet7", PageControl1};    // hidden from here on
    forms::TabSheet TabSheet8{*this, "TabSheet8", PageControl1};
    forms::TabSheet TabSheet9{*this, "TabSheet9", PageControl1};
    forms::TabSheet TabSheet10{*this, "TabSheet10", PageControl1};

    // FGTS.
    forms::RadioButton Rcalcautofgts{*this, "Rcalcautofgts", &TabSheet11, "Cálculo automático", true};
    forms::Label LabelPercentual{*this, "LabelPercentual", &TabSheet11, "Percentual do FGTS (%)"};
    forms::Edit Epercentual{*this, "Epercentual", &TabSheet11, "8,00"};
    forms::CheckBox Cfgtsnex{*this, "Cfgtsnex", &TabSheet11, "Não exibir FGTS no Resumo Geral"};
    forms::Button Button1{*this, "Button1", &TabSheet11, "Criar tabela de incidência mensal do FGTS "};
    forms::CheckBox Ccalcmultfgts{*this, "Ccalcmultfgts", &TabSheet11, "Calcular multa sobre o FGTS", true};
    forms::CheckBox FGTSev{*this, "FGTSev", &TabSheet11, "FGTS da Ev. Salarial apenas p/ multa "};
    forms::Label LabelMultafgts{*this, "LabelMultafgts", &TabSheet11, "Multa sobre o FGTS (%)"};
    forms::Edit Emultafgts{*this, "Emultafgts", &TabSheet11, "40,00"};
    forms::CheckBox CSOfgts{*this, "CSOfgts", &TabSheet11, "Segunda opção multa sobre o FGTS"};
    forms::Edit ESOfgts{*this, "ESOfgts", &TabSheet11, "0,00"};
    forms::CheckBox Cfgtssobre{*this, "Cfgtssobre", &TabSheet11, "Calcular sobre a multa de 40%"};
    forms::CheckBox Cfgtslancarvalor{*this, "Cfgtslancarvalor", &TabSheet11, "Lançar um valor"};
    forms::CheckBox Cjam{*this, "Cjam", &TabSheet11, "Atualizar usando JAM (Caixa)"};
    forms::GroupBox GroupJam{*this, "GroupJam", &TabSheet11};
    forms::RadioButton Cat3{*this, "Cat3", &GroupJam, "3% ao ano", true};
    forms::RadioButton Cat6{*this, "Cat6", &GroupJam, "6% ao ano"};

    // Interest.
    forms::RadioButton RcalAut{*this, "RcalAut", &TabSheet1, "Cálculo automático", true};
    forms::RadioButton RPercenUsu{*this, "RPercenUsu", &TabSheet1, "Percentual definido pelo usuário"};
    forms::Label LabelPercenUso{*this, "LabelPercenUso", &TabSheet1, "Percentual de juros (%)"};
    forms::Edit EPercenUso{*this, "EPercenUso", &TabSheet1, "0,00"};
    forms::RadioButton RNJuros{*this, "RNJuros", &TabSheet1, "Não calcular juros"};
    forms::RadioButton Rjurmensal{*this, "Rjurmensal", &TabSheet1, "Aplicar juros decrescentes (regressivos)"};
    forms::GroupBox GroupFazenda{*this, "GroupFazenda", &TabSheet1, "Devedor Fazenda Pública? "};
    forms::RadioButton Rfp{*this, "Rfp", &GroupFazenda, "Sim"};
    forms::RadioButton Remp{*this, "Remp", &GroupFazenda, "Não", true};
    forms::Button Button2{*this, "Button2", &TabSheet1, "?"};
    forms::Edit EJuros{*this, "EJuros", &TabSheet1, "0"};
    forms::Edit Ejdec{*this, "Ejdec", &TabSheet1, "0"};
    forms::Edit Ejfgts{*this, "Ejfgts", &TabSheet1, "0"};

    // Fees, costs and unemployment insurance.
    forms::Label LabelPerito{*this, "LabelPerito", &TabSheet5, "Honorários do Perito"};
    forms::Edit Ehonoperito{*this, "Ehonoperito", &TabSheet5, "0,00"};
    forms::GroupBox GroupPerito{*this, "GroupPerito", &TabSheet5};
    forms::RadioButton Rhonovlperito{*this, "Rhonovlperito", &GroupPerito, "Digitar valor"};
    forms::RadioButton Rhonoporcperito{*this, "Rhonoporcperito", &GroupPerito, "Calcular porcentagem", true};
    forms::RadioButton Rhononcperito{*this, "Rhononcperito", &GroupPerito, "Não calcular"};
    forms::GroupBox GroupExibePerito{*this, "GroupExibePerito", &TabSheet5, "Exibição no resumo Geral "};
    forms::RadioButton Rstot{*this, "Rstot", &GroupExibePerito, "Somar ao total  no Resumo Geral", true};
    forms::RadioButton Rsubtot{*this, "Rsubtot", &GroupExibePerito, "Subtrair do total  no Resumo Geral"};
    forms::RadioButton Rapdemo{*this, "Rapdemo", &GroupExibePerito, "Apenas demonstrar  no Resumo Geral"};
    forms::Label LabelCustas{*this, "LabelCustas", &TabSheet5, "Custas"};
    forms::Edit Ehonocustas{*this, "Ehonocustas", &TabSheet5, "0,00"};
    forms::GroupBox GroupCustas{*this, "GroupCustas", &TabSheet5};
    forms::RadioButton Rhonovlcustas{*this, "Rhonovlcustas", &GroupCustas, "Digitar valor", true};
    forms::RadioButton Rhononccustas{*this, "Rhononccustas", &GroupCustas, "Não calcular"};
    forms::Label LabelParcelas{*this, "LabelParcelas", &TabSheet5, "Parcelas do Seguro Desemprego"};
    forms::ComboBox CparcelasSegdes{*this, "CparcelasSegdes", &TabSheet5};
    forms::CheckBox CAtualizarSegdes{*this, "CAtualizarSegdes", &TabSheet5, "Atualizar o cálculo do seguro desemprego",
                                     true};
    forms::CheckBox Ccalsegdes{*this, "Ccalsegdes", &TabSheet5, "Calcular Seguro Desemprego"};
    forms::Button Button8{*this, "Button8", &TabSheet5, "Opção de salário"};
    forms::Label Label4{*this, "Label4", &TabSheet5, "Honorários %"};
    forms::Edit Ehono{*this, "Ehono", &TabSheet5, "0,00"};
    forms::GroupBox GroupHono{*this, "GroupHono", &TabSheet5};
    forms::RadioButton Rhonovl{*this, "Rhonovl", &GroupHono, "Digitar valor"};
    forms::RadioButton Rhonoporc{*this, "Rhonoporc", &GroupHono, "Calcular porcentagem", true};
    forms::RadioButton Rhononc{*this, "Rhononc", &GroupHono, "Não calcular"};
    forms::GroupBox GroupExibeHono{*this, "GroupExibeHono", &TabSheet5, "Exibição no resumo Geral "};
    forms::RadioButton Rstoth{*this, "Rstoth", &GroupExibeHono, "Somar ao total", true};
    forms::RadioButton Rsubtoth{*this, "Rsubtoth", &GroupExibeHono, "Subtrair do total"};
    forms::RadioButton Rapdemoh{*this, "Rapdemoh", &GroupExibeHono, "Apenas demonstrar"};
    forms::CheckBox CHonoSuc{*this, "CHonoSuc", &TabSheet5, "Hon. sucumbencial"};
    // Hidden: a percentage fee is reckoned on the amount owed before the
    // worker's INSS and IRRF are deducted (OJ 348 SDI-1, applied under CLT
    // art. 791-A). A file saved before lacks the key, which reads as
    // unticked: its fees keep the base of the summary's running total.
    forms::CheckBox Chonobruto{*this, "Chonobruto", &TabSheet5, {}, true};

    // Damages.
    TDanos morais{*this, TabSheet2, "", "Juros nos Danos Morais ", "Button3", "EIndnome1",
                  "Indenização por Danos Morais"};
    TDanos materiais{*this, TabSheet3, "m", "Juros nos Danos Materiais ", "Button6", "EIndnome2",
                     "Indenização por Danos Materiais"};
    TDanos esteticos{*this, TabSheet4, "e", "Juros nos Danos Estéticos ", "Button7", "EIndnome3",
                     "Indenização por Danos Estéticos"};

    // Summaries.
    forms::CheckBox Cexresumo{*this, "Cexresumo", &TabSheet6, "Não exibir o Resumo Geral dos Haveres"};
    forms::CheckBox Cexmeuresumo1{*this, "Cexmeuresumo1", &TabSheet6, "Exibir Meu Resumo (opção 1)"};
    forms::CheckBox Cexmeuresumo2{*this, "Cexmeuresumo2", &TabSheet6, "Exibir Meu Resumo (opção 2)"};
    forms::CheckBox Cusar1{*this, "Cusar1", &TabSheet6, "Usar as configurações apenas para este cálculo"};
    forms::CheckBox Cusar2{*this, "Cusar2", &TabSheet6, "Usar as configurações apenas para este cálculo"};
    forms::Button Button4{*this, "Button4", &TabSheet6, "Configurar Meu Resumo"};

    // Hidden: the general summary, the report buffer, the working values.
    forms::StringGrid STresumo{*this, "STresumo", &TabSheet7, 3, 2, 0, 1};
    forms::RichEdit RE{*this, "RE", &TabSheet8};
    forms::StringGrid Sir{*this, "Sir", &TabSheet9, 2, 6, 0, 1};
    forms::StringGrid Stmeuresumo1{*this, "Stmeuresumo1", &TabSheet9, 3, 2, 0, 1};
    forms::StringGrid stmeuresumo2{*this, "stmeuresumo2", &TabSheet9, 3, 2, 0, 1};
    forms::StringGrid ST1{*this, "ST1", &TabSheet9, 3, 9, 0, 1};
    forms::StringGrid ST2{*this, "ST2", &TabSheet9, 3, 9, 0, 1};
    forms::Memo Memo1{*this, "Memo1", &TabSheet10};
    forms::StringGrid Stitulos{*this, "Stitulos", &TabSheet10, 2, 2, 1, 1};
    forms::StringGrid Stfgts{*this, "Stfgts", &TabSheet10, 3, 2, 0, 1};
    forms::Edit Esomafgts{*this, "Esomafgts", &TabSheet10, "0"};
    forms::StringGrid Svp{*this, "Svp", &TabSheet10, 3, 2, 0, 1};
    forms::Edit Esegdes{*this, "Esegdes", &TabSheet10};
    forms::Edit Ejuntafgts{*this, "Ejuntafgts", &TabSheet10, "0"};
    forms::CheckBox Czerado{*this, "Czerado", &TabSheet10, "Não exibir valores zerados"};
    forms::StringGrid Stevfgts{*this, "Stevfgts", &TabSheet10, 3, 2, 0, 1};

    // The summary grids (STresumo, Stmeuresumo1, stmeuresumo2): columns
    // "<b>Verba</b>", an amount shown only, and an amount added to the
    // running total. Every summary builder shares one row cursor and one
    // running total; each build starts them afresh.
    int linhaResumo = 0;
    long double totalResumo = 0;
    // Clears the grid to its header and the one empty row under it, and
    // sets the cursor and the running total to 0.
    void iniciarResumo(core::Grid& grade);
    // The next row: the grid grows by one row and the cursor moves to it.
    int novaLinhaResumo(core::Grid& grade);
    // Appends a row; the amount (number text, "0,00" without digits) goes
    // to column 2 and into the running total when soma, else to column 1.
    void linhaDeResumo(core::Grid& grade, const std::string& verba, const std::string& valor, bool soma);

    // The general summary's running total where its final items reckon the
    // interest: the base of a percentage of interest in every summary.
    long double totalAntesDosJurosGerais();
    // Writes both report files again from the grids as they stand and
    // shows the continuous one.
    void fimpr();
    // The report font changed: the report the last finalisation of this
    // calculation wrote is written again in the new font, whole, and shown
    // (htmlreport.h, comOutraFonte). Without it (no finalisation since the
    // calculation was opened, or its files replaced since) nothing is
    // written and the user is told to finalise.
    void relatorioNaNovaFonte();
    // The continuous report "calpelk.html" (shown in the main window) and
    // the paged one "calpelkq.html", from the grids of the last run, in
    // that order (report/assembly.cpp). impxcd builds the continuous report;
    // impqxcd builds the paged one (and the continuous one when impxcd did
    // not run before it), replaces both files together and shows the
    // continuous one. An error leaves both old files and the view as they
    // were.
    void impxcd();
    void impqxcd();

    // ---- The report writers (report/htmlreport.h): thin adapters that read
    // the windows once and hand plain values to the report in hand. The
    // check-box parameters of the writers are passed as their states.
    std::unique_ptr<RelatorioHtml> relatorio;
    // Starts a report: the style sheet in the current font (Fcab), the
    // calculation's titles, the case header read from the case window (a
    // contract or limitation date that cannot be read stops here, before
    // any line), then the head, the letterhead and, when "Cadastro apenas no
    // primeiro formulário" is ticked, the case header. The paged report's
    // first section starts without a page break.
    RelatorioHtml& novoRelatorio();
    // The printed title of a rubric: the calculation's own title for it.
    std::string devolvetitulo(const std::string& ttl, bool tm) const;
    void ansiputf8(const std::string& s);
    void cabeca();
    void devimpx(const core::Grid& sprx, const std::string& s, bool chdsr, bool zerado);
    void devimpqx(const core::Grid& sprx, const std::string& s, bool chdsr, bool zerado);
    // The printable time card; the period list and the period start day of
    // the time-card window (F_CartM.Snexibir, F_CartM.EPAq) are read by name.
    void devimpxcart(const core::Grid& sprx, const std::string& s, bool chdsr, bool zerado);
    void devimpqxcart(const core::Grid& sprx, const std::string& s, bool chdsr, bool zerado);
    // The weekly card; its month list (FHEsemanal.Snexibir) is read by name.
    void devimpx2(const core::Grid& sprx, const std::string& s, bool chdsr, bool zerado);
    void devimpqx2(const core::Grid& sprx, const std::string& s, bool chdsr, bool zerado);
    // The sections of miscellaneous or user-defined item numx of the
    // claimed-item list.
    void impVN(int numx, const core::Grid& sp, const core::Grid& sn, const core::Grid& sd, bool chdv, bool chdsr,
               bool zerado, bool cmesferiasx, bool exibir);
    void impqVN(int numx, const core::Grid& sp, const core::Grid& sn, const core::Grid& sd, bool chdv, bool chdsr,
                bool zerado, bool cmesferiasx, bool exibir);

    // The weekly-rest reflex grid of a claim (core/dsrreflex.h) into
    // strecebe, one row per month of the case, from the value column colvl
    // of stenvia, counting the rest days of the case window's day grid.
    // nome plays no part. DSRcalx and DSRcal2 take the paid values of
    // column 1 of stpago (DSRcal2 writes them as money); DSRcal is the
    // variant without paid values.
    void DSRcalx(const core::Grid& stenvia, core::Grid& strecebe, const core::Grid& stpago, bool Chnegativas,
                 int colvl, const std::string& nome);
    void DSRcal2(const core::Grid& stenvia, core::Grid& strecebe, const core::Grid& stpago, int colvl,
                 const std::string& nome, bool Chnegativas);
    void DSRcal(const core::Grid& stenvia, core::Grid& strecebe, int colvl, const std::string& nome);
    // The case as those grids see it, read now: a computation that builds
    // several reflex grids while the case window stays as it is reads it
    // once and hands it to core::DSRcalx for each.
    core::CasoDSR casoDSR() const;

    // The miscellaneous items ("Verbas Diversas", core/miscitems.h) when
    // they are claimed: one row of the summary grid per line of Fdiv,
    // appended at the row cursor with its amount in column 2. Returns the
    // running total flx plus those amounts; a line that does not read stops
    // before any row is appended.
    long double devvb(long double flx, core::Grid& Grid, const core::Grid& Fdiv);

    // ---- Incidences and tax posting (report/finalposting.cpp over
    // taxes/posting_calc.h): the monthly fillers write a sheet's FGTS, INSS
    // and IRRF columns and post its bases into the INSS, IRRF and JAM grids
    // and the FGTS running totals; the final items of INSS and IRRF.
    // The state in which a run posts afresh: the INSS month grids and the
    // employer's grid at "0,00" without computed columns or totals rows, the
    // IRRF grids rebuilt, the JAM tables rebuilt, the FGTS totals at "0".
    // The run calls it first.
    void reiniciarBases();
    // The FGTS month marks and their switch grid rebuilt for the case.
    void criafgtsm();
    // indenizada: the share of a month that is an indemnity and bears none
    // of the three (tributos::Regra); empty, none.
    void fii(core::Grid& sprx, int iv, int ivc, const std::string& nomex,
             std::function<long double(const std::string& mes)> indenizada = {});
    void fiisemfgts(core::Grid& sprx, int iv, int ivc, const std::string& nomex);
    void fiiNVerbas2(core::Grid& sprx, int iv, int ivc, const std::string& nomex);
    void fiiNverba(core::Grid& sprx, int num, int iv, int ivc, int tipo, const std::string& nomex);
    void fiidsr(core::Grid& sprx, int iv, int ivc, const std::string& nomex);
    void fiiNV(core::Grid& sprx, int iv, int ivc, const std::string& nomex, bool cfgts, bool cinss, bool cirrf);
    void devinss(const core::Grid& plax, core::Grid& sprinx, int icol, int irow);
    void devirrf(const core::Grid& sprxx, core::Grid& STcompx, core::Grid& STcaixax, core::Grid& STfrb1127, int icol,
                 int irow);
    std::string carregafgts(const std::string& data, const std::string& campo, const std::string& valor,
                            core::Grid& Tsg);
    void fiiNverbasomafgts(core::Grid& sprx, int num);
    void somagrid(core::Grid& sprx, int vl, int fg, int rowini);
    void somagridx(core::Grid& sprx, int vl, int fg, int rowini);
    void finalfgts(core::Grid& Tsgx);
    long double inssempregadoHaveres(long double flores, long double flo1x);
    long double inssempregadorHaveres(long double flores);
    long double MeuinssempregadoempregadorHaveres(long double flores, long double flo1x, core::Grid& Grid);
    void irrffrb();
    long double irrfHaveres(long double flores);

    // ---- Reflection items, the month-of-payment merge and the user-defined
    // items' pass (report/reflectionposting.cpp over taxes/reflection_calc.h).
    // The item fillers: the incidence row of the title as fii takes it, the
    // boxes of each item in the incidence options. fii2 and fii2vresc post
    // the FGTS, fii2semfgts only computes it.
    void fii2(core::Grid& sprx, int iv, int ivc, const std::string& nomex);
    void fii2semfgts(core::Grid& sprx, int iv, int ivc, const std::string& nomex);
    void fii2vresc(core::Grid& sprx, int iv, int ivc, const std::string& nomex);
    // A user-defined item's reflections: the first row of the title, else row
    // num + tipo + 21; the FGTS goes to the running total unless cmes.
    void fii2Nverba(core::Grid& sprx, int num, int iv, int ivc, int tipo, const std::string& nomex, bool cmes);
    // The other values typed for the termination items.
    void fii2vd();
    // Merges the reflections of senvia into the monthly sheet srecebe titled
    // nomex (fii3: layouts 0, 1, 3; fii32, a user-defined item num's: 2,
    // 21), each a row of its own below its month; a row an earlier run
    // merged gives back the bases the sheet's filler posted for it.
    void fii3(core::Grid& senvia, core::Grid& srecebe, int ni, const std::string& nomex);
    void fii32(core::Grid& senvia, core::Grid& srecebe, int ni, int num, const std::string& nomex);
    // The finalisation of user-defined item numx (14 to 24) when it is
    // claimed: its result grid sp, paid reflection sheet sn (rebuilt from
    // its entry grid sx), weekly-rest grid sd; the mode radios rp, rd, rm,
    // rm2 and the boxes as their states.
    void calcV2(core::Grid& sp, core::Grid& sn, core::Grid& sd, core::Grid& st, core::Grid& sx, int numx, bool rp,
                bool rd, bool rm, bool rm2, bool ch1, bool ch2, bool ch4, bool chdsr, bool cmes, bool czerar);

    // ---- Interest (report/interest.cpp over taxes/interest_calc.h and the
    // tables of Fjuros). A date the interest needs that does not read stops
    // with a message naming it, before anything is written.
    // 'f' with "Devedor Fazenda Pública?" "Sim", else 'e'.
    char devedor() const;
    // EJuros: the interest from the filing date to the update date; the
    // interest tables are read afresh for the run.
    void sbtnjuros();
    // The regressive interest columns of one grid titled nome ("xpassax":
    // the rest-day indemnity), added to Ejdec and Ejfgts.
    // vencimentos: the month each row falls due, where it is not its key
    // (calc::mesesDeVencimento).
    void jurosdec(core::Grid& sprx, bool opsn, const std::string& nome,
                  const std::vector<std::string>* vencimentos = nullptr);
    // The regressive pass over every claimed rubric grid (Ejdec and Ejfgts
    // start at "0"); a window or grid not there contributes nothing.
    void jurosDecrescentes();
    // Of Ejfgts, the interest on the salary history's FGTS ("Evolução
    // Salarial"), as the last pass summed it: the share "Juros do FGTS"
    // leaves out with "FGTS da Ev. Salarial apenas p/ multa".
    long double jurosFgtsDaEvolucao = 0;
    long double jurosHaveres(long double flores);
    // The interest percentage of one damages item into its hidden edit.
    void danosjuros(TDanos& danos);
    // The case's correction is that of ADC 58 and Lei 14.905/2024 and the
    // interest is worked out ("Cálculo automático" or the regressive
    // interest): every interest of the run is that method's, row by row
    // from each amount's due date (core/atualizacao.h).
    bool jurosJudiciais() const;
    // That method's interest, in percent, of an amount due on vencimento up
    // to the update date, for the debtor "Devedor Fazenda Pública?" names
    // or, with fazenda, for that debtor (a damages item's own choice); the
    // figures are kept for the run.
    long double percentualJudicial(core::Date vencimento);
    long double percentualJudicial(core::Date vencimento, bool fazenda);
    // The figures of that method for the run, by debtor (fazenda: the
    // public treasury's rule).
    core::AtualizacoesJudiciais& atualizacoes(bool fazenda);
    // The correction of the grids the claim windows built, under the method
    // of ADC 58, to the rule of the debtor "Devedor Fazenda Pública?" names
    // now: the choice is made on this window, after the claims were
    // computed. Each claimed rubric grid's factor, from the month each row
    // falls due, and the corrected value beside it (corrigirGrades).
    void corrigirPeloDevedor();
    void corrigirGrades();

    // ---- The other final items (report/finalitems.cpp over
    // taxes/finalitems_calc.h): each appends its rows to STresumo at the
    // row cursor and returns the new running total.
    long double fgtsHaveres(long double flores);
    // The unemployment-insurance amount and row text (Esegdes).
    void SegDescalc();
    long double SegDescal(const std::string& data, long double find, long double fparc, long double fvlr);
    long double segdesHaveres(long double flores, bool chek);
    long double dmoraisHaveres(long double flores, TDanos& danos);
    long double honoHaveres(long double flores);
    // The same, the percentages reckoned on base; descontos: the worker's
    // INSS and IRRF the base leaves out, which its rows then name.
    long double honoHaveres(long double flores, long double base, bool descontos);
    void finalHaveres(long double flores);
    // The last unemployment-insurance computation: amount, first-band
    // multiplier, correction index.
    long double valorSegdes = 0;
    long double multiplicadorSegdes = 0;
    long double indiceSegdes = 0;
    tributos::Beneficio beneficioSegdes;  // how the last lookup reached its benefit
    // The month the insurance is corrected from (its due date follows it).
    std::string mesSegdes;
    // The figures of the correction and interest of ADC 58 of this run, by
    // debtor, the public treasury's second (sbtnjuros makes them anew).
    std::array<std::shared_ptr<core::AtualizacoesJudiciais>, 2> atualizacoesJudiciais;
    // ---- The report assembly (report/assembly.cpp): the continuous report
    // impxcd built, waiting for impqxcd to build the paged one and replace
    // both files together.
    std::optional<std::string> relatorioContinuo;
    // The rows both reports wrote, for the paged report after the
    // continuous one and for the next run's reports.
    LinhasDoRelatorio linhasDoRelatorio;
    // Called before the report files are replaced: a run keeps there what
    // they held, for its way back.
    std::function<void()> antesDeGravarRelatorios;

    // ---- The window's bar and handlers (report/finalisation_window.cpp),
    // the finalisation run (report/finalisation_run.cpp) and the summaries
    // (report/summary*.cpp).
    forms::Panel Panel22{*this, "Panel22"};
    forms::Button BFechar{*this, "BFechar", &Panel22, "&Fechar"};
    forms::Button BAnterior{*this, "BAnterior", &Panel22, "&Anterior"};
    forms::Button BProximo{*this, "BProximo", &Panel22, "&Próximo"};
    forms::Button Bfinalizar{*this, "Bfinalizar", &Panel22, "Finali&zar"};
    forms::Button Button19{*this, "Button19", &Panel22, "Salvar Backup"};

    void FormCreate() override;
    void FormShow() override;
    // The close box acts as "&Fechar".
    void closeBox() override { BFechar.click(); }
    void BProximoClick();
    void BAnteriorClick();
    void BFecharClick();
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Button8Click();
    void Button19Click();
    void RcalAutClick();
    void RNJurosClick();
    void RPercenUsuClick();
    void RhonovlClick();
    void RhonoporcClick();
    void RhononcClick();
    // The expert's fee is greyed while it is not calculated, as the
    // lawyer's is; the fee radios call it whichever of them was clicked.
    void honorariosDoPerito();
    // What the fee edits and the second FGTS fine hold follows their
    // options: a percentage with "Calcular porcentagem" (and without "Lançar
    // um valor"), else an amount. The radios and boxes that decide it call
    // it; so do the checks, before they read the edits.
    void tiposDosValores();
    // The instalments of the unemployment insurance: the combo may be typed
    // into, so it is read as a whole count up to 10.
    static core::TypedField parcelasDoSeguro();
    // Both JAM tables laid out anew for the case: the salary history's
    // months and the FGTS coefficient table's, under their titles.
    void montarTabelasJam();

    // "Finali&zar": the finalisation run, guarded: an error closes the
    // progress window, leaves the summaries and both report files as they
    // were, and reaches the user.
    void BfinalizarClick();
    // What the run reads and the user typed, checked before it writes
    // anything: every typed field of this window, of the INSS and IRRF
    // windows when claimed, the instalments, the interest span from the
    // filing date, the damages' dates and the rows of the claimed items'
    // grids that are read by a key. The first refusal stops with a message
    // naming the field.
    void conferirDigitados();
    // Every grid of a claimed item read by the keys of its rows
    // (forms::StringGrid::setRowKeys): a row typed without one stops the
    // run, named as the step names it, after its window's caption.
    void linhasSemChave() const;
    // The driver: every claimed item's incidences, reflex grids and totals
    // rows, then INSS, IRRF, the JAM tables, the summaries and, with
    // Printres, both report files.
    void sbtn7(bool Printres);

    // The general summary into STresumo, and a user summary into grid from
    // the layout meures. Titles of ticked items the incidence table does not
    // show are listed in Faviso.
    void resumoxcd();
    void meuresumoxcd(core::Grid& grid, const core::Grid& meures);
    // The key of layout row linha when its "Exibir?" is exactly "Sim".
    static std::string devres(const core::Grid& titulo, int linha);
};

// "Meu Resumo Geral dos Haveres": the two user summary layouts.
class TFmeuresumo : public Window {
public:
    explicit TFmeuresumo(App& app);
    forms::StringGrid ST1{*this, "ST1", nullptr, 3, 2, 0, 1};
    forms::StringGrid ST2{*this, "ST2", nullptr, 3, 2, 0, 1};

    // Tab "Opção 1" acts on ST1, tab "Opção 2" on ST2, each with its own
    // buttons: insert a "Subtotal", "Texto" or "Total" row, remove a row,
    // move a row, save, reload the saved layout, restore the standard one,
    // set up the titles, close.
    forms::PageControl PageControl1{*this, "PageControl1"};
    forms::TabSheet TabSheet1{*this, "TabSheet1", PageControl1, "Opção 1"};
    forms::TabSheet TabSheet2{*this, "TabSheet2", PageControl1, "Opção 2"};
    forms::Button Button1{*this, "Button1", &TabSheet1, "Inserir Subtotal"};
    forms::Button Button2{*this, "Button2", &TabSheet1, "Inserir Texto"};
    forms::Button Button3{*this, "Button3", &TabSheet1, "Inserir Total"};
    forms::Button Button4{*this, "Button4", &TabSheet1, "Remover linha"};
    forms::SpeedButton SpeedButton1{*this, "SpeedButton1", &TabSheet1, "Mover para cima"};
    forms::SpeedButton SpeedButton2{*this, "SpeedButton2", &TabSheet1, "Mover para baixo"};
    forms::Button Button5{*this, "Button5", &TabSheet1, "Gravar"};
    forms::Button Button6{*this, "Button6", &TabSheet1, "Carregar última configuração"};
    forms::Button Button7{*this, "Button7", &TabSheet1, "Restabelecer configuração original"};
    forms::Button Button8{*this, "Button8", &TabSheet1, "Configurar Meus Títulos"};
    forms::Button Button9{*this, "Button9", &TabSheet1, "Fechar"};
    forms::Button Button10{*this, "Button10", &TabSheet2, "Inserir Subtotal"};
    forms::Button Button11{*this, "Button11", &TabSheet2, "Inserir Texto"};
    forms::Button Button12{*this, "Button12", &TabSheet2, "Inserir Total"};
    forms::Button Button13{*this, "Button13", &TabSheet2, "Remover linha"};
    forms::SpeedButton SpeedButton3{*this, "SpeedButton3", &TabSheet2, "Mover para cima"};
    forms::SpeedButton SpeedButton4{*this, "SpeedButton4", &TabSheet2, "Mover para baixo"};
    forms::Button Button14{*this, "Button14", &TabSheet2, "Gravar"};
    forms::Button Button15{*this, "Button15", &TabSheet2, "Carregar última configuração"};
    forms::Button Button16{*this, "Button16", &TabSheet2, "Restabelecer configuração original"};
    forms::Button Button17{*this, "Button17", &TabSheet2, "Configurar Meus Títulos"};
    forms::Button Button18{*this, "Button18", &TabSheet2, "Fechar"};

    void FormCreate() override;
    void FormShow() override;
    // The layout grid of option 1 or 2.
    forms::StringGrid& layout(int opcao) { return opcao == 1 ? ST1 : ST2; }
    // A "Subtotal", "Texto" or "Total" row right below the selected row,
    // shown at once.
    void inserir(int opcao, const std::string& chave);
    void removerLinha(int opcao);
    // The selected row moves one row up (-1) or down (+1), the selection
    // with it.
    void mover(int opcao, int passo);
    void gravar(int opcao);
    // "Carregar última configuração" and "Restabelecer configuração
    // original": after a confirmation, the layout file replaces the grid.
    void carregar(int opcao, const std::string& arquivo);
    void STClick(int opcao);
    void STSelectCell(int opcao, int col, int row);
};

// "Meus Títulos": the user's own titles of the items for every calculation
// (those of the calculation in hand are on Ftitulos2).
class TFtitulos : public Window {
public:
    explicit TFtitulos(App& app);
    forms::StringGrid Stitulos{*this, "Stitulos", nullptr, 2, 2, 1, 1};
    forms::Button Button1{*this, "Button1", nullptr, "Gravar"};
    forms::Button Button2{*this, "Button2", nullptr, "Restaurar ao Original"};
    forms::Button Button3{*this, "Button3", nullptr, "Fechar"};

    void FormCreate() override;
    // "titulos.tab": the whole grid.
    void Button1Click();
    // After a confirmation, every typed title is cleared and saved.
    void Button2Click();
    void Button3Click() { close(); }
};

// The window of that name.
TFFim& FFim(const App& app);
TFmeuresumo& Fmeuresumo(const App& app);
TFtitulos& Ftitulos(const App& app);

}  // namespace calvora
