#pragma once
// The weekly overtime window "Horas Extras Semanais 44hs": overtime from a
// card of clock marks kept in the window, under one of five modes (weekly
// hours with the daily 8th hour, 30 weekly hours, 26 weekly hours with 6
// supplementary hours, the daily 8th hour with an hour bank, and monthly
// overtime by work scale). Its components, in this order, are the keys of
// its section of the calculation file; the grids of the pages the wizard
// never shows are the results other windows and the report read by name.
//
// The computations are calc's (calc/weekly_*.h): the methods here keep the
// names the rest of the program calls them by, read the window's options
// once, call them and write the grids back.
//
// Every typed edit and grid column has a kind named by the label or title
// beside it (percentages, the weekly hours, times of day, a day's hours,
// dates, divisors, amounts; a card mark is a time of day to 24:00 that may
// not be left blank). "&Próximo" reads the option page in view (the other
// option pages cannot be reached from it) or the page through them; the
// card's computation reads every option page again, and the money step the
// divisors and paid grids, before anything is written. The edits' exit
// repairs write a number or a time plainly and leave a slip as typed.
#include <array>
#include <string>
#include <unordered_set>

#include "calc/weekly_rules.h"
#include "calc/weekly_scale.h"
#include "calc/weekly_sums.h"
#include "shell/claimwindow.h"

namespace calvora {

class TFHEsemanal : public ClaimWindow {
public:
    explicit TFHEsemanal(App& app);

private:
    forms::TabSheet* pagina(int i) const { return PageControl1.page(i); }

public:
    // ---- Page 0 "Inicio": the option pages.
    forms::PageControl PageControl2{*this, "PageControl2", pagina(0)};
    forms::TabSheet TabSheet21{*this, "TabSheet21", PageControl2};
    forms::TabSheet TabSheet22{*this, "TabSheet22", PageControl2};
    forms::TabSheet TabSheet23{*this, "TabSheet23", PageControl2};
    forms::TabSheet TabSheet24{*this, "TabSheet24", PageControl2};
    forms::TabSheet TabSheet25{*this, "TabSheet25", PageControl2};
    forms::TabSheet TabSheet26{*this, "TabSheet26", PageControl2};
    forms::TabSheet TabSheet27{*this, "TabSheet27", PageControl2};
    forms::TabSheet TabSheet28{*this, "TabSheet28", PageControl2};

    // ---- Page 1 "Cartão": the card and its entry aids.
    forms::StringGrid ST1{*this, "ST1", pagina(1), 6, 2, 2, 1};
    forms::Button Repetir{*this, "Repetir", pagina(1), "Repetir"};
    forms::Button Bcopiar{*this, "Bcopiar", pagina(1), "Copiar para colar no Excel"};
    forms::Button Button5{*this, "Button5", pagina(1), "Colar do Excel"};
    forms::Button Button6{*this, "Button6", pagina(1), "Refazer original"};
    forms::Button Button1{*this, "Button1", pagina(1), "P. Automático"};
    forms::Button Button7{*this, "Button7", pagina(1), "Repetir Peírodo"};

    // ---- Page 2 "H E pagas".
    forms::GroupBox GroupBox1{*this, "GroupBox1", pagina(2), "Horas Extras Pagas "};
    forms::Button Button2{*this, "Button2", &GroupBox1, "Repetir linha"};
    forms::CheckBox Chnegativas{*this, "Chnegativas", &GroupBox1, "Zerar resultados negativos"};
    forms::StringGrid SHEpagas{*this, "SHEpagas", &GroupBox1, 2, 2, 1, 1};

    // ---- Page 3 "Reflexos nos DSRs pagos".
    forms::Button Button9{*this, "Button9", pagina(3), "Repetir"};
    forms::CheckBox Chnegativasdsr{*this, "Chnegativasdsr", pagina(3), "Zerar resultados negativos"};
    forms::CheckBox CNdomingos{*this, "CNdomingos", pagina(3),
                               "Não usar dias de folga no cálculo dos Reflexos em DSRs"};
    forms::StringGrid Sdsrpago{*this, "Sdsrpago", pagina(3), 2, 2, 1, 1};

