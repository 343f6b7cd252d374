#pragma once
// The time-card window "Cartão de Ponto": the month parameter grids, the
// punch layout and card options, the scheduled marks of the tolerance and
// the night extension, the card the user types, the paid values and the
// reflection pages, and the work grids of its computation. Its components,
// in this order, are the keys of its section of the calculation file.
//
// The computations are calc's (calc/timecard_*.h): the methods here keep the
// names the rest of the program calls them by, read the window's components
// and the case's once, call them and write the grids back.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/timecard_day.h"
#include "calc/timecard_daytable.h"
#include "calc/hour_rubric.h"
#include "calc/timecard_options.h"
#include "calc/timecard_time.h"
#include "calc/timecard_tolerance.h"
#include "shell/claimwindow.h"

namespace calvora {

class TF_CartM : public ClaimWindow {
public:
    explicit TF_CartM(App& app);

private:
    forms::TabSheet* pagina(int i) const { return PageControl1.page(i); }

public:
    // Page 0: the month's hour divisor.
    forms::GroupBox GroupBox1{*this, "GroupBox1", pagina(0), "Divisor mensal "};
    forms::Button Brepetir{*this, "Brepetir", &GroupBox1, "Repetir linha"};
    forms::StringGrid Sdm{*this, "Sdm", &GroupBox1, 2, 2, 1, 1};

    // Page 1: the night window and night-premium percentage of each month.
    forms::GroupBox GroupBox2{*this, "GroupBox2", pagina(1), "Período e adicional noturno"};
    forms::Button Button1{*this, "Button1", &GroupBox2, "Repetir linha"};
    forms::StringGrid Span{*this, "Span", &GroupBox2, 4, 2, 1, 1};

    // Page 2: the punch layout and the card options.
    forms::GroupBox GroupBox3{*this, "GroupBox3", pagina(2),
                              "Escolha como será informado a quantidade de horas extras "};
    forms::RadioButton RESI{*this, "RESI", &GroupBox3, "Entrada/Saida/Intervalo", true};
    forms::RadioButton REIFS{*this, "REIFS", &GroupBox3, "Entrada/Início Intervalo/Fim Intervalo/Saida"};
    forms::RadioButton RA3{*this, "RA3", &GroupBox3, "Entrada/Início Intervalo/Fim Intervalo/Saida/Retorno/Saida"};
    forms::GroupBox GroupBox4{*this, "GroupBox4", pagina(2), "Sistema de cálculo para a apuração do cartão de ponto "};
    forms::Label Label1{*this, "Label1", &GroupBox4, "Período aquisitivo"};
    forms::ComboBox EPAq{*this, "EPAq", &GroupBox4};
    forms::CheckBox C5minutos{*this, "C5minutos", &GroupBox4,
                              "Ativar tolerância de atraso/antecipação (art. 58, § 1º da CLT)"};
    forms::CheckBox Cprorr{*this, "Cprorr", &GroupBox4, "Ativar prorrogação de horas noturnas após as 05:00 hs"};
    // Never shown: the night prolonged for a shift that worked it through
    // (Súmula 60 II TST), ticked in a new calculation; a calculation saved
    // before the card prolonged it has no key, reads unticked and counts
    // as it did.
    forms::CheckBox Cprorrlei{*this, "Cprorrlei", &GroupBox4, "Prorrogar a jornada noturna cumprida", true};
    forms::CheckBox Chredap{*this, "Chredap", &GroupBox4, "Aplicar horas reduzidas noturnas apenas nas horas extras"};
    forms::RadioButton Rjd{*this, "Rjd", &GroupBox4, "Jornada diária", true};
    forms::GroupBox GroupBox5{*this, "GroupBox5", &GroupBox4,
                              "Opções de Adicional Noturno e Horas Noturnas Reduzidas "};
    forms::CheckBox Cpnot{*this, "Cpnot", &GroupBox5, "Aplicar Adicional Noturno apenas nas horas extras ", true};

    // Page 3: the overtime bands.
    forms::GroupBox GroupBox6{*this, "GroupBox6", pagina(3), "Percentuais de horas extras "};
    forms::Button Button2{*this, "Button2", &GroupBox6, "Repetir linha"};
    forms::StringGrid Sphe{*this, "Sphe", &GroupBox6, 8, 2, 0, 1};
    forms::Edit Emax{*this, "Emax", &GroupBox6, "100"};

    // Page 4: the months the printed card shows.
    forms::GroupBox GroupBox7{*this, "GroupBox7", pagina(4),
                              "Exibir no formulário final os seguintes meses (Sim/Não): "};
    forms::StringGrid Snexibir{*this, "Snexibir", &GroupBox7, 2, 2, 1, 1};

    // Page 5: the schedule, the scheduled marks and the night extension.
    forms::PageControl PageControl2{*this, "PageControl2", pagina(5)};
    forms::TabSheet TabSheet14{*this, "TabSheet14", PageControl2};
    forms::TabSheet TabSheet15{*this, "TabSheet15", PageControl2};
    forms::TabSheet TabSheet16{*this, "TabSheet16", PageControl2};
    forms::GroupBox GroupBox8{*this, "GroupBox8", &TabSheet14, "Jornada Diária "};
    forms::Button Button3{*this, "Button3", &GroupBox8, "Repetir linha"};
    forms::StringGrid SJDia{*this, "SJDia", &GroupBox8, 9, 2, 0, 1};
    forms::GroupBox GroupBox9{*this, "GroupBox9", &TabSheet15,
                              "Horários de Entrada/Saída previstos para cálculo de tolerância de atraso e "
                              "antecipação  (CLT art. 58, § 1º) "};
    forms::Button Button15{*this, "Button15", &GroupBox9, "Inserir Linha"};
    forms::Button Button16{*this, "Button16", &GroupBox9, "Remover Linha"};
    forms::Button Button17{*this, "Button17", &GroupBox9, "Lançar dia a dia"};
    forms::Button Button18{*this, "Button18", &GroupBox9, "Remover todas as Linhas"};
    forms::Button Repetir{*this, "Repetir", &GroupBox9, "Repetir linha"};
    forms::StringGrid S5minutos{*this, "S5minutos", &GroupBox9, 4, 2, 0, 1};
    forms::GroupBox GroupBox10{*this, "GroupBox10", &TabSheet16, "Prorrogação do período noturno "};
    forms::Button Button19{*this, "Button19", &GroupBox10, "Repetir linha"};
    forms::Button Button20{*this, "Button20", &GroupBox10, "Repetir em todos"};
    forms::StringGrid Sprorrogacao{*this, "Sprorrogacao", &GroupBox10, 3, 2, 1, 1};

    // Page 6: the card the user types, pastes or fills.
    forms::GroupBox GroupBox11{*this, "GroupBox11", pagina(6), "Cartão de Ponto "};
    forms::Button Button4{*this, "Button4", &GroupBox11, "Repetir linha"};
    forms::Button Button21{*this, "Button21", &GroupBox11, "Repetir Abaixo"};
    forms::Button Button5{*this, "Button5", &GroupBox11, "P. Automático"};
    forms::Button Button12{*this, "Button12", &GroupBox11, "Backup do cartão"};
    forms::Button Button6{*this, "Button6", &GroupBox11, "Preencher manual"};
    forms::StringGrid S2T{*this, "S2T", &GroupBox11, 5, 2, 2, 1};
    forms::Button Bcopiar{*this, "Bcopiar", &GroupBox11, "Copiar para colar no Excel"};
    forms::Button Bcolar{*this, "Bcolar", &GroupBox11, "Colar do Excel"};
    forms::Button Brefazer{*this, "Brefazer", &GroupBox11, "Refazer original"};

    // Page 7: day overtime already paid, and its weekly-rest reflex.
    forms::GroupBox GroupBox12{*this, "GroupBox12", pagina(7), "Horas Extras Pagas "};
    forms::Button Button7{*this, "Button7", &GroupBox12, "Repetir linha"};
    forms::CheckBox Chnegativas{*this, "Chnegativas", &GroupBox12, "Zerar resultados negativos"};
    forms::StringGrid SHEpagas{*this, "SHEpagas", &GroupBox12, 2, 2, 1, 1};
    forms::GroupBox GroupBox13{*this, "GroupBox13", pagina(7), "Reflexos nos DSRs pagos "};
    forms::Button Button14{*this, "Button14", &GroupBox13, "Repetir"};
    forms::CheckBox Chnegativasdsr{*this, "Chnegativasdsr", &GroupBox13, "Zerar resultados negativos"};
    forms::StringGrid Sdsrpago{*this, "Sdsrpago", &GroupBox13, 2, 2, 1, 1};