    // ---- Page 4 "Opções de HE".
    forms::GroupBox GroupBox3{*this, "GroupBox3", pagina(4), "Refletir apenas as diferenças de horas extras? "};
    forms::RadioButton Rsim{*this, "Rsim", &GroupBox3, "Sim - reflete subtraindo o valor pago"};
    forms::RadioButton Rnao{*this, "Rnao", &GroupBox3, "Não - reflete o valor total", true};
    forms::CheckBox Cdemodif{*this, "Cdemodif", pagina(4), "Demonstrar o formulário de cálculo das diferenças "};

    // ---- Page 5 "Reflexos".
    forms::Panel Panel1{*this, "Panel1", pagina(5), "Reflexos das horas extras nas demais verbas"};
    forms::CheckBox Cgravar{*this, "Cgravar", &Panel1, "Gravar modificações"};
    forms::Button Button3{*this, "Button3", &Panel1, "?"};
    forms::CheckBox Chnegativasovd{*this, "Chnegativasovd", &Panel1, "Zerar resultados negativos"};
    forms::StringGrid SHreflxs{*this, "SHreflxs", pagina(5), 12, 2, 1, 1};

    // ---- Page 6 "STemp": the months the final form shows.
    forms::GroupBox GroupBox4{*this, "GroupBox4", pagina(6),
                              "Exibir no formulário final os seguintes meses (Sim/Não): "};
    forms::StringGrid Snexibir{*this, "Snexibir", &GroupBox4, 2, 2, 1, 1};

    // ---- Pages 7 to 19, never shown: grids other parts fill and read.
    forms::StringGrid SdemoHEd{*this, "SdemoHEd", pagina(7), 5, 2, 1, 1};
    forms::StringGrid SdemoHEdSemDsr{*this, "SdemoHEdSemDsr", pagina(7), 5, 2, 1, 1};
    forms::StringGrid StempSHEpagas{*this, "StempSHEpagas", pagina(8), 2, 2, 1, 1};
    forms::StringGrid Stempdsrpago{*this, "Stempdsrpago", pagina(9), 2, 2, 1, 1};
    forms::StringGrid Srechn{*this, "Srechn", pagina(10), 13, 2, 1, 1};
    forms::StringGrid Srechn2{*this, "Srechn2", pagina(10), 13, 2, 1, 1};
    forms::StringGrid Srechn3{*this, "Srechn3", pagina(10), 13, 2, 1, 1};
    forms::StringGrid SrechnSemDsr{*this, "SrechnSemDsr", pagina(10), 13, 2, 1, 1};
    forms::StringGrid SrechnSemDsr2{*this, "SrechnSemDsr2", pagina(10), 13, 2, 1, 1};
    forms::StringGrid SrechnSemDsr3{*this, "SrechnSemDsr3", pagina(10), 13, 2, 1, 1};
    forms::StringGrid Spag{*this, "Spag", pagina(11), 12, 2, 1, 1};
    forms::StringGrid SCPonto{*this, "SCPonto", pagina(12), 21, 2, 2, 1};
    forms::StringGrid SHEnsalDSR{*this, "SHEnsalDSR", pagina(13), 5, 2, 1, 1};
    forms::StringGrid SHEnsalDSRInsal{*this, "SHEnsalDSRInsal", pagina(13), 5, 2, 1, 1};
    forms::StringGrid SHEnsalDSRPeric{*this, "SHEnsalDSRPeric", pagina(13), 5, 2, 1, 1};
    forms::StringGrid SHEnsalDSRCom{*this, "SHEnsalDSRCom", pagina(13), 5, 2, 1, 1};
    forms::StringGrid Srechninsal{*this, "Srechninsal", pagina(14), 13, 2, 1, 1};
    forms::StringGrid SrechninsalSemDsr{*this, "SrechninsalSemDsr", pagina(14), 13, 2, 1, 1};
    forms::StringGrid Srechnperic{*this, "Srechnperic", pagina(15), 13, 2, 1, 1};
    forms::StringGrid SrechnpericSemDsr{*this, "SrechnpericSemDsr", pagina(15), 13, 2, 1, 1};
    forms::StringGrid Srechncom{*this, "Srechncom", pagina(16), 13, 2, 1, 1};
    forms::StringGrid SrechncomSemDsr{*this, "SrechncomSemDsr", pagina(16), 13, 2, 1, 1};
    forms::StringGrid Stemp{*this, "Stemp", pagina(17), 6, 2, 2, 1};
    forms::GroupBox GroupBox5{*this, "GroupBox5", pagina(18),
                              "Escolha como será informado a quantidade de horas extras "};
    forms::StringGrid Stotsem{*this, "Stotsem", pagina(19), 5, 2, 1, 1};
    forms::StringGrid ST2{*this, "ST2", pagina(19), 6, 2, 2, 1};
    forms::StringGrid ST3{*this, "ST3", pagina(19), 6, 2, 2, 1};
    forms::StringGrid Sbanco{*this, "Sbanco", pagina(19), 5, 2, 1, 1};
    forms::StringGrid Scponto2{*this, "Scponto2", pagina(19), 5, 2, 1, 1};

    // ---- Option page 0: the mode.
    forms::GroupBox GroupBox6{*this, "GroupBox6", &TabSheet21};
    forms::RadioButton Rdvm{*this, "Rdvm", &GroupBox6, "Horas Extras Semanais 44hs e 8ª diária", true};
    forms::RadioButton R30{*this, "R30", &GroupBox6, "Horas Extras Semanais 30hs"};
    forms::RadioButton R26{*this, "R26", &GroupBox6, "Horas Extras Semanais 26hs com 6hs suplementares"};
    forms::RadioButton Cbanco{*this, "Cbanco", &GroupBox6, "Horas Extras Semanais (8ª diária com banco de horas)"};
    forms::RadioButton Rdvucp{*this, "Rdvucp", &GroupBox6, "Horas Extras  Mensais"};
    forms::Label Label20{*this, "Label20", &TabSheet21, "Digitar acordo de horas menor que 26"};
    forms::Edit Edig26{*this, "Edig26", &TabSheet21, "26"};

    // ---- Option page 1: the monthly divisor.
    forms::GroupBox GroupBox7{*this, "GroupBox7", &TabSheet22, "Divisor mensal"};
    forms::Button Brepetir{*this, "Brepetir", &GroupBox7, "Repetir linha"};
    forms::StringGrid Sdm{*this, "Sdm", &GroupBox7, 2, 2, 1, 1};

    // ---- Option page 2: percentages, night period, weekly hours.
    forms::GroupBox GroupBox11{*this, "GroupBox11", &TabSheet23};
    forms::Label Label4{*this, "Label4", &GroupBox11, "Excedente da 8ª h. diária"};
    forms::Edit Epnormais{*this, "Epnormais", &GroupBox11, "50"};
    forms::Label Label5{*this, "Label5", &GroupBox11, "Folga "};
    forms::Edit Epfolga{*this, "Epfolga", &GroupBox11, "100"};
    forms::Label Label15{*this, "Label15", &GroupBox11, "Excedente das 44hs semanais"};
    // The hours beyond the week owe the hour and the same 50 % (CF art. 7
    // XVI) now that the hour is owed with its premium by default; 150 with
    // only the premium was that same figure.
    forms::Edit Epexc44{*this, "Epexc44", &GroupBox11, "50"};
    forms::CheckBox Cnexd{*this, "Cnexd", &GroupBox11, "Desconsiderar horas suplementares"};
    forms::GroupBox GroupBox9{*this, "GroupBox9", &TabSheet23, "Horário noturno "};
    forms::Label Label6{*this, "Label6", &GroupBox9, "Início"};
    forms::Edit Ehcom{*this, "Ehcom", &GroupBox9, "__:__"};
    forms::Label Label7{*this, "Label7", &GroupBox9, "Término"};
    forms::Edit Ehfim{*this, "Ehfim", &GroupBox9, "__:__"};
    forms::Label Label8{*this, "Label8", &GroupBox9, "Prorrogar a jornada noturna até as: "};
    forms::Edit Eprorrogar{*this, "Eprorrogar", &GroupBox9, "__:__"};
    // The night hour is 52'30" (CLT art. 73 § 1) and its premium enters the
    // base of night overtime (OJ 97 SDI-1 TST), as the monthly window counts.
    forms::CheckBox Cadnoturno{*this, "Cadnoturno", &GroupBox9, "Aplicar adicional noturno", true};
    forms::Label Label9{*this, "Label9", &GroupBox9, "Porcentagem"};
    forms::Edit EPorAdNot{*this, "EPorAdNot", &GroupBox9, "20"};
    forms::CheckBox CHReduzida{*this, "CHReduzida", &GroupBox9, "Aplicar hora reduzida", true};
    // Never shown: the night prolonged for a day that worked it through
    // (Súmula 60 II TST), ticked in a new calculation; a calculation saved
    // before the card prolonged it has no key, reads unticked and counts
    // as it did.
    forms::CheckBox Cprorrlei{*this, "Cprorrlei", &GroupBox9, "Prorrogar a jornada noturna cumprida", true};
    forms::GroupBox GroupBox10{*this, "GroupBox10", &TabSheet23, "Total de horas semanais "};
    forms::Edit Ehs{*this, "Ehs", &GroupBox10, "44"};