    // Page 8: night overtime already paid, and its weekly-rest reflex.
    forms::GroupBox GroupBox14{*this, "GroupBox14", pagina(8), "Horas Noturnas Extras Pagas "};
    forms::Button Button8{*this, "Button8", &GroupBox14, "Repetir linha"};
    forms::CheckBox Chnegativasn{*this, "Chnegativasn", &GroupBox14, "Zerar resultados negativos"};
    forms::StringGrid SHENpagas{*this, "SHENpagas", &GroupBox14, 2, 2, 1, 1};
    forms::GroupBox GroupBox15{*this, "GroupBox15", pagina(8), "Reflexos nos DSRs pagos "};
    forms::Button Button9{*this, "Button9", &GroupBox15, "Repetir"};
    forms::CheckBox Chnegativasdsrn{*this, "Chnegativasdsrn", &GroupBox15, "Zerar resultados negativos"};
    forms::StringGrid Sdsrpagon{*this, "Sdsrpagon", &GroupBox15, 2, 2, 1, 1};

    // Page 9: how the reflexes treat paid values; the computation's progress.
    forms::GroupBox GroupBox16{*this, "GroupBox16", pagina(9), "Opções de horas extras"};
    forms::GroupBox GroupBox17{*this, "GroupBox17", &GroupBox16, "Refletir apenas as diferenças de horas extras? "};
    forms::RadioButton Rsim{*this, "Rsim", &GroupBox17, "Sim - reflete subtraindo o valor pago"};
    forms::RadioButton Rnao{*this, "Rnao", &GroupBox17, "Não - reflete o valor total", true};
    forms::CheckBox Cdemodif{*this, "Cdemodif", &GroupBox16, "Demonstrar o formulário de cálculo das diferenças "};
    forms::ProgressBar PB{*this, "PB", pagina(9)};

    // Page 10: reflections of day overtime.
    forms::Label Label2{*this, "Label2", pagina(10), "Reflexos das horas extras nas demais verbas"};
    forms::StringGrid SHreflxs{*this, "SHreflxs", pagina(10), 12, 2, 1, 1};
    forms::CheckBox Cgravar{*this, "Cgravar", pagina(10), "Gravar modificações"};
    forms::Button Button11{*this, "Button11", pagina(10), "?"};
    forms::CheckBox Chnegativasovd{*this, "Chnegativasovd", pagina(10), "Zerar resultados negativos"};
    forms::Button Binserir{*this, "Binserir", pagina(10), "Inserir linha"};
    forms::Button Button13{*this, "Button13", pagina(10), "Excluir linha"};

    // Page 11: reflections of night overtime.
    forms::Panel Panel1{*this, "Panel1", pagina(11),
                        "Reflexos das horas extras noturnas nas demais verbas                    "};
    forms::StringGrid SHreflxsn{*this, "SHreflxsn", pagina(11), 12, 2, 1, 1};
    forms::CheckBox Cgravarn{*this, "Cgravarn", pagina(11), "Gravar modificações"};
    forms::Button Button10{*this, "Button10", pagina(11), "?"};
    forms::CheckBox Chnegativasovn{*this, "Chnegativasovn", pagina(11), "Zerar resultados negativos"};

    // Page 12, never shown: the work grids.
    forms::StringGrid Srechn2{*this, "Srechn2", pagina(12), 11, 2, 1, 1};
    forms::StringGrid Srechn3{*this, "Srechn3", pagina(12), 13, 2, 1, 1};
    forms::StringGrid Srechnt2{*this, "Srechnt2", pagina(12), 11, 2, 1, 1};
    forms::StringGrid Srechnt3{*this, "Srechnt3", pagina(12), 13, 2, 1, 1};
    forms::StringGrid SCPonto{*this, "SCPonto", pagina(12), 10, 2, 2, 1};
    forms::StringGrid S5m{*this, "S5m", pagina(12), 4, 2, 0, 1};
    forms::StringGrid ST2{*this, "ST2", pagina(12), 5, 2, 2, 1};
    forms::StringGrid ST3{*this, "ST3", pagina(12), 5, 2, 2, 1};

    // ---- Set-up of the card and its month parameter grids.