    // ---- Option page 3: rest days and work scales.
    forms::GroupBox GroupBox12{*this, "GroupBox12", &TabSheet24, "Marque o dia para cálculo de folga "};
    forms::CheckBox Cseg{*this, "Cseg", &GroupBox12, "Segunda"};
    forms::CheckBox Cter{*this, "Cter", &GroupBox12, "Terça"};
    forms::CheckBox Cqua{*this, "Cqua", &GroupBox12, "Quarta"};
    forms::CheckBox Cqui{*this, "Cqui", &GroupBox12, "Quinta"};
    forms::CheckBox Csex{*this, "Csex", &GroupBox12, "Sexta"};
    forms::CheckBox Csab{*this, "Csab", &GroupBox12, "Sábado"};
    forms::CheckBox Cdom{*this, "Cdom", &GroupBox12, "Domingo", true};
    // Work on a holiday that no other rest day gives back is paid double
    // (Lei 605 of 05/01/1949 art. 9; Súmula 146 TST, Res. 121/2003): a
    // holiday is a rest day of the card in a new calculation, its hours paid
    // at the rest-day percentage and out of the week's hours; unticked for a
    // holiday given back by another day off. A file keeps the box as it was
    // saved; a section that does not name it (no file this program writes)
    // reads it ticked, as a new calculation has it.
    forms::CheckBox Cfer{*this, "Cfer", &GroupBox12, "Feriado", true};
    forms::CheckBox Cndom{*this, "Cndom", &TabSheet24, "Desconsiderar dia de folga semanal"};
    forms::CheckBox Cdsrtab{*this, "Cdsrtab", &TabSheet24, "Usar a tabela de Descanso em Escalas Especiais"};
    forms::Button Button4{*this, "Button4", &TabSheet24, "Tabela dos DSRs e Descanso em Escalas Especiais"};
    forms::GroupBox GroupBox15{*this, "GroupBox15", &TabSheet24, "Jornadas "};
    forms::RadioButton R4x2{*this, "R4x2", &GroupBox15, "4 x 2"};
    forms::RadioButton R5x1{*this, "R5x1", &GroupBox15, "5 x 1"};
    forms::RadioButton R5x2{*this, "R5x2", &GroupBox15, "5 x 2"};
    forms::RadioButton R6x1{*this, "R6x1", &GroupBox15, "6 x 1"};
    forms::RadioButton R12x36{*this, "R12x36", &GroupBox15, "12 x 36"};
    forms::RadioButton Routro{*this, "Routro", &GroupBox15, "Personalizado", true};
    forms::Label Label21{*this, "Label21", &GroupBox15, "Digite as horas diárias"};
    forms::Edit Ehd{*this, "Ehd", &GroupBox15, "__:__"};

    // ---- Option page 4: the tolerance.
    forms::GroupBox GroupBox13{*this, "GroupBox13", &TabSheet25,
                               "Horários de Entrada/Saída previstos para cálculo de tolerância de atraso e "
                               "antecipação  (CLT art. 58, § 1º) "};
    forms::StringGrid S5minutos{*this, "S5minutos", &GroupBox13, 6, 2, 0, 1};
    forms::Button Button15{*this, "Button15", &GroupBox13, "Inserir Linha"};
    forms::Button Button16{*this, "Button16", &GroupBox13, "Remover Linha"};
    forms::CheckBox C5minutos{*this, "C5minutos", &TabSheet25,
                              "Ativar tolerância de atraso/antecipação (art. 58, § 1º da CLT)"};

    // ---- Option page 5: the daily limits and the weekly rule.
    forms::GroupBox GroupBox14{*this, "GroupBox14", &TabSheet26, "DETERMINE O LIMITE DE JORNADA DIÁRIA"};
    forms::Label Label22{*this, "Label22", &GroupBox14, "Segunda-feira"};
    forms::Edit Eseg{*this, "Eseg", &GroupBox14, "__:__"};
    forms::Label Label23{*this, "Label23", &GroupBox14, "Terça-feira"};
    forms::Edit Eter{*this, "Eter", &GroupBox14, "__:__"};
    forms::Label Label24{*this, "Label24", &GroupBox14, "Quarta-feira"};
    forms::Edit Equar{*this, "Equar", &GroupBox14, "__:__"};
    forms::Label Label25{*this, "Label25", &GroupBox14, "Quinta-feira"};
    forms::Edit Equin{*this, "Equin", &GroupBox14, "__:__"};
    forms::Label Label26{*this, "Label26", &GroupBox14, "Sexta-feira"};
    forms::Edit Esex{*this, "Esex", &GroupBox14, "__:__"};
    forms::Label Label27{*this, "Label27", &GroupBox14, "Sábado"};
    forms::Edit Esab{*this, "Esab", &GroupBox14, "__:__"};
    forms::Label Label28{*this, "Label28", &GroupBox14, "Domingo"};
    forms::Edit Edom{*this, "Edom", &GroupBox14, "__:__"};
    forms::Label Label29{*this, "Label29", &GroupBox14, "Feriado"};
    forms::Edit Efer{*this, "Efer", &GroupBox14, "__:__"};
    forms::GroupBox GroupBox16{*this, "GroupBox16", &TabSheet26};
    forms::RadioButton R733{*this, "R733", &GroupBox16, "7,33 horas por dia útil"};
    forms::RadioButton R44{*this, "R44", &GroupBox16, "44 hs semanais"};
    forms::RadioButton R844{*this, "R844", &GroupBox16, "Excedente da 8ª hora diária e 44 semanal", true};
    forms::RadioButton R8{*this, "R8", &GroupBox16, "Excedente da 8ª hora diária"};
    forms::RadioButton R8ou44{*this, "R8ou44", &GroupBox16, "Excedente da 8ª hora diária ou 44 semanal"};
    forms::CheckBox Ccomp844{*this, "Ccomp844", &GroupBox16, "Zerar hs negativas"};
    forms::CheckBox Ccomp8{*this, "Ccomp8", &GroupBox16, "Zerar hs negativas"};
    forms::CheckBox C8ou44{*this, "C8ou44", &GroupBox16, "Zerar hs negativas"};
    forms::CheckBox Cfaltas{*this, "Cfaltas", &GroupBox16, "Zerar dias não trabalhados"};
    forms::Button b8hs{*this, "b8hs", &GroupBox14, "08:00"};
    forms::Button Button8{*this, "Button8", &GroupBox14, "07:20"};