    // The month parameter grids laid out on the months of the case, with
    // their defaults; the night extension grid on the days of the card.
    void encheSDM();
    // The computed card laid out for the card period and the punch layout.
    void sbtn1();
    // Each day's scheduled hours from the schedule of its month.
    void jornadax();
    // The entry card from the computed card, and back.
    void preenchecartao();
    void preenchecartao2();
    // The marks of an entry grid shaped as the entry card (the card itself,
    // or the manual filler's) into the computed card, under the progress
    // window.
    void recebeMarcas(const core::Grid& entrada);
    // "Salvar Backup" (Button22): the card as typed goes to its grids first.
    void salvarBackup() override;
    void FormShow() override;
    void FormCreate() override;

    // ---- Tolerance and night extension grids.
    void p5minutos();
    void monta5minutos();
    void devprorrogacao();

    // ---- Time routines that read the window's options and grids. Those
    // that read nothing are calc's (calc/timecard_time.h); the ones other
    // windows reach through this one forward to them.
    std::string HNd2(const std::string& Inicio, const std::string& Fim, const std::string& Descanso,
                     const std::string& data);
    std::string HNd(const std::string& Inicio, const std::string& Fim, const std::string& Inicio2,
                    const std::string& Fim2, const std::string& data) const;
    std::string HNd3(const std::string& Inicio, const std::string& Fim, const std::string& Inicio2,
                     const std::string& Fim2, const std::string& Inicio3, const std::string& Fim3,
                     const std::string& data) const;
    // The night part of one pair less a break (a negative result warns and
    // gives "00:00"), and of one pair, against the night window of the day.
    std::string HoraNoturnax(const std::string& Inicio, const std::string& Fim, const std::string& Descanco,
                             const std::string& Data);
    std::string HoraNoturnax2(const std::string& Inicio, const std::string& Fim, const std::string& Data) const;
    // The night time of a day's pairs (entry, exit, ...) as the card counts
    // it: each pair's part, and the night prolonged when the card prolongs
    // it.
    std::string HoraNoturnaDoDia(const std::vector<std::string>& marcas, const std::string& Data) const;
    // The day kind of a day key in the case window's day grid.
    int descansox(const std::string& dia) const;
    // Centesimal hours weighted by a percentage, by the overtime window's
    // "Calcular apenas o adicional das Horas Extras".
    std::string dvcsimo(const std::string& hora, const std::string& sperc, const std::string& numx) const;
    // The computed card normalised: "00:00" where no digit, the mask fill.
    void dvcerto();
    static long double dvcsimox(std::string_view hora) { return calc::dvcsimox(hora); }
    static std::string ObterTermo(int APosicao, std::string_view ASeparador, std::string_view ALinha)
    {
        return calc::ObterTermo(APosicao, ASeparador, ALinha);
    }
    static std::string Primeirahora(std::string_view hora) { return calc::Primeirahora(hora); }

    // ---- Per-day computation of each punch layout, plain and joined
    // (dtaini and dtafim are not used: every day of the card is computed).
    void devolvemesmanu2(const std::string& dtaini, const std::string& dtafim);
    void devolvemesmanu2x(const std::string& dtaini, const std::string& dtafim);
    void devolvemesmanu(const std::string& dtaini, const std::string& dtafim);
    void devolvemesmanux(const std::string& dtaini, const std::string& dtafim);
    void devolvemesmanu3(const std::string& dtaini, const std::string& dtafim);
    void devolvemesmanu3x(const std::string& dtaini, const std::string& dtafim);

    // ---- Month bands, printed card and demonstration grids of each layout.
    void montar();
    void montarx();
    void montar2();
    void montar2x();
    void montar3();
    void montar3x();

    // ---- The wizard: each page's step forwards and back, and the buttons
    // of the bottom panel.
    void BProximoClick() override;
    // What the step of the page shown reads, checked before the step reads
    // any of it: the schedule page one sub-page at a time, the card and the
    // month grids with the refusals they always had.
    void conferePagina() override;
    void BAnteriorClick() override;
    // "&Fechar" and the close box: the card as typed is kept first.
    void BFecharClick() override;
    // "Backup do cartão": this window's section of the working file.
    void Button12Click();
    // "P. Automático" and "Preencher manual": the fillers, given the card.
    void Button5Click();
    void Button6Click();
    // "Repetir em todos" of the night extension.
    void Button20Click();
    // Rows of the scheduled marks: "Inserir Linha", "Remover Linha",
    // "Lançar dia a dia", "Remover todas as Linhas".
    void Button15Click();
    void Button16Click();
    void Button17Click();
    void Button18Click();
    // "?" of the reflection pages.
    void Button11Click();
    // The hidden row buttons of the day reflections.
    void BinserirClick();
    void Button13Click();
    // A click on a month to show toggles it.
    void SnexibirClick();