    // ---- Option page 6: the weekly settings.
    forms::CheckBox Clim44{*this, "Clim44", &TabSheet27, "O limite semanal não ultrapassará as 44 hs", true};
    forms::CheckBox Cprop{*this, "Cprop", &TabSheet27,
                          "Aplicar semana proporcional apenas no início e final do cartão de ponto"};
    forms::GroupBox GroupBox8{*this, "GroupBox8", &TabSheet27, "Iniciar a semana: "};
    forms::RadioButton Rdomingo{*this, "Rdomingo", &GroupBox8, "Pelo domingo", true};
    forms::RadioButton Rsegunda{*this, "Rsegunda", &GroupBox8, "Pela segunda"};
    forms::CheckBox Cznegativos{*this, "Cznegativos", &TabSheet27, "Não zerar resultados semanais negativos"};

    // ---- Option page 7: the hour bank.
    forms::Label Label30{*this, "Label30", &TabSheet28, "Lance a data inicial e final do acordo do banco de horas."};
    forms::StringGrid Stbanco{*this, "Stbanco", &TabSheet28, 2, 2, 0, 1};
    forms::Button Bbanco1{*this, "Bbanco1", &TabSheet28, "Inserir linha"};
    forms::Button Bbanco2{*this, "Bbanco2", &TabSheet28, "Remover linha"};
    forms::GroupBox GroupBox17{*this, "GroupBox17", &TabSheet28, "Percentual aplicado as horas extras devidas "};
    forms::Label Label18{*this, "Label18", &GroupBox17, "Dias úteis"};
    forms::Edit Ebanco1{*this, "Ebanco1", &GroupBox17, "50"};
    forms::Label Label19{*this, "Label19", &GroupBox17, "Folgas e Feriados"};
    forms::Edit Ebancof{*this, "Ebancof", &GroupBox17, "50"};
    forms::CheckBox juntadff{*this, "juntadff", &TabSheet28, "Separar folgas e feriados e dias úteis"};

    // ---- Values of the window's unit shared with the computations (not
    // stored): the weekly hour limit, and the weekday (Sunday 1) that closes
    // a week.
    long double limiteSemanal = 44;
    int fimDaSemana = 7;

    void FormCreate() override;
    void FormShow() override;

    // ---- Options: modes, scales, enabling, rest days, daily limits.
    // One handler for the five mode radios, one for the six scale radios.
    void modoClick();
    // The mode chosen, as the name its forced values are recorded under.
    std::string escolhaDoModo() const;
    // "Sim" to the question of daily limits that pass the weekly hours ticks
    // "O limite semanal não ultrapassará..." under this name; leaving the
    // weekly settings with limits within the weekly hours gives it back.
    static const char* const kLimiteSemanalPerguntado;
    void escalaClick();
    void marcazerar();
    void CndomClick();
    void CdsrtabClick();
    // "08:00" and "07:20".
    void b8hsClick();
    void Button8Click();
    void juntadffClick();
    // "Tabela dos DSRs e Descanso em Escalas Especiais": the case window's
    // weekly-rest page, from which every wizard button comes back here.
    void Button4Click();
    // "?" of the reflexes page.
    void Button3Click();

    // ---- The card and the other typed grids.
    void sbtn1();
    // Ctrl+V on the card.
    void ST1KeyDown(int& key, bool shift, bool ctrl);
    void RepetirClick();
    void BrepetirClick();
    void Button2Click();
    void Button9Click();
    void BcopiarClick();
    void Button5Click();
    void Button6Click();
    // "P. Automático" and "Repetir Peírodo".
    void Button1Click();
    void Button7Click();
    void SnexibirClick();
    void StbancoExit();
    void Bbanco1Click();
    void Bbanco2Click();
    void Button15Click();
    void Button16Click();

    // ---- Time routines that read the window's options.
    void p5minutos();
    static long double dvcsimocent2f(const std::string& hora) { return calc::semanal::dvcsimocent2f(hora); }
    // The night time of a card day, as the night-premium window asks it.
    std::string AdicionaHoraxADicNot(const std::string& T1, const std::string& T2, const std::string& T3,
                                     const std::string& T4, const std::string& data) const;

    // ---- The rule routines: each builds the computed card under its rule,
    // then runs its month sum.
    void sbtn3x();
    void sbtn3();
    void sbtn44();
    void sbtn26();
    void sbtn3733();
    void sbtn3733x();
    void cabecalho();
    void clearx();
    void risco();

    // ---- The wizard.
    void BProximoClick() override;
    void BAnteriorClick() override;

    // Every option the rules read, read once (an empty night-premium
    // percentage is set to "20" first). escalas receives the days marked
    // "Sim" under "Escalas Especiais" of the case window.
    calc::semanal::OpcoesSemanais opcoes(std::unordered_set<std::string>& escalas);
    calc::semanal::Regra regra() const;
    bool modoSemanal() const { return !Rdvucp.checked(); }

private:
    void ligar();
    // The kinds of the typed edits and grid columns (core/typedvalue.h),
    // named by the labels and titles beside them; the percentages again
    // when their labels change with the mode.
    void tipos();
    void nomeiaPercentuais();
    // The routine of the rule chosen, then the card's fixed cells and the
    // paid grids: what leaving the card page computes.
    void calculaCartao();
    void rotina(calc::semanal::Rotina r);
    // Prologue of every "&Próximo".
    void prologo();
    // The option pages, by the page of PageControl2; false when the step stops.
    void opcoesProximo();
    // The texts of the option page's titles that follow Ehs.
    void retitulaEhs();
    calc::semanal::PeriodoNoturno periodoNoturno() const;

    // What the month sums, the hour bank, the monthly-scale card and the
    // money steps do after the card and on the later pages.
    void somaMensal(calc::semanal::Rotina);
    void passoDosValores();
    void VCom2();

public:
    // ---- Month sums (calc/weekly_sums.h): each rebuilds SdemoHEd, its copy
    // without rest days and the card's month columns from the computed card.
    void somamensal2com();
    void somamensal2();
    void somamensal26();
    void somamensal2x();
    // The hour bank on the bank rule's summed card: one bank, or working
    // days and rest days apart.
    void bancox();
    void bancox2();
    void sdemotranfere(const core::Grid& sdemoenvia, core::Grid& sdemorecebe);
    long double dvc(const std::string& hora, const std::string& sperc) const;
    // ---- The monthly-scale card (calc/weekly_scale.h): sbtn2x lays out
    // the days and runs somamensalx, which adds the "Total mês:" rows.
    void sbtn2x();
    void somamensalx();
    std::string divdia(const std::string& data);

    // ---- The paid grids and the months to show, laid out on the months
    // of the case with what was typed in them.
    void encheSDM();
    // ---- Money, differences and reflexes: the hour-rubric engine
    // (calc/hour_rubric.h) on this window's grids. colvl and ckss play no
    // part.
    void val(const core::Grid& sdmx, const core::Grid& stenvia, const core::Grid& shempx, core::Grid& strecebe,
             int colvl, const std::string& nome, bool Chnegativas);
    void criadif(core::Grid& strecebe, core::Grid& strecebe2, const core::Grid& stenvia);
    // The overtime on the premium base opcao ("Insalubridade",
    // "Periculosidade", "Comissões"), with the premium window's
    // "Zerar resultados negativos" and the vacation-month exclusion of the
    // overtime window.
    void valInsal(const core::Grid& sdmx, const core::Grid& stenvia, const core::Grid& shempx, core::Grid& strecebe,
                  int shempxcol, int cowcontx, int colvl, const std::string& nome, const std::string& opcao);
    void VCom(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
              const forms::CheckBox& ckss, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
              const forms::CheckBox& Chnegativas);
    void VCom2(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
               const forms::CheckBox& ckss, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
               const forms::CheckBox& Chnegativas);

private:
    calc::semanal::OpcoesDasSomas opcoesDasSomas(calc::semanal::SomaMensal soma) const;
    calc::semanal::OpcoesDaEscala opcoesDaEscala(std::unordered_set<std::string>& escalas);
    std::vector<std::string> mesesDoCalculo() const;
    void somaDoCartao(const calc::semanal::OpcoesDasSomas& o);
    void poeSomas(calc::semanal::SomasDoMes&& s);
    void banco(bool separar);
};

// The window of that name.
TFHEsemanal& FHEsemanal(const App& app);

}  // namespace calvora