    // ---- The card and a spreadsheet: copy, paste, and back to the copy.
    void BcopiarClick();
    void BcolarClick();
    void BrefazerClick();

    // ---- Money values, differences and reflections.
    // The whole computation of the card.
    void sbtn17();
    // sbtn17 with "&Próximo" held while it runs and the progress bar
    // emptied after it.
    void calculaValores();
    void val(const core::Grid& stenvia, const core::Grid& sdmx, const core::Grid& shempx, core::Grid& strecebe,
             int cowcontx, int colvl, const std::string& nome, bool Chnegativas);
    void criadif(core::Grid& strecebe, core::Grid& strecebe2, const core::Grid& stenvia);
    // The reflection sheets rebuilt from a value sheet (ckss plays no part),
    // the day ones keeping their paid values aside in Ftemp.Spag, the night
    // ones in Ftemp.Spagn; and recomputed from what the user typed.
    void VCom(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
              const forms::CheckBox& ckss, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
              const forms::CheckBox& Chnegativas);
    void VComn(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
               const forms::CheckBox& ckss, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
               const forms::CheckBox& Chnegativas);
    void VCom2(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
               const forms::CheckBox& ckss, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
               const forms::CheckBox& Chnegativas);
    void VCom2n(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
                const forms::CheckBox& ckss, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
                const forms::CheckBox& Chnegativas);
    // The notice average of the reflection sheets of every hour-based claim
    // (dt_fe plays no part); devmediass is the same.
    long double devmedia(const core::Grid& gridenvia, const std::string& dfim, const std::string& dt_fe, int nmx) const;
    long double devmediass(const core::Grid& gridenvia, const std::string& dfim, const std::string& dt_fe,
                           int nmx) const;

    // ---- What the computations read, once.
    calc::Marcacao marcacao() const;
    // The card options: this window's and the overtime window's.
    calc::CardOptions opcoes() const;
    // The first and the last day of the card ("dd/mm/yyyy").
    std::string inicioDoCartao() const;
    std::string fimDoCartao() const;

private:
    // The snapshot of the card: its day's schedule and marks, typed; the
    // totals after them are computed again after every restore.
    void guardaCartao();
    // What every typed column and edit of the window holds (core/typedvalue.h).
    void declaraCampos();
    // What the whole computation reads, checked before it writes anything.
    void checaCalculo(const calc::CardOptions& o);
    // The grid events of the month grids, the scheduled marks and the card.
    void ligarGrades();
    void abreCelula(forms::StringGrid& g, int col, int row);
    void selecionaCelula(forms::StringGrid& g, int col, int row);
    std::string mascara(const forms::StringGrid& g, int col) const;
    // Page 5: the schedule, the scheduled marks, the night extension.
    void proximaSubpagina();
    void anteriorSubpagina();
    // Leaves the schedule pages forwards: the card page with each day's hours.
    void paraOCartao();
    // The page steps whose work is their own.
    void deixaPercentuais();
    void deixaCartao();
    // The reflection sheets, by the kept paid values of each.
    void reflete(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
                 const forms::CheckBox& ck13, const forms::CheckBox& ckfer, const forms::CheckBox& Chnegativas,
                 core::Grid& pagos);
    // What the result sheets read of the case.
    calc::MesesDaFolha mesesDaFolha() const;
    // The row of the cell most recently opened or typed in the month grids.
    int editado_ = 0;

    calc::CardDayTable tabelaDeDias(const calc::CardOptions& o) const;
    void calculaDias(calc::Marcacao layout, bool juntar);
    void calculaMeses(calc::Marcacao layout, bool juntar);
    const calc::Schedule* previsto(const std::string& data, calc::Schedule& s) const;
    calc::NightWindow janela(const std::string& data) const;
    // Warning lines go to the warning window, which is shown.
    void avisar(const calc::Warnings& avisos);
};

// The window of that name.
TF_CartM& F_CartM(const App& app);

// The kinds of the mark columns of an entry grid from column `primeira`
// under a punch layout: times of day, the RESI break a length of time.
void declaraMarcas(forms::StringGrid& g, calc::Marcacao m, int primeira);

}  // namespace calvora
